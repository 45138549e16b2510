#include "framework/parameters.h"
#include "functions/server.h"
#include "support/office/sales_office.h"
#include "system/reports/report_sheet.h"

#include <QLabel>

namespace {

class Captions : public SalesOffice {};

// The line under a report's title says what was asked for, as each report words it.
DB_TEST_F(Captions, each_report_says_what_was_asked) {
    add_receipt(add_sale(add_customer(), unit(1)), 1000);
    const QString today = f_getsysdate().toString(Qt::ISODate);
    const struct {
        const char* window;
        const char* code;
        const char* definition;
        QString caption;
        // Fields filled before 刷新.
        std::vector<std::pair<const char*, const char*>> fields = {};
    } reports[] = {
        {"w_report_xsdj", "000020", "d_rept_xsdjb", " 销售日期:2000-01-01 至 " + today + "    "},
        {"w_report_xsdj",
         "000020",
         "d_rept_xsdjb",
         " 销售日期:2026-02-01 起    ",
         {{"uo_5", ""}, {"uo_4", "2026-02-01"}}},
        {"w_report_xsdj",
         "000020",
         "d_rept_xsdjb",
         "合同日期:截至 2026-03-31",
         {{"uo_4", ""}, {"uo_5", ""}, {"uo_7", "2026-03-31"}}},
        {"w_report_cw", "000014", "d_rept_skmxb", " 收款日期：2000-01-01 至 " + today},
        {"w_report_cw", "000014", "d_rept_skmxb", " 收款日期：截至 2026-03-31", {{"uo_4", ""}, {"uo_5", "2026-03-31"}}},
        {"w_report_tbfx",
         "000040",
         "d_tbfx_xszs",
         " 销售日期：2026-12-01 至 2027-01-02",
         {{"uo_4", "2026-12-01"}, {"uo_5", "2027-01-02"}}},
        {"w_report_ldcx", "000050", "d_ldcx_xsb", "销售日期：" + today + "-" + today},
        {"w_report_ldcx", "000052", "d_ldcx_xsyj", "合同日期：" + today + "-" + today},
        {"w_report_ldcx", "000055", "d_ldcx_cwtj", "统计日期：" + today + "-" + today},
        {"w_report_xshz", "000065", "d_rept_xshzb_hx", " 统计项目：滨江花园    物业类型:住宅    金额单位:(万元)"},
        {"w_report_qkcs", "000038", "d_cw_qkcs", " 催款日期：" + today},
        {"w_report_cwtz", "000067", "d_report_cwsktz", " 统计日期:2000-01-01 至 " + today + "    "},
        {"w_report_cwtz",
         "000067",
         "d_report_cwsktz",
         " 统计日期:截至 2026-03-31    销售日期:2026-02-01 起",
         {{"uo_4", ""}, {"uo_5", "2026-03-31"}, {"uo_6", "2026-02-01"}}},
        {"w_report_zhtjb", "000063", "d_rept_xsybb", "项目：滨江花园    统计日期：" + today + " 至 " + today},
        {"w_report_zhhzb", "000057", "d_cw_zhtjbb", " 统计日期：" + today + " 至 " + today + "    项目：滨江花园"},
    };
    for (const auto& report : reports) {
        SCOPED_TRACE(report.caption.toStdString());
        desk.open(report.window, ReportEntry{.code = report.code, .definition = report.definition, .name = "报表"});
        if (QString(report.window) == "w_report_qkcs")
            desk.fill("uo_5", "");
        for (const auto& [field, text] : report.fields)
            desk.fill(field, text);
        desk.click("刷新");
        const auto& header = desk.grid("dw_1").definition().header;
        ASSERT_FALSE(header.empty());
        EXPECT_EQ(header.front().value(0), report.caption);
        desk.close();
    }
}

// A chart paints only its title on the screen: the window heads it with the period asked for, as its preview does, and
// with nothing where none is asked.
DB_TEST_F(Captions, a_chart_is_headed_with_its_period_on_the_screen) {
    add_sale(add_customer(), unit(1));
    const struct {
        const char* code;
        const char* definition;
        QString heading;
        std::vector<std::pair<const char*, const char*>> fields;
    } charts[] = {
        {"000040",
         "d_tbfx_xszs",
         "销售日期：2026-03-01 至 2026-06-30",
         {{"uo_4", "2026-03-01"}, {"uo_5", "2026-06-30"}}},
        {"000046",
         "d_tbfx_kxfb",
         "合同日期：截至 2026-06-30",
         {{"ddlb_3", "合同日期"}, {"uo_4", ""}, {"uo_5", "2026-06-30"}}},
        {"000045", "d_tbfx_mjfb", "", {}},
    };
    for (const auto& [code, definition, heading, fields] : charts) {
        SCOPED_TRACE(code);
        desk.open("w_report_tbfx", ReportEntry{.code = code, .definition = definition, .name = "图表"});
        for (const auto& [field, text] : fields)
            desk.fill(field, text);
        desk.click("刷新");
        QStringList shown;
        for (const QLabel* label : desk.window()->findChildren<QLabel*>())
            if (label->isVisible() && label->text().contains("日期："))
                shown << label->text();
        EXPECT_EQ(shown.join('|'), heading);
        desk.close();
    }
}

} // namespace
