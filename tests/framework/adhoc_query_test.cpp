#include "framework/adhoc_query/wroot_query.h"
#include "functions/configuration.h"
#include "platform/runtime/workpath.h"
#include "support/desk/pdf.h"
#include "support/main/small_disk.h"
#include "support/office/sales_office.h"

#include <QDir>

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

const QString joins = "tb_zl_fczlb.fds_dlbm = tb_zl_dlb.fds_dlbm and tb_zl_dlb.fds_xmbm = tb_zl_xmb.fds_xmbm";

class w_test_query final : public wroot_query {
public:
    w_test_query()
        : wroot_query({.title = "房间综合查询"}, {.columns = {{"房号", "tb_zl_fczlb", "fds_fjh"},
                                                              {"面积", "tb_zl_fczlb", "fdn_jzmj"},
                                                              {"录入日期", "tb_zl_fczlb", "fdd_srsj"},
                                                              {"楼栋", "tb_zl_dlb", "fds_dlmc"},
                                                              {"项目", "tb_zl_xmb", "fds_xmmc"},
                                                              {"坏列", "tb_zl_fczlb", "fds_nothing"}},
                                                  .default_tables = {"tb_zl_fczlb"},
                                                  .joins = joins}) {}
};
REGISTER_WINDOW(w_test_query);

class QueryWindow : public SalesOffice {
protected:
    QueryWindow() {
        sqlca.execute("update tb_zl_fczlb set fds_fjh = 'O''N%-402' where fds_fcbm = ?"_sql(unit(8)));
        sqlca.execute("update tb_zl_fczlb set fdd_srsj = timestamp '2024-03-02 10:00:00'"_sql);
    }

    void condition(int row, const QString& field, const QString& comparison, const QString& value) {
        desk.select("dw_where", row, "column1");
        desk.fill("dw_where", {{"column1", field}, {"operator", comparison}, {"value", value}});
    }

    // From the pop-up menu of the first condition's value.
    void offer_existing_values() {
        desk.run([&] { desk.grid("dw_where").focus_on("value", desk.grid("dw_where").row(1)); });
        desk.run([&] {
            QWidget* cell = desk.grid("dw_where").editor("value");
            QContextMenuEvent click(QContextMenuEvent::Mouse, {}, cell->mapToGlobal(QPoint()));
            QApplication::sendEvent(cell, &click);
        });
        desk.choose("取现有值");
    }

    QStringList found() {
        QStringList rows;
        const DataWindow& result = desk.grid("dw_result");
        for (const DataRow row : result.rows()) {
            QStringList cells;
            for (int column = 1; column <= std::ssize(result.definition().columns); ++column)
                cells << result.shown_at(row.number(), column - 1);
            rows << cells.join(u'|');
        }
        return rows;
    }
};

DB_TEST_F(QueryWindow, runs_what_is_chosen_on_real_tables_and_remembers_it) {
    desk.open("w_test_query");
    EXPECT_THAT(desk.column("dw_sort1", "col_name"), ElementsAre("房号"));
    desk.select("dw_column", 5);
    desk.select("dw_column", 3);
    condition(1, "房号", "含有", "O'N");
    desk.click("执行");
    EXPECT_THAT(found(), ElementsAre("O'N%-402|滨江花园|2024.03.02"));
    EXPECT_EQ(desk.text("st_found"), "共查询到1条记录");
    EXPECT_FALSE(desk.can_click("执行"));

    // A refused condition runs nothing.
    condition(2, "面积", "等于", "1 or 1=1");
    desk.click("执行");
    desk.see("面积的值应为数字型,请改正；\r\n\r\n否则，所有查询条件将被忽略。");
    EXPECT_THAT(found(), ElementsAre("O'N%-402|滨江花园|2024.03.02"));

    desk.select("dw_where", 2, "operator");
    desk.fill("dw_where", {{"operator", "不等于"}, {"value", "120"}});
    desk.fill("dw_where", {{"logical", "或者"}});
    condition(3, "房号", "含有", "01");
    condition(4, "房号", "不等于", "1-301,1-302");
    desk.select("dw_column", 3);
    desk.click("执行");
    EXPECT_EQ(desk.text("st_found"), "共查询到4条记录");

    desk.turn_to("排列顺序");
    desk.drag("dw_sort1", 1, "dw_sort2");
    desk.select("dw_sort2", 1, "sortype");
    desk.fill("dw_sort2", {{"sortype", "0"}});
    EXPECT_THAT(found(), ElementsAre("1-401|滨江花园", "1-301|滨江花园", "1-201|滨江花园", "1-101|滨江花园"));
    desk.click("打印");
    EXPECT_TRUE(Pdf(desk.printed().back()).text().contains("1-301"));
    QDir().mkpath("/tmp/query-gallery");
    desk.save_picture("/tmp/query-gallery/wroot_query.png");

    desk.click("返回");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    desk.open("w_test_query");
    EXPECT_THAT(desk.column("dw_sort1", "col_name"), ElementsAre("房号", "项目"));
    EXPECT_THAT(desk.column("dw_where", "value").mid(0, 5), ElementsAre("O'N", "120", "01", "1-301,1-302", ""));
    desk.click("执行");
    EXPECT_THAT(found(),
                testing::UnorderedElementsAre("1-101|滨江花园", "1-201|滨江花园", "1-301|滨江花园", "1-401|滨江花园"));
}

DB_TEST_F(QueryWindow, orders_by_the_columns_dragged_onto_the_sort_list) {
    desk.open("w_test_query");
    desk.select("dw_column", 2);
    desk.click("执行");
    desk.turn_to("排列顺序");
    const auto order = [&] {
        const QString select = dynamic_cast<wroot_query&>(*desk.window()).query().select().text();
        return select.contains("order by") ? select.mid(select.indexOf("order by")) : QString();
    };

    // Each lands at the end, wherever it is let go, and only once; a release off the lists drops nothing.
    desk.drag("dw_sort1", 2, "dw_sort2");
    desk.drag("dw_sort1", 1, "dw_sort2", 1);
    desk.drag("dw_sort1", 2, "dw_sort2", 2);
    desk.drag("dw_sort1", 1, "dw_result", 1);
    EXPECT_THAT(desk.column("dw_sort2", "sortcol"), ElementsAre("面积", "房号"));
    EXPECT_THAT(desk.column("dw_sort2", "sortype"), ElementsAre("1", "1"));
    EXPECT_EQ(order(), "order by c2 asc, c1 asc");
    EXPECT_THAT(found(), ElementsAre("1-101|100.000", "1-201|100.000", "1-301|100.000", "1-401|100.000",
                                     "1-102|120.000", "1-202|120.000", "1-302|120.000", "O'N%-402|120.000"));

    // The box turns the direction once a click; moving within a list changes nothing.
    desk.select("dw_sort2", 2, "sortype");
    desk.drag("dw_sort2", 2, "dw_sort2", 1);
    desk.drag("dw_sort1", 1, "dw_sort1", 2);
    EXPECT_THAT(desk.column("dw_sort2", "sortcol"), ElementsAre("面积", "房号"));
    EXPECT_EQ(order(), "order by c2 asc, c1 desc");
    EXPECT_THAT(found().mid(0, 4), ElementsAre("1-401|100.000", "1-301|100.000", "1-201|100.000", "1-101|100.000"));
    QDir().mkpath("/tmp/query-gallery");
    desk.save_picture("/tmp/query-gallery/sort.png");

    // Dragged back, a column no longer orders anything, and the last one takes the order away.
    desk.drag("dw_sort2", 1, "dw_sort1");
    EXPECT_THAT(desk.column("dw_sort2", "sortcol"), ElementsAre("房号"));
    EXPECT_EQ(order(), "order by c1 desc");
    desk.drag("dw_sort2", 1, "dw_sort1", 2);
    EXPECT_TRUE(desk.column("dw_sort2", "sortcol").isEmpty());
    EXPECT_EQ(order(), "");
}

const QString unsupported = "当前查询本模块不支持，请修改查询条件。\r\n\r\n需要此功能者，请直接与开发商联系。";

DB_TEST_F(QueryWindow, tells_what_it_cannot_run) {
    sqlca.execute("delete from tb_gy_xmsqb where fds_czybm = ?"_sql(gs_czybm));
    desk.open("w_test_query");
    desk.select("dw_column", 5);
    desk.click("执行");
    EXPECT_EQ(desk.text("st_found"), "共查询到0条记录");
    EXPECT_EQ(sqlca.value("select count(*) from tb_zl_fczlb"_sql), 8);

    desk.select("dw_column", 5);
    desk.select("dw_column", 1);
    desk.click("执行");
    EXPECT_EQ(desk.grid("dw_result").row_count(), 0);
    EXPECT_FALSE(desk.can_click("打印"));

    desk.right_click("dw_column", 2);
    desk.choose("选择所有列");
    EXPECT_THAT(desk.column("dw_sort1", "col_name"), ElementsAre("房号", "面积", "录入日期", "楼栋", "项目", "坏列"));
    desk.click("执行");
    EXPECT_THAT(desk.read_box().toStdString(),
                AllOf(StartsWith(unsupported.toStdString() + "\n"), HasSubstr("fds_nothing")));
    EXPECT_FALSE(desk.can_click("打印"));

    // Nothing is offered where nothing can be read, and it is said why.
    condition(1, "坏列", "等于", "");
    offer_existing_values();
    EXPECT_THAT(desk.read_box().toStdString(), HasSubstr("fds_nothing"));
    EXPECT_EQ(desk.window_class(), "w_test_query");
    EXPECT_EQ(desk.shown("dw_where", "value"), "");

    desk.right_click("dw_column", 1);
    desk.choose("去掉所有列");
    EXPECT_TRUE(desk.column("dw_sort1", "col_name").isEmpty());
}

// A failure of the database is told as it is, not as a fault of the query, whether it runs the query or lists the
// values that a condition may take.
DB_TEST_F(QueryWindow, tells_a_failure_of_the_database_as_it_is) {
    desk.open("w_test_query");
    sqlca.fail_statement(1);
    desk.click("执行");
    desk.see("模拟的数据库故障。");
    EXPECT_FALSE(desk.can_click("打印"));

    condition(1, "房号", "等于", "");
    sqlca.fail_statement(1);
    offer_existing_values();
    desk.see("模拟的数据库故障。");
    EXPECT_EQ(desk.window_class(), "w_test_query");
}

} // namespace
