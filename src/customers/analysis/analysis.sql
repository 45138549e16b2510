-- Each live customer once for every attribute by which the customers are counted: fds_fxlx is the attribute, fds_fxmc
-- the name of his value, 未填 where he has none; of his sex its code, which the analysis names as the customer file
-- does. The property type and layout are those of his latest intention.
create view v_tb_kh_khgxfx as
select kind.name as fds_fxlx,
       coalesce(nullif(trim(case kind.name
           when '客户来源' then (select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = c.fds_khly)
           when '地区' then (select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = c.fds_dq)
           when '客户类型' then (select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = c.fds_khlx)
           when '客户状态' then (select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = c.fds_khzt)
           when '置业动机' then (select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = c.fds_zyyt)
           when '职业' then (select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = c.fds_zybm)
           when '性别' then cast(c.fdb_khxb as text)
           when '年龄段' then (select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = c.fds_nld)
           when '婚否' then c.fds_hf
           when '家庭结构' then (select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = c.fds_jtjg)
       end), ''), '未填') as fds_fxmc,
       c.fds_khbm, c.fds_xmbm as fds_gsxm, c.fds_zt, c.fds_dq, c.fds_khlx, c.fds_khzt, c.fds_ywy,
       latest.fds_wylx, latest.fds_txbm, c.fdd_cjsj
from tb_kh_khzlb c
left join tb_kh_gmyxb latest on latest.fds_yxbm = (
    select w.fds_yxbm from tb_kh_gmyxb w where w.fds_khbm = c.fds_khbm and w.fdb_scbs = 0
    order by length(w.fds_yxbm) desc, w.fds_yxbm desc limit 1)
cross join (select '客户来源' as name union all select '地区' union all select '客户类型' union all select '客户状态'
            union all select '置业动机' union all select '职业' union all select '性别' union all select '年龄段'
            union all select '婚否' union all select '家庭结构') kind
where c.fdb_scbs = 0;
