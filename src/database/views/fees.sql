-- The fee items that mean something to the program, and the kind of each one's money. This is the one place that types
-- their codes (database/codes.h names the same codes for C++): rows/fees.sql ships the items and their types from
-- v_zl_kxdm, and every view, rule and report that picks money by its kind or by its item joins v_zl_kxzl on
-- fds_ejfybm, or finds an item's code there by fds_kx.
--
-- fds_kx names an item that a rule or a report knows by itself, as codes.h does: down_payment, mortgage_loan,
-- second_instalment, balance, instalment, area_difference, entry_fee, collected, maintenance_fund, earnest_money,
-- deposit, booking_deposit, penalty; any other item has ''.
-- fds_zl is the kind of its money:
--   price      the price's own instalments and deposits: every item of the fee type 房款 but the area difference and the
--              entry fee, and the deposit and the booking deposit
--   area       the area difference that a title bills
--   collected  what is collected for the buyer, the deed tax and fees, which a title bills
--   fund       the maintenance fund, which a title bills
--   earnest    a reservation's earnest money
--   entry      a member's entry fee
--   other      anything else: a penalty, a fee that an office adds
-- fdb_fk is 1 for house money (房款), the price and the area difference: what v_cw_hkmx counts and commission by a
-- unit's ratio is paid on. fdb_jyk is 1 for the deal's own money, house money, earnest money and entry fees: a
-- cancelled deal takes no more of it. fdb_dj, which v_zl_kxdm has too, is 1 for a deposit, the deposit (定金) and the
-- booking deposit (订金): part of the price paid ahead, which counts as paid on the price but not as due beside it. A
-- query that wants the deposits alone finds them in v_zl_kxdm, which PostgreSQL plans quicker than v_zl_kxzl
-- (docs/speed.md gives the figures).
create view v_zl_kxdm as
with named (fds_ejfybm, fds_kx, fds_zl) as (values
    ('000001001', 'down_payment', 'price'),
    ('000001002', 'mortgage_loan', 'price'),
    ('000001003', 'second_instalment', 'price'),
    ('000001004', 'balance', 'price'),
    ('000001005', 'area_difference', 'area'),
    ('000001006', 'instalment', 'price'),
    ('000001007', 'entry_fee', 'entry'),
    ('000002003', 'collected', 'collected'),
    ('000002006', 'maintenance_fund', 'fund'),
    ('000003001', 'penalty', 'other'),
    ('000004001', 'earnest_money', 'earnest'),
    ('000004002', 'deposit', 'price'),
    ('000004003', 'booking_deposit', 'price'))
select fds_ejfybm, fds_kx, fds_zl, case when fds_kx in ('deposit', 'booking_deposit') then 1 else 0 end as fdb_dj
from named;

-- One row for each fee item of tb_zl_ejfyb, deleted ones included. An item that is not named takes the kind price
-- under the fee type of the down payment (房款), and other elsewhere.
create view v_zl_kxzl as
select fds_ejfybm, fds_kx, fds_zl,
       case when fds_zl in ('price', 'area') then 1 else 0 end as fdb_fk,
       case when fds_zl in ('price', 'area', 'earnest', 'entry') then 1 else 0 end as fdb_jyk, fdb_dj
from (select item.fds_ejfybm, coalesce(named.fds_kx, '') as fds_kx,
             coalesce(named.fds_zl,
                      case when item.fds_yjfybm = (select substr(fds_ejfybm, 1, 6) from v_zl_kxdm
                                                   where fds_kx = 'down_payment')
                           then 'price' else 'other' end) as fds_zl,
             coalesce(named.fdb_dj, 0) as fdb_dj
      from tb_zl_ejfyb item left join v_zl_kxdm named on named.fds_ejfybm = item.fds_ejfybm) kinds;
