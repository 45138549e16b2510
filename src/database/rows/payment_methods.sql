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

-- The standard payment methods (v_zl_bzfksj). The table's key is a number that the database gives, so a step is
-- known by its method and the event that it starts from: an office that has it already, as shipped or as it changed
-- it, is given no other.
insert into tb_zl_fksjmb (fds_wylx, fds_gmfs, fds_gslx, fds_qsbm, fdn_jgts, fds_jsbm, fds_ejfybm, fds_jsfs, fds_jegs,
                          fds_kxbz, fds_sjzy)
select shipped.fds_wylx, shipped.fds_gmfs, shipped.fds_gslx, shipped.fds_qsbm, shipped.fdn_jgts, shipped.fds_jsbm,
       shipped.fds_ejfybm, shipped.fds_jsfs, shipped.fds_jegs, shipped.fds_kxbz, shipped.fds_sjzy
from v_zl_bzfksj shipped
where not exists (select 1 from tb_zl_fksjmb there
                  where there.fds_wylx = shipped.fds_wylx and there.fds_gmfs = shipped.fds_gmfs
                    and there.fds_gslx = shipped.fds_gslx and there.fds_qsbm = shipped.fds_qsbm)
order by shipped.fdn_px;
