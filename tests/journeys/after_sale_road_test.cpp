// The office after its sales, told as a manual would tell it: a refund and its money, a change of unit, a resale, a
// rename and a new salesperson, the customer file, a mortgage, the title and its money, a member, the receipts and
// their voucher file, the loan calculator, a text message and a printed form of the office's own design.
#include "support/office/sales_office.h"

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
        log_in("ADMIN");
    }

    QString zhang, li, wang, sun;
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
        desk.fill("dw_1", {{"fds_thfyy", "工作调动"}, {"fdn_tffj", "5000"}});
        desk.click("确定");
        EXPECT_THAT(desk.column("dw_2", "tb_kh_khzlb_fds_khmc"), ElementsAre("张三"));
        EXPECT_EQ(of_sale("fds_xszt", refunded), deal_state::cancelled);
        EXPECT_EQ(of_unit("fds_fczt", 1), unit_state::for_sale);
        EXPECT_EQ(of_customer("fds_zt", zhang), customer_state::former);
        EXPECT_EQ(sqlca.value("select fdn_tffj from tb_xs_thfjlb where fds_xsdjh = ?"_sql(refunded)), 5000);
        desk.click("退出");

        // The cashier hands back what was paid.
        find_to_pay("销售", true);
        desk.select("dw_5", 1);
        desk.click("退款处理");
        EXPECT_EQ(desk.text("uo_5"), "-1,000,000.00");
        desk.click("确定");
        EXPECT_EQ(paid(refunded), 0);
        EXPECT_EQ(sqlca.value("select sum(fdn_skje) from tb_cw_skzd where fds_djbh = ?"_sql(refunded)), 0);
        desk.click("退出");
    }

    void move_a_buyer_to_another_unit() {
        start_change({"销售管理", "换房处理"}, "1-102");
        ASSERT_EQ(desk.window_class(), "w_xs_hflr");
        desk.fill("dw_1", {{"fds_thfyy", "换大户型"}});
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
        // The money stays with the old sale until the cashier moves it.
        EXPECT_EQ(paid(changed), 100'000);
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
        desk.fill("dw_2", {{"fds_gmyy", "赠与"}, {"fdn_sxf", "500"}});
        desk.click("确定");
        EXPECT_EQ(desk.shown("dw_2", "fds_khmc"), "周八");
        const QString buyer = of_sale("fds_khbm", renamed).text();
        EXPECT_EQ(of_customer("fds_khmc", buyer), "周八");
        EXPECT_EQ(sqlca.value("select fdn_sxf from tb_xs_khgmb where fds_sjbm = ?"_sql(renamed)), 500);
        // The money paid stays with the sale.
        EXPECT_EQ(paid(renamed), 330'000);
        EXPECT_EQ(of_customer("fds_zt", buyer), customer_state::buyer);
        desk.click("退出");
    }
};

DB_TEST_F(AfterSaleRoad, an_office_changes_refunds_and_hands_on_its_sales_and_keeps_its_books) {
    refund_a_sale_with_a_penalty();
    move_a_buyer_to_another_unit();
    resell_a_unit();
    rename_the_buyer_of_a_sale();
    expect_invariants();
}

} // namespace
