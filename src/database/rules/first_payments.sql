-- The cashier takes money only against schedule lines, so a reservation has one for its earnest money. It follows the
-- reservation, and is withdrawn when that is deleted.
create macro bill_earnest_money() begin
    insert into tb_xs_fksjb (fds_sjbm, fds_djbh, fds_ejfybm, fds_sjzy, fds_fksjbm)
    select new.fds_yybm || '000', new.fds_yybm,
           (select fds_ejfybm from v_zl_kxdm where fds_kx = 'earnest_money'), '诚意金', ''
    where not exists (select 1 from tb_xs_fksjb where fds_sjbm = new.fds_yybm || '000');

    update tb_xs_fksjb
    set fdn_ysje = case when new.fdb_scbs <> 0 then 0 else coalesce(new.fdn_ydje, 0) end,
        fdb_scbs = new.fdb_scbs, fdd_ysrq = new.fdd_yyrq, fds_khbm = new.fds_khbm,
        fds_xmbm = new.fds_xmbm, fds_fcbm = coalesce(new.fds_fcbm, ''), fds_xsybm = new.fds_xsybm,
        fds_czybm = new.fds_czybm, fds_ywdbm = new.fds_ywdbm
    where fds_sjbm = new.fds_yybm || '000';
end;

create rule new_reservation_is_billed after insert on tb_xs_yydjb begin
    call bill_earnest_money();
end;

create rule changed_reservation_is_billed
after update of fdn_ydje, fdd_yyrq, fds_xmbm, fds_fcbm, fds_xsybm, fds_czybm, fds_ywdbm, fdb_scbs on tb_xs_yydjb begin
    call bill_earnest_money();
end;

-- Likewise a membership, once it has a fee. The project and the salesman are the customer's. A withdrawal withdraws
-- the line as a delete does; what was paid on it stays paid, to be paid back.
create macro bill_entry_fee() begin
    insert into tb_xs_fksjb (fds_sjbm, fds_djbh, fds_ejfybm, fds_sjzy, fds_fksjbm, fds_fcbm)
    select new.fds_hybm || '000', new.fds_hybm,
           (select fds_ejfybm from v_zl_kxdm where fds_kx = 'entry_fee'), '入会费', '', ''
    where new.fdn_rhfy > 0 and not exists (select 1 from tb_xs_fksjb where fds_sjbm = new.fds_hybm || '000');

    update tb_xs_fksjb
    set fdn_ysje = case when new.fdb_scbs <> 0 or new.fds_hyzt = '1' then 0 else coalesce(new.fdn_rhfy, 0) end,
        fdb_scbs = case when new.fdb_scbs <> 0 or new.fds_hyzt = '1' then 1 else 0 end,
        fdd_ysrq = new.fdd_rhrq, fds_khbm = new.fds_khbm,
        fds_xmbm = (select fds_xmbm from tb_kh_khzlb where fds_khbm = new.fds_khbm),
        fds_xsybm = (select fds_ywy from tb_kh_khzlb where fds_khbm = new.fds_khbm),
        fds_czybm = new.fds_czybm, fds_ywdbm = new.fds_ywdbm
    where fds_sjbm = new.fds_hybm || '000';
end;

create rule new_membership_is_billed after insert on tb_kh_rhdjb begin
    call bill_entry_fee();
end;

create rule changed_membership_is_billed
after update of fdn_rhfy, fdd_rhrq, fds_khbm, fds_czybm, fds_ywdbm, fdb_scbs, fds_hyzt on tb_kh_rhdjb begin
    call bill_entry_fee();
end;
