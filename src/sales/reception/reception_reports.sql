insert into tb_gy_bbmc (fds_bbbm, fds_bbmc, fds_flmc, fds_sjck, fds_scmk, fdn_dyfx, fdn_dysz) values
    ('000007', '接待记录表', '销售管理', 'd_rept_jdjl', 'w_xs_jdjl', 1, 9);
