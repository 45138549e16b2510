insert into tb_gy_tdmc (fds_tdbm, fds_tdmc, fdb_dylx, fds_mbmc, fds_sjck, fds_tdck, fdb_dyfs, fdn_dyfx, fdn_dysz) values
    ('011', '面积结算单', 1, '面积结算单', 'd_kh_mjjsd', 'd_kh_mjjsd_td', 1, 2, 9),
    ('012', '产权委托书', 1, '产权委托书', 'd_kh_cqwts', 'd_kh_cqwts_td', 1, 2, 9);
