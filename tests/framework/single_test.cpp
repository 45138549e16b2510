#include "controls/selectors/code_tree.h"
#include "framework/single.h"
#include "platform/db/waits.h"
#include "platform/db/watch.h"
#include "platform/runtime/popup.h"
#include "support/engines/cable.h"
#include "support/office/office.h"

#include <QTabWidget>
#include <thread>

namespace {

// A sheet of the departments, under its own title.
class departments_sheet : public wroot_single {
public:
    explicit departments_sheet(const QString& title) : wroot_single({.title = title}, "d_test_departments") {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE"});
        lay_out(dw_master);
        dw_master->retrieve();
    }
};

class w_departments final : public departments_sheet {
public:
    w_departments() : departments_sheet("部门") {}
};
REGISTER_WINDOW(w_departments);

// Another window of the same records.
class w_sections final : public departments_sheet {
public:
    w_sections() : departments_sheet("科室") {}
};
REGISTER_WINDOW(w_sections);

// The sheet beside a tree, a list of the same records and two pages, each of which does something at a click.
class w_departments_at_hand final : public wroot_single {
public:
    w_departments_at_hand() : wroot_single({.title = "部门浏览"}, "d_test_departments") {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE", "EXIT"});
        lay_out(Row{tree, Column{dw_master, Tabs(pages, {{"名单", list}, {"备注", new QWidget}})}});
        dw_master->retrieve();
        list->retrieve();
        tree->add(nullptr, "1", "总部");
        tree->add(nullptr, "2", "分部");
        tree->select(tree->node("1"));
        tree->on_select = [this] { done << "tree"; };
        tree->on_right_click = [this] { done << "tree's pop-up"; };
        dw_master->on_click([this](DataRow, const QString&) { done << "click"; });
        list->on_double_click([this](DataRow, const QString&) { done << "double-click"; });
        list->on_right_click([this](DataRow, const QString&) { pop_up({{"查看", [this] { done << "pop-up"; }}}); });
        when(pages, &QTabWidget::currentChanged, [this] { done << "page"; });
    }

    CodeTree* const tree = named("tv_1", new CodeTree);
    DataWindow* const list = grid("dw_2", "d_test_departments");
    QTabWidget* const pages = new QTabWidget;
    QStringList done;
};
REGISTER_WINDOW(w_departments_at_hand);

// The departments, each name once: a save first looks for a new one among those stored.
class w_departments_named_once final : public departments_sheet {
public:
    w_departments_named_once() : departments_sheet("部门名称") {}

private:
    void ue_action_save() override {
        accept_edits();
        for (const DataRow row : dw_master->rows(Buffer::primary))
            if (row.is_new() &&
                sqlca.value("select count(*) from tb_gy_bmb where fds_bmmc = ?"_sql(row["fds_bmmc"])).integer() > 0)
                throw Refusal("部门名称重复！");
        departments_sheet::ue_action_save();
    }
};
REGISTER_WINDOW(w_departments_named_once);

// The departments, with a list of them all beside, which is read again whenever the sheet turns to another one.
class w_departments_beside final : public departments_sheet {
public:
    w_departments_beside() : departments_sheet("部门一览") {
        dw_master->on_row_changed([this] { all->retrieve(); });
        all->retrieve();
    }

private:
    DataWindow* all = grid("dw_all", "d_test_departments");
};
REGISTER_WINDOW(w_departments_beside);

using SingleSheet = Office;

QStringList stored_names() {
    return sqlca.texts("select fds_bmmc from tb_gy_bmb order by fds_bmbm"_sql);
}

DB_TEST_F(SingleSheet, a_failed_save_keeps_the_window_open_with_its_edits) {
    desk.open("w_departments");
    desk.click("新增");
    desk.fill("dw_master", {{"fds_bmbm", "001"}});
    desk.close();
    desk.answer("有数据未存盘, 退出前是否存盘 ?", Answer::yes);
    desk.see("名称 为空值, 请输入数据");
    desk.see("存盘不成功，请检查。");

    desk.fill("dw_master", {{"fds_bmmc", "销售部"}});
    desk.close();
    desk.answer("有数据未存盘, 退出前是否存盘 ?", Answer::cancel);
    desk.close();
    desk.answer("有数据未存盘, 退出前是否存盘 ?", Answer::yes);
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_THAT(stored_names(), ElementsAre("销售部"));
}

DB_TEST_F(SingleSheet, after_a_failed_delete_the_next_save_does_not_delete) {
    sqlca.insert("tb_gy_bmb", {{"fds_bmbm", "001"}, {"fds_bmmc", "销售部"}});
    desk.open("w_departments");
    desk.click("删除");
    sqlca.fail_statement(2);
    desk.answer("删除本条数据，请确认。", Answer::yes);
    desk.see("存入失败，数据没有删除。");

    desk.click("新增");
    desk.fill("dw_master", {{"fds_bmbm", "002"}, {"fds_bmmc", "财务部"}});
    desk.click("保存");
    EXPECT_THAT(stored_names(), ElementsAre("销售部", "财务部"));
}

DB_TEST_F(SingleSheet, a_save_that_meets_a_lost_connection_keeps_the_edits_for_the_next) {
    desk.open("w_departments");
    desk.click("新增");
    desk.fill("dw_master", {{"fds_bmbm", "001"}, {"fds_bmmc", "销售部"}});
    if (engine() == Engine::postgresql) {
        // In the middle of the save: a connection that was lost while idle is replaced without a word.
        db::watch.before = [this, backend = sqlca.value(Sql::from_source("select pg_backend_pid()"))]() mutable {
            if (sqlca.in_transaction() && !backend.is_null())
                other_desk().rows(
                    Sql::from_source("select pg_terminate_backend(?, 5000)", {std::exchange(backend, null)}));
        };
    } else {
        sqlca.fail_statement(1);
    }
    desk.click("保存");
    desk.see("数据存盘失败, 数据未改变");
    db::watch = {};
    desk.click("保存");
    EXPECT_THAT(stored_names(), ElementsAre("销售部"));
}

// The commit of a new record went unanswered and is found at the next 保存 to have gone through: the sheet says so,
// and shows the stored record in place of the edit, which a further 保存 would store a second time.
DB_TEST_F(SingleSheet, a_record_found_kept_after_its_commit_went_unanswered_is_shown_as_stored) {
    desk.open("w_departments");
    desk.click("新增");
    desk.fill("dw_master", {{"fds_bmbm", "001"}, {"fds_bmmc", "销售部"}});
    sqlca.doubt_next_commit();
    desk.click("保存");
    EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
    EXPECT_TRUE(desk.grid("dw_master").modified());
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。");
    EXPECT_FALSE(desk.grid("dw_master").modified());
    EXPECT_THAT(desk.column("dw_master", "fds_bmmc"), ElementsAre("销售部"));
    EXPECT_THAT(stored_names(), ElementsAre("销售部"));
}

// A record edited in a list, whose commit went unanswered and was then kept: the views are read again as stored, and
// each stays on the record that it was on, also the one that the list's reading again read anew.
DB_TEST_F(SingleSheet, views_read_again_after_a_kept_save_stay_on_their_records) {
    for (const auto& [code, name] : {std::pair{"001", "销售部"}, {"002", "财务部"}, {"003", "工程部"}})
        sqlca.insert("tb_gy_bmb", {{"fds_bmbm", code}, {"fds_bmmc", name}});
    desk.open("w_departments_beside");
    desk.click("修改");
    desk.select("dw_master", 2);
    desk.run([this] { desk.grid("dw_all").set_current(3); });
    // Typed in the cell, which keeps the keyboard: Enter would move on to the next row.
    desk.run([this] { desk.grid("dw_master").row(2).set("fds_bmmc", "财务一部"); });
    sqlca.doubt_next_commit();
    desk.click("保存");
    EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。");
    const DataWindow& list = desk.grid("dw_master");
    EXPECT_FALSE(list.modified());
    EXPECT_EQ(list.get("fds_bmbm"), "002");
    EXPECT_EQ(list.get("fds_bmmc"), "财务一部");
    EXPECT_EQ(desk.grid("dw_all").get("fds_bmbm"), "003");
}

// After a commit that went unanswered and was then kept, the operator's next action is told of it, in the window that
// saved it, which then shows what is stored: edits made there since are dropped, and it says so. It goes on at his
// next click, and another window's save is stored alone. While the server cannot tell, a save is refused in the
// doubt's words, and the doubt stays for the next.
DB_TEST_F(SingleSheet, the_save_after_one_found_kept_is_told_its_own_outcome) {
    const QString kept = "数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。";
    const QString dropped = "修改没有保存！\n连接中断时的那次保存已经成功，之后的修改没有保存，请查询核对后重新输入。";
    // Refused before its own checks, which would read what that one may have stored.
    const QString unknown =
        "保存失败！\n无法确定连接中断时的那次保存是否已经成功，这次的数据没有保存，请稍后重新保存。";
    const struct {
        const char* then;
        bool edited, elsewhere;
        int unanswered;
        QString told;
    } cases[] = {
        {"again", false, false, 0, kept},
        {"edited", true, false, 0, dropped},
        {"elsewhere", false, true, 0, kept},
        {"edited, then elsewhere", true, true, 0, dropped},
        {"elsewhere, while the server cannot tell", false, true, 1, kept},
        {"again, while the server cannot tell", false, false, 2, kept},
    };
    for (const auto& [then, edited, elsewhere, unanswered, told] : cases) {
        SCOPED_TRACE(then);
        sqlca.execute("delete from tb_gy_bmb"_sql);
        desk.open("w_departments");
        desk.click("新增");
        desk.fill("dw_master", {{"fds_bmbm", "001"}, {"fds_bmmc", "销售部"}});
        sqlca.doubt_next_commit(unanswered);
        desk.click("保存");
        EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
        // Typed in the cell that kept the keyboard, which asks nothing of the program.
        if (edited)
            desk.run([this] { desk.grid("dw_master").row(1).set("fds_bmmc", "销售一部"); });
        const DataWindow& saved = desk.grid("dw_master");
        if (elsewhere) {
            desk.open("w_sections");
            desk.click("新增");
            if (unanswered == 0) {
                EXPECT_EQ(desk.read_box(), told);
                desk.click("新增");
            }
            desk.fill("dw_master", {{"fds_bmbm", "002"}, {"fds_bmmc", "财务部"}});
        }
        for (int refused = 0; refused < unanswered; ++refused) {
            desk.click("保存");
            EXPECT_EQ(desk.read_box(), unknown);
            EXPECT_THAT(stored_names(), ElementsAre("销售部"));
        }
        if (!elsewhere || unanswered > 0) {
            desk.click("保存");
            EXPECT_EQ(desk.read_box(), told);
        }
        EXPECT_EQ(stored_names().count("销售部"), 1);
        EXPECT_FALSE(saved.modified());
        EXPECT_EQ(saved.row_count(), 1);
        EXPECT_EQ(saved.row(1)["fds_bmmc"], "销售部");
        if (elsewhere) {
            // Told as he clicked, he clicks again; told as the save began, after it had waited for the server, the
            // save went on.
            if (desk.grid("dw_master").modified())
                desk.click("保存");
            EXPECT_THAT(stored_names(), ElementsAre("销售部", "财务部"));
            EXPECT_EQ(desk.column("dw_master", "fds_bmmc"), stored_names());
            desk.close();
        }
        desk.close();
    }
}

// A save while the server still cannot be reached after one whose commit went unanswered fails on its window's reads
// before its transaction could begin, and is refused for the doubt under its own heading; once the server is back, the
// first is told kept, and nothing is stored twice.
SERVER_TEST_F(SingleSheet, a_save_while_the_server_is_out_of_reach_after_one_in_doubt_is_refused_for_the_doubt) {
    Cable cable(address());
    DatabaseAddress through = cable.address();
    through.timeout = std::chrono::seconds(2);
    sqlca.open(through);
    const auto reconnect = qScopeGuard([this] { sqlca.open(address()); });
    desk.open("w_departments_named_once");
    desk.click("新增");
    desk.fill("dw_master", {{"fds_bmbm", "001"}, {"fds_bmmc", "销售部"}});
    cable.lose(Cable::Loss::answer, true);
    desk.click("保存");
    EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
    desk.click("保存");
    EXPECT_EQ(desk.read_box(),
              "保存失败！\n无法确定连接中断时的那次保存是否已经成功，这次的数据没有保存，请稍后重新保存。");
    // At once, though the click does not ask again so soon after the server was found out of reach: the save asks
    // before its window's checks, which would otherwise find the name of the record that was kept.
    cable.mend();
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。");
    EXPECT_THAT(stored_names(), ElementsAre("销售部"));
    desk.close();
}

// The operator's next input after a save whose commit went unanswered is first told whether it was kept, whichever way
// it reaches the window, and does nothing more: he looks before he goes on. One that was not kept is still on the
// form, and his next 保存 stores it once.
DB_TEST_F(SingleSheet, every_way_in_after_a_save_in_doubt_is_told_first_and_stopped) {
    const struct {
        db::Outcome outcome;
        QString told;
        int stored;
    } outcomes[] = {
        {db::Outcome::committed, "数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。", 1},
        {db::Outcome::rolled_back, "保存失败！\n保存时与数据库服务器的连接中断，数据没有保存，请重新保存。", 0},
    };
    const struct {
        const char* way;
        std::function<void(Desk&)> input;
    } ways[] = {
        {"a node of the tree", [](Desk& desk) { desk.select("tv_1", {"分部"}); }},
        {"a right click in the tree, whose menu pops up as the button comes up",
         [](Desk& desk) { desk.right_click("tv_1"); }},
        {"another row of the list", [](Desk& desk) { desk.select("dw_2", 2); }},
        {"a click in the field being edited", [](Desk& desk) { desk.select("dw_master", 1, "fds_bmmc"); }},
        {"a double click in the list", [](Desk& desk) { desk.double_click("dw_2", 1); }},
        {"a right click in the list", [](Desk& desk) { desk.right_click("dw_2", 1); }},
        {"another page", [](Desk& desk) { desk.turn_to("备注"); }},
        {"a key that moves in the list", [](Desk& desk) { desk.press(Qt::Key_Down); }},
        {"closing", [](Desk& desk) { desk.close(); }},
        {"退出, which closes once the click is over", [](Desk& desk) { desk.click("退出"); }},
    };
    for (const auto& [way, input] : ways)
        for (const auto& [outcome, told, stored] : outcomes) {
            SCOPED_TRACE(way);
            SCOPED_TRACE(stored ? "kept" : "not kept");
            sqlca.execute("delete from tb_gy_bmb"_sql);
            for (const char* code : {"001", "002"})
                sqlca.insert("tb_gy_bmb", {{"fds_bmbm", code}, {"fds_bmmc", QString("部门") + code}});
            desk.open("w_departments_at_hand");
            auto& window = dynamic_cast<w_departments_at_hand&>(*desk.window());
            desk.click("新增");
            desk.fill("dw_master", {{"fds_bmbm", "003"}, {"fds_bmmc", "销售部"}});
            sqlca.doubt_next_commit(0, outcome);
            desk.click("保存");
            EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
            if (std::string_view(way) == "a key that moves in the list")
                desk.run([&window] { window.list->setFocus(); });
            window.done.clear();

            input(desk);
            EXPECT_EQ(desk.read_box(), told);
            EXPECT_EQ(desk.window(), &window);
            EXPECT_THAT(window.done, IsEmpty());
            EXPECT_EQ(window.tree->code(), "1");
            EXPECT_EQ(window.list->current_row(), 1);
            EXPECT_EQ(window.pages->currentIndex(), 0);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(stored_names().count("销售部"), stored);
            if (!stored) {
                desk.click("保存");
                EXPECT_EQ(desk.read_box(), "");
                EXPECT_EQ(stored_names().count("销售部"), 1);
            }
            desk.close();
        }
}

} // namespace
