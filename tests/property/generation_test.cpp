#include "framework/parameters.h"
#include "platform/core/text.h"
#include "property/generation/generation.h"
#include "property/generation/item_lists.h"
#include "property/generation/numbering.h"
#include "property/generation/unit_range.h"
#include "property/generation/w_zl_lrdgz.h"
#include "support/office/sales_office.h"

#include <QAbstractButton>

namespace {

QString refusal_of(const std::function<void()>& action) {
    try {
        action();
    } catch (const Refusal& refusal) {
        return refusal.text();
    }
    return "not refused";
}

TEST(ItemLists, sort_keys) {
    for (const auto& [text, key] : std::initializer_list<std::pair<QString, int>>{
             {"3", 3}, {" 03 ", 3}, {"-1", -1}, {"A", 65}, {"12A", 49}, {"1E2", 49}, {"东", 0xB6}, {"", 0}})
        EXPECT_EQ(sort_key_of(text), key) << text.toStdString();
}

TEST(ItemLists, typed_lists_are_expanded) {
    for (const auto& [list, values] : std::initializer_list<std::pair<QString, QString>>{
             {"1-3,5", "1|2|3|5"},
             {"08-10", "08|09|10"},
             {"8-10", "8|9|10"},
             {"a-c", "A|B|C"},
             {"B1-B3", "B1|B2|B3"},
             {"-2--1,1", "-2|-1|1"},
             {"-1,A-1,1'2", "-1|A-1|1'2"},
             {"1,,2", "1||2"},
         })
        EXPECT_EQ(wf_xmjx(list).join('|'), values);
    EXPECT_EQ(refusal_of([] { wf_xmjx("1,3-1"); }), "范围“3-1”的起点不能大于终点！");
    EXPECT_EQ(refusal_of([] { wf_xmjx("1-99999999999999999999"); }), "范围“1-99999999999999999999”过大，请检查！");
}

TEST(ItemLists, what_is_written_reads_back) {
    for (const auto& [values, list] : std::initializer_list<std::pair<QStringList, QString>>{
             {{"1", "2", "3", "5", "7", "8"}, "1-3,5,7-8"},
             {{"01", "02", "03"}, "01-03"},
             {{"9", "10", "11"}, "9-11"},
             {{"A", "B", "C", "E"}, "A-C,E"},
             {{"-2", "-1", "1", "2"}, "-2,-1,1-2"},
             {{"A1", "B1", "A-1", "b"}, "A1,B1,A-1,b"},
             {{"1", "02", "03"}, "1,02-03"},
             {{"1-2", "3-1", "1", "2"}, "1-2,3-1,1,2"},
         }) {
        EXPECT_EQ(wf_xmhc(values), list);
        EXPECT_EQ(wf_xmjx(list, values), values);
    }
}

TEST(Numbering, lines_yield_their_numbers) {
    const auto numbers = [](std::vector<NumberingLine> lines) {
        QStringList all;
        for (const UnitNumber& unit : number_units(lines))
            all << unit.number;
        return all.join(' ');
    };
    EXPECT_EQ(numbers({{"3", "-", "1-2", "-", "1-2", "0", "1"}}), "3-1-101 3-1-201 3-2-101 3-2-201");
    EXPECT_EQ(numbers({{"", "", "A,B", "", "1-2", "", "01-02", false}}), "A101 A102 A203 A204 B101 B102 B203 B204");
    EXPECT_EQ(numbers({{"P", "", "", "-", "", "0", "1， 3,"}, {.floors = "-1", .after_floor = "-", .rooms = "a"}}),
              "P1 P3 -1-A");
    EXPECT_EQ(refusal_of([&] { numbers({{.floors = "1,11", .rooms = "1,11"}}); }), "房号“111”在规则中重复，请检查！");
    EXPECT_EQ(refusal_of([&] {
                  numbers({{"", "", "1-9000", "-", "1-9000", "-", "1-9000"}});
              }),
              "一次生成的房号不能超过20000套，请检查规则！");
}

class Generation : public SalesOffice {
protected:
    static void write_rule(const QString& building_part, const QString& floors, const QString& rooms) {
        sqlca.execute("delete from tb_zl_fhgzb"_sql);
        sqlca.insert("tb_zl_fhgzb", {{"fds_gzmc", "标准"},
                                     {"fds_gzxh", "001"},
                                     {"fds_fcdl", building_part},
                                     {"fds_dljg", "-"},
                                     {"fds_fclc", floors},
                                     {"fds_fcfh", rooms},
                                     {"fdb_pxbs", 1}});
    }
    QString generate() const { return usp_scfh({tower, property_type::dwelling, "标准"}); }
    QString units() const {
        return sqlca
            .texts(R"(
            select right(fds_fcbm, 2) || ':' || fds_fjh from tb_zl_fczlb where fds_dlbm = ? and fdb_scbs = 0
            order by fds_fcbm
        )"_sql(tower))
            .join(' ');
    }

    const QString tower = sample::add_building(project, 2, {{"fds_dldm", "T"}});
};

// The numbers that the help text under the rule entry promises, with the parts and sort keys of the last unit.
DB_TEST_F(Generation, each_rule_numbers_its_units_as_its_help_says) {
    struct Case {
        const char* what;
        std::vector<NumberingLine> lines;
        QString numbers, last_parts;
    };
    const std::vector<Case> cases = {
        {"每层重新编号", {{"", "", "", "", "1-2", "0", "1-2"}}, "101 102 201 202", "|2|2|0,2,2"},
        {"连续生成房号", {{"", "", "", "", "1-2", "0", "1-2", false}}, "101 102 203 204", "|2|4|0,2,4"},
        {"separator -", {{"", "", "", "", "3", "-", "1"}}, "3-1", "|3|1|0,3,1"},
        {"no separator", {{"", "", "", "", "3", "", "1"}}, "31", "|3|1|0,3,1"},
        {"a floor skipped, renumbered",
         {{"", "", "", "", "1-3,5", "", "01-02"}},
         "101 102 201 202 301 302 501 502",
         "|5|02|0,5,2"},
        {"a floor skipped, numbered on",
         {{"", "", "", "", "1-3,5", "", "01-02", false}},
         "101 102 203 204 305 306 507 508",
         "|5|08|0,5,8"},
        {"padded rooms", {{"", "", "", "", "9-10", "", "09-10"}}, "909 910 1009 1010", "|10|10|0,10,10"},
        {"unpadded rooms", {{"", "", "", "", "9-10", "", "8-10"}}, "98 99 910 108 109 1010", "|10|10|0,10,10"},
        {"numbered on past a width", {{"", "", "", "", "9-10", "", "8-9", false}}, "98 99 1010 1011", "|10|11|0,10,11"},
        {"prefixes, letters and a basement",
         {{"A", "-", "B1-B2", "-", "-1", "", "a-b"}},
         "A-B1--1A A-B1--1B A-B2--1A A-B2--1B",
         "B2|-1|B|66,-1,66"},
        {"each entrance numbered on from its first floor",
         {{"", "", "1-2", "单元", "1-2", "0", "1-2", false}},
         "1单元101 1单元102 1单元203 1单元204 2单元101 2单元102 2单元203 2单元204",
         "2|2|4|2,2,4"},
        {"two lines",
         {{"", "", "", "", "1", "", "01-03"}, {"", "", "", "", "2-3", "", "01-02"}},
         "101 102 103 201 202 301 302",
         "|3|02|0,3,2"},
        {"rooms alone", {{.rooms = "1-3"}}, "1 2 3", "||3|0,0,3"},
        {"the building's number where the rule has none", {{"", "#", "", "", "1", "", "1"}}, "T#11", "|1|1|0,1,1"},
        {"a part left out takes its separator", {{"", "", "", "-", "3", "0", "1"}}, "301", "|3|1|0,3,1"},
    };
    for (const Case& rule : cases) {
        sqlca.execute("delete from tb_zl_fhgzb"_sql);
        int line_number = 0;
        for (const NumberingLine& line : rule.lines)
            sqlca.insert("tb_zl_fhgzb", {{"fds_gzmc", "标准"},
                                         {"fds_gzxh", zero_padded(++line_number, 3)},
                                         {"fds_fcdl", line.building},
                                         {"fds_dljg", line.after_building},
                                         {"fds_fcdy", line.entrances},
                                         {"fds_dyjg", line.after_entrance},
                                         {"fds_fclc", line.floors},
                                         {"fds_fcjg", line.after_floor},
                                         {"fds_fcfh", line.rooms},
                                         {"fdb_pxbs", line.restarts_each_floor}});
        const QStringList numbers = rule.numbers.split(' ');
        EXPECT_EQ(generate(), QString("房号生成成功！新增%1套。").arg(numbers.size())) << rule.what;
        EXPECT_EQ(sqlca.texts("select fds_fjh from tb_zl_fczlb where fds_dlbm = ? order by fds_fcbm"_sql(tower)),
                  numbers)
            << rule.what;
        EXPECT_EQ(sqlca.value(R"(
            select fds_dyhm || '|' || fds_fclc || '|' || fds_fchm || '|' || fdn_dypx || ',' || fdn_lcpx || ',' || fdn_fhpx
            from tb_zl_fczlb where fds_fcbm = ?
        )"_sql(tower + zero_padded(numbers.size(), 6))),
                  rule.last_parts)
            << rule.what;
        // Units that were never used go with the next rule.
        sqlca.execute("delete from tb_zl_fczlb where fds_dlbm = ?"_sql(tower));
    }
}

DB_TEST_F(Generation, again_keeps_what_recurs_and_what_was_touched) {
    write_rule("2", "1-3", "01-02");
    EXPECT_EQ(generate(), "房号生成成功！新增6套。");
    sqlca.execute("update tb_zl_fczlb set fdn_tnmj = 80 where fds_fjh = '2-201'"_sql);
    add_reservation(add_customer(), tower + "000004");

    write_rule("2", "1", "01-03");
    EXPECT_EQ(generate(),
              "房号生成成功！新增1套，保留2套，删除2套；另有2套不在规则中，因已有面积、价格或销售资料而未删除。");
    EXPECT_EQ(units(), "01:2-101 02:2-102 03:2-201 04:2-202 07:2-103");
    expect_invariants();
}

DB_TEST_F(Generation, a_refusal_or_a_failure_at_any_step_changes_nothing) {
    write_rule("", "1", "01-02");
    generate();
    write_rule("1", "4-5", "02-03");
    EXPECT_EQ(refusal_of([&] { generate(); }), "房号“1-402”在本项目中已经存在，请检查！");

    write_rule("", "1", "02-04");
    // Each step fails as the generation, and the commit, last, as the whole save.
    for (int step = 1, refused_commits = 0;; ++step) {
        ASSERT_EQ(units(), "01:T-101 02:T-102");
        sqlca.fail_statement(step);
        const QString refused = refusal_of([&] { generate(); });
        if (refused != "房号生成失败！" && refused != "保存失败！") {
            EXPECT_EQ(refused_commits, 1);
            break;
        }
        ASSERT_EQ(refused_commits, 0) << refused.toStdString();
        refused_commits += refused == "保存失败！";
    }
    sqlca.fail_statement(0);
    EXPECT_EQ(units(), "02:T-102 03:T-103 04:T-104");

    sqlca.execute("update tb_zl_fczlb set fdn_mjzj = 1 where fds_dlbm = ?"_sql(tower));
    sqlca.insert("tb_zl_jgjlb", {{"fds_djbm", tower + "000002001"}, {"fds_fcbm", tower + "000002"}});
    EXPECT_EQ(refusal_of([&] { generate(); }), "在同一种物业类型下，如果有已经生效的价格定义则不能重新生成房号!");
}

DB_TEST_F(Generation, reading_does_not_grow_with_the_units) {
    write_rule("2", "1-50", "01-40");
    int before = sqlca.statements_run();
    generate();
    EXPECT_LE(sqlca.statements_run() - before, 2000 + 12);
    before = sqlca.statements_run();
    EXPECT_EQ(generate(), "房号生成成功！新增0套，保留2000套。");
    EXPECT_LE(sqlca.statements_run() - before, 12);
}

DB_TEST_F(Generation, a_rule_is_entered_used_renamed_and_deleted) {
    desk.open("w_zl_fhsc", project);
    desk.click("房号生成");
    desk.see("请先选择房号生成规则!");

    desk.click("新增");
    desk.fill("dw_2", {{"fds_fcdl", "2"}, {"fds_dljg", "-"}, {"fds_fclc", "-1,1"}, {"fds_fcfh", "01-02"}});
    desk.select("dw_2", 3);
    desk.fill("dw_2", {{"fds_fcdy", "B"}, {"fds_fcfh", "9"}});
    desk.click("uo_3");
    desk.fill("ddlb_1", "2号楼");
    desk.click("房号生成");
    desk.see("请确定房号生成规则类别！");
    desk.fill("dw_1", {{"fds_gzmc", "塔楼"}});
    desk.click("房号生成");
    desk.see("房号生成成功！新增5套。");
    EXPECT_EQ(units(), "01:2--101 02:2--102 03:2-103 04:2-104 05:2B9");
    EXPECT_EQ(sqlca
                  .row(R"(
        select fds_fclc, fds_fchm, fdn_dypx, fdn_lcpx, fdn_fhpx, fds_xmbm, fds_fczt from tb_zl_fczlb where fds_fjh = '2--102'
    )"_sql)
                  ->values(),
              (Values{"-1", "02", 0, -1, 2, project, "0"}));

    desk.fill("dw_1", {{"fds_gzmc", "高层"}});
    desk.click("新增");
    desk.answer("有数据尚未保存，你需要保存吗？", Answer::yes);
    EXPECT_TRUE(desk.control<QAbstractButton>("uo_2").isChecked());
    EXPECT_THAT(sqlca.texts("select fds_gzmc || fds_gzxh from tb_zl_fhgzb order by 1"_sql),
                ElementsAre("高层001", "高层002"));

    desk.fill("dw_2", {{"fds_fcfh", "1"}});
    desk.select("dw_1", 1);
    desk.answer("有数据尚未保存，你需要保存吗？", Answer::no);
    EXPECT_TRUE(desk.control<QAbstractButton>("uo_3").isChecked());
    EXPECT_EQ(desk.shown("dw_2", "fds_fcfh"), "01-02");

    desk.click("删除");
    desk.answer("你确定要删除该生成规则吗？", Answer::yes);
    EXPECT_FALSE(sqlca.exists("select 1 from tb_zl_fhgzb"_sql));
}

// A line keeps its number for good; new lines go on after the highest that the rule ever had, deleted lines too.
DB_TEST_F(Generation, new_lines_are_numbered_after_every_line_the_rule_had) {
    for (const auto& [number, deleted] : {std::pair{"001", 0}, {"002", 0}, {"005", 1}})
        sqlca.insert("tb_zl_fhgzb", {{"fds_gzmc", "标准"},
                                     {"fds_gzxh", number},
                                     {"fds_fclc", "1"},
                                     {"fds_fcfh", number},
                                     {"fdb_pxbs", 1},
                                     {"fdb_scbs", deleted}});
    desk.open("w_zl_fhsc", project);
    for (const auto& [row, rooms] : {std::pair{4, "7"}, {5, "8"}, {2, ""}}) {
        desk.select("dw_2", row, "fds_fcfh");
        desk.fill("dw_2", {{"fds_fcfh", rooms}});
    }
    desk.click("保存");
    EXPECT_THAT(sqlca.texts("select fds_gzxh || ':' || fds_fcfh || ':' || fdb_scbs from tb_zl_fhgzb order by 1"_sql),
                ElementsAre("001:001:0", "005:005:1", "006:7:0", "007:8:0"));
    EXPECT_EQ(desk.grid("dw_2").row_count(), 12);
}

DB_TEST_F(Generation, a_range_of_units_is_chosen) {
    write_rule("2", "-1,1-2", "A-1,01");
    generate();
    std::optional<Sql> range;
    desk.run([&] { range = choose_unit_range(); });
    desk.click("确定");
    desk.see("请选择要批量录入的项目!");

    desk.fill("ddlb_2", "滨江花园");
    desk.fill("dw_1", {{"fds_dl", "2号楼"}});
    EXPECT_EQ(desk.shown("dw_1", "fds_lc"), "-1,1-2");
    desk.select("dw_1", 2);
    desk.fill("dw_1", {{"fds_dl", "1号楼"}, {"fds_lc", "4-3"}, {"fds_hxmc", "b户型"}});
    desk.click("确定");
    desk.see("范围“4-3”的起点不能大于终点！");
    desk.fill("dw_1", {{"fds_lc", "3-9"}});
    desk.click("确定");
    ASSERT_TRUE(range);
    EXPECT_EQ(
        sqlca.texts("select fds_fjh from tb_zl_fczlb where fds_fcbm in ({}) order by fds_fcbm"_sql(*range)).join(' '),
        "1-302 1-402 2--1A-1 2--101 2-1A-1 2-101 2-2A-1 2-201");

    desk.run([&] { range = choose_unit_range(); });
    desk.click("退出");
    EXPECT_FALSE(range);
}

DB_TEST_F(Generation, the_batch_value_is_typed_or_picked) {
    const auto answer = [&](ValueRequest asked, const std::function<void()>& steps, const QString& button = "确定") {
        desk.open("w_zl_lrdgz", asked);
        steps();
        desk.click(button);
        return desk.result();
    };
    EXPECT_EQ(answer({.label = "朝向", .initial = "old", .asks = TypedText{3}}, [&] { desk.type("south"); }), "sou");
    // The entry holds no more than its column does, 一个汉字算两个, so that nothing typed is refused once it has
    // closed.
    const struct {
        QString typed;
        QString held;
    } at_the_limit[] = {
        {QString(50, u'a'), QString(50, u'a')},
        {QString(51, u'a'), QString(50, u'a')},
        {QString(25, u'备'), QString(25, u'备')},
        {QString(26, u'备'), QString(25, u'备')},
        {"a" + QString(25, u'备'), "a" + QString(24, u'备')},
    };
    for (const auto& [typed, held] : at_the_limit) {
        EXPECT_EQ(answer({.label = "备注", .initial = "old", .asks = TypedText{50}}, [&] { desk.type(typed); }), held);
        EXPECT_EQ(
            answer({.label = "备注", .initial = "old", .asks = TypedText{50}}, [&] { desk.compose("beizhu", typed); }),
            held);
    }
    desk.open("w_zl_lrdgz", ValueRequest{.label = "套内面积", .initial = "0", .asks = TypedText{0}});
    desk.type("80");
    desk.press(Qt::Key_Return);
    EXPECT_EQ(desk.result(), "80");
    EXPECT_EQ(answer(
                  {.label = "朝向", .initial = "old", .asks = TypedText{0}}, [] {}, "关闭"),
              null);
    EXPECT_EQ(answer({.label = "户型", .initial = "", .asks = UnitTypeOf{project}}, [] {}), type_a);
    EXPECT_EQ(answer({.label = "户型", .initial = "", .asks = UnitTypeOf{project}},
                     [&] {
                         desk.fill("dw_1", {{"fds_hxbm", "B户型"}});
                     }),
              type_b);
    EXPECT_EQ(answer({.label = "户型", .initial = "", .asks = UnitTypeOf{"009009"}}, [] {}), "");
    // What is asked decides, not the heading that the prompt shows.
    EXPECT_EQ(answer({.label = "户型", .initial = "old", .asks = TypedText{}}, [&] { desk.type("A户型"); }), "A户型");
    EXPECT_EQ(answer({.label = "套型", .asks = DictionaryLayout{}}, [] {}), null);
    const QString layout = sqlca.value("select fds_sjmc from tb_gy_xtzdwh where fds_zdbm = '001002'"_sql).text();
    EXPECT_EQ(answer({.label = "套型", .asks = DictionaryLayout{}},
                     [&] {
                         desk.fill("dw_1", {{"fds_hxbm", layout}});
                     }),
              "001002");
}

} // namespace
