// A new office from its first start to its first receipts and a change of unit, told as a manual would tell it: by
// menus, buttons and keys alone, with everyone logged in as himself.
#include "functions/rights.h"
#include "sales/chart/chart_canvas.h"
#include "support/desk/pdf.h"
#include "support/invariants/invariants.h"
#include "support/office/office.h"

#include <QCheckBox>

namespace {

using testing::AllOf;
using testing::HasSubstr;

class MainRoad : public Office {
protected:
    // The super user

    void set_up_the_office() {
        start_program_afresh();
        desk.type("boss");
        desk.press(Qt::Key_Return);
        desk.type("boss");
        desk.press(Qt::Key_Return);
        desk.see("设置成功!");

        log_in("ADMIN", "boss");
        desk.fill("dw_2", {{"fds_ywddm", "01"}, {"fds_ywdmc", "湖畔售楼处"}, {"fds_dybt", "湖畔置业"}});
        desk.fill("dw_2", {{"fds_sjdy", "一人一单"}, {"fdn_zd1", "1"}});
        desk.click("确定");
        desk.see("保存成功!");
        desk.click("退出");
        // Nothing falls due yet.
        ASSERT_EQ(desk.window_class(), "w_qkcs");
        desk.click("退出");
    }

    void hire_the_staff() {
        desk.menu({"基础数据", "人事档案信息"});
        desk.select("tv_1", {"在职", "销售部"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_czybh", "XS01"}, {"fds_czyxm", "王芳"}, {"fdb_xsy", "1"}});
        desk.press(Qt::Key_S, Qt::ControlModifier);
        desk.select("tv_1", {"在职", "财务部"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_czybh", "CW01"}, {"fds_czyxm", "李静"}});
        desk.click("保存");
        desk.click("退出");
    }

    void enter_the_project_and_its_building() {
        desk.menu({"资料管理", "项目资料"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_xmmc", "湖畔花园"}, {"fds_kfs", "湖畔置业有限公司"}});
        desk.click("保存");
        desk.turn_to("大楼资料");
        desk.click("新增");
        desk.fill("dw_2", {{"fds_dlmc", "1号楼"}});
        desk.click("保存");
        desk.click("退出");
    }

    void generate_and_measure_the_units() {
        desk.menu({"资料管理", "房间资料"});
        desk.select("tv_1", {"湖畔花园"});
        desk.click("房号生成");
        desk.click("新增");
        desk.fill("dw_1", {{"fds_gzmc", "一梯两户"}});
        desk.fill("dw_2", {{"fds_fcdy", "1"}, {"fds_dyjg", "-"}, {"fds_fclc", "1-3"}, {"fds_fcfh", "01-02"}});
        desk.click("房号生成");
        desk.see("房号生成成功！新增6套。");
        desk.click("退出");

        desk.select("tv_1", {"湖畔花园", "住宅", "1号楼"});
        EXPECT_THAT(desk.column("dw_1", "fds_fjh"), ElementsAre("1-101", "1-102", "1-201", "1-202", "1-301", "1-302"));
        desk.click("修改");
        enter_for_all_units("fdn_tnmj", "80");
        enter_for_all_units("fdn_gtmj", "20");
        desk.click("保存");
        desk.click("退出");
    }

    void price_the_units() {
        desk.menu({"资料管理", "房产价格"});
        desk.click("基价定价");
        desk.fill("dw_3", {{"fds_xmbm", "湖畔花园"}, {"fds_fabm", "住宅"}, {"fdn_zjj", "9800"}, {"fds_fzmc", "一期"}});
        desk.click("增加");
        desk.click("保存");
        desk.click("定价因素");
        desk.select("dw_1", desk.column("dw_1", "caption").indexOf("楼层差价设置") + 1);
        desk.select("idw_dl", desk.column("idw_dl", "fds_jtysz").indexOf("2") + 1, "fdn_ysdj");
        desk.fill("idw_dl", {{"fdn_ysdj", "200"}});
        desk.click("保存");
        desk.click("退出");
        desk.click("定价试算");
        desk.click("定价确定");
        desk.click("生效");
        desk.answer("你确定要生效房产价格吗？", Answer::yes);
        EXPECT_THAT(desk.grid("dw_1").column_values("fdn_djzj"),
                    ElementsAre(980'000, 980'000, 1'000'000, 1'000'000, 980'000, 980'000));
        desk.click("退出");
    }

    void define_how_buyers_pay() {
        desk.menu({"资料管理", "付款方式定义"});
        desk.click("导入标准");
        desk.fill("dw_2", {{"fds_xmbm", "湖畔花园"}, {"fds_lxbm", "住宅"}, {"fds_gmfs", "预定"}, {"fds_gslx", "按揭"}});
        desk.click("确定");
        EXPECT_THAT(desk.column("dw_1", "qzfs"), ElementsAre("30%", "70%"));
        desk.click("退出");

        desk.menu({"销售管理", "预约登记"});
        desk.click("认购项目维护");
        desk.click("新增");
        desk.fill("dw_1", {{"fds_rgxmmc", "开盘认购"}, {"fds_xmbm", "湖畔花园"}, {"fdn_yydj", "20000"}});
        desk.fill("dw_1", {{"fdb_xmlx", "1"}});
        desk.click("保存");
        desk.menu({"系统", "关闭所有窗口"});
    }

    void give_the_staff_their_rights() {
        desk.menu({"系统管理", "用户权限"});
        desk.select("tv_1", {"王芳[XS01]"});
        // A salesperson sees only her own deals.
        EXPECT_TRUE(desk.control<QCheckBox>("cbx_5").isChecked());
        tick_right("02");
        unfold_right("02");
        unfold_right("0205");
        tick_right("020517"); // She does not audit her own sales,
        tick_right("020515"); // nor take their money.
        grant_the_project();
        desk.turn_to("折扣权限");
        desk.select("dw_4", desk.grid("dw_4").find("fds_zdc", "折扣比例").number());
        desk.fill("dw_4", {{"fdb_edit", "1"}, {"fdn_editmax", "2"}});

        desk.select("tv_1", {"李静[CW01]"});
        desk.turn_to("功能权限");
        EXPECT_FALSE(desk.control<QCheckBox>("cbx_5").isChecked());
        tick_right("04");
        grant_the_project();
        desk.turn_to("报表权限");
        desk.select("dw_3", desk.grid("dw_3").find("fds_bbmc", "收款明细表").number(), "fdb_qx");
        desk.click("退出");
    }

    // The salesperson

    void receive_a_visitor() {
        log_in("XS01");
        EXPECT_THAT(menus(), ElementsAre("系统", "销售管理", "统计报表", "帮助"));
        desk.menu({"销售管理", "接待记录"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_khmc", "张三"}, {"fds_sjhm", "13900000001"}});
        desk.fill("dw_5", {{"fds_sjxz", "看房"}});
        desk.click("保存");
        EXPECT_THAT(desk.column("dw_4", "fds_khmc"), ElementsAre("张三"));
    }

    void hold_a_unit_for_him() {
        desk.menu({"销售管理", "预约登记"});
        desk.click("新增");
        look_up("cb_5", "张");
        pick_unit("cb_11", "1-201");
        desk.click("保存");
        EXPECT_EQ(desk.shown("dw_6", "fds_fjh"), "1-201");
    }

    void turn_the_reservation_into_a_sale() {
        log_in("XS01");
        desk.menu({"销售管理", "销售登记"});
        desk.click("新增");
        desk.click("cb_cy");
        desk.click("查找");
        desk.click("确定");
        EXPECT_EQ(desk.shown("dw_2", "fds_khmc"), "张三");
        EXPECT_EQ(desk.shown("dw_3", "fds_fjh"), "1-201");
        desk.fill("dw_3", {{"fds_fsbm", "按揭"}, {"fdn_yhbl", "3"}});
        desk.see("你修改‘折扣比例’的最大极限是2.00!");
        desk.fill("dw_3", {{"fdn_yhbl", "2"}});
        desk.click("保存");
        EXPECT_EQ(desk.shown("dw_3", "fdn_xszj"), "980,000.00");

        for (const char* not_hers : {"销售审核", "财务收款"}) {
            desk.click(not_hers);
            desk.see(no_right_text);
        }
        desk.click("购房合同");
        desk.see("销售记录必须审核后才能打印！");
    }

    void sign_and_print_the_contract() {
        log_in("XS01");
        desk.menu({"销售管理", "销售登记"});
        desk.click("查找");
        desk.click("购房合同");
        desk.click("保存");
        desk.click("打印");
        desk.click("打印");
        EXPECT_THAT(last_print(), AllOf(HasSubstr("合同编号：01000001"), HasSubstr("张三"), HasSubstr("玖拾捌万元整")));
        desk.click("退出");
        EXPECT_EQ(desk.shown("dw_3", "fds_gmfs"), "签约");
    }

    QStringList read_the_chart() {
        desk.menu({"销售管理", "销控查询"});
        desk.fill("ddlb_3", "1号楼");
        return desk.control<ChartCanvas>("dw_1").legend();
    }

    // The cashier

    void take_out_a_receipt_book() {
        log_in("CW01");
        EXPECT_THAT(menus(), ElementsAre("系统", "财务管理", "统计报表", "帮助"));
        desk.menu({"财务管理", "票据领退"});
        desk.click("个人领用");
        desk.fill("dw_4", "李静");
        desk.click("新增");
        desk.fill("dw_1", {{"fds_kshm", "1"}, {"fds_jshm", "50"}});
        desk.click("确定");
        desk.see("保存成功！");
        desk.click("退出");
        desk.click("票据启用");
        desk.click("确定");
        desk.see("启用成功！");
        desk.click("退出");
        desk.click("退出");
    }

    void take_the_earnest_money() {
        find_to_pay("预约");
        desk.double_click("dw_2", 1, "fdn_sqje");
        desk.click("收据收款");
        EXPECT_THAT(save_and_print_receipt(), AllOf(HasSubstr("张三"), HasSubstr("贰万元整"), HasSubstr("0000001")));
    }

    // She opens the report that she was granted, and no other.
    void read_the_receipts() {
        desk.menu({"统计报表", "财务报表"});
        EXPECT_THAT(desk.column("dw_1", "fds_bbmc"), ElementsAre("收款明细表"));
        desk.click("浏览");
        desk.click("刷新");
        EXPECT_EQ(desk.grid("dw_1").row_count(), 1);
        desk.close();
        desk.close();
    }

    void void_a_mistaken_receipt_and_take_the_down_payment() {
        log_in("CW01");
        find_to_pay("销售");
        const int down_payment = desk.grid("dw_2").find("fds_ejfybm", fee::down_payment).number();
        desk.select("dw_2", down_payment, "fdn_bcfkje");
        desk.fill("dw_2", {{"fdn_bcfkje", "30000"}});
        desk.click("收据收款");
        save_and_print_receipt();
        desk.click("收据作废");
        desk.answer("你确定要将0000002收据作废吗？", Answer::yes);

        desk.double_click("dw_2", down_payment, "fdn_sqje");
        desk.click("收据收款");
        // 30% of 980,000 with the odd thousands of the loan.
        EXPECT_THAT(save_and_print_receipt(), AllOf(HasSubstr("1-201"), HasSubstr("0000003"), HasSubstr("叁拾万元整")));
        EXPECT_EQ(desk.grid("dw_2").row(down_payment)["fdn_sqje"], 0);
    }

    void hand_back_the_earnest_money() {
        find_to_pay("预约");
        desk.click("退款处理");
        desk.click("确定");
        EXPECT_EQ(desk.grid("dw_2").get("fdn_yfje"), 0);
    }

    void move_the_buyer_to_another_unit() {
        log_in("ADMIN", "boss");
        desk.menu({"销售管理", "换房处理"});
        desk.click("cb_3");
        desk.click("新增");
        desk.fill("dw_1", {{"fds_thfyy", "换成两居室"}});
        pick_unit("cb_fjh", "1-202");
        // The only method of the type is taken at once.
        EXPECT_EQ(desk.shown("dw_3", "fds_fsbm"), "按揭");
        desk.click("确定");
        EXPECT_THAT(desk.column("dw_2", "fds_hhfjh"), ElementsAre("1-202"));
    }

    // Refunds the down payment of the cancelled sale, and takes it again on the new one.
    void move_the_money_after_it() {
        log_in("CW01");
        find_to_pay("销售");
        desk.fill("cbx_1", "1");
        desk.click("查找");
        desk.select("dw_5", desk.grid("dw_5").find("fds_sjh", "0000003").number());
        desk.click("退款处理");
        desk.click("确定");

        desk.fill("cbx_1", "0");
        desk.click("查找");
        const int down_payment = desk.grid("dw_2").find("fds_ejfybm", fee::down_payment).number();
        desk.double_click("dw_2", down_payment, "fdn_sqje");
        desk.click("收据收款");
        EXPECT_THAT(save_and_print_receipt(), AllOf(HasSubstr("1-202"), HasSubstr("0000004"), HasSubstr("叁拾万元整")));
    }

    // The super user again

    void audit_the_sale() {
        log_in("ADMIN", "boss");
        desk.menu({"销售管理", "销售登记"});
        desk.click("查找");
        desk.click("销售审核");
    }

    void back_up_and_restore() {
        const QString backup = desk.file("opening.DB");
        desk.menu({"系统管理", "数据备份"});
        desk.will_choose_file(backup);
        desk.click("确定");
        desk.see("备份成功!");
        desk.click("退出");

        desk.menu({"基础数据", "人事档案信息"});
        desk.select("tv_1", {"[CW01] 李静"});
        desk.click("删除");

        desk.menu({"系统管理", "数据恢复"});
        desk.will_choose_file(backup);
        desk.click("确定");
        desk.see("恢复成功,请从新登录系统!");
        sqlca.close();
        start_program();
        log_in("CW01");
        ASSERT_EQ(desk.window_class(), "w_qkcs");
        desk.click("退出");
        find_to_pay("销售");
        EXPECT_THAT(desk.column("dw_5", "fds_sjh"), testing::Contains(QString("0000004")));
    }

private:
    void enter_for_all_units(const QString& column, const QString& text) {
        desk.double_click("dw_1", 1, column);
        desk.fill("sle_1", text);
        desk.click("确定");
    }

    void grant_the_project() {
        desk.turn_to("项目权限");
        desk.select("dw_2", 1, "fdb_qx");
        desk.select("dw_2", 1, "fdb_ssxm");
    }

    void look_up(const QString& button, const QString& name) {
        desk.click(button);
        desk.type(name);
        desk.press(Qt::Key_Return);
        desk.double_click("dw_1", 1);
    }

    void pick_unit(const QString& button, const QString& room) {
        desk.click(button);
        desk.fill("ddlb_2", "湖畔花园");
        desk.fill("ddlb_3", "1号楼");
        desk.double_click("dw_1", desk.grid("dw_1").find("fds_fjh", room).number());
    }

    void find_to_pay(const QString& kind) {
        desk.menu({"财务管理", "财务收款"});
        desk.click(kind);
        desk.click("查找");
    }

    std::string last_print() const { return Pdf(desk.printed().last()).text().remove(' ').toStdString(); }

    std::string save_and_print_receipt() {
        desk.click("保存");
        desk.see("收据保存成功！");
        desk.click("打印");
        desk.click("退出");
        return last_print();
    }
};

DB_TEST_F(MainRoad, a_new_office_sells_its_first_unit_and_takes_the_money) {
    set_up_the_office();
    enter_the_project_and_its_building();
    generate_and_measure_the_units();
    price_the_units();
    define_how_buyers_pay();
    hire_the_staff();
    give_the_staff_their_rights();

    receive_a_visitor();
    hold_a_unit_for_him();
    EXPECT_THAT(read_the_chart(), ElementsAre("○待售:5", "◆保留:1"));
    take_out_a_receipt_book();
    take_the_earnest_money();
    read_the_receipts();
    turn_the_reservation_into_a_sale();
    audit_the_sale();
    sign_and_print_the_contract();
    void_a_mistaken_receipt_and_take_the_down_payment();
    hand_back_the_earnest_money();

    log_in("ADMIN", "boss");
    EXPECT_THAT(read_the_chart(), ElementsAre("○待售:5", "●签约:1"));
    move_the_buyer_to_another_unit();
    move_the_money_after_it();

    log_in("ADMIN", "boss");
    EXPECT_THAT(read_the_chart(), ElementsAre("○待售:5", "▲预定:1"));
    if (engine() == Engine::sqlite)
        back_up_and_restore();
    expect_invariants();
}

} // namespace
