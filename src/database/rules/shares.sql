-- Reports credit salesmen through their shares, so a sale without any goes wholly to its salesman.
create macro credit_salesman() begin
    insert into tb_xs_xsyfcb (fds_bm, fds_sjbm, fds_sjlx, fds_xsybm, fdn_fpbl, fds_czybm, fds_ywdbm)
    select new.fds_xsdjh || new.fds_xsybm, new.fds_xsdjh, 'D', new.fds_xsybm, 100, new.fds_czybm, new.fds_ywdbm
    where new.fds_xsybm <> '' and not exists (select 1 from tb_xs_xsyfcb where fds_sjbm = new.fds_xsdjh);
end;

-- A lone share of 100 follows a change of salesman; a real split does not.
create macro move_lone_share(deal) begin
    update tb_xs_xsyfcb set fds_bm = :deal || new.fds_xsybm, fds_xsybm = new.fds_xsybm
    where fds_sjbm = :deal and fdn_fpbl = 100 and (select count(*) from tb_xs_xsyfcb where fds_sjbm = :deal) = 1;
end;

create rule new_sale_is_shared after insert on tb_xs_xsdjb begin
    insert into tb_xs_xsyfcb (fds_bm, fds_sjbm, fds_sjlx, fds_xsybm, fdn_fpbl, fds_czybm, fds_ywdbm)
    select new.fds_xsdjh || fds_xsybm, new.fds_xsdjh, 'D', fds_xsybm, fdn_fpbl, new.fds_czybm, new.fds_ywdbm
    from tb_xs_xsyfcb where new.fds_yybm <> '' and fds_sjbm = new.fds_yybm;

    call credit_salesman();
end;

create rule sale_share_follows_salesman after update of fds_xsybm on tb_xs_xsdjb
when (new.fds_xsybm <> '' and new.fds_xsybm <> coalesce(old.fds_xsybm, '')) begin
    call move_lone_share(new.fds_xsdjh);
    call credit_salesman();
end;

create rule reservation_share_follows_salesman after update of fds_xsybm on tb_xs_yydjb
when (new.fds_xsybm <> '' and new.fds_xsybm <> coalesce(old.fds_xsybm, '')) begin
    call move_lone_share(new.fds_yybm);
end;
