-- Units: the flats, shops and parking spaces that are sold.
create table tb_zl_fczlb (
    fds_fcbm varchar(15) not null,          -- building and six digits
    fds_fjh varchar(30),                    -- room number
    fds_xmbm varchar(6),                    -- project
    fds_dlbm varchar(9),                    -- building
    fds_wylx varchar(6),                    -- property type
    fds_dyhm varchar(10),                   -- entrance
    fds_fclc varchar(10),                   -- floor
    fds_fchm varchar(10),                   -- number on the floor
    fdn_dypx integer default 0,             -- sort key of the entrance
    fdn_lcpx integer default 0,             -- sort key of the floor
    fdn_fhpx integer default 0,             -- sort key of the number
    fds_hxbm varchar(6),                    -- unit type
    fds_hxmc varchar(30),                   -- name of the unit type
    fds_txbm varchar(6),                    -- layout (dictionary 001)
    fds_qslx varchar(16),                   -- ownership (dictionary 023)
    fds_fcjg varchar(20),                   -- structure
    fds_fjcx varchar(30),                   -- orientation
    fds_fjjg varchar(30),                   -- view
    fds_fjwz varchar(30),                   -- position
    fds_qtys1 varchar(30),                  -- first free pricing factor
    fds_qtys2 varchar(30),                  -- second free pricing factor
    fds_qtys3 varchar(30),                  -- third free pricing factor
    fds_ppss varchar(30),                   -- facilities
    fds_zxzk varchar(30),                   -- fitting-out
    fds_bz varchar(50),                     -- remarks
    fdn_tnmj decimal(18,3) default 0,       -- net area
    fdn_gtmj decimal(18,3) default 0,       -- shared area
    fdn_gtxs decimal(18,6) default 0,       -- shared area over net area
    fdn_symj decimal(18,3) default 0,       -- usable area
    fdn_jzmj decimal(18,3) default 0,       -- gross area
    fdn_xsmj decimal(18,3) default 0,       -- sales area, on which it is priced
    fdn_cqmj decimal(18,3) default 0,       -- area on the title
    fds_fsmc varchar(30),                   -- annex
    fdn_fsmj decimal(18,3) default 0,       -- area of the annex
    fdn_fscqmj decimal(18,3) default 0,     -- area of the annex on the title
    fdn_djdj decimal(18,2) default 0,       -- unit price in force
    fdn_djzj decimal(18,2) default 0,       -- total price in force
    fdn_mjdj decimal(18,2) default 0,       -- proposed unit price
    fdn_mjzj decimal(18,2) default 0,       -- proposed total price
    fdn_fsdjdj decimal(18,2) default 0,     -- unit price of the annex in force
    fdn_fsdjzj decimal(18,2) default 0,     -- total of the annex in force
    fdn_fsmjdj decimal(18,2) default 0,     -- proposed unit price of the annex
    fdn_fsmjzj decimal(18,2) default 0,     -- proposed total of the annex
    fds_fczt varchar(1) default '0',        -- state (tb_zl_ztysb)
    fds_ffzt varchar(1) default '0',        -- state on the sales chart; differs while the unit is sealed
    fds_xsdjh varchar(10) default '' kept,  -- its live sale; empty when there is none
    fdd_sxrq datetime,                      -- expiry date
    fdn_tcbl decimal(18,2) default 0,       -- commission ratio
    fdn_fjtcbl decimal(18,2) default 0,     -- commission ratio of the room
    fdb_scbs flag,                          -- deleted
    fdd_srsj datetime default now,          -- time of entry
    fds_czybm varchar(8),                   -- operator who entered it
    fds_ywdbm varchar(3),                   -- business site
    primary key (fds_fcbm)
);
create unique index zl_fczlb_room_once on tb_zl_fczlb (fds_xmbm, fds_fjh) where fdb_scbs = 0 and fds_fjh <> '';
create index zl_fczlb_by_project on tb_zl_fczlb (fds_xmbm, fds_fczt);
create index zl_fczlb_by_building on tb_zl_fczlb (fds_dlbm, fdn_dypx, fdn_lcpx, fdn_fhpx);
create index zl_fczlb_by_building_and_kind on tb_zl_fczlb (fds_dlbm, fds_wylx, fdb_scbs);
-- The property types of a project's live units, without reading the units.
create index zl_fczlb_kinds_of_project on tb_zl_fczlb (fds_xmbm, fdb_scbs, fds_wylx);
create index zl_fczlb_by_room on tb_zl_fczlb (fds_fjh);
-- A search by the end of a room number reads only the rooms that end so.
create index zl_fczlb_by_room_end on tb_zl_fczlb ((reverse(lower(fds_fjh))));
create index zl_fczlb_by_type on tb_zl_fczlb (fds_hxbm);
create index zl_fczlb_by_sale on tb_zl_fczlb (fds_xsdjh);

-- How each state of a unit is shown.
create table tb_zl_ztysb (
    fds_fczt varchar(1) not null,  -- state
    fds_ztsm varchar(10),          -- name
    fdn_color integer,             -- red + 256 green + 65536 blue
    fds_ztxs varchar(10),          -- mark
    primary key (fds_fczt)
);

-- Lines of the rules that number a building's units.
create table tb_zl_fhgzb (
    fds_gzmc varchar(16) not null,  -- rule
    fds_gzxh varchar(3) not null,   -- line, from 001
    fds_fcdl varchar(10),           -- building part
    fds_dljg varchar(10),           -- separator after the building
    fds_fcdy varchar(16),           -- entrances
    fds_dyjg varchar(10),           -- separator after the entrance
    fds_fclc varchar(16),           -- floors
    fds_fcjg varchar(3),            -- separator after the floor
    fds_fcfh varchar(50),           -- rooms
    fdb_pxbs flag,                  -- numbering starts again on each floor
    fdb_scbs flag,                  -- deleted
    fdd_srsj datetime default now,  -- time of entry
    fds_czybm varchar(8),           -- operator who entered it
    fds_ywdbm varchar(3),           -- business site
    primary key (fds_gzmc, fds_gzxh)
);
