insert into tb_gy_tdmc (fds_tdbm, fds_tdmc, fdb_dylx, fds_sjck, fds_tdck, fdb_dyfs, fdn_dyfx, fdn_dysz) values
    ('002', '收款收据', 1, 'd_cw_sksj', 'd_cw_sksj_td', 1, 0, 0),
    ('003', '销售发票', 1, 'd_cw_xsfp', 'd_cw_xsfp_td', 1, 0, 0),
    ('007', '客户缴款表', 1, 'd_cw_khjkb', 'd_cw_khjkb_td', 1, 2, 9);

insert into tb_gy_tdmc (fds_tdbm, fds_tdmc, fds_mbmc, fds_sjck) values ('006', '首付证明', '首付证明', 'd_cw_sfzm');
