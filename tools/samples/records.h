#pragma once

#include "database/codes.h"
#include "platform/db/database.h"
#include "sales/registration/payment_method.h"

#include <map>
#include <optional>

// Writes an office's records without its windows, through the real schema and rules. Each maker returns the new key.
// `more` adds columns to the record, or replaces what the maker would have put there.
namespace sample {

// The site's parameters, and the super user with an empty password.
void set_up_site();
// Fills the operator globals, as the login does.
void sit_down(const QString& operator_code);

// He holds just these rights, and has an empty password.
QString add_operator(const QString& number, const QString& name, const QStringList& rights, const Fields& more = {});
// Every right under these groups or modules ("02", "0402"), and the groups above them.
QStringList rights_under(const QStringList& modules);
// With `own` it becomes his default project.
void grant_project(const QString& operator_code, const QString& project, bool own = true);
// His eleven discount limits. He may change the sale's columns that `highest` names, up to that value, and no other.
void add_limits(const QString& operator_code, const std::map<QString, Decimal>& highest = {});
// An enabled book of receipts, numbered from `first` (0000001).
QString add_receipt_book(const QString& cashier, int forms, int first = 1);

QString add_project(const QString& short_code, const QString& name, const Fields& more = {});
QString add_building(const QString& project, int number, const Fields& more = {});

// A fifth of its gross area, which it is priced on, is shared.
struct UnitType {
    QString name;
    Decimal area;
    QString layout;
    QString property_type = property_type::dwelling;
    // Given by add_unit_type.
    QString code;
};
UnitType add_unit_type(const QString& project, UnitType type);

// Its room number is building-floor and place: 1-302.
struct Unit {
    int building_number = 1, floor = 1, place = 1;
    Decimal unit_price;
};
QString add_unit(const QString& building, const UnitType& type, const Unit& unit, const Fields& more = {});

// The standard methods with their events: one for each sale type and purchase mode. None gives a discount.
void add_payment_methods(const QString& project, const QString& property_type);
QString payment_method(const QString& project, const QString& property_type, const QString& type, const QString& mode);
QString add_subscription_item(const QString& project, const QString& name, const Decimal& earnest_money, int days_held);

QString add_customer(const QString& project, const QString& salesperson, const QString& name, const Fields& more = {});
QString add_visit(const QString& customer, QDate day, const Fields& more = {});
// A questionnaire of the project that a dozen of its customers answered from `day` on, and an event that half of them
// came to, of that name.
void add_questionnaire_and_event(const QString& project, QDate day, const QString& event_name = "开盘活动");
// By the customer's salesperson. It holds `unit`, unless that is empty.
QString add_reservation(const QString& customer, const QString& item, const QString& unit, QDate day,
                        const Fields& more = {});

struct Sale {
    QString type = sale_type::contracted;
    QString mode = purchase_mode::lump_sum;
    // The one that it takes over.
    QString reservation;
    // Today, unless given.
    QDate day;
    Fields more;
};
// Sells as the sale window does, by the customer's salesperson: at the list price less the discounts of the method
// for the sale's type and mode and the buyer's membership, with the loan that the method grants and the schedule that
// it plans. Its schedule lines are keyed <sale>001, <sale>002 ...
QString add_sale(const QString& customer, const QString& unit, const Sale& sale = {});

// Makes many sales as add_sale does, reading each payment method, project and building only once: the office must
// not change them meanwhile.
class Seller {
public:
    QString add_sale(const QString& customer, const QString& unit, const Sale& sale = {});

private:
    const PaymentMethod& method(const QString& code);
    const PriceRules& rules(const QString& project);
    const std::map<QString, QDate>& dates(const QString& building, const QString& unit);

    std::map<QString, PaymentMethod> methods_;
    std::map<QString, QString> method_codes_;
    std::map<QString, PriceRules> rules_;
    std::map<QString, std::map<QString, QDate>> dates_;
    std::optional<bool> amount_off_first_;
};

struct Payment {
    // Today, unless given.
    QDate day;
    QString method = settlement_method::cash;
    Fields more;
};
// On the next form of the cashier's book. It pays the deal's open lines in order; the last takes whatever is left.
QString add_receipt(const QString& cashier, const QString& deal, const Decimal& amount, const Payment& payment = {});

} // namespace sample
