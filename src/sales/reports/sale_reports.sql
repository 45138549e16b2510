insert into tb_gy_bbmc (fds_bbbm, fds_bbmc, fds_flmc, fds_sjck, fds_scmk, fdn_dyfx, fdn_dysz) values
    ('000020', '销售登记表', '销售管理', 'd_rept_xsdjb', 'w_xs_xsdj', 1, 9),
    ('000021', '签约明细表', '销售管理', 'd_rept_qymxb', 'w_xs_xsdj', 1, 9),
    ('000022', '未签约明细表', '销售管理', 'd_rept_wqymxb', 'w_xs_xsdj', 1, 9),
    ('000023', '客户台帐', '销售管理', 'd_rept_khtz', 'w_xs_xsdj', 1, 9),
    ('000040', '销售走势图', '图表分析', 'd_tbfx_xszs', '', 1, 9),
    ('000041', '价格走势图', '图表分析', 'd_tbfx_jgzs', '', 1, 9),
    ('000042', '户型分布图', '图表分析', 'd_tbfx_hxfb', '', 1, 9),
    ('000043', '付款方式分布图', '图表分析', 'd_tbfx_fkfsfb', '', 1, 9),
    ('000045', '面积分布图', '图表分析', 'd_tbfx_mjfb', '', 1, 9),
    ('000046', '款项分布图', '图表分析', 'd_tbfx_kxfb', '', 1, 9),
    ('000048', '销售业绩图', '图表分析', 'd_tbfx_xsyj', '', 1, 9),
    ('000050', '销售情况表', '领导查询', 'd_ldcx_xsb', '', 1, 9),
    ('000051', '户型销售情况表', '领导查询', 'd_ldcx_hx', '', 1, 9),
    ('000052', '销售业绩表', '领导查询', 'd_ldcx_xsyj', '', 1, 9),
    ('000053', '销售汇总表', '领导查询', 'd_ldcx_xszj', '', 1, 9),
    ('000055', '财务统计表', '领导查询', 'd_ldcx_cwtj', '', 1, 9),
    ('000065', '户型销售汇总表', '销售管理', 'd_rept_xshzb_hx', '', 1, 9),
    ('000066', '楼层销售汇总表', '销售管理', 'd_rept_xshzb_lc', '', 1, 9);
insert into tb_gy_bbmc (fds_bbbm, fds_bbmc, fds_flmc, fds_sjck, fds_scmk, fdn_dyfx, fdn_dysz) values
    ('000056', '项目销售汇总表', '综合报表', 'd_xs_zhhzb', '', 1, 9),
    ('000063', '销售月报表', '综合报表', 'd_rept_xsybb', '', 1, 9),
    ('000064', '签约月报表', '综合报表', 'd_rept_htybb', '', 1, 9);
