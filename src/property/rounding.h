#pragma once

#include "platform/core/decimal.h"

// The places that a project keeps of its prices, and the site of its areas; -1 rounds to tens. A loop over many units
// reads this once; rules that take it need no database.
struct Rounding {
    int unit_price_places = 2;
    int total_places = 0;
    int area_places = 2;

    // Given a project's code or a unit's. For a project or a site that is not there, whole numbers.
    static Rounding of(const QString& project_or_unit);

    Decimal unit_price(const Decimal& price) const { return price.round(unit_price_places); }
    Decimal total(const Decimal& price) const { return price.round(total_places); }
    Decimal area(const Decimal& square_metres) const { return square_metres.round(area_places); }
};

// One value, by the settings of this moment: a unit price, a total price, an area.
Decimal f_round(const Decimal& unit_price, const QString& project_or_unit);
Decimal f_round_zj(const Decimal& total, const QString& project_or_unit);
Decimal f_round_mj(const Decimal& area);
