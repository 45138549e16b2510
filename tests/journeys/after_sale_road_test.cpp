// The office after its sales, told as a manual would tell it: a refund and its money, a change of unit, a resale, a
// rename and a new salesperson, the customer file, a mortgage, the title and its money, a member, the receipts and
// their voucher file, the loan calculator, a text message and a printed form of the office's own design.
#include "functions/server.h"
#include "platform/core/text.h"
#include "platform/files/file.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"
#include "system/templates/design_surface.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

namespace {

using testing::HasSubstr;

class AfterSaleRoad : public SalesOffice {
protected:
    AfterSaleRoad() {
        zhang = add_customer("张三");
        li = add_customer("李四");
        wang = add_customer("王五");
        sun = add_customer("孙七");
        refunded = add_sale(zhang, unit(1));
        add_receipt(refunded, 1'000'000);
        changed = add_sale(li, unit(2), {.type = sale_type::ordered});
        add_receipt(changed, 100'000);
        resold = add_sale(wang, unit(3));
        renamed = add_sale(sun, unit(5), {.mode = purchase_mode::mortgage, .more = {{"fdn_dknx", 20}}});
        add_receipt(renamed, 330'000);
        // The site's mortgage rate is 6 % a year, its insurance 1 ‰ a year; the bank holds 10 % as a deposit.
        sqlca.execute("update tb_gy_xtcsb set fdn_ajnl = 6, fdn_bxjll = 1"_sql);
        sqlca.execute("update tb_gy_xtzdwh set fdn_fwq = 10 where fds_zdbm = '021001'"_sql);
        // A title costs 3 % of deed tax, 80 to register, 10 for the plan; the maintenance fund is 2 % of 1,000 a
        // square metre.
        sqlca.execute(R"(
            update tb_zl_wylxb set fdn_qsbl = 3, fdn_djf = 80, fdn_gtzf = 10, fdn_gyrf = 0, fdn_wxjs = 1000,
                                   fdn_wxjj = 2 where fds_lxbm = ?
        )"_sql(property_type::dwelling));
        colleague = sample::add_operator("XS02", "赵敏", {}, {{"fdb_xsy", 1}});
        log_in("ADMIN");
    }

    QString zhang, li, wang, sun, colleague;
    QString refunded, changed, resold, renamed;

    // 销售管理 > 退房处理, 换房处理 and 二次交易 list the sales; 新增 starts the change of the one chosen.
    void start_change(const QStringList& menu, const QString& room) {
        desk.menu(menu);
        desk.click("cb_3");
        desk.select("dw_1", desk.grid("dw_1").find("tb_zl_fczlb_fds_fjh", room).number());
        desk.click("新增");
    }

    void find_to_pay(const QString& kind, bool cancelled = false) {
        desk.menu({"财务管理", "财务收款"});
        desk.click(kind);
        if (cancelled)
            desk.click("已退记录");
        desk.click("查找");
    }

    static Value of_sale(const QString& column, const QString& sale) {
        return sqlca.value("select {} from tb_xs_xsdjb where fds_xsdjh = ?"_sql(Sql::column(column), sale));
    }
    static Value of_customer(const QString& column, const QString& customer) {
        return sqlca.value("select {} from tb_kh_khzlb where fds_khbm = ?"_sql(Sql::column(column), customer));
    }
    static Value of_unit(const QString& column, int number) {
        return sqlca.value("select {} from tb_zl_fczlb where fds_fcbm = ?"_sql(Sql::column(column), unit(number)));
    }
    static Value owed(const QString& deal, const QString& item) {
        return sqlca.value(
            "select sum(fdn_ysje) from tb_xs_fksjb where fds_djbh = ? and fds_ejfybm = ?"_sql(deal, item));
    }
    static Value paid(const QString& deal, const QString& item) {
        return sqlca.value(
            "select sum(fdn_yfje) from tb_xs_fksjb where fds_djbh = ? and fds_ejfybm = ?"_sql(deal, item));
    }
    static Value paid(const QString& deal) {
        return sqlca.value("select coalesce(sum(fdn_yfje), 0) from tb_xs_fksjb where fds_djbh = ?"_sql(deal));
    }
    // The sale that a change made of `sale`.
    static QString successor(const QString& sale) {
        return sqlca.value("select fds_hhxsdjh from tb_xs_thfjlb where fds_xsdjh = ?"_sql(sale)).text();
    }

    // The sales

    void refund_a_sale_with_a_penalty() {
        start_change({"销售管理", "退房处理"}, "1-101");
        EXPECT_EQ(desk.grid("dw_1").get("fdn_tfje"), 1'000'000);
        desk.fill("dw_1", {{"fdn_tffj", "-500"}});
        desk.see("“罚金”不能小于 0。");
        desk.fill("dw_1", {{"fdn_tffj", "5000"}, {"fds_thfyy", "工作调动"}});
        desk.click("确定");
        EXPECT_THAT(desk.column("dw_2", "tb_kh_khzlb_fds_khmc"), ElementsAre("张三"));
        EXPECT_EQ(of_sale("fds_xszt", refunded), deal_state::cancelled);
        EXPECT_EQ(of_unit("fds_fczt", 1), unit_state::for_sale);
        EXPECT_EQ(of_customer("fds_zt", zhang), customer_state::former);
        EXPECT_EQ(sqlca.value("select fdn_tffj from tb_xs_thfjlb where fds_xsdjh = ?"_sql(refunded)), 5000);
        EXPECT_EQ(owed(refunded, fee::penalty), 5000);
        desk.click("退出");

        // The cashier hands back what was paid, and takes the penalty on the cancelled sale.
        log_in("CW01");
        find_to_pay("销售", true);
        desk.select("dw_5", 1);
        desk.click("退款处理");
        EXPECT_EQ(desk.text("uo_5"), "-1,000,000.00");
        // Money is not handed back before it came in.
        desk.fill("uo_2", f_getsysdate().addDays(-1).toString(Qt::ISODate));
        desk.click("确定");
        EXPECT_EQ(desk.read_box(), "退款收据主单保存失败！\n退款日期不能早于收款日期！");
        desk.fill("uo_2", f_getsysdate().toString(Qt::ISODate));
        desk.click("确定");
        EXPECT_EQ(paid(refunded), 0);
        EXPECT_EQ(sqlca.value("select sum(fdn_skje) from tb_cw_skzd where fds_djbh = ?"_sql(refunded)), 0);
        desk.double_click("dw_2", desk.grid("dw_2").find("fds_ejfybm", fee::penalty).number(), "fdn_sqje");
        desk.click("收据收款");
        desk.click("保存");
        desk.see("收据保存成功！");
        desk.click("退出");
        EXPECT_EQ(paid(refunded, fee::penalty), 5000);
        EXPECT_EQ(sqlca.value("select sum(fdn_skje) from tb_cw_skzd where fds_djbh = ?"_sql(refunded)), 5000);
        // It is no house money.
        EXPECT_EQ(sqlca.value("select sum(fdn_mxje) from v_cw_hkmx where fds_djbh = ?"_sql(refunded)), 0);
        desk.click("退出");
        log_in("ADMIN");
    }

    void move_a_buyer_to_another_unit() {
        start_change({"销售管理", "换房处理"}, "1-102");
        ASSERT_EQ(desk.window_class(), "w_xs_hflr");
        desk.fill("dw_1", {{"fds_thfyy", "换大户型"}, {"fdn_tffj", "1000"}});
        pick_unit("1-202");
        desk.fill("dw_3", {{"fds_fsbm", "按揭"}});
        // 30% of 1,260,000 now, the loan of the rest later.
        EXPECT_THAT(desk.grid("dw_5").column_values("fdn_ysje"), ElementsAre(378'000, 882'000));
        desk.click("确定");
        EXPECT_EQ(desk.shown("dw_2", "fds_hhfjh"), "1-202");
        const QString sale = successor(changed);
        EXPECT_EQ(of_sale("fds_khbm", sale), li);
        EXPECT_EQ(of_sale("fdn_fcxszj", sale), 1'260'000);
        EXPECT_EQ(of_unit("fds_fczt", 2), unit_state::for_sale);
        EXPECT_EQ(of_unit("fds_xsdjh", 4), sale);
        // The money stays with the old sale until the cashier moves it, and the old sale owes the penalty.
        EXPECT_EQ(paid(changed), 100'000);
        EXPECT_EQ(owed(changed, fee::penalty), 1000);
        EXPECT_EQ(owed(sale, fee::penalty), null);
        desk.click("退出");
    }

    void resell_a_unit() {
        start_change({"销售管理", "二次交易"}, "1-201");
        EXPECT_EQ(desk.shown("dw_3", "fds_fjh"), "1-201");
        desk.fill("dw_1", {{"fds_thfyy", "转让"}});
        desk.fill("dw_2", {{"fds_khmc", "赵六"}, {"fds_lxdh", "66668888"}});
        desk.fill("dw_3", {{"fds_fsbm", "一次性付款"}});
        desk.click("确定");
        EXPECT_EQ(desk.shown("dw_2", "fds_hhkhmc"), "赵六");
        const QString sale = successor(resold);
        const QString buyer = of_sale("fds_khbm", sale).text();
        EXPECT_EQ(of_customer("fds_khmc", buyer), "赵六");
        EXPECT_EQ(of_sale("fdn_fcxszj", sale), 1'050'000);
        EXPECT_EQ(of_unit("fds_xsdjh", 3), sale);
        EXPECT_EQ(of_customer("fds_zt", wang), customer_state::former);
        desk.click("退出");
    }

    void rename_the_buyer_of_a_sale() {
        desk.menu({"销售管理", "销售登记"});
        desk.fill("uo_2", "1-301");
        desk.click("查找");
        desk.click("客户更名");
        desk.fill("dw_1", {{"fds_khmc", "周八"}});
        desk.fill("dw_2", {{"fdn_sxf", "-100"}});
        desk.see("“手续费”不能小于 0。");
        desk.fill("dw_2", {{"fdn_sxf", "500"}, {"fds_gmyy", "赠与"}});
        desk.click("确定");
        EXPECT_EQ(desk.shown("dw_2", "fds_khmc"), "周八");
        const QString buyer = of_sale("fds_khbm", renamed).text();
        EXPECT_EQ(of_customer("fds_khmc", buyer), "周八");
        EXPECT_EQ(sqlca.value("select fdn_sxf from tb_xs_khgmb where fds_sjbm = ?"_sql(renamed)), 500);
        // The money paid stays with the sale.
        EXPECT_EQ(paid(renamed), 330'000);
        // He holds the deal now; the old buyer stays as he was.
        EXPECT_EQ(of_customer("fds_zt", buyer), customer_state::buyer);
        EXPECT_EQ(of_customer("fds_zt", sun), customer_state::buyer);
        desk.click("退出");
    }

    // The customers

    void show_customer(const QString& name) {
        desk.menu({"客户管理", "客户管理"});
        desk.fill("uo_2", name);
        desk.click("查找");
    }

    void hand_a_customer_to_another_salesperson() {
        show_customer("李四");
        desk.click("转业务员");
        desk.fill("dw_2", {{"fds_xywy", "赵敏"}});
        desk.click("确定");
        EXPECT_EQ(of_customer("fds_ywy", li), colleague);
        EXPECT_EQ(desk.grid("dw_1").get("fds_ywy"), colleague);
        desk.click("转业务员");
        desk.fill("dw_2", {{"fds_xywy", "赵敏"}});
        desk.click("确定");
        desk.see("现业务员不能与原业务员相同！");
        desk.click("退出");
        EXPECT_EQ(sqlca.value("select count(*) from tb_kh_xmzjb where fds_khbm = ?"_sql(li)), 1);
    }

    // Every page of the file opens on the customer shown; his sales are those that he still holds.
    void read_the_customer_file() {
        for (const char* page : {"基本信息", "详细信息", "相关信息"})
            desk.turn_to(page);
        for (const char* page : {"接待记录", "跟踪回访", "意向", "联系人", "销售"})
            desk.turn_to(page);
        EXPECT_THAT(desk.column("dw_7", "fds_fjh"), ElementsAre("1-202"));
        desk.fill("uo_2", "周八");
        desk.click("查找");
        EXPECT_THAT(desk.column("dw_7", "fds_fjh"), ElementsAre("1-301"));
        desk.fill("uo_2", "张三");
        desk.click("查找");
        EXPECT_THAT(desk.column("dw_7", "fds_fjh"), IsEmpty());
        desk.close();
    }

    // 1-301 sold for 1,100,000 leaves 770,000 to the bank over 20 years at 0.5 % a month.
    void arrange_the_mortgage() {
        desk.menu({"客户管理", "按揭办理"});
        desk.fill("uo_2", "1-301");
        desk.click("查找");
        desk.click("新增");
        EXPECT_EQ(desk.shown("dw_3", "fdn_ygk"), "5,516.52");
        desk.fill("dw_3", {{"fdn_bzje", "-1000"}});
        desk.see("“保证金”不能小于 0。");
        desk.fill("dw_3", {{"fdn_bzje", "77000"}});
        desk.click("保存");
        const auto loan = sqlca.row(R"(
            select fdn_dkje, fdn_ajje, fdn_ajqs, fdn_ygk, fdn_bzje, fdn_bxje from tb_kh_ajzlb where fds_xsdjh = ?
        )"_sql(renamed));
        ASSERT_TRUE(loan);
        EXPECT_EQ(loan->values(), (Values{770'000, 770'000, 240, 5516.52_d, 77'000, 22'000}));
        desk.close();
    }

    // The survey finds 101.5 square metres in 1-301, sold as 100 at 11,000.
    void settle_the_surveyed_area() {
        desk.menu({"客户管理", "产权面积结算"});
        desk.select("tv_1", {"所有项目", "滨江花园", "住宅", "1号楼"});
        desk.click("修改");
        desk.select("dw_1", desk.grid("dw_1").find("fds_fjh", "1-301").number(), "fdn_gtmj");
        desk.fill("dw_1", {{"fdn_gtmj", "-5"}});
        desk.see("“公摊面积”不能小于 0。");
        desk.fill("dw_1", {{"fdn_gtmj", "21.5"}});
        EXPECT_EQ(desk.shown("dw_1", "fdn_jzmj"), "101.500");
        EXPECT_EQ(desk.shown("dw_1", "fdn_bcje"), "16,500.00");
        EXPECT_EQ(desk.shown("dw_1", "fdn_cqsf"), "33,495.00");
        EXPECT_EQ(desk.shown("dw_1", "fdn_wxjj"), "2,030.00");
        desk.click("保存");
        EXPECT_EQ(owed(renamed, fee::area_difference), 16'500);
        EXPECT_EQ(owed(renamed, fee::collected), 33'585);
        EXPECT_EQ(owed(renamed, fee::maintenance_fund), 2'030);
        desk.close();
    }

    void register_the_title() {
        desk.menu({"客户管理", "产权办理"});
        desk.fill("uo_2", "1-301");
        desk.click("查找");
        desk.click("修改");
        EXPECT_EQ(desk.shown("dw_3", "fdn_dsje"), "33,585.00");
        desk.fill("dw_3", {{"fdb_blbs", "1"}});
        desk.click("保存");
        EXPECT_EQ(sqlca.value("select fdb_blbs from tb_kh_cqblb where fds_xsdjh = ?"_sql(renamed)), 1);
        EXPECT_EQ(owed(renamed, fee::collected), 33'585);
        desk.close();
    }

    void take_the_title_money() {
        log_in("CW01");
        find_to_pay("销售");
        desk.fill("uo_5", "周八");
        desk.click("查找");
        desk.double_click("dw_2", desk.grid("dw_2").find("fds_ejfybm", fee::collected).number(), "fdn_sqje");
        desk.click("收据收款");
        desk.click("保存");
        desk.see("收据保存成功！");
        desk.click("打印");
        desk.click("退出");
        EXPECT_THAT(Pdf(desk.printed().last()).text().remove(' ').toStdString(), HasSubstr("叁万叁仟伍佰捌拾伍元整"));
        EXPECT_EQ(paid(renamed, fee::collected), 33'585);
        desk.close();
    }

    void enrol_a_member() {
        log_in("ADMIN");
        desk.menu({"客户管理", "会员类型"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_hylxmc", "金卡"}, {"fdn_hfje", "-100"}});
        desk.see("“入会金额”不能小于 0。");
        desk.fill("dw_1", {{"fdn_hfje", "500"}});
        desk.click("保存");
        desk.close();
        desk.menu({"客户管理", "会员管理"});
        desk.select("tv_1", {"会员浏览", "正式会员", "金卡"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_khmc", "吴九"}, {"fds_ywy", "王芳"}});
        desk.fill("dw_2", {{"fdn_hykh", "V001"}});
        desk.click("保存");
        desk.see("保存成功！");
        EXPECT_EQ(sqlca.value("select fdn_rhfy from tb_kh_rhdjb where fdn_hykh = 'V001'"_sql), 500);
        desk.close();

        log_in("CW01");
        find_to_pay("入会");
        desk.double_click("dw_2", 1, "fdn_sqje");
        desk.click("收据收款");
        desk.click("保存");
        desk.see("收据保存成功！");
        desk.click("退出");
        const QString member = sqlca.value("select fds_hybm from tb_kh_rhdjb where fdn_hykh = 'V001'"_sql).text();
        EXPECT_EQ(paid(member, fee::entry_fee), 500);
        desk.close();
        log_in("ADMIN");
    }

    // The money

    // Today: 1,000,000 + 100,000 + 330,000 of the sales, the refund of 1,000,000, the penalty of 5,000, the title's
    // 33,585 and the member's 500.
    void read_the_receipts() {
        desk.menu({"统计报表", "财务报表"});
        desk.select("dw_1", desk.grid("dw_1").find("fds_bbbm", "000014").number());
        desk.click("浏览");
        desk.click("刷新");
        EXPECT_EQ(desk.grid("dw_1").row_count(), 7);
        EXPECT_EQ(desk.grid("dw_1").total("fdn_skje").text(), "合计：469,085.00  收：1,469,085.00  退：-1,000,000.00");
        desk.close();
        desk.close();
    }

    void export_the_vouchers() {
        desk.menu({"财务管理", "用友财务接口"});
        desk.click("参数设置");
        desk.fill("dw_3", {{"fds_zth", "001"}, {"fds_gsbh", "记"}});
        // The title's money in cash goes from the cash account to the money collected for the buyers.
        const DataWindow& accounts = desk.grid("dw_1");
        for (int row = 1; row <= accounts.row_count(); ++row)
            if (accounts.row(row)["fds_ejfybm"] == fee::collected &&
                accounts.row(row)["fds_jsfs"] == settlement_method::cash) {
                desk.select("dw_1", row, "fds_kmbm");
                desk.fill("dw_1", {{"fds_kmbm", "2181"}, {"fds_dfkm", "1001"}});
            }
        desk.click("确定");
        desk.click("退出");
        desk.click("查找");
        desk.will_choose_file(desk.file("vouchers.txt"));
        desk.click("凭证导出");
        // The other receipts' items have no accounts yet.
        desk.answer("有些款项没有设置科目,导致生成的对应的凭证中没有科目，\r\n在导入时可能会出错，你确定吗?",
                    Answer::yes);
        desk.see("导出成功！");
        EXPECT_EQ(QFileInfo(desk.offered_files().last()).fileName(),
                  "用友凭证导出_" + f_getsysdate().toString(Qt::ISODate) + ".txt");
        // Each receipt goes as a pair of lines; the title's money is booked to the accounts just set.
        const QStringList lines = from_gbk(read_file(desk.file("vouchers.txt"))).split("\r\n", Qt::SkipEmptyParts);
        EXPECT_EQ(lines.size(), 1 + 2 * 7);
        const QString day = f_getsysdate().toString(Qt::ISODate);
        const QString customer = of_customer("fds_khbh", of_sale("fds_khbm", renamed).text()).text();
        EXPECT_THAT(lines, testing::IsSupersetOf({
                               QString("1,记,%1,周八 1-301 代收,1001,33585,0,%2,李静").arg(day, customer),
                               QString("2,记,%1,周八 1-301 代收,2181,0,33585,%2,李静").arg(day, customer),
                           }));
        EXPECT_EQ(sqlca.value("select count(*) from tb_cw_jkdcb"_sql), 7);
        desk.close();
    }

    // The calculator agrees with the bank's schedule.
    void work_out_a_loan() {
        desk.menu({"辅助管理", "按揭计算"});
        desk.fill("dw_1", {{"aj_je", "770000"}, {"aj_qx", "0"}});
        desk.click("计算(&C)");
        desk.see("按揭期限不足一个月，请检查！");
        desk.fill("dw_1", {{"aj_je", "770000"}, {"aj_qx", "20"}, {"aj_lv", "5"}, {"aj_type", "等额本息"}});
        desk.click("计算(&C)");
        EXPECT_EQ(desk.grid("dw_2").row_count(), 240);
        EXPECT_EQ(desk.shown("dw_2", "hk_ze"), "5516.52");
        desk.close();
    }

    void queue_a_text_message() {
        desk.menu({"客户管理", "短信发送平台"});
        desk.click("短信录入");
        desk.fill("mle_1", "您的产权证已办好");
        desk.fill("sle_1", "13800000001");
        desk.click("短信添加");
        desk.click("短信发送");
        desk.answer("是否发送1条短信？", Answer::yes);
        EXPECT_EQ(sqlca.texts("select fdv_sjhm || '|' || fdv_dxnr from tb_dx_dfxx"_sql),
                  QStringList{"13800000001|您的产权证已办好"});
        // The console lists it among those waiting to be sent.
        EXPECT_THAT(desk.column("dw_2", "fdv_sjhm"), ElementsAre("13800000001"));
        desk.close();
    }

    // Where an object of the sheet in the designer is, in millimetres from the paper's corner.
    QRectF place_of(const QString& object) const {
        for (const PlacedObject& placed : desk.control<DesignSurface>("dw_1").printout().objects(1))
            if (placed.name == object && placed.column.isEmpty())
                return placed.at;
        ADD_FAILURE() << "no " << object.toStdString() << " on the sheet";
        return {};
    }
    void click_on_sheet(QPointF at) {
        desk.run([this, at] {
            auto& sheet = desk.control<DesignSurface>("dw_1");
            sheet.setFocus();
            QTest::mouseClick(sheet.viewport(), Qt::LeftButton, {}, sheet.pixels_of(1, {at, QSizeF()}).topLeft());
        });
    }

    // The office adds a line to its power of attorney, and the next one printed carries it.
    void design_a_printed_form() {
        desk.menu({"基础数据", "样张自定义"});
        desk.click("产权委托书");
        desk.click("确定");
        ASSERT_EQ(desk.window_class(), "w_xt_yzzz");
        click_on_sheet(place_of("t_term").bottomLeft() + QPointF(0, 4));
        desk.click("文本");
        desk.click("修改");
        click_on_sheet(place_of(desk.control<DesignSurface>("dw_1").layout().objects.back().name).center());
        desk.run([this] { desk.control<QLineEdit>("fds_zd1").setText("请携带身份证原件"); });
        desk.click("保存");
        desk.see("保存成功!");
        desk.click("退出");
        desk.click("退出");

        desk.menu({"客户管理", "产权办理"});
        desk.fill("uo_2", "1-301");
        desk.click("查找");
        desk.click("产权委托书");
        desk.click("打印");
        desk.click("确定");
        const QString printed = Pdf(desk.printed().last()).text();
        EXPECT_TRUE(printed.contains("请携带身份证原件")) << printed.toStdString();
        EXPECT_TRUE(printed.contains("周八")) << printed.toStdString();
        desk.close();
        desk.close();
    }
};

DB_TEST_F(AfterSaleRoad, an_office_changes_refunds_and_hands_on_its_sales_and_keeps_its_books) {
    refund_a_sale_with_a_penalty();
    move_a_buyer_to_another_unit();
    resell_a_unit();
    rename_the_buyer_of_a_sale();

    hand_a_customer_to_another_salesperson();
    read_the_customer_file();
    arrange_the_mortgage();
    settle_the_surveyed_area();
    register_the_title();
    take_the_title_money();
    enrol_a_member();

    read_the_receipts();
    log_in("CW01");
    export_the_vouchers();
    log_in("ADMIN");
    work_out_a_loan();
    queue_a_text_message();
    design_a_printed_form();
    expect_invariants();
}

} // namespace
