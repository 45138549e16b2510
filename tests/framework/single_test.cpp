#include "framework/single.h"
#include "platform/db/watch.h"
#include "support/office/office.h"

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
    const QString unknown = "数据存盘失败, 数据未改变\n"
                            "无法确定连接中断时的那次保存是否已经成功，这次的数据没有保存，请稍后重新保存。";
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

} // namespace
