-- Marketing events.
create table tb_kh_chhdb (
    fds_hdbm varchar(9) not null,   -- project and three digits
    fds_xmbm varchar(6),            -- project
    fds_hdlx varchar(6),            -- type (dictionary 068)
    fds_hdmc varchar(50),           -- name
    fds_hdmd varchar(50),           -- purpose
    fdd_hdrq datetime,              -- date
    fdn_cxsj integer,               -- duration, days
    fdn_hdfy decimal(18,2),         -- cost
    fdn_yjcx integer,               -- expected effect
    fds_dldw varchar(50),           -- agency
    fds_xkzh varchar(30),           -- permit
    fds_fzr varchar(30),            -- person in charge
    fds_lxdh varchar(50),           -- telephone
    fdd_kssj datetime,              -- start
    fdd_jssj datetime,              -- end
    fdn_hdms varchar(4099),         -- description
    fdd_srsj datetime default now,  -- time of entry
    fds_ywdbm varchar(3),           -- business site
    fds_czybm varchar(8),           -- operator who entered it
    fdb_scbs flag,                  -- deleted
    fds_cfbm varchar(9) default '', -- its own key where an earlier build stored its name twice, else empty
    primary key (fds_hdbm)
);
-- A live event's name, without the blanks around it, is its own within its project, but for earlier builds' twins.
create unique index kh_chhdb_name_once on tb_kh_chhdb (fds_xmbm, (trim(fds_hdmc)), fds_cfbm)
    where fdb_scbs = 0 and fds_hdmc <> '';
create index kh_chhdb_by_project on tb_kh_chhdb (fds_xmbm);

-- Advertising media.
create table tb_gg_mtda (
    fds_mtbm varchar(8) not null,  -- site and five digits
    fds_mtbh varchar(20),          -- number shown to users
    fds_mtlx varchar(6),           -- type (dictionary 033)
    fds_mtmc varchar(70),          -- name
    fds_lxr varchar(16),           -- contact person
    fds_xb varchar(2),             -- the contact's sex
    fds_zw varchar(6),             -- the contact's position (dictionary 034)
    fds_lxdh varchar(30),          -- telephone
    fds_sjhm varchar(50),          -- mobile
    fds_bz varchar(70),            -- remarks
    fds_czybm varchar(8),          -- operator who entered it
    fds_ywdbm varchar(3),          -- business site
    fds_cfbm varchar(8) default '',-- its own key where an earlier build stored its name twice, else empty
    primary key (fds_mtbm)
);
-- A medium's name is its own within its type, but for the twins that earlier builds stored.
create unique index gg_mtda_name_once on tb_gg_mtda (fds_mtlx, fds_mtmc, fds_cfbm) where fds_mtmc <> '';

-- Surveys of rival estates.
create table tb_fz_lpxxb (
    fds_lpxxbm varchar(8) not null,  -- region and two digits
    fds_lpqybm varchar(6),           -- region (dictionary 035)
    fds_lpmc varchar(30),            -- name
    fds_lpdz varchar(30),            -- address
    fds_lpzyyt varchar(30),          -- main use
    fds_lpxx varchar(30),            -- type (dictionary 069)
    fds_lpzltx varchar(30),          -- main unit types
    fdn_lpzdmj decimal(18,2),        -- site area
    fdn_lpjzmj decimal(18,2),        -- gross area
    fdn_lpzzmj decimal(18,2),        -- area of ordinary housing
    fdn_lpgymj decimal(18,2),        -- area of apartments and villas
    fdn_lpszlmj decimal(18,2),       -- office area
    fdn_lpfsmj decimal(18,2),        -- clubhouse area
    fdn_lpsymj decimal(18,2),        -- commercial area
    fdn_lplhmj decimal(18,2),        -- green area
    fdn_lprjl decimal(18,2),         -- floor-area ratio
    fdn_lpfgl decimal(18,2),         -- site coverage, percent
    fds_lplhl decimal(18,2),         -- green ratio, percent
    fds_lpzts varchar(5),            -- dwellings
    fds_lptzs varchar(5),            -- parking spaces
    fdd_lpkgsj datetime,             -- start of construction
    fdd_lpjgsj datetime,             -- completion
    fdd_lpkpsj datetime,             -- first presentation
    fdd_lprzsj datetime,             -- start of sales
    fdd_lpsfsj datetime,             -- handover
    fdn_lpzddj decimal(18,2),        -- lowest unit price
    fdn_lpzgdj decimal(18,2),        -- highest unit price
    fdn_lppjj decimal(18,2),         -- average unit price
    fds_lpfkfs varchar(30),          -- payment method promoted
    fdn_lpzdzk decimal(18,2),        -- largest discount, percent
    fds_lpdh varchar(16),            -- telephone
    fds_lpxsr varchar(30),           -- sales manager
    fds_lpzyxctj varchar(30),        -- main advertising channels
    fds_lpgjssl decimal(18,2),       -- estimated share sold
    fds_lptzsmc varchar(30),         -- investor
    fds_lpkfs varchar(30),           -- developer
    fds_lpsjdw varchar(30),          -- designer
    fds_lpjzdw varchar(30),          -- builder
    fds_lpjgsj varchar(30),          -- landscape designer
    fds_lpjldw varchar(30),          -- site supervisor
    fds_lpxsdl varchar(30),          -- sales agency
    fds_wygl varchar(30),            -- property manager
    fds_lpggdl varchar(30),          -- advertising agency
    fds_lpghqk varchar(4099),        -- planning
    fds_lpptqk varchar(4099),        -- amenities
    fds_lpjtqk varchar(4099),        -- transport
    fds_lpzymd varchar(4099),        -- selling points
    fds_lppg varchar(4099),          -- assessment
    fds_lpdcr varchar(30),           -- surveyor
    fdd_lpdcsj datetime,             -- day of the survey
    fdd_srsj datetime default now,   -- time of entry
    fds_czybm varchar(8),            -- operator who entered it
    fds_ywdbm varchar(3),            -- business site
    fdb_scbs flag,                   -- deleted
    fds_lpjg varchar(16),            -- structure
    fds_lpcs varchar(3),             -- storeys
    fdn_lpqj decimal(18,2),          -- starting price
    fds_cfbm varchar(8) default '',  -- its own key where an earlier build stored its name twice, else empty
    primary key (fds_lpxxbm)
);
-- A live estate's name, without the blanks around it, is its own within its region, but for earlier builds' twins.
create unique index fz_lpxxb_name_once on tb_fz_lpxxb (fds_lpqybm, (trim(fds_lpmc)), fds_cfbm)
    where fdb_scbs = 0 and fds_lpmc <> '';
create index fz_lpxxb_by_region on tb_fz_lpxxb (fds_lpqybm);
