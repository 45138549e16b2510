#pragma once

#include "property/units/recalculation.h"

#include <span>

// The arithmetic of base-price pricing.

// tb_zl_djfzb.fds_djff
namespace pricing_method {
inline constexpr const char* differences = "1";
inline constexpr const char* coefficients = "0";
} // namespace pricing_method

// tb_zl_djfzb.fds_jsff
namespace calculation_method {
inline constexpr const char* added = "1";
inline constexpr const char* multiplied = "0";
} // namespace calculation_method

// The price of a square metre, not rounded. `figures` holds one sum for each factor: an amount under the difference
// method, and otherwise a percentage. With an unknown calculation method the percentages count for nothing.
Decimal with_factors(const Decimal& base_price, std::span<const Decimal> figures, const QString& method,
                     const QString& calculation);

// A part of a unit, and what a square metre of it is to cost.
struct RatedArea {
    Decimal area, price;
};

enum class AnnexPrice { apart, in_main_price };

struct TrialPrices {
    UnitPrice main, annex;

    bool operator==(const TrialPrices&) const = default;
};

// Only the totals are rounded, and a price that is worked back from a total.
TrialPrices trial_prices(const RatedArea& main, const RatedArea& annex, AnnexPrice annex_price,
                         const Rounding& rounding);
