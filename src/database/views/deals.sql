create view v_tb_xs_xsdjb as
select * from tb_xs_xsdjb;

-- Every sale, the deleted ones too, with its unit, buyer, way of payment and project, under the names of the lists that
-- find sales and of the changes made to them. A search narrows them by these names (tb_xs_xsdjb_fdb_scbs).
create view v_xs_xslb as
select project.fds_xmmc, unit.fds_fjh as tb_zl_fczlb_fds_fjh, unit.fds_xmbm as tb_zl_fczlb_fds_xmbm,
       unit.fds_wylx as tb_zl_fczlb_fds_wylx, unit.fds_dlbm as tb_zl_fczlb_fds_dlbm,
       customer.fds_khmc as tb_kh_khzlb_fds_khmc, customer.fds_khbm as tb_kh_khzlb_fds_khbm,
       customer.fds_lxdh as tb_kh_khzlb_fds_lxdh, customer.fds_sjhm as tb_kh_khzlb_fds_sjhm,
       payment.fds_fsmc as tb_zl_fkfsb_fds_fsmc, payment.fds_gslx as tb_zl_fkfsb_fds_gslx,
       sale.fds_gmfs as tb_xs_xsdjb_fds_gmfs, sale.fdn_tnmj as tb_xs_xsdjb_fdn_tnmj,
       sale.fdn_gtmj as tb_xs_xsdjb_fdn_gtmj, sale.fdn_jzmj as tb_xs_xsdjb_fdn_jzmj,
       sale.fdn_xsmj as tb_xs_xsdjb_fdn_xsmj, sale.fdn_xszj as tb_xs_xsdjb_fdn_xszj,
       sale.fdn_fsxszj as tb_xs_xsdjb_fdn_fsxszj, sale.fdn_ajcs as tb_xs_xsdjb_fdn_ajcs,
       sale.fdn_dknx as tb_xs_xsdjb_fdn_dknx, sale.fdd_xsrq as tb_xs_xsdjb_fdd_xsrq,
       sale.fdd_htrq as tb_xs_xsdjb_fdd_htrq, sale.fds_hth as tb_xs_xsdjb_fds_hth,
       sale.fds_xsybm as tb_xs_xsdjb_fds_xsybm, sale.fds_bz as tb_xs_xsdjb_fds_bz,
       sale.fds_xsdjh as tb_xs_xsdjb_fds_xsdjh, sale.fds_fcbm as tb_xs_xsdjb_fds_fcbm,
       sale.fds_xmbm as tb_xs_xsdjb_fds_xmbm, sale.fds_xszt as tb_xs_xsdjb_fds_xszt,
       sale.fds_czybm as tb_xs_xsdjb_fds_czybm, sale.fdb_scbs as tb_xs_xsdjb_fdb_scbs
from tb_xs_xsdjb sale
join tb_zl_fczlb unit on unit.fds_fcbm = sale.fds_fcbm
join tb_kh_khzlb customer on customer.fds_khbm = sale.fds_khbm
join tb_zl_fkfsb payment on payment.fds_fsbm = sale.fds_fsbm
left join tb_zl_xmb project on project.fds_xmbm = unit.fds_xmbm;

-- Undeleted memberships, reservations and sales; fds_zt is '1' for one that was cancelled.
create view v_xs_xsjl as
select deal.*, customer.fds_khmc
from (
    select fds_hybm as fds_djbh, fds_khbm, 'B' as fds_lx, '入会' as fds_lxmc, fdn_hykh as fds_bh, fds_hyzt as fds_zt,
           fdd_rhrq as fdd_jyrq
    from tb_kh_rhdjb where fdb_scbs = 0
    union all
    select fds_yybm, fds_khbm, 'C', '预约', fds_yybh, fds_yyzt, fdd_yyrq
    from tb_xs_yydjb where fdb_scbs = 0
    union all
    select sale.fds_xsdjh, sale.fds_khbm, 'D', '销售', unit.fds_fjh, sale.fds_xszt, sale.fdd_xsrq
    from tb_xs_xsdjb sale left join tb_zl_fczlb unit on unit.fds_fcbm = sale.fds_fcbm
    where sale.fdb_scbs = 0
) deal
left join tb_kh_khzlb customer on customer.fds_khbm = deal.fds_khbm;

-- Standing memberships: neither deleted nor withdrawn, so a customer's one at most (kh_rhdjb_member_once), each with its
-- type, the customer's member type, and the type's discounts, which a type that is not on file leaves null. The
-- discounts are looked up rather than joined, so that SQLite takes the view into a form's left join and finds the one
-- membership by the customer's index; a view that is itself a join it would first make whole.
create view v_kh_zshy as
select membership.fds_hybm, membership.fds_khbm, membership.fds_hylxbm as fds_hylx,
       (select member_type.fdn_yhzk from tb_kh_hylxb member_type
        where member_type.fds_hylxbm = membership.fds_hylxbm) as fdn_yhzk,
       (select member_type.fdn_yhje from tb_kh_hylxb member_type
        where member_type.fds_hylxbm = membership.fds_hylxbm) as fdn_yhje
from tb_kh_rhdjb membership
where membership.fdb_scbs = 0 and membership.fds_hyzt = '0';

-- Undeleted sales with their unit, its building and the buyer, under the names of the reports that list them.
-- fdb_scbs is the unit's, for a report over units that reads its sales here. A column that the sale shares with its
-- unit or with the records that the reports join to it is named after the sale's table, as the sale lists name it.
create view v_xs_xsfc as
select unit.fds_xmbm, unit.fds_wylx, unit.fds_dlbm, building.fds_dldh, unit.fds_fjh, unit.fdn_dypx, unit.fdn_lcpx,
       unit.fdn_fhpx, unit.fds_hxmc, unit.fds_fsmc,
       customer.fds_khmc, customer.fds_khbh, customer.fdb_khxb, customer.fds_zjh, customer.fds_lxdh, customer.fds_sjhm,
       customer.fds_yzbm, customer.fds_txdz, customer.fds_zjm, customer.fdd_csrq, customer.fds_jgbm, customer.fds_xlbm,
       customer.fds_gzdw,
       sale.fds_fsbm, sale.fds_gmfs, sale.fdn_xsmj, sale.fdn_fcxszj, sale.fds_xszt, sale.fdd_xsrq, sale.fds_xsybm,
       sale.fds_hth, sale.fdd_htrq, sale.fds_bah, sale.fdd_barq, sale.fdb_shbz, sale.fds_xsdjh, unit.fdb_scbs,
       unit.fds_hxbm, unit.fds_fczt, sale.fds_fcbm, sale.fds_yybm,
       sale.fdn_tnmj as tb_xs_xsdjb_fdn_tnmj, sale.fdn_gtmj as tb_xs_xsdjb_fdn_gtmj,
       sale.fdn_jzmj as tb_xs_xsdjb_fdn_jzmj, sale.fdn_djdj, sale.fdn_djzj, sale.fdn_fsmj, sale.fdn_fsdjdj,
       sale.fdn_fsdjzj, sale.fdn_yhbl, sale.fdn_zjyh, sale.fdn_xsdj, sale.fdn_xszj, sale.fdn_fsxszj,
       sale.fds_bz as tb_xs_xsdjb_fds_bz, building.fds_dlmc
from tb_xs_xsdjb sale
join tb_zl_fczlb unit on unit.fds_fcbm = sale.fds_fcbm
join tb_kh_khzlb customer on customer.fds_khbm = sale.fds_khbm
left join tb_zl_dlb building on building.fds_dlbm = unit.fds_dlbm
where sale.fdb_scbs = 0;
