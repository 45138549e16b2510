insert into tb_gy_bbmc (fds_bbbm, fds_bbmc, fds_flmc, fds_sjck, fds_scmk, fdn_dyfx, fdn_dysz) values
    ('000019', '策划活动统计表', '销售管理', 'd_rept_chhdb', 'w_kh_chhd', 1, 9);
