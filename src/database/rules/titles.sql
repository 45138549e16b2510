-- What a title says its buyer owes beside the price, the area difference, the taxes and fees collected for him and the
-- maintenance fund, he owes on his sale's schedule, where the cashier takes it or pays it back and the ledger sees it;
-- so does the penalty of a refund, unit change or resale (rules/penalties.sql). `new` is the row that names the sale in
-- fds_xsdjh. The last live line of the fee takes the amount, whoever added it; without one an amount that is not 0 gets
-- a line of its own, due today and tied to no event of the payment method. The sale's total stays as it is.
create macro title_owes(fee, amount) begin
    update tb_xs_fksjb set fdn_ysje = coalesce(:amount, 0)
    where fds_sjbm = (select max(fds_sjbm) from tb_xs_fksjb
                      where fds_djbh = new.fds_xsdjh and fds_ejfybm = :fee and fdb_scbs = 0)
      and fdn_ysje <> coalesce(:amount, 0);

    insert into tb_xs_fksjb (fds_sjbm, fds_djbh, fds_fcbm, fds_khbm, fds_ejfybm, fdn_ysje, fds_sjzy, fdd_ysrq,
                             fds_fksjbm, fds_xsybm, fds_czybm, fds_ywdbm, fds_xmbm)
    select new.fds_xsdjh || zero_padded(coalesce((select max(numeric_suffix(fds_sjbm, length(new.fds_xsdjh) + 1))
                                                  from tb_xs_fksjb where fds_djbh = new.fds_xsdjh), 0) + 1, 3),
           new.fds_xsdjh, sale.fds_fcbm, sale.fds_khbm, :fee, :amount,
           coalesce((select fds_ejfymc from tb_zl_ejfyb where fds_ejfybm = :fee), ''), today(), '', sale.fds_xsybm,
           new.fds_czybm, new.fds_ywdbm, sale.fds_xmbm
    from tb_xs_xsdjb sale
    where sale.fds_xsdjh = new.fds_xsdjh and coalesce(:amount, 0) <> 0
      and not exists (select 1 from tb_xs_fksjb where fds_djbh = new.fds_xsdjh and fds_ejfybm = :fee and fdb_scbs = 0);
end;

create rule new_title_is_owed after insert on tb_kh_cqblb begin
    call title_owes((select fds_ejfybm from v_zl_kxdm where fds_kx = 'area_difference'), new.fdn_bcje);
    call title_owes((select fds_ejfybm from v_zl_kxdm where fds_kx = 'collected'), new.fdn_dsje);
    call title_owes((select fds_ejfybm from v_zl_kxdm where fds_kx = 'maintenance_fund'), new.fdn_wxjj);
end;

create rule changed_title_is_owed after update of fdn_bcje, fdn_dsje, fdn_wxjj on tb_kh_cqblb begin
    call title_owes((select fds_ejfybm from v_zl_kxdm where fds_kx = 'area_difference'), new.fdn_bcje);
    call title_owes((select fds_ejfybm from v_zl_kxdm where fds_kx = 'collected'), new.fdn_dsje);
    call title_owes((select fds_ejfybm from v_zl_kxdm where fds_kx = 'maintenance_fund'), new.fdn_wxjj);
end;
