-- Most lists filter the super user by his grants like anyone else, yet the rights window never lists him.
create rule super_user_gets_project after insert on tb_zl_xmb begin
    insert into tb_gy_xmsqb (fds_bm, fds_czybm, fds_xmbm, fds_ywdbm)
    select '00000000' || new.fds_xmbm, '00000000', new.fds_xmbm, new.fds_ywdbm
    where not exists (select 1 from tb_gy_xmsqb where fds_bm = '00000000' || new.fds_xmbm);
end;
