-- Works out the state of one unit afresh. It breaks a seal, so it is called only for a unit that is taken or freed.
create macro restate(unit) begin
    update tb_zl_fczlb
    set fds_xsdjh = coalesce((select sale.fds_xsdjh from tb_xs_xsdjb sale
                              where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'),
                             ''),
        fds_fczt = coalesce((select case sale.fds_gmfs when '预订' then '1' when '签约' then '3' else '2' end
                             from tb_xs_xsdjb sale
                             where sale.fds_fcbm = tb_zl_fczlb.fds_fcbm and sale.fdb_scbs = 0 and sale.fds_xszt <> '1'),
                            (select '5' from v_xs_blfc held where held.fds_fcbm = tb_zl_fczlb.fds_fcbm limit 1),
                            '0')
    where fds_fcbm = :unit;
    update tb_zl_fczlb set fds_ffzt = fds_fczt where fds_fcbm = :unit;
end;

-- A sale can take a unit that is for sale, or one that its own reservation holds.
create macro require_unit_for_sale(unit, reservation) begin
    refuse '该房间已售出或已被保留，不能销售！' where not exists (
        select 1 from tb_zl_fczlb
        where fds_fcbm = :unit and fdb_scbs = 0
          and (fds_fczt = '0' or fds_fczt = '5' and exists (
              select 1 from v_xs_blfc held where held.fds_yybm = :reservation and held.fds_fcbm = :unit)));
end;

create macro require_unit_to_hold(unit) begin
    refuse '该房间不是待售状态，不能保留！' where not exists (
        select 1 from tb_zl_fczlb where fds_fcbm = :unit and fdb_scbs = 0 and fds_fczt = '0');
end;

create rule new_sale_needs_free_unit before insert on tb_xs_xsdjb
when (new.fdb_scbs = 0 and new.fds_xszt <> '1') begin
    call require_unit_for_sale(new.fds_fcbm, new.fds_yybm);
end;

-- The same holds for a sale that moves to another unit or comes back to life.
create rule changed_sale_needs_free_unit before update of fds_fcbm, fds_xszt, fdb_scbs on tb_xs_xsdjb
when (new.fdb_scbs = 0 and new.fds_xszt <> '1'
      and (old.fdb_scbs <> 0 or old.fds_xszt = '1' or coalesce(new.fds_fcbm, '') <> coalesce(old.fds_fcbm, ''))) begin
    call require_unit_for_sale(new.fds_fcbm, new.fds_yybm);
end;

create rule new_sale_takes_unit after insert on tb_xs_xsdjb
when (new.fdb_scbs = 0 and new.fds_xszt <> '1') begin
    call restate(new.fds_fcbm);
end;

create rule sale_frees_unit after update of fds_fcbm, fds_xszt, fdb_scbs on tb_xs_xsdjb
when (old.fdb_scbs = 0 and old.fds_xszt <> '1'
      and (new.fdb_scbs <> 0 or new.fds_xszt = '1' or new.fds_fcbm <> old.fds_fcbm)) begin
    call restate(old.fds_fcbm);
end;

create rule changed_sale_takes_unit after update of fds_fcbm, fds_gmfs, fds_xszt, fdb_scbs on tb_xs_xsdjb
when (new.fdb_scbs = 0 and new.fds_xszt <> '1'
      and (old.fdb_scbs <> 0 or old.fds_xszt = '1' or new.fds_fcbm <> old.fds_fcbm
           or coalesce(new.fds_gmfs, '') <> coalesce(old.fds_gmfs, ''))) begin
    call restate(new.fds_fcbm);
end;

-- The first sale that takes a reservation over ends its hold, which may be on another unit than the one sold.
create macro end_hold() begin
    call restate((select fds_fcbm from tb_xs_yydjb
                  where fds_yybm = new.fds_yybm and fdb_scbs = 0 and fds_yyzt <> '1' and not exists (
                      select 1 from tb_xs_xsdjb where fds_yybm = new.fds_yybm and fds_xsdjh <> new.fds_xsdjh)));
end;

create rule take_over_ends_hold after insert on tb_xs_xsdjb when (new.fds_yybm <> '') begin
    call end_hold();
end;

-- A sale that is linked to another reservation ends that one's hold, and gives the former one's back.
create rule relinked_sale_moves_hold after update of fds_yybm on tb_xs_xsdjb
when (new.fds_yybm <> old.fds_yybm) begin
    call restate((select fds_fcbm from v_xs_blfc where fds_yybm = old.fds_yybm));
    call end_hold();
end;

create rule new_hold_needs_free_unit before insert on tb_xs_yydjb
when (new.fds_fcbm <> '' and new.fdb_scbs = 0 and new.fds_yyzt <> '1') begin
    call require_unit_to_hold(new.fds_fcbm);
end;

-- A reservation that a sale has taken over holds nothing, whatever unit it names.
create rule changed_hold_needs_free_unit before update of fds_fcbm, fds_yyzt, fdb_scbs on tb_xs_yydjb
when (new.fds_fcbm <> '' and new.fdb_scbs = 0 and new.fds_yyzt <> '1'
      and (old.fdb_scbs <> 0 or old.fds_yyzt = '1' or new.fds_fcbm <> coalesce(old.fds_fcbm, ''))
      and not exists (select 1 from tb_xs_xsdjb where fds_yybm = new.fds_yybm)) begin
    call require_unit_to_hold(new.fds_fcbm);
end;

create rule new_reservation_holds_unit after insert on tb_xs_yydjb when (new.fds_fcbm <> '') begin
    call restate((select fds_fcbm from v_xs_blfc where fds_yybm = new.fds_yybm));
end;

-- A reservation that a sale has taken over holds nothing, so it frees nothing either.
create rule reservation_frees_unit after update of fds_fcbm, fds_yyzt, fdb_scbs on tb_xs_yydjb
when (old.fds_fcbm <> '' and old.fdb_scbs = 0 and old.fds_yyzt <> '1'
      and (new.fdb_scbs <> 0 or new.fds_yyzt = '1' or coalesce(new.fds_fcbm, '') <> old.fds_fcbm)) begin
    call restate((select old.fds_fcbm where not exists (select 1 from tb_xs_xsdjb where fds_yybm = old.fds_yybm)));
end;

create rule changed_reservation_holds_unit after update of fds_fcbm, fds_yyzt, fdb_scbs on tb_xs_yydjb
when (old.fdb_scbs <> 0 or old.fds_yyzt = '1' or new.fds_fcbm <> coalesce(old.fds_fcbm, '')) begin
    call restate((select fds_fcbm from v_xs_blfc where fds_yybm = new.fds_yybm));
end;
