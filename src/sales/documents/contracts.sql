-- Until it is signed, a contract is made out to whoever the buyer is now.
create rule unsigned_contract_follows_buyer after update of fds_khbm on tb_xs_xsdjb
when (new.fds_khbm <> old.fds_khbm and new.fds_hth = '') begin
    update tb_xs_htb
    set fds_khbm = new.fds_khbm, fds_ht36 = (select fds_khmc from tb_kh_khzlb where fds_khbm = new.fds_khbm)
    where fds_xsdjh = new.fds_xsdjh;
end;
