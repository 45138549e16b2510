-- Fee types.
create table tb_zl_yjfyb (
    fds_yjfybm varchar(6) not null,  -- site and three digits
    fds_yjfymc varchar(16),          -- name
    fdb_csbs flag,                   -- shipped with the database
    fds_scbs flag,                   -- deleted
    primary key (fds_yjfybm)
);

-- Fee items.
create table tb_zl_ejfyb (
    fds_ejfybm varchar(9) not null,    -- fee type and three digits
    fds_yjfybm varchar(6),             -- fee type
    fds_ejfymc varchar(16),            -- name
    fds_fyzy varchar(30),              -- summary on receipts (a name from dictionary 070)
    fdb_skbs flag,                     -- collection mark
    fdb_csbs flag,                     -- shipped with the database
    fds_czybm varchar(8),              -- operator who entered it
    fdb_scbs flag,                     -- deleted
    fdn_zlj decimal(18,3) default 0,   -- late fee, per mille
    fds_bz varchar(30),                -- label in lists; unique
    fdn_px integer default 999,        -- position in lists
    fdb_tcbs flag,                     -- earns commission
    fdn_tcbl decimal(18,2) default 0,  -- commission, per mille
    primary key (fds_ejfybm)
);

-- Kinds of payment method.
create table tb_zl_gslxb (
    fds_gslx varchar(6) not null,  -- kind
    fds_lxmc varchar(50),          -- name
    fdb_ajbs flag,                 -- involves a mortgage
    fdb_scbs flag,                 -- deleted
    fdb_csbs flag,                 -- shipped with the database
    fds_ywdbm varchar(3),          -- business site
    primary key (fds_gslx)
);

-- Events that payments are counted from and lead to.
create table tb_zl_qssjb (
    fds_qsbm varchar(6) not null,  -- event
    fds_qsnr varchar(30),          -- text
    fds_sjzd varchar(20),          -- date columns of the building that date it
    fdb_csbs flag,                 -- shipped with the database
    fdb_scbs flag,                 -- deleted
    fds_czybm varchar(8),          -- operator who entered it
    fds_ywdbm varchar(3),          -- business site
    primary key (fds_qsbm)
);

-- Payment methods.
create table tb_zl_fkfsb (
    fds_fsbm varchar(13) not null,  -- site, date and two digits
    fds_fsdm varchar(6),            -- short code
    fds_fsmc varchar(30),           -- name
    fds_xmbm varchar(6),            -- project
    fds_lxbm varchar(6),            -- property type
    fds_gmfs varchar(6),            -- sale type: 预订, 预定 or 签约
    fds_gslx varchar(6),            -- kind of method
    fds_djyhfs varchar(1),          -- the unit price falls by 0 an amount, 1 a ratio
    fdn_djyhz decimal(18,2),        -- discount on the unit price
    fds_zjyhfs varchar(1),          -- the total falls by 0 an amount, 1 a ratio
    fdn_zjyhz decimal(18,2),        -- discount on the total
    fdn_zjqz integer,               -- the loan is a multiple of this
    fdn_zjcs integer,               -- the loan, in tenths of the price
    fdn_ajnx integer,               -- term of the loan, years
    fdn_zjlv decimal(18,3),         -- interest rate
    fdd_srsj datetime default now,  -- time of entry
    fds_ywdbm varchar(3),           -- business site
    fds_czybm varchar(8),           -- operator who entered it
    fdb_scbs flag,                  -- deleted
    primary key (fds_fsbm)
);
create index zl_fkfsb_by_project on tb_zl_fkfsb (fds_xmbm, fds_lxbm);

-- The events of a payment method, from which a sale's schedule is planned.
create table tb_zl_fksjb (
    fds_sjbm varchar(8) not null,   -- site and five digits
    fds_fsbm varchar(13),           -- payment method
    fds_qsbm varchar(6),            -- start event
    fdd_qsrq datetime,              -- start date, when the event is a given date
    fdb_scfs flag,                  -- repeats at every interval
    fdn_jgts integer,               -- length of the interval
    fdn_jgdw varchar(1),            -- 1 days, 2 weeks, 3 months
    fdd_jsrq datetime,              -- end date
    fds_ejfybm varchar(9),          -- fee item; none for a milestone
    fds_jegs varchar(70),           -- amount or ratio
    fdb_nbaj flag,                  -- mortgage granted by the developer
    fds_kxbz varchar(1),            -- part of 1 the down payment, 2 the loan, 3 the rest
    fdd_srsj datetime default now,  -- time of entry
    fds_czybm varchar(8),           -- operator who entered it
    fdn_ajqs integer,               -- number of instalments
    fdn_zjnl decimal(18,3),         -- commission ratio of the method
    fds_jsbm varchar(6),            -- end event
    fds_gsbm varchar(70),           -- formula
    fds_ywdbm varchar(3),           -- business site
    fds_jsfs varchar(6),            -- how fds_jegs becomes an amount
    fds_sjzy varchar(70),           -- summary
    fdb_scbs flag,                  -- deleted
    fdn_qje decimal(18,2),          -- added before the ratio
    fdn_hje decimal(18,2),          -- added to the result
    primary key (fds_sjbm)
);
create index zl_fksjb_by_method on tb_zl_fksjb (fds_fsbm);

-- The events of the standard payment methods that can be imported.
create table tb_zl_fksjmb (
    fds_id serial,                     -- row number
    fds_gmfs varchar(4),               -- sale type
    fds_wylx varchar(6),               -- property type
    fds_gslx varchar(3),               -- kind of method
    fds_qsbm varchar(6),               -- start event
    fdb_scfs flag,                     -- repeats at every interval
    fdn_jgts integer,                  -- length of the interval
    fdn_jgdw varchar(1) default '1',   -- 1 days, 2 weeks, 3 months
    fds_jsbm varchar(6),               -- end event
    fds_ejfybm varchar(9),             -- fee item
    fds_gsbm varchar(70) default '0',  -- formula
    fds_jegs varchar(70),              -- amount or ratio
    fdb_nbaj flag,                     -- mortgage granted by the developer
    fds_kxbz varchar(1),               -- part of 1 the down payment, 2 the loan, 3 the rest
    fdn_zjnl decimal(18,3) default 0,  -- interest rate
    fdn_ajqs integer default 0,        -- number of instalments
    fds_jsfs varchar(6),               -- how fds_jegs becomes an amount
    fds_sjzy varchar(70),              -- summary
    fdn_qje decimal(18,2) default 0,   -- added before the ratio
    fdn_hje decimal(18,2) default 0,   -- added to the result
    primary key (fds_id)
);
