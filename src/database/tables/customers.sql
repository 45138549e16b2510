-- Customers.
create table tb_kh_khzlb (
    fds_khbm varchar(8) not null,  -- A and seven digits
    fds_ywy varchar(8),            -- salesman
    fds_khbh varchar(8),           -- number shown to users
    fds_khmc varchar(50),          -- name
    fds_zjm varchar(15),           -- pinyin initials
    fdb_khxb flag,                 -- 0 male, 1 female
    fds_zjh varchar(30),           -- identity document
    fds_lxdh varchar(60),          -- telephone
    fds_sjhm varchar(15),          -- mobile
    fds_czhm varchar(30),          -- fax
    fds_dq varchar(6),             -- region (dictionary 036)
    fds_txdz varchar(50),          -- postal address
    fds_yzbm varchar(50),          -- postcode
    fds_gzdw varchar(50),          -- employer
    fds_szbm varchar(6),           -- department (dictionary 037)
    fds_zwbm varchar(6),           -- position (dictionary 011)
    fds_khly varchar(6),           -- source (dictionary 045)
    fds_khlx varchar(6),           -- type (dictionary 048)
    fds_zybm varchar(6),           -- occupation (dictionary 015)
    fds_nld varchar(6),            -- age bracket (dictionary 043)
    fds_khzt varchar(6),           -- status (dictionary 047)
    fds_zyyt varchar(6),           -- motive for buying (dictionary 046)
    fds_grzy varchar(30),          -- web page
    fds_gryx varchar(30),          -- e-mail
    fds_bz varchar(70),            -- remarks
    fds_khxz varchar(6),           -- 个人 or 单位
    fdd_csrq datetime,             -- date of birth
    fds_jgbm varchar(6),           -- native place (dictionary 017)
    fds_hf varchar(6),             -- 未婚 or 已婚
    fds_jtjg varchar(6),           -- family (dictionary 038)
    fds_nsr varchar(6),            -- yearly income (dictionary 039)
    fds_xlbm varchar(6),           -- schooling (dictionary 040)
    fdn_khsg decimal(18,2),        -- height
    fdn_khtz decimal(18,2),        -- weight
    fds_tztk varchar(30),          -- investments
    fds_zxd varchar(6),            -- credit standing (dictionary 013)
    fds_zar varchar(30),           -- dearest person
    fds_xqah varchar(30),          -- hobbies
    fds_ysxg varchar(30),          -- eating habits
    fds_xayd varchar(30),          -- favourite sports
    fds_xaht varchar(30),          -- favourite topics
    fds_jwht varchar(30),          -- topics to avoid
    fds_rsjl varchar(50),          -- life history
    fds_cstd varchar(6),           -- attitude (dictionary 049)
    fds_dqjh varchar(50),          -- short-term plans
    fds_zqjh varchar(50),          -- medium-term plans
    fds_cqjh varchar(50),          -- long-term plans
    fds_jtzz varchar(50),          -- home address
    fds_zzyb varchar(10),          -- home postcode
    fdb_gkbz flag,                 -- every salesman may see the customer
    fds_zt varchar(1),             -- 0 potential, 1 sincere, 2 intending, 3 buyer, 4 former
    fds_cjczy varchar(8),          -- operator who created it
    fdd_cjsj datetime,             -- time of creation
    fds_xgczy varchar(8),          -- operator of the last change
    fdd_xgsj datetime,             -- time of the last change
    fdb_scbs flag,                 -- deleted
    fds_ywdbm varchar(3),          -- business site
    fds_lxr varchar(20),           -- contact person
    fds_bgdh varchar(50),          -- office telephone
    fds_zzdh varchar(50),          -- home telephone
    fds_xmbm varchar(6),           -- project
    fds_gsxm varchar(30),          -- project the customer is credited to
    fds_hdbm varchar(9),           -- event that brought the customer
    fdb_lskh flag,                 -- former customer
    fds_ylzt varchar(1),           -- state at creation
    fds_cjbs varchar(1),           -- standing, as the accounting export lists it
    fds_chhm varchar(50),          -- club card number
    primary key (fds_khbm)
);
create index kh_khzlb_by_number on tb_kh_khzlb (fds_khbh);
create unique index kh_khzlb_number_once on tb_kh_khzlb (fds_khbh) where fdb_scbs = 0 and fds_khbh <> '';
create index kh_khzlb_by_number_length on tb_kh_khzlb ((length(fds_khbh)));
create index kh_khzlb_by_numeric_number on tb_kh_khzlb ((digits_value(fds_khbh))) where fdb_scbs = 0;
create index kh_khzlb_by_name on tb_kh_khzlb (fds_khmc);
create index kh_khzlb_by_initials on tb_kh_khzlb (fds_zjm);
create index kh_khzlb_by_document on tb_kh_khzlb (fds_zjh);
create index kh_khzlb_by_telephone on tb_kh_khzlb (fds_lxdh);
create index kh_khzlb_by_mobile on tb_kh_khzlb (fds_sjhm);
create index kh_khzlb_by_salesman on tb_kh_khzlb (fds_ywy);
create index kh_khzlb_by_project on tb_kh_khzlb (fds_xmbm, fds_zt);
create index kh_khzlb_by_event on tb_kh_khzlb (fds_hdbm);

-- A customer's other contacts.
create table tb_kh_qtlxr (
    fds_lxrbm varchar(12) not null,  -- customer and two digits
    fds_khbm varchar(10),            -- customer
    fds_lxrxm varchar(20),           -- name
    fds_lxrxb varchar(6),            -- sex
    fdd_csrq datetime,               -- date of birth
    fds_lxrgx varchar(6),            -- relation (dictionary 055)
    fds_lxdh varchar(30),            -- telephone
    fds_sjhm varchar(30),            -- mobile
    fds_lxrjs varchar(6),            -- role (dictionary 056)
    fds_bz varchar(50),              -- remarks
    fds_cjczy varchar(8),            -- operator who created it
    fdd_cjsj datetime,               -- time of creation
    fds_xgczy varchar(8),            -- operator of the last change
    fdd_xgsj datetime,               -- time of the last change
    fdb_scbs flag,                   -- deleted
    fds_czybm varchar(8),            -- operator who entered it
    fds_ywdbm varchar(3),            -- business site
    primary key (fds_lxrbm)
);
create index kh_qtlxr_by_customer on tb_kh_qtlxr (fds_khbm);

-- Operators who may see a customer besides the salesman.
create table tb_kh_gkfwb (
    fds_bm varchar(18) not null,  -- customer followed by operator
    fds_khbm varchar(10),         -- customer
    fds_czybm varchar(8),         -- operator
    fds_ywdbm varchar(3),         -- business site
    primary key (fds_bm)
);
create index kh_gkfwb_by_customer on tb_kh_gkfwb (fds_khbm);
create index kh_gkfwb_by_operator on tb_kh_gkfwb (fds_czybm);

-- Transfers of a customer to another salesman or project.
create table tb_kh_xmzjb (
    fds_bm varchar(10) not null,    -- customer and two digits
    fds_khbm varchar(8),            -- customer
    fds_zjrq datetime,              -- date
    fds_yxmbm varchar(6),           -- former project
    fds_xxmbm varchar(6),           -- new project
    fds_czybm varchar(8),           -- operator who entered it
    fds_ywdbm varchar(3),           -- business site
    fdd_srsj datetime default now,  -- time of entry
    fds_lx varchar(1),              -- 0 to a salesman, 1 to a project
    fds_yywy varchar(8),            -- former salesman
    fds_xywy varchar(8),            -- new salesman
    primary key (fds_bm)
);
create index kh_xmzjb_by_customer on tb_kh_xmzjb (fds_khbm);
