#pragma once

#include "platform/core/decimal.h"

#include <span>
#include <vector>

// The parts of `amount` that shares of `percents` take, in their order. Each is rounded to the cent, half away from
// zero, but the last, which takes what the others leave of what the shares take together; so shares of 100 add up to
// the amount to the cent. Every report that splits money among salesmen splits it here.
std::vector<Decimal> shares_of(const Decimal& amount, std::span<const Decimal> percents);
