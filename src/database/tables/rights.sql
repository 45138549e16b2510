-- Module groups, modules and their functions: what a right can be granted on.
create table tb_gy_module (
    fds_mkid varchar(6) not null,  -- two digits a level
    fds_mkname varchar(30),        -- name
    fdn_mklevel integer,           -- 1 group, 2 module, 3 function
    fdb_child flag,                -- has rows one level down
    fdn_mknumber integer,          -- number of the group
    fdi_gid integer,               -- position of the group's menu
    fdi_mid integer,               -- position in that menu, separators counted
    primary key (fds_mkid)
);

-- Rights on modules and functions; a row is a grant.
create table tb_gy_power (
    fds_id varchar(14) not null,  -- grantee followed by module
    fds_czybm varchar(8),         -- operator or work group
    fds_mkid varchar(6),          -- module or function
    fdb_power flag,               -- always 1
    primary key (fds_id)
);
create index gy_power_by_grantee on tb_gy_power (fds_czybm, fds_mkid);

-- Rights on projects; an operator sees the data of these projects only.
create table tb_gy_xmsqb (
    fds_bm varchar(14) not null,    -- grantee followed by project
    fds_czybm varchar(8),           -- operator or work group
    fds_xmbm varchar(6),            -- project
    fdb_ssxm flag,                  -- the operator's own project
    fds_ywdbm varchar(3),           -- business site
    fdd_srsj datetime default now,  -- time of the grant
    primary key (fds_bm)
);
create index gy_xmsqb_by_grantee on tb_gy_xmsqb (fds_czybm, fds_xmbm);
create index gy_xmsqb_by_project on tb_gy_xmsqb (fds_xmbm);

-- Rights on reports.
create table tb_gy_bbqxb (
    fds_bm varchar(14) not null,  -- grantee followed by report
    fds_czybm varchar(8),         -- operator or work group
    fds_bbbm varchar(6),          -- report
    primary key (fds_bm)
);
create index gy_bbqxb_by_grantee on tb_gy_bbqxb (fds_czybm, fds_bbbm);

-- Which prices and discounts an operator may change, and how far.
create table tb_xs_zkkzb (
    fds_bm varchar(10) not null,  -- operator followed by 01 to 11
    fds_czybm varchar(8),         -- operator
    fds_kzmk varchar(20),         -- module: 付款方式 or 销售登记
    fds_zde varchar(20),          -- column of the sales form
    fds_zdc varchar(30),          -- caption of the field
    fdb_edit flag,                -- may change it
    fdn_editmax decimal(18,2),    -- highest value; 0 for no limit
    fds_ywdbm varchar(3),         -- business site
    primary key (fds_bm)
);
create index xs_zkkzb_by_operator on tb_xs_zkkzb (fds_czybm);

-- Rights on tagged functions.
create table user_power (
    user_id varchar(16) not null,   -- operator
    gn_mk_id varchar(60) not null,  -- module, an underscore and the function's tag
    primary key (user_id, gn_mk_id)
);

-- The oldest rights on modules, and who shares a group's.
create table czqxb (
    czybh varchar(16) not null,  -- operator or group
    qx_id varchar(20) not null,  -- module, or the group that he is a member of
    isgroup varchar(1),          -- 1: a membership
    primary key (czybh, qx_id)
);

-- The modules that an operator may put on the workstation from their captions.
create table mk_power (
    user_id varchar(16) not null,  -- operator
    mk_id varchar(20) not null,    -- module
    group_id varchar(20),          -- the module's group
    user_power varchar(1),         -- T when granted
    fdb_gzbs flag,                 -- on the workstation
    primary key (user_id, mk_id)
);

-- Warehouses.
create table tb_zl_ckb (
    fds_ckbm varchar(8) not null,  -- warehouse
    fds_ckmc varchar(30),          -- name
    fds_ckbh varchar(20),          -- number, which orders the list
    fdb_scbs flag,                 -- deleted
    primary key (fds_ckbm)
);

-- Rights on warehouses.
create table tb_zl_cksqb (
    fds_sqbm varchar(16) not null,  -- operator followed by warehouse
    fds_czybm varchar(8),           -- operator
    fds_ckbm varchar(8),            -- warehouse
    primary key (fds_sqbm)
);
create index zl_cksqb_by_operator on tb_zl_cksqb (fds_czybm);
