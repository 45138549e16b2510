#include "finance/books/receipt_book.h"
#include "framework/report_list.h"
#include "functions/server.h"
#include "samples/records.h"
#include "samples/whole_office.h"
#include "support/desk/desk.h"
#include "support/engines/engines.h"
#include "support/invariants/invariants.h"

DB_TEST(SampleOffice, is_mostly_sold_keeps_the_invariants_and_is_never_made_twice) {
    EXPECT_THAT(sample::make_office(0), testing::IsEmpty());
    sample::make_office(100);

    const auto units = [](const Sql& which) {
        return sqlca.value("select count(*) from tb_zl_fczlb where {}"_sql(which)).integer();
    };
    EXPECT_NEAR(units("fds_fczt <> '0'"_sql), 70, 12);
    expect_invariants();
    // Its books are those that its windows can issue: the cashier takes the money from his, and the super user, who
    // can hold none, is told who takes it.
    const auto next_receipt = [](const QString& number) {
        sample::sit_down(sqlca.value("select fds_czybm from tb_gy_czyb where fds_czybh = ?"_sql(number)).text());
        try {
            return book_in_use(bill_type::receipt).value().next_number;
        } catch (const Refusal& refusal) {
            return refusal.text() + '\n' + refusal.detail;
        }
    };
    EXPECT_EQ(next_receipt("ADMIN"),
              "请先启用票据后再打印收据！\n收款的须是个人领用了票据的职员：在“票据领退”中为他个人领用一本"
              "并启用。超级用户不能领用票据。");
    EXPECT_TRUE(number_below("0000001", next_receipt("CW01")));
    // And they are numbered as the issue entry numbers a book: the site, the year and a serial, shown as they stand.
    const auto books = sqlca.rows("select fds_lybm, fds_lybh from tb_cw_sjglb order by fds_lybm"_sql);
    ASSERT_EQ(books.size(), 1u);
    EXPECT_EQ(books[0]["fds_lybm"].text(), "001" + f_getsysdate().toString("yyyy") + "0001");
    EXPECT_EQ(books[0]["fds_lybh"].text(), books[0]["fds_lybm"].text());

    EXPECT_THROW(sample::make_office(10), Error);
    EXPECT_EQ(units({}), 100);
}

// A sale makes its buyer 意向客户 and only a signed one 成交客户, as the sale window and the contract entry store it;
// the reservation that a sale took over gives no more than that. One whose only sale was refunded is 历史客户.
DB_TEST(SampleOffice, its_buyers_stand_as_their_sales_leave_them) {
    sample::make_office(300);
    const auto states = sqlca.rows(R"(
        select s.fds_xszt, s.fds_gmfs, k.fds_zt from tb_xs_xsdjb s join tb_kh_khzlb k on k.fds_khbm = s.fds_khbm
        where s.fdb_scbs = 0 group by s.fds_xszt, s.fds_gmfs, k.fds_zt order by s.fds_xszt, s.fds_gmfs, k.fds_zt
    )"_sql);
    QStringList shown;
    for (const Record& state : states)
        shown << state["fds_xszt"].text() + ' ' + state["fds_gmfs"].text() + ' ' + state["fds_zt"].text();
    EXPECT_EQ(shown.join(", "), "0 签约 3, 0 预定 2, 0 预订 2, 1 签约 4");
}

// The sales manager lists the office's reports, and the salesperson, who is given his by the office, none.
DB_TEST(SampleOffice, its_manager_lists_the_reports) {
    sample::make_office(20);
    Desk desk;
    const auto listed = [&](const QString& number, const QString& category) {
        sample::sit_down(sqlca.value("select fds_czybm from tb_gy_czyb where fds_czybh = ?"_sql(number)).text());
        desk.open("w_rept_bbll", ReportListRequest{.category = category});
        const QStringList names = desk.column("dw_1", "fds_bbmc");
        desk.close();
        return names;
    };
    EXPECT_THAT(listed("JL01", "综合报表"), testing::Contains("项目销售汇总表"));
    EXPECT_THAT(listed("JL01", "财务管理"), testing::Contains("收款明细表"));
    EXPECT_THAT(listed("XS01", "财务管理"), testing::IsEmpty());
}
