// An administrator's first day, told as a manual would tell it: through the menus of the system he takes on the staff
// and their departments, makes operators of them with their passwords, grants their modules, projects and discounts,
// adds to the dictionary and the fee items, sets the parameters, and reads the login log; then each newcomer logs in
// and finds what he may do and what not.
#include "functions/rights.h"
#include "functions/server.h"
#include "support/office/sales_office.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QTabWidget>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class AdminRoad : public SalesOffice {
protected:
    // A second project, which nobody is granted yet, and a sale that 王芳 made.
    AdminRoad() {
        sample::add_project("SSC", "山水城");
        add_sale(add_customer("张三"), unit(2));
    }

    void add_a_department() {
        desk.menu({"基础数据", "系统字典维护"});
        desk.select("tv_1", {"部门"});
        desk.click("编辑");
        desk.choose("新增");
        desk.fill("dw_1", {{"fds_sjmc", "工程部"}});
        desk.click("确定");
        desk.click("退出");
        EXPECT_THAT(desk.column("dw_1", "fds_sjmc"), Contains(QString("工程部")));
        desk.click("退出");
    }

    void hire_two() {
        desk.menu({"基础数据", "人事档案信息"});
        desk.select("tv_1", {"在职", "销售部"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_czybh", "XS02"}, {"fds_czyxm", "赵敏"}, {"fdb_xsy", "1"}});
        desk.press(Qt::Key_S, Qt::ControlModifier);
        desk.select("tv_1", {"在职", "工程部"});
        desk.click("新增");
        // He is made an operator later, in the rights.
        desk.fill("dw_1", {{"fds_czybh", "GL01"}, {"fds_czyxm", "孙强"}, {"fdb_czy", "0"}});
        desk.click("保存");
        // One leaves on his first day.
        desk.select("tv_1", {"在职", "销售部"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_czybh", "XS03"}, {"fds_czyxm", "钱多"}, {"fdb_xsy", "1"}});
        desk.click("保存");
        desk.click("离职");
        EXPECT_THAT(desk.items("tv_1"), Contains(QString("离职/销售部/[XS03] 钱多")));
        desk.click("退出");
    }

    // Makes an operator of someone on the staff, through 新增 under 用户.
    void make_operator(const QStringList& path) {
        desk.select("tv_1", {"用户"});
        desk.click("新增");
        desk.select("tv_1", path);
        desk.click("确定");
    }

    int line_of(const QString& grid, const QString& column, const QString& text) const {
        return desk.grid(grid).find(column, text).number();
    }
    // Of the sale's limits.
    int line_of_limit(const QString& caption) const {
        return desk.grid("dw_4").find_where("fds_kzmk = '销售登记' and fds_zdc = '" + caption + "'").number();
    }
    void grant_project(const QString& name) {
        desk.turn_to("项目权限");
        desk.select("dw_2", line_of("dw_2", "fds_xmmc", name), "fdb_qx");
    }

    void make_operators_and_grant_their_rights() {
        desk.menu({"系统管理", "用户权限"});
        desk.select("tv_1", {"赵敏[XS02]"});
        EXPECT_EQ(desk.text("st_1"), "当前授权人员为： 赵敏");
        // A salesperson sees only his own deals.
        EXPECT_TRUE(desk.control<QCheckBox>("cbx_5").isChecked());

        desk.click("修改");
        ASSERT_EQ(desk.window_class(), "w_czywh");
        desk.fill("dw_1", {{"fds_pass", "Lake8"}});
        desk.click("确定");
        const QString stored = stored_of("XS02", "fds_pass").text();
        EXPECT_THAT(stored.toStdString(), HasSubstr("$argon2id$"));
        EXPECT_THAT(stored.toUpper().toStdString(), Not(HasSubstr("LAKE8")));
        desk.click("修改");
        EXPECT_EQ(desk.grid("dw_1").get("fds_pass").text(), "");
        desk.click("退出");

        tick_right("02");
        unfold_right("02");
        unfold_right("0205");
        tick_right("020517"); // He does not audit his own sales.
        grant_project("滨江花园");
        desk.turn_to("报表权限");
        desk.select("dw_3", line_of("dw_3", "fds_bbmc", "接待记录表"), "fdb_qx");
        desk.turn_to("折扣权限");
        desk.select("dw_4", line_of_limit("折扣比例"));
        desk.fill("dw_4", {{"fdb_edit", "1"}, {"fdn_editmax", "2"}});

        // The managers keep the basic data, but delete no entry of the dictionary; of the system they only grant
        // modules.
        desk.select("tv_1", {"工作组"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_czybh", "G1"}, {"fds_czyxm", "经理组"}});
        desk.click("确定");
        EXPECT_EQ(desk.text("st_1"), "当前授权人员为： 经理组");
        EXPECT_EQ(desk.text("tv_1"), "经理组[G1]");
        // A group has no limits of its own.
        EXPECT_EQ(desk.grid("dw_4").row_count(), 0);
        desk.turn_to("功能权限");
        tick_right("06");
        unfold_right("06");
        unfold_right("0602");
        tick_right("060203");
        tick_right("07");
        unfold_right("07");
        for (const char* not_theirs : {"0701", "0703", "0704", "0705", "0706"})
            tick_right(not_theirs);
        unfold_right("0702");
        for (const char* not_theirs : {"070201", "070202", "070203", "070212", "070213", "070214"})
            tick_right(not_theirs);

        // A manager has the group's modules, but projects of his own.
        make_operator({"工程部", "孙强[GL01]"});
        EXPECT_FALSE(desk.control<QCheckBox>("cbx_5").isChecked());
        // He moves to a department that the dialog adds.
        desk.click("修改");
        desk.fill("dw_1", {{"fds_pass", "Boss7"}, {"fds_gzzbm", "经理组"}, {"fds_bmbm", "新增部门"}});
        desk.fill("dw_1", {{"fds_sjmc", "监理部"}});
        desk.click("确定");
        desk.click("退出");
        EXPECT_EQ(desk.shown("dw_1", "fds_bmbm"), "监理部");
        desk.click("确定");
        EXPECT_EQ(desk.text("tv_1"), "孙强[GL01]  [经理组]");
        desk.select("tv_1", {"孙强[GL01]  [经理组]"});
        EXPECT_FALSE(desk.control<QCheckBox>("cbx_1").isEnabled());
        grant_project("山水城");
        // A limit typed last is kept when the next login closes the window.
        desk.turn_to("折扣权限");
        desk.select("dw_4", line_of_limit("总价优惠"));
        desk.fill("dw_4", {{"fdb_edit", "1"}, {"fdn_editmax", "5000"}});
    }

    void add_two_fee_items() {
        desk.menu({"基础数据", "费用项目维护"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_ejfymc", "契税"}, {"fds_bz", "契税"}, {"fds_fyzy", "代收费用"}});
        // He forgets the type, and is taken back to it.
        desk.click("新增");
        desk.answer("有数据尚未保存，你需要保存吗？", Answer::yes);
        desk.see("请输入费用类型！");
        desk.fill("dw_1", {{"fds_yjfybm", "代收费用"}});
        desk.click("新增");
        desk.answer("有数据尚未保存，你需要保存吗？", Answer::yes);
        desk.fill("dw_1", {{"fds_ejfymc", "印花税"}, {"fds_yjfybm", "代收费用"}, {"fds_bz", "印花税"}});
        desk.fill("dw_1", {{"fds_fyzy", "代收费用"}});
        desk.click("保存");
        desk.click("退出");
        EXPECT_THAT(sqlca.texts("select fds_ejfymc from tb_zl_ejfyb where fdb_csbs = 0 and fdb_scbs = 0 "
                                "order by fds_ejfybm"_sql),
                    ElementsAre("契税", "印花税"));
    }

    void set_the_parameters() {
        desk.menu({"系统管理", "系统参数"});
        desk.fill("dw_2", {{"fds_dybt", "滨江置业"}});
        desk.click("确定");
        desk.see("保存成功!");
        desk.click("退出");
        EXPECT_EQ(site_parameter("fds_dybt"), "滨江置业");
    }

    // The events of the log, oldest first, of one operator.
    static QStringList logged(const QString& code) {
        return sqlca.texts("select fdsmemo from tb_gy_login where fdsczybh = ? order by fdnsno"_sql(code));
    }
    static Value stored_of(const QString& number, const QString& column) {
        return sqlca.value("select {} from tb_gy_czyb where fds_czybh = ?"_sql(Sql::column(column), number));
    }
    static QString code_of(const QString& number) { return stored_of(number, "fds_czybm").text(); }

    // The items of a menu of the frame that can be chosen.
    static QStringList offered(const QString& menu) {
        QStringList texts;
        for (const QAction* entry : find_window("w_frame")->findChild<QMenuBar*>()->actions())
            if (entry->text().section('.', 1) == menu)
                for (const QAction* item : entry->menu()->actions())
                    if (item->isVisible() && item->isEnabled() && !item->isSeparator())
                        texts << item->text();
        return texts;
    }

    // The salesperson

    void log_in_with_a_wrong_password_first() {
        desk.menu({"系统", "重新登录"});
        // Who has left is no operator any more.
        desk.fill("sle_1", "XS03");
        desk.press(Qt::Key_Return);
        desk.press(Qt::Key_Return);
        desk.see("没有你输入的操作员，请检查！");
        desk.fill("sle_1", "XS02");
        desk.fill("sle_pwd", "lake9");
        desk.press(Qt::Key_Return);
        desk.see("该操作员的口令输入有误！");
        EXPECT_THAT(logged(code_of("XS02")), IsEmpty());
        // What he types replaces the wrong one; in small letters, it is the same password.
        desk.type("lake8");
        desk.press(Qt::Key_Return);
        EXPECT_THAT(logged(code_of("XS02")), ElementsAre("登录系统"));
    }

    void sell_beyond_the_limit() {
        EXPECT_THAT(menus(), ElementsAre("系统", "销售管理", "统计报表", "帮助"));
        desk.menu({"统计报表", "销售报表"});
        EXPECT_THAT(desk.column("dw_1", "fds_bbmc"), ElementsAre("接待记录表"));
        desk.click("退出");
        desk.menu({"销售管理", "销控查询"});
        EXPECT_THAT(desk.items("ddlb_2"), Contains(QString("滨江花园")));
        EXPECT_THAT(desk.items("ddlb_2"), Not(Contains(QString("山水城"))));
        desk.close();

        desk.menu({"销售管理", "销售登记"});
        // He sees only his own deals, and sells as himself.
        desk.click("查找");
        EXPECT_EQ(desk.grid("dw_1").row_count(), 0);
        desk.click("新增");
        EXPECT_EQ(desk.shown("dw_3", "fds_xsybm"), "赵敏");
        pick_unit("1-101");
        desk.fill("dw_3", {{"fds_fsbm", "按揭"}, {"fdn_yhbl", "2.01"}});
        desk.see("你修改‘折扣比例’的最大极限是2.00!");
        desk.fill("dw_3", {{"fdn_yhbl", "2"}});
        // What he may not change at all is locked.
        const DataWindow& sale = desk.grid("dw_3");
        EXPECT_FALSE(sale.is_editable(sale.current(), "fdn_djyh"));
        desk.click("销售审核");
        desk.see(no_right_text);
        desk.close();
        desk.answer("有数据尚未保存，你需要保存吗？", Answer::no);
    }

    // The manager

    void keep_the_dictionary_without_deleting() {
        log_in("GL01", "boss7");
        EXPECT_THAT(menus(), ElementsAre("系统", "统计报表", "基础数据", "系统管理", "帮助"));
        EXPECT_THAT(offered("系统管理"), ElementsAre("用户权限"));
        EXPECT_THAT(logged(code_of("XS02")), ElementsAre("登录系统", "退出系统"));
        desk.menu({"基础数据", "系统字典维护"});
        desk.select("tv_1", {"部门"});
        desk.right_click("dw_1", 1);
        desk.choose("删除");
        desk.see("你没有删除权限！");
        desk.click("退出");
    }

    void look_at_rights_without_changing_them() {
        desk.menu({"系统管理", "用户权限"});
        const auto& pages = desk.control<QTabWidget>("tab_1");
        for (int page = 0; page < 4; ++page)
            EXPECT_EQ(pages.widget(page)->isEnabled(), page == 0) << page;
        desk.select("tv_1", {"用户"});
        desk.click("新增");
        desk.see(no_right_text);
        desk.menu({"操作", "增加记录"});
        desk.see(no_right_text);
        desk.press(Qt::Key_A, Qt::ControlModifier);
        desk.see(no_right_text);
        desk.select("tv_1", {"赵敏[XS02]"});
        desk.click("修改");
        desk.see(no_right_text);
        desk.menu({"操作", "删除记录"});
        desk.see(no_right_text);
        EXPECT_EQ(stored_of("XS02", "fdb_czy"), 1);
        // But he grants the customers to the salesperson, and lets him see his colleagues' deals.
        tick_right("03");
        desk.fill("cbx_5", "0");
        EXPECT_TRUE(
            sqlca.exists("select 1 from tb_gy_power where fds_czybm = ? and fds_mkid = '0303'"_sql(code_of("XS02"))));
        desk.click("退出");
    }
};

DB_TEST_F(AdminRoad, an_administrator_sets_up_the_office_and_each_newcomer_finds_his_rights) {
    log_in();
    add_a_department();
    hire_two();
    make_operators_and_grant_their_rights();
    add_two_fee_items();
    set_the_parameters();

    log_in_with_a_wrong_password_first();
    // The login closed the rights with the manager's limit typed last, and kept it.
    EXPECT_EQ(sqlca.value("select fdn_editmax from tb_xs_zkkzb where fds_czybm = ? and fds_zde = 'fdn_zjyh'"_sql(
                  code_of("GL01"))),
              5000);
    EXPECT_EQ(sqlca.value("select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = ?"_sql(stored_of("GL01", "fds_bmbm"))),
              "监理部");
    sell_beyond_the_limit();
    keep_the_dictionary_without_deleting();
    look_at_rights_without_changing_them();

    // The salesperson now has the customers, and finds his colleague's sale.
    log_in("XS02", "lake8");
    EXPECT_THAT(menus(), ElementsAre("系统", "销售管理", "客户管理", "统计报表", "帮助"));
    desk.menu({"销售管理", "销售登记"});
    desk.click("查找");
    EXPECT_EQ(desk.shown("dw_3", "fds_fjh"), "1-102");

    log_in();
    desk.menu({"系统管理", "系统登录日志"});
    // Each login and each leaving of the newcomer, and nothing for his wrong password.
    QStringList his;
    for (const DataRow entry : desk.grid("dw_master").rows())
        if (entry["fdsczyxm"].text() == "赵敏")
            his << entry["fdsmemo"].text();
    EXPECT_THAT(his, ElementsAre("登录系统", "退出系统", "登录系统", "退出系统"));
    EXPECT_THAT(desk.shown("dw_master", "fddenter").toStdString(),
                testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}"));
    desk.click("退出");

    // Three wrong passwords at one login end the program; the one who left is logged, the failures are not.
    desk.menu({"系统", "重新登录"});
    for (const char* number : {"XS02", "GL01", "XS02"}) {
        desk.fill("sle_1", number);
        desk.fill("sle_pwd", "river");
        desk.press(Qt::Key_Return);
        desk.see("该操作员的口令输入有误！");
    }
    desk.see("操作员口令三次输入有误,系统将关闭！");
    EXPECT_THAT(open_windows(), IsEmpty());
    EXPECT_THAT(logged(super_user_code), ElementsAre("登录系统", "退出系统", "登录系统", "退出系统"));
    EXPECT_THAT(logged(code_of("XS02")), ElementsAre("登录系统", "退出系统", "登录系统", "退出系统"));
}

} // namespace
