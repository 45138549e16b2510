#pragma once

#include "platform/core/value.h"

#include <span>

// What one event of a payment method asks to be paid.
struct EventCharge {
    QString fee;
    // One of amount_mode.
    QString mode;
    Decimal figure;
};

// Throws Refusal unless these events pay for a unit: one down payment, for a mortgage one loan and a unit to round it
// to, and shares of the price that make exactly 100.
void wf_eventcheck(std::span<const EventCharge> events, bool mortgage, int loan_rounding);

// When an event falls due. The two events are given by their names.
struct EventPeriod {
    QString start_code, start;
    QDate given_date;
    int length = 0;
    // 1 days, 2 weeks, 3 months.
    int unit = 1;
    QString end;
};

// 自销售日期起7天内缴付首期房款, cut to what its column holds.
QString event_summary(const EventPeriod& period);

// The fee item that an end event stands for; empty for most.
QString fee_of_end_event(const QString& end_event);
