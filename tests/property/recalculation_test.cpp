#include "property/units/recalculation.h"

#include <gtest/gtest.h>

namespace {

const Rounding rounding{.unit_price_places = 1, .total_places = -1, .area_places = 2};

TEST(Recalculation, areas_follow_the_sites_basis_and_the_coefficient_is_worked_out_once) {
    const struct {
        UnitAreas typed;
        ChangedArea changed;
        bool sells_gross;
        UnitAreas expected;
    } cases[]{
        {{80, 20, 0, 0, 0}, ChangedArea::net, true, {80, 20, 0.25_d, 100, 100}},
        {{80.005_d, 20, 1, 0, 0}, ChangedArea::net, false, {80.005_d, 20, 1, 100.01_d, 80.01_d}},
        {{80, 30, 0.25_d, 100, 100}, ChangedArea::shared, true, {80, 30, 0.25_d, 110, 110}},
        {{80, 30, 0.25_d, 100, 77}, ChangedArea::shared, false, {80, 30, 0.25_d, 110, 77}},
        {{0, 20, 0, 100, 100}, ChangedArea::net, true, {0, 20, 0, 20, 20}},
    };
    for (int i = 0; const auto& one : cases)
        EXPECT_TRUE(with_derived_areas(one.typed, one.changed, one.sells_gross, rounding) == one.expected) << i++;
}

TEST(Recalculation, a_new_area_moves_either_the_totals_or_the_unit_prices) {
    const struct {
        UnitPrices before;
        Decimal area;
        KeptPrice kept;
        UnitPrices expected;
    } cases[]{
        {{{50, 4000}, {0, 700}}, 100.1_d, KeptPrice::per_square_metre, {{50, 5010}, {0, 700}}},
        {{{6, 600}, {7, 0}}, 110, KeptPrice::total, {{5.5_d, 600}, {7, 0}}},
        {{{50, 0}, {60, 0}}, 100, KeptPrice::per_square_metre, {{50, 0}, {60, 0}}},
        {{{50, 0}, {60, 1}}, 0, KeptPrice::total, {}},
    };
    for (int i = 0; const auto& one : cases)
        EXPECT_TRUE(repriced(one.before, one.area, one.kept, rounding) == one.expected) << i++;
    EXPECT_TRUE((with_derived_unit_price({7, 900}, 0, rounding) == UnitPrice{7, 900}));
}

} // namespace
