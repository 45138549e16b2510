#include "customers/titles/loan.h"
#include "customers/titles/title_money.h"

#include <gtest/gtest.h>

TEST(TitleMoney, deed_tax_is_rounded_once_half_away_from_zero) {
    struct Case {
        Value total, difference, ratio;
        int places;
        Value tax;
    };
    for (const Case& c : std::initializer_list<Case>{
             {1000000, 2345.67_d, 3, 2, 30070.37_d},
             {1000000, 2345.67_d, 3, 1, 30070.4_d},
             {1000000, 2345.67_d, 3, 0, 30070},
             {500000, 2000, 3, 0, 15060},
             {1000, -100, 3, 2, 27},
             {50, 0, 1, 0, 1},   // 0.5
             {-50, 0, 1, 0, -1}, // -0.5
             {null, 2000, 3, 2, null},
             {500000, null, 3, 2, null},
         })
        EXPECT_EQ(deed_tax(c.total, c.difference, c.ratio, c.places), c.tax) << c.total << " " << c.difference;
}

// A blank tax or fee is 0 in the sum, and leaves the others to be collected.
TEST(TitleMoney, what_is_collected_leaves_no_fee_out) {
    struct Case {
        TitleFees fees;
        Value collected;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{30070.37_d, 500, 80, 10, 20}, 30680.37_d},
             {{30070.37_d, 500, 80, null, 20}, 30670.37_d},
             {{22910.90_d, 500, 80, 10, null}, 23500.9_d},
             {{null, 80, 10, 0, 0}, 90},
             {{null, null, null, null, null}, 0},
             {{-15, 0, 0, 0, 5}, -10},
         })
        EXPECT_EQ(c.fees.collected(), c.collected) << c.fees.deed_tax << " " << c.fees.other;
}

TEST(TitleMoney, one_rate_conversion_for_both_ways_of_quoting) {
    EXPECT_EQ(monthly_rate(6, RateUnit::percent_a_year), 0.005_d);
    EXPECT_EQ(monthly_rate(5, RateUnit::permille_a_month), 0.005_d);
    EXPECT_EQ(monthly_rate(null, RateUnit::percent_a_year), null);
    EXPECT_EQ(f_getajjs(240, monthly_rate(6, RateUnit::percent_a_year), 100000).number().round(2), 716.43_d);
}

TEST(TitleMoney, settlement_of_a_sold_unit) {
    const PropertyTypeFees dwelling{.deed_tax_ratio = 3,
                                    .registration = 80,
                                    .land_certificate = 10,
                                    .co_owner_certificate = 0,
                                    .fund_base = 1000,
                                    .fund_ratio = 2};
    const SettlementCase sold{.basis = "0",
                              .net_area = 90,
                              .gross_area = 101.5_d,
                              .contract_net_area = 88,
                              .contract_gross_area = 100,
                              .sale_total = 500000,
                              .type = dwelling};
    struct Expected {
        Value contract_area, title_area, unit_price, area_difference, difference, ratio, tax, other, fund, collected;
    };
    struct Case {
        const char* what;
        SettlementCase unit;
        Expected settled;
    };
    const auto with = [&](auto change) {
        SettlementCase unit = sold;
        change(unit);
        return unit;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"by the gross area", sold, {100, 101.5_d, 5000, 1.5_d, 7500, 3, 15225, 0, 2030, 15315}},
             {"by the net area; the fund stays on the gross area",
              with([](auto& u) { u.basis = "1"; }),
              {88, 90, 5681.82_d, 2, 11363.64_d, 3, 15340.91_d, 0, 2030, 15430.91_d}},
             {"an unknown basis is the gross area",
              with([](auto& u) { u.basis = ""; }),
              {100, 101.5_d, 5000, 1.5_d, 7500, 3, 15225, 0, 2030, 15315}},
             {"sold whole: no difference, the tax on the total",
              with([](auto& u) { u.basis = "2"; }),
              {100, 101.5_d, 5000, 1.5_d, 0, 3, 15000, 0, 2030, 15090}},
             {"the title's own ratio and other fees stay",
              with([](auto& u) {
                  u.deed_tax_ratio = 1.5_d;
                  u.other_fees = 20;
              }),
              {100, 101.5_d, 5000, 1.5_d, 7500, 1.5_d, 7612.5_d, 20, 2030, 7722.5_d}},
             {"a ratio of 0 is the type's",
              with([](auto& u) { u.deed_tax_ratio = 0; }),
              {100, 101.5_d, 5000, 1.5_d, 7500, 3, 15225, 0, 2030, 15315}},
             {"a smaller title refunds, rounded away from zero",
              with([](auto& u) {
                  u.gross_area = 99.5_d;
                  u.sale_total = 500;
                  u.places = 0;
              }),
              {100, 99.5_d, 5, -0.5_d, -3, 3, 15, 0, 1990, 105}},
             {"without a contract area there is no price to settle at",
              with([](auto& u) { u.contract_gross_area = 0; }),
              {0, 101.5_d, 0, 101.5_d, 0, 3, 15000, 0, 2030, 15090}},
             {"without a sale total no tax can be known; the fees are still collected",
              with([](auto& u) { u.sale_total = null; }),
              {100, 101.5_d, null, 1.5_d, null, 3, null, 0, 2030, 90}},
             {"surveyed as sold: nothing to settle",
              with([](auto& u) { u.gross_area = 100; }),
              {100, 100, 5000, 0, 0, 3, 15000, 0, 2000, 15090}},
             {"the price is the sale's, rounded to the cent before the difference",
              with([](auto& u) {
                  u.gross_area = 102;
                  u.sale_total = 333334.5_d;
              }),
              {100, 102, 3333.35_d, 2, 6666.7_d, 3, 10200.04_d, 0, 2040, 10290.04_d}},
             {"an extra half yuan is a whole one to the yuan",
              with([](auto& u) {
                  u.gross_area = 100.001_d;
                  u.sale_total = 50000;
                  u.places = 0;
              }),
              {100, 100.001_d, 500, 0.001_d, 1, 3, 1500, 0, 2000, 1590}},
             {"a refund to the jiao",
              with([](auto& u) {
                  u.gross_area = 99.999_d;
                  u.places = 1;
              }),
              {100, 99.999_d, 5000, -0.001_d, -5, 3, 14999.9_d, 0, 2000, 15089.9_d}},
             {"by the net area without a contract net area: a price of 0 and nothing known to settle",
              with([](auto& u) {
                  u.basis = "1";
                  u.contract_net_area = null;
              }),
              {null, 90, 0, null, null, 3, null, 0, 2030, 90}},
             {"sold whole without a contract area: the tax on the total",
              with([](auto& u) {
                  u.basis = "2";
                  u.contract_gross_area = null;
              }),
              {null, 101.5_d, 0, null, 0, 3, 15000, 0, 2030, 15090}},
             {"a type that is not known charges nothing",
              with([](auto& u) { u.type.reset(); }),
              {100, 101.5_d, 5000, 1.5_d, 7500, null, null, 0, 0, 0}},
         }) {
        const SettledTitle title = settle_title(c.unit);
        const Expected& e = c.settled;
        EXPECT_EQ(title.contract_area, e.contract_area) << c.what;
        EXPECT_EQ(title.title_area, e.title_area) << c.what;
        EXPECT_EQ(title.unit_price, e.unit_price) << c.what;
        EXPECT_EQ(title.area_difference, e.area_difference) << c.what;
        EXPECT_EQ(title.difference, e.difference) << c.what;
        EXPECT_EQ(title.deed_tax_ratio, e.ratio) << c.what;
        EXPECT_EQ(title.fees.deed_tax, e.tax) << c.what;
        EXPECT_EQ(title.fees.other, e.other) << c.what;
        EXPECT_EQ(title.maintenance_fund, e.fund) << c.what;
        EXPECT_EQ(title.fees.collected(), e.collected) << c.what;
    }
}

// A net area of 0 is what a unit is made with. Settled by an area, it would pay back the price of all that the contract
// has and the survey has not found yet.
TEST(TitleMoney, a_sold_unit_of_no_net_area_awaits_its_survey) {
    const SettlementCase unsurveyed{.basis = "0",
                                    .net_area = 0,
                                    .gross_area = 20,
                                    .contract_net_area = 80,
                                    .contract_gross_area = 100,
                                    .sale_total = 1000000};
    const auto with = [&](auto change) {
        SettlementCase unit = unsurveyed;
        change(unit);
        return unit;
    };
    for (const auto& [what, unit, awaits] : std::initializer_list<std::tuple<const char*, SettlementCase, bool>>{
             {"by the gross area, which is then the shared one", unsurveyed, true},
             {"by the net area", with([](auto& u) { u.basis = "1"; }), true},
             {"by an unknown basis, which is the gross area", with([](auto& u) { u.basis = ""; }), true},
             {"surveyed", with([](auto& u) { u.net_area = 80; }), false},
             {"an empty net area is no figure", with([](auto& u) { u.net_area = null; }), false},
             {"sold whole: nothing to pay back", with([](auto& u) { u.basis = "2"; }), false},
             {"sold with no area: no price to pay back at", with([](auto& u) { u.contract_gross_area = 0; }), false},
             {"by the net area, sold with no net area", with([](auto& u) {
                  u.basis = "1";
                  u.contract_net_area = null;
              }),
              false},
         })
        EXPECT_EQ(awaits_survey(unit), awaits) << what;
    // What it would have settled: most of the price back.
    EXPECT_EQ(settle_title(unsurveyed).difference, -800000);
}
