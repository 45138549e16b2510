#include "finance/cashier/receipts.h"
#include "framework/parameters.h"
#include "functions/server.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"
#include "system/reports/report_sheet.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Four sales of 滨江花园 in January and February 2026:
// - 张三's, of the month's last day in the afternoon, signed then too, paid 100,000.10 that day and 0.25 on the last
//   day of February, and 5,000 that was voided;
// - 李四's of 10 February, paid 300,000.01 that day, refunded with its money on the last day of February at 18:30;
// - 王五's of 5 February, changed on 20 February to 1-202, which he buys that day.
class ReportRows : public SalesOffice {
protected:
    ReportRows() {
        sit_down(cashier);
        const QDate end_of_january(2026, 1, 31), end_of_february(2026, 2, 28);
        kept = add_sale(add_customer("张三"), unit(1), {.day = end_of_january});
        const DateTime afternoon(end_of_january, QTime(16, 45));
        sqlca.execute(
            "update tb_xs_xsdjb set fdd_xsrq = ?, fdd_htrq = ? where fds_xsdjh = ?"_sql(afternoon, afternoon, kept));
        add_receipt(kept, Decimal::scaled(10000010, 2), {.day = end_of_january});
        add_receipt(kept, Decimal::scaled(25, 2), {.day = end_of_february});
        void_receipt(add_receipt(kept, 5000, {.day = QDate(2026, 2, 15)}));

        const QString refunded = add_sale(add_customer("李四"), unit(2), {.day = QDate(2026, 2, 10)});
        refund_receipt(add_receipt(refunded, Decimal::scaled(30000001, 2), {.day = QDate(2026, 2, 10)}),
                       {.day = end_of_february});
        record_change(refunded, "0", DateTime(end_of_february, QTime(18, 30)), {});

        const QString buyer = add_customer("王五");
        const QString changed = add_sale(buyer, unit(3), {.day = QDate(2026, 2, 5)});
        record_change(changed, "1", DateTime(QDate(2026, 2, 20), QTime(10, 0)), unit(4));
        add_sale(buyer, unit(4), {.day = QDate(2026, 2, 20)});
    }
    void TearDown() override { expect_invariants(); }

    static void record_change(const QString& sale, const QString& kind, const DateTime& moment, const QString& to) {
        sqlca.execute(R"(
            insert into tb_xs_thfjlb (fds_xsdjh, fds_lx, fdd_thfrq, fds_fcbm, fds_xmbm, fdn_tffj, fds_hhfcbm)
            select fds_xsdjh, ?, ?, fds_fcbm, fds_xmbm, 100.05, ? from tb_xs_xsdjb where fds_xsdjh = ?
        )"_sql(kind, moment, to, sale));
    }

    QString kept;
};

// Each report takes the rows of its days, the whole of the last one, and adds them up to the cent.
DB_TEST_F(ReportRows, each_report_takes_its_days_and_adds_up_to_the_cent) {
    const struct {
        const char* window;
        const char* code;
        const char* definition;
        std::vector<std::pair<const char*, const char*>> fields;
        // A column listed from the first row down, and what the report's totals of some columns read.
        const char* listed;
        const char* expected;
        std::vector<std::pair<const char*, const char*>> totals;
    } reports[] = {
        {"w_report_xsdj",
         "000020",
         "d_rept_xsdjb",
         {{"uo_4", "2026-01-01"}, {"uo_5", "2026-01-31"}},
         "tb_kh_khzlb_fds_khmc",
         "张三",
         {{"fds_fjh", "1"}, {"fdn_xszj", "1000000.00"}}},
        {"w_report_xsdj",
         "000020",
         "d_rept_xsdjb",
         {{"uo_4", "2026-02-01"}, {"uo_5", "2026-02-28"}},
         "fds_fjh",
         "1-202",
         {{"fds_fjh", "1"}}},
        {"w_report_xsdj",
         "000020",
         "d_rept_xsdjb",
         {{"uo_4", ""}, {"uo_6", "2026-01-31"}, {"uo_7", "2026-01-31"}},
         "tb_kh_khzlb_fds_khmc",
         "张三",
         {}},
        {"w_report_tf",
         "000024",
         "d_rept_tfjlb",
         {{"uo_4", "2026-02-01"}, {"uo_5", "2026-02-28"}},
         "tb_kh_khzlb_fds_khmc",
         "李四",
         {{"tb_kh_khzlb_fdn_tffj", "100.05"}, {"tb_zl_fczlb_fds_fjh", "1"}}},
        {"w_report_hf",
         "000025",
         "d_rept_hfjlb",
         {{"uo_4", "2026-02-20"}, {"uo_5", "2026-02-20"}},
         "fds_hhfjh",
         "1-202",
         {}},
        {"w_report_hf",
         "000025",
         "d_rept_hfjlb",
         {{"uo_4", "2026-02-21"}, {"uo_5", "2026-02-28"}},
         "fds_hhfjh",
         "",
         {}},
        {"w_report_cw",
         "000014",
         "d_rept_skmxb",
         {{"uo_4", "2026-02-01"}, {"uo_5", "2026-02-28"}},
         "fdn_skje",
         "300000.01 0.25 -300000.01",
         {{"fds_sjh", "3"}, {"fdn_skje", "合计：0.25  收：300,000.26  退：-300,000.01"}}},
        {"w_report_cw",
         "000014",
         "d_rept_skmxb",
         {{"uo_4", "2026-01-31"}, {"uo_5", "2026-01-31"}},
         "fdn_skje",
         "100000.1",
         {}},
        {"w_report_cw",
         "000014",
         "d_rept_skmxb",
         {{"uo_4", ""}, {"uo_5", "2026-01-31"}},
         "fdn_skje",
         "100000.1",
         {{"fds_sjh", "1"}}},
        {"w_report_cw",
         "000014",
         "d_rept_skmxb",
         {{"uo_4", "2026-02-01"}, {"uo_5", ""}},
         "fdn_skje",
         "300000.01 0.25 -300000.01",
         {{"fds_sjh", "3"}, {"fdn_skje", "合计：0.25  收：300,000.26  退：-300,000.01"}}},
        {"w_report_cwtz",
         "000067",
         "d_report_cwsktz",
         {{"uo_4", "2026-02-01"}, {"uo_5", "2026-02-28"}},
         "fds_fjh",
         "1-101 1-102 1-201 1-202",
         {{"fdn_qchk", "100000.10"},
          {"fdn_bqhk", "300000.26"},
          {"fdn_bqtk", "-300000.01"},
          {"fdn_hkje", "0.25"},
          {"fdn_ljhk", "100000.35"},
          {"fdn_hzfk", "2260000.00"},
          {"fdn_sqje", "2159999.65"}}},
        {"w_report_cwtz",
         "000067",
         "d_report_cwsktz",
         {{"uo_4", ""}, {"uo_5", "2026-01-31"}},
         "fds_fjh",
         "1-101 1-102 1-201 1-202",
         {{"fdn_qchk", "0.00"}, {"fdn_bqhk", "100000.10"}, {"fdn_bqtk", "0.00"}, {"fdn_ljhk", "100000.10"}}},
        {"w_report_cwtz",
         "000067",
         "d_report_cwsktz",
         {{"uo_4", "2026-02-01"}, {"uo_5", ""}},
         "fds_fjh",
         "1-101 1-102 1-201 1-202",
         {{"fdn_qchk", "100000.10"},
          {"fdn_bqhk", "300000.26"},
          {"fdn_bqtk", "-300000.01"},
          {"fdn_ljhk", "100000.35"},
          {"fdn_sqje", "2159999.65"}}},
        {"w_report_cwtz",
         "000067",
         "d_report_cwsktz",
         {{"uo_4", "2026-02-01"}, {"uo_5", "2026-02-28"}, {"uo_6", ""}, {"uo_7", "2026-02-09"}},
         "fds_fjh",
         "1-101 1-201",
         {}},
        {"w_report_cwtz",
         "000067",
         "d_report_cwsktz",
         {{"uo_4", "2026-02-01"},
          {"uo_5", "2026-02-28"},
          {"uo_6", "2026-02-06"},
          {"uo_7", "2026-02-28"},
          {"ddlb_3", "1号楼"}},
         "fds_fjh",
         "1-102 1-202",
         {}},
        {"w_report_cwtz",
         "000067",
         "d_report_cwsktz",
         {{"uo_4", "2026-02-01"},
          {"uo_5", "2026-02-28"},
          {"ddlb_4", "合同日期"},
          {"uo_6", "2026-01-31"},
          {"uo_7", "2026-01-31"}},
         "fds_fjh",
         "1-101",
         {}},
        {"w_report_ldcx",
         "000055",
         "d_ldcx_cwtj",
         {{"uo_2", "2026-02-01"}, {"uo_3", "2026-02-28"}},
         "fds_xmmc",
         "滨江花园",
         {{"fdn_bqsk", "300000.26"}, {"fdn_bqtk", "-300000.01"}, {"fdn_ljhk", "100000.35"}}},
        {"w_report_ldcx",
         "000050",
         "d_ldcx_xsb",
         {{"uo_2", "2026-02-01"}, {"uo_3", "2026-02-28"}},
         "fdn_bqts",
         "1",
         {{"fdn_ljts", "2"}, {"fdn_ljje", "2260000.00"}}},
    };
    for (const auto& report : reports) {
        QStringList asked;
        for (const auto& [field, text] : report.fields)
            asked << QString(field) + '=' + text;
        SCOPED_TRACE((report.code + (' ' + asked.join(' '))).toStdString());
        desk.open(report.window, ReportEntry{.code = report.code, .definition = report.definition, .name = "报表"});
        for (const auto& [field, text] : report.fields)
            desk.fill(field, text);
        desk.click("刷新");
        QStringList listed;
        for (const Value& value : desk.grid("dw_1").column_values(report.listed))
            listed << value.text();
        EXPECT_EQ(listed.join(' '), report.expected);
        for (const auto& [column, total] : report.totals) {
            const Value got = desk.grid("dw_1").total(column);
            if (const std::optional<Decimal> amount = Decimal::parse(QString(total)))
                EXPECT_EQ(got.number(), *amount) << column;
            else
                EXPECT_EQ(got.text(), total) << column;
        }
        desk.close();
    }
}

// The line under a report's title says the days that its rows were read with, and only those: a period that ends
// before it begins, or a day that is no date, is refused before anything changes. A lone first day reads from that day
// on and a lone last day up to it, as the line says, unless the report is worked out over a whole period; with neither
// it reads every day and says none.
DB_TEST_F(ReportRows, a_heading_says_the_days_that_the_rows_were_read_with) {
    const struct {
        const char* window;
        const char* code;
        const char* definition;
        const char* first;
        const char* last;
        // What the line says before the days; none where the report takes both days or neither.
        const char* says;
        // Fields filled first.
        std::vector<std::pair<const char*, const char*>> fields;
    } reports[] = {
        {"w_report_cw", "000014", "d_rept_skmxb", "uo_4", "uo_5", " 收款日期：", {}},
        {"w_report_cw", "000015", "d_rept_skjlb", "uo_4", "uo_5", " 收款日期：", {}},
        {"w_report_tf", "000024", "d_rept_tfjlb", "uo_4", "uo_5", " 退房日期:", {}},
        {"w_report_hf", "000025", "d_rept_hfjlb", "uo_4", "uo_5", " 换房日期:", {}},
        {"w_report_xsdj", "000020", "d_rept_xsdjb", "uo_4", "uo_5", " 销售日期:", {}},
        {"w_report_xsdj", "000021", "d_rept_qymxb", "uo_6", "uo_7", "合同日期:", {{"uo_4", ""}}},
        {"w_report_aj", "000028", "d_rept_ajblb", "uo_4", "uo_5", " 申请日期:", {}},
        {"w_report_aj", "000028", "d_rept_ajblb", "uo_6", "uo_7", "办妥日期:", {}},
        {"w_report_cqbl", "000032", "d_rept_cqblb", "uo_4", "uo_5", " 申报日期:", {}},
        {"w_report_tbfx", "000040", "d_tbfx_xszs", "uo_4", "uo_5", " 销售日期：", {}},
        {"w_report_tbfx", "000046", "d_tbfx_kxfb", "uo_4", "uo_5", " 合同日期：", {{"ddlb_3", "合同日期"}}},
        {"w_report_ldcx", "000050", "d_ldcx_xsb", "uo_2", "uo_3", nullptr, {}},
        {"w_report_ldcx", "000051", "d_ldcx_hx", "uo_2", "uo_3", nullptr, {}},
        {"w_report_ldcx", "000052", "d_ldcx_xsyj", "uo_2", "uo_3", nullptr, {}},
        {"w_report_ldcx", "000055", "d_ldcx_cwtj", "uo_2", "uo_3", nullptr, {}},
        {"w_report_cwtz", "000067", "d_report_cwsktz", "uo_4", "uo_5", " 统计日期:", {{"ddlb_2", "滨江花园"}}},
        {"w_report_cwtz",
         "000067",
         "d_report_cwsktz",
         "uo_6",
         "uo_7",
         "销售日期:",
         {{"ddlb_2", "滨江花园"}, {"uo_4", "2025-01-01"}, {"uo_5", "2026-12-31"}}},
        {"w_report_zhtjb", "000056", "d_xs_zhhzb", "uo_4", "uo_5", nullptr, {}},
    };
    const auto heading = [&] {
        QStringList lines;
        for (const QStringList& line : desk.grid("dw_1").definition().header)
            lines << line.join(' ');
        return lines.join('\n');
    };
    const auto listed = [&] {
        const DataWindow& shown = desk.grid("dw_1");
        QStringList rows;
        for (int i = 1; i <= shown.row_count(); ++i) {
            QStringList cells;
            for (const ColumnDef& column : shown.definition().columns)
                cells << shown.row(i)[column.name].text();
            rows << cells.join('|');
        }
        return rows;
    };
    for (const auto& report : reports) {
        SCOPED_TRACE(QString("%1 %2").arg(report.code).arg(report.first).toStdString());
        desk.open(report.window, ReportEntry{.code = report.code, .definition = report.definition, .name = "报表"});
        for (const auto& [field, text] : report.fields)
            desk.fill(field, text);
        const auto read = [&](const char* first, const char* last) {
            desk.fill(report.first, first);
            desk.fill(report.last, last);
            desk.click("刷新");
        };
        read("2026-02-01", "2026-02-28");
        const QString read_with = heading();
        EXPECT_THAT(read_with.toStdString(), AllOf(HasSubstr("2026-02-01"), HasSubstr("2026-02-28")));
        const QStringList rows = listed();

        read("2026-03-01", "2026-02-28");
        desk.see("结束日期不能早于开始日期！");
        read("2026-02-01", "0000-00-00");
        EXPECT_EQ(desk.read_box(), "“0000-00-00”不是有效的日期！\n请按 2024-03-01 的格式输入，或按 Esc 键放弃。");
        desk.fill(report.last, "2026-02-28");
        EXPECT_EQ(heading(), read_with);
        EXPECT_EQ(listed(), rows);

        if (!report.says) {
            read("", "2026-02-28");
            desk.see("请输入统计日期！");
            EXPECT_EQ(heading(), read_with);
            EXPECT_EQ(listed(), rows);
            desk.close();
            continue;
        }
        read("2000-01-01", "2026-01-31");
        const QStringList to_january = listed();
        read("", "2026-01-31");
        EXPECT_THAT(heading().toStdString(), HasSubstr((QString(report.says) + "截至 2026-01-31").toStdString()));
        EXPECT_EQ(listed(), to_january);

        read("2026-02-01", "2099-12-31");
        const QStringList from_february = listed();
        read("2026-02-01", "");
        EXPECT_THAT(heading().toStdString(), HasSubstr((QString(report.says) + "2026-02-01 起").toStdString()));
        EXPECT_EQ(listed(), from_february);

        if (report.first != std::string("uo_4") || report.window != std::string("w_report_cwtz")) {
            read("", "");
            EXPECT_THAT(heading().toStdString(), Not(HasSubstr("2026-0")));
        }
        desk.close();
    }
}

// The reports of changes read the record's unit, and its building and property type, by the names of the sale's view:
// 孙七's refund in 2号楼 is listed with 李四's until the building is picked.
DB_TEST_F(ReportRows, the_reports_of_changes_narrow_by_the_estate_picked) {
    const QString elsewhere = sample::add_unit(sample::add_building(project, 2),
                                               sample::add_unit_type(project, {"C户型", 90}), {2, 1, 1, 9000});
    record_change(add_sale(add_customer("孙七"), elsewhere, {.day = QDate(2026, 2, 11)}), "0",
                  DateTime(QDate(2026, 2, 27), QTime(9, 0)), {});
    desk.open("w_report_tf", ReportEntry{.code = "000024", .definition = "d_rept_tfjlb", .name = "退房记录表"});
    desk.fill("uo_4", "2026-02-01");
    desk.fill("uo_5", "2026-02-28");
    const std::pair<std::vector<std::pair<const char*, const char*>>, QStringList> picks[] = {
        {{}, {"孙七", "李四"}},
        {{{"ddlb_2", "滨江花园"}}, {"孙七", "李四"}},
        {{{"ddlb_2", "滨江花园"}, {"ddlb_3", "2号楼"}}, {"孙七"}},
    };
    for (const auto& [fields, buyers] : picks) {
        for (const auto& [field, text] : fields)
            desk.fill(field, text);
        desk.click("刷新");
        QStringList listed;
        for (const Value& value : desk.grid("dw_1").column_values("tb_kh_khzlb_fds_khmc"))
            listed << value.text();
        listed.sort();
        EXPECT_EQ(listed, buyers) << (fields.empty() ? "" : fields.back().second);
        EXPECT_EQ(desk.text("ddlb_1"), fields.empty() ? "" : "住宅");
    }
}

// The receipts' totals line runs over the columns before 收款金额, which keeps the width of its amounts, and every
// heading stands on one line, where the total widened its column alone and "房间/卡号" took two.
DB_TEST_F(ReportRows, the_receipts_totals_print_whole_without_breaking_a_heading) {
    desk.open("w_report_cw", ReportEntry{.code = "000014", .definition = "d_rept_skmxb", .name = "收款明细表"});
    desk.fill("uo_4", "2026-02-01");
    desk.fill("uo_5", "2026-02-28");
    desk.click("刷新");
    desk.click("打印");
    desk.click("确定");
    const QString page = Pdf(desk.printed().last()).text(1);
    for (const char* heading : {"房间/卡号", "收款金额", "收款类型", "客户名称"})
        EXPECT_TRUE(page.contains(heading)) << heading << " in " << page.toStdString();
    EXPECT_TRUE(page.contains("合计：0.25 收：300,000.26 退：-300,000.01")) << page.toStdString();
}

} // namespace
