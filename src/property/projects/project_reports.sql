insert into tb_gy_bbmc (fds_bbbm, fds_bbmc, fds_flmc, fds_sjck, fds_scmk, fdn_dyfx, fdn_dysz) values
    ('000001', '项目资料表', '资料管理', 'd_rept_xmzlb', 'w_zl_xmwh', 1, 9);
