-- Parameters of a business site.
create table tb_gy_xtcsb (
    fds_ywdbm varchar(3) not null,  -- business site
    fds_ywddm varchar(6),           -- the site's own number
    fds_ywdmc varchar(50),          -- name
    fds_dybt varchar(30),           -- heading of printed reports
    fdn_mjjs integer,               -- places that areas are rounded to
    fdn_jejs integer,               -- places that amounts are rounded to
    fds_sjdy varchar(1),            -- receipt numbers: 0 typed, 1 a book per person, 2 a book per department
    fdb_ckts flag,                  -- reminder switch
    fds_mjgs varchar(1),            -- places that areas are shown with
    fdn_ajnl decimal(18,3),         -- mortgage rate, percent
    fdn_zjjq integer,               -- places that totals are rounded to
    fdb_zljlx flag,                 -- late fees bear compound interest
    fdn_bxjll decimal(18,2),        -- mortgage insurance rate
    fds_xsmjmr varchar(1),          -- sales area: 0 gross, 1 net
    fdn_ckts integer,               -- places that title settlements are rounded to
    fds_hthgz varchar(1),           -- contract numbers: 0 project and serial, 1 room, 2 typed, 3 serial
    fdn_yjbzj decimal(18,2),        -- share of commission held back
    fdn_qsbl decimal(18,2),         -- deed tax rate
    fdn_yhsbl decimal(18,2),        -- stamp duty rate
    fdn_skjs integer,               -- places that receipts are rounded to
    fdn_zd3 decimal(18,2),          -- spare
    fds_jegs varchar(1),            -- commission: 1 by ratio, 2 by amount
    fdn_zd1 integer,                -- 1: a contract is printed only after the audit
    fdn_zd2 integer,                -- total discount comes off 0 after, 1 before the percentage
    fds_zd5 varchar(30),            -- 1: sealed units cannot be sold
    primary key (fds_ywdbm)
);

-- Serial counters.
create table tb_gy_qhb (
    fds_lx varchar(1) not null,  -- kind, A to E
    fdn_lsh integer default 0,   -- last number drawn
    primary key (fds_lx)
);

-- Kinds of the data dictionary.
create table tb_gy_xtzdb (
    fds_bm varchar(3) not null,  -- kind
    fds_mc varchar(30),          -- name
    fds_lx varchar(30),          -- group in the dictionary tree
    primary key (fds_bm)
);

-- Entries of the data dictionary.
create table tb_gy_xtzdwh (
    fds_zdbm varchar(6) not null,     -- kind and three digits
    fds_bm varchar(3),                -- kind
    fds_sjmc varchar(30),             -- name
    fds_zjm varchar(15),              -- pinyin initials
    fds_bz varchar(30),               -- remarks
    fdb_csbs flag,                    -- shipped with the database
    fdb_scbs flag,                    -- deleted
    fdn_fwq decimal(18,2) default 0,  -- guarantee ratio of a mortgage bank
    fds_cfbm varchar(6) default '',   -- its own key where an earlier build stored its name twice, else empty
    primary key (fds_zdbm)
);
create index gy_xtzdwh_by_kind on tb_gy_xtzdwh (fds_bm);
-- A live entry's name is its own within its kind, but for the twins that earlier builds stored (fds_cfbm).
create unique index gy_xtzdwh_name_once on tb_gy_xtzdwh (fds_bm, fds_sjmc, fds_cfbm)
    where fdb_scbs = 0 and fds_sjmc <> '';

-- Log of run-time errors.
create table tb_gy_errmsg (
    err_id serial,              -- entry number
    err_time datetime,          -- when it happened
    err_cname varchar(10),      -- operator
    err_num varchar(6),         -- error number
    err_message varchar(255),   -- message
    err_where varchar(255),     -- window or menu
    err_object varchar(50),     -- object
    err_event varchar(50),      -- event
    err_line varchar(5),        -- line
    err_cnt integer default 0,  -- column
    primary key (err_id)
);
