#include "database/codes.h"
#include "framework/parameters.h"
#include "platform/core/work.h"
#include "platform/files/document.h"
#include "platform/files/file.h"
#include "platform/files/table.h"
#include "platform/runtime/workpath.h"
#include "support/desk/pdf.h"
#include "support/main/heap.h"
#include "support/office/sales_office.h"

#include <QProgressBar>
#include <random>

namespace {

class Settlement : public SalesOffice {
protected:
    Settlement() {
        sqlca.execute(R"(
            update tb_zl_wylxb set fdn_qsbl = 3, fdn_djf = 80, fdn_gtzf = 10, fdn_gyrf = 0, fdn_wxjs = 1000,
                                   fdn_wxjj = 2 where fds_lxbm = ?
        )"_sql(property_type::dwelling));
        sqlca.execute("update tb_gy_xtcsb set fdn_ckts = 2"_sql);
    }

    void open_building() {
        desk.open("w_kh_cqmjjs");
        desk.select("tv_1", {"所有项目", "滨江花园", "住宅", "1号楼"});
    }

    static std::vector<Values> owed(const QString& sale) {
        std::vector<Values> lines;
        for (const Record& line : sqlca.rows(R"(
                select fds_ejfybm, fdn_ysje from tb_xs_fksjb
                where fds_djbh = ? and fds_ejfybm in (?, ?, ?) order by fds_sjbm
            )"_sql(sale, fee::area_difference, fee::collected, fee::maintenance_fund)))
            lines.push_back(line.values());
        return lines;
    }
};

// 1-101 was sold as 100 square metres gross for 1,000,000; the survey finds 101.5.
DB_TEST_F(Settlement, a_surveyed_area_settles_the_sale_and_bills_its_buyer) {
    const QString sale = add_sale(add_customer(), unit(1));
    const int prices_before = sqlca.value("select count(*) from tb_zl_jgjlb"_sql).integer();
    open_building();
    DataWindow& units = desk.grid("dw_1");
    for (const QString column : {"fdn_cqmj", "fdn_gyrf", "fdn_djf", "fdn_gtzf"})
        EXPECT_GT(units.cell_rect(units.row(1), column).width(),
                  units.fontMetrics().horizontalAdvance(units.definition().column(column)->label))
            << "the heading is whole";
    desk.click("修改");
    desk.fill("dw_1", {{"fdn_gtmj", "-5"}});
    desk.see("“公摊面积”不能小于 0。");
    desk.fill("dw_1", {{"fdn_gtmj", "21.5"}});
    EXPECT_EQ(desk.shown("dw_1", "fdn_jzmj"), "101.500");
    EXPECT_EQ(desk.shown("dw_1", "fdn_bcje"), "15,000.00");
    EXPECT_EQ(desk.shown("dw_1", "fdn_cqsf"), "30,450.00");
    EXPECT_EQ(desk.shown("dw_1", "fdn_wxjj"), "2,030.00");
    desk.click("保存");

    EXPECT_EQ(sqlca
                  .row("select fdn_cqmj, fdn_mjwc, fdn_xsdj, fdn_bcje, fdn_dsje, fdn_wxjj, fds_blbs, fdb_blbs "
                       "from tb_kh_cqblb where fds_xsdjh = ?"_sql(sale))
                  ->values(),
              (Values{101.5_d, 1.5_d, 10000, 15000, 30540, 2030, "0", 0}));
    EXPECT_EQ(owed(sale), (std::vector<Values>{
                              {fee::area_difference, 15000}, {fee::collected, 30540}, {fee::maintenance_fund, 2030}}));
    EXPECT_EQ(
        sqlca.row("select fdn_jzmj, fdn_cqmj, fdn_djzj from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(1)))->values(),
        (Values{101.5_d, 101.5_d, 1015000}));
    EXPECT_GT(sqlca.value("select count(*) from tb_zl_jgjlb"_sql).integer(), prices_before);
    EXPECT_EQ(sqlca.value("select fdn_fcxszj from tb_xs_xsdjb where fds_xsdjh = ?"_sql(sale)), 1000000);
    expect_invariants();
}

// Another desk has given the sale its title record meanwhile: nothing is stored, and nothing is forgotten.
DB_TEST_F(Settlement, a_save_stores_the_units_and_their_titles_or_neither) {
    const QString sale = add_sale(add_customer(), unit(1));
    open_building();
    desk.click("修改");
    sqlca.execute("insert into tb_kh_cqblb (fds_xsdjh, fds_fcbm) values (?, ?)"_sql(sale, unit(1)));
    desk.fill("dw_1", {{"fdn_gtmj", "21.5"}});
    desk.click("保存");
    desk.see("保存失败！");
    EXPECT_EQ(sqlca.value("select fdn_jzmj from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(1))), 100);
    EXPECT_EQ(sqlca.value("select fdn_bcje from tb_kh_cqblb"_sql), null);
    desk.click("退出");
    desk.answer("要先保存数据吗？", Answer::no);
}

DB_TEST_F(Settlement, a_registered_title_stays_as_the_title_office_has_it) {
    const QString sale = add_sale(add_customer(), unit(1));
    open_building();
    desk.click("面积结算");
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select fdn_bcje from tb_kh_cqblb where fds_xsdjh = ?"_sql(sale)), 0);
    sqlca.execute("update tb_kh_cqblb set fdb_blbs = 1, fdn_qtfy = 5"_sql);

    desk.close();
    open_building();
    desk.click("修改");
    desk.fill("dw_1", {{"fdn_gtmj", "21.5"}});
    desk.click("单独结算");
    EXPECT_EQ(sqlca.row("select fdn_bcje, fdn_qtfy from tb_kh_cqblb"_sql)->values(), (Values{0, 5}));
    EXPECT_EQ(sqlca.value("select fdn_jzmj from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(1))), 101.5_d);
}

// A range chosen after a building: the titles and the slips are those of the range.
DB_TEST_F(Settlement, a_range_brings_its_own_titles_and_slips) {
    add_sale(add_customer("张三"), unit(1));
    const QString second = add_sale(add_customer("李四"), unit(3));
    open_building();
    desk.click("面积结算");
    desk.click("保存");
    sqlca.execute("update tb_kh_cqblb set fdn_qtfy = 7 where fds_xsdjh = ?"_sql(second));

    desk.click("范围选择");
    desk.fill("ddlb_2", "滨江花园");
    desk.fill("dw_1", {{"fds_dl", "1号楼"}, {"fds_lc", "2"}});
    desk.click("确定");
    EXPECT_THAT(desk.column("dw_1", "fds_fjh"), testing::ElementsAre("1-201", "1-202"));
    desk.click("面积结算");
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_cqblb"_sql), 2);
    EXPECT_EQ(sqlca.value("select fdn_qtfy from tb_kh_cqblb where fds_xsdjh = ?"_sql(second)), 7);

    desk.click("面积结算单");
    desk.click("打印");
    desk.click("确定");
    const QString printed = Pdf(desk.printed().last()).text();
    EXPECT_TRUE(printed.contains("李四"));
    EXPECT_FALSE(printed.contains("张三"));
}

// A net area of 0 would make the gross area the shared one and pay most of the price back: typed, it is refused as the
// batch refuses it, and the unit and its title stay as they were.
DB_TEST_F(Settlement, a_net_area_of_0_is_refused_as_it_is_typed) {
    const QString sale = add_sale(add_customer(), unit(1));
    open_building();
    desk.click("修改");
    const DataRow room = desk.grid("dw_1").row(1);
    // Less than the places of an area is not taken as 0 either.
    for (const auto& [typed, refusal] :
         {std::pair{"0", "套内面积不能为0！"}, {"0.0004", "套内面积：“0.0004”最多只能有 3 位小数！"}}) {
        desk.fill("dw_1", {{"fdn_tnmj", typed}});
        desk.see(refusal);
        EXPECT_EQ((Values{room["fdn_tnmj"], room["fdn_jzmj"], room["fdn_bcje"]}), (Values{80, 100, null})) << typed;
        desk.fill("dw_1", {{"fdn_tnmj", "80"}});
    }
    EXPECT_FALSE(desk.can_click("保存"));
    desk.close();
    EXPECT_FALSE(sqlca.exists("select 1 from tb_kh_cqblb where fds_xsdjh = ?"_sql(sale)));
    EXPECT_EQ(sqlca.value("select fdn_tnmj from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(1))), 80);
}

// A unit sold before its survey still holds the net area of 0 that it was made with: settled, its gross area, the
// shared one, would pay 800,000 of its 1,000,000 back. It waits for the survey, settled for all or alone, and the rest
// of its edits save; once surveyed it settles, and its net area cleared, which a unit stores as 0, is refused.
DB_TEST_F(Settlement, a_sold_unit_of_no_net_area_waits_for_its_survey) {
    const QString sale = add_sale(add_customer(), unit(1));
    sqlca.update("tb_zl_fczlb", {{"fdn_tnmj", 0}, {"fdn_jzmj", 20}, {"fdn_xsmj", 20}}, "fds_fcbm = ?"_sql(unit(1)));
    open_building();
    const DataRow room = desk.grid("dw_1").row(1);
    desk.click("面积结算");
    EXPECT_EQ(room["fdn_bcje"], null);
    desk.click("单独结算");
    desk.see("套内面积不能为0！");
    desk.click("修改");
    desk.fill("dw_1", {{"fdn_qsbl", "4"}});
    desk.see("套内面积不能为0！");
    desk.press(Qt::Key_Escape);
    desk.double_click("dw_1", 1, "fdn_qsbl");
    desk.fill("sle_1", "4");
    desk.click("确定");
    EXPECT_EQ(room["fdn_qsbl"], null);
    desk.fill("dw_1", {{"fdn_gtmj", "22"}});
    EXPECT_EQ(room["fdn_bcje"], null);
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "");
    EXPECT_FALSE(sqlca.exists("select 1 from tb_kh_cqblb where fds_xsdjh = ?"_sql(sale)));
    EXPECT_EQ(sqlca.value("select fdn_jzmj from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(1))), 22);

    desk.fill("dw_1", {{"fdn_tnmj", "79.5"}});
    EXPECT_EQ(desk.shown("dw_1", "fdn_bcje"), "15,000.00");
    desk.fill("dw_1", {{"fdn_tnmj", ""}});
    desk.see("套内面积不能为0！");
    desk.press(Qt::Key_Escape);
    desk.click("单独结算");
    EXPECT_EQ(sqlca.value("select fdn_bcje from tb_kh_cqblb where fds_xsdjh = ?"_sql(sale)), 15000);
    EXPECT_EQ(sqlca.value("select fdn_tnmj from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(1))), 79.5_d);
}

DB_TEST_F(Settlement, an_area_entered_for_every_unit_must_be_a_number_and_not_nothing) {
    open_building();
    desk.click("修改");
    for (const auto& [typed, refusal] : {std::pair{"八十", "请输入数字！"},
                                         {"0", "套内面积不能为0！"},
                                         {"0.0004", "套内面积：“0.0004”最多只能有 3 位小数！"},
                                         {"85.5004", "套内面积：“85.5004”最多只能有 3 位小数！"}}) {
        desk.double_click("dw_1", 1, "fdn_tnmj");
        desk.fill("sle_1", typed);
        desk.click("确定");
        desk.see(refusal);
    }
    EXPECT_THAT(desk.column("dw_1", "fdn_tnmj"), testing::Each(testing::Ne("0.000")));
    desk.double_click("dw_1", 1, "fdn_tnmj");
    desk.fill("sle_1", "85.5");
    desk.click("确定");
    EXPECT_THAT(desk.column("dw_1", "fdn_tnmj"), testing::Each(testing::Eq("85.500")));
}

// The net area cleared counts as 0 while it is typed, but beside it afterwards it is no figure: the gross and the sales
// area (sold by the gross area here) are then as empty as it is, and no coefficient is drawn from it.
DB_TEST_F(Settlement, an_area_beside_an_empty_one_gives_no_gross_area) {
    open_building();
    desk.click("修改");
    desk.fill("dw_1", {{"fdn_tnmj", ""}});
    const DataWindow& units = desk.grid("dw_1");
    EXPECT_EQ(units.get("fdn_jzmj"), 20);
    desk.fill("dw_1", {{"fdn_gtmj", "12"}});
    EXPECT_EQ(units.get("fdn_jzmj"), null);
    EXPECT_EQ(units.get("fdn_xsmj"), null);
    EXPECT_EQ(units.get("fdn_gtxs"), 0.25_d);
    desk.fill("dw_1", {{"fdn_tnmj", "88"}});
    EXPECT_EQ(units.get("fdn_jzmj"), 100);
    EXPECT_EQ(units.get("fdn_xsmj"), 100);
}

// A fee or a ratio entered for every unit at once is kept on each sold unit's title, as one typed in a cell is.
DB_TEST_F(Settlement, a_figure_entered_for_every_unit_reaches_the_titles) {
    const QString sale = add_sale(add_customer(), unit(1));
    open_building();
    desk.click("面积结算");
    desk.click("保存");
    desk.click("修改");
    for (const auto& [column, typed] : {std::pair{"fdn_qtfy", "50"}, {"fdn_qsbl", "4"}}) {
        desk.double_click("dw_1", 1, column);
        desk.fill("sle_1", typed);
        desk.click("确定");
    }
    desk.click("保存");
    EXPECT_EQ(sqlca.row("select fdn_qtfy, fdn_qsbl, fdn_cqsf, fdn_dsje from tb_kh_cqblb where fds_xsdjh = ?"_sql(sale))
                  ->values(),
              (Values{50, 4, 30000, 30140}));
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_cqblb"_sql), 1);
    EXPECT_THAT(owed(sale), testing::Contains(Values{fee::collected, 30140}));
}

// A ratio or a fee below nothing is refused, typed in either window or entered for every unit, and the title keeps
// what it held.
DB_TEST_F(Settlement, a_ratio_or_a_fee_is_never_below_0) {
    const QString sale = add_sale(add_customer(), unit(1));
    open_building();
    desk.click("面积结算");
    desk.click("保存");
    desk.click("修改");
    for (const auto& [column, refusal] :
         {std::pair{"fdn_qsbl", "“契税比例”不能小于 0。"}, {"fdn_djf", "“转移登记费”不能小于 0。"}}) {
        desk.fill("dw_1", {{column, "-3"}});
        desk.see(refusal);
        desk.fill("dw_1", {{column, desk.shown("dw_1", column)}});
        desk.double_click("dw_1", 1, column);
        desk.fill("sle_1", "-3");
        desk.click("确定");
        desk.see(refusal);
    }
    EXPECT_FALSE(desk.can_click("保存"));
    desk.close();
    const auto stored = [&] {
        return sqlca.row("select fdn_qsbl, fdn_cqsf, fdn_djf, fdn_dsje from tb_kh_cqblb where fds_xsdjh = ?"_sql(sale))
            ->values();
    };
    EXPECT_EQ(stored(), (Values{3, 30000, 80, 30090}));

    desk.open("w_kh_cqbl");
    desk.click("查找");
    desk.click("修改");
    desk.fill("dw_3", {{"fdn_djf", "-500"}});
    desk.see("“转移登记费”不能小于 0。");
    desk.fill("dw_3", {{"fdn_djf", "80"}});
    desk.fill("dw_3", {{"fdn_qsbl", "-3"}});
    desk.see("“契税比例”不能小于 0。");
    desk.fill("dw_3", {{"fdn_qsbl", "3"}});
    desk.click("保存");
    EXPECT_EQ(stored(), (Values{3, 30000, 80, 30090}));
}

// 保存 follows what there is to save: an entry that is refused and taken back leaves nothing.
DB_TEST_F(Settlement, a_refused_entry_leaves_nothing_to_save) {
    add_sale(add_customer(), unit(1));
    add_sale(add_customer(), unit(2));
    sqlca.update("tb_zl_fczlb", {{"fdn_tnmj", 0}, {"fdn_jzmj", 20}, {"fdn_xsmj", 20}}, "fds_fcbm = ?"_sql(unit(2)));
    open_building();
    desk.click("修改");
    const bool offered = desk.can_click("保存");
    for (const auto& [row, column, typed, refusal] : {std::tuple{1, "fdn_qsbl", "-3", "“契税比例”不能小于 0。"},
                                                      {1, "fdn_tnmj", "0", "套内面积不能为0！"},
                                                      {2, "fdn_qsbl", "4", "套内面积不能为0！"}}) {
        SCOPED_TRACE(typed);
        desk.select("dw_1", row, column);
        desk.fill("dw_1", {{column, typed}});
        desk.see(refusal);
        desk.press(Qt::Key_Escape);
        EXPECT_EQ(desk.can_click("保存"), offered);
    }
    desk.fill("dw_1", {{"fdn_gtmj", "22"}});
    EXPECT_TRUE(desk.can_click("保存"));
}

// A figure typed or entered for a sold unit that has not been settled yet settles it first, so that its sale's title
// record holds the whole settlement with what was typed.
DB_TEST_F(Settlement, a_figure_typed_before_the_settlement_makes_a_whole_title) {
    const QString sale = add_sale(add_customer(), unit(1));
    const struct {
        const char* column;
        bool for_all;
        Values stored;
    } cases[] = {
        {"fdn_qsbl", false, {100, 100, 10000, 0, 4, 40000, 80, 10, 2000, 40090}},
        {"fdn_qsbl", true, {100, 100, 10000, 0, 4, 40000, 80, 10, 2000, 40090}},
        {"fdn_djf", false, {100, 100, 10000, 0, 3, 30000, 4, 10, 2000, 30014}},
        {"fdn_djf", true, {100, 100, 10000, 0, 3, 30000, 4, 10, 2000, 30014}},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(testing::Message() << one.column << (one.for_all ? " for all" : ""));
        sqlca.execute("delete from tb_kh_cqblb"_sql);
        open_building();
        desk.click("修改");
        if (one.for_all) {
            desk.double_click("dw_1", 1, one.column);
            desk.fill("sle_1", "4");
            desk.click("确定");
        } else {
            desk.fill("dw_1", {{one.column, "4"}});
        }
        desk.click("保存");
        desk.close();
        const auto title = sqlca.row(R"(
            select fdn_htmj, fdn_cqmj, fdn_xsdj, fdn_bcje, fdn_qsbl, fdn_cqsf, fdn_djf, fdn_gtzf, fdn_wxjj, fdn_dsje
            from tb_kh_cqblb where fds_xsdjh = ?
        )"_sql(sale));
        ASSERT_TRUE(title);
        EXPECT_EQ(title->values(), one.stored);
    }
}

// A fee cleared on a settled unit is nothing to collect; the deed tax and the other fees still are.
DB_TEST_F(Settlement, a_fee_cleared_leaves_the_rest_collected) {
    const QString sale = add_sale(add_customer(), unit(1));
    open_building();
    desk.click("面积结算");
    desk.click("保存");
    desk.click("修改");
    desk.fill("dw_1", {{"fdn_djf", ""}});
    desk.click("保存");
    EXPECT_EQ(sqlca.row("select fdn_cqsf, fdn_djf, fdn_dsje from tb_kh_cqblb where fds_xsdjh = ?"_sql(sale))->values(),
              (Values{30000, null, 30010}));
    EXPECT_THAT(owed(sale), testing::Contains(Values{fee::collected, 30010}));
}

// A surveying office's file: a heading, a room written otherwise, an area that is no number, an empty one.
DB_TEST_F(Settlement, surveyed_areas_are_read_from_a_file_room_by_room) {
    const QString sale = add_sale(add_customer(), unit(1));
    QFile file(desk.file("areas.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString("房间号\t户型\t套内\t公摊\t附设\n"
                       " 1-101 \t 大三房 \t80\t21.5\t\n"
                       "1-102\t\t约96\t20\t3\n"
                       "9-999\t\t1\t1\t1\n")
                   .toUtf8());
    file.close();
    open_building();
    desk.will_choose_file(file.fileName());
    desk.click("导入");
    desk.click("保存");

    const auto areas = [](int room) {
        return sqlca
            .row("select fds_hxmc, fdn_tnmj, fdn_gtmj, fdn_jzmj, fdn_fsmj from tb_zl_fczlb where fds_fcbm = ?"_sql(
                unit(room)))
            ->values();
    };
    EXPECT_EQ(areas(1), (Values{"大三房", 80, 21.5_d, 101.5_d, 0}));
    EXPECT_EQ(areas(2), (Values{"", 96, 20, 116, 3}));
    EXPECT_EQ(sqlca.value("select fdn_bcje from tb_kh_cqblb where fds_xsdjh = ?"_sql(sale)), 15000);
}

// A file none of whose rooms is listed is told as such, where it ended as silently as one that worked.
DB_TEST_F(Settlement, a_file_of_no_listed_room_says_so_and_changes_nothing) {
    write_workbook(desk.file("areas.xls"), {.columns = {{"房间号"}, {"户型"}, {"套内"}, {"公摊"}, {"附设"}},
                                            .rows = {{"9-101", "大三房", 81, 21, 1}, {"9-102", null, 70, 20, 0}}});
    open_building();
    const DataRow room = desk.grid("dw_1").row(1);
    const Values before{room["fds_hxmc"], room["fdn_tnmj"], room["fdn_gtmj"], room["fdn_fsmj"]};
    desk.will_choose_file(desk.file("areas.xls"));
    desk.click("导入");
    desk.see("文件中的房间号在列表中都没有找到，没有导入任何面积。");
    EXPECT_EQ((Values{room["fds_hxmc"], room["fdn_tnmj"], room["fdn_gtmj"], room["fdn_fsmj"]}), before);
    EXPECT_FALSE(desk.can_click("保存"));
}

// Each line's room is looked up by its number, where it was searched for among all the listed units.
DB_TEST_F(Settlement, a_long_file_finds_each_room_by_its_number) {
    FileTable table{.columns = {{"房间号"}, {"户型"}, {"套内"}, {"公摊"}, {"附设"}}};
    for (int line = 1; line < 2'000; ++line)
        table.rows.push_back({QString("9-%1").arg(line), null, 1, 1, 1});
    table.rows.push_back({"1-102", null, 81, 21, 1});
    write_workbook(desk.file("areas.xls"), table);
    open_building();
    desk.will_choose_file(desk.file("areas.xls"));
    const std::int64_t searched = work::rows_searched.count();
    desk.click("导入");
    EXPECT_LT(work::rows_searched.count() - searched, 100);
    EXPECT_EQ(desk.grid("dw_1").find("fds_fjh", "1-102")["fdn_jzmj"], 102);
}

DB_TEST_F(Settlement, the_slip_and_the_power_of_attorney_print_what_is_stored) {
    add_sale(add_customer("李四"), unit(1));
    open_building();
    desk.click("修改");
    desk.fill("dw_1", {{"fdn_gtmj", "21.5"}});
    desk.click("面积结算单");
    desk.answer("要先保存数据吗？", Answer::yes);
    desk.click("打印");
    desk.click("确定");
    const auto printed = [&] { return Pdf(desk.printed().last()).text().remove(QRegularExpression(R"(\s)")); };
    for (const char* text :
         {"面积结算单", "李四", "1-101", "建筑面积", "101.500", "15,000.00", "壹万伍仟元整", "30,540.00"})
        EXPECT_TRUE(printed().contains(text)) << text;
    EXPECT_EQ(Pdf(desk.printed().last()).page_count(), 1);
    desk.close();

    desk.click("产权委托书");
    desk.click("打印");
    desk.click("确定");
    for (const char* text :
         {"产权委托书", "委托人（买受人）：李四", "101.500平方米", "契税30,450.00元", "合计30,540.00元"})
        EXPECT_TRUE(printed().contains(text)) << text;
    EXPECT_EQ(Pdf(desk.printed().last()).page_count(), 1);
    desk.close();

    // The word-processor slip, one for each sold unit shown, says what the printed form does: a code by its name, an
    // amount by its mask.
    desk.click("结算单");
    desk.click("打印");
    ASSERT_EQ(desk.documents().size(), 1);
    const QString letter = document_text(read_file(desk.documents().last()));
    EXPECT_FALSE(letter.contains('&')) << letter.toStdString();
    for (const char* text :
         {"面积结算单", "李四", "1-101", "建筑面积", "101.500", "15,000.00", "壹万伍仟元整", "30,540.00"})
        EXPECT_TRUE(letter.contains(text)) << text << " in " << letter.toStdString();
    EXPECT_FALSE(letter.contains("15000")) << letter.toStdString();
}

// Every sold unit listed gets its slip, in the order listed: one not settled yet has each field crossed, and the
// settled ones print what their titles say.
DB_TEST_F(Settlement, a_sold_unit_not_settled_yet_gets_its_slip_crossed_and_stops_none) {
    add_sale(add_customer("张三"), unit(1));
    add_sale(add_customer("李四"), unit(2));
    add_sale(add_customer("王五"), unit(3));
    open_building();
    desk.click("面积结算");
    desk.click("保存");
    sqlca.execute("delete from tb_kh_cqblb where fds_xsdjh = ?"_sql(
        sqlca.value("select fds_xsdjh from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(2)))));

    desk.click("结算单");
    desk.click("打印");
    ASSERT_EQ(desk.documents().size(), 3);
    QStringList letters;
    for (const QString& document : desk.documents())
        letters << document_text(read_file(document));
    const QFileInfoList own = QDir(work_file("打印模板")).entryInfoList(QDir::Files);
    ASSERT_EQ(own.size(), 1);
    const QString unfilled = document_text(read_file(own[0].filePath()));
    for (const QString& letter : letters)
        EXPECT_FALSE(letter.contains('&')) << letter.toStdString();
    EXPECT_TRUE(letters[0].contains("张三") && letters[0].contains("1-101")) << letters[0].toStdString();
    EXPECT_EQ(letters[1].count(u'×'), unfilled.count('&')) << letters[1].toStdString();
    EXPECT_FALSE(letters[1].contains("李四"));
    EXPECT_TRUE(letters[2].contains("王五") && letters[2].contains("1-201"));
}

// A batch holds one letter at a time, however many units are listed; a template that holds more than a letter is
// refused, naming its file, and nothing is printed.
DB_TEST_F(Settlement, the_slips_are_filled_one_at_a_time_from_a_template_of_a_letters_size) {
    for (int number = 1; number <= 8; ++number)
        add_sale(add_customer(QString("客户%1").arg(number)), unit(number));
    open_building();
    desk.click("面积结算");
    desk.click("保存");
    desk.click("结算单");
    const QFileInfoList own = QDir(work_file("打印模板")).entryInfoList(QDir::Files);
    ASSERT_EQ(own.size(), 1);
    const QString path = own[0].filePath();
    // Text that packs into about as many bytes as it has letters.
    std::mt19937 random(1);
    QString text(300'000, u' ');
    for (QChar& letter : text)
        letter = QChar(char16_t(0x4E00 + random() % 0x5000));
    write_atomically(path, make_document("面积结算单&fds_khmc\n" + text));

    std::size_t most = 0;
    const auto opened = outside.open_document;
    outside.open_document = [&](const QString& letter) {
        most = std::max(most, heap_in_use());
        return opened(letter);
    };
    const std::size_t before = heap_in_use();
    desk.click("打印");
    outside.open_document = opened;
    ASSERT_EQ(desk.documents().size(), 8);
    EXPECT_TRUE(document_text(read_file(desk.documents().last())).remove(u' ').startsWith("面积结算单客户8"));
    const qint64 letter = QFileInfo(desk.documents().last()).size();
    EXPECT_GT(letter, 500'000);
    // The template and the letter being printed, not the eight letters.
    EXPECT_LT(most - before, 5 * letter);

    write_atomically(path, make_document(text.repeated(4)));
    desk.click("打印");
    desk.see(QString("无法使用打印模板 %1。").arg(QDir::toNativeSeparators(path)));
    EXPECT_EQ(desk.documents().size(), 8);
}

// Where there is neither a printer nor a program that opens the slips, they all go to the one folder that the operator
// is asked for, each named after its sale, and he is told once how many went there; a batch again writes over none.
DB_TEST_F(Settlement, without_a_printer_or_a_program_the_slips_go_to_the_folder_asked_for_once) {
    QStringList sales;
    for (int number = 1; number <= 3; ++number)
        sales << add_sale(add_customer(QString("客户%1").arg(number)), unit(number));
    open_building();
    desk.click("面积结算");
    desk.click("保存");
    desk.click("结算单");
    outside.open_document = [](const QString&) { return false; };
    const QString folder = desk.file("slips");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (int batch = 1; batch <= 2; ++batch) {
        const qsizetype asked = desk.offered_files().size();
        desk.will_choose_file(folder);
        desk.click("打印");
        desk.see("共3份文件已保存到文件夹：\n" + QDir::toNativeSeparators(folder));
        EXPECT_EQ(desk.offered_files().size(), asked + 1);
    }
    const QString form = QDir(work_file("打印模板")).entryInfoList(QDir::Files).value(0).completeBaseName();
    for (int number = 1; number <= 3; ++number)
        for (const QString& copy : {QString(), QString("(2)")}) {
            const QString letter = QDir(folder).filePath(form + "_" + sales[number - 1] + copy + ".docx");
            ASSERT_TRUE(QFile::exists(letter)) << letter.toStdString();
            EXPECT_THAT(document_text(read_file(letter)).toStdString(),
                        testing::HasSubstr(QString("客户%1").arg(number).toStdString()));
        }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 6);
}

// 查看本人资料: a salesperson so limited gets the slips and the powers of attorney of the units whose sales he may see,
// and no other buyer's.
DB_TEST_F(Settlement, a_salesperson_limited_to_his_own_records_gets_the_slips_of_his_buyers) {
    const QString limited =
        sample::add_operator("XS09", "周明", sample::rights_under({"02", "03"}), {{"fdb_xsy", 1}, {"fdb_ckqx", 1}});
    sample::grant_project(limited, project);
    add_sale(add_customer("张三"), unit(1));
    add_sale(add_customer("李四", {{"fds_ywy", limited}}), unit(2), {.more = {{"fds_xsybm", limited}}});
    open_building();
    desk.click("面积结算");
    desk.click("保存");
    desk.close();

    sit_down(limited);
    open_building();
    EXPECT_EQ(desk.column("dw_1", "fds_fjh").mid(0, 2), (QStringList{"1-101", "1-102"}));
    desk.click("结算单");
    desk.click("打印");
    ASSERT_EQ(desk.documents().size(), 1);
    const QString letter = document_text(read_file(desk.documents().last()));
    EXPECT_TRUE(letter.contains("李四") && letter.contains("1-102")) << letter.toStdString();
    EXPECT_FALSE(letter.contains("张三"));
    desk.close();
    for (const char* button : {"面积结算单", "产权委托书"}) {
        SCOPED_TRACE(button);
        desk.click(button);
        desk.click("打印");
        desk.click("确定");
        const Pdf printed(desk.printed().last());
        EXPECT_EQ(printed.page_count(), 1);
        EXPECT_TRUE(printed.text().contains("李四"));
        EXPECT_FALSE(printed.text().contains("张三"));
        desk.close();
    }
}

// A survey that finds less than was sold is money back, and the slip says so in figures and in words alike.
DB_TEST_F(Settlement, a_smaller_survey_is_money_back_in_figures_and_in_words) {
    add_sale(add_customer("李四"), unit(1));
    open_building();
    desk.click("修改");
    desk.fill("dw_1", {{"fdn_gtmj", "19.5"}});
    desk.click("面积结算单");
    desk.answer("要先保存数据吗？", Answer::yes);
    desk.click("打印");
    desk.click("确定");
    const QString printed = Pdf(desk.printed().last()).text().remove(QRegularExpression(R"(\s)"));
    for (const char* text : {"99.500", "-5,000.00", "负伍仟元整"})
        EXPECT_TRUE(printed.contains(text)) << text << " in " << printed.toStdString();
}

// The room search looks for the typed text anywhere in the room number, as typed: a blank is part of it, and % and _
// stand for any characters.
DB_TEST_F(Settlement, the_room_search_takes_the_text_as_typed_with_its_wildcards) {
    desk.open("w_kh_cqmjjs");
    const std::pair<QString, QStringList> cases[] = {
        {"01", {"1-101", "1-201", "1-301", "1-401"}},
        {"1-_02", {"1-102", "1-202", "1-302", "1-402"}},
        {"3%2", {"1-302"}},
        {" 01", {}},
        {"1'", {}},
        {"", {"1-101", "1-102", "1-201", "1-202", "1-301", "1-302", "1-401", "1-402"}},
    };
    for (const auto& [typed, rooms] : cases) {
        SCOPED_TRACE(typed.toStdString());
        desk.fill("uo_2", typed);
        desk.click("查找");
        QStringList found = desk.column("dw_1", "fds_fjh");
        found.sort();
        EXPECT_EQ(found, rooms);
    }
}

// A line of fewer columns than five clears what it lacks, as empty cells do; a cell that is no number keeps its area,
// and columns past the fifth are not read.
DB_TEST_F(Settlement, a_line_short_of_columns_clears_the_areas_that_it_lacks) {
    open_building();
    const std::tuple<QString, QString, std::optional<int>, std::optional<int>, std::optional<int>> cases[] = {
        // The line; then the unit type and the three areas that the room takes (none: it keeps its own).
        {"1-101\t两房\t80\t20\t3\t9\t9", "两房", 80, 20, 3},
        {"1-101\t三房\t81", "三房", 81, 0, 0},
        {"1-101\t\t82\t21\t2", "", 82, 21, 2},
        {"1-101\t五房\t约83\tabc\t-", "五房", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& [line, type, net, shared, annex] : cases) {
        SCOPED_TRACE(line.toStdString());
        const DataRow room = desk.grid("dw_1").row(1);
        ASSERT_EQ(room["fds_fjh"], "1-101");
        const Values before{room["fdn_tnmj"], room["fdn_gtmj"], room["fdn_fsmj"]};
        QFile file(desk.file("line.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((line + "\n").toUtf8());
        file.close();
        desk.will_choose_file(file.fileName());
        desk.click("导入");
        EXPECT_EQ(room["fds_hxmc"], type);
        EXPECT_EQ(room["fdn_tnmj"], net ? Value(*net) : before[0]);
        EXPECT_EQ(room["fdn_gtmj"], shared ? Value(*shared) : before[1]);
        EXPECT_EQ(room["fdn_fsmj"], annex ? Value(*annex) : before[2]);
    }
}

// An area that the unit cannot take refuses the file where it stands, before any unit is changed.
DB_TEST_F(Settlement, an_imported_area_out_of_bounds_is_refused_with_its_place_and_nothing_changes) {
    open_building();
    const DataRow room = desk.grid("dw_1").row(1);
    const Values before{room["fds_hxmc"], room["fdn_tnmj"], room["fdn_gtmj"], room["fdn_fsmj"]};
    const struct {
        Values line;
        QString refusal;
    } cases[] = {
        {{"1-102", "两房", 100000000000000000000_d, 20, 0},
         "第3行第3列的“100000000000000000000”无法导入，文件中的数据均未导入！\n“套内面积”的数值太大，整数部分最多 15 位。"},
        {{"1-102", "两房", 80, -5, 0}, "第3行第4列的“-5”无法导入，文件中的数据均未导入！\n“公摊面积”不能小于 0。"},
        // A net area that the file lacks would be 0.
        {{"1-102", "两房", 0, 20, 0}, "第3行第3列的“0”无法导入，文件中的数据均未导入！\n套内面积不能为0！"},
        {{"1-102", "两房", "0.0004", 20, 0}, "第3行第3列的“0.0004”无法导入，文件中的数据均未导入！\n套内面积不能为0！"},
        {{"1-102", "两房", null, 20, 0}, "第3行第3列的“”无法导入，文件中的数据均未导入！\n套内面积不能为0！"},
        {{"1-102"}, "第3行第3列的“”无法导入，文件中的数据均未导入！\n套内面积不能为0！"},
    };
    for (const auto& [line, refusal] : cases) {
        SCOPED_TRACE(refusal.toStdString());
        const QString workbook = desk.file("areas.xls");
        write_workbook(workbook, {.columns = {{"房间号"}, {"户型"}, {"套内"}, {"公摊"}, {"附设"}},
                                  .rows = {{"1-101", "大三房", 81, 21, 1}, line}});
        desk.will_choose_file(workbook);
        desk.click("导入");
        EXPECT_EQ(desk.read_box(), refusal);
        EXPECT_EQ((Values{room["fds_hxmc"], room["fdn_tnmj"], room["fdn_gtmj"], room["fdn_fsmj"]}), before);
    }
}

// A large import shows one bar over the whole of its work: the units' areas are set and what follows from them is
// worked out under it, where the bar stood full while that took the most time.
DB_TEST_F(Settlement, a_large_import_shows_its_bar_over_the_areas_that_it_sets) {
    const sample::UnitType type{.name = "C户型", .area = 90, .code = type_a};
    FileTable file{.columns = {{"房间号"}, {"户型"}, {"套内"}, {"公摊"}, {"附设"}}};
    // Enough that setting their areas takes several times as long as the bar waits between two moves.
    for (int place = 1; std::ssize(file.rows) < 3 * SaveProgress::told_above; ++place) {
        sample::add_unit(building, type, {.floor = 9, .place = place, .unit_price = 10'000});
        file.rows.push_back({QString("1-9%1").arg(place, 2, 10, QChar(u'0')), "大三房", 70, 20, 0});
    }
    open_building();
    const DataWindow& units = desk.grid("dw_1");
    // How far the bar stood, and how many units held their new area, each time that it moved.
    struct Watch : QObject {
        explicit Watch(const DataWindow& units) : units(units) { qApp->installEventFilter(this); }
        bool eventFilter(QObject* object, QEvent* event) override {
            if (auto* bar = qobject_cast<QProgressBar*>(object); bar && event->type() == QEvent::Show)
                connect(bar, &QProgressBar::valueChanged, this,
                        [this, bar](int value) { moves.emplace_back(double(value) / bar->maximum(), set()); });
            return false;
        }
        std::ptrdiff_t set() const {
            return std::ranges::count_if(units.rows(), [](DataRow unit) { return unit["fdn_tnmj"] == Value(70); });
        }
        const DataWindow& units;
        std::vector<std::pair<double, std::ptrdiff_t>> moves;
    } watch(units);
    write_workbook(desk.file("areas.xls"), file);
    desk.will_choose_file(desk.file("areas.xls"));
    desk.click("导入");
    const auto all = std::ssize(file.rows);
    EXPECT_EQ(watch.set(), all);
    // Before the first unit is set the bar stands short of its end, and it moves on while they are set.
    for (const auto& [part, set] : watch.moves) {
        if (set == 0) {
            EXPECT_LT(part, 0.75);
        }
    }
    EXPECT_TRUE(
        std::ranges::any_of(watch.moves, [&](const auto& move) { return move.second > 0 && move.second < all; }));
}

// Answering No before a slip prints what is stored, and the edits stay on the screen to be saved later.
DB_TEST_F(Settlement, a_slip_printed_without_saving_keeps_the_edits) {
    add_sale(add_customer("李四"), unit(1));
    open_building();
    desk.click("修改");
    desk.fill("dw_1", {{"fdn_gtmj", "21.5"}});
    for (const char* button : {"面积结算单", "产权委托书"}) {
        SCOPED_TRACE(button);
        desk.click(button);
        desk.answer("要先保存数据吗？", Answer::no);
        desk.close();
        EXPECT_EQ(desk.grid("dw_1").row(1)["fdn_gtmj"], 21.5_d);
    }
    desk.click("保存");
    EXPECT_EQ(sqlca.value("select fdn_gtmj from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(1))), 21.5_d);
}

} // namespace
