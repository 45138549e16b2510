#include "database/fee_items.h"

#include "database/codes.h"
#include "platform/datawindow/functions.h"
#include "platform/db/database.h"

#include <map>

namespace {

// The code of a fee item by the name that v_zl_kxdm gives it in fds_kx, for a definition's expressions, which are
// worked out on the desk and so cannot read the view: fee_item('down_payment') is fee::down_payment. Null for any
// other name.
const std::map<QString, QString>& named_items() {
    static const std::map<QString, QString> items{
        {"down_payment", fee::down_payment},
        {"mortgage_loan", fee::mortgage_loan},
        {"second_instalment", fee::second_instalment},
        {"balance", fee::balance},
        {"area_difference", fee::area_difference},
        {"instalment", fee::instalment},
        {"entry_fee", fee::entry_fee},
        {"collected", fee::collected},
        {"maintenance_fund", fee::maintenance_fund},
        {"penalty", fee::penalty},
        {"earnest_money", fee::earnest_money},
        {"deposit", fee::deposit},
        {"booking_deposit", fee::booking_deposit},
    };
    return items;
}

// is_deposit(fds_ejfybm) is 1 for a deposit (deposit_items()) and 0 for any other item.
const bool registered = register_function("fee_item",
                                          [](const Values& arguments) {
                                              const auto found = named_items().find(arguments.at(0).text());
                                              return found == named_items().end() ? Value() : Value(found->second);
                                          }) &&
                        register_function("is_deposit", [](const Values& arguments) {
                            return Value(deposit_items().contains(arguments.at(0).text()));
                        });

} // namespace

const QStringList& deposit_items() {
    // The view ships with the program, and every office it opens holds the same one: one read serves them all.
    static const QStringList items =
        sqlca.texts("select fds_ejfybm from v_zl_kxdm where fdb_dj = 1 order by fds_ejfybm"_sql);
    return items;
}
