#include "support/office/office.h"

class Fees : public Office {
protected:
    Fees() { desk.open("w_xt_ejfywh"); }

    void enter_item(const QString& name, const QString& type, const QString& summary = "代收费用") {
        desk.fill("dw_1", {{"fds_ejfymc", name}, {"fds_yjfybm", type}, {"fds_bz", name}, {"fds_fyzy", summary}});
    }
    void add_item(const QString& name, const QString& type, const QString& summary = "代收费用") {
        desk.click("新增");
        enter_item(name, type, summary);
        desk.click("保存");
    }
    void select(const QString& column, const QString& text) {
        desk.select("dw_1", desk.grid("dw_1").find(column, text).number());
    }
    static QStringList own_items() {
        return sqlca.texts(R"(
            select fds_ejfybm || ' ' || fds_ejfymc || ' ' || fdb_scbs from tb_zl_ejfyb where fdb_csbs = 0
            order by fds_ejfybm)"_sql);
    }
};

DB_TEST_F(Fees, items_are_numbered_within_their_type_which_is_then_locked) {
    EXPECT_FALSE(desk.can_click("保存"));
    EXPECT_FALSE(desk.can_click("删除")) << "the first item is a shipped one";
    desk.click("新增");
    enter_item("契税", "代收费用");
    desk.click("新增");
    desk.answer("有数据尚未保存，你需要保存吗？", Answer::no);
    desk.fill("dw_1", {{"fds_ejfymc", "印花税"}});
    desk.click("保存");
    desk.see("请输入费用类型！");
    enter_item("契税", "代收费用");
    desk.click("保存");
    desk.see("'费用备注' 第14行与第15重复,存盘失败!");
    enter_item("印花税", "代收费用");
    desk.click("保存");
    EXPECT_THAT(own_items(), ElementsAre("000002007 契税 0", "000002008 印花税 0"));

    desk.click("新增");
    const DataWindow& items = desk.grid("dw_1");
    EXPECT_TRUE(items.is_editable(items.current(), "fds_yjfybm"));
    EXPECT_FALSE(items.is_editable(items.find("fds_ejfymc", "契税"), "fds_yjfybm"));
}

DB_TEST_F(Fees, a_save_refused_before_a_new_item_or_an_edit_leaves_the_cursor_on_what_is_missing) {
    desk.click("新增");
    desk.fill("dw_1", {{"fds_ejfymc", "契税"}});
    const DataWindow& items = desk.grid("dw_1");
    const int rows = items.row_count();
    for (const char* command : {"新增", "修改"}) {
        desk.click(command);
        desk.answer("有数据尚未保存，你需要保存吗？", Answer::yes);
        desk.see("请输入费用类型！");
        EXPECT_EQ(items.row_count(), rows) << command;
        EXPECT_EQ(items.current().number(), rows) << command;
    }
}

DB_TEST_F(Fees, deleting_spares_items_in_use_and_keeps_other_edits_unsaved) {
    add_item("契税", "代收费用");
    add_item("印花税", "代收费用");
    sqlca.insert("tb_zl_fksjb", {{"fds_sjbm", "00100001"}, {"fds_ejfybm", "000002007"}});
    select("fds_ejfymc", "契税");
    desk.click("删除");
    desk.see("该费用付款事件已经定义,不能删除!");

    desk.fill("dw_1", {{"fds_ejfymc", "房产契税"}});
    select("fds_ejfymc", "印花税");
    desk.click("删除");
    desk.answer("真的要删除吗?", Answer::yes);
    desk.click("退出");
    desk.answer("要先保存数据吗？", Answer::yes);
    EXPECT_THAT(own_items(), ElementsAre("000002007 房产契税 0", "000002008 印花税 1"));
}

DB_TEST_F(Fees, a_new_type_and_summary_can_be_chosen_at_once_and_then_cannot_be_deleted) {
    desk.click("费用类型");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_yjfymc", "车位"}});
    desk.click("保存");
    desk.click("退出");
    desk.click("摘要维护");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_sjmc", "车位款"}});
    EXPECT_EQ(desk.shown("dw_1", "fds_zjm"), "CWK");
    desk.click("退出");
    desk.answer("有数据尚未保存，你需要保存吗？", Answer::yes);

    add_item("车位费", "车位", "车位款");
    EXPECT_THAT(own_items(), ElementsAre("001001001 车位费 0"));

    desk.click("摘要维护");
    select("fds_sjmc", "车位款");
    desk.click("删除");
    desk.see("该信息有相关子信息,不能删除!");
    desk.click("退出");
    desk.click("费用类型");
    select("fds_yjfymc", "车位");
    desk.click("删除");
    desk.see("该信息有相关子信息,不能删除!");

    sqlca.execute("update tb_zl_ejfyb set fdb_scbs = 1 where fdb_csbs = 0"_sql);
    desk.click("删除");
    desk.answer("真的要删除吗?", Answer::yes);
    desk.click("新增");
    desk.fill("dw_1", {{"fds_yjfymc", "车位"}});
    desk.click("保存");
    EXPECT_THAT(sqlca.texts("select fds_yjfybm from tb_zl_yjfyb where fdb_csbs = 0 and fds_scbs = 0"_sql),
                ElementsAre("001002"));
}

DB_TEST_F(Fees, a_summary_that_fails_to_save_says_so_and_can_be_saved_again) {
    desk.click("摘要维护");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_sjmc", "车位款"}});
    sqlca.fail_statement(3);
    desk.click("保存");
    desk.see("数据保存失败!");

    other_desk().insert("tb_gy_xtzdwh", {{"fds_zdbm", "070009"}, {"fds_bm", "070"}, {"fds_sjmc", "利息"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select fds_zdbm from tb_gy_xtzdwh where fds_sjmc = '车位款'"_sql), Value("070010"));
}

// A type, a summary or an item that a live record names cannot be deleted; records already deleted do not count.
DB_TEST_F(Fees, a_row_in_use_is_kept_until_only_deleted_records_name_it) {
    sqlca.insert("tb_zl_yjfyb", {{"fds_yjfybm", "001001"}, {"fds_yjfymc", "车位"}, {"fdb_csbs", 0}, {"fds_scbs", 0}});
    sqlca.insert("tb_gy_xtzdwh", {{"fds_zdbm", "070900"}, {"fds_bm", "070"}, {"fds_sjmc", "车位款"}, {"fdb_scbs", 0}});
    sqlca.insert("tb_zl_ejfyb", {{"fds_ejfybm", "001001001"},
                                 {"fds_yjfybm", "001001"},
                                 {"fds_ejfymc", "车位费"},
                                 {"fds_bz", "车位费"},
                                 {"fds_fyzy", "车位款"},
                                 {"fdb_csbs", 0},
                                 {"fdb_scbs", 0}});
    sqlca.insert("tb_zl_fksjb", {{"fds_sjbm", "00100001"}, {"fds_ejfybm", "001001001"}, {"fdb_scbs", 0}});
    desk.close();
    desk.open("w_xt_ejfywh");

    struct Case {
        const char* opener; // of the dialog that keeps it, if not the fee items themselves
        const char* column;
        const char* text;
        const char* refusal;
        Sql deleted;
    };
    const std::vector<Case> cases = {
        {nullptr, "fds_ejfymc", "车位费", "该费用付款事件已经定义,不能删除!",
         "select fdb_scbs from tb_zl_ejfyb where fds_ejfybm = '001001001'"_sql},
        {"摘要维护", "fds_sjmc", "车位款", "该信息有相关子信息,不能删除!",
         "select fdb_scbs from tb_gy_xtzdwh where fds_zdbm = '070900'"_sql},
        {"费用类型", "fds_yjfymc", "车位", "该信息有相关子信息,不能删除!",
         "select fds_scbs from tb_zl_yjfyb where fds_yjfybm = '001001'"_sql},
    };
    const auto delete_one = [&](const Case& a, bool in_use) {
        if (a.opener)
            desk.click(a.opener);
        select(a.column, a.text);
        desk.click("删除");
        if (in_use)
            desk.see(a.refusal);
        else
            desk.answer("真的要删除吗?", Answer::yes);
        if (a.opener)
            desk.click("退出");
        EXPECT_EQ(sqlca.value(a.deleted), in_use ? 0 : 1) << a.text;
    };
    for (const Case& a : cases)
        delete_one(a, true);
    sqlca.execute("update tb_zl_fksjb set fdb_scbs = 1"_sql);
    for (const Case& a : cases)
        delete_one(a, false);
}

// Leaving the fee types, by 退出 or the close box, asks about a type typed and not saved.
DB_TEST_F(Fees, leaving_the_fee_types_asks_about_a_type_not_saved) {
    expect_leaving_asks({
        .open =
            [this] {
                desk.click("费用类型");
                desk.click("新增");
            },
        .type =
            [this](const QString& name) {
                desk.fill("dw_1", {{"fds_yjfymc", name}});
            },
        .shown = "fds_yjfymc",
        .stored =
            [](const QString& name) {
                return sqlca.value("select count(*) from tb_zl_yjfyb where fds_yjfymc = ?"_sql(name)).integer();
            },
        .failure = "数据保存失败!",
    });
}

// A row appended and never typed into is not worth a word.
DB_TEST_F(Fees, a_new_row_left_blank_saves_nothing_and_says_nothing) {
    const auto count = [] {
        return sqlca.value("select (select count(*) from tb_zl_yjfyb) + (select count(*) from tb_gy_xtzdwh)"_sql);
    };
    const Value before = count();
    for (const auto& [opener, save] : {std::pair{"费用类型", "保存"}, {"摘要维护", "保存"}}) {
        desk.click(opener);
        desk.click("新增");
        desk.click(save);
        desk.click("退出");
    }
    desk.close();
    desk.open("w_zl_zdwh", "066");
    desk.click("确定");
    desk.click("退出");
    EXPECT_EQ(desk.result().text(), "");
    EXPECT_EQ(count(), before);
}
