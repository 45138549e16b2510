insert into tb_gy_tdmc (fds_tdbm, fds_tdmc, fdb_dylx, fds_sjck, fds_tdck, fdb_dyfs, fdn_dyfx, fdn_dysz) values
    ('004', '购房订单', 1, 'd_ydsqs_standard', 'd_ydsqs_standard_td', 1, 2, 9),
    ('005', '购房定单', 1, 'd_ydrgs_standard', 'd_ydrgs_standard_td', 1, 2, 9),
    ('009', '补充协议', 1, 'd_bcxy_standard', 'd_bcxy_standard_td', 1, 2, 9),
    ('010', '购房合同', 0, 'd_ht_new_td', 'd_ht_new_td', 1, 2, 9);

-- What every paper of a sale says about the unit, the price and the payments.
create view v_xs_wjsj as
select s.fds_xsdjh, s.fdn_tnmj, s.fdn_gtmj, s.fdn_jzmj, s.fdn_xsdj, s.fdn_xszj, s.fdn_fsmj, s.fdn_fsxszj, s.fdn_fcxszj,
       s.fdd_ydjfrq, s.fds_qydd, s.fds_bcgd, s.fds_tsyd, m.fds_fsmc as fds_fkfs, m.fds_gslx as fds_fkxz,
       u.fds_fjh, u.fds_dyhm, u.fds_fclc, u.fds_fchm, u.fds_hxmc, u.fds_fsmc,
       b.fds_dlmc, b.fds_dldh, b.fds_dljg, b.fds_dlyt, b.fdn_dlcs, b.fdn_dscs, b.fdn_dxcs, b.fds_ysxkz, b.fds_cqz,
       (select l.fdn_ysje from tb_xs_fksjb l
        where l.fds_djbh = s.fds_xsdjh and l.fdn_ysje >= 0 and l.fdb_scbs = 0
          and l.fds_ejfybm = (select fds_ejfybm from v_zl_kxdm where fds_kx = 'down_payment')
        order by l.fds_sjbm limit 1) as fdn_sqje,
       (select string_agg(coalesce(day_text(l.fdd_ysrq) || ' 前', '按出卖人通知') || '支付' || f.fds_ejfymc || ' '
                          || number_text(l.fdn_ysje, 2) || ' 元', '|')
        from tb_xs_fksjb l join tb_zl_ejfyb f on f.fds_ejfybm = l.fds_ejfybm
        where l.fds_djbh = s.fds_xsdjh and l.fdn_ysje > 0 and l.fdb_scbs = 0) as fds_fkjh
from tb_xs_xsdjb s
left join tb_zl_fczlb u on u.fds_fcbm = s.fds_fcbm
left join tb_zl_dlb b on b.fds_dlbm = u.fds_dlbm
left join tb_zl_fkfsb m on m.fds_fsbm = s.fds_fsbm;

-- All that one contract adds to its template. The buyer is the one whom it is made out to.
create view v_xs_htnr as
select h.fds_xsdjh as tb_xs_htb_fds_xsdjh, h.fds_fcbm as tb_xs_htb_fds_fcbm,
       s.fds_hth as tb_xs_htb_fds_hth, s.fdd_htrq as tb_xs_htb_fdd_htrq,
       h.fdb_ht01, h.fdb_ht02, h.fdb_ht03, h.fdb_ht04, h.fdb_ht05, h.fdb_ht06, h.fdb_ht07, h.fdb_ht08, h.fdb_ht09,
       h.fdb_ht10, h.fdb_ht11, h.fdb_ht12, h.fdb_ht13, h.fdb_ht14, h.fdb_ht15,
       h.fds_ht19, h.fds_ht20, h.fds_ht21, h.fds_ht22, h.fds_ht23, h.fds_ht24, h.fds_ht25, h.fds_ht26, h.fds_ht27,
       h.fds_ht28, h.fds_ht29, h.fds_ht30, h.fds_ht31, h.fds_ht32, h.fds_ht33, h.fds_ht34, h.fds_ht35, h.fds_ht36,
       h.fds_ht40, c.fds_khmc, c.fdb_khxb as fds_khxb, c.fds_zjh, c.fds_lxdh, c.fds_sjhm, c.fds_txdz, c.fds_yzbm,
       w.fdn_tnmj, w.fdn_gtmj, w.fdn_jzmj, w.fdn_xsdj, w.fdn_xszj, w.fdn_fsmj, w.fdn_fsxszj, w.fdn_fcxszj, w.fdn_sqje,
       w.fdd_ydjfrq, w.fds_qydd, w.fds_tsyd, w.fds_fkxz, w.fds_fkjh, w.fds_fjh, w.fds_dyhm, w.fds_fclc, w.fds_fchm,
       w.fds_fsmc, w.fds_dldh, w.fds_dljg, w.fds_dlyt, w.fdn_dlcs, w.fdn_dscs, w.fdn_dxcs, w.fds_ysxkz, w.fds_cqz
from tb_xs_htb h
join tb_xs_xsdjb s on s.fds_xsdjh = h.fds_xsdjh
join v_xs_wjsj w on w.fds_xsdjh = h.fds_xsdjh
left join tb_kh_khzlb c on c.fds_khbm = h.fds_khbm;
