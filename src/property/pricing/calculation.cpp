#include "property/pricing/calculation.h"

#include <numeric>

Decimal with_factors(const Decimal& base_price, std::span<const Decimal> figures, const QString& method,
                     const QString& calculation) {
    const Decimal sum = std::accumulate(figures.begin(), figures.end(), Decimal());
    if (method == pricing_method::differences)
        return base_price + sum;

    Decimal coefficient = 1;
    if (calculation == calculation_method::added)
        coefficient += sum / 100;
    else if (calculation == calculation_method::multiplied)
        for (const Decimal& percentage : figures)
            coefficient *= 1 + percentage / 100;
    return base_price * coefficient;
}

TrialPrices trial_prices(const RatedArea& main, const RatedArea& annex, AnnexPrice annex_price,
                         const Rounding& rounding) {
    const auto priced = [&](const RatedArea& part) {
        return with_derived_total({.per_square_metre = part.price}, part.area, rounding);
    };
    if (annex.price <= 0)
        return {.main = priced(main)};
    if (annex_price == AnnexPrice::apart)
        return {priced(main), priced(annex)};
    return {.main =
                with_derived_unit_price({main.price, priced(main).total + priced(annex).total}, main.area, rounding)};
}
