#pragma once

#include "platform/core/decimal.h"

#include <QDate>
#include <map>
#include <span>
#include <vector>

// How a payment method turns a sale into dated amounts. An invalid date is a date that is not known.

// One step of a payment method: so long after one event, so much of a fee falls due, which is another event.
struct PaymentEvent {
    enum class Unit { days, weeks, months };

    QString code;
    // Codes of start_event.
    QString starts_from, ends_with;
    QDate given_date;
    int interval = 0;
    Unit unit = Unit::days;

    QString fee, summary;
    // An amount_mode: it says whether `figure` is an amount, a percentage or a price per square metre.
    QString mode;
    Decimal figure, added_before, added_after;
};

// What the amounts and dates of one sale are worked out from.
struct SaleTerms {
    Decimal total, gross_area, net_area;
    Decimal loan_tenths, loan_unit;
    bool by_instalments = false;
    // The date of the sale and those of its building, by start_event.
    std::map<QString, QDate> dates;
};

struct ScheduleLine {
    // The event that it comes from; empty when it was added by hand.
    QString event;
    QString fee, summary;
    QDate due;
    Decimal amount, paid;
    bool withdrawn = false;

    bool operator==(const ScheduleLine&) const = default;
};

// Down payment, loan and instalments: the fees that must add up to the sale's total.
bool is_part_of_price(const QString& fee);

// What one event asks for, to the cent. A loan is cut down to whole tenths of the total and to a multiple of its unit.
Decimal wf_getysje(const PaymentEvent& event, const SaleTerms& terms, Decimal loan);

// The sale's schedule, given the `lines` that it has. Those keep their places and their paid amounts: each takes over
// one event of its fee and summary, or else is withdrawn, unless it was added by hand. The other events follow.
std::vector<ScheduleLine> plan_payments(const SaleTerms& terms, std::span<const PaymentEvent> events,
                                        std::vector<ScheduleLine> lines = {});
