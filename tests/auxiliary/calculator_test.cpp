#include "support/desk/desk.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"

namespace {

class Calculator : public SalesOffice {};

DB_TEST_F(Calculator, proposes_the_sites_rate_a_month_in_per_mille) {
    const std::pair<Value, Decimal> cases[] = {{5.51_d, 4.592_d}, {6.12_d, 5.1_d}, {0, 6.525_d}, {null, 6.525_d}};
    for (const auto& [yearly, monthly] : cases) {
        sqlca.execute("update tb_gy_xtcsb set fdn_ajnl = ?"_sql(yearly));
        desk.open("w_ajcx");
        EXPECT_EQ(desk.grid("dw_1").get("aj_lv"), monthly) << yearly.text().toStdString();
        EXPECT_EQ(desk.grid("dw_1").get("aj_je"), 200000);
        EXPECT_EQ(desk.grid("dw_1").get("aj_qx"), 20);
        EXPECT_EQ(desk.grid("dw_1").get("aj_type"), "等额");
        desk.close();
    }
    sqlca.execute("delete from tb_gy_xtcsb"_sql);
    desk.open("w_ajcx");
    EXPECT_EQ(desk.grid("dw_1").get("aj_lv"), 6.525_d);
}

DB_TEST_F(Calculator, prints_the_schedule_under_the_loan_it_was_worked_out_for) {
    desk.open("w_ajcx");
    desk.click("打印(&P)");
    desk.see("请首先计算!");
    EXPECT_TRUE(desk.printed().isEmpty());

    desk.fill("dw_1", {{"aj_je", "200000"}, {"aj_qx", "30"}, {"aj_lv", "6.525"}, {"aj_type", "等额本金"}});
    desk.click("计算(&C)");
    desk.click("计算(&C)");
    const DataWindow& schedule = desk.grid("dw_2");
    ASSERT_EQ(schedule.row_count(), 360);
    EXPECT_EQ(schedule.row(1).shown("hk_ze"), "1860.56");
    // Each payment is its principal and its interest, and the sums under them add up as well.
    EXPECT_EQ(schedule.row(2).shown("hk_ze"), "1856.94");
    EXPECT_EQ(schedule.total("hk_je"), 200000);
    EXPECT_EQ(schedule.total("hk_lv"), 235552.70_d);
    EXPECT_EQ(schedule.total("hk_ze"), 435552.70_d);
    EXPECT_EQ(painted_totals(schedule), "合 计：200000.00235552.70435552.70");
    // A figure changed after the sums is not what the paper says they were worked out from.
    desk.fill("dw_1", {{"aj_je", "90000"}});
    desk.click("打印(&P)");
    ASSERT_EQ(desk.printed().size(), 1);
    const QString paper = Pdf(desk.printed().last()).text();
    EXPECT_TRUE(paper.contains("按揭应付款项表"));
    EXPECT_TRUE(paper.contains("按揭金额: 200000"));
    EXPECT_TRUE(paper.contains("按揭类型: 递减"));
    for (const char* figure : {"1856.94", "557.58", "200000.00", "235552.70", "435552.70"})
        EXPECT_TRUE(paper.contains(figure)) << figure;
}

// A loan of less than nothing, at a rate below nothing, or for less than a month, is refused, and the schedule
// worked out before stays.
DB_TEST_F(Calculator, refuses_a_negative_amount_or_rate_and_a_term_of_no_months) {
    desk.open("w_ajcx");
    desk.fill("dw_1", {{"aj_je", "1000"}, {"aj_qx", "1"}, {"aj_lv", "0"}});
    desk.click("计算(&C)");
    // The amount and the rate are refused as they are typed, as a mortgage's rate is, and the row keeps what it held.
    for (const auto& [column, typed, refusal] :
         {std::tuple{"aj_je", "-1000", "“按揭金额”不能小于 0。"}, {"aj_lv", "-1", "“按揭利率(月)”不能小于 0。"}}) {
        const Value before = desk.grid("dw_1").get(column);
        desk.fill("dw_1", {{column, typed}});
        desk.see(refusal);
        desk.press(Qt::Key_Escape);
        EXPECT_EQ(desk.grid("dw_1").get(column), before);
    }
    desk.click("计算(&C)");
    EXPECT_EQ(desk.column("dw_2", "hk_lv"), QStringList(12, "0.00"));
    desk.fill("dw_1", {{"aj_je", "1000"}});
    for (const char* years : {"0", "0.05", "-1"}) {
        SCOPED_TRACE(years);
        desk.fill("dw_1", {{"aj_qx", years}});
        desk.click("计算(&C)");
        desk.see("按揭期限不足一个月，请检查！");
        EXPECT_EQ(desk.column("dw_2", "hk_ze").size(), 12);
    }
    EXPECT_EQ(desk.column("dw_2", "hk_lv"), QStringList(12, "0.00"));
    EXPECT_EQ(desk.shown("dw_2", "hk_ze"), "83.33");
}

// A printer that fails is named in the calculator's own words, with what went wrong, and the schedule stays to be
// printed again.
DB_TEST_F(Calculator, a_failed_print_says_so_and_can_be_tried_again) {
    desk.open("w_ajcx");
    desk.click("计算(&C)");
    const auto printed_to = outside.print_file;
    outside.print_file = [] { return QString("/proc/no such folder/print.pdf"); };
    desk.click("打印(&P)");
    const QString seen = desk.read_box();
    EXPECT_TRUE(seen.startsWith("打印失败!\n")) << seen.toStdString();
    EXPECT_TRUE(seen.contains("no such folder")) << "the reason";
    outside.print_file = printed_to;
    desk.click("打印(&P)");
    EXPECT_EQ(desk.printed().size(), 1);
    EXPECT_EQ(desk.column("dw_2", "hk_ze").size(), 240);
}

} // namespace
