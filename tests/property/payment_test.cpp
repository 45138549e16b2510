#include "functions/globals.h"
#include "functions/rights.h"
#include "functions/server.h"
#include "platform/db/watch.h"
#include "platform/runtime/actions.h"
#include "property/payment/events.h"
#include "property/payment/methods.h"
#include "support/office/sales_office.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTreeWidget>

namespace {

using testing::Each;
using testing::ElementsAreArray;
using testing::Eq;
using testing::Ne;

TEST(PaymentEvents, must_pay_for_the_whole_unit) {
    const auto share = [](const char* fee, Decimal figure) {
        return EventCharge{fee, amount_mode::share_of_price, figure};
    };
    const EventCharge down = share(fee::down_payment, 30), loan = share(fee::mortgage_loan, 70);
    const QString short_of_100 = "房款总比例不等于100 ,请检测...!";
    const struct {
        std::vector<EventCharge> events;
        bool mortgage;
        int rounding;
        QString refusal;
    } cases[] = {
        {{down, loan, share(fee::deposit, 5)}, true, 1000, ""},
        {{share(fee::down_payment, 33.3_d), share(fee::instalment, 33.3_d), share(fee::instalment, 33.4_d)},
         false,
         0,
         ""},
        {{}, false, 0, "请为该付款方式添加付款内容!"},
        {{loan}, true, 0, "每种付款方式都应有'首期款',\r\n请为该付款方式定义'首期款'"},
        {{down, down}, false, 0, "'首期款',只能出现一次!"},
        {{down}, true, 0, "按揭类付款方式都应有'按揭款',\r\n请为该付款方式定义'按揭款'"},
        {{down, loan, loan}, true, 0, "'按揭款',只能出现一次!"},
        {{down, loan}, true, 0, "请设置按揭取整金额...!"},
        {{down, {fee::mortgage_loan, amount_mode::share_of_loan, 70}}, true, 1000, short_of_100},
        {{down, share(fee::instalment, 69.99_d)}, false, 0, short_of_100},
        {{share(fee::down_payment, 30.5_d), share(fee::mortgage_loan, 69.5_d)}, true, 5000, ""},
        {{share(fee::deposit, 5), loan, share(fee::down_payment, 30)}, false, 0, ""},
        {{share(fee::down_payment, 33.333_d), share(fee::instalment, 33.333_d), share(fee::instalment, 33.333_d)},
         false,
         0,
         short_of_100},
        {{share(fee::down_payment, 60), share(fee::mortgage_loan, 60)}, true, 1000, short_of_100},
        // A share is the number its text holds; "70%" or nothing holds none.
        {{down, share(fee::mortgage_loan, Value("70%").number())}, true, 1000, short_of_100},
        {{down, share(fee::instalment, Value("").number()), share(fee::instalment, Value("70").number())},
         false,
         0,
         ""},
        {{down, {fee::instalment, amount_mode::fixed, 70}}, false, 0, short_of_100},
    };
    for (const auto& one : cases) {
        QString refusal;
        try {
            wf_eventcheck(one.events, one.mortgage, one.rounding);
        } catch (const Refusal& refused) {
            refusal = refused.text();
        }
        EXPECT_EQ(refusal, one.refusal) << "case " << &one - cases;
    }
}

class PaymentMethods : public SalesOffice {
protected:
    static inline const QString lump_sum = "一次性付款", mortgage = "按揭", instalments = "分期付款";

    void show(const QString& name) { desk.select("tv_1", {"住宅", "签约", name, name}); }
    void describe(const QString& form, const QString& kind) {
        desk.fill(form, {{"fds_xmbm", "滨江花园"}, {"fds_lxbm", "住宅"}, {"fds_gmfs", "签约"}, {"fds_gslx", kind}});
    }
    static QString todays(const QString& serial) { return "001" + f_getsysdate().toString("yyyyMMdd") + serial; }
    static QStringList stored(const QString& code, const QString& column) {
        return sqlca.texts("select {} from tb_zl_fksjb where fds_fsbm = ? order by fds_sjbm"_sql(
            Sql::column("tb_zl_fksjb." + column), code));
    }
    bool editable(const QString& form, const QString& column) {
        return desk.grid(form).is_editable(desk.grid(form).current(), column);
    }
    // Runs `act` with a fault at each of its statements in turn, until one runs through or `done` (past the commit only
    // the showing of the result can fail). Each failure then meets `check`. A read before the save's transaction may
    // fail as a runtime error. Returns how many failed.
    int fail_each_statement(
        const std::function<void()>& act, const std::function<bool()>& done, const std::function<void()>& check,
        const std::function<void()>& before = [] {}) {
        set_error_handler([](const Failure&) {});
        const auto restored = qScopeGuard(
            [] { set_error_handler([](const Failure& failure) { ADD_FAILURE() << failure.text.toStdString(); }); });
        for (int statement = 1;; ++statement) {
            SCOPED_TRACE(statement);
            before();
            const int first = sqlca.statements_run();
            sqlca.fail_statement(statement);
            act();
            desk.read_box();
            sqlca.fail_statement(0);
            if (sqlca.statements_run() - first < statement || done())
                return statement - 1;
            check();
        }
    }
};

DB_TEST_F(PaymentMethods, a_new_method_is_stored_with_its_events_or_not_at_all) {
    desk.open("w_zl_fkfs");
    EXPECT_FALSE(desk.can_click("添加事件"));
    desk.click("新增");
    EXPECT_FALSE(editable("dw_master", "fdn_zjcs"));
    describe("dw_master", mortgage);
    EXPECT_EQ(desk.shown("dw_master", "fds_fsmc"), mortgage);
    EXPECT_EQ(desk.shown("dw_master", "fdn_zjqz"), "10000");
    desk.fill("dw_master", {{"fds_fsmc", "八成按揭"}, {"fdn_zjcs", "8"}, {"tcbl", "1.5"}});
    desk.click("保存");
    desk.see("请为该付款方式添加付款内容!");

    desk.click("添加事件");
    desk.fill("dw_4", {{"fds_qsbm", "特定日期"}});
    desk.click("确定");
    desk.see("请输入特定日期!");
    desk.fill("dw_4",
              {{"fdd_qsrq", "2027-03-01"}, {"fdn_jgts", "2"}, {"fdn_jgdw", "周"}, {"fds_jsbm", "缴付首期房款"}});
    desk.fill("dw_4", {{"fds_jsfs", "总房款比例"}, {"fds_jegs", "100.5"}});
    desk.click("确定");
    desk.see("金额比例不能大于100% !");
    desk.fill("dw_4", {{"fds_jegs", "20"}});
    desk.click("确定");

    desk.click("添加事件");
    EXPECT_FALSE(desk.grid("dw_4").list("fds_jsbm").find("fds_qsbm", start_event::pay_down_payment));
    EXPECT_FALSE(desk.grid("dw_4").list("fds_qsbm").find("fds_qsbm", start_event::take_mortgage));
    desk.fill("dw_4", {{"fds_qsbm", "缴付首期房款"}, {"fdn_jgts", "30"}, {"fds_jsbm", "办理按揭"}});
    desk.fill("dw_4", {{"fds_jsfs", "总房款比例"}, {"fds_jegs", "80"}});
    desk.click("确定");
    EXPECT_THAT(desk.column("dw_1", "qzfs"), ElementsAre("20%", "80%"));

    sqlca.execute("create unique index second_event_fails on tb_zl_fksjb (fdn_zjnl) where fdn_zjnl > 1"_sql);
    desk.click("保存");
    desk.see("数据存盘失败, 数据未改变");
    EXPECT_FALSE(sqlca.exists("select 1 from tb_zl_fkfsb where fds_fsbm = ?"_sql(todays("01"))));
    sqlca.execute("drop index second_event_fails"_sql);

    // A commit that went unanswered and never reached the server is told so at the next 保存, which stores nothing.
    sqlca.doubt_next_commit(0, db::Outcome::rolled_back);
    desk.click("保存");
    EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "保存失败！\n保存时与数据库服务器的连接中断，数据没有保存，请重新保存。");
    EXPECT_FALSE(sqlca.exists("select 1 from tb_zl_fkfsb where fds_fsbm = ?"_sql(todays("01"))));

    desk.click("保存");
    EXPECT_THAT(stored(todays("01"), "fds_sjzy"),
                ElementsAre("自特定日期2027-03-01日起2周内缴付首期房款", "自缴付首期房款之日起30天内办理按揭"));
    EXPECT_THAT(stored(todays("01"), "fds_ejfybm"), ElementsAre(fee::down_payment, fee::mortgage_loan));
    EXPECT_EQ(desk.text("tv_1"), "八成按揭");
    EXPECT_EQ(desk.shown("dw_master", "tcbl"), "1.500");
    EXPECT_FALSE(editable("dw_master", "fds_fsmc"));
}

DB_TEST_F(PaymentMethods, the_event_editor_changes_the_list_only_when_confirmed) {
    desk.open("w_zl_fkfs");
    show(mortgage);
    desk.click("修改");
    desk.double_click("dw_1", 1, "qzfs");
    EXPECT_FALSE(editable("dw_4", "fds_jsbm")); // the loan counts from it
    desk.fill("dw_4", {{"fds_jegs", "55"}});
    desk.click("退出");
    EXPECT_FALSE(desk.grid("dw_1").modified());

    desk.click("修改事件");
    desk.fill("dw_4", {{"fds_jsfs", "建筑面积乘以"}, {"fdn_qje", "10"}, {"fdn_hje", "500"}, {"fds_jsfs", "直接取费"}});
    desk.click("确定");
    EXPECT_EQ(desk.shown("dw_1", "fds_jsfs"), "直接取费");
    EXPECT_EQ(desk.grid("dw_1").get("fdn_qje") + desk.grid("dw_1").get("fdn_hje"), Value(0));
}

DB_TEST_F(PaymentMethods, a_fee_item_added_from_the_event_editor_is_offered_there_at_once) {
    desk.open("w_xt_ejfywh");
    desk.open("w_zl_fkfs");
    show(lump_sum);
    desk.click("修改");
    desk.click("添加事件");
    EXPECT_FALSE(desk.grid("dw_4").list("fds_ejfybm").find("fds_bz", "契税"));
    desk.click("fy");
    desk.click("新增");
    desk.fill("dw_1",
              {{"fds_ejfymc", "契税"}, {"fds_yjfybm", "代收费用"}, {"fds_bz", "契税"}, {"fds_fyzy", "代收费用"}});
    desk.click("保存");
    desk.click("退出");
    EXPECT_TRUE(desk.grid("dw_4").list("fds_ejfybm").find("fds_bz", "契税"));
}

DB_TEST_F(PaymentMethods, what_is_added_from_the_event_editor_can_be_chosen_at_once) {
    desk.open("w_zl_fkfs");
    show(lump_sum);
    desk.click("修改");
    desk.click("添加事件");
    desk.click("jssj");
    desk.click("新增");
    desk.type("办理入伙");
    desk.click("保存");
    desk.click("退出");

    desk.click("fy");
    ASSERT_EQ(desk.window_class(), "w_xt_ejfywh");
    desk.click("新增");
    desk.fill("dw_1",
              {{"fds_ejfymc", "入伙费"}, {"fds_yjfybm", "代收费用"}, {"fds_bz", "入伙费"}, {"fds_fyzy", "代收费用"}});
    desk.click("保存");
    desk.click("退出");

    EXPECT_FALSE(desk.grid("dw_4").list("fds_ejfybm").find("fds_ejfybm", fee::mortgage_loan));
    desk.fill("dw_4", {{"fds_qsbm", "销售日期"}, {"fds_jsbm", "办理入伙"}, {"fds_ejfybm", "入伙费"}});
    desk.fill("dw_4", {{"fds_jsfs", "直接取费"}, {"fds_jegs", "300"}});
    desk.click("确定");
    EXPECT_EQ(desk.shown("dw_1", "fds_ejfybm"), "入伙费");
    desk.click("保存");
    EXPECT_THAT(stored(method(sale_type::contracted, purchase_mode::lump_sum), "fds_jegs"), ElementsAre("100", "300"));
}

DB_TEST_F(PaymentMethods, the_right_to_add_is_no_right_to_change_nor_the_other_way_round) {
    const auto open_with = [&](const QString& right) {
        const QString clerk = add_operator(right, right, with_groups({"0104", right}));
        sample::grant_project(clerk, project);
        sit_down(clerk);
        desk.open("w_zl_fkfs");
    };
    open_with("010401");
    desk.click("新增");
    show(lump_sum);
    EXPECT_FALSE(editable("dw_master", "fds_fsmc"));
    EXPECT_FALSE(desk.can_click("添加事件"));
    desk.click("退出");

    open_with("010402");
    desk.click("修改");
    describe("dw_master", lump_sum);
    desk.click("保存");
    desk.see(no_right_text);
}

DB_TEST_F(PaymentMethods, no_edit_is_dropped_unasked) {
    const QString question = "数据已更改，是否保存本次修改...!";
    desk.open("w_zl_fkfs");
    show(mortgage);
    desk.click("修改");
    desk.click("删除事件");
    desk.see("该付款方式中有以当前删除事件为起点的事件,不能删除");
    desk.select("dw_1", 2, "qzfs");
    desk.click("删除事件");
    desk.answer("真的要删除吗?", Answer::yes);
    show(instalments);
    desk.answer(question, Answer::yes);
    EXPECT_TRUE(desk.read_box().startsWith("按揭类付款方式都应有'按揭款'"));
    EXPECT_EQ(desk.text("tv_1"), mortgage);
    show(instalments);
    desk.answer(question, Answer::no);
    EXPECT_EQ(desk.grid("dw_1").row_count(), 4);

    desk.fill("dw_master", {{"tcbl", "2"}});
    desk.click("退出");
    desk.answer("有数据未存盘, 退出前是否存盘 ?", Answer::yes);
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_THAT(stored(method(sale_type::contracted, purchase_mode::instalments), "fdn_zjnl"),
                ElementsAre("2", "2", "2", "2"));
}

DB_TEST_F(PaymentMethods, the_events_follow_a_row_move_and_go_with_a_refresh) {
    const auto send = [&](const char* event) { desk.run([&] { desk.window()->trigger(event); }); };
    desk.open("w_zl_fkfs");
    desk.select("tv_1", {"住宅", "签约"});
    send("ue_move_last");
    EXPECT_THAT(desk.column("dw_1", "qzfs"), ElementsAre("30%", "30%", "30%", "10%"));
    send("ue_move_prior");
    EXPECT_THAT(desk.column("dw_1", "qzfs"), ElementsAre("30%", "70%"));
    send("ue_action_refresh");
    EXPECT_THAT(desk.column("dw_1", "qzfs"), IsEmpty());
    send("ue_action_query");
    EXPECT_EQ(desk.window_class(), "wroot_dw_query");
    desk.click("确定");
    EXPECT_EQ(desk.grid("dw_master").row_count(), 9);
}

DB_TEST_F(PaymentMethods, a_project_shows_each_property_type_of_its_live_units_once_in_order) {
    // Besides the dwellings: a type that is not in the catalogue, shops, a deleted unit's type, and none.
    const std::pair<Value, int> units[] = {{"000009", 0}, {"000002", 0}, {"000002", 0},
                                           {"000005", 1}, {"  ", 0},     {{}, 0}};
    for (int serial = 0; const auto& [type, deleted] : units)
        sqlca.insert("tb_zl_fczlb", {{"fds_fcbm", QString("Z%1").arg(serial++)},
                                     {"fds_xmbm", project},
                                     {"fds_dlbm", building},
                                     {"fds_wylx", type},
                                     {"fdb_scbs", deleted}});
    Sql listing;
    db::watch.succeeded = [&](const db::TracedStatement& statement) {
        if (statement.sql.text().contains("kinds"))
            listing = statement.sql;
    };
    desk.open("w_zl_fkfs");
    db::watch.succeeded = {};
    QStringList types;
    for (const QString& item : desk.items("tv_1"))
        if (item.startsWith("滨江花园/") && item.count('/') == 1)
            types << item.mid(item.indexOf('/') + 1);
    EXPECT_THAT(types, ElementsAre("住宅", "商铺", ""));
    if (engine() == Engine::sqlite) {
        QStringList plan;
        for (const Record& step :
             sqlca.rows(Sql::from_source("explain query plan " + listing.text(), listing.values())))
            plan << step["detail"].text();
        EXPECT_THAT(plan.join('\n').toStdString(), testing::HasSubstr("COVERING INDEX zl_fczlb_kinds_of_project"));
    }
}

DB_TEST_F(PaymentMethods, a_held_arrow_key_loads_only_the_node_where_it_stops) {
    desk.open("w_zl_fkfs");
    show(instalments);
    const auto arrow_down = [&](QEvent::Type type, bool repeated) {
        desk.run([&] {
            QKeyEvent key(type, Qt::Key_Down, {}, {}, repeated);
            QApplication::sendEvent(desk.window()->findChild<QTreeWidget*>("tv_1"), &key);
        });
    };
    arrow_down(QEvent::KeyPress, true);
    EXPECT_EQ(desk.grid("dw_1").row_count(), 0);
    arrow_down(QEvent::KeyRelease, false);
    EXPECT_THAT(desk.column("dw_1", "qzfs"), ElementsAre("100%"));
}

DB_TEST_F(PaymentMethods, a_method_that_sales_use_is_locked_and_another_can_be_deleted) {
    desk.open("w_zl_fkfs");
    show(lump_sum);
    desk.click("修改");
    desk.fill("dw_master", {{"fds_gmfs", "预定"}});
    add_sale(add_customer(), unit(1));
    desk.click("保存");
    desk.see("该付款方式在销售登记中已被使用，不能修改项目、物业类型、购买方式和归属类型！");

    show(mortgage);
    desk.answer("数据已更改，是否保存本次修改...!", Answer::no);
    EXPECT_TRUE(editable("dw_master", "fds_gmfs"));
    desk.click("删除");
    desk.answer("删除本条数据，请确认。", Answer::yes);
    EXPECT_THAT(stored(method(sale_type::contracted, purchase_mode::mortgage), "fdb_scbs"), ElementsAre("1", "1"));
    EXPECT_FALSE(desk.items("tv_1").contains("滨江花园/住宅/签约/按揭/按揭"));
    EXPECT_EQ(desk.grid("dw_1").row_count(), 0);

    show(lump_sum);
    EXPECT_FALSE(editable("dw_master", "fds_gmfs"));
    EXPECT_TRUE(editable("dw_master", "fds_fsmc"));
    desk.click("删除事件");
    desk.see("该付款方式在销售中已经使用,不能删除事件...!");
    desk.click("删除");
    desk.see("该付款方式在销售登记中已被使用,不能删除!");
}

DB_TEST_F(PaymentMethods, discounts_are_held_to_the_operators_limits_wherever_a_method_is_saved) {
    const QString no_right = "您没有修改付款方式折扣的权限!", too_much = "您修改的付款方式折扣超出了上限!";
    const QString clerk = add_operator("ZL01", "赵敏", with_groups({"0104", "010402", "010411"}));
    sample::grant_project(clerk, project);
    sqlca.insert("tb_xs_zkkzb", {{"fds_bm", clerk + "99"},
                                 {"fds_czybm", clerk},
                                 {"fds_kzmk", "付款方式"},
                                 {"fds_zdc", "单价优惠"},
                                 {"fdb_edit", 1},
                                 {"fdn_editmax", 50}});
    sqlca.execute("update tb_zl_fkfsb set fdn_djyhz = 80 where fds_gslx = ?"_sql(purchase_mode::mortgage));
    sit_down(clerk);

    desk.open("w_zl_fkfs");
    show(lump_sum);
    desk.click("修改");
    desk.fill("dw_master", {{"fdn_djyhz", "50.01"}});
    desk.see(too_much);
    desk.fill("dw_master", {{"fdn_djyhz", "50"}, {"fds_djyhfs", "按比例"}});
    desk.click("保存");
    desk.see(no_right);

    show(mortgage);
    desk.answer("数据已更改，是否保存本次修改...!", Answer::no);
    desk.click("付款方式拷贝");
    desk.click("确定");
    desk.see("请选择项目!");
    desk.fill("dw_2", {{"fds_xmbm", "滨江花园"}, {"fds_fsmc", "按揭二"}});
    desk.click("确定");
    desk.see(too_much);
    desk.fill("dw_2", {{"fdn_djyhz", "40"}});
    desk.click("确定");
    EXPECT_EQ(desk.text("tv_1"), "按揭二");
    EXPECT_THAT(stored(todays("01"), "fds_jegs"), ElementsAre("30", "70"));
    EXPECT_EQ(stored(method(sale_type::contracted, purchase_mode::mortgage), "fds_sjbm").size(), 2);
}

DB_TEST_F(PaymentMethods, an_import_takes_over_the_whole_standard_method) {
    sqlca.execute("update tb_zl_fksjmb set fdn_jgdw = '3', fdn_qje = 5, fdn_hje = 7"_sql);
    sqlca.execute("delete from tb_zl_fksjmb where fds_gslx = ?"_sql(purchase_mode::lump_sum));
    desk.open("w_zl_fkfs");
    desk.click("导入标准");
    desk.click("确定");
    desk.see("物业类型 为空值, 请输入数据");
    describe("dw_2", lump_sum);
    desk.click("确定");
    // A kind without a standard method is stored without events.
    EXPECT_EQ(desk.window_class(), "w_zl_fkfs");
    EXPECT_EQ(desk.grid("dw_master").get("fds_fsbm"), Value(todays("01")));
    EXPECT_EQ(sqlca.value("select fds_fsmc from tb_zl_fkfsb where fds_fsbm = ?"_sql(todays("01"))), "一次性付款");
    EXPECT_THAT(stored(todays("01"), "fds_sjbm"), IsEmpty());

    desk.click("导入标准");
    describe("dw_2", mortgage);
    desk.click("确定");
    EXPECT_EQ(desk.grid("dw_master").get("fds_fsbm"), Value(todays("02")));
    EXPECT_THAT(desk.column("dw_1", "qzfs"), ElementsAre("30%", "70%"));
    EXPECT_THAT(stored(todays("02"), "fdn_jgdw"), ElementsAre("3", "3"));
    EXPECT_THAT(stored(todays("02"), "fdn_qje"), ElementsAre("5", "5"));
    EXPECT_THAT(stored(todays("02"), "fdn_hje"), ElementsAre("7", "7"));
}

DB_TEST_F(PaymentMethods, deleting_from_the_catalogue_touches_only_that_row) {
    const auto own_events = [] {
        return sqlca.texts(
            "select fds_qsbm || fds_qsnr from tb_zl_qssjb where fdb_csbs = 0 and fdb_scbs = 0 order by 1"_sql);
    };
    desk.open("w_zl_fkfs_sjbrow");
    EXPECT_FALSE(desk.can_click("删除"));
    for (const char* name : {"封顶", "入伙", "办证"}) {
        desk.click("新增");
        desk.type(name);
    }
    desk.click("新增");
    desk.click("保存");
    EXPECT_THAT(own_events(), ElementsAre("001003封顶", "001004入伙", "001005办证"));

    sqlca.execute("update tb_zl_fksjb set fds_jsbm = '001004' where fds_jsbm = ?"_sql(start_event::pay_balance));
    desk.select("dw_1", 13);
    desk.fill("dw_1", {{"fds_qsnr", "主体封顶"}});
    desk.select("dw_1", 14);
    desk.click("删除");
    desk.see("该事件已被使用,不能删除!");
    desk.select("dw_1", 15);
    desk.click("删除");
    desk.click("新增");
    desk.click("删除");
    EXPECT_THAT(own_events(), ElementsAre("001003封顶", "001004入伙"));
    desk.click("保存");
    EXPECT_THAT(own_events(), ElementsAre("001003主体封顶", "001004入伙"));
}

DB_TEST_F(PaymentMethods, codes_count_per_site_and_day_and_stop_after_the_99th) {
    const QString day = f_getsysdate().toString("yyyyMMdd"),
                  yesterday = f_getsysdate().addDays(-1).toString("yyyyMMdd");
    const auto store = [&](int events) {
        DataStore form("d_zl_fkfs_free"), grid("d_zl_fkfs_sjgrid");
        form.insert_row({{"fds_xmbm", project},
                         {"fds_lxbm", property_type::dwelling},
                         {"fds_gmfs", "签约"},
                         {"fds_gslx", purchase_mode::lump_sum},
                         {"fds_fsmc", "一次性付款"},
                         {"tcbl", 1.25_d}});
        for (int event = 0; event < events; ++event)
            grid.insert_row({{"fds_ejfybm", fee::down_payment}, {"fds_jsfs", "1"}, {"fds_jegs", "100"}});
        return store_method(form, grid);
    };
    const struct {
        QString site;
        // Codes of methods already stored; a leading "-" marks one deleted.
        QStringList methods;
        // The site's highest event code; deleted.
        QString highest_event;
        QString code;
        QStringList events;
        QString refusal;
    } cases[] = {
        {"001", {}, "00190000", "001" + day + "01", {"00190001", "00190002"}, ""},
        {"001",
         {"-001" + day + "01", "001" + day + "05", "002" + day + "50", "001" + yesterday + "80"},
         "00190417",
         "001" + day + "06",
         {"00190418", "00190419"},
         ""},
        {"002", {"002" + day + "50", "001" + day + "70"}, "00190000", "002" + day + "51", {"00200418"}, ""},
        {"001", {"-001" + day + "07"}, "00199998", "001" + day + "08", {"00199999"}, ""},
        {"001", {"001" + day + "09"}, "00190000", "001" + day + "10", {}, ""},
        {"001", {"-001" + day + "98"}, "00190000", "001" + day + "99", {"00190001"}, ""},
        {"001", {"001" + day + "99"}, "00190000", "", {}, "编码已经用到 001" + day + "99，不能再增加！"},
        {"001", {}, "00199999", "", {}, "编码已经用到 00199999，不能再增加！"},
    };
    const QString own_site = gs_ywdbm;
    for (const auto& one : cases) {
        SCOPED_TRACE(&one - cases);
        sqlca.execute("delete from tb_zl_fkfsb where fds_fsbm like ? or fds_fsbm like ?"_sql("%" + day + "__",
                                                                                             "%" + yesterday + "__"));
        sqlca.execute("delete from tb_zl_fksjb where fds_sjbm >= '0019' or fds_sjbm like '002%'"_sql);
        for (const QString& seeded : one.methods)
            sqlca.insert("tb_zl_fkfsb", {{"fds_fsbm", seeded.startsWith('-') ? seeded.mid(1) : seeded},
                                         {"fds_fsmc", "旧方式"},
                                         {"fdb_scbs", seeded.startsWith('-') ? 1 : 0}});
        sqlca.insert("tb_zl_fksjb", {{"fds_sjbm", one.highest_event}, {"fds_fsbm", "x"}, {"fdb_scbs", 1}});
        sqlca.insert("tb_zl_fksjb", {{"fds_sjbm", "00200417"}, {"fds_fsbm", "x"}});
        gs_ywdbm = one.site;
        QString code, refusal;
        try {
            code = store(std::max(static_cast<int>(one.events.size()), one.refusal.isEmpty() ? 0 : 1));
        } catch (const Refusal& refused) {
            refusal = refused.text();
        }
        gs_ywdbm = own_site;
        EXPECT_EQ(refusal, one.refusal);
        EXPECT_EQ(code, one.code);
        if (code.isEmpty()) {
            EXPECT_EQ(sqlca.value("select count(*) from tb_zl_fkfsb where fds_fsbm like ?"_sql("___" + day + "__")),
                      Value(static_cast<int>(one.methods.size())));
            continue;
        }
        EXPECT_THAT(stored(code, "fds_sjbm"), ElementsAreArray(one.events));
        EXPECT_THAT(stored(code, "fdn_zjnl"), Each(Eq("1.25")));
        EXPECT_EQ(sqlca.value("select fds_ywdbm || fds_czybm from tb_zl_fkfsb where fds_fsbm = ?"_sql(code)),
                  Value(one.site + super_user_code));
    }
}

DB_TEST_F(PaymentMethods, a_discount_is_held_to_its_own_limit_and_no_other) {
    const QString no_right = "您没有修改付款方式折扣的权限!", too_much = "您修改的付款方式折扣超出了上限!";
    const QString clerk = add_operator("ZL02", "钱进", {"0104"});
    const auto limit = [&](const QString& module, const QString& caption, int edit, const Value& highest) {
        sqlca.insert(
            "tb_xs_zkkzb",
            {{"fds_bm", clerk + QString::number(sqlca.value("select count(*) from tb_xs_zkkzb"_sql).integer())},
             {"fds_czybm", clerk},
             {"fds_kzmk", module},
             {"fds_zdc", caption},
             {"fdb_edit", edit},
             {"fdn_editmax", highest}});
    };
    limit("付款方式", "单价优惠", 1, 5);
    limit("付款方式", "单价折扣", 1, 0);
    limit("付款方式", "总价优惠", 1, Value());
    limit("付款方式", "总价折扣", 0, 100);
    limit("销售登记", "其他", 1, 0);
    const struct {
        QString caption;
        Decimal value;
        QString refusal;
    } cases[] = {
        {"单价优惠", 5, ""},       {"单价优惠", 5.01_d, too_much}, {"单价优惠", -3, ""},
        {"单价优惠", 0, ""},       {"单价折扣", 99999.99_d, ""},   {"总价优惠", 1, too_much},
        {"总价优惠", 0, too_much}, {"总价折扣", 1, no_right},      {"其他", 1, no_right},
    };
    sit_down(clerk);
    for (const auto& one : cases) {
        QString refusal;
        try {
            wf_djzk(one.caption, one.value);
        } catch (const Refusal& refused) {
            refusal = refused.text();
        }
        EXPECT_EQ(refusal, one.refusal) << one.caption.toStdString() << " " << one.value.text().toStdString();
    }
}

DB_TEST_F(PaymentMethods, a_copy_into_a_project_that_has_the_method_makes_a_second_one_whole_or_not_at_all) {
    const QString source = method(sale_type::contracted, purchase_mode::mortgage);
    sqlca.execute("update tb_zl_fksjb set fds_czybm = '00100009', fdd_srsj = ? where fds_fsbm = ?"_sql(
        QDate(2026, 5, 4), source));
    sqlca.execute("update tb_zl_fkfsb set fdd_srsj = ? where fds_fsbm = ?"_sql(QDate(2026, 5, 3), source));
    const auto methods = [] { return sqlca.value("select count(*) from tb_zl_fkfsb"_sql).integer(); };
    const auto events = [] { return sqlca.value("select count(*) from tb_zl_fksjb"_sql).integer(); };
    const int methods_before = methods(), events_before = events();
    desk.open("w_zl_fkfs");
    show(mortgage);
    desk.click("付款方式拷贝");
    desk.fill("dw_2", {{"fds_xmbm", "滨江花园"}, {"tcbl", "2.5"}});

    EXPECT_GT(fail_each_statement([&] { desk.click("确定"); }, [&] { return methods() > methods_before; },
                                  [&] {
                                      ASSERT_EQ(desk.window_class(), "w_zl_fkfs_cb");
                                      EXPECT_EQ(methods(), methods_before);
                                      EXPECT_EQ(events(), events_before);
                                  }),
              3);
    EXPECT_EQ(methods(), methods_before + 1);
    const QString copy = todays("01");
    EXPECT_EQ(
        sqlca.value(
            "select count(*) from tb_zl_fkfsb where fds_xmbm = ? and fds_gslx = ? and fds_gmfs = '签约' and fdb_scbs = 0"_sql(
                project, purchase_mode::mortgage)),
        Value(2));
    const QString highest = sqlca.value("select max(fds_sjbm) from tb_zl_fksjb where fds_fsbm <> ?"_sql(copy)).text();
    EXPECT_THAT(stored(copy, "fds_sjbm"), ElementsAre(code_after(highest, 5), code_after(code_after(highest, 5), 5)));
    EXPECT_EQ(stored(copy, "fds_ejfybm"), stored(source, "fds_ejfybm"));
    EXPECT_EQ(stored(copy, "fds_jegs"), stored(source, "fds_jegs"));
    EXPECT_THAT(stored(copy, "fds_czybm"), Each(Eq("00100009")));
    EXPECT_EQ(stored(copy, "fdd_srsj"), stored(source, "fdd_srsj"));
    EXPECT_THAT(stored(copy, "fdn_zjnl"), Each(Eq("2.5")));
    EXPECT_THAT(stored(source, "fdn_zjnl"), Each(Ne("2.5")));
    const auto kept = [](const QString& code) {
        return sqlca
            .row(
                "select fdd_srsj, fdn_zjqz, fdn_zjcs, fdn_ajnx, fds_fsmc from tb_zl_fkfsb where fds_fsbm = ?"_sql(code))
            ->values();
    };
    EXPECT_EQ(kept(copy), kept(source));
}

DB_TEST_F(PaymentMethods, an_import_takes_the_standard_of_shops_for_shops_and_of_dwellings_for_the_rest) {
    sqlca.insert("tb_zl_wylxb", {{"fds_lxbm", "000003"}, {"fds_lxmc", "车位"}});
    for (int serial = 0; const char* type : {property_type::shop, "000003"})
        sqlca.insert("tb_zl_fczlb", {{"fds_fcbm", QString("Z%1").arg(serial++)},
                                     {"fds_xmbm", project},
                                     {"fds_dlbm", building},
                                     {"fds_wylx", type}});
    sqlca.execute("update tb_zl_fksjmb set fds_sjzy = fds_wylx || fds_gmfs"_sql);
    const struct {
        QString type, mode, standard;
    } cases[] = {
        {"住宅", "签约", "000001签约"},
        {"商铺", "预定", "000002预定"},
        {"车位", "预订", "000001预订"},
    };
    desk.open("w_zl_fkfs");
    for (const auto& one : cases) {
        SCOPED_TRACE(one.type.toStdString());
        desk.click("导入标准");
        desk.fill("dw_2", {{"fds_xmbm", "滨江花园"}, {"fds_lxbm", one.type}, {"fds_gmfs", one.mode}});
        desk.fill("dw_2", {{"fds_gslx", instalments}, {"tcbl", "0.5"}});
        desk.click("确定");
        const QString code = desk.grid("dw_master").get("fds_fsbm").text();
        EXPECT_THAT(stored(code, "fds_sjzy"), Each(Eq(one.standard)));
        EXPECT_THAT(stored(code, "fds_kxbz"), ElementsAre("1", "3", "3", "3"));
        EXPECT_THAT(stored(code, "fds_jsbm"),
                    ElementsAre(start_event::pay_down_payment, start_event::pay_second_instalment,
                                start_event::pay_third_instalment, start_event::pay_balance));
        EXPECT_THAT(stored(code, "fdn_zjnl"), Each(Eq("0.5")));
        EXPECT_THAT(stored(code, "fds_czybm"), Each(Eq(super_user_code)));
        EXPECT_EQ(sqlca.value("select fds_lxbm || fds_fsmc from tb_zl_fkfsb where fds_fsbm = ?"_sql(code)),
                  Value(sqlca.value("select fds_lxbm from tb_zl_wylxb where fds_lxmc = ?"_sql(one.type)).text() +
                        "分期付款"));
    }
}

DB_TEST_F(PaymentMethods, only_a_live_sale_keeps_a_method_in_use) {
    const QString used = method(sale_type::contracted, purchase_mode::lump_sum);
    const QString sale = add_sale(add_customer(), unit(1));
    ASSERT_EQ(sqlca.value("select fds_fsbm from tb_xs_xsdjb where fds_xsdjh = ?"_sql(sale)), Value(used));
    const struct {
        const char* state;
        int deleted;
        bool in_use;
    } cases[] = {{deal_state::cancelled, 0, false},
                 {deal_state::cancelled, 1, false},
                 {deal_state::live, 1, false},
                 {deal_state::live, 0, true}};
    for (const auto& one : cases) {
        sqlca.execute(
            "update tb_xs_xsdjb set fds_xszt = ?, fdb_scbs = ? where fds_xsdjh = ?"_sql(one.state, one.deleted, sale));
        EXPECT_EQ(has_live_sales(used), one.in_use) << one.state << one.deleted;
    }
}

DB_TEST_F(PaymentMethods, an_import_and_a_delete_that_fail_half_way_leave_nothing_of_themselves) {
    const auto methods = [] {
        return sqlca.value("select count(*) from tb_zl_fkfsb where fdb_scbs = 0"_sql).integer();
    };
    const auto events = [] { return sqlca.value("select count(*) from tb_zl_fksjb where fdb_scbs = 0"_sql).integer(); };
    const int methods_before = methods(), events_before = events();
    const auto unchanged = [&] {
        EXPECT_EQ(methods(), methods_before);
        EXPECT_EQ(events(), events_before);
    };
    desk.open("w_zl_fkfs");
    desk.click("导入标准");
    describe("dw_2", instalments);
    EXPECT_GT(fail_each_statement([&] { desk.click("确定"); }, [&] { return methods() > methods_before; },
                                  [&] {
                                      ASSERT_EQ(desk.window_class(), "w_zl_fkfs_dr");
                                      unchanged();
                                  }),
              3);
    EXPECT_EQ(methods(), methods_before + 1);
    EXPECT_EQ(events(), events_before + 4);
    EXPECT_THAT(stored(todays("01"), "fds_jegs"), ElementsAre("30", "30", "30", "10"));

    ASSERT_EQ(desk.grid("dw_master").get("fds_fsbm"), Value(todays("01")));
    // From the question on.
    EXPECT_GT(fail_each_statement([&] { desk.answer("删除本条数据，请确认。", Answer::yes); },
                                  [&] { return methods() == methods_before; },
                                  [&] {
                                      EXPECT_EQ(methods(), methods_before + 1);
                                      EXPECT_EQ(events(), events_before + 4);
                                      EXPECT_EQ(desk.grid("dw_master").get("fds_fsbm"), Value(todays("01")));
                                  },
                                  [&] { desk.click("删除"); }),
              3);
    unchanged();
    EXPECT_THAT(stored(todays("01"), "fdb_scbs"), Each(Eq("1")));
}

// A standard method whose commit went unanswered, found kept at the next 确定, closes the dialog and is shown in the
// sheet, as one that was answered is.
DB_TEST_F(PaymentMethods, a_standard_method_found_kept_is_shown_as_after_its_save) {
    desk.open("w_zl_fkfs");
    for (const bool doubted : {false, true}) {
        SCOPED_TRACE(doubted);
        desk.click("导入标准");
        describe("dw_2", instalments);
        save_found_kept("确定", doubted);
        ASSERT_EQ(desk.window_class(), "w_zl_fkfs");
        EXPECT_EQ(desk.grid("dw_master").get("fds_fsbm"), Value(todays(doubted ? "02" : "01")));
    }
    EXPECT_EQ(sqlca.value("select count(*) from tb_zl_fkfsb where fds_fsbm like ?"_sql(todays("%"))), 2);
}

DB_TEST_F(PaymentMethods, the_loan_fields_of_a_new_method_follow_its_kind_from_the_start) {
    desk.open("w_zl_fkfs");
    const struct {
        QString shown, then;
        bool open;
    } cases[] = {{lump_sum, mortgage, false}, {mortgage, instalments, true}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.shown.toStdString());
        show(one.shown);
        desk.click("付款方式拷贝");
        EXPECT_EQ(editable("dw_2", "fdn_zjcs"), one.open);
        desk.fill("dw_2", {{"fds_gslx", one.then}});
        EXPECT_EQ(editable("dw_2", "fdn_ajnx"), !one.open);
        desk.click("关闭");
    }
    desk.click("导入标准");
    EXPECT_FALSE(editable("dw_2", "fdn_zjqz"));
    desk.fill("dw_2", {{"fds_gslx", mortgage}});
    EXPECT_TRUE(editable("dw_2", "fdn_zjqz"));
    EXPECT_EQ(desk.shown("dw_2", "fds_fsmc"), mortgage);
    desk.click("关闭");
}

} // namespace
