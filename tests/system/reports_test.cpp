#include "framework/report_list.h"
#include "framework/sheet.h"
#include "platform/db/watch.h"
#include "platform/files/file.h"
#include "platform/views/print/paper.h"
#include "platform/views/print/report_columns.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"
#include "system/reports/catalogue.h"
#include "system/reports/report_menus.h"
#include "system/reports/report_sheet.h"

#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>

using testing::Each;
using testing::HasSubstr;
using testing::Not;

namespace {

// The estate's units, entered within a period.
class w_test_report final : public woot_query {
public:
    explicit w_test_report(const ReportEntry& entry) : woot_query(entry, "试验") {
        set_conditions(Row{"录入日期：", days.editors(), stretch});
    }

private:
    QString refresh() override {
        f_setwhere(*report, days.condition("fdd_srsj"_sql));
        return days.caption("{录入}:");
    }

    DateRange days{"uo_4", "uo_5"};
};
REGISTER_WINDOW(w_test_report);

class Reports : public SalesOffice {
protected:
    Reports() {
        sqlca.execute("update tb_gy_xtcsb set fds_dybt = '安居{置业}'"_sql);
        sqlca.execute("delete from tb_gy_bbmc where fds_bbbm <> '000001'"_sql);
        sqlca.execute(R"(
            insert into tb_gy_bbmc (fds_bbbm, fds_bbmc, fds_flmc, fds_sjck, fds_scmk, fdn_dyfx, fdn_dysz)
            values ('000099', '房间表', '资料管理', 'd_test_report', 'w_other', 1, 11)
        )"_sql);
    }

    void open() {
        desk.open("w_test_report", ReportEntry{.code = "000099", .definition = "d_test_report", .name = "房间表"});
    }

    Pdf printed() {
        desk.click("打印");
        desk.click("确定");
        return Pdf(desk.printed().back());
    }

    static QStringList layout() {
        QStringList rows;
        for (const Record& row : sqlca.rows("select * from tb_gy_zdxz order by fdn_zdpx"_sql))
            rows << row["fds_zdsm"].text() + ' ' + row["fdb_xs"].text() + ' ' + row["fdn_zdcd"].text();
        return rows;
    }
};

DB_TEST_F(Reports, a_report_prints_under_its_title_and_period_on_its_paper) {
    sqlca.execute("update tb_zl_fczlb set fdd_srsj = ?"_sql(QDate(2025, 3, 1)));
    sqlca.execute("update tb_zl_fczlb set fdd_srsj = timestamp '2025-03-31 18:00:00' where fds_fcbm = ?"_sql(unit(2)));
    open();
    EXPECT_EQ(desk.grid("dw_1").row_count(), 0);
    desk.fill("uo_4", "2025-03-02");
    desk.click("刷新");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 1) << "a lone first day reads from that day on";

    desk.fill("uo_5", "2025-03-31");
    desk.click("刷新");
    desk.click("刷新");
    const Pdf page = printed();
    EXPECT_THAT(page.text().remove(' ').split('\n').first(2),
                ElementsAre("安居{置业}房间表", "{录入}:2025-03-02至2025-03-31"));
    EXPECT_EQ(page.text().count("录入"), 1);
    EXPECT_THAT(page.text().toStdString(), AllOf(HasSubstr("1-102"), Not(HasSubstr("1-101"))));
    EXPECT_EQ(page.page_size().toSize(), QSize(210, 148));

    desk.click("预览");
    EXPECT_TRUE(desk.grid("dw_1").is_preview());
    desk.click("预览");
    EXPECT_FALSE(desk.grid("dw_1").is_preview());
}

// A large office's report reads for a second or two in one statement, which tells nothing on the way: the bar stands
// over the report from the click, through every statement that 刷新 sends, and is gone once the rows are in.
DB_TEST_F(Reports, a_refresh_reads_under_a_bar_from_the_click) {
    open();
    Window* report = desk.window();
    const auto shown_bar = [report] {
        QStringList texts;
        for (const QProgressBar* bar : report->findChildren<QProgressBar*>())
            if (bar->isVisible())
                for (const QLabel* label : bar->parentWidget()->findChildren<QLabel*>())
                    texts << label->text();
        return texts.join(' ');
    };
    QStringList over_each_statement;
    db::watch.before = [&] { over_each_statement << shown_bar(); };
    const auto unwatched = qScopeGuard([] { db::watch.before = nullptr; });
    desk.click("刷新");
    db::watch.before = nullptr;
    EXPECT_THAT(over_each_statement, AllOf(Not(IsEmpty()), Each(QString("正在查询……"))));
    EXPECT_EQ(desk.grid("dw_1").row_count(), 8);
    QString after;
    desk.run([&] { after = shown_bar(); });
    EXPECT_EQ(after, "");
}

DB_TEST_F(Reports, chosen_fields_and_saved_widths_come_back_with_the_report) {
    sit_down(add_operator("A1", "无权限"));
    open();
    desk.click("刷新");
    desk.click("字段");
    desk.click("全清");
    desk.click("退出");
    EXPECT_THAT(layout(), IsEmpty());

    desk.run([&] { desk.grid("dw_1").column("fds_fjh").change([](ColumnDef& column) { column.width = 12.5; }); });
    desk.click("保存");
    desk.see("保存成功！");
    EXPECT_THAT(layout(), ElementsAre("房间no 1 1250", "面积建筑 1 0", "面积套内 0 0"));

    desk.click("字段");
    desk.select("dw_1", 2, "fds_zdsm");
    desk.select("dw_1", 3, "fdb_xs");
    desk.click("确定");
    desk.see("保存成功！");
    EXPECT_THAT(layout(), ElementsAre("房间no 1 1250", "面积建筑 0 0", "面积套内 1 0"));
    EXPECT_THAT(printed().text().toStdString(), AllOf(HasSubstr("704.0"), Not(HasSubstr("建筑"))));

    // A column that the report has lost since does no harm.
    sqlca.execute("insert into tb_gy_zdxz (fds_bbbm, fds_zdmc, fdb_xs) values ('000099', 'gone', 0)"_sql);
    desk.click("退出");
    open();
    const Definition& shown = desk.grid("dw_1").definition();
    EXPECT_EQ(shown.column(u"fds_fjh")->width, 12.5);
    EXPECT_TRUE(shown.column(u"fdn_jzmj")->hidden);
    EXPECT_FALSE(shown.column(u"fdn_tnmj")->hidden);

    desk.click("刷新");
    desk.click("字段");
    desk.click("全清");
    desk.click("确定");
    desk.see("保存成功！");
    EXPECT_EQ(printed().page_count(), 1);
}

DB_TEST_F(Reports, what_is_filtered_is_what_is_printed_and_exported) {
    open();
    desk.click("刷新");
    desk.click("筛选");
    desk.fill("dw_where", {{"column1", "面积_建筑"}, {"value", "120"}});
    desk.click("确定");
    const auto larger_units_only = AllOf(HasSubstr("1-402"), Not(HasSubstr("1-401")));
    EXPECT_THAT(printed().text().toStdString(), larger_units_only);
    desk.will_choose_file(desk.file("rooms.txt"));
    desk.click("导出");
    desk.read_box();
    EXPECT_THAT(read_file(desk.file("rooms.txt")).toStdString(), larger_units_only);
}

DB_TEST_F(Reports, the_list_holds_what_is_granted_to_the_operator_or_else_to_his_group) {
    const auto listed = [&](const QString& category, const QString& window = {}) {
        desk.open("w_rept_bbll", ReportListRequest{.category = category, .window = window});
        const QStringList codes = desk.column("dw_1", "fds_bbbm");
        desk.click("退出");
        return codes;
    };
    EXPECT_THAT(listed("资料管理"), ElementsAre("000001", "000099"));
    EXPECT_THAT(listed("资料管理", "w_other"), ElementsAre("000099"));
    EXPECT_THAT(listed("财务管理"), IsEmpty());

    const QString clerk = add_operator("A1", "文员");
    sit_down(clerk);
    EXPECT_THAT(listed("资料管理"), IsEmpty());
    sqlca.execute("insert into tb_gy_bbqxb values ('1', ?, '000001'), ('2', 'G1', '000099')"_sql(clerk));
    EXPECT_THAT(listed("资料管理"), ElementsAre("000001"));
    sqlca.execute("update tb_gy_czyb set fds_gzzbm = 'G1' where fds_czybm = ?"_sql(clerk));
    EXPECT_THAT(listed("资料管理"), ElementsAre("000099"));

    desk.open("w_rept_bbll", ReportListRequest{.category = "资料管理"});
    desk.click("浏览");
    EXPECT_EQ(desk.window_class(), "w_rept_bbll") << "no window shows this code";
}

DB_TEST_F(Reports, a_new_name_is_confirmed_only_when_it_is_stored) {
    desk.open("w_rept_bbmc", QString("000099"));
    EXPECT_EQ(desk.text("sle_1"), "房间表");
    desk.fill("sle_1", "  ");
    desk.click("确定");
    desk.fill("sle_1", QString(16, u'长'));
    desk.click("确定");
    desk.see("报表名称不能超过15个汉字！");
    desk.fill("sle_1", " 房源表 ");
    desk.click("确定");
    EXPECT_EQ(desk.result(), "确定");
    EXPECT_EQ(sqlca.value("select fds_bbmc from tb_gy_bbmc where fds_bbbm = '000099'"_sql), "房源表");

    desk.open("w_rept_bbmc", QString("000098"));
    desk.fill("sle_1", "房源表");
    desk.click("确定");
    desk.see("保存失败！报表目录中没有这张报表。");
    desk.close();
    EXPECT_EQ(desk.result(), "");
}

// A new name whose commit went unanswered, found kept at the next 确定, is confirmed as one that was answered is.
DB_TEST_F(Reports, a_new_name_found_kept_is_confirmed) {
    desk.open("w_rept_bbmc", QString("000099"));
    desk.fill("sle_1", "房源表");
    save_found_kept("确定", true);
    EXPECT_EQ(desk.window(), nullptr);
    EXPECT_EQ(desk.result(), "确定");
    EXPECT_EQ(sqlca.value("select fds_bbmc from tb_gy_bbmc where fds_bbbm = '000099'"_sql), "房源表");
}

DB_TEST_F(Reports, a_name_may_be_kept_or_shared_with_another_report) {
    const QString taken = sqlca.value("select fds_bbmc from tb_gy_bbmc where fds_bbbm = '000001'"_sql).text();
    ASSERT_FALSE(taken.isEmpty());
    for (const QString& name : {QString("房间表"), taken}) {
        SCOPED_TRACE(name.toStdString());
        desk.open("w_rept_bbmc", QString("000099"));
        desk.fill("sle_1", name);
        desk.click("确定");
        EXPECT_EQ(desk.result(), "确定");
        EXPECT_EQ(sqlca.texts("select fds_bbmc from tb_gy_bbmc order by fds_bbbm"_sql), (QStringList{taken, name}));
    }
}

DB_TEST_F(Reports, any_list_prints_as_a_report_with_the_rows_that_it_shows) {
    sqlca.execute("insert into tb_gy_zdxz (fds_bbbm, fds_zdmc, fdb_xs) values ('000099', 'fdn_jzmj', 0)"_sql);
    DataStore list("d_test_report");
    list.retrieve();
    list.set_filter("fdn_jzmj > 100");
    list.set_sort("fds_fjh desc");
    const Definition before = list.definition();

    desk.run([&] { f_dwprint(list, "000099", "大户型"); });
    desk.click("确定");
    const Pdf page(desk.printed().back());
    EXPECT_THAT(page.text().remove(' ').toStdString(),
                AllOf(HasSubstr("房间表\n大户型"), Not(HasSubstr("1-101")), Not(HasSubstr("建筑"))));
    EXPECT_LT(page.place_of("1-402").y(), page.place_of("1-102").y());
    EXPECT_EQ(page.page_size().toSize(), QSize(210, 148));
    EXPECT_TRUE(list.definition() == before);
    EXPECT_EQ(list.row_count(), 4);
}

// A report whose columns do not fit across an upright page would print in strips.
DB_TEST_F(Office, wide_reports_ship_on_their_side) {
    const Paper upright;
    const double room = upright.size.width() - upright.margins.left() - upright.margins.right();
    int wide = 0;
    for (const Record& report : sqlca.rows("select fds_bbbm, fds_sjck, fdn_dyfx from tb_gy_bbmc"_sql)) {
        const Definition& shown = definition(report["fds_sjck"].text());
        if (shown.style == Style::graph || shown.style == Style::page)
            continue;
        if (const DataStore table(shown); plan_columns(table, room, false).strips.size() > 1) {
            ++wide;
            EXPECT_EQ(report["fdn_dyfx"], orientation::landscape) << report["fds_bbbm"].text().toStdString();
        }
    }
    EXPECT_GT(wide, 0);
}

DB_TEST_F(Reports, the_report_menus_raise_events_on_their_window) {
    open();
    QStringList raised;
    desk.run([&] {
        Window* window = desk.window();
        EXPECT_FALSE(m_setdw(window).item("m_dy"));
        auto* menu = new m_print(window);
        window->layout()->setMenuBar(menu);
        menu->show();
        window->handle("ue_dy", [&] { raised << "print"; });
        window->handle("ue_bbxz", [&, menu] { raised << menu->chosen_report(); });
        menu->item("m_bbxz")->setVisible(true);
        menu->item("m_b")->setVisible(true);
        menu->item("m_b")->setText("月报");
    });
    desk.menu({"(E)编辑", "打印"});
    desk.menu({"(R)报表选择", "月报"});
    EXPECT_THAT(raised, ElementsAre("print", "月报"));
    desk.menu({"(X)退出", "退出"});
    EXPECT_FALSE(desk.window());
}

} // namespace
