// A sale entered without a screen, as the sale window enters it.

#pragma once

#include "platform/core/error.h"
#include "sales/registration/sale_entry.h"

#include <functional>

// What is refused, or "" when `action` runs to its end.
inline QString refusal_of(const std::function<void()>& action) {
    try {
        action();
        return "";
    } catch (const Refusal& refusal) {
        return refusal.text();
    }
}

// A desk without a screen.
struct Clerk {
    DataStore customer{"d_xs_xsdj_kh"}, sale{"d_xs_xsdjb_detail"}, schedule{"d_xs_fksjb_sheet"};
    SaleEntry entry{customer, sale, schedule};

    QString enter(const QString& column, const Value& value) {
        return refusal_of([&] { sale.current().enter(column, value); });
    }
    QString save() {
        return refusal_of([&] { entry.save(); });
    }
    Values due() const { return schedule.column_values("fdn_ysje"); }
};
