-- Arrears with what the dunning needs to know of each line: its deal's dates and numbers, the buyer's addresses and the
-- unit. A line's project is its own, so that a membership has one too.
create view v_cw_qkcs as
select substr(v_cw_qkmxb.fds_sjbm, 1, 1) as fds_sjlx, tb_zl_fczlb.fds_fjh, tb_xs_xsdjb.fdd_xsrq,
       tb_xs_yydjb.fdd_yyrq, tb_kh_rhdjb.fdd_rhrq, tb_xs_yydjb.fds_yybh, tb_kh_rhdjb.fdn_hykh,
       v_cw_qkmxb.fds_sjbm as v_cw_qkmxb_fds_sjbm, v_cw_qkmxb.fds_ejfybm as v_cw_qkmxb_fds_ejfybm,
       v_cw_qkmxb.fdn_ysje as v_cw_qkmxb_fdn_ysje, v_cw_qkmxb.fds_sjzy as v_cw_qkmxb_fds_sjzy,
       v_cw_qkmxb.fdn_yfje as v_cw_qkmxb_fdn_yfje, v_cw_qkmxb.fdn_sqje as v_cw_qkmxb_fdn_sqje,
       v_cw_qkmxb.fdd_ysrq as v_cw_qkmxb_fdd_ysrq, tb_kh_khzlb.fds_khbh as tb_kh_khzlb_fds_khbh,
       tb_kh_khzlb.fds_ywy as tb_kh_khzlb_fds_ywy, tb_kh_khzlb.fds_khmc as tb_kh_khzlb_fds_khmc,
       tb_kh_khzlb.fdb_khxb as tb_kh_khzlb_fdb_khxb, tb_kh_khzlb.fds_zjh as tb_kh_khzlb_fds_zjh,
       tb_kh_khzlb.fds_lxdh as tb_kh_khzlb_fds_lxdh, tb_kh_khzlb.fds_sjhm as tb_kh_khzlb_fds_sjhm,
       tb_kh_khzlb.fds_txdz as tb_kh_khzlb_fds_txdz, tb_kh_khzlb.fds_yzbm as tb_kh_khzlb_fds_yzbm, v_cw_qkmxb.fds_djbh as v_cw_qkmxb_fds_djbh,
       tb_zl_xmb.fds_kfs as fds_kfsmc,
       v_cw_qkmxb.fds_xmbm as tb_zl_fczlb_fds_xmbm, tb_zl_fczlb.fds_wylx as tb_zl_fczlb_fds_wylx,
       tb_zl_fczlb.fds_dlbm as tb_zl_fczlb_fds_dlbm, tb_zl_fczlb.fdn_dypx as tb_zl_fczlb_fdn_dypx,
       tb_zl_fczlb.fdn_lcpx as tb_zl_fczlb_fdn_lcpx, tb_zl_fczlb.fdn_fhpx as tb_zl_fczlb_fdn_fhpx,
       tb_xs_yydjb.fds_rgxmbm as tb_xs_yydjb_fds_rgxmbm
from v_cw_qkmxb
join tb_kh_khzlb on tb_kh_khzlb.fds_khbm = v_cw_qkmxb.fds_khbm
left join tb_zl_fczlb on tb_zl_fczlb.fds_fcbm = v_cw_qkmxb.fds_fcbm
left join tb_xs_yydjb on tb_xs_yydjb.fds_yybm = v_cw_qkmxb.fds_djbh
left join tb_xs_xsdjb on tb_xs_xsdjb.fds_xsdjh = v_cw_qkmxb.fds_djbh
left join tb_kh_rhdjb on tb_kh_rhdjb.fds_hybm = v_cw_qkmxb.fds_djbh
left join tb_zl_xmb on tb_zl_xmb.fds_xmbm = v_cw_qkmxb.fds_xmbm
where v_cw_qkmxb.fdn_sqje <> 0;
