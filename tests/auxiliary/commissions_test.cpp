#include "auxiliary/commissions/commissions.h"
#include "finance/cashier/receipts.h"
#include "functions/rights.h"
#include "functions/server.h"
#include "platform/datawindow/definition.h"
#include "platform/db/watch.h"
#include "support/office/sales_office.h"

namespace {

TEST(Commissions, are_rounded_to_the_cent_in_turn_half_away_from_zero) {
    const struct {
        Decimal amount, ratio;
        int per;
        Decimal share, held;
        Commission expected;
    } cases[] = {
        {1000000, 3, 1000, 100, 10, {1000000, 3000, 300, 2700}},
        // 41148.144774, then 205.7407 and 20.574
        {123456.78_d, 5, 1000, 33.33_d, 10, {41148.14_d, 205.74_d, 20.57_d, 185.17_d}},
        // 0.545 and 0.055
        {1.09_d, 500, 1000, 100, 10, {1.09_d, 0.55_d, 0.06_d, 0.49_d}},
        {-1.09_d, 500, 1000, 100, 10, {-1.09_d, -0.55_d, -0.06_d, -0.49_d}},
        {1000000, 1.5_d, 100, 50, 0, {500000, 7500, 0, 7500}},
        {1000000, 0, 1000, 60, 10, {600000, 0, 0, 0}},
    };
    for (const auto& one : cases) {
        const Commission got = commission_on(one.amount, one.ratio, one.per, one.share, one.held);
        EXPECT_EQ(got.base, one.expected.base) << "case " << &one - cases;
        EXPECT_EQ(got.commission, one.expected.commission) << "case " << &one - cases;
        EXPECT_EQ(got.retention, one.expected.retention) << "case " << &one - cases;
        EXPECT_EQ(got.payable, one.expected.payable) << "case " << &one - cases;
    }
}

TEST(Commissions, each_line_gives_a_value_for_each_name_of_its_reports_value_order) {
    const struct {
        const char* report;
        std::size_t values;
    } lines[] = {
        {"d_fz_yjtc_ejfy", FeeItemLine{}.values().size()},  {"d_fz_yjtchzb", SummaryLine{}.values().size()},
        {"d_fz_yjtc_fjh", UnitRatioLine{}.values().size()}, {"d_fz_tjtc_je", AmountLine{}.values().size()},
        {"d_tjtc_fkfs", MethodLine{}.values().size()},
    };
    for (const auto& line : lines)
        EXPECT_EQ(line.values, static_cast<std::size_t>(definition(line.report).value_order.size())) << line.report;
}

// 1-101 sold for 1,000,000, shared 60:40 by two salesmen, with 300,000 received in the period, 100,000 before it and
// 50,000 received and refunded in it. Its fee items earn 5‰, the unit 3‰ and its method 1.5%; a tenth is held back.
class CommissionFigures : public SalesOffice {
protected:
    CommissionFigures() {
        sit_down(cashier);
        add_receipt(sale, 100000, {.day = first.addDays(-5)});
        add_receipt(sale, 300000, {.day = first});
        refund_receipt(add_receipt(sale, 50000, {.day = first.addDays(1)}), {.day = last});
        sqlca.execute("update tb_zl_ejfyb set fdb_tcbs = 1, fdn_tcbl = 5"_sql);
        sqlca.execute("update tb_zl_fczlb set fdn_fjtcbl = 3 where fds_fcbm = ?"_sql(unit(1)));
        sqlca.execute("update tb_zl_fkfsb set fdn_zjlv = 1.5"_sql);
        sqlca.execute("update tb_gy_xtcsb set fdn_yjbzj = 10"_sql);
        sqlca.execute("delete from tb_xs_xsyfcb where fds_sjbm = ?"_sql(sale));
        sqlca.execute("insert into tb_xs_xsyfcb (fds_bm, fds_sjbm, fds_sjlx, fds_xsybm, fdn_fpbl, fdb_tcbs) values "
                      "(?, ?, 'D', ?, 60, 0), (?, ?, 'D', ?, 40, 1)"_sql(sale + salesperson, sale, salesperson,
                                                                         sale + other, sale, other));
        item = sqlca
                   .value("select e.fds_ejfymc from tb_cw_skmx m join tb_zl_ejfyb e on e.fds_ejfybm = m.fds_ejfybm "
                          "where m.fds_sjbm like ?"_sql(sale + "%"))
                   .text();
        method_name = sqlca
                          .value("select f.fds_fsmc from tb_zl_fkfsb f join tb_xs_xsdjb d on d.fds_fsbm = f.fds_fsbm "
                                 "where d.fds_xsdjh = ?"_sql(sale))
                          .text();
    }
    void TearDown() override {}

    const QDate first = f_getsysdate().addDays(-10), last = f_getsysdate();
    const QString other = cashier;
    const QString sale = add_sale(add_customer("张三"), unit(1), {.day = f_getsysdate().addDays(-30)});
    QString item, method_name;
};

DB_TEST_F(CommissionFigures, each_basis_counts_what_came_in_on_the_days_asked) {
    // 300,000 in the period: 180,000 and 120,000.
    EXPECT_EQ(usp_yjtcmxb(first, last, "2"), (std::vector<Values>{{salesperson, item, 180000, 5, 900, 90, project},
                                                                  {other, item, 120000, 5, 600, 60, project}}));
    EXPECT_EQ(usp_yjtcmxb(first, last, "3"),
              (std::vector<Values>{{salesperson, 180000, 900, 90, project}, {other, 120000, 600, 60, project}}));
    EXPECT_EQ(usp_yjtcmxb(first, last, "1"),
              (std::vector<Values>{{salesperson, project, "1-101", 180000, 3, 540, 54, 600000, 1800, 1260, 60},
                                   {other, project, "1-101", 120000, 3, 360, 36, 400000, 1200, 840, 40}}));

    const auto by_amount = usp_yjtcmxb_je(first, last);
    ASSERT_EQ(by_amount.size(), 2U);
    const Values& paid = by_amount[1];
    EXPECT_EQ(paid[0], Value("滨江花园"));
    EXPECT_EQ((Values{paid[3], paid[4], paid[5], paid[6], paid[8], paid[9], paid[10], paid[11], paid[12], paid[20]}),
              (Values{"1-101", 400000, 1200, 120000, other, 10, 40, 324, 36, 324}));
    EXPECT_EQ(by_amount[0][20], Value(Decimal())) << "not paid out yet";
    EXPECT_EQ(paid[7].date(), last);

    EXPECT_EQ(usp_yjtcmxb_fkfs(first.addDays(-30), last),
              (std::vector<Values>{{salesperson, "1-101", method_name, 600000, 1.5_d, 60, 10, 9000, 900, 8100, project},
                                   {other, "1-101", method_name, 400000, 1.5_d, 40, 10, 6000, 600, 5400, project}}));
    EXPECT_TRUE(usp_yjtcmxb_fkfs(first, last).empty()) << "sold before";
    EXPECT_TRUE(usp_yjtcmxb(last.addDays(1), last.addDays(5), "2").empty());
    EXPECT_TRUE(usp_yjtcmxb({}, last, "2").empty());
}

// A receipt of the period voided after it is no money in any period, by fee item as in the receipts report: of the
// period's first three days only the 300,000 and the 50,000 refunded later count, 210,000 and 140,000.
DB_TEST_F(CommissionFigures, a_receipt_voided_after_the_period_counts_in_none) {
    void_receipt(add_receipt(sale, 10000, {.day = first.addDays(2)}));
    const QDate third = first.addDays(2);
    EXPECT_EQ(usp_yjtcmxb(first, third, "2"), (std::vector<Values>{{salesperson, item, 210000, 5, 1050, 105, project},
                                                                   {other, item, 140000, 5, 700, 70, project}}));
    EXPECT_EQ(usp_yjtcmxb(first, third, "3"),
              (std::vector<Values>{{salesperson, 210000, 1050, 105, project}, {other, 140000, 700, 70, project}}));
    EXPECT_TRUE(usp_yjtcmxb(third, third, "2").empty());
    EXPECT_TRUE(usp_yjtcmxb(third, third, "1").empty());
}

// Halves of an odd cent: the cent goes to the first salesman, in every basis, so the salesmen's figures add up to the
// sale's.
DB_TEST_F(CommissionFigures, shares_of_an_odd_cent_add_up_to_what_came_in) {
    sqlca.execute("update tb_xs_xsyfcb set fdn_fpbl = 50 where fds_sjbm = ?"_sql(sale));
    add_receipt(sale, 0.01_d, {.day = first.addDays(2)});
    EXPECT_EQ(usp_yjtcmxb(first, last, "2"), (std::vector<Values>{{salesperson, item, 150000.01_d, 5, 750, 75, project},
                                                                  {other, item, 150000, 5, 750, 75, project}}));
    const auto by_unit = usp_yjtcmxb(first, last, "1");
    ASSERT_EQ(by_unit.size(), 2U);
    EXPECT_EQ((Values{by_unit[0][3], by_unit[1][3], by_unit[0][7], by_unit[1][7]}),
              (Values{150000.01_d, 150000, 500000, 500000}));
    const auto by_amount = usp_yjtcmxb_je(first, last);
    ASSERT_EQ(by_amount.size(), 2U);
    EXPECT_EQ((Values{by_amount[0][6], by_amount[1][6]}), (Values{150000.01_d, 150000}));
}

// The maintenance fund is not house money: by the unit's ratio it earns nothing, so what was received never passes the
// price and 未提成金额 stays what the price leaves; by fee item it earns at the item's ratio like any item marked so.
DB_TEST_F(CommissionFigures, money_that_is_not_the_price_earns_nothing_by_the_unit_ratio) {
    const QString fund = add_line(sale, "900", fee::maintenance_fund, 5000);
    take_on_line(fund, 2500, first.addDays(2));
    take_on_line(fund, 2500, first.addDays(3));

    // As without the fund: 300,000 of house money, 180,000 and 120,000.
    EXPECT_EQ(usp_yjtcmxb(first, last, "1"),
              (std::vector<Values>{{salesperson, project, "1-101", 180000, 3, 540, 54, 600000, 1800, 1260, 60},
                                   {other, project, "1-101", 120000, 3, 360, 36, 400000, 1200, 840, 40}}));
    const auto by_amount = usp_yjtcmxb_je(first, last);
    ASSERT_EQ(by_amount.size(), 2U);
    EXPECT_EQ((Values{by_amount[1][4], by_amount[1][5], by_amount[1][6], by_amount[1][11], by_amount[1][12]}),
              (Values{400000, 1200, 120000, 324, 36}));
    EXPECT_EQ(by_amount[1][7].date(), last) << "the last day of house money, not of the fund";

    // Days with nothing but the fund list no sale by the unit's ratio.
    EXPECT_TRUE(usp_yjtcmxb(first.addDays(2), first.addDays(3), "1").empty());
    EXPECT_TRUE(usp_yjtcmxb_je(first.addDays(2), first.addDays(3)).empty());

    // By fee item the fund's 5,000 earns 5‰ of each salesman's part: 3,000 and 2,000.
    const QString fund_name =
        sqlca.value("select fds_ejfymc from tb_zl_ejfyb where fds_ejfybm = ?"_sql(fee::maintenance_fund)).text();
    EXPECT_EQ(usp_yjtcmxb(first.addDays(2), first.addDays(3), "2"),
              (std::vector<Values>{{salesperson, fund_name, 3000, 5, 15, 1.5_d, project},
                                   {other, fund_name, 2000, 5, 10, 1, project}}));
}

// Two more sales paid in the period: one without shares, which its own salesman earns whole, and one that the two
// salesmen share the other way round. The sales come in the order of their numbers, each with its salesmen in the order
// of their shares, read together in one statement; where no fee item earns commission no sale is read at all.
DB_TEST_F(CommissionFigures, each_sale_comes_with_its_shares_in_one_statement_and_in_order) {
    const QString unshared = add_sale(add_customer("李四"), unit(2), {.day = first});
    const QString shared = add_sale(add_customer("王五"), unit(3), {.day = first});
    ASSERT_LT(sale, unshared);
    ASSERT_LT(unshared, shared);
    sqlca.execute("delete from tb_xs_xsyfcb where fds_sjbm in (?, ?)"_sql(unshared, shared));
    sqlca.execute("insert into tb_xs_xsyfcb (fds_bm, fds_sjbm, fds_sjlx, fds_xsybm, fdn_fpbl, fdb_tcbs) values "
                  "(?, ?, 'D', ?, 70, 0), (?, ?, 'D', ?, 30, 0)"_sql(shared + "1", shared, other, shared + "2", shared,
                                                                     salesperson));
    add_receipt(unshared, 1000, {.day = first.addDays(1)});
    add_receipt(shared, 2000, {.day = first.addDays(2)});
    const QString salesman_of_unshared =
        sqlca.value("select fds_xsybm from tb_xs_xsdjb where fds_xsdjh = ?"_sql(unshared)).text();

    int sales_read = 0;
    db::watch.succeeded = [&](const db::TracedStatement& statement) {
        sales_read += statement.sql.text().contains("tb_xs_xsdjb");
    };
    std::vector<Values> listed;
    for (const Values& row : usp_yjtcmxb(first, last, "1"))
        listed.push_back({row[0], row[3], row[10]});
    EXPECT_EQ(sales_read, 1);
    EXPECT_EQ(listed, (std::vector<Values>{{salesperson, 180000, 60},
                                           {other, 120000, 40},
                                           {salesman_of_unshared, 1000, 100},
                                           {other, 1400, 70},
                                           {salesperson, 600, 30}}));

    sales_read = 0;
    sqlca.execute("update tb_zl_ejfyb set fdb_tcbs = 0"_sql);
    EXPECT_TRUE(usp_yjtcmxb(first, last, "2").empty());
    EXPECT_TRUE(usp_yjtcmxb(first, last, "3").empty());
    db::watch.succeeded = {};
    EXPECT_EQ(sales_read, 0);
}

// Ratios are taken as they are stored, over 100 too; an empty ratio or retention earns or holds back nothing.
DB_TEST_F(CommissionFigures, a_ratio_over_100_or_empty_is_applied_as_it_stands) {
    const struct {
        Value unit_ratio, method_ratio, held;
        Values by_unit, by_method;
    } cases[] = {
        // The salesman's 180,000 received and 600,000 sold.
        {150, 150, 10, {180000, 150, 27000, 2700}, {600000, 150, 900000, 90000, 810000}},
        {1000.5_d, 100.25_d, 0, {180000, 1000.5_d, 180090, 0}, {600000, 100.25_d, 601500, 0, 601500}},
        {Value(), Value(), Value(), {180000, 0, 0, 0}, {600000, 0, 0, 0, 0}},
        // Stored to the column's places first, halves away from zero: 0.02‰ and 0.034%.
        {0.015_d, 0.0335_d, 12.5_d, {180000, 0.02_d, 3.6_d, 0.45_d}, {600000, 0.034_d, 204, 25.5_d, 178.5_d}},
    };
    for (const auto& one : cases) {
        sqlca.execute("update tb_zl_fczlb set fdn_fjtcbl = ? where fds_fcbm = ?"_sql(one.unit_ratio, unit(1)));
        sqlca.execute("update tb_zl_fkfsb set fdn_zjlv = ?"_sql(one.method_ratio));
        sqlca.execute("update tb_gy_xtcsb set fdn_yjbzj = ?"_sql(one.held));
        const Values unit = usp_yjtcmxb(first, last, "1").at(0);
        EXPECT_EQ((Values{unit[3], unit[4], unit[5], unit[6]}), one.by_unit) << "case " << &one - cases;
        const Values method = usp_yjtcmxb_fkfs(first.addDays(-30), last).at(0);
        EXPECT_EQ((Values{method[3], method[4], method[7], method[8], method[9]}), one.by_method)
            << "case " << &one - cases;
    }
}

// A sale of another estate, made and paid in the same days: each report asked for one project reads the sales of that
// project alone, the lines that all projects' give of it, to the cent.
DB_TEST_F(CommissionFigures, a_report_asked_for_one_project_reads_its_sales_alone) {
    const QString elsewhere = sample::add_project("HP", "湖畔");
    sample::add_payment_methods(elsewhere, property_type::dwelling);
    const QString far_unit = sample::add_unit(sample::add_building(elsewhere, 1),
                                              sample::add_unit_type(elsewhere, {"C户型", 90}), {1, 1, 1, 9000});
    add_receipt(add_sale(add_customer("赵六"), far_unit, {.day = first.addDays(-20)}), 20000, {.day = first});
    sqlca.execute("update tb_zl_fczlb set fdn_fjtcbl = 3"_sql);
    const std::pair<const char*, Values> reports[] = {{"d_fz_yjtc_ejfy", {"2"}},
                                                      {"d_fz_yjtc_fjh", {"1"}},
                                                      {"d_fz_yjtchzb", {"3"}},
                                                      {"d_fz_tjtc_je", {}},
                                                      {"d_tjtc_fkfs", {}}};
    for (const auto& [name, basis] : reports) {
        SCOPED_TRACE(name);
        const auto lines = [&](const QString& asked) {
            Values arguments{first.addDays(-30), DateTime(last, QTime(23, 59, 59))};
            arguments.insert(arguments.end(), basis.begin(), basis.end());
            arguments.push_back(asked);
            DataStore report(definition(name));
            report.retrieve(arguments);
            std::map<QString, QStringList> by_project;
            for (int i = 1; i <= report.row_count(); ++i) {
                QStringList cells;
                for (const ColumnDef& column : report.definition().columns)
                    cells << report.row(i)[column.name].text();
                by_project[report.row(i)["fds_xmbm"].text()] << cells.join('|');
            }
            return by_project;
        };
        const auto every = lines({});
        ASSERT_EQ(every.size(), 2U);
        for (const QString& one : {project, elsewhere})
            EXPECT_EQ(lines(one), (std::map<QString, QStringList>{{one, every.at(one)}})) << one.toStdString();
    }
}

DB_TEST_F(CommissionFigures, the_console_shows_the_report_chosen_for_the_chosen_project) {
    sit_down(super_user_code);
    desk.open("w_fz_yjtc");
    desk.click("查看");
    desk.see("请选择提成类型！");
    desk.click("按款项比例提成");
    desk.click("查看");
    ASSERT_EQ(desk.window_class(), "w_report_zhhzb");
    desk.fill("uo_4", first.toString(Qt::ISODate));
    desk.fill("uo_5", last.toString(Qt::ISODate));
    desk.click("刷新");
    EXPECT_EQ(desk.column("dw_1", "yfyj"), (QStringList{"810.00", "540.00"}));
    desk.close();
    EXPECT_EQ(desk.window_class(), "w_fz_yjtc");

    for (const auto& [kind, definition, title] :
         {std::tuple{"按房间比例提成", "d_fz_yjtc_fjh", "佣金提成表-按房间比例"},
          {"按房间金额提成", "d_fz_tjtc_je", "佣金提成表-按房间金额"},
          {"按付款方式提成", "d_tjtc_fkfs", "佣金提成表-按付款方式"},
          {"佣金提成汇总表", "d_fz_yjtchzb", "佣金提成汇总表"}}) {
        desk.click(kind);
        desk.click("查看");
        EXPECT_EQ(desk.grid("dw_1").definition().name, definition);
        EXPECT_TRUE(desk.grid("dw_1").definition().title.contains(title)) << title;
        desk.close();
    }
}

DB_TEST_F(CommissionFigures, each_ratio_window_needs_its_own_right) {
    const QString clerk = add_operator("FZ01", "文员", with_groups({"0501", "050112"}));
    sit_down(clerk);
    desk.open("w_fz_yjtc");
    desk.click("房间提成比例设置");
    desk.see(no_right_text);
    desk.click("房间提成比例设置");
    desk.see(no_right_text);
    desk.click("款项提成比例设置");
    EXPECT_EQ(desk.window_class(), "w_fz_yjfywh");
}

DB_TEST_F(CommissionFigures, fee_items_take_a_ratio_and_a_failed_save_keeps_it) {
    desk.open("w_fz_yjfywh");
    EXPECT_FALSE(desk.grid("dw_1").is_editable(desk.grid("dw_1").row(1), "fds_ejfymc"));
    const QString code = desk.grid("dw_1").row(1)["fds_ejfybm"].text();
    const QString second = desk.grid("dw_1").row(2)["fds_ejfybm"].text();
    desk.select("dw_1", 1, "fdb_tcbs");
    desk.fill("dw_1", {{"fdb_tcbs", "0"}});
    for (const int row : {1, 2}) {
        desk.select("dw_1", row, "fdn_tcbl");
        desk.fill("dw_1", {{"fdn_tcbl", "2.5"}});
    }
    const auto typed = [&](int row) { return desk.grid("dw_1").row(row)["fdn_tcbl"].number(); };
    EXPECT_EQ(typed(2), 2.5_d);
    const auto stored = [&](const QString& item) {
        return sqlca.value("select fdn_tcbl from tb_zl_ejfyb where fds_ejfybm = ?"_sql(item)).number();
    };

    // The second row fails after the first was written.
    sqlca.execute("create unique index one_ratio_each on tb_zl_ejfyb (fdn_tcbl) where fdn_tcbl = 2.5"_sql);
    desk.click("保存");
    desk.see("数据保存失败！");
    EXPECT_EQ(stored(code), Decimal(5));
    EXPECT_EQ(typed(1), 2.5_d);
    EXPECT_EQ(typed(2), 2.5_d);
    sqlca.execute("drop index one_ratio_each"_sql);

    desk.click("保存");
    EXPECT_EQ(stored(code), 2.5_d);
    EXPECT_EQ(stored(second), 2.5_d);
    EXPECT_FALSE(sqlca.value("select fdb_tcbs from tb_zl_ejfyb where fds_ejfybm = ?"_sql(code)).flag());
    desk.close();
    EXPECT_EQ(desk.window_class(), "");
}

DB_TEST_F(CommissionFigures, a_negative_ratio_is_refused_as_it_is_typed) {
    desk.open("w_fz_yjfywh");
    desk.select("dw_1", 1, "fdn_tcbl");
    desk.fill("dw_1", {{"fdn_tcbl", "-5"}});
    desk.see("“提成比例(‰)”不能小于 0。");
    desk.fill("dw_1", {{"fdn_tcbl", "0"}});
    desk.close();
    desk.answer("要先保存数据吗？", Answer::no);
}

class CommissionRatios : public SalesOffice {};

// Every fee item listed is checked, though only the ratios can be changed here; the first that fails says why.
DB_TEST_F(CommissionRatios, a_fee_item_that_the_sheet_cannot_mend_stops_every_save) {
    const QStringList items = sqlca.texts("select fds_ejfybm from tb_zl_ejfyb where fdb_scbs = 0 order by fdn_px"_sql);
    ASSERT_GE(items.size(), 3);
    const auto stored = [](const QString& item, const QString& column) {
        return sqlca.value(
            "select {} from tb_zl_ejfyb where fds_ejfybm = ?"_sql(Sql::column("tb_zl_ejfyb." + column), item));
    };
    const struct {
        int row;
        QString column;
        Value value;
        QString refusal;
    } cases[] = {
        {2, "fds_ejfymc", "", "请输入费用名称！"},
        {3, "fds_bz", " ", "请输入费用备注！"},
        {2, "fds_fyzy", Value(), "请输入费用摘要！"},
        {3, "fds_bz", stored(items[0], "fds_bz"), "'费用备注' 第1行与第3重复,存盘失败!"},
    };
    for (const auto& one : cases) {
        const QString item = items[one.row - 1];
        const Value before = stored(item, one.column);
        sqlca.update("tb_zl_ejfyb", {{one.column, one.value}}, "fds_ejfybm = ?"_sql(item));
        desk.open("w_fz_yjfywh");
        desk.select("dw_1", 1, "fdn_tcbl");
        desk.fill("dw_1", {{"fdn_tcbl", "9"}});
        desk.click("保存");
        desk.see(one.refusal);
        desk.close();
        desk.answer("要先保存数据吗？", Answer::no);
        EXPECT_FALSE(sqlca.exists("select 1 from tb_zl_ejfyb where fdn_tcbl = 9"_sql)) << "case " << &one - cases;
        sqlca.update("tb_zl_ejfyb", {{one.column, before}}, "fds_ejfybm = ?"_sql(item));
    }
}

DB_TEST_F(CommissionRatios, a_unit_ratio_entered_once_is_saved_for_every_unit_listed_and_nothing_else) {
    sqlca.execute("update tb_zl_fczlb set fdn_tcbl = 7"_sql);
    desk.open("w_fz_yjblwh");
    desk.select("tv_1", {"滨江花园", "1号楼"});
    const int listed = desk.grid("dw_1").row_count();
    ASSERT_GT(listed, 1);
    EXPECT_FALSE(desk.can_click("保存"));
    desk.double_click("dw_1", 2, "fds_fjh");
    EXPECT_EQ(desk.window_class(), "w_fz_yjblwh") << "only the ratio can be entered for all";
    desk.double_click("dw_1", 2, "fdn_fjtcbl");
    ASSERT_EQ(desk.window_class(), "w_zl_lrdgz");
    desk.fill("sle_1", "3.5");
    desk.click("确定");
    EXPECT_EQ(desk.column("dw_1", "fdn_fjtcbl"), QStringList(listed, "3.50"));
    desk.click("保存");
    EXPECT_FALSE(desk.can_click("保存"));
    EXPECT_EQ(sqlca.value("select count(*) from tb_zl_fczlb where fdn_fjtcbl = 3.5 and fdn_tcbl = 7"_sql), listed);
}

DB_TEST_F(CommissionRatios, a_unit_ratio_needs_the_right_to_save_units) {
    const QString clerk = add_operator("FZ03", "文员", {"0501", "050111"});
    sample::grant_project(clerk, project);
    sit_down(clerk);
    desk.open("w_fz_yjblwh");
    desk.select("tv_1", {"滨江花园", "1号楼"});
    EXPECT_TRUE(desk.grid("dw_1").is_read_only());
    desk.double_click("dw_1", 1, "fdn_fjtcbl");
    EXPECT_EQ(desk.window_class(), "w_fz_yjblwh");
}

DB_TEST_F(CommissionRatios, only_the_ratio_and_the_events_wording_can_be_changed_and_a_failed_save_keeps_them) {
    desk.open("w_fz_fktcsz");
    desk.select("tv_1", {"住宅", "签约", "按揭", "按揭"});
    const DataWindow& form = desk.grid("dw_master");
    EXPECT_FALSE(form.is_editable(form.current(), "fdn_zjlv"));
    desk.click("修改");
    EXPECT_TRUE(form.is_editable(form.current(), "fdn_zjlv"));
    EXPECT_FALSE(form.is_editable(form.current(), "fds_fsmc"));
    const DataWindow& events = desk.grid("dw_1");
    ASSERT_EQ(events.row_count(), 2);
    EXPECT_TRUE(events.is_editable(events.row(1), "fds_sjzy"));
    EXPECT_FALSE(events.is_editable(events.row(1), "fdn_qje"));

    const Value code = form.current()["fds_fsbm"];
    const auto stored = [&] {
        return sqlca.value("select fdn_zjlv from tb_zl_fkfsb where fds_fsbm = ?"_sql(code)).number();
    };
    const Decimal before = stored();
    desk.fill("dw_master", {{"fdn_zjlv", "2.5"}});
    for (const int row : {1, 2}) {
        desk.select("dw_1", row, "fds_sjzy");
        desk.fill("dw_1", {{"fds_sjzy", "一样的摘要"}});
    }
    // The events are written after the method.
    sqlca.execute("create unique index one_summary_each on tb_zl_fksjb (fds_sjzy) where fds_sjzy = '一样的摘要'"_sql);
    desk.close();
    desk.answer("有数据未存盘, 退出前是否存盘 ?", Answer::yes);
    desk.see("数据存盘失败, 数据未改变");
    desk.see("存盘不成功，请检查。");
    ASSERT_EQ(desk.window_class(), "w_fz_fktcsz");
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(form.current()["fdn_zjlv"].number(), 2.5_d);
    EXPECT_EQ(events.row(2)["fds_sjzy"].text(), "一样的摘要");
    sqlca.execute("drop index one_summary_each"_sql);

    desk.click("保存");
    EXPECT_EQ(stored(), 2.5_d);
    EXPECT_FALSE(form.is_editable(form.current(), "fdn_zjlv"));
    desk.close();
    EXPECT_EQ(desk.window_class(), "");
}

// After every save all the events of a method hold one ratio, the one they were read with; the method's own is typed.
DB_TEST_F(CommissionRatios, a_saved_method_writes_its_events_ratio_back_into_every_event) {
    desk.open("w_fz_fktcsz");
    desk.select("tv_1", {"住宅", "签约", "按揭", "按揭"});
    const Value code = desk.grid("dw_master").current()["fds_fsbm"];
    sqlca.execute("update tb_zl_fksjb set fdn_zjnl = 2.5 where fds_fsbm = ?"_sql(code));
    const QString first = sqlca.value("select min(fds_sjbm) from tb_zl_fksjb where fds_fsbm = ?"_sql(code)).text();
    sqlca.execute("update tb_zl_fksjb set fdn_zjnl = null where fds_sjbm = ?"_sql(first));
    desk.select("tv_1", {"住宅", "签约", "按揭"});
    desk.select("tv_1", {"住宅", "签约", "按揭", "按揭"});
    desk.click("修改");
    desk.fill("dw_master", {{"fdn_zjlv", "3"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select fdn_zjlv from tb_zl_fkfsb where fds_fsbm = ?"_sql(code)).number(), Decimal(3));
    const auto events = sqlca.rows("select fdn_zjnl from tb_zl_fksjb where fds_fsbm = ?"_sql(code));
    ASSERT_EQ(events.size(), 2U);
    for (const Record& event : events)
        EXPECT_EQ(event["fdn_zjnl"], Value(2.5_d));
}

DB_TEST_F(CommissionRatios, changing_needs_the_right_to_change_methods) {
    sit_down(add_operator("FZ02", "文员", {"0501", "050113"}));
    desk.open("w_fz_fktcsz");
    desk.click("修改");
    desk.see(no_right_text);
}

} // namespace
