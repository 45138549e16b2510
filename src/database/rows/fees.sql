insert into tb_zl_yjfyb (fds_yjfybm, fds_yjfymc, fdb_csbs) values
    ('000001', '房款', 1),
    ('000002', '代收费用', 1),
    ('000004', '定金', 1);

insert into tb_zl_ejfyb (fds_ejfybm, fds_yjfybm, fds_ejfymc, fds_fyzy, fds_bz, fdn_px, fds_czybm, fdb_csbs)
with item (code, name, summary, place) as (values
    ('000004001', '诚意金', '诚意金', 1),
    ('000004003', '订金', '订金', 2),
    ('000004002', '定金', '定金', 3),
    ('000001001', '首期款', '房款', 4),
    ('000001002', '按揭款', '房款', 5),
    ('000001006', '分期款', '房款', 6),
    ('000001003', '二期款', '房款', 7),
    ('000001004', '尾款', '房款', 8),
    ('000001005', '面积补差', '房款', 9),
    ('000001007', '入会费', '入会费', 10),
    ('000002003', '代收', '代收费用', 11),
    ('000002006', '维修基金', '维修基金', 12))
select code, substr(code, 1, 6), name, summary, name, place, '00000000', 1 from item;
