#include "auxiliary/media/media.h"
#include "functions/globals.h"
#include "functions/rights.h"
#include "support/office/sales_office.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class Media : public SalesOffice {
protected:
    static void add_medium(const QString& code, const QString& name, const QString& type = "033001") {
        sqlca.execute(R"(
            insert into tb_gg_mtda (fds_mtbm, fds_mtbh, fds_mtlx, fds_mtmc, fds_ywdbm) values (?, ?, ?, ?, ?)
        )"_sql(code, code, type, name, code.left(3)));
    }
};

DB_TEST_F(Media, the_entry_dialog_stores_a_medium_under_the_next_code_of_the_site_and_hands_it_back) {
    add_medium(gs_ywdbm + "00009", "晚报");
    add_medium("00200012", "电视台", "033002");
    desk.open("w_fz_mtgl_lr", QString("033001"));
    EXPECT_EQ(desk.grid("dw_1").get("fds_mtbh"), gs_ywdbm + "00010");
    desk.fill("dw_1", {{"fds_mtmc", "晚报"}});
    desk.click("确定(&O)");
    desk.see("该类型中媒体名称不能重复，请检查！");
    desk.fill("dw_1", {{"fds_mtmc", "日报"}, {"fds_lxr", "刘明"}});
    desk.click("确定(&O)");
    EXPECT_EQ(desk.result(), gs_ywdbm + "00010");
    EXPECT_EQ(sqlca.value("select fds_mtmc from tb_gg_mtda where fds_mtbm = ?"_sql(gs_ywdbm + "00010")), "日报");

    desk.open("w_fz_mtgl_lr", QString("033001"));
    desk.click("退出(&E)");
    EXPECT_EQ(desk.result(), "");
}

// A medium whose commit went unanswered and was kept is told as saved as the dialog is left, and the dialog closes
// without asking, with the medium as after its save; the next opens with the number after that one.
DB_TEST_F(Media, a_number_drawn_after_a_medium_found_kept_follows_it) {
    desk.open("w_fz_mtgl_lr", QString("033001"));
    desk.fill("dw_1", {{"fds_mtmc", "日报"}});
    sqlca.doubt_next_commit();
    desk.click("确定(&O)");
    EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
    desk.click("退出(&E)");
    EXPECT_EQ(desk.read_box(), "数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。");
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_EQ(desk.result(), gs_ywdbm + "00001");
    desk.open("w_fz_mtgl_lr", QString("033001"));
    EXPECT_EQ(desk.grid("dw_1").get("fds_mtbh"), gs_ywdbm + "00002");
    desk.fill("dw_1", {{"fds_mtmc", "晚报"}});
    desk.click("确定(&O)");
    EXPECT_EQ(sqlca.texts("select fds_mtmc from tb_gg_mtda order by fds_mtbm"_sql), (QStringList{"日报", "晚报"}));
}

// Yes to the exit question saves as 确定 does: a refused medium keeps the dialog open, a stored one closes it once.
DB_TEST_F(Media, the_entry_dialogs_exit_question_saves_as_ok_does) {
    desk.open("w_fz_mtgl_lr", QString("033001"));
    desk.fill("dw_1", {{"fds_lxr", "刘明"}});
    desk.click("退出(&E)");
    desk.answer("有数据尚未保存，你需要保存吗？", Answer::yes);
    desk.see("请输入媒体名称！");
    EXPECT_EQ(desk.window_class(), "w_fz_mtgl_lr");
    desk.fill("dw_1", {{"fds_mtmc", "日报"}});
    desk.click("退出(&E)");
    desk.answer("有数据尚未保存，你需要保存吗？", Answer::yes);
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_EQ(desk.result(), gs_ywdbm + "00001");
    EXPECT_EQ(sqlca.value("select count(*) from tb_gg_mtda"_sql), 1);
}

DB_TEST_F(Media, a_medium_that_an_advert_names_stays) {
    add_medium(gs_ywdbm + "00001", "晚报");
    add_medium(gs_ywdbm + "00002", "日报");
    sqlca.execute(
        "insert into tb_zl_ggxxb (fds_ggbm, fds_ggmc, fds_mtlx, fds_mtmc, fds_xmbm) values (?, ?, ?, ?, ?)"_sql(
            project + "01", "开盘广告", "033001", gs_ywdbm + "00001", project));
    desk.open("w_fz_mtgl");
    desk.fill("uo_2", " 报 ");
    desk.click("查找(&F)");
    EXPECT_EQ(desk.column("dw_2", "fds_mtmc"), (QStringList{"晚报", "日报"}));
    desk.select("dw_2", 1);
    desk.click("删除");
    desk.answer("真的要删除吗?", Answer::yes);
    desk.see("已有广告使用该媒体，不能删除！");
    desk.select("dw_2", 2);
    desk.click("删除");
    desk.answer("真的要删除吗?", Answer::yes);
    EXPECT_EQ(desk.column("dw_2", "fds_mtmc"), QStringList{"晚报"});
    EXPECT_EQ(sqlca.value("select count(*) from tb_gg_mtda"_sql), 1);
}

// A medium saved after another shows in the form and is current in the list, and ↑ and ↓ there show each in the form.
DB_TEST_F(Media, the_form_shows_the_medium_saved_and_then_the_one_that_the_list_is_moved_to) {
    desk.open("w_fz_mtgl");
    for (const char* name : {"日报", "晚报"}) {
        desk.click("新增");
        desk.fill("dw_1", {{"fds_mtlx", "033001"}, {"fds_mtmc", name}});
        desk.click("保存");
        EXPECT_EQ(desk.grid("dw_1").get("fds_mtmc"), name);
        EXPECT_EQ(desk.shown("dw_2", "fds_mtmc"), name);
    }
    EXPECT_EQ(desk.focused(), "dw_2");
    desk.press(Qt::Key_Up);
    EXPECT_EQ(desk.grid("dw_1").get("fds_mtmc"), "日报");
    desk.press(Qt::Key_Down);
    EXPECT_EQ(desk.grid("dw_1").get("fds_mtmc"), "晚报");
}

DB_TEST_F(Media, a_write_that_fails_says_so_under_its_own_title_and_keeps_the_medium_on_the_screen) {
    struct Case {
        const char* window;
        std::function<void()> enter;
        const char* save;
    };
    const Case cases[] = {
        {"w_fz_mtgl",
         [this] {
             desk.click("新增");
             desk.fill("dw_1", {{"fds_mtlx", "033001"}, {"fds_mtmc", "日报"}});
         },
         "保存"},
        {"w_fz_mtgl_lr",
         [this] {
             desk.fill("dw_1", {{"fds_mtmc", "日报"}});
         },
         "确定(&O)"},
    };
    for (const Case& one : cases) {
        if (one.window == QString("w_fz_mtgl_lr"))
            desk.open(one.window, QString("033001"));
        else
            desk.open(one.window);
        one.enter();
        sqlca.fail_statement(2);
        desk.click(one.save);
        const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box) << one.window;
        EXPECT_EQ(box->windowTitle(), "信息提示") << one.window;
        desk.see("数据保存失败!");
        EXPECT_EQ(desk.window_class(), one.window);
        EXPECT_EQ(desk.grid("dw_1").get("fds_mtmc"), "日报") << one.window;
        EXPECT_EQ(sqlca.value("select count(*) from tb_gg_mtda"_sql), 0) << one.window;
        desk.close();
        desk.answer("有数据尚未保存，你需要保存吗？", Answer::no);
    }
}

// 广告管理's 新增媒体 and the dialog's 确定 ask the right of 媒体管理's 新增.
DB_TEST_F(Media, a_medium_is_added_from_an_advert_only_with_the_right_to_add_media) {
    const QString clerk = add_operator("QH01", "孙丽", {"05", "0502", "050201", "050202", "0504"});
    sample::grant_project(clerk, project);
    sit_down(clerk);
    desk.open("w_fz_gggl");
    desk.select("tv_1", {"滨江花园"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_mtlx", "033001"}, {"fds_mtmc", "新增媒体"}});
    desk.see(no_right_text);
    EXPECT_EQ(desk.window_class(), "w_fz_gggl");
    desk.close();

    desk.open("w_fz_mtgl_lr", QString("033001"));
    desk.fill("dw_1", {{"fds_mtmc", "日报"}});
    desk.click("确定(&O)");
    desk.see(no_right_text);
    EXPECT_EQ(desk.window_class(), "w_fz_mtgl_lr");
    EXPECT_EQ(sqlca.value("select count(*) from tb_gg_mtda"_sql), 0);

    // The right is asked at each 确定: granted meanwhile, the medium is stored.
    sqlca.insert("tb_gy_power", {{"fds_id", clerk + medium_adding_right()},
                                 {"fds_czybm", clerk},
                                 {"fds_mkid", medium_adding_right()},
                                 {"fdb_power", 1}});
    desk.click("确定(&O)");
    EXPECT_EQ(sqlca.value("select fds_mtmc from tb_gg_mtda"_sql), "日报");
}

} // namespace
