#include "framework/parameters.h"
#include "functions/server.h"
#include "support/office/sales_office.h"

#include <QTest>

namespace {

class UnitPick : public SalesOffice {
protected:
    UnitPick() {
        const QString other = sample::add_project("HP", "湖畔");
        sample::add_unit(sample::add_building(other, 9), sample::add_unit_type(other, {"C户型", 90}), {9, 1, 1, 9000});
        add_sale(buyer, unit(1));
    }

    QStringList rooms() const { return desk.column("dw_1", "fds_fjh"); }
    QStringList find(const QString& room) {
        desk.fill("uo_1", room);
        desk.click("查找");
        return rooms();
    }

    const QString buyer = add_customer();
};

DB_TEST_F(UnitPick, the_sale_gets_a_priced_unit_that_is_for_sale) {
    sqlca.execute("update tb_zl_fczlb set fdn_djzj = 0 where fds_fcbm = ?"_sql(unit(2)));
    sit_down(salesperson);
    desk.open("w_xs_xsdj");
    desk.click("新增");
    desk.click("cb_fjh");
    EXPECT_THAT(desk.items("ddlb_2"), ElementsAre("滨江花园", ""));
    desk.fill("ddlb_2", "");
    EXPECT_THAT(find(""), IsEmpty());
    desk.click("确定");

    desk.fill("ddlb_2", "滨江花园");
    EXPECT_THAT(desk.items("ddlb_1"), ElementsAre("住宅"));
    desk.fill("ddlb_3", "1号楼");
    EXPECT_THAT(rooms(), ElementsAre("1-201", "1-202", "1-301", "1-302", "1-401", "1-402"));
    EXPECT_THAT(find("'%"), IsEmpty());
    EXPECT_THAT(find("30"), ElementsAre("1-301", "1-302"));
    desk.double_click("dw_1", 2);
    ASSERT_EQ(desk.window_class(), "w_xs_xsdj");
    EXPECT_EQ(desk.grid("dw_3").get("fds_fcbm"), unit(6));

    desk.click("cb_fjh");
    desk.click("退出");
    EXPECT_EQ(desk.grid("dw_3").get("fds_fcbm"), unit(6));
}

// The pick starts from the sale's project, before its unit from the buyer's, or else from the only one offered, with
// the cursor in 房号, so that a room typed at once and Enter find it, and Enter again takes it.
DB_TEST_F(UnitPick, the_pick_starts_from_the_project_of_the_sale_or_the_only_one) {
    sit_down(salesperson);
    desk.open("w_xs_xsdj");
    desk.click("新增");
    desk.click("cb_fjh");
    EXPECT_EQ(desk.text("ddlb_2"), "滨江花园");
    EXPECT_THAT(desk.items("ddlb_1"), ElementsAre("住宅"));
    EXPECT_EQ(desk.focused(), "uo_1");
    desk.type("201");
    desk.press(Qt::Key_Return);
    EXPECT_THAT(rooms(), ElementsAre("1-201"));
    EXPECT_EQ(desk.focused(), "dw_1");
    desk.press(Qt::Key_Return);
    ASSERT_EQ(desk.window_class(), "w_xs_xsdj");
    EXPECT_EQ(desk.grid("dw_3").get("fds_fjh"), "1-201");
    desk.click("退出");
    desk.answer("有数据尚未保存，你需要保存吗？", Answer::no);

    sit_down(super_user_code);
    desk.open("w_xs_xsdj");
    desk.click("新增");
    desk.click("cb_fjh");
    EXPECT_EQ(desk.text("ddlb_2"), "滨江花园");
    desk.fill("ddlb_2", "湖畔");
    ASSERT_THAT(find(""), testing::SizeIs(1));
    desk.click("确定");
    desk.click("cb_fjh");
    EXPECT_EQ(desk.text("ddlb_2"), "湖畔");
    EXPECT_THAT(find(""), testing::SizeIs(1));
}

// The search for a reservation's units of interest starts from the reservation's project, that of its subscription
// item, as the pick of its unit does, where it started with 项目 empty for an operator of two projects.
DB_TEST_F(UnitPick, the_units_of_interest_of_a_reservation_start_from_its_project) {
    add_reservation(add_customer("张三"), "", {{"fds_xsybm", salesperson}});
    sit_down(super_user_code);
    desk.open("w_xs_yydj");
    desk.click("查找");
    desk.click("修改");
    desk.click("选房");
    ASSERT_EQ(desk.window_class(), "w_kh_yxfyjs");
    EXPECT_EQ(desk.text("ddlb_2"), "滨江花园");
    EXPECT_THAT(find("201"), ElementsAre("1-201"));
    desk.close();
}

// A search by Alt+F leaves the cursor on the first unit found, ↓ goes down the list and Enter takes the unit marked, as
// F1 says; Tab and Shift+Tab go through every control in the order in which the window shows them, the list below
// the buttons last, and ↓ on a button stays on it, as Enter then does what it says.
DB_TEST_F(UnitPick, a_unit_is_picked_from_the_list_by_keys_alone) {
    sit_down(salesperson);
    desk.open("w_xs_xsdj");
    desk.click("新增");
    desk.click("cb_fjh");
    desk.fill("uo_1", "0");
    desk.press(Qt::Key_F, Qt::AltModifier);
    // The button shows itself pressed for a moment before it clicks.
    desk.run([] { QTest::qWait(250); });
    const QStringList listed = rooms();
    ASSERT_GE(listed.size(), 2);
    EXPECT_EQ(desk.focused(), "dw_1");
    EXPECT_EQ(desk.grid("dw_1").current().number(), 1);
    EXPECT_THAT(desk.tab_round(true), ElementsAre("ddlb_2", "ddlb_1", "ddlb_3", "uo_1", "cb_3", "cb_1", "cb_2"));
    EXPECT_THAT(desk.tab_round(false), ElementsAre("cb_2", "cb_1", "cb_3", "uo_1", "ddlb_3", "ddlb_1", "ddlb_2"));
    desk.press(Qt::Key_F1);
    ASSERT_EQ(desk.window_class(), "w_help");
    const QStringList lines = desk.text("mle_page").split('\n');
    const auto by_keys = std::ranges::find_if(lines, [](const QString& line) { return line.contains("Enter"); });
    ASSERT_NE(by_keys, lines.end());
    EXPECT_THAT(by_keys->toStdString(),
                testing::AllOf(testing::HasSubstr("Alt+F"), testing::HasSubstr("↓"), testing::HasSubstr("Tab")));
    desk.close();
    ASSERT_EQ(desk.window_class(), "w_xs_fcxz");
    desk.run([&] { desk.control<QWidget>("cb_1").setFocus(Qt::TabFocusReason); });
    desk.press(Qt::Key_Down);
    EXPECT_EQ(desk.focused(), "cb_1");
    desk.run([&] { desk.control<QWidget>("dw_1").setFocus(Qt::TabFocusReason); });
    desk.press(Qt::Key_Down);
    desk.press(Qt::Key_Return);
    ASSERT_EQ(desk.window_class(), "w_xs_xsdj");
    EXPECT_EQ(desk.grid("dw_3").get("fds_fjh"), listed[1]);
}

DB_TEST_F(UnitPick, units_of_interest_go_to_the_reception_one_by_one) {
    sample::add_visit(buyer, f_getsysdate());
    sit_down(salesperson);
    desk.open("w_xs_jdjl");
    desk.click("查找");
    desk.click("修改");
    desk.click("意向房间");
    EXPECT_THAT(find("01"), ElementsAre("1-201", "1-301", "1-401"));
    desk.double_click("dw_1", 2);
    EXPECT_THAT(rooms(), ElementsAre("1-201", "1-401"));
    EXPECT_THAT(find("301"), ElementsAre("1-301"));
    desk.click("确定");
    desk.see("该客户不能重复选择意向单位！");
    EXPECT_THAT(rooms(), IsEmpty());
    find("402");
    desk.click("确定");
    desk.click("退出");
    desk.click("保存");
    EXPECT_THAT(sqlca.texts("select fds_fcbm from tb_xs_lfyxmxb order by 1"_sql), ElementsAre(unit(5), unit(8)));

    desk.click("修改");
    desk.click("意向房间");
    EXPECT_THAT(find("30"), ElementsAre("1-302"));
}

} // namespace
