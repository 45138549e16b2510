-- Member types.
create table tb_kh_hylxb (
    fds_hylxbm varchar(6) not null,  -- site and three digits
    fds_hylxmc varchar(20),          -- name
    fdn_hfje decimal(18,2),          -- entry fee
    fdn_jfhs integer,                -- conversion into points
    fdn_sxjf decimal(18,2),          -- points required
    fdn_yhzk decimal(18,2),          -- discount, percent
    fdn_yhje decimal(18,2),          -- discount amount
    fdb_scbs flag,                   -- deleted
    fdd_srsj datetime default now,   -- time of entry
    fds_czybm varchar(8),            -- operator who entered it
    fds_ywdbm varchar(3),            -- business site
    fdn_tybs flag,                   -- out of use
    fds_cfbm varchar(6) default '',  -- its own key where an earlier build stored its name twice, else empty
    primary key (fds_hylxbm)
);
-- A live type's name, without the blanks around it, is its own, but for the twins that earlier builds stored.
create unique index kh_hylxb_name_once on tb_kh_hylxb ((trim(fds_hylxmc)), fds_cfbm)
    where fdb_scbs = 0 and fds_hylxmc <> '';

-- Memberships.
create table tb_kh_rhdjb (
    fds_hybm varchar(10) not null,    -- B and nine digits
    fds_hylxbm varchar(6),            -- member type
    fds_khbm varchar(8),              -- customer
    fdn_hykh varchar(30),             -- card number
    fdd_rhrq datetime,                -- day of joining
    fdn_rhfy decimal(18,2),           -- entry fee
    fds_bz varchar(60),               -- remarks
    fds_hyzt varchar(1) default '0',  -- 0 member, 1 withdrawn
    fds_thyy varchar(255),            -- reason for withdrawing
    fdn_hyzh decimal(18,2),           -- account number
    fdb_scbs flag,                    -- deleted
    fds_srsj datetime default now,    -- time of entry
    fds_czybm varchar(8),             -- operator who entered it
    fds_ywdbm varchar(3),             -- business site
    fdn_hyjf integer default 0,       -- points
    fdn_thje decimal(18,2),           -- amount returned on withdrawal
    primary key (fds_hybm)
);
create index kh_rhdjb_by_customer on tb_kh_rhdjb (fds_khbm);
-- A card stays taken while its membership is not deleted, withdrawn or not.
create unique index kh_rhdjb_card_once on tb_kh_rhdjb (fdn_hykh) where fdb_scbs = 0 and fdn_hykh <> '';
-- A customer is a member once at a time.
create unique index kh_rhdjb_member_once on tb_kh_rhdjb (fds_khbm)
    where fdb_scbs = 0 and fds_hyzt = '0' and fds_khbm <> '';
create index kh_rhdjb_by_type on tb_kh_rhdjb (fds_hylxbm);

-- Sales that count for a member.
create table tb_kh_hyjfb (
    fds_hybm varchar(10) not null,   -- membership
    fds_xsdjh varchar(10) not null,  -- sale
    primary key (fds_hybm, fds_xsdjh)
);

-- Changes of a member's type.
create table tb_kh_hylxzh (
    fds_djbm varchar(10) not null,  -- yymmdd and four digits
    fds_yhylxbm varchar(6),         -- former type
    fds_xhylxbm varchar(6),         -- new type
    fds_khbm varchar(8),            -- customer
    fdd_djrq datetime,              -- date
    fds_bz varchar(60),             -- remarks
    fds_czybm varchar(8),           -- operator who entered it
    fds_ywdbm varchar(3),           -- business site
    primary key (fds_djbm)
);

-- Offers that points can be spent on.
create table tb_kh_hghdb (
    fds_hdbm varchar(8) not null,   -- site and five digits
    fds_hdmc varchar(30),           -- name
    fdd_hdksrq datetime,            -- first day
    fdd_hdjsrq datetime,            -- last day
    fdn_sxjf integer,               -- points it costs
    fdd_srsj datetime default now,  -- time of entry
    fds_czybm varchar(8),           -- operator who entered it
    fds_ywdbm varchar(3),           -- business site
    fdb_scbs flag,                  -- deleted
    primary key (fds_hdbm)
);

-- Points spent by members.
create table tb_kh_jfhgb (
    fds_hgbm varchar(15) not null,  -- membership and five digits
    fds_hybm varchar(10),           -- membership
    fds_hdbm varchar(8),            -- offer
    fdn_sxjf integer,               -- points
    fdd_hgrq datetime,              -- date
    fdd_srsj datetime default now,  -- time of entry
    fds_czybm varchar(8),           -- operator who entered it
    fds_ywdbm varchar(3),           -- business site
    primary key (fds_hgbm)
);
create index kh_jfhgb_by_member on tb_kh_jfhgb (fds_hybm);
create index kh_jfhgb_by_offer on tb_kh_jfhgb (fds_hdbm);
