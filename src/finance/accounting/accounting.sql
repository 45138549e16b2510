-- The lines of the text file that the 用友 package imports: for each way that a receipt line was paid, the contra
-- account debited and the fee's account credited, numbered within the receipt. The accounts are those of the fee item
-- that the receipt line took and of the way it was paid, as the 金蝶 vouchers take them. The file has these columns but
-- the first, in this order; a change here changes the file.
create view tb_cw_yyjk as
select fds_sklsh, 2 * place - 1 + side as f59行号, voucher_type as 凭证类别, day_text(fdd_sfrq) as 制单日期,
       summary as 摘要, case when side = 0 then fds_dfkm else fds_kmbm end as 科目编码,
       case when side = 0 then fdn_jsje else 0 end as 借方金额, case when side = 1 then fdn_jsje else 0 end as 贷方金额,
       fds_khbh as 客户编码, fds_czyxm as 制单人
from (
    select receipt.fds_sklsh, receipt.fdd_sfrq, settlement.fdn_jsje, subject.fds_kmbm, subject.fds_dfkm,
           coalesce(settings.fds_gsbh, '') as voucher_type, customer.fds_khbh, cashier.fds_czyxm,
           coalesce(receipt.fds_khmc, '') || ' ' || coalesce(receipt.fds_fjh, '') || ' '
               || coalesce(subject.fds_fymc, fee.fds_ejfymc, '') as summary,
           row_number() over (partition by receipt.fds_sklsh order by settlement.fds_jsmxbm) as place
    from tb_cw_jsmxb settlement
    join tb_cw_skmx line on line.fds_skmxbm = settlement.fds_skmxbm
    join tb_cw_skzd receipt on receipt.fds_sklsh = line.fds_sklsh
    left join tb_zl_ejfyb fee on fee.fds_ejfybm = line.fds_ejfybm
    left join tb_cw_entrykm subject on subject.fds_ejfybm = line.fds_ejfybm and subject.fds_jsfs = settlement.fds_jsfs
    left join tb_cw_skjksz settings on settings.fds_ywdbm = receipt.fds_ywdbm
    left join tb_kh_khzlb customer on customer.fds_khbm = receipt.fds_khbm
    left join tb_gy_czyb cashier on cashier.fds_czybm = receipt.fds_czybm
) paid
cross join (select 0 as side union all select 1 as side) sides;
