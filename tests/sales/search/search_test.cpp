#include "sales/search/floors.h"
#include "support/office/sales_office.h"

namespace {

TEST(Floors, the_text_that_is_filled_in_names_the_same_floors) {
    const std::pair<QStringList, QString> cases[] = {
        {{"8", "1", "2", "3", "5", "7"}, "1-3,5,7-8"},
        {{"10", "2", "B1", "-1", "1"}, "-1,B1,1-2,10"},
        {{"-2", "-1", "1", "2"}, "-2,-1,1-2"},
        {{"A", "B", "C", "F"}, "A-C,F"},
        {{"0", "1", "2"}, "0-2"},
        {{"08", "09", "10"}, "08-10"},
        {{"2-3", "5"}, "2-3,5"},
    };
    for (const auto& [floors, text] : cases) {
        EXPECT_EQ(floor_text(floors), text);
        EXPECT_EQ(wf_fjlc(text, floors), floors);
    }
}

TEST(Floors, an_intention_names_floors_of_no_particular_building) {
    EXPECT_THAT(wf_yxlc("7-5,07,B1"), ElementsAre("5", "6", "7", "07", "B1"));
    for (const char* text : {"0-2", "a-3", "3-", "-3", "1-2000000000"})
        EXPECT_THROW(wf_yxlc(text), Refusal) << text;
}

TEST(Floors, a_range_needs_a_floor_at_each_end) {
    const QStringList known{"1", "2", "3", "4", "5", "B'1"};
    EXPECT_THAT(wf_fjlc("5-3,B'1,", known), ElementsAre("3", "4", "5", "B'1"));
    const std::pair<QString, QStringList> named[] = {
        {"1-3,5", {"1", "2", "3", "5"}}, {"3-3", {"3"}},           {"B1", {"B1"}},           {"05", {"05"}},
        {"05-06", {"5", "05", "06"}},    {"1,,2", {"", "1", "2"}}, {"1-2,", {"", "1", "2"}},
    };
    for (const auto& [text, floors] : named)
        EXPECT_EQ(wf_fjlc(text, {"", "1", "2", "3", "5", "05", "06", "B1", "B2"}), floors) << qPrintable(text);
    EXPECT_THAT(wf_fjlc("4 - 99999999", known), ElementsAre("4", "5"));
    for (const char* text : {"a-3", "0-5", "3-", "-2", "1-2-3", "1-2,x-3,4"})
        EXPECT_THROW(wf_fjlc(text, known), Refusal) << text;
}

class UnitSearch : public SalesOffice {
protected:
    QStringList found(std::initializer_list<std::pair<QString, QString>> wishes) {
        desk.click("清除条件");
        desk.fill("dw_2", wishes);
        desk.click("查找");
        return desk.column("dw_1", "fds_fjh");
    }
};

DB_TEST_F(UnitSearch, conditions_narrow_the_units_for_sale) {
    add_sale(add_customer(), unit(1));
    sqlca.execute("update tb_zl_fczlb set fds_fclc = '-1', fds_fjcx = ?, fds_fjjg = '一线江景' where fds_fcbm = ?"_sql(
        "东'南", unit(2)));
    desk.open("w_xs_fyjs");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 0);
    EXPECT_EQ(found({{"fds_dlbm", "1号楼"}}).size(), 7);
    EXPECT_EQ(desk.shown("dw_2", "fds_lc"), "-1,1-4");

    EXPECT_THAT(found({{"fds_lc", " 3-2 "}, {"fds_hxbm", "A户型"}}), ElementsAre("1-201", "1-301"));
    EXPECT_THAT(found({{"fds_cx", "东'南"}}), ElementsAre("1-102"));
    EXPECT_THAT(found({{"fds_fjjg", "江景"}}), ElementsAre("1-102"));
    EXPECT_THAT(found({{"fdn_zj1", "1150000"}, {"fdn_zj2", "1100000"}}), ElementsAre("1-301", "1-401"));
    EXPECT_THAT(found({{"fdn_jz1", "0"}, {"fdn_jz2", "100"}, {"fdn_dj1", "11500"}, {"fdn_dj2", "0"}}),
                ElementsAre("1-401"));

    desk.fill("dw_2", {{"fds_lc", "x-3"}});
    desk.click("查找");
    desk.see("符号“-”两边应是数字!");
    EXPECT_THAT(desk.column("dw_1", "fds_fjh"), ElementsAre("1-401"));
}

DB_TEST_F(UnitSearch, only_granted_projects_are_searched) {
    const QString other = sample::add_project("HP", "湖畔");
    sample::add_unit(sample::add_building(other, 9), sample::add_unit_type(other, {"C户型", 90}), {9, 1, 1, 9000});
    desk.open("w_xs_fyjs");
    EXPECT_THAT(found({{"fds_dlbm", "1号楼"}, {"fds_lc", "4"}, {"fds_xmbm", "湖畔"}}), ElementsAre("9-101"));
    EXPECT_THAT(desk.grid("dw_2").list("fds_dlbm").column_values("fds_dlmc"), ElementsAre("9号楼"));
    desk.click("退出");

    sit_down(salesperson);
    desk.open("w_xs_fyjs");
    EXPECT_EQ(found({{"fds_xmbm", ""}}).size(), 8);
    sqlca.execute("delete from tb_gy_xmsqb where fds_czybm = ?"_sql(salesperson));
    EXPECT_THAT(found({}), IsEmpty());
}

DB_TEST_F(UnitSearch, rooms_of_several_projects_say_which_is_theirs) {
    const QString other = sample::add_project("HP", "湖畔");
    sample::add_unit(sample::add_building(other, 1), sample::add_unit_type(other, {"C户型", 90}), {1, 1, 1, 9000});
    sample::grant_project(super_user_code, other, false);
    desk.open("w_xs_fyjs");
    EXPECT_THAT(found({{"fds_xmbm", ""}, {"fdn_dj1", "0"}, {"fdn_dj2", "10000"}}),
                ElementsAre("1-101", "1-102", "1-101"));
    EXPECT_THAT(desk.column("dw_1", "fds_xmmc"), ElementsAre("滨江花园", "滨江花园", "湖畔"));
    EXPECT_THAT(found({{"fds_xmbm", "湖畔"}}), ElementsAre("1-101"));
}

} // namespace
