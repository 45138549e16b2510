-- Projects, as a tree.
create table tb_zl_xmb (
    fds_xmbm varchar(6) not null,   -- site and three digits
    fds_xmdm varchar(6),            -- short code shown to users
    fds_xmmc varchar(30),           -- name
    fds_ssqy varchar(30),           -- district
    fds_xmdz varchar(50),           -- address
    fdn_zdmj decimal(18,2),         -- site area
    fdn_hsmj decimal(18,2),         -- clubhouse area
    fdn_cwsl integer,               -- parking spaces
    fds_kfs varchar(50),            -- developer
    fds_ghsyz varchar(20),          -- land-use planning permit
    fds_tdsyz varchar(20),          -- state land-use certificate
    fdn_zzyfmj decimal(18,2),       -- residential area
    fdn_bgyfmj decimal(18,2),       -- office area
    fdn_syyfmj decimal(18,2),       -- commercial area
    fdn_qtyfmj decimal(18,2),       -- other area
    fds_fjbm varchar(30),           -- place in the tree, three characters a level
    fdb_scbs flag,                  -- deleted
    fdd_srsj datetime default now,  -- time of entry
    fds_czybm varchar(8),           -- operator who entered it
    fds_ywdbm varchar(3),           -- business site
    fdn_djqz integer default 2,     -- places that unit prices are rounded to; -1 for tens
    fdn_zjqz integer default 0,     -- places that total prices are rounded to
    fdn_ystcbl decimal(18,2),       -- first commission ratio
    fdn_estcbl decimal(18,2),       -- second commission ratio
    fdn_wxjjbl decimal(18,2),       -- maintenance fund ratio
    fdn_sxfbl decimal(18,2),        -- handling fee ratio
    fds_jfkm varchar(30),           -- accounting item, debit
    fds_dfkm varchar(30),           -- accounting item, credit
    fds_hpjf varchar(30),           -- debit item of exchanged receipts
    fds_hpdf varchar(30),           -- credit item of exchanged receipts
    fds_tdsynx varchar(3),          -- land-use term, years
    fds_tdbm varchar(30),           -- land number
    fds_tdqdfs varchar(30),         -- how the land was obtained
    fds_tdwz varchar(60),           -- location of the land
    fds_tdczht varchar(30),         -- land grant contract
    fds_tdpzwjh varchar(30),        -- approval of the land transfer
    fds_tdsyqh varchar(30),         -- number of the land-use right
    fds_tdmj decimal(18,3),         -- land area
    fds_tdyt varchar(30),           -- planned use
    fds_tdksrq datetime,            -- start of the land-use right
    fds_tdjsrq datetime,            -- end of the land-use right
    fds_tdmc varchar(30),           -- name of the land-use right
    fds_tdrjl decimal(18,3),        -- floor-area ratio
    fds_tddj varchar(10),           -- land grade
    fds_xsmj varchar(10),           -- titles are settled by 0 gross area, 1 net area, 2 the unit
    fds_cfbm varchar(6) default '', -- its own key where an earlier build stored its code or name twice, else empty
    primary key (fds_xmbm)
);
create index zl_xmb_by_place on tb_zl_xmb (fds_fjbm);
-- A live project's code and name are its own, but for the twins that earlier builds stored (fds_cfbm).
create unique index zl_xmb_code_once on tb_zl_xmb (fds_xmdm, fds_cfbm) where fdb_scbs = 0 and fds_xmdm <> '';
create unique index zl_xmb_name_once on tb_zl_xmb (fds_xmmc, fds_cfbm) where fdb_scbs = 0 and fds_xmmc <> '';

-- Buildings.
create table tb_zl_dlb (
    fds_dlbm varchar(9) not null,   -- project and three digits
    fds_xmbm varchar(6),            -- project
    fds_dldm varchar(20),           -- short code shown to users
    fds_dlmc varchar(20),           -- name
    fds_dldh integer,               -- number, which orders the lists
    fds_dljg varchar(20),           -- structure
    fds_dlyt varchar(20),           -- use
    fdn_dlcs varchar(20),           -- storeys
    fdn_dscs varchar(20),           -- storeys above ground
    fdn_dxcs varchar(20),           -- storeys below ground
    fdn_zdmj decimal(18,2),         -- site area
    fdn_jzmj decimal(18,2),         -- gross area
    fdn_zsmj decimal(18,2),         -- area above ground
    fdn_dxmj decimal(18,2),         -- area below ground
    fdn_symj decimal(18,2),         -- usable area
    fdn_lhmj decimal(18,2),         -- green area
    fdn_fcts integer,               -- units
    fdn_cwsl integer,               -- parking spaces
    fdn_dtsl integer,               -- lifts
    fds_kfs varchar(50),            -- developer
    fds_sjdw varchar(30),           -- designer
    fds_sgdw varchar(30),           -- builder
    fds_gcjl varchar(16),           -- site supervisor
    fdd_kgrq datetime,              -- expected start
    fdd_jgrq datetime,              -- expected completion
    fdd_jfrq datetime,              -- expected handover
    fds_cqz varchar(30),            -- title certificate
    fds_ghxkz varchar(30),          -- planning permit
    fds_kgxkz varchar(30),          -- construction permit
    fds_ysxkz varchar(30),          -- pre-sale permit
    fdb_tpbz flag,                  -- has pictures
    fdb_scbs flag,                  -- deleted
    fdd_srsj datetime default now,  -- time of entry
    fds_czybm varchar(8),           -- operator who entered it
    fds_ywdbm varchar(3),           -- business site
    fds_ysxkzz varchar(30),         -- series of the pre-sale permit
    fds_wxysxkzh varchar(30),       -- pre-sale permit for sales abroad
    fds_dzh varchar(30),            -- land branch number
    fdd_xxrq datetime,              -- date of the progress report
    fds_jdmj decimal(18,2),         -- footprint
    fds_jdftxs decimal(18,6),       -- sharing coefficient of the footprint
    fds_gymj decimal(18,2),         -- common area
    fds_gymjftxs decimal(18,6),     -- sharing coefficient of the common area
    fds_gczj decimal(18,2),         -- construction cost
    fds_ysrq datetime,              -- start of pre-sales
    fds_ztfdrq datetime,            -- expected topping-out
    fds_ztfdqdrq datetime,          -- confirmed topping-out
    fds_kgqdrq datetime,            -- confirmed start
    fds_jgrqdrq datetime,           -- confirmed completion
    fds_jfqdrq datetime,            -- confirmed handover
    fds_cfbm varchar(9) default '', -- its own key where an earlier build stored its code, name or number twice
    primary key (fds_dlbm)
);
create index zl_dlb_by_project on tb_zl_dlb (fds_xmbm);
-- A live building's code is its own, and its name and number within its project, but for earlier builds' twins.
create unique index zl_dlb_code_once on tb_zl_dlb (fds_dldm, fds_cfbm) where fdb_scbs = 0 and fds_dldm <> '';
create unique index zl_dlb_name_once on tb_zl_dlb (fds_xmbm, fds_dlmc, fds_cfbm) where fdb_scbs = 0 and fds_dlmc <> '';
create unique index zl_dlb_number_once on tb_zl_dlb (fds_xmbm, fds_dldh, fds_cfbm) where fdb_scbs = 0;
-- The live buildings in the order of the lists, read without the wide rows.
create index zl_dlb_in_order on tb_zl_dlb (fdb_scbs, fds_dldh, fds_dlbm, fds_xmbm, fds_dlmc);

-- Property types, with the rates that apply when a title is settled.
create table tb_zl_wylxb (
    fds_lxbm varchar(6) not null,      -- site and three digits
    fds_lxmc varchar(16),              -- name
    fdn_wxjj decimal(18,2) default 0,  -- maintenance fund, percent
    fdb_fdgm flag,                     -- may be bought in parts
    fdb_csbs flag,                     -- shipped with the database
    fdb_scbs flag,                     -- deleted
    fdd_srsj datetime default now,     -- time of entry
    fds_czybm varchar(8),              -- operator who entered it
    fds_ywdbm varchar(3),              -- business site
    fdn_qsbl decimal(18,2) default 0,  -- deed tax, percent
    fdn_djf decimal(18,0) default 0,   -- transfer registration fee
    fdn_gtzf decimal(18,2) default 0,  -- land certificate fee
    fdn_gyrf decimal(18,2) default 0,  -- co-owner certificate fee
    fdn_wxjs decimal(18,2) default 0,  -- base of the maintenance fund
    fds_cfbm varchar(6) default '',    -- its own key where an earlier build stored its name twice, else empty
    primary key (fds_lxbm)
);
-- A live type's name is its own, but for the twins that earlier builds stored (fds_cfbm).
create unique index zl_wylxb_name_once on tb_zl_wylxb (fds_lxmc, fds_cfbm) where fdb_scbs = 0 and fds_lxmc <> '';

-- Unit types.
create table tb_zl_hxb (
    fds_hxbm varchar(6) not null,   -- six digits
    fds_xmbm varchar(6),            -- project
    fds_hxdm varchar(16),           -- short code shown to users
    fds_hxmc varchar(30),           -- name
    fds_txbm varchar(6),            -- layout (dictionary 001)
    fdn_gtmj decimal(18,3),         -- shared area
    fdn_gtxs decimal(18,6),         -- shared area over net area
    fdn_tnmj decimal(18,3),         -- net area
    fdn_symj decimal(18,3),         -- usable area
    fdn_xsmj decimal(18,3),         -- sales area
    fdn_jzmj decimal(18,3),         -- gross area
    fds_wylx varchar(6),            -- property type
    fdb_scbs flag,                  -- deleted
    fdd_srsj datetime default now,  -- time of entry
    fds_czybm varchar(8),           -- operator who entered it
    fds_ywdbm varchar(3),           -- business site
    fdn_cqfsmj decimal(18,3),       -- area of the annex
    fds_cqfs varchar(20),           -- annex
    primary key (fds_hxbm)
);
create index zl_hxb_by_project on tb_zl_hxb (fds_xmbm);

-- Pictures.
create table tb_zl_tpzlb (
    fds_tpbm varchar(10) not null,  -- kind and eight digits
    fds_tplx varchar(2),            -- 01 project, 02 building, 03 unit type, 05 event, 06 advert, 07 rival estate
    fds_bm varchar(20),             -- key of the record it belongs to
    fds_tpmc varchar(30),           -- description
    fdd_srsj datetime default now,  -- time of entry
    fds_czybm varchar(8),           -- operator who entered it
    fds_ywdbm varchar(3),           -- business site
    fds_tpbh integer,               -- number among its owner's pictures
    fdi_tpnr blob,                  -- the image file
    primary key (fds_tpbm)
);
create index zl_tpzlb_by_owner on tb_zl_tpzlb (fds_tplx, fds_bm);
