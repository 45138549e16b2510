#include "controls/toolbar/toolbar.h"
#include "framework/parameters.h"
#include "framework/sheet.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "sales/changes/change_record.h"
#include "sales/changes/w_xs_hflr.h"
#include "sales/reservations/reservation.h"
#include "support/office/sales_office.h"

#include <QSplitter>
#include <QTest>

namespace {

class Changes : public SalesOffice {
protected:
    // Opens a list and starts the change of its first sale.
    void start_change(const QString& list) {
        desk.open(list);
        desk.click("cb_3");
        desk.click("新增");
    }

    static Value of_sale(const QString& column, const QString& sale) {
        return sqlca.value("select {} from tb_xs_xsdjb where fds_xsdjh = ?"_sql(Sql::column(column), sale));
    }
    // State and sale of a unit.
    static QString unit_held(const QString& unit) {
        return sqlca.value("select fds_fczt || ' ' || fds_xsdjh from tb_zl_fczlb where fds_fcbm = ?"_sql(unit)).text();
    }
    static Value state_of(const QString& customer) {
        return sqlca.value("select fds_zt from tb_kh_khzlb where fds_khbm = ?"_sql(customer));
    }
    static Values record_of(const QString& sale) {
        return sqlca
            .row(R"(select fds_lx, fds_thfyy, fdn_tfje, fdn_tffj, fds_hhxsdjh, fds_hhfcbm, fds_hhxmbm,
                           coalesce(fds_hhkhbm, '')
                    from tb_xs_thfjlb where fds_xsdjh = ?)"_sql(sale))
            ->values();
    }
    static int count(const QString& table) {
        return sqlca.value("select count(*) from {}"_sql(Sql::table(table))).integer();
    }

    QStringList listed(const QString& grid) const { return desk.column(grid, "tb_kh_khzlb_fds_khmc"); }

    // Leaves a unit change or a resale without saving it.
    // Drops what is typed; nothing is asked where nothing is.
    void leave_change(bool typed = true) {
        desk.click("退出");
        if (typed)
            desk.answer("有数据尚未保存，你需要保存吗？", Answer::no);
    }
};

DB_TEST_F(Changes, a_refund_frees_the_unit_and_leaves_the_buyer_what_his_other_deals_give_him) {
    const QString buyer = add_customer("张三");
    // The reservation that the sale took over stays live, but it is done with.
    const QString reservation = add_reservation(buyer, unit(1));
    const QString sale = add_sale(buyer, unit(1), {.reservation = reservation});
    add_receipt(sale, 300000);
    // Whoever stores it, a refund needs its reason.
    DataStore typed("d_xs_tfjlb_detail");
    prepare_change(typed, sale, change_kind::refund);
    EXPECT_THROW(transact("退房失败！", [&] { store_change(typed); }), Refusal);
    EXPECT_EQ(count("tb_xs_thfjlb"), 0);
    sqlca.update("tb_xs_xsdjb", {{"fdn_dknx", 20}}, "fds_xsdjh = ?"_sql(sale));

    start_change("w_xs_tfcl");
    EXPECT_EQ(desk.shown("dw_1", "fdn_tfje"), "1000000.00");
    desk.click("确定");
    desk.see("请输入退房原因！");
    desk.fill("dw_1", {{"fdn_tffj", "-500"}});
    desk.see("“罚金”不能小于 0。");
    desk.fill("dw_1", {{"fdn_tffj", "5000"}, {"fds_thfyy", "工作调动"}});
    desk.click("确定");

    EXPECT_THAT(listed("dw_1"), IsEmpty());
    EXPECT_THAT(listed("dw_2"), ElementsAre("张三"));
    EXPECT_EQ(desk.shown("dw_2", "tb_xs_xsdjb_fdn_dknx"), "20") << "a count of years, not an amount";
    EXPECT_EQ(record_of(sale), (Values{change_kind::refund, "工作调动", 1000000, 5000, "", "", "", ""}));
    EXPECT_EQ(of_sale("fds_xszt", sale), deal_state::cancelled);
    EXPECT_EQ(unit_held(unit(1)), "0 ");
    EXPECT_EQ(state_of(buyer), customer_state::former);
    EXPECT_EQ(sqlca.value("select fds_yyzt from tb_xs_yydjb where fds_yybm = ?"_sql(reservation)), deal_state::live);
    // The money stays on the old sale, for the cashier to refund.
    EXPECT_EQ(sqlca.value("select sum(fdn_yfje) from tb_xs_fksjb where fds_djbh = ?"_sql(sale)), 300000);

    // Edited later, the record keeps its kind.
    desk.select("dw_2", 1);
    desk.click("修改");
    desk.fill("dw_1", {{"fds_pzr", "陈建国"}});
    desk.click("确定");
    EXPECT_EQ(desk.shown("dw_2", "tb_kh_khzlb_fds_pzr"), "陈建国");
    EXPECT_EQ(record_of(sale).front(), change_kind::refund);

    // Withdrawing the reservation that is done with leaves him what his other deals give him.
    add_reservation(buyer);
    sqlca.update("tb_kh_khzlb", {{"fds_zt", customer_state::sincere}}, "fds_khbm = ?"_sql(buyer));
    cancel_reservation(reservation, f_getsysdate(), "不买了");
    EXPECT_EQ(state_of(buyer), customer_state::sincere);

    // What his other deals leave him.
    const auto other = add_customer("李四");
    const std::tuple<std::function<void()>, int, const char*> cases[] = {
        {[] {}, 2, customer_state::former},
        {[&] { add_reservation(other); }, 4, customer_state::sincere},
        {[&] { add_sale(other, unit(3), {.type = sale_type::ordered}); }, 6, customer_state::intending},
        {[&] { add_sale(other, unit(5)); }, 7, customer_state::buyer},
    };
    for (const auto& [deals, unit_number, expected] : cases) {
        deals();
        const QString refunded = add_sale(other, unit(unit_number));
        desk.open("w_xs_tflr", refunded);
        desk.fill("dw_1", {{"fds_thfyy", "资金困难"}});
        desk.click("确定");
        EXPECT_EQ(desk.result(), "成功");
        EXPECT_EQ(state_of(other), expected);
    }
    expect_invariants();
}

// A refund of a sale whose commit went unanswered and never reached the server: the next 确定 is told that it was not
// saved and does nothing more, and the one after it refunds the sale once.
DB_TEST_F(Changes, a_refund_in_doubt_that_was_not_kept_is_told_so_and_made_at_the_next_try) {
    const QString sale = add_sale(add_customer("张三"), unit(1));
    desk.open("w_xs_tflr", sale);
    desk.fill("dw_1", {{"fds_thfyy", "工作调动"}});
    sqlca.doubt_next_commit(0, db::Outcome::rolled_back);
    desk.click("确定");
    EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
    desk.click("确定");
    EXPECT_EQ(desk.read_box(), "保存失败！\n保存时与数据库服务器的连接中断，数据没有保存，请重新保存。");
    EXPECT_EQ(desk.window_class(), "w_xs_tflr");
    EXPECT_EQ(count("tb_xs_thfjlb"), 0);
    desk.click("确定");
    EXPECT_EQ(desk.result(), "成功");
    EXPECT_EQ(record_of(sale)[1], "工作调动");
    EXPECT_EQ(count("tb_xs_thfjlb"), 1);
}

// The box opens on its 日期, and has no command on Alt+F: the key types nothing there, and 退出 by its Alt+E leaves
// with nothing to say of the date.
DB_TEST_F(Changes, an_alt_key_that_nothing_answers_types_nothing_into_the_refund_date) {
    desk.open("w_xs_tflr", add_sale(add_customer("张三"), unit(1)));
    const QString date = desk.shown("dw_1", "fdd_thfrq");
    desk.press(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(desk.shown("dw_1", "fdd_thfrq"), date);
    desk.press(Qt::Key_E, Qt::AltModifier);
    // The button shows itself pressed for a moment before it clicks.
    desk.run([] { QTest::qWait(250); });
    EXPECT_EQ(desk.result(), "");
}

DB_TEST_F(Changes, a_sale_is_changed_once_whichever_desk_comes_second) {
    const QString sale = add_sale(add_customer("张三"), unit(1));
    desk.open("w_xs_tflr", sale);
    desk.fill("dw_1", {{"fds_thfyy", "工作调动"}});
    sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", sale}, {"fds_lx", change_kind::refund}, {"fds_thfyy", "另一台"}});
    desk.click("确定");
    desk.see("该销售记录已经退房，不能进行此项操作！");
    desk.click("退出");
    EXPECT_EQ(desk.result(), "");
    EXPECT_EQ(record_of(sale)[1], "另一台");

    const QString resold = add_sale(add_customer("李四"), unit(2));
    desk.open("w_xs_hflr", ChangeRequest{.kind = change_kind::resale, .sale = resold});
    desk.fill("dw_1", {{"fds_thfyy", "转让"}});
    desk.fill("dw_2", {{"fds_khmc", "王五"}});
    desk.fill("dw_3", {{"fds_fsbm", "一次性付款"}});
    sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", resold}, {"fds_lx", change_kind::refund}});
    desk.click("确定");
    desk.see("该销售记录已经退房，不能进行此项操作！");
    leave_change();
    EXPECT_EQ(count("tb_xs_xsdjb"), 2);
    EXPECT_EQ(count("tb_kh_khzlb"), 2);
    expect_invariants();
}

DB_TEST_F(Changes, a_unit_change_moves_the_buyer_to_a_new_sale_of_another_unit) {
    const QString buyer = add_customer("张三");
    const QString former = add_sale(buyer, unit(1), {.type = sale_type::ordered});
    add_receipt(former, 100000);
    const Value buyer_state = state_of(buyer);
    start_change("w_xs_hfcl");
    EXPECT_EQ(desk.shown("dw_2", "fds_khmc"), "张三");
    EXPECT_FALSE(desk.grid("dw_2").is_editable(desk.grid("dw_2").current(), "fds_khmc"));
    EXPECT_FALSE(desk.can_click("cb_kh"));
    EXPECT_FALSE(desk.can_click("cb_cy"));
    desk.click("确定");
    desk.see("请输入退换房原因！");
    EXPECT_EQ(desk.focused(), "dw_1.fds_thfyy");
    desk.fill("dw_1", {{"fds_thfyy", "换大户型"}});
    desk.click("确定");
    desk.see("请选择要购买的房间！");
    pick_unit("1-202");
    desk.fill("dw_3", {{"fds_fsbm", "按揭"}});
    EXPECT_THAT(desk.grid("dw_5").column_values("fdn_ysje"), ElementsAre(378000, 882000));
    desk.click("确定");

    EXPECT_THAT(listed("dw_1"), IsEmpty());
    EXPECT_EQ(desk.shown("dw_2", "fds_hhfjh"), "1-202");
    const QString sale = sqlca.value("select fds_hhxsdjh from tb_xs_thfjlb"_sql).text();
    EXPECT_EQ(record_of(former),
              (Values{change_kind::unit_change, "换大户型", 1000000, 0, sale, unit(4), project, ""}));
    EXPECT_EQ(of_sale("fds_khbm", sale), buyer);
    EXPECT_EQ(of_sale("fds_xsybm", sale), of_sale("fds_xsybm", former));
    EXPECT_EQ(unit_held(unit(1)), "0 ");
    EXPECT_EQ(unit_held(unit(4)), "2 " + sale);
    EXPECT_EQ(state_of(buyer), buyer_state);
    EXPECT_EQ(sqlca.value("select sum(fdn_yfje) from tb_xs_fksjb where fds_djbh = ?"_sql(former)), 100000);
    expect_invariants();
}

// A change's commit went unanswered and was kept: the next 确定 is told so and closes the entry as its save would,
// asking nothing of what it held, and the list shows the change once, as it is stored.
DB_TEST_F(Changes, a_change_whose_commit_went_unanswered_and_was_kept_closes_as_saved) {
    struct Case {
        const char* list;
        int unit;
        const char* buyer;
        std::function<void()> fill;
        // The list of sales is read again: the unit change's new sale is live, the changed sale is not.
        QStringList live;
    };
    const Case cases[] = {
        {"w_xs_tfcl",
         2,
         "李四",
         [&] {
             desk.fill("dw_1", {{"fds_thfyy", "工作调动"}});
         },
         {}},
        {"w_xs_hfcl",
         1,
         "张三",
         [&] {
             desk.fill("dw_1", {{"fds_thfyy", "换大户型"}});
             pick_unit("1-202");
             desk.fill("dw_3", {{"fds_fsbm", "一次性付款"}});
         },
         {"1-202"}},
    };
    int records = 0;
    for (const Case& change : cases) {
        SCOPED_TRACE(change.list);
        add_sale(add_customer(change.buyer), unit(change.unit));
        const int sales = count("tb_xs_xsdjb");
        start_change(change.list);
        change.fill();
        save_found_kept("确定", true);
        EXPECT_EQ(desk.window_class(), change.list);
        EXPECT_EQ(desk.column("dw_1", "tb_zl_fczlb_fds_fjh"), change.live);
        EXPECT_THAT(listed("dw_2"), ElementsAre(change.buyer));
        EXPECT_EQ(count("tb_xs_thfjlb"), ++records);
        EXPECT_EQ(count("tb_xs_xsdjb"), sales + (change.list == QString("w_xs_hfcl")));
        expect_invariants();
        while (desk.window_class() != "w_frame" && !desk.window_class().isEmpty())
            desk.close();
    }
}

DB_TEST_F(Changes, a_unit_that_another_desk_sells_first_leaves_nothing_behind) {
    const QString former = add_sale(add_customer("张三"), unit(1));
    desk.open("w_xs_hflr", ChangeRequest{.kind = change_kind::unit_change, .sale = former});
    desk.fill("dw_1", {{"fds_thfyy", "换房"}});
    pick_unit("1-202");
    desk.fill("dw_3", {{"fds_fsbm", "一次性付款"}});
    add_sale(add_customer("李四"), unit(4));
    desk.click("确定");
    desk.see("该房间状态已经不是待售状态，不能销售！");
    leave_change();
    EXPECT_EQ(count("tb_xs_thfjlb"), 0);
    EXPECT_EQ(unit_held(unit(1)), "3 " + former);
    expect_invariants();
}

DB_TEST_F(Changes, a_resale_hands_the_unit_to_a_new_buyer) {
    const QString seller = add_customer("张三");
    const QString former = add_sale(seller, unit(1));
    const QString booked = add_sale(add_customer("王五"), unit(2), {.type = sale_type::booked});
    start_change("w_xs_ecjy");
    EXPECT_EQ(desk.shown("dw_3", "fds_fjh"), "1-101");
    EXPECT_FALSE(desk.can_click("cb_fjh"));
    EXPECT_TRUE(desk.can_click("cb_kh"));
    desk.fill("dw_1", {{"fds_thfyy", "转让"}});
    desk.fill("dw_2", {{"fds_khmc", "李四"}, {"fds_lxdh", "66668888"}});
    desk.fill("dw_3", {{"fds_fsbm", "一次性付款"}});
    desk.click("确定");

    EXPECT_EQ(desk.shown("dw_2", "fds_hhkhmc"), "李四");
    const QString sale = sqlca.value("select fds_hhxsdjh from tb_xs_thfjlb"_sql).text();
    const QString buyer = of_sale("fds_khbm", sale).text();
    EXPECT_EQ(record_of(former), (Values{change_kind::resale, "转让", 1000000, 0, sale, "", "", buyer}));
    EXPECT_EQ(unit_held(unit(1)), "2 " + sale);
    EXPECT_EQ(state_of(seller), customer_state::former);
    EXPECT_EQ(state_of(buyer), customer_state::intending);

    // A booked unit is not sold on.
    desk.open("w_xs_hflr", ChangeRequest{.kind = change_kind::resale, .sale = booked});
    desk.fill("dw_1", {{"fds_thfyy", "转让"}});
    desk.fill("dw_2", {{"fds_khmc", "赵六"}});
    desk.fill("dw_3", {{"fds_fsbm", "一次性付款"}});
    desk.click("确定");
    desk.see("该房间状态已经改变，不能该操作！");
    leave_change();
    EXPECT_EQ(unit_held(unit(2)), "1 " + booked);
    expect_invariants();
}

// The save cancels the former sale before it stores the new one, which may sign with the number that the former gives
// up, on both engines; a number held by another live sale is still refused.
DB_TEST_F(Changes, a_resale_may_sign_with_the_contract_number_of_the_sale_that_it_cancels) {
    const QString former = add_sale(add_customer("张三"), unit(1), {.more = {{"fds_hth", "HT-1"}}});
    add_sale(add_customer("王五"), unit(2), {.more = {{"fds_hth", "HT-2"}}});
    start_change("w_xs_ecjy");
    desk.fill("dw_1", {{"fds_thfyy", "转让"}});
    desk.fill("dw_2", {{"fds_khmc", "李四"}, {"fds_lxdh", "66668888"}});
    desk.fill("dw_3", {{"fds_fsbm", "一次性付款"}});
    desk.turn_to("签约信息");
    desk.fill("dw_8", {{"fds_hth", "HT-2"}});
    desk.click("确定");
    desk.see("合同号重复，请检查！");
    desk.fill("dw_8", {{"fds_hth", "HT-1"}});
    desk.click("确定");
    EXPECT_EQ(desk.read_box(), "");
    const QString sale = sqlca.value("select fds_hhxsdjh from tb_xs_thfjlb"_sql).text();
    EXPECT_EQ(of_sale("fds_hth", sale), "HT-1");
    EXPECT_EQ(of_sale("fds_xszt", former), deal_state::cancelled);
    expect_invariants();
}

DB_TEST_F(Changes, a_resale_keeps_its_unit_when_the_only_method_must_wait) {
    const QString former = add_sale(add_customer("张三"), unit(1));
    const QString lump_sum = method(sale_type::ordered, purchase_mode::lump_sum);
    sqlca.update("tb_zl_fkfsb", {{"fdb_scbs", 1}}, "fds_fsbm <> ? and fds_gmfs = ?"_sql(lump_sum, sale_type::ordered));
    sqlca.update("tb_zl_fksjb", {{"fds_qsbm", start_event::completion}}, "fds_fsbm = ?"_sql(lump_sum));
    sqlca.update("tb_zl_dlb", {{"fdd_jgrq", QDate(1900, 1, 1)}, {"fds_jgrqdrq", null}}, {});
    desk.open("w_xs_hflr", ChangeRequest{.kind = change_kind::resale, .sale = former});
    desk.see("你所选的付款方式中'竣工' 在大楼的形象进度参数中还没设定\r\n不能生成客户付款事件");
    EXPECT_EQ(desk.shown("dw_3", "fds_fjh"), "1-101");
    EXPECT_EQ(desk.shown("dw_3", "fds_fsbm"), "");
    EXPECT_EQ(desk.grid("dw_3").get("fds_xsybm"), of_sale("fds_xsybm", former));
}

// On a desk's usual screen, with room for all of it, the change above the new sale stands as high as its fields and
// buttons ask, and the new sale has the rest: no blank band between them.
DB_TEST_F(Changes, the_change_takes_no_more_room_than_it_asks_above_the_new_sale) {
    const QString former = add_sale(add_customer("张三"), unit(1));
    for (const QString kind : {change_kind::unit_change, change_kind::resale}) {
        SCOPED_TRACE(kind.toStdString());
        desk.open("w_xs_hflr", ChangeRequest{.kind = kind, .sale = former});
        desk.run([] {});
        const QWidget* change = &desk.control<QWidget>("dw_1");
        while (change->parentWidget() && !qobject_cast<const QSplitter*>(change->parentWidget()))
            change = change->parentWidget();
        ASSERT_TRUE(change->parentWidget());
        EXPECT_EQ(change->height(), change->minimumSizeHint().height());
        leave_change(false);
    }
}

DB_TEST_F(Changes, each_list_shows_its_own_kind_over_whole_days) {
    const QDate day(2024, 3, 1);
    const std::tuple<const char*, const char*, DateTime> records[] = {
        {"张三", change_kind::refund, DateTime(day, QTime(15, 0))},
        {"李四", change_kind::refund, DateTime(day.addDays(1), QTime())},
        {"王五", change_kind::unit_change, DateTime(day, QTime())},
        {"赵六", change_kind::resale, DateTime(day, QTime())},
    };
    for (int unit_number = 1; const auto& [name, kind, when] : records)
        sqlca.insert(
            "tb_xs_thfjlb",
            {{"fds_xsdjh", add_sale(add_customer(name), unit(unit_number++))}, {"fds_lx", kind}, {"fdd_thfrq", when}});
    add_sale(add_customer("孙七"), unit(5));

    const std::pair<const char*, QStringList> lists[] = {
        {"w_xs_tfcl", {"张三"}}, {"w_xs_hfcl", {"王五"}}, {"w_xs_ecjy", {"赵六"}}};
    for (const auto& [list, names] : lists) {
        desk.open(list);
        const u_toolbutton& add = *dynamic_cast<wroot_sheet&>(*desk.window()).toolbar()->button("NEW");
        EXPECT_FALSE(add.isEnabled());
        desk.click("cb_3");
        EXPECT_THAT(listed("dw_1"), ElementsAre("孙七"));
        EXPECT_TRUE(add.isEnabled());
        desk.fill("uo_4", "2024-03-01");
        desk.fill("uo_5", "2024-03-01");
        desk.click("cb_1");
        EXPECT_EQ(listed("dw_2"), names) << list;
        // Nothing is done to a sale that is no longer listed: 新增 is greyed.
        desk.fill("uo_2", "999");
        desk.click("cb_3");
        EXPECT_FALSE(add.isEnabled());
        EXPECT_EQ(desk.window_class(), list);
        desk.close();
    }
    // A lone first day finds the records from it on, a lone last day those up to the end of it.
    const struct {
        const char *from, *to;
        QStringList listed;
    } ranges[] = {
        {"", "", {"张三", "李四"}},   {"2024-03-01", "", {"张三", "李四"}}, {"2024-03-02", "", {"李四"}},
        {"", "2024-03-01", {"张三"}}, {"", "2024-03-02", {"张三", "李四"}},
    };
    desk.open("w_xs_tfcl");
    for (const auto& [from, to, records_listed] : ranges) {
        desk.fill("uo_4", from);
        desk.fill("uo_5", to);
        desk.click("cb_1");
        EXPECT_EQ(listed("dw_2"), records_listed) << from << " - " << to;
    }
}

// Each list's 查找(&F) and 筛选(&S) bear the keys of the other's: Alt+F from a field or the list of either part
// searches that part's list, and leaves the other as it was; from the toolbar, in neither part, it searches the first.
DB_TEST_F(Changes, alt_f_searches_the_list_of_the_part_the_cursor_is_in) {
    const QDate day(2024, 3, 1);
    for (int unit_number = 1; const char* kind : {change_kind::refund, change_kind::unit_change, change_kind::resale})
        sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", add_sale(add_customer("记录"), unit(unit_number++))},
                                      {"fds_lx", kind},
                                      {"fdd_thfrq", DateTime(day, QTime())}});
    add_sale(add_customer("孙七"), unit(5));
    const QString room = sqlca.value("select fds_fjh from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(5))).text();
    const struct {
        const char* from;
        const char *found, *left;
        QStringList listed;
    } parts[] = {{"uo_2", "dw_1", "dw_2", {"孙七"}}, {"dw_1", "dw_1", "dw_2", {"孙七"}},
                 {"uo_4", "dw_2", "dw_1", {"记录"}}, {"uo_5", "dw_2", "dw_1", {"记录"}},
                 {"dw_2", "dw_2", "dw_1", {"记录"}}, {"EDIT", "dw_1", "dw_2", {"孙七"}}};
    for (const char* list : {"w_xs_tfcl", "w_xs_hfcl", "w_xs_ecjy"})
        for (const auto& [from, found, left, names] : parts) {
            SCOPED_TRACE(std::string(list) + " " + from);
            desk.open(list);
            desk.fill("uo_2", room);
            desk.fill("uo_4", "2024-03-01");
            desk.fill("uo_5", "2024-03-01");
            desk.run([&] { desk.control<QWidget>(from).setFocus(Qt::TabFocusReason); });
            desk.press(Qt::Key_F, Qt::AltModifier);
            EXPECT_EQ(listed(found), names);
            EXPECT_THAT(listed(left), IsEmpty());
            desk.close();
        }
}

// Whoever looks, the upper list holds the live sales that he may see in the chosen project, and the lower one the
// records of its own kind of the sales that he may see, cancelled as they are; a deleted sale is in neither.
DB_TEST_F(Changes, each_list_shows_the_deals_that_its_operator_may_see) {
    const QString lakeside = sample::add_project("HP", "湖畔");
    sample::add_payment_methods(lakeside, property_type::dwelling);
    const QString elsewhere = sample::add_unit(sample::add_building(lakeside, 9),
                                               sample::add_unit_type(lakeside, {"C户型", 90}), {9, 1, 1, 9000});
    sample::grant_project(super_user_code, lakeside, false);
    const QStringList lists_rights = {"0206", "0207", "0208"};
    // Each sees only his own sales: the one those that he made, the other those that he entered.
    const QString seller =
        sample::add_operator("XS02", "陈刚", with_groups(lists_rights), {{"fdb_xsy", 1}, {"fdb_ckqx", 1}});
    const QString clerk =
        sample::add_operator("LR01", "刘明", with_groups(lists_rights), {{"fdb_xsy", 0}, {"fdb_ckqx", 1}});
    for (const QString& person : {seller, clerk})
        sample::grant_project(person, project);

    const auto sell = [&](const QString& name, const QString& sold, const QString& by, const QString& entered) {
        return add_sale(add_customer(name), sold, {.more = {{"fds_xsybm", by}, {"fds_czybm", entered}}});
    };
    // Late in the day, which the lists' first and last days take whole.
    const auto change = [](const QString& sale, const char* kind) {
        sqlca.insert(
            "tb_xs_thfjlb",
            {{"fds_xsdjh", sale}, {"fds_lx", kind}, {"fdd_thfrq", DateTime(f_getsysdate(), QTime(23, 59, 59))}});
    };
    sell("张三", unit(1), salesperson, salesperson);
    sell("李四", unit(2), salesperson, clerk);
    sell("王五", unit(3), seller, seller);
    sell("赵六", elsewhere, salesperson, salesperson);
    change(sell("孙七", unit(4), seller, seller), change_kind::refund);
    change(sell("周八", unit(5), salesperson, clerk), change_kind::unit_change);
    change(sell("吴九", unit(6), salesperson, salesperson), change_kind::resale);
    const QString deleted = sell("郑十", unit(7), salesperson, salesperson);
    change(deleted, change_kind::refund);
    sqlca.update("tb_xs_xsdjb", {{"fdb_scbs", 1}}, "fds_xsdjh = ?"_sql(deleted));
    const QString cancelled = sell("钱一", unit(8), salesperson, salesperson);
    sqlca.update("tb_xs_xsdjb", {{"fds_xszt", deal_state::cancelled}}, "fds_xsdjh = ?"_sql(cancelled));

    const QStringList lists = {"w_xs_tfcl", "w_xs_hfcl", "w_xs_ecjy"};
    const QStringList everyones = {"张三", "李四", "王五"};
    const QList<QStringList> all_records = {{"孙七"}, {"周八"}, {"吴九"}};
    const std::tuple<QString, std::optional<QString>, QStringList, QList<QStringList>> cases[] = {
        // Who, which project ("" for all of his, none for the first), the sales, each list's records.
        {super_user_code, std::nullopt, everyones, all_records},
        {super_user_code, "", everyones + QStringList{"赵六"}, all_records},
        {salesperson, std::nullopt, everyones, all_records},
        {salesperson, "", everyones, all_records},
        {seller, std::nullopt, {"王五"}, {{"孙七"}, {}, {}}},
        {clerk, std::nullopt, {"李四"}, {{}, {"周八"}, {}}},
    };
    for (const auto& [who, scope, sales, records] : cases) {
        sit_down(who);
        for (int i = 0; i < lists.size(); ++i) {
            SCOPED_TRACE((who + " " + scope.value_or("-") + " " + lists[i]).toStdString());
            desk.open(lists[i]);
            if (scope)
                desk.fill("ddlb_2", *scope);
            desk.click("cb_3");
            EXPECT_EQ(listed("dw_1"), sales);
            desk.click("cb_1");
            EXPECT_EQ(listed("dw_2"), records[i]);
            desk.close();
        }
    }
}

// The new sale starts from what the unit is listed at now, with its annex, and from no discount; a later unit of the
// same project keeps the sale type that was chosen.
DB_TEST_F(Changes, a_new_unit_brings_its_own_figures) {
    sqlca.update("tb_zl_fczlb", {{"fds_fsmc", "车位"}, {"fdn_fsmj", 12}, {"fdn_fsdjdj", 5000}, {"fdn_fsdjzj", 60000}},
                 "fds_fcbm = ?"_sql(unit(4)));
    // Repriced since it was sold, at a discount.
    const QString former = add_sale(add_customer("张三"), unit(1), {.more = {{"fdn_djyh", 100}}});
    sqlca.update("tb_zl_fczlb", {{"fdn_djdj", 10200}, {"fdn_djzj", 1020000}}, "fds_fcbm = ?"_sql(unit(1)));

    const QStringList columns = {"fds_fcbm",   "fds_fjh",    "fds_xmbm",   "fds_xmmc",   "fds_hxmc",   "fds_wylx",
                                 "fdn_jzmj",   "fdn_tnmj",   "fdn_gtmj",   "fdn_xsmj",   "fdn_djdj",   "fdn_djzj",
                                 "fdn_xsdj",   "fdn_xszj",   "fdn_djyh",   "fdn_yhbl",   "fdn_zjyh",   "fdn_fsmj",
                                 "fdn_fsdjdj", "fdn_fsdjzj", "fdn_fsxsdj", "fdn_fsxszj", "fdn_fcxszj", "fds_gmfs"};
    const auto shown = [&] {
        Values values;
        for (const QString& column : columns)
            values.push_back(desk.grid("dw_3").get(column));
        return values;
    };
    const std::tuple<const char*, std::function<void()>, Values> cases[] = {
        {change_kind::resale, [] {}, {unit(1), "1-101", project, "滨江花园", "A户型", property_type::dwelling,
                                      100,     80,      20,      100,        10200,   1020000,
                                      10200,   1020000, 0,       0,          0,       0,
                                      0,       0,       0,       0,          1020000, sale_type::ordered}},
        {change_kind::unit_change,
         [&] { pick_unit("1-202"); },
         {unit(4), "1-202", project, "滨江花园", "B户型", property_type::dwelling,
          120,     96,      24,      120,        10500,   1260000,
          10500,   1260000, 0,       0,          0,       12,
          5000,    60000,   5000,    60000,      1320000, sale_type::ordered}},
        {change_kind::unit_change,
         [&] {
             pick_unit("1-202");
             desk.fill("dw_3", {{"fds_gmfs", sale_type::booked}});
             pick_unit("1-301");
         },
         {unit(5), "1-301", project, "滨江花园", "A户型", property_type::dwelling,
          100,     80,      20,      100,        11000,   1100000,
          11000,   1100000, 0,       0,          0,       0,
          0,       0,       0,       0,          1100000, sale_type::booked}},
    };
    for (const auto& [kind, choose, expected] : cases) {
        SCOPED_TRACE(kind);
        desk.open("w_xs_hflr", ChangeRequest{.kind = kind, .sale = former});
        choose();
        EXPECT_EQ(shown(), expected);
        leave_change(kind != change_kind::resale);
    }
}

// Leaving a unit change or a resale asks about what is typed: Yes stores it and hands back the new sale, No drops it
// and hands back "". What the window filled in from the former sale as it opened is not asked about.
DB_TEST_F(Changes, leaving_a_change_asks_about_what_is_typed) {
    const struct {
        const char* kind;
        // The new unit of a unit change, the new buyer of a resale; nothing typed when empty.
        const char* typed;
        Answer answer;
        bool stored;
    } cases[] = {
        {change_kind::unit_change, "1-401", Answer::yes, true}, {change_kind::unit_change, "1-402", Answer::no, false},
        {change_kind::resale, "李四", Answer::yes, true},       {change_kind::resale, "赵六", Answer::no, false},
        {change_kind::unit_change, "", Answer::no, false},      {change_kind::resale, "", Answer::no, false},
    };
    for (int number = 1; const auto& one : cases) {
        SCOPED_TRACE(&one - cases);
        const QString former = add_sale(add_customer("张三" + QString::number(number)), unit(number));
        ++number;
        desk.open("w_xs_hflr", ChangeRequest{.kind = one.kind, .sale = former});
        if (*one.typed) {
            desk.fill("dw_1", {{"fds_thfyy", "换房"}});
            if (one.kind == change_kind::unit_change)
                pick_unit(one.typed);
            else
                desk.fill("dw_2", {{"fds_khmc", one.typed}});
            desk.fill("dw_3", {{"fds_fsbm", "一次性付款"}});
        }
        desk.click("退出");
        if (*one.typed)
            desk.answer("有数据尚未保存，你需要保存吗？", one.answer);
        EXPECT_NE(desk.window_class(), "w_xs_hflr");
        const Value made = sqlca.value("select fds_hhxsdjh from tb_xs_thfjlb where fds_xsdjh = ?"_sql(former));
        EXPECT_EQ(!made.is_null(), one.stored);
        EXPECT_EQ(desk.result(), one.stored ? made : Value(""));
    }
    expect_invariants();
}

// A unit change goes on with the buyer as he is on file, whatever his state.
DB_TEST_F(Changes, a_unit_change_leaves_the_buyers_state_alone) {
    const QString buyer = add_customer("张三");
    // Each change moves him on, to the next unit.
    QString former = add_sale(buyer, unit(1));
    const std::pair<const char*, const char*> changes[] = {{customer_state::potential, "1-102"},
                                                           {customer_state::sincere, "1-201"},
                                                           {customer_state::intending, "1-202"},
                                                           {customer_state::buyer, "1-301"},
                                                           {customer_state::former, "1-302"}};
    for (const auto& [state, room] : changes) {
        SCOPED_TRACE(state);
        sqlca.update("tb_kh_khzlb", {{"fds_zt", state}}, "fds_khbm = ?"_sql(buyer));
        desk.open("w_xs_hflr", ChangeRequest{.kind = change_kind::unit_change, .sale = former});
        desk.fill("dw_1", {{"fds_thfyy", "换房"}});
        pick_unit(room);
        desk.fill("dw_3", {{"fds_fsbm", "一次性付款"}});
        desk.click("确定");
        former = desk.result().text();
        EXPECT_EQ(of_sale("fds_khbm", former), buyer);
        EXPECT_EQ(state_of(buyer), state);
    }
    expect_invariants();
}

// A new buyer's name that another customer has is taken once the operator has been told whose customer that is: by the
// salesperson's name, his code when no operator has it, and nothing before the words when he has none.
DB_TEST_F(Changes, a_new_buyers_name_on_file_is_asked_about_by_the_salesperson) {
    const QString former = add_sale(add_customer("张三"), unit(1));
    const std::tuple<QString, QString, Answer> cases[] = {
        {salesperson, "王芳的客户中已存在相同记录，是否继续？", Answer::no},
        {"99999999", "99999999的客户中已存在相同记录，是否继续？", Answer::no},
        {"", "的客户中已存在相同记录，是否继续？", Answer::no},
        {"", "的客户中已存在相同记录，是否继续？", Answer::yes},
    };
    for (int number = 1; const auto& [salesman, question, answer] : cases) {
        SCOPED_TRACE(question.toStdString());
        const QString name = "李四" + QString::number(number++);
        add_customer(name, {{"fds_ywy", salesman}});
        desk.open("w_xs_hflr", ChangeRequest{.kind = change_kind::resale, .sale = former});
        // Compared without its trailing blanks, and taken as it was typed.
        const QString typed = name + "  ";
        desk.fill("dw_2", {{"fds_khmc", typed}});
        desk.answer(question, answer);
        const DataWindow& buyer = desk.grid("dw_2");
        if (answer == Answer::no) {
            EXPECT_TRUE(buyer.get("fds_khmc").is_blank());
            desk.press(Qt::Key_Escape);
        } else {
            EXPECT_EQ((Values{buyer.get("fds_zjm"), buyer.get("fds_lxr")}), (Values{"LS" + typed.mid(2), typed}));
        }
        // A name that was refused leaves nothing to ask about.
        leave_change(answer == Answer::yes);
    }
}

// What another desk does meanwhile is seen at the save: nothing of the change is left behind, and the same entry can
// then go to another unit.
DB_TEST_F(Changes, a_unit_change_sees_what_another_desk_did_meanwhile) {
    const QString buyer = add_customer("张三"), other = add_customer("李四");
    struct Case {
        const char* what;
        int former, wanted;
        std::function<void(const QString& former)> meanwhile;
        QString refusal;
        // The room that the entry then goes to, if it can go on.
        int instead = 0;
    };
    const Case cases[] = {
        {"sold", 1, 4, [&](const QString&) { add_sale(other, unit(4)); }, "该房间状态已经不是待售状态，不能销售！", 7},
        {"held", 2, 5, [&](const QString&) { add_reservation(other, unit(5)); },
         "该房间状态已经不是待售状态，不能销售！", 8},
        {"refunded", 3, 6,
         [](const QString& former) {
             sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", former}, {"fds_lx", change_kind::refund}});
         },
         "该销售记录已经退房，不能进行此项操作！"},
    };
    const auto room = [](int number) {
        return sqlca.value("select fds_fjh from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(number))).text();
    };
    for (const Case& what : cases) {
        SCOPED_TRACE(what.what);
        const QString former = add_sale(buyer, unit(what.former));
        desk.open("w_xs_hflr", ChangeRequest{.kind = change_kind::unit_change, .sale = former});
        desk.fill("dw_1", {{"fds_thfyy", "换房"}});
        pick_unit(room(what.wanted));
        desk.fill("dw_3", {{"fds_fsbm", "一次性付款"}});
        what.meanwhile(former);
        const int sales = count("tb_xs_xsdjb"), customers = count("tb_kh_khzlb");
        desk.click("确定");
        desk.see(what.refusal);
        EXPECT_EQ(count("tb_xs_xsdjb"), sales);
        EXPECT_EQ(count("tb_kh_khzlb"), customers);
        EXPECT_FALSE(sqlca.exists(
            "select 1 from tb_xs_thfjlb where fds_xsdjh = ? and fds_lx = ?"_sql(former, change_kind::unit_change)));
        if (!what.instead) {
            leave_change();
            continue;
        }
        EXPECT_EQ(unit_held(unit(what.former)), "3 " + former);
        pick_unit(room(what.instead));
        desk.fill("dw_3", {{"fds_fsbm", "一次性付款"}});
        desk.click("确定");
        const QString sale = desk.result().text();
        EXPECT_EQ(record_of(former)[5], unit(what.instead));
        EXPECT_EQ(unit_held(unit(what.instead)), "2 " + sale);
        EXPECT_EQ(unit_held(unit(what.former)), "0 ");
    }
    expect_invariants();
}

// The new sale's prices can be typed only where the operator may change them: the super user everywhere, anyone else
// where his limits say so, and nowhere without limits.
DB_TEST_F(Changes, the_new_sales_prices_open_by_the_operators_limits) {
    const QString former = add_sale(add_customer("张三"), unit(1));
    const QString clerk = sample::add_operator("LR01", "刘明", {});
    sample::grant_project(clerk, project);
    const QStringList prices = {"fdn_xsdj", "fdn_xszj", "fdn_djyh", "fdn_zjyh", "fdn_yhbl", "fdn_fsxsdj", "fdn_fsxszj"};
    const std::pair<QString, QStringList> cases[] = {
        {super_user_code, prices},
        {salesperson, {"fdn_djyh", "fdn_zjyh", "fdn_yhbl"}},
        {clerk, {}},
    };
    for (const auto& [who, open] : cases) {
        SCOPED_TRACE(who.toStdString());
        sit_down(who);
        desk.open("w_xs_hflr", ChangeRequest{.kind = change_kind::resale, .sale = former});
        const DataWindow& sale = desk.grid("dw_3");
        QStringList editable;
        for (const QString& column : prices)
            if (sale.is_editable(sale.current(), column))
                editable << column;
        EXPECT_EQ(editable, open);
        leave_change(false);
    }
}

// A refund whose commit went unanswered, found kept at the next 确定, leaves the lists as a refund that was answered
// does: its sale gone from the live sales, which keep the others, and its record current among the records below.
DB_TEST_F(Changes, a_refund_found_kept_is_listed_as_after_the_refund) {
    const QString buyer = add_customer("张三");
    const QString other = add_sale(buyer, unit(3));
    for (const bool doubted : {false, true}) {
        SCOPED_TRACE(doubted);
        const QString sale = add_sale(buyer, unit(doubted ? 2 : 1));
        desk.open("w_xs_tfcl");
        desk.click("cb_3");
        desk.select("dw_1", desk.grid("dw_1").find("tb_xs_xsdjb_fds_xsdjh", sale).number());
        desk.click("新增");
        desk.fill("dw_1", {{"fds_thfyy", "资金困难"}});
        save_found_kept("确定", doubted);
        ASSERT_EQ(desk.window_class(), "w_xs_tfcl");
        EXPECT_EQ(desk.column("dw_1", "tb_xs_xsdjb_fds_xsdjh"), QStringList{other});
        EXPECT_EQ(desk.grid("dw_2").get("tb_xs_xsdjb_fds_xsdjh"), sale);
        EXPECT_EQ(count("tb_xs_thfjlb"), doubted ? 2 : 1);
        desk.close();
    }
    expect_invariants();
}

} // namespace
