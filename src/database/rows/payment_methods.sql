insert into tb_zl_gslxb (fds_gslx, fds_lxmc, fdb_ajbs, fdb_csbs, fds_ywdbm) values
    ('001', '一次性付款', 0, 1, '000'),
    ('002', '按揭', 1, 1, '000'),
    ('003', '分期付款', 0, 1, '000');

-- Schedule lines carry these texts, and reminders and reports find them by their text. Of a building's two dates the
-- second, confirmed one counts once it is set.
insert into tb_zl_qssjb (fds_qsbm, fds_qsnr, fds_sjzd, fdb_csbs, fds_czybm, fds_ywdbm)
with event (code, name, dates) as (values
    ('000001', '销售日期', ''),
    ('000002', '特定日期', ''),
    ('000003', '交房', 'fdd_jfrq,fds_jfqdrq'),
    ('000004', '竣工', 'fdd_jgrq,fds_jgrqdrq'),
    ('000010', '缴付订金', ''),
    ('000011', '缴付定金', ''),
    ('000012', '签订正式合同', ''),
    ('000013', '缴付首期房款', ''),
    ('000014', '办理按揭', ''),
    ('000015', '缴付尾款', ''),
    ('001001', '缴付第二期房款', ''),
    ('001002', '缴付第三期房款', ''))
select code, name, dates, 1, '00000000', '000' from event;

-- One standard method of each kind, offered for both property types and every sale type. A step names its fee item
-- as v_zl_kxdm does.
insert into tb_zl_fksjmb (fds_wylx, fds_gmfs, fds_gslx, fds_qsbm, fdn_jgts, fds_jsbm, fds_ejfybm, fds_jsfs, fds_jegs,
                          fds_kxbz, fds_sjzy)
with property_type (code) as (values ('000001'), ('000002')),
sale_type (name) as (values ('预订'), ('预定'), ('签约')),
step (kind, place, starts, days, ends, fee, ratio, part) as (values
    ('001', 1, '000001', 7, '000013', 'down_payment', '100', '1'),
    ('002', 1, '000001', 7, '000013', 'down_payment', '30', '1'),
    ('002', 2, '000013', 30, '000014', 'mortgage_loan', '70', '2'),
    ('003', 1, '000001', 7, '000013', 'down_payment', '30', '1'),
    ('003', 2, '000013', 90, '001001', 'instalment', '30', '3'),
    ('003', 3, '001001', 90, '001002', 'instalment', '30', '3'),
    ('003', 4, '001002', 90, '000015', 'instalment', '10', '3'))
select property_type.code, sale_type.name, kind, starts, days, ends, item.fds_ejfybm, '1', ratio, part,
       '自' || opening.fds_qsnr || case starts when '000001' then '起' else '之日起' end
           || cast(days as text) || '天内' || closing.fds_qsnr
from property_type cross join sale_type cross join step
join tb_zl_qssjb opening on opening.fds_qsbm = starts
join tb_zl_qssjb closing on closing.fds_qsbm = ends
join v_zl_kxdm item on item.fds_kx = fee
order by property_type.code, sale_type.name, kind, place;
