insert into tb_gy_tdmc (fds_tdbm, fds_tdmc, fdb_dylx, fds_mbmc, fds_sjck, fds_tdck, fdb_dyfs, fdn_dyfx, fdn_dysz) values
    ('001', '诚意申请书', 1, '诚意申请书', 'd_xs_phsqsfb', 'd_xs_phsqsfb_td', 1, 2, 9);
