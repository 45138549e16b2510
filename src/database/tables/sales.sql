-- Sales: one unit sold to one customer under one payment method.
create table tb_xs_xsdjb (
    fds_xsdjh varchar(10) not null,        -- D and nine digits
    fds_khbm varchar(8),                   -- customer
    fds_yybm varchar(10) default '',       -- reservation that it took over; empty for none
    fds_fcbm varchar(15),                  -- unit
    fds_xmbm varchar(6),                   -- project
    fds_fsbm varchar(13),                  -- payment method
    fds_gmfs varchar(6),                   -- sale type: 预订, 预定 or 签约
    fds_xsybm varchar(8),                  -- salesman
    fdn_tnmj decimal(18,3),                -- net area
    fdn_gtmj decimal(18,3),                -- shared area
    fdn_jzmj decimal(18,3),                -- gross area
    fdn_xsmj decimal(18,3),                -- sales area
    fdn_djdj decimal(18,2),                -- list unit price
    fdn_djzj decimal(18,2),                -- list total
    fdn_xsdj decimal(18,2),                -- agreed unit price
    fdn_xszj decimal(18,2),                -- agreed total
    fdn_yhbl decimal(18,2),                -- discount, percent
    fdn_djyh decimal(18,2),                -- discount on the unit price
    fdn_zjyh decimal(18,2),                -- discount on the total
    fdn_fsmj decimal(18,3),                -- area of the annex
    fdn_fsdjdj decimal(18,2),              -- list unit price of the annex
    fdn_fsdjzj decimal(18,2),              -- list total of the annex
    fdn_fsxsdj decimal(18,2),              -- agreed unit price of the annex
    fdn_fsxszj decimal(18,2),              -- agreed total of the annex
    fdn_fcxszj decimal(18,2),              -- price of unit and annex together
    fdn_ajcs decimal(18,2),                -- the loan, in tenths of the price
    fdn_dknx decimal(18,2),                -- term of the loan, years
    fds_xsfs varchar(1),                   -- manner of sale
    fds_xszt varchar(1) default '0' kept,  -- 0 live, 1 cancelled by a refund, change or resale
    fdd_xsrq datetime,                     -- date of sale
    fds_bz varchar(100),                   -- remarks
    fds_hth varchar(20) default '',        -- contract number; empty until signed
    fdd_htrq datetime,                     -- date of the contract
    fds_bah varchar(20),                   -- filing number
    fdd_barq datetime,                     -- date of filing
    fds_ddbh varchar(20),                  -- number of the deposit order
    fdd_ddrq datetime,                     -- date of the deposit order
    fds_xdbh varchar(20),                  -- number of the order
    fdd_xdrq datetime,                     -- date of the order
    fds_qydd varchar(60),                  -- place of signing
    fds_bcgd varchar(255),                 -- supplementary provisions
    fds_tsyd varchar(255),                 -- special agreements
    fdn_mjyxwc integer,                    -- tolerated error in area
    fdn_zbwc integer,                      -- error from which a difference is settled
    fdn_mjdpl integer,                     -- rate when the area is larger
    fdn_mjxpl integer,                     -- rate when the area is smaller
    fdd_ydjfrq datetime,                   -- agreed handover
    fdd_sjjfrq datetime,                   -- actual handover
    fds_jsfs varchar(1),                   -- the title is settled by 0 gross area, 1 net area, 2 the unit
    fdb_shbz flag,                         -- audited
    fdb_scbs flag,                         -- deleted
    fdd_srsj datetime default now,         -- time of entry
    fds_czybm varchar(8),                  -- operator who entered it
    fds_ywdbm varchar(3),                  -- business site
    fds_xgczy varchar(8),                  -- operator of the last change
    fdd_xgsj datetime,                     -- time of the last change
    fds_cfbm varchar(10) default '',       -- its own key where an earlier build stored its contract number twice
    primary key (fds_xsdjh)
);
-- A live sale's contract number is its own within its project, but for the twins that earlier builds stored. A site
-- that numbers its contracts in one run checks them across its projects as well (contract_number_taken).
create unique index xs_xsdjb_contract_once on tb_xs_xsdjb (fds_xmbm, fds_hth, fds_cfbm)
    where fdb_scbs = 0 and fds_xszt <> '1' and fds_hth <> '';
create unique index xs_xsdjb_unit_once on tb_xs_xsdjb (fds_fcbm)
    where fdb_scbs = 0 and fds_xszt <> '1' and fds_fcbm <> '';
create index xs_xsdjb_by_unit on tb_xs_xsdjb (fds_fcbm);
create index xs_xsdjb_by_customer on tb_xs_xsdjb (fds_khbm);
create index xs_xsdjb_by_reservation on tb_xs_xsdjb (fds_yybm);
create index xs_xsdjb_by_project on tb_xs_xsdjb (fds_xmbm, fdd_xsrq);
-- For a project's sales of a few units. Only a condition on the unit can use it, so a search of a whole project keeps the
-- order of the one above.
create index xs_xsdjb_by_project_and_unit on tb_xs_xsdjb (fds_xmbm, fds_fcbm) where fds_fcbm is not null;
create index xs_xsdjb_by_date on tb_xs_xsdjb (fdd_xsrq);
create index xs_xsdjb_by_method on tb_xs_xsdjb (fds_fsbm);
create index xs_xsdjb_by_salesman on tb_xs_xsdjb (fds_xsybm);
create index xs_xsdjb_by_contract on tb_xs_xsdjb (fds_hth);

-- Schedule lines: what is owed under a sale, a reservation or a membership.
create table tb_xs_fksjb (
    fds_sjbm varchar(13) not null,          -- deal and three digits
    fds_djbh varchar(13),                   -- deal
    fds_fcbm varchar(15),                   -- unit
    fds_khbm varchar(8),                    -- customer
    fds_ejfybm varchar(9),                  -- fee item
    fdn_ysje decimal(18,2) default 0,       -- amount due
    fds_sjzy varchar(30),                   -- summary
    fdn_yfje decimal(18,2) default 0 kept,  -- paid: the sum of its receipt lines
    fdn_sqje decimal(18,2) default 0 kept,  -- outstanding: due less paid
    fdd_ysrq datetime,                      -- due date
    fdd_scsj datetime,                      -- time of withdrawal
    fdd_clrq datetime,                      -- day it was dealt with
    fdb_scbs flag,                          -- withdrawn
    fds_fksjbm varchar(8),                  -- event of the payment method; empty when added by hand
    fds_xsybm varchar(8),                   -- salesman
    fds_czybm varchar(8),                   -- operator who entered it
    fds_ywdbm varchar(3),                   -- business site
    fds_xmbm varchar(6),                    -- project
    primary key (fds_sjbm)
);
create index xs_fksjb_by_deal on tb_xs_fksjb (fds_djbh);
create index xs_fksjb_by_customer on tb_xs_fksjb (fds_khbm);
create index xs_fksjb_by_unit on tb_xs_fksjb (fds_fcbm);
create index xs_fksjb_by_project on tb_xs_fksjb (fds_xmbm, fdd_ysrq);
create index xs_fksjb_by_event on tb_xs_fksjb (fds_fksjbm);
create index xs_fksjb_unpaid on tb_xs_fksjb (fdd_ysrq) where fdn_sqje > 0;
-- The lines that ask for the formal contract, by their day, as the reminder counts those due. Without it the count went
-- through every sale not yet under contract and its lines, which on a large office fills the cache at every start
-- (`start_memory` in docs/speed.md).
create index xs_fksjb_to_sign on tb_xs_fksjb (fds_sjzy, fdd_ysrq) where fds_sjzy = '签订正式合同';

-- The salesmen's shares of a sale or reservation.
create table tb_xs_xsyfcb (
    fds_bm varchar(18) not null,  -- deal followed by salesman
    fds_sjbm varchar(10),         -- deal
    fds_sjlx varchar(1),          -- C reservation, D sale
    fds_xsybm varchar(8),         -- salesman
    fdn_fpbl decimal(18,2),       -- share, percent
    fdb_tcbs flag,                -- commission has been paid
    fdd_tcrq datetime,            -- day of the commission
    fds_czybm varchar(8),         -- operator who entered it
    fds_ywdbm varchar(3),         -- business site
    primary key (fds_bm)
);
create index xs_xsyfcb_by_deal on tb_xs_xsyfcb (fds_sjbm);
create index xs_xsyfcb_by_salesman on tb_xs_xsyfcb (fds_xsybm);

-- Refunds, unit changes and resales; each cancels its sale.
create table tb_xs_thfjlb (
    fds_xsdjh varchar(10) not null,  -- the cancelled sale
    fds_lx varchar(1),               -- 0 refund, 1 unit change, 2 resale
    fdd_thfrq datetime,              -- date
    fds_thfyy varchar(50),           -- reason
    fds_pzr varchar(30),             -- approved by
    fds_xgwh varchar(30),            -- related document
    fds_fcbm varchar(15),            -- unit of the cancelled sale
    fds_xmbm varchar(6),             -- project of the cancelled sale
    fdn_tfje decimal(18,2),          -- price of the cancelled sale
    fdn_tffj decimal(18,2),          -- penalty
    fds_hhxsdjh varchar(10),         -- the new sale
    fds_hhfcbm varchar(15),          -- the new unit
    fds_hhxmbm varchar(6),           -- project of the new unit
    fdd_srsj datetime default now,   -- time of entry
    fds_czybm varchar(8),            -- operator who entered it
    fds_ywdbm varchar(3),            -- business site
    fds_hhkhbm varchar(8),           -- the new buyer
    primary key (fds_xsdjh)
);
create index xs_thfjlb_by_kind on tb_xs_thfjlb (fds_lx, fdd_thfrq);
create index xs_thfjlb_by_new_sale on tb_xs_thfjlb (fds_hhxsdjh);

-- Changes of the buyer's name on a sale or reservation.
create table tb_xs_khgmb (
    fds_gmbm varchar(20) not null,  -- deal, former buyer, and two digits if he gives it up again
    fds_sjbm varchar(10),           -- deal
    fds_khbm varchar(8),            -- former buyer
    fds_ghkhbm varchar(8),          -- new buyer
    fdd_gmrq datetime,              -- date
    fds_gmyy varchar(60),           -- reason
    fds_lzgx varchar(20),           -- how the two are related
    fds_pzr varchar(30),            -- approved by
    fds_jbr varchar(30),            -- handled by
    fds_xgwh varchar(20),           -- related document
    fdn_sxf decimal(18,2),          -- fee
    fds_bz varchar(50),             -- remarks
    fds_sjlx varchar(1),            -- C reservation, D sale
    fdd_srsj datetime default now,  -- time of entry
    fds_czybm varchar(8),           -- operator who entered it
    fds_ywdbm varchar(3),           -- business site
    primary key (fds_gmbm)
);
create index xs_khgmb_by_deal on tb_xs_khgmb (fds_sjbm);
