#include "framework/parameters.h"
#include "functions/server.h"
#include "platform/db/watch.h"
#include "platform/runtime/actions.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"
#include "system/reports/report_sheet.h"

namespace {

// A sale paid by instalments ten days ago: 30% due three days ago, then 30%, 30% and 10% every 90 days.
class Arrears : public SalesOffice {
protected:
    Arrears() {
        add_sale(add_customer(), unit(1), {.mode = purchase_mode::instalments, .day = f_getsysdate().addDays(-10)});
        desk.open("w_report_qkcs", ReportEntry{.code = "000038", .definition = "d_cw_qkcs", .name = "欠款催收表"});
    }

    // The due days listed, as days from today.
    std::string listed() {
        desk.click("刷新");
        QStringList days;
        for (const Value& due : desk.grid("dw_1").column_values("v_cw_qkmxb_fdd_ysrq"))
            days << QString::number(f_getsysdate().daysTo(due.date()));
        return days.join(' ').toStdString();
    }
};

DB_TEST_F(Arrears, the_days_ahead_and_the_fees_choose_the_lines) {
    const struct {
        const char* days;
        const char* expected;
    } ahead[] = {{"", "-3"}, {"0", "-3"}, {"-5", "-3"}, {"abc", "-3"}, {"87", "-3 87"}, {"400", "-3 87 177 267"}};
    for (const auto& [days, expected] : ahead) {
        desk.fill("uo_5", days);
        EXPECT_EQ(listed(), expected) << days;
    }

    desk.click("所有费用");
    desk.click("刷新");
    desk.see("请至少选择一种费用！");
    const QString instalment =
        sqlca
            .value(
                "select fds_ejfybm from tb_xs_fksjb where fdd_ysrq > ? order by fds_sjbm limit 1"_sql(f_getsysdate()))
            .text();
    desk.click(instalment == fee::instalment ? "分期款" : "首期款");
    EXPECT_EQ(listed(), instalment == fee::instalment ? "87 177 267" : "-3");
    desk.click("其它");
    EXPECT_EQ(listed(), instalment == fee::instalment ? "87 177 267" : "-3") << "其它 leaves out the fees not ticked";
    desk.click("所有费用");
    EXPECT_EQ(listed(), "-3 87 177 267");
}

// The report has no command on Alt+F: the key types nothing into 催款天数, which lists as it did.
DB_TEST_F(Arrears, an_alt_key_that_nothing_answers_types_nothing_into_the_days_ahead) {
    desk.fill("uo_5", "87");
    desk.press(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(desk.text("uo_5"), "87");
    EXPECT_EQ(listed(), "-3 87");
}

} // namespace

namespace {

class DunningLetter : public SalesOffice {};

// One letter for the sale, counting its lines, dated by the server's day, which is read before the letters paint: no
// painting waits for the server.
DB_TEST_F(DunningLetter, is_dated_by_the_server_and_counts_the_lines_owed) {
    add_sale(add_customer(), unit(1), {.mode = purchase_mode::instalments, .day = f_getsysdate().addDays(-10)});
    int in_paintings = 0;
    db::watch.before = [&in_paintings] { in_paintings += is_painting_now(); };
    const auto unwatched = qScopeGuard([] { db::watch = {}; });
    desk.open("w_report_qkcs", ReportEntry{.code = "000039", .definition = "d_cw_ckd_print", .name = "催款通知单"});
    desk.fill("uo_5", "400");
    desk.click("刷新");
    desk.run([this] { desk.window()->repaint(); });
    EXPECT_EQ(in_paintings, 0);
    ASSERT_EQ(desk.grid("dw_1").row_count(), 4);
    const DataRow first = desk.grid("dw_1").row(1);
    EXPECT_EQ(first["compute_10"].text(), "催款日期：" + f_getsysdate().toString(Qt::ISODate));
    EXPECT_EQ(first["items"].text(), "4项");
    EXPECT_EQ(first["owed"].number(), Decimal(1000000));
    desk.click("打印");
    desk.click("确定");
    EXPECT_THAT(Pdf(desk.printed().last()).text().split('\n'), testing::Contains(QString("尊敬的张三 先生/女士")));
}

} // namespace

namespace {

class OwnArrears : public SalesOffice {};

// A salesperson limited to his own records is shown what his sales and his customers' memberships owe, whoever entered
// the membership, and nothing of anyone else's.
DB_TEST_F(OwnArrears, are_those_of_his_deals_and_memberships_alone) {
    const QString limited =
        sample::add_operator("XS09", "周明", sample::rights_under({"04"}), {{"fdb_xsy", 1}, {"fdb_ckqx", 1}});
    sample::grant_project(limited, project);
    const QString his = add_customer("李四", {{"fds_ywy", limited}}), others = add_customer("张三");
    const QString sale = add_sale(his, unit(1), {.more = {{"fds_xsybm", limited}}});
    add_sale(others, unit(2));
    for (const auto& [customer, membership] : {std::pair<QString, QString>{his, "B000000001"}, {others, "B000000002"}})
        sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", membership},
                                     {"fds_khbm", customer},
                                     {"fdn_hykh", membership.right(2)},
                                     {"fdd_rhrq", f_getsysdate()},
                                     {"fdn_rhfy", 3000},
                                     {"fds_czybm", salesperson}});
    sit_down(limited);
    desk.open("w_report_qkcs", ReportEntry{.code = "000038", .definition = "d_cw_qkcs", .name = "欠款催收表"});
    desk.fill("uo_5", "30");
    desk.click("刷新");
    QStringList deals;
    for (const Value& deal : desk.grid("dw_1").column_values("v_cw_qkmxb_fds_djbh"))
        deals << deal.text();
    deals.removeDuplicates();
    EXPECT_THAT(deals, testing::UnorderedElementsAre(sale, "B000000001"));
    EXPECT_THAT(desk.grid("dw_1").column_values("tb_kh_khzlb_fds_khmc"), testing::Each(Value("李四")));
}

} // namespace
