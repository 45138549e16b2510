-- Residents, kept by the property managers; text messages can be sent to them.
create table tb_zl_khdab (
    fds_khbm varchar(10) not null,  -- resident
    fds_khmc varchar(50),           -- name
    fs_sjhm varchar(30),            -- mobile
    fdd_csrq datetime,              -- date of birth
    primary key (fds_khbm)
);

-- The residents' accounts.
create table tb_zl_khzhb (
    fds_zhbm varchar(8) not null,  -- account; for a buyer, the customer code
    fds_khbm varchar(10),          -- resident
    fdb_scbs flag,                 -- deleted
    primary key (fds_zhbm)
);
create index zl_khzhb_by_resident on tb_zl_khzhb (fds_khbm);

-- Who has moved into which unit.
create table tb_zl_rzdjb (
    fds_khbm varchar(10) not null,  -- resident
    fds_fcbm varchar(15) not null,  -- unit
    primary key (fds_khbm, fds_fcbm)
);
create index zl_rzdjb_by_unit on tb_zl_rzdjb (fds_fcbm);
