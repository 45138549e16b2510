-- The events of the standard payment methods, as a new office starts with them in tb_zl_fksjmb: one method of each
-- kind, offered for both property types and every sale type. A step names its fee item as v_zl_kxdm does, and its
-- summary the events as tb_zl_qssjb names them. fdn_px is the place of each among them, in the order in which they are
-- numbered there: by property type, sale type (as their letters' codes order them), kind and step.
create view v_zl_bzfksj as
with property_type (code, place) as (values ('000001', 0), ('000002', 1)),
sale_type (name, place) as (values ('签约', 0), ('预定', 1), ('预订', 2)),
step (kind, place, starts, days, ends, fee, ratio, part) as (values
    ('001', 1, '000001', 7, '000013', 'down_payment', '100', '1'),
    ('002', 2, '000001', 7, '000013', 'down_payment', '30', '1'),
    ('002', 3, '000013', 30, '000014', 'mortgage_loan', '70', '2'),
    ('003', 4, '000001', 7, '000013', 'down_payment', '30', '1'),
    ('003', 5, '000013', 90, '001001', 'instalment', '30', '3'),
    ('003', 6, '001001', 90, '001002', 'instalment', '30', '3'),
    ('003', 7, '001002', 90, '000015', 'instalment', '10', '3'))
select property_type.code as fds_wylx, sale_type.name as fds_gmfs, step.kind as fds_gslx, step.starts as fds_qsbm,
       step.days as fdn_jgts, step.ends as fds_jsbm, item.fds_ejfybm as fds_ejfybm, '1' as fds_jsfs,
       step.ratio as fds_jegs, step.part as fds_kxbz,
       '自' || opening.fds_qsnr || case step.starts when '000001' then '起' else '之日起' end
           || cast(step.days as text) || '天内' || closing.fds_qsnr as fds_sjzy,
       (property_type.place * 3 + sale_type.place) * 7 + step.place as fdn_px
from property_type cross join sale_type cross join step
join tb_zl_qssjb opening on opening.fds_qsbm = step.starts
join tb_zl_qssjb closing on closing.fds_qsbm = step.ends
join v_zl_kxdm item on item.fds_kx = step.fee;
