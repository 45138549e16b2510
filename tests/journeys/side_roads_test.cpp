// Where one module leads into another, off the main road.
#include "sales/chart/chart_canvas.h"
#include "shell/frame/modules.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QStatusBar>

namespace {

using testing::HasSubstr;

class SideRoads : public SalesOffice {
protected:
    void filter_by_name(const QString& name) {
        desk.click("筛选");
        desk.fill("dw_where", {{"column1", "客户名称"}, {"operator", "含有"}, {"value", name}});
        desk.click("确定");
    }

    // The title of the page that F1 shows.
    QString help_page() {
        desk.press(Qt::Key_F1);
        const QString title = desk.control<QListWidget>("lb_contents").currentItem()->text();
        desk.close();
        return title;
    }
};

DB_TEST_F(SideRoads, a_known_customer_buys_pays_and_hands_the_sale_on_in_the_sale_window) {
    add_customer("张三");
    sqlca.update("tb_gy_xtcsb", {{"fds_sjdy", "0"}}, {});
    log_in();
    desk.menu({"销售管理", "销售登记"});
    desk.click("新增");
    desk.click("cb_kh");
    desk.type("张");
    desk.press(Qt::Key_Return);
    desk.double_click("dw_1", 1);
    desk.click("cb_fjh");
    desk.fill("ddlb_2", "滨江花园");
    desk.fill("ddlb_3", "1号楼");
    desk.double_click("dw_1", 2);
    desk.fill("dw_3", {{"fds_fsbm", "按揭"}, {"fds_xsybm", "王芳"}});
    desk.click("保存");

    desk.double_click("dw_5", 1);
    desk.click("财务收款");
    desk.fill("uo_1", "A001");
    desk.click("保存");
    desk.see("收据保存成功！");
    desk.click("打印");
    desk.click("退出");
    EXPECT_THAT(Pdf(desk.printed().last()).text().toStdString(), HasSubstr("叁拾陆万元整"));
    EXPECT_THAT(desk.grid("dw_5").column_values("fdn_yfje"), ElementsAre(360'000, 0));

    desk.click("客户更名");
    desk.fill("dw_1", {{"fds_khmc", "李四"}});
    desk.click("确定");
    EXPECT_THAT(desk.column("dw_1", "tb_kh_khzlb_fds_khmc"), ElementsAre("李四"));
    EXPECT_EQ(desk.shown("dw_2", "fds_khmc"), "李四");
    EXPECT_THAT(desk.grid("dw_5").column_values("fdn_yfje"), ElementsAre(360'000, 0));
    expect_invariants();
}

DB_TEST_F(SideRoads, a_filtered_list_shows_the_deal_that_is_left_and_a_search_says_what_is_hidden) {
    for (int i = 0; const char* name : {"张三", "李四"}) {
        const QString customer = add_customer(name);
        add_sale(customer, unit(++i));
        add_reservation(customer, unit(i + 4), {{"fdn_ydje", 15'000 + 5'000 * i}});
    }
    const struct {
        QStringList menu;
        QString list, details, column, of_the_second;
    } sheets[]{
        {{"销售管理", "销售登记"}, "dw_1", "dw_3", "fds_fjh", "1-102"},
        {{"销售管理", "预约登记"}, "dw_6", "dw_2", "fds_fjh", "1-302"},
        {{"财务管理", "财务收款"}, "dw_1", "dw_2", "fdn_ysje", "25,000.00"},
    };
    log_in();
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.menu.last().toStdString());
        desk.menu(sheet.menu);
        // Its Alt+F is also that of a menu.
        desk.press(Qt::Key_F, Qt::AltModifier);
        filter_by_name("李");
        EXPECT_EQ(desk.grid(sheet.list).row_count(), 1);
        EXPECT_EQ(desk.shown(sheet.details, sheet.column), sheet.of_the_second);
        desk.click("查找");
        EXPECT_THAT(find_window("w_frame")->findChild<QStatusBar*>()->currentMessage().toStdString(),
                    HasSubstr("另有 1 条"));
    }
}

DB_TEST_F(SideRoads, the_chart_leads_to_the_quotation_the_plans_and_the_search) {
    log_in("XS01");
    desk.menu({"销售管理", "销控查询"});
    desk.fill("ddlb_3", "1号楼");
    const auto choose = [this](const QString& entry) {
        const auto& chart = desk.control<ChartCanvas>("dw_1");
        desk.run([&] {
            const QPoint at = chart.rect_of(0).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, chart.viewport()->mapToGlobal(at), Qt::RightButton,
                              Qt::RightButton, {});
            QApplication::sendEvent(chart.viewport(), &press);
        });
        desk.choose(entry);
    };
    choose("房价计算单");
    EXPECT_EQ(desk.window_class(), "w_xs_fcsjb");
    desk.close();
    for (const char* plan : {"房间户型图", "项目平面图", "大楼平面图"}) {
        choose(plan);
        EXPECT_EQ(desk.window_class(), "w_zl_tpwh");
        desk.close();
    }
    choose("待售房源检索");
    desk.click("查找");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 8);
}

TEST_F(SideRoads, f1_explains_every_module_and_the_dialogs_that_it_opens) {
    log_in();
    const QString general = help_page();
    for (const ModuleMenu& menu : module_menus()) {
        for (const MenuItem& item : menu.items) {
            if (!has_window_class(item.window))
                continue;
            desk.run([&] { open_item(item); });
            ASSERT_EQ(desk.window_class(), item.window);
            EXPECT_NE(help_page(), general) << item.window.toStdString();
            desk.close();
        }
    }

    desk.menu({"销售管理", "销售登记"});
    desk.click("新增");
    desk.click("cb_kh");
    EXPECT_NE(help_page(), general);
}

} // namespace
