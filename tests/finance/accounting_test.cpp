#include "finance/accounting/accounting_files.h"
#include "finance/cashier/receipts.h"
#include "functions/globals.h"
#include "functions/server.h"
#include "platform/core/text.h"
#include "platform/files/file.h"
#include "platform/files/table.h"
#include "support/office/sales_office.h"

using testing::ElementsAre;

namespace {

constexpr const char* cheque = "020002";
const QString unbooked = "有些款项没有设置科目,导致生成的对应的凭证中没有科目，\r\n在导入时可能会出错，你确定吗?";

// Two receipts of one sale, the second paid partly by cheque, with the down payment's accounts set up.
class Accounting : public SalesOffice {
protected:
    Accounting() {
        sit_down(cashier);
        sqlca.execute(R"(
            insert into tb_cw_entrykm (fds_ejfybm, fds_jsfs, fds_fymc, fds_kmbm, fds_kmmc, fds_dfkm, fds_dfmc, fds_lx)
            values ('000001001', '020001', '首期房款', '2131', '预收账款', '1001', '现金', '金碟'),
                   ('000001001', '020002', '首期房款', '2131', '预收账款', '1002', '银行存款', '金碟')
        )"_sql);
        sqlca.execute("update tb_zl_fczlb set fds_qtys3 = 'C001' where fds_fcbm = ?"_sql(unit(1)));
        first = add_receipt(sale, 1000, {.day = QDate(2026, 3, 5)});
        second = add_receipt(sale, 500, {.day = QDate(2026, 3, 6), .method = cheque});
    }
    void TearDown() override { expect_invariants(); }

    // On the 金蝶 sheet: March's receipts, to go as vouchers from the first number.
    void find_march_vouchers() {
        desk.fill("uo_9", "2026-03-01");
        desk.fill("uo_10", "2026-03-31");
        desk.click("查找");
        desk.fill("uo_7", "1");
        desk.fill("uo_8", "1");
    }

    QStringList lines_of(const QString& path) const {
        return from_gb18030(read_file(path)).split("\r\n", Qt::SkipEmptyParts);
    }

    const QString sale = add_sale(add_customer("张三"), unit(1));
    QString first, second;
};

DB_TEST_F(Accounting, the_yonyou_file_holds_each_receipt_once_balanced_and_a_later_void_goes_next) {
    desk.open("w_cw_yycwjk");
    desk.click("查找");
    ASSERT_EQ(desk.grid("dw_1").row_count(), 2);
    desk.will_choose_file(desk.file("vouchers.txt"));
    desk.click("凭证导出");
    desk.see("导出成功！");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 0);

    const QByteArray bytes = read_file(desk.file("vouchers.txt"));
    EXPECT_TRUE(bytes.contains("\r\n")) << "lines end in CR LF";
    EXPECT_TRUE(bytes.contains(to_gbk(u"首期房款"))) << "the text is GBK";
    const QStringList lines = lines_of(desk.file("vouchers.txt"));
    EXPECT_EQ(lines.value(0), "f59行号,凭证类别,制单日期,摘要,科目编码,借方金额,贷方金额,客户编码,制单人");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_THAT(
        lines.mid(1, 2).join('|').toStdString(),
        testing::MatchesRegex(
            "1,,2026-03-05,张三 1-101 首期房款,1001,1000(\\.00)?,0,[0-9]+,.*\\|2,,2026-03-05,张三 1-101 首期房款,2131,0,"
            "1000(\\.00)?,.*"));
    EXPECT_TRUE(lines[3].startsWith("1,,2026-03-06,张三 1-101 首期房款,1002,500"));
    EXPECT_EQ(sqlca.value("select count(*) from tb_cw_jkdcb"_sql), 2);

    desk.click("查找");
    desk.see("没有你要检索的数据！");
    void_receipt(first);
    desk.click("查找");
    EXPECT_THAT(desk.column("dw_1", "fds_sjzt"), ElementsAre("作废")) << "the package takes the voided receipt back";
    desk.click("已转出");
    desk.click("查找");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 2);
}

// An export of more receipts than one statement could name.
DB_TEST_F(Accounting, the_yonyou_lines_of_many_receipts_are_those_of_the_few_that_exist) {
    QStringList serials;
    for (int i = 0; i < 70'000; ++i)
        serials << QString("X%1").arg(i);
    serials.insert(30'000, second);
    serials.insert(50'000, first);
    const YonyouLines few = yonyou_lines({first, second}), many = yonyou_lines(serials);
    EXPECT_EQ(many.receipts, QStringList({first, second}));
    EXPECT_EQ(many.headings, few.headings);
    EXPECT_EQ(many.rows, few.rows);
    EXPECT_EQ(many.rows.size(), 4u);
}

// The accounts are those of the fee item that the receipt line took, as the list shows it and the 金蝶 vouchers book
// it, also once the schedule line names another: only the window keeps a paid line's fee item.
DB_TEST_F(Accounting, the_yonyou_file_books_a_receipt_line_by_its_own_fee_item) {
    sqlca.execute(
        "update tb_xs_fksjb set fds_ejfybm = '000001002' where fds_sjbm in (select fds_sjbm from tb_cw_skmx)"_sql);
    desk.open("w_cw_yycwjk");
    desk.click("查找");
    desk.will_choose_file(desk.file("vouchers.txt"));
    desk.click("凭证导出");
    desk.see("导出成功！");
    const QStringList lines = lines_of(desk.file("vouchers.txt"));
    ASSERT_EQ(lines.size(), 5);
    const QString starts[] = {
        "1,,2026-03-05,张三 1-101 首期房款,1001,1000", "2,,2026-03-05,张三 1-101 首期房款,2131,0,1000",
        "1,,2026-03-06,张三 1-101 首期房款,1002,500", "2,,2026-03-06,张三 1-101 首期房款,2131,0,500"};
    for (int n = 0; n < 4; ++n)
        EXPECT_TRUE(lines[n + 1].startsWith(starts[n])) << lines[n + 1].toStdString();
}

// Each file that goes to a package keeps a name that GBK lacks: the text files write it in GB18030, the workbook in
// Unicode.
DB_TEST_F(Accounting, every_file_keeps_a_name_that_gbk_lacks) {
    sqlca.execute("update tb_cw_skzd set fds_khmc = '王䶮'"_sql);
    sqlca.execute("update tb_kh_khzlb set fds_khmc = '王䶮'"_sql);
    sqlca.execute("update tb_zl_fczlb set fds_qtys3 = '王䶮' where fds_fcbm = ?"_sql(unit(1)));
    desk.open("w_cw_yycwjk");
    desk.click("查找");
    desk.will_choose_file(desk.file("vouchers.txt"));
    desk.click("凭证导出");
    desk.see("导出成功！");
    EXPECT_TRUE(read_file(desk.file("vouchers.txt")).contains(to_gb18030(u",王䶮 1-101 首期房款,")));

    desk.click("客户导出");
    desk.click("查找");
    desk.will_choose_file(desk.file("customers.txt"));
    desk.click("档案导出");
    desk.see("导出成功！");
    EXPECT_TRUE(read_file(desk.file("customers.txt")).contains(to_gb18030(u"\t王䶮\t")));
    desk.close();

    desk.open("w_cw_jdcwjk");
    find_march_vouchers();
    desk.will_choose_file(desk.file("vouchers.xls"));
    desk.click("凭证导出");
    desk.see("导出成功！");
    const std::vector<Values> rows = read_workbook(desk.file("vouchers.xls"));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[2][32], Value("客户---王䶮---1-101"));
}

DB_TEST_F(Accounting, kingdee_vouchers_are_numbered_balanced_and_read_back) {
    desk.open("w_cw_jdcwjk");
    desk.fill("uo_9", "2026-03-01");
    desk.fill("uo_10", "2026-03-31");
    desk.click("查找");
    ASSERT_EQ(desk.grid("dw_1").row_count(), 2);
    for (const QString typed : {"", "0", "五"}) {
        desk.fill("uo_7", typed);
        desk.fill("uo_8", "100");
        desk.click("凭证导出");
        desk.see("请输入导出凭证号!");
    }
    desk.fill("uo_7", "40000");
    desk.will_choose_file(desk.file("vouchers.xls"));
    desk.click("凭证导出");
    desk.see("导出成功！");

    const std::vector<Values> rows = read_workbook(desk.file("vouchers.xls"));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0][0].text(), "fdate");
    EXPECT_EQ(rows[0][35].text(), "fcashflow");
    const auto cells = [&](std::size_t row, std::initializer_list<int> columns) {
        QStringList texts;
        for (const int column : columns)
            texts << rows[row][column].text();
        return texts.join(' ').toStdString();
    };
    const std::initializer_list<int> shown{0, 4, 5, 9, 10, 11, 19, 24, 27, 31, 32};
    EXPECT_EQ(cells(1, shown), "2026-3-5 40000 1001 1000 1000 0 首期房款 2026-3-5 100 0 ");
    EXPECT_EQ(cells(2, shown), "2026-3-5 40000 2131 1000 0 1000 首期房款 2026-3-5 100 1 客户---C001---1-101");
    EXPECT_EQ(cells(3, shown), "2026-3-6 40001 1002 500 500 0 首期房款 2026-3-6 101 0 ");
    EXPECT_EQ(cells(4, shown), "2026-3-6 40001 2131 500 0 500 首期房款 2026-3-6 101 1 客户---C001---1-101");
}

DB_TEST_F(Accounting, the_customer_file_lists_who_paid_with_the_project_code) {
    add_customer("李四");
    desk.open("w_cw_yycwjk");
    desk.click("客户导出");
    desk.click("查找");
    EXPECT_THAT(desk.column("dw_1", "fds_khmc"), ElementsAre("张三"));
    desk.will_choose_file(desk.file("customers.txt"));
    desk.click("档案导出");
    desk.see("导出成功！");
    const QStringList lines = lines_of(desk.file("customers.txt"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "fds_khbh\tfds_khmc\tfdd_cjsj\tfds_xmdm");
    EXPECT_TRUE(lines[1].startsWith(sqlca.value("select fds_khbh from tb_kh_khzlb where fds_khmc = '张三'"_sql).text() +
                                    "\t张三\t"));
    EXPECT_TRUE(
        lines[1].endsWith("\t" + sqlca.value("select fds_xmdm from tb_zl_xmb where fds_xmbm = ?"_sql(project)).text()));
}

// A file that cannot be written is refused with the reason, and no receipt counts as sent.
DB_TEST_F(Accounting, an_export_that_cannot_write_its_file_says_why) {
    const QString nowhere = desk.file("missing/export");
    const std::pair<QString, std::function<void()>> exports[] = {
        {"w_cw_yycwjk",
         [&] {
             desk.click("查找");
             desk.click("凭证导出");
         }},
        {"w_cw_jdcwjk",
         [&] {
             find_march_vouchers();
             desk.click("凭证导出");
         }},
        {"w_cw_yycwjk",
         [&] {
             desk.click("客户导出");
             desk.click("查找");
             desk.click("档案导出");
         }},
    };
    for (const auto& [window, export_file] : exports) {
        SCOPED_TRACE(window.toStdString());
        desk.open(window);
        desk.will_choose_file(nowhere);
        export_file();
        EXPECT_EQ(desk.read_box(), "导出失败！\n无法写入文件 " + QDir::toNativeSeparators(nowhere) +
                                       "，请检查磁盘空间，以及它是否只读或正被其他程序使用。");
        while (desk.window())
            desk.close();
    }
    EXPECT_EQ(sqlca.value("select count(*) from tb_cw_jkdcb"_sql), 0);
}

// Before the accounts are set up, either file is written only when the operator says so, and only then does a receipt
// count as sent.
DB_TEST_F(Accounting, a_file_without_accounts_is_written_only_when_the_operator_wants_it) {
    sqlca.execute("delete from tb_cw_entrykm"_sql);
    const std::pair<QString, std::function<void()>> exports[] = {
        {"w_cw_yycwjk", [&] { desk.click("查找"); }},
        {"w_cw_jdcwjk", [&] { find_march_vouchers(); }},
    };
    for (const auto& [window, find] : exports) {
        SCOPED_TRACE(window.toStdString());
        desk.open(window);
        find();
        const QString path = desk.file(window + ".out");
        const Value sent = sqlca.value("select count(*) from tb_cw_jkdcb"_sql);
        desk.will_choose_file(path);
        desk.click("凭证导出");
        desk.answer(unbooked, Answer::no);
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(sqlca.value("select count(*) from tb_cw_jkdcb"_sql), sent);
        EXPECT_EQ(desk.grid("dw_1").row_count(), 2);
        desk.click("凭证导出");
        desk.answer(unbooked, Answer::yes);
        desk.see("导出成功！");
        EXPECT_TRUE(QFile::exists(path));
        desk.close();
    }
    EXPECT_EQ(sqlca.value("select count(*) from tb_cw_jkdcb"_sql), 2);
}

// The hard cases, each in both files: a receipt dated before one entered earlier, of two fee items, one of them without
// accounts; amounts with odd cents; a refund; a void of what has gone already; a customer whose name holds a comma.
class AccountingCases : public SalesOffice {
protected:
    AccountingCases() {
        sit_down(cashier);
        sqlca.execute(R"(
            insert into tb_cw_entrykm (fds_ejfybm, fds_jsfs, fds_fymc, fds_kmbm, fds_kmmc, fds_dfkm, fds_dfmc, fds_lx)
            values ('000001001', '020001', '首期房款', '2131', '预收账款', '1001', '现金', '金碟'),
                   ('000001001', '020002', '首期房款', '2131', '预收账款', '1002', '银行存款', '金碟')
        )"_sql);
        sqlca.insert("tb_cw_skjksz", {{"fds_ywdbm", gs_ywdbm}, {"fds_gsbh", "记"}, {"fdn_kjn", 2026}, {"fdn_kjqj", 3}});
        sqlca.execute("update tb_zl_fczlb set fds_qtys3 = 'C002' where fds_fcbm = ?"_sql(unit(2)));
        first = add_receipt(sale, 1000.01_d, {.day = QDate(2026, 3, 5)});
        // 358,999.99 finishes the down payment and 0.50 starts the instalments, which have no accounts.
        second = add_receipt(sale, 359000.49_d, {.day = QDate(2026, 3, 4), .method = cheque});
        refund_receipt(first, {.day = QDate(2026, 3, 6)});
    }
    void TearDown() override { expect_invariants(); }

    // Voided today, and dated as the register would correct it, so that the case stays in its month.
    void void_second() const {
        void_receipt(second);
        sqlca.execute("update tb_cw_skzd set fdd_sfrq = ? where fds_sjzt = '2'"_sql(QDate(2026, 3, 7)));
    }

    const QString sale = add_sale(add_customer("王,五"), unit(2), {.mode = purchase_mode::instalments});
    QString first, second;
};

DB_TEST_F(AccountingCases, the_yonyou_file_takes_each_case_once_to_the_cent) {
    const QString number = sqlca.value("select fds_khbh from tb_kh_khzlb where fds_khmc = '王,五'"_sql).text();
    const auto line = [&](const QString& start, const QString& rest) {
        return start + ",记," + rest.arg("\"王,五 1-102 ") + "," + number + ",李静";
    };
    desk.open("w_cw_yycwjk");
    desk.click("查找");
    EXPECT_THAT(desk.column("dw_1", "fdn_skje"), ElementsAre("358,999.99", "0.50", "1,000.01", "-1,000.01"))
        << "by the day of the receipt";
    EXPECT_THAT(desk.column("dw_1", "fds_ejfybm"), ElementsAre("首期款", "分期款", "首期款", "首期款"));
    desk.will_choose_file(desk.file("march.txt"));
    desk.click("凭证导出");
    desk.answer(unbooked, Answer::yes);
    desk.see("导出成功！");

    const QStringList expected[] = {
        {"f59行号,凭证类别,制单日期,摘要,科目编码,借方金额,贷方金额,客户编码,制单人",
         line("1", "2026-03-05,%1首期房款\",1001,1000.01,0"), line("2", "2026-03-05,%1首期房款\",2131,0,1000.01"),
         line("1", "2026-03-04,%1首期房款\",1002,358999.99,0"), line("2", "2026-03-04,%1首期房款\",2131,0,358999.99"),
         line("3", "2026-03-04,%1分期款\",,0.5,0"), line("4", "2026-03-04,%1分期款\",,0,0.5"),
         line("1", "2026-03-06,%1首期房款\",1001,-1000.01,0"), line("2", "2026-03-06,%1首期房款\",2131,0,-1000.01")},
        {"f59行号,凭证类别,制单日期,摘要,科目编码,借方金额,贷方金额,客户编码,制单人",
         line("1", "2026-03-07,%1首期房款\",1002,-358999.99,0"), line("2", "2026-03-07,%1首期房款\",2131,0,-358999.99"),
         line("3", "2026-03-07,%1分期款\",,-0.5,0"), line("4", "2026-03-07,%1分期款\",,0,-0.5")},
    };
    EXPECT_EQ(from_gbk(read_file(desk.file("march.txt"))), expected[0].join("\r\n") + "\r\n");
    EXPECT_EQ(sqlca.value("select count(*) from tb_cw_jkdcb"_sql), 3);

    void_second();
    desk.click("查找");
    EXPECT_THAT(desk.column("dw_1", "fdn_skje"), ElementsAre("-358,999.99", "-0.50")) << "only the void goes next";
    desk.will_choose_file(desk.file("void.txt"));
    desk.click("凭证导出");
    desk.answer(unbooked, Answer::yes);
    desk.see("导出成功！");
    EXPECT_EQ(from_gbk(read_file(desk.file("void.txt"))), expected[1].join("\r\n") + "\r\n");
    EXPECT_EQ(sqlca.value("select count(*) from tb_cw_jkdcb"_sql), 4);
}

DB_TEST_F(AccountingCases, kingdee_vouchers_follow_the_list_and_balance_to_the_cent) {
    void_second();
    desk.open("w_cw_jdcwjk");
    desk.fill("uo_9", "2026-03-01");
    desk.fill("uo_10", "2026-03-31");
    desk.click("查找");
    desk.fill("uo_7", "7");
    desk.fill("uo_8", "300");
    desk.will_choose_file(desk.file("march.xls"));
    desk.click("凭证导出");
    desk.answer(unbooked, Answer::yes);
    desk.see("导出成功！");

    const std::vector<Values> rows = read_workbook(desk.file("march.xls"));
    QStringList entries;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        QStringList cells;
        for (const int column : {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 19, 24, 27, 31, 32})
            cells << rows[row][column].text();
        entries << cells.join('|');
    }
    const QString item = "客户---C002---1-102";
    EXPECT_THAT(
        entries,
        ElementsAre("2026-3-4|2026|3|记|7|1002|银行存款|358999.99|358999.99|0|李静|首期房款|2026-3-4|300|0|",
                    "2026-3-4|2026|3|记|7|2131|预收账款|358999.99|0|358999.99|李静|首期房款|2026-3-4|300|1|" + item,
                    "2026-3-4|2026|3|记|8|||0.5|0.5|0|李静||2026-3-4|301|0|",
                    "2026-3-4|2026|3|记|8|||0.5|0|0.5|李静||2026-3-4|301|1|" + item,
                    "2026-3-5|2026|3|记|9|1001|现金|1000.01|1000.01|0|李静|首期房款|2026-3-5|302|0|",
                    "2026-3-5|2026|3|记|9|2131|预收账款|1000.01|0|1000.01|李静|首期房款|2026-3-5|302|1|" + item,
                    "2026-3-6|2026|3|记|10|1001|现金|-1000.01|-1000.01|0|李静|首期房款|2026-3-6|303|0|",
                    "2026-3-6|2026|3|记|10|2131|预收账款|-1000.01|0|-1000.01|李静|首期房款|2026-3-6|303|1|" + item,
                    "2026-3-7|2026|3|记|11|1002|银行存款|-358999.99|-358999.99|0|李静|首期房款|2026-3-7|304|0|",
                    "2026-3-7|2026|3|记|11|2131|预收账款|-358999.99|0|-358999.99|李静|首期房款|2026-3-7|304|1|" + item,
                    "2026-3-7|2026|3|记|12|||-0.5|-0.5|0|李静||2026-3-7|305|0|",
                    "2026-3-7|2026|3|记|12|||-0.5|0|-0.5|李静||2026-3-7|305|1|" + item));

    // The customer item of a unit without its third attribute, and of one that is not found.
    const auto credited_item = [](const QString& unit) {
        return kingdee_vouchers({{unit, "000001001", "020001", 1, QDate(2026, 3, 8)}}, 1, 1, "李静")[1][32];
    };
    EXPECT_EQ(credited_item(unit(3)), Value());
    EXPECT_EQ(credited_item("nowhere"), "客户------");
}

// 筛选 hides rows of the last search only; the next search lists all that it finds again.
DB_TEST_F(AccountingCases, a_search_drops_what_the_filter_hid) {
    for (const QString window : {"w_cw_yycwjk", "w_cw_jdcwjk"}) {
        desk.open(window);
        if (window == "w_cw_jdcwjk") {
            desk.fill("uo_9", "2026-03-01");
            desk.fill("uo_10", "2026-03-31");
        }
        desk.click("查找");
        desk.run([&list = desk.grid("dw_1")] { list.set_filter("fdn_skje < 0"); });
        EXPECT_EQ(desk.grid("dw_1").row_count(), 1) << window.toStdString();
        desk.click("查找");
        EXPECT_EQ(desk.grid("dw_1").row_count(), 4) << window.toStdString();
        desk.close();
    }
}

} // namespace

namespace {

class AccountingSettings : public SalesOffice {};

// Every live fee item and settlement method gets a line to fill in, once.
DB_TEST_F(AccountingSettings, every_pair_of_fee_and_method_gets_a_line_once) {
    const auto pairs = sqlca
                           .value(R"(
        select count(*) from tb_zl_ejfyb fee cross join tb_gy_xtzdwh method
        where fee.fdb_scbs = 0 and method.fdb_scbs = 0 and method.fds_bm = '020'
    )"_sql)
                           .number()
                           .to_integer();
    ASSERT_GT(pairs, 0);
    desk.open("w_cw_cwjk_yl");
    EXPECT_EQ(desk.grid("dw_1").row_count(), pairs);
    desk.fill("dw_3", {{"fds_zth", "001"}});
    desk.click("退出");
    EXPECT_EQ(desk.window(), nullptr) << "退出 drops the lines just added and what was typed, unasked";
    EXPECT_EQ(sqlca.value("select count(*) from tb_cw_entrykm"_sql).text() +
                  sqlca.value("select count(*) from tb_cw_skjksz"_sql).text(),
              "00");

    desk.open("w_cw_cwjk_yl");
    desk.click("确定");
    EXPECT_EQ(sqlca.value("select fds_ywdbm || '/' || coalesce(fds_zth, '-') from tb_cw_skjksz"_sql), gs_ywdbm + "/-")
        << "a blank form stores the site's row";
    desk.close();

    desk.open("w_cw_cwjk_yl");
    EXPECT_EQ(desk.grid("dw_1").row_count(), pairs);
    desk.fill("dw_3", {{"fds_zth", "001"}, {"fdn_kjn", "2026"}});
    desk.click("确定");
    desk.close();
    EXPECT_EQ(sqlca.value("select count(*) from tb_cw_entrykm where fds_lx = '金碟'"_sql), pairs);
    EXPECT_EQ(sqlca.value("select fds_zth || '/' || fdn_kjn from tb_cw_skjksz where fds_ywdbm = ?"_sql(gs_ywdbm)),
              "001/2026");

    desk.open("w_cw_cwjk_yl");
    EXPECT_EQ(desk.grid("dw_1").row_count(), pairs) << "nothing is added twice";
}

} // namespace
