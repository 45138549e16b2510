#include "sales/registration/pricing.h"

#include <algorithm>

namespace {

Price without_discounts(Price price) {
    price.off_unit_price = price.percent_off = price.off_total = 0;
    return price;
}

// Where there is no area to divide by, the unit price is `otherwise`.
Decimal unit_price_of(Decimal total, Decimal area, const PriceRules& rules, Decimal otherwise) {
    return area > 0 ? rules.round.unit_price(total / area) : otherwise;
}

Price with_total(Price price, Decimal exact_total, const PriceRules& rules) {
    price.total = rules.round.total(exact_total);
    price.unit_price = unit_price_of(price.total, price.area, rules, price.unit_price);
    return price;
}

} // namespace

Price from_discounts(Price price, const PriceRules& rules) {
    const Decimal base = price.list_total - price.off_unit_price * price.area;
    const Decimal share = (100 - price.percent_off) / 100;
    return with_total(price, rules.amount_off_first ? (base - price.off_total) * share : base * share - price.off_total,
                      rules);
}

Price from_unit_price(Price price, const PriceRules& rules) {
    price.total = rules.round.total(price.area * price.unit_price);
    return without_discounts(price);
}

Price from_total(Price price, const PriceRules& rules) {
    price.unit_price = unit_price_of(price.total, price.area, rules, 0);
    return without_discounts(price);
}

Price from_area(Price price, const PriceRules& rules) {
    return with_total(price, std::max<Decimal>(price.area, 0) * price.unit_price, rules);
}

Price from_annex_unit_price(Price price, const PriceRules& rules) {
    price.annex_total = rules.round.total(price.annex_area * price.annex_unit_price);
    return price;
}

Price from_annex_total(Price price, const PriceRules& rules) {
    price.annex_unit_price = unit_price_of(price.annex_total, price.annex_area, rules, price.annex_unit_price);
    return price;
}

Price at_list_price(Price price) {
    price.unit_price = price.list_unit_price;
    price.total = price.list_total;
    return without_discounts(price);
}

Price with_discounts(Price price, Discount on_unit_price, Discount on_total, MemberDiscount member,
                     const PriceRules& rules) {
    price.off_unit_price = on_unit_price.is_percentage ? (price.list_unit_price * on_unit_price.figure / 100).round(2)
                                                       : on_unit_price.figure;
    price.percent_off = std::max<Decimal>(member.percent, 0);
    price.off_total = std::max<Decimal>(member.amount, 0);
    (on_total.is_percentage ? price.percent_off : price.off_total) += on_total.figure;
    return from_discounts(price, rules);
}
