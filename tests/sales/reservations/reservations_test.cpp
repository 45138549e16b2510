#include "functions/rights.h"
#include "functions/server.h"
#include "platform/runtime/layout.h"
#include "platform/views/grid/table.h"
#include "sales/reservations/reservation.h"
#include "support/office/sales_office.h"
#include "system/reports/catalogue.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

namespace {

const QString save_first = "有数据尚未保存，你需要保存吗？", really_delete = "你确定要删除吗？";

class Reservations : public SalesOffice {
protected:
    void open_and_find() {
        desk.open("w_xs_yydj");
        desk.click("查找");
    }

    QStringList listed() const { return desk.column("dw_6", "tb_kh_khzlb_fds_khmc"); }

    static Value stored(const QString& column, const QString& code = "C000000001") {
        return sqlca.value("select {} from tb_xs_yydjb where fds_yybm = ?"_sql(Sql::column(column), code));
    }
    static Value of_customer(const QString& column, const QString& code) {
        return sqlca.value("select {} from tb_kh_khzlb where fds_khbm = ?"_sql(Sql::column(column), code));
    }
    static Value state_of_unit(int number) {
        return sqlca.value("select fds_fczt from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(number)));
    }

    static void add_intention(const QString& customer, const QString& reservation, const QString& floor) {
        sqlca.insert("tb_kh_gmyxb", {{"fds_yxbm", customer + "01"},
                                     {"fds_khbm", customer},
                                     {"fds_yybm", reservation},
                                     {"fds_xmbm", project},
                                     {"fds_yxlc", floor}});
    }
    static void note_unit(const QString& customer, const QString& reservation, int number) {
        sqlca.insert("tb_xs_lfyxmxb", {{"fds_bm", customer + unit(number)},
                                       {"fds_khbm", customer},
                                       {"fds_dlbm", building},
                                       {"fds_fcbm", unit(number)},
                                       {"fdn_yxpx", number},
                                       {"fds_yybm", reservation}});
    }
    static QStringList noted_units() { return sqlca.texts("select fds_fcbm from tb_xs_lfyxmxb order by fds_fcbm"_sql); }
};

DB_TEST_F(Reservations, a_salesperson_enters_a_reservation_and_prints_its_letter) {
    add_customer("赵敏", {{"fds_ywy", salesperson}});
    sit_down(salesperson);
    desk.open("w_xs_yydj");
    desk.click("新增");
    desk.click("保存");
    desk.see("请输入客户名称");
    desk.fill("dw_1", {{"fds_khbh", ""}, {"fds_khmc", "赵敏"}});
    desk.answer("王芳的客户中已存在相同记录，是否继续？", Answer::yes);
    desk.fill("dw_3", {{"fds_dlbm", "1号楼"}, {"fds_yxlc", "3-5"}});
    desk.fill("dw_2", {{"fds_yybh", "A8"}});
    desk.click("诚意申请书");
    desk.see("请先保存数据后再进行打印操作！");
    desk.click("保存");
    desk.answer("客户姓名重复，是否继续？", Answer::yes);

    EXPECT_THAT(listed(), ElementsAre("赵敏"));
    EXPECT_EQ(stored("fds_yybh"), "A8");
    EXPECT_EQ(stored("fdn_ydje"), 20000);
    EXPECT_EQ(stored("fds_xsybm"), salesperson);
    EXPECT_EQ(stored("fds_yyzt"), deal_state::live);
    const QString customer = stored("fds_khbm").text();
    EXPECT_EQ(of_customer("fds_zt", customer), customer_state::sincere);
    EXPECT_EQ(of_customer("fds_zjm", customer), "ZM");
    EXPECT_EQ(of_customer("fds_khbh", customer), "000002");
    EXPECT_EQ(sqlca.value("select fds_xmbm || fds_dlbm from tb_kh_gmyxb where fds_yybm = 'C000000001'"_sql),
              project + building);
    EXPECT_FALSE(desk.can_click("cb_11"));

    desk.click("修改");
    desk.fill("dw_2", {{"fds_yybh", "重排"}});
    EXPECT_EQ(desk.shown("dw_2", "fds_yybh"), "000001");
    desk.select("dw_6", 1);
    desk.answer(save_first, Answer::no);
    EXPECT_EQ(desk.shown("dw_2", "fds_yybh"), "A8");

    desk.click("诚意申请书");
    EXPECT_EQ(desk.window_class(), "w_yy_cysqs_td");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 1);
    expect_invariants();
}

DB_TEST_F(Reservations, a_unit_is_held_until_the_pick_is_left_by_its_exit) {
    add_reservation(add_customer("张三"), "", {{"fds_xsybm", salesperson}, {"fdn_blts", 0}});
    add_reservation(add_customer("李四"), unit(1));
    const auto open_pick = [&](const QString& button) {
        desk.click("修改");
        desk.click(button);
        desk.fill("ddlb_2", "滨江花园");
        desk.click("查找");
    };
    open_and_find();
    open_pick("cb_11");
    desk.double_click("dw_1", 1);
    desk.click("保存");
    EXPECT_EQ(desk.shown("dw_6", "fds_fjh"), "1-102");
    EXPECT_EQ(state_of_unit(2), unit_state::held);
    EXPECT_EQ(stored("fdd_jzrq").date(), f_getsysdate().addDays(7));

    open_pick("选房");
    desk.double_click("dw_1", 1);
    desk.click("退出");
    open_pick("cb_11");
    desk.close();
    desk.click("保存");
    EXPECT_THAT(noted_units(), ElementsAre(unit(3)));
    EXPECT_EQ(state_of_unit(2), unit_state::held);
    desk.click("修改");
    desk.right_click("dw_5", 1);
    desk.choose("删除意向单位");
    desk.answer("真的要删除吗?", Answer::yes);
    EXPECT_TRUE(noted_units().isEmpty());

    open_pick("cb_11");
    desk.click("退出");
    desk.click("保存");
    EXPECT_EQ(state_of_unit(2), unit_state::for_sale);
    expect_invariants();

    sit_down(add_operator("XS02", "刘洋", {"0202", "020202"}));
    desk.click("修改");
    for (const char* button : {"cb_11", "cb_12", "退单处理"}) {
        desk.click(button);
        desk.see(no_right_text);
    }
}

// As the button beside them, the pop-up of the units of interest waits for the reservation to be entered or edited.
// 修改 puts the cursor into the reservation found, as 新增 does into a new one, so that the keys go on in its fields.
DB_TEST_F(Reservations, a_change_by_its_key_starts_in_the_reservation) {
    add_reservation(add_customer("张三"), unit(1));
    open_and_find();
    desk.press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_THAT(desk.focused().toStdString(), testing::StartsWith("dw_1."));
}

// What 新增 and 修改 open of the customer, for a salesperson limited to his own records: a new one whole; one on file
// all but his name, which 客户更名 changes; nothing of a reservation that a sale took over or that was cancelled. A
// customer on file keeps his number, or the number typed for him, and another customer's is refused, where a new
// customer's proposed number is swapped for the next free one.
DB_TEST_F(Reservations, the_customer_opens_as_far_as_the_reservation_may_be_changed) {
    const auto restore = qScopeGuard([] { gi_fdb_ckqx = false; });
    const Fields own{{"fds_xsybm", salesperson}};
    const QString buyer = add_customer("王五"); // 000001
    add_sale(buyer, unit(2), {.reservation = add_reservation(buyer, unit(2), own)});
    Fields cancelled = own;
    cancelled.push_back({"fds_yyzt", deal_state::cancelled});
    add_reservation(add_customer("李四"), "", cancelled);
    const QString live = add_customer("张三"); // 000003
    add_reservation(live, unit(1), own);
    sit_down(salesperson);
    gi_fdb_ckqx = true;
    desk.open("w_xs_yydj");

    const QStringList fields{"fds_khbh", "fds_khmc", "fdb_khxb", "fds_zjh",
                             "fds_lxdh", "fds_sjhm", "fds_yzbm", "fds_txdz"};
    QStringList on_file = fields;
    on_file.removeOne("fds_khmc");
    const struct {
        const char* step;
        QString name;
        bool cancelled = false;
        QStringList open;
    } cases[] = {{"修改", "张三", false, on_file},
                 {"修改", "王五", false, {}},
                 {"修改", "李四", true, {}},
                 {"新增", "", false, fields}};
    for (const auto& one : cases) {
        desk.fill("cbx_1", one.cancelled ? "1" : "0");
        desk.click("查找");
        if (!one.name.isEmpty())
            desk.select("dw_6", int(listed().indexOf(one.name)) + 1);
        desk.click(one.step);
        QStringList open;
        bool salesman_open = true;
        desk.run([&] {
            const DataWindow &customer = desk.grid("dw_1"), &reservation = desk.grid("dw_2");
            for (const QString& field : fields)
                if (customer.is_editable(customer.current(), field))
                    open << field;
            salesman_open = reservation.is_editable(reservation.current(), "fds_xsybm");
        });
        EXPECT_EQ(open, one.open) << one.step << one.name.toStdString();
        EXPECT_FALSE(salesman_open) << one.step << one.name.toStdString();
    }

    desk.fill("dw_1", {{"fds_khmc", "赵敏"}, {"fds_khbh", "000001"}});
    desk.press(Qt::Key_S, Qt::ControlModifier);
    const QString added = stored("fds_khbm", "C000000004").text();
    EXPECT_EQ(of_customer("fds_khbh", added), "000004");

    desk.fill("cbx_1", "0");
    desk.click("查找");
    desk.select("dw_6", int(listed().indexOf("张三")) + 1);
    desk.click("修改");
    desk.fill("dw_1", {{"fds_khbh", "000001"}});
    desk.press(Qt::Key_S, Qt::ControlModifier);
    desk.see("客户编号输入重复，请检查！");
    EXPECT_EQ(desk.focused(), "dw_1.fds_khbh");
    EXPECT_EQ(of_customer("fds_khbh", live), "000003");
    desk.fill("dw_1", {{"fds_khbh", "000777"}});
    desk.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(of_customer("fds_khbh", live), "000777");
    expect_invariants();
}

DB_TEST_F(Reservations, the_units_of_interest_change_only_while_the_reservation_is_edited) {
    const QString customer = add_customer("张三");
    const QString code = add_reservation(customer, unit(1));
    add_intention(customer, code, "3");
    note_unit(customer, code, 4);
    open_and_find();
    sit_down(add_operator("XS02", "刘洋", {"0202"}));
    for (const char* refused : {"", "修改"}) {
        if (*refused) {
            desk.click(refused);
            desk.see(no_right_text);
        }
        desk.right_click("dw_5", 1);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << refused;
    }
    EXPECT_THAT(noted_units(), ElementsAre(unit(4)));
}

DB_TEST_F(Reservations, a_former_customer_reserves_again_and_hands_it_on) {
    const QString former = add_customer("张三", {{"fds_zt", customer_state::former}, {"fds_ywy", salesperson}});
    add_intention(former, "", "2");
    note_unit(former, "", 2);
    desk.open("w_xs_yydj");
    EXPECT_EQ(desk.shown("dw_3", "fds_yxlc"), "");
    EXPECT_EQ(desk.grid("dw_5").row_count(), 0);
    desk.click("新增");
    desk.click("cb_5");
    desk.type("张");
    desk.press(Qt::Key_Return);
    desk.double_click("dw_1", 1);
    EXPECT_EQ(desk.shown("dw_2", "fds_xsybm"), "王芳");
    desk.click("保存");
    EXPECT_EQ(stored("fds_khbm"), former);
    EXPECT_EQ(of_customer("fds_zt", former), customer_state::sincere);

    desk.click("客户更名");
    desk.fill("dw_1", {{"fds_khmc", "李四"}});
    desk.click("确定");
    EXPECT_THAT(listed(), ElementsAre("李四"));
    EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), "李四");
}

// A customer typed in has no code until the save, so 选房 waits for it; one taken from the file has his code at once,
// and his units of interest are picked for the new reservation before it is saved.
DB_TEST_F(Reservations, a_new_reservation_picks_units_of_interest_once_its_customer_has_a_code) {
    add_customer("张三");
    desk.open("w_xs_yydj");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_khmc", "李四"}});
    desk.click("选房");
    EXPECT_EQ(desk.window_class(), "w_xs_yydj");
    desk.click("新增");
    desk.answer(save_first, Answer::no);
    desk.click("cb_5");
    desk.type("张");
    desk.press(Qt::Key_Return);
    desk.double_click("dw_1", 1);
    desk.click("选房");
    ASSERT_EQ(desk.window_class(), "w_kh_yxfyjs");
    desk.fill("ddlb_2", "滨江花园");
    desk.click("查找");
    desk.double_click("dw_1", 1);
    desk.click("退出");
    EXPECT_EQ(desk.grid("dw_5").row_count(), 1);
    EXPECT_TRUE(noted_units().isEmpty());
}

// A change of buyer whose commit went unanswered and was kept: the next 确定 is told so and closes it as its save
// would, and the reservation shows its new buyer, once.
DB_TEST_F(Reservations, a_change_of_buyer_whose_commit_went_unanswered_and_was_kept_closes_as_saved) {
    add_reservation(add_customer("张三"), unit(1));
    open_and_find();
    desk.click("客户更名");
    desk.fill("dw_1", {{"fds_khmc", "李四"}});
    save_found_kept("确定", true);
    EXPECT_EQ(desk.window_class(), "w_xs_yydj");
    EXPECT_THAT(listed(), ElementsAre("李四"));
    EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), "李四");
    EXPECT_EQ(sqlca.value("select count(*) from tb_xs_khgmb"_sql), Value(1));
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_khzlb where fds_khmc = '李四'"_sql), Value(1));
    expect_invariants();
}

DB_TEST_F(Reservations, shares_and_edits_stay_with_the_reservation_that_a_filter_left) {
    add_reservation(add_customer("张三"), "", {{"fds_xsybm", salesperson}});
    const QString second = add_reservation(add_customer("李四"), "", {{"fds_xsybm", salesperson}});
    open_and_find();
    desk.click("筛选");
    EXPECT_EQ(desk.window_class(), "wroot_dw_query");
    desk.close();
    desk.run([&list = desk.grid("dw_6")] { list.set_filter("tb_kh_khzlb_fds_khmc = '李四'"); });
    EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), "李四");

    desk.click("修改");
    desk.click("cb_12");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_xsybm", "王芳"}, {"fdn_fpbl", "100"}});
    desk.click("保存");
    desk.click("退出");
    EXPECT_THAT(sqlca.texts("select fds_sjlx || fds_sjbm from tb_xs_xsyfcb"_sql), ElementsAre("C" + second));

    desk.fill("dw_2", {{"fdn_ydje", "30000"}});
    desk.run([window = desk.window()] { window->trigger("wf_need_save"); });
    desk.answer("需要保存当前数据吗？", Answer::yes);
    EXPECT_EQ(stored("fdn_ydje", second), 30000);
    EXPECT_THAT(listed(), ElementsAre("李四"));
    expect_invariants();
}

DB_TEST_F(Reservations, a_refused_save_keeps_the_operator_on_his_reservation) {
    add_reservation(add_customer("张三"), "", {{"fds_yybh", "000012"}, {"fds_xsybm", salesperson}});
    add_reservation(add_customer("李四"), "", {{"fds_yybh", "000120"}});
    open_and_find();
    desk.click("修改");
    desk.fill("dw_2", {{"fds_yybh", "000120"}});
    desk.select("dw_6", 2);
    desk.answer(save_first, Answer::yes);
    desk.see("认购编号重复，请检查！");
    EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), "张三");

    desk.fill("dw_2", {{"fds_yybh", "000112"}});
    desk.select("dw_6", 2);
    desk.answer(save_first, Answer::yes);
    EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), "李四");
    desk.fill("ddlb_1", "认购编号");
    desk.fill("uo_2", "12");
    desk.click("查找");
    EXPECT_THAT(desk.column("dw_6", "tb_xs_yydjb_fds_yybh"), ElementsAre("000112"));
}

DB_TEST_F(Reservations, only_what_is_neither_paid_nor_sold_is_deleted) {
    const QString plain = add_customer("张三", {{"fds_zt", customer_state::sincere}, {"fds_ylzt", ""}});
    const QString code = add_reservation(plain, unit(1));
    add_intention(plain, code, "3");
    for (const int number : {4, 5})
        note_unit(plain, code, number);
    note_unit(plain, "", 6);
    const QString late = add_reservation(add_customer("李四")), buyer = add_customer("王五");
    add_sale(buyer, unit(2), {.reservation = add_reservation(buyer, unit(2))});
    open_and_find();

    desk.click("修改");
    desk.right_click("dw_5", 1);
    desk.choose("删除意向单位");
    desk.answer("真的要删除吗?", Answer::yes);
    EXPECT_THAT(noted_units(), ElementsAre(unit(5), unit(6)));
    desk.click("删除");
    desk.answer(really_delete, Answer::yes);
    EXPECT_EQ(stored("fdb_scbs"), 1);
    EXPECT_EQ(of_customer("fdb_scbs", plain), 1);
    EXPECT_EQ(state_of_unit(1), unit_state::for_sale);
    EXPECT_EQ(sqlca.value("select fdb_scbs from tb_kh_gmyxb"_sql), 1);
    EXPECT_THAT(noted_units(), ElementsAre(unit(6)));

    EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), "李四");
    desk.click("删除");
    add_receipt(late, 20000); // at the cashier's, while the question is up
    desk.answer(really_delete, Answer::yes);
    desk.see("该记录已经收款，不能删除！");

    desk.select("dw_6", 2);
    for (const char* button : {"删除", "退单处理"}) {
        desk.click(button);
        desk.see("该记录已经转销售，不能删除！");
    }
    desk.click("客户更名"); // the sale's buyer is changed with the sale
    desk.see("该记录已经转销售，不能修改！");
    desk.click("修改");
    EXPECT_TRUE(desk.grid("dw_2").is_read_only());

    desk.click("新增");
    desk.click("删除");
    desk.answer(really_delete, Answer::yes);
    EXPECT_THAT(listed(), ElementsAre("李四", "王五"));
    expect_invariants();
}

// Cancelled or sold at another desk since it was shown, the reservation is told at 修改, before anything is typed into
// it, and then shown as it is stored.
DB_TEST_F(Reservations, a_reservation_cancelled_or_sold_at_another_desk_is_told_at_the_change) {
    const QString cancelled = add_reservation(add_customer("张三"), unit(1)), buyer = add_customer("李四"),
                  sold = add_reservation(buyer, unit(2));
    const struct {
        const char* name;
        std::function<void()> elsewhere;
        QString refused;
    } cases[] = {{"张三", [&] { cancel_reservation(cancelled, f_getsysdate(), "不买了"); },
                  "该预约已经退单或删除，不能进行此项操作！"},
                 {"李四", [&] { add_sale(buyer, unit(2), {.reservation = sold}); }, "该记录已经转销售，不能修改！"}};
    open_and_find();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        desk.select("dw_6", int(listed().indexOf(c.name)) + 1);
        ASSERT_EQ(desk.shown("dw_1", "fds_khmc"), c.name);
        c.elsewhere();
        desk.click("修改");
        desk.see(c.refused);
        EXPECT_TRUE(desk.grid("dw_2").is_read_only());
    }
    EXPECT_THAT(listed(), ElementsAre("李四"));
    EXPECT_EQ(desk.grid("dw_2").get("fdb_gfbz"), 1);
    desk.click("修改");
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_TRUE(desk.grid("dw_2").is_read_only());
    expect_invariants();
}

// A cancellation whose commit went unanswered and was kept: the next 确定 is told so and closes it as its save would,
// and the list no longer shows the reservation.
DB_TEST_F(Reservations, a_cancellation_whose_commit_went_unanswered_and_was_kept_closes_as_saved) {
    add_reservation(add_customer("张三"), unit(1));
    add_reservation(add_customer("李四"), unit(2));
    open_and_find();
    desk.click("退单处理");
    desk.fill("uo_2", "资金不足");
    save_found_kept("确定", true);
    EXPECT_EQ(desk.window_class(), "w_xs_yydj");
    EXPECT_THAT(listed(), ElementsAre("李四"));
    EXPECT_EQ(stored("fds_thsm"), "资金不足");
    expect_invariants();
}

DB_TEST_F(Reservations, a_cancellation_frees_the_unit_and_keeps_a_customer_who_has_paid) {
    const QString customer = add_customer("张三", {{"fds_zt", customer_state::sincere}, {"fds_ylzt", ""}});
    add_receipt(add_reservation(customer, unit(1)), 15000);
    add_reservation(add_customer("李四"), unit(2));
    open_and_find();
    desk.click("退单处理");
    desk.click("退出");
    desk.click("退单处理");
    desk.click("确定");
    desk.see("请输入退单原因！");
    desk.fill("uo_1", "2024-03-01");
    desk.fill("uo_2", "资金不足");
    desk.click("确定");

    EXPECT_THAT(listed(), ElementsAre("李四"));
    EXPECT_EQ(stored("fdd_thrq"), QDate(2024, 3, 1));
    EXPECT_EQ(state_of_unit(1), unit_state::for_sale);
    EXPECT_EQ(of_customer("fdb_scbs", customer), 0);
    EXPECT_EQ(of_customer("fds_zt", customer), customer_state::former);
    desk.fill("cbx_1", "1");
    desk.click("查找");
    EXPECT_EQ(desk.shown("dw_2", "fds_thsm"), "资金不足");
    EXPECT_FALSE(desk.can_click("退单处理"));
    expect_invariants();

    for (const auto& [report, paid] : {std::pair{"000009", 0}, {"000010", 15000}}) {
        desk.run([code = report] { open_report(code); });
        desk.click("刷新");
        EXPECT_THAT(desk.grid("dw_1").column_values("fdn_yjje"), ElementsAre(paid));
        desk.click("退出");
    }

    desk.fill("cbx_1", "0");
    desk.click("查找");
    sqlca.update("tb_xs_yydjb", {{"fds_yyzt", deal_state::cancelled}}, "fds_yyzt = ?"_sql(deal_state::live));
    desk.click("诚意申请书"); // cancelled at another desk meanwhile
    desk.see("该预约已经退单或删除，不能进行此项操作！");
    EXPECT_EQ(desk.window_class(), "w_xs_yydj");
}

DB_TEST_F(Reservations, a_sale_takes_a_reservation_over_once) {
    const QString code = add_reservation(add_customer("张三"), unit(1), {{"fds_xsybm", salesperson}});
    add_reservation(add_customer("李四"));
    add_reservation(add_customer("王五"), "", {{"fds_yyzt", deal_state::cancelled}});
    desk.open("w_xs_xsdj");
    desk.click("新增");
    desk.click("cb_cy");
    desk.click("确定");
    desk.click("查找");
    EXPECT_THAT(listed(), ElementsAre("张三", "李四"));
    desk.click("确定");
    EXPECT_EQ(desk.shown("dw_3", "fds_fjh"), "1-101");
    EXPECT_FALSE(desk.can_click("cb_fjh"));
    desk.fill("dw_3", {{"fds_fsbm", "一次性付款"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select fds_yybm from tb_xs_xsdjb"_sql), code);
    EXPECT_EQ(state_of_unit(1), unit_state::ordered);

    sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", "D000000001"}, {"fds_lx", change_kind::refund}});
    desk.click("新增");
    desk.click("cb_cy");
    desk.click("查找");
    EXPECT_THAT(listed(), ElementsAre("李四"));
    expect_invariants();
}

// By keys alone: Alt+F leaves the cursor on the first reservation found, ↓ goes down the list and Enter takes the one
// marked, as in the pick of a unit; a double click takes none.
DB_TEST_F(Reservations, a_reservation_is_picked_from_the_list_by_keys_alone) {
    add_reservation(add_customer("张三"), unit(1));
    add_reservation(add_customer("李四"), unit(2));
    desk.open("w_xs_xsdj");
    desk.click("新增");
    desk.click("cb_cy");
    desk.press(Qt::Key_F, Qt::AltModifier);
    // The button shows itself pressed for a moment before it clicks.
    desk.run([] { QTest::qWait(250); });
    ASSERT_THAT(listed(), ElementsAre("张三", "李四"));
    EXPECT_EQ(desk.focused(), "dw_6");
    EXPECT_EQ(desk.grid("dw_6").current().number(), 1);
    desk.double_click("dw_6", 1);
    ASSERT_EQ(desk.window_class(), "w_xs_yydjxz");
    desk.run([&] { desk.control<QWidget>("dw_6").setFocus(Qt::TabFocusReason); });
    desk.press(Qt::Key_Down);
    desk.press(Qt::Key_Return);
    ASSERT_EQ(desk.window_class(), "w_xs_xsdj");
    EXPECT_EQ(desk.shown("dw_3", "fds_fjh"), "1-102");
}

DB_TEST_F(Reservations, subscription_items_are_kept_and_offered_at_once) {
    add_reservation(add_customer());
    desk.open("w_xs_yydj");
    desk.click("认购项目维护");
    desk.click("删除");
    desk.answer("你确定要删除该认购项目吗？", Answer::yes);
    desk.see("该认购项目已经有预约记录，不能删除！！");

    desk.click("新增");
    desk.fill("dw_1", {{"fdn_yydj", "50000"}});
    for (const auto& [name, refusal] : {std::pair{" ", "请输入认购项目名称！"},
                                        {"一期认购 ", "认购项目名称不能重复，请检查！"},
                                        {"二期认购", "请选择所属项目！"}}) {
        desk.fill("dw_1", {{"fds_rgxmmc", name}});
        desk.click("新增");
        desk.see(refusal);
    }
    desk.fill("dw_1", {{"fds_xmbm", "滨江花园"}});
    desk.click("保存");
    desk.select("dw_1", 2);
    desk.click("删除");
    desk.answer("你确定要删除该认购项目吗？", Answer::yes);

    desk.click("新增");
    desk.fill("dw_1", {{"fds_rgxmmc", "二期认购"}, {"fds_xmbm", "滨江花园"}, {"fdb_xmlx", "1"}});
    desk.click("保存");
    EXPECT_THAT(desk.grid("dw_1").column_values("fds_rgxmbm"), ElementsAre("00100101", "00100103"));
    desk.click("修改");
    EXPECT_TRUE(desk.grid("dw_1").is_editable(desk.grid("dw_1").current(), "fds_rgxmmc"));
    EXPECT_FALSE(desk.grid("dw_1").is_editable(desk.grid("dw_1").current(), "fds_xmbm"));
    desk.click("退出");

    EXPECT_THAT(desk.items("ddlb_2"), ElementsAre("一期认购", "二期认购"));
    desk.click("新增");
    desk.click("cb_11");
    desk.see("请现选择认购项目！");
    EXPECT_EQ(desk.focused(), "dw_2.fds_rgxmbm");
    desk.fill("dw_1", {{"fds_khmc", "李四"}});
    desk.click("保存");
    desk.see("请选择认购项目！");
    desk.fill("dw_2", {{"fds_rgxmbm", "二期认购"}});
    desk.click("保存");
    desk.see("请选择销售员！");
}

// An item whose commit went unanswered and was kept is offered by 预约登记 as one saved is, and shown as stored.
DB_TEST_F(Reservations, an_item_whose_commit_went_unanswered_and_was_kept_is_offered_at_once) {
    desk.open("w_xs_yydj");
    desk.click("认购项目维护");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_rgxmmc", "二期认购"}, {"fds_xmbm", "滨江花园"}, {"fdb_xmlx", "1"}});
    save_found_kept("保存", true);
    EXPECT_THAT(desk.grid("dw_1").column_values("fds_rgxmmc"), ElementsAre("一期认购", "二期认购"));
    desk.click("退出");
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_THAT(desk.items("ddlb_2"), ElementsAre("一期认购", "二期认购"));
    EXPECT_EQ(sqlca.value("select count(*) from tb_xs_rgxmb where fds_rgxmmc = '二期认购'"_sql), Value(1));
}

// Leaving the items, by 退出 or the close box, asks about an item typed and not saved.
DB_TEST_F(Reservations, leaving_the_subscription_items_asks_about_an_item_not_saved) {
    expect_leaving_asks({
        .open =
            [this] {
                desk.open("w_xs_rgxmwh");
                desk.click("新增");
            },
        .type =
            [this](const QString& name) {
                desk.fill("dw_1", {{"fds_rgxmmc", name}, {"fds_xmbm", "滨江花园"}});
            },
        .shown = "fds_rgxmmc",
        .stored =
            [](const QString& name) {
                return sqlca.value("select count(*) from tb_xs_rgxmb where fds_rgxmmc = ?"_sql(name)).integer();
            },
        .failure = "保存失败！",
    });
}

DB_TEST_F(Reservations, the_analysis_counts_what_sincere_customers_want) {
    for (const auto& [floor, state] : {std::pair{"3", "1"}, {"3", "1"}, {"3", "1"}, {"5", "1"}, {"5", "0"}})
        add_intention(add_customer("张三", {{"fds_zt", state}}), "", floor);
    desk.open("w_xs_yydj");
    desk.click("意向分析");
    desk.click("查找");
    desk.see("请选择分析内容！");
    desk.fill("ddlb_1", "楼层");
    desk.fill("dw_1", {{"fds_yxlc", "5"}});
    desk.click("查找");
    EXPECT_THAT(desk.column("dw_2", "fdn_sl"), ElementsAre("1"));
    desk.click("清除条件");
    desk.click("查找");
    EXPECT_THAT(desk.column("dw_2", "compute_2"), ElementsAre("75.00", "25.00"));
}

} // namespace

// From the commands above it Tab comes to the customer's fields and on through the reservation's, with the magnifier,
// 选房 and the unit's "…" among them; Shift+Tab goes back the same way.
DB_TEST_F(Reservations, tab_goes_round_every_field_and_button_and_shift_tab_goes_back_the_same_way) {
    sit_down(salesperson);
    desk.open("w_xs_yydj");
    desk.click("新增");
    const QStringList forward = desk.tab_round();
    const std::string walked = forward.join(' ').toStdString();
    EXPECT_THAT(walked, testing::HasSubstr("cb_10 dw_1.fds_khbh"));
    EXPECT_THAT(walked, testing::HasSubstr("dw_1.fds_txdz cb_5 dw_2.fds_rgxmbm dw_2.fds_yybh dw_2.fdd_yyrq cb_11"));
    EXPECT_THAT(walked, testing::HasSubstr("dw_3.fds_yxsm cb_1"));
    QStringList back = desk.tab_round(false);
    std::ranges::reverse(back);
    EXPECT_EQ(back, forward);
}

// Every sheet of the frame is in Qt's one focus chain, so Tab from the last field of a form could land in another
// sheet.
DB_TEST_F(Reservations, tab_keeps_to_the_sheet_on_screen_even_where_nothing_can_be_typed) {
    add_reservation(add_customer("张三"), unit(1), {{"fds_xsybm", salesperson}});
    log_in();
    desk.menu({"销售管理", "接待记录"});
    desk.menu({"销售管理", "预约登记"});
    desk.click("查找");
    for (const char* column : {"fds_fcbm", "fds_yybh"}) {
        desk.run([&] { desk.grid("dw_2").focus_on(column); });
        desk.press(Qt::Key_Tab);
        EXPECT_EQ(desk.window_class(), "w_xs_yydj") << column;
        EXPECT_TRUE(desk.window()->isAncestorOf(QApplication::focusWidget())) << column;
    }
}

namespace {

// The reservations that the list and the selection dialog find, for each operator and each part of the bar. The last
// day of a range counts whole; a reservation at midnight after it does not.
class ReservationSearch : public Reservations {
protected:
    ReservationSearch() {
        const auto reserve = [](const QString& name, const QString& number, const QDateTime& when,
                                const QString& salesman, const QString& entered_by, const Fields& more = {}) {
            Fields fields{{"fds_yybh", number},
                          {"fdd_yyrq", DateTime(when.date(), when.time())},
                          {"fds_xsybm", salesman},
                          {"fds_czybm", entered_by}};
            fields.insert(fields.end(), more.begin(), more.end());
            return add_reservation(add_customer(name), "", fields);
        };
        const QDateTime today = f_getsysdate().startOfDay();
        reserve("张三", "000012", QDateTime(QDate(2024, 3, 1), QTime(15, 0)), super_user_code, salesperson);
        reserve("李四", "000112", QDateTime(QDate(2024, 3, 2), QTime(0, 0)), salesperson, super_user_code);
        reserve("王五", "000012", today, salesperson, salesperson, {{"fds_yyzt", deal_state::cancelled}});
        reserve("赵六", "001200", today, super_user_code, super_user_code, {{"fdb_scbs", 1}});
        // Taken over by a sale that was refunded since: listed, but never offered to a sale again.
        const QString taken = reserve("欧'阳", "000300", today, salesperson, salesperson);
        cancel_sale(add_sale(customer_of(taken), unit(1), {.reservation = taken}));
        reserve("吴九", "001201", today, salesperson, salesperson);
        sqlca.insert("tb_xs_rgxmb", {{"fds_rgxmbm", "00100102"},
                                     {"fds_rgxmmc", "二期认购"},
                                     {"fds_xmbm", project},
                                     {"fdb_xmlx", 1},
                                     {"fdb_scbs", 0}});
        reserve("周八", "000012", today, super_user_code, super_user_code, {{"fds_rgxmbm", "00100102"}});
    }

    static QString customer_of(const QString& reservation) { return stored("fds_khbm", reservation).text(); }
    static void cancel_sale(const QString& sale) {
        sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", sale}, {"fds_lx", change_kind::refund}});
    }

    struct Case {
        bool own_records = false, salesman = false;
        QString item = "一期认购", field = "客户名称", text, from, to;
        bool cancelled = false;
        QStringList listed, offered;
    };

    QStringList found(const Case& one, bool in_dialog) {
        gi_fdb_ckqx = one.own_records;
        gi_fdb_xsy = one.salesman;
        desk.fill("ddlb_2", one.item);
        desk.fill("ddlb_1", one.field);
        desk.fill("uo_2", one.text);
        desk.fill("uo_4", one.from);
        desk.fill("uo_5", one.to);
        if (!in_dialog)
            desk.fill("cbx_1", one.cancelled ? "1" : "0");
        desk.click("查找");
        return listed();
    }
};

DB_TEST_F(ReservationSearch, each_part_of_the_bar_and_each_operator_narrows_the_list_and_the_dialog) {
    const QStringList all_live{"张三", "李四", "欧'阳", "吴九"};
    const Case cases[] = {
        {.listed = all_live, .offered = {"张三", "李四", "吴九"}},
        {.text = "  ", .listed = all_live, .offered = {"张三", "李四", "吴九"}},
        {.cancelled = true, .listed = {"王五"}},
        {.text = "'", .listed = {"欧'阳"}, .offered = {}},
        {.text = "四", .listed = {"李四"}, .offered = {"李四"}},
        // The list takes the numbers that end in the text, the dialog those that hold it.
        {.field = "认购编号", .text = "12", .listed = {"张三", "李四"}, .offered = {"张三", "李四", "吴九"}},
        {.field = "认购编号", .text = "20", .listed = {}, .offered = {"吴九"}},
        {.from = "2024-03-01", .to = "2024-03-01", .listed = {"张三"}, .offered = {"张三"}},
        {.from = "2024-03-02", .to = "2024-03-02", .listed = {"李四"}, .offered = {"李四"}},
        {.from = "2024-02-01", .to = "2024-03-01", .listed = {"张三"}, .offered = {"张三"}},
        // A lone first day finds the reservations from it on, a lone last day those up to the end of it.
        {.from = "2024-03-01", .listed = all_live, .offered = {"张三", "李四", "吴九"}},
        {.from = "2024-03-02", .listed = {"李四", "欧'阳", "吴九"}, .offered = {"李四", "吴九"}},
        {.to = "2024-03-01", .listed = {"张三"}, .offered = {"张三"}},
        {.to = "2024-03-02", .listed = {"张三", "李四"}, .offered = {"张三", "李四"}},
        // Restricted: a salesman to the deals he makes, anyone else to those he entered.
        {.own_records = true, .salesman = true, .listed = {"张三"}, .offered = {"张三"}},
        {.own_records = true, .listed = {"李四"}, .offered = {"李四"}},
        {.item = "二期认购", .listed = {"周八"}, .offered = {"周八"}},
    };
    desk.open("w_xs_yydj");
    for (const Case& one : cases)
        EXPECT_EQ(found(one, false), one.listed) << "case " << &one - cases;
    desk.close();
    desk.open("w_xs_yydjxz");
    for (const Case& one : cases) {
        if (!one.cancelled) {
            EXPECT_EQ(found(one, true), one.offered) << "case " << &one - cases;
        }
    }
    gi_fdb_ckqx = gi_fdb_xsy = false;
}

// The intentions of live sincere customers only, a line for each value of the attribute, the most wanted first.
// What of `spot`, a place in `widget`, is in sight, as the scroll areas and the window around it cut it off.
QRect in_sight(const QWidget& widget, QRect spot) {
    for (const QWidget* inner = &widget; !inner->isWindow() && inner->parentWidget(); inner = inner->parentWidget())
        spot = spot.translated(inner->pos()).intersected(inner->parentWidget()->rect());
    return spot;
}

bool whole_in_sight(const QWidget& widget, const QRect& spot) {
    return in_sight(widget, spot).size() == spot.size();
}

// On the page that a 1024 × 600 screen leaves a sheet at 1.25, below a window manager's title bar, and on a lower one,
// the window scrolls down as a whole. It opens at its top, with the cursor on the search where the salesperson starts,
// whole in sight, and the search's pane open; it opened with the cursor in the empty list of units below, which takes
// nothing typed, and the search folded away.
TEST_F(Reservations, the_window_opens_at_its_top_with_the_cursor_on_its_search) {
    log_in();
    for (const int height : {386, 300}) {
        SCOPED_TRACE(height);
        give_sheets_a_page({816, height});
        desk.open("w_xs_yydj");
        const QScrollArea* window = nullptr;
        for (const QScrollArea* area : desk.window()->findChildren<QScrollArea*>())
            if (area->parentWidget()->parentWidget() == desk.window())
                window = area;
        ASSERT_TRUE(window && window->verticalScrollBar()->maximum() > 0);
        ASSERT_EQ(desk.focused(), "ddlb_2");
        const QWidget& cursor = *QApplication::focusWidget();
        EXPECT_TRUE(whole_in_sight(cursor, cursor.rect()));
        EXPECT_EQ(window->verticalScrollBar()->value(), 0);
        EXPECT_GT(desk.window()->findChild<QSplitter*>()->sizes().value(0), 0);
        desk.close();
    }
}

DB_TEST_F(Reservations, the_analysis_counts_the_intentions_of_sincere_customers) {
    const auto wish = [](const QString& name, const QString& floor, const QString& facing, const Fields& customer = {},
                         int deleted = 0) {
        const QString code = add_customer(name, customer);
        sqlca.update("tb_kh_khzlb", {{"fds_zt", customer.empty() ? customer_state::sincere : customer[0].second}},
                     "fds_khbm = ?"_sql(code));
        sqlca.insert("tb_kh_gmyxb", {{"fds_yxbm", code + "01"},
                                     {"fds_khbm", code},
                                     {"fds_xmbm", project},
                                     {"fds_dlbm", building},
                                     {"fds_yxlc", floor},
                                     {"fds_yxcx", facing},
                                     {"fdb_scbs", deleted}});
    };
    wish("甲", "3-5", "南");
    wish("乙", "6", "南");
    wish("丙", "6", "北");
    wish("丁", "", "南", {}, 1);
    wish("戊", "6", "南", {{"fds_zt", customer_state::intending}});

    const struct {
        const char* attribute;
        const char* facing;
        QStringList values, counts, shares;
    } cases[] = {
        {"朝向", "", {"南", "北"}, {"2", "1"}, {"66.67", "33.33"}},
        {"楼层", "", {"6", "3-5"}, {"2", "1"}, {"66.67", "33.33"}},
        {"楼层", "南", {"3-5", "6"}, {"1", "1"}, {"50.00", "50.00"}},
        {"楼栋", "", {"1号楼"}, {"3"}, {"100.00"}},
        {"单价", "", {}, {}, {}},
    };
    desk.open("w_xs_yydj_yxfx");
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.attribute) + each.facing);
        desk.grid("dw_1").set("fds_yxcx", each.facing);
        desk.fill("ddlb_1", each.attribute);
        desk.click("查找");
        EXPECT_EQ(desk.column("dw_2", "fds_fxmc"), each.values);
        EXPECT_EQ(desk.column("dw_2", "fdn_sl"), each.counts);
        EXPECT_EQ(desk.column("dw_2", "compute_2"), each.shares);
    }
}

// On the pages that the frame leaves a sheet on a 1024 × 768 screen at the usual scale and at 1.25, the list of
// reservations shows each item, number and telephone number whole, and so does the picker that a sale opens beside
// 诚意编号, as a 1024 × 768 screen holds it: what does not fit, scrolls across.
DB_TEST_F(Reservations, the_lists_show_items_numbers_and_telephones_whole_on_small_screens) {
    sqlca.update("tb_xs_rgxmb", {{"fds_rgxmmc", "滨江花园一期认购"}}, "fds_rgxmbm = ?"_sql(subscription_item));
    for (const QString n : {"1", "2", "3"})
        add_reservation(add_customer("客户" + n, {{"fds_lxdh", "0999-0000000" + n}, {"fds_sjhm", "1390000000" + n}}));
    const auto cut = [&] {
        const DataWindow& list = desk.grid("dw_6");
        QStringList found;
        desk.run([&] {
            for (const QString column :
                 {"tb_xs_yydjb_fds_rgxmbm", "tb_xs_yydjb_fds_yybh", "tb_kh_khzlb_fds_lxdh", "tb_kh_khzlb_fds_sjhm"})
                if (list.fontMetrics().horizontalAdvance(list.row(1).shown(column)) >
                    list.cell_rect(list.row(1), column).width() - 2 * GridTable::padding)
                    found << column;
        });
        EXPECT_EQ(cut_off_controls(*desk.window()), QStringList());
        return found;
    };
    log_in();
    for (const QSize page : {QSize(1000, 600), QSize(819, 520)}) {
        give_sheets_a_page(page);
        desk.open("w_xs_yydj");
        desk.click("查找");
        EXPECT_EQ(cut(), QStringList()) << page.width();
        desk.close();
    }
    desk.open("w_xs_yydjxz");
    desk.run([&] { desk.window()->resize(1008, 540); });
    desk.click("查找");
    EXPECT_EQ(desk.grid("dw_6").row_count(), 3);
    EXPECT_EQ(cut(), QStringList());
}

} // namespace
