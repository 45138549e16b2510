#include "framework/master_detail.h"
#include "framework/shared.h"
#include "support/office/office.h"

#include <QTabWidget>

namespace {

// Kinds of the dictionary, each with its entries.
class w_test_kinds final : public wroot_md {
public:
    w_test_kinds() : wroot_md({.title = "类别"}, "d_test_kinds", "d_test_entries", "fds_bm") {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE"});
        lay_out_grids();
        dw_master->retrieve();
    }
};
REGISTER_WINDOW(w_test_kinds);

// The same kinds as a list, in a form, and with their entries.
class w_test_kind_sheet final : public wroot_mds {
public:
    w_test_kind_sheet() : wroot_mds({.title = "类别"}, "d_test_kinds", "d_test_kind_form", "d_test_entries", "fds_bm") {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE"});
        lay_out_grids();
        dw_detail->retrieve();
    }
};
REGISTER_WINDOW(w_test_kind_sheet);

// The kinds as a list beside a form.
class w_test_shared_kinds final : public wroot_share {
public:
    w_test_shared_kinds() : wroot_share({.title = "类别"}, "d_test_kinds", "d_test_kind_form") {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE"});
        lay_out_grids();
        dw_master->retrieve();
    }
};
REGISTER_WINDOW(w_test_shared_kinds);

class w_test_mismatched_kinds final : public wroot_share {
public:
    w_test_mismatched_kinds() : wroot_share({.title = "类别"}, "d_test_kinds", "d_test_kind_group") { lay_out_grids(); }
};
REGISTER_WINDOW(w_test_mismatched_kinds);

class w_test_tabbed_kinds final : public wroot_share_tab {
public:
    w_test_tabbed_kinds() : wroot_share_tab({.title = "类别"}, "d_test_kinds", "d_test_kind_form") {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE"});
        lay_out(tab_1);
        dw_master->retrieve();
    }
};
REGISTER_WINDOW(w_test_tabbed_kinds);

// The older sheet, whose descendant opens its grid for typing.
class w_test_old_kinds final : public wroot_single_old {
public:
    w_test_old_kinds() : wroot_single_old({.title = "类别"}, "d_test_kinds") {
        add_toolbar({"EDIT", "SAVE", "PRINT"});
        lay_out(dw_master);
        dw_master->retrieve();
        dw_master->ue_action_openedit();
    }
};
REGISTER_WINDOW(w_test_old_kinds);

// One kind in a form of its own, whose new code is the next free one.
class w_test_kind_form final : public wroot_detail {
public:
    explicit w_test_kind_form(const DetailRequest& parameter) : wroot_detail({.title = "类别"}, parameter) {
        dw_1->set_definition("d_test_kind_form");
        is_primary = "fds_bm";
        lay_out(Column{dw_1, Row{stretch, cb_ok, cb_exit}});
        if (is_bm.text().isEmpty())
            dw_1->insert_row();
        else
            wf_setwhere();
        dw_1->set_read_only(false);
    }

private:
    QString wf_getbm() override { return "T09"; }
};
REGISTER_WINDOW(w_test_kind_form);

// The kinds in one grid of a plain sheet, which asks on closing in other words than on moving.
class w_test_plain_kinds : public wroot_sheet {
public:
    explicit w_test_plain_kinds(Question closing = {"要先保存数据吗？", Answer::no}) : wroot_sheet({.title = "类别"}) {
        add_toolbar({"SAVE", "EXIT"});
        lay_out(kinds);
        edits({kinds}, "需要保存当前数据吗？");
        ask_on_closing(std::move(closing));
        kinds->retrieve();
        set_editing(true);
    }

private:
    void ue_action_save() override {
        accept_edits();
        transact("保存失败！", [this] { kinds->save(); });
    }

    DataWindow* kinds = grid("dw_1", "d_test_kind_form");
};
REGISTER_WINDOW(w_test_plain_kinds);

// The same, which saves unasked on closing, and asks only whether to leave all the same when that fails.
class w_test_saving_kinds final : public w_test_plain_kinds {
public:
    w_test_saving_kinds()
        : w_test_plain_kinds({.text = "修改没有保存，仍要退出吗？", .preset = Answer::no, .saves_unasked = true}) {}
};
REGISTER_WINDOW(w_test_saving_kinds);

struct SheetAncestors : Office {
    SheetAncestors() {
        sqlca.insert("tb_gy_xtzdb", {{"fds_bm", "T01"}, {"fds_mc", "甲"}});
        sqlca.insert("tb_gy_xtzdb", {{"fds_bm", "T02"}, {"fds_mc", "乙"}});
        for (const auto& [code, kind, name] : {std::tuple{"T01001", "T01", "一"}, {"T01002", "T01", "二"}})
            sqlca.insert("tb_gy_xtzdwh", {{"fds_zdbm", code}, {"fds_bm", kind}, {"fds_sjmc", name}});
        on_status([this](const QString& text) { statuses << text; });
    }
    ~SheetAncestors() override { on_status({}); }

    QStringList kinds() { return sqlca.texts("select fds_bm from tb_gy_xtzdb where fds_bm like 'T%' order by 1"_sql); }
    QStringList entries() {
        return sqlca.texts(
            "select fds_zdbm || fds_bm || fds_sjmc from tb_gy_xtzdwh where fds_bm like 'T%' order by 1"_sql);
    }

    QStringList statuses;
};

DB_TEST_F(SheetAncestors, a_new_master_is_saved_before_its_rows_which_take_its_key) {
    desk.open("w_test_kinds");
    EXPECT_THAT(desk.column("dw_detail", "fds_sjmc"), ElementsAre("一", "二"));
    desk.click("新增");
    EXPECT_EQ(statuses.last(), "增加数据前请先打开数据修改开关 ( Ctrl + E ) ");
    desk.click("修改");
    desk.click("新增");
    desk.fill("dw_master", {{"fds_bm", "T03"}, {"fds_mc", "丙"}});
    desk.fill("dw_detail", {{"fds_zdbm", "T03001"}, {"fds_sjmc", "三"}});
    desk.click("保存");
    EXPECT_EQ(statuses.last(), "数据存盘，数据已经存入库中");
    EXPECT_THAT(kinds(), ElementsAre("T01", "T02", "T03"));
    EXPECT_THAT(entries(), ElementsAre("T01001T01一", "T01002T01二", "T03001T03三"));
}

// Moving to another master, or reading them again, never drops the rows of the one left unasked.
DB_TEST_F(SheetAncestors, leaving_a_master_with_unsaved_rows_asks_about_them) {
    // Saved the first time, dropped the second.
    for (const auto& [answer, typed] : {std::pair{Answer::yes, "壹"}, {Answer::no, "贰"}}) {
        desk.open("w_test_kinds");
        desk.click("修改");
        desk.fill("dw_detail", {{"fds_sjmc", typed}});
        desk.select("dw_master", 2);
        desk.answer("有数据尚未保存，你需要保存吗？", answer);
        EXPECT_EQ(desk.grid("dw_master").current_row(), 2);
        EXPECT_THAT(desk.column("dw_detail", "fds_sjmc"), ElementsAre(""));
        EXPECT_THAT(entries(), ElementsAre("T01001T01壹", "T01002T01二"));
        desk.close();
    }
}

DB_TEST_F(SheetAncestors, a_master_goes_with_its_rows_and_a_failed_delete_puts_them_back) {
    desk.open("w_test_kinds");
    desk.click("删除");
    EXPECT_EQ(statuses.last(), "删除数据前请先打开数据修改开关 ( Ctrl + E ) ");
    desk.click("修改");
    desk.click("删除");
    sqlca.fail_statement(2);
    desk.answer("删除本条数据，请确认。", Answer::yes);
    desk.read_box();
    EXPECT_THAT(desk.column("dw_master", "fds_bm"), ElementsAre("T01", "T02"));
    EXPECT_THAT(desk.column("dw_detail", "fds_sjmc"), ElementsAre("一", "二"));
    desk.click("保存");
    EXPECT_THAT(entries(), ElementsAre("T01001T01一", "T01002T01二"));

    desk.click("删除");
    desk.answer("删除本条数据，请确认。", Answer::yes);
    EXPECT_EQ(statuses.last(), "数据存盘，数据已经从库中删除");
    EXPECT_THAT(kinds(), ElementsAre("T02"));
    EXPECT_THAT(entries(), IsEmpty());
}

DB_TEST_F(SheetAncestors, a_copied_master_waits_to_be_saved) {
    desk.open("w_test_kinds");
    desk.click("修改");
    desk.run([&] { desk.window()->trigger("ue_action_newcopy"); });
    EXPECT_EQ(desk.grid("dw_master").current_row(), 3);
    desk.fill("dw_master", {{"fds_bm", "T03"}});
    desk.close();
    desk.answer("有数据未存盘, 退出前是否存盘 ?", Answer::yes);
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_THAT(kinds(), ElementsAre("T01", "T02", "T03"));
}

DB_TEST_F(SheetAncestors, the_list_and_the_form_stay_on_one_record_and_its_rows_follow) {
    desk.open("w_test_kind_sheet");
    desk.select("dw_master", 2);
    EXPECT_EQ(desk.grid("dw_detail").get("fds_bm").text(), "T02");
    EXPECT_EQ(desk.grid("dw_sublist").row_count(), 1);
    desk.click("修改");
    desk.fill("dw_detail", {{"fds_mc", "乙乙"}});
    desk.fill("dw_sublist", {{"fds_zdbm", "T02001"}, {"fds_sjmc", "三"}});
    desk.click("保存");
    EXPECT_THAT(sqlca.texts("select fds_mc from tb_gy_xtzdb where fds_bm = 'T02'"_sql), ElementsAre("乙乙"));
    EXPECT_THAT(entries(), ElementsAre("T01001T01一", "T01002T01二", "T02001T02三"));
}

DB_TEST_F(SheetAncestors, a_new_record_is_typed_in_the_form_and_never_over_the_old) {
    for (const QString window : {"w_test_shared_kinds", "w_test_tabbed_kinds"}) {
        SCOPED_TRACE(window.toStdString());
        desk.open(window);
        desk.select("dw_master", 2);
        EXPECT_EQ(desk.grid("dw_detail").current_row(), 2);
        desk.click("修改");
        desk.click("新增");
        if (window == "w_test_tabbed_kinds") {
            EXPECT_EQ(desk.control<QTabWidget>("tab_1").currentIndex(), 1);
        }
        desk.fill("dw_detail", {{"fds_bm", "T03"}, {"fds_mc", "丙"}});
        desk.click("保存");
        EXPECT_THAT(sqlca.texts("select fds_mc from tb_gy_xtzdb where fds_bm like 'T%' order by fds_bm"_sql),
                    ElementsAre("甲", "乙", "丙"));
        EXPECT_EQ(desk.grid("dw_master").current_row(), 3);
        sqlca.execute("delete from tb_gy_xtzdb where fds_bm = 'T03'"_sql);
        desk.close();
    }
}

// The tabs ask before printing; the list beside its form prints at once.
DB_TEST_F(SheetAncestors, the_tabs_ask_before_printing) {
    const auto print = [&] { desk.run([&] { desk.window()->trigger("ue_action_print"); }); };
    desk.open("w_test_tabbed_kinds");
    print();
    desk.answer("开始打印吗?", Answer::no);
    EXPECT_THAT(desk.printed(), IsEmpty());
    print();
    desk.answer("开始打印吗?", Answer::yes);
    EXPECT_EQ(desk.printed().size(), 1);
    desk.close();

    desk.open("w_test_shared_kinds");
    print();
    EXPECT_EQ(desk.printed().size(), 2);
}

DB_TEST_F(SheetAncestors, closing_the_list_beside_its_form_may_be_called_off) {
    desk.open("w_test_shared_kinds");
    desk.click("修改");
    desk.fill("dw_detail", {{"fds_mc", "甲甲"}});
    desk.close();
    desk.answer("有数据未存盘, 退出前是否存盘 ?", Answer::cancel);
    EXPECT_EQ(desk.grid("dw_detail").get("fds_mc"), "甲甲");
    desk.close();
    desk.answer("有数据未存盘, 退出前是否存盘 ?", Answer::no);
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_THAT(kinds(), ElementsAre("T01", "T02"));
}

DB_TEST_F(SheetAncestors, a_form_that_reads_other_columns_than_its_list_is_refused) {
    desk.open("w_test_mismatched_kinds");
    desk.see("共享DataWindow的数据源可能不一致，请检查。");
    EXPECT_EQ(desk.window(), nullptr);
}

DB_TEST_F(SheetAncestors, a_record_is_left_only_once_what_it_needs_is_typed) {
    desk.open("w_test_shared_kinds");
    desk.click("修改");
    desk.click("新增");
    desk.fill("dw_detail", {{"fds_bm", "T03"}});
    desk.select("dw_master", 1);
    desk.see("类别名称 为空值, 请输入数据");
    EXPECT_EQ(desk.grid("dw_master").current_row(), 3);
    EXPECT_EQ(desk.grid("dw_detail").current_row(), 3);
    desk.fill("dw_detail", {{"fds_mc", "丙"}});
    desk.select("dw_master", 1);
    EXPECT_EQ(desk.grid("dw_detail").get("fds_mc").text(), "甲");
    desk.close();
    desk.answer("有数据未存盘, 退出前是否存盘 ?", Answer::yes);
    EXPECT_THAT(kinds(), ElementsAre("T01", "T02", "T03"));
}

// Refreshing, and the filter dialog, which reads the records again in place.
DB_TEST_F(SheetAncestors, reading_again_offers_to_save_and_otherwise_drops_the_changes) {
    for (const QString event : {"ue_action_refresh", "ue_action_query"}) {
        SCOPED_TRACE(event.toStdString());
        desk.open("w_test_kinds");
        desk.click("修改");
        desk.fill("dw_detail", {{"fds_sjmc", "壹"}});
        desk.run([&] { desk.window()->trigger(event); });
        desk.answer("数据还没有存盘，刷新前是否存盘?", Answer::no);
        if (event == "ue_action_query") {
            EXPECT_EQ(desk.window_class(), "wroot_dw_query");
            desk.click("返回");
        }
        EXPECT_THAT(desk.column("dw_detail", "fds_sjmc"), ElementsAre("一", "二"));
        desk.close();
        EXPECT_EQ(desk.window(), nullptr);
    }
}

// Closing asks in the sheet's own words: Yes saves and closes, unless the save fails; No drops the changes.
DB_TEST_F(SheetAncestors, closing_a_sheet_asks_in_its_own_words_and_stays_when_the_save_fails) {
    const struct {
        Answer answer;
        bool fails;
        const char* stored;
    } cases[] = {{Answer::yes, true, "甲"}, {Answer::yes, false, "甲甲"}, {Answer::no, false, "甲"}};
    for (const auto& one : cases) {
        SCOPED_TRACE(&one - cases);
        sqlca.update("tb_gy_xtzdb", {{"fds_mc", "甲"}}, "fds_bm = 'T01'"_sql);
        desk.open("w_test_plain_kinds");
        desk.fill("dw_1", {{"fds_mc", "甲甲"}});
        if (one.fails)
            sqlca.fail_statement(1);
        desk.click("退出");
        desk.answer("要先保存数据吗？", one.answer);
        if (one.fails) {
            desk.see("保存失败！");
            EXPECT_EQ(desk.window_class(), "w_test_plain_kinds");
            EXPECT_EQ(desk.grid("dw_1").get("fds_mc"), "甲甲");
            desk.close();
            desk.answer("要先保存数据吗？", Answer::no);
        }
        EXPECT_EQ(desk.window(), nullptr);
        EXPECT_THAT(sqlca.texts("select fds_mc from tb_gy_xtzdb where fds_bm = 'T01'"_sql), ElementsAre(one.stored));
    }
}

// Closing saves unasked; only when that fails is the operator asked whether to leave, which drops the changes.
DB_TEST_F(SheetAncestors, a_sheet_that_saves_on_closing_asks_only_whether_to_leave_when_the_save_fails) {
    const struct {
        bool fails;
        Answer answer;
        const char* stored;
    } cases[] = {{false, Answer::no, "甲甲"}, {true, Answer::yes, "甲"}, {true, Answer::no, "甲甲"}};
    for (const auto& one : cases) {
        SCOPED_TRACE(&one - cases);
        sqlca.update("tb_gy_xtzdb", {{"fds_mc", "甲"}}, "fds_bm = 'T01'"_sql);
        desk.open("w_test_saving_kinds");
        desk.fill("dw_1", {{"fds_mc", "甲甲"}});
        if (one.fails)
            sqlca.fail_statement(1);
        desk.click("退出");
        if (one.fails) {
            desk.see("保存失败！");
            desk.answer("修改没有保存，仍要退出吗？", one.answer);
        }
        if (one.answer == Answer::no && one.fails) {
            EXPECT_EQ(desk.window_class(), "w_test_saving_kinds");
            EXPECT_EQ(desk.grid("dw_1").get("fds_mc"), "甲甲");
            desk.close();
        }
        EXPECT_EQ(desk.window(), nullptr);
        EXPECT_THAT(sqlca.texts("select fds_mc from tb_gy_xtzdb where fds_bm = 'T01'"_sql), ElementsAre(one.stored));
    }
}

// The cycle's own question on closing tells a failed save on the status line, and the window stays with the edits.
DB_TEST_F(SheetAncestors, closing_a_sheet_of_records_whose_save_fails_stays_and_says_so_on_the_status_line) {
    desk.open("w_test_kinds");
    desk.click("修改");
    desk.fill("dw_master", {{"fds_mc", "甲甲"}});
    sqlca.fail_statement(1);
    desk.close();
    desk.answer("有数据未存盘, 退出前是否存盘 ?", Answer::yes);
    desk.see("数据存盘：存入失败，数据没有存入");
    EXPECT_EQ(statuses.last(), "存盘不成功，请检查。");
    EXPECT_EQ(desk.window_class(), "w_test_kinds");
    EXPECT_THAT(desk.column("dw_master", "fds_mc"), ElementsAre("甲甲", "乙"));
    desk.close();
    desk.answer("有数据未存盘, 退出前是否存盘 ?", Answer::no);
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_THAT(sqlca.texts("select fds_mc from tb_gy_xtzdb where fds_bm = 'T01'"_sql), ElementsAre("甲"));
}

DB_TEST_F(SheetAncestors, the_form_of_one_record_saves_with_ok_and_hands_back_its_key) {
    desk.open("w_test_kind_form", DetailRequest{.key = "T01"});
    desk.click("确定");
    EXPECT_NE(desk.window(), nullptr);
    desk.fill("dw_1", {{"fds_mc", "甲甲"}});
    desk.click("退出");
    desk.answer("数据已经发生改变你要保存吗？", Answer::no);
    EXPECT_EQ(desk.result().text(), "");
    EXPECT_THAT(sqlca.texts("select fds_mc from tb_gy_xtzdb where fds_bm = 'T01'"_sql), ElementsAre("甲"));

    desk.open("w_test_kind_form", DetailRequest{.key = ""});
    desk.fill("dw_1", {{"fds_mc", "丙"}});
    desk.click("确定");
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_EQ(desk.result().text(), "T09");
    EXPECT_THAT(kinds(), ElementsAre("T01", "T02", "T09"));
}

// A save that fails leaves the form open with what was typed, whether OK, Exit or the close box asked for it; the new
// record's code is drawn inside the save, and so is given again at the next attempt.
DB_TEST_F(SheetAncestors, the_form_of_one_record_stays_with_its_changes_while_its_save_fails) {
    desk.open("w_test_kind_form", DetailRequest{.key = ""});
    desk.fill("dw_1", {{"fds_mc", "丙"}});
    sqlca.fail_statement(1);
    desk.click("确定");
    desk.see("保存失败！");
    EXPECT_EQ(desk.grid("dw_1").get("fds_bm").text(), "");
    EXPECT_EQ(desk.grid("dw_1").get("fds_mc"), "丙");
    sqlca.fail_statement(1);
    desk.close();
    desk.answer("数据已经发生改变你要保存吗？", Answer::yes);
    desk.see("保存失败！");
    EXPECT_EQ(desk.window_class(), "w_test_kind_form");
    EXPECT_THAT(kinds(), ElementsAre("T01", "T02"));
    desk.click("退出");
    desk.answer("数据已经发生改变你要保存吗？", Answer::yes);
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_EQ(desk.result().text(), "T09");
    EXPECT_THAT(kinds(), ElementsAre("T01", "T02", "T09"));
}

DB_TEST_F(SheetAncestors, the_older_sheet_offers_saving_once_something_is_typed) {
    desk.open("w_test_old_kinds");
    EXPECT_FALSE(desk.can_click("保存"));
    EXPECT_FALSE(desk.can_click("修改"));
    const u_toolbar* tools = dynamic_cast<wroot_sheet&>(*desk.window()).toolbar();
    EXPECT_FALSE(tools->button_for_event("ue_action_print")->isVisibleTo(tools));
    desk.fill("dw_master", {{"fds_mc", "甲甲"}});
    EXPECT_TRUE(desk.can_click("保存"));
    // Its state is brought in line only when nothing waits to be saved.
    desk.run([&] { desk.window()->trigger("ue_action_saveena"); });
    EXPECT_TRUE(desk.can_click("保存"));
    desk.run([&] {
        desk.grid("dw_master").revert();
        desk.window()->trigger("ue_action_saveena");
    });
    EXPECT_FALSE(desk.can_click("保存"));
}

} // namespace
