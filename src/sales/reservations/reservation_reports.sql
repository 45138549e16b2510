insert into tb_gy_bbmc (fds_bbbm, fds_bbmc, fds_flmc, fds_sjck, fds_scmk, fdn_dyfx, fdn_dysz) values
    ('000009', '预约登记表', '销售管理', 'd_rept_yydjb', 'w_xs_yydj', 1, 9),
    ('000010', '预约退单表', '销售管理', 'd_rept_yytdb', 'w_xs_yydj', 1, 9);
