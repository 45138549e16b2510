-- Subscription items: the campaigns under which reservations are taken.
create table tb_xs_rgxmb (
    fds_rgxmbm varchar(8) not null,  -- project and two digits
    fds_rgxmmc varchar(30),          -- name
    fdn_yydj decimal(18,2),          -- earnest money
    fdb_xmlx flag,                   -- on offer
    fds_ztbm varchar(13),            -- questionnaire
    fdb_scbs flag,                   -- deleted
    fdd_srsj datetime default now,   -- time of entry
    fds_czybm varchar(8),            -- operator who entered it
    fds_ywdbm varchar(3),            -- business site
    fds_xmbm varchar(6),             -- project
    fdn_blts integer,                -- days that a chosen unit is held
    fds_cfbm varchar(8) default '',  -- its own key where an earlier build stored its name twice, else empty
    primary key (fds_rgxmbm)
);
-- A live subscription item's name, without the blanks around it, is its own in every project, but for earlier
-- builds' twins.
create unique index xs_rgxmb_name_once on tb_xs_rgxmb ((trim(fds_rgxmmc)), fds_cfbm)
    where fdb_scbs = 0 and fds_rgxmmc <> '';
create index xs_rgxmb_by_project on tb_xs_rgxmb (fds_xmbm);

-- Reservations.
create table tb_xs_yydjb (
    fds_yybm varchar(10) not null,    -- C and nine digits
    fds_yybh varchar(20),             -- number within the subscription item
    fdd_yyrq datetime,                -- date
    fds_khbm varchar(8),              -- customer
    fds_rgxmbm varchar(8),            -- subscription item
    fds_xmbm varchar(6),              -- project
    fds_fcbm varchar(15),             -- unit held
    fdd_xfrq datetime,                -- day the unit was chosen
    fdn_ydje decimal(18,2),           -- earnest money
    fds_yyzt varchar(1) default '0',  -- 0 live, 1 cancelled
    fds_xsybm varchar(8),             -- salesman
    fdn_blts integer,                 -- days the unit is held
    fdd_jzrq datetime,                -- end of the hold
    fdd_srsj datetime default now,    -- time of entry
    fds_czybm varchar(8),             -- operator who entered it
    fds_ywdbm varchar(3),             -- business site
    fdb_scbs flag,                    -- deleted
    fdd_thrq datetime,                -- day of cancellation
    fds_thsm varchar(100),            -- reason for cancelling
    fds_bz varchar(60),               -- remarks
    fds_cfbm varchar(10) default '',  -- its own key where an earlier build stored its number twice, else empty
    primary key (fds_yybm)
);
-- A live reservation's number is its own within its subscription item, but for the twins that earlier builds stored.
-- A cancelled one gives its number up.
create unique index xs_yydjb_number_once on tb_xs_yydjb (fds_rgxmbm, fds_yybh, fds_cfbm)
    where fdb_scbs = 0 and fds_yyzt <> '1';
create index xs_yydjb_by_customer on tb_xs_yydjb (fds_khbm);
create index xs_yydjb_by_unit on tb_xs_yydjb (fds_fcbm);
create index xs_yydjb_by_item on tb_xs_yydjb (fds_rgxmbm, fds_yybh);
create index xs_yydjb_by_project on tb_xs_yydjb (fds_xmbm, fdd_yyrq);
create index xs_yydjb_by_date on tb_xs_yydjb (fdd_yyrq);
