-- One line for each sale (from v_xs_xsdj) with its unit, its buyer and how far its schedule has been paid: what the
-- sales registration report and its signed, unsigned and ledger variants read. An instalment's date and amount are
-- those of its first live line, by key; what has been paid on it counts withdrawn lines too, since their money came in
-- all the same. A sale with several loans shows the first of them, by key.
create view v_xs_xsdjmx as
select s.tb_xs_xsdjb_fds_xsdjh as fds_xsdjh, s.tb_xs_xsdjb_fds_xmbm as fds_xmbm, s.tb_zl_fczlb_fds_xmbm,
       s.fds_wylx, s.fds_dlbm as fds_dlmc, s.fds_fjh, s.fds_khmc as tb_kh_khzlb_fds_khmc,
       s.fds_khbh as tb_kh_khzlb_fds_khbh, s.fdb_khxb as tb_kh_khzlb_fdb_khxb, s.fds_zjh as tb_kh_khzlb_fds_zjh,
       s.fds_lxdh as tb_kh_khzlb_fds_lxdh, s.fds_sjhm as tb_kh_khzlb_fds_sjhm, s.fds_yzbm as tb_kh_khzlb_fds_yzbm,
       s.fds_txdz as tb_kh_khzlb_fds_txdz, s.fds_hxmc, s.fds_fsmc, s.fds_fsbm, s.fds_gmfs,
       s.tb_xs_xsdjb_fdn_tnmj as fdn_tnmj, s.tb_xs_xsdjb_fdn_gtmj as fdn_gtmj, s.tb_xs_xsdjb_fdn_jzmj as fdn_jzmj,
       s.tb_xs_xsdjb_fdn_xsmj as fdn_xsmj, s.tb_xs_xsdjb_fdn_djdj as fdn_djdj, s.tb_xs_xsdjb_fdn_djzj as fdn_djzj,
       s.fdn_xsdj, s.fdn_xszj, s.fdn_yhbl, s.fdn_djyh, s.fdn_zjyh, s.tb_xs_xsdjb_fdn_fsmj as fdn_fsmj,
       s.tb_xs_xsdjb_fdn_fsdjdj as fdn_fsdjdj, s.tb_xs_xsdjb_fdn_fsdjzj as fdn_fsdjzj, s.fdn_fsxsdj, s.fdn_fsxszj,
       s.fdn_fcxszj, s.fdn_ajcs, s.fdn_dknx, s.fdd_xsrq, s.fds_xsybm, s.tb_xs_xsdjb_fds_bz as fds_bz, s.fds_hth,
       s.fdd_htrq, s.fds_bah, s.fdd_barq, s.fds_ddbh, s.fdd_ddrq, s.fds_xdbh, s.fdd_xdrq, s.fds_qydd, s.fds_bcgd,
       s.fds_tsyd, s.tb_xs_xsdjb_fdd_srsj as fdd_srsj, s.tb_xs_xsdjb_fds_czybm as fds_czybm,
       s.tb_xs_xsdjb_fdd_xgsj as fdd_xgsj, s.tb_xs_xsdjb_fds_xgczy as fds_xgczy, s.fdb_shbz,
       (select r.fds_yybh from tb_xs_yydjb r where r.fds_yybm = s.fds_yybm) as fds_yybh,
       (select b.fds_dldh from tb_zl_dlb b where b.fds_dlbm = s.fds_dlbm) as fds_dldh,
       s.fdn_dypx as fds_dyhm, s.fdn_lcpx as fds_fclc, s.fdn_fhpx as fds_fchm, s.fds_xsfs, s.fds_xszt, s.fdn_mjyxwc,
       s.fdn_zbwc, s.fdn_mjdpl, s.fdn_mjxpl, s.fdd_ydjfrq, s.fdd_sjjfrq, s.tb_xs_xsdjb_fdb_scbs as fdb_scbs,
       s.tb_zl_fczlb_fdn_tnmj, s.tb_zl_fczlb_fdn_gtmj, s.tb_zl_fczlb_fdn_jzmj, s.tb_zl_fczlb_fdn_xsmj,
       s.tb_zl_fczlb_fdn_djdj, s.tb_zl_fczlb_fdn_djzj,
       deposit.fdd_ysrq as fdd_djrq, deposit.fdn_ysje as fdn_djje, down.fdd_ysrq as fdd_sqrq,
       down.fdn_ysje as fdn_sqje, second.fdd_ysrq as fdd_eqrq, second.fdn_ysje as fdn_eqje,
       third.fdd_ysrq as fdd_ssrq, third.fdn_ysje as fdn_ssje, balance.fdd_ysrq as fdd_wkrq,
       balance.fdn_ysje as fdn_wkje, loan.fdd_ysrq as fdd_ajrq, loan.fdn_ysje as fdn_ajje,
       paid.fdn_djyf, paid.fdn_sqyf_w, paid.fdn_sqyf_qk, paid.fdn_eqyf, paid.fdn_ssyf, paid.fdn_wkyf, paid.fdn_ajhk,
       paid.fdn_hkhj_qw, paid.fdn_hkhj_k, paid.fdn_cqhk, paid.fdn_qshk, paid.fdn_jjhk, paid.fdn_qtys, paid.fdn_qthk,
       t.fdn_mjwc, t.fdn_bcje, t.fdn_qsbl, t.fdn_cqsf, t.fdn_djf, t.fdn_gtzf, t.fdn_gyrf, t.fdn_qtfy, t.fdn_dsje,
       t.fdn_wxjj, t.fdb_blbs, m.fds_gslx, a.fdd_sqrq as fdd_ajsqrq, a.fdd_btrq as fdd_ajbtrq,
       a.fdd_yhfkrq
from v_xs_xsdj s
left join tb_zl_fkfsb m on m.fds_fsbm = s.fds_fsbm
left join tb_kh_cqblb t on t.fds_xsdjh = s.tb_xs_xsdjb_fds_xsdjh and t.fdb_scbs = 0
left join (
    select fds_xsdjh, min(fds_zlbm) as first from tb_kh_ajzlb where fdb_scbs = 0 group by fds_xsdjh
) loans on loans.fds_xsdjh = s.tb_xs_xsdjb_fds_xsdjh
left join tb_kh_ajzlb a on a.fds_zlbm = loans.first
left join (
    select fds_djbh,
           min(case when kind.fdb_dj = 1 then fds_sjbm end) as deposit,
           min(case when kind.fds_kx = 'down_payment' then fds_sjbm end) as down,
           min(case when fds_sjzy = '缴付第二期房款' then fds_sjbm end) as second,
           min(case when fds_sjzy = '缴付第三期房款' then fds_sjbm end) as third,
           min(case when fds_sjzy = '缴付尾款' then fds_sjbm end) as balance,
           min(case when kind.fds_kx = 'mortgage_loan' then fds_sjbm end) as loan
    from tb_xs_fksjb line left join v_zl_kxzl kind on kind.fds_ejfybm = line.fds_ejfybm
    where fdn_ysje >= 0 and fdb_scbs = 0 group by fds_djbh
) due on due.fds_djbh = s.tb_xs_xsdjb_fds_xsdjh
left join tb_xs_fksjb deposit on deposit.fds_sjbm = due.deposit
left join tb_xs_fksjb down on down.fds_sjbm = due.down
left join tb_xs_fksjb second on second.fds_sjbm = due.second
left join tb_xs_fksjb third on third.fds_sjbm = due.third
left join tb_xs_fksjb balance on balance.fds_sjbm = due.balance
left join tb_xs_fksjb loan on loan.fds_sjbm = due.loan
left join (
    select fds_djbh,
           sum(case when kind.fdb_dj = 1 then fdn_yfje end) as fdn_djyf,
           sum(case when kind.fds_kx = 'down_payment' then fdn_yfje end) as fdn_sqyf_w,
           sum(case when kind.fds_kx = 'down_payment' or kind.fdb_dj = 1 then fdn_yfje end) as fdn_sqyf_qk,
           sum(case when fds_sjzy = '缴付第二期房款' then fdn_yfje end) as fdn_eqyf,
           sum(case when fds_sjzy = '缴付第三期房款' then fdn_yfje end) as fdn_ssyf,
           sum(case when fds_sjzy = '缴付尾款' then fdn_yfje end) as fdn_wkyf,
           sum(case when kind.fds_kx = 'mortgage_loan' then fdn_yfje end) as fdn_ajhk,
           sum(case when kind.fds_kx in ('down_payment', 'instalment') or kind.fdb_dj = 1 then fdn_yfje end)
               as fdn_hkhj_qw,
           sum(case when kind.fds_kx in ('down_payment', 'second_instalment', 'balance', 'instalment')
                         or kind.fdb_dj = 1
               then fdn_yfje end) as fdn_hkhj_k,
           sum(case when kind.fds_zl = 'area' then fdn_yfje end) as fdn_cqhk,
           sum(case when kind.fds_zl = 'collected' then fdn_yfje end) as fdn_qshk,
           sum(case when kind.fds_zl = 'fund' then fdn_yfje end) as fdn_jjhk,
           sum(case when coalesce(kind.fds_zl, 'other') = 'other' and fdb_scbs = 0 then fdn_ysje end) as fdn_qtys,
           sum(case when coalesce(kind.fds_zl, 'other') = 'other' then fdn_yfje end) as fdn_qthk
    from tb_xs_fksjb line left join v_zl_kxzl kind on kind.fds_ejfybm = line.fds_ejfybm group by fds_djbh
) paid on paid.fds_djbh = s.tb_xs_xsdjb_fds_xsdjh;
