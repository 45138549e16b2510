#include "finance/cashier/receipts.h"
#include "finance/cashier/w_cw_sjxz.h"
#include "functions/server.h"
#include "platform/files/document.h"
#include "platform/files/file.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/workpath.h"
#include "platform/views/grid/hint.h"
#include "platform/views/grid/table.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"

#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::Eq;
using testing::HasSubstr;
using testing::Not;

namespace {

class CashierDesk : public SalesOffice {
protected:
    CashierDesk() { sit_down(cashier); }
    void TearDown() override { expect_invariants(); }

    void find(const QString& kind) {
        desk.open("w_cw_cwsk");
        desk.click(kind);
        desk.click("查找");
    }

    void start_receipt(const QString& command = "收据收款") {
        desk.double_click("dw_2", 1, "fdn_sqje");
        desk.click(command);
    }

    void save() {
        desk.click("保存");
        desk.see("收据保存成功！");
    }

    std::string last_print() const { return Pdf(desk.printed().last()).text().remove(' ').toStdString(); }
    // From the window of a form.
    std::string print_shown() {
        desk.click("打印");
        desk.press(Qt::Key_Return);
        desk.click("退出");
        return last_print();
    }
    QString first_paid() const { return desk.grid("dw_2").row(1)["fdn_yfje"].text(); }

    const QString customer = add_customer("张三", {{"fds_zjh", "330102199001011234"}});
    const QString sale = add_sale(customer, unit(1), {.mode = purchase_mode::instalments});
};

// 本次付款 left empty or 0 is refused, from the sale as at the cash desk, with the cursor open in the first 本次付款
// that takes money, where the figure typed next lands: not on a line already paid, nor on the one that held the 0.
DB_TEST_F(CashierDesk, a_receipt_without_an_amount_leaves_the_cursor_in_the_first_amount_that_can_take_it) {
    add_receipt(sale, 300000);
    const struct {
        const QString& who;
        const char *window, *kind, *button, *schedule;
    } ways[] = {{salesperson, "w_xs_xsdj", "", "财务收款", "dw_5"}, {cashier, "w_cw_cwsk", "销售", "收据收款", "dw_2"}};
    for (const auto& way : ways)
        for (const QString typed : {"", "0"}) {
            SCOPED_TRACE(QString("%1 %2").arg(way.window, typed).toStdString());
            sit_down(way.who);
            desk.open(way.window);
            if (*way.kind)
                desk.click(way.kind);
            desk.click("查找");
            const QString schedule = way.schedule;
            if (!typed.isEmpty()) {
                desk.select(schedule, 3, "fdn_bcfkje");
                desk.fill(schedule, {{"fdn_bcfkje", typed}});
            }
            desk.click(way.button);
            desk.see("请先输入本次付款金额！");
            EXPECT_EQ(desk.focused(), schedule + ".fdn_bcfkje");
            EXPECT_EQ(desk.grid(schedule).current_row(), 2);
            desk.type("500");
            desk.press(Qt::Key_Tab);
            EXPECT_EQ(desk.grid(schedule).row(2)["fdn_bcfkje"], 500);
            desk.run([&] { desk.window()->close_with(null); });
        }
}

// From 查找 the cashier comes to the first amount owed, and from it to 收据收款, by as many Tabs for a sale of four
// lines with the first paid and a reservation beside it as for one of a single line with none.
DB_TEST_F(CashierDesk, tab_leads_from_the_search_to_the_amount_and_on_to_the_receipt_alike_for_every_sale) {
    add_reservation(customer);
    add_receipt(sale, 300000);
    add_sale(add_customer("李四"), unit(2));
    find("销售");
    const auto presses_to = [&](const QString& place) {
        for (int pressed = 1; pressed <= 30; ++pressed) {
            desk.press(Qt::Key_Tab);
            if (desk.focused() == place)
                return pressed;
        }
        return 0;
    };
    std::vector<std::pair<int, int>> ways;
    for (const auto& [row, first_owed] : {std::pair{1, 2}, {2, 1}}) {
        desk.select("dw_1", row);
        desk.run([&] { desk.control<QWidget>("cb_3").setFocus(Qt::TabFocusReason); });
        const int to_amount = presses_to("dw_2.fdn_bcfkje");
        desk.type("100");
        ways.emplace_back(to_amount, presses_to("cb_1"));
        EXPECT_EQ(desk.grid("dw_2").row(first_owed)["fdn_bcfkje"], 100) << row;
    }
    EXPECT_GT(ways[0].first, 0);
    EXPECT_EQ(ways[0], ways[1]);
    EXPECT_EQ(ways[0].second, 1);
}

// F1 says where Tab takes the cashier from 本次付款: to the button that it reaches, where the general page says that
// Tab goes on to the next cell of a grid.
DB_TEST_F(CashierDesk, f1_says_where_tab_goes_from_the_amount) {
    find("销售");
    desk.select("dw_2", 1, "fdn_bcfkje");
    ASSERT_EQ(desk.focused(), "dw_2.fdn_bcfkje");
    desk.press(Qt::Key_Tab);
    const QString reached = desk.text(desk.focused());
    desk.press(Qt::Key_F1);
    ASSERT_EQ(desk.window_class(), "w_help");
    const QStringList lines = desk.text("mle_page").split('\n');
    const auto about_tab = std::ranges::find_if(
        lines, [](const QString& line) { return line.contains("Tab") && line.contains("本次付款"); });
    ASSERT_NE(about_tab, lines.end());
    EXPECT_THAT(about_tab->toStdString(), HasSubstr(reached.toStdString()));
    desk.close();
}

// 入会, 预约 and 销售 choose the kind of deal that is searched, one of them at a time: they are one stop of Tab, the
// one chosen, from which the arrows choose the next or the one before and Tab goes on to the name sought, whichever is
// chosen. The list that has the keyboard frames its current row.
DB_TEST_F(CashierDesk, the_kinds_of_deal_are_one_stop_of_tab_and_the_arrows_choose_among_them) {
    desk.open("w_cw_cwsk");
    const QStringList kinds{"uo_2", "uo_3", "uo_4"};
    const auto chosen = [&] {
        QStringList checked;
        for (const QString& kind : kinds)
            if (desk.control<QRadioButton>(kind).isChecked())
                checked << kind;
        return checked;
    };
    for (const QString& kind : kinds) {
        SCOPED_TRACE(kind.toStdString());
        desk.click(desk.control<QRadioButton>(kind));
        desk.run([&] { desk.control<QWidget>("uo_5").setFocus(Qt::TabFocusReason); });
        const QStringList round = desk.tab_round();
        QStringList stops;
        for (const QString& stop : round)
            if (kinds.contains(stop))
                stops << stop;
        EXPECT_THAT(stops, ElementsAre(kind));
        EXPECT_EQ(round.last(), kind) << "from which Tab goes on to the name sought";
    }
    desk.run([&] { desk.control<QWidget>("uo_4").setFocus(Qt::TabFocusReason); });
    desk.press(Qt::Key_Left);
    EXPECT_EQ(desk.focused(), "uo_3");
    EXPECT_THAT(chosen(), ElementsAre("uo_3"));
    desk.press(Qt::Key_Right);
    desk.press(Qt::Key_Right);
    EXPECT_THAT(chosen(), ElementsAre("uo_2")) << "round from the last to the first";

    desk.click(desk.control<QRadioButton>("uo_4"));
    desk.click("查找");
    DataWindow& deals = desk.control<DataWindow>("dw_1");
    ASSERT_GT(deals.row_count(), 0);
    // Along the top of the row, over the ground of its cell, on which nothing else is drawn there.
    const QRect cell = deals.cell_rect(deals.current(), "tb_zl_fczlb_fds_fjh");
    ASSERT_FALSE(cell.isNull());
    const auto framed = [&](const QString& keyboard_in) {
        desk.run([&] { desk.control<QWidget>(keyboard_in).setFocus(Qt::TabFocusReason); });
        const QImage seen = deals.grab().toImage();
        return seen.pixel(cell.left() + 2, cell.top()) != seen.pixel(cell.left() + 2, cell.top() + 3);
    };
    EXPECT_TRUE(framed("dw_1"));
    EXPECT_FALSE(framed("uo_5"));
}

DB_TEST_F(CashierDesk, a_payment_is_split_saved_printed_and_refunded) {
    add_reservation(customer);
    find("销售");
    EXPECT_THAT(desk.column("dw_3", "fds_lxmc"), ElementsAre("预约"));
    desk.select("dw_2", 2, "fdn_bcfkje");
    desk.fill("dw_2", {{"fdn_bcfkje", "5000"}});
    start_receipt();
    EXPECT_EQ(desk.text("uo_1"), "0000001");
    EXPECT_EQ(desk.text("uo_5"), "305,000.00");

    desk.click("结算方式删除"); // a line's first settlement stays
    desk.fill("dw_1", {{"fdn_jsje", "0"}});
    desk.see("结算金额必须大于零，请检查！");
    desk.fill("dw_1", {{"fdn_jsje", "100000"}});
    EXPECT_EQ(desk.text("uo_5"), "105,000.00") << "what is received follows the settlements";
    desk.click("结算方式增加");
    EXPECT_EQ(desk.text("uo_5"), "305,000.00");
    desk.click("结算方式删除");
    EXPECT_EQ(desk.text("uo_5"), "105,000.00");
    desk.select("dw_1", 1);
    desk.click("结算方式增加");
    desk.click("保存");
    desk.see("请输入结算方式！");
    desk.fill("dw_1", {{"fds_jsfs", "现金"}});
    desk.see("该结算方式已经存在，不能重复选择！");
    desk.fill("dw_1", {{"fds_jsfs", "支票"}, {"fds_pzh", "ZP88"}});
    EXPECT_FALSE(desk.can_click("打印"));
    desk.fill("uo_1", " 50 "); // over the book's proposal
    desk.fill("uo_2", "2026-02-28");
    save();
    EXPECT_FALSE(desk.can_click("保存"));
    desk.click("打印");
    EXPECT_THAT(last_print(),
                AllOf(HasSubstr("收款收据"), HasSubstr("叁拾万伍仟元整"), HasSubstr("ZP88"), Not(HasSubstr("共1页"))));
    EXPECT_FALSE(desk.can_click("打印"));
    desk.close();
    EXPECT_EQ(desk.shown("dw_5", "fds_jszy"), "现金105000.00、支票200000.00");
    EXPECT_EQ(desk.shown("dw_5", "fds_sjh"), "0000050");
    // The receipts' line of totals, as the cashier reads it below them.
    QString totals;
    desk.run([&] { totals = painted_totals(desk.grid("dw_5")); });
    EXPECT_EQ(totals, "小计305,000.00");
    EXPECT_EQ(book_in_use(bill_type::receipt)->next_number, "0000051");
    EXPECT_EQ(first_paid(), "300000");

    desk.click("退款处理");
    EXPECT_EQ(desk.text("uo_5"), "-305,000.00");
    desk.fill("uo_2", "2026-02-30");
    desk.click("确定");
    desk.see("“2026-02-30”不是有效的日期！");
    EXPECT_EQ(desk.text("uo_2"), "2026-02-30");
    desk.fill("uo_2", "");
    desk.click("确定");
    desk.see("请输入正确的退款日期！");
    desk.fill("uo_2", "2026-02-27");
    desk.click("确定");
    EXPECT_EQ(desk.read_box(), "退款收据主单保存失败！\n退款日期不能早于收款日期！");
    desk.fill("uo_2", "2026-02-28");
    desk.fill("ddlb_2", "银行转账");
    desk.click("确定");
    EXPECT_EQ(desk.shown("dw_5", "fdd_sfrq"), "2026-02-28");
    EXPECT_EQ(desk.shown("dw_5", "fds_jszy"), "银行转账-305000.00");
    EXPECT_EQ(first_paid(), "0");
    desk.click("收据查看");
    EXPECT_THAT(print_shown(), AllOf(HasSubstr("负叁拾万伍仟元整"), HasSubstr("银行转账"), Not(HasSubstr("转账、"))));
    EXPECT_THAT(sqlca.texts("select distinct fds_jsfs from tb_cw_jsmxb where fdn_jsje < 0"_sql), ElementsAre("020004"));

    desk.click("收据作废");
    desk.see("该收据已经退费，请检查！");
    desk.select("dw_5", 1);
    desk.click("退款处理");
    desk.see("该收据已经退费或作废，请检查！");
}

// A receipt's commit went unanswered, and the next 保存 finds that it went through: the cashier reads that it is saved,
// and her window shows the money taken without her finding the deal again, so that nothing offers to take it twice.
DB_TEST_F(CashierDesk, a_receipt_whose_commit_went_unanswered_and_was_kept_is_told_and_shown_as_saved) {
    find("销售");
    start_receipt();
    sqlca.doubt_next_commit();
    desk.click("保存");
    EXPECT_EQ(desk.read_box(),
              "无法确定是否已经保存！\n保存时与数据库服务器的连接中断，无法确定是否已保存，请先查询核对。");
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。");
    EXPECT_FALSE(desk.can_click("保存"));
    EXPECT_TRUE(desk.can_click("打印"));
    desk.click("退出");
    EXPECT_THAT(desk.column("dw_5", "fds_sjh"), ElementsAre("0000001"));
    EXPECT_EQ(first_paid(), "300000");
    desk.click("收据收款");
    desk.see("请先输入本次付款金额！");
    EXPECT_EQ(sqlca.value("select count(*) from tb_cw_skzd"_sql), Value(1));
}

// A refund's commit went unanswered, and the next 确定 finds that it went through: the cashier reads that it is saved,
// the refund closes as after its save, and her window lists it, so that nothing offers to refund the receipt again.
DB_TEST_F(CashierDesk, a_refund_whose_commit_went_unanswered_and_was_kept_closes_as_saved) {
    find("销售");
    start_receipt();
    save();
    desk.click("退出");
    desk.click("退款处理");
    save_found_kept("确定", true);
    EXPECT_EQ(desk.window_class(), "w_cw_cwsk");
    EXPECT_THAT(desk.column("dw_5", "fdn_skje"), ElementsAre("300,000.00", "-300,000.00"));
    EXPECT_EQ(first_paid(), "0");
    EXPECT_EQ(sqlca.value("select count(*) from tb_cw_skzd where fdn_skje < 0"_sql), Value(1));
}

// A refund's commit went unanswered, and the next 确定 finds that it never reached the server: the cashier reads that
// it is not saved, and that 确定 does nothing more. The refund is still on its form, and the 确定 after it stores it
// once.
DB_TEST_F(CashierDesk, a_refund_whose_commit_went_unanswered_and_was_not_kept_is_told_so_and_stored_at_the_next_try) {
    const auto refunds = [] { return sqlca.value("select count(*) from tb_cw_skzd where fdn_skje < 0"_sql); };
    find("销售");
    start_receipt();
    save();
    desk.click("退出");
    desk.click("退款处理");
    sqlca.doubt_next_commit(0, db::Outcome::rolled_back);
    desk.click("确定");
    EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
    desk.click("确定");
    EXPECT_EQ(desk.read_box(), "保存失败！\n保存时与数据库服务器的连接中断，数据没有保存，请重新保存。");
    EXPECT_EQ(desk.window_class(), "w_cw_tklr");
    EXPECT_EQ(refunds(), Value(0));
    desk.click("确定");
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_EQ(desk.window_class(), "w_cw_cwsk");
    EXPECT_THAT(desk.column("dw_5", "fdn_skje"), ElementsAre("300,000.00", "-300,000.00"));
    EXPECT_EQ(refunds(), Value(1));
}

// After a receipt whose commit went unanswered and was kept, the cashier is told of it as soon as the server can say:
// what she changed since in that receipt is not saved, and she is told so. Where the receipt was left before the
// server could say, the receipt that she then began of the same schedule, which took that one's amount again, is
// closed once it is known, and the schedule shows what is paid: the money is taken once.
DB_TEST_F(CashierDesk, the_save_after_a_receipt_found_kept_is_told_its_own_outcome) {
    add_sale(add_customer("李四"), unit(2), {.mode = purchase_mode::instalments});
    const auto take_from = [&](const QString& buyer, int line) {
        desk.fill("uo_5", buyer);
        desk.click("查找");
        desk.double_click("dw_2", line, "fdn_sqje");
        desk.click("收据收款");
    };
    const auto save_unanswered = [&](int unanswered) {
        sqlca.doubt_next_commit(unanswered);
        desk.click("保存");
        EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
    };
    find("销售");
    take_from("张三", 1);
    save_unanswered(0);
    // Typed in the box that kept the keyboard, which asks nothing of the program.
    desk.run([this] { desk.control<QLineEdit>("uo_6").setText("改过的备注"); });
    desk.click("保存");
    EXPECT_EQ(desk.read_box(),
              "修改没有保存！\n连接中断时的那次保存已经成功，之后的修改没有保存，请查询核对后重新输入。");
    desk.click("退出");
    EXPECT_THAT(sqlca.texts("select fds_bz from tb_cw_skzd"_sql), ElementsAre(""));

    take_from("李四", 1);
    save_unanswered(1);
    desk.click("退出");
    desk.double_click("dw_2", 2, "fdn_sqje");
    desk.click("收据收款");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 2);
    desk.click("保存");
    EXPECT_THAT(desk.read_box().toStdString(),
                testing::EndsWith("无法确定连接中断时的那次保存是否已经成功，这次的数据没有保存，请稍后重新保存。"));
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "连接中断时的那次保存已经成功！\n请先查询核对，不要重复输入那次的数据。"
                               "那次保存的窗口中之后的修改没有保存，请重新输入。");
    EXPECT_EQ(desk.window_class(), "w_cw_cwsk");
    EXPECT_EQ(desk.grid("dw_2").row(1)["fdn_yfje"].number(), desk.grid("dw_2").row(1)["fdn_ysje"].number());
    EXPECT_EQ(desk.grid("dw_2").row(2)["fdn_bcfkje"].number(), 0);
    desk.double_click("dw_2", 2, "fdn_sqje");
    desk.click("收据收款");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 1);
    save();
    desk.click("退出");
    EXPECT_EQ(sqlca.value("select count(*) from tb_cw_skzd"_sql), Value(3));
    for (const int line : {1, 2})
        EXPECT_EQ(desk.grid("dw_2").row(line)["fdn_yfje"].number(), desk.grid("dw_2").row(line)["fdn_ysje"].number());
    EXPECT_EQ(sqlca.value("select sum(fdn_skje) from tb_cw_skzd"_sql).number(),
              sqlca.value("select sum(fdn_yfje) from tb_xs_fksjb"_sql).number());
}

// A receipt refused for what it says has drawn no serial when the cashier leaves it: the next receipt takes that one.
DB_TEST_F(CashierDesk, a_receipt_refused_and_left_leaves_its_serial_to_the_next) {
    find("销售");
    start_receipt();
    desk.fill("uo_1", "");
    desk.click("保存");
    desk.see("请先输入收据号！");
    desk.close();
    start_receipt();
    save();
    EXPECT_THAT(sqlca.texts("select fds_sklsh from tb_cw_skzd"_sql), ElementsAre("E000000001"));
}

DB_TEST_F(CashierDesk, earnest_money_and_entry_fees_are_taken_and_voided) {
    add_reservation(customer);
    sqlca.insert("tb_kh_rhdjb",
                 {{"fds_hybm", "B000000001"}, {"fds_khbm", customer}, {"fdn_hykh", "VIP8"}, {"fdn_rhfy", 200}});
    for (const QString kind : {"入会", "预约"}) {
        find(kind);
        EXPECT_EQ(desk.grid("dw_5").row_count(), 0);
        start_receipt();
        save();
        desk.click("退出");
    }
    EXPECT_EQ(
        sqlca.row("select fds_sklx, fds_fjh, fdn_skje, fds_xsybm from tb_cw_skzd order by fds_sklsh"_sql)->values(),
        (Values{"B", "VIP8", 200, salesperson}));
    EXPECT_EQ(first_paid(), "20000");

    desk.click("收据作废");
    desk.answer("你确定要将0000002收据作废吗？", Answer::yes);
    EXPECT_EQ(first_paid(), "0");
    EXPECT_EQ(sqlca.value("select fds_jszy from tb_cw_skzd where fds_sjzt = '2'"_sql), Value("现金-20000.00"))
        << "a void says what it takes back, as a refund does";
    desk.click("收据作废");
    desk.see("请先选择作废收据！");
}

// What 财务收款 offers to take on a reservation's 诚意金 is what the reminders count as owed: the earnest money until a
// sale takes the reservation over, cancelled or not, whatever became of the money since.
DB_TEST_F(CashierDesk, the_earnest_money_offered_is_what_the_reminders_count_as_owed) {
    const Decimal earnest = 20000.55_d;
    int units = 1;
    const auto sold = [&](const QString& reservation) {
        return add_sale(customer, unit(++units), {.reservation = reservation});
    };
    const auto paid_back = [&](const QString& receipt, const QString& into = "") {
        refund_receipt(receipt, {.day = f_getsysdate(),
                                 .method = into.isEmpty() ? settlement_method::cash : settlement_method::transfer_out,
                                 .into_receipt = into});
    };
    const std::pair<const char*, std::function<void(const QString&)>> owing[] = {
        {"never paid", [](const QString&) {}},
        {"paid back", [&](const QString& reservation) { paid_back(add_receipt(reservation, earnest)); }},
        {"voided", [&](const QString& reservation) { void_receipt(add_receipt(reservation, earnest)); }},
    };
    const std::pair<const char*, std::function<void(const QString&)>> settled[] = {
        {"paid", [&](const QString& reservation) { add_receipt(reservation, earnest); }},
        {"never paid, then sold", [&](const QString& reservation) { sold(reservation); }},
        {"paid, sold and paid back",
         [&](const QString& reservation) {
             const QString receipt = add_receipt(reservation, earnest);
             sold(reservation);
             paid_back(receipt);
         }},
        {"carried into the sale's receipt with 收据转出",
         [&](const QString& reservation) {
             const QString receipt = add_receipt(reservation, earnest);
             paid_back(receipt, add_receipt(sold(reservation), earnest));
         }},
        {"never paid, the sale that took it over cancelled",
         [&](const QString& reservation) {
             const QString sale = sold(reservation);
             sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", sale}, {"fds_lx", "0"}});
         }},
    };
    const auto shown_for = [&](const char* what, const std::function<void(const QString&)>& make) {
        SCOPED_TRACE(what);
        const QString reservation = add_reservation(customer, "", {{"fdn_ydje", earnest}});
        make(reservation);
        find("预约");
        DataWindow& deals = desk.grid("dw_1");
        desk.select("dw_1", deals.find("tb_xs_yydjb_fds_yybm", reservation).number());
        const DataWindow& schedule = desk.grid("dw_2");
        const QString offered = schedule.is_editable(schedule.row(1), "fdn_bcfkje") ? "open" : "closed";
        const Value dunned = sqlca.value("select sum(fdn_sqje) from v_cw_qkmxb where fds_djbh = ?"_sql(reservation));
        return QStringList{desk.shown("dw_2", "fdn_sqje"), offered, dunned.is_null() ? "" : dunned.number().text(2)};
    };
    for (const auto& [what, make] : owing) {
        EXPECT_EQ(shown_for(what, make), (QStringList{"20,000.55", "open", "20000.55"}));
        start_receipt();
        save();
        desk.click("退出");
        EXPECT_EQ(desk.shown("dw_2", "fdn_sqje"), "0.00") << what;
        desk.close();
    }
    for (const auto& [what, make] : settled) {
        EXPECT_EQ(shown_for(what, make), (QStringList{"0.00", "closed", ""}));
        start_receipt();
        desk.see("请先输入本次付款金额！");
        desk.close();
    }
}

// Money carried out of a reservation's receipt goes by the refund of that receipt, which names the sale's receipt that
// it goes on to: a receipt of the sale does not take it in as 收据转出 by itself, whether it carries the whole earnest,
// part of it or an earnest never paid, and the earnest is counted once.
DB_TEST_F(CashierDesk, a_receipt_takes_in_no_money_carried_out_of_another_by_itself) {
    const Decimal earnest = 20000.55_d;
    const struct {
        const char* what;
        bool paid;
        Decimal carried;
    } cases[] = {{"the whole earnest", true, earnest}, {"part of it", true, 10000_d}, {"never paid", false, earnest}};
    int units = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString reservation = add_reservation(customer, "", {{"fdn_ydje", earnest}});
        const QString paid = c.paid ? add_receipt(reservation, earnest) : "";
        const QString sold = add_sale(customer, unit(++units), {.reservation = reservation});
        find("销售");
        desk.select("dw_1", desk.grid("dw_1").find("tb_xs_xsdjb_fds_xsdjh", sold).number());
        start_receipt();
        const Decimal received = desk.grid("dw_1").row(1)["fdn_jsje"].number();
        desk.fill("dw_1", {{"fdn_jsje", (received - c.carried).text(2)}});
        desk.click("结算方式增加");
        desk.fill("dw_1", {{"fds_jsfs", "收据转出"}});
        desk.see("收款不能选择“收据转出”！转出的款项请在原收据上做退款处理，结算方式选择“收据转出”并选择转入的收据。");
        desk.fill("dw_1", {{"fds_jsfs", "银行转账"}});
        save();
        desk.click("退出");
        const QString taken = desk.grid("dw_5").get("fds_sklsh").text();
        if (c.paid)
            refund_receipt(paid,
                           {.day = f_getsysdate(), .method = settlement_method::transfer_out, .into_receipt = taken});
        desk.close();

        const auto taken_on = [&](const QString& deal) {
            return sqlca.value("select coalesce(sum(fdn_skje), 0) from tb_cw_skzd where fds_djbh = ?"_sql(deal))
                .number();
        };
        EXPECT_EQ(taken_on(reservation), 0_d);
        EXPECT_EQ(taken_on(sold), received);
        EXPECT_FALSE(sqlca.exists("select 1 from v_cw_qkmxb where fds_djbh = ?"_sql(reservation)));
        EXPECT_FALSE(sqlca.exists(
            "select 1 from tb_cw_jsmxb where fds_jsfs = ? and fdn_jsje > 0"_sql(settlement_method::transfer_out)));
    }
}

// The sale that takes a reservation over while the cashier has its 诚意金 before her leaves nothing owed on it.
DB_TEST_F(CashierDesk, earnest_money_that_a_sale_took_over_meanwhile_is_not_taken) {
    const QString reservation = add_reservation(customer);
    find("预约");
    desk.select("dw_2", 1, "fdn_bcfkje");
    desk.fill("dw_2", {{"fdn_bcfkje", "20000"}});
    desk.click("收据收款");
    add_sale(customer, unit(2), {.reservation = reservation});
    desk.click("保存");
    desk.see("诚意金的尚欠金额已经变为0.00，请重新查找后再进行收款！");
    desk.click("退出");
    desk.click("查找");
    EXPECT_EQ(desk.shown("dw_2", "fdn_sqje"), "0.00");
    EXPECT_EQ(sqlca.value("select count(*) from tb_cw_skzd"_sql), Value(0));
}

// What the receipt says of its deal, by the deal's kind: a reservation names no unit, even one that it holds.
DB_TEST_F(CashierDesk, a_receipt_names_its_deal_by_kind) {
    const QString reservation = add_reservation(customer, unit(2));
    const QString number = sqlca.value("select fds_yybh from tb_xs_yydjb where fds_yybm = ?"_sql(reservation)).text();
    sqlca.insert("tb_kh_rhdjb",
                 {{"fds_hybm", "B000000001"}, {"fds_khbm", customer}, {"fdn_hykh", "VIP8"}, {"fdn_rhfy", 200}});
    const std::pair<QString, Values> cases[] = {
        {"入会", {"B", "B000000001", "VIP8", "", salesperson, "入会费"}},
        {"预约", {"C", reservation, number, "", salesperson, "诚意金"}},
        {"销售", {"D", sale, "1-101", unit(1), salesperson, "首期款"}},
    };
    for (const auto& [kind, header] : cases) {
        SCOPED_TRACE(kind.toStdString());
        find(kind);
        start_receipt();
        save();
        desk.click("退出");
        EXPECT_EQ(sqlca
                      .row(R"(
            select fds_sklx, fds_djbh, fds_fjh, fds_fcbm, fds_xsybm, fds_fyzy from tb_cw_skzd
            where fds_sklsh = ? and fds_khbm = ? and fds_khmc = '张三' and fds_lx = '0' and fds_sjzt = '0'
        )"_sql(desk.grid("dw_5").get("fds_sklsh"), customer))
                      ->values(),
                  header);
    }
}

DB_TEST_F(CashierDesk, nothing_of_a_deal_stays_once_it_is_not_listed) {
    add_receipt(sale, 1000);
    const auto rows_shown = [&] {
        return desk.grid("dw_1").row_count() + desk.grid("dw_2").row_count() + desk.grid("dw_5").row_count();
    };
    find("销售");
    EXPECT_EQ(rows_shown(), 1 + 4 + 1);
    desk.click("入会");
    EXPECT_EQ(rows_shown(), 0);
    EXPECT_EQ(empty_hint(desk.grid("dw_1")), "选择销售、预约或入会，再单击“查找”。");

    find("销售");
    desk.fill("uo_6", "1-2");
    desk.click("查找");
    EXPECT_EQ(rows_shown(), 0);
    EXPECT_EQ(empty_hint(desk.grid("dw_1")), "没有找到符合条件的记录。");

    desk.fill("uo_6", "101");
    sqlca.execute("delete from tb_gy_xmsqb"_sql);
    desk.click("查找");
    EXPECT_EQ(rows_shown(), 0);

    desk.click("销售");
    EXPECT_EQ(desk.text("uo_6"), "101") << "the same kind keeps what was typed";
    desk.click("入会");
    EXPECT_EQ(desk.text("st_3"), "会员卡号：");
    EXPECT_EQ(desk.text("uo_6"), "") << "a room number is no card number";
}

// The receipts listed are those that finding the deal again would list: a void takes its receipt out with it, and a
// new receipt or a refund joins at once as the current row.
DB_TEST_F(CashierDesk, the_receipts_listed_are_those_that_finding_the_deal_again_lists) {
    const QString kept = add_receipt(sale, 1000);
    add_receipt(sale, 2000);
    find("销售");
    const auto listed = [&] { return desk.grid("dw_5").column_values("fds_sklsh"); };
    desk.select("dw_5", 2);
    desk.click("收据作废");
    desk.answer("你确定要将0000002收据作废吗？", Answer::yes);
    EXPECT_EQ(listed(), (Values{kept}));
    EXPECT_EQ(first_paid(), "1000");
    desk.click("查找");
    EXPECT_EQ(listed(), (Values{kept}));

    start_receipt();
    save();
    desk.click("退出");
    const Value taken = desk.grid("dw_5").get("fds_sklsh");
    EXPECT_EQ(listed(), (Values{kept, taken}));
    desk.click("退款处理");
    desk.click("确定");
    const Value refund = desk.grid("dw_5").get("fds_sklsh");
    EXPECT_EQ(listed(), (Values{kept, taken, refund}));
    EXPECT_EQ(desk.grid("dw_5").current_row(), 3);
    desk.click("查找");
    EXPECT_EQ(listed(), (Values{kept, taken, refund}));
}

// Two desks pay one sale: after each save the list holds every receipt of the deal, and adds up to what the schedule
// says was paid.
DB_TEST_F(CashierDesk, the_receipts_listed_after_a_save_are_those_of_every_desk) {
    const auto listed = [&] { return desk.grid("dw_5").column_values("fds_sklsh"); };
    find("销售");
    const QString before = take_on_line(sale + "001", 1000, f_getsysdate());
    desk.select("dw_2", 2, "fdn_bcfkje");
    desk.fill("dw_2", {{"fdn_bcfkje", "5000"}});
    desk.click("收据收款");
    save();
    desk.click("退出");
    const Value taken = desk.grid("dw_5").get("fds_sklsh");
    EXPECT_EQ(listed(), (Values{before, taken}));
    EXPECT_EQ(desk.grid("dw_5").current_row(), 2);
    EXPECT_EQ(desk.grid("dw_5").total("fdn_skje"), desk.grid("dw_2").total("fdn_yfje"));
    EXPECT_EQ(desk.grid("dw_5").total("fdn_skje"), Value(Decimal(6000)));

    const QString after = take_on_line(sale + "001", 2000, f_getsysdate());
    desk.select("dw_5", 1);
    const QString number = desk.shown("dw_5", "fds_sjh");
    desk.click("收据作废");
    desk.answer("你确定要将" + number + "收据作废吗？", Answer::yes);
    EXPECT_EQ(listed(), (Values{taken, after}));
    EXPECT_EQ(desk.grid("dw_5").total("fdn_skje"), desk.grid("dw_2").total("fdn_yfje"));
}

DB_TEST_F(CashierDesk, deals_are_found_by_kind_name_number_and_state) {
    const QString reservation = add_reservation(customer);
    const QString number = sqlca.value("select fds_yybh from tb_xs_yydjb where fds_yybm = ?"_sql(reservation)).text();
    sqlca.update("tb_xs_yydjb", {{"fds_yyzt", deal_state::cancelled}},
                 "fds_yybm = ?"_sql(add_reservation(add_customer("李四"))));
    sqlca.insert("tb_kh_rhdjb",
                 {{"fds_hybm", "B000000001"}, {"fds_khbm", customer}, {"fdn_hykh", "VIP8"}, {"fdn_rhfy", 200}});
    struct Case {
        QString kind, name, number;
        bool cancelled;
        int found;
    };
    const Case cases[] = {
        {"入会", "", "", false, 1},
        {"入会", "三", "IP", false, 1},
        {"入会", "", "VIP9", false, 0},
        {"入会", "", "", true, 0},
        {"预约", "张", number.right(2), false, 1},
        {"预约", "李", "", false, 0},
        {"预约", "李", "", true, 1},
        {"预约", "张", "", true, 0},
        {"销售", "", "101", false, 1},
        {"销售", "", "102", false, 0},
        {"销售", "O'", "", false, 0},
        {"销售", "", "", true, 0},
        {"销售", "%", "", false, 1},
        {"入会", "_", "V_P", false, 1},
        {"销售", "张_", "", false, 1},
        {"销售", "张__", "", false, 0},
        {"预约", "", "1!", false, 0},
    };
    desk.open("w_cw_cwsk");
    bool ticked = false;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.kind + c.name + c.number).toStdString());
        desk.click(c.kind);
        desk.fill("uo_5", c.name);
        desk.fill("uo_6", c.number);
        if (std::exchange(ticked, c.cancelled) != c.cancelled)
            desk.click("已退记录");
        desk.click("查找");
        EXPECT_EQ(desk.grid("dw_1").row_count(), c.found);
    }
    sqlca.execute("delete from tb_gy_xmsqb"_sql); // memberships belong to no project
    desk.click("入会");
    if (ticked)
        desk.click("已退记录");
    desk.fill("uo_5", "");
    desk.fill("uo_6", "");
    desk.click("查找");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 1);
}

// A sale refunded with a penalty of 5,000.00 is found among the cancelled deals; its penalty is taken there, and its
// price is not.
DB_TEST_F(CashierDesk, the_penalty_of_a_refund_is_taken_on_the_cancelled_sale) {
    sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", sale}, {"fds_lx", change_kind::refund}, {"fdn_tffj", 5000}});
    desk.open("w_cw_cwsk");
    desk.click("销售");
    desk.click("已退记录");
    desk.click("查找");
    ASSERT_EQ(desk.grid("dw_1").row_count(), 1);
    const DataWindow& schedule = desk.grid("dw_2");
    int penalty = 0;
    for (int row = 1; row <= schedule.row_count(); ++row)
        if (schedule.row(row)["fds_ejfybm"] == fee::penalty)
            penalty = row;
    ASSERT_GT(penalty, 0);
    EXPECT_EQ(schedule.row(penalty)["fdn_sqje"], Value(5000));

    // Told at 收据收款, before the receipt is entered.
    desk.double_click("dw_2", penalty == 1 ? 2 : 1, "fdn_sqje");
    desk.click("收据收款");
    desk.see("该交易已经退房或退单，不能再进行收款！");
    EXPECT_EQ(desk.window_class(), "w_cw_cwsk");

    desk.click("查找");
    desk.double_click("dw_2", penalty, "fdn_sqje");
    desk.click("收据收款");
    save();
    desk.close();
    EXPECT_EQ(desk.grid("dw_2").row(penalty)["fdn_sqje"], Value(0));
    EXPECT_EQ(sqlca.value("select sum(fdn_mxje) from v_cw_hkmx where fds_djbh = ?"_sql(sale)), Value());
    EXPECT_EQ(sqlca.value("select sum(fdn_skje) from tb_cw_skzd where fds_djbh = ?"_sql(sale)), Value(5000));
}

DB_TEST_F(CashierDesk, the_desk_that_comes_second_gives_way) {
    find("销售");
    desk.fill("dw_2", {{"fdn_bcfkje", "299000"}});
    desk.click("收据收款");
    const QString first = add_receipt(sale, 1000);
    desk.click("保存");
    desk.see("收据号在该项目重复，请检查！");
    EXPECT_EQ(desk.text("uo_1"), "0000002");
    save();
    desk.click("退出");

    desk.select("dw_5", 1);
    const QString own = desk.grid("dw_5").get("fds_sklsh").text();
    desk.click("退款处理");
    void_receipt(own);
    desk.click("确定");
    desk.see("该收据已经退费或作废，请检查！");
}

// Refused for what the other desk did, the window shows what is stored: the refund that it made, the sale that it
// cancelled.
DB_TEST_F(CashierDesk, a_refusal_for_what_another_desk_did_shows_what_is_stored) {
    const auto listed = [&] { return desk.grid("dw_5").column_values("fds_sklsh"); };
    const QString taken = add_receipt(sale, 1000);
    find("销售");
    desk.click("退款处理");
    const QString theirs = refund_receipt(taken, {.day = f_getsysdate()});
    desk.click("确定");
    desk.see("该收据已经退费或作废，请检查！");
    desk.click("退出");
    EXPECT_EQ(listed(), (Values{taken, theirs}));
    desk.select("dw_5", 1);
    desk.click("退款处理");
    desk.see("该收据已经退费或作废，请检查！");
    EXPECT_EQ(desk.window_class(), "w_cw_cwsk");

    start_receipt();
    other_desk().insert("tb_xs_thfjlb",
                        {{"fds_xsdjh", sale}, {"fds_lx", change_kind::refund}, {"fds_thfyy", "另一台"}});
    // Told before she is asked about a number from outside her book, which she would answer for nothing.
    desk.fill("uo_1", "0000500");
    desk.click("保存");
    desk.see("该交易已经退房或退单，不能再进行收款！");
    desk.click("退出");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 0);
    EXPECT_EQ(desk.grid("dw_2").row_count(), 0);
}

// With the server stopped, the receipt's first statement, the drawing of its number, fails: the cashier is told that
// it was not saved, and saves it once the server is back.
DB_TEST_F(CashierDesk, a_receipt_that_the_stopped_server_kept_from_its_number_is_told_as_not_saved) {
    find("销售");
    start_receipt();
    {
        const ServerStopsOnce stopped;
        desk.click("保存");
        desk.see("收据主单保存失败！");
    }
    EXPECT_EQ(sqlca.value("select count(*) from tb_cw_skzd"_sql), Value(0));
    save();
    EXPECT_EQ(sqlca.value("select count(*) from tb_cw_skzd"_sql), Value(1));
}

DB_TEST_F(CashierDesk, a_receipt_is_refused_when_another_desk_changed_what_it_is_for) {
    const auto change_line = [&](const Fields& fields) {
        sqlca.update("tb_xs_fksjb", fields, "fds_sjbm = ?"_sql(sale + "001"));
    };
    const QString other_terms = "付款方式已经改变，请从新刷新后在进行收款！";
    const std::pair<std::function<void()>, QString> cases[] = {
        {[&] { add_receipt(sale, 100000); }, "首期款的尚欠金额已经变为200,000.00，请重新查找后再进行收款！"},
        {[&] {
             change_line({{"fdn_ysje", 299999.99_d}});
         },
         "首期款的尚欠金额已经变为199,999.99，请重新查找后再进行收款！"},
        {[&] {
             sqlca.update("tb_xs_xsdjb", {{"fds_khbm", add_customer("李四")}}, {});
         },
         "该交易的客户已经更名，请重新查找后再进行收款！"},
        {[&] {
             change_line({{"fds_ejfybm", fee::maintenance_fund}});
         },
         other_terms},
        {[&] {
             change_line({{"fdb_scbs", 1}});
         },
         other_terms},
    };
    find("销售");
    for (const auto& [meanwhile, refusal] : cases) {
        start_receipt();
        meanwhile();
        desk.click("保存");
        desk.see(refusal);
        desk.click("退出");
        desk.click("查找");
    }
    EXPECT_EQ(first_paid(), "100000");
}

DB_TEST_F(CashierDesk, more_than_is_owed_is_taken_once_the_cashier_has_seen_both_amounts) {
    find("销售");
    desk.select("dw_2", 4, "fdn_bcfkje");
    desk.fill("dw_2", {{"fdn_bcfkje", "3000001"}}); // with Enter, which goes on to the command that takes it
    desk.press(Qt::Key_Return);
    const QString question = "分期款尚欠100,000.00元，本次付款3,000,001.00元，多于尚欠金额。确定要收款吗？";
    desk.answer(question, Answer::no);
    EXPECT_EQ(desk.window_class(), "w_cw_cwsk");
    desk.click("收据收款");
    desk.answer(question, Answer::yes);
    EXPECT_EQ(desk.text("uo_3"), "3,000,001.00");
    save();
}

// Each amount typed on the schedule becomes a line settled in cash as typed; only the total received is rounded.
DB_TEST_F(CashierDesk, the_entry_proposes_each_typed_amount_and_rounds_only_the_total) {
    struct Case {
        int places;
        std::vector<std::pair<int, QString>> typed;
        QString due, received;
        Values settled;
    };
    const Case cases[] = {
        {2, {{2, "300"}, {3, "0"}, {4, "700"}}, "1,000.00", "1,000.00", {300, 700}},
        {0, {{2, "300.30"}, {4, "700.30"}}, "1,000.60", "1,001.00", {300.3_d, 700.3_d}},
        {2, {{1, "500"}, {4, "-100"}}, "400.00", "400.00", {500, -100}},
    };
    find("销售");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.due.toStdString());
        sqlca.execute("update tb_gy_xtcsb set fdn_skjs = ?"_sql(c.places));
        desk.click("查找");
        for (const auto& [row, amount] : c.typed) {
            desk.select("dw_2", row, "fdn_bcfkje");
            desk.fill("dw_2", {{"fdn_bcfkje", amount}});
        }
        desk.click("收据收款");
        EXPECT_EQ(desk.text("uo_3"), c.due);
        EXPECT_EQ(desk.text("uo_5"), c.received);
        EXPECT_EQ(desk.grid("dw_1").column_values("fdn_jsje"), c.settled);
        EXPECT_THAT(desk.column("dw_1", "fds_jsfs"), Each(Eq("现金")));
        desk.click("退出");
    }
}

// Each schedule line paid shows its data once above its settlements, though two lines ask the same amount.
DB_TEST_F(CashierDesk, the_settlements_show_their_line_once_above_them) {
    replace_schedule(sale, {4800003_d, 4800003_d, 1600001_d});
    find("销售");
    for (const int row : {1, 2})
        desk.double_click("dw_2", row, "fdn_sqje");
    desk.click("收据收款");
    desk.select("dw_1", 1);
    desk.click("结算方式增加");
    const GridTable& table = *table_of(desk.grid("dw_1"));
    QStringList shown;
    desk.run([&] {
        for (int line = 0; line < 3; ++line)
            for (const QString column : {"fds_ejfymc", "fdn_mxje", "fdn_jsje"})
                shown << table.text_at(line, table.section_of(column));
    });
    EXPECT_EQ(shown, QStringList({"分期款", "4,800,003.00", "4,800,003.00", "", "", "0.00", "分期款", "4,800,003.00",
                                  "4,800,003.00"}));
}

// A receipt and an invoice as printed, line by line.
DB_TEST_F(CashierDesk, a_printed_receipt_shows_each_field_in_its_form) {
    struct Case {
        QString command, number;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"收据收款",
         "",
         {"滨江花园", "收款收据", "日期：2026年03月05日No.0000001", "交款人张三房间/编号1-101合同号000001",
          "费用名称摘要结算方式金额(元)", "首期款缴付首期房款现金、支票ZP88300,000.00",
          "分期款缴付第二期房款现金1,234.50", "实收人民币(大写)叁拾万壹仟贰佰叁拾肆元伍角整￥301,234.50", "备注首付",
          "收款单位(盖章)：滨江置业有限公司收款人：李静交款人："}},
        {"发票收款",
         "FP-1",
         {"滨江花园", "销售发票", "日期：2026年03月05日证件号码：330102199001011234No.FP-1",
          "交款人张三房间/编号1-101合同号000001", "首期款缴付首期房款现金、支票ZP88300,000.00",
          "实收人民币(大写)叁拾万壹仟贰佰叁拾肆元伍角整￥301,234.50"}},
    };
    find("销售");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command.toStdString());
        sqlca.execute("update tb_gy_xtcsb set fds_sjdy = ?"_sql(c.number.isEmpty() ? "1" : "0"));
        desk.select("dw_2", 2, "fdn_bcfkje");
        desk.fill("dw_2", {{"fdn_bcfkje", "1234.5"}});
        start_receipt(c.command);
        if (!c.number.isEmpty())
            desk.fill("uo_1", c.number);
        desk.fill("uo_2", "2026-03-05");
        desk.fill("uo_6", "首付");
        desk.fill("dw_1", {{"fdn_jsje", "200000"}});
        desk.click("结算方式增加");
        desk.fill("dw_1", {{"fds_jsfs", "支票"}, {"fds_pzh", "ZP88"}});
        save();
        desk.click("打印");
        const QStringList printed = QString::fromStdString(last_print()).split('\n');
        for (const std::string& line : c.lines)
            EXPECT_TRUE(printed.contains(QString::fromStdString(line))) << line << "\n" << last_print();
        desk.click("退出");
        refund_receipt(desk.grid("dw_5").get("fds_sklsh").text(), {.day = f_getsysdate()});
        desk.click("查找");
    }
}

// A button's key takes the keyboard as a click does: the remark still being composed when 保存's key is pressed is
// saved as it shows, where the receipt went without it and the word stood on in a remark that no longer took it.
DB_TEST_F(CashierDesk, the_save_key_takes_a_remark_still_being_composed) {
    find("销售");
    start_receipt();
    desk.run([this] { desk.control<QLineEdit>("uo_6").setFocus(); });
    desk.compose("shoufu", {});
    desk.press(Qt::Key_S, Qt::AltModifier);
    // The button shows itself pressed for a moment before it clicks.
    desk.run([] { QTest::qWait(250); });
    desk.see("收据保存成功！");
    EXPECT_THAT(sqlca.texts("select fds_bz from tb_cw_skzd"_sql), ElementsAre("shoufu"));
    EXPECT_EQ(desk.text("uo_6"), "shoufu");
}

// A fee of no kind sits between two fees of different kinds.
DB_TEST_F(CashierDesk, a_receipt_takes_one_kind_of_fee_whatever_lies_between) {
    sqlca.insert("tb_zl_ejfyb", {{"fds_ejfybm", "000009001"}, {"fds_ejfymc", "杂费"}, {"fds_bz", "杂费"}});
    for (const auto& [serial, item] : {std::pair{"008", QString("000009001")}, {"009", fee::maintenance_fund}})
        sqlca.insert("tb_xs_fksjb", {{"fds_sjbm", sale + serial},
                                     {"fds_djbh", sale},
                                     {"fds_ejfybm", item},
                                     {"fdn_ysje", 80},
                                     {"fdd_ysrq", QDate(2099, 1, 1)}});
    find("销售");
    for (const int row : {1, 5, 6})
        desk.double_click("dw_2", row, "fdn_sqje");
    desk.click("收据收款");
    desk.see("收据不能同时收多种费用类别，请检查！");
}

DB_TEST_F(CashierDesk, a_long_receipt_is_rounded_once_and_numbers_its_pages) {
    for (const char* serial : {"010", "011", "012"})
        sqlca.insert("tb_xs_fksjb", {{"fds_sjbm", sale + serial},
                                     {"fds_djbh", sale},
                                     {"fds_ejfybm", fee::instalment},
                                     {"fdn_ysje", 80.25_d},
                                     {"fdd_ysrq", QDate(2099, 1, 1)}});
    sqlca.execute("update tb_gy_xtcsb set fdn_skjs = 0"_sql);
    find("销售");
    for (int row = 2; row <= 7; ++row)
        desk.double_click("dw_2", row, "fdn_sqje");
    start_receipt();
    desk.click("保存");
    desk.see("付款金额和结算方式金额不相等，请检查！");
    desk.fill("dw_1", {{"fdn_jsje", "300000.25"}});
    save();
    desk.click("打印");
    EXPECT_THAT(last_print(), AllOf(HasSubstr("壹佰万零贰佰肆拾壹元整"), HasSubstr("第1页共2页")));
    desk.click("退出");
    EXPECT_EQ(desk.grid("dw_2").get("fdn_sqhj"), 0);
}

// Besides the cashier's book of 0000001 to 0000100 the super user holds one of 9000001 to 9999999, and the finance
// department one of 0003001 to 0003050. A book offers no number that a receipt carries, whoever took it and however.
DB_TEST_F(CashierDesk, a_number_from_another_book_is_asked_about_by_its_holder_and_skipped_by_its_book) {
    sqlca.transaction([] {
        sample::add_receipt_book(super_user_code, 999999, 9000001);
        const QString department_book = sample::add_receipt_book("066002", 50, 3001);
        sqlca.update("tb_cw_sjglb", {{"fdb_lylx", 0}, {"fdb_qybs", 0}}, "fds_lybm = ?"_sql(department_book));
        for (const auto& [holder, issue_number] : {std::pair{cashier, "A-01"}, {super_user_code, "A-02"}})
            sqlca.update("tb_cw_sjglb", {{"fds_lybh", issue_number}}, "fds_lyr = ?"_sql(holder));
        sqlca.update("tb_cw_sjglb", {{"fds_lybh", "B-01"}}, "fds_lybm = ?"_sql(department_book));
    });
    const auto outside = [](const QString& number) {
        return "收据号 " + number + " 不在你正在使用的票据（0000001 至 0000100）中，确实要用它保存吗？";
    };
    const auto within = [](const QString& number, const QString& book) {
        return "收据号 " + number + " 在" + book + "）中，确实要用它保存吗？";
    };
    const QString cashiers = "李静领用的票据 A-01（0000001 至 0000100",
                  admins = "超级用户领用的票据 A-02（9000001 至 9999999",
                  finance = "财务部领用的票据 B-01（0003001 至 0003050";
    const struct {
        QString at, offered, typed, question;
    } takes[] = {
        {cashier, "0000001", "0000500", outside("0000500")},
        {cashier, "0000001", "", ""},
        {cashier, "0000002", "9000001", within("9000001", admins)},
        {cashier, "0000002", "9000002", within("9000002", admins)},
        {cashier, "0000002", "00003001", within("0003001", finance)},
        {super_user_code, "9000003", "2", within("0000002", cashiers)},
        {cashier, "0000003", "0000099", ""},
        {super_user_code, "9000003", "0000100", within("0000100", cashiers)},
        {cashier, "0000101", "", outside("0000101")},
        {super_user_code, "9000003", "", ""},
        {super_user_code, "9000004", "", ""},
    };
    for (const auto& take : takes) {
        SCOPED_TRACE((take.at + ' ' + take.offered + ' ' + take.typed).toStdString());
        sit_down(take.at);
        find("销售");
        desk.select("dw_2", 2, "fdn_bcfkje");
        desk.fill("dw_2", {{"fdn_bcfkje", "1000"}});
        start_receipt();
        EXPECT_EQ(desk.text("uo_1"), take.offered);
        if (!take.typed.isEmpty())
            desk.fill("uo_1", take.typed);
        desk.click("保存");
        if (!take.question.isEmpty()) {
            if (&take == takes) {
                desk.answer(take.question, Answer::no);
                EXPECT_FALSE(sqlca.exists("select 1 from tb_cw_skzd"_sql));
                desk.click("保存");
            }
            desk.answer(take.question, Answer::yes);
        }
        desk.see("收据保存成功！");
        desk.click("退出");
        desk.close();
    }
    EXPECT_THAT(sqlca.texts("select fds_sjh from tb_cw_skzd order by fds_sklsh"_sql),
                ElementsAre("0000500", "0000001", "9000001", "9000002", "0003001", "0000002", "0000099", "0000100",
                            "0000101", "9000003", "9000004"));
    EXPECT_THAT(sqlca.texts("select fds_dqph from tb_cw_sjglb order by fds_lybm"_sql),
                ElementsAre("0000100", "9000005", "0003001"));

    // A voided receipt keeps its number, and a book put back where it was offers the first that none carries.
    void_receipt(sqlca.value("select fds_sklsh from tb_cw_skzd where fds_sjh = '0000001'"_sql).text());
    sqlca.update("tb_cw_sjglb", {{"fds_dqph", "00000001"}}, "fds_lyr = ?"_sql(cashier));
    sit_down(cashier);
    EXPECT_EQ(book_in_use(bill_type::receipt)->next_number, "0000003");
}

// A refund takes back what its receipt received, line by line, whatever else of the deal was refunded before.
DB_TEST_F(CashierDesk, a_refund_proposes_the_negated_receipt) {
    struct Case {
        Decimal lines_sum;
        // Where the site rounded what was received, which its cash settlement took.
        std::optional<Decimal> received;
        QString shown;
        QStringList lines;
        Values header;
    };
    refund_receipt(add_receipt(sale, 5000), {.day = f_getsysdate()}); // the deal partly refunded
    const Case cases[] = {
        {300600, {}, "-300,600.00", {"-300000", "-600"}, {-300600, -300600, -300600}},
        {1000.6_d, 1001, "-1,001.00", {"-1000.6"}, {-1000.6_d, -1001, -1001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        const QString refunded = add_receipt(sale, c.lines_sum);
        if (c.received) {
            sqlca.update("tb_cw_skzd", {{"fdn_skje", *c.received}, {"fdn_ybje", c.lines_sum}},
                         "fds_sklsh = ?"_sql(refunded));
            sqlca.update("tb_cw_jsmxb", {{"fdn_jsje", *c.received}}, "fds_sklsh = ?"_sql(refunded));
        }
        find("销售");
        desk.select("dw_5", desk.grid("dw_5").find("fds_sklsh", refunded).number());
        const QString number = desk.grid("dw_5").get("fds_sjh").text();
        desk.click("退款处理");
        EXPECT_EQ(desk.text("uo_1"), number);
        EXPECT_EQ(desk.text("uo_5"), c.shown);
        EXPECT_EQ(desk.text("uo_2"), f_getsysdate().toString("yyyy-MM-dd"));
        EXPECT_EQ(desk.text("ddlb_2"), "现金");
        desk.click("确定");
        const QString refund = desk.grid("dw_5").get("fds_sklsh").text();
        EXPECT_EQ(
            sqlca.row("select fds_sjzt, fds_tflsh, fds_sjh from tb_cw_skzd where fds_sklsh = ?"_sql(refund))->values(),
            (Values{receipt_state::refund, refunded, number}));
        EXPECT_EQ(
            sqlca.row("select fdn_yfje, fdn_skje, fdn_ybje from tb_cw_skzd where fds_sklsh = ?"_sql(refund))->values(),
            c.header);
        EXPECT_EQ(sqlca.texts("select fdn_mxje from tb_cw_skmx where fds_sklsh = ? order by fds_skmxbm"_sql(refund)),
                  c.lines);
    }
}

DB_TEST_F(CashierDesk, a_refund_names_the_receipt_that_it_goes_on_to) {
    void_receipt(add_receipt(sale, 500)); // no longer stands, so it is not offered
    const QString target = add_receipt(sale, 1000);
    add_receipt(sale, 2000);
    find("销售");
    desk.select("dw_5", 2);
    const QString refunded = desk.grid("dw_5").get("fds_sklsh").text();
    desk.click("退款处理");
    desk.fill("ddlb_2", "收据转出");
    desk.answer("你是否选择转出收据！", Answer::yes);
    EXPECT_THAT(desk.column("dw_1", "fds_sklsh"), AllOf(Not(Contains(refunded)), Contains(target)));
    desk.click("确定");
    desk.click("确定");
    EXPECT_EQ(
        sqlca.row("select fds_zrlsh, fds_pzh from tb_cw_jsmxb where fds_jsfs = ?"_sql(settlement_method::transfer_out))
            ->values(),
        (Values{target, "转入票据号0000002"}));
}

// To a salesperson limited to his own records the transfer offers the receipts that 收据管理 lists to him: none of
// another salesperson's deal with the same customer.
DB_TEST_F(CashierDesk, a_transfer_offers_a_limited_salesperson_the_receipts_of_his_own_deals) {
    const QString limited =
        sample::add_operator("XS09", "周明", sample::rights_under({"04"}), {{"fdb_xsy", 1}, {"fdb_ckqx", 1}});
    sample::grant_project(limited, project);
    sqlca.update("tb_kh_khzlb", {{"fds_ywy", limited}}, "fds_khbm = ?"_sql(customer));
    const QString his = add_sale(customer, unit(2), {.more = {{"fds_xsybm", limited}}});
    const QString own = add_receipt(his, 2000), refunded = add_receipt(his, 3000);
    add_receipt(sale, 1000);
    sit_down(limited);
    desk.open("w_cw_sjxz", ReceiptChoice{.customer = customer, .refunded = refunded});
    EXPECT_THAT(desk.grid("dw_1").column_values("fds_sklsh"), testing::ElementsAre(Value(own)));
}

// Where the numbers come from books, one who holds none, as the super user never can, is told who takes the money.
DB_TEST_F(CashierDesk, one_without_a_book_is_told_who_takes_the_money) {
    const QString refused = "请先启用票据后再打印收据！\n";
    const struct {
        const char* mode;
        QString told;
    } cases[] = {
        {"1", refused + "收款的须是个人领用了票据的职员：在“票据领退”中为他个人领用一本并启用。超级用户不能领用票据。"},
        {"2", refused +
                  "收款的须是所在部门领用了票据的职员：在“票据领退”中为其部门领用一本并启用。超级用户不属于任何部门。"},
    };
    sit_down(super_user_code);
    find("销售");
    desk.double_click("dw_2", 1, "fdn_sqje");
    for (const auto& [mode, told] : cases) {
        sqlca.update("tb_gy_xtcsb", {{"fds_sjdy", mode}}, {});
        desk.click("收据收款");
        EXPECT_EQ(desk.read_box(), told) << mode;
        EXPECT_EQ(desk.window_class(), "w_cw_cwsk");
    }
}

DB_TEST_F(CashierDesk, an_invoice_needs_a_book_or_a_typed_number_and_prints_as_an_invoice) {
    find("销售");
    start_receipt("发票收款");
    desk.see("请先启用票据后再打印收据！");

    sqlca.execute("update tb_gy_xtcsb set fds_sjdy = '0'"_sql);
    desk.click("发票收款");
    desk.fill("uo_1", "FP-1");
    save();
    desk.click("退出");
    desk.click("收据查看");
    EXPECT_THAT(print_shown(), AllOf(HasSubstr("销售发票"), HasSubstr("FP-1")));

    sqlca.execute("delete from tb_gy_tdmc where fds_tdbm = '003'"_sql);
    desk.click("收据查看");
    EXPECT_NE(desk.read_box(), "");
}

// A receipt printed to a file is offered its number as one name, in the working folder.
DB_TEST_F(CashierDesk, a_typed_number_with_a_slash_is_offered_as_one_file_name) {
    sqlca.execute("update tb_gy_xtcsb set fds_sjdy = '0'"_sql);
    find("销售");
    start_receipt("发票收款");
    desk.fill("uo_1", "2026/05-001");
    save();
    desk.run([] { choose_file_to_save("保存文件", "PDF 文件 (*.pdf)"); });
    ASSERT_FALSE(desk.offered_files().isEmpty());
    EXPECT_EQ(desk.offered_files().last(), work_file("收款录入_2026_05-001.pdf"));
}

DB_TEST_F(CashierDesk, the_documents_of_a_sale_count_only_money_that_stayed) {
    refund_receipt(add_receipt(sale, 777), {.day = f_getsysdate()});
    add_receipt(sale, 300000);
    add_receipt(sale, 50000.5_d);
    find("销售");
    desk.click("客户缴款表");
    EXPECT_THAT(print_shown(), AllOf(HasSubstr("叁拾伍万元伍角整"), HasSubstr("0000003"), Not(HasSubstr("777.00"))));

    sit_down(super_user_code); // printing a letter is a right of its own
    desk.click("首付证明");
    desk.click("打印");
    ASSERT_EQ(desk.documents().size(), 1);
    EXPECT_THAT(document_text(read_file(desk.documents().last())).toStdString(),
                AllOf(HasSubstr("叁拾万元整"), HasSubstr("30.00%"), Not(HasSubstr("&"))));
}

// On the page of the smallest screen served, the column that the cashier types into shows its heading and its amounts
// whole, though the schedule needs a little more room than its pane; and so it stays once a receipt has filled the
// columns beside it with figures of a 16,000,010.00 sale.
DB_TEST_F(CashierDesk, the_amount_typed_is_shown_whole_on_a_small_page) {
    replace_schedule(sale, {4800003_d, 4800003_d, 4800003_d, 1600001_d});
    find("销售");
    desk.run([&] { desk.window()->resize(1000, 600); });
    const GridTable& table = *table_of(desk.grid("dw_2"));
    const auto in_sight = [&] {
        const int paid = table.section_of("fdn_bcfkje");
        EXPECT_LE(table.x_of(paid) + table.width_of(paid), table.cells()->width());
        EXPECT_GE(table.width_of(paid), table.headings().width_needed(paid));
    };
    in_sight();
    start_receipt();
    save();
    desk.click("退出");
    ASSERT_EQ(desk.grid("dw_2").row(1)["fdn_yfje"], Value(4800003_d));
    in_sight();
}

// On the page that a 1024 × 768 screen leaves at a scale of 1.25, every column of the schedule stays in sight while
// the cashier types 本次付款 of a sale with more lines than its rows show, whose scroll bar then takes some width.
DB_TEST_F(CashierDesk, every_column_of_the_schedule_is_in_sight_as_the_amount_is_typed) {
    replace_schedule(sale, std::vector<Decimal>(12, 98700_d));
    sqlca.update("tb_xs_fksjb", {{"fds_sjzy", "缴付第十二期房款"}}, "fds_djbh = ? and fdb_scbs = 0"_sql(sale));
    find("销售");
    desk.run([&] { desk.window()->resize(819, 520); });
    const GridTable& table = *table_of(desk.grid("dw_2"));
    const auto out_of_sight = [&] {
        QStringList out;
        for (int section = 0; section < table.section_count(); ++section)
            if (table.x_of(section) < 0 || table.x_of(section) + table.width_of(section) > table.cells()->width())
                out << QString("%1 at %2 + %3 of %4")
                           .arg(table.column(section).label)
                           .arg(table.x_of(section))
                           .arg(table.width_of(section))
                           .arg(table.cells()->width());
        return out;
    };
    EXPECT_EQ(out_of_sight(), QStringList());
    desk.double_click("dw_2", 2, "fdn_bcfkje");
    desk.type("1");
    ASSERT_GT(table.bar_down()->maximum(), 0) << "more lines than its rows show";
    EXPECT_EQ(out_of_sight(), QStringList());
}

} // namespace
