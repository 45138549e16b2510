#include "framework/parameters.h"
#include "framework/report_list.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"
#include "system/reports/catalogue.h"

namespace {

class Catalogue : public SalesOffice {
protected:
    // The way the operator gets there: the arrears reports from the menu, the others from the list of their category.
    void open(const QString& code, const QString& category) {
        if (report_window(code) == "w_report_qkcs")
            return desk.run([code] { open_report(code); });
        desk.open("w_rept_bbll", ReportListRequest{.category = category});
        desk.select("dw_1", desk.grid("dw_1").find("fds_bbbm", code).number());
        desk.click("浏览");
    }

    // A report that insists on a project gets one.
    void refresh() {
        desk.click("刷新");
        if (desk.read_box().contains("项目")) {
            desk.fill(project_list(), "滨江花园");
            desk.click("刷新");
        }
    }

    QString project_list() const {
        for (const auto* list : desk.window()->findChildren<QComboBox*>())
            if (list->findText("滨江花园") >= 0)
                return list->objectName();
        return {};
    }
};

DB_TEST_F(Catalogue, every_report_opens_refreshes_and_prints) {
    const QString customer = add_customer();
    add_reservation(add_customer("李四"), unit(2));
    add_receipt(add_sale(customer, unit(1)), 300000);

    const auto reports = sqlca.rows("select * from tb_gy_bbmc order by fds_bbbm"_sql);
    ASSERT_FALSE(reports.empty());
    for (const Record& report : reports) {
        const QString code = report["fds_bbbm"].text();
        SCOPED_TRACE((code + ' ' + report["fds_bbmc"].text()).toStdString());
        EXPECT_TRUE(has_definition(report["fds_sjck"].text()));
        EXPECT_THAT(
            (QStringList{"资料管理", "销售管理", "财务管理", "综合报表", "领导查询", "图表分析", unlisted_reports, ""}),
            testing::Contains(report["fds_flmc"].text()));

        open(code, report["fds_flmc"].text());
        ASSERT_EQ(desk.window_class(), report_window(code));
        refresh();

        const qsizetype before = desk.printed().size();
        desk.click("打印");
        desk.click("确定");
        ASSERT_EQ(desk.printed().size(), before + 1);
        EXPECT_FALSE(Pdf(desk.printed().back()).text().isEmpty());
        while (desk.window())
            desk.close();
    }
}

// A window's 报表 button lists one category only.
DB_TEST_F(Catalogue, the_reports_of_a_window_share_their_category) {
    for (const Record& window : sqlca.rows(R"(
        select fds_scmk, count(distinct fds_flmc) as categories from tb_gy_bbmc where fds_scmk <> '' group by fds_scmk
    )"_sql))
        EXPECT_EQ(window["categories"], 1) << window["fds_scmk"].text().toStdString();
}

} // namespace
