#pragma once

#include "platform/core/value.h"

#include <QDate>
#include <QString>

#include <span>
#include <vector>

// What a salesman earns on one amount: his share of it, the commission at a ratio, the part of that held back, and
// what is paid out. Every figure is rounded to the cent, half away from zero, in this order.
struct Commission {
    Decimal base, commission, retention, payable;
};

// `ratio` is in per mille or in percent as `per` says (1000 or 100); `share` and `retention` are percent.
Commission commission_on(const Decimal& amount, const Decimal& ratio, int per, const Decimal& share,
                         const Decimal& retention);

// Each salesman's commission on his part of `amount`, the parts split by `percents` as shares_of() splits them and the
// commission taken at `ratio` as commission_on() takes it, in the salesmen's order.
std::vector<Commission> commissions_on_shares(const Decimal& amount, std::span<const Decimal> percents,
                                              const Decimal& ratio, int per, const Decimal& retention);

// The lines of the commission reports. Each gives its values in the order of its definition's value_order.

// By fee item: what came in on a fee item for a project and salesman, at the item's ratio in per mille.
struct FeeItemLine {
    QString salesman, item;
    Decimal received, ratio, commission, retention;
    QString project;
    Values values() const;
};

// The summary: what the fee items earned for a project and salesman.
struct SummaryLine {
    QString salesman;
    Decimal received, commission, retention;
    QString project;
    Values values() const;
};

// By the unit's ratio: a sale's house money and its price, a salesman's part of each and the commission on it, and
// what of the commission on his part of the price the house money has not yet earned.
struct UnitRatioLine {
    QString salesman;
    Value project, room;
    Decimal received, ratio, commission, retention, price, price_commission, not_earned, percent;
    Values values() const;
};

// By the amount: as by the unit's ratio, with the unit, its customer, the last day paid and what has been paid out.
struct AmountLine {
    Value project_name, property_type, building, room;
    Decimal price, price_commission, received;
    Value last_paid;
    QString salesman;
    Decimal held, percent, payable, retention;
    Value project, building_code, entrance, floor, door, layout, customer;
    Decimal paid_out;
    Values values() const;
};

// By payment method: a salesman's part of a sale's price, at the method's ratio in percent.
struct MethodLine {
    QString salesman;
    Value room, method;
    Decimal price, ratio, percent, held, commission, retention, payable;
    Value project;
    Values values() const;
};

// The figures behind the commission reports, for the days from `first` to `last`, both included. Only live sales
// count. A sale's salesmen are its shares, or its own salesman with all of it when it has none; the amount received is
// what its receipts paid on those days, refunds and voids deducted. The part held back is the business site's. Without
// both days there are no figures. Given a project, they are those of its sales alone.
//
// By fee item: per project, salesman and fee item that earns commission, at the item's ratio.
std::vector<FeeItemLine> commission_by_fee_item(const QDate& first, const QDate& last, const QString& project = {});
// Per project and salesman, what the fee items earned.
std::vector<SummaryLine> commission_summary(const QDate& first, const QDate& last, const QString& project = {});
// Per sale and salesman with house money (v_cw_hkmx) on those days, on that house money alone, at the unit's ratio,
// beside the commission on the whole price.
std::vector<UnitRatioLine> commission_by_unit_ratio(const QDate& first, const QDate& last, const QString& project = {});
// Per sale and salesman with house money on those days, on that money, at the unit's ratio, with what has been paid
// out. The amount of a sale, here and by payment method, is the salesman's part of it, so that the salesmen's figures
// add up to the sale's.
std::vector<AmountLine> commission_by_amount(const QDate& first, const QDate& last, const QString& project = {});
// Per sale made on those days and salesman, at the payment method's ratio in percent, on the price.
std::vector<MethodLine> commission_by_payment_method(const QDate& first, const QDate& last,
                                                     const QString& project = {});

// The sources of the commission reports, which give the lines above as values. By fee item is basis "2", by the
// unit's ratio "1" and the summary "3"; the basis is given as text, as the reports pass it. A project may follow as
// the definitions' last argument.
std::vector<Values> usp_yjtcmxb(const QDate& first, const QDate& last, const QString& basis,
                                const QString& project = {});
std::vector<Values> usp_yjtcmxb_je(const QDate& first, const QDate& last, const QString& project = {});
std::vector<Values> usp_yjtcmxb_fkfs(const QDate& first, const QDate& last, const QString& project = {});
