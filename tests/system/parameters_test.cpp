#include "functions/rights.h"
#include "functions/server.h"
#include "platform/db/watch.h"
#include "support/office/sales_office.h"

namespace {

class Parameters : public Office {};

DB_TEST_F(Parameters, ASaveIsCheckedAndAFailedOneKeepsTheEntry) {
    sqlca.update("tb_gy_xtcsb", {{"fds_dybt", ""}}, {});
    desk.open("w_xtcsb");
    DataWindow& form = desk.grid("dw_2");
    EXPECT_FALSE(form.is_editable(form.current(), "fds_ywddm"));
    // The window's own text, and not the generic one, as the field is left blank.
    desk.fill("dw_2", {{"fds_ywdmc", ""}});
    desk.see("业务点名称不能为空!");
    desk.fill("dw_2", {{"fds_ywdmc", "滨江售楼处"}});
    desk.fill("dw_2", {{"fdn_ajnl", "-0.5"}, {"fdn_skjs", "元"}, {"fds_mjgs", "小数点后 3 位"}});
    desk.click("确定");
    desk.see("打印表头不能为空!");
    desk.fill("dw_2", {{"fds_dybt", "新表头"}});
    desk.click("确定");
    desk.see("按揭利率不能为负 !");
    desk.fill("dw_2", {{"fdn_ajnl", "4.125"}});
    sqlca.fail_statement(2);
    desk.click("确定");
    desk.see("保存失败!");

    desk.close();
    desk.answer("数据已经发生改变要保存吗?", Answer::yes);
    desk.see("保存成功!");
    desk.click("退出");
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_EQ(site_parameter("fdn_ajnl").text(), "4.125");
    EXPECT_EQ(site_parameter("fdn_skjs"), 0);
    EXPECT_EQ(site_parameter("fds_mjgs"), "3");
}

DB_TEST_F(Parameters, ANewSiteStartsFromTheStatedValuesAndStoresThem) {
    sqlca.execute("delete from tb_gy_xtcsb"_sql);
    const std::vector<std::pair<QString, Value>> starts = {
        {"fds_ywdbm", gs_ywdbm}, {"fdn_mjjs", 2},  {"fdn_jejs", 0},    {"fds_sjdy", "0"}, {"fdb_ckts", 0},
        {"fds_mjgs", "2"},       {"fdn_ajnl", 0},  {"fdn_zjjq", 0},    {"fdb_zljlx", 0},  {"fdn_bxjll", 0},
        {"fds_xsmjmr", "0"},     {"fdn_ckts", 0},  {"fds_hthgz", "0"}, {"fdn_yjbzj", 0},  {"fdn_qsbl", 0},
        {"fdn_yhsbl", 0},        {"fdn_skjs", 2},  {"fdn_zd3", 0},     {"fds_jegs", "1"}, {"fdn_zd1", 0},
        {"fdn_zd2", 0},          {"fds_zd5", "1"},
    };
    desk.open("w_xtcsb");
    DataWindow& form = desk.grid("dw_2");
    EXPECT_TRUE(form.is_editable(form.current(), "fds_ywddm"));
    EXPECT_TRUE(desk.can_click("启用销售审核"));
    for (const auto& [column, start] : starts)
        EXPECT_EQ(form.get(column), start) << column.toStdString();
    desk.fill("dw_2", {{"fds_ywddm", "BJ01"}, {"fds_ywdmc", "滨江售楼处"}, {"fds_dybt", "滨江置业"}});
    desk.click("确定");
    desk.see("保存成功!");
    desk.click("退出");
    for (const auto& [column, start] : starts)
        EXPECT_EQ(site_parameter(column), start) << column.toStdString();
    EXPECT_EQ(gs_ywdmc, "滨江售楼处");
}

DB_TEST_F(Parameters, EnterWalksTheFormInItsTabOrder) {
    sqlca.execute("delete from tb_gy_xtcsb"_sql);
    desk.open("w_xtcsb");
    const DataWindow& form = desk.grid("dw_2");
    QStringList walked{form.current_column()};
    for (int field = 1; field < 17; ++field) {
        desk.press(Qt::Key_Return);
        walked << form.current_column();
    }
    EXPECT_THAT(walked, ElementsAre("fds_ywddm", "fdn_ajnl", "fds_ywdmc", "fds_dybt", "fdn_zd2", "fds_sjdy",
                                    "fds_xsmjmr", "fdn_mjjs", "fds_mjgs", "fds_hthgz", "fdn_skjs", "fds_jegs",
                                    "fdn_yjbzj", "fdn_ckts", "fdb_zljlx", "fdn_zd1", "fds_zd5"));
}

DB_TEST_F(Parameters, TheAuditSwitchActsAtOnceAndNeedsItsRightByEitherRoute) {
    desk.open("w_xtcsb");
    desk.click("启用销售审核");
    EXPECT_EQ(site_parameter("fdn_zd1"), 1);
    desk.click("禁用销售审核");
    desk.click("启用销售审核");
    desk.click("退出");

    desk.open("w_xtcsb");
    desk.fill("dw_2", {{"fds_dybt", "新表头"}});
    desk.click("禁用销售审核");
    EXPECT_EQ(site_parameter("fdn_zd1"), 0);
    EXPECT_EQ(site_parameter("fds_dybt"), "滨江置业");
    desk.click("确定");
    desk.see("保存成功!");
    desk.click("退出");

    sit_down(add_operator("li", "李明", {"07", "0701"}));
    desk.open("w_xtcsb");
    EXPECT_FALSE(desk.grid("dw_2").is_editable(desk.grid("dw_2").current(), "fdn_zd1"));
    desk.click("启用销售审核");
    desk.see(no_right_text);
}

// The audit is typed into the form only with its right, asked as it is typed: taken away while the parameters are
// open, it is not saved.
DB_TEST_F(Parameters, TheAuditAsksItsRightAsItIsTyped) {
    const QString clerk = add_operator("li", "李明", {"07", "0701", "070112"});
    sit_down(clerk);
    desk.open("w_xtcsb");
    sqlca.execute("delete from tb_gy_power where fds_czybm = ? and fds_mkid = '070112'"_sql(clerk));
    desk.fill("dw_2", {{"fdn_zd1", "1"}});
    desk.see(no_right_text);
    desk.click("确定");
    desk.see("保存成功!");
    EXPECT_EQ(site_parameter("fdn_zd1"), 0);
}

class Reminders : public SalesOffice {};

DB_TEST_F(Reminders, TheyCountLiveDealsOfGrantedProjectsUpToTheHorizon) {
    const QString customer = add_customer();
    const QDate in_a_week = f_getsysdate().addDays(7);
    add_reservation(customer, unit(1), {{"fdd_jzrq", in_a_week}});
    const QString cancelled = add_reservation(customer, unit(2), {{"fdd_jzrq", in_a_week}});
    sqlca.update("tb_xs_yydjb", {{"fds_yyzt", deal_state::cancelled}}, "fds_yybm = ?"_sql(cancelled));
    const QString held = add_reservation(customer, unit(3), {{"fdd_jzrq", in_a_week}});
    const QString sale = add_sale(customer, unit(3), {.reservation = held});
    sqlca.update("tb_xs_xsdjb", {{"fds_hth", ""}}, {});
    sqlca.update("tb_xs_fksjb", {{"fdd_ysrq", in_a_week.addDays(1)}}, {});
    sqlca.insert("tb_xs_fksjb", {{"fds_sjbm", sale + "099"},
                                 {"fds_djbh", sale},
                                 {"fds_xmbm", project},
                                 {"fds_sjzy", "签订正式合同"},
                                 {"fdn_ysje", Decimal::scaled(123450, 2)},
                                 {"fdd_ysrq", in_a_week}});
    sqlca.update("tb_gy_czyb", {{"fdb_ckts", 1}, {"fdn_tqts", 6}}, {});

    log_in();
    ASSERT_EQ(desk.window_class(), "w_qkcs");
    EXPECT_THAT(desk.column("dw_1", "fds_dqsm"), IsEmpty());
    desk.fill("uo_1", "7");
    desk.fill("cbx_1", "0");
    sqlca.fail_statement(2);
    desk.click("cbx_1");
    desk.see("失败!");
    desk.click("退出");
    EXPECT_EQ(sqlca.value("select fdb_ckts from tb_gy_czyb where fds_czybm = ?"_sql(gs_czybm)), 0);

    desk.open("w_qkcs");
    EXPECT_THAT(desk.column("dw_1", "fds_dqsm"),
                ElementsAre("到期应签合同1份", "保留房号到期1套", "到期应收款1条，金额1234.50"));
    desk.close();
    sqlca.execute("delete from tb_gy_xmsqb"_sql);
    desk.open("w_qkcs");
    EXPECT_THAT(desk.column("dw_1", "fds_dqsm"), IsEmpty());
}

// A salesperson limited to his own records is reminded of his own sales, reservations and customers' memberships, as
// their lists show them to him; anyone else of everything in his projects.
DB_TEST_F(Reminders, ALimitedSalespersonCountsHisOwnAlone) {
    const QString limited =
        sample::add_operator("XS09", "周明", sample::rights_under({"02"}), {{"fdb_xsy", 1}, {"fdb_ckqx", 1}});
    sample::grant_project(limited, project);
    const QDate today = f_getsysdate();
    // Each due today: the line that calls for the contract, the reservation's hold and earnest money, and the fee of
    // a membership that someone else entered for the customer.
    const auto add_deals = [&](const QString& customer, int units, const Decimal& to_sign, const Decimal& earnest,
                               const Decimal& fee, const QString& membership) {
        const QString sale = add_sale(customer, unit(units));
        sqlca.insert("tb_xs_fksjb", {{"fds_sjbm", sale + "099"},
                                     {"fds_djbh", sale},
                                     {"fds_xmbm", project},
                                     {"fds_sjzy", "签订正式合同"},
                                     {"fdn_ysje", to_sign},
                                     {"fdd_ysrq", today}});
        add_reservation(customer, unit(units + 1), {{"fdd_jzrq", today}, {"fdn_ydje", earnest}});
        sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", membership},
                                     {"fds_khbm", customer},
                                     {"fdn_hykh", membership.right(2)},
                                     {"fdd_rhrq", today},
                                     {"fdn_rhfy", fee},
                                     {"fds_czybm", salesperson}});
    };
    add_deals(add_customer("李四", {{"fds_ywy", limited}}), 1, Decimal::scaled(123450, 2), Decimal::scaled(1000010, 2),
              Decimal::scaled(300045, 2), "B000000001");
    add_deals(add_customer("张三"), 3, Decimal::scaled(200025, 2), Decimal(20000), Decimal(5000), "B000000002");
    sqlca.update("tb_xs_xsdjb", {{"fds_hth", ""}}, {});
    // Looking no day ahead, so that the sales' own lines, due in a week, stay out.
    sqlca.update("tb_gy_czyb", {{"fdn_tqts", 0}}, {});

    const struct {
        QString operator_code;
        std::vector<QString> reminders;
    } seen[] = {
        {limited, {"到期应签合同1份", "保留房号到期1套", "到期应收款3条，金额14235.05"}},
        {salesperson, {"到期应签合同2份", "保留房号到期2套", "到期应收款6条，金额41235.30"}},
    };
    for (const auto& [operator_code, reminders] : seen) {
        sit_down(operator_code);
        desk.open("w_qkcs");
        EXPECT_THAT(desk.column("dw_1", "fds_dqsm"), testing::ElementsAreArray(reminders))
            << operator_code.toStdString();
        desk.close();
    }
}

// At each start the office's operators meet the reminder: on a large office, a count that went through every sale
// without a contract filled the page cache (`start_memory` in docs/speed.md).
DB_TEST_F(Reminders, TheContractsToSignAreCountedFromTheirOwnLines) {
    if (engine() != Engine::sqlite)
        GTEST_SKIP() << "The plan is SQLite's.";
    Sql count;
    db::watch.succeeded = [&](const db::TracedStatement& statement) {
        if (statement.sql.text().contains("签订正式合同"))
            count = statement.sql;
    };
    desk.open("w_qkcs");
    db::watch.succeeded = {};
    QStringList plan;
    for (const Record& step : sqlca.rows(Sql::from_source("explain query plan " + count.text(), count.values())))
        plan << step["detail"].text();
    EXPECT_THAT(plan.join('\n').toStdString(), testing::HasSubstr("USING INDEX xs_fksjb_to_sign"));
}

} // namespace
