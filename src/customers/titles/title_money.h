#pragma once

#include "platform/core/value.h"

#include <optional>

// The money of a property title: the deed tax, what the office collects for the buyer, and the settlement of a unit's
// surveyed area against its sale. Exact decimals; rounding is half away from zero, and a null operand gives null.

// Rounded to `places`; null stays null.
Value rounded_to(const Value& amount, int places);

// The deed tax: the sale's total, corrected by the difference that the area settlement found, times the ratio in per
// cent, rounded once to `places`.
Value deed_tax(const Value& sale_total, const Value& difference, const Value& ratio, int places);

// What is collected for the buyer beside the price: the deed tax and four fees. The maintenance fund is not in it.
struct TitleFees {
    Value deed_tax, registration, land_certificate, co_owner_certificate, other;

    // Their sum, which the title stores and bills; a blank one counts as 0, so that the others are still collected.
    Value collected() const;
};

// What a property type charges on a title (tb_zl_wylxb).
struct PropertyTypeFees {
    Value deed_tax_ratio, registration, land_certificate, co_owner_certificate;
    // The maintenance fund is its base a square metre of the gross area, times its ratio in per cent.
    Value fund_base, fund_ratio;
};

// A sold unit as the settlement sees it: its surveyed areas and what its sale says.
struct SettlementCase {
    // area_basis: what the sale is settled by. Any code but the net area settles the gross area.
    QString basis;
    Value net_area, gross_area, contract_net_area, contract_gross_area, sale_total;
    // What the title already holds: a ratio that is neither null nor 0 stays, and so do other fees that are not null.
    Value deed_tax_ratio, other_fees;
    // Null when the unit's property type is not known: it then charges no fees and no fund, and gives no ratio.
    std::optional<PropertyTypeFees> type;
    // Of the amounts, from the site's parameters.
    int places = 2;
};

struct SettledTitle {
    Value contract_area, title_area, unit_price, area_difference, difference, deed_tax_ratio;
    TitleFees fees;
    Value maintenance_fund;
};

// Settled by its area, a unit whose net area is still the 0 that it was made with has not been surveyed: its title area
// would be the shared area or nothing, and a sale of some area would be paid most of its price back, so it waits. One
// sold whole or sold with no area has nothing to pay back, and an empty net area is no figure.
bool awaits_survey(const SettlementCase& unit);

// The price difference is the area difference at the sale's unit price, which is rounded to the cent first; a unit
// sold whole owes none. The fund is on the surveyed gross area, whatever the basis.
SettledTitle settle_title(const SettlementCase& unit);
