insert into tb_gy_bbmc (fds_bbbm, fds_bbmc, fds_flmc, fds_sjck, fds_scmk, fdn_dyfx, fdn_dysz) values
    ('000024', '退房记录表', '销售管理', 'd_rept_tfjlb', 'w_xs_tfcl', 1, 9),
    ('000025', '换房记录表', '销售管理', 'd_rept_hfjlb', 'w_xs_hfcl', 1, 9),
    ('000026', '二次交易记录表', '销售管理', 'd_rept_ecjyb', 'w_xs_ecjy', 1, 9);
