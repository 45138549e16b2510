insert into tb_gy_bbmc (fds_bbbm, fds_bbmc, fds_flmc, fds_sjck, fds_scmk, fdn_dyfx, fdn_dysz) values
    ('000027', '按揭客户明细表', '销售管理', 'd_rept_ajkhb', 'w_kh_ajbl', 1, 9),
    ('000028', '按揭办理明细表', '销售管理', 'd_rept_ajblb', 'w_kh_ajbl', 1, 9),
    ('000029', '按揭办妥明细表', '销售管理', 'd_rept_ajbtb', 'w_kh_ajbl', 1, 9),
    ('000030', '未办按揭明细表', '销售管理', 'd_rept_wbajb', 'w_kh_ajbl', 1, 9),
    ('000031', '未办产权明细表', '销售管理', 'd_rept_wbcqb', 'w_kh_cqbl', 1, 9),
    ('000032', '产权办理明细表', '销售管理', 'd_rept_cqblb', 'w_kh_cqbl', 1, 9),
    ('000033', '产权面积结算表', '销售管理', 'd_rept_cqjsb', 'w_kh_cqmjjs', 1, 9);
