#include "customers/contacts/record_dialog.h"
#include "customers/customer/customer.h"
#include "customers/intentions/intention.h"
#include "framework/parameters.h"
#include "functions/globals.h"
#include "functions/server.h"
#include "support/office/sales_office.h"

namespace {

class Reception : public SalesOffice {
protected:
    Reception() {
        sqlca.insert("tb_gy_xtzdwh", {{"fds_zdbm", subject}, {"fds_bm", "042"}, {"fds_sjmc", "看样板房"}});
        sqlca.insert("tb_kh_chhdb", {{"fds_hdbm", event}, {"fds_hdmc", "春季房展"}});
    }

    static void add_visit(const QString& customer, const QString& serial, DateTime when, const QString& author = "") {
        sqlca.insert("tb_xs_lfmxb", {{"fds_bm", customer + serial},
                                     {"fds_khbm", customer},
                                     {"fdd_jdrq", when},
                                     {"fds_xmbm", project},
                                     {"fds_jdr", salesperson},
                                     {"fds_sjxz", subject},
                                     {"fds_rsfs", "来电"},
                                     {"fds_czybm", author}});
    }

    static QStringList visits() { return sqlca.texts("select fds_bm from tb_xs_lfmxb order by fds_bm"_sql); }

    void pick(const QString& unit_code) {
        desk.run([&units = desk.grid("dw_3"), unit_code] { ue_setyxfc(units, unit_code); });
    }

    static inline const QString subject = "042901", event = "001000001";
    static inline const QString unsaved = "有数据尚未保存，你需要保存吗？";
    const DateTime today{f_getsysdate()};
};

DB_TEST_F(Reception, a_first_visit_is_recorded_and_units_are_noted) {
    sit_down(salesperson);
    desk.open("w_xs_jdjl");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_khmc", "张三"}, {"fds_sjhm", "13900000001"}});
    desk.fill("dw_2", {{"fds_dlbm", "1号楼"}, {"fds_yxlc", "3-4"}});
    desk.click("意向房间");
    desk.click("保存");
    desk.see("请输入接待主题！");
    desk.fill("dw_5", {{"fds_sjxz", "看样板房"}, {"fds_ggbm", "春季房展"}});
    desk.press(Qt::Key_Return);
    desk.type("想要三房");
    desk.press(Qt::Key_Return);
    EXPECT_EQ(desk.grid("dw_1").current_column(), "fds_txdz");
    desk.click("保存");
    EXPECT_EQ(sqlca
                  .row(R"(
        select fds_khbm, fds_khbh, fds_zjm, fds_lxr, fds_zt, fds_ylzt, fds_ywy, fds_hdbm, fds_cjczy from tb_kh_khzlb
    )"_sql)
                  ->values(),
              (Values{"00000001", "000001", "ZS", "张三", "0", "0", salesperson, event, salesperson}));
    EXPECT_EQ(sqlca.row("select fds_bm, fdd_jdrq, fds_jdr, fds_rsfs, fds_xmbm from tb_xs_lfmxb"_sql)->values(),
              (Values{"0000000101", today, salesperson, "来人", project}));
    EXPECT_THAT(desk.column("dw_4", "tb_xs_lfmxb_fds_sjxz"), ElementsAre("看样板房"));
    EXPECT_TRUE(desk.grid("dw_1").is_read_only());

    for (const int number : {5, 6, 7, 5})
        pick(unit(number));
    desk.see("该客户不能重复选择意向单位！");
    desk.click("保存");
    desk.right_click("dw_3", 2);
    desk.choose("删除意向单位");
    desk.answer("真的要删除吗?", Answer::yes);
    desk.click("新增意向");
    desk.answer(unsaved, Answer::yes);
    pick(unit(1));
    desk.click("保存");
    EXPECT_THAT(sqlca.texts("select fds_yxbm || ' ' || fdn_yxpx || ' ' || fds_fcbm from tb_xs_lfyxmxb order by 1"_sql),
                ElementsAre("0000000101 1 " + unit(5), "0000000101 3 " + unit(7), "0000000102 1 " + unit(1)));

    desk.click("查找");
    EXPECT_THAT(desk.column("dw_3", "fds_fjh"), ElementsAre("1-101"));
    EXPECT_EQ(sqlca.value("select fds_dlbm from tb_kh_gmyxb where fds_yxbm = '0000000101'"_sql), building);
}

DB_TEST_F(Reception, a_known_customer_is_recognised_and_gets_a_further_visit) {
    const QString known = add_customer("张三", {{"fds_khbh", "000005"}, {"fds_sjhm", "139"}, {"fds_ywy", salesperson}});
    add_visit(known, "05", today);
    desk.open("w_xs_jdjl");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_khbh", "000005"}, {"fds_khmc", "李四"}});
    desk.click("保存");
    desk.see("客户编号输入重复，请检查！");
    desk.fill("dw_1", {{"fds_sjhm", "139"}});
    desk.answer("王芳的客户中已存在相同记录，是否继续？", Answer::no);
    EXPECT_TRUE(desk.grid("dw_1").get("fds_sjhm").is_blank());
    desk.press(Qt::Key_Escape);

    desk.click("cb_8");
    desk.fill("uo_2", "张");
    desk.click("查找");
    desk.click("确定");
    desk.fill("dw_5", {{"fds_sjxz", "看样板房"}});
    desk.click("保存");
    desk.see("请输入接待员！");
    desk.fill("dw_5", {{"fds_jdr", "王芳"}});
    desk.click("退出");
    desk.answer("要先保存数据吗？", Answer::yes);
    EXPECT_THAT(visits(), ElementsAre(known + "05", known + "06"));
    EXPECT_THAT(sqlca.texts("select fds_xgczy from tb_kh_khzlb"_sql), ElementsAre(super_user_code));
    EXPECT_EQ(desk.window(), nullptr);
}

DB_TEST_F(Reception, a_save_that_fails_at_any_step_stores_nothing_and_can_be_repeated) {
    sit_down(salesperson);
    desk.open("w_xs_jdjl");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_khmc", "张三"}});
    desk.fill("dw_5", {{"fds_sjxz", "看样板房"}});
    for (const QString table : {"tb_kh_gmyxb", "tb_xs_lfmxb"}) {
        sqlca.execute("alter table {} rename to out_of_reach"_sql(Sql::table(table)));
        desk.click("保存");
        desk.see("数据存盘失败！");
        sqlca.execute("alter table out_of_reach rename to {}"_sql(Sql::table(table)));
        EXPECT_FALSE(sqlca.exists("select 1 from tb_kh_khzlb union all select 1 from tb_kh_gmyxb"_sql));
    }
    desk.click("保存");
    EXPECT_EQ(visits(), sqlca.texts("select fds_khbm || '01' from tb_kh_khzlb where fds_cjczy is not null"_sql));
    EXPECT_EQ(desk.grid("dw_4").row_count(), 1);
}

DB_TEST_F(Reception, proposes_the_number_after_the_highest_live_one_of_digits) {
    struct Case {
        std::vector<std::pair<QString, int>> numbers_and_deleted;
        QString proposed;
    };
    for (const Case& c : std::vector<Case>{{{}, "000001"},
                                           {{{"000123", 0}, {"A999", 0}}, "000124"},
                                           {{{"999999", 0}}, "1000000"},
                                           {{{"000200", 1}, {"000007", 0}}, "000008"},
                                           {{{"1A", 0}, {"000009", 0}}, "000010"},
                                           {{{"12345678", 0}, {"9", 0}}, "12345679"}}) {
        sqlca.execute("delete from tb_kh_khzlb"_sql);
        for (const auto& [number, deleted] : c.numbers_and_deleted)
            add_customer("张三", {{"fds_khbh", number}, {"fdb_scbs", deleted}});
        EXPECT_EQ(f_getkhbh(), c.proposed) << c.proposed.toStdString();
    }
    desk.open("w_xs_jdjl");
    desk.click("新增");
    EXPECT_EQ(desk.grid("dw_1").get("fds_khbh"), "12345679");
}

// The customers on file have no salesperson, so that only the check before the save asks.
DB_TEST_F(Reception, the_save_check_asks_and_refuses_in_its_order) {
    sit_down(salesperson);
    const QString known = add_customer("张三", {{"fds_ywy", ""}, {"fds_lxdh", "8801"}, {"fds_zjh", "ID1"}}),
                  gone = add_customer("李四", {{"fds_ywy", ""},
                                               {"fds_khbh", "000777"},
                                               {"fds_lxdh", "8802"},
                                               {"fds_zjh", "ID2"},
                                               {"fdb_scbs", 1}});
    struct Case {
        QString number, name, phone, identity;
        std::vector<std::pair<QString, Answer>> asked;
        QString refusal;
    };
    const auto yes = Answer::yes, no = Answer::no;
    desk.open("w_xs_jdjl");
    for (const Case& c : std::vector<Case>{
             {"000777", "王五", "8802", "ID2", {}, {}},
             {"", "赵六", " 8801 ", "", {{"联系电话重复，是否继续？", yes}}, {}},
             {"", " 张三 ", "", "", {{"客户姓名重复，是否继续？", yes}}, {}},
             {"",
              "张三",
              "8801",
              "",
              {{"客户姓名重复，是否继续？", yes}, {"客户姓名与联系电话重复，是否继续？", no}},
              {}},
             {"", "张三", "", "ID1", {{"客户姓名重复，是否继续？", no}}, {}},
             {"", "孙七", "8801", "ID1", {{"联系电话重复，是否继续？", yes}, {"证件号重复，是否继续？", no}}, {}},
             {"   ", "周八", "", "", {}, "请输入客户编号！"},
             {" 000001 ", "吴九", "", "", {}, "客户编号输入重复，请检查！"},
             {"", "  ", "", "", {}, "请输入客户名称"}}) {
        desk.click("新增");
        if (desk.grid("dw_1").get("fds_khbh") != Value("000002"))
            ADD_FAILURE() << "the proposal is " << desk.grid("dw_1").get("fds_khbh").text().toStdString();
        desk.fill("dw_5", {{"fds_sjxz", "看样板房"}});
        // What matches the customer on file is asked about as it is typed, before the save asks in its own words.
        for (const auto& [column, typed, on_file] :
             {std::tuple{"fds_lxdh", c.phone, "8801"}, std::tuple{"fds_zjh", c.identity, "ID1"},
              std::tuple{"fds_khmc", c.name, "张三"}}) {
            desk.fill("dw_1", {{column, typed}});
            if (typed.trimmed() == on_file)
                desk.answer("的客户中已存在相同记录，是否继续？", yes);
        }
        if (c.name.trimmed().isEmpty())
            desk.see(c.refusal); // also as the field is left
        if (!c.number.isEmpty())
            desk.fill("dw_1", {{"fds_khbh", c.number}});
        if (!c.number.isEmpty() && c.number.trimmed().isEmpty())
            desk.see(c.refusal);
        desk.click("保存");
        for (const auto& [question, answer] : c.asked)
            desk.answer(question, answer);
        const bool stored = c.refusal.isEmpty() && (c.asked.empty() || c.asked.back().second == yes);
        if (!c.refusal.isEmpty())
            desk.see(c.refusal);
        EXPECT_EQ(visits().size(), stored ? 1 : 0) << c.name.toStdString();
        if (!stored) {
            // So that the cursor may leave the field.
            if (c.name.trimmed().isEmpty())
                desk.fill("dw_1", {{"fds_khmc", "某"}});
            else if (!c.number.isEmpty() && c.number.trimmed().isEmpty())
                desk.fill("dw_1", {{"fds_khbh", "000099"}});
            desk.click("新增");
            desk.answer(unsaved, Answer::no);
        }
        sqlca.execute("delete from tb_xs_lfmxb"_sql);
        sqlca.execute("delete from tb_kh_gmyxb"_sql);
        sqlca.execute("delete from tb_kh_khzlb where fds_khbm not in (?, ?)"_sql(known, gone));
    }
}

// What another desk does to the customer between the start of a reception and its save.
DB_TEST_F(Reception, a_customer_changed_at_another_desk_meanwhile_is_not_overwritten) {
    sit_down(salesperson);
    desk.open("w_xs_jdjl");
    desk.click("新增");
    EXPECT_EQ(desk.grid("dw_1").get("fds_khbh"), "000001");
    desk.fill("dw_1", {{"fds_khmc", "张三"}});
    desk.fill("dw_5", {{"fds_sjxz", "看样板房"}});
    const QString other = add_customer("李四", {{"fds_ywy", ""}}); // given the number 000001 meanwhile
    desk.click("保存");
    desk.see("客户编号输入重复，请检查！");
    EXPECT_TRUE(visits().isEmpty());
    desk.fill("dw_1", {{"fds_khbh", "000002"}});
    desk.click("保存");
    const QString mine = sqlca.value("select fds_khbm from tb_kh_khzlb where fds_khmc = '张三'"_sql).text();
    EXPECT_EQ(mine, "00000002");
    EXPECT_THAT(visits(), ElementsAre(mine + "01"));

    // He buys at another desk while his next visit is entered here.
    desk.click("修改");
    desk.fill("dw_1", {{"fds_lxdh", "8801"}});
    add_sale(mine, unit(1));
    desk.click("保存");
    const auto row = sqlca.row("select fds_zt, fds_lxdh from tb_kh_khzlb where fds_khbm = ?"_sql(mine));
    EXPECT_EQ(row->values(), (Values{customer_state::buyer, "8801"}));
    EXPECT_THAT(visits(), ElementsAre(mine + "01"));
    EXPECT_EQ(sqlca.value("select fds_khmc from tb_kh_khzlb where fds_khbm = ?"_sql(other)), "李四");
}

DB_TEST_F(Reception, the_search_covers_its_last_day_and_delete_takes_the_visit_on_screen) {
    const QString first = add_customer("张三"), second = add_customer("李四");
    add_visit(first, "01", DateTime(today.date().addDays(-3)));
    add_visit(first, "02", DateTime(today.date(), QTime(10, 0)));
    add_visit(second, "01", DateTime(today.date().addDays(-1)));
    add_visit(second, "02", DateTime(today.date().addDays(1)));
    desk.open("w_xs_jdjl");
    desk.click("查找");
    EXPECT_THAT(desk.column("dw_4", "fds_khmc"), ElementsAre("张三", "李四", "张三"));

    desk.click("修改");
    desk.fill("dw_1", {{"fds_lxdh", "8801"}});
    desk.select("dw_4", 2);
    desk.answer(unsaved, Answer::no);
    EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), "李四");
    EXPECT_TRUE(desk.grid("dw_1").is_read_only());

    desk.run([&list = desk.grid("dw_4")] { list.set_current(3); });
    desk.click("删除");
    desk.answer("您确认要删除该客户的此条的接待记录吗？", Answer::yes);
    EXPECT_THAT(visits(), ElementsAre(first + "01", first + "02", second + "02"));
    EXPECT_THAT(desk.column("dw_4", "fds_khmc"), ElementsAre("张三", "张三"));
    EXPECT_NE(desk.shown("dw_1", "fds_lxdh"), "8801");
}

DB_TEST_F(Reception, a_restricted_clerk_finds_only_the_visits_he_entered) {
    const QString clerk = add_operator("Q1", "前台", with_groups({"0201"})), code = add_customer();
    sqlca.execute("update tb_gy_czyb set fdb_ckqx = 1 where fds_czybm = ?"_sql(clerk));
    add_visit(code, "01", today, salesperson);
    add_visit(code, "02", today, clerk);
    sit_down(clerk);
    desk.open("w_xs_jdjl");
    desk.click("查找");
    EXPECT_THAT(desk.column("dw_4", "tb_xs_lfmxb_fds_bm"), ElementsAre(code + "02"));
    desk.click("其他联系人");
    desk.see("你没有此项操作权限，请与系统管理员联系！");
}

DB_TEST_F(Reception, the_history_corrects_past_visits) {
    const QString code = add_customer();
    add_visit(code, "01", today);
    add_visit(code, "02", today);
    add_visit(add_customer("李四"), "01", today);
    desk.open("w_xs_jdjl_ls", CustomerRecordRequest{.customer = code, .customer_name = "张三"});
    EXPECT_EQ(desk.grid("dw_1").row_count(), 2);
    desk.select("dw_1", 2);
    desk.fill("dw_1", {{"fds_rsfs", "来人"}});
    desk.click("退出");
    desk.answer("数据已经发生改变你要保存吗？", Answer::yes);
    EXPECT_THAT(sqlca.texts("select fds_rsfs from tb_xs_lfmxb order by fds_bm"_sql),
                ElementsAre("来电", "来人", "来电"));
}

DB_TEST_F(Reception, the_history_shows_every_visit_of_the_customer_and_only_his) {
    const QString code = add_customer();
    for (const auto& [serial, day] :
         {std::pair{"01", QDate(2026, 3, 5)}, {"02", QDate(2026, 1, 2)}, {"03", QDate(2026, 2, 3)}})
        add_visit(code, serial, DateTime(day, QTime(10, 30)));
    add_visit(add_customer("李四"), "01", today);
    desk.open("w_xs_jdjl_ls", CustomerRecordRequest{.customer = code, .customer_name = "张三"});
    EXPECT_EQ(desk.text("st_khmc"), "客户名称：张三");
    const std::pair<const char*, QStringList> shown[] = {
        {"fdd_jdrq", {"2026-01-02", "2026-02-03", "2026-03-05"}},
        {"fds_jdr", {"王芳", "王芳", "王芳"}},
        {"fds_rsfs", {"来电", "来电", "来电"}},
        {"fds_sjxz", {"看样板房", "看样板房", "看样板房"}},
    };
    for (const auto& [column, texts] : shown)
        EXPECT_EQ(desk.column("dw_1", column), texts) << column;
}

DB_TEST_F(Reception, the_history_saves_nothing_while_a_visit_lacks_its_receptionist) {
    gs_xmbm = "";
    const QString code = add_customer();
    for (const char* serial : {"01", "02", "03"})
        add_visit(code, serial, today);
    desk.open("w_xs_jdjl_ls", CustomerRecordRequest{.customer = code, .customer_name = "张三"});
    desk.select("dw_1", 3);
    desk.fill("dw_1", {{"fds_jdr", ""}});
    desk.select("dw_1", 1);
    desk.click("确定");
    desk.see("请输入接待员！");
    EXPECT_EQ(desk.grid("dw_1").current_column(), "fds_jdr");
    EXPECT_EQ(desk.grid("dw_1").current_row(), 1);
    EXPECT_EQ(sqlca.texts("select fds_jdr from tb_xs_lfmxb order by fds_bm"_sql),
              (QStringList{salesperson, salesperson, salesperson}));
    EXPECT_EQ(desk.window_class(), "w_xs_jdjl_ls");
}

DB_TEST_F(Reception, the_register_lists_the_visits_of_live_customers) {
    const QString code = add_customer();
    add_visit(code, "01", today);
    add_visit(code, "02", today);
    add_visit(add_customer("李四", {{"fdb_scbs", 1}}), "01", today);
    desk.open("w_xs_jdjl");
    desk.click("报表");
    desk.click("浏览");
    desk.click("刷新");
    EXPECT_THAT(desk.column("dw_1", "fds_khmc"), ElementsAre("张三", "张三"));
}

} // namespace
