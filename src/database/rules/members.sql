-- The time of entry is the server's, whatever a desk sends.
create rule member_type_entered after insert on tb_kh_hylxb begin
    update tb_kh_hylxb set fdd_srsj = now() where fds_hylxbm = new.fds_hylxbm;
end;

create rule membership_entered after insert on tb_kh_rhdjb begin
    update tb_kh_rhdjb set fds_srsj = now() where fds_hybm = new.fds_hybm;
end;

create rule redemption_offer_entered after insert on tb_kh_hghdb begin
    update tb_kh_hghdb set fdd_srsj = now() where fds_hdbm = new.fds_hdbm;
end;

create rule redemption_entered after insert on tb_kh_jfhgb begin
    update tb_kh_jfhgb set fdd_srsj = now() where fds_hgbm = new.fds_hgbm;
end;
