#include "finance/books/receipt_book.h"
#include "functions/server.h"
#include "support/main/environment.h"
#include "support/office/sales_office.h"

namespace {

TEST(BookNumbers, are_checked_in_order_and_by_value) {
    const struct {
        QString first, last;
        std::optional<QString> current;
        QString refusal;
    } cases[] = {
        {"", "abc", {}, "请输入票据开始号码！"},
        {"1", "", {}, "请输入票据结束号码！"},
        {"12", "5", "", "请输入票据当前票号！"},
        {"12", "x9", "30", "票据号码必须是数字，请检查！"},
        {"-1", "9", {}, "票据号码必须是数字，请检查！"},
        {"050", "50", {}, "结束号码必须大于开始号码"},
        {"1", "100", "100", "当前票号必须小于结束号码"},
        {"1", "100", "1", "当前票号必须大于开始号码"},
        {"9", "9999999999", " 50", ""},
    };
    for (const auto& one : cases) {
        QString refusal;
        try {
            check_book_numbers(one.first, one.last, one.current);
        } catch (const Refusal& refused) {
            refusal = refused.text();
        }
        EXPECT_EQ(refusal, one.refusal);
    }
}

TEST(BookNumbers, are_stored_with_seven_or_eight_digits_at_least) {
    const struct {
        QString typed, on_a_receipt, in_a_book, after;
    } cases[] = {
        {" 42 ", "0000042", "00000042", "0000043"},
        {"00000001", "0000001", "00000001", "0000002"},
        {"0000099", "0000099", "00000099", "0000100"},
        {"9999999", "9999999", "09999999", "10000000"},
        {"123456789", "123456789", "123456789", "123456790"},
        {"0000000007", "0000007", "00000007", "0000008"},
        {"A-7", "A-7", "A-7", ""},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(receipt_number(one.typed), one.on_a_receipt) << one.typed;
        EXPECT_EQ(book_number(one.typed), one.in_a_book) << one.typed;
        if (!one.after.isEmpty()) {
            EXPECT_EQ(number_after(receipt_number(one.typed)), one.after) << one.typed;
        }
    }
}

// The cashier's own book is the register's only one at first.
class BookRegister : public SalesOffice {
protected:
    BookRegister() { sit_down(cashier); }
    void TearDown() override { expect_invariants(); }

    void start_issue() {
        desk.open("w_cw_pjly");
        desk.click("个人领用");
        desk.fill("dw_4", "李静");
        desk.click("新增");
        desk.fill("dw_1", {{"fds_kshm", "101"}, {"fds_jshm", "200"}});
    }

    static QStringList books() {
        return sqlca.texts(R"(
            select right(fds_lybm, 4) || ' ' || fds_dqph || '-' || fds_jshm || ' ' || fdb_qybs from tb_cw_sjglb
            where fdb_scbs = 0 order by fds_lybm
        )"_sql);
    }
};

DB_TEST_F(BookRegister, a_book_is_issued_enabled_stopped_and_returned) {
    start_issue();
    desk.click("确定");
    desk.see("保存成功！");
    // The dialog stays open on the book as it is stored.
    const QString shown = desk.shown("dw_1", "fds_kshm") + '-' + desk.shown("dw_1", "fds_jshm");
    EXPECT_EQ(shown, "00000101-00000200");
    EXPECT_EQ(sqlca.value("select fds_kshm || '-' || fds_jshm from tb_cw_sjglb where fds_lybh = ?"_sql(
                  desk.shown("dw_1", "fds_lybh"))),
              shown);
    desk.click("退出");
    desk.click("票据启用");
    desk.see("该票据号已经启用！");

    desk.select("dw_2", 2);
    desk.click("票据启用");
    EXPECT_EQ(desk.text("st_sjh"), "已启用票据号：0000001-0000100");
    desk.click("确定");
    desk.see("启用成功！");
    // The dialog stays on the book as stored, which is now the one in use.
    EXPECT_EQ(desk.text("st_sjh"), "已启用票据号：00000101-00000200");
    desk.run([&] { EXPECT_FALSE(desk.grid("dw_1").modified()); });
    desk.close();
    EXPECT_THAT(books(), ElementsAre("0001 0000001-0000100 0", "0002 00000101-00000200 1"));
    EXPECT_EQ(book_in_use(bill_type::receipt)->next_number, "0000101");

    desk.click("票据停用");
    desk.answer("您确实要停用该票据号么？", Answer::yes);
    EXPECT_THROW(book_in_use(bill_type::receipt), Refusal);
    desk.click("票据退还");
    desk.answer("您确实要退还该票据号么？", Answer::yes);
    EXPECT_THAT(desk.column("dw_2", "fds_kshm"), ElementsAre("0000001"));
}

// A book whose commit went unanswered and was kept: the next 确定 is told so, and the dialog shows the book as stored,
// as after its save, and the register lists it once.
DB_TEST_F(BookRegister, a_book_whose_commit_went_unanswered_and_was_kept_is_shown_as_stored) {
    start_issue();
    save_found_kept("确定", true);
    EXPECT_EQ(desk.shown("dw_1", "fds_kshm") + '-' + desk.shown("dw_1", "fds_jshm"), "00000101-00000200");
    desk.run([&] { EXPECT_FALSE(desk.grid("dw_1").modified()); });
    desk.click("退出");
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_THAT(desk.column("dw_2", "fds_kshm"), ElementsAre("0000001", "00000101"));
    EXPECT_THAT(books(), ElementsAre("0001 0000001-0000100 1", "0002 00000101-00000200 0"));
}

// Where the database lets two books of a holder be in use at once, enabling shows what both span, and stops both.
DB_TEST_F(BookRegister, enabling_shows_what_every_book_in_use_spans) {
    sqlca.execute("drop index cw_sjglb_enabled_once"_sql);
    sample::add_receipt_book(cashier, 100, 201);
    const QString chosen = sample::add_receipt_book(cashier, 100, 301);
    sqlca.update("tb_cw_sjglb", {{"fdb_qybs", 0}}, "fds_lybm = ?"_sql(chosen));
    desk.open("w_cw_pjly");
    desk.select("dw_2", 3);
    desk.click("票据启用");
    EXPECT_EQ(desk.text("st_sjh"), "已启用票据号：0000001-0000300");
    desk.click("确定");
    desk.see("启用成功！");
    desk.close();
    EXPECT_THAT(books(), ElementsAre("0001 0000001-0000100 0", "0002 0000201-0000300 0", "0003 0000301-0000400 1"));
}

DB_TEST_F(BookRegister, a_department_book_serves_once_the_site_says_so) {
    desk.open("w_cw_pjly");
    desk.click("新增");
    desk.see("请先选择领用方！");
    desk.fill("dw_3", "财务部");
    desk.click("发票");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_kshm", "501"}, {"fds_jshm", "600"}});
    const QString taken_meanwhile = wf_getlybm();
    sqlca.insert("tb_cw_sjglb", {{"fds_lybm", taken_meanwhile}});
    desk.click("确定");
    desk.see("保存成功！");
    desk.click("退出");
    enable_book(code_after(taken_meanwhile, 4), get_datetime());
    EXPECT_THROW(book_in_use(bill_type::invoice), Refusal);

    desk.fill("dw_1", {{"fds_sjdy", "部门一单"}});
    desk.click("保存");
    desk.see("保存成功!");
    EXPECT_EQ(book_in_use(bill_type::invoice)->next_number, "0000501");
}

DB_TEST_F(BookRegister, the_old_book_stays_enabled_when_the_new_one_cannot_be) {
    const QString book = wf_getlybm();
    sqlca.insert("tb_cw_sjglb", {{"fds_lybm", book}, {"fds_lyr", cashier}, {"fds_pjlx", bill_type::receipt}});
    const DateTime now = get_datetime();
    sqlca.fail_statement(4); // after the begin, the reading and the stop
    EXPECT_THROW(enable_book(book, now), Refusal);
    EXPECT_EQ(book_in_use(bill_type::receipt)->next_number, "0000001");
}

DB_TEST_F(BookRegister, a_number_that_another_desk_advanced_is_kept) {
    const QString book = wf_getlybm();
    start_issue();
    desk.click("确定");
    desk.see("保存成功！");
    advance_book({.code = book, .first = "0000001", .last = "9999999"}, "0000101");
    desk.fill("dw_1", {{"fds_jshm", "300"}});
    for (int twice = 0; twice < 2; ++twice) {
        desk.click("确定");
        desk.see("保存成功！");
    }
    desk.click("退出");
    EXPECT_EQ(books().last(), "0002 0000102-00000300 0");

    desk.select("dw_2", 2);
    desk.click("票据修改");
    desk.fill("dw_1", {{"fds_jshm", "400"}});
    advance_book({.code = book, .first = "0000001", .last = "9999999"}, "0000102");
    desk.click("确定");
    desk.see("当前票号已经变动，请核对后再保存！");
    desk.click("确定");
    desk.see("保存成功！");
    EXPECT_EQ(books().last(), "0002 00000103-00000400 0");
}

// The clock's zone that a case sets is put back and read again however the case ends, so that no later test keeps it.
TEST(TimeZoneSetting, is_undone_however_its_scope_ends) {
    const auto offset = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return local.tm_gmtoff / 3600;
    };
    const TimeZoneSetting behind("Etc/GMT+3");
    EXPECT_EQ(offset(), -3);
    try {
        const TimeZoneSetting ahead("Etc/GMT-12");
        EXPECT_EQ(offset(), 12);
        throw Error("the case failed");
    } catch (const Error&) {
    }
    EXPECT_EQ(qgetenv("TZ"), "Etc/GMT+3");
    EXPECT_EQ(offset(), -3);
}

DB_TEST_F(BookRegister, a_book_is_issued_by_the_server_s_clock) {
    // The desk's clock runs twelve hours ahead of a server's, which keeps its own time zone; a standalone office's
    // clock is the desk's.
    std::optional<TimeZoneSetting> ahead(std::in_place, "Etc/GMT-12");
    start_issue();
    desk.click("确定");
    desk.see("保存成功！");
    desk.click("退出");
    const DateTime server = get_datetime();
    ahead.reset();
    const auto issued = sqlca.value("select max(fdd_lryr) from tb_cw_sjglb"_sql).datetime();
    ASSERT_TRUE(issued.has_value());
    EXPECT_LT(std::abs(issued->seconds() - server.seconds()), 600);
}

} // namespace
