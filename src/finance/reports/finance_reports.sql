insert into tb_gy_bbmc (fds_bbbm, fds_bbmc, fds_flmc, fds_sjck, fds_scmk, fdn_dyfx, fdn_dysz) values
    ('000014', '收款明细表', '财务管理', 'd_rept_skmxb', 'w_cw_cwsk', 1, 9),
    ('000015', '收款结算明细表', '财务管理', 'd_rept_skjlb', 'w_cw_cwsk', 1, 9),
    ('000038', '欠款催收表', '', 'd_cw_qkcs', '', 1, 9),
    ('000039', '催款通知单', '', 'd_cw_ckd_print', '', 2, 9),
    ('000067', '财务台帐', '财务管理', 'd_report_cwsktz', '', 1, 9);
insert into tb_gy_bbmc (fds_bbbm, fds_bbmc, fds_flmc, fds_sjck, fds_scmk, fdn_dyfx, fdn_dysz) values
    ('000057', '销售回款统计表', '综合报表', 'd_cw_zhtjbb', '', 1, 9);
