#include "property/estate_choice.h"
#include "property/rounding.h"
#include "property/unit_states.h"
#include "support/office/sales_office.h"

#include <QTest>

class Estate : public SalesOffice {};

DB_TEST_F(Estate, prices_are_rounded_by_their_project_and_areas_by_the_site) {
    for (const auto& [places, rounded] : {std::pair{2, 1234.57_d}, {1, 1234.6_d}, {0, 1235_d}, {-1, 1230_d}}) {
        sqlca.execute("update tb_zl_xmb set fdn_djqz = ?"_sql(places));
        EXPECT_EQ(f_round(1234.565_d, project), rounded);
        EXPECT_EQ(f_round(-1234.565_d, unit(3)), -rounded);
        EXPECT_EQ(f_round_zj(654.5_d, unit(3)), 655);
    }
    EXPECT_EQ(f_round(1234.565_d, building), 1235);
    EXPECT_EQ(f_round(1234.565_d, ""), 1235);

    sqlca.execute("update tb_gy_xtcsb set fdn_mjjs = 3"_sql);
    EXPECT_EQ(f_round_mj(85.6349_d), 85.635_d);
    EXPECT_EQ(Rounding::of("").area(85.6349_d), 85.635_d);
}

DB_TEST_F(Estate, every_setting_rounds_halves_away_from_zero_and_never_truncates) {
    sqlca.update("tb_zl_fczlb", {{"fdb_scbs", 1}}, "fds_fcbm = ?"_sql(unit(8)));
    const struct {
        int places;
        Decimal value, rounded;
    } prices[] = {
        {2, 1234.565_d, 1234.57_d},
        {1, 1234.565_d, 1234.6_d},
        {0, 1234.565_d, 1235},
        {-1, 1234.565_d, 1230},
        {2, 1234.567_d, 1234.57_d},
        {1, 1234.549_d, 1234.5_d},
        {0, 0.5_d, 1},
        {-1, 1235, 1240},
        {-1, 1234.999_d, 1230},
        {0, -2.5_d, -3},
        {2, -0.005_d, -0.01_d},
        {-1, -15, -20},
        {2, 0, 0},
        {0, 654.4999_d, 654},
        {2, 12.3_d, 12.3_d},
        {-1, 4.99_d, 0},
    };
    for (const auto& one : prices) {
        sqlca.execute("update tb_zl_xmb set fdn_djqz = ?, fdn_zjqz = ?"_sql(one.places, one.places == 2 ? 0 : 2));
        const Decimal other = one.value.round(one.places == 2 ? 0 : 2);
        // By the project's code, by the code of one of its units, a deleted one too.
        for (const QString& code : {project, unit(1), unit(8)}) {
            EXPECT_EQ(f_round(one.value, code), one.rounded) << one.value.text() << ' ' << one.places << ' ' << code;
            EXPECT_EQ(f_round_zj(one.value, code), other) << one.value.text() << ' ' << one.places << ' ' << code;
        }
        // A code that names no project and no unit rounds to the yuan.
        for (const QString& code : {QString(), building, unit(9), QString("999999")})
            EXPECT_EQ(f_round(one.value, code), one.value.round(0)) << code;
    }

    const struct {
        Value places;
        Decimal area, rounded;
    } areas[] = {
        {1, 85.6349_d, 85.6_d}, {2, 85.6349_d, 85.63_d}, {3, 85.6349_d, 85.635_d}, {3, 85.6345_d, 85.635_d},
        {2, 0.005_d, 0.01_d},   {1, -0.05_d, -0.1_d},    {2, -80.125_d, -80.13_d}, {3, 0, 0},
        {null, 85.5_d, 86},     {null, -0.5_d, -1},
    };
    for (const auto& one : areas) {
        if (one.places.is_null()) // the site has no parameter row
            sqlca.execute("delete from tb_gy_xtcsb"_sql);
        else
            sqlca.execute("update tb_gy_xtcsb set fdn_mjjs = ?"_sql(one.places));
        EXPECT_EQ(f_round_mj(one.area), one.rounded) << one.area.text() << ' ' << one.places.text();
        EXPECT_EQ(Rounding::of(project).area(one.area), one.rounded) << one.area.text();
    }
}

DB_TEST_F(Estate, states_are_read_once_for_many_cells_and_again_when_refreshed) {
    const int before = sqlca.statements_run();
    EXPECT_EQ(f_getfczt(unit_state::contracted), "●");
    EXPECT_EQ(state_colour(unit_state::contracted), QColor(183, 28, 28));
    EXPECT_EQ(f_getfczt("9"), "■");
    EXPECT_EQ(f_getfcztcolor("9"), 0);
    EXPECT_EQ(sqlca.statements_run() - before, 1);

    sqlca.execute("update tb_zl_ztysb set fds_ztxs = '售', fdn_color = 255 where fds_fczt = '3'"_sql);
    refresh_unit_states();
    const DataStore any("ddw_wylx");
    EXPECT_EQ(any.evaluate("f_getfczt('3') + string(f_getfcztcolor('3'))"), Value("售255"));
}

DB_TEST_F(Estate, the_choice_offers_granted_projects_and_their_own_buildings) {
    const QString second = sample::add_project("JXY", "锦绣园"), withheld = sample::add_project("HPW", "湖畔湾");
    const QString tower = sample::add_building(second, 7);
    sample::add_building(withheld, 9);
    sample::grant_project(salesperson, second, false);
    sit_down(salesperson);

    desk.run([&] {
        EstateChoice choice({.project_blank = uo_xmxz::with_blank});
        const auto buildings = [&] {
            const Sql picked = choice.condition("fds_xmbm"_sql, {});
            return sqlca.texts("select fds_dlmc from tb_zl_dlb where {} order by fds_dlbm"_sql(picked));
        };
        EXPECT_THAT(buildings(), ElementsAre("1号楼"));

        choice.pick(project, "", building);
        QTest::keyClick(choice.project, Qt::Key_Down);
        EXPECT_EQ(choice.building->itemData(0), tower);
        EXPECT_THAT(buildings(), ElementsAre("7号楼"));

        QTest::keyClick(choice.project, Qt::Key_Down);
        EXPECT_THAT(buildings(), ElementsAre("1号楼", "7号楼"));
    });
}

DB_TEST_F(Estate, a_reservation_taken_over_and_partly_paid_leaves_the_books_straight) {
    const QString buyer = add_customer(), held = add_reservation(buyer, unit(1));
    add_receipt(held, 20000);
    const QString sale = add_sale(buyer, unit(1), {.mode = purchase_mode::instalments, .reservation = held});
    add_receipt(sale, 400000);

    EXPECT_THAT(sqlca.texts("select fdn_sqje from tb_xs_fksjb order by fds_sjbm"_sql),
                ElementsAre("0", "0", "200000", "300000", "100000"));
    expect_invariants();
}
