insert into tb_gy_bbmc (fds_bbbm, fds_bbmc, fds_flmc, fds_sjck, fds_scmk, fdn_dyfx, fdn_dysz) values
    ('000058', '佣金提成表-按款项', '其它报表', 'd_fz_yjtc_ejfy', '', 1, 9),
    ('000059', '佣金提成表-按房间比例', '其它报表', 'd_fz_yjtc_fjh', '', 1, 9),
    ('000060', '佣金提成表-按房间金额', '其它报表', 'd_fz_tjtc_je', '', 1, 9),
    ('000061', '佣金提成表-按付款方式', '其它报表', 'd_tjtc_fkfs', '', 1, 9),
    ('000062', '佣金提成汇总表', '其它报表', 'd_fz_yjtchzb', '', 1, 9);
