-- The penalty of a refund, unit change or resale (fdn_tffj) is money that the cancelled sale still owes, apart from
-- its price: it is billed on the sale's schedule as the fee item penalty (违约金) of v_zl_kxdm, as a title bills its
-- fees, and the cashier takes it on the cancelled sale, which takes no more house money.
create rule new_penalty_is_owed after insert on tb_xs_thfjlb begin
    call title_owes((select fds_ejfybm from v_zl_kxdm where fds_kx = 'penalty'), new.fdn_tffj);
end;

create rule changed_penalty_is_owed after update of fdn_tffj on tb_xs_thfjlb begin
    call title_owes((select fds_ejfybm from v_zl_kxdm where fds_kx = 'penalty'), new.fdn_tffj);
end;
