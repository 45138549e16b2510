#include "database/codes.h"
#include "property/units/recalculation.h"
#include "support/office/sales_office.h"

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
        {{{6, 600}, {7, 0}}, -120, KeptPrice::total, {{-5, 600}, {7, 0}}},
        {{{50, 0}, {60, 0}}, 100, KeptPrice::per_square_metre, {{50, 0}, {60, 0}}},
        {{{50, 0}, {60, 1}}, 0, KeptPrice::total, {}},
    };
    for (int i = 0; const auto& one : cases)
        EXPECT_TRUE(repriced(one.before, one.area, one.kept, rounding) == one.expected) << i++;
    EXPECT_TRUE((with_derived_unit_price({7, 900}, 0, rounding) == UnitPrice{7, 900}));
}

class UnitRecalculation : public SalesOffice {};

// An area typed into a unit of the register, and what follows from it, as its grid works it out.
DB_TEST_F(UnitRecalculation, areas_and_then_prices_follow_a_typed_area_by_the_settings_of_the_moment) {
    struct Settings {
        const char* basis = area_basis::net;
        KeptPrice kept = KeptPrice::per_square_metre;
        int unit_price_places = 2, total_places = 2, area_places = 2;
    };
    const Settings gross{.basis = area_basis::gross}, net, totals_kept{.kept = KeptPrice::total};
    const Fields annex{
        {"fdn_fsmj", 10}, {"fdn_fsdjdj", 50}, {"fdn_fsdjzj", 500}, {"fdn_fsmjdj", 60}, {"fdn_fsmjzj", 600}};
    // Unit 1 starts at 100 m² and 10,000 a square metre.
    const struct {
        Settings settings;
        std::pair<const char*, Value> typed;
        Fields before, after;
    } cases[] = {
        // The coefficient only while it is 0; the gross area always; the sales area by the site's basis.
        {gross,
         {"fdn_tnmj", 80},
         {{"fdn_gtmj", 20}, {"fdn_gtxs", 0}, {"fdn_djdj", 100}, {"fdn_djzj", 1}},
         {{"fdn_gtxs", 0.25_d}, {"fdn_jzmj", 100}, {"fdn_xsmj", 100}, {"fdn_djzj", 10000}}},
        {net,
         {"fdn_tnmj", 80},
         {{"fdn_gtmj", 20}, {"fdn_gtxs", 0}, {"fdn_djdj", 100}, {"fdn_djzj", 1}},
         {{"fdn_gtxs", 0.25_d}, {"fdn_jzmj", 100}, {"fdn_xsmj", 80}, {"fdn_djzj", 8000}}},
        {gross,
         {"fdn_gtmj", 30},
         {{"fdn_tnmj", 80}, {"fdn_gtxs", 0.2_d}},
         {{"fdn_gtxs", 0.2_d}, {"fdn_jzmj", 110}, {"fdn_xsmj", 110}, {"fdn_djzj", 1'100'000}}},
        {net,
         {"fdn_gtmj", 1},
         {{"fdn_tnmj", 3}, {"fdn_gtxs", 0}},
         {{"fdn_gtxs", 0.333333_d}, {"fdn_jzmj", 4}, {"fdn_xsmj", 100}, {"fdn_djzj", 1'000'000}}},
        {{.basis = area_basis::gross, .kept = KeptPrice::total},
         {"fdn_tnmj", 0},
         {{"fdn_gtmj", 20.004_d}, {"fdn_gtxs", 0}},
         {{"fdn_gtxs", 0}, {"fdn_jzmj", 20}, {"fdn_xsmj", 20}, {"fdn_djdj", 50'000}, {"fdn_djzj", 1'000'000}}},
        // Half-way areas and prices.
        {{.total_places = 0},
         {"fdn_tnmj", 80.005_d},
         {{"fdn_gtmj", 0}},
         {{"fdn_jzmj", 80.01_d}, {"fdn_xsmj", 80.01_d}, {"fdn_djzj", 800'100}}},
        {{.total_places = -1, .area_places = 1},
         {"fdn_tnmj", 80.05_d},
         {{"fdn_gtmj", 0}, {"fdn_djdj", 12.5_d}},
         {{"fdn_xsmj", 80.1_d}, {"fdn_djzj", 1000}}},
        {{.kept = KeptPrice::total, .area_places = 3},
         {"fdn_tnmj", 80.0005_d},
         {{"fdn_gtmj", 0}},
         {{"fdn_xsmj", 80.001_d}, {"fdn_djdj", 12'499.84_d}, {"fdn_djzj", 1'000'000}}},
        {totals_kept,
         {"fdn_tnmj", 200},
         {{"fdn_gtmj", 0}, {"fdn_djzj", 2465}},
         {{"fdn_djdj", 12.33_d}, {"fdn_djzj", 2465}}},
        {{.kept = KeptPrice::total, .unit_price_places = -1},
         {"fdn_tnmj", 200},
         {{"fdn_gtmj", 0}, {"fdn_djzj", 2465}},
         {{"fdn_djdj", 10}, {"fdn_djzj", 2465}}},
        {totals_kept,
         {"fdn_tnmj", 89.5_d},
         {{"fdn_gtmj", 0}, {"fdn_djzj", 0}, {"fdn_mjzj", 500'000}},
         {{"fdn_djdj", 10'000}, {"fdn_djzj", 0}, {"fdn_mjdj", 5586.59_d}}},
        {{.total_places = 0, .area_places = 3},
         {"fdn_tnmj", 89.123_d},
         {{"fdn_gtmj", 0}, {"fdn_djdj", 6800}},
         {{"fdn_djzj", 606'036}}},
        // Each pair goes by its own driving price, which must be above 0; a unit without totals is left alone.
        {net,
         {"fdn_tnmj", 100},
         {{"fdn_gtmj", 0}, {"fdn_djdj", 50}, {"fdn_djzj", 1}, {"fdn_mjdj", 0}, {"fdn_mjzj", 7}},
         {{"fdn_djzj", 5000}, {"fdn_mjdj", 0}, {"fdn_mjzj", 7}}},
        {totals_kept,
         {"fdn_tnmj", 120},
         {{"fdn_gtmj", 0}, {"fdn_djdj", 9}, {"fdn_djzj", 600}, {"fdn_mjdj", 9}, {"fdn_mjzj", -600}},
         {{"fdn_djdj", 5}, {"fdn_djzj", 600}, {"fdn_mjdj", 9}, {"fdn_mjzj", -600}}},
        {net,
         {"fdn_tnmj", 100},
         {{"fdn_gtmj", 0}, {"fdn_djdj", -50}, {"fdn_djzj", 1}, {"fdn_mjdj", 60}, {"fdn_mjzj", 0}},
         {{"fdn_djzj", 1}, {"fdn_mjzj", 6000}}},
        {net,
         {"fdn_tnmj", 100},
         {{"fdn_gtmj", 0}, {"fdn_djdj", 50}, {"fdn_djzj", 0}, {"fdn_mjdj", 60}, {"fdn_mjzj", 0}},
         {{"fdn_djzj", 0}, {"fdn_mjzj", 0}}},
        // A negative area divides and multiplies like any other; only 0 takes the prices.
        {totals_kept,
         {"fdn_tnmj", -120},
         {{"fdn_gtmj", 0}, {"fdn_djzj", 600}},
         {{"fdn_xsmj", -120}, {"fdn_djdj", -5}, {"fdn_djzj", 600}}},
        {{.total_places = 0}, {"fdn_tnmj", -2.5_d}, {{"fdn_gtmj", 0}, {"fdn_djdj", 1}}, {{"fdn_djzj", -3}}},
        {totals_kept,
         {"fdn_tnmj", 0},
         {{"fdn_gtmj", 0}},
         {{"fdn_xsmj", 0}, {"fdn_djdj", 0}, {"fdn_djzj", 0}, {"fdn_mjdj", 0}, {"fdn_mjzj", 0}, {"fdn_fsdjzj", 500}}},
        // A cleared net area counts as 0.
        {net,
         {"fdn_tnmj", null},
         {{"fdn_gtmj", 20}},
         {{"fdn_jzmj", 20}, {"fdn_xsmj", 0}, {"fdn_djzj", 0}, {"fdn_fsmjzj", 600}}},
        // The annex has prices of its own, and its area moves no others.
        {{.total_places = 0},
         {"fdn_fsmj", 12.5_d},
         {},
         {{"fdn_fsdjzj", 625}, {"fdn_fsmjzj", 750}, {"fdn_djzj", 1'000'000}, {"fdn_xsmj", 100}}},
        {{.kept = KeptPrice::total, .total_places = 0},
         {"fdn_fsmj", 0},
         {},
         {{"fdn_fsdjdj", 0}, {"fdn_fsdjzj", 0}, {"fdn_fsmjdj", 0}, {"fdn_fsmjzj", 0}, {"fdn_djdj", 10'000}}},
    };
    for (int i = 0; const auto& [settings, typed, before, after] : cases) {
        sqlca.execute("update tb_gy_xtcsb set fds_xsmjmr = ?, fdn_mjjs = ?"_sql(settings.basis, settings.area_places));
        sqlca.execute(
            "update tb_zl_xmb set fdn_djqz = ?, fdn_zjqz = ?"_sql(settings.unit_price_places, settings.total_places));
        DataStore units("d_zl_fczl_sheet");
        units.retrieve_where("fds_fcbm = ?"_sql(unit(1)));
        const DataRow unit = units.row(1);
        unit.set(annex);
        unit.set(before);
        unit.set(typed.first, typed.second);
        UnitSettings fresh;
        derive_areas(unit, typed.first, fresh);
        ue_fcjgjs(unit, typed.first, settings.kept, fresh);
        for (const auto& [column, expected] : after)
            EXPECT_EQ(unit[column], expected) << "case " << i << ' ' << column.toStdString();
        ++i;
    }
}

} // namespace
