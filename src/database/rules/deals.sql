-- Forms start a deal's state as the empty text; readers look for '0'.
create rule sale_starts_live after insert on tb_xs_xsdjb when (new.fds_xszt = '') begin
    update tb_xs_xsdjb set fds_xszt = '0' where fds_xsdjh = new.fds_xsdjh;
end;

create rule sale_stays_live after update of fds_xszt on tb_xs_xsdjb when (new.fds_xszt = '') begin
    update tb_xs_xsdjb set fds_xszt = '0' where fds_xsdjh = new.fds_xsdjh;
end;

create rule reservation_starts_live after insert on tb_xs_yydjb when (new.fds_yyzt = '') begin
    update tb_xs_yydjb set fds_yyzt = '0' where fds_yybm = new.fds_yybm;
end;

create rule reservation_stays_live after update of fds_yyzt on tb_xs_yydjb when (new.fds_yyzt = '') begin
    update tb_xs_yydjb set fds_yyzt = '0' where fds_yybm = new.fds_yybm;
end;

-- A sale is refunded, changed or resold once, while it is live; a second desk is told so.
create rule change_needs_live_sale before insert on tb_xs_thfjlb begin
    refuse '该销售记录已经退房，不能进行此项操作！' where not exists (
        select 1 from tb_xs_xsdjb where fds_xsdjh = new.fds_xsdjh and fdb_scbs = 0 and fds_xszt <> '1');
end;

-- A refund, unit change or resale cancels its sale, which frees the unit; a resale's new sale takes it again in the
-- same transaction. The sale's schedule and money stay as they are.
create rule change_cancels_sale after insert on tb_xs_thfjlb begin
    update tb_xs_xsdjb set fds_xszt = '1' where fds_xsdjh = new.fds_xsdjh;
end;

create rule sold_reservation_stays before update of fds_yyzt, fdb_scbs on tb_xs_yydjb
when (old.fds_yyzt <> '1' and old.fdb_scbs = 0 and (new.fds_yyzt = '1' or new.fdb_scbs <> 0)) begin
    refuse '该预约已转销售，不能退单或删除！' where exists (
        select 1 from tb_xs_xsdjb where fds_yybm = old.fds_yybm and fdb_scbs = 0 and fds_xszt <> '1');
end;

-- A deal's schedule lines follow a change of its customer.
create macro hand_lines_to(deal, customer) begin
    update tb_xs_fksjb set fds_khbm = :customer where fds_djbh = :deal and coalesce(fds_khbm, '') <> :customer;
end;

create rule sale_lines_follow_customer after update of fds_khbm on tb_xs_xsdjb begin
    call hand_lines_to(new.fds_xsdjh, new.fds_khbm);
end;

create rule reservation_lines_follow_customer after update of fds_khbm on tb_xs_yydjb begin
    call hand_lines_to(new.fds_yybm, new.fds_khbm);
end;

create rule membership_lines_follow_customer after update of fds_khbm on tb_kh_rhdjb begin
    call hand_lines_to(new.fds_hybm, new.fds_khbm);
end;
