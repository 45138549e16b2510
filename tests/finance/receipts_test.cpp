#include "finance/cashier/receipts.h"
#include "functions/server.h"
#include "support/office/sales_office.h"

namespace {

constexpr const char* cheque = "020002";

class ReceiptWriter : public SalesOffice {
protected:
    ReceiptWriter() { sit_down(cashier); }
    void TearDown() override { expect_invariants(); }

    // 600 on the down payment, in cash and by cheque, and 400 on the first instalment.
    NewReceipt receipt(const QString& number) const {
        return {.deal = {.kind = deal_kind::sale, .key = sale, .project = project},
                .number = number,
                .book = book_in_use(bill_type::receipt),
                .day = QDate(2026, 5, 8),
                .lines = {{.schedule_line = sale + "001",
                           .fee_name = "首期款",
                           .amount = 600,
                           .settlements = {{.amount = 500}, {cheque, 100, "ZP01"}}},
                          {.schedule_line = sale + "002",
                           .fee_name = "分期款",
                           .amount = 400,
                           .settlements = {{.amount = 400}}}}};
    }

    static QString refusal(const std::function<void()>& action) {
        try {
            action();
        } catch (const Refusal& refused) {
            return refused.text();
        }
        return {};
    }

    static QStringList settlements(const QString& serial) {
        return sqlca.texts(R"(
            select substr(fds_jsmxbm, 11) || ' ' || fds_jsfs || ' ' || number_text(fdn_jsje, 2) || coalesce(fds_pzh, '')
            from tb_cw_jsmxb where fds_sklsh = ? order by fds_jsmxbm
        )"_sql(serial));
    }

    static Value paid() { return sqlca.value("select sum(fdn_yfje) from tb_xs_fksjb"_sql); }
    static QString next_number() { return book_in_use(bill_type::receipt)->next_number; }

    const QString sale = add_sale(add_customer(), unit(1), {.mode = purchase_mode::instalments});
};

DB_TEST_F(ReceiptWriter, a_receipt_is_stored_and_voided_once) {
    const QString serial = save_receipt(receipt(" 42 "));
    const Sql header = "select fds_sjh, fds_sjzt, fdn_yfje, fdn_skje, fdn_ybje, fds_jszy, fds_fyzy from tb_cw_skzd"_sql;
    const auto stored = [&](const QString& key) {
        return sqlca.row(header + "where fds_sklsh = ?"_sql(key))->values();
    };
    const Values valid{"0000042", "0", 1000, 1000, 1000, "现金900.00、支票100.00", "首期款、分期款"};
    EXPECT_EQ(stored(serial), valid);
    EXPECT_THAT(settlements(serial),
                ElementsAre("00101 020001 500.00", "00102 020002 100.00ZP01", "00201 020001 400.00"));
    EXPECT_EQ(paid(), 1000);

    const QString reversal = void_receipt(serial);
    EXPECT_EQ(stored(serial), valid);
    EXPECT_EQ(stored(reversal), (Values{"0000042", "2", -1000, -1000, -1000, "现金-900.00、支票-100.00", valid[6]}));
    EXPECT_THAT(settlements(reversal),
                ElementsAre("00301 020001 -500.00", "00302 020002 -100.00ZP01", "00401 020001 -400.00"));
    EXPECT_EQ(paid(), 0);

    for (const QString& again : {serial, reversal}) {
        EXPECT_EQ(refusal([&] { void_receipt(again); }), "该收据已经退费或作废，请检查！");
        EXPECT_EQ(refusal([&] { refund_receipt(again, {.day = f_getsysdate()}); }), "该收据已经退费或作废，请检查！");
    }
    EXPECT_EQ(refusal([&] { save_receipt(receipt("42")); }), "收据号在该项目重复，请检查！");
}

DB_TEST_F(ReceiptWriter, a_refund_returns_what_was_received_after_rounding) {
    sqlca.execute("update tb_gy_xtcsb set fdn_skjs = 0"_sql);
    NewReceipt rounded = receipt("1");
    rounded.lines[1].amount = 400.60_d;
    rounded.lines[1].settlements[0].amount = 401;
    const QString refund = refund_receipt(save_receipt(rounded), {.day = QDate(2026, 6, 1), .method = cheque});
    EXPECT_EQ(
        sqlca.row("select fdn_yfje, fdn_skje, fdd_sfrq, fds_jszy from tb_cw_skzd where fds_sjzt = '1'"_sql)->values(),
        (Values{-1000.60_d, -1001, QDate(2026, 6, 1), "支票-1001.00"}));
    EXPECT_THAT(settlements(refund),
                ElementsAre("00101 020002 -500.00", "00102 020002 -100.00", "00201 020002 -401.00"));
}

DB_TEST_F(ReceiptWriter, faulty_receipts_are_refused) {
    const QString too_long = "“备注”太长，最多 100 个字符（一个汉字算两个）。";
    const std::pair<std::function<void(NewReceipt&)>, QString> cases[] = {
        {[](NewReceipt& r) { r.lines[0].settlements[1].method = ""; }, "请输入结算方式！"},
        {[](NewReceipt& r) { r.lines[1].settlements[0].amount = 399.99_d; }, "付款金额和结算方式金额不相等，请检查！"},
        {[](NewReceipt& r) { r.lines[1].settlements.push_back({cheque}); }, "付款金额和结算方式金额不相等，请检查！"},
        {[](NewReceipt& r) { r.lines[1].settlements[0].method = settlement_method::transfer_out; },
         "收款不能选择“收据转出”！转出的款项请在原收据上做退款处理，结算方式选择“收据转出”并选择转入的收据。"},
        {[](NewReceipt& r) { r.number = "  "; }, "请先输入收据号！"},
        {[](NewReceipt& r) { r.day = {}; }, "请输入正确的收款日期！"},
        {[](NewReceipt& r) { r.remark = QString(51, u'备'); }, too_long},
    };
    for (const auto& [spoil, text] : cases) {
        NewReceipt faulty = receipt("1");
        spoil(faulty);
        EXPECT_EQ(refusal([&] { save_receipt(faulty); }), text);
    }
    EXPECT_EQ(paid(), 0);

    NewReceipt full = receipt("1");
    full.remark = QString(50, u'备');
    const QString kept = save_receipt(full);
    EXPECT_EQ(refusal([&] { refund_receipt(kept, {.day = f_getsysdate(), .remark = QString(101, 'x')}); }), too_long);
    EXPECT_EQ(refusal([&] {
                  refund_receipt(
                      kept, {.day = f_getsysdate(), .method = settlement_method::transfer_out, .into_receipt = kept});
              }),
              "不能转入正在退款的收据，请选择其他收据！");
    EXPECT_EQ(paid(), 1000);
}

DB_TEST_F(ReceiptWriter, a_cancelled_deal_gives_back_what_it_took_and_takes_no_more) {
    const QString reservation = add_reservation(add_customer("李四"), "", {{"fdn_ydje", 2000}});
    NewReceipt earnest = receipt("");
    earnest.deal = {.kind = deal_kind::reservation, .key = reservation, .project = project};
    earnest.lines = {
        {.schedule_line = reservation + "000", .fee_name = "诚意金", .amount = 500, .settlements = {{.amount = 500}}}};
    const auto membership = [&](const QString& member, const QString& card) {
        sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", member},
                                     {"fds_hylxbm", "001001"},
                                     {"fds_khbm", add_customer(card)},
                                     {"fdn_hykh", card},
                                     {"fdd_rhrq", QDate(2026, 3, 1)},
                                     {"fdn_rhfy", 2000}});
        NewReceipt fee = receipt("");
        fee.deal = {.kind = deal_kind::membership, .key = member};
        fee.lines = {
            {.schedule_line = member + "000", .fee_name = "入会费", .amount = 500, .settlements = {{.amount = 500}}}};
        return fee;
    };
    const QString withdrawn = "B000000001", deleted = "B000000002";
    const auto end_membership = [&](const QString& member, const Fields& change) {
        sqlca.update("tb_kh_rhdjb", change, "fds_hybm = ?"_sql(member));
    };
    const std::pair<NewReceipt, std::function<void()>> deals[] = {
        {receipt(""),
         [&] {
             sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", sale}, {"fds_lx", change_kind::refund}});
         }},
        {earnest,
         [&] {
             sqlca.update("tb_xs_yydjb", {{"fds_yyzt", deal_state::cancelled}}, "fds_yybm = ?"_sql(reservation));
         }},
        {membership(withdrawn, "王五"),
         [&] {
             end_membership(withdrawn, {{"fds_hyzt", deal_state::cancelled}, {"fds_thyy", "迁居外地"}});
         }},
        {membership(deleted, "赵六"),
         [&] {
             end_membership(deleted, {{"fdb_scbs", 1}});
         }},
    };
    int number = 0;
    for (auto [taken, cancel] : deals) {
        const auto take = [&] {
            taken.number = QString::number(++number);
            return save_receipt(taken);
        };
        const QString refunded = take(), voided = take();
        cancel();
        EXPECT_EQ(refusal(take), taken.deal.kind == deal_kind::membership ? "该会员已经退会或删除，不能再进行收款！"
                                                                          : "该交易已经退房或退单，不能再进行收款！")
            << taken.deal.key;
        refund_receipt(refunded, {.day = f_getsysdate()});
        void_receipt(voided);
    }
    EXPECT_EQ(paid(), 0);
    EXPECT_EQ(sqlca.value("select count(*) from tb_cw_skzd"_sql), 16);
}

// The cashier's book holds 0000001 to 0000100. A number from outside it is no form of the book, which stays, but
// offers none that a receipt carries.
DB_TEST_F(ReceiptWriter, the_book_only_moves_forward_and_within_its_own_numbers) {
    const std::pair<QString, QString> used_and_next[] = {
        {"00000001", "0000002"}, {"60", "0000061"},      {"50", "0000061"},
        {"A-7", "0000061"},      {"9500000", "0000061"}, {"12345678901234567890", "0000061"},
        {"100", "0000101"},      {"101", "0000102"},
    };
    for (const auto& [used, next] : used_and_next) {
        save_receipt(receipt(used));
        EXPECT_EQ(next_number(), next) << used.toStdString();
    }
    EXPECT_THAT(
        sqlca.texts("select fds_sjh from tb_cw_skzd order by fds_sklsh"_sql),
        ElementsAre("0000001", "0000060", "0000050", "A-7", "9500000", "12345678901234567890", "0000100", "0000101"));
}

DB_TEST_F(ReceiptWriter, two_projects_may_share_a_number_but_not_a_form_of_one_book) {
    NewReceipt elsewhere = receipt("1");
    elsewhere.deal.project = "001002";
    save_receipt(receipt("1"));
    EXPECT_THROW(save_receipt(elsewhere), NumberTaken);

    elsewhere.book.reset();
    const QString kept = save_receipt(elsewhere);
    refund_receipt("E000000001", {.day = f_getsysdate()});
    EXPECT_THAT(sqlca.texts("select fds_sklsh from tb_cw_skzd where {}"_sql(untouched_by(receipt_state::refund))),
                ElementsAre(kept));

    // What the book offers, typed by hand for the other project meanwhile.
    const NewReceipt offered = receipt(next_number());
    elsewhere.number = offered.number;
    save_receipt(elsewhere);
    EXPECT_THROW(save_receipt(offered), NumberTaken);
    EXPECT_EQ(next_number(), "0000003");
}

DB_TEST_F(ReceiptWriter, a_failure_at_any_statement_stores_nothing) {
    const NewReceipt first = receipt("1");
    QStringList failures;
    for (int statement = 1; paid() == 0; ++statement) {
        ASSERT_EQ(next_number(), "0000001");
        ASSERT_FALSE(sqlca.exists("select 1 from tb_cw_skzd"_sql));
        sqlca.fail_statement(statement);
        try {
            failures << refusal([&] { save_receipt(first); });
        } catch (const DatabaseError&) { // in the reading that comes before the transaction
        }
        sqlca.fail_statement(0);
    }
    EXPECT_THAT(failures,
                testing::IsSupersetOf({"收据主单保存失败！", "收据明细保存失败！", "收据结算明细保存失败！"}));
    EXPECT_EQ(next_number(), "0000002");
}

DB_TEST_F(ReceiptWriter, a_reversal_that_fails_at_any_statement_stores_nothing) {
    const struct {
        QString number;
        std::function<QString(const QString&)> reverse;
        QString failure_prefix, state;
    } reversals[] = {
        {"1", [](const QString& serial) { return refund_receipt(serial, {.day = QDate(2026, 6, 1)}); }, "退款收据",
         "1"},
        {"2", [](const QString& serial) { return void_receipt(serial); }, "收据", "2"},
    };
    for (const auto& reversal : reversals) {
        const QString original = save_receipt(receipt(reversal.number));
        const Value stored = sqlca.value("select count(*) from tb_cw_skzd"_sql);
        QStringList failures;
        QString serial;
        for (int statement = 1; serial.isEmpty(); ++statement) {
            ASSERT_EQ(sqlca.value("select count(*) from tb_cw_skzd"_sql), stored);
            ASSERT_EQ(paid(), 1000) << reversal.state.toStdString();
            sqlca.fail_statement(statement);
            try {
                serial = reversal.reverse(original);
            } catch (const Refusal& refused) {
                failures << refused.text();
            } catch (const DatabaseError&) { // in drawing the serial, which comes before the transaction
            }
            sqlca.fail_statement(0);
        }
        EXPECT_THAT(failures, testing::IsSupersetOf({reversal.failure_prefix + "主单保存失败！",
                                                     reversal.failure_prefix + "明细保存失败！",
                                                     reversal.failure_prefix + "结算明细保存失败！"}))
            << reversal.state.toStdString();
        EXPECT_EQ(sqlca.value("select fds_sjzt from tb_cw_skzd where fds_sklsh = ?"_sql(serial)), reversal.state);
        EXPECT_EQ(paid(), 0);
    }
}

// What a receipt's keys look like, and what its reversals net to, line by line and settlement by settlement.
DB_TEST_F(ReceiptWriter, a_reversal_mirrors_its_receipt_key_by_key) {
    sqlca.execute("update tb_gy_xtcsb set fdn_skjs = 0"_sql);
    const auto amounts = [](const QString& table, const QString& key, const QString& amount, const QString& serial) {
        return sqlca.texts(
            "select substr({}, 11) || ' ' || number_text({}, 2) from {} where fds_sklsh = ? order by 1"_sql(
                Sql::column(key), Sql::column(amount), Sql::table(table), serial));
    };
    const auto header = [](const QString& serial) {
        return sqlca
            .row(
                "select fds_sjh, fds_sjzt, fds_tflsh, fdn_yfje, fdn_skje, fdn_ybje from tb_cw_skzd where fds_sklsh = ?"_sql(
                    serial))
            ->values();
    };
    // 1000.90 due, rounded to 1001 received, which the settlements make up.
    NewReceipt three = receipt("");
    three.lines[1].amount = 400.60_d;
    three.lines[1].settlements = {{.amount = 300}, {cheque, 100.70_d}};
    three.lines.push_back(
        {.schedule_line = sale + "003", .fee_name = "分期款", .amount = 0.30_d, .settlements = {{.amount = 0.30_d}}});

    const struct {
        QString number, state;
        std::function<QString(const QString&)> reverse;
        QStringList lines, settlements;
    } reversals[] = {
        {"7",
         "1",
         [](const QString& serial) { return refund_receipt(serial, {.day = QDate(2026, 6, 1)}); },
         {"001 -600.00", "002 -400.60", "003 -0.30"},
         {"00101 -500.00", "00102 -100.00", "00201 -300.00", "00202 -100.70", "00301 -0.30"}},
        {"8",
         "2",
         [](const QString& serial) { return void_receipt(serial); },
         {"004 -600.00", "005 -400.60", "006 -0.30"},
         {"00401 -500.00", "00402 -100.00", "00501 -300.00", "00502 -100.70", "00601 -0.30"}},
    };
    for (const auto& reversal : reversals) {
        three.number = reversal.number;
        const QString serial = save_receipt(three);
        EXPECT_THAT(serial.toStdString(), testing::MatchesRegex("E[0-9]{9}"));
        const Values taken{"000000" + reversal.number, "0", "", 1000.90_d, 1001, 1001};
        EXPECT_EQ(header(serial), taken);
        EXPECT_THAT(amounts("tb_cw_skmx", "fds_skmxbm", "fdn_mxje", serial),
                    ElementsAre("001 600.00", "002 400.60", "003 0.30"));
        EXPECT_THAT(amounts("tb_cw_jsmxb", "fds_jsmxbm", "fdn_jsje", serial),
                    ElementsAre("00101 500.00", "00102 100.00", "00201 300.00", "00202 100.70", "00301 0.30"));

        const QString reversing = reversal.reverse(serial);
        EXPECT_EQ(header(reversing), (Values{taken[0], reversal.state, serial, -1000.90_d, -1001, -1001}));
        EXPECT_THAT(amounts("tb_cw_skmx", "fds_skmxbm", "fdn_mxje", reversing),
                    testing::ElementsAreArray(reversal.lines));
        EXPECT_THAT(amounts("tb_cw_jsmxb", "fds_jsmxbm", "fdn_jsje", reversing),
                    testing::ElementsAreArray(reversal.settlements));
        EXPECT_EQ(header(serial), taken);
        EXPECT_EQ(paid(), 0);
    }
}

// A refund and a void are entered when they are written, header and settlements alike, not when the receipt that
// they reverse was.
DB_TEST_F(ReceiptWriter, a_reversal_is_entered_when_it_is_written) {
    const struct {
        QString number;
        std::function<QString(const QString&)> reverse;
    } reversals[] = {
        {"7", [](const QString& serial) { return refund_receipt(serial, {.day = f_getsysdate()}); }},
        {"8", [](const QString& serial) { return void_receipt(serial); }},
    };
    const QStringList tables{"tb_cw_skzd", "tb_cw_jsmxb"};
    for (const auto& reversal : reversals) {
        const QString serial = save_receipt(receipt(reversal.number));
        for (const QString& table : tables)
            sqlca.execute("update {} set fdd_srsj = ? where fds_sklsh = ?"_sql(
                Sql::table(table), DateTime(QDate(2001, 1, 1), QTime(8, 30)), serial));
        const QString reversing = reversal.reverse(serial);
        for (const QString& table : tables) {
            const Sql of = "from {} where fds_sklsh = ?"_sql(Sql::table(table), reversing);
            EXPECT_GT(sqlca.value("select count(*) "_sql + of).integer(), 0) << table.toStdString();
            EXPECT_EQ(sqlca.value("select count(*) "_sql + of +
                                  "and (fdd_srsj is null or days_between(fdd_srsj, now()) <> 0)"_sql),
                      0)
                << table.toStdString() << ' ' << reversal.number.toStdString();
        }
    }
}

} // namespace
