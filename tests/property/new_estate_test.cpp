#include "support/office/sales_office.h"
#include "system/reports/catalogue.h"

namespace {

using NewEstate = SalesOffice;

// Each window takes over what the one before it made.
DB_TEST_F(NewEstate, a_manager_takes_a_project_from_nothing_to_its_price_list) {
    const QString manager = add_operator("M1", "经理", sample::rights_under({"01", "0209"}));
    sample::grant_project(manager, project);
    sit_down(manager);
    const auto add = [&](const QString& form, std::initializer_list<std::pair<QString, QString>> fields) {
        desk.click("新增");
        desk.fill(form, fields);
        desk.click("保存");
    };
    const auto fill_all = [&](const QString& column, const QString& text) {
        desk.double_click("dw_1", 1, column);
        desk.fill("sle_1", text);
        desk.click("确定");
    };

    desk.open("w_zl_xmwh");
    add("dw_1", {{"fds_xmdm", "SS"}, {"fds_xmmc", "山水城"}, {"fdn_zjqz", "十元"}});
    desk.turn_to("大楼资料");
    add("dw_2", {{"fds_dldm", "J"}, {"fds_dlmc", "甲座"}});
    desk.turn_to("户型资料");
    add("dw_5", {{"fds_hxdm", "C"}, {"fds_hxmc", "C户型"}, {"fds_txbm", "两室两厅"}, {"fdn_tnmj", "80"}});
    desk.click("退出");

    desk.open("w_zl_fcwh");
    desk.select("tv_1", {"山水城"});
    desk.click("房号生成");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_gzmc", "多层"}});
    desk.fill("dw_2", {{"fds_dljg", "-"}, {"fds_fclc", "1-2"}, {"fds_fcfh", "01-02"}});
    desk.click("房号生成");
    desk.see("房号生成成功！新增4套。");
    desk.click("退出");
    desk.select("tv_1", {"山水城", "住宅", "甲座"});
    desk.click("户型图");
    desk.see("该房间没有户型图！");
    desk.click("修改");
    fill_all("fdn_tnmj", "80");
    fill_all("fdn_gtmj", "9.55");
    desk.double_click("dw_1", 1, "fds_hxmc");
    desk.click("确定");
    desk.click("户型图");
    EXPECT_EQ(desk.window_class(), "w_zl_tpwh");
    desk.click("退出");

    // Generating again saves those edits first, and lets the building be chosen anew.
    desk.click("房号生成");
    desk.fill("dw_2", {{"fds_fclc", "1-3"}});
    desk.click("房号生成");
    desk.see("房号生成成功！新增2套，保留4套。");
    desk.click("退出");
    desk.select("tv_1", {"甲座"});
    EXPECT_THAT(desk.column("dw_1", "fds_hxmc"), ElementsAre("C户型", "C户型", "C户型", "C户型", "", ""));
    desk.click("退出");

    desk.open("w_zl_fcjg");
    desk.click("基价定价");
    desk.fill("dw_3", {{"fds_xmbm", "山水城"}, {"fds_fabm", "住宅"}, {"fdn_zjj", "8001"}, {"fds_fzmc", "一期"}});
    desk.click("增加");
    desk.click("保存");
    desk.click("定价因素");
    desk.select("dw_1", 2);
    desk.select("idw_dl", 2, "fdn_ysdj");
    desk.fill("idw_dl", {{"fdn_ysdj", "100"}});
    desk.click("保存");
    desk.click("退出");
    desk.click("定价试算");
    desk.will_choose_file(desk.file("trial.txt"));
    desk.click("导出");
    desk.see("文件导出完毕！");
    desk.click("定价确定");
    desk.click("生效");
    desk.answer("你确定要生效房产价格吗？", Answer::yes);
    desk.click("退出");

    desk.open("w_zl_fkfs");
    desk.select("tv_1", {"滨江花园", "住宅", "签约", "按揭", "按揭"});
    desk.click("付款方式拷贝");
    desk.fill("dw_2", {{"fds_xmbm", "山水城"}, {"fds_fsmc", "山水按揭"}});
    desk.click("确定");
    EXPECT_THAT(desk.items("tv_1"), testing::Contains("山水城/住宅/签约/按揭/山水按揭"));
    EXPECT_THAT(desk.column("dw_1", "qzfs"), ElementsAre("30%", "70%"));
    desk.click("退出");

    desk.open("w_xs_ffcl");
    desk.select("tv_1", {"甲座"});
    desk.fill("dw_1", {{"fds_ffzt", "自用"}});
    desk.click("保存");
    desk.click("退出");

    desk.run([] { open_report("000005"); });
    desk.fill("ddlb_2", "山水城");
    desk.click("刷新");
    EXPECT_THAT(desk.column("dw_1", "fds_fjh"), ElementsAre("J-101", "J-102", "J-201", "J-202", "J-301", "J-302"));
    EXPECT_THAT(desk.grid("dw_1").column_values("fdn_djzj"), ElementsAre(716'490, 716'490, 725'440, 725'440, 0, 0));
    EXPECT_EQ(desk.shown("dw_1", "fds_fczt"), "自用");
    expect_invariants();
}

} // namespace
