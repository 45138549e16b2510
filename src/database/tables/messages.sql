-- Categories of text messages.
create table tb_dx_dxlb (
    fdi_dxlb serial,             -- category
    fdv_lbmc varchar(30),        -- name
    fdv_dxnr varchar(200),       -- template text
    fdb_scbs flag,               -- locked against deletion
    fdi_cfbm integer default 0,  -- its own key where an earlier build stored its name twice, else 0
    primary key (fdi_dxlb)
);
-- A category's name is its own, but for the twins that earlier builds stored (fdi_cfbm).
create unique index dx_dxlb_name_once on tb_dx_dxlb (fdv_lbmc, fdi_cfbm) where fdv_lbmc <> '';

-- Text messages waiting to be sent.
create table tb_dx_dfxx (
    fdv_dfxxid serial,           -- message
    fdv_sjhm varchar(20),        -- mobile number
    fdv_dxnr varchar(255),       -- text
    fdd_tjsj datetime,           -- time of submission
    fdd_kssj datetime,           -- earliest time to send
    fdi_dxlb integer,            -- category; 0 for none
    fdv_dxlbmc varchar(30),      -- name of the category
    fdv_tjrxm varchar(30),       -- name of the submitter
    fds_czybm varchar(8),        -- submitter
    fdd_fssj datetime,           -- time of sending
    fdb_yfcs integer default 0,  -- attempts so far
    fdb_dsfs flag,               -- sent at a set time
    primary key (fdv_dfxxid)
);
create index dx_dfxx_by_time on tb_dx_dfxx (fdd_kssj);
create index dx_dfxx_by_submitter on tb_dx_dfxx (fds_czybm);

-- Text messages that have been sent.
create table tb_dx_yfxx (
    fdv_dfxxid integer not null,  -- message
    fdv_sjhm varchar(20),         -- mobile number
    fdv_dxnr varchar(255),        -- text
    fdd_tjsj datetime,            -- time of submission
    fdd_kssj datetime,            -- earliest time to send
    fdi_dxlb integer,             -- category; 0 for none
    fdv_dxlbmc varchar(30),       -- name of the category
    fdv_tjrxm varchar(30),        -- name of the submitter
    fds_czybm varchar(8),         -- submitter
    fdd_fssj datetime,            -- time of sending
    fdb_yfcs integer default 0,   -- attempts so far
    fdb_dsfs flag,                -- sent at a set time
    primary key (fdv_dfxxid)
);
create index dx_yfxx_by_time on tb_dx_yfxx (fdd_fssj);
create index dx_yfxx_by_submitter on tb_dx_yfxx (fds_czybm);
