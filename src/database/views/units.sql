-- Live units with the names of their project and building.
create view v_tb_zl_fczlb as
select unit.*, project.fds_xmmc, building.fds_dlmc, building.fds_dldh
from tb_zl_fczlb unit
left join tb_zl_xmb project on project.fds_xmbm = unit.fds_xmbm
left join tb_zl_dlb building on building.fds_dlbm = unit.fds_dlbm
where unit.fdb_scbs = 0;

-- The reservations that hold a unit: live ones that no sale, not even a cancelled one, has taken over.
create view v_xs_blfc as
select fds_yybm, fds_fcbm
from tb_xs_yydjb
where fdb_scbs = 0 and fds_yyzt <> '1' and fds_fcbm <> ''
  and not exists (select 1 from v_xs_yyzx where v_xs_yyzx.fds_yybm = tb_xs_yydjb.fds_yybm);
