#pragma once

#include "platform/core/value.h"

// So many tenths of a price, cut down to a multiple of `unit`.
Decimal loan_on(const Decimal& price, const Decimal& tenths, const Decimal& unit);

// How a loan's rate is given: in per cent a year (a mortgage record, the site's parameter, a quotation), or in per
// mille a month (the loan calculator).
enum class RateUnit { percent_a_year, permille_a_month };

// The rate of one monthly period as a fraction, which is what f_getajjs takes. Null stays null.
Value monthly_rate(const Value& rate, RateUnit unit);

// The equal instalment that pays off the amount `as_ajje` in `as_ajqs` periods, unrounded. `as_ajll` is the rate for
// one period, as a fraction. Without periods it is 0; otherwise null spreads. Throws Refusal for a rate of -1 or less.
Value f_getajjs(const Value& as_ajqs, const Value& as_ajll, const Value& as_ajje);
