#include "framework/parameters.h"
#include "functions/rights.h"
#include "platform/core/work.h"
#include "platform/db/watch.h"
#include "platform/files/table.h"
#include "platform/views/cell_style.h"
#include "property/prices/prices.h"
#include "property/unit_states.h"
#include "support/office/sales_office.h"
#include "system/reports/catalogue.h"

#include <QCheckBox>
#include <QProgressBar>
#include <thread>

namespace {

using testing::Each;
using testing::HasSubstr;

class UnitSheets : public SalesOffice {
protected:
    void open_building(const QString& sheet) {
        desk.open(sheet);
        desk.select("tv_1", {"滨江花园", "1号楼"});
    }

    void edit_building(const QString& sheet) {
        open_building(sheet);
        desk.click("修改");
    }

    void type(int row, const QString& column, const QString& text) {
        desk.select("dw_1", row, column);
        desk.fill("dw_1", {{column, text}});
    }

    void fill_all(const QString& column, const QString& text) {
        desk.double_click("dw_1", 2, column);
        desk.fill("sle_1", text);
        desk.click("确定");
    }

    // Exports the list, changes cells of the workbook by row and heading, and imports it again.
    void import_with(const std::vector<std::tuple<int, QString, Value>>& cells) {
        const QString path = desk.file("units.xls");
        desk.will_choose_file(path);
        desk.click("导出");
        FileTable table;
        table.rows = read_workbook(path);
        const Values headings = table.rows.front();
        table.rows.erase(table.rows.begin());
        for (const Value& heading : headings)
            table.columns.push_back({heading.text(), {}});
        for (const auto& [row, heading, value] : cells) {
            table.rows.resize(std::max<std::size_t>(row, table.rows.size()));
            table.rows[row - 1].resize(headings.size());
            table.rows[row - 1].at(std::ranges::find(headings, Value(heading)) - headings.begin()) = value;
        }
        write_workbook(path, table);
        desk.will_choose_file(path);
        desk.click("导入");
    }

    // A workbook as 导出 writes the listed units, holding only new rooms: the numbers given, each in unit 9, on a floor
    // of its own.
    QString new_rooms(const QStringList& rooms) {
        const QString path = desk.file("rooms.xls");
        desk.will_choose_file(path);
        desk.click("导出");
        const Values headings = read_workbook(path).front();
        const auto at = [&](const char* heading) {
            return std::ranges::find(headings, Value(heading)) - headings.begin();
        };
        FileTable table;
        for (const Value& heading : headings)
            table.columns.push_back({heading.text(), {}});
        for (int floor = 1; const QString& room : rooms) {
            Values& row = table.rows.emplace_back(headings.size());
            row[at("房间号")] = room;
            row[at("单元")] = 9;
            row[at("楼层")] = floor++;
            row[at("房产号")] = "01";
        }
        write_workbook(path, table);
        return path;
    }

    static QString stored(int number, const QStringList& columns) {
        QStringList texts;
        for (const QString& column : columns)
            texts << sqlca.value("select {} from tb_zl_fczlb where fds_fcbm = ?"_sql(Sql::column(column), unit(number)))
                         .text();
        return texts.join(' ');
    }

    static void change(int number, const Fields& fields) {
        sqlca.update("tb_zl_fczlb", fields, "fds_fcbm = ?"_sql(unit(number)));
    }

    static QStringList history() { return sqlca.texts("select fds_djbm from tb_zl_jgjlb order by 1"_sql); }

    // The sheets built on the register, each with a column that it lets be typed and a value for it.
    static constexpr std::array<std::tuple<const char*, const char*, const char*>, 4> typed_sheets{
        {{"w_zl_fcwh", "fds_hxmc", "复式"},
         {"w_zl_fcjg", "fdn_mjdj", "10800"},
         {"w_xs_ffcl", "fds_ffzt", "自用"},
         {"w_fz_yjblwh", "fdn_fjtcbl", "4"}}};
};

// From the tree Tab comes through the buttons to the first price of the unit listed, where the price is typed and Tab
// goes on to its total, which follows it.
DB_TEST_F(UnitSheets, a_price_is_typed_by_keys_alone_from_the_tree) {
    desk.open("w_zl_fcjg");
    desk.select("tv_1", {"1号楼"});
    desk.click("修改");
    desk.run([&] { desk.grid("dw_1").set_current(1); });
    desk.run([&] { desk.control<QWidget>("tv_1").setFocus(Qt::TabFocusReason); });
    EXPECT_THAT(desk.tab_round(true, 7),
                ElementsAre("uo_2", "cb_3", "cb_2", "cb_1", "cb_4", "dw_1.fdn_mjdj", "dw_1.fdn_mjzj"));
    desk.press(Qt::Key_Backtab, Qt::ShiftModifier);
    desk.type("10800");
    desk.press(Qt::Key_Tab);
    EXPECT_EQ(desk.focused(), "dw_1.fdn_mjzj");
    EXPECT_EQ(desk.grid("dw_1").row(1)["fdn_mjdj"], 10800);
    EXPECT_EQ(desk.grid("dw_1").row(1)["fdn_mjzj"], 1080000);
}

DB_TEST_F(UnitSheets, an_area_reprices_the_unit_and_goes_into_its_history) {
    edit_building("w_zl_fcwh");
    EXPECT_EQ(desk.text("st_8"), "滨江花园");
    EXPECT_FALSE(desk.can_click("保存"));
    type(1, "fdn_tnmj", "90");
    desk.fill("cbx_1", "1");
    type(2, "fdn_gtmj", "4");
    type(3, "fds_fclc", "B2");
    desk.click("保存");
    EXPECT_FALSE(desk.can_click("保存"));

    const QStringList figures{"fdn_jzmj", "fdn_xsmj", "fdn_djdj", "fdn_djzj"};
    EXPECT_EQ(stored(1, figures), "110 110 10000 1100000");
    EXPECT_EQ(stored(2, figures), "100 100 12000 1200000");
    EXPECT_EQ(stored(3, {"fdn_lcpx"}), "66");
    EXPECT_THAT(history(), ElementsAre(unit(1) + "001", unit(2) + "001"));
}

// Pinyin typed into an area gives no Chinese, however the cursor came to it; a text beside it takes the word chosen.
DB_TEST_F(UnitSheets, an_area_takes_no_chinese_from_an_input_method_and_a_text_does) {
    edit_building("w_zl_fcwh");
    DataWindow& units = desk.grid("dw_1");
    const auto typed = [&](const QString& column) {
        const QWidget* editor = units.editor(column);
        return editor ? editor->property("text").toString() : QString();
    };
    const auto by_arrows = [&](const QString& column) {
        desk.select("dw_1", 1, "fds_fczt");
        while (units.current_column() != column && units.current_column() != "fds_bz")
            desk.press(Qt::Key_Right);
    };
    const std::tuple<const char*, std::function<void(const QString&)>> ways[] = {
        {"the arrow keys", by_arrows},
        {"a click", [&](const QString& column) { desk.select("dw_1", 1, column); }},
    };
    const Value area = units.row(1)["fdn_gtmj"];
    for (const auto& [way, reach] : ways) {
        SCOPED_TRACE(way);
        reach("fdn_gtmj");
        ASSERT_EQ(units.current_column(), "fdn_gtmj");
        desk.compose("zhuanhun", "砖混");
        EXPECT_FALSE(typed("fdn_gtmj").contains("砖混")) << typed("fdn_gtmj").toStdString();
        desk.press(Qt::Key_Escape);

        reach("fds_hxmc");
        desk.compose("zhuanhun", "砖混");
        EXPECT_EQ(typed("fds_hxmc"), "砖混");
        desk.press(Qt::Key_Escape);
    }
    EXPECT_EQ(units.row(1)["fdn_gtmj"], area);
}

// A cleared area leaves empty what it would have derived, rather than zeroing the prices.
DB_TEST_F(UnitSheets, a_cleared_area_empties_the_prices_that_it_would_derive) {
    const Fields annex{
        {"fdn_fsmj", 10}, {"fdn_fsdjdj", 500}, {"fdn_fsdjzj", 5000}, {"fdn_fsmjdj", 600}, {"fdn_fsmjzj", 6000}};
    change(1, annex);
    change(2, annex);
    const auto prices = [&] {
        QStringList shown;
        for (const char* column : {"fdn_fsdjdj", "fdn_fsdjzj", "fdn_fsmjdj", "fdn_fsmjzj", "fdn_djzj"})
            shown << desk.shown("dw_1", column);
        return shown.join(' ');
    };
    edit_building("w_zl_fcwh");
    type(1, "fdn_fsmj", "");
    EXPECT_EQ(prices(), "500.00  600.00  1,000,000.00");
    desk.fill("cbx_1", "1");
    type(2, "fdn_fsmj", "");
    EXPECT_EQ(prices(), " 5,000.00  6,000.00 1,200,000.00");
}

DB_TEST_F(UnitSheets, edits_are_saved_by_the_tree_and_never_dropped_unasked_by_a_search_or_a_range) {
    edit_building("w_zl_fcwh");
    type(1, "fds_hxmc", "复式");
    desk.run([] { sqlca.fail_statement(2); });
    desk.select("tv_1", {"滨江花园"});
    desk.see("保存失败！");
    EXPECT_EQ(desk.text("tv_1"), "1号楼");
    desk.select("tv_1", {"滨江花园"});
    EXPECT_EQ(stored(1, {"fds_hxmc"}), "复式");

    type(2, "fds_hxmc", "跃层");
    desk.fill("uo_2", "_01");
    desk.click("查找");
    desk.answer("要先保存数据吗？", Answer::yes);
    EXPECT_EQ(stored(2, {"fds_hxmc"}), "跃层");
    EXPECT_THAT(desk.column("dw_1", "fds_fjh"), ElementsAre("1-101", "1-201", "1-301", "1-401"));

    type(1, "fds_hxmc", "错层");
    desk.click("范围选择");
    desk.fill("ddlb_2", "滨江花园");
    desk.fill("dw_1", {{"fds_dl", "1号楼"}, {"fds_lc", "1"}});
    desk.click("确定");
    desk.answer("要先保存数据吗？", Answer::no);
    EXPECT_THAT(desk.column("dw_1", "fds_hxmc"), ElementsAre("复式", "跃层"));

    sqlca.execute("delete from tb_gy_xmsqb"_sql);
    desk.click("查找");
    EXPECT_THAT(desk.column("dw_1", "fds_fjh"), IsEmpty());
}

DB_TEST_F(UnitSheets, after_a_save_the_list_still_shows_the_building_chosen_in_the_tree) {
    sample::add_unit(sample::add_building(project, 2), sample::add_unit_type(project, {"两房", 90}), {2, 1, 1, 9'000});
    for (const auto& [sheet, column, text] : typed_sheets) {
        SCOPED_TRACE(sheet);
        open_building(sheet);
        if (desk.can_click("修改"))
            desk.click("修改");
        const QStringList listed = desk.column("dw_1", "fds_fjh");
        type(1, column, text);
        desk.click("保存");
        EXPECT_FALSE(desk.can_click("保存"));
        EXPECT_EQ(desk.column("dw_1", "fds_fjh"), listed);
        if (QString(sheet) == "w_zl_fcjg") {
            desk.click("生效");
            desk.answer("你确定要生效房产价格吗？", Answer::yes);
            EXPECT_EQ(desk.column("dw_1", "fds_fjh"), listed);
        }
        EXPECT_EQ(desk.text("tv_1"), "1号楼");
        desk.close();
    }
}

// Esc takes back what is being typed, and 保存 then stays enabled only for what was entered before.
DB_TEST_F(UnitSheets, escape_leaves_save_enabled_only_while_something_else_waits) {
    for (const auto& [sheet, column, text] : typed_sheets) {
        SCOPED_TRACE(sheet);
        open_building(sheet);
        if (desk.can_click("修改"))
            desk.click("修改");
        desk.select("dw_1", 1, column);
        desk.type(text);
        EXPECT_TRUE(desk.can_click("保存"));
        desk.press(Qt::Key_Escape);
        EXPECT_FALSE(desk.can_click("保存"));

        type(1, column, text);
        desk.select("dw_1", 2, column);
        desk.type(text);
        desk.press(Qt::Key_Escape);
        EXPECT_TRUE(desk.can_click("保存"));
        desk.click("保存");
        EXPECT_FALSE(desk.can_click("保存"));
        desk.close();
    }
}

DB_TEST_F(UnitSheets, batch_entry_passes_the_checks_of_typing_or_changes_nothing) {
    add_sale(add_customer(), unit(1));
    edit_building("w_zl_fcwh");
    fill_all("fdn_gtmj", "二十");
    desk.see("“公摊面积”应为数字，“二十”无效。");
    fill_all("fds_fjh", "9-999");
    desk.see("该房间号已经存在，请检查！");
    fill_all("fds_fchm", "");
    desk.see("房产号必须输入，请检查！");
    EXPECT_FALSE(desk.can_click("保存"));

    fill_all("fds_dyhm", "3");
    fill_all("fdn_gtmj", "10");
    desk.double_click("dw_1", 2, "fds_hxmc");
    desk.fill("dw_1", {{"fds_hxbm", "B户型"}});
    desk.click("确定");
    desk.click("保存");
    EXPECT_EQ(stored(1, {"fds_fjh", "fdn_dypx", "fdn_xsmj", "fdn_djzj", "fds_hxbm", "fds_hxmc"}),
              "1-101 3 90 900000 " + type_b + " B户型");
    expect_invariants();
}

DB_TEST_F(UnitSheets, batch_entry_fills_every_unit_as_typing_each_would) {
    struct Case {
        QString column, typed;
        QStringList read;
        QString stored; // of the first unit
        bool picked = false;
    };
    const QString layout = sqlca.value("select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = '001002'"_sql).text();
    const std::vector<Case> cases{
        {"fds_bz", "样板房", {"fds_bz"}, "样板房"},
        {"fds_fclc", "12A", {"fds_fclc", "fdn_lcpx"}, "12A 49"},
        {"fds_dyhm", "3", {"fds_dyhm", "fdn_dypx"}, "3 3"},
        {"fds_fchm", "A", {"fds_fchm", "fdn_fhpx"}, "A 65"},
        {"fdn_symj", "75.5", {"fdn_symj", "fdn_jzmj", "fdn_xsmj"}, "75.5 100 100"},
        {"fdn_gtxs", "0.5", {"fdn_gtxs", "fdn_jzmj", "fdn_gtmj"}, "0.5 100 20"},
        {"fdn_symj", "", {"fdn_symj"}, "0"},
        {"fdn_tnmj", "90", {"fdn_tnmj", "fdn_jzmj", "fdn_xsmj", "fdn_djzj"}, "90 110 110 1100000"},
        {"fdn_fsmj", "5", {"fdn_fsmj"}, "5"},
        {"fds_txbm", layout, {"fds_txbm"}, "001002", true},
    };
    edit_building("w_zl_fcwh");
    for (const Case& one : cases) {
        SCOPED_TRACE((one.column + " " + one.typed).toStdString());
        if (one.picked) {
            desk.double_click("dw_1", 2, one.column);
            desk.fill("dw_1", {{"fds_hxbm", one.typed}});
            desk.click("确定");
        } else {
            fill_all(one.column, one.typed);
        }
        desk.click("保存");
        EXPECT_EQ(desk.read_box(), "");
        EXPECT_EQ(stored(1, one.read), one.stored);
        EXPECT_EQ(stored(7, {one.read.front()}), one.stored.section(' ', 0, 0));
    }
    expect_invariants();
}

// A net area of 0 leaves the shared area as the gross one, takes the prices and has a sold unit's settlement pay most
// of its price back. The register refuses it as the settlement does, typed, entered for every unit, read from a file
// or typed in a new unit, and the unit keeps what it held; an area left empty is not surveyed yet, and stays.
DB_TEST_F(UnitSheets, a_net_area_of_0_is_refused_wherever_a_unit_is_given_one) {
    add_sale(add_customer(), unit(1));
    edit_building("w_zl_fcwh");
    const QString before = stored(1, {"fdn_tnmj", "fdn_jzmj", "fdn_xsmj", "fdn_djzj"});
    // Less than the places of an area is not taken as 0 either.
    for (const auto& [zero, refusal] :
         {std::pair{"0", "套内面积不能为0！"}, {"0.0004", "套内面积：“0.0004”最多只能有 3 位小数！"}}) {
        SCOPED_TRACE(zero);
        type(1, "fdn_tnmj", zero);
        desk.see(refusal);
        desk.fill("dw_1", {{"fdn_tnmj", "80"}});
        fill_all("fdn_tnmj", zero);
        desk.see(refusal);
    }
    // The entry for every unit takes nothing for 0.
    fill_all("fdn_tnmj", "");
    desk.see("套内面积不能为0！");
    import_with({{2, "套内面积", 0}});
    desk.see("套内面积不能为0！");
    EXPECT_FALSE(desk.can_click("保存"));
    EXPECT_EQ(stored(1, {"fdn_tnmj", "fdn_jzmj", "fdn_xsmj", "fdn_djzj"}), before);

    import_with({{2, "套内面积", null}});
    desk.see("已导入 8 套房间，请核对后保存。");
    EXPECT_FALSE(desk.can_click("保存"));
    type(2, "fdn_tnmj", "");
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "");

    desk.click("新增");
    desk.fill("dw_1",
              {{"fds_fjh", "1-501"}, {"fds_dyhm", "1"}, {"fds_fclc", "5"}, {"fds_fchm", "1"}, {"fdn_tnmj", "80"}});
    desk.fill("dw_1", {{"fdn_tnmj", "0"}});
    desk.see("套内面积不能为0！");
    desk.fill("dw_1", {{"fdn_tnmj", "75"}});
    desk.click("确定");
    EXPECT_EQ(stored(9, {"fds_fjh", "fdn_tnmj"}), "1-501 75");
}

// A unit stores an area left empty as 0, as every area: a sold unit's net area cleared would be the 0 that its
// settlement must not read, and is refused; an unsold one is cleared. An office that holds 0 on a sold unit already
// still saves that unit's other edits.
DB_TEST_F(UnitSheets, a_sold_units_net_area_is_not_cleared) {
    add_sale(add_customer(), unit(1));
    add_sale(add_customer("李四"), unit(3));
    change(3, {{"fdn_tnmj", 0}});
    edit_building("w_zl_fcwh");
    type(1, "fdn_tnmj", "");
    desk.see("套内面积不能为0！");
    desk.press(Qt::Key_Escape);
    EXPECT_EQ(desk.grid("dw_1").row(1)["fdn_tnmj"], 80);
    type(2, "fdn_tnmj", "");
    type(3, "fdn_gtmj", "25");
    type(3, "fds_bz", "东边套");
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_EQ(stored(1, {"fdn_tnmj"}), "80");
    EXPECT_EQ(stored(2, {"fdn_tnmj"}), "0");
    EXPECT_EQ(stored(3, {"fdn_tnmj", "fdn_gtmj", "fds_bz"}), "0 25 东边套");
}

DB_TEST_F(UnitSheets, a_new_unit_is_checked_numbered_past_deleted_ones_and_listed) {
    change(8, {{"fdb_scbs", 1}});
    desk.open("w_zl_fcwh");
    desk.click("新增");
    desk.see("请选择要增加的大楼！");
    desk.select("tv_1", {"滨江花园", "1号楼"});
    desk.click("新增");
    desk.click("确定");
    desk.see("请输入房间号！");
    desk.fill("dw_1", {{"fds_fjh", "1-401"}});
    desk.click("确定");
    desk.see("房间号输入重复，请检查！");
    desk.fill("dw_1",
              {{"fds_fjh", "1-402"}, {"fds_dyhm", "A"}, {"fds_fchm", "2"}, {"fdn_tnmj", "80"}, {"fdn_gtmj", "20"}});
    desk.click("确定");
    desk.see("请输入房产楼层号！");
    desk.fill("dw_1", {{"fds_fclc", "-1"}});
    desk.click("确定");

    EXPECT_EQ(stored(9, {"fds_fjh", "fdn_dypx", "fdn_lcpx", "fdn_gtxs", "fdn_xsmj", "fds_fczt"}),
              "1-402 65 -1 0.25 100 0");
    EXPECT_EQ(desk.grid("dw_1").current_row(), 8);
    EXPECT_FALSE(desk.can_click("保存"));
}

// A new unit whose commit went unanswered, found kept at the next 确定, is listed as a unit that was answered is: the
// entry closed, and the unit current in the sheet's list.
DB_TEST_F(UnitSheets, a_new_unit_found_kept_is_listed_as_after_its_save) {
    for (const bool doubted : {false, true}) {
        SCOPED_TRACE(doubted);
        const QString room = doubted ? "1-902" : "1-901";
        open_building("w_zl_fcwh");
        desk.click("新增");
        desk.fill("dw_1", {{"fds_fjh", room},
                           {"fds_dyhm", "A"},
                           {"fds_fchm", "2"},
                           {"fds_fclc", "9"},
                           {"fdn_tnmj", "80"},
                           {"fdn_gtmj", "20"}});
        save_found_kept("确定", doubted);
        ASSERT_EQ(desk.window_class(), "w_zl_fcwh");
        EXPECT_EQ(desk.grid("dw_1").get("fds_fjh"), room);
        EXPECT_EQ(desk.column("dw_1", "fds_fjh").count(room), 1);
        EXPECT_EQ(sqlca.value("select count(*) from tb_zl_fczlb where fds_fjh = ?"_sql(room)), 1);
        desk.close();
    }
    expect_invariants();
}

DB_TEST_F(UnitSheets, only_a_unit_without_price_or_deal_can_be_deleted) {
    change(2, {{"fdn_djzj", 0}});
    change(3, {{"fdn_djzj", 0}});
    open_building("w_zl_fcwh");
    desk.click("删除");
    desk.see("该房间已经销售定价，不能删除！");

    desk.select("dw_1", 2);
    desk.click("删除");
    add_reservation(add_customer(), unit(2));
    desk.answer("你确定要删除该房间吗？", Answer::yes);
    desk.see("该房间已经销售定价，不能删除！");

    desk.select("dw_1", 3);
    desk.click("删除");
    desk.answer("你确定要删除该房间吗？", Answer::yes);
    EXPECT_THAT(sqlca.texts("select fds_fcbm from tb_zl_fczlb where fdb_scbs = 1"_sql), ElementsAre(unit(3)));
    desk.click("修改");
    EXPECT_FALSE(desk.grid("dw_1").is_editable(desk.grid("dw_1").row(3), "fdn_tnmj"));
    expect_invariants();
}

DB_TEST_F(UnitSheets, prices_stay_hidden_from_who_lacks_the_right_in_an_export_too) {
    const QString clerk = add_operator("ZL01", "资料员", with_groups({"0102", "010208"}));
    sample::grant_project(clerk, project);
    sit_down(clerk);
    open_building("w_zl_fcwh");
    EXPECT_FALSE(desk.control<QWidget>("cbx_1").isEnabled());
    desk.will_choose_file(desk.file("units.xls"));
    desk.click("导出");
    const Values first = read_workbook(desk.file("units.xls")).at(1);
    EXPECT_THAT(first, testing::Contains(Value("1-101")));
    EXPECT_THAT(first, Each(testing::Ne(Value(1'000'000))));
}

// 面积更改不重新计算总价 asks its right as it is ticked and as an area moves a price: taken away while the register is
// open, the box is cleared and the total follows the area, as for anyone without it.
DB_TEST_F(UnitSheets, keeping_the_totals_asks_its_right_at_each_tick_and_area) {
    const QString clerk = add_operator("ZL01", "资料员", with_groups({"0102", "010202", "010212", "010213"}));
    sample::grant_project(clerk, project);
    sit_down(clerk);
    edit_building("w_zl_fcwh");
    desk.fill("cbx_1", "1");
    sqlca.execute("delete from tb_gy_power where fds_czybm = ? and fds_mkid = '010212'"_sql(clerk));
    type(1, "fdn_tnmj", "90");
    EXPECT_FALSE(desk.control<QCheckBox>("cbx_1").isChecked());
    EXPECT_EQ(desk.shown("dw_1", "fdn_djzj"), "1,100,000.00");
    desk.fill("cbx_1", "1");
    desk.see(no_right_text);
    EXPECT_FALSE(desk.control<QCheckBox>("cbx_1").isChecked());
}

DB_TEST_F(UnitSheets, the_register_imports_changes_and_new_rooms_or_nothing) {
    open_building("w_zl_fcwh");
    import_with({{1, "套内面积", 90}, {10, "房间号", "1-501"}});
    desk.see("请输入单元号！");
    EXPECT_FALSE(desk.can_click("保存"));

    import_with({{1, "套内面积", 90},
                 {1, "定价总价", 1},
                 {10, "房间号", "1-501"},
                 {10, "单元", 1},
                 {10, "楼层", 5},
                 {10, "房产号", "01"},
                 {10, "套内面积", 70}});
    desk.see("已导入 9 套房间，请核对后保存。");
    EXPECT_EQ(desk.grid("dw_1").find("fds_fjh", "1-501")["fdn_gtmj"], 0);
    desk.click("保存");
    EXPECT_EQ(stored(1, {"fdn_xsmj", "fdn_djzj"}), "110 1100000");
    EXPECT_EQ(stored(9, {"fds_fjh", "fdn_lcpx", "fdn_xsmj", "fds_fczt"}), "1-501 5 70 0");
    // A new room starts as one entered alone does: what the file leaves empty is 0, or the empty text.
    EXPECT_EQ(sqlca.value(R"(
                  select count(*) from tb_zl_fczlb where fds_fcbm = ? and fdn_gtmj = 0 and fdn_gtxs = 0
                      and fdn_jzmj = 70 and fdn_symj = 0 and fdn_fsmj = 0 and fds_fsmc = '' and fds_bz = ''
              )"_sql(unit(9))),
              1);
    EXPECT_THAT(history(), ElementsAre(unit(1) + "001"));
}

DB_TEST_F(UnitSheets, a_text_file_comes_back_without_changing_anything) {
    change(1, {{"fdn_tnmj", 1234.567_d}, {"fds_bz", "样板房"}});
    open_building("w_zl_fcwh");
    desk.will_choose_file(desk.file("units.txt"));
    desk.click("导出");
    desk.see("文件导出完毕！");
    desk.will_choose_file(desk.file("units.txt"));
    desk.click("导入");
    desk.see("已导入 8 套房间，请核对后保存。");
    EXPECT_FALSE(desk.can_click("保存"));
}

// 房产价格 paints each unit in its state's colour. Once the colours read are past their moment, a painting is served
// what was read and runs no statement, which would freeze the screen while the server is silent; the colours are read
// again after it, so that the one changed on another desk comes at the next painting.
DB_TEST_F(UnitSheets, a_painting_past_the_moment_of_the_colours_read_runs_no_statement) {
    open_building("w_zl_fcjg");
    DataWindow& units = desk.grid("dw_1");
    desk.run([&] { units.grab(); });
    const QString state = stored(1, {"fds_fczt"});
    ASSERT_NE(f_getfcztcolor(state), 255);
    sqlca.execute("update tb_zl_ztysb set fdn_color = 255"_sql);
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));

    int statements = 0;
    desk.run([&] {
        db::watch.before = [&] { ++statements; };
        units.grab();
        db::watch.before = {};
    });
    EXPECT_EQ(statements, 0);
    desk.run([] {});
    const int before = sqlca.statements_run();
    EXPECT_EQ(f_getfcztcolor(state), 255);
    EXPECT_EQ(sqlca.statements_run(), before);
}

DB_TEST_F(UnitSheets, imported_prices_are_only_proposed_and_bring_their_partners) {
    open_building("w_zl_fcjg");
    import_with({{1, "定价单价", 9000}, {2, "房间号", "7-777"}});
    desk.see("列表中没有该房间，请先查找要导入的房间！");
    import_with({{1, "定价单价", 9000}, {2, "定价总价", 600'000}});
    desk.see("已导入 8 套房间，请核对后保存。");
    desk.click("保存");
    EXPECT_EQ(stored(1, {"fdn_mjdj", "fdn_mjzj", "fdn_djzj"}), "9000 900000 1000000");
    EXPECT_EQ(stored(2, {"fdn_mjdj", "fdn_mjzj", "fdn_djzj"}), "5000 600000 1200000");
    EXPECT_THAT(history(), IsEmpty());
}

DB_TEST_F(UnitSheets, a_workbook_that_lost_a_column_does_not_make_totals_into_unit_prices) {
    FileTable table;
    for (const char* heading : {"", "房间号", "房产状态", "销售面积", "单价", "总价", "定价单价", "定价总价"})
        table.columns.push_back({heading, {}});
    table.rows = {{"", "1-101", "待售", 100, 10'000, 1'000'000, 9000, 900'000}};
    write_workbook(desk.file("prices.xls"), table);
    open_building("w_zl_fcjg");
    desk.will_choose_file(desk.file("prices.xls"));
    desk.click("导入");
    desk.see("文件中的列与导出时不一致，不能导入！");
    EXPECT_FALSE(desk.can_click("保存"));
}

DB_TEST_F(UnitSheets, prices_come_into_force_with_the_one_still_being_typed) {
    change(2, {{"fdn_fsmj", 10}, {"fdn_fsdjdj", null}, {"fdn_fsdjzj", null}});
    edit_building("w_zl_fcjg");
    type(2, "fdn_fsmjdj", "500");
    desk.select("dw_1", 1, "fdn_mjdj");
    desk.select_text();
    desk.type("10800");
    desk.click("生效");
    desk.answer("你确定要生效房产价格吗？", Answer::no);
    EXPECT_THAT(history(), IsEmpty());
    desk.click("生效");
    desk.answer("你确定要生效房产价格吗？", Answer::yes);
    EXPECT_EQ(stored(1, {"fdn_djdj", "fdn_djzj"}), "10800 1080000");
    EXPECT_EQ(stored(2, {"fdn_djzj", "fdn_fsdjdj", "fdn_fsdjzj"}), "1200000 500 5000");
    EXPECT_THAT(history(), ElementsAre(unit(1) + "001", unit(2) + "001"));

    fill_all("fdn_mjdj", "12000");
    EXPECT_THAT(desk.text("st_mjdj").toStdString(), HasSubstr("最低价：12,000.00"));
    desk.click("生效");
    desk.answer("你确定要生效房产价格吗？", Answer::yes);
    EXPECT_EQ(stored(1, {"fdn_djdj", "fdn_djzj"}), "12000 1200000");
    EXPECT_EQ(history().size(), 10);
    desk.select("dw_1", 1);
    desk.click("调价历史");
    EXPECT_EQ(desk.text("st_fjh"), "房间号：1-101");
    EXPECT_THAT(desk.column("dw_1", "fdn_mjyzj"), ElementsAre("1,000,000.00", "1,080,000.00"));
    EXPECT_THAT(desk.column("dw_1", "fdn_mjdj"), ElementsAre("10,800.00", "12,000.00"));
    desk.click("退出");

    desk.run([] { open_report("000006"); });
    desk.click("刷新");
    DataWindow& crosstab = desk.grid("crosstab");
    EXPECT_EQ(crosstab.row_count(), 8);
    EXPECT_THAT(crosstab.definition().columns, testing::Contains(testing::Field(&ColumnDef::over, "第2次")));
}

// 生效 puts in force what each unit is red for, and nothing else: the total decides, but a unit without an area costs
// 0 whatever its price a square metre, so there the price decides. Totals are rounded to tens.
DB_TEST_F(UnitSheets, prices_come_into_force_where_the_list_shows_them_red) {
    sqlca.update("tb_zl_xmb", {{"fdn_zjqz", -1}}, "fds_xmbm = ?"_sql(project));
    const Fields unpriced{{"fdn_djdj", 0}, {"fdn_djzj", 0}, {"fdn_mjdj", 0}, {"fdn_mjzj", 0}};
    change(2, unpriced);
    change(2, {{"fdn_xsmj", 0}});
    change(3, {{"fdn_xsmj", null}, {"fdn_djdj", null}, {"fdn_djzj", null}, {"fdn_mjdj", null}, {"fdn_mjzj", null}});
    change(4, unpriced);
    change(5, {{"fdn_xsmj", *Decimal::parse(u"123.45")}});
    struct Case {
        const char* unit_is;
        int unit;
        const char* column;
        const char* typed;
        bool red;
        const char* in_force;
    };
    const std::vector<Case> cases{
        {"with area and price", 1, "fdn_mjdj", "10800", true, "10800 1080000"},
        {"priced without an area", 2, "fdn_mjdj", "9500", true, "9500 0"},
        {"priced with an empty area", 3, "fdn_mjdj", "9500", true, "9500 0"},
        {"with an area and no price", 4, nullptr, nullptr, false, "0 0"},
        {"given a total against its price", 5, "fdn_mjzj", "1000000", true, "8100.45 1000000"},
        {"priced to a total rounded to tens", 6, "fdn_mjdj", "11000.37", true, "11000.37 1320040"},
        {"priced a little otherwise for the same total", 7, "fdn_mjdj", "11500.04", false, "11500 1150000"},
    };
    edit_building("w_zl_fcjg");
    DataWindow& units = desk.grid("dw_1");
    const auto red = [&](int row) {
        bool is_red = false;
        desk.run([&] {
            is_red = cell_style(units, *units.definition().column(u"fds_fjh"), units.row(row)).colour == Qt::red;
        });
        return is_red;
    };
    for (const Case& one : cases)
        if (one.typed)
            type(one.unit, one.column, one.typed);
    for (const Case& one : cases)
        EXPECT_EQ(red(one.unit), one.red) << "a unit " << one.unit_is;
    desk.click("生效");
    desk.answer("你确定要生效房产价格吗？", Answer::yes);
    QStringList changed;
    for (const Case& one : cases) {
        EXPECT_EQ(stored(one.unit, {"fdn_djdj", "fdn_djzj"}), one.in_force) << "a unit " << one.unit_is;
        EXPECT_FALSE(red(one.unit)) << "a unit " << one.unit_is;
        if (one.red)
            changed << unit(one.unit) + "001";
    }
    EXPECT_EQ(history(), changed);
    EXPECT_FALSE(desk.can_click("保存"));
}

DB_TEST_F(UnitSheets, prices_come_into_force_all_or_none_and_not_over_another_desks_area) {
    sqlca.execute("update tb_zl_fczlb set fdn_mjzj = fdn_mjzj + 100"_sql);
    DataStore units("d_zl_fcjg_sheet");
    units.retrieve();
    change(8, {{"fdn_xsmj", 1}});
    EXPECT_THROW(make_prices_effective(units), Refusal);
    EXPECT_THAT(history(), IsEmpty());
    EXPECT_FALSE(units.modified());

    // Beside each unit's update and its history row, the statements are as many for seven units as for one.
    const auto overhead = [&](const Sql& which) {
        const int count = units.retrieve_where(which), before = sqlca.statements_run();
        make_prices_effective(units);
        return sqlca.statements_run() - before - 2 * count;
    };
    const int for_one = overhead("fds_fcbm = ?"_sql(unit(1)));
    EXPECT_EQ(overhead("fds_fcbm <> ?"_sql(unit(1))), for_one);
    EXPECT_EQ(stored(8, {"fdn_djzj"}), "1380100");
    EXPECT_EQ(history().size(), 8);
}

DB_TEST_F(UnitSheets, only_own_use_takes_a_sealed_unit_off_the_market) {
    add_sale(add_customer(), unit(8));
    open_building("w_xs_ffcl");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 7);
    type(1, "fds_ffzt", "自用");
    type(2, "fds_ffzt", "购买");
    desk.click("保存");
    EXPECT_EQ(stored(1, {"fds_fczt", "fds_ffzt"}), "6 6");
    EXPECT_EQ(stored(2, {"fds_fczt", "fds_ffzt"}), "0 3");
    type(1, "fds_ffzt", "待售");
    desk.click("保存");
    EXPECT_EQ(stored(1, {"fds_fczt", "fds_ffzt"}), "0 0");

    // The seal already shows what the sale makes of the unit, so only its real state tells of it.
    add_sale(add_customer("李四"), unit(2));
    type(2, "fds_ffzt", "待售");
    desk.click("保存");
    desk.see("保存失败！");
    EXPECT_EQ(stored(2, {"fds_fczt", "fds_ffzt"}), "3 3");
    expect_invariants();
}

DB_TEST_F(UnitSheets, sealing_needs_the_right_to_save) {
    const QString clerk = add_operator("ZL01", "资料员", with_groups({"0209"}));
    sample::grant_project(clerk, project);
    sit_down(clerk);
    open_building("w_xs_ffcl");
    desk.run([this] { desk.window()->trigger("ue_action_openedit"); });
    EXPECT_TRUE(desk.grid("dw_1").is_read_only());
    desk.select("tv_1", {"滨江花园"});
}

DB_TEST_F(UnitSheets, the_reports_forget_a_building_of_another_project) {
    const QString hills = sample::add_project("XS", "西山别墅");
    sample::add_unit(sample::add_building(hills, 7), sample::add_unit_type(hills, {"独栋", 200}), {7, 1, 1, 20'000});
    desk.run([] { open_report("000005"); });
    desk.click("刷新");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 9);
    desk.fill("ddlb_2", "滨江花园");
    desk.fill("ddlb_3", "1号楼");
    desk.click("刷新");
    EXPECT_EQ(desk.grid("dw_1").total("fdn_djdj").number().round(), 10'750);
    desk.fill("ddlb_2", "西山别墅");
    desk.click("刷新");
    EXPECT_THAT(desk.column("dw_1", "unit_type"), ElementsAre("独栋"));
}

} // namespace

// Counts the progress bars that come on the screen while it lives.
struct BarsShown : QObject {
    BarsShown() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        shown += event->type() == QEvent::Show && qobject_cast<QProgressBar*>(object);
        return false;
    }
    int shown = 0;
};

// Each room that an import enters is looked up among those that the project holds, stored and listed, so that its work
// grows with its rows alone, where each was searched for among all the rows before it; and a large import shows how far
// it has come in one bar, from its reading to the last room entered.
DB_TEST_F(UnitSheets, an_import_looks_each_room_up_and_a_large_one_shows_its_progress) {
    const QString other = sample::add_building(project, 2);
    change(8, {{"fds_dlbm", other}});
    change(7, {{"fdb_scbs", 1}});
    open_building("w_zl_fcwh");
    // A number that a unit of another building of the project holds is taken; one that a deleted unit held is free.
    desk.will_choose_file(new_rooms({"9-1", "1-402"}));
    desk.click("导入");
    desk.see("该房间号已经存在，请检查！");
    EXPECT_FALSE(desk.can_click("保存"));

    QStringList rooms{"1-401"};
    for (int i = 1; rooms.size() < 3'000; ++i)
        rooms << QString("9-%1").arg(i);
    // The bar shows as the file is read, before its last cell is found not to fit.
    {
        std::vector<Values> cells = read_workbook(new_rooms(rooms));
        FileTable table;
        for (const Value& heading : cells.front())
            table.columns.push_back({heading.text(), {}});
        table.rows.assign(cells.begin() + 1, cells.end());
        const auto area = std::ranges::find(cells.front(), Value("套内面积")) - cells.front().begin();
        table.rows.back()[area] = "七十";
        write_workbook(desk.file("rooms.xls"), table);
        desk.will_choose_file(desk.file("rooms.xls"));
        const BarsShown bars;
        desk.click("导入");
        EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("第3001行"));
        EXPECT_EQ(bars.shown, 1);
    }
    desk.will_choose_file(new_rooms(rooms));
    const int statements = sqlca.statements_run();
    const std::int64_t searched = work::rows_searched.count();
    const BarsShown bars;
    desk.click("导入");
    desk.see("已导入 3000 套房间，请核对后保存。");
    EXPECT_LT(sqlca.statements_run() - statements, 20);
    EXPECT_LT(work::rows_searched.count() - searched, 100);
    EXPECT_EQ(bars.shown, 1);
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select count(*) from tb_zl_fczlb where fds_dyhm = '9' and fdb_scbs = 0"_sql), 3'000);
}
