#pragma once

#include "platform/datawindow/datastore.h"
#include "property/rounding.h"

#include <map>

// What keeps a unit's areas and prices in step with each other: first over plain numbers, then over a row of units.

// Of the unit itself or of its annex.
struct UnitPrice {
    Decimal per_square_metre, total;

    bool operator==(const UnitPrice&) const = default;
};

// Each keeps the one figure exactly as it is, and derives the other. Without an area a total says nothing about the
// square metre, whose price then stays.
UnitPrice with_derived_total(UnitPrice price, const Decimal& area, const Rounding& rounding);
UnitPrice with_derived_unit_price(UnitPrice price, const Decimal& area, const Rounding& rounding);

struct UnitPrices {
    UnitPrice in_force, proposed;

    bool operator==(const UnitPrices&) const = default;
};

// What stays when an area changes.
enum class KeptPrice { per_square_metre, total };

// The prices for a new area. A unit without totals is left alone, and one without an area loses its prices.
UnitPrices repriced(UnitPrices prices, const Decimal& area, KeptPrice kept, const Rounding& rounding);

struct UnitAreas {
    Decimal net, shared, coefficient, gross, sales;

    bool operator==(const UnitAreas&) const = default;
};

enum class ChangedArea { net, shared };

// The other areas, after a change of one. The coefficient is worked out only while it is 0.
UnitAreas with_derived_areas(UnitAreas areas, ChangedArea changed, bool sells_gross_area, const Rounding& rounding);

// The settings that the rules go by, each read when it is first needed. One serves one edit, or one loop over units.
class UnitSettings {
public:
    const Rounding& rounding(const QString& project);
    // Otherwise the sales area is the net area.
    bool sells_gross_area();

private:
    std::map<QString, Rounding> roundings_;
    std::optional<bool> sells_gross_area_;
};

// Where a row of tb_zl_fczlb holds the prices of one part of the unit. An empty cell counts as 0.
struct PriceColumns {
    const char *per_square_metre, *total;

    UnitPrice read(DataRow unit) const;
    void write(DataRow unit, const UnitPrice& price) const;
};
struct PricedPart {
    const char* area;
    PriceColumns in_force, proposed;
};
inline constexpr PricedPart main_part{"fdn_xsmj", {"fdn_djdj", "fdn_djzj"}, {"fdn_mjdj", "fdn_mjzj"}};
inline constexpr PricedPart annex_part{"fdn_fsmj", {"fdn_fsdjdj", "fdn_fsdjzj"}, {"fdn_fsmjdj", "fdn_fsmjzj"}};

// Whether a part's proposed price is not yet the one in force, which 生效 then puts in force and the price list shows
// red. The total decides, so a price a square metre that differs only as the rounding has it is in force; but a part
// without an area has a total of 0 whatever it costs, and there the price a square metre decides. The list asks it
// as price_pending(area, price in force, total in force, proposed price, proposed total), each empty one as 0.
bool is_pending(const UnitPrice& in_force, const UnitPrice& proposed, const Decimal& area);
bool is_pending(const PricedPart& part, DataRow unit);

// No unit is given a net area of 0, typed, entered for all or read from a file: its gross area would be the shared
// one, its prices would go and a sold unit's settlement would pay most of the price back. Refuses it, as the unit would
// hold it. An empty one is not surveyed yet, and stays, but not on a sold unit: the unit stores it as 0, as every area.
void require_net_area(const Value& area, bool sold = false);
// Refuses it in `units` as the operator enters it, whichever way; a unit is sold while it names its sale.
void refuse_net_area_of_0(DataStore& units);

// These are called once `column` holds its new value, and do nothing for a column that is not theirs.

// How an empty area beside the one typed counts: as 0, or as no figure, which leaves their sum empty and gives no
// coefficient.
enum class EmptyArea { zero, unknown };

// After the net or the shared area: the coefficient, the gross area and the sales area.
void derive_areas(DataRow unit, const QString& column, UnitSettings& settings, EmptyArea empty = EmptyArea::zero);
// After the net, the shared or the annex's area: that part's prices, those in force included, as `repriced`
// has them, except that an empty total does not leave the unit alone and an empty area empties what it would derive.
void ue_fcjgjs(DataRow unit, const QString& column, KeptPrice kept, UnitSettings& settings);
// After one of the four proposed prices: its partner.
void derive_proposed_price(DataRow unit, const QString& column, UnitSettings& settings);
