#include "sales/registration/schedule.h"

#include "customers/titles/loan.h"
#include "database/codes.h"

#include <algorithm>

namespace {

using Events = std::span<const PaymentEvent>;
using Lines = std::vector<ScheduleLine>;

constexpr int usual_loan_unit = 1000;

Decimal loan_of(const SaleTerms& terms) {
    const Decimal unit = terms.loan_unit.is_zero() ? usual_loan_unit : terms.loan_unit;
    return loan_on(terms.total, terms.loan_tenths.truncate(), unit);
}

Decimal exact_amount(const PaymentEvent& event, const SaleTerms& terms, Decimal loan) {
    if (event.mode == amount_mode::fixed)
        return event.added_before + event.figure + event.added_after;
    if (event.mode == amount_mode::share_of_price)
        return event.fee == fee::mortgage_loan ? loan_of(terms) : terms.total * event.figure / 100;
    if (event.mode == amount_mode::share_of_loan)
        return loan * event.figure / 100;
    if (event.mode == amount_mode::per_gross_area)
        return (event.added_before + terms.gross_area) * event.figure + event.added_after;
    if (event.mode == amount_mode::per_net_area)
        return (event.added_before + terms.net_area) * event.figure + event.added_after;
    return event.figure;
}

QDate after_interval(QDate start, const PaymentEvent& event) {
    const int length = std::max(event.interval, 0);
    if (event.unit == PaymentEvent::Unit::months)
        return start.addMonths(length);
    return start.addDays(event.unit == PaymentEvent::Unit::weeks ? 7 * length : length);
}

// An event starts on a known date, or when another falls due. Events that wait for each other have no date.
QDate due_date(const PaymentEvent& event, const SaleTerms& terms, Events events, std::size_t steps_back = 0) {
    if (event.starts_from == start_event::given_date)
        return after_interval(event.given_date, event);
    if (const auto known = terms.dates.find(event.starts_from); known != terms.dates.end())
        return after_interval(known->second, event);
    const auto earlier = std::ranges::find(events, event.starts_from, &PaymentEvent::ends_with);
    if (event.starts_from.isEmpty() || earlier == events.end() || steps_back == events.size())
        return {};
    return after_interval(due_date(*earlier, terms, events, steps_back + 1), event);
}

// Of the `free` lines with that fee and summary: the event's own, else one that has money on it, else the first.
ScheduleLine* take_line_for(const PaymentEvent& event, std::vector<ScheduleLine*>& free) {
    const auto fits = [&](const ScheduleLine* line) {
        return line->fee == event.fee && line->summary == event.summary;
    };
    const auto best = std::ranges::max_element(free, {}, [&](const ScheduleLine* line) {
        return std::tuple{fits(line), line->event == event.code, line->paid > 0};
    });
    if (best == free.end() || !fits(*best))
        return nullptr;
    ScheduleLine* taken = *best;
    free.erase(best);
    return taken;
}

// Whether the method means to ask for the whole price, whatever its single amounts come to.
bool covers_the_price(const SaleTerms& terms, Events events) {
    Decimal percent;
    for (const PaymentEvent& event : events) {
        if (event.mode != amount_mode::share_of_price || !is_part_of_price(event.fee))
            continue;
        if (event.fee == fee::mortgage_loan)
            return true;
        percent += event.figure;
    }
    return terms.by_instalments || percent == 100;
}

// The down payment is what loan and instalments leave of the price, odd cents included.
void ue_fqfk(Lines& lines, Decimal total) {
    const auto down_payment = std::ranges::find_if(lines, [](const ScheduleLine& line) {
        return line.fee == fee::down_payment && !line.event.isEmpty() && !line.withdrawn;
    });
    if (down_payment == lines.end())
        return;
    Decimal asked;
    for (const ScheduleLine& line : lines)
        if (is_part_of_price(line.fee))
            asked += line.amount;
    down_payment->amount += total - asked;
}

} // namespace

bool is_part_of_price(const QString& fee) {
    return fee == fee::down_payment || fee == fee::mortgage_loan || fee == fee::instalment;
}

Decimal wf_getysje(const PaymentEvent& event, const SaleTerms& terms, Decimal loan) {
    return exact_amount(event, terms, loan).round(2);
}

Lines plan_payments(const SaleTerms& terms, Events events, Lines lines) {
    std::vector<ScheduleLine*> free;
    for (ScheduleLine& line : lines) {
        line.withdrawn |= !line.event.isEmpty();
        if (line.withdrawn)
            line.amount = 0;
        free.push_back(&line);
    }

    const auto loan_event = std::ranges::find(events, QString(fee::mortgage_loan), &PaymentEvent::fee);
    const Decimal loan = loan_event == events.end() ? 0 : wf_getysje(*loan_event, terms, 0);

    Lines added;
    for (const PaymentEvent& event : events) {
        ScheduleLine* taken = take_line_for(event, free);
        ScheduleLine& line = taken ? *taken : added.emplace_back();
        line = {.event = event.code,
                .fee = event.fee,
                .summary = event.summary,
                .due = due_date(event, terms, events),
                .amount = wf_getysje(event, terms, loan),
                .paid = line.paid};
    }
    lines.insert(lines.end(), added.begin(), added.end());

    if (covers_the_price(terms, events))
        ue_fqfk(lines, terms.total);
    return lines;
}
