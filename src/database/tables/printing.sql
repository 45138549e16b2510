-- Catalogue of reports.
create table tb_gy_bbmc (
    fds_bbbm varchar(6) not null,  -- report
    fds_bbmc varchar(30),          -- name
    fds_flmc varchar(16),          -- category
    fds_sjck varchar(40),          -- its DataWindow object
    fds_scmk varchar(40),          -- window whose report action lists it
    fdn_dyfx integer default 0,    -- orientation: 0 default, 1 landscape, 2 portrait
    fdn_dysz integer default 0,    -- paper size; 0 for the printer's default
    primary key (fds_bbbm)
);

-- Saved column layouts of reports.
create table tb_gy_zdxz (
    fdn_gjz serial,        -- row number
    fds_bbbm varchar(10),  -- report
    fdb_xs flag,           -- shown
    fds_zdmc varchar(50),  -- column or computed field
    fds_zdsm varchar(50),  -- caption
    fdn_zdcd integer,      -- width
    fdn_zdpx integer,      -- horizontal position, which orders the list
    primary key (fdn_gjz)
);
create index gy_zdxz_by_report on tb_gy_zdxz (fds_bbbm);

-- Catalogue of printed forms.
create table tb_gy_tdmc (
    fds_tdbm varchar(6) not null,  -- form
    fds_tdmc varchar(30),          -- name
    fds_yzmc varchar(30),          -- current sheet
    fdb_dylx integer default 0,    -- print type; 1 is listed for overprinting
    fds_mbmc varchar(60),          -- base name of its word-processor document
    fds_sjck varchar(40),          -- DataWindow object with the data
    fds_tdck varchar(40),          -- DataWindow object for overprinting
    fdb_dyfs flag,                 -- 0 onto a pre-printed form, 1 onto blank paper
    fdn_dyfx integer default 0,    -- orientation: 0 default, 1 landscape, 2 portrait
    fdn_dysz integer default 0,    -- paper size; 0 for the printer's default
    fdi_bzmb blob,                 -- the standard document
    primary key (fds_tdbm)
);

-- A form's sheets, and each project's own document for it.
create table tb_gy_tdyz (
    fds_bm varchar(20) not null,  -- form followed by its owner
    fds_tdbm varchar(6),          -- form
    fds_xmbm varchar(8),          -- owner: a project followed by 01, or a subscription item
    fds_mbmc varchar(100),        -- base name of the document
    fds_sjck varchar(40),         -- DataWindow object that is printed
    fdb_dylx integer default 0,   -- print type
    fdi_bzmb blob,                -- the document
    fds_yzmc varchar(30),         -- sheet
    fds_ys varchar(20),           -- page label
    fds_xsck varchar(40),         -- DataWindow object that is shown
    fdt_tdyf blob,                -- the page as the designer saved it
    primary key (fds_bm)
);
create index gy_tdyz_by_form on tb_gy_tdyz (fds_tdbm);
