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
