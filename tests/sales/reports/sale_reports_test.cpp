#include "framework/parameters.h"
#include "functions/server.h"
#include "platform/core/text.h"
#include "platform/files/file.h"
#include "platform/files/table.h"
#include "platform/views/cell_style.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"
#include "system/reports/report_sheet.h"

using testing::ElementsAre;

namespace {

class SaleReports : public SalesOffice {
protected:
    SaleReports() { sit_down(cashier); }
    void TearDown() override { expect_invariants(); }

    void refresh(const QString& window, const QString& code, const QString& definition) {
        desk.open(window, ReportEntry{.code = code, .definition = definition, .name = "报表"});
        desk.click("刷新");
    }
    QString cell(const QString& column, int row = 1) const { return desk.grid("dw_1").row(row)[column].text(); }
};

// A mortgage paid in full owes nothing in the customer ledger: its loan counts among what has come in.
DB_TEST_F(SaleReports, the_ledger_counts_the_mortgage_among_what_came_in) {
    const QString sale = add_sale(add_customer(), unit(1), {.mode = purchase_mode::mortgage});
    for (const Record& line :
         sqlca.rows("select fdn_ysje from tb_xs_fksjb where fds_djbh = ? order by fds_sjbm"_sql(sale)))
        add_receipt(sale, line["fdn_ysje"].number());
    refresh("w_report_xsdj", "000023", "d_rept_khtz");
    ASSERT_EQ(desk.grid("dw_1").row_count(), 1);
    const Decimal price = desk.grid("dw_1").row(1)["fdn_fcxszj"].number();
    EXPECT_EQ(desk.grid("dw_1").row(1)["fdn_ajhk"].number(), desk.grid("dw_1").row(1)["fdn_ajje"].number());
    EXPECT_EQ(desk.grid("dw_1").row(1)["fdn_hjhk"].number(), price);
    EXPECT_EQ(desk.grid("dw_1").row(1)["fdn_hjsq"].number(), Decimal(0));
    EXPECT_EQ(desk.grid("dw_1").row(1)["fdn_sqhj"].number(), Decimal(0));
}

// What is collected for the buyer is what his title stores, a fee left blank and all.
DB_TEST_F(SaleReports, the_ledger_reads_what_the_title_collects) {
    const QString sale = add_sale(add_customer(), unit(1));
    sqlca.execute(R"(
        insert into tb_kh_cqblb (fds_xsdjh, fds_fcbm, fdn_bcje, fdn_cqsf, fdn_djf, fdn_gtzf, fdn_gyrf, fdn_qtfy,
                                 fdn_dsje, fdn_wxjj, fdb_blbs, fdb_scbs)
        values (?, ?, 0, 30070.37, 500, 80, 10, null, 30660.37, 0, 0, 0)
    )"_sql(sale, unit(1)));
    refresh("w_report_xsdj", "000023", "d_rept_khtz");
    const DataRow line = desk.grid("dw_1").row(1);
    EXPECT_EQ(line["fdn_dshj"], 30660.37_d);
    EXPECT_EQ(line["fdn_hjys"], 1030660.37_d);
    EXPECT_EQ(desk.grid("dw_1").total("fdn_dshj"), 30660.37_d);
}

// Each salesperson is credited his own share of a sale.
DB_TEST_F(SaleReports, the_results_chart_credits_each_share_to_its_salesperson) {
    const QString sale = add_sale(add_customer(), unit(1));
    const QString other = sqlca
                              .value("select min(fds_czybm) from tb_gy_czyb where fds_czybm not in (?, ?)"_sql(
                                  salesperson, super_user_code))
                              .text();
    sqlca.execute("delete from tb_xs_xsyfcb where fds_sjbm = ?"_sql(sale));
    sqlca.execute(R"(
        insert into tb_xs_xsyfcb (fds_bm, fds_sjbm, fds_sjlx, fds_xsybm, fdn_fpbl)
        values (? || ?, ?, 'D', ?, 60), (? || ?, ?, 'D', ?, 40)
    )"_sql(sale, salesperson, sale, salesperson, sale, other, sale, other));
    refresh("w_report_tbfx", "000048", "d_tbfx_xsyj");
    QStringList credits;
    for (int row = 1; row <= desk.grid("dw_1").row_count(); ++row)
        credits << cell("xsyj", row);
    credits.sort();
    EXPECT_THAT(credits, ElementsAre("0.4", "0.6"));
}

// The amounts due stand under each fee's label in lists, not under its name.
DB_TEST_F(SaleReports, the_fee_chart_labels_each_fee_as_lists_do) {
    add_sale(add_customer(), unit(1), {.mode = purchase_mode::mortgage});
    sqlca.execute("update tb_zl_ejfyb set fds_bz = '首付房款' where fds_ejfybm = ?"_sql(fee::down_payment));
    refresh("w_report_tbfx", "000046", "d_tbfx_kxfb");
    QStringList fees;
    for (int row = 1; row <= desk.grid("dw_1").row_count(); ++row)
        fees << cell("fds_ejfymc", row);
    fees.sort();
    EXPECT_THAT(fees, ElementsAre("按揭款", "首付房款"));
}

// The sales chart counts the sales of each month, and the price chart gives their price of a square metre.
DB_TEST_F(SaleReports, the_monthly_charts_count_the_sales_and_their_price) {
    for (const auto& [number, price] : {std::pair{1, 1000000}, std::pair{2, 1250000}}) {
        const QString sale = add_sale(add_customer(), unit(number), {.day = QDate(2026, 3, 2)});
        sqlca.execute("update tb_xs_xsdjb set fdn_xsmj = 100, fdn_xszj = ? where fds_xsdjh = ?"_sql(price, sale));
    }
    for (const auto& [code, definition, value, expected] :
         {std::tuple{"000040", "d_tbfx_xszs", "xsts", Decimal(2)},
          std::tuple{"000041", "d_tbfx_jgzs", "xsjj", Decimal(11250)}}) {
        refresh("w_report_tbfx", code, definition);
        ASSERT_EQ(desk.grid("dw_1").row_count(), 1) << definition;
        EXPECT_EQ(cell("xsyf"), "2026-03") << definition;
        EXPECT_EQ(desk.grid("dw_1").row(1)[value].number(), expected) << definition;
        EXPECT_EQ(desk.grid("dw_1").definition().graph.value, QString(value)) << definition;
        desk.close();
    }
}

// The refunds of a span of days, whole days, and only those.
DB_TEST_F(SaleReports, the_refund_report_takes_the_whole_last_day) {
    const QString kept = add_sale(add_customer("张三"), unit(1));
    const QString refunded = add_sale(add_customer("李四"), unit(2));
    for (const auto& [sale, moment] :
         {std::pair{kept, "2026-02-01 09:00:00"}, std::pair{refunded, "2026-02-28 18:30:00"}})
        sqlca.execute(R"(
            insert into tb_xs_thfjlb (fds_xsdjh, fds_lx, fdd_thfrq, fds_fcbm, fds_xmbm, fdn_tffj)
            select fds_xsdjh, '0', ?, fds_fcbm, fds_xmbm, 100 from tb_xs_xsdjb where fds_xsdjh = ?
        )"_sql(DateTime::parse(QString(moment)).value(), sale));
    desk.open("w_report_tf", ReportEntry{.code = "000024", .definition = "d_rept_tfjlb", .name = "退房记录表"});
    desk.fill("uo_4", "2026-02-10");
    desk.fill("uo_5", "2026-02-28");
    desk.click("刷新");
    EXPECT_THAT(desk.column("dw_1", "tb_kh_khzlb_fds_khmc"), ElementsAre("李四"));
    desk.fill("uo_5", "");
    desk.click("刷新");
    EXPECT_THAT(desk.column("dw_1", "tb_kh_khzlb_fds_khmc"), ElementsAre("李四")) << "from the first day on";
}

} // namespace

namespace {

// The monthly sales of a project: the whole of the last day counts, and the receipts of the month beside them.
DB_TEST_F(SaleReports, the_monthly_report_takes_the_last_day_whole_and_its_house_money) {
    const QString sale = add_sale(add_customer(), unit(1), {.day = QDate(2026, 3, 31)});
    sqlca.execute("update tb_xs_xsdjb set fdd_xsrq = ?, fdn_xsmj = 115.8, fdn_xszj = 1000000 where fds_xsdjh = ?"_sql(
        DateTime(QDate(2026, 3, 31), QTime(16, 45)), sale));
    add_receipt(sale, 300000, {.day = QDate(2026, 3, 31)});
    add_receipt(sale, 1000, {.day = QDate(2026, 4, 2)});
    desk.open("w_report_zhtjb", ReportEntry{.code = "000063", .definition = "d_rept_xsybb", .name = "销售月报表"});
    desk.fill("uo_4", "2026-03-01");
    desk.fill("uo_5", "2026-03-31");
    desk.click("刷新");
    ASSERT_EQ(desk.grid("dw_1").row_count(), 1);
    EXPECT_EQ(cell("fdn_yf"), "202603");
    EXPECT_EQ(cell("fdn_ts"), "1");
    EXPECT_EQ(desk.grid("dw_1").row(1)["fdn_hkje"].number(), Decimal(300000));
    EXPECT_EQ(desk.grid("dw_1").row(1)["fdn_xsdj"].number(), 8635.578584_d) << "to the places of its column";
    // A price per square metre reads as the prices beside it do.
    EXPECT_EQ(desk.grid("dw_1").row(1).shown("fdn_xsdj") + " " + desk.grid("dw_1").row(1).shown("fdn_xszj"),
              "8,635.58 1,000,000.00");
    desk.fill("uo_5", "2026-03-30");
    desk.click("刷新");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 0);
}

// 项目销售汇总表 heads the sales of each property type with a line of captions. Under 销售状态 a type's 小计 counts its
// lines less that one, 合计 the lines of every type less theirs, and a period without a sale has none to count.
DB_TEST_F(SaleReports, the_project_summary_counts_the_lines_of_sales_and_not_their_captions) {
    add_sale(add_customer("张三"), unit(1));
    add_sale(add_customer("李四"), unit(2), {.mode = purchase_mode::mortgage});
    add_sale(add_customer("王五"), unit(3));
    sqlca.execute("update tb_zl_fczlb set fds_wylx = ? where fds_fcbm = ?"_sql(property_type::shop, unit(3)));
    desk.open("w_report_zhtjb", ReportEntry{.code = "000056", .definition = "d_xs_zhhzb", .name = "项目销售汇总表"});
    desk.click("刷新");
    const DataWindow& report = desk.grid("dw_1");
    ASSERT_EQ(report.row_count(), 5);
    EXPECT_EQ(report.row(1)["zd2"].text() + report.row(4)["zd2"].text(), "销售状态销售状态");
    EXPECT_EQ(report.total("zd2", {.first_row = 1, .last_row = 3}), 2);
    EXPECT_EQ(report.total("zd2", {.first_row = 4, .last_row = 5}), 1);
    EXPECT_EQ(report.total("zd2"), 3);
    EXPECT_EQ(report.total("zd4"), 3);

    desk.fill("uo_4", "2026-01-01");
    desk.fill("uo_5", "2026-01-31");
    desk.click("刷新");
    EXPECT_EQ(report.row_count(), 0);
    EXPECT_EQ(report.total("zd2"), 0);
}

// 项目销售汇总表's subtotals are money to the cent: a line that owes or has taken less than one yuan counts, while a
// code-like text with a leading zero under 套数 still does not.
DB_TEST_F(SaleReports, the_project_summary_adds_what_is_below_one_yuan) {
    const QString owing_cents = add_sale(add_customer("张三"), unit(1));
    add_receipt(owing_cents, 1000000 - 0.40_d);
    const QString paid_in_part = add_sale(add_customer("李四"), unit(2));
    add_receipt(paid_in_part, 0.55_d);
    desk.open("w_report_zhtjb", ReportEntry{.code = "000056", .definition = "d_xs_zhhzb", .name = "项目销售汇总表"});
    desk.click("刷新");
    DataWindow& report = desk.grid("dw_1");
    ASSERT_EQ(report.row_count(), 3);
    EXPECT_EQ(report.row(2)["zd8"].text() + " " + report.row(3)["zd7"].text(), "0.40 0.55");

    const std::pair<const char*, Value> subtotals[] = {
        {"zd5", Value(220)},
        {"zd6", Value(2200000)},
        {"zd7", Value(1000000.15_d)},
        {"zd8", Value(1199999.85_d)},
    };
    for (const auto& [column, figure] : subtotals)
        EXPECT_EQ(report.total(column), figure) << column;
    // Shown with the places that the figures above them have, not as the bare sum of their texts.
    EXPECT_EQ(total_text(report, report.column_index("zd6")), "2200000.00");
    EXPECT_EQ(total_text(report, report.column_index("zd7")), "1000000.15");

    report.row(3).set("zd4", "012");
    EXPECT_EQ(report.total("zd4"), 1) << "a leading zero under 套数 is a code, not a count";
}

// The sales report takes the sales sold in the period and the contracts report those signed in it, each under the
// month of its sale.
DB_TEST_F(SaleReports, the_monthly_reports_count_by_the_day_of_sale_or_of_contract) {
    add_sale(add_customer("张三"), unit(1), {.day = QDate(2026, 2, 20), .more = {{"fdd_htrq", QDate(2026, 3, 5)}}});
    add_sale(add_customer("李四"), unit(2), {.day = QDate(2026, 3, 10), .more = {{"fdd_htrq", QDate(2026, 4, 2)}}});
    for (const auto& [code, definition, month] :
         {std::tuple{"000063", "d_rept_xsybb", "202603"}, std::tuple{"000064", "d_rept_htybb", "202602"}}) {
        desk.open("w_report_zhtjb", ReportEntry{.code = code, .definition = definition, .name = "月报表"});
        desk.fill("uo_4", "2026-03-01");
        desk.fill("uo_5", "2026-03-31");
        desk.click("刷新");
        ASSERT_EQ(desk.grid("dw_1").row_count(), 1) << definition;
        EXPECT_EQ(cell("fdn_yf") + " " + cell("fdn_ts"), QString(month) + " 1") << definition;
        desk.close();
    }
}

} // namespace

namespace {

// 本月回款 is the price's own money: an area difference or a maintenance fund paid in the month is not part of it,
// though the ledger's house money has the area difference.
DB_TEST_F(SaleReports, the_monthly_report_counts_the_price_and_not_the_area_difference_or_the_fund) {
    const QString sale = add_sale(add_customer(), unit(1), {.day = QDate(2026, 3, 2)});
    add_receipt(sale, 300000, {.day = QDate(2026, 3, 3)});
    for (const auto& [line, fee_item, amount] : {std::tuple{"901", fee::area_difference, Decimal(1234.56_d)},
                                                 std::tuple{"902", fee::maintenance_fund, Decimal(5000)}}) {
        take_on_line(add_line(sale, line, fee_item, amount), amount, QDate(2026, 3, 4));
    }
    desk.open("w_report_zhtjb", ReportEntry{.code = "000063", .definition = "d_rept_xsybb", .name = "销售月报表"});
    desk.fill("uo_4", "2026-03-01");
    desk.fill("uo_5", "2026-03-31");
    desk.click("刷新");
    ASSERT_EQ(desk.grid("dw_1").row_count(), 1);
    EXPECT_EQ(desk.grid("dw_1").row(1)["fdn_hkje"].number(), Decimal(300000));
    EXPECT_EQ(sqlca.value("select sum(fdn_mxje) from v_cw_hkmx where fds_djbh = ?"_sql(sale)),
              Value(Decimal(300000) + 1234.56_d));
}

// A sale before the period counts only in the figures up to its end; one in the period in both.
DB_TEST_F(SaleReports, the_management_query_counts_the_period_and_all_up_to_its_end) {
    add_sale(add_customer("张三"), unit(1), {.day = QDate(2026, 1, 15)});
    add_sale(add_customer("李四"), unit(2), {.day = QDate(2026, 3, 31)});
    desk.open("w_report_ldcx", ReportEntry{.code = "000050", .definition = "d_ldcx_xsb", .name = "销售情况表"});
    desk.fill("uo_2", "2026-03-01");
    desk.fill("uo_3", "2026-03-31");
    desk.click("刷新");
    ASSERT_EQ(desk.grid("dw_1").row_count(), 1);
    EXPECT_EQ(cell("fdn_bqts") + " " + cell("fdn_ljts"), "1 2");
    EXPECT_EQ(desk.grid("dw_1").row(1)["fdn_ljje"].number(), Decimal(1000000) + 1200000);
    desk.fill("uo_3", "");
    desk.click("刷新");
    desk.see("请输入统计日期！");
}

// The export of buyers lists the contracted sales of the project shown, narrowed by the day of the contract.
DB_TEST_F(SaleReports, the_data_export_lists_the_buyers_with_contracts) {
    add_sale(add_customer("张三"), unit(1), {.more = {{"fds_hth", "HT-001"}, {"fdd_htrq", QDate(2026, 3, 2)}}});
    add_sale(add_customer("李四"), unit(2), {.more = {{"fds_hth", ""}}});
    desk.open("w_xt_slsjdc");
    desk.click("查询");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 8) << "the units of the project";
    desk.turn_to("客户资料导出");
    desk.click("查询");
    EXPECT_THAT(desk.column("dw_2", "tb_kh_khzlb_fds_khmc"), ElementsAre("张三"));
    desk.fill("uo_6", "2026-03-03");
    desk.click("查询");
    EXPECT_EQ(desk.grid("dw_2").row_count(), 0);
    desk.fill("uo_6", "");
    desk.fill("ddlb_3", "1号楼");
    desk.click("查询");
    EXPECT_THAT(desk.column("dw_2", "tb_kh_khzlb_fds_khmc"), ElementsAre("张三"));
}

} // namespace

namespace {
// What a sale's schedule asks and what has been paid on it are money to the cent, on the page as in its columns.
DB_TEST_F(SaleReports, the_instalments_and_what_was_paid_print_as_money) {
    struct Case {
        QString code, definition, type;
        QStringList printed, not_printed;
    };
    // 1-101, 1-102 and 1-201 in instalments, with 12,345.67 paid on each.
    const Case cases[] = {
        {"000021", "d_rept_qymxb", sale_type::contracted, {"12,345.67", "300,000.00", "987,654.33"}, {"300000"}},
        {"000022", "d_rept_wqymxb", sale_type::ordered, {"12,345.67", "360,000.00", "347,654.33"}, {}},
        {"000023", "d_rept_khtz", sale_type::contracted, {"12,345.67", "315,000.00", "1,037,654.33"}, {"315000"}},
    };
    int sold = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        const QString sale =
            add_sale(add_customer(), unit(++sold), {.type = c.type, .mode = purchase_mode::instalments});
        add_receipt(sale, 12345.67_d);
        refresh("w_report_xsdj", c.code, c.definition);
        desk.click("打印");
        desk.click("确定");
        const QString page = Pdf(desk.printed().last()).text();
        for (const QString& figure : c.printed)
            EXPECT_TRUE(page.contains(figure)) << figure.toStdString() << " in " << page.toStdString();
        for (const QString& figure : c.not_printed + QStringList{"12345.67"})
            EXPECT_FALSE(page.contains(figure)) << figure.toStdString() << " in " << page.toStdString();
        desk.close();
    }
}

// The ledger prints the fees of the title to the cent.
DB_TEST_F(SaleReports, the_ledger_prints_the_title_fees_to_the_cent) {
    const QString sale = add_sale(add_customer(), unit(1));
    sqlca.execute(R"(
        insert into tb_kh_cqblb (fds_xsdjh, fds_fcbm, fdn_cqsf, fdn_djf, fdn_gtzf, fdn_dsje, fdb_blbs, fdb_scbs)
        values (?, ?, 30070.37, 80.55, 10, 30160.92, 0, 0)
    )"_sql(sale, unit(1)));
    refresh("w_report_xsdj", "000023", "d_rept_khtz");
    EXPECT_EQ(desk.grid("dw_1").row(1)["fdn_djf"], 80.55_d);
    desk.click("打印");
    desk.click("确定");
    const QString page = Pdf(desk.printed().last()).text();
    EXPECT_TRUE(page.contains("80.55")) << page.toStdString();
}

// Every report of the sales reads a title's transfer fee to the cent, those that do not show it too.
DB_TEST_F(SaleReports, every_sales_report_reads_the_transfer_fee_to_the_cent) {
    for (const auto& [sold, type] : {std::pair{unit(1), sale_type::contracted}, {unit(2), sale_type::booked}})
        sqlca.execute(R"(
            insert into tb_kh_cqblb (fds_xsdjh, fds_fcbm, fdn_djf, fdb_blbs, fdb_scbs) values (?, ?, 80.55, 0, 0)
        )"_sql(add_sale(add_customer(), sold, {.type = type}), sold));
    for (const auto& [code, definition, rows] : {std::tuple{"000020", "d_rept_xsdjb", 2},
                                                 {"000021", "d_rept_qymxb", 1},
                                                 {"000022", "d_rept_wqymxb", 1},
                                                 {"000023", "d_rept_khtz", 1}}) {
        SCOPED_TRACE(code);
        refresh("w_report_xsdj", code, definition);
        ASSERT_EQ(desk.grid("dw_1").row_count(), rows);
        for (int row = 1; row <= rows; ++row)
            EXPECT_EQ(desk.grid("dw_1").row(row)["fdn_djf"], 80.55_d);
        desk.close();
    }
}

// A sale's gross area is printed to the thousandth of a square metre, as its other areas are.
DB_TEST_F(SaleReports, the_gross_area_of_a_sale_keeps_its_three_places) {
    sqlca.execute("update tb_zl_fczlb set fdn_jzmj = 100.125, fdn_xsmj = 100.125 where fds_fcbm = ?"_sql(unit(1)));
    add_sale(add_customer(), unit(1));
    for (const auto& [code, definition] :
         {std::pair{"000020", "d_rept_xsdjb"}, {"000021", "d_rept_qymxb"}, {"000023", "d_rept_khtz"}}) {
        SCOPED_TRACE(code);
        refresh("w_report_xsdj", code, definition);
        desk.click("打印");
        desk.click("确定");
        const QString page = Pdf(desk.printed().last()).text();
        EXPECT_FALSE(page.contains("100.13")) << page.toStdString();
        EXPECT_EQ(desk.grid("dw_1").total("fdn_jzmj").number(), 100.125_d);
        desk.close();
    }
}

// A sale with two loans, of two banks, is one line of the reports, with the first loan's dates.
DB_TEST_F(SaleReports, a_sale_with_two_loans_is_listed_once) {
    const QString sale = add_sale(add_customer(), unit(1), {.mode = purchase_mode::mortgage});
    sqlca.execute(R"(
        insert into tb_kh_ajzlb (fds_zlbm, fds_xsdjh, fds_dklx, fdd_sqrq, fdd_btrq, fdb_btbs, fdb_scbs)
        values (? || '01', ?, '01', ?, ?, 0, 0), (? || '02', ?, '02', ?, null, 0, 0)
    )"_sql(sale, sale, DateTime(QDate(2026, 3, 2)), DateTime(QDate(2026, 4, 1)), sale, sale,
           DateTime(QDate(2026, 3, 9))));
    for (const auto& [code, definition] :
         {std::pair{"000020", "d_rept_xsdjb"}, {"000021", "d_rept_qymxb"}, {"000023", "d_rept_khtz"}}) {
        SCOPED_TRACE(code);
        refresh("w_report_xsdj", code, definition);
        EXPECT_EQ(desk.grid("dw_1").row_count(), 1);
        EXPECT_EQ(desk.grid("dw_1").total("fdn_xszj").number(), Decimal(1000000));
        desk.close();
    }
    refresh("w_report_xsdj", "000023", "d_rept_khtz");
    EXPECT_EQ(desk.grid("dw_1").row(1)["fdd_ajsqrq"].date(), QDate(2026, 3, 2));
    EXPECT_EQ(desk.grid("dw_1").row(1)["fdd_ajbtrq"].date(), QDate(2026, 4, 1));
    EXPECT_EQ(cell("fds_ajzt"), "办妥");
}

// The ledger shows the dates of a sale's live mortgage record, and its state by them: 未办 until it is applied for,
// 办理 until it is completed, then 办妥. A date of 1900-01-01 is one that was never set. The mortgage window leaves the
// record's completed flag at 0, so the completion date alone tells.
DB_TEST_F(SaleReports, the_ledger_shows_the_mortgage_by_its_dates) {
    struct Loan {
        QString suffix;
        Value applied, completed, paid_out;
        int deleted = 0;
    };
    struct Case {
        const char* what;
        std::vector<Loan> loans;
        QStringList shown; // 按揭申请日期, 按揭办妥日期, 银行放款日期, 按揭状态
    };
    const DateTime march_2(QDate(2026, 3, 2)), april_10(QDate(2026, 4, 10)), april_20(QDate(2026, 4, 20)),
        unset(QDate(1900, 1, 1));
    const Case cases[] = {
        {"no mortgage record", {}, {"", "", "", "未办"}},
        {"applied for", {{"01", march_2, {}, {}}}, {"2026-03-02", "", "", "办理"}},
        {"completed", {{"01", march_2, april_10, april_20}}, {"2026-03-02", "2026-04-10", "2026-04-20", "办妥"}},
        {"a deleted record before the live one",
         {{"01", DateTime(QDate(2026, 1, 5)), DateTime(QDate(2026, 2, 1)), DateTime(QDate(2026, 2, 8)), 1},
          {"02", march_2, {}, {}}},
         {"2026-03-02", "", "", "办理"}},
        {"applied for on 1900-01-01", {{"01", unset, april_10, {}}}, {"1900-01-01", "2026-04-10", "", "未办"}},
        {"completed on 1900-01-01", {{"01", march_2, unset, {}}}, {"2026-03-02", "1900-01-01", "", "办理"}},
    };
    QStringList sales;
    for (const Case& c : cases) {
        const QString sale = add_sale(add_customer(), unit(int(sales.size()) + 1), {.mode = purchase_mode::mortgage});
        sales << sale;
        for (const Loan& loan : c.loans)
            sqlca.execute(R"(
                insert into tb_kh_ajzlb (fds_zlbm, fds_xsdjh, fds_dklx, fdd_sqrq, fdd_btrq, fdd_yhfkrq, fdb_btbs, fdb_scbs)
                values (? || ?, ?, ?, ?, ?, ?, 0, ?)
            )"_sql(sale, loan.suffix, sale, loan.suffix, loan.applied, loan.completed, loan.paid_out, loan.deleted));
    }
    refresh("w_report_xsdj", "000023", "d_rept_khtz");
    ASSERT_EQ(desk.grid("dw_1").row_count(), sales.size());
    for (int row = 1; row <= sales.size(); ++row) {
        SCOPED_TRACE(cases[row - 1].what);
        const DataRow line = desk.grid("dw_1").row(row);
        EXPECT_EQ(line["fds_xsdjh"].text(), sales[row - 1]);
        QStringList shown;
        for (const char* column : {"fdd_ajsqrq", "fdd_ajbtrq", "fdd_yhfkrq", "fds_ajzt"})
            shown << line.shown(column);
        EXPECT_EQ(shown, cases[row - 1].shown);
    }
}

} // namespace

namespace {

// A name that GBK lacks is exported whole, and read back as it was.
DB_TEST_F(SaleReports, the_text_export_keeps_a_name_that_gbk_lacks) {
    add_sale(add_customer("王䶮"), unit(1));
    refresh("w_report_xsdj", "000020", "d_rept_xsdjb");
    desk.will_choose_file(desk.file("sales.txt"));
    desk.click("导出");
    desk.see("文件导出完毕！");
    EXPECT_TRUE(from_gb18030(read_file(desk.file("sales.txt"))).contains("\t王䶮\t"));
    EXPECT_TRUE(std::ranges::count(read_tab_text(desk.file("sales.txt")).at(0), Value("王䶮")));
}

// A project picked on the registration report picks the lowest of its property types, and its buildings follow.
DB_TEST_F(SaleReports, a_project_picks_its_first_property_type) {
    sample::add_payment_methods(project, property_type::shop);
    const QString shop =
        sample::add_unit(building, sample::add_unit_type(project, {"商铺", 50, "", property_type::shop}),
                         {.floor = 9, .unit_price = 20000});
    add_sale(add_customer("张三"), unit(1));
    add_sale(add_customer("钱七"), shop);
    desk.open("w_report_xsdj", ReportEntry{.code = "000020", .definition = "d_rept_xsdjb", .name = "销售登记表"});
    desk.click("刷新");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 2);
    desk.fill("ddlb_2", "滨江花园");
    EXPECT_EQ(desk.text("ddlb_1"), "住宅");
    EXPECT_THAT(desk.items("ddlb_1"), ElementsAre("住宅", "商铺", ""));
    EXPECT_THAT(desk.items("ddlb_3"), ElementsAre("1号楼", ""));
    desk.click("刷新");
    EXPECT_THAT(desk.column("dw_1", "tb_kh_khzlb_fds_khmc"), ElementsAre("张三"));
    desk.fill("ddlb_1", "");
    desk.click("刷新");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 2);
}

} // namespace
