-- Each live purchase intention once for every attribute that it names: fds_fxlx is the attribute, fds_fxlr its value.
create view v_tb_kh_gmyxb as
select * from (
    select wish.*, attribute.name as fds_fxlx,
           case attribute.name
               when '楼栋' then (select fds_dlmc from tb_zl_dlb where fds_dlbm = wish.fds_dlbm)
               when '物业用途' then (select fds_lxmc from tb_zl_wylxb where fds_lxbm = wish.fds_wylx)
               when '套型' then (select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = wish.fds_txbm)
               when '楼层' then wish.fds_yxlc
               when '朝向' then wish.fds_yxcx
               when '面积' then (select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = wish.fds_yxmj)
               when '单价' then (select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = wish.fds_yxdj)
               when '总价' then (select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = wish.fds_yxzj)
           end as fds_fxlr
    from tb_kh_gmyxb wish
    cross join (select '楼栋' as name union all select '物业用途' union all select '套型' union all select '楼层'
                union all select '朝向' union all select '面积' union all select '单价' union all select '总价') attribute
    where wish.fdb_scbs = 0
) named
where fds_fxlr <> '';
