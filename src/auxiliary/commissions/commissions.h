#pragma once

#include "platform/core/value.h"

#include <QDate>
#include <QString>

// What a salesman earns on one amount: his share of it, the commission at a ratio, the part of that held back, and
// what is paid out. Every figure is rounded to the cent, half away from zero, in this order.
struct Commission {
    Decimal base, commission, retention, payable;
};

// `ratio` is in per mille or in percent as `per` says (1000 or 100); `share` and `retention` are percent.
Commission commission_on(const Decimal& amount, const Decimal& ratio, int per, const Decimal& share,
                         const Decimal& retention);

// The figures behind the commission reports, for the days from `first` to `last`, both included. Only live sales
// count. A sale's salesmen are its shares, or its own salesman with all of it when it has none; the amount received is
// what its receipts paid on those days, refunds and voids deducted. The part held back is the business site's.
//
// By fee item (basis "2"): per project, salesman and fee item that earns commission, at the item's ratio.
// By the unit's ratio (basis "1"): per sale and salesman with house money (v_cw_hkmx) on those days, on that house
// money alone, at the unit's ratio, beside the commission on the whole price. Summary (basis "3"): per project and
// salesman, what the fee items earned. The basis is given as text, as the reports pass it. Without both days there are
// no figures.
std::vector<Values> usp_yjtcmxb(const QDate& first, const QDate& last, const QString& basis);
// Per sale and salesman with house money on those days, on that money, at the unit's ratio, with what has been paid
// out. The amount of a sale, here and by payment method, is the salesman's part of it, so that the salesmen's figures
// add up to the sale's.
std::vector<Values> usp_yjtcmxb_je(const QDate& first, const QDate& last);
// Per sale made on those days and salesman, at the payment method's ratio in percent, on the price.
std::vector<Values> usp_yjtcmxb_fkfs(const QDate& first, const QDate& last);
