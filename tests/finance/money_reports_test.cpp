#include "auxiliary/commissions/commissions.h"
#include "database/ledger.h"
#include "finance/cashier/receipts.h"
#include "framework/parameters.h"
#include "functions/server.h"
#include "platform/core/text.h"
#include "platform/files/file.h"
#include "platform/files/table.h"
#include "platform/views/grid/table.h"
#include "support/office/sales_office.h"
#include "system/reports/report_sheet.h"

namespace {

constexpr const char* cheque = "020002";
const QString unbooked = "有些款项没有设置科目,导致生成的对应的凭证中没有科目，\r\n在导入时可能会出错，你确定吗?";

// The live line of `fee` on the schedule of `deal`.
QString line_of(const QString& deal, const QString& fee) {
    return sqlca
        .value("select min(fds_sjbm) from tb_xs_fksjb "
               "where fds_djbh = ? and fds_ejfybm = ? and fdb_scbs = 0"_sql(deal, fee))
        .text();
}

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
        desk.open(window, ReportEntry{.code = code, .definition = definition, .name = "报表"});
    }

    void ask_period(const QString& first, const QString& last, const QDate& until = {}) {
        desk.fill(first, first_day.toString(Qt::ISODate));
        desk.fill(last, (until.isValid() ? until : last_day).toString(Qt::ISODate));
    }

    // The debit and the credit of the 金蝶 vouchers of the period's sale receipts up to `until`.
    Values kingdee_export(const QDate& until) {
        desk.open("w_cw_jdcwjk");
        ask_period("uo_9", "uo_10", until);
        desk.click("查找");
        desk.fill("uo_7", "1");
        desk.fill("uo_8", "1");
        desk.will_choose_file(desk.file("vouchers.xls"));
        desk.click("凭证导出");
        desk.answer(unbooked, Answer::yes);
        desk.see("导出成功！");
        Decimal debit = 0, credit = 0;
        for (const Values& row : read_workbook(desk.file("vouchers.xls")) | std::views::drop(1)) {
            debit += row[10].number();
            credit += row[11].number();
        }
        desk.close();
        return {debit, credit};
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

    EXPECT_EQ(kingdee_export(last_day), (Values{house_money, house_money})) << "accounting export";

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

// On the page that a 1024 × 768 screen leaves a sheet, each list of receipts keeps its amounts whole in their column,
// and its line of totals whole beside them, where the column is.
DB_TEST_F(MoneyReports, the_lists_of_receipts_show_amounts_and_totals_whole_where_their_column_is) {
    const struct {
        const char *code, *definition, *amounts, *totals;
    } reports[] = {
        {"000014", "d_rept_skmxb", "fdn_skje", "合计：350,000.00  收：650,000.00  退：-300,000.00"},
        {"000015", "d_rept_skjlb", "tb_cw_jsmxb_fdn_jsje", "收：650,000.00  退：-300,000.00  合计：350,000.00"},
    };
    for (const auto& [code, definition, amounts, totals] : reports) {
        SCOPED_TRACE(code);
        open_report("w_report_cw", code, definition);
        desk.run([&] { desk.window()->resize(1000, 600); });
        desk.click("刷新");
        const DataWindow& report = desk.grid("dw_1");
        GridTable& table = *table_of(report);
        const int section = table.section_of(amounts);
        desk.run([&] { table.scroll_to(0, section); });
        QFont bold = report.font();
        bold.setBold(true);
        int widest = 0;
        for (int line = 0; line < table.lines().count(); ++line)
            widest = std::max(widest, report.fontMetrics().horizontalAdvance(table.text_at(line, section)));
        const int end = table.x_of(section) + table.width_of(section);
        EXPECT_GE(table.width_of(section) - 2 * GridTable::padding, widest);
        EXPECT_LT(table.width_of(section), QFontMetrics(bold).horizontalAdvance(totals)) << "not widened to its totals";
        EXPECT_TRUE(table.x_of(section) >= 0 && end <= table.cells()->width()) << "in sight";

        QString painted;
        desk.run([&] { painted = painted_totals(report); });
        EXPECT_THAT(painted.toStdString(), testing::HasSubstr(QString(totals).toStdString()));
        desk.close();
    }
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

// A period of every kind of money, which ends yesterday, so that today is the day after it. Besides the fixture's
// money, hand-reckoned:
//
//     sale                     in the period                                                    house money
//     1-101 张三, shared 50:50  12,345.67 on the price; a title's area difference of 12,345.68   224,691.35
//                              paid on the last day, its deed tax 22,910.90 and fund 5,000.00;
//                              10,000.00 on the price, voided today
//     1-102 李四                300,000.00 taken and refunded                                       0.00
//     1-301 王五, refunded      100,000.00 taken and refunded, then a penalty of 5,000.00           0.00
//     1-302 钱七, sold on the   its down payment 396,000.00, 900,000.00 of its loan of 924,000.00 1,294,765.44
//       first day, mortgage    on the last day, a title's area difference of -1,234.56 refunded
//     a reservation            its earnest money, 20,000.00
//     a membership             its entry fee, 3,000.00
//
// So the period's house money is 1,519,456.79, and the receipts took 1,575,367.69 in all. Every fee item earns 4‰,
// every unit 3‰, and nothing is held back.
class EveryKindOfMoney : public MoneyReports {
protected:
    void SetUp() override {
        sqlca.execute("update tb_zl_ejfyb set fdb_tcbs = 1, fdn_tcbl = 4"_sql);
        sqlca.execute("update tb_zl_fczlb set fdn_fjtcbl = 3"_sql);
        sqlca.execute("update tb_gy_xtcsb set fdn_yjbzj = 0"_sql);

        sqlca.execute("delete from tb_xs_xsyfcb where fds_sjbm = ?"_sql(first_sale));
        sqlca.execute("insert into tb_xs_xsyfcb (fds_bm, fds_sjbm, fds_sjlx, fds_xsybm, fdn_fpbl, fdb_tcbs) values "
                      "(?, ?, 'D', ?, 50, 0), (?, ?, 'D', ?, 50, 0)"_sql(
                          first_sale + salesperson, first_sale, salesperson, first_sale + other, first_sale, other));
        take_on_line(price, 12345.67_d, first_day.addDays(2));
        void_receipt(take_on_line(price, 10000, first_day.addDays(2)));
        title(first_sale, 12345.68_d, 22910.9_d, 5000);
        take_on_line(line_of(first_sale, fee::area_difference), 12345.68_d, eve);
        take_on_line(line_of(first_sale, fee::collected), 22910.9_d, first_day.addDays(1));
        take_on_line(line_of(first_sale, fee::maintenance_fund), 5000, first_day.addDays(1));

        refunded = add_sale(add_customer("王五"), unit(5), {.day = first_day.addDays(-20)});
        refund_receipt(add_receipt(refunded, 100000, {.day = first_day.addDays(1)}), {.day = first_day.addDays(4)});
        sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", refunded},
                                      {"fds_lx", change_kind::refund},
                                      {"fdd_thfrq", first_day.addDays(4)},
                                      {"fdn_tffj", 5000},
                                      {"fds_czybm", cashier}});
        take_on_line(line_of(refunded, fee::penalty), 5000, first_day.addDays(5));

        mortgaged = add_sale(add_customer("钱七"), unit(6), {.mode = purchase_mode::mortgage, .day = first_day});
        ASSERT_EQ(ledger::shown(QString("select fds_ejfybm, fdn_ysje from tb_xs_fksjb where fds_djbh = '%1' "
                                        "order by fds_sjbm")
                                    .arg(mortgaged)),
                  QString("%1 396000, %2 924000").arg(fee::down_payment, fee::mortgage_loan).toStdString());
        take_on_line(line_of(mortgaged, fee::down_payment), 396000, first_day.addDays(2));
        take_on_line(line_of(mortgaged, fee::mortgage_loan), 900000, eve);
        title(mortgaged, -1234.56_d, Value(), Value());
        take_on_line(line_of(mortgaged, fee::area_difference), -1234.56_d, first_day.addDays(3));

        add_receipt(add_reservation(add_customer("赵六"), unit(7)), 20000, {.day = first_day.addDays(1)});
        sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", member},
                                     {"fds_khbm", add_customer("孙八")},
                                     {"fdn_hykh", "88"},
                                     {"fdd_rhrq", first_day},
                                     {"fdn_rhfy", 3000}});
        add_receipt(member, 3000, {.day = first_day.addDays(1)});
    }

    // Records the title of `sale`, not yet done, which puts its amounts on the schedule.
    static void title(const QString& sale, const Value& difference, const Value& collected, const Value& fund) {
        sqlca.execute("insert into tb_kh_cqblb (fds_xsdjh, fds_fcbm, fdn_bcje, fdn_dsje, fdn_wxjj, fdb_blbs, fdb_scbs) "
                      "select fds_xsdjh, fds_fcbm, ?, ?, ?, 0, 0 from tb_xs_xsdjb where fds_xsdjh = ?"_sql(
                          difference, collected, fund, sale));
    }

    const QDate eve = last_day.addDays(-1);
    const Decimal house = 1519456.79_d, received = 1575367.69_d;
    const QString other = cashier, price = first_sale + "001", member = "B000000099";
    QString refunded, mortgaged;
};

// Every report of the catalogue that shows the period's money agrees, and so does each that shows what is still owed.
DB_TEST_F(EveryKindOfMoney, every_report_of_the_catalogue_agrees_on_a_period_of_every_kind_of_money) {
    // Each report's total: the receipts, of every kind, with neither the void nor what it voided; house money; and
    // what is owed by the period's end, where 1-101 owes 687,654.33 of its price, 1-102 all of it, 1-302 the rest of
    // its loan and the refunded sale nothing.
    const struct {
        const char *window, *code, *definition, *first, *last, *column;
        Decimal expected;
        const char* report;
    } totals[] = {
        {"w_report_cw", "000014", "d_rept_skmxb", "uo_4", "uo_5", "fdn_skje", received, "receipts report"},
        {"w_report_cw", "000015", "d_rept_skjlb", "uo_4", "uo_5", "tb_cw_jsmxb_fdn_jsje", received,
         "receipts report by settlement"},
        {"w_report_ldcx", "000055", "d_ldcx_cwtj", "uo_2", "uo_3", "fdn_hjhk", house, "management query"},
        {"w_report_cwtz", "000067", "d_report_cwsktz", "uo_4", "uo_5", "fdn_hkje", house, "ledger"},
        {"w_report_cwtz", "000067", "d_report_cwsktz", "uo_4", "uo_5", "fdn_qchk", 100000, "ledger, before"},
        {"w_report_cwtz", "000067", "d_report_cwsktz", "uo_4", "uo_5", "fdn_sqje", 1911654.33_d, "ledger, owed"},
        {"w_report_zhhzb", "000057", "d_cw_zhtjbb", "uo_4", "uo_5", "fdn_hkje", house, "sales and collections"},
    };
    for (const auto& one : totals) {
        open_report(one.window, one.code, one.definition);
        ask_period(one.first, one.last, eve);
        desk.click("刷新");
        EXPECT_EQ(total(one.column), one.expected) << one.report;
        desk.close();
    }

    // Of the sales of the period, 1-302 alone: its house money, and what it owes on its price, which the area
    // difference does not pay.
    open_report("w_report_zhtjb", "000056", "d_xs_zhhzb");
    ask_period("uo_4", "uo_5", eve);
    desk.click("刷新");
    Values summary;
    for (int row = 1; row <= desk.grid("dw_1").row_count(); ++row)
        if (const DataRow line = desk.grid("dw_1").row(row); line["zd2"].text() != "销售状态")
            summary = {line["zd4"].number(), line["zd6"].number(), line["zd7"].number(), line["zd8"].number()};
    EXPECT_EQ(summary, (Values{1, 1320000, 1294765.44_d, 24000})) << "project sales summary";
    desk.close();

    // Commissions: by fee item every counted receipt of a live sale, by the unit's ratio its house money, each split
    // by its shares so that the halves of 1-101 add up to what came in.
    Decimal by_item = 0, by_unit = 0;
    for (const Values& row : usp_yjtcmxb(first_day, eve, "2"))
        by_item += row[2].number();
    EXPECT_EQ(by_item, 1547367.69_d) << "commission by fee item";
    const auto summed = usp_yjtcmxb(first_day, eve, "3");
    EXPECT_EQ(summed, (std::vector<Values>{{salesperson, 1421066.57_d, 5684.26_d, 0, project},
                                           {other, 126301.12_d, 505.2_d, 0, project}}))
        << "commission summary";
    const QString room = sqlca.value("select fds_fjh from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(1))).text();
    Values halves;
    for (const Values& row : usp_yjtcmxb(first_day, eve, "1")) {
        by_unit += row[3].number();
        if (row[2] == Value(room))
            halves.push_back(row[3]);
    }
    EXPECT_EQ(by_unit, house) << "commission by the unit's ratio";
    EXPECT_EQ(halves, (Values{112345.68_d, 112345.67_d})) << "commission by the unit's ratio";

    // The signed sales' performance splits each sale's price, what was paid on it and what it owes by the same shares:
    // of 1-101's 374,691.35 paid and 637,654.33 owed the cashier's half is the rest, 187,345.67 and 318,827.16.
    DataStore performance("d_ldcx_xsyj");
    ASSERT_EQ(performance.retrieve({first_day.addDays(-20), DateTime(last_day, QTime(23, 59, 59))}), 2);
    std::map<QString, Values> by_salesman;
    for (int row = 1; row <= performance.row_count(); ++row) {
        const DataRow line = performance.row(row);
        by_salesman[line["fds_czyxm"].text()] = {line["fdn_xsts"], line["fdn_xsje"], line["fdn_fkje"],
                                                 line["fdn_sqje"]};
    }
    EXPECT_EQ(by_salesman["李静"], (Values{0.5_d, 500000, 187345.67_d, 318827.16_d})) << "sales performance";
    EXPECT_EQ(by_salesman["王芳"], (Values{2.5_d, 3020000, 1482111.12_d, 1542827.17_d})) << "sales performance";

    // The customer ledger, of today, keeps the refunded sale, which asks only its penalty, paid as other money.
    // 1-101 has paid the 50,000.00 of today too.
    desk.open("w_report_xsdj", ReportEntry{.code = "000023", .definition = "d_rept_khtz", .name = "报表"});
    desk.click("刷新");
    const DataWindow& ledger = desk.grid("dw_1");
    ASSERT_EQ(ledger.row_count(), 4);
    for (int row = 1; row <= ledger.row_count(); ++row)
        if (ledger.row(row)["fds_xsdjh"].text() == refunded) {
            EXPECT_EQ((Values{ledger.row(row)["fdn_hjys"], ledger.row(row)["fdn_hjsq"], ledger.row(row)["fdn_sqhj"],
                              ledger.row(row)["fdn_qthk"]}),
                      (Values{5000, 0, 0, 5000}))
                << "customer ledger, the refunded sale";
        }
    EXPECT_EQ(total("fdn_hjsq"), 1861654.33_d) << "customer ledger";
    EXPECT_EQ(total("fdn_sqhj"), 1861654.33_d) << "customer ledger";
    desk.close();

    // What is due by today: the price of 1-101 and of 1-102; the loan falls due later.
    open_report("w_report_qkcs", "000038", "d_cw_qkcs");
    desk.fill("uo_5", "");
    desk.click("刷新");
    EXPECT_EQ(total("v_cw_qkmxb_fdn_sqje"), 1837654.33_d) << "arrears";
}

// The desks, the printed forms, the lists of sales and the exports read the same period back, each figure worked out
// by hand from the booking. By today 1-101 has paid 362,345.67 of its price (with the 50,000.00 of today), its area
// difference, deed tax and fund: 402,602.25 in all; 1-302 its down payment, 900,000.00 of its loan and the refunded
// area difference: 1,294,765.44.
DB_TEST_F(EveryKindOfMoney, the_desks_forms_lists_and_exports_agree_on_the_same_period) {
    // The cashier's window: each sale's schedule and receipts, and the payment table that it prints.
    desk.open("w_cw_cwsk");
    desk.click("销售");
    desk.click("查找");
    const struct {
        QString sale;
        Values schedule;
        Decimal receipts;
    } paid[] = {
        {first_sale, {1000000, 1040256.58_d, 402602.25_d, 637654.33_d}, 402602.25_d},
        {second_sale, {1200000, 1200000, 0, 1200000}, 0},
        {mortgaged, {1320000, 1318765.44_d, 1294765.44_d, 24000}, 1294765.44_d},
    };
    ASSERT_EQ(desk.grid("dw_1").row_count(), 3) << "the cancelled sale is not found";
    for (const auto& [sale, schedule, receipts] : paid) {
        for (int row = 1; row <= desk.grid("dw_1").row_count(); ++row)
            if (desk.grid("dw_1").row(row)["tb_xs_xsdjb_fds_xsdjh"].text() == sale)
                desk.select("dw_1", row);
        const DataRow owed = desk.grid("dw_2").row(1);
        EXPECT_EQ((Values{owed["fdn_fchj"], owed["fdn_yshj"], owed["fdn_yfhj"], owed["fdn_sqhj"]}), schedule)
            << "the cashier's schedule of " << sale.toStdString();
        EXPECT_EQ(total("fdn_skje", "dw_5"), receipts) << "the cashier's receipts of " << sale.toStdString();
        desk.click("客户缴款表");
        EXPECT_EQ(desk.grid("dw_1").row(1)["hjje"].number(), receipts) << "payment table of " << sale.toStdString();
        desk.click("退出");
    }
    desk.close();

    // The down-payment certificates: what the price's down payment has had.
    for (const auto& [sale, down, part] :
         {std::tuple{first_sale, 362345.67_d, "36.23%"}, std::tuple{mortgaged, Decimal(396000), "30.00%"}}) {
        DataStore certificate("d_cw_sfzm");
        ASSERT_EQ(certificate.retrieve({sale}), 1);
        EXPECT_EQ((Values{certificate.row(1)["fdn_sfje"], certificate.row(1)["sfbl"]}), (Values{down, part}))
            << "down-payment certificate of " << sale.toStdString();
    }

    // The register lists every receipt, refund and void of every kind: over all days, what stayed, the 100,000.00
    // before the period and the 50,000.00 of today with it.
    const Decimal ever = Decimal(100000) + received + 50000;
    desk.open("w_cw_sjgl");
    Decimal registered = 0;
    for (const char* kind : {"入会", "预约", "销售"}) {
        desk.click(kind);
        desk.click("查找");
        registered += total("fdn_skje");
    }
    EXPECT_EQ(registered, ever) << "receipt register";
    desk.close();

    // The dunning letters of today: one for each sale that owes on its price.
    open_report("w_report_qkcs", "000039", "d_cw_ckd_print");
    desk.fill("uo_5", "");
    desk.click("刷新");
    std::map<QString, Values> letters;
    for (int row = 1; row <= desk.grid("dw_1").row_count(); ++row) {
        const DataRow line = desk.grid("dw_1").row(row);
        letters[line["v_cw_qkmxb_fds_djbh"].text()] = {line["due"], line["paid"], line["owed"]};
    }
    EXPECT_EQ(letters, (std::map<QString, Values>{{first_sale, {1000000, 362345.67_d, 637654.33_d}},
                                                  {second_sale, {1200000, 0, 1200000}}}))
        << "dunning letters";
    desk.close();

    // The monthly reports list 1-302, sold and signed on the period's first day, under its month, with the project's
    // money on the price taken in that month of the period; the area differences are no part of it.
    const std::pair<QDate, Decimal> on_the_price[] = {{first_day, 200000},
                                                      {first_day.addDays(1), 100000},
                                                      {first_day.addDays(2), 12345.67_d},
                                                      {first_day.addDays(2), 396000},
                                                      {first_day.addDays(3), 300000},
                                                      {first_day.addDays(4), -100000},
                                                      {first_day.addDays(10), -300000},
                                                      {eve, 900000}};
    Decimal in_the_month = 0;
    for (const auto& [day, amount] : on_the_price)
        if (day.month() == first_day.month())
            in_the_month += amount;
    for (const auto& [code, definition] : {std::pair{"000063", "d_rept_xsybb"}, std::pair{"000064", "d_rept_htybb"}}) {
        open_report("w_report_zhtjb", code, definition);
        ask_period("uo_4", "uo_5", eve);
        desk.click("刷新");
        ASSERT_EQ(desk.grid("dw_1").row_count(), 1) << code;
        const DataRow month = desk.grid("dw_1").row(1);
        EXPECT_EQ((Values{month["fdn_yf"], month["fdn_ts"], month["fdn_fcxszj"], month["fdn_hkje"]}),
                  (Values{first_day.toString("yyyyMM"), 1, 1320000, in_the_month}))
            << code;
        desk.close();
    }
    EXPECT_EQ(in_the_month == 1508345.67_d, first_day.month() == eve.month()) << "the price's money of the period";

    // Of the live sales sold by the period's end, 销售回款统计表 counts three and their prices.
    open_report("w_report_zhhzb", "000057", "d_cw_zhtjbb");
    ask_period("uo_4", "uo_5", eve);
    desk.click("刷新");
    EXPECT_EQ((Values{total("fdn_ts"), total("fdn_je"), total("fdn_hkje")}), (Values{3, 3520000, house}))
        << "sales and collections";
    desk.close();

    // The signed live sales of today: what is payable besides the loans, what has come in on it, the loan and its
    // part paid, and what is still owed.
    desk.open("w_report_xsdj", ReportEntry{.code = "000021", .definition = "d_rept_qymxb", .name = "报表"});
    desk.click("刷新");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 3) << "signed sales";
    EXPECT_EQ((Values{total("fdn_yfhj"), total("fdn_hkhj"), total("fdn_yfsq"), total("fdn_ajje"), total("fdn_ajhk"),
                      total("fdn_ajsq"), total("fdn_sqhj")}),
              (Values{2596000, 758345.67_d, 1837654.33_d, 924000, 900000, 24000, 1861654.33_d}))
        << "signed sales";
    desk.close();

    // The refund, with its penalty.
    desk.open("w_report_tf", ReportEntry{.code = "000024", .definition = "d_rept_tfjlb", .name = "退房记录表"});
    desk.click("刷新");
    ASSERT_EQ(desk.grid("dw_1").row_count(), 1);
    EXPECT_EQ(
        (Values{desk.grid("dw_1").row(1)["tb_xs_xsdjb_fds_xsdjh"], desk.grid("dw_1").row(1)["tb_xs_xsdjb_fdn_xszj"],
                desk.grid("dw_1").row(1)["tb_kh_khzlb_fdn_tffj"]}),
        (Values{refunded, 1100000, 5000}))
        << "refunds";
    desk.close();

    // Commission by the unit's ratio, row by row: on each salesman's part of the house money and of the price, at 3‰.
    // 1-102 took and gave back its money, and the cancelled sale earns nothing.
    const auto room = [](int number) {
        return sqlca.value("select fds_fjh from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(number))).text();
    };
    std::map<std::pair<QString, QString>, Values> by_unit;
    for (const Values& row : usp_yjtcmxb(first_day, eve, "1"))
        by_unit[{row[0].text(), row[2].text()}] = Values(row.begin() + 3, row.end());
    EXPECT_EQ(by_unit, (std::map<std::pair<QString, QString>, Values>{
                           {{salesperson, room(1)}, {112345.68_d, 3, 337.04_d, 0, 500000, 1500, 1162.96_d, 50}},
                           {{other, room(1)}, {112345.67_d, 3, 337.04_d, 0, 500000, 1500, 1162.96_d, 50}},
                           {{salesperson, room(2)}, {0, 3, 0, 0, 1200000, 3600, 3600, 100}},
                           {{salesperson, room(6)}, {1294765.44_d, 3, 3884.3_d, 0, 1320000, 3960, 75.7_d, 100}}}))
        << "commission by the unit's ratio";

    // Both accounting exports, by their accounts, which no fee item has here. 金蝶 books the sale receipts of its days
    // in every state, so that a void goes on its own day and takes back what went before: the period's have the
    // voided 10,000.00, and those of the period and today its void too, with the 50,000.00 of today and the
    // fixture's receipt voided today. 用友 sends each receipt once, of every day and kind, but none voided before it
    // went, nor its void.
    const Decimal on_sales = received - 20000 - 3000;
    for (const auto& [until, expected] : {std::pair{eve, on_sales + 10000}, std::pair{last_day, on_sales + 50000}})
        EXPECT_EQ(kingdee_export(until), (Values{expected, expected}))
            << "金蝶 export until " << until.toString(Qt::ISODate).toStdString();

    desk.open("w_cw_yycwjk");
    desk.click("查找");
    desk.will_choose_file(desk.file("vouchers.txt"));
    desk.click("凭证导出");
    desk.answer(unbooked, Answer::yes);
    desk.see("导出成功！");
    Decimal debit = 0, credit = 0;
    for (const QString& line :
         from_gbk(read_file(desk.file("vouchers.txt"))).split("\r\n", Qt::SkipEmptyParts).mid(1)) {
        const QStringList cells = line.split(',');
        debit += Decimal::parse(cells[5]).value();
        credit += Decimal::parse(cells[6]).value();
    }
    EXPECT_EQ((Values{debit, credit}), (Values{ever, ever})) << "用友 export";
    desk.close();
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
    ASSERT_EQ(performance.retrieve({first_day.addDays(-20), DateTime(last_day, QTime(23, 59, 59))}), 1);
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

// A cancelled sale on a mortgage that took 100,000.00 and refunded it, and had been paid 123,456.78 of its loan and
// part of what its title billed, before it was refunded with a penalty of 3,456.78, which it then paid; a sale on a
// mortgage with 12,345.67 paid and a title still to pay; one paid in full; and one ordered, not yet signed, with
// 2,345.67 paid.
class OwedMoney : public SalesOffice {
protected:
    OwedMoney() {
        sit_down(cashier);
        const QString refunded = add_receipt(cancelled, 100000);
        sqlca.execute("insert into tb_kh_cqblb (fds_xsdjh, fds_fcbm, fdn_bcje, fdn_dsje, fdn_wxjj, fdb_blbs, fdb_scbs) "
                      "values (?, ?, 2345.68, 4321.09, 6000, 0, 0)"_sql(cancelled, unit(1)));
        take_on_line(line_of(cancelled, fee::mortgage_loan), 123456.78_d, today);
        take_on_line(line_of(cancelled, fee::area_difference), 1000, today);
        take_on_line(line_of(cancelled, fee::collected), 4321.09_d, today);
        take_on_line(line_of(cancelled, fee::maintenance_fund), 2500, today);
        refund_receipt(refunded, {.day = today});
        sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", cancelled},
                                      {"fds_lx", change_kind::refund},
                                      {"fdd_thfrq", today},
                                      {"fdn_tffj", 3456.78_d},
                                      {"fds_czybm", cashier}});
        take_on_line(line_of(cancelled, fee::penalty), 3456.78_d, today);
        add_receipt(partly, 12345.67_d);
        sqlca.execute("insert into tb_kh_cqblb (fds_xsdjh, fds_fcbm, fdn_bcje, fdn_dsje, fdn_wxjj, fdb_blbs, fdb_scbs) "
                      "values (?, ?, 12345.68, 22910.9, 5000, 0, 0)"_sql(partly, unit(2)));
        for (const Record& line :
             sqlca.rows("select fdn_ysje from tb_xs_fksjb where fds_djbh = ? order by fds_sjbm"_sql(paid)))
            add_receipt(paid, line["fdn_ysje"].number());
        add_receipt(ordered, 2345.67_d);
    }
    void TearDown() override { expect_invariants(); }

    const QDate today = f_getsysdate();
    const QString cancelled = add_sale(add_customer("张三"), unit(1), {.mode = purchase_mode::mortgage});
    const QString partly = add_sale(add_customer("李四"), unit(2), {.mode = purchase_mode::mortgage});
    const QString paid = add_sale(add_customer("王五"), unit(3));
    const QString ordered = add_sale(add_customer("赵六"), unit(4), {.type = sale_type::ordered});
};

// In every report that shows what is asked, what came in and what is still owed, the last is the first less the
// second, on each line and on the totals line; and a cancelled sale asks only what its cancelling charged.
DB_TEST_F(OwedMoney, what_is_owed_is_what_is_asked_less_what_came_in_in_every_report) {
    using Triple = std::array<const char*, 3>;
    const struct {
        const char *window, *code, *definition;
        std::vector<Triple> triples;
        int rows;
    } reports[] = {
        {"w_report_xsdj",
         "000023",
         "d_rept_khtz",
         {{"fdn_hjys", "fdn_hjhk", "fdn_hjsq"},
          {"fdn_qtys", "fdn_qthk", "fdn_qtsq"},
          {"fdn_yfhj", "fdn_hkhj", "fdn_yfsq"},
          {"fdn_ajje", "fdn_ajhk", "fdn_ajsq"},
          {"fdn_bcje", "fdn_cqhk", "fdn_cqsq"},
          {"fdn_dshj", "fdn_qshk", "fdn_dssq"},
          {"fdn_wxjj", "fdn_jjhk", "fdn_jjsq"}},
         3},
        {"w_report_xsdj",
         "000021",
         "d_rept_qymxb",
         {{"fdn_yfhj", "fdn_hkhj", "fdn_yfsq"}, {"fdn_ajje", "fdn_ajhk", "fdn_ajsq"}},
         2},
        {"w_report_xsdj",
         "000022",
         "d_rept_wqymxb",
         {{"fdn_yfhj", "fdn_hkhj", "fdn_yfsq"}, {"fdn_sqje", "fdn_sqyf", "fdn_sqsq"}},
         1},
        {"w_report_cwtz", "000067", "d_report_cwsktz", {{"fdn_hzfk", "fdn_ljhk", "fdn_sqje"}}, 4},
        {"w_report_qkcs",
         "000038",
         "d_cw_qkcs",
         {{"v_cw_qkmxb_fdn_ysje", "v_cw_qkmxb_fdn_yfje", "v_cw_qkmxb_fdn_sqje"}},
         0},
    };
    for (const auto& report : reports) {
        SCOPED_TRACE(report.code);
        desk.open(report.window, ReportEntry{.code = report.code, .definition = report.definition, .name = "报表"});
        if (QString(report.code) == "000067") {
            desk.fill("uo_4", today.addDays(-30).toString(Qt::ISODate));
            desk.fill("uo_5", today.toString(Qt::ISODate));
        } else if (QString(report.code) == "000038") {
            desk.fill("uo_5", "");
        }
        desk.click("刷新");
        const DataWindow& grid = desk.grid("dw_1");
        if (report.rows > 0)
            ASSERT_EQ(grid.row_count(), report.rows);
        else
            ASSERT_GT(grid.row_count(), 0);
        for (const auto& [asked, came_in, owed] : report.triples) {
            for (int row = 1; row <= grid.row_count(); ++row)
                EXPECT_EQ(grid.row(row)[owed].number(), grid.row(row)[asked].number() - grid.row(row)[came_in].number())
                    << owed << " on line " << row;
            EXPECT_EQ(grid.total(owed).number(), grid.total(asked).number() - grid.total(came_in).number())
                << owed << " on the totals line";
        }
        desk.close();
    }

    desk.open("w_report_xsdj", ReportEntry{.code = "000023", .definition = "d_rept_khtz", .name = "报表"});
    desk.click("刷新");
    const DataWindow& ledger = desk.grid("dw_1");
    int line = 1;
    while (line < ledger.row_count() && ledger.row(line)["fds_xsdjh"].text() != cancelled)
        ++line;
    const DataRow row = ledger.row(line);
    ASSERT_EQ(row["fds_xsdjh"].text(), cancelled);
    // The cancelled sale asks only its penalty; what else came in on it and stayed is owed back to its buyer.
    const struct {
        Triple columns;
        Values figures;
    } of_the_cancelled_sale[] = {
        {{"fdn_hjys", "fdn_hjhk", "fdn_hjsq"}, {3456.78_d, 134734.65_d, -131277.87_d}},
        {{"fdn_qtys", "fdn_qthk", "fdn_qtsq"}, {3456.78_d, 3456.78_d, 0}},
        {{"fdn_yfhj", "fdn_hkhj", "fdn_yfsq"}, {0, 0, 0}},
        {{"fdn_ajje", "fdn_ajhk", "fdn_ajsq"}, {0, 123456.78_d, -123456.78_d}},
        {{"fdn_bcje", "fdn_cqhk", "fdn_cqsq"}, {0, 1000, -1000}},
        {{"fdn_dshj", "fdn_qshk", "fdn_dssq"}, {0, 4321.09_d, -4321.09_d}},
        {{"fdn_wxjj", "fdn_jjhk", "fdn_jjsq"}, {0, 2500, -2500}},
    };
    for (const auto& [columns, figures] : of_the_cancelled_sale) {
        const auto& [asked, came_in, owed] = columns;
        EXPECT_EQ((Values{row[asked], row[came_in], row[owed]}), figures) << owed;
    }
    EXPECT_EQ(row["fdn_sqhj"], -123456.78_d);
}

// A receipt that pays two lines of the same amount on a sale of 16,000,010.00 split 30/30/30/10, the first of them in
// cash and by cheque, and its refund of the same day, which carries its number.
class ReceiptOfTwoLikeLines : public SalesOffice {
protected:
    ReceiptOfTwoLikeLines() {
        sit_down(cashier);
        const QString customer = add_customer("王五");
        const QString sale = add_sale(customer, unit(3));
        replace_schedule(sale, {4800003_d, 4800003_d, 4800003_d, 1600001_d});
        const auto line = [&](const QString& suffix, std::vector<Settlement> settlements) {
            return ReceiptLine{.schedule_line = sale + suffix,
                               .fee_item = fee::instalment,
                               .fee_name = "分期款",
                               .amount = 4800003_d,
                               .settlements = std::move(settlements)};
        };
        const std::optional<ReceiptBook> book = book_in_use(bill_type::receipt);
        const QString taken =
            save_receipt({.deal = {.kind = deal_kind::sale,
                                   .key = sale,
                                   .number = "1-201",
                                   .customer = customer,
                                   .customer_name = "王五",
                                   .unit = unit(3),
                                   .project = project},
                          .number = book->next_number,
                          .book = book,
                          .day = f_getsysdate(),
                          .lines = {line("101", {{.amount = 4000000_d}, {.method = cheque, .amount = 800003_d}}),
                                    line("102", {{.amount = 4800003_d}})}});
        refund_receipt(taken, {.day = f_getsysdate()});
    }
};

// The header of each receipt shows once above its lines, and each line's data once above its settlements, whatever
// values they repeat: on the screen the receipt's lines add up to what it took.
DB_TEST_F(ReceiptOfTwoLikeLines, a_receipt_s_header_and_each_line_show_once_above_what_they_hold) {
    desk.open("w_report_cw", ReportEntry{.code = "000015", .definition = "d_rept_skjlb", .name = "报表"});
    for (const QString end : {"uo_4", "uo_5"})
        desk.fill(end, f_getsysdate().toString(Qt::ISODate));
    desk.click("刷新");
    const DataWindow& report = desk.grid("dw_1");
    ASSERT_EQ(report.row_count(), 6);
    GridTable& table = *table_of(report);
    const auto on_screen = [&](const QString& column) {
        QStringList texts;
        for (int line = 0; line < report.row_count(); ++line)
            texts << table.text_at(line, table.section_of(column));
        return texts;
    };
    EXPECT_EQ(on_screen("fds_sjh"), QStringList({"0000001", "", "", "0000001", "", ""}));
    EXPECT_EQ(on_screen("fds_khmc"), QStringList({"王五", "", "", "王五", "", ""}));
    EXPECT_EQ(on_screen("fdn_skje"), QStringList({"9,600,006.00", "", "", "-9,600,006.00", "", ""}));
    EXPECT_EQ(on_screen("tb_cw_skmx_fdn_mxje"),
              QStringList({"4,800,003.00", "", "4,800,003.00", "-4,800,003.00", "", "-4,800,003.00"}));
    EXPECT_EQ(on_screen("tb_cw_jsmxb_fdn_jsje"), QStringList({"4,000,000.00", "800,003.00", "4,800,003.00",
                                                              "-4,000,000.00", "-800,003.00", "-4,800,003.00"}));
}

} // namespace
