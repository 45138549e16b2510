#include "framework/record_grid.h"
#include "support/office/office.h"

namespace {

// Departments coded D and two digits; the head office never goes.
class CodedDepartments : public RecordGrid {
protected:
    explicit CodedDepartments(Policy::Added added)
        : RecordGrid({.title = "部门"}, {.definition = "d_test_coded_departments", .key = "fds_bmbm", .digits = 2},
                     manner(), {.added = added, .first_column = "fds_bmmc"}) {
        add_toolbar({"NEW", "EDIT", "DEL", "SAVE", "EXIT"});
        lay_out(records);
        list();
        cycle().new_record = [] { return Fields{{"fds_fjbm", "001"}}; };
        cycle().may_delete = [](DataRow row) {
            require(row["fds_bmmc"].text() != "总部", "总部不能删除。");
            return true;
        };
        cycle().check_record = [](DataRow row) { require(!row["fds_bmmc"].is_blank(), "请输入部门名称！"); };
    }

private:
    static EditManner manner() {
        EditManner manner = RecordGrid::manner();
        manner.saving.then = Saving::closes_editing;
        return manner;
    }

    QString prefix() const override { return "D"; }
    Sql listed() const override { return "fdb_scbs = 0"_sql; }
};

// Adds beside what waits unsaved.
class w_coded_departments final : public CodedDepartments {
public:
    w_coded_departments() : CodedDepartments(Policy::added_unsaved) {}
};
REGISTER_WINDOW(w_coded_departments);

// Saves what waits before it adds.
class w_departments_saved_first final : public CodedDepartments {
public:
    w_departments_saved_first() : CodedDepartments(Policy::added_after_saving) {}
};
REGISTER_WINDOW(w_departments_saved_first);

using CodedRecords = Office;

QStringList stored() {
    return sqlca.texts("select fds_bmbm || ' ' || fds_bmmc || ' ' || fds_fjbm || ' ' || fdb_scbs from tb_gy_bmb "
                       "where fds_bmbm like 'D%' order by fds_bmbm"_sql);
}

// A new row goes at the end with what it holds from the start, and gets its code only from the save, after the highest
// one stored, deleted rows included. A delete takes out the chosen row alone, at once, and the other rows' edits wait
// for the save, which lists the rows again from the first and closes the switch.
DB_TEST_F(CodedRecords, rows_are_numbered_at_the_save_and_deleted_one_by_one) {
    for (const auto& [code, name, deleted] : {std::tuple{"D01", "总部", 0}, {"D02", "财务部", 0}, {"D03", "旧部", 1}})
        sqlca.insert("tb_gy_bmb", {{"fds_bmbm", code}, {"fds_bmmc", name}, {"fds_fjbm", "009"}, {"fdb_scbs", deleted}});
    desk.open("w_coded_departments");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_bmmc", "工程部"}});
    EXPECT_EQ(desk.column("dw_1", "fds_bmmc"), (QStringList{"总部", "财务部", "工程部"}));
    desk.click("新增");
    desk.click("删除");
    desk.answer("你确定要删除该信息么!", Answer::yes);
    desk.select("dw_1", 1);
    desk.fill("dw_1", {{"fds_fjbm", "002"}});
    desk.click("删除");
    desk.answer("你确定要删除该信息么!", Answer::yes);
    desk.see("总部不能删除。");
    desk.click("删除");
    desk.answer("你确定要删除该信息么!", Answer::no);
    desk.select("dw_1", 2);
    desk.click("删除");
    desk.answer("你确定要删除该信息么!", Answer::yes);
    EXPECT_EQ(stored(), (QStringList{"D01 总部 009 0", "D02 财务部 009 1", "D03 旧部 009 1"}));
    EXPECT_EQ(desk.column("dw_1", "fds_bmmc"), (QStringList{"总部", "工程部"}));

    desk.select("dw_1", 2);
    desk.click("保存");
    EXPECT_EQ(stored(), (QStringList{"D01 总部 002 0", "D02 财务部 009 1", "D03 旧部 009 1", "D04 工程部 001 0"}));
    // Read again, it stays on the record that it was on.
    EXPECT_EQ(desk.grid("dw_1").current_row(), 2);
    EXPECT_TRUE(desk.grid("dw_1").is_read_only());
    desk.click("修改");
    EXPECT_FALSE(desk.grid("dw_1").is_read_only());
    desk.click("保存");
    EXPECT_TRUE(desk.grid("dw_1").is_read_only());
    // Read again, it lists what it lists, on the same row.
    desk.select("dw_1", 2);
    desk.window()->trigger("ue_action_refresh");
    EXPECT_EQ(desk.column("dw_1", "fds_bmmc"), (QStringList{"总部", "工程部"}));
    EXPECT_EQ(desk.grid("dw_1").current_row(), 2);
}

// Copying follows the window's adding: the copy waits beside what is unsaved, or behind it once it is stored, and is
// not made when that save is refused. It copies the record chosen, holds what that holds, opens the switch as adding
// does, and draws a code of its own at the save that stores it, whether its source was stored or not.
DB_TEST_F(CodedRecords, a_copy_waits_or_saves_first_as_an_added_row_does) {
    const auto copy = [&] {
        Window* sheet = desk.window();
        desk.run([sheet] { sheet->trigger("ue_action_newcopy"); });
    };
    const QStringList saved{"D01 总部 009 0", "D02 工程部 001 0", "D03 工程部 001 0", "D04 工程部 001 0",
                            "D05 工程部 001 0"};
    for (const auto& [window, at_copy] : {std::pair{"w_coded_departments", QStringList{"D01 总部 009 0"}},
                                          {"w_departments_saved_first", saved.mid(0, 2)}}) {
        SCOPED_TRACE(window);
        sqlca.execute("delete from tb_gy_bmb where fds_bmbm like 'D%'"_sql);
        sqlca.insert("tb_gy_bmb", {{"fds_bmbm", "D01"}, {"fds_bmmc", "总部"}, {"fds_fjbm", "009"}, {"fdb_scbs", 0}});
        desk.open(window);
        desk.click("新增");
        desk.fill("dw_1", {{"fds_bmmc", "工程部"}});
        copy();
        EXPECT_EQ(stored(), at_copy);
        EXPECT_EQ(desk.column("dw_1", "fds_bmmc"), (QStringList{"总部", "工程部", "工程部"}));
        EXPECT_EQ(desk.grid("dw_1").current_row(), 3);
        desk.select("dw_1", 2);
        copy();
        EXPECT_EQ(desk.column("dw_1", "fds_bmmc"), (QStringList{"总部", "工程部", "工程部", "工程部"}));
        desk.click("保存");
        EXPECT_EQ(stored(), saved.mid(0, 4));
        // The save closed the switch, and left the record copied last current.
        copy();
        EXPECT_EQ(desk.column("dw_1", "fds_bmmc"), (QStringList{"总部", "工程部", "工程部", "工程部", "工程部"}));
        EXPECT_EQ(desk.grid("dw_1").current_row(), 5);
        desk.click("保存");
        EXPECT_EQ(stored(), saved);
        desk.click("退出");
    }

    desk.open("w_departments_saved_first");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_fjbm", "002"}});
    copy();
    desk.see("请输入部门名称！");
    EXPECT_EQ(desk.column("dw_1", "fds_bmmc").size(), 6);
    desk.click("删除");
    desk.answer("你确定要删除该信息么!", Answer::yes);
}

// The accounts of each fee item and settlement method, which are deleted rather than retired.
class w_entry_accounts final : public RecordGrid {
public:
    w_entry_accounts()
        : RecordGrid({.title = "科目"}, {.definition = "d_test_entry_accounts"}, RecordGrid::manner(),
                     {.stored = Policy::deleted_by_key}) {
        add_toolbar({"NEW", "DEL", "SAVE", "EXIT"});
        lay_out(records);
        list();
    }

private:
    QString prefix() const override { return {}; }
    Sql listed() const override { return {}; }
};
REGISTER_WINDOW(w_entry_accounts);

// A record deleted goes by its whole key: the others that share a part of it stay, on the screen and stored.
DB_TEST_F(CodedRecords, a_record_deleted_goes_by_its_whole_key) {
    for (const auto& [item, method, account] :
         {std::tuple{"0101", "01", "1001"}, {"0101", "02", "1002"}, {"0102", "01", "1003"}})
        sqlca.insert("tb_cw_entrykm", {{"fds_ejfybm", item}, {"fds_jsfs", method}, {"fds_kmbm", account}});
    desk.open("w_entry_accounts");
    desk.select("dw_1", 2);
    desk.click("删除");
    desk.answer("你确定要删除该信息么!", Answer::yes);
    EXPECT_EQ(sqlca.texts("select fds_kmbm from tb_cw_entrykm order by fds_kmbm"_sql), (QStringList{"1001", "1003"}));
    EXPECT_EQ(desk.column("dw_1", "fds_kmbm"), (QStringList{"1001", "1003"}));
}

} // namespace
