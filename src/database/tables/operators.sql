-- Staff, operators and work groups.
create table tb_gy_czyb (
    fds_czybm varchar(8) not null,  -- site and five digits; 00000000 is the super user
    fds_czybh varchar(8),           -- staff number, typed at login
    fds_czyxm varchar(16),          -- name
    fds_pass varchar(128),          -- password hash; empty when none is set
    fds_dqph varchar(12),           -- current receipt number
    fds_jsph varchar(12),           -- last receipt number of the range
    fds_bmbm varchar(6),            -- department (dictionary 066)
    fds_zjm varchar(8),             -- pinyin initials
    fds_ygxb varchar(6),            -- sex
    fdd_csrq datetime,              -- date of birth
    fds_sfzh varchar(30),           -- identity card number
    fds_mzbm varchar(6),            -- ethnic group (dictionary 067)
    fds_jgbm varchar(6),            -- native place (dictionary 017)
    fds_jtzz varchar(60),           -- home address
    fds_lxdh varchar(50),           -- telephone
    fds_zwbm varchar(6),            -- position (dictionary 011)
    fds_whcd varchar(6),            -- education (dictionary 008)
    fds_bz varchar(50),             -- remarks
    fdb_gzz flag,                   -- a work group, not a person
    fds_gzzbm varchar(8),           -- work group whose rights the person has
    fdb_xsy flag,                   -- is a salesman
    fdb_ztbz flag,                  -- has left
    fdb_scbs flag,                  -- deleted
    fdd_scsj datetime,              -- time of deletion
    fds_ywdbm varchar(3),           -- business site
    fdb_czy flag,                   -- may log in
    fdb_ckqx flag,                  -- sees only his own records
    fdn_tqts integer,               -- days ahead for the payment reminder
    fdb_ckts flag,                  -- show the reminder after login
    fdn_yhbl decimal(18,2),         -- discount, percent
    fdn_yhje decimal(18,2),         -- discount amount
    fdb_zkqx flag,                  -- may grant discounts
    fds_cfbm varchar(8) default '', -- its own key where an earlier build stored its number twice, else empty
    primary key (fds_czybm)
);
create index gy_czyb_by_number on tb_gy_czyb (fds_czybh);
-- A person's number, typed at login, is his alone whatever its case, and a standing work group's within its site, but
-- for the twins that earlier builds stored (fds_cfbm).
create unique index gy_czyb_number_once on tb_gy_czyb ((lower(fds_czybh)), fds_cfbm)
    where fdb_gzz = 0 and fds_czybh <> '';
create unique index gy_czyb_group_number_once on tb_gy_czyb (fds_ywdbm, (lower(fds_czybh)), fds_cfbm)
    where fdb_gzz = 1 and fdb_scbs = 0 and fdb_ztbz = 0 and fds_czybh <> '';
create index gy_czyb_by_group on tb_gy_czyb (fds_gzzbm);
create index gy_czyb_by_department on tb_gy_czyb (fds_bmbm);

-- Departments, as a tree.
create table tb_gy_bmb (
    fds_bmbm varchar(8) not null,  -- department
    fds_bmmc varchar(30),          -- name
    fds_fjbm varchar(30),          -- place in the tree, three characters a level
    fdb_csbs flag,                 -- shipped with the database
    fdb_scbs flag,                 -- deleted
    primary key (fds_bmbm)
);
create index gy_bmb_by_place on tb_gy_bmb (fds_fjbm);

-- The modules on each operator's workstation panel.
create table tb_gy_gzt (
    user_id varchar(16) not null,  -- operator
    mk_id varchar(20) not null,    -- module
    fdn_px integer,                -- position
    group_id varchar(20),          -- the module's group
    primary key (user_id, mk_id)
);

-- Log of logins and exits.
create table tb_gy_login (
    fdnsno serial,            -- entry number
    fdsczybh varchar(8),      -- operator code
    fdsczyxm varchar(16),     -- operator name
    fdshostname varchar(20),  -- workstation
    fdswin_no varchar(2),     -- counter number
    fdsapp_name varchar(56),  -- application
    fddenter datetime,        -- time of the event
    fdddepart datetime,       -- time of leaving
    fdsusesys varchar(7),     -- subsystem
    fdscheck varchar(1),      -- check mark
    fdsmemo varchar(30),      -- the event: 登录系统 or 退出系统
    primary key (fdnsno)
);
create index gy_login_by_operator on tb_gy_login (fdsczybh, fddenter);
create index gy_login_by_time on tb_gy_login (fddenter);
