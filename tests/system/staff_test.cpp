#include "functions/rights.h"
#include "support/office/office.h"

namespace {

class StaffFile : public Office {
protected:
    void enter(const QString& number, const QString& name) {
        desk.select("tv_1", {"在职", "销售部"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_czybh", number}, {"fds_czyxm", name}});
    }

    static Value stored(const QString& column, const QString& number) {
        return sqlca.value("select {} from tb_gy_czyb where fds_czybh = ?"_sql(Sql::column(column), number));
    }
};

DB_TEST_F(StaffFile, a_person_joins_leaves_and_is_deleted) {
    desk.open("w_zl_rsdawh");
    enter("S01", "王芳");
    desk.fill("dw_1", {{"fdb_xsy", "1"}, {"fds_ygxb", "女"}, {"fdd_csrq", "1990-5-17"}});
    desk.click("保存");
    EXPECT_EQ(desk.text("tv_1"), "[S01] 王芳");
    EXPECT_EQ(sqlca
                  .row(R"(
        select fds_czybm, fds_bmbm, fdb_czy, fdb_ckqx, fdb_ckts, fds_pass, fdd_csrq from tb_gy_czyb
        where fds_czybh = 'S01'
    )"_sql)
                  ->values(),
              (Values{"00100001", "066001", 1, 1, 1, "", QDate(1990, 5, 17)}));

    desk.click("离职");
    EXPECT_THAT(desk.items("tv_1"), testing::Contains("离职/销售部/[S01] 王芳"));
    EXPECT_TRUE(desk.can_click("在职"));

    desk.click("删除");
    EXPECT_EQ(stored("fdb_scbs", "S01"), 1);
    EXPECT_EQ(desk.text("tv_1"), "销售部");

    enter(" s01", "李强");
    desk.click("保存");
    desk.see("员工编号输入重复，请检查！");
    desk.fill("dw_1", {{"fds_czybh", "S02"}});
    desk.click("保存");
    EXPECT_EQ(stored("fds_czybm", "S02"), "00100002");
}

DB_TEST_F(StaffFile, edits_stay_until_they_are_saved_or_given_up) {
    add_operator("A1", "赵敏");
    desk.open("w_zl_rsdawh");
    enter("S01", "");
    desk.select("tv_1", {"[A1] 赵敏"});
    desk.answer("要先保存数据吗？", Answer::yes);
    desk.see("请输入员工姓名！");
    EXPECT_EQ(desk.text("tv_1"), "销售部");

    desk.fill("dw_1", {{"fds_czyxm", "王芳"}});
    sqlca.fail_statement(5);
    desk.click("保存");
    desk.see("保存失败！");
    EXPECT_TRUE(desk.grid("dw_1").get("fds_czybm").is_null());

    desk.select("tv_1", {"[A1] 赵敏"});
    desk.answer("要先保存数据吗？", Answer::yes);
    EXPECT_EQ(stored("fds_czyxm", "S01"), "王芳");
    EXPECT_EQ(desk.shown("dw_1", "fds_czyxm"), "赵敏");
    EXPECT_TRUE(desk.grid("dw_1").is_read_only());

    desk.click("修改");
    desk.fill("dw_1", {{"fds_czyxm", "赵改"}});
    desk.close();
    desk.answer("要先保存数据吗？", Answer::no);
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_EQ(stored("fds_czyxm", "A1"), "赵敏");
}

DB_TEST_F(StaffFile, delete_on_a_new_row_spares_the_selected_person) {
    add_operator("A1", "赵敏");
    desk.open("w_zl_rsdawh");
    desk.select("tv_1", {"[A1] 赵敏"});
    desk.click("新增");
    desk.click("删除");
    EXPECT_EQ(stored("fdb_scbs", "A1"), 0);
    EXPECT_EQ(desk.shown("dw_1", "fds_czyxm"), "赵敏");
}

DB_TEST_F(StaffFile, a_department_is_added_from_the_form) {
    desk.open("w_zl_rsdawh");
    enter("S01", "王芳");
    desk.fill("dw_1", {{"fds_bmbm", "新增部门"}});
    EXPECT_FALSE(desk.can_click("新增"));
    desk.fill("dw_1", {{"fds_sjmc", "策划部"}});
    desk.click("确定");
    desk.click("退出");
    EXPECT_EQ(desk.shown("dw_1", "fds_bmbm"), "策划部");
    desk.click("保存");
    EXPECT_THAT(desk.items("tv_1"), testing::IsSupersetOf({"在职/策划部/[S01] 王芳", "离职/策划部"}));
}

// Whether the editor was left at once or its question was answered No, no entry was added, and the field is empty.
DB_TEST_F(StaffFile, a_department_not_added_leaves_the_field_empty) {
    const QString sales = sqlca.value("select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = '066001'"_sql).text();
    desk.open("w_zl_rsdawh");
    enter("S01", "王芳");
    for (const bool typed : {false, true}) {
        desk.fill("dw_1", {{"fds_bmbm", sales}});
        desk.fill("dw_1", {{"fds_bmbm", "新增部门"}});
        if (typed)
            desk.fill("dw_1", {{"fds_sjmc", "策划部"}});
        desk.click("退出");
        if (typed)
            desk.answer("数据已经发生改变你要保存吗？", Answer::no);
        EXPECT_EQ(desk.grid("dw_1").get("fds_bmbm"), Value("")) << typed;
        EXPECT_EQ(desk.shown("dw_1", "fds_bmbm"), "") << typed;
    }
}

DB_TEST_F(StaffFile, rights_hold_on_every_route) {
    sit_down(add_operator("A1", "赵敏", with_groups({"0601", "060102"})));
    desk.open("w_zl_rsdawh");
    desk.select("tv_1", {"[A1] 赵敏"});
    for (const char* refused : {"新增", "离职"}) {
        desk.click(refused);
        desk.see("你没有此项操作权限，请与系统管理员联系！");
    }
    desk.run([&] { desk.window()->trigger("UE_Action_Del"); });
    desk.see("你没有此项操作权限，请与系统管理员联系！");
    EXPECT_EQ(stored("fdb_scbs", "A1"), 0);

    desk.click("修改");
    const DataWindow& form = desk.grid("dw_1");
    EXPECT_TRUE(form.is_editable(form.current(), "fds_lxdh"));
    EXPECT_FALSE(form.is_editable(form.current(), "fdb_ztbz"));
}

// The state is typed only with the right of 离职, asked as it is typed and again as the refused value is saved: taken
// away while the file is open, the person stays at work.
DB_TEST_F(StaffFile, the_state_asks_its_right_as_it_is_typed) {
    const QString clerk = add_operator("A1", "赵敏", with_groups({"0601", "060102", "060104", "060111"}));
    sit_down(clerk);
    desk.open("w_zl_rsdawh");
    desk.select("tv_1", {"[A1] 赵敏"});
    desk.click("修改");
    sqlca.execute("delete from tb_gy_power where fds_czybm = ? and fds_mkid = '060111'"_sql(clerk));
    desk.fill("dw_1", {{"fdb_ztbz", "1"}});
    desk.see(no_right_text);
    desk.click("保存");
    desk.see(no_right_text);
    EXPECT_EQ(stored("fdb_ztbz", "A1"), 0);
}

} // namespace
