// A week of the sales office, told as a manual would tell it: two salespeople and their manager seal units on the
// chart, hold one for a visitor and let it go, sell on instalments to the ends of months within and beyond a
// salesperson's discount, turn a booking into an order, audit and take an audit back, sign and print contracts while
// another desk takes a number, sell a held unit, and read the chart after each step and the reports at the end.
#include "functions/rights.h"
#include "functions/server.h"
#include "sales/chart/chart_canvas.h"
#include "sales/documents/contract_number.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

class SalesRoad : public SalesOffice {
protected:
    SalesRoad() {
        // She may take an audit back, but not audit.
        QStringList selling = sample::rights_under({"02", "03"});
        selling.removeOne("020517");
        colleague = sample::add_operator("XS02", "赵敏", selling, {{"fdb_xsy", 1}});
        sample::add_limits(colleague, {{"fdn_yhbl", 2}});
        sample::grant_project(colleague, project);
        // The office's instalments of a 预定 fall due a calendar month after each other, the first on the day of the
        // sale.
        sqlca.execute(R"(
            update tb_zl_fksjb set fdn_jgdw = 3, fdn_jgts = case when fds_ejfybm = ? then 0 else 1 end
            where fds_fsbm = ?
        )"_sql(fee::down_payment, method(sale_type::ordered, purchase_mode::instalments)));
        add_customer("张三");
        sample::add_customer(project, colleague, "李四");
        log_in("ADMIN");
    }

    QString colleague;

    QStringList read_the_chart() {
        desk.menu({"销售管理", "销控查询"});
        desk.fill("ddlb_3", "1号楼");
        const QStringList legend = desk.control<ChartCanvas>("dw_1").legend();
        desk.click("退出");
        return legend;
    }

    static Value of_unit(const QString& column, int number) {
        return sqlca.value("select {} from tb_zl_fczlb where fds_fcbm = ?"_sql(Sql::column(column), unit(number)));
    }
    static Value of_sale(const QString& column, const QString& room) {
        return sqlca.value(R"(
            select {} from tb_xs_xsdjb where fds_xszt = '0'
            and fds_fcbm in (select fds_fcbm from tb_zl_fczlb where fds_fjh = ?)
        )"_sql(Sql::column(column), room));
    }

    // The manager

    void seal_the_top_floor() {
        log_in("ADMIN");
        desk.menu({"销售管理", "封房处理"});
        desk.select("tv_1", {"滨江花园", "1号楼"});
        const DataWindow& units = desk.grid("dw_1");
        for (const auto& [room, seal] : {std::pair{"1-401", "自用"}, {"1-402", "出租"}}) {
            const int row = units.find("fds_fjh", room).number();
            desk.select("dw_1", row, "fds_ffzt");
            desk.fill("dw_1", {{"fds_ffzt", seal}});
        }
        desk.click("保存");
        desk.click("退出");
        // Own use takes a unit off the market; a let unit is only shown so.
        EXPECT_EQ(of_unit("fds_fczt", 7), unit_state::own_use);
        EXPECT_EQ(of_unit("fds_fczt", 8), unit_state::for_sale);
    }

    void unseal_the_let_unit() {
        log_in("ADMIN");
        desk.menu({"销售管理", "封房处理"});
        desk.select("tv_1", {"滨江花园", "1号楼"});
        desk.select("dw_1", desk.grid("dw_1").find("fds_fjh", "1-402").number(), "fds_ffzt");
        desk.fill("dw_1", {{"fds_ffzt", "待售"}});
        desk.click("保存");
        desk.click("退出");
        EXPECT_EQ(of_unit("fds_ffzt", 8), unit_state::for_sale);
    }

    // The salespeople

    void hold_a_unit_and_let_it_go() {
        log_in("XS02");
        desk.menu({"销售管理", "预约登记"});
        desk.click("新增");
        desk.click("cb_5");
        desk.type("李");
        desk.press(Qt::Key_Return);
        desk.double_click("dw_1", 1);
        desk.click("cb_11");
        desk.fill("ddlb_2", "滨江花园");
        desk.fill("ddlb_3", "1号楼");
        desk.double_click("dw_1", desk.grid("dw_1").find("fds_fjh", "1-101").number());
        // 一期认购 holds it for a week from the day it was chosen.
        EXPECT_EQ(desk.grid("dw_2").get("fdn_blts"), 7);
        EXPECT_EQ(desk.grid("dw_2").get("fdd_jzrq").date(), f_getsysdate().addDays(7));
        desk.click("保存");
        EXPECT_EQ(of_unit("fds_fczt", 1), unit_state::held);
        desk.click("退出");
    }

    void cancel_the_reservation() {
        log_in("XS02");
        desk.menu({"销售管理", "预约登记"});
        desk.click("查找");
        desk.click("退单处理");
        desk.fill("uo_2", "另购他处");
        desk.click("确定");
        EXPECT_EQ(of_unit("fds_fczt", 1), unit_state::for_sale);
        desk.click("退出");
    }

    void sell_on_instalments() {
        log_in("XS01");
        desk.menu({"销售管理", "销售登记"});
        desk.click("新增");
        desk.click("cb_kh");
        desk.type("张");
        desk.press(Qt::Key_Return);
        desk.double_click("dw_1", 1);
        pick_unit("1-102");
        desk.fill("dw_3", {{"fdd_xsrq", "2024-01-31"}, {"fds_gmfs", "预定"}, {"fds_fsbm", "分期付款"}});
        desk.fill("dw_3", {{"fdn_yhbl", "6"}});
        desk.see("你修改‘折扣比例’的最大极限是5.00!");
        desk.fill("dw_3", {{"fdn_yhbl", "5"}});
        desk.click("保存");
        // 1,200,000 less 5 %; the three instalments are 30 %, 30 % and 10 % of it, and the down payment the rest.
        EXPECT_EQ(desk.grid("dw_3").get("fdn_fcxszj"), 1'140'000);
        const DataWindow& schedule = desk.grid("dw_5");
        EXPECT_THAT(schedule.column_values("fdn_ysje"), ElementsAre(342'000, 342'000, 342'000, 114'000));
        EXPECT_THAT(schedule.column_values("fdd_ysrq"),
                    ElementsAre(QDate(2024, 1, 31), QDate(2024, 2, 29), QDate(2024, 3, 29), QDate(2024, 4, 29)));
        // The manager audits her sales.
        desk.click("销售审核");
        desk.see(no_right_text);
        desk.click("退出");
    }

    void sell_a_booking_and_make_it_an_order() {
        log_in("XS02");
        desk.menu({"销售管理", "销售登记"});
        desk.click("新增");
        desk.click("cb_kh");
        desk.type("李");
        desk.press(Qt::Key_Return);
        desk.double_click("dw_1", 1);
        pick_unit("1-201");
        desk.fill("dw_3", {{"fds_gmfs", "预订"}, {"fds_fsbm", "一次性付款"}});
        desk.fill("dw_3", {{"fdn_yhbl", "3"}});
        desk.see("你修改‘折扣比例’的最大极限是2.00!");
        desk.fill("dw_3", {{"fdn_yhbl", "2"}});
        desk.click("保存");
        // 1,050,000 less 2 %, all of it a week after the sale.
        EXPECT_EQ(desk.grid("dw_3").get("fdn_fcxszj"), 1'029'000);
        EXPECT_THAT(desk.grid("dw_5").column_values("fdn_ysje"), ElementsAre(1'029'000));
        EXPECT_THAT(desk.grid("dw_5").column_values("fdd_ysrq"), ElementsAre(f_getsysdate().addDays(7)));
        EXPECT_EQ(of_unit("fds_fczt", 3), unit_state::booked);

        // The method of the new type brings its own discounts, none, in place of hers; she gives hers again.
        desk.click("修改");
        desk.fill("dw_3", {{"fds_gmfs", "预定"}, {"fds_fsbm", "一次性付款"}});
        EXPECT_EQ(desk.grid("dw_3").get("fdn_yhbl"), 0);
        EXPECT_EQ(desk.grid("dw_3").get("fdn_xszj"), 1'050'000);
        desk.fill("dw_3", {{"fdn_yhbl", "2"}});
        desk.click("保存");
        EXPECT_EQ(of_sale("fdn_fcxszj", "1-201"), 1'029'000);
        EXPECT_THAT(desk.grid("dw_5").column_values("fdn_ysje"), ElementsAre(1'029'000));
        EXPECT_EQ(of_sale("fds_fsbm", "1-201"), method(sale_type::ordered, purchase_mode::lump_sum));
        EXPECT_EQ(of_unit("fds_fczt", 3), unit_state::ordered);
        desk.click("退出");
    }

    void audit_and_take_it_back() {
        log_in("ADMIN");
        desk.menu({"销售管理", "销售登记"});
        desk.fill("uo_2", "1-201");
        desk.click("查找");
        desk.click("修改");
        // The sale goes to the other salesperson.
        desk.fill("dw_3", {{"fds_xsybm", "王芳"}});
        desk.click("销售审核");
        desk.see("请先保存数据后再进行审核操作！");
        desk.click("保存");
        desk.click("销售审核");
        EXPECT_EQ(of_sale("fdb_shbz", "1-201"), 1);
        desk.click("退出");

        log_in("XS02");
        desk.menu({"销售管理", "销售登记"});
        desk.fill("uo_2", "1-201");
        desk.click("查找");
        desk.click("销售审核");
        EXPECT_EQ(of_sale("fdb_shbz", "1-201"), 0);
        desk.click("销售审核");
        desk.see(no_right_text);
        EXPECT_EQ(of_sale("fdb_shbz", "1-201"), 0);
        EXPECT_EQ(of_sale("fds_xsybm", "1-201"), salesperson);
        desk.click("退出");
    }

    // Another desk signs a contract with the number that this one was offered, and saves first.
    void sign_when_another_desk_took_the_number() {
        log_in("ADMIN");
        desk.menu({"销售管理", "销售登记"});
        desk.fill("uo_2", "1-201");
        desk.click("查找");
        desk.click("购房合同");
        EXPECT_EQ(desk.grid("dw_1").get("tb_xs_htb_fds_hth"), "000002");
        const QString wang = add_customer("王五");
        const QString other = add_sale(wang, unit(4), {.type = sale_type::ordered});
        sqlca.transaction([&] { sign_sale(other, "", "000002", f_getsysdate()); });
        desk.click("保存");
        desk.see("合同号000002已被使用，本合同的合同号改为000003。");
        desk.click("打印");
        desk.click("打印");
        EXPECT_THAT(Pdf(desk.printed().last()).text().remove(' ').toStdString(),
                    AllOf(HasSubstr("合同编号：000003"), HasSubstr("李四"), HasSubstr("壹佰零贰万玖仟元整")));
        desk.click("退出");
        EXPECT_EQ(of_sale("fds_hth", "1-201"), "000003");
        desk.click("退出");
    }

    // She holds a unit for a visitor and sells it to him with a contract and a mortgage the same day.
    void hold_a_unit_and_sell_it() {
        log_in("XS01");
        desk.menu({"销售管理", "预约登记"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_khmc", "赵六"}, {"fds_sjhm", "13900000006"}});
        desk.click("cb_11");
        desk.fill("ddlb_2", "滨江花园");
        desk.fill("ddlb_3", "1号楼");
        desk.double_click("dw_1", desk.grid("dw_1").find("fds_fjh", "1-301").number());
        desk.click("保存");
        EXPECT_EQ(of_unit("fds_fczt", 5), unit_state::held);
        desk.click("退出");

        desk.menu({"销售管理", "销售登记"});
        desk.click("新增");
        desk.click("cb_cy");
        desk.click("查找");
        desk.click("确定");
        EXPECT_EQ(desk.shown("dw_2", "fds_khmc"), "赵六");
        EXPECT_EQ(desk.shown("dw_3", "fds_fjh"), "1-301");
        desk.fill("dw_3", {{"fds_gmfs", "签约"}, {"fds_fsbm", "按揭"}});
        desk.click("保存");
        // 30 % in a week, and the loan of the seven tenths left a month after.
        EXPECT_THAT(desk.grid("dw_5").column_values("fdn_ysje"), ElementsAre(330'000, 770'000));
        EXPECT_THAT(desk.grid("dw_5").column_values("fdd_ysrq"),
                    ElementsAre(f_getsysdate().addDays(7), f_getsysdate().addDays(37)));
        EXPECT_EQ(of_unit("fds_fczt", 5), unit_state::contracted);

        // The reservation is not offered again, and is not cancelled under the sale.
        desk.click("新增");
        desk.click("cb_cy");
        desk.click("查找");
        EXPECT_EQ(desk.grid("dw_6").row_count(), 0);
        desk.click("退出");
        desk.click("退出");
        desk.menu({"销售管理", "预约登记"});
        desk.click("查找");
        desk.select("dw_6", desk.grid("dw_6").find("tb_kh_khzlb_fds_khmc", "赵六").number());
        desk.click("退单处理");
        desk.see("该记录已经转销售，不能删除！");
        desk.click("退出");
    }

    void open_report(const QString& menu, const QString& code) {
        desk.menu({"统计报表", menu});
        desk.select("dw_1", desk.grid("dw_1").find("fds_bbbm", code).number());
        desk.click("浏览");
    }

    // The four contracts: 张三's on instalments, 李四's with her discount, the other desk's and 赵六's at the list
    // price.
    void read_the_week_in_the_reports() {
        log_in("ADMIN");
        open_report("销售报表", "000021");
        desk.click("刷新");
        const DataWindow& signed_sales = desk.grid("dw_1");
        EXPECT_THAT(desk.column("dw_1", "fds_fjh"), ElementsAre("1-102", "1-201", "1-202", "1-301"));
        EXPECT_THAT(signed_sales.column_values("fdn_fcxszj"), ElementsAre(1'140'000, 1'029'000, 1'260'000, 1'100'000));
        const DataRow instalments = signed_sales.row(1);
        EXPECT_EQ(instalments["fdd_sqrq"].date(), QDate(2024, 1, 31));
        EXPECT_EQ(instalments["fdd_eqrq"].date(), QDate(2024, 2, 29));
        EXPECT_EQ(instalments["fdd_ssrq"].date(), QDate(2024, 3, 29));
        EXPECT_EQ(instalments["fdd_wkrq"].date(), QDate(2024, 4, 29));
        EXPECT_EQ(instalments["fdn_sqje"], 342'000);
        EXPECT_EQ(instalments["fdn_wkje"], 114'000);
        EXPECT_EQ(signed_sales.total("fdn_fcxszj"), 4'529'000);
        desk.close();
        desk.close();

        // January 2024 had one sale, of 120 square metres at 9,500.
        open_report("综合统计报表", "000063");
        desk.fill("uo_4", "2024-01-01");
        desk.fill("uo_5", "2024-01-31");
        desk.click("刷新");
        ASSERT_EQ(desk.grid("dw_1").row_count(), 1);
        EXPECT_EQ(desk.shown("dw_1", "fdn_yf"), "202401");
        EXPECT_EQ(desk.grid("dw_1").get("fdn_ts"), 1);
        EXPECT_EQ(desk.grid("dw_1").get("fdn_xsdj"), 9500);
        desk.close();
        desk.close();

        const QString today = f_getsysdate().toString(Qt::ISODate);
        open_report("领导查询", "000050");
        desk.fill("uo_2", today);
        desk.fill("uo_3", today);
        desk.click("刷新");
        ASSERT_EQ(desk.grid("dw_1").row_count(), 1);
        const DataRow week = desk.grid("dw_1").row(1);
        EXPECT_EQ(week["tb_xs_xsdjb_fds_gmfs"], sale_type::contracted);
        EXPECT_EQ(week["fdn_bqts"], 3);
        EXPECT_EQ(week["fdn_bqje"], 3'389'000);
        EXPECT_EQ(week["fdn_ljts"], 4);
        EXPECT_EQ(week["fdn_ljje"], 4'529'000);
        desk.close();
        desk.close();
    }

    void audit_sign_and_print() {
        log_in("ADMIN");
        desk.menu({"销售管理", "销售登记"});
        desk.fill("uo_2", "1-102");
        desk.click("查找");
        desk.click("销售审核");
        EXPECT_EQ(of_sale("fdb_shbz", "1-102"), 1);
        // An audited sale is not opened for changes.
        desk.click("修改");
        EXPECT_TRUE(desk.grid("dw_3").is_read_only());
        desk.click("购房合同");
        desk.click("保存");
        desk.click("打印");
        desk.click("打印");
        EXPECT_THAT(Pdf(desk.printed().last()).text().remove(' ').toStdString(),
                    AllOf(HasSubstr("合同编号：000001"), HasSubstr("张三"), HasSubstr("壹佰壹拾肆万元整"),
                          HasSubstr("2024-02-29前支付分期款342,000.00元")));
        desk.click("退出");
        EXPECT_EQ(desk.shown("dw_3", "fds_gmfs"), "签约");
        desk.click("退出");
    }
};

DB_TEST_F(SalesRoad, two_salespeople_and_their_manager_sell_for_a_week) {
    EXPECT_THAT(read_the_chart(), ElementsAre("○待售:8"));
    seal_the_top_floor();
    EXPECT_THAT(read_the_chart(), ElementsAre("○待售:6", "◇出租:1", "■自用:1"));

    hold_a_unit_and_let_it_go();
    EXPECT_THAT(read_the_chart(), ElementsAre("○待售:5", "◇出租:1", "◆保留:1", "■自用:1"));
    cancel_the_reservation();
    EXPECT_THAT(read_the_chart(), ElementsAre("○待售:6", "◇出租:1", "■自用:1"));

    sell_on_instalments();
    EXPECT_THAT(read_the_chart(), ElementsAre("○待售:5", "▲预定:1", "◇出租:1", "■自用:1"));
    sell_a_booking_and_make_it_an_order();
    audit_and_take_it_back();
    EXPECT_THAT(read_the_chart(), ElementsAre("○待售:4", "▲预定:2", "◇出租:1", "■自用:1"));
    audit_sign_and_print();
    EXPECT_THAT(read_the_chart(), ElementsAre("○待售:4", "▲预定:1", "●签约:1", "◇出租:1", "■自用:1"));
    sign_when_another_desk_took_the_number();
    EXPECT_THAT(read_the_chart(), ElementsAre("○待售:3", "●签约:3", "◇出租:1", "■自用:1"));
    hold_a_unit_and_sell_it();
    EXPECT_THAT(read_the_chart(), ElementsAre("○待售:2", "●签约:4", "◇出租:1", "■自用:1"));

    unseal_the_let_unit();
    EXPECT_THAT(read_the_chart(), ElementsAre("○待售:3", "●签约:4", "■自用:1"));
    read_the_week_in_the_reports();
    expect_invariants();
}

} // namespace
