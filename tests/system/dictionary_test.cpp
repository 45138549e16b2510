#include "functions/server.h"
#include "platform/db/watch.h"
#include "support/office/office.h"
#include "system/dictionary/dictionary.h"

namespace {

class Dictionary : public Office {
protected:
    void open_departments() {
        desk.open("w_xtzdwh");
        EXPECT_FALSE(desk.can_click("编辑"));
        desk.select("tv_1", {"部门"});
    }

    void act(const QString& entry) {
        desk.click("编辑");
        desk.choose(entry);
    }
};

DB_TEST_F(Dictionary, entries_are_added_edited_and_deleted_and_no_code_comes_twice) {
    open_departments();
    act("新增");
    desk.fill("dw_1", {{"fds_sjmc", "策划部"}});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_sjmc", "销售部"}});
    desk.click("新增");
    desk.click("确定");
    desk.see("名称输入重复，请检查！");
    desk.select("dw_1", 2);
    desk.fill("dw_1", {{"fds_sjmc", "工程B部"}});
    desk.click("确定");
    desk.click("退出");
    // Numbered from the bottom.
    EXPECT_THAT(desk.column("dw_1", "fds_zjm").mid(4), ElementsAre("GCBB", "CHB"));

    desk.right_click("dw_1", 6);
    desk.choose("删除");
    desk.answer("你确实要删除吗?是/否?", Answer::yes);
    act("新增");
    desk.fill("dw_1", {{"fds_sjmc", "法务部"}});
    desk.click("退出");
    desk.answer("数据已经发生改变你要保存吗？", Answer::yes);
    EXPECT_THAT(desk.column("dw_1", "fds_zdbm").mid(4), ElementsAre("066005", "066007"));

    desk.right_click("dw_1", 5);
    desk.choose("修改");
    desk.fill("dw_1", {{"fds_sjmc", ""}});
    desk.click("确定");
    desk.see("请输入名称！");
    desk.fill("dw_1", {{"fds_sjmc", "企划部"}});
    desk.click("确定");
    desk.click("退出");
    EXPECT_EQ(desk.shown("dw_1", "fds_sjmc"), "企划部");
}

DB_TEST_F(Dictionary, the_editor_hands_back_the_last_code_it_gave) {
    open_departments();
    desk.open("w_zl_zdwh", "066");
    desk.fill("dw_1", {{"fds_sjmc", "甲部"}});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_sjmc", "乙部"}});
    desk.click("确定");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_sjmc", "丙部"}});
    desk.click("确定");
    EXPECT_THAT(desk.column("dw_1", "fds_zdbm"), ElementsAre("066006", "066005", "066007"));
    desk.click("退出");
    EXPECT_EQ(desk.result().text(), "066007");
}

DB_TEST_F(Dictionary, shipped_entries_and_missing_rights_are_refused) {
    sit_down(add_operator("A1", "赵敏", with_groups({"0602", "060203"})));
    open_departments();
    for (const auto& [entry, refusal] : {std::pair{"删除", "此数据是初始数据不能删除!"},
                                         {"新增", "你没有新增权限！"},
                                         {"修改", "你没有修改权限！"},
                                         {"导出", "你没有导出数据权限！"},
                                         {"打印", "你没有打印数据权限！"}}) {
        act(entry);
        desk.see(refusal);
    }
    EXPECT_EQ(desk.grid("dw_1").row_count(), 4);
}

// A form's 新增… of a dictionary column adds an entry only with the right that 系统字典维护's 新增 asks.
DB_TEST_F(Dictionary, a_form_adds_an_entry_only_with_the_right_to_add_one) {
    for (const auto& [number, rights, adds] :
         {std::tuple{"A1", QStringList{"0601", "060101"}, false}, {"A2", {"0601", "060101", "0602", "060201"}, true}}) {
        sit_down(add_operator(number, "赵敏", with_groups(rights)));
        desk.open("w_zl_rsdawh");
        desk.select("tv_1", {"在职", "销售部"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_bmbm", "新增部门"}});
        if (!adds) {
            desk.see("你没有新增权限！");
            EXPECT_EQ(desk.window_class(), "w_zl_rsdawh");
        } else {
            ASSERT_EQ(desk.window_class(), "w_zl_zdwh");
            desk.fill("dw_1", {{"fds_sjmc", "策划部"}});
            desk.click("确定");
            desk.click("退出");
        }
        EXPECT_EQ(sqlca.exists("select 1 from tb_gy_xtzdwh where fds_sjmc = '策划部'"_sql), adds) << number;
        desk.close();
        if (desk.window_class() == "w_zl_rsdawh")
            desk.answer("要先保存数据吗？", Answer::no);
    }
}

DB_TEST_F(Dictionary, a_failed_delete_keeps_the_entry) {
    sqlca.insert("tb_gy_xtzdwh", {{"fds_zdbm", "066009"}, {"fds_bm", "066"}, {"fds_sjmc", "策划部"}});
    open_departments();
    desk.right_click("dw_1", 5);
    desk.choose("删除");
    sqlca.fail_statement(2);
    desk.answer("你确实要删除吗?是/否?", Answer::yes);
    desk.see("删除失败！");
    EXPECT_EQ(desk.column("dw_1", "fds_sjmc").back(), "策划部");
}

// The right to add is asked again as the entries are stored: taken away while the editor is open, none is stored.
DB_TEST_F(Dictionary, the_editor_asks_its_right_as_it_stores) {
    const QString clerk = add_operator("A3", "赵敏", {"06", "0602", "060201"});
    sit_down(clerk);
    desk.open("w_zl_zdwh", "066");
    desk.fill("dw_1", {{"fds_sjmc", "策划部"}});
    sqlca.execute("delete from tb_gy_power where fds_czybm = ? and fds_mkid = '060201'"_sql(clerk));
    desk.click("确定");
    desk.see("你没有新增权限！");
    EXPECT_FALSE(sqlca.exists("select 1 from tb_gy_xtzdwh where fds_sjmc = '策划部'"_sql));
    desk.click("退出");
    desk.answer("数据已经发生改变你要保存吗？", Answer::no);
}

// With the server stopped, the right is the save's first question to it: the clerk is told that the entry was not
// saved, and it is saved once the server is back.
DB_TEST_F(Dictionary, an_entry_that_the_stopped_server_kept_from_its_right_is_told_as_not_saved) {
    sit_down(add_operator("A3", "赵敏", {"06", "0602", "060201"}));
    desk.open("w_zl_zdwh", "066");
    desk.fill("dw_1", {{"fds_sjmc", "策划部"}});
    db::watch.before = [] {
        throw DatabaseError(DatabaseError::Cause::connection, "数据库服务器未启动，或不在 127.0.0.1:5432 上。");
    };
    const auto restore = qScopeGuard([] { db::watch.before = nullptr; });
    desk.click("确定");
    db::watch.before = nullptr;
    desk.see("保存失败！");
    EXPECT_FALSE(sqlca.exists("select 1 from tb_gy_xtzdwh where fds_sjmc = '策划部'"_sql));
    desk.click("确定");
    EXPECT_EQ(sqlca.value("select count(*) from tb_gy_xtzdwh where fds_sjmc = '策划部'"_sql), Value(1));
}

DB_TEST_F(Dictionary, a_kind_whose_serials_have_run_out_takes_no_more) {
    sqlca.insert("tb_gy_xtzdwh", {{"fds_zdbm", "066999"}, {"fds_bm", "066"}, {"fds_sjmc", "旧部"}, {"fdb_scbs", 1}});
    desk.open("w_zl_zdwh", "066");
    desk.fill("dw_1", {{"fds_sjmc", "旧部"}});
    desk.click("确定");
    desk.see("编码已经用到 066999，不能再增加！");
    desk.click("退出");
    desk.answer("数据已经发生改变你要保存吗？", Answer::no);
    EXPECT_EQ(desk.result().text(), "");
}

// Every window that gives dictionary codes counts past the highest serial the kind ever had, deleted or shipped.
DB_TEST_F(Dictionary, each_kind_numbers_its_entries_past_every_code_it_gave) {
    struct Case {
        QString kind;
        std::vector<std::pair<QString, int>> held; // codes and their deleted flags
        QString next;
    };
    const std::vector<Case> cases = {
        {"055", {}, "055001"},
        {"048", {{"048002", 0}, {"048005", 1}}, "048006"},
        {"067", {{"067012", 1}, {"067003", 0}}, "067013"},
        {"070", {{"070000", 0}}, "070001"},
        {"041", {{"041009", 0}, {"04101", 0}}, "041010"},
    };
    for (const auto& [window, save] : {std::pair{"w_zl_zdwh", "确定"}, {"w_xt_zdwh", "保存"}})
        for (const Case& a : cases) {
            sqlca.execute("delete from tb_gy_xtzdwh where fds_bm = ?"_sql(a.kind));
            for (const auto& [code, deleted] : a.held)
                sqlca.insert(
                    "tb_gy_xtzdwh",
                    {{"fds_zdbm", code}, {"fds_bm", a.kind}, {"fds_sjmc", "旧" + code}, {"fdb_scbs", deleted}});
            desk.open(window, a.kind);
            if (QString(window) == "w_xt_zdwh")
                desk.click("新增");
            desk.fill("dw_1", {{"fds_sjmc", "新条目"}});
            desk.click(save);
            desk.close();
            EXPECT_EQ(sqlca.value("select fds_zdbm from tb_gy_xtzdwh where fds_sjmc = '新条目'"_sql), Value(a.next))
                << window << " " << a.kind;
            sqlca.execute("delete from tb_gy_xtzdwh where fds_sjmc = '新条目'"_sql);
        }
}

// The next code under a left part, of fee items here: past the highest serial that ends in digits.
DB_TEST_F(Dictionary, the_next_code_of_a_fee_type_counts_its_deleted_items) {
    struct Case {
        std::vector<std::pair<QString, int>> held;
        QString left;
        int digits;
        QString next;
    };
    const std::vector<Case> cases = {
        {{}, "000003", 3, "000003001"},
        {{{"000003001", 0}, {"000003002", 0}, {"000003003", 0}, {"000003004", 1}}, "000003", 3, "000003005"},
        {{{"000003ABC", 0}}, "000003", 3, "000003001"},
        {{{"000003009", 1}}, "000003", 3, "000003010"},
        {{{"000009998", 0}}, "", 9, "000009999"},
    };
    for (const Case& a : cases) {
        sqlca.execute("delete from tb_zl_ejfyb where fds_ejfybm like '000003%' or fds_ejfybm like '000009%'"_sql);
        for (const auto& [code, deleted] : a.held)
            sqlca.insert("tb_zl_ejfyb", {{"fds_ejfybm", code}, {"fds_yjfybm", code.left(6)}, {"fdb_scbs", deleted}});
        EXPECT_EQ(gf_getbm("tb_zl_ejfyb", "fds_ejfybm", a.left, a.digits, 1), a.next) << a.next;
    }
}

DB_TEST_F(Dictionary, a_list_is_read_again_only_where_a_column_has_one) {
    DataStore items("d_xt_ejfywh");
    for (const char* column : {"fds_bz", "no_such_column"})
        EXPECT_EQ(f_childretrieve(column, items), -1) << column;
    EXPECT_EQ(f_childretrieve("fds_yjfybm", items), sqlca.value("select count(*) from tb_zl_yjfyb"_sql).number());
}

} // namespace
