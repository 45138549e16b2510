-- The money kinds, one row for each fee item (tb_zl_ejfyb), deleted ones included. This is the one place that types
-- the fee items and types that mean something to the program (database/codes.h names the same codes for C++, and
-- rows/fees.sql ships them): every view, rule and report that picks money by its kind or by its item joins this view
-- on fds_ejfybm, or finds an item's code here by fds_kx.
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
-- cancelled deal takes no more of it.
create view v_zl_kxzl as
select fds_ejfybm, fds_kx, fds_zl,
       case when fds_zl in ('price', 'area') then 1 else 0 end as fdb_fk,
       case when fds_zl in ('price', 'area', 'earnest', 'entry') then 1 else 0 end as fdb_jyk
from (select fds_ejfybm, fds_kx,
             case when fds_kx = 'area_difference' then 'area'
                  when fds_kx = 'entry_fee' then 'entry'
                  when fds_kx in ('deposit', 'booking_deposit') or fds_yjfybm = '000001' then 'price'
                  when fds_kx = 'collected' then 'collected'
                  when fds_kx = 'maintenance_fund' then 'fund'
                  when fds_kx = 'earnest_money' then 'earnest'
                  else 'other' end as fds_zl
      from (select fds_ejfybm, fds_yjfybm,
                   case fds_ejfybm
                       when '000001001' then 'down_payment'
                       when '000001002' then 'mortgage_loan'
                       when '000001003' then 'second_instalment'
                       when '000001004' then 'balance'
                       when '000001005' then 'area_difference'
                       when '000001006' then 'instalment'
                       when '000001007' then 'entry_fee'
                       when '000002003' then 'collected'
                       when '000002006' then 'maintenance_fund'
                       when '000003001' then 'penalty'
                       when '000004001' then 'earnest_money'
                       when '000004002' then 'deposit'
                       when '000004003' then 'booking_deposit'
                       else '' end as fds_kx
            from tb_zl_ejfyb) named) kinds;
