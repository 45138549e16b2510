#pragma once

#include "platform/core/decimal.h"

#include <span>
#include <vector>

// The parts of `amount` that shares of `percents` take, in their order. The shares together take their sum of the
// amount, rounded to the cent half away from zero; that is split by the largest remainder: each part starts at its
// exact value cut to the cent towards zero, and the cents still missing go one each to the parts that lost most,
// equal losses in the salesmen's order. So every part is within a cent of its exact value and has the amount's sign,
// and shares of 100 add up to the amount. Every report that splits money among salesmen splits it here.
std::vector<Decimal> shares_of(const Decimal& amount, std::span<const Decimal> percents);
