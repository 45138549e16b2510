insert into tb_gy_bbmc (fds_bbbm, fds_bbmc, fds_flmc, fds_sjck, fds_scmk, fdn_dyfx, fdn_dysz) values
    ('000016', '广告信息表', '销售管理', 'd_rept_ggxxb', 'w_fz_gggl', 1, 9),
    ('000017', '楼盘信息表', '销售管理', 'd_rept_lpzlb', 'w_fz_lpxx', 1, 9),
    ('000018', '媒体档案表', '销售管理', 'd_rept_mtdab', 'w_fz_mtgl', 1, 9);
