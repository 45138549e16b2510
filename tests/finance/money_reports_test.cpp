#include "auxiliary/commissions/commissions.h"
#include "finance/cashier/receipts.h"
#include "framework/parameters.h"
#include "functions/server.h"
#include "platform/files/table.h"
#include "support/office/sales_office.h"

namespace {

// Two sales of 滨江花园, paid before, on the first and on the last day of a period that ends today and in between, with
// a receipt refunded and one voided on the day that it was taken.
class MoneyReports : public SalesOffice {
protected:
    MoneyReports() {
        sit_down(cashier);
        add_receipt(first_sale, 100000, {.day = first_day.addDays(-5)});
        add_receipt(first_sale, 200000, {.day = first_day});
        add_receipt(first_sale, 50000, {.day = last_day});
        refund_receipt(add_receipt(second_sale, 300000, {.day = first_day.addDays(3)}), {.day = first_day.addDays(10)});
        void_receipt(add_receipt(second_sale, 80000, {.day = last_day}));
    }
    void TearDown() override { expect_invariants(); }

    // The sum of a column of the report on the desk.
    Decimal total(const QString& column, const QString& datawindow = "dw_1") const {
        Decimal sum = 0;
        for (const Value& value : desk.grid(datawindow).column_values(column))
            sum = sum + value.number();
        return sum;
    }

    void open_report(const QString& window, const QString& code, const QString& definition) {
        desk.open(window, gstru_cs{.s = {code, definition, "报表"}});
    }

    void ask_period(const QString& first, const QString& last) {
        desk.fill(first, first_day.toString(Qt::ISODate));
        desk.fill(last, last_day.toString(Qt::ISODate));
    }

    const QDate first_day = f_getsysdate().addDays(-20), last_day = f_getsysdate();
    const QString first_sale = add_sale(add_customer("张三"), unit(1), {.day = first_day.addDays(-20)});
    const QString second_sale = add_sale(add_customer("李四"), unit(2), {.day = first_day.addDays(-20)});
    // What came in on the period's days and stayed: the refund takes back what it refunds, the void what it voids.
    const Decimal house_money = Decimal(200000) + 50000 + 300000 - 300000;
};

DB_TEST_F(MoneyReports, every_report_finds_the_same_house_money_and_arrears) {
    open_report("w_report_ldcx", "000055", "d_ldcx_cwtj");
    ask_period("uo_2", "uo_3");
    desk.click("刷新");
    EXPECT_EQ(total("fdn_hjhk"), house_money) << "management query";
    EXPECT_EQ(total("fdn_ljhk"), house_money + 100000) << "management query, up to the period's end";
    desk.close();

    open_report("w_report_cwtz", "000067", "d_report_cwsktz");
    ask_period("uo_4", "uo_5");
    desk.click("刷新");
    EXPECT_EQ(total("fdn_hkje"), house_money) << "ledger";
    EXPECT_EQ(total("fdn_qchk"), Decimal(100000)) << "ledger, before the period";
    EXPECT_EQ(total("fdn_sqje"), Decimal(2200000) - 350000) << "ledger, still owed";
    desk.close();

    open_report("w_report_cw", "000014", "d_rept_skmxb");
    ask_period("uo_4", "uo_5");
    desk.click("刷新");
    EXPECT_EQ(total("fdn_skje"), house_money) << "receipts report";
    desk.close();

    desk.open("w_cw_jdcwjk");
    ask_period("uo_9", "uo_10");
    desk.click("查找");
    desk.fill("uo_7", "1");
    desk.fill("uo_8", "1");
    desk.will_choose_file(desk.file("vouchers.xls"));
    desk.click("凭证导出");
    desk.answer("有些款项没有设置科目,导致生成的对应的凭证中没有科目，\r\n在导入时可能会出错，你确定吗?", Answer::yes);
    desk.see("导出成功！");
    Decimal debit = 0, credit = 0;
    for (const Values& row : read_workbook(desk.file("vouchers.xls")) | std::views::drop(1)) {
        debit = debit + row[10].number();
        credit = credit + row[11].number();
    }
    EXPECT_EQ(debit, house_money) << "accounting export";
    EXPECT_EQ(credit, house_money) << "accounting export";
    desk.close();

    desk.open("w_cw_sjgl");
    desk.click("销售");
    desk.click("查找");
    Decimal registered = 0;
    for (int row = 1; row <= desk.grid("dw_1").row_count(); ++row)
        if (const DataRow receipt = desk.grid("dw_1").row(row);
            receipt["fdd_sfrq"].date() >= first_day && receipt["fdd_sfrq"].date() <= last_day)
            registered = registered + receipt["fdn_skje"].number();
    EXPECT_EQ(registered, house_money) << "receipt register";
    desk.close();

    open_report("w_report_qkcs", "000038", "d_cw_qkcs");
    desk.fill("uo_5", "");
    desk.click("刷新");
    const Value owed = sqlca.value(R"(
        select sum(line.fdn_sqje) from tb_xs_fksjb line join tb_xs_xsdjb sale on sale.fds_xsdjh = line.fds_djbh
        where line.fdb_scbs = 0 and line.fdn_sqje > 0 and sale.fds_xszt <> '1' and line.fdd_ysrq <= ?
    )"_sql(DateTime(f_getsysdate(), QTime(23, 59, 59))));
    EXPECT_EQ(total("v_cw_qkmxb_fdn_sqje"), owed.number()) << "arrears";
    EXPECT_EQ(owed.number(), Decimal(2200000) - 350000);
}

// Besides the fixture's money, the first sale pays in the period an area difference of 1,234.56, a deed tax of
// 22,910.90 collected for its buyer, a maintenance fund of 5,000.00 and a fee of 800.33. Each report that shows a kind
// of money finds the same sum of it: house money is the price and the area difference, the receipts report has it all.
DB_TEST_F(MoneyReports, every_report_finds_the_same_money_of_each_kind) {
    const struct {
        const char* line;
        const char* fee;
        Decimal amount;
    } kinds[] = {{"901", fee::area_difference, 1234.56_d},
                 {"902", fee::collected, 22910.9_d},
                 {"903", fee::maintenance_fund, 5000},
                 {"904", fee::penalty, 800.33_d}};
    for (const auto& kind : kinds)
        take_on_line(add_line(first_sale, kind.line, kind.fee, kind.amount), kind.amount, first_day.addDays(1));
    const Decimal house = house_money + 1234.56_d, everything = house + 22910.9_d + 5000 + 800.33_d;

    open_report("w_report_ldcx", "000055", "d_ldcx_cwtj");
    ask_period("uo_2", "uo_3");
    desk.click("刷新");
    EXPECT_EQ(total("fdn_hjhk"), house) << "management query";
    desk.close();

    open_report("w_report_cwtz", "000067", "d_report_cwsktz");
    ask_period("uo_4", "uo_5");
    desk.click("刷新");
    EXPECT_EQ(total("fdn_hkje"), house) << "ledger";
    desk.close();

    open_report("w_report_cw", "000014", "d_rept_skmxb");
    ask_period("uo_4", "uo_5");
    desk.click("刷新");
    EXPECT_EQ(total("fdn_skje"), everything) << "receipts report";
    desk.close();

    Decimal commissioned = 0;
    for (const Values& row : usp_yjtcmxb(first_day, last_day, "1"))
        commissioned = commissioned + row[3].number();
    EXPECT_EQ(commissioned, house) << "commission by the unit's ratio";

    EXPECT_EQ(sqlca.value("select sum(fdn_cqhk) + sum(fdn_qshk) + sum(fdn_jjhk) + sum(fdn_qthk) from v_xs_xsdjmx "
                          "where fds_xsdjh = ?"_sql(first_sale)),
              Value(1234.56_d + 22910.9_d + 5000 + 800.33_d))
        << "sales ledger, by kind";
}

// A refund of the first sale with a penalty of 5,000.00, as an office does it: its three receipts are refunded on the
// last day and the penalty is taken anew on the cancelled sale. The penalty is money received but no house money: the
// receipts report counts it, the ledger and the commissions do not, and no more house money is taken on that sale.
DB_TEST_F(MoneyReports, a_refunds_penalty_is_taken_on_the_cancelled_sale_and_is_no_house_money) {
    sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", first_sale},
                                  {"fds_lx", change_kind::refund},
                                  {"fdd_thfrq", last_day},
                                  {"fdn_tffj", 5000},
                                  {"fds_czybm", cashier}});
    for (const QString& serial :
         sqlca.texts("select fds_sklsh from tb_cw_skzd where fds_djbh = ? and fds_sjzt = '0' order by fds_sklsh"_sql(
             first_sale)))
        refund_receipt(serial, {.day = last_day});
    const auto penalty = sqlca.row(
        "select fds_sjbm, fdn_ysje, fdn_sqje from tb_xs_fksjb where fds_djbh = ? and fds_ejfybm = ? and fdb_scbs = 0"_sql(
            first_sale, fee::penalty));
    ASSERT_TRUE(penalty.has_value());
    EXPECT_EQ((*penalty)["fdn_sqje"], Value(5000));

    const auto take = [&](const QString& line, const Decimal& amount) { take_on_line(line, amount, last_day); };
    const QString down_payment =
        sqlca
            .value("select min(fds_sjbm) from tb_xs_fksjb where fds_djbh = ? and fds_ejfybm = ?"_sql(first_sale,
                                                                                                     fee::down_payment))
            .text();
    try {
        take(down_payment, 1000);
        ADD_FAILURE() << "house money taken on a cancelled sale";
    } catch (const Refusal& refused) {
        EXPECT_EQ(refused.text(), "该交易已经退房或退单，不能再进行收款！");
    }
    take((*penalty)["fds_sjbm"].text(), 5000);
    EXPECT_EQ(sqlca.value("select fdn_sqje from tb_xs_fksjb where fds_sjbm = ?"_sql((*penalty)["fds_sjbm"])), Value(0));

    // House money of the period: 200,000 + 50,000 + 300,000 - 300,000 taken, and the first sale's 350,000 and the
    // 100,000 of before the period refunded. The receipts report has the penalty besides.
    const Decimal house = Decimal(200000) + 50000 + 300000 - 300000 - 100000 - 200000 - 50000;
    EXPECT_EQ(sqlca.value("select sum(fdn_mxje) from v_cw_hkmx where fdd_sfrq >= ?"_sql(DateTime(first_day))),
              Value(house));

    open_report("w_report_cwtz", "000067", "d_report_cwsktz");
    ask_period("uo_4", "uo_5");
    desk.click("刷新");
    EXPECT_EQ(total("fdn_hkje"), house) << "ledger";
    EXPECT_EQ(total("fdn_qchk"), Decimal(100000)) << "ledger, before the period";
    EXPECT_EQ(total("fdn_ljhk"), Decimal(0)) << "ledger, all that stayed";
    EXPECT_EQ(total("fdn_sqje"), Decimal(2200000) - 1000000) << "ledger, still owed: the second sale's whole price";
    desk.close();

    open_report("w_report_cw", "000014", "d_rept_skmxb");
    ask_period("uo_4", "uo_5");
    desk.click("刷新");
    EXPECT_EQ(total("fdn_skje"), house + 5000) << "receipts report";
    desk.close();

    // The second sale took and refunded 300,000 in the period; the cancelled first sale earns nothing.
    const QString room = sqlca.value("select fds_fjh from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(1))).text();
    for (const Values& row : usp_yjtcmxb(first_day, last_day, "1")) {
        EXPECT_NE(row[2], Value(room)) << "commission by the unit's ratio";
        EXPECT_EQ(row[3], Value(0)) << "commission by the unit's ratio";
    }
    for (const Values& row : usp_yjtcmxb_je(first_day, last_day)) {
        EXPECT_NE(row[3], Value(room)) << "commission by the unit's amount";
        EXPECT_EQ(row[6], Value(0)) << "commission by the unit's amount";
    }
}

} // namespace
