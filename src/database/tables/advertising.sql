-- Adverts.
create table tb_zl_ggxxb (
    fds_ggbm varchar(8) not null,   -- project and two digits
    fds_ggdm varchar(6),            -- short code shown to users
    fds_ggxm varchar(30),           -- project advertised
    fds_ggmc varchar(70),           -- name
    fds_mtlx varchar(16),           -- type of medium (dictionary 033)
    fds_mtmc varchar(30),           -- code of the medium
    fds_bmsd varchar(30),           -- page or time slot
    fdd_fbrq datetime,              -- day of publication
    fds_cssj varchar(8),            -- duration, days
    fdn_ggf decimal(18,3),          -- cost
    fds_ggpl varchar(30),           -- frequency
    fds_sjdw varchar(30),           -- designer
    fds_dldw varchar(30),           -- agency
    fds_xkz varchar(30),            -- permit
    fds_sqzd varchar(30),           -- key message
    fds_ggtd varchar(30),           -- distinctive features
    fds_ggxxnr varchar(4099),       -- full text
    fds_ywdbm varchar(3),           -- business site
    fds_czybm varchar(8),           -- operator who entered it
    fdd_srsj datetime default now,  -- time of entry
    fdb_scbs flag,                  -- deleted
    fds_xmbm varchar(6),            -- project
    fds_cfbm varchar(8) default '', -- its own key where an earlier build stored its name twice, else empty
    primary key (fds_ggbm)
);
-- A live advert's name, without the blanks around it, is its own within what it advertises, but for earlier builds'
-- twins.
create unique index zl_ggxxb_name_once on tb_zl_ggxxb (fds_ggxm, (trim(fds_ggmc)), fds_cfbm)
    where fdb_scbs = 0 and fds_ggmc <> '';
create index zl_ggxxb_by_project on tb_zl_ggxxb (fds_xmbm);
