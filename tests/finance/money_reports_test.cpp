#include "auxiliary/commissions/commissions.h"
#include "database/ledger.h"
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

// Besides the fixture's money, the first sale, paid in one sum, has a deposit of 20,000.00 paid in the period and a
// booking deposit of 5,000.00, due on the period's first day, of which 3,000.00 is paid. A deposit is part of the price
// paid ahead: each report counts it as paid on the price and never as due beside it, and the arrears dun what is left
// of a booking deposit as a deposit.
DB_TEST_F(MoneyReports, a_deposit_counts_as_paid_on_the_price_and_never_as_due_beside_it) {
    take_on_line(add_line(first_sale, "905", fee::deposit, 20000), 20000, first_day.addDays(1));
    const QString booking = add_line(first_sale, "906", fee::booking_deposit, 5000);
    sqlca.execute("update tb_xs_fksjb set fdd_ysrq = ? where fds_sjbm = ?"_sql(first_day, booking));
    take_on_line(booking, 3000, first_day.addDays(1));
    const Decimal deposits = 23000, down_paid = Decimal(100000) + 200000 + 50000, price = 1000000;

    EXPECT_EQ(ledger::shown(QString("select fdn_djje, fdn_djyf, fdn_sqyf_w, fdn_sqyf_qk, fdn_hkhj_qw, fdn_hkhj_k "
                                    "from v_xs_xsdjmx where fds_xsdjh = '%1'")
                                .arg(first_sale)),
              "20000 23000 350000 373000 373000 373000")
        << "sales ledger";
    EXPECT_EQ(ledger::shown(QString("select fds_ejfybm, fdn_yfje, fdn_sqje from v_cw_qkmxb where fds_djbh = '%1' "
                                    "order by fds_sjbm")
                                .arg(first_sale)),
              QString("%1 373000 627000, %2 3000 2000").arg(fee::down_payment, fee::booking_deposit).toStdString())
        << "arrears";

    DataStore sheet("d_xs_fksjb_sheet");
    sheet.retrieve_where("fds_djbh = ?"_sql(first_sale));
    EXPECT_EQ(sheet.get("fdn_yshj"), Value(price)) << "schedule, due";
    EXPECT_EQ(sheet.get("fdn_sqhj"), Value(price - down_paid - deposits)) << "schedule, owed";

    DataStore certificate("d_cw_sfzm");
    ASSERT_EQ(certificate.retrieve({first_sale}), 1);
    EXPECT_EQ(certificate.row(1)["fdn_sfje"], Value(down_paid + deposits)) << "down-payment certificate";

    // Both sales are signed and the salesperson's; the second has paid nothing that stayed.
    DataStore performance("d_ldcx_xsyj");
    ASSERT_EQ(performance.retrieve(), 1);
    EXPECT_EQ(performance.row(1)["fdn_fkje"], Value(down_paid + deposits)) << "sales performance, paid";
    EXPECT_EQ(performance.row(1)["fdn_sqje"], Value(price - down_paid - deposits + 1200000))
        << "sales performance, owed";

    open_report("w_report_ldcx", "000055", "d_ldcx_cwtj");
    ask_period("uo_2", "uo_3");
    desk.click("刷新");
    EXPECT_EQ(total("fdn_ysze"), Decimal(2200000)) << "management query, due";
    desk.close();

    // Of the fees, 定金 alone: what is left of the booking deposit.
    open_report("w_report_qkcs", "000038", "d_cw_qkcs");
    desk.fill("uo_5", "");
    desk.click("cbx_9");
    desk.click("cbx_4");
    desk.click("刷新");
    EXPECT_EQ(desk.grid("dw_1").column_values("v_cw_qkmxb_fds_sjbm"), Values{booking}) << "arrears, 定金";
    EXPECT_EQ(total("v_cw_qkmxb_fdn_sqje"), Decimal(2000)) << "arrears, 定金";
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
