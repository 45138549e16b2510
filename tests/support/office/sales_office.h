#pragma once

#include "samples/records.h"
#include "support/invariants/invariants.h"
#include "support/office/office.h"

// An office that is ready to sell one building of 滨江花园, with the super user at the desk:
//
//     unit(n)   room    type     gross  net   a square metre   total
//     1         1-101   A户型    100    80    10,000           1,000,000
//     2         1-102   B户型    120    96    10,000           1,200,000
//     3, 4      1-201, 1-202                  10,500           1,050,000  1,260,000
//     5, 6      1-301, 1-302                  11,000           1,100,000  1,320,000
//     7, 8      1-401, 1-402                  11,500           1,150,000  1,380,000
//
// Each sale type has three payment methods, none with a discount: 一次性付款 (all in 7 days), 按揭 (30% in 7 days, the
// loan 30 days later) and 分期付款 (30% in 7 days, then 30%, 30% and 10% every 90 days).
// samples/records.h has the makers of further projects, buildings, units and staff.
class SalesOffice : public Office {
protected:
    SalesOffice();

    // Everyone's default project, and its 1号楼.
    static inline const QString project = "001001", building = "001001001";
    static inline const QString type_a = "000001", type_b = "000002";
    // 一期认购: 20,000 of earnest money holds a unit for 7 days.
    static inline const QString subscription_item = "00100101";
    // XS01 王芳 has every right of sales and customers but the audit's. She sees everyone's records, and may give up to
    // 200 off a square metre, 5% and 10,000 off the total.
    static inline const QString salesperson = "00100001";
    // CW01 李静 has every right of finance, and an enabled book of the receipts 0000001 to 0000100.
    static inline const QString cashier = "00100002";

    static QString unit(int number);
    // Picks a unit of 滨江花园 through the sale form's unit button.
    void pick_unit(const QString& room);
    static QString method(const QString& type, const QString& mode);

    // These return the new key: 00000001, C000000001, D000000001, E000000001 at first. All is dated today.
    static QString add_customer(const QString& name = "张三", const Fields& more = {});
    static QString add_reservation(const QString& customer, const QString& held_unit = "", const Fields& more = {});
    // A contract paid in one sum, unless `sale` says otherwise: {.type = sale_type::ordered, .reservation = held}
    static QString add_sale(const QString& customer, const QString& sold_unit, const sample::Sale& sale = {});
    static QString add_receipt(const QString& deal, const Decimal& amount, const sample::Payment& payment = {});
    // The offer 00100001 春节换购, on which points are spent from yesterday to the end of today, 300 at a time.
    static void add_offer();
    // A line of `fee` owing `amount` on the schedule of `sale`, keyed the sale's number and `suffix`.
    static QString add_line(const QString& sale, const QString& suffix, const QString& fee, const Decimal& amount);
    // In place of the schedule of `sale`, lines of 分期款 of these amounts, keyed 101, 102 and so on after its number.
    static void replace_schedule(const QString& sale, const std::vector<Decimal>& amounts);
    // A receipt in cash, dated `day`, on the next form of the cashier's book, that pays `amount` on the sale's schedule
    // line `line` alone, as the cashier's window writes one; it is refused as she would be.
    static QString take_on_line(const QString& line, const Decimal& amount, const QDate& day);
};
