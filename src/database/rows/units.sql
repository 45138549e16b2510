insert into tb_zl_wylxb (fds_lxbm, fds_lxmc, fdb_csbs, fds_czybm, fds_ywdbm) values
    ('000001', '住宅', 1, '00000000', '000'),
    ('000002', '商铺', 1, '00000000', '000');

-- The colours are dark enough to be read as text on white.
insert into tb_zl_ztysb (fds_fczt, fds_ztsm, fdn_color, fds_ztxs) values
    ('0', '待售', 0 + 256 * 112 + 65536 * 60, '○'),
    ('1', '预留', 176 + 256 * 96 + 65536 * 0, '△'),
    ('2', '预定', 21 + 256 * 88 + 65536 * 176, '▲'),
    ('3', '签约', 183 + 256 * 28 + 65536 * 28, '●'),
    ('4', '出租', 0 + 256 * 112 + 65536 * 128, '◇'),
    ('5', '保留', 112 + 256 * 48 + 65536 * 160, '◆'),
    ('6', '自用', 80 + 256 * 80 + 65536 * 80, '■');

insert into tb_xs_xkbxs (fds_zdbm, fds_zdmc, fds_zdlx, fdb_xsbz, fdn_xspx, fds_xsyf) values
    ('fds_fjh', '房间号', 'string', 1, 1, 'fds_fjh'),
    ('fds_hxmc', '户型', 'string', 0, 2, 'fds_hxmc'),
    ('fdn_jzmj', '建筑面积', 'number', 0, 3, 'fdn_jzmj'),
    ('fdn_tnmj', '套内面积', 'number', 0, 4, 'fdn_tnmj'),
    ('fdn_xsmj', '销售面积', 'number', 0, 5, 'fdn_xsmj'),
    ('fdn_djdj', '单价', 'number', 0, 6, 'fdn_djdj'),
    ('fdn_djzj', '总价', 'number', 0, 7, 'fdn_djzj'),
    ('fds_khmc', '客户名称', 'string', 0, 8,
     '(select k.fds_khmc from tb_xs_xsdjb s join tb_kh_khzlb k on k.fds_khbm = s.fds_khbm '
         || 'where s.fds_xsdjh = tb_zl_fczlb.fds_xsdjh)');

insert into tb_zl_ysdjb (fds_ysbm, fds_ysmc, fds_yszd, fdb_sybs) values
    ('001', '层面差价', 'fds_fchm', 1),
    ('002', '楼层', 'fds_fclc', 1),
    ('003', '朝向', 'fds_fjcx', 1),
    ('004', '景观', 'fds_fjjg', 1),
    ('005', '户型', 'fds_hxmc', 1),
    ('006', '位置', 'fds_fjwz', 1),
    ('007', '其它因素1', 'fds_qtys1', 1),
    ('008', '其它因素2', 'fds_qtys2', 1),
    ('009', '其它因素3', 'fds_qtys3', 1),
    ('040', '附属设施', 'fds_fsmc', 1),
    ('050', '其它面积', '', 0);
