#include "framework/parameters.h"
#include "functions/server.h"
#include "support/office/sales_office.h"
#include "system/reports/report_sheet.h"

namespace {

class TitleReports : public SalesOffice {
protected:
    // A loan of a sale of `room`, applied for late on the given day.
    static void loan(int room, QDate applied) {
        const QString sale = add_sale(add_customer(), unit(room));
        sqlca.insert("tb_kh_ajzlb", {{"fds_zlbm", sale + "071003"},
                                     {"fds_xsdjh", sale},
                                     {"fdn_ajje", 100000},
                                     {"fdd_sqrq", DateTime(applied, QTime(17, 30))}});
    }

    int listed() { return desk.grid("dw_1").row_count(); }
};

DB_TEST_F(TitleReports, the_last_day_is_a_whole_day_and_a_cleared_building_no_longer_narrows) {
    const QDate today = f_getsysdate();
    loan(1, today);
    loan(2, today.addDays(-1));
    desk.open("w_report_aj", ReportEntry{.code = "000028", .definition = "d_rept_ajblb", .name = "按揭办理明细表"});
    desk.click("刷新");
    EXPECT_EQ(listed(), 2);

    desk.fill("uo_4", today.toString(Qt::ISODate));
    desk.fill("uo_5", today.toString(Qt::ISODate));
    desk.click("刷新");
    EXPECT_EQ(listed(), 1);
    EXPECT_EQ(desk.column("dw_1", "fds_fjh"), QStringList{"1-101"});

    desk.fill("uo_6", today.toString(Qt::ISODate));
    desk.fill("uo_7", today.toString(Qt::ISODate));
    desk.click("刷新");
    EXPECT_EQ(listed(), 0) << "no loan is done";

    for (const char* control : {"uo_4", "uo_5", "uo_6", "uo_7"})
        desk.fill(control, "");
    desk.fill("ddlb_2", "滨江花园");
    EXPECT_EQ(desk.text("ddlb_1"), "住宅");
    desk.fill("ddlb_3", "1号楼");
    desk.click("刷新");
    EXPECT_EQ(listed(), 2);
    sqlca.execute("update tb_zl_fczlb set fds_dlbm = '001001999' where fds_fcbm = ?"_sql(unit(2)));
    desk.click("刷新");
    EXPECT_EQ(listed(), 1);
    desk.fill("ddlb_3", "");
    desk.click("刷新");
    EXPECT_EQ(listed(), 2);
}

// The lists start on nothing: every property type is offered and none narrows the report. A project offers the types
// of its units, the first picked, and a type the buildings of those units; an empty project or type offers nothing
// below it.
DB_TEST_F(TitleReports, the_lists_start_on_nothing_and_offer_what_the_units_hold) {
    const QDate today = f_getsysdate();
    loan(1, today);
    loan(2, today);
    sqlca.execute("update tb_zl_fczlb set fds_wylx = ? where fds_fcbm = ?"_sql(property_type::shop, unit(2)));
    const QString empty = sample::add_project("KP", "空地");
    sample::add_building(empty, 5);
    desk.open("w_report_aj", ReportEntry{.code = "000028", .definition = "d_rept_ajblb", .name = "按揭办理明细表"});
    EXPECT_EQ(desk.text("ddlb_2"), "");
    EXPECT_EQ(desk.items("ddlb_1"), (QStringList{"住宅", "商铺", ""}));
    EXPECT_EQ(desk.text("ddlb_1"), "");
    EXPECT_EQ(desk.items("ddlb_3"), QStringList{""});
    desk.click("刷新");
    EXPECT_EQ(listed(), 2);

    const std::tuple<QString, std::optional<QString>, QStringList, QStringList, int> cases[] = {
        // The project, the type then picked (none: the first stays), the types and the buildings offered, the rows.
        {"滨江花园", std::nullopt, {"住宅", "商铺", ""}, {"1号楼", ""}, 1},
        {"滨江花园", "商铺", {"住宅", "商铺", ""}, {"1号楼", ""}, 1},
        {"滨江花园", "", {"住宅", "商铺", ""}, {""}, 2},
        {"空地", std::nullopt, {""}, {""}, 0},
        {"", std::nullopt, {""}, {""}, 2},
    };
    for (const auto& [project, type, types, buildings, rows] : cases) {
        SCOPED_TRACE((project + " " + type.value_or("-")).toStdString());
        desk.fill("ddlb_2", project);
        if (type)
            desk.fill("ddlb_1", *type);
        EXPECT_EQ(desk.items("ddlb_1"), types);
        EXPECT_EQ(desk.items("ddlb_3"), buildings);
        desk.click("刷新");
        EXPECT_EQ(listed(), rows);
    }
}

// A buyer's sex reads as the customer file has it: 0 is 男, 1 is 女.
DB_TEST_F(TitleReports, a_buyer_is_named_a_man_or_a_woman_as_his_file_says) {
    for (const auto& [room, sex] : {std::pair{1, 0}, {2, 1}}) {
        const QString sale = add_sale(add_customer("客户", {{"fdb_khxb", sex}}), unit(room));
        sqlca.insert("tb_kh_ajzlb", {{"fds_zlbm", sale + "071003"},
                                     {"fds_xsdjh", sale},
                                     {"fdd_sqrq", DateTime(QDate(2026, 3, 2), QTime(9, 0))}});
        sqlca.insert("tb_kh_cqblb", {{"fds_xsdjh", sale}, {"fds_fcbm", unit(room)}, {"fds_xmbm", project}});
    }
    for (const auto& [window, code, report] :
         {std::tuple{"w_report_aj", "000028", "d_rept_ajblb"}, {"w_report_cqbl", "000032", "d_rept_cqblb"}}) {
        SCOPED_TRACE(code);
        desk.open(window, ReportEntry{.code = code, .definition = report, .name = "报表"});
        desk.click("刷新");
        EXPECT_EQ(desk.column("dw_1", "fdb_khxb"), (QStringList{"男", "女"}));
        desk.close();
    }
}

// Each report lists the live records of live sales, a cancelled sale's too; the loans' reports only those applied
// for, or done, on a real day, a loan done without a day of application among the done. The totals count the rooms
// and add up the amounts.
DB_TEST_F(TitleReports, each_report_lists_the_live_records_and_adds_them_up) {
    const DateTime applied(f_getsysdate(), QTime(9, 0));
    const auto record = [&](int room, const Fields& loan, const Fields& title) {
        const QString sale = add_sale(add_customer(), unit(room));
        const auto merged = [](Fields fields, const Fields& over) {
            for (const auto& field : over) {
                const auto same = std::ranges::find(fields, field.first, &Fields::value_type::first);
                same == fields.end() ? fields.push_back(field) : void(*same = field);
            }
            return fields;
        };
        sqlca.insert("tb_kh_ajzlb", merged({{"fds_zlbm", sale + "071003"},
                                            {"fds_xsdjh", sale},
                                            {"fdn_ajje", 1000 * room},
                                            {"fdn_bzje", 10 * room},
                                            {"fdd_sqrq", applied}},
                                           loan));
        sqlca.insert(
            "tb_kh_cqblb",
            merged({{"fds_xsdjh", sale}, {"fds_fcbm", unit(room)}, {"fds_xmbm", project}, {"fdn_dsje", 100 * room}},
                   title));
        return sale;
    };
    record(1, {{"fdd_btrq", applied}}, {});
    record(2, {}, {{"fdb_scbs", 1}});
    record(3, {{"fdb_scbs", 1}, {"fdd_btrq", applied}}, {});
    record(4, {{"fdd_sqrq", null}, {"fdd_btrq", applied}}, {});
    record(5, {{"fdd_sqrq", DateTime(QDate(1900, 1, 1), QTime())}, {"fdd_btrq", DateTime(QDate(1900, 1, 1), QTime())}},
           {});
    sqlca.update("tb_xs_xsdjb", {{"fds_xszt", deal_state::cancelled}}, "fds_xsdjh = ?"_sql(record(6, {}, {})));
    sqlca.update("tb_xs_xsdjb", {{"fdb_scbs", 1}}, "fds_xsdjh = ?"_sql(record(7, {{"fdd_btrq", applied}}, {})));

    const std::tuple<QString, QString, QString, QStringList, QString, Decimal> cases[] = {
        // The browser, the report; the rooms listed, the summed column and its total.
        {"w_report_aj", "000028", "d_rept_ajblb", {"1-101", "1-102", "1-302"}, "fdn_ajje", 1000 + 2000 + 6000},
        {"w_report_aj", "000029", "d_rept_ajbtb", {"1-101", "1-202"}, "fdn_bzje", 10 + 40},
        {"w_report_cqbl",
         "000032",
         "d_rept_cqblb",
         {"1-101", "1-201", "1-202", "1-301", "1-302"},
         "fdn_dsje",
         100 + 300 + 400 + 500 + 600},
    };
    for (const auto& [window, code, report, rooms, summed, total] : cases) {
        SCOPED_TRACE(code.toStdString());
        desk.open(window, ReportEntry{.code = code, .definition = report, .name = "报表"});
        desk.click("刷新");
        QStringList listed = desk.column("dw_1", "fds_fjh");
        listed.sort();
        EXPECT_EQ(listed, rooms);
        EXPECT_EQ(desk.grid("dw_1").total(summed).number(), total);
        EXPECT_EQ(desk.grid("dw_1").total("fds_fjh").text(), QString("合  计 %1 套").arg(rooms.size()));
        desk.close();
    }
}

// The unit window lists the signed sales on mortgage terms, and those without a title, by their units: a deleted unit
// or one of another building drops out, as in the unit reports.
DB_TEST_F(TitleReports, the_unit_window_narrows_the_sales_it_lists_by_their_units) {
    for (const int room : {1, 2, 3})
        add_sale(add_customer(), unit(room), {.mode = purchase_mode::mortgage});
    add_sale(add_customer(), unit(4));
    sqlca.insert("tb_kh_cqblb", {{"fds_xsdjh", add_sale(add_customer(), unit(5), {.mode = purchase_mode::mortgage})},
                                 {"fds_fcbm", unit(5)},
                                 {"fds_xmbm", project}});
    const std::tuple<QString, QString, QStringList> cases[] = {
        {"000027", "d_rept_ajkhb", {"1-101", "1-102", "1-201", "1-301"}},
        {"000031", "d_rept_wbcqb", {"1-101", "1-102", "1-201", "1-202"}},
    };
    for (const auto& [code, report, rooms] : cases) {
        SCOPED_TRACE(code.toStdString());
        desk.open("w_report_fczl", ReportEntry{.code = code, .definition = report, .name = "报表"});
        desk.click("刷新");
        QStringList listed = desk.column("dw_1", "fds_fjh");
        listed.sort();
        EXPECT_EQ(listed, rooms);

        sqlca.execute("update tb_zl_fczlb set fdb_scbs = 1 where fds_fcbm = ?"_sql(unit(1)));
        sqlca.execute("update tb_zl_fczlb set fds_dlbm = '001001999' where fds_fcbm = ?"_sql(unit(2)));
        desk.fill("ddlb_2", "滨江花园");
        desk.fill("ddlb_3", "1号楼");
        desk.click("刷新");
        listed = desk.column("dw_1", "fds_fjh");
        listed.sort();
        EXPECT_EQ(listed, rooms.mid(2));
        desk.close();
        sqlca.execute("update tb_zl_fczlb set fdb_scbs = 0, fds_dlbm = ? where fds_fcbm in (?, ?)"_sql(
            building, unit(1), unit(2)));
    }
}

} // namespace
