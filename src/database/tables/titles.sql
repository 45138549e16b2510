-- Mortgages, one for each sale and loan type.
create table tb_kh_ajzlb (
    fds_zlbm varchar(16) not null,  -- sale followed by loan type
    fds_zlbh varchar(15),           -- number within the project
    fds_xsdjh varchar(10),          -- sale
    fds_ajyh varchar(6),            -- bank (dictionary 021)
    fds_ajhth varchar(15),          -- loan contract
    fds_hkzh varchar(15),           -- repayment account
    fdd_sqrq datetime,              -- date of application
    fdn_ajnx integer,               -- term, years
    fdn_ajqs integer,               -- monthly instalments
    fdd_ajksrq datetime,            -- start
    fdd_ajjsrq datetime,            -- end
    fdn_ajll decimal(18,3),         -- yearly interest, percent
    fds_hkfs varchar(10),           -- 等额 level payments, 递减 level principal
    fds_dklx varchar(6),            -- loan type (dictionary 071)
    fdn_ygk decimal(18,2),          -- monthly payment
    fdn_bzje decimal(18,2),         -- guarantee
    fdn_bxje decimal(18,2),         -- insurance
    fdn_qtje decimal(18,0),         -- other fees
    fdd_hkksrq datetime,            -- first repayment
    fdd_hkjsrq datetime,            -- last repayment
    fds_dyhth varchar(15),          -- pledge contract
    fds_bzhth varchar(15),          -- guarantee contract
    fds_dybh varchar(15),           -- registration of the pledge
    fdd_yhfkrq datetime,            -- day the bank paid out
    fds_fksjh varchar(15),          -- receipt for the payout
    fds_bz varchar(50),             -- remarks
    fds_bpbm varchar(15),           -- submission
    fdb_btbs flag,                  -- completed
    fdb_scbs flag,                  -- deleted
    fdd_srsj datetime default now,  -- time of entry
    fds_zlqk varchar(50),           -- documents still missing
    fds_czybm varchar(8),           -- operator who entered it
    fds_ywdbm varchar(3),           -- business site
    fdn_ajje decimal(18,2),         -- amount of this loan
    fdn_dkje decimal(18,2),         -- what the sale expects from banks in all
    fdd_btrq datetime,              -- day of completion
    fdn_bzjbl decimal(18,2),        -- guarantee, percent
    fds_xmbm varchar(6),            -- project
    fds_fcbm varchar(15),           -- unit
    fdn_ghje decimal(18,2),         -- guarantee returned
    fds_ghsy varchar(30),           -- reason for returning it
    fdd_ghrq datetime,              -- day it was returned
    primary key (fds_zlbm)
);
create index kh_ajzlb_by_sale on tb_kh_ajzlb (fds_xsdjh);
create index kh_ajzlb_by_project on tb_kh_ajzlb (fds_xmbm);
create index kh_ajzlb_by_unit on tb_kh_ajzlb (fds_fcbm);

-- Titles, with the settlement of the surveyed area.
create table tb_kh_cqblb (
    fds_xsdjh varchar(10) not null,  -- sale
    fds_khbm varchar(8),             -- customer
    fds_fcbm varchar(15),            -- unit
    fds_xmbm varchar(6),             -- project
    fds_ywdbm varchar(3),            -- business site
    fds_czybm varchar(8),            -- operator who handles it
    fdn_htmj decimal(18,3),          -- area sold
    fdn_xsdj decimal(18,2),          -- agreed unit price
    fdn_cqmj decimal(18,3),          -- area surveyed
    fdn_mjwc decimal(18,2),          -- difference in area
    fdn_bcje decimal(18,2),          -- difference in price
    fds_blbs varchar(1),             -- settled by 0 gross area, 1 net area, 2 the unit
    fdn_qsbl decimal(18,2),          -- deed tax, percent
    fdn_cqsf decimal(18,2),          -- deed tax
    fdn_djf decimal(18,2),           -- transfer registration fee
    fdn_gtzf decimal(18,2),          -- land certificate fee
    fdn_gyrf decimal(18,2),          -- co-owner certificate fee
    fdn_qtfy decimal(18,2),          -- other fees
    fdn_dsje decimal(18,2),          -- tax and fees collected for the buyer
    fdn_wxjj decimal(18,2),          -- maintenance fund
    fdb_blbs flag,                   -- registered
    fdd_blrq datetime,               -- day of registration
    fdd_bprq datetime,               -- day of declaration
    fds_fczh varchar(20),            -- title certificate
    fdd_lzrq datetime,               -- day it was collected
    fds_lzr varchar(20),             -- who collected it
    fds_tdzh varchar(30),            -- land certificate
    fdd_synxks datetime,             -- start of the land-use term
    fdd_synxjs datetime,             -- end of the land-use term
    fdd_txqzh varchar(30),           -- certificate of other rights
    fds_zlqk varchar(50),            -- documents still missing
    fds_bz varchar(200),             -- remarks
    fdd_srsj datetime default now,   -- time of entry
    fdb_scbs flag,                   -- deleted
    fdn_symj decimal(18,3),          -- usable area
    fds_qsxz varchar(6),             -- nature of the ownership
    primary key (fds_xsdjh)
);
create index kh_cqblb_by_unit on tb_kh_cqblb (fds_fcbm);
create index kh_cqblb_by_project on tb_kh_cqblb (fds_xmbm);
