insert into tb_gy_bbmc (fds_bbbm, fds_bbmc, fds_flmc, fds_sjck, fds_scmk, fdn_dyfx, fdn_dysz) values
    ('000003', '房产资料表', '资料管理', 'd_rept_fczlb', 'w_zl_fcwh', 1, 9),
    ('000005', '房产价格表', '资料管理', 'd_report_fcjgb', 'w_zl_fcjg', 1, 9),
    ('000006', '价格变动历史表', '资料管理', 'd_rept_jdlsb', 'w_zl_fcjg', 1, 9);
