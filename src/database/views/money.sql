-- Receipt lines with their receipt, in every state.
create view v_tb_cw_skmx as
select receipt.*, line.fds_skmxbm, line.fds_sjbm, line.fds_ejfybm, line.fdn_mxje, line.fds_skzy
from tb_cw_skmx line join tb_cw_skzd receipt on receipt.fds_sklsh = line.fds_sklsh;

-- Arrears: the live lines of live deals on which something is still owed. A deposit stays on its own line but is part
-- of the price, so here it counts as paid on the first down payment; else a buyer who has paid in full would be dunned.
-- A reservation's earnest money is owed only until a sale takes the reservation over (v_xs_yyzx).
-- The last three columns are the account, a mark for returned deposits and the month, which text messages go by.
create view v_cw_qkmxb as
select fds_sjbm, fds_djbh, fds_khbm, fds_fcbm, fds_xmbm, fds_xsybm, fds_ejfybm, fds_sjzy, fdd_ysrq, fdn_ysje,
       round(fdn_yfje + deposit, 2) as fdn_yfje, round(fdn_sqje - deposit, 2) as fdn_sqje,
       fds_khbm as fds_zhbm, 0 as fdb_thyj, substr(cast(fdd_ysrq as text), 1, 7) as fds_yf
from (
    select line.*,
           case when line.fds_ejfybm = (select fds_ejfybm from v_zl_kxdm where fds_kx = 'down_payment')
                 and line.fds_sjbm = (
                    select min(other.fds_sjbm) from tb_xs_fksjb other
                    where other.fds_djbh = line.fds_djbh and other.fds_ejfybm = line.fds_ejfybm and other.fdb_scbs = 0)
                then (select coalesce(sum(other.fdn_yfje), 0) from tb_xs_fksjb other
                      where other.fds_djbh = line.fds_djbh
                        and other.fds_ejfybm in (select fds_ejfybm from v_zl_kxdm where fdb_dj = 1))
                else 0 end as deposit
    from tb_xs_fksjb line
    where line.fdb_scbs = 0 and line.fdn_sqje > 0
      and (exists (select 1 from tb_xs_xsdjb where fds_xsdjh = line.fds_djbh and fdb_scbs = 0 and fds_xszt <> '1')
           or exists (select 1 from tb_xs_yydjb where fds_yybm = line.fds_djbh and fdb_scbs = 0 and fds_yyzt <> '1'
                      and not exists (select 1 from v_xs_yyzx where fds_yybm = line.fds_djbh))
           or exists (select 1 from tb_kh_rhdjb where fds_hybm = line.fds_djbh and fdb_scbs = 0 and fds_hyzt <> '1'))
) unpaid
where round(fdn_sqje - deposit, 2) > 0;

-- What each schedule line still owes, as the cashier is offered it: its outstanding amount, but on a reservation that a
-- sale has taken over (v_xs_yyzx), which the arrears leave out, nothing, while what was overpaid stays to be given back.
create view v_cw_sqje as
select line.fds_sjbm, line.fds_djbh,
       case when line.fdn_sqje > 0 and exists (select 1 from v_xs_yyzx where fds_yybm = line.fds_djbh) then 0
            else line.fdn_sqje end as fdn_sqje
from tb_xs_fksjb line;

-- House money: what sale receipts took on the price and on the area difference (the fee items of v_zl_kxzl with
-- fdb_fk 1), one row for each receipt line with its item's kind, on its receipt's day of payment and under its
-- project. A refund mirrors its receipt with every amount negated and takes the money back on its own day. A void
-- undoes a receipt as if it had never been written, so neither stands here. Every report of house money adds these
-- rows up; one of the price alone keeps those of the kind price, and the receipts report, of every kind, reads the
-- receipts themselves.
create view v_cw_hkmx as
select receipt.fds_sklsh, receipt.fds_sjh, receipt.fds_sjzt, receipt.fds_tflsh, receipt.fds_djbh, receipt.fds_fcbm,
       receipt.fds_xmbm, receipt.fdd_sfrq, line.fds_skmxbm, line.fds_sjbm, schedule.fds_ejfybm, line.fdn_mxje,
       (select kind.fds_zl from v_zl_kxzl kind where kind.fds_ejfybm = schedule.fds_ejfybm) as fds_zl
from tb_cw_skmx line
join tb_cw_skzd receipt on receipt.fds_sklsh = line.fds_sklsh
join tb_xs_fksjb schedule on schedule.fds_sjbm = line.fds_sjbm
where receipt.fds_sklx = 'D' and receipt.fds_sjzt <> '2'
  -- Written as a test of each line rather than as a join, so that PostgreSQL does not take house money for a rarity.
  and (schedule.fds_ejfybm in (select fds_ejfybm from v_zl_kxzl where fdb_fk = 1)) is true
  and not exists (select 1 from tb_cw_skzd void
                  where void.fds_tflsh = receipt.fds_sklsh and void.fds_sjzt = '2' and void.fds_tflsh <> '');
