#pragma once

#include "property/rounding.h"

// The arithmetic of a sale's price. Each function takes a price in which one figure is new, and returns it with the
// figures that depend on that one worked out again. A total is rounded once, at the end.

// How a site and a project calculate.
struct PriceRules {
    // The discount on the total comes off before the percentage, rather than after it.
    bool amount_off_first = false;
    Rounding round;
};

// What a unit and its annex (a garage, a storeroom) are listed at and sold for.
struct Price {
    Decimal area, list_unit_price, list_total, unit_price, total;
    Decimal off_unit_price, percent_off, off_total;
    Decimal annex_area, annex_list_unit_price, annex_list_total, annex_unit_price, annex_total;

    Decimal combined() const { return total + annex_total; }
};

// What a payment method takes off the unit price or the total.
struct Discount {
    Decimal figure;
    bool is_percentage = false;
};

// What a member of the club gets on top of that.
struct MemberDiscount {
    Decimal percent, amount;
};

Price from_discounts(Price price, const PriceRules& rules);
// An agreed unit price or total replaces every discount.
Price from_unit_price(Price price, const PriceRules& rules);
Price from_total(Price price, const PriceRules& rules);
// The unit price has the discounts in it already.
Price from_area(Price price, const PriceRules& rules);
Price from_annex_unit_price(Price price, const PriceRules& rules);
Price from_annex_total(Price price, const PriceRules& rules);

// The unit without any discount; the annex stays as it is.
Price at_list_price(Price price);
// With just these discounts, in place of any it had.
Price with_discounts(Price price, Discount on_unit_price, Discount on_total, MemberDiscount member,
                     const PriceRules& rules);
