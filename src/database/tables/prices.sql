-- Pricing groups, a row for each building of a group.
create table tb_zl_djfzb (
    fds_bm varchar(8) not null,  -- site and five digits
    fds_fabm varchar(6),         -- property type that is priced
    fds_fzbm varchar(8),         -- group
    fds_fzdm varchar(8),         -- short code of the group
    fds_fzmc varchar(20),        -- name of the group
    fds_xmbm varchar(9),         -- project
    fds_dlbm varchar(9),         -- building
    fdn_zjj decimal(18,2),       -- base price of the group
    fdn_ldxs decimal(18,3),      -- coefficient of the building
    fds_djff varchar(1),         -- 1 by differences, 0 by coefficients
    fds_jsff varchar(1),         -- factors are 1 added, 0 multiplied
    primary key (fds_bm)
);
create index zl_djfzb_by_group on tb_zl_djfzb (fds_fzbm);
create index zl_djfzb_by_building on tb_zl_djfzb (fds_dlbm, fds_fabm);

-- Pricing factors.
create table tb_zl_ysdjb (
    fds_ysbm varchar(3) not null,  -- factor
    fds_ysmc varchar(20),          -- name
    fds_yszd varchar(30),          -- column of the unit that it reads
    fdb_sybs flag,                 -- in use
    primary key (fds_ysbm)
);

-- What each value of a pricing factor is worth.
create table tb_zl_djysz (
    fdn_bm serial,           -- row number
    fds_fabm varchar(6),     -- scheme
    fds_fzbm varchar(8),     -- pricing group
    fds_dlbm varchar(9),     -- building
    fds_djfs varchar(6),     -- 1 by differences, 0 by coefficients
    fds_ljfs varchar(6),     -- how it accumulates
    fds_ysbm varchar(6),     -- factor
    fds_zhfs varchar(1),     -- applies by 1 building, 2 entrance, 3 room, 4 annex, 5 other area, 6 number
    fds_jtysz varchar(30),   -- the factor's value
    fdn_ysdj decimal(18,2),  -- difference or coefficient
    fdn_ysxs decimal(18,4),  -- coefficient
    fds_yswz varchar(21),    -- where in the building it applies
    fds_ywdbm varchar(3),    -- business site
    fds_xmbm varchar(6),     -- project
    fds_wylx varchar(6),     -- property type
    fds_type varchar(1),     -- type mark
    primary key (fdn_bm)
);
create index zl_djysz_by_group on tb_zl_djysz (fds_fzbm, fds_dlbm, fds_ysbm);
create index zl_djysz_by_building on tb_zl_djysz (fds_dlbm);

-- History of price changes.
create table tb_zl_jgjlb (
    fds_djbm varchar(18) not null,  -- unit and three digits
    fds_fcbm varchar(15),           -- unit
    fdn_ydjmj decimal(18,3),        -- area before
    fdn_djmj decimal(18,3),         -- area after
    fdn_mjydj decimal(18,2),        -- unit price before
    fdn_mjdj decimal(18,3),         -- unit price after
    fdn_mjyzj decimal(18,2),        -- total before
    fdn_mjzj decimal(18,2),         -- total after
    fdn_yfsdjmj decimal(18,3),      -- area of the annex before
    fdn_fsdjmj decimal(18,3),       -- area of the annex after
    fdn_fsydj decimal(18,2),        -- unit price of the annex before
    fdn_fsyzj decimal(18,2),        -- total of the annex before
    fdn_fsdj decimal(18,2),         -- unit price of the annex after
    fdn_fszj decimal(18,2),         -- total of the annex after
    fdd_srsj datetime default now,  -- time of the change
    fds_czybm varchar(8),           -- operator who entered it
    fds_djbh varchar(14),           -- record number
    fds_hxmjbm varchar(8),          -- area part of the unit type
    fds_ywdbm varchar(3),           -- business site
    fdb_sxbs flag,                  -- in force
    fdd_djrq datetime,              -- day of pricing
    fdd_sxrq datetime,              -- day from which it holds
    fdd_sxsj datetime,              -- time it came into force
    primary key (fds_djbm)
);
create index zl_jgjlb_by_unit on tb_zl_jgjlb (fds_fcbm);
