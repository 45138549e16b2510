#include "sales/registration/pricing.h"
#include "support/main/printers.h"

#include <gtest/gtest.h>

namespace {

constexpr PriceRules yuan{.round = {0, 0}}, cents{.round = {2, 2}}, tens{.round = {-1, -1}};
constexpr PriceRules amount_first{.amount_off_first = true, .round = {0, 0}};

TEST(Pricing, totals_and_unit_prices_follow_the_figure_that_was_entered) {
    const Price all_three{
        .area = 100, .list_total = 1000000, .off_unit_price = 100, .percent_off = 2, .off_total = 5000};
    const struct {
        const char* what;
        Price result;
        Decimal total, unit_price;
    } cases[] = {
        {"percentage first", from_discounts(all_three, yuan), 965200, 9652},
        {"amount first", from_discounts(all_three, amount_first), 965300, 9653},
        {"a surcharge", from_discounts({.area = 100, .list_total = 500000, .off_total = -1000}, yuan), 501000, 5010},
        {"rounded once",
         from_discounts({.area = 1, .list_total = 101, .percent_off = 0.5_d, .off_total = 0.99_d}, yuan), 100, 100},
        {"no area", from_discounts({.list_total = 500, .unit_price = 7, .off_unit_price = 50}, yuan), 500, 7},
        {"to cents", from_unit_price({.area = 98.765_d, .unit_price = 4950}, cents), 488886.75_d, 4950},
        {"to yuan", from_unit_price({.area = 98.765_d, .unit_price = 4950}, yuan), 488887, 4950},
        {"to tens", from_unit_price({.area = 98.765_d, .unit_price = 4951}, tens), 488990, 4951},
        {"a total stays as typed", from_total({.area = 98.765_d, .total = 480000.01_d}, {.round = {2, 0}}), 480000.01_d,
         4860.02_d},
        {"a total without area", from_total({.unit_price = 7, .total = 480000}, cents), 480000, 0},
        {"an area takes no discount twice",
         from_area({.area = 110, .unit_price = 4702, .off_unit_price = 100, .percent_off = 2, .off_total = 10000},
                   yuan),
         517220, 4702},
        {"an area below zero", from_area({.area = -1, .unit_price = 5000, .total = 1}, yuan), 0, 5000},
    };
    for (const auto& [what, result, total, unit_price] : cases) {
        EXPECT_EQ(result.total, total) << what;
        EXPECT_EQ(result.unit_price, unit_price) << what;
    }
    for (const Price& agreed : {from_unit_price(all_three, yuan), from_total(all_three, yuan)})
        EXPECT_EQ(agreed.off_unit_price + agreed.percent_off + agreed.off_total, 0);
}

TEST(Pricing, the_annex_is_priced_apart_and_added) {
    EXPECT_EQ(from_annex_unit_price({.total = 100000, .annex_area = 12.5_d, .annex_unit_price = 3001}, tens).combined(),
              137510);
    const Price typed = from_annex_total({.total = 100000, .annex_area = 12.5_d, .annex_total = 40001}, tens);
    EXPECT_EQ(typed.annex_unit_price, 3200);
    EXPECT_EQ(typed.combined(), 140001);
    EXPECT_EQ(from_annex_total({.annex_unit_price = 7, .annex_total = 40000}, tens).annex_unit_price, 7);
}

TEST(Pricing, a_method_replaces_the_discounts_and_a_member_adds_to_them) {
    const Price before{
        .area = 100, .list_unit_price = 9876.54_d, .list_total = 987654, .percent_off = 9, .off_total = 9};
    const struct {
        Discount on_unit_price, on_total;
        MemberDiscount member;
        std::array<Decimal, 4> off_unit_percent_amount_and_total;
    } cases[] = {
        {{}, {}, {-1, -500}, {0, 0, 0, 987654}},
        {{200}, {10000}, {}, {200, 0, 10000, 957654}},
        {{1.5_d, true}, {3, true}, {}, {148.15_d, 3, 0, 943654}},
        {{}, {3, true}, {1, 500}, {0, 4, 500, 947648}},
    };
    for (const auto& [on_unit_price, on_total, member, expected] : cases) {
        const Price after = with_discounts(before, on_unit_price, on_total, member, yuan);
        EXPECT_EQ((std::array{after.off_unit_price, after.percent_off, after.off_total, after.total}), expected);
    }
}

} // namespace
