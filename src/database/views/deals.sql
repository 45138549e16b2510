create view v_tb_xs_xsdjb as
select * from tb_xs_xsdjb;

-- The reservations that a sale has taken over, cancelled or not. Such a reservation holds no unit and owes nothing
-- more: from then on the buyer owes what the sale's schedule says, whether its earnest money was paid back, carried
-- into the sale's receipts or never paid. So it is not offered again and takes no money, and no reader of what is owed
-- counts what it still had to be paid. What was overpaid on it stays to be given back.
create view v_xs_yyzx as
select fds_yybm, fds_xsdjh from tb_xs_xsdjb where fds_yybm <> '';

-- Every sale, the deleted ones too, with its unit and buyer: the join that the views of sales read. A name that two of
-- the three share is given after the table of each (tb_xs_xsdjb_fds_xsdjh, tb_zl_fczlb_fds_xmbm).
create view v_xs_xsdj as
select sale.fds_xsdjh as tb_xs_xsdjb_fds_xsdjh, sale.fds_khbm as tb_xs_xsdjb_fds_khbm, sale.fds_yybm,
       sale.fds_fcbm as tb_xs_xsdjb_fds_fcbm, sale.fds_xmbm as tb_xs_xsdjb_fds_xmbm, sale.fds_fsbm, sale.fds_gmfs,
       sale.fds_xsybm, sale.fdn_tnmj as tb_xs_xsdjb_fdn_tnmj, sale.fdn_gtmj as tb_xs_xsdjb_fdn_gtmj,
       sale.fdn_jzmj as tb_xs_xsdjb_fdn_jzmj, sale.fdn_xsmj as tb_xs_xsdjb_fdn_xsmj,
       sale.fdn_djdj as tb_xs_xsdjb_fdn_djdj, sale.fdn_djzj as tb_xs_xsdjb_fdn_djzj, sale.fdn_xsdj, sale.fdn_xszj,
       sale.fdn_yhbl, sale.fdn_djyh, sale.fdn_zjyh, sale.fdn_fsmj as tb_xs_xsdjb_fdn_fsmj,
       sale.fdn_fsdjdj as tb_xs_xsdjb_fdn_fsdjdj, sale.fdn_fsdjzj as tb_xs_xsdjb_fdn_fsdjzj, sale.fdn_fsxsdj,
       sale.fdn_fsxszj, sale.fdn_fcxszj, sale.fdn_ajcs, sale.fdn_dknx, sale.fds_xsfs, sale.fds_xszt, sale.fdd_xsrq,
       sale.fds_bz as tb_xs_xsdjb_fds_bz, sale.fds_hth, sale.fdd_htrq, sale.fds_bah, sale.fdd_barq, sale.fds_ddbh,
       sale.fdd_ddrq, sale.fds_xdbh, sale.fdd_xdrq, sale.fds_qydd, sale.fds_bcgd, sale.fds_tsyd, sale.fdn_mjyxwc,
       sale.fdn_zbwc, sale.fdn_mjdpl, sale.fdn_mjxpl, sale.fdd_ydjfrq, sale.fdd_sjjfrq, sale.fds_jsfs, sale.fdb_shbz,
       sale.fdb_scbs as tb_xs_xsdjb_fdb_scbs, sale.fdd_srsj as tb_xs_xsdjb_fdd_srsj,
       sale.fds_czybm as tb_xs_xsdjb_fds_czybm, sale.fds_ywdbm as tb_xs_xsdjb_fds_ywdbm,
       sale.fds_xgczy as tb_xs_xsdjb_fds_xgczy, sale.fdd_xgsj as tb_xs_xsdjb_fdd_xgsj, unit.fds_fjh,
       unit.fds_xmbm as tb_zl_fczlb_fds_xmbm, unit.fds_dlbm, unit.fds_wylx, unit.fdn_dypx, unit.fdn_lcpx,
       unit.fdn_fhpx, unit.fds_hxbm, unit.fds_hxmc, unit.fdn_tnmj as tb_zl_fczlb_fdn_tnmj,
       unit.fdn_gtmj as tb_zl_fczlb_fdn_gtmj, unit.fdn_jzmj as tb_zl_fczlb_fdn_jzmj,
       unit.fdn_xsmj as tb_zl_fczlb_fdn_xsmj, unit.fds_fsmc, unit.fdn_djdj as tb_zl_fczlb_fdn_djdj,
       unit.fdn_djzj as tb_zl_fczlb_fdn_djzj, unit.fds_fczt, unit.fdb_scbs as tb_zl_fczlb_fdb_scbs,
       customer.fds_khbm as tb_kh_khzlb_fds_khbm, customer.fds_khbh, customer.fds_khmc, customer.fds_zjm,
       customer.fdb_khxb, customer.fds_zjh, customer.fds_lxdh, customer.fds_sjhm, customer.fds_txdz, customer.fds_yzbm,
       customer.fds_gzdw, customer.fdd_csrq, customer.fds_jgbm, customer.fds_xlbm
from tb_xs_xsdjb sale
join tb_zl_fczlb unit on unit.fds_fcbm = sale.fds_fcbm
join tb_kh_khzlb customer on customer.fds_khbm = sale.fds_khbm;

-- Every sale, the deleted ones too, with its unit, buyer, way of payment and project, under the names of the lists that
-- find sales and of the changes made to them. A search narrows them by these names (tb_xs_xsdjb_fdb_scbs).
create view v_xs_xslb as
select project.fds_xmmc, sale.fds_fjh as tb_zl_fczlb_fds_fjh, sale.tb_zl_fczlb_fds_xmbm,
       sale.fds_wylx as tb_zl_fczlb_fds_wylx, sale.fds_dlbm as tb_zl_fczlb_fds_dlbm,
       sale.fds_khmc as tb_kh_khzlb_fds_khmc, sale.tb_kh_khzlb_fds_khbm,
       sale.fds_lxdh as tb_kh_khzlb_fds_lxdh, sale.fds_sjhm as tb_kh_khzlb_fds_sjhm,
       payment.fds_fsmc as tb_zl_fkfsb_fds_fsmc, payment.fds_gslx as tb_zl_fkfsb_fds_gslx,
       sale.fds_gmfs as tb_xs_xsdjb_fds_gmfs, sale.tb_xs_xsdjb_fdn_tnmj, sale.tb_xs_xsdjb_fdn_gtmj,
       sale.tb_xs_xsdjb_fdn_jzmj, sale.tb_xs_xsdjb_fdn_xsmj, sale.fdn_xszj as tb_xs_xsdjb_fdn_xszj,
       sale.fdn_fsxszj as tb_xs_xsdjb_fdn_fsxszj, sale.fdn_ajcs as tb_xs_xsdjb_fdn_ajcs,
       sale.fdn_dknx as tb_xs_xsdjb_fdn_dknx, sale.fdd_xsrq as tb_xs_xsdjb_fdd_xsrq,
       sale.fdd_htrq as tb_xs_xsdjb_fdd_htrq, sale.fds_hth as tb_xs_xsdjb_fds_hth,
       sale.fds_xsybm as tb_xs_xsdjb_fds_xsybm, sale.tb_xs_xsdjb_fds_bz, sale.tb_xs_xsdjb_fds_xsdjh,
       sale.tb_xs_xsdjb_fds_fcbm, sale.tb_xs_xsdjb_fds_xmbm, sale.fds_xszt as tb_xs_xsdjb_fds_xszt,
       sale.tb_xs_xsdjb_fds_czybm, sale.tb_xs_xsdjb_fdb_scbs
from v_xs_xsdj sale
join tb_zl_fkfsb payment on payment.fds_fsbm = sale.fds_fsbm
left join tb_zl_xmb project on project.fds_xmbm = sale.tb_zl_fczlb_fds_xmbm;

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

-- Undeleted sales with their unit, its building and the buyer, under the names of the reports that list them. A column
-- that the sale shares with its unit or with the records that the reports join to it is named after its table, as the
-- sale lists name it: tb_zl_fczlb_fds_xmbm is the unit's project, and tb_zl_fczlb_fdb_scbs the unit's deleted flag, for
-- a report over units that reads its sales here.
create view v_xs_xsfc as
select sale.tb_zl_fczlb_fds_xmbm, sale.fds_wylx, sale.fds_dlbm, building.fds_dldh, sale.fds_fjh,
       sale.fdn_dypx, sale.fdn_lcpx, sale.fdn_fhpx, sale.fds_hxmc, sale.fds_fsmc,
       sale.fds_khmc, sale.fds_khbh, sale.fdb_khxb, sale.fds_zjh, sale.fds_lxdh, sale.fds_sjhm, sale.fds_yzbm,
       sale.fds_txdz, sale.fds_zjm, sale.fdd_csrq, sale.fds_jgbm, sale.fds_xlbm, sale.fds_gzdw,
       sale.fds_fsbm, sale.fds_gmfs, sale.tb_xs_xsdjb_fdn_xsmj as fdn_xsmj, sale.fdn_fcxszj, sale.fds_xszt,
       sale.fdd_xsrq, sale.fds_xsybm, sale.fds_hth, sale.fdd_htrq, sale.fds_bah, sale.fdd_barq, sale.fdb_shbz,
       sale.tb_xs_xsdjb_fds_xsdjh as fds_xsdjh, sale.tb_zl_fczlb_fdb_scbs,
       sale.fds_hxbm, sale.fds_fczt, sale.tb_xs_xsdjb_fds_fcbm as fds_fcbm, sale.fds_yybm,
       sale.tb_xs_xsdjb_fdn_tnmj, sale.tb_xs_xsdjb_fdn_gtmj, sale.tb_xs_xsdjb_fdn_jzmj,
       sale.tb_xs_xsdjb_fdn_djdj as fdn_djdj, sale.tb_xs_xsdjb_fdn_djzj as fdn_djzj,
       sale.tb_xs_xsdjb_fdn_fsmj as fdn_fsmj, sale.tb_xs_xsdjb_fdn_fsdjdj as fdn_fsdjdj,
       sale.tb_xs_xsdjb_fdn_fsdjzj as fdn_fsdjzj, sale.fdn_yhbl, sale.fdn_zjyh, sale.fdn_xsdj, sale.fdn_xszj,
       sale.fdn_fsxszj, sale.tb_xs_xsdjb_fds_bz, building.fds_dlmc
from v_xs_xsdj sale
left join tb_zl_dlb building on building.fds_dlbm = sale.fds_dlbm
where sale.tb_xs_xsdjb_fdb_scbs = 0;
