// The cases of a sale's papers that an office checks to the letter, each against what it should give: the numbers of
// orders, deposit orders and contracts, the fields of the printed contract, what the reminders at login count on the
// last day of their horizon, and the seal of a unit that another desk takes meanwhile.

#include "finance/cashier/receipts.h"
#include "functions/globals.h"
#include "functions/server.h"
#include "platform/datawindow/datastore.h"
#include "sales/documents/contract_number.h"
#include "sales/documents/sale_documents.h"
#include "support/office/sales_office.h"

namespace {

class ContractCases : public SalesOffice {
protected:
    static void set_sale(const QString& sale, const Fields& fields) {
        sqlca.update("tb_xs_xsdjb", fields, "fds_xsdjh = ?"_sql(sale));
    }

    static void cancel(const QString& sale) {
        sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", sale}, {"fds_lx", change_kind::refund}});
    }
};

DB_TEST_F(ContractCases, orders_and_deposit_orders_continue_their_own_live_numbers) {
    const QString customer = add_customer();
    const QString target = add_sale(customer, unit(1), {.type = sale_type::ordered});
    const QString live = add_sale(customer, unit(2)), other = add_sale(customer, unit(3));
    const QString cancelled = add_sale(customer, unit(4));
    cancel(cancelled);
    struct Case {
        const char* what;
        QString live, other, cancelled; // the number that each holds in the printed form's column
        const SaleForm& form;
        QString given;
    };
    const Case cases[] = {
        {"the project's first", "", "", "", purchase_order, "BJHY00001"},
        {"the highest live one goes on", "BJHY00012", "BJHY00007", "BJHY00015", purchase_order, "BJHY00013"},
        {"a cancelled one is given again", "BJHY00003", "", "BJHY00009", deposit_order, "BJHY00004"},
        {"a hand-written one does not count", "手写", "BJHY00002", "", deposit_order, "BJHY00003"},
        {"the tail counts, whatever stands before it", "XX00041", "BJHY00040", "", purchase_order, "BJHY00042"},
        {"a serial of more digits", "BJHY09999", "", "", deposit_order, "BJHY10000"},
    };
    for (const Case& c : cases) {
        for (const SaleForm* form : {&purchase_order, &deposit_order})
            sqlca.update("tb_xs_xsdjb", {{form->number_column, ""}}, {});
        const Sql column = Sql::column(c.form.number_column);
        for (const auto& [sale, number] : {std::pair{live, c.live}, {other, c.other}, {cancelled, c.cancelled}})
            set_sale(sale, {{c.form.number_column, number}});
        number_document(target, c.form);
        EXPECT_EQ(sqlca.value("select {} from tb_xs_xsdjb where fds_xsdjh = ?"_sql(column, target)).text(), c.given)
            << c.what;
        // Printed again, it keeps its number.
        set_sale(live, {{c.form.number_column, "BJHY09998"}});
        number_document(target, c.form);
        EXPECT_EQ(sqlca.value("select {} from tb_xs_xsdjb where fds_xsdjh = ?"_sql(column, target)).text(), c.given)
            << c.what;
    }
    EXPECT_EQ(sqlca.value("select fdd_ddrq from tb_xs_xsdjb where fds_xsdjh = ?"_sql(target)), f_getsysdate());
}

DB_TEST_F(ContractCases, contract_numbers_count_every_sale_that_holds_one) {
    const QString customer = add_customer();
    const QString first = add_sale(customer, unit(2)), second = add_sale(customer, unit(3));
    const QString cancelled = add_sale(customer, unit(4));
    cancel(cancelled);
    struct Case {
        const char* what;
        QString rule, first, second, cancelled;
        QString proposed;
    };
    const Case cases[] = {
        {"project code and serial, the first", "0", "", "", "", "BJHY000001"},
        {"project code and serial", "0", "BJHY000007", "BJHY000012", "", "BJHY000013"},
        {"a cancelled sale's number counts", "0", "BJHY000007", "", "BJHY000020", "BJHY000021"},
        {"another project's numbers do not", "0", "XS000099", "", "", "BJHY000001"},
        {"the room number", "1", "BJHY000007", "", "", "1-101"},
        {"typed by hand", "2", "BJHY000007", "", "", ""},
        {"a serial alone, the first", "3", "", "", "", "000001"},
        {"a serial alone", "3", "000041", "000040", "", "000042"},
        {"a serial alone over every kind of number", "3", "BJHY000050", "000009", "000010", "000011"},
        {"an unknown rule", "9", "000041", "", "", ""},
    };
    for (const Case& c : cases) {
        sqlca.update("tb_gy_xtcsb", {{"fds_hthgz", c.rule}}, {});
        for (const auto& [sale, number] : {std::pair{first, c.first}, {second, c.second}, {cancelled, c.cancelled}})
            set_sale(sale, {{"fds_hth", number}});
        EXPECT_EQ(wf_gethth(unit(1)), c.proposed) << c.what;
    }
}

// The contract's computed fields, as the printed copy shows them for a sale of 1-101 on a mortgage.
DB_TEST_F(ContractCases, a_printed_contract_words_its_price_and_payment) {
    const QString sale = add_sale(add_customer(), unit(1), {.mode = purchase_mode::mortgage});
    prepared_contract(sale);
    const Value method = sqlca.value("select fds_fsbm from tb_xs_xsdjb where fds_xsdjh = ?"_sql(sale));
    struct Case {
        const char* what;
        QString kind;  // fds_gslx of the payment method
        Decimal total; // fdn_fcxszj
        Decimal down;  // the down payment's amount due
        Fields terms;  // of the template
        QString method_number, down_share, gross_price, net_price, boxes, words;
    };
    const Case cases[] = {
        {"by gross area on a loan",
         "002",
         1034567,
         310370,
         {{"fdb_zd011", 1}, {"fdb_zd017", 0}, {"fds_zd019", ""}},
         "3",
         "30",
         "10,345.67",
         "×",
         "×亿×仟万壹佰万零拾万叁万肆仟伍佰陆拾柒",
         "壹佰零叁万肆仟伍佰陆拾柒元整"},
        {"by net area, paid at once",
         "001",
         1000000.5_d,
         0,
         {{"fdb_zd011", 0}, {"fdb_zd017", 1}, {"fds_zd019", ""}},
         "1",
         "×",
         "×",
         "12,500.01",
         "×亿×仟万壹佰万零拾万零万零仟零佰零拾零",
         "壹佰万元伍角整"},
        {"by the unit, in instalments: a half percent goes up",
         "003",
         200000,
         1000,
         {{"fdb_zd011", 0}, {"fdb_zd017", 0}, {"fds_zd019", "3"}},
         "2",
         "×",
         "×",
         "×",
         "×亿×仟万×佰万贰拾万零万零仟零佰零拾零",
         "贰拾万元整"},
        {"a loan's down payment of 12.5 %", "002", 200000, 25000, {}, "3", "13", "", "", "", ""},
    };
    for (const Case& c : cases) {
        sqlca.update("tb_zl_fkfsb", {{"fds_gslx", c.kind}}, "fds_fsbm = ?"_sql(method));
        set_sale(sale, {{"fdn_fcxszj", c.total}});
        sqlca.update("tb_xs_fksjb", {{"fdn_ysje", c.down}}, "fds_djbh = ? and fds_ejfybm = '000001001'"_sql(sale));
        if (!c.terms.empty())
            sqlca.update("tb_xs_htmb", c.terms, {});
        DataStore printed("d_ht_new_td");
        ASSERT_EQ(printed.retrieve({sale, project, property_type::dwelling}), 1) << c.what;
        const auto shown = [&](const QString& rule) { return printed.evaluate(rule, printed.row(1)).text(); };
        EXPECT_EQ(shown("payment_number"), c.method_number) << c.what;
        EXPECT_EQ(shown("down_payment_share"), c.down_share) << c.what;
        if (c.terms.empty())
            continue;
        EXPECT_EQ(shown("if(by_gross, gross_price, '×')"), c.gross_price) << c.what;
        EXPECT_EQ(shown("if(by_net, net_price, '×')"), c.net_price) << c.what;
        QString boxes;
        for (int box = 1; box <= 9; ++box)
            boxes += shown(QString("digit%1").arg(box)) +
                     QStringList{"亿", "仟万", "佰万", "拾万", "万", "仟", "佰", "拾", ""}[box - 1];
        EXPECT_EQ(boxes, c.boxes) << c.what;
        EXPECT_EQ(shown("total_in_words"), c.words) << c.what;
        EXPECT_EQ(shown("if(by_gross, '人民', '×') + if(by_net, '人民', '×') + if(by_unit, '人民', '×')"),
                  QString(c.gross_price != "×" ? "人民××"
                          : c.net_price != "×" ? "×人民×"
                                               : "××人民"))
            << c.what;
    }
}

// The payments that the contract and the order list, each with its amount as every amount of the papers is shown.
DB_TEST_F(ContractCases, the_papers_list_each_payment_with_its_amount_as_money) {
    const QString sale = add_sale(add_customer(), unit(1));
    prepared_contract(sale);
    replace_schedule(sale, {198832, 1234567.5_d, 0.05_d, 1000, 0});
    sqlca.update("tb_xs_fksjb", {{"fdd_ysrq", DateTime(QDate(2027, 3, 1))}}, "fds_sjbm = ?"_sql(sale + "104"));
    const QString listed = "（1）2027-03-01 前支付分期款 1,000.00 元\n"
                           "（2）按出卖人通知支付分期款 0.05 元\n"
                           "（3）按出卖人通知支付分期款 1,234,567.50 元\n"
                           "（4）按出卖人通知支付分期款 198,832.00 元";
    DataStore contract("d_ht_new_td");
    ASSERT_EQ(contract.retrieve({sale, project, property_type::dwelling}), 1);
    EXPECT_EQ(contract.evaluate("payment_lines(fds_fkjh)", contract.row(1)).text(), listed);
    DataStore order("d_ydsqs_standard_td");
    ASSERT_EQ(order.retrieve_where("tb_xs_xsdjb.fds_xsdjh = ?"_sql(sale)), 1);
    EXPECT_EQ(order.row(1)["fkjh"].text(), listed);
}

DB_TEST_F(ContractCases, reminders_count_to_the_end_of_the_horizons_last_day) {
    const QString customer = add_customer();
    const QString sale = add_sale(customer, unit(1), {.type = sale_type::ordered});
    set_sale(sale, {{"fds_hth", ""}});
    const QString event = sale + "099";
    sqlca.insert("tb_xs_fksjb", {{"fds_sjbm", event},
                                 {"fds_djbh", sale},
                                 {"fds_xmbm", project},
                                 {"fds_sjzy", "签订正式合同"},
                                 {"fdn_ysje", 0}});
    const QString held = add_reservation(customer, unit(2));
    const QDate today = f_getsysdate();
    struct Case {
        const char* what;
        Value horizon;
        int contract_due, payment_due; // days from today
        DateTime hold_ends;
        QStringList shown;
    };
    const QString contract = "到期应签合同1份", hold = "保留房号到期1套", payment = "到期应收款1条，金额1000000.00";
    const Case cases[] = {
        {"on the last day, late in it", 7, 7, 7, DateTime(today.addDays(7), QTime(18, 30)), {contract, hold, payment}},
        {"the day after", 7, 8, 8, DateTime(today.addDays(8), QTime(0, 0)), {}},
        {"no days ahead: today", 0, 0, 1, DateTime(today, QTime(23, 59, 59)), {contract, hold}},
        {"no horizon at all: today and what is overdue", null, -3, 0, DateTime(today.addDays(1)), {contract, payment}},
        {"a month ahead", 30, 31, 30, DateTime(today.addDays(-1)), {hold, payment}},
    };
    for (const Case& c : cases) {
        sqlca.update("tb_gy_czyb", {{"fdn_tqts", c.horizon}}, "fds_czybm = ?"_sql(gs_czybm));
        sqlca.update("tb_xs_fksjb", {{"fdd_ysrq", today.addDays(100)}}, {});
        sqlca.update("tb_xs_fksjb", {{"fdd_ysrq", today.addDays(c.contract_due)}}, "fds_sjbm = ?"_sql(event));
        sqlca.update("tb_xs_fksjb", {{"fdd_ysrq", today.addDays(c.payment_due)}},
                     "fds_djbh = ? and fds_sjbm <> ?"_sql(sale, event));
        sqlca.update("tb_xs_yydjb", {{"fdd_jzrq", c.hold_ends}}, "fds_yybm = ?"_sql(held));
        desk.open("w_qkcs");
        EXPECT_EQ(desk.column("dw_1", "fds_dqsm"), c.shown) << c.what;
        desk.close();
    }
}

DB_TEST_F(ContractCases, reminders_leave_out_what_is_settled) {
    const QString customer = add_customer();
    const QDate today = f_getsysdate();
    sqlca.update("tb_gy_czyb", {{"fdn_tqts", 0}}, {});
    struct Case {
        const char* what;
        std::function<void()> make;
        QStringList shown;
    };
    const auto due_event = [&](const QString& sale) {
        sqlca.update("tb_xs_fksjb", {{"fdd_ysrq", today.addDays(100)}}, {});
        sqlca.insert("tb_xs_fksjb", {{"fds_sjbm", sale + "099"},
                                     {"fds_djbh", sale},
                                     {"fds_xmbm", project},
                                     {"fds_sjzy", "签订正式合同"},
                                     {"fdn_ysje", 0},
                                     {"fdd_ysrq", today}});
    };
    const auto held_today = [&](int number) {
        const QString held = add_reservation(customer, number ? unit(number) : "", {{"fdd_jzrq", today}});
        sqlca.update("tb_xs_fksjb", {{"fdd_ysrq", today.addDays(100)}}, {});
        return held;
    };
    const Case cases[] = {
        {"a contract to sign",
         [&] {
             due_event(add_sale(customer, unit(1), {.more = {{"fds_hth", ""}}}));
         },
         {"到期应签合同1份"}},
        {"a sale already signed",
         [&] {
             due_event(add_sale(customer, unit(3), {.more = {{"fds_hth", "HT-1"}}}));
         },
         {}},
        {"a hold that a sale took over", [&] { add_sale(customer, unit(4), {.reservation = held_today(4)}); }, {}},
        {"a hold whose sale was cancelled",
         [&] {
             const QString sale = add_sale(customer, unit(5), {.reservation = held_today(5)});
             cancel(sale);
         },
         {"保留房号到期1套"}},
        {"a cancelled hold",
         [&] {
             sqlca.update("tb_xs_yydjb", {{"fds_yyzt", deal_state::cancelled}}, "fds_yybm = ?"_sql(held_today(6)));
         },
         {}},
        {"a reservation that holds no unit", [&] { held_today(0); }, {}},
    };
    for (const Case& c : cases) {
        sqlca.update("tb_xs_fksjb", {{"fdb_scbs", 1}}, {});
        sqlca.update("tb_xs_yydjb", {{"fdd_jzrq", today.addDays(100)}}, {});
        c.make();
        desk.open("w_qkcs");
        EXPECT_EQ(desk.column("dw_1", "fds_dqsm"), c.shown) << c.what;
        desk.close();
    }
}

// What the reminder says is owed: the earnest money of a reservation until a sale takes it over, whatever became of
// that money since, and each line due on or before the horizon's last day.
DB_TEST_F(ContractCases, reminders_count_what_is_still_owed) {
    const QString customer = add_customer();
    const QDate today = f_getsysdate();
    const int to_month_end = today.daysInMonth() - today.day();
    // A sale of unit `number` owing these amounts, each due that many days from today.
    const auto owing = [&](int number, const std::vector<std::pair<int, Decimal>>& lines,
                           const QString& reservation = "") {
        const QString sale = add_sale(customer, unit(number), {.reservation = reservation});
        std::vector<Decimal> amounts;
        for (const auto& [days, amount] : lines)
            amounts.push_back(amount);
        replace_schedule(sale, amounts);
        for (int line = 1; const auto& [days, amount] : lines)
            sqlca.update("tb_xs_fksjb", {{"fdd_ysrq", today.addDays(days)}},
                         "fds_sjbm = ?"_sql(sale + QString::number(100 + line++)));
        return sale;
    };
    const auto sold = [&](const QString& reservation, int number) { return owing(number, {}, reservation); };
    const auto paid_back = [&](const QString& receipt, const QString& into = "") {
        refund_receipt(receipt, {.day = today,
                                 .method = into.isEmpty() ? settlement_method::cash : settlement_method::transfer_out,
                                 .into_receipt = into});
    };
    struct Case {
        const char* what;
        int horizon;
        std::function<void()> make;
        QString shown;
    };
    const Case cases[] = {
        {"earnest money not yet paid", 0, [&] { add_reservation(customer); }, "到期应收款1条，金额20000.00"},
        {"earnest money paid", 0, [&] { add_receipt(add_reservation(customer), 20000); }, ""},
        {"earnest money paid back, the reservation standing", 0,
         [&] { paid_back(add_receipt(add_reservation(customer), 20000)); }, "到期应收款1条，金额20000.00"},
        {"earnest money paid back once a sale took the reservation over", 0,
         [&] {
             const QString reservation = add_reservation(customer);
             const QString receipt = add_receipt(reservation, 20000);
             sold(reservation, 1);
             paid_back(receipt);
         },
         ""},
        {"earnest money carried into the sale's receipt", 0,
         [&] {
             const QString reservation = add_reservation(customer);
             const QString earnest = add_receipt(reservation, 20000);
             paid_back(earnest, add_receipt(owing(2, {{0, 30000}}, reservation), 20000));
         },
         "到期应收款1条，金额10000.00"},
        {"earnest money never paid, the reservation sold", 0, [&] { sold(add_reservation(customer), 3); }, ""},
        {"earnest money never paid, the sale that took the reservation over cancelled", 0,
         [&] { cancel(sold(add_reservation(customer), 4)); }, ""},
        {"instalments due yesterday, today and tomorrow", 0,
         [&] {
             owing(5, {{-1, 100}, {0, Decimal::scaled(20050, 2)}, {1, 400}});
         },
         "到期应收款2条，金额300.50"},
        {"up to the last day of the month", to_month_end,
         [&] {
             owing(6, {{to_month_end, 500}, {to_month_end + 1, 700}});
         },
         "到期应收款1条，金额500.00"},
    };
    for (const Case& c : cases) {
        sqlca.update("tb_xs_fksjb", {{"fdb_scbs", 1}}, {});
        sqlca.update("tb_gy_czyb", {{"fdn_tqts", c.horizon}}, "fds_czybm = ?"_sql(gs_czybm));
        c.make();
        desk.open("w_qkcs");
        const QStringList shown = desk.column("dw_1", "fds_dqsm").filter("到期应收款");
        EXPECT_EQ(shown, c.shown.isEmpty() ? QStringList() : QStringList{c.shown}) << c.what;
        desk.close();
    }
}

// What a seal typed at this desk comes to when another desk has been at the unit before it is saved.
DB_TEST_F(ContractCases, a_seal_is_stored_only_on_the_unit_as_it_was_listed) {
    sqlca.update("tb_zl_fczlb", {{"fds_fczt", unit_state::own_use}, {"fds_ffzt", unit_state::own_use}},
                 "fds_fcbm = ?"_sql(unit(4)));
    const QString customer = add_customer();
    struct Case {
        const char* what;
        int unit;
        QString seal;
        std::function<void()> meanwhile;
        bool refused;
        QString stored; // fds_fczt and fds_ffzt
    };
    const Case cases[] = {
        {"own use of a unit sold meanwhile", 1, "自用", [&] { add_sale(customer, unit(1)); }, true, "3 3"},
        {"a hold of a unit reserved meanwhile", 2, "预留", [&] { add_reservation(customer, unit(2)); }, true, ""},
        {"own use of a unit sealed otherwise meanwhile", 3, "自用",
         [] {
             sqlca.update("tb_zl_fczlb", {{"fds_ffzt", "2"}}, "fds_fcbm = ?"_sql(unit(3)));
         },
         true, "0 2"},
        {"back to sale from own use", 4, "待售", [] {}, false, "0 0"},
        {"own use while another unit is sold", 5, "自用", [&] { add_sale(customer, unit(6)); }, false, "6 6"},
        {"a seal that keeps the unit for sale", 7, "预定", [] {}, false, "0 2"},
    };
    for (const Case& c : cases) {
        const auto stored = [&] {
            return sqlca.row("select fds_fczt, fds_ffzt from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(c.unit)))
                ->values();
        };
        desk.open("w_xs_ffcl");
        desk.select("tv_1", {"滨江花园", "1号楼"});
        const int row = desk.column("dw_1", "fds_fcbm").indexOf(unit(c.unit)) + 1;
        ASSERT_GT(row, 0) << c.what;
        desk.select("dw_1", row, "fds_ffzt");
        desk.fill("dw_1", {{"fds_ffzt", c.seal}});
        c.meanwhile();
        const Values meanwhile = stored();
        desk.click("保存");
        if (c.refused) {
            desk.see("保存失败！");
            EXPECT_EQ(stored(), meanwhile) << c.what;
            desk.click("退出");
            desk.answer("要先保存数据吗？", Answer::no);
        } else {
            desk.click("退出");
        }
        if (!c.stored.isEmpty()) {
            EXPECT_EQ(stored()[0].text() + ' ' + stored()[1].text(), c.stored) << c.what;
        }
    }
    expect_invariants();
}

} // namespace
