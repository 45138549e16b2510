#include "framework/parameters.h"
#include "support/office/sales_office.h"
#include "system/reports/catalogue.h"
#include "system/reports/report_sheet.h"

namespace {

class ProjectReports : public SalesOffice {
protected:
    ProjectReports() {
        sqlca.execute("insert into tb_zl_xmb (fds_xmbm, fds_xmdm, fds_xmmc) values ('001002', 'XS', '西山别墅')"_sql);
    }

    QStringList refreshed(const QString& column) {
        desk.click("刷新");
        return desk.column("dw_1", column);
    }
};

DB_TEST_F(ProjectReports, the_project_list_keeps_to_the_grants_of_even_the_super_user) {
    sqlca.execute("delete from tb_gy_xmsqb where fds_xmbm = '001002'"_sql);
    desk.run([] { open_report("000001"); });
    EXPECT_THAT(refreshed("fds_xmmc"), ElementsAre("滨江花园"));
}

DB_TEST_F(ProjectReports, reservations_go_by_state_grant_and_chosen_project) {
    const QString here = add_reservation(add_customer()), there = add_reservation(add_customer("李四"));
    const QString cancelled = add_reservation(add_customer("王五"));
    sqlca.execute("update tb_xs_yydjb set fds_xmbm = '001002' where fds_yybm = ?"_sql(there));
    sqlca.execute("update tb_xs_yydjb set fds_yyzt = '1' where fds_yybm = ?"_sql(cancelled));
    const auto open = [&](const QString& code) {
        if (desk.window())
            desk.close();
        desk.open("w_report_xm", ReportEntry{.code = code, .definition = "d_test_reservations"});
    };

    open("000009");
    EXPECT_THAT(refreshed("fds_yybm"), ElementsAre(here, there));
    desk.fill("ddlb_2", "西山别墅");
    EXPECT_THAT(refreshed("fds_yybm"), ElementsAre(there));
    desk.fill("ddlb_2", "滨江花园");
    EXPECT_THAT(refreshed("fds_yybm"), ElementsAre(here));
    open("000010");
    EXPECT_THAT(refreshed("fds_yybm"), ElementsAre(cancelled));

    sit_down(salesperson);
    open("000009");
    EXPECT_THAT(desk.items("ddlb_2"), ElementsAre("滨江花园", ""));
    EXPECT_THAT(refreshed("fds_yybm"), ElementsAre(here));
}

DB_TEST_F(ProjectReports, statistics_need_a_project_and_name_it) {
    desk.open("w_report_xm", ReportEntry{.code = "000035", .definition = "d_test_statistics"});
    desk.click("刷新");
    desk.see("请先选择要统计的项目！");
    desk.fill("ddlb_2", "滨江花园");
    EXPECT_THAT(refreshed("units"), ElementsAre("8"));
    EXPECT_EQ(desk.grid("dw_1").definition().header.at(0).front(), "滨江花园");
}

} // namespace
