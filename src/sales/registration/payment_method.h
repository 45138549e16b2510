#pragma once

#include "platform/core/value.h"
#include "sales/registration/pricing.h"
#include "sales/registration/schedule.h"

// A stored payment method, as a sale uses it.
struct PaymentMethod {
    // A purchase_mode.
    QString kind;
    Discount on_unit_price, on_total;
    Value loan_tenths, loan_years;
    Decimal loan_unit;
    std::vector<PaymentEvent> events;

    // One that is not there gives no discount and has no events.
    static PaymentMethod read(const QString& code);
};

// The handover and completion dates of the unit's building, by start_event; invalid where they are not set.
std::map<QString, QDate> building_dates(const QString& unit);

// Refuses a method that counts from a date which the unit's building does not have yet.
void wf_fkfsjc(const PaymentMethod& method, const QString& unit);
