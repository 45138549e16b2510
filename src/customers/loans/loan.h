#pragma once

#include "platform/core/value.h"

// So many tenths of a price, cut down to a multiple of `unit`.
Decimal loan_on(const Decimal& price, const Decimal& tenths, const Decimal& unit);

// The equal instalment that pays off the amount `as_ajje` in `as_ajqs` periods, unrounded. `as_ajll` is the rate for
// one period, as a fraction. Without periods it is 0; otherwise null spreads. Throws Refusal for a rate of -1 or less.
Value f_getajjs(const Value& as_ajqs, const Value& as_ajll, const Value& as_ajje);
