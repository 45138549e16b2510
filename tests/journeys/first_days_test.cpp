// What a new office meets at its desks in its first days.
#include "framework/parameters.h"
#include "framework/report_list.h"
#include "functions/server.h"
#include "platform/files/table.h"
#include "samples/whole_office.h"
#include "support/office/sales_office.h"

#include <QFileInfo>
#include <QMdiArea>
#include <QTabBar>

namespace {

class FirstDays : public SalesOffice {
protected:
    // The cashier opens the entry of a receipt of 1,000 on the first line of the buyer's sale.
    void enter_receipt_of(const QString& buyer) {
        desk.menu({"财务管理", "财务收款"});
        desk.click("销售");
        desk.fill("uo_5", buyer);
        desk.click("查找");
        desk.select("dw_2", 1, "fdn_bcfkje");
        desk.fill("dw_2", {{"fdn_bcfkje", "1000"}});
        desk.click("收据收款");
    }
};

// A building's rooms come floor by floor, in the order of their numbers.
DB_TEST_F(FirstDays, reports_list_the_rooms_of_a_building_floor_by_floor) {
    for (const int floor : {10, 2, 11}) {
        const QString room = sample::add_unit(building, {.area = 100, .code = type_a}, {.floor = floor, .place = 3},
                                              {{"fds_dyhm", "1"}});
        add_sale(add_customer(), room,
                 {.type = sale_type::contracted, .more = {{"fds_hth", QString("HT%1").arg(floor)}}});
    }
    const QStringList in_order{"1-203", "1-1003", "1-1103"};
    log_in();
    for (const char* report : {"销售登记表", "签约明细表"}) {
        SCOPED_TRACE(report);
        desk.open("w_rept_bbll", ReportListRequest{.category = "销售管理"});
        desk.select("dw_1", desk.column("dw_1", "fds_bbmc").indexOf(report) + 1);
        desk.click("浏览");
        desk.click("刷新");
        EXPECT_EQ(desk.column("dw_1", "fds_fjh"), in_order);
        while (desk.window_class() != "w_frame")
            desk.close();
    }
    // The sold units' data for other programs.
    DataStore exported("d_xt_xssjdc");
    exported.retrieve();
    QStringList rooms;
    for (const Value& room : exported.column_values("fds_fjh"))
        rooms << room.text();
    EXPECT_EQ(rooms, in_order);
}

// A report exports its totals as it shows them, at their columns' places.
DB_TEST_F(FirstDays, a_report_exports_its_totals_to_the_cent) {
    // 2,260,000 over 220 m².
    add_sale(add_customer("张三"), unit(1));
    add_sale(add_customer("李四"), unit(4));
    log_in();
    desk.menu({"统计报表", "销售报表"});
    desk.select("dw_1", desk.column("dw_1", "fds_bbmc").indexOf("销售登记表") + 1);
    desk.click("浏览");
    desk.click("刷新");
    const QString path = desk.file("sales.xls");
    desk.will_choose_file(path);
    desk.click("导出");
    desk.read_box();

    const std::vector<Values> sheet = read_workbook(path);
    // Below the report's title and conditions.
    const Values& headings = *std::ranges::find_if(sheet, [](const Values& row) { return row.at(0) == "项目名称"; });
    const Values& totals = sheet.back();
    ASSERT_EQ(totals.at(0), "合计");
    const auto total_of = [&](const QString& heading) {
        return totals.at(std::ranges::find(headings, Value(heading)) - headings.begin());
    };
    EXPECT_EQ(total_of("定价单价"), Value(Decimal::scaled(1027273, 2)));
    EXPECT_EQ(total_of("销售单价"), Value(Decimal::scaled(1027273, 2)));
    EXPECT_EQ(total_of("定价总价"), Value(Decimal(2'260'000)));
    EXPECT_EQ(total_of("销售面积"), Value(Decimal(220)));
}

// Every window that saves a file offers its own name, whatever sheet lies behind it, a report the name that heads it
// rather than its window's title, 销售登记报表, and a receipt its number.
DB_TEST_F(FirstDays, a_file_is_offered_the_name_of_the_window_that_saves_it) {
    add_sale(add_customer("张三"), unit(1));
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    log_in();
    desk.menu({"系统管理", "用户权限"});
    desk.menu({"统计报表", "销售报表"});
    desk.select("dw_1", desk.column("dw_1", "fds_bbmc").indexOf("销售登记表") + 1);
    desk.click("浏览");
    desk.click("刷新");
    desk.click("导出");
    EXPECT_EQ(QFileInfo(desk.offered_files().last()).fileName(), "销售登记表_" + today + ".xls");
    desk.click("打印");
    desk.fill("cbx_print_to_file", "1");
    desk.will_choose_file(desk.file("sales.pdf"));
    desk.click("确定");
    desk.see("文件已保存为：\n" + QDir::toNativeSeparators(desk.file("sales.pdf")));
    EXPECT_EQ(QFileInfo(desk.offered_files().last()).fileName(), "销售登记表_" + today + ".pdf");
    while (desk.window_class() != "w_frame")
        desk.close();

    log_in("CW01");
    enter_receipt_of("张三");
    const auto offered = [this] {
        QString name;
        desk.run([&] { name = offered_file_name(); });
        return name;
    };
    EXPECT_EQ(offered(), "收款录入_" + today);
    desk.click("保存");
    desk.see("收据保存成功！");
    EXPECT_EQ(offered(), "收款录入_0000001");
    desk.click("退出");
    EXPECT_EQ(offered(), "财务收款_" + today);
    desk.click("收据查看");
    EXPECT_EQ(offered(), "票据打印_0000001");
}

// The sample office's staff see the business reminder when the program starts, as a new office's do.
class SampleDesks : public Office {};

DB_TEST_F(SampleDesks, every_operator_of_the_sample_sees_the_reminder) {
    sqlca.execute("delete from tb_gy_czyb"_sql);
    sqlca.execute("delete from tb_gy_xtcsb"_sql);
    sample::make_office(24);
    EXPECT_EQ(sqlca.value("select count(*) from tb_gy_czyb where fdb_ckts = 1"_sql),
              sqlca.value("select count(*) from tb_gy_czyb"_sql));
    log_in("XS01");
    EXPECT_EQ(desk.window_class(), "w_qkcs");
}

// What the frame shows in front: the sheet at work, whatever dialogs and lists open and close over it.
QString front_page() {
    const auto* tabs = find_window("w_frame")->findChild<QMdiArea*>()->findChild<QTabBar*>();
    return tabs->tabText(tabs->currentIndex());
}

DB_TEST_F(FirstDays, the_sheet_at_work_stays_in_front) {
    add_sale(add_customer("张三"), unit(1));
    log_in("CW01");
    enter_receipt_of("张三");
    desk.click("保存");
    desk.see("收据保存成功！");
    desk.click("打印");
    desk.click("退出");
    EXPECT_EQ(front_page(), "财务收款");

    desk.menu({"系统", "关闭所有窗口"});
    log_in("XS01");
    desk.menu({"销售管理", "销售登记"});
    desk.click("新增");
    pick_unit("1-102");
    desk.fill("dw_3", {{"fds_fsbm", "按揭"}});
    EXPECT_EQ(front_page(), "销售登记");
    // The control with the cursor goes while another program has the keyboard, as a field's editor goes once the
    // field is left; Qt then hands the cursor, as the desk comes back, to the first control that takes it in the frame.
    desk.run([] {
        QWidget* frame = find_window("w_frame");
        QWidget elsewhere;
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        frame->focusWidget()->hide();
        QApplication::setActiveWindow(frame);
    });
    EXPECT_EQ(front_page(), "销售登记");
    desk.fill("dw_3", {{"fds_xsybm", "王芳"}});
    EXPECT_EQ(front_page(), "销售登记");
}

// Told at 修改 that another desk audited the sale, the salesperson sees it as it is stored, also where another page was
// opened after it: the box that told him has just given the keyboard back, and the page in front is read again.
DB_TEST_F(FirstDays, what_another_desk_stored_is_shown_on_the_page_in_front) {
    add_sale(add_customer("张三"), unit(1));
    log_in();
    desk.menu({"销售管理", "销售登记"});
    desk.click("查找");
    desk.menu({"销售管理", "预约登记"});
    desk.menu({"销售管理", "销售登记"});
    ASSERT_EQ(front_page(), "销售登记");
    sqlca.update("tb_xs_xsdjb", {{"fdb_shbz", 1}}, {});
    desk.click("修改");
    desk.see("该记录已被其他用户修改或删除，请刷新后重试。");
    EXPECT_EQ(desk.grid("dw_3").get("fdb_shbz"), 1);
}

// A window asks on closing only about what is not saved: after a save, 退出 closes it.
DB_TEST_F(FirstDays, a_window_that_has_saved_closes_without_a_question) {
    add_offer();
    add_sale(add_customer("张三"), unit(1), {.type = sale_type::ordered});
    sqlca.update("tb_gy_xtcsb", {{"fds_hthgz", "0"}}, {});
    const struct {
        QString window;
        std::function<void()> open, enter;
        // Where 退出 leads.
        QString back_to;
    } windows[] = {
        {"w_kh_jfhdlr", [this] { desk.open("w_kh_jfhdlr", QString("B000000900")); },
         [this] {
             for (int redemptions = 0; redemptions < 2; ++redemptions) {
                 desk.click("新增");
                 desk.fill("dw_1", {{"fds_hdbm", "春节换购"}});
             }
         }},
        {"w_zl_fhsc", [this] { desk.open("w_zl_fhsc", project); },
         [this] {
             desk.click("新增");
             desk.fill("dw_2", {{"fds_fcdl", "2"}, {"fds_fclc", "1"}, {"fds_fcfh", "01-02"}});
             desk.fill("dw_1", {{"fds_gzmc", "塔楼"}});
         }},
        // Its number is proposed as it opens.
        {"w_xs_htdy",
         [this] {
             desk.open("w_xs_xsdj");
             desk.click("查找");
             desk.click("购房合同");
         },
         [] {}, "w_xs_xsdj"},
    };
    for (const auto& one : windows) {
        SCOPED_TRACE(one.window.toStdString());
        one.open();
        ASSERT_EQ(desk.window_class(), one.window);
        one.enter();
        desk.click("保存");
        desk.click("退出");
        EXPECT_EQ(desk.read_box(), "");
        EXPECT_EQ(desk.window_class(), one.back_to);
    }
}

} // namespace
