// A cashier's month, told as a manual would tell it: her books, the money of two sales taken, voided, refunded and
// invoiced from the first day of the month to the first of the next, then her reports of the days and of the month,
// the ledger, the arrears and their letter, the vouchers for the two accounting packages and a buyer's payment table.
// Every figure is worked out by hand.
#include "finance/cashier/receipts.h"
#include "functions/server.h"
#include "platform/core/text.h"
#include "platform/files/file.h"
#include "platform/files/table.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

// The month is the last one: its days are all past, and its last day is followed by the first of this one.
//
//     张三, 1-101, 1,000,000 in instalments: 300,000 due on the 8th, then 300,000, 300,000 and 100,000 every 90 days;
//           besides, 31,500.00 collected for the title and 2,345.67 of maintenance fund, due on the 8th too.
//     李四, 1-201, 1,050,000 in one sum, due on the 8th.
//
//     day    receipt          deal  money
//     10th   0000001          张三  300,000.00 down payment
//     12th   0000002          李四  300,000.00
//     15th   0000003          张三    2,345.76 of fund, mistyped: voided today
//     15th   0000004          张三   33,845.67 collected and fund together
//     20th   0000005          李四   50,000.00, a cheque that bounced: refunded on the 25th
//     last   invoice 0000001  李四  100,000.00
//     last   0000006          李四  100,000.00
//     1st    0000007          李四   20,000.00 at a second desk in the same book
//     1st    0000008          李四  100,000.00, which the window offered as 0000007; voided today, once it went to
//                                   the package
class CashierRoad : public SalesOffice {
protected:
    CashierRoad() {
        zhang = add_customer("张三");
        li = add_customer("李四");
        instalments = add_sale(zhang, unit(1), {.mode = purchase_mode::instalments, .day = day(1)});
        lump_sum = add_sale(li, unit(3), {.day = day(1)});
        for (const auto& [suffix, item, amount] :
             {std::tuple{"901", fee::collected, Decimal(31500)}, {"902", fee::maintenance_fund, 2345.67_d}})
            sqlca.execute("update tb_xs_fksjb set fdd_ysrq = ? where fds_sjbm = ?"_sql(
                day(8), add_line(instalments, suffix, item, amount)));
        // She may read the finance reports.
        sqlca.execute(R"(
            insert into tb_gy_bbqxb (fds_bm, fds_czybm, fds_bbbm)
            select ? || fds_bbbm, ?, fds_bbbm from tb_gy_bbmc where fds_flmc = '财务管理'
        )"_sql(cashier, cashier));
        down_payment = of_first_line("fds_ejfybm", instalments);
        whole_price = of_first_line("fds_ejfybm", lump_sum);
        log_in("CW01");
    }

    QString zhang, li, instalments, lump_sum;
    // The items of the first line of each schedule.
    QString down_payment, whole_price;

    static QString of_first_line(const QString& column, const QString& sale) {
        return sqlca
            .value("select {} from tb_xs_fksjb where fds_djbh = ? order by fds_sjbm limit 1"_sql(Sql::column(column),
                                                                                                 sale))
            .text();
    }

    // Of the last month.
    static QDate day(int number) {
        const QDate today = f_getsysdate();
        return QDate(today.year(), today.month(), 1).addMonths(-1).addDays(number - 1);
    }
    static QDate last_day() { return day(1).addMonths(1).addDays(-1); }
    static QDate first_of_next() { return day(1).addMonths(1); }
    static QString text_of(QDate day) { return day.toString(Qt::ISODate); }

    static Value paid(const QString& deal, const QString& item) {
        return sqlca.value(
            "select sum(fdn_yfje) from tb_xs_fksjb where fds_djbh = ? and fds_ejfybm = ?"_sql(deal, item));
    }

    std::string last_print() const { return Pdf(desk.printed().last()).text().remove(' ').toStdString(); }

    // The books

    void hand_out_and_take_back_books() {
        desk.menu({"财务管理", "票据领退"});
        desk.click("个人领用");
        desk.fill("dw_4", "李静");
        desk.click("发票");
        desk.click("新增");
        desk.fill("dw_1", {{"fds_kshm", "1"}, {"fds_jshm", "50"}});
        desk.click("确定");
        desk.see("保存成功！");
        desk.click("退出");
        // A book of receipts handed out by mistake goes back unused.
        desk.click("收据");
        desk.click("新增");
        desk.fill("dw_1", {{"fds_kshm", "101"}, {"fds_jshm", "200"}});
        desk.click("确定");
        desk.see("保存成功！");
        desk.click("退出");
        ASSERT_THAT(desk.column("dw_2", "fds_kshm"), ElementsAre("0000001", "00000001", "00000101"));
        desk.select("dw_2", 3);
        desk.click("票据退还");
        desk.answer("您确实要退还该票据号么？", Answer::yes);
        EXPECT_THAT(desk.column("dw_2", "fds_pjlx"), ElementsAre("收据", "发票"));

        desk.select("dw_2", 2);
        desk.click("票据启用");
        desk.click("确定");
        desk.see("启用成功！");
        desk.click("退出");
        EXPECT_EQ(book_in_use(bill_type::invoice)->next_number, "0000001");
        EXPECT_EQ(book_in_use(bill_type::receipt)->next_number, "0000001");
        desk.close();
    }

    // The money

    void find_the_sale_of(const QString& name) {
        if (desk.window_class() != "w_cw_cwsk") {
            desk.menu({"财务管理", "财务收款"});
            desk.click("销售");
        }
        desk.fill("uo_5", name);
        desk.click("查找");
        ASSERT_EQ(desk.grid("dw_1").row_count(), 1);
    }

    // Types what is paid on the schedule's lines of these items, and opens the entry of the receipt.
    void enter_payment(const std::vector<std::pair<QString, QString>>& amounts, const QString& bill = "收据收款") {
        for (const auto& [item, amount] : amounts) {
            const int line = desk.grid("dw_2").find("fds_ejfybm", item).number();
            desk.select("dw_2", line, "fdn_bcfkje");
            desk.fill("dw_2", {{"fdn_bcfkje", amount}});
        }
        desk.click(bill);
        ASSERT_EQ(desk.window_class(), "w_cw_sklr");
    }

    // Saves the receipt open in its entry, dated so, and returns its number.
    QString save_receipt_of(QDate on) {
        desk.fill("uo_2", text_of(on));
        desk.click("保存");
        desk.see("收据保存成功！");
        return desk.text("uo_1");
    }

    QString take(const std::vector<std::pair<QString, QString>>& amounts, QDate on, const QString& bill = "收据收款") {
        enter_payment(amounts, bill);
        const QString number = save_receipt_of(on);
        desk.click("退出");
        return number;
    }

    void take_the_month_s_money() {
        find_the_sale_of("张三");
        enter_payment({{down_payment, "300000"}});
        EXPECT_EQ(desk.text("uo_3"), "300,000.00");
        EXPECT_EQ(save_receipt_of(day(10)), "0000001");
        desk.click("打印");
        desk.click("退出");
        EXPECT_THAT(last_print(),
                    AllOf(HasSubstr("张三"), HasSubstr("1-101"), HasSubstr("0000001"), HasSubstr("叁拾万元整")));

        find_the_sale_of("李四");
        EXPECT_EQ(take({{whole_price, "300000"}}, day(12)), "0000002");

        // The fund, mistyped, is voided; then the two fees of the title are taken on one receipt.
        find_the_sale_of("张三");
        desk.select("dw_2", desk.grid("dw_2").find("fds_ejfybm", fee::maintenance_fund).number(), "fdn_bcfkje");
        desk.fill("dw_2", {{"fdn_bcfkje", "2345.76"}});
        desk.click("收据收款");
        desk.answer("维修基金尚欠2,345.67元，本次付款2,345.76元，多于尚欠金额。确定要收款吗？", Answer::yes);
        EXPECT_EQ(save_receipt_of(day(15)), "0000003");
        desk.click("退出");
        EXPECT_EQ(paid(instalments, fee::maintenance_fund), 2345.76_d);
        desk.select("dw_5", desk.grid("dw_5").find("fds_sjh", "0000003").number());
        desk.click("收据作废");
        desk.answer("你确定要将0000003收据作废吗？", Answer::yes);
        EXPECT_EQ(paid(instalments, fee::maintenance_fund), 0);
        EXPECT_THAT(desk.column("dw_5", "fds_sjh"), ElementsAre("0000001"));
        enter_payment({{fee::collected, "31500"}, {fee::maintenance_fund, "2345.67"}});
        EXPECT_EQ(desk.text("uo_3"), "33,845.67");
        EXPECT_EQ(save_receipt_of(day(15)), "0000004");
        desk.click("打印");
        desk.click("退出");
        EXPECT_THAT(last_print(), AllOf(HasSubstr("0000004"), HasSubstr("叁万叁仟捌佰肆拾伍元陆角柒分")));
        EXPECT_EQ(paid(instalments, fee::maintenance_fund), 2345.67_d);
        EXPECT_EQ(paid(instalments, fee::collected), 31500);

        // A cheque that bounced is refunded.
        find_the_sale_of("李四");
        EXPECT_EQ(take({{whole_price, "50000"}}, day(20)), "0000005");
        desk.select("dw_5", desk.grid("dw_5").find("fds_sjh", "0000005").number());
        desk.click("退款处理");
        EXPECT_EQ(desk.text("uo_5"), "-50,000.00");
        desk.fill("uo_2", text_of(day(25)));
        desk.click("确定");
        EXPECT_EQ(paid(lump_sum, whole_price), 300000);
        // It is refunded once.
        desk.select("dw_5", desk.grid("dw_5").find_where("fds_sjh = '0000005' and fds_sjzt = '0'").number());
        desk.click("退款处理");
        desk.see("该收据已经退费或作废，请检查！");
        desk.click("收据作废");
        desk.see("该收据已经退费或作废，请检查！");
        desk.select("dw_5", desk.grid("dw_5").find_where("fds_sjh = '0000005' and fds_sjzt = '1'").number());
        desk.click("收据作废");
        desk.see("该收据已经退费，请检查！");
        desk.click("退款处理");
        desk.see("该收据已经退费或作废，请检查！");

        // On the last day an invoice and a receipt.
        enter_payment({{whole_price, "100000"}}, "发票收款");
        EXPECT_EQ(save_receipt_of(last_day()), "0000001");
        desk.click("打印");
        desk.click("退出");
        EXPECT_THAT(last_print(), AllOf(HasSubstr("销售发票"), HasSubstr("No.0000001"), HasSubstr("壹拾万元整")));
        EXPECT_EQ(take({{whole_price, "100000"}}, last_day()), "0000006");
    }

    // On the first of the month her other desk takes the number that this one offers.
    void share_the_book_with_another_desk() {
        enter_payment({{whole_price, "100000"}});
        EXPECT_EQ(desk.text("uo_1"), "0000007");
        desk.fill("uo_2", text_of(first_of_next()));
        // Her other desk saves as this one would.
        take_on_line(of_first_line("fds_sjbm", lump_sum), 20000, first_of_next());
        desk.click("保存");
        desk.see("收据号在该项目重复，请检查！");
        EXPECT_EQ(desk.text("uo_1"), "0000008");
        desk.click("保存");
        desk.see("收据保存成功！");
        desk.click("退出");
        EXPECT_EQ(paid(lump_sum, whole_price), 620000);
        EXPECT_THAT(
            sqlca.texts("select fds_sjh from tb_cw_skzd where fdd_sfrq = ? and fds_sjzt = '0' order by fds_sjh"_sql(
                first_of_next())),
            ElementsAre("0000007", "0000008"));
        desk.close();
    }

    // The reports

    void open_finance_report(const QString& code) {
        desk.menu({"统计报表", "财务报表"});
        desk.select("dw_1", desk.grid("dw_1").find("fds_bbbm", code).number());
        desk.click("浏览");
    }

    void ask_days(QDate first, QDate last) {
        desk.fill("uo_4", text_of(first));
        desk.fill("uo_5", text_of(last));
        desk.click("刷新");
    }

    std::string print_report() {
        desk.click("打印");
        desk.click("确定");
        return last_print();
    }

    QString total(const QString& column) const { return desk.grid("dw_1").total(column).text(); }

    // The voided fund and its void are in no report; the bounced cheque and its refund are, each on its own day.
    void read_the_receipts_of_each_day_and_of_the_month() {
        open_finance_report("000014");
        ask_days(day(1), last_day());
        EXPECT_THAT(
            desk.column("dw_1", "fds_sjh"),
            testing::UnorderedElementsAre("0000001", "0000002", "0000004", "0000005", "0000005", "0000001", "0000006"));
        EXPECT_EQ(total("fdn_skje"), "合计：833,845.67  收：883,845.67  退：-50,000.00");
        EXPECT_THAT(print_report(),
                    AllOf(HasSubstr(("收款日期：" + text_of(day(1)) + "至" + text_of(last_day())).toStdString()),
                          HasSubstr("合计：833,845.67收：883,845.67退：-50,000.00")));
        ask_days(day(20), day(20));
        EXPECT_EQ(total("fdn_skje"), "合计：50,000.00  收：50,000.00  退：0.00");
        ask_days(day(25), day(25));
        EXPECT_EQ(total("fdn_skje"), "合计：-50,000.00  收：0.00  退：-50,000.00");
        ask_days(last_day(), last_day());
        EXPECT_EQ(total("fdn_skje"), "合计：200,000.00  收：200,000.00  退：0.00");
        ask_days(first_of_next(), first_of_next());
        EXPECT_EQ(total("fdn_skje"), "合计：120,000.00  收：120,000.00  退：0.00");
        desk.close();

        // A line for each way that each fee was paid, adding up to the same.
        desk.close();
        open_finance_report("000015");
        ask_days(day(1), last_day());
        EXPECT_EQ(desk.grid("dw_1").row_count(), 8);
        EXPECT_EQ(total("tb_cw_jsmxb_fdn_jsje"), "收：883,845.67  退：-50,000.00  合计：833,845.67");
        desk.close();
        desk.close();
    }

    // House money alone: the price, without what the title's fees brought.
    void read_the_ledger() {
        open_finance_report("000067");
        ask_days(day(1), last_day());
        EXPECT_THAT(desk.column("dw_1", "fds_fjh"), ElementsAre("1-101", "1-201"));
        EXPECT_EQ(desk.grid("dw_1").column_values("fdn_bqhk"), (Values{300000, 550000}));
        EXPECT_EQ(desk.grid("dw_1").column_values("fdn_bqtk"), (Values{0, -50000}));
        EXPECT_EQ(desk.grid("dw_1").column_values("fdn_hkje"), (Values{300000, 500000}));
        EXPECT_EQ(desk.grid("dw_1").column_values("fdn_sqje"), (Values{700000, 550000}));
        EXPECT_EQ(desk.grid("dw_1").total("fdn_qchk").number(), 0);
        EXPECT_EQ(desk.grid("dw_1").total("fdn_hkje").number(), 800000);
        EXPECT_EQ(desk.grid("dw_1").total("fdn_ljhk").number(), 800000);
        EXPECT_EQ(desk.grid("dw_1").total("fdn_sqje").number(), 1250000);
        EXPECT_THAT(print_report(),
                    AllOf(HasSubstr(("统计日期:" + text_of(day(1)) + "至" + text_of(last_day())).toStdString()),
                          HasSubstr("800000.00"), HasSubstr("1250000.00")));
        // The next month so far begins where this one ended.
        ask_days(first_of_next(), f_getsysdate());
        EXPECT_EQ(desk.grid("dw_1").total("fdn_qchk").number(), 800000);
        EXPECT_EQ(desk.grid("dw_1").total("fdn_hkje").number(), 120000);
        EXPECT_EQ(desk.grid("dw_1").total("fdn_ljhk").number(), 920000);
        EXPECT_EQ(desk.grid("dw_1").total("fdn_sqje").number(), 1130000);
        desk.close();
        desk.close();
    }

    // 张三 is paid up to the month; 李四 owes the rest of the price, due on the 8th.
    void dun_the_sale_behind() {
        desk.menu({"财务管理", "欠款催收"});
        desk.fill("uo_5", "");
        desk.click("刷新");
        EXPECT_THAT(desk.column("dw_1", "tb_kh_khzlb_fds_khmc"), ElementsAre("李四"));
        EXPECT_EQ(desk.grid("dw_1").total("v_cw_qkmxb_fdn_sqje").number(), 430000);
        desk.close();

        desk.menu({"财务管理", "打印催款单"});
        desk.fill("uo_5", "");
        desk.click("刷新");
        desk.click("打印");
        desk.click("确定");
        const QString letter = Pdf(desk.printed().last()).text();
        EXPECT_THAT(letter.split('\n'), testing::Contains(QString("尊敬的李四 先生/女士")));
        EXPECT_THAT(letter.toStdString(),
                    AllOf(HasSubstr("1-201"), HasSubstr("430,000.00"), HasSubstr(text_of(day(8)).toStdString()),
                          HasSubstr("催款日期：" + text_of(f_getsysdate()).toStdString())));
        desk.close();
    }

    // The vouchers

    QStringList export_vouchers(int receipts) {
        desk.click("查找");
        QStringList listed;
        for (const Value& serial : desk.grid("dw_1").column_values("fds_sklsh"))
            listed << serial.text();
        listed.removeDuplicates();
        EXPECT_EQ(listed.size(), receipts);
        const QString file = desk.file(QString("vouchers%1.txt").arg(desk.offered_files().size() + 1));
        desk.will_choose_file(file);
        desk.click("凭证导出");
        desk.answer("有些款项没有设置科目,导致生成的对应的凭证中没有科目，\r\n在导入时可能会出错，你确定吗?",
                    Answer::yes);
        desk.see("导出成功！");
        return from_gbk(read_file(file)).split("\r\n", Qt::SkipEmptyParts);
    }

    static QString customer_number(const QString& customer) {
        return sqlca.value("select fds_khbh from tb_kh_khzlb where fds_khbm = ?"_sql(customer)).text();
    }

    // Each way that a fee was paid is a pair of lines, debit and credit, numbered within its receipt.
    void export_the_month_s_vouchers() {
        desk.menu({"财务管理", "用友财务接口"});
        const QStringList lines = export_vouchers(9);
        ASSERT_EQ(lines.size(), 1 + 2 * 10);
        Decimal debit, credit;
        for (const QString& line : lines.mid(1)) {
            debit += Decimal::parse(line.section(',', 5, 5)).value();
            credit += Decimal::parse(line.section(',', 6, 6)).value();
        }
        EXPECT_EQ(debit, 953845.67_d);
        EXPECT_EQ(credit, 953845.67_d);
        const QString his = customer_number(zhang), li_s = customer_number(li);
        EXPECT_THAT(lines, testing::IsSupersetOf({
                               QString("1,,%1,张三 1-101 代收,,31500,0,%2,李静").arg(text_of(day(15)), his),
                               QString("2,,%1,张三 1-101 代收,,0,31500,%2,李静").arg(text_of(day(15)), his),
                               QString("3,,%1,张三 1-101 维修基金,,2345.67,0,%2,李静").arg(text_of(day(15)), his),
                               QString("4,,%1,张三 1-101 维修基金,,0,2345.67,%2,李静").arg(text_of(day(15)), his),
                               QString("1,,%1,李四 1-201 首期款,,-50000,0,%2,李静").arg(text_of(day(25)), li_s),
                               QString("1,,%1,李四 1-201 首期款,,20000,0,%2,李静").arg(text_of(first_of_next()), li_s),
                           }));
        // Every receipt but the voided one is marked as gone, and goes no more.
        const QStringList marked = sqlca.texts(R"(
            select receipt.fds_sjh from tb_cw_jkdcb sent join tb_cw_skzd receipt on receipt.fds_sklsh = sent.fds_sklsh
            order by receipt.fds_lx, receipt.fds_sjh, receipt.fds_sjzt
        )"_sql);
        EXPECT_THAT(marked, ElementsAre("0000001", "0000002", "0000004", "0000005", "0000005", "0000006", "0000007",
                                        "0000008", "0000001"));
        desk.click("查找");
        desk.see("没有你要检索的数据！");
        desk.fill("cbx_1", "1");
        desk.click("查找");
        EXPECT_EQ(desk.grid("dw_1").row_count(), 10);
        desk.close();
    }

    // The other package takes the month's vouchers by their days: the mistyped fund stands among them, since its void
    // is dated today and goes with today's.
    void export_the_month_to_the_other_package() {
        desk.menu({"财务管理", "金蝶财务接口"});
        desk.fill("uo_9", text_of(day(1)));
        desk.fill("uo_10", text_of(last_day()));
        desk.click("查找");
        desk.fill("uo_7", "1");
        desk.fill("uo_8", "1");
        desk.will_choose_file(desk.file("vouchers.xls"));
        desk.click("凭证导出");
        desk.answer("有些款项没有设置科目,导致生成的对应的凭证中没有科目，\r\n在导入时可能会出错，你确定吗?",
                    Answer::yes);
        desk.see("导出成功！");
        const std::vector<Values> rows = read_workbook(desk.file("vouchers.xls"));
        Decimal debit, credit;
        for (const Values& row : rows | std::views::drop(1)) {
            debit += row[10].number();
            credit += row[11].number();
        }
        EXPECT_EQ(rows.size(), 1 + 2 * 9);
        EXPECT_EQ(debit, 836191.43_d);
        EXPECT_EQ(credit, 836191.43_d);
        desk.close();
    }

    // 李四's table lists what stands of his money: not the bounced cheque, nor its refund.
    void print_the_payment_table() {
        find_the_sale_of("李四");
        desk.click("客户缴款表");
        desk.click("打印");
        desk.click("确定");
        const std::string table = last_print();
        for (const char* number : {"0000001", "0000002", "0000006", "0000007", "0000008"})
            EXPECT_THAT(table, HasSubstr(number));
        EXPECT_THAT(table, testing::Not(HasSubstr("0000005")));
        EXPECT_THAT(table, AllOf(HasSubstr("陆拾贰万元整"), HasSubstr("620,000.00")));
        desk.close();
        desk.close();
    }

    // 0000008 went to the package before it was found to be wrong: its void goes after it, on its own day, and takes
    // it back there as every report takes it back.
    void void_a_receipt_that_went() {
        find_the_sale_of("李四");
        desk.select("dw_5", desk.grid("dw_5").find("fds_sjh", "0000008").number());
        desk.click("收据作废");
        desk.answer("你确定要将0000008收据作废吗？", Answer::yes);
        EXPECT_EQ(paid(lump_sum, whole_price), 520000);
        desk.close();

        desk.menu({"财务管理", "用友财务接口"});
        const QStringList lines = export_vouchers(1);
        EXPECT_THAT(
            lines.mid(1),
            ElementsAre(
                QString("1,,%1,李四 1-201 首期款,,-100000,0,%2,李静").arg(text_of(f_getsysdate()), customer_number(li)),
                QString("2,,%1,李四 1-201 首期款,,0,-100000,%2,李静")
                    .arg(text_of(f_getsysdate()), customer_number(li))));
        EXPECT_EQ(sqlca.value("select count(*) from tb_cw_jkdcb"_sql), 10);
        desk.click("查找");
        desk.see("没有你要检索的数据！");
        desk.close();

        open_finance_report("000014");
        ask_days(first_of_next(), f_getsysdate());
        EXPECT_THAT(desk.column("dw_1", "fds_sjh"), ElementsAre("0000007"));
        EXPECT_EQ(total("fdn_skje"), "合计：20,000.00  收：20,000.00  退：0.00");
        desk.close();
        desk.close();
        desk.menu({"财务管理", "欠款催收"});
        desk.fill("uo_5", "");
        desk.click("刷新");
        EXPECT_EQ(desk.grid("dw_1").total("v_cw_qkmxb_fdn_sqje").number(), 530000);
        desk.close();
    }
};

DB_TEST_F(CashierRoad, a_cashier_keeps_the_money_of_a_month) {
    hand_out_and_take_back_books();
    take_the_month_s_money();
    share_the_book_with_another_desk();
    read_the_receipts_of_each_day_and_of_the_month();
    read_the_ledger();
    dun_the_sale_behind();
    export_the_month_s_vouchers();
    export_the_month_to_the_other_package();
    print_the_payment_table();
    void_a_receipt_that_went();
    expect_invariants();
}

} // namespace
