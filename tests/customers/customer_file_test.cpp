#include "customers/birthdays/birthdays.h"
#include "customers/contacts/follow_up_times.h"
#include "customers/contacts/record_dialog.h"
#include "customers/intentions/intention.h"
#include "framework/parameters.h"
#include "functions/rights.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>

namespace {

class CustomerFile : public SalesOffice {
protected:
    static Value of_customer(const QString& column, const QString& code) {
        return sqlca.value("select {} from tb_kh_khzlb where fds_khbm = ?"_sql(Sql::column(column), code));
    }

    void show(const QString& name) {
        desk.open("w_kh_khgl");
        desk.fill("uo_2", name);
        desk.click("查找");
    }
};

// The two forms that a customer is searched into keep a blank one where none is found, and say so; a search that finds
// him shows him and says nothing.
DB_TEST_F(CustomerFile, a_search_into_a_form_says_when_it_finds_nobody) {
    add_customer("张三", {{"fds_khbh", "000101"}});
    for (const char* window : {"w_kh_khgl", "w_kh_khrhdj"}) {
        SCOPED_TRACE(window);
        desk.open(window);
        for (const auto& [typed, found] : {std::pair{"李", ""}, {"000101", "张三"}, {"张'", ""}, {"张", "张三"}}) {
            desk.fill("uo_2", typed);
            desk.click("查找");
            if (!*found)
                desk.see("没有找到符合条件的记录。");
            EXPECT_EQ(desk.column("dw_1", "fds_khmc"), QStringList{found}) << typed;
        }
        desk.close();
    }
}

// A search of 客户管理 or 会员登记 in the frame, or of the dialog 客户查找, started by Enter or by its key from the
// field typed in, that tells the operator something in a box gives the cursor back to that field once he has answered
// by a key, where typing goes on; Enter went on to 查找, and the key stayed there.
TEST_F(CustomerFile, a_search_that_tells_something_gives_the_cursor_back_to_its_field) {
    const QString nobody = "没有找到符合条件的记录。", nothing_typed = "请输入查询条件！";
    const struct {
        const char* window;
        const char* typed;
        Qt::Key key;
        QString told;
    } cases[] = {
        {"w_kh_khgl", "李", Qt::Key_Return, nobody},      {"w_kh_khgl", "李", Qt::Key_F, nobody},
        {"w_kh_khgl", "", Qt::Key_Return, nothing_typed}, {"w_kh_khrhdj", "李", Qt::Key_Return, nobody},
        {"w_kh_khrhdj", "李", Qt::Key_F, nobody},         {"w_kh_khrhdj", "", Qt::Key_F, nothing_typed},
        {"w_kh_khcz", "", Qt::Key_Return, nothing_typed}, {"w_kh_khcz", "", Qt::Key_F, nothing_typed},
    };
    log_in();
    for (const auto& [window, typed, key, told] : cases) {
        SCOPED_TRACE(std::string(window) + " " + typed + " " + (key == Qt::Key_F ? "Alt+F" : "Enter"));
        if (desk.window_class() != window)
            desk.open(window);
        desk.fill("uo_2", typed);
        desk.run([&] { desk.control<QWidget>("uo_2").setFocus(Qt::MouseFocusReason); });
        desk.press(key, key == Qt::Key_F ? Qt::AltModifier : Qt::NoModifier);
        // In a dialog the button shows itself pressed for a moment before it clicks.
        if (key == Qt::Key_F && desk.window()->traits().modal)
            desk.run([] { QTest::qWait(250); });
        desk.answer(told, Qt::Key_Return);
        EXPECT_EQ(desk.focused(), "uo_2");
        desk.type("四");
        EXPECT_EQ(desk.text("uo_2"), QString(typed) + "四");
    }
}

// 客户查找 by keys alone: a search by Enter or Alt+F leaves the cursor on the first customer found, ↓ goes down the
// list and Enter takes the one marked, as in the pick of a unit or of a reservation.
DB_TEST_F(CustomerFile, a_customer_is_found_and_picked_by_keys_alone) {
    add_customer("张三");
    const QString second = add_customer("张四");
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_F}) {
        SCOPED_TRACE(key == Qt::Key_F ? "Alt+F" : "Enter");
        desk.open("w_kh_khcz", Sql());
        desk.type("张");
        desk.press(key, key == Qt::Key_F ? Qt::AltModifier : Qt::NoModifier);
        // The button shows itself pressed for a moment before it clicks.
        desk.run([] { QTest::qWait(250); });
        EXPECT_EQ(desk.column("dw_1", "fds_khmc"), (QStringList{"张三", "张四"}));
        EXPECT_EQ(desk.focused(), "dw_1");
        desk.press(Qt::Key_Down);
        desk.press(Qt::Key_Return);
        EXPECT_EQ(desk.result().text(), second);
        if (desk.window_class() == "w_kh_khcz")
            desk.close();
    }
}

DB_TEST_F(CustomerFile, each_live_customer_is_counted_once_for_each_attribute) {
    const QString known = add_customer("张三", {{"fds_khly", "045001"}, {"fdb_khxb", 1}, {"fds_hf", "已婚"}});
    add_customer("李四", {{"fds_khly", ""}, {"fds_hf", ""}});
    add_customer("已删", {{"fds_khly", "045001"}, {"fdb_scbs", 1}});
    const auto named = [](const char* kind) {
        return sqlca.texts("select fds_fxmc || ':' || fdn_sl from (select fds_fxmc, count(*) as fdn_sl "
                           "from v_tb_kh_khgxfx where fds_fxlx = ? group by fds_fxmc) c order by fds_fxmc"_sql(kind));
    };
    const QString source = sqlca.value("select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = '045001'"_sql).text();
    EXPECT_EQ(named("客户来源"), (QStringList{source + ":1", "未填:1"}));
    EXPECT_EQ(named("性别"), (QStringList{"0:1", "1:1"}));
    EXPECT_EQ(named("婚否"), (QStringList{"已婚:1", "未填:1"}));
    EXPECT_EQ(sqlca.value("select count(*) from v_tb_kh_khgxfx"_sql), 20);
    desk.open("w_kh_khgxfx");
    desk.fill("ddlb_1", "性别");
    EXPECT_EQ(desk.column("dw_2", "fds_fxmc"), (QStringList{"男", "女"}));
    desk.fill("ddlb_1", "婚否");
    EXPECT_THAT(desk.column("dw_2", "fds_fxmc"), testing::UnorderedElementsAre("已婚", "未填"));
    desk.close();

    // Only his latest intention speaks for him, so he is not counted twice.
    for (const auto& [key, type] : {std::pair{"01", "001001"}, {"02", "001002"}})
        sqlca.insert("tb_kh_gmyxb", {{"fds_yxbm", known + key}, {"fds_khbm", known}, {"fds_txbm", type}});
    EXPECT_EQ(sqlca.texts("select fds_txbm from v_tb_kh_khgxfx where fds_khbm = ? and fds_fxlx = '地区'"_sql(known)),
              QStringList{"001002"});
}

DB_TEST_F(CustomerFile, the_analysis_counts_within_its_conditions_and_prints_the_pie_with_the_table) {
    add_customer("张三", {{"fds_dq", "036001"}, {"fds_zt", "3"}});
    add_customer("李四", {{"fds_dq", "036001"}, {"fds_zt", "0"}});
    add_customer("王五", {{"fds_dq", ""}, {"fds_zt", "3"}});
    add_customer("他人", {{"fds_dq", "036001"}, {"fds_xmbm", "009009"}});
    desk.open("w_kh_khgxfx");
    desk.click("查找");
    desk.see("请选择分析内容！");
    desk.fill("ddlb_1", "地区");
    const QString region = sqlca.value("select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = '036001'"_sql).text();
    EXPECT_EQ(desk.column("dw_2", "fds_fxmc"), (QStringList{region, "未填"}));
    EXPECT_EQ(desk.column("dw_2", "fdn_sl"), (QStringList{"2", "1"}));

    desk.fill("dw_1", {{"fds_zt", "成交客户"}});
    desk.click("查找");
    EXPECT_EQ(desk.column("dw_2", "fdn_sl"), (QStringList{"1", "1"}));
    desk.click("打印");
    desk.click("确定");
    const Pdf printed(desk.printed().last());
    EXPECT_EQ(printed.page_count(), 1);
    for (const QString& text : {QString("客户分析（地区）"), region, QString("合计"), QString("50.00")})
        EXPECT_TRUE(printed.text().contains(text)) << text.toStdString();
}

// Limited to his own records, a salesperson is offered himself alone as the salesperson whose customers are counted;
// anyone else every salesperson.
DB_TEST_F(CustomerFile, the_analysis_offers_a_salesperson_limited_to_his_own_records_no_colleague) {
    sample::add_operator("XS02", "赵敏", {}, {{"fdb_xsy", 1}});
    for (const auto& [limited, offered] :
         {std::pair{false, QStringList{"王芳", "赵敏"}}, {true, QStringList{"王芳"}}}) {
        sqlca.update("tb_gy_czyb", {{"fdb_ckqx", limited}}, "fds_czybm = ?"_sql(salesperson));
        sit_down(salesperson);
        desk.open("w_kh_khgxfx");
        QStringList names;
        for (const Value& name : desk.grid("dw_1").list("fds_ywy").column_values("fds_czyxm"))
            if (!name.text().isEmpty())
                names << name.text();
        names.sort();
        EXPECT_EQ(names, offered) << limited;
        desk.close();
    }
}

// Each condition list of 分析范围 but 客户 and 归属项目 ends with a blank entry, picked by keys or by the mouse, which
// takes the condition back: the counts are those with none. A salesperson limited to his own records has it too.
DB_TEST_F(CustomerFile, a_condition_is_taken_back_by_the_blank_entry_at_the_end_of_its_list) {
    add_customer("张三", {{"fds_dq", "036001"}, {"fds_zt", "3"}});
    add_customer("李四", {{"fds_dq", ""}, {"fds_zt", "0"}});
    sqlca.update("tb_gy_czyb", {{"fdb_ckqx", true}}, "fds_czybm = ?"_sql(salesperson));
    sit_down(salesperson);
    desk.open("w_kh_khgxfx");
    desk.fill("ddlb_1", "地区");
    const QStringList with_none = desk.column("dw_2", "fdn_sl");
    DataWindow& scope = desk.grid("dw_1");
    for (const QString column : {"fds_qybm", "fds_khlx", "fds_khzt", "fds_ywy", "name_1", "name_2"}) {
        for (const bool by_keys : {true, false}) {
            const std::string where = column.toStdString() + (by_keys ? " by keys" : " by the mouse");
            const auto list = [&] {
                desk.run([&] { scope.focus_on(column); });
                return qobject_cast<QComboBox*>(scope.editor(column));
            };
            const auto pick = [&](int entry) {
                QComboBox* box = list();
                desk.run([&] { EXPECT_TRUE(pick_from_list(*box, entry)) << where; });
                desk.click("查找");
            };
            QComboBox* box = list();
            ASSERT_TRUE(box) << where;
            const int entries = box->count();
            ASSERT_GE(entries, 2) << where;
            EXPECT_EQ(box->itemText(entries - 1), "") << where;
            pick(0);
            EXPECT_NE(scope.get(column).text(), "") << where;
            if (by_keys) {
                desk.run([&] { scope.focus_on(column); });
                desk.press(Qt::Key_Down, Qt::AltModifier);
                desk.press(Qt::Key_End);
                desk.press(Qt::Key_Return);
                desk.click("查找");
            } else {
                pick(entries - 1);
            }
            EXPECT_EQ(scope.get(column).text(), "") << where;
            EXPECT_EQ(desk.column("dw_2", "fdn_sl"), with_none) << where;
        }
    }
}

DB_TEST_F(CustomerFile, the_analysis_shows_each_share_to_two_places_rounded_half_up) {
    struct Case {
        int in_region, elsewhere;
        QStringList counts, shares;
    };
    const Case cases[] = {
        {2, 1, {"2", "1"}, {"66.67", "33.33"}},
        {1, 31, {"31", "1"}, {"96.88", "3.13"}},
        {7, 1, {"7", "1"}, {"87.50", "12.50"}},
        {1, 1, {"1", "1"}, {"50.00", "50.00"}},
    };
    for (const Case& c : cases) {
        sqlca.execute("delete from tb_kh_khzlb"_sql);
        for (int i = 0; i < c.in_region + c.elsewhere; ++i)
            add_customer(QString("客户%1").arg(i), {{"fds_dq", i < c.in_region ? "036001" : ""}});
        desk.open("w_kh_khgxfx");
        desk.fill("ddlb_1", "地区");
        EXPECT_EQ(desk.column("dw_2", "fdn_sl"), c.counts) << c.in_region << ":" << c.elsewhere;
        EXPECT_EQ(desk.column("dw_2", "compute_2"), c.shares) << c.in_region << ":" << c.elsewhere;
        desk.close();
    }
}

DB_TEST_F(CustomerFile, the_analysis_takes_files_created_on_the_day_at_any_time_of_it) {
    const QDate day(2026, 3, 10);
    for (const auto& [name, created] : {std::pair{"前一天", DateTime(day.addDays(-1), QTime(23, 59, 59))},
                                        {"零点", DateTime(day, QTime(0, 0))},
                                        {"午夜前", DateTime(day, QTime(23, 59, 59))},
                                        {"后一天", DateTime(day.addDays(1), QTime(0, 0))}})
        add_customer(name, {{"fdd_cjsj", created}, {"fdb_khxb", 0}});
    desk.open("w_kh_khgxfx");
    desk.fill("ddlb_1", "性别");
    EXPECT_EQ(desk.column("dw_2", "fdn_sl"), QStringList{"4"});
    desk.fill("dw_1", {{"fds_jdrq", "2026-03-10"}});
    desk.click("查找");
    EXPECT_EQ(desk.column("dw_2", "fdn_sl"), QStringList{"2"});
    desk.fill("dw_1", {{"fds_jdrq", "2026-03-12"}});
    desk.click("查找");
    EXPECT_EQ(desk.column("dw_2", "fdn_sl"), QStringList{""});
}

DB_TEST_F(CustomerFile, birthdays_are_found_by_month_and_day_also_across_new_year) {
    for (const char* born :
         {"1975-03-10", "1980-03-20", "1990-03-21", "1988-02-29", "1970-12-31", "1999-01-01", "2001-01-02"})
        add_customer(born, {{"fdd_csrq", DateTime::parse(QString(born))->date()}});
    add_customer("无生日");
    const auto born = [](QDate first, QDate last) {
        return sqlca.texts(
            "select fds_khmc from tb_kh_khzlb where {} order by fds_khmc"_sql(born_between(first, last)));
    };
    EXPECT_EQ(born({2026, 3, 10}, {2031, 3, 20}), (QStringList{"1975-03-10", "1980-03-20"}));
    EXPECT_EQ(born({2027, 2, 1}, {2027, 3, 1}), QStringList{"1988-02-29"});
    EXPECT_EQ(born({2026, 12, 1}, {2027, 1, 1}), (QStringList{"1970-12-31", "1999-01-01"}));
}

DB_TEST_F(CustomerFile, a_follow_ups_end_and_length_agree_by_whole_minutes) {
    DataStore visit("d_kh_lxhdlr_js");
    const auto at = [](const char* time) { return *DateTime::parse(QString(time)); };
    const DataRow row = visit.insert_row({{"fdd_jskssj", at("2026-05-01 09:00:50")}, {"fdd_sjcxsj", 45}});
    EXPECT_EQ(end_of_visit(row), at("2026-05-01 09:45:50"));
    for (const auto& [end, minutes] : {std::pair{"2026-05-01 09:30:10", 30},
                                       {"2026-05-01 08:45:00", -15},
                                       {"2026-05-01 09:00:59", 0},
                                       {"2026-05-02 09:01:00", 1441}}) {
        row.set("fdd_jsjssj", at(end));
        EXPECT_EQ(minutes_of_visit(row), minutes) << end;
    }
    row.set("fdd_sjcxsj", null);
    EXPECT_EQ(end_of_visit(row), null);
}

DB_TEST_F(CustomerFile, the_follow_up_dialog_keeps_its_times_in_step_as_they_are_typed) {
    const QString customer = add_customer("张三");
    desk.open("w_kh_lxhdlr_js", CustomerRecordRequest{.customer = customer, .customer_name = "张三"});
    DataWindow& visit = desk.grid("dw_1");
    desk.fill("dw_1", {{"fdd_jskssj", "2026-05-01 09:00"}, {"fdd_sjcxsj", "45"}});
    EXPECT_EQ(visit.get("fdd_jsjssj").text(), "2026-05-01 09:45:00");
    desk.fill("dw_1", {{"fdd_jsjssj", "2026-05-01 08:30"}});
    EXPECT_EQ(visit.get("fdd_sjcxsj"), -30);
    desk.fill("dw_1", {{"fdd_sjcxsj", ""}});
    EXPECT_EQ(visit.get("fdd_jsjssj").text(), "2026-05-01 09:00:00");
    desk.click("退出");
    desk.answer("数据已经发生改变你要保存吗？", Answer::no);
    EXPECT_EQ(desk.result(), "");
}

DB_TEST_F(CustomerFile, each_history_page_lists_the_records_of_the_customer_shown) {
    const QString zhang = add_customer("张三"), li = add_customer("李四");
    for (const QString& customer : {zhang, li}) {
        const QString key = customer + "01";
        sqlca.insert("tb_xs_lfmxb", {{"fds_bm", key}, {"fds_khbm", customer}, {"fds_sjms", customer}});
        sqlca.insert("tb_kh_lxhdb",
                     {{"fds_hdbm", key}, {"fds_khbm", customer}, {"fds_hdms", customer}, {"fdb_wcbz", 1}});
        sqlca.insert("tb_kh_gmyxb", {{"fds_yxbm", key}, {"fds_khbm", customer}, {"fds_yxsm", customer}});
        sqlca.insert("tb_kh_qtlxr", {{"fds_lxrbm", key}, {"fds_khbm", customer}, {"fds_lxrxm", customer}});
    }
    // A follow-up that is still to be made is not yet history.
    sqlca.insert("tb_kh_lxhdb",
                 {{"fds_hdbm", zhang + "02"}, {"fds_khbm", zhang}, {"fds_hdms", "待办"}, {"fdb_wcbz", 0}});
    add_sale(zhang, unit(1));
    add_sale(li, unit(2));
    const struct {
        const char *page, *list, *column;
    } pages[]{{"接待记录", "dw_4", "fds_sjms"},
              {"跟踪回访", "dw_5", "fds_hdms"},
              {"意向", "dw_6", "fds_yxsm"},
              {"销售", "dw_7", "fds_fjh"},
              {"联系人", "dw_10", "fds_lxrxm"}};
    const std::pair<QString, QString> shown[]{{"张三", zhang}, {"李四", li}};
    const auto expected = [&](const char* page, const QString& customer) {
        if (QString(page) != "销售")
            return QStringList{customer};
        return QStringList{customer == zhang ? "1-101" : "1-102"};
    };
    for (const auto& page : pages) {
        show(shown[0].first);
        desk.turn_to(page.page);
        // The page that is open follows each customer chosen.
        for (const auto& [name, customer] : shown) {
            desk.fill("uo_2", name);
            desk.click("查找");
            EXPECT_EQ(desk.column(page.list, page.column), expected(page.page, customer)) << page.page << ' ' << name;
        }
        desk.close();
    }
}

// Every customer whom a search finds can be reached, where the form showed the first alone: PageDown, PageUp, Ctrl+Home
// and Ctrl+End in a field, or the menu of the form's right button, go from one to another in the order found, and the
// detail page, the history and a question about unsaved changes follow the customer made current.
DB_TEST_F(CustomerFile, each_customer_found_is_reached_by_keys_and_by_the_form_menu) {
    add_customer("张三");
    std::map<QString, QString> codes;
    for (const QString name : {"林晓军", "林萧峰", "林丹"}) {
        codes[name] = add_customer(name, {{"fds_txdz", name + "的住址"}, {"fds_xqah", name + "的爱好"}});
        sqlca.insert("tb_kh_qtlxr",
                     {{"fds_lxrbm", codes[name] + "01"}, {"fds_khbm", codes[name]}, {"fds_lxrxm", name}});
    }
    show("林");
    const QStringList found = desk.column("dw_1", "fds_khmc");
    ASSERT_EQ(found.size(), 3);
    desk.turn_to("联系人");
    const auto shows = [&](int row) {
        const QString name = found[row - 1];
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), name);
        EXPECT_EQ(desk.shown("dw_1", "fds_txdz"), name + "的住址");
        EXPECT_EQ(desk.shown("dw_2", "fds_xqah"), name + "的爱好");
        EXPECT_EQ(desk.column("dw_10", "fds_lxrxm"), QStringList{name});
    };
    shows(1);

    // By the mouse: the menu says where the form stands, and offers only the moves that lead somewhere.
    const auto offered = [&] {
        QStringList entries;
        desk.run([&] {
            const QWidget* menu = QApplication::activePopupWidget();
            for (const QAction* entry : menu ? menu->actions() : QList<QAction*>())
                if (!entry->isSeparator())
                    entries << (entry->isEnabled() ? "" : "-") + entry->text().section('\t', 0, 0);
        });
        return entries;
    };
    desk.right_click("dw_1");
    EXPECT_EQ(offered(), (QStringList{"-第 1 条，共 3 条", "-记录首", "-上一记录", "下一记录", "记录尾"}));
    desk.press(Qt::Key_Escape);
    const struct {
        const char* entry;
        int to;
    } by_menu[]{{"下一记录", 2}, {"下一记录", 3}, {"记录首", 1}, {"记录尾", 3}, {"上一记录", 2}};
    for (const auto& [entry, to] : by_menu) {
        desk.right_click("dw_1");
        desk.choose(entry);
        shows(to);
    }

    // By keys, from a field of either page, which Tab reaches though it only shows; the end stays the end.
    for (int tabs = 0; desk.focused() != "dw_1.fds_khbh" && tabs < 20; ++tabs)
        desk.press(Qt::Key_Tab);
    ASSERT_EQ(desk.focused(), "dw_1.fds_khbh");
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    } by_keys[]{{Qt::Key_PageDown, {}, 3},
                {Qt::Key_PageDown, {}, 3},
                {Qt::Key_Home, Qt::ControlModifier, 1},
                {Qt::Key_PageUp, {}, 1},
                {Qt::Key_End, Qt::ControlModifier, 3}};
    for (const auto& [key, modifiers, to] : by_keys) {
        desk.press(key, modifiers);
        shows(to);
    }
    desk.turn_to("详细信息");
    desk.select("dw_2", 3, "fds_xqah");
    desk.press(Qt::Key_PageUp);
    shows(2);

    // Leaving changes that are not saved asks first, and the next customer shows locked.
    desk.turn_to("基本信息");
    desk.click("修改");
    desk.fill("dw_1", {{"fds_txdz", "改过的住址"}});
    desk.press(Qt::Key_PageDown);
    desk.answer("需要保存当前数据吗？", Answer::no);
    shows(3);
    EXPECT_FALSE(desk.grid("dw_1").is_editable(desk.grid("dw_1").current(), "fds_txdz"));
    EXPECT_EQ(of_customer("fds_txdz", codes[found[1]]), found[1] + "的住址");
}

DB_TEST_F(CustomerFile, a_removed_intention_takes_its_free_units_of_interest_with_it) {
    const QString customer = add_customer();
    const QString intention = customer + "01";
    sqlca.insert("tb_kh_gmyxb", {{"fds_yxbm", intention}, {"fds_khbm", customer}});
    for (const auto& [unit_number, reservation] : {std::pair{1, ""}, {2, "C000000001"}})
        sqlca.insert("tb_xs_lfyxmxb", {{"fds_bm", customer + unit(unit_number)},
                                       {"fds_khbm", customer},
                                       {"fds_fcbm", unit(unit_number)},
                                       {"fds_yxbm", intention},
                                       {"fds_yybm", reservation}});
    sqlca.insert("tb_kh_lxhdb", {{"fds_hdbm", customer + "01"}, {"fds_khbm", customer}, {"fds_yxbm", intention}});
    desk.run([&] { EXPECT_FALSE(remove_intention(intention)); });
    desk.see("该购买意向已经建立相关活动，不能删除！");

    sqlca.execute("delete from tb_kh_lxhdb"_sql);
    desk.run([&] { EXPECT_TRUE(remove_intention(intention)); });
    desk.answer("你确实要删除吗?是/否?", Answer::yes);
    EXPECT_FALSE(sqlca.exists("select 1 from tb_kh_gmyxb"_sql));
    EXPECT_EQ(sqlca.texts("select fds_fcbm from tb_xs_lfyxmxb"_sql), QStringList{unit(2)});
}

DB_TEST_F(CustomerFile, the_public_flag_is_written_for_the_customer_found_and_ends_his_grants) {
    const QString first = add_customer("张三"), second = add_customer("李四");
    for (const QString& customer : {first, second})
        sqlca.insert("tb_kh_gkfwb", {{"fds_bm", customer + cashier}, {"fds_khbm", customer}, {"fds_czybm", cashier}});
    show("张三");
    desk.turn_to("相关信息");
    EXPECT_EQ(desk.column("dw_13", "tb_zl_rsdab_fds_ygxm").size(), 1);
    desk.fill("uo_2", "李四");
    desk.click("查找");
    desk.fill("dw_12", {{"fdb_gkbz", "1"}});
    EXPECT_EQ(of_customer("fdb_gkbz", second), 1);
    EXPECT_EQ(of_customer("fdb_gkbz", first), 0);
    EXPECT_EQ(sqlca.texts("select fds_khbm from tb_kh_gkfwb"_sql), QStringList{first});
    EXPECT_TRUE(desk.column("dw_13", "tb_zl_rsdab_fds_ygxm").isEmpty());
}

DB_TEST_F(CustomerFile, only_a_potential_customer_whom_nothing_holds_is_deleted) {
    const QString member = add_customer("会员", {{"fds_zt", "0"}});
    sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", "B000000001"}, {"fds_khbm", member}});
    const QString other = add_customer("意向", {{"fds_zt", "2"}});
    const QString free = add_customer("潜在", {{"fds_zt", "0"}});
    show("会员");
    desk.click("删除");
    desk.see("该客户已有收款、会员或销售记录，不能删除！");

    // Another desk has moved him on meanwhile: what is stored decides.
    show("潜在");
    sqlca.execute("update tb_kh_khzlb set fds_zt = '1' where fds_khbm = ?"_sql(free));
    desk.click("删除");
    desk.see("潜在客户才能删除！");
    sqlca.execute("update tb_kh_khzlb set fds_zt = '0' where fds_khbm = ?"_sql(free));
    desk.click("删除");
    desk.answer("你确认要删除该客户资料吗？", Answer::yes);
    EXPECT_EQ(of_customer("fdb_scbs", free), 1);
    EXPECT_EQ(of_customer("fdb_scbs", other), 0);
    EXPECT_TRUE(desk.grid("dw_1").get("fds_khbm").is_null());
}

DB_TEST_F(CustomerFile, the_tree_holds_the_customers_of_each_state_that_has_any_and_follows_a_rename) {
    add_customer("张三", {{"fds_zt", "2"}});
    add_customer("李四", {{"fds_zt", "2"}});
    add_customer("别人的", {{"fds_zt", "2"}, {"fds_xmbm", "009009"}});
    desk.open("w_kh_khgl");
    const auto& tree = desk.control<QTreeWidget>("tv_1");
    const QTreeWidgetItem* states = tree.topLevelItem(0);
    for (int state = 0; state < states->childCount(); ++state)
        EXPECT_EQ(states->child(state)->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator, state == 2) << state;
    desk.select("tv_1", {"客户浏览", "意向客户", "李四"});
    EXPECT_EQ(states->child(2)->childCount(), 2);
    EXPECT_EQ(desk.grid("dw_1").get("fds_khmc"), "李四");
    desk.click("修改");
    desk.fill("dw_1", {{"fds_khmc", "李四海"}});
    desk.click("保存");
    EXPECT_EQ(states->child(2)->child(1)->text(0), "李四海");
}

DB_TEST_F(CustomerFile, an_edit_is_saved_after_its_checks_and_asked_about_before_another_customer) {
    add_customer("张三", {{"fds_khbh", "000100"}});
    const QString second = add_customer("李四", {{"fds_khbh", "000200"}});
    show("李四");
    desk.click("修改");
    desk.fill("dw_1", {{"fds_khbh", "000100"}, {"fds_bz", "改过"}});
    desk.fill("uo_2", "张三");
    desk.click("查找");
    desk.answer("需要保存当前数据吗？", Answer::yes);
    desk.see("客户编号输入重复，请检查！");
    EXPECT_EQ(desk.grid("dw_1").get("fds_khmc"), "李四");

    desk.fill("dw_1", {{"fds_khbh", "000201"}});
    desk.click("保存");
    EXPECT_EQ(of_customer("fds_khbh", second), "000201");
    EXPECT_EQ(of_customer("fds_bz", second), "改过");
    EXPECT_EQ(of_customer("fds_xgczy", second), super_user_code);
}

DB_TEST_F(CustomerFile, a_member_is_shown_with_his_type_which_an_edit_leaves_alone) {
    sqlca.insert("tb_kh_hylxb", {{"fds_hylxbm", "001001"}, {"fds_hylxmc", "金卡"}});
    const QString code = add_customer("张三");
    sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", "B000000001"}, {"fds_khbm", code}, {"fds_hylxbm", "001001"}});
    show("张三");
    EXPECT_EQ(desk.shown("dw_1", "fds_hylx"), "金卡");
    desk.click("修改");
    desk.fill("dw_1", {{"fds_bz", "改过"}});
    desk.click("保存");
    EXPECT_EQ(of_customer("fds_bz", code), "改过");
    EXPECT_EQ(desk.shown("dw_1", "fds_hylx"), "金卡");
}

DB_TEST_F(CustomerFile, a_transfer_is_a_new_record_each_time_and_moves_the_customer) {
    const QString customer = add_customer("张三", {{"fds_ywy", cashier}});
    const QString colleague = sample::add_operator("XS02", "赵敏", {}, {{"fdb_xsy", 1}});
    show("张三");
    // A move to the salesman whom he has already is none.
    for (const auto& [key, refused, chosen] : {std::tuple{"00", "", "王芳"}, {"01", "王芳", "赵敏"}}) {
        desk.click("转业务员");
        desk.click("确定");
        desk.see("请选择现业务员！");
        if (*refused) {
            desk.fill("dw_2", {{"fds_xywy", refused}});
            desk.click("确定");
            desk.see("现业务员不能与原业务员相同！");
        }
        desk.fill("dw_2", {{"fds_xywy", chosen}});
        desk.click("确定");
        EXPECT_TRUE(sqlca.exists("select 1 from tb_kh_xmzjb where fds_bm = ? and fds_lx = '0'"_sql(customer + key)));
    }
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_xmzjb"_sql), 2);
    EXPECT_EQ(of_customer("fds_ywy", customer), colleague);
    EXPECT_EQ(desk.grid("dw_1").get("fds_ywy"), colleague);

    // Changes of his own go with a move only if they pass.
    const QString elsewhere = sample::add_project("002", "城南花园");
    desk.click("修改");
    desk.fill("dw_1", {{"fds_khmc", ""}});
    desk.click("转楼盘");
    desk.fill("dw_2", {{"fds_xxmbm", "城南花园"}});
    desk.click("确定");
    desk.see("请输入客户名称");
    desk.click("退出");
    EXPECT_EQ(of_customer("fds_khmc", customer), "张三");
    EXPECT_EQ(of_customer("fds_xmbm", customer), project);
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_xmzjb"_sql), 2);
    desk.click("退出");
    desk.answer("要先保存数据吗？", Answer::no);
}

DB_TEST_F(CustomerFile, grants_are_stored_as_moved_between_the_lists) {
    const QString customer = add_customer();
    const QString other = sample::add_operator("XS02", "赵敏", {}, {{"fdb_xsy", 1}});
    desk.open("w_kh_gkfw", customer);
    EXPECT_THAT(desk.column("dw_2", "fds_czyxm"), testing::Contains("赵敏"));
    EXPECT_THAT(desk.column("dw_2", "fds_czyxm"), testing::Not(testing::Contains("超级用户")));
    desk.click("cb_3");
    desk.click("确定");
    EXPECT_EQ(desk.result(), "确定");
    EXPECT_TRUE(sqlca.exists("select 1 from tb_kh_gkfwb where fds_bm = ?"_sql(customer + other)));

    desk.open("w_kh_gkfw", customer);
    desk.click("cb_4");
    desk.click("退出");
    EXPECT_EQ(desk.result(), "");
    desk.open("w_kh_gkfw", customer);
    desk.click("cb_4");
    desk.click("确定");
    EXPECT_FALSE(sqlca.exists("select 1 from tb_kh_gkfwb"_sql));
}

// Grants whose commit went unanswered, found kept at the next 确定, close the dialog as grants that were answered do.
DB_TEST_F(CustomerFile, grants_found_kept_close_the_dialog) {
    const QString customer = add_customer();
    const QString other = sample::add_operator("XS02", "赵敏", {}, {{"fdb_xsy", 1}});
    desk.open("w_kh_gkfw", customer);
    desk.click("cb_3");
    save_found_kept("确定", true);
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_EQ(desk.result(), "确定");
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_gkfwb where fds_bm = ?"_sql(customer + other)), 1);
}

DB_TEST_F(CustomerFile, records_of_a_customer_keep_whom_they_name_and_a_new_follow_up_is_done) {
    const QString customer = add_customer("张三");
    const QString colleague = sample::add_operator("XS02", "赵敏", {}, {{"fdb_xsy", 1}});
    sqlca.insert("tb_xs_lfmxb", {{"fds_bm", customer + "01"}, {"fds_khbm", customer}, {"fds_jdr", cashier}});
    sit_down(salesperson);
    desk.open("w_kh_lxhdlr",
              CustomerRecordRequest{.record = {.key = customer + "01"}, .customer = customer, .customer_name = "张三"});
    desk.fill("dw_1", {{"fds_sjms", "再来"}});
    desk.click("确定");
    EXPECT_EQ(sqlca.value("select fds_jdr from tb_xs_lfmxb"_sql), cashier);

    show("张三");
    desk.turn_to("跟踪回访");
    desk.click("子集录入");
    desk.choose("新建回访记录");
    const QString subject = sqlca.value("select min(fds_sjmc) from tb_gy_xtzdwh where fds_bm = '050'"_sql).text();
    desk.fill("dw_1", {{"fds_hdzt", subject}, {"fds_czybm", "赵敏"}});
    desk.click("确定");
    EXPECT_EQ(sqlca.row("select fds_hdbm, fds_czybm, fdb_wcbz from tb_kh_lxhdb"_sql)->values(),
              (Values{customer + "01", colleague, 1}));
    EXPECT_EQ(desk.column("dw_5", "fds_hdzt").size(), 1);
}

// A customer's record whose commit went unanswered and was kept: the next 确定 is told so and closes the dialog as its
// save would, and 客户管理 lists the record once.
DB_TEST_F(CustomerFile, a_record_whose_commit_went_unanswered_and_was_kept_closes_as_saved) {
    add_customer("张三");
    show("张三");
    desk.turn_to("跟踪回访");
    desk.click("子集录入");
    desk.choose("新建回访记录");
    const QString subject = sqlca.value("select min(fds_sjmc) from tb_gy_xtzdwh where fds_bm = '050'"_sql).text();
    desk.fill("dw_1", {{"fds_hdzt", subject}});
    save_found_kept("确定", true);
    EXPECT_EQ(desk.window_class(), "w_kh_khgl");
    EXPECT_EQ(desk.column("dw_5", "fds_hdzt"), QStringList{subject});
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_lxhdb"_sql), Value(1));
}

DB_TEST_F(CustomerFile, an_intention_and_its_units_are_stored_together) {
    const QString customer = add_customer("张三");
    desk.open("w_kh_yxlr", CustomerRecordRequest{.customer = customer, .customer_name = "张三"});
    desk.run([&] { ue_setyxfc(desk.grid("dw_3"), unit(3)); });
    desk.run([&] { ue_setyxfc(desk.grid("dw_3"), unit(3)); });
    desk.see("该客户不能重复选择意向单位！");
    desk.click("确定");
    const QString intention = desk.result().text();
    EXPECT_EQ(intention, customer + "01");
    EXPECT_EQ(sqlca.row("select fds_bm, fds_yxbm, fds_khbm from tb_xs_lfyxmxb"_sql)->values(),
              (Values{customer + unit(3), intention, customer}));
}

DB_TEST_F(CustomerFile, a_records_required_entry_refuses_only_nothing_and_blanks_are_kept) {
    const QString customer = add_customer("张三");
    struct Case {
        const char* dialog;
        const char* table;
        const char* required;
        const char* refusal;
        std::pair<const char*, QString> other;
    };
    for (const Case& c : {Case{"w_kh_qtlxrlr", "tb_kh_qtlxr", "fds_lxrxm", "请输入联系人姓名！", {"fds_bz", "x"}},
                          Case{"w_kh_lxhdlr_js", "tb_kh_lxhdb", "fds_hdzt", "请输入回访主题！", {"fds_hdms", "x"}},
                          Case{"w_kh_lxhdlr", "tb_xs_lfmxb", "fds_jdr", "请输入接待员！", {"fds_sjms", "x"}}}) {
        desk.open(c.dialog, CustomerRecordRequest{.customer = customer, .customer_name = "张三"});
        // Asked for before anything is typed, too.
        desk.click("确定");
        desk.see(c.refusal);
        EXPECT_EQ(desk.grid("dw_1").current_column(), c.required) << c.dialog;
        desk.fill("dw_1", {{c.other.first, c.other.second}});
        desk.click("确定");
        desk.see(c.refusal);
        desk.run([&] { desk.grid("dw_1").set(c.required, "  "); });
        desk.click("确定");
        EXPECT_EQ(desk.result(), customer + "01") << c.dialog;
        const Sql stored = "select {} from {}"_sql(Sql::column(c.required), Sql::table(c.table));
        EXPECT_EQ(sqlca.value(stored).text().trimmed(), "") << c.dialog;
        EXPECT_FALSE(sqlca.value(stored).is_null()) << c.dialog;
    }
}

DB_TEST_F(CustomerFile, a_contact_is_numbered_one_above_the_customers_highest) {
    const QString customer = add_customer("张三");
    for (const auto& [held, next] : {std::pair{QStringList{}, "01"}, {QStringList{"01", "03"}, "04"}}) {
        sqlca.execute("delete from tb_kh_qtlxr"_sql);
        for (const QString& serial : held)
            sqlca.insert("tb_kh_qtlxr",
                         {{"fds_lxrbm", customer + serial}, {"fds_khbm", customer}, {"fds_lxrxm", "李"}});
        desk.open("w_kh_qtlxrlr", CustomerRecordRequest{.customer = customer, .customer_name = "张三"});
        desk.fill("dw_1", {{"fds_lxrxm", "王五"}});
        desk.click("确定");
        EXPECT_EQ(desk.result(), customer + next) << held.join(',');
    }
}

DB_TEST_F(CustomerFile, a_records_caption_names_the_customer_only_when_the_opener_does) {
    const QString customer = add_customer("张三");
    sqlca.insert("tb_kh_lxhdb", {{"fds_hdbm", customer + "01"}, {"fds_khbm", customer}});
    sqlca.insert("tb_kh_gmyxb", {{"fds_yxbm", customer + "01"}, {"fds_khbm", customer}});
    for (const char* dialog : {"w_kh_lxhdlr_js", "w_kh_yxlr"}) {
        desk.open(dialog, CustomerRecordRequest{
                              .record = {.key = customer + "01"}, .customer = customer, .customer_name = "张三"});
        EXPECT_EQ(desk.text("st_khmc"), "客户名称：张三") << dialog;
        desk.close();
        desk.open(dialog, CustomerRecordRequest{.record = {.key = customer + "01"}});
        EXPECT_EQ(desk.text("st_khmc"), "") << dialog;
        desk.close();
    }
}

DB_TEST_F(CustomerFile, a_new_visit_or_follow_up_starts_with_its_customers_project_and_times_only_when_given_him) {
    const QString customer = add_customer("张三");
    for (const auto& [dialog, time] : {std::pair{"w_kh_lxhdlr", "fdd_jdrq"}, {"w_kh_lxhdlr_js", "fdd_jskssj"}})
        for (const QString& given : {customer, QString("")}) {
            desk.open(dialog, CustomerRecordRequest{.customer = given, .customer_name = "张三"});
            DataWindow& record = desk.grid("dw_1");
            EXPECT_EQ(record.get("fds_xmbm").text(), given.isEmpty() ? "" : project) << dialog << given;
            EXPECT_EQ(record.get("fds_khbm").text(), given) << dialog;
            EXPECT_EQ(record.get(time).is_null(), given.isEmpty()) << dialog << given;
            desk.close();
        }
}

DB_TEST_F(CustomerFile, a_stored_intention_whose_units_alone_change_is_stamped_as_changed) {
    const QString customer = add_customer("张三");
    const QString intention = customer + "01";
    sqlca.insert("tb_kh_gmyxb", {{"fds_yxbm", intention}, {"fds_khbm", customer}, {"fds_cjczy", cashier}});
    sqlca.insert("tb_xs_lfyxmxb", {{"fds_bm", customer + unit(1)},
                                   {"fds_khbm", customer},
                                   {"fds_fcbm", unit(1)},
                                   {"fds_yxbm", intention},
                                   {"fdn_yxpx", 1}});
    desk.open("w_kh_yxlr",
              CustomerRecordRequest{.record = {.key = intention}, .customer = customer, .customer_name = "张三"});
    desk.select("dw_3", 1);
    desk.click("清除房间");
    desk.answer("真的要删除吗?", Answer::yes);
    desk.run([&] { ue_setyxfc(desk.grid("dw_3"), unit(2)); });
    desk.click("确定");
    EXPECT_EQ(desk.result(), intention);
    EXPECT_EQ(sqlca.texts("select fds_bm from tb_xs_lfyxmxb"_sql), QStringList{customer + unit(2)});
    const auto stamps = sqlca.row("select fds_cjczy, fds_xgczy, fdd_xgsj from tb_kh_gmyxb"_sql);
    EXPECT_EQ((*stamps)["fds_cjczy"], cashier);
    EXPECT_EQ((*stamps)["fds_xgczy"], gs_czybm);
    EXPECT_FALSE((*stamps)["fdd_xgsj"].is_null());
}

DB_TEST_F(CustomerFile, a_record_is_entered_from_the_file_only_with_the_right_that_its_button_needs) {
    add_customer("张三");
    const QString clerk = add_operator("KF01", "孙丽", {"03", "0303", "030315"});
    sample::grant_project(clerk, project);
    sit_down(clerk);
    show("张三");
    desk.right_click("dw_4");
    desk.choose("新建接待记录");
    desk.see(no_right_text);
    desk.click("子集录入");
    desk.see(no_right_text);
    EXPECT_FALSE(sqlca.exists("select 1 from tb_xs_lfmxb"_sql));
}

// A double click on a record edits it as 子集录入 does, and 相关意向 in a record's dialog lists the intentions only for
// whoever may see the 意向 page; what its list adds, edits and deletes needs 子集录入's right.
DB_TEST_F(CustomerFile, every_way_to_a_record_asks_the_right_of_the_button_or_page_that_does_the_same) {
    const QString customer = add_customer("张三");
    sqlca.insert("tb_xs_lfmxb", {{"fds_bm", customer + "01"}, {"fds_khbm", customer}, {"fds_jdr", cashier}});
    sqlca.insert("tb_kh_gmyxb", {{"fds_yxbm", customer + "01"}, {"fds_khbm", customer}});
    const QString clerk = add_operator("KF01", "孙丽", {"03", "0303", "030315"});
    sample::grant_project(clerk, project);
    sit_down(clerk);
    show("张三");
    desk.double_click("dw_4", 1);
    desk.see(no_right_text);
    EXPECT_EQ(desk.window_class(), "w_kh_khgl");
    desk.close();

    const QString receptionist = add_operator("KF02", "李梅", {"03", "0303", "030314", "030315"});
    sample::grant_project(receptionist, project);
    sit_down(receptionist);
    show("张三");
    desk.double_click("dw_4", 1);
    ASSERT_EQ(desk.window_class(), "w_kh_lxhdlr");
    desk.click("相关意向");
    desk.see(no_right_text);
    EXPECT_EQ(desk.window_class(), "w_kh_lxhdlr");
    desk.close();
    desk.close();

    sit_down(add_operator("KF03", "周红", {"03", "0303", "030317"}));
    desk.open("w_kh_gmyxxz", customer);
    desk.click("新增");
    desk.see(no_right_text);
    for (const char* entry : {"修改", "删除"}) {
        desk.select("dw_6", 1);
        desk.right_click("dw_6", 1);
        desk.choose(entry);
        desk.see(no_right_text);
    }
    EXPECT_EQ(desk.window_class(), "w_kh_gmyxxz");
    EXPECT_TRUE(sqlca.exists("select 1 from tb_kh_gmyxb"_sql));
}

// 相关意向 asks the 意向 page's right at each click: granted while the dialog is open, it lists the intentions.
DB_TEST_F(CustomerFile, related_intentions_ask_the_right_as_they_are_clicked) {
    const QString customer = add_customer("张三");
    sqlca.insert("tb_xs_lfmxb", {{"fds_bm", customer + "01"}, {"fds_khbm", customer}, {"fds_jdr", cashier}});
    const QString receptionist = add_operator("KF02", "李梅", {"03", "0303", "030314", "030315"});
    sample::grant_project(receptionist, project);
    sit_down(receptionist);
    show("张三");
    desk.double_click("dw_4", 1);
    ASSERT_EQ(desk.window_class(), "w_kh_lxhdlr");
    desk.click("相关意向");
    desk.see(no_right_text);
    sqlca.insert("tb_gy_power", {{"fds_id", receptionist + customer_intentions_right},
                                 {"fds_czybm", receptionist},
                                 {"fds_mkid", customer_intentions_right},
                                 {"fdb_power", 1}});
    desk.click("相关意向");
    EXPECT_EQ(desk.window_class(), "w_kh_gmyxxz");
}

// A save whose commit went unanswered, found kept at the next 保存 or 确定, leaves its window as a save that was
// answered does: a new customer on the form, no longer edited; a new intention, once its
// dialog is left, current in the list that opened it. The code that the save gave outlasts the restored stores.
DB_TEST_F(CustomerFile, a_save_found_kept_shows_its_record_as_after_the_save) {
    const QString customer = add_customer("张三");
    sqlca.insert("tb_kh_gmyxb", {{"fds_yxbm", customer + "01"}, {"fds_khbm", customer}, {"fds_yxsm", "旧意向"}});
    const auto newest = [](const char* table, const char* key) {
        return sqlca.value("select max({}) from {}"_sql(Sql::column(key), Sql::table(table))).text();
    };
    int entries = 0;
    const struct {
        const char* window;
        std::function<void()> enter;
        const char* save;
        std::function<QString()> shown, stored;
    } cases[] = {
        {"w_kh_khgl",
         [&] {
             desk.open("w_kh_khgl");
             // As the tree's pop-up menu begins one.
             desk.run([this] { desk.window()->trigger("ue_action_new"); });
             desk.fill("dw_1", {{"fds_khbh", QString("%1").arg(100 + entries, 6, 10, QChar('0'))},
                                {"fds_khmc", QString("新客户%1").arg(entries)},
                                {"fds_ywy", "王芳"}});
         },
         "保存",
         [&] {
             const DataWindow& form = desk.grid("dw_1");
             return QStringList{form.get("fds_khbm").text(), form.get("fds_khmc").text(),
                                form.modified() ? "编辑中" : "已保存"}
                 .join(' ');
         },
         [&] {
             const QString code = newest("tb_kh_khzlb", "fds_khbm");
             return code + ' ' + of_customer("fds_khmc", code).text() + " 已保存";
         }},
        {"w_kh_gmyxxz",
         [&] {
             desk.open("w_kh_gmyxxz", customer);
             desk.click("新增");
             desk.fill("dw_1", {{"fds_yxsm", QString("意向%1").arg(entries)}});
         },
         "确定",
         [&] {
             if (desk.window_class() == "w_kh_yxlr")
                 desk.click("退出");
             return desk.window_class() + ' ' + desk.grid("dw_6").get("fds_yxbm").text();
         },
         [&] { return "w_kh_gmyxxz " + newest("tb_kh_gmyxb", "fds_yxbm"); }},
    };
    for (const auto& [window, enter, save, shown, stored] : cases) {
        SCOPED_TRACE(window);
        for (const bool doubted : {false, true}) {
            ++entries;
            while (desk.window())
                desk.close();
            enter();
            save_found_kept(save, doubted);
            EXPECT_EQ(shown(), stored());
        }
    }
}

} // namespace
