-- Receipts. None is ever changed: a refund or a void is a further receipt with the amounts negated.
create table tb_cw_skzd (
    fds_sklsh varchar(10) not null,       -- E and nine digits
    fds_sjh varchar(20),                  -- number printed on the form
    fds_sklx varchar(1),                  -- B membership, C reservation, D sale
    fds_djbh varchar(10),                 -- deal
    fds_khbm varchar(8),                  -- customer
    fds_khmc varchar(50),                 -- the customer's name
    fds_fcbm varchar(50),                 -- unit of a sale
    fds_fjh varchar(30),                  -- room, reservation or card number
    fds_hth varchar(20) default '' kept,  -- contract number of the sale
    fds_fkbz varchar(6),                  -- currency
    fdn_bzln decimal(18,3),               -- exchange rate
    fdn_yfje decimal(18,2),               -- sum of its lines
    fdn_skje decimal(18,2),               -- amount received: that sum, rounded
    fdn_ybje decimal(18,2),               -- amount in the currency paid
    fds_sjzt varchar(1) default '0',      -- 0 valid, 1 refund, 2 void
    fds_tflsh varchar(10) default '',     -- the receipt that it reverses
    fds_hplsh varchar(10),                -- the receipt that it replaces
    fdd_sfrq datetime,                    -- day of payment
    fdd_srsj datetime default now,        -- time of entry
    fds_lx varchar(1),                    -- 0 receipt, 1 invoice
    fds_bz varchar(100),                  -- remarks
    fds_xsybm varchar(8),                 -- salesman
    fds_jszy varchar(100),                -- summary of the settlements
    fds_fyzy varchar(100),                -- summary of the fees
    fds_czybm varchar(8),                 -- cashier
    fds_ywdbm varchar(3),                 -- business site
    fds_xmbm varchar(6),                  -- project
    fds_jylx varchar(1),                  -- type of transaction
    primary key (fds_sklsh)
);
create unique index cw_skzd_reversed_once on tb_cw_skzd (fds_tflsh) where fds_sjzt <> '0' and fds_tflsh <> '';
create unique index cw_skzd_number_once on tb_cw_skzd (fds_xmbm, fds_lx, fds_sjh)
    where fds_sjzt = '0' and fds_sjh <> '';
create index cw_skzd_by_deal on tb_cw_skzd (fds_djbh);
create index cw_skzd_by_customer on tb_cw_skzd (fds_khbm);
create index cw_skzd_by_number on tb_cw_skzd (fds_sjh);
create index cw_skzd_by_original on tb_cw_skzd (fds_tflsh);
create index cw_skzd_voids on tb_cw_skzd (fds_tflsh) where fds_sjzt = '2';
create index cw_skzd_by_date on tb_cw_skzd (fdd_sfrq);
create index cw_skzd_by_project on tb_cw_skzd (fds_xmbm, fdd_sfrq);

-- Receipt lines: what a receipt pays on each schedule line.
create table tb_cw_skmx (
    fds_skmxbm varchar(13) not null,  -- receipt and three digits
    fds_sklsh varchar(10),            -- receipt
    fds_sjbm varchar(13),             -- schedule line
    fdn_mxje decimal(18,2),           -- amount
    fds_ywdbm varchar(3),             -- business site
    fds_ejfybm varchar(9),            -- fee item
    fds_skzy varchar(30),             -- summary
    primary key (fds_skmxbm)
);
create index cw_skmx_by_receipt on tb_cw_skmx (fds_sklsh);
create index cw_skmx_by_schedule_line on tb_cw_skmx (fds_sjbm);

-- Settlements: how each receipt line was paid.
create table tb_cw_jsmxb (
    fds_jsmxbm varchar(15) not null,  -- receipt line and two digits
    fds_sklsh varchar(10),            -- receipt
    fds_skmxbm varchar(13),           -- receipt line
    fds_sjbm varchar(13),             -- schedule line
    fds_ejfybm varchar(9),            -- fee item
    fds_jsfs varchar(6),              -- method (dictionary 020)
    fdn_jsje decimal(18,2),           -- amount
    fds_pzh varchar(30),              -- voucher number
    fds_zrlsh varchar(10),            -- the other receipt of a transfer
    fdd_srsj datetime default now,    -- time of entry
    fds_czybm varchar(8),             -- operator who entered it
    fds_ywdbm varchar(3),             -- business site
    primary key (fds_jsmxbm)
);
create index cw_jsmxb_by_receipt on tb_cw_jsmxb (fds_sklsh);
create index cw_jsmxb_by_line on tb_cw_jsmxb (fds_skmxbm);
create index cw_jsmxb_by_transfer on tb_cw_jsmxb (fds_zrlsh);

-- Receipt books.
create table tb_cw_sjglb (
    fds_lybm varchar(15) not null,  -- site, year and four digits
    fds_lybh varchar(15),           -- number shown to users
    fds_kshm varchar(10),           -- first number
    fds_jshm varchar(10),           -- last number
    fds_dqph varchar(10),           -- next number
    fds_lyr varchar(8),             -- holder: a department or an operator
    fds_pjlx varchar(1),            -- 0 receipts, 1 invoices
    fdb_lylx flag,                  -- held by a person, not a department
    fdb_qybs flag,                  -- enabled
    fdd_lryr datetime,              -- time of issue
    fdd_qysj datetime,              -- time of enabling
    fdd_srsj datetime default now,  -- time of entry
    fds_czybm varchar(8),           -- operator who issued it
    fds_ywdbm varchar(3),           -- business site
    fdb_scbs flag,                  -- returned
    primary key (fds_lybm)
);
create unique index cw_sjglb_enabled_once on tb_cw_sjglb (fds_lyr, fds_pjlx) where fdb_qybs = 1 and fdb_scbs = 0;
create index cw_sjglb_by_holder on tb_cw_sjglb (fds_lyr);
