#include "functions/rights.h"
#include "functions/tagged_rights.h"
#include "property/payment/methods.h"
#include "samples/records.h"
#include "support/office/office.h"
#include "system/rights/limits.h"
#include "system/staff/password.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

using testing::Contains;
using testing::Not;

class OperatorRights : public Office {
protected:
    void choose(const QString& label) {
        if (!desk.window())
            desk.open("w_usergl");
        desk.select("tv_1", {label});
    }

    int row_of(const QString& grid, const QString& column, const QString& code) {
        return desk.grid(grid).find(column, code).number();
    }
    void tick_module(const QString& code) { desk.select("dw_1", row_of("dw_1", "fds_mkid", code), "fdb_power"); }
    void unfold(const QString& code) { desk.double_click("dw_1", row_of("dw_1", "fds_mkid", code), "fds_qx"); }
    bool ticked(const QString& box) { return desk.control<QCheckBox>(box).isChecked(); }

    static QStringList held(const char* table, const char* column, const QString& grantee) {
        return sqlca.texts(
            "select {} from {} where fds_czybm = ? order by 1"_sql(Sql::column(column), Sql::table(table), grantee));
    }
    static QStringList modules_of(const QString& grantee) { return held("tb_gy_power", "fds_mkid", grantee); }
    static Value stored(const QString& column, const QString& code) {
        return sqlca.value("select {} from tb_gy_czyb where fds_czybm = ?"_sql(Sql::column(column), code));
    }
    Value limit(const QString& column, const QString& number) const {
        return sqlca.value("select {} from tb_xs_zkkzb where fds_bm = ?"_sql(Sql::column(column), zhao + number));
    }

    const QString zhao = add_operator("A1", "赵敏", {"060101"});
};

DB_TEST_F(OperatorRights, a_module_is_granted_with_what_lies_below_it_but_not_above) {
    choose("赵敏[A1]");
    EXPECT_EQ(desk.text("st_1"), "当前授权人员为： 赵敏");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 7);
    unfold("06");
    tick_module("0601");
    EXPECT_THAT(modules_of(zhao), ElementsAre("0601", "060101", "060102", "060103", "060111"));

    unfold("0601");
    const DataWindow& outline = desk.grid("dw_1");
    EXPECT_EQ(outline.row(8)["fds_mkid"], "060101");
    EXPECT_EQ(outline.find("fds_mkid", "060111")["fdb_power"], 1);
    unfold("06");
    unfold("06");
    EXPECT_FALSE(outline.find("fds_mkid", "060111"));
    EXPECT_TRUE(outline.find("fds_mkid", "0601")["fds_qx"].text().contains("[+] "));
    // A module that says it has more below it, but has none, stays folded.
    sqlca.insert("tb_gy_module",
                 {{"fds_mkid", "0699"}, {"fds_mkname", "空模块"}, {"fdn_mklevel", 2}, {"fdb_child", 1}});
    choose("用户");
    choose("赵敏[A1]");
    unfold("06");
    unfold("0699");
    EXPECT_TRUE(outline.find("fds_mkid", "0699")["fds_qx"].text().contains("[+] "));
    unfold("06");

    desk.click("cbx_1");
    EXPECT_EQ(modules_of(zhao), sqlca.texts("select fds_mkid from tb_gy_module order by 1"_sql));
    tick_module("06");
    sit_down(zhao);
    EXPECT_FALSE(has_right("060201"));
    EXPECT_TRUE(has_right("070201"));
    desk.click("cbx_1");
    EXPECT_THAT(modules_of(zhao), IsEmpty());

    desk.click("查看本人资料");
    EXPECT_EQ(stored("fdb_ckqx", zhao), 1);
}

DB_TEST_F(OperatorRights, the_modules_open_and_close_by_the_keys_of_a_tree) {
    choose("赵敏[A1]");
    const DataWindow& outline = desk.grid("dw_1");
    const auto marker = [&](const QString& code) { return outline.find("fds_mkid", code)["fds_qx"].text(); };
    desk.select("dw_1", row_of("dw_1", "fds_mkid", "06"), "fds_qx");
    const int folded = outline.row_count();
    const struct {
        Qt::Key key;
        bool opened;
    } presses[] = {{Qt::Key_Right, true}, {Qt::Key_Right, true},  {Qt::Key_Left, false},
                   {Qt::Key_Plus, true},  {Qt::Key_Minus, false}, {Qt::Key_Minus, false}};
    for (const auto& press : presses) {
        desk.press(press.key);
        EXPECT_EQ(outline.row_count() > folded, press.opened) << QKeySequence(press.key).toString().toStdString();
        EXPECT_TRUE(marker("06").contains(press.opened ? "[-] " : "[+] "));
        EXPECT_EQ(outline.current()["fds_mkid"], "06");
    }
    // A module with nothing below it leaves the keys to do as they do elsewhere.
    desk.press(Qt::Key_Plus);
    unfold("0601");
    desk.select("dw_1", row_of("dw_1", "fds_mkid", "060111"), "fds_qx");
    const int open = outline.row_count();
    desk.press(Qt::Key_Plus);
    desk.press(Qt::Key_Minus);
    EXPECT_EQ(outline.row_count(), open);
}

DB_TEST_F(OperatorRights, a_tick_that_is_not_stored_is_undone_and_reported) {
    sample::add_project("BJ", "滨江花园");
    choose("赵敏[A1]");
    const struct {
        const char *page, *control, *column, *failure;
    } ticks[]{
        {"功能权限", "dw_1", "fdb_power", "权限修改失败！"},  {"功能权限", "cbx_1", nullptr, "权限修改失败！"},
        {"功能权限", "cbx_5", nullptr, "保存失败！"},         {"项目权限", "dw_2", "fdb_qx", "项目权限修改失败！"},
        {"报表权限", "dw_3", "fdb_qx", "报表权限修改失败！"}, {"报表权限", "cbx_3", nullptr, "报表权限修改失败！"},
        {"折扣权限", "cbx_4", nullptr, "数据保存失败!"},
    };
    for (const auto& [page, control, column, failure] : ticks) {
        SCOPED_TRACE(control);
        desk.turn_to(page);
        sqlca.fail_statement(3);
        column ? desk.select(control, 1, column) : desk.click(control);
        desk.see(failure);
        EXPECT_FALSE(column ? desk.grid(control).get(column).flag() : ticked(control));
    }
    EXPECT_EQ(desk.grid("dw_4").sum("fdb_edit"), 0);
    EXPECT_THAT(modules_of(zhao), ElementsAre("060101"));
}

DB_TEST_F(OperatorRights, projects_and_reports_are_granted_and_one_project_is_home) {
    const QString first = sample::add_project("BJ", "滨江花园"), second = sample::add_project("HP", "湖畔新城");
    const auto home = [&] {
        return sqlca.texts("select fds_xmbm from tb_gy_xmsqb where fds_czybm = ? and fdb_ssxm = 1"_sql(zhao));
    };
    choose("赵敏[A1]");
    desk.turn_to("项目权限");
    desk.select("dw_2", 1, "fdb_ssxm");
    EXPECT_EQ(desk.grid("dw_2").get("fdb_ssxm"), 0);

    // Another desk has granted the second meanwhile.
    sample::grant_project(zhao, second, false);
    for (const int row : {1, 2}) {
        desk.select("dw_2", row, "fdb_qx");
        desk.select("dw_2", row, "fdb_ssxm");
    }
    EXPECT_THAT(held("tb_gy_xmsqb", "fds_bm", zhao), ElementsAre(zhao + first, zhao + second));
    // A grant made here carries the site and the moment.
    const auto grant = sqlca.row("select fds_ywdbm, fdd_srsj from tb_gy_xmsqb where fds_bm = ?"_sql(zhao + first));
    EXPECT_EQ((*grant)["fds_ywdbm"], gs_ywdbm);
    EXPECT_FALSE((*grant)["fdd_srsj"].is_null());
    EXPECT_THAT(home(), ElementsAre(second));
    EXPECT_EQ(desk.grid("dw_2").row(1)["fdb_ssxm"], 0);
    desk.select("dw_2", 2, "fdb_qx");
    EXPECT_THAT(home(), IsEmpty());
    desk.select("dw_2", 2, "fdb_qx");
    EXPECT_THAT(home(), ElementsAre(second));

    desk.turn_to("报表权限");
    desk.click("cbx_3");
    desk.select("dw_3", 1, "fdb_qx");
    EXPECT_EQ(held("tb_gy_bbqxb", "fds_bbbm", zhao),
              sqlca.texts("select fds_bbbm from tb_gy_bbmc where fds_bbbm <> ? order by 1"_sql(
                  desk.grid("dw_3").get("fds_bbbm"))));
}

// Ctrl+PageDown and Ctrl+PageUp in the tree turn the pages, as F1 says, of the one chosen there: the tree keeps him,
// his rights stay open to change, and the cursor goes on to the page turned to.
DB_TEST_F(OperatorRights, the_pages_turn_by_keys_from_the_tree_for_the_one_chosen) {
    sample::grant_project(zhao, sample::add_project("BJ", "滨江花园"), false);
    choose("赵敏[A1]");
    ASSERT_EQ(desk.focused(), "tv_1");
    const auto& pages = desk.control<QTabWidget>("tab_1");
    desk.press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(pages.currentIndex(), 1);
    EXPECT_EQ(desk.text("tv_1"), "赵敏[A1]");
    EXPECT_EQ(desk.text("st_1"), "当前授权人员为： 赵敏");
    EXPECT_THAT(desk.grid("dw_2").column_values("fdb_qx"), ElementsAre(1));
    EXPECT_FALSE(desk.grid("dw_2").is_read_only());
    EXPECT_THAT(desk.focused().toStdString(), testing::StartsWith("dw_2"));
    desk.run([&] { desk.control<QWidget>("tv_1").setFocus(); });
    desk.press(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(pages.currentIndex(), 0);
    EXPECT_EQ(desk.text("tv_1"), "赵敏[A1]");
}

DB_TEST_F(OperatorRights, limits_are_completed_and_their_edits_survive_a_failed_save) {
    add_operator("A2", "钱多");
    sample::add_limits(zhao, {{"fdn_yhbl", 5}});
    sqlca.execute("delete from tb_xs_zkkzb where fds_zde <> 'fdn_yhbl'"_sql);
    choose("赵敏[A1]");
    desk.turn_to("折扣权限");
    EXPECT_THAT(desk.column("dw_4", "fdn_editmax"),
                ElementsAre("不限", "不限", "不限", "不限", "不限", "不限", "5.00", "不限", "不限", "不限", "不限"));

    desk.select("dw_4", 6);
    desk.fill("dw_4", {{"fdb_edit", "1"}, {"fdn_editmax", "200"}});
    sqlca.fail_statement(2);
    choose("钱多[A2]");
    desk.see("数据保存失败!");
    EXPECT_EQ(desk.text("tv_1"), "赵敏[A1]");
    sqlca.fail_statement(2);
    desk.click("退出");
    desk.see("数据保存失败!");
    desk.answer("折扣权限的修改没有保存，仍要退出吗？", Answer::no);
    desk.turn_to("报表权限");
    EXPECT_EQ(limit("fdb_edit", "06"), 1);
    EXPECT_EQ(limit("fdn_editmax", "06"), 200);

    desk.turn_to("折扣权限");
    desk.click("cbx_4");
    EXPECT_EQ(limit("fdb_edit", "11"), 1);
    EXPECT_EQ(limit("fdn_editmax", "06"), 0);
    desk.select("dw_4", 1, "fdn_editmax");
    desk.select_text();
    desk.type("30");
    desk.close();
    EXPECT_EQ(limit("fdn_editmax", "01"), 30);

    choose("赵敏[A1]");
    desk.turn_to("折扣权限");
    desk.select("dw_4", 1, "fdn_editmax");
    desk.select_text();
    desk.type("40");
    sqlca.fail_statement(1);
    desk.close();
    desk.see("数据保存失败!");
    desk.answer("折扣权限的修改没有保存，仍要退出吗？", Answer::yes);
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_EQ(limit("fdn_editmax", "01"), 30);
}

DB_TEST_F(OperatorRights, a_work_group_lends_its_rights_until_it_is_deleted) {
    choose("工作组");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_czybh", "G1"}, {"fds_czyxm", "销售组"}});
    desk.click("确定");
    const QString group = "00100002";
    EXPECT_EQ(desk.text("tv_1"), "销售组[G1]");
    EXPECT_TRUE(desk.grid("dw_2").is_read_only());
    EXPECT_EQ(desk.grid("dw_4").row_count(), 0);
    tick_module("02");
    desk.turn_to("报表权限");
    desk.click("cbx_3");
    desk.turn_to("功能权限");

    choose("赵敏[A1]");
    desk.click("修改");
    desk.fill("dw_1", {{"fds_gzzbm", "销售组"}});
    desk.click("确定");
    EXPECT_EQ(desk.text("tv_1"), "赵敏[A1]  [销售组]");
    EXPECT_EQ(desk.grid("dw_1").row(2)["fdb_power"], 1);
    EXPECT_TRUE(desk.grid("dw_1").is_read_only());
    EXPECT_FALSE(desk.can_click("cbx_1"));
    EXPECT_FALSE(desk.grid("dw_2").is_read_only());

    choose("销售组");
    desk.click("删除");
    desk.answer("删除工作组将同时删除它的权限，其成员不再属于该组。确实要删除吗？", Answer::yes);
    EXPECT_THAT(desk.items("tv_1"),
                ElementsAre("用户和工作组", "用户和工作组/用户", "用户和工作组/用户/赵敏[A1]", "用户和工作组/工作组"));
    EXPECT_THAT(modules_of(group), IsEmpty());
    EXPECT_THAT(held("tb_gy_bbqxb", "fds_bm", group), IsEmpty());
    sit_down(zhao);
    EXPECT_FALSE(has_right("0205"));
    EXPECT_TRUE(has_right("060101"));
}

DB_TEST_F(OperatorRights, a_deleted_operator_can_be_made_one_again) {
    sample::add_operator("A2", "钱多", {}, {{"fdb_czy", 0}, {"fdb_ztbz", 1}});
    choose("赵敏[A1]");
    desk.click("新增");
    desk.see("请选中树图中的“用户”或“工作组”后再新增！");
    desk.click("删除");
    EXPECT_EQ(stored("fdb_czy", zhao), 0);
    EXPECT_EQ(desk.text("tv_1"), "用户");
    EXPECT_TRUE(desk.grid("dw_1").is_read_only());
    desk.click("删除");
    desk.see("请选中树图中的具体用户或工作组后再点击删除按钮！");

    desk.click("新增");
    EXPECT_THAT(desk.items("tv_1"), Not(Contains(QString("所有人员/销售部/钱多[A2]"))));
    desk.click("确定");
    desk.select("tv_1", {"销售部", "赵敏[A1]"});
    desk.click("确定");
    EXPECT_EQ(stored("fdb_czy", zhao), 1);
    EXPECT_EQ(desk.text("st_1"), "当前授权人员为： 赵敏");
    EXPECT_THAT(modules_of(zhao), ElementsAre("060101"));
}

// An operator made again, or a new work group, whose commit went unanswered and is found kept at the next 确定: the
// dialog closes with his code, as after a save that was answered, and 用户权限 shows him chosen.
DB_TEST_F(OperatorRights, an_operator_or_group_found_kept_is_chosen_in_the_tree) {
    choose("赵敏[A1]");
    desk.click("删除");
    desk.click("新增");
    desk.select("tv_1", {"销售部", "赵敏[A1]"});
    save_found_kept("确定", true);
    ASSERT_EQ(desk.window_class(), "w_usergl");
    EXPECT_EQ(desk.text("tv_1"), "赵敏[A1]");
    EXPECT_EQ(stored("fdb_czy", zhao), 1);

    choose("工作组");
    desk.click("新增");
    ASSERT_EQ(desk.window_class(), "w_czywh");
    desk.fill("dw_1", {{"fds_czybh", "Z1"}, {"fds_czyxm", "销售组"}});
    save_found_kept("确定", true);
    ASSERT_EQ(desk.window_class(), "w_usergl");
    EXPECT_EQ(desk.text("tv_1"), "销售组[Z1]");
    EXPECT_EQ(sqlca.value("select count(*) from tb_gy_czyb where fds_czyxm = '销售组'"_sql), 1);
}

DB_TEST_F(OperatorRights, pages_and_commands_need_their_rights) {
    sit_down(add_operator("A2", "钱多", with_groups({"0702", "070213"})));
    choose("赵敏[A1]");
    const auto& pages = desk.control<QTabWidget>("tab_1");
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(pages.widget(page)->isEnabled(), page == 2) << page;
    EXPECT_EQ(pages.currentIndex(), 2);
    for (const char* command : {"新增", "修改", "删除"}) {
        desk.click(command);
        desk.see(no_right_text);
    }
}

DB_TEST_F(OperatorRights, the_entry_dialog_checks_numbers_and_never_shows_a_password) {
    sqlca.execute("update tb_gy_czyb set fdb_ztbz = 1 where fds_czybm = ?"_sql(zhao));
    desk.open("w_czywh");
    const std::pair<const char*, std::pair<const char*, const char*>> slips[]{
        {"请输入用户编号！", {"fds_czybh", "a1"}},          {"用户编号输入重复！", {"fds_czybh", "admin"}},
        {"用户编号输入重复！", {"fds_czybh", "A2"}},        {"请输入用户名！", {"fds_czyxm", "钱多"}},
        {"请输入用户所在部门！！", {"fds_bmbm", "销售部"}},
    };
    for (const auto& [complaint, entry] : slips) {
        desk.click("确定");
        desk.see(complaint);
        desk.fill("dw_1", {entry});
    }
    desk.fill("dw_1", {{"fds_pass", "Secret"}});
    desk.click("确定");
    const QString qian = desk.result().text();
    EXPECT_EQ(stored("fds_zjm", qian), "QD");
    // A newcomer is shown what falls due when he logs in.
    EXPECT_EQ(stored("fdb_ckts", qian), 1);
    EXPECT_TRUE(stored("fds_pass", qian).text().startsWith("$argon2id$"));

    const auto edit = [&](const QString& column, const QString& text, const QString& button = "确定") {
        desk.open("w_czywh", qian);
        EXPECT_EQ(desk.grid("dw_1").get("fds_pass").text(), "");
        desk.fill("dw_1", {{column, text}});
        desk.click(button);
    };
    edit("fds_czyxm", "钱少");
    edit("fds_pass", "other", "退出");
    EXPECT_EQ(desk.result(), "");
    EXPECT_TRUE(check_password(qian, "secret"));
    edit("fds_pass", "other");
    EXPECT_TRUE(check_password(qian, "OTHER"));
    edit("no_password", "1");
    EXPECT_TRUE(check_password(qian, ""));

    // A group may share a person's number, but not another group's.
    for (const char* number : {"A2", "a2"}) {
        desk.open("w_czywh", "1");
        desk.fill("dw_1", {{"fds_czybh", number}, {"fds_czyxm", "销售组"}});
        desk.click("确定");
    }
    desk.see("工作组编号输入重复！");
}

DB_TEST_F(OperatorRights, warehouses_move_between_the_two_trees) {
    for (const auto& [code, name] : {std::pair{"K1", "乙库"}, {"K2", "甲库"}, {"K3", "旧库"}})
        sqlca.insert("tb_zl_ckb", {{"fds_ckbm", code}, {"fds_ckmc", name}, {"fdb_scbs", QString(code) == "K3"}});
    sqlca.execute("update tb_gy_xtcsb set fds_ywdmc = ''"_sql);
    const auto granted = [&] { return held("tb_zl_cksqb", "fds_ckbm", zhao); };
    desk.open("w_xmsq", zhao);
    EXPECT_THAT(desk.items("tv_1"), ElementsAre("项目结构", "项目结构/甲库", "项目结构/乙库"));
    EXPECT_FALSE(desk.can_click("cb_7"));

    desk.select("tv_1", {"乙库"});
    sqlca.fail_statement(3);
    desk.click("cb_7");
    desk.see("保存失败！");
    desk.click("cb_7");
    EXPECT_THAT(desk.items("tv_2"), ElementsAre("项目结构", "项目结构/乙库"));
    desk.click("cb_3");
    EXPECT_THAT(granted(), ElementsAre("K1", "K2"));
    desk.select("tv_2", {"乙库"});
    desk.click("cb_6");
    EXPECT_THAT(granted(), ElementsAre("K2"));
    desk.select("tv_1", {"乙库"});
    desk.run([&] { desk.control<QTreeWidget>("tv_1").itemDoubleClicked(nullptr, 0); });
    EXPECT_THAT(granted(), ElementsAre("K1", "K2"));
    desk.click("cb_4");
    EXPECT_THAT(granted(), IsEmpty());
}

// A member has his group's modules and reports, but his own projects and limits; a group's projects reach nobody.
DB_TEST_F(OperatorRights, the_hard_cases_of_who_holds_what) {
    const QString group = add_operator("G1", "销售组", {"0201"}), member = add_operator("A2", "钱多", {"0202"}),
                  alone = add_operator("A3", "孙立", {"0201"}), left = add_operator("A4", "周走", {"0203"});
    const QString stranger = "00199999";
    sqlca.execute("update tb_gy_czyb set fdb_gzz = 1, fds_bmbm = '' where fds_czybm = ?"_sql(group));
    sqlca.execute("update tb_gy_czyb set fds_gzzbm = ? where fds_czybm = ?"_sql(group, member));
    sqlca.execute("update tb_gy_czyb set fds_gzzbm = null where fds_czybm = ?"_sql(alone));
    sqlca.execute("update tb_gy_czyb set fdb_ztbz = 1 where fds_czybm = ?"_sql(left));
    sqlca.insert("tb_gy_power",
                 {{"fds_id", alone + "0204"}, {"fds_czybm", alone}, {"fds_mkid", "0204"}, {"fdb_power", 0}});
    sqlca.insert("tb_gy_power",
                 {{"fds_id", stranger + "0205"}, {"fds_czybm", stranger}, {"fds_mkid", "0205"}, {"fdb_power", 1}});

    const struct {
        const char* what;
        QString code;
        const char* right;
        bool held;
    } cases[]{
        {"the group's right reaches its member", member, "0201", true},
        {"the member's own row is not asked", member, "0202", false},
        {"the group holds its own", group, "0201", true},
        {"the group does not hold its member's", group, "0202", false},
        {"without a group, his own", alone, "0201", true},
        {"a row that is not 1 grants nothing", alone, "0204", false},
        {"a module's right is not its function's", alone, "020101", false},
        {"a code that is nobody's, by its rows", stranger, "0205", true},
        {"one who has left keeps his rights", left, "0203", true},
        {"nothing held", zhao, "0201", false},
    };
    sit_down(zhao);
    for (const auto& [what, code, right, held] : cases) {
        EXPECT_EQ(f_setpower(right, code), held) << what;
        sit_down(super_user_code);
        EXPECT_TRUE(f_setpower(right, code)) << what;
        sit_down(zhao);
    }

    const QString own = sample::add_project("BJ", "滨江花园"), shared = sample::add_project("HP", "湖畔新城"),
                  gone = sample::add_project("JY", "旧苑", {{"fdb_scbs", 1}});
    sample::grant_project(member, own);
    sample::grant_project(member, gone, false);
    sample::grant_project(group, shared, false);
    const auto seen_by = [this](const QString& code) {
        sit_down(code);
        return sqlca.texts("select fds_xmbm from tb_zl_xmb where {} order by 1"_sql(gs_sqxm("fds_xmbm"_sql)));
    };
    EXPECT_THAT(seen_by(member), ElementsAre(own, gone));
    EXPECT_EQ(gs_xmbm, own);
    EXPECT_THAT(seen_by(group), ElementsAre(shared));
    EXPECT_THAT(seen_by(alone), IsEmpty());

    // In the window the member's modules are his group's, his projects his own, and a deleted project is not listed.
    sit_down(super_user_code);
    choose("钱多[A2]  [销售组]");
    EXPECT_EQ(desk.grid("dw_1").find("fds_mkid", "02")["fdb_power"], 0);
    unfold("02");
    EXPECT_EQ(desk.grid("dw_1").find("fds_mkid", "0201")["fdb_power"], 1);
    EXPECT_EQ(desk.grid("dw_1").find("fds_mkid", "0202")["fdb_power"], 0);
    EXPECT_THAT(desk.column("dw_2", "fdb_qx"), ElementsAre("1", "0"));
    EXPECT_EQ(desk.grid("dw_2").row_count(), 2);
    EXPECT_THAT(desk.items("tv_1"), Not(Contains(QString("用户和工作组/用户/周走[A4]"))));
}

// Each of an operator's eleven limits by its kind: what a new one allows, a limit reached and passed, no limit.
DB_TEST_F(OperatorRights, each_kind_of_limit) {
    complete_limits(zhao);
    const auto refusal = [](const std::function<void()>& check) {
        try {
            check();
            return QString();
        } catch (const Refusal& refused) {
            return refused.text();
        }
    };
    const auto sale_field = [&](const char* column, const Value& value) {
        return refusal([&] { f_zkkz("销售登记", column, zhao, value); });
    };
    const auto method_field = [&](const char* caption, const Decimal& value) {
        return refusal([&] { wf_djzk(caption, value); });
    };
    const auto allow = [&](const char* number, const Value& highest) {
        sqlca.execute(
            "update tb_xs_zkkzb set fdb_edit = 1, fdn_editmax = ? where fds_bm = ?"_sql(highest, zhao + number));
    };

    sit_down(zhao);
    const std::pair<const char*, const char*> sale_fields[]{
        {"fdn_xsdj", "销售单价"},       {"fdn_djyh", "单价优惠"}, {"fdn_yhbl", "折扣比例"},
        {"fdn_zjyh", "总价优惠"},       {"fdn_xszj", "销售总价"}, {"fdn_fsxsdj", "附设销售单价"},
        {"fdn_fsxszj", "附设销售总价"},
    };
    for (const auto& [column, caption] : sale_fields)
        EXPECT_EQ(sale_field(column, 0), QString("你没有修改‘%1’的权限!").arg(caption));
    for (const char* caption : {"单价优惠", "单价折扣", "总价优惠", "总价折扣"})
        EXPECT_EQ(method_field(caption, 0), "您没有修改付款方式折扣的权限!") << caption;
    // A field without its row is named all the same; a field that the sales form does not limit cannot be named.
    sqlca.execute("delete from tb_xs_zkkzb where fds_bm = ?"_sql(zhao + "10"));
    EXPECT_EQ(sale_field("fdn_fsxsdj", 0), "你没有修改‘附设销售单价’的权限!");
    EXPECT_EQ(sale_field("fdn_other", 1), "你没有修改的权限!");

    // The sale's 单价优惠 and the method's share a caption, and each keeps its own limit.
    allow("01", 300);
    allow("06", 5000);
    allow("07", 0);
    allow("09", 1234567.5_d);
    const struct {
        const char* column;
        Value value;
        const char* refusal;
    } sale_cases[]{
        {"fdn_djyh", 5000, ""},
        {"fdn_djyh", 5000.01_d, "你修改‘单价优惠’的最大极限是5000.00!"},
        {"fdn_djyh", -99999, ""},
        {"fdn_djyh", null, ""},
        {"fdn_yhbl", 1000000000, ""},
        {"fdn_xszj", 1234567.51_d, "你修改‘销售总价’的最大极限是1234567.50!"},
        {"fdn_zjyh", 1, "你没有修改‘总价优惠’的权限!"},
    };
    for (const auto& [column, value, refused] : sale_cases)
        EXPECT_EQ(sale_field(column, value), refused) << column << ' ' << value.text().toStdString();
    EXPECT_EQ(method_field("单价优惠", 300), "");
    EXPECT_EQ(method_field("单价优惠", 300.01_d), "您修改的付款方式折扣超出了上限!");
    EXPECT_EQ(method_field("单价折扣", 1), "您没有修改付款方式折扣的权限!");

    // Another operator's limits are his own; the super user at the desk passes whoever is named.
    const QString other = add_operator("A2", "钱多");
    EXPECT_EQ(refusal([&] { f_zkkz("销售登记", "fdn_djyh", other, 1); }), "你没有修改‘单价优惠’的权限!");
    sit_down(super_user_code);
    EXPECT_EQ(refusal([&] { f_zkkz("销售登记", "fdn_djyh", other, 1); }), "");
}

DB_TEST_F(OperatorRights, a_tagged_function_needs_its_own_row) {
    sqlca.insert("user_power", {{"user_id", zhao}, {"gn_mk_id", "0205_print"}});
    EXPECT_TRUE(f_sysqx("0205", "audit"));
    sit_down(zhao);
    EXPECT_TRUE(f_sysqx("0205", "print"));
    EXPECT_TRUE(f_sysqx("0205", ""));
    desk.run([] { EXPECT_FALSE(f_sysqx("0206", "print")); });
    desk.see("你没有该功能操作权限，请与系统管理员联系！");
}

} // namespace
