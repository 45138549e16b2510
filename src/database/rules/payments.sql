-- Sets a schedule line's paid and outstanding amounts from its receipt lines. A line that is right is not written.
create macro recount(line) begin
    update tb_xs_fksjb
    set fdn_yfje = (select round(coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = :line),
        fdn_sqje = (select round(tb_xs_fksjb.fdn_ysje - coalesce(sum(fdn_mxje), 0), 2)
                    from tb_cw_skmx where fds_sjbm = :line)
    where fds_sjbm = :line
      and (fdn_yfje <> (select round(coalesce(sum(fdn_mxje), 0), 2) from tb_cw_skmx where fds_sjbm = :line)
           or fdn_sqje <> round(fdn_ysje - fdn_yfje, 2));
end;

create rule new_line_is_counted after insert on tb_xs_fksjb begin
    call recount(new.fds_sjbm);
end;

-- Whatever a stale grid sends for the paid and outstanding amounts is put right.
create rule changed_line_is_counted after update of fdn_ysje, fdn_yfje, fdn_sqje on tb_xs_fksjb begin
    call recount(new.fds_sjbm);
end;

-- Money on a withdrawn line can only be paid back.
create rule withdrawn_line_takes_no_money before insert on tb_cw_skmx begin
    refuse '该款项已被删除，不能收款！'
    where exists (select 1 from tb_xs_fksjb where fds_sjbm = new.fds_sjbm and fdb_scbs <> 0)
      and not exists (select 1 from tb_cw_skzd where fds_sklsh = new.fds_sklsh and fds_sjzt <> '0');
end;

-- A reservation that a sale has taken over takes no more money; what it holds can only be paid back.
create rule taken_over_reservation_takes_no_money before insert on tb_cw_skmx begin
    refuse '该预约已转销售，不能再进行收款！'
    where exists (select 1 from tb_xs_fksjb line join v_xs_yyzx taken on taken.fds_yybm = line.fds_djbh
                  where line.fds_sjbm = new.fds_sjbm)
      and not exists (select 1 from tb_cw_skzd where fds_sklsh = new.fds_sklsh and fds_sjzt <> '0');
end;

-- Money is paid back on the day that it came in or later, so that no book shows it going before it came; neither a
-- refund nor the receipt that it pays back is dated past the other.
create macro refund_follows_receipt(receipt_day, refund_day) begin
    refuse '退款日期不能早于收款日期！' where day_start(:receipt_day) > day_start(:refund_day);
end;

create rule refund_is_dated_after_receipt before insert on tb_cw_skzd when (new.fds_sjzt = '1') begin
    call refund_follows_receipt((select fdd_sfrq from tb_cw_skzd where fds_sklsh = new.fds_tflsh), new.fdd_sfrq);
end;

create rule refund_stays_after_receipt before update of fdd_sfrq, fds_sjzt, fds_tflsh on tb_cw_skzd
when (new.fds_sjzt = '1') begin
    call refund_follows_receipt((select fdd_sfrq from tb_cw_skzd where fds_sklsh = new.fds_tflsh), new.fdd_sfrq);
end;

create rule receipt_stays_before_refund before update of fdd_sfrq on tb_cw_skzd when (new.fds_sjzt = '0') begin
    call refund_follows_receipt(new.fdd_sfrq, (
        select fdd_sfrq from tb_cw_skzd where fds_tflsh = new.fds_sklsh and fds_sjzt = '1' and fds_tflsh <> ''));
end;

create rule payment_is_counted after insert on tb_cw_skmx begin
    call recount(new.fds_sjbm);
end;

create rule corrected_payment_is_counted after update of fds_sjbm, fdn_mxje on tb_cw_skmx begin
    call recount(old.fds_sjbm);
    call recount(new.fds_sjbm);
end;

create rule receipt_names_contract after insert on tb_cw_skzd when (new.fds_hth = '') begin
    update tb_cw_skzd set fds_hth = (select fds_hth from tb_xs_xsdjb where fds_xsdjh = new.fds_djbh)
    where fds_sklsh = new.fds_sklsh
      and exists (select 1 from tb_xs_xsdjb where fds_xsdjh = new.fds_djbh and fds_hth <> '');
end;
