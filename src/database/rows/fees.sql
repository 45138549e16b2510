-- The fee types and items that a new office starts with. Their codes are those of v_zl_kxdm (views/fees.sql): a type
-- is the first six digits of its items' codes.
insert into tb_zl_yjfyb (fds_yjfybm, fds_yjfymc, fdb_csbs)
with fee_type (item, name) as (values
    ('down_payment', '房款'),
    ('collected', '代收费用'),
    ('penalty', '其他费用'),
    ('deposit', '定金'))
select substr(named.fds_ejfybm, 1, 6), fee_type.name, 1
from fee_type join v_zl_kxdm named on named.fds_kx = fee_type.item;

insert into tb_zl_ejfyb (fds_ejfybm, fds_yjfybm, fds_ejfymc, fds_fyzy, fds_bz, fdn_px, fds_czybm, fdb_csbs)
with item (kx, name, summary, place) as (values
    ('earnest_money', '诚意金', '诚意金', 1),
    ('booking_deposit', '订金', '订金', 2),
    ('deposit', '定金', '定金', 3),
    ('down_payment', '首期款', '房款', 4),
    ('mortgage_loan', '按揭款', '房款', 5),
    ('instalment', '分期款', '房款', 6),
    ('second_instalment', '二期款', '房款', 7),
    ('balance', '尾款', '房款', 8),
    ('area_difference', '面积补差', '房款', 9),
    ('entry_fee', '入会费', '入会费', 10),
    ('collected', '代收', '代收费用', 11),
    ('maintenance_fund', '维修基金', '维修基金', 12),
    ('penalty', '违约金', '违约金', 13))
select named.fds_ejfybm, substr(named.fds_ejfybm, 1, 6), item.name, item.summary, item.name, item.place, '00000000', 1
from item join v_zl_kxdm named on named.fds_kx = item.kx;
