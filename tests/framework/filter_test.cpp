#include "framework/filter/fixed_query.h"
#include "functions/configuration.h"
#include "platform/runtime/workpath.h"
#include "support/desk/pdf.h"
#include "support/main/small_disk.h"
#include "support/main/small_stack.h"
#include "support/office/sales_office.h"

#include <QDir>
#include <QElapsedTimer>

namespace {

class w_test_fixed_query final : public wroot_fix_query {
public:
    w_test_fixed_query() : wroot_fix_query({.title = "房间查询"}, "d_test_filtered_units") {}
};
REGISTER_WINDOW(w_test_fixed_query);

struct Typed {
    QString field, comparison, value, connector = {}, brackets = {};
};

class Filter : public SalesOffice {
protected:
    Filter() {
        sqlca.execute("update tb_zl_fczlb set fdd_srsj = timestamp '2024-03-02'"_sql);
        sqlca.execute(
            "update tb_zl_fczlb set fdd_srsj = timestamp '2024-03-01 15:30:00' where fds_fcbm = ?"_sql(unit(3)));
        units.retrieve();
    }

    void open(str_result_column::Mode mode, const Sql& where = {}, const QString& filter = {}) {
        desk.open("wroot_dw_query", str_result_column{&units, &units, mode, where, filter});
    }

    void enter(const std::vector<Typed>& conditions) {
        for (int row = 0; const Typed& typed : conditions) {
            desk.select("dw_where", ++row, "column1");
            desk.fill("dw_where", {{"column1", typed.field}, {"operator", typed.comparison}, {"value", typed.value}});
            if (!typed.brackets.isEmpty())
                desk.fill("dw_where", {{"precol", typed.brackets}});
            if (!typed.connector.isEmpty())
                desk.fill("dw_where", {{"logical", typed.connector}});
        }
    }

    static QString rooms(const DataStore& store) {
        QStringList shown;
        for (const DataRow row : store.rows())
            shown << row["room"].text().right(3);
        return shown.join(' ');
    }

    QStringList offered(const QString& column) {
        QStringList names;
        for (const Choice& choice :
             choices_for(desk.grid("dw_where"), *desk.grid("dw_where").definition().column(column)))
            names << choice.name;
        return names;
    }

    DataWindow units{"d_test_filtered_units"};
};

DB_TEST_F(Filter, both_modes_choose_the_same_rows) {
    sqlca.execute("update tb_zl_fczlb set fds_fjh = 'O''N%-402' where fds_fcbm = ?"_sql(unit(8)));
    add_sale(add_customer(), unit(1));
    const std::pair<std::vector<Typed>, QString> cases[] = {
        {{{"录入日期", "等于", "20240301"}}, "201"},
        {{{"录入日期", "小于等于", "2024-3-1"}}, "201"},
        {{{"录入日期", "大于", "2024-03-01"}, {"面积_建筑", "小于", "120"}}, "101 301 401"},
        {{{"房间_号", "含有", "'n%"}}, "402"},
        {{{"状态", "不等于", "待售"}}, "101"},
        {{{"状态", "不含有", "待"}}, "101"},
        {{{"房间_号", "含有", "101", "或者"}, {"房间_号", "含有", "30"}, {"面积_建筑", "大于等于", "120"}}, "101 302"},
        {{{"房间_号", "含有", "101", "或者", "("}, {"房间_号", "含有", "30)"}, {"面积_建筑", "等于", "120"}}, "302"},
        {{{"面积_建筑", "等于", "120"}, {"房间_号", "含有", "30", "或者", "("}, {"房间_号", "含有", "101"}}, "101 302"},
    };
    for (const auto mode : {str_result_column::retrieve_again, str_result_column::filter_rows}) {
        units.retrieve();
        for (const auto& [conditions, expected] : cases) {
            open(mode);
            enter(conditions);
            desk.click("确定");
            ASSERT_EQ(desk.window(), nullptr) << expected.toStdString();
            EXPECT_EQ(rooms(units), expected);
        }
        open(mode);
        desk.click("确定");
        EXPECT_EQ(units.row_count(), 8);
    }
}

DB_TEST_F(Filter, no_alternative_escapes_the_openers_own_condition) {
    for (const auto mode : {str_result_column::retrieve_again, str_result_column::filter_rows}) {
        units.retrieve();
        open(mode, "u.fdn_jzmj = 100"_sql, "fdn_jzmj = 100");
        EXPECT_EQ(offered("column1").contains("两倍"), mode == str_result_column::filter_rows);
        enter({{"房间_号", "含有", "10", "或者"}, {"房间_号", "含有", "20"}});
        desk.click("确定");
        EXPECT_EQ(rooms(units), "101 201");
        units.refresh();
        EXPECT_EQ(rooms(units), "101 201");
    }
}

DB_TEST_F(Filter, stays_open_until_the_conditions_are_sound_and_find_something) {
    open(str_result_column::filter_rows);
    desk.fill("dw_where", {{"column1", "录入日期"}, {"operator", "含有"}});
    desk.see("日期型数据不能使用'包含'、'不包含'...!");
    EXPECT_EQ(desk.shown("dw_where", "operator"), "等于");

    enter({{"两倍", "等于", "1 or 1=1"}});
    desk.click("确定");
    desk.see("两倍的值应为数字型，请改正！");
    EXPECT_EQ(units.row_count(), 8);

    desk.fill("dw_where", {{"value", "7"}});
    desk.click("确定");
    EXPECT_EQ(desk.window()->windowTitle(), "定位查询------共查到0条记录");
    desk.fill("dw_where", {{"value", "240"}});
    desk.click("确定");
    EXPECT_EQ(rooms(units), "102 202 302 402");
}

DB_TEST_F(Filter, a_picked_value_is_of_the_fields_own_kind_and_goes_with_the_field) {
    open(str_result_column::filter_rows);
    desk.fill("dw_where", {{"column1", "套型"}});
    EXPECT_EQ(offered("value"),
              sqlca.texts("select fds_sjmc from tb_gy_xtzdwh where fds_bm = '001' order by fds_zdbm"_sql));

    enter({{"状态", "等于", "其他"}});
    desk.fill("dw_where", {{"column1", "房间_号"}});
    EXPECT_EQ(desk.shown("dw_where", "value"), "");

    enter({{"状态", "等于", "其他"}});
    desk.click("清除");
    desk.click("确定");
    EXPECT_EQ(units.row_count(), 8);
}

DB_TEST_F(Filter, a_fixed_query_takes_brackets_prints_and_keeps_its_conditions) {
    desk.open("w_test_fixed_query");
    EXPECT_FALSE(desk.can_click("打印"));
    enter({{"房间_号", "含有", "10", "或者", "x"},
           {"房间_号", "含有", "30"},
           {"房间_号", "不等于", "a,b(c)王䶮"},
           {"面积_建筑", "等于", "120"}});
    desk.click("执行");
    desk.see("查询条件中左括号比右括号多了1个,请改正；\r\n\r\n否则，所有查询条件将被忽略。");
    EXPECT_EQ(desk.text("st_count"), "共检索了8条记录");
    EXPECT_FALSE(desk.can_click("执行"));

    desk.select("dw_where", 2, "value");
    desk.fill("dw_where", {{"value", "30)"}});
    desk.click("执行");
    EXPECT_EQ(rooms(desk.grid("dw_master")), "102 302");
    desk.click("打印");
    desk.answer("开始打印吗?", Answer::yes);
    EXPECT_TRUE(Pdf(desk.printed().back()).text().contains("302"));

    desk.click("返回");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    desk.open("w_test_fixed_query");
    EXPECT_THAT(desk.column("dw_where", "value").mid(0, 5), ElementsAre("10", "30)", "a,b(c)王䶮", "120", ""));

    desk.run([&] { desk.grid("dw_where").focus_on("value", desk.grid("dw_where").row(4)); });
    desk.run([&] {
        QWidget* cell = desk.grid("dw_where").editor("value");
        QContextMenuEvent click(QContextMenuEvent::Mouse, {}, cell->mapToGlobal(QPoint()));
        QApplication::sendEvent(cell, &click);
    });
    desk.choose("取现有值");
    EXPECT_THAT(desk.column("dw_1", "item"), ElementsAre("100", "120"));
    desk.click("粘贴");
    desk.click("执行");
    EXPECT_EQ(rooms(desk.grid("dw_master")), "101 301");
}

// A condition kept in the settings file comes back as one typed could: its field one of those offered, its comparison
// one of the grid's, its value bound, whatever the file holds.
DB_TEST_F(Filter, a_condition_that_the_settings_file_keeps_reaches_the_database_only_as_a_value) {
    const struct {
        QString kept, told, found;
    } cases[] = {
        {",房间_号,like,1' or '1'='1,and", "", ""},
        {",房间_号,=,1-101' or 'x'='x,and", "", ""},
        {",房间_号,<> '' or 1 = 1 or room =,1-101,and", "", "101"},
        {",room <> '' or room,=,1-101,and", "这个数据类型未在本模块中定义。", "101 102 201 202 301 302 401 402"},
    };
    desk.open("w_test_fixed_query");
    const QString section = desk.window()->windowTitle();
    desk.close();
    for (const auto& [kept, told, found] : cases) {
        SCOPED_TRACE(kept.toStdString());
        write_profile_string(section, "WhereClause1", kept);
        desk.open("w_test_fixed_query");
        desk.click("执行");
        if (!told.isEmpty())
            desk.see(told);
        EXPECT_EQ(rooms(desk.grid("dw_master")), found);
        desk.close();
    }
}

// Up to the bound, brackets mean what they say to the database and to the rows in memory, in the shape that nests the
// statement deepest and in one whose brackets change what is chosen; past it, in brackets or in the joins of many
// conditions within fewer brackets, they are refused at once, however many, on a desk's small stack.
DB_TEST_F(Filter, conditions_nest_up_to_the_bound_and_no_deeper) {
    constexpr int bound = 12;
    // Each condition after the first opens a bracket, after `crowd` more that it holds, and the last closes them all.
    // Alternating, "3" and ("zz" or ("0" and ("zz" or … "2"))) means "3" and "2", where without brackets it would be
    // "2"; otherwise "0" or ("0" or (… "4")) finds what "4" finds.
    const auto nested = [](int depth, bool alternating, int crowd = 0) {
        const FilterField room{.name = "room", .caption = "房间_号"};
        RowConditions conditions;
        for (int i = 0; i <= depth; ++i) {
            const bool last = i == depth;
            const QString typed = !alternating ? (last ? "4" : "0") : last ? "2" : i == 0 ? "3" : i % 2 ? "zz" : "0";
            conditions.push_back(*make_condition(room, alternating ? Comparison::contains : Comparison::lacks, typed));
            conditions.back().opens = i > 0;
            conditions.back().or_next = !alternating || i % 2 == 1;
            if (!last)
                conditions.insert(conditions.end(), crowd, conditions.back());
        }
        conditions.back().closes = depth;
        return conditions;
    };
    const struct {
        RowConditions conditions;
        QString found;
    } cases[] = {
        {nested(1, false), "101 102 201 202 301 302"},
        {nested(bound, false), "101 102 201 202 301 302"},
        {nested(2, true), "302"},
        {nested(bound, true), "302"},
        {nested(1, false, 200), "101 102 201 202 301 302"},
        {nested(bound + 1, false), ""},
        {nested(bound + 1, true), ""},
        {nested(6, false, 40), ""},
        {nested(100'000, false), ""},
    };
    DataStore asked("d_test_filtered_units");
    for (const auto mode : {str_result_column::retrieve_again, str_result_column::filter_rows}) {
        asked.retrieve();
        for (const auto& [conditions, found] : cases) {
            SCOPED_TRACE(testing::Message() << conditions.size() << " conditions, mode " << int(mode));
            const auto choose = [&] {
                if (mode == str_result_column::retrieve_again)
                    retrieve_by(asked, conditions);
                else
                    filter_by(asked, conditions);
            };
            QElapsedTimer clock;
            clock.start();
            if (found.isEmpty()) {
                EXPECT_THAT([&] { on_small_stack(choose); },
                            testing::ThrowsMessage<Refusal>(testing::StrEq("查询条件嵌套太深，最多嵌套12层。")));
                EXPECT_LT(clock.elapsed(), 1000);
            } else {
                on_small_stack(choose);
                EXPECT_EQ(rooms(asked), found);
            }
        }
    }
}

// Conditions that the settings file keeps are refused as the window runs them where their brackets nest past the bound,
// as where they do not pair up, and the window goes on with all its rows; within it they mean what they say.
DB_TEST_F(Filter, brackets_that_the_settings_file_nests_past_the_bound_are_refused) {
    constexpr int bound = 12;
    // ((… 面积 = 120 and (房号 like 30 or 房号 like 101)…)), in brackets `around` deep.
    const auto kept = [](int around) {
        return QStringList{QString(around, u'(') + ",面积_建筑,=,120,and", "(,房间_号,like,30,or",
                           ",房间_号,like,101" + QString(around + 1, u')') + ",and"};
    };
    const QString all = "101 102 201 202 301 302 401 402";
    const struct {
        QStringList kept;
        QString told, found;
    } cases[] = {
        {kept(bound - 1), "", "302"},
        {kept(bound), "查询条件嵌套太深，最多嵌套12层,请改正；\r\n\r\n否则，所有查询条件将被忽略。", all},
        {kept(100'000), "查询条件嵌套太深，最多嵌套12层,请改正；\r\n\r\n否则，所有查询条件将被忽略。", all},
    };
    desk.open("w_test_fixed_query");
    const QString section = desk.window()->windowTitle();
    desk.close();
    for (const auto& [kept, told, found] : cases) {
        SCOPED_TRACE(kept.first().left(20).toStdString());
        for (int row = 0; row < kept.size(); ++row)
            write_profile_string(section, "WhereClause" + QString::number(row + 1), kept[row]);
        desk.open("w_test_fixed_query");
        QElapsedTimer clock;
        clock.start();
        desk.click("执行");
        if (!told.isEmpty())
            desk.see(told);
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(rooms(desk.grid("dw_master")), found);
        EXPECT_EQ(desk.text("st_count"), QString("共检索了%1条记录").arg(found.count(u' ') + 1));
        desk.close();
    }
}

// Where the settings cannot be written, a query window says what its next opening lacks as it closes, and closes. The
// ad-hoc query is that of the suite's own tests.
DB_TEST_F(Filter, a_query_that_cannot_keep_its_conditions_says_so_as_it_closes) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    gs_workpath = disk.path();
    for (const auto& [window, field] :
         {std::pair("w_test_fixed_query", "房间_号"), std::pair("w_test_query", "房号")}) {
        SCOPED_TRACE(window);
        desk.open(window);
        enter({{field, "含有", "10"}});
        disk.fill();
        desk.click("返回");
        EXPECT_EQ(desk.read_box(), "本窗口的查询条件等设置未能保存，下次打开时不再有。\n磁盘空间不足，无法写入文件 " +
                                       QDir::toNativeSeparators(sinifile()) + "。");
        EXPECT_EQ(find_window(window), nullptr);
        EXPECT_FALSE(QFile::exists(sinifile()));
    }
}

} // namespace
