#include "functions/rights.h"
#include "property/pricing/factor_page.h"
#include "property/pricing/trial.h"
#include "support/office/sales_office.h"

namespace {

TEST(BasePrice, factors_are_added_as_amounts_or_as_percentages_or_compounded) {
    const struct {
        const char *method, *calculation;
        std::vector<Decimal> figures;
        Decimal price;
    } cases[] = {
        {"1", "0", {120, 80, -30}, 5170}, {"0", "1", {2, 1.5_d}, 5175}, {"0", "0", {2, 1.5_d}, 5176.5_d},
        {"0", "0", {10, -10}, 4950},      {"0", "", {2, 3}, 5000},      {"0", "0", {}, 5000},
    };
    for (const auto& one : cases)
        EXPECT_EQ(with_factors(5000, one.figures, one.method, one.calculation), one.price);
    // More digits than a Decimal holds.
    EXPECT_EQ(with_factors(5000, std::vector(12, 1.37_d), "0", "0").round(2), 5886.86_d);
}

TEST(BasePrice, totals_come_from_the_unrounded_price_and_the_annex_may_be_counted_in) {
    const Rounding to_yuan{.unit_price_places = 0, .total_places = 0};
    const struct {
        RatedArea main, annex;
        AnnexPrice annex_price;
        TrialPrices prices;
    } cases[] = {
        {{89.5_d, 5176.5_d}, {12, 1500}, AnnexPrice::apart, {{5176.5_d, 463'297}, {1500, 18'000}}},
        {{89.5_d, 5176.5_d}, {12, 1500}, AnnexPrice::in_main_price, {{5378, 481'297}, {}}},
        {{89.5_d, 5176.5_d}, {12, 0}, AnnexPrice::in_main_price, {{5176.5_d, 463'297}, {}}},
        {{100, 5000}, {12, -1}, AnnexPrice::apart, {{5000, 500'000}, {}}},
        {{0, 5000}, {12, 1500}, AnnexPrice::in_main_price, {{5000, 18'000}, {}}},
    };
    for (const auto& one : cases)
        EXPECT_EQ(trial_prices(one.main, one.annex, one.annex_price, to_yuan), one.prices) << &one - cases;
}

class BasePricing : public SalesOffice {
protected:
    BasePricing() { sample::add_unit(second_building, type, {.building_number = 2, .unit_price = 7000}); }

    void open_pricing() {
        desk.open("w_zl_fcjg");
        desk.click("基价定价");
    }

    void type_into(const QString& grid, int row, const QString& column, const QString& text) {
        desk.select(grid, row, column);
        desk.fill(grid, {{column, text}});
    }

    void start_group(const QString& name) {
        desk.click("新增");
        desk.fill("dw_3", {{"fds_xmbm", "滨江花园"}, {"fdn_zjj", "8000"}, {"fds_fzmc", name}});
    }

    static void add_member(const QString& code, const QString& its_building, const Fields& more = {}) {
        const QString key = code.left(7) + its_building.right(1);
        sqlca.insert("tb_zl_djfzb", {{"fds_bm", key},
                                     {"fds_fzbm", code},
                                     {"fds_fzmc", "组" + code.right(1)},
                                     {"fds_fabm", property_type::dwelling},
                                     {"fds_xmbm", project},
                                     {"fds_dlbm", its_building},
                                     {"fdn_zjj", 8000},
                                     {"fds_djff", "1"},
                                     {"fds_jsff", "1"}});
        if (!more.empty())
            sqlca.update("tb_zl_djfzb", more, "fds_bm = ?"_sql(key));
    }

    // For 1号楼 in the first group.
    static void add_figure(const char* factor, const char* mode, const char* position, const char* value,
                           Decimal figure, const char* method = "1") {
        sqlca.insert("tb_zl_djysz", {{"fds_fzbm", group},
                                     {"fds_xmbm", project},
                                     {"fds_dlbm", building},
                                     {"fds_wylx", property_type::dwelling},
                                     {"fds_djfs", method},
                                     {"fds_ysbm", factor},
                                     {"fds_zhfs", mode},
                                     {"fds_yswz", position},
                                     {"fds_jtysz", value},
                                     {"fdn_ysdj", figure}});
    }

    static void change(int number, const Fields& fields) {
        sqlca.update("tb_zl_fczlb", fields, "fds_fcbm = ?"_sql(unit(number)));
    }

    static QStringList members() {
        return sqlca.texts(R"(
            select fds_bm || ' ' || fds_fzbm || ' ' || fds_fzmc || ' ' || number_text(fdn_zjj, 0) || ' ' || fds_djff
                   || fds_jsff from tb_zl_djfzb order by fds_bm)"_sql);
    }

    static QStringList figures() {
        return sqlca.texts(R"(
            select fds_jtysz || '=' || number_text(fdn_ysdj, 0) from tb_zl_djysz
            where fdn_ysdj is not null order by fdn_bm)"_sql);
    }

    static inline const QString group = "00100001", other_group = "00100002";
    const QString second_building = sample::add_building(project, 2);
    const sample::UnitType type = sample::add_unit_type(project, {.name = "C户型", .area = 50});
};

DB_TEST_F(BasePricing, a_group_is_priced_from_its_factors_and_saved_in_the_price_window) {
    change(1, {{"fds_fsmc", "车库"}, {"fdn_fsmj", 12}});
    change(3, {{"fdn_fsmjdj", 9}, {"fdn_fsmjzj", 99}});
    change(8, {{"fdb_scbs", 1}});
    add_sale(add_customer(), unit(2));
    open_pricing();
    start_group("一期");
    desk.click("保存");
    desk.see("从左下方选择分组大楼!");
    desk.click("增加");
    desk.click("增加");
    desk.click("定价因素");
    desk.see("请先保存数据!");
    desk.click("保存");
    EXPECT_THAT(members(), ElementsAre("00100001 00100001 一期 8000 11", "00100002 00100001 一期 8000 11"));
    EXPECT_THAT(desk.column("dw_4", "fds_dlbm"), IsEmpty());

    desk.select("dw_2", 1);
    desk.click("定价因素");
    EXPECT_THAT(desk.column("dw_1", "caption").first(2), ElementsAre("层面差价设置", "楼层差价设置"));
    type_into("idw_fh", 2, "fdn_ysdj", "120");
    desk.click("保存");
    desk.select("dw_1", 2);
    EXPECT_THAT(desk.column("idw_dl", "fds_jtysz"), ElementsAre("4", "3", "2", "1"));
    type_into("idw_dl", 4, "fdn_ysdj", "10");
    desk.turn_to("按单元");
    type_into("idw_dy", 4, "fdn_ysdj", "20");
    desk.turn_to("按房号");
    EXPECT_EQ(desk.column("idw_fh", "fds_yswz").at(3), "1-01");
    type_into("idw_fh", 4, "fdn_ysdj", "-5");
    desk.select("dw_1", 10);
    desk.answer("数据已更改,是否保存本次修改?", Answer::yes);
    type_into("idw_fs", 1, "fdn_ysdj", "1500");
    desk.click("退出");
    desk.answer("数据已更改,是否保存本次修改?", Answer::yes);

    desk.fill("cbx_1", "1");
    desk.click("定价试算");
    EXPECT_THAT(desk.column("dw_5", "ztmax"), ElementsAre("8,205.00", "8,000.00"));
    desk.fill("cbx_1", "0");
    desk.click("定价试算");
    DataWindow& summary = desk.grid("dw_5");
    EXPECT_THAT(summary.column_values("xszj"), ElementsAre(6'129'300, 400'000));
    EXPECT_THAT(summary.column_values("jj"), ElementsAre(8064.87_d, 8000));
    EXPECT_THAT(summary.column_values("hj_jj"), ElementsAre(1500, 0));
    EXPECT_EQ(summary.total("jj"), Value(8060.86_d));
    desk.click("定价确定");

    ASSERT_EQ(desk.window_class(), "w_zl_fcjg");
    const Sql prices = "select fdn_mjdj from tb_zl_fczlb order by fds_fcbm"_sql;
    EXPECT_EQ(sqlca.value(prices), Value(10'000));
    desk.click("保存");
    EXPECT_THAT(sqlca.texts(prices),
                ElementsAre("8025", "8150", "8000", "8120", "8000", "8120", "8000", "11500", "8000"));
    EXPECT_THAT(sqlca.texts("select fdn_fsmjzj from tb_zl_fczlb where fdn_fsmjzj <> 0"_sql), ElementsAre("18000"));
    desk.click("生效");
    desk.answer("你确定要生效房产价格吗？", Answer::yes);
    EXPECT_EQ(sqlca.value("select fdn_djzj from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(1))), Value(802'500));
    expect_invariants();
}

DB_TEST_F(BasePricing, edits_of_a_group_are_never_dropped_unasked_and_only_its_own_trial_is_confirmed) {
    add_member(group, building);
    add_member(other_group, second_building);
    open_pricing();
    for (const char* column : {"fds_xmbm", "fds_fabm"})
        EXPECT_FALSE(desk.grid("dw_3").is_editable(desk.grid("dw_3").current(), column));
    desk.click("定价确定");
    desk.see("请先对当前分组进行定价试算!");

    type_into("dw_2", 1, "fds_djff", "系数法");
    desk.select("dw_1", 2);
    desk.answer("数据已更改,是否存盘?", Answer::cancel);
    EXPECT_EQ(desk.shown("dw_3", "fds_fzmc"), "组1");
    other_desk().execute("update tb_zl_djfzb set fdn_zjj = 9000"_sql);
    desk.select("dw_1", 2);
    desk.answer("数据已更改,是否存盘?", Answer::yes);
    EXPECT_EQ(desk.shown("dw_2", "fds_dlbm"), "2号楼");

    desk.fill("dw_3", {{"fds_fzmc", "改名"}});
    desk.click("定价试算");
    desk.select("dw_1", 1);
    desk.answer("数据已更改,是否存盘?", Answer::no);
    EXPECT_THAT(desk.column("dw_1", "fds_fzmc"), ElementsAre("组1", "组2"));
    desk.click("定价确定");
    desk.see("请先对当前分组进行定价试算!");

    start_group("没有大楼");
    desk.click("新增");
    desk.answer("数据已更改,是否存盘?", Answer::yes);
    desk.see("从左下方选择分组大楼!");
    EXPECT_EQ(desk.shown("dw_3", "fds_fzmc"), "没有大楼");
    desk.click("退出");
    desk.answer("数据已更改,是否存盘?", Answer::no);
    EXPECT_THAT(members(), ElementsAre("00100001 00100001 组1 9000 01", "00100002 00100002 组2 9000 11"));
}

DB_TEST_F(BasePricing, once_the_confirmed_prices_are_saved_the_list_shows_the_building_chosen_in_the_tree_again) {
    add_member(group, building);
    add_member(group, second_building);
    desk.open("w_zl_fcjg");
    desk.select("tv_1", {"滨江花园", "1号楼"});
    const QStringList listed = desk.column("dw_1", "fds_fjh");
    desk.click("基价定价");
    desk.click("定价试算");
    desk.click("定价确定");
    EXPECT_EQ(desk.column("dw_1", "fds_fjh").size(), listed.size() + 1);
    desk.select("dw_1", 2);
    desk.click("保存");
    EXPECT_EQ(desk.column("dw_1", "fds_fjh"), listed);
    EXPECT_EQ(desk.grid("dw_1").current().number(), 2);
    EXPECT_EQ(desk.text("tv_1"), "1号楼");
    EXPECT_THAT(desk.column("dw_1", "fdn_mjdj"), testing::Each(testing::Ne("10,000.00")));
}

DB_TEST_F(BasePricing, the_blank_group_that_the_window_opens_on_needs_the_right_to_add) {
    const QString clerk = add_operator("ZL01", "资料员", with_groups({"0103", "010311"}));
    sample::grant_project(clerk, project);
    sit_down(clerk);
    open_pricing();
    desk.fill("dw_3", {{"fds_xmbm", "滨江花园"}, {"fds_fabm", "住宅"}, {"fdn_zjj", "8000"}, {"fds_fzmc", "一期"}});
    desk.click("增加");
    desk.click("保存");
    desk.see(no_right_text);
    EXPECT_THAT(members(), IsEmpty());
}

DB_TEST_F(BasePricing, figures_go_only_with_the_save_of_the_removal_or_with_their_group) {
    add_member(group, building);
    add_member(group, second_building);
    add_figure("002", "1", "", "1", 10);
    open_pricing();
    desk.click("cb_6");
    desk.answer("该大楼已经设定了定价因素值,\r\n删除后所有定价因素值信息将丢失,\r\n真的要删除吗?", Answer::yes);
    EXPECT_THAT(desk.column("dw_4", "fds_dlbm"), ElementsAre("1号楼"));
    desk.run([] { sqlca.fail_statement(4); });
    desk.click("保存");
    desk.see("保存数据失败!");
    EXPECT_THAT(figures(), ElementsAre("1=10"));
    desk.click("保存");
    EXPECT_THAT(figures(), IsEmpty());
    EXPECT_EQ(members().size(), 1);

    add_figure("002", "1", "", "1", 10);
    desk.click("删除");
    desk.answer("该分组下有定价记录,\r\n删除该分组时将删除与之相关联的定价参数,\r\n真的要删除吗?", Answer::yes);
    EXPECT_THAT(figures() + members() + desk.column("dw_2", "fds_dlbm"), IsEmpty());

    start_group("二期");
    desk.click("增加");
    add_member(other_group, building);
    desk.click("保存");
    desk.see("所选大楼已被其他用户加入分组，请取消该大楼后再保存!");
    EXPECT_EQ(members().size(), 1);
}

DB_TEST_F(BasePricing, the_factor_page_follows_the_units_and_drops_nothing_that_it_could_not_check) {
    add_member(group, building, {{"fds_djff", "0"}});
    sqlca.execute("update tb_zl_ysdjb set fds_yszd = 'fds_hxbm' where fds_ysbm = '005'"_sql);
    sqlca.execute("update tb_zl_ysdjb set fds_yszd = 'fds_fjcx) or (1' where fds_ysbm = '003'"_sql);
    sqlca.execute("update tb_zl_fczlb set fds_dyhm = null"_sql);
    add_figure("005", "1", "", "B户型", 2, "0");
    add_figure("005", "1", "", "B户型", 50, "0");
    add_figure("005", "1", "", "已取消", 3, "0");
    add_figure("005", "1", "", "A户型", 400, "1");
    add_figure("003", "1", "", "南", 4, "0");
    add_figure("001", "6", "", "02", 1, "0");
    open_pricing();
    desk.click("定价因素");
    desk.select("dw_1", 3);
    desk.click("保存");
    desk.run([] { sqlca.fail_statement(3); });
    desk.allow_errors();
    desk.select("dw_1", 5);
    desk.read_box();
    desk.click("保存");
    EXPECT_EQ(figures().size(), 6);

    desk.select("dw_1", 4);
    desk.select("dw_1", 5);
    EXPECT_THAT(desk.column("idw_dl", "fds_jtysz"), ElementsAre("B户型", "A户型"));
    EXPECT_FALSE(desk.window()->findChild<QWidget*>("idw_dy"));
    type_into("idw_dl", 2, "fdn_ysdj", "-1");
    desk.run([] { sqlca.fail_statement(3); });
    desk.select("dw_1", 1);
    desk.answer("数据已更改,是否保存本次修改?", Answer::yes);
    desk.see("保存失败!dl");
    desk.see("保存数据失败!");
    desk.click("保存");
    EXPECT_THAT(figures(), ElementsAre("B户型=2", "A户型=400", "南=4", "02=1", "A户型=-1"));
    // A figure typed over with itself leaves nothing to save, and the factor is left at once.
    type_into("idw_dl", 2, "fdn_ysdj", "-1");
    desk.select("dw_1", 1);
    desk.answer("数据已更改,是否保存本次修改?", Answer::yes);
    EXPECT_EQ(desk.grid("dw_1").current_row(), 1);
    desk.click("退出");

    desk.click("定价试算");
    EXPECT_EQ(desk.shown("dw_5", "ztmin") + ' ' + desk.shown("dw_5", "ztmax"), "7,920.00 8,240.00");
}

DB_TEST_F(BasePricing, a_trial_of_two_thousand_units_asks_no_more_than_one_of_eight) {
    add_member(group, building);
    add_figure("002", "1", "", "3", 300);
    DataStore units("d_zl_fcjg_sheet"), summary("d_zl_dj_js");
    const auto statements = [&] {
        const int before = sqlca.statements_run();
        desk.run([&] { wf_djfw(group, AnnexPrice::apart, units, summary); });
        return sqlca.statements_run() - before;
    };
    statements();
    const int for_eight = statements();
    sqlca.execute(R"(
        insert into tb_zl_fczlb (fds_fcbm, fds_xmbm, fds_dlbm, fds_wylx, fds_fclc, fds_fchm, fdn_xsmj)
        with recursive counted (n) as (select 9 union all select n + 1 from counted where n < 2000)
        select fds_dlbm || zero_padded(n, 6), fds_xmbm, fds_dlbm, fds_wylx, '3', zero_padded(n, 4), 100
        from counted, tb_zl_fczlb where fds_fcbm = ?)"_sql(unit(1)));
    EXPECT_EQ(statements(), for_eight);
    EXPECT_EQ(summary.get("xszj"), Value(880 * 8000 + 220 * 300 + 1992 * 830'000LL));
}

DB_TEST_F(BasePricing, the_factor_page_prices_with_the_buildings_coefficient) {
    add_member(group, building, {{"fdn_ldxs", 0.05_d}});
    change(1, {{"fdn_xsmj", 89.5_d}, {"fds_fsmc", "车库"}, {"fdn_fsmj", 12}});
    change(8, {{"fdn_xsmj", 0}});
    add_figure("001", "6", "1", "01", 150);
    add_figure("002", "1", "", "1", 200);
    add_figure("002", "3", "1-01", "1", 50);
    add_figure("003", "1", "", "南", -30);
    add_figure("040", "4", "", "车库", 2500);
    DataStore priced("d_zl_djjg1"), annexes(Definition::from_select(R"(
        select fds_fcbm, fds_fsmc as fds_ssmc, fdn_mjdj as fdn_ssdj, fdn_mjzj as fdn_sszj
        from tb_zl_fczlb order by fds_fcbm)"));
    EXPECT_EQ(uo_dj::uf_fsss(annexes, group), 8);
    const auto first_unit = [&] {
        desk.run([&] { uo_dj({}).uf_djfw(priced, annexes, group); });
        desk.see("大楼1号楼有1间房产的房屋户型没有面积!");
        return priced.row(1)["fdn_mjdj"].text() + ' ' + priced.row(1)["fdn_mjzj"].text();
    };
    EXPECT_EQ(first_unit(), "8770 784915");
    EXPECT_EQ(annexes.row(1)["fdn_sszj"], Value(30'000));

    sqlca.execute("update tb_zl_djysz set fds_djfs = '0', fds_ljfs = '0', fdn_ysxs = 2"_sql);
    EXPECT_EQ(first_unit(), "9069.84 811751");
    EXPECT_EQ(priced.row_count(), 8);
}

// A building's rooms are priced floor by floor, in the order of their numbers: 1-203 before 1-1003.
DB_TEST_F(BasePricing, the_units_are_priced_floor_by_floor) {
    add_member(group, building);
    const QString tenth = sample::add_unit(building, type, {.floor = 10, .place = 3});
    const QString second = sample::add_unit(building, type, {.floor = 2, .place = 3});
    DataStore priced("d_zl_djjg1"), annexes(Definition::from_select(R"(
        select fds_fcbm, fds_fsmc as fds_ssmc, fdn_mjdj as fdn_ssdj, fdn_mjzj as fdn_sszj
        from tb_zl_fczlb order by fds_fcbm)"));
    desk.run([&] { uo_dj({}).uf_djfw(priced, annexes, group); });
    QStringList units;
    for (const Value& code : priced.column_values("fds_fcbm"))
        units << code.text();
    EXPECT_EQ(units,
              (QStringList{unit(1), unit(2), unit(3), unit(4), second, unit(5), unit(6), unit(7), unit(8), tenth}));
}

} // namespace

// The factors' dialog opens with the cursor on its list of factors, where the figures of the one picked are worked.
DB_TEST_F(BasePricing, the_factors_open_with_the_cursor_on_their_list) {
    open_pricing();
    start_group("一期");
    desk.click("增加");
    desk.click("保存");
    desk.select("dw_2", 1);
    desk.click("定价因素");
    ASSERT_EQ(desk.window_class(), "w_zl_fcdj_djys");
    EXPECT_EQ(desk.focused(), "dw_1");
}
