-- Visits and calls.
create table tb_xs_lfmxb (
    fds_bm varchar(12) not null,  -- customer and a serial
    fdd_jdrq datetime,            -- date
    fds_khbm varchar(8),          -- customer
    fds_jdr varchar(30),          -- operator who received the customer
    fds_rsfs varchar(20),         -- 来人 or 来电
    fds_sjxz varchar(50),         -- subject (dictionary 042)
    fds_sjms varchar(4099),       -- what was discussed
    fds_xmbm varchar(6),          -- project
    fds_czybm varchar(8),         -- operator who entered it
    fds_ywdbm varchar(3),         -- business site
    fds_ggbm varchar(9),          -- event that brought the customer
    fds_cjczy varchar(8),         -- operator who created it
    fdd_cjsj datetime,            -- time of creation
    fds_xgczy varchar(8),         -- operator of the last change
    fdd_xgsj datetime,            -- time of the last change
    primary key (fds_bm)
);
create index xs_lfmxb_by_customer on tb_xs_lfmxb (fds_khbm);
create index xs_lfmxb_by_project on tb_xs_lfmxb (fds_xmbm, fdd_jdrq);
create index xs_lfmxb_by_date on tb_xs_lfmxb (fdd_jdrq);
create index xs_lfmxb_by_receptionist on tb_xs_lfmxb (fds_jdr);
create index xs_lfmxb_by_event on tb_xs_lfmxb (fds_ggbm);

-- What a customer means to buy.
create table tb_kh_gmyxb (
    fds_yxbm varchar(12) not null,  -- customer and two digits
    fds_khbm varchar(10),           -- customer
    fds_xmbm varchar(6),            -- project
    fds_dlbm varchar(9),            -- building
    fds_wylx varchar(6),            -- property type
    fds_txbm varchar(6),            -- layout (dictionary 001)
    fds_yxlc varchar(20),           -- floors
    fds_yxcx varchar(30),           -- orientation (a name from dictionary 005)
    fds_yxmj varchar(6),            -- area (dictionary 057)
    fds_yxdj varchar(6),            -- unit price (dictionary 058)
    fds_yxzj varchar(6),            -- total price (dictionary 059)
    fds_yxfc varchar(12),           -- unit
    fds_yxsm varchar(50),           -- remarks
    fdn_jhgl decimal(18,2),         -- likelihood of a sale
    fds_cjczy varchar(8),           -- operator who created it
    fdd_cjsj datetime,              -- time of creation
    fds_xgczy varchar(8),           -- operator of the last change
    fdd_xgsj datetime,              -- time of the last change
    fdb_scbs flag,                  -- deleted
    fds_ywdbm varchar(3),           -- business site
    fds_yybm varchar(10),           -- reservation
    primary key (fds_yxbm)
);
create index kh_gmyxb_by_customer on tb_kh_gmyxb (fds_khbm);
create index kh_gmyxb_by_reservation on tb_kh_gmyxb (fds_yybm);
create index kh_gmyxb_by_project on tb_kh_gmyxb (fds_xmbm);

-- Units that a customer is interested in.
create table tb_xs_lfyxmxb (
    fds_bm varchar(23) not null,  -- customer followed by unit
    fds_lsh varchar(10),          -- serial
    fds_khbm varchar(8),          -- customer
    fds_xmbm varchar(6),          -- project
    fds_dlbm varchar(9),          -- building
    fds_fcbm varchar(15),         -- unit
    fds_czybm varchar(8),         -- operator who entered it
    fds_ywdbm varchar(3),         -- business site
    fds_yybm varchar(10),         -- reservation; empty when noted at a visit
    fdn_yxpx integer,             -- order of preference
    fds_yxbm varchar(12),         -- intention
    primary key (fds_bm)
);
create index xs_lfyxmxb_by_customer on tb_xs_lfyxmxb (fds_khbm);
create index xs_lfyxmxb_by_unit on tb_xs_lfyxmxb (fds_fcbm);
create index xs_lfyxmxb_by_reservation on tb_xs_lfyxmxb (fds_yybm);
create index xs_lfyxmxb_by_intention on tb_xs_lfyxmxb (fds_yxbm);

-- Follow-ups and return visits.
create table tb_kh_lxhdb (
    fds_hdbm varchar(12) not null,  -- customer and two digits
    fds_khbm varchar(10),           -- customer
    fds_hdzt varchar(30),           -- subject (dictionary 050 or 042)
    fds_hdlx varchar(6),            -- 跟踪 or 回访, or a type (dictionary 041)
    fds_yxbm varchar(12),           -- intention
    fds_yxj varchar(6),             -- manner (dictionary 065)
    fdd_kssj datetime,              -- planned start
    fdd_jssj datetime,              -- planned end
    fdd_jhcxsj decimal(18,2),       -- planned minutes
    fdd_tqsj datetime,              -- time of the reminder
    fds_hdms varchar(4099),         -- description
    fdb_wcbz flag,                  -- done
    fds_cjczy varchar(8),           -- operator who created it
    fdd_cjsj datetime,              -- time of creation
    fds_xgczy varchar(8),           -- operator of the last change
    fdd_xgsj datetime,              -- time of the last change
    fdb_scbs flag,                  -- deleted
    fds_czybm varchar(8),           -- salesman who made it
    fds_ywdbm varchar(3),           -- business site
    fdd_jskssj datetime,            -- actual start
    fdd_jsjssj datetime,            -- actual end
    fdd_sjcxsj decimal(18,2),       -- actual minutes
    fds_xmbm varchar(6),            -- project
    fds_ggbm varchar(9),            -- advert
    primary key (fds_hdbm)
);
create index kh_lxhdb_by_customer on tb_kh_lxhdb (fds_khbm);
create index kh_lxhdb_by_intention on tb_kh_lxhdb (fds_yxbm);
create index kh_lxhdb_by_salesman on tb_kh_lxhdb (fds_czybm);
create index kh_lxhdb_by_project on tb_kh_lxhdb (fds_xmbm);
