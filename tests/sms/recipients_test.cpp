#include "functions/server.h"
#include "support/office/sales_office.h"

namespace {

class Recipients : public SalesOffice {
protected:
    static QStringList categories() {
        return sqlca.texts(
            "select fdi_dxlb || ' ' || fdv_lbmc || ' ' || fdb_scbs from tb_dx_dxlb order by fdi_dxlb"_sql);
    }

    void add_category(const QString& name) {
        desk.click("新增");
        desk.fill("sle_1", name);
        desk.click("保存");
    }

    void find_recipients(const QString& finder, const QString& text) {
        desk.open("w_qf_dxlr");
        desk.fill("mle_1", text);
        desk.click(finder);
        desk.click("查找");
    }
};

// A category whose commit went unanswered and was kept is listed once and shown as after its save, so that 保存 does
// not offer it again.
DB_TEST_F(Recipients, a_category_whose_commit_went_unanswered_and_was_kept_is_shown_as_saved) {
    desk.open("w_dx_dxlbxz", QString());
    desk.click("新增");
    desk.fill("sle_1", "催款");
    save_found_kept("保存", true);
    EXPECT_EQ(desk.text("sle_1"), "");
    EXPECT_FALSE(desk.can_click("保存"));
    EXPECT_THAT(desk.column("dw_1", "fdv_lbmc"), ElementsAre("催款"));
    EXPECT_THAT(categories(), ElementsAre("1 催款 0"));
}

DB_TEST_F(Recipients, categories_are_named_once_and_deleted_only_as_chosen) {
    desk.open("w_dx_dxlbxz", QString());
    for (const char* button : {"修改", "保存", "删除", "选择确定"})
        EXPECT_FALSE(desk.can_click(button)) << button;
    add_category("  ");
    desk.see("请输入类别名称!");
    add_category("催款");
    desk.see("新增类别名称已保存!");
    add_category("交房通知");
    desk.see("新增类别名称已保存!");
    add_category(" 催款 ");
    desk.see("该类别名称已存在,请检查!");

    desk.select("dw_1", 1);
    EXPECT_EQ(desk.text("sle_1"), "催款");
    desk.click_heading("dw_1", "fdv_lbmc");
    EXPECT_EQ(desk.text("sle_1"), "");
    EXPECT_FALSE(desk.can_click("选择确定"));
    desk.select("dw_1", 1);
    desk.click("修改");
    desk.click("保存");
    desk.see("该类别名称已存在,请检查!");
    desk.fill("sle_1", "催缴");
    desk.click("保存");
    desk.see("修改类别名称已保存!");
    EXPECT_THAT(categories(), ElementsAre("1 催缴 0", "2 交房通知 0"));

    // A search leaves the buttons to the row clicked before it, which it may no longer list.
    desk.select("dw_1", 2);
    desk.fill("sle_1", "缴'");
    desk.click("查找");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 0);
    desk.fill("sle_1", "缴");
    desk.click("查找");
    EXPECT_THAT(desk.column("dw_1", "fdv_lbmc"), ElementsAre("催缴"));
    EXPECT_FALSE(desk.can_click("删除"));
    EXPECT_FALSE(desk.can_click("选择确定"));
    desk.select("dw_1", 1);
    desk.click("删除");
    desk.see("类别名称'催缴'已删除!");
    EXPECT_THAT(categories(), ElementsAre("2 交房通知 0"));

    sqlca.execute("update tb_dx_dxlb set fdb_scbs = 1"_sql);
    desk.fill("sle_1", "交房");
    desk.click("查找");
    desk.select("dw_1", 1);
    EXPECT_FALSE(desk.can_click("删除"));
    desk.click("选择确定");
    EXPECT_EQ(desk.result(), "2");
}

DB_TEST_F(Recipients, a_click_beside_the_rows_lets_the_choice_go_but_not_the_edit) {
    desk.open("w_dx_dxlbxz", QString());
    for (const char* name : {"催款", "交房通知"}) {
        add_category(name);
        desk.see("新增类别名称已保存!");
    }
    desk.select("dw_1", 1);
    desk.click("修改");
    desk.click_heading("dw_1", "fdv_lbmc");
    EXPECT_EQ(desk.text("sle_1"), "");
    for (const char* button : {"修改", "删除", "选择确定"})
        EXPECT_FALSE(desk.can_click(button)) << button;
    desk.fill("sle_1", "催缴");
    desk.click("保存");
    desk.see("修改类别名称已保存!");
    EXPECT_THAT(categories(), ElementsAre("1 催缴 0", "2 交房通知 0"));
}

DB_TEST_F(Recipients, the_arrears_finder_fills_in_what_each_buyer_owes_by_today) {
    const QDate month_ago = f_getsysdate().addDays(-30);
    add_sale(add_customer("张三", {{"fds_sjhm", "13800000001"}}), unit(1), {.day = month_ago});
    add_sale(add_customer("李四", {{"fds_sjhm", ""}}), unit(2), {.day = month_ago});
    add_sale(add_customer("王五", {{"fds_sjhm", "13800000003"}}), unit(3));

    find_recipients("欠缴客户", "{住户名称}：{管理区名}{大楼名称}{房间号}尚欠{金额}。{住户名称}");
    EXPECT_THAT(desk.column("dw_1", "tb_zl_khdab_fds_khmc"), ElementsAre("张三"));
    EXPECT_EQ(desk.text("cbx_1"), "全选");
    desk.click("确定");
    EXPECT_EQ(desk.window_class(), "w_qf_dxlr");
    EXPECT_THAT(desk.column("dw_1", "fdv_sjhm"), ElementsAre("13800000001"));
    EXPECT_THAT(desk.column("dw_1", "fdv_dxnr"), ElementsAre("张三：滨江花园1号楼1-101尚欠￥1000000元。{住户名称}"));
}

// One row for each unit on which a buyer with a number still owes, with what he owes on it.
DB_TEST_F(Recipients, the_arrears_finder_takes_each_unit_still_owed_on) {
    const QDate month_ago = f_getsysdate().addDays(-30);
    const struct {
        QString name, number;
        int first_unit, units;
        Decimal paid;
        bool cancelled;
    } buyers[] = {
        {"张三", "13800000001", 1, 1, 400000, false},  // owes the rest
        {"李四", "13800000002", 2, 1, 1200000, false}, // paid in full
        {"王五", "13800000003", 3, 1, 0, true},        // the sale was cancelled
        {"赵六", "13800000004", 4, 2, 0, false},       // owes on two units
    };
    for (const auto& one : buyers) {
        const QString customer = add_customer(one.name, {{"fds_sjhm", one.number}});
        for (int place = one.first_unit; place < one.first_unit + one.units; ++place) {
            const QString deal = add_sale(customer, unit(place), {.day = month_ago});
            if (!one.paid.is_zero())
                add_receipt(deal, one.paid);
            if (one.cancelled)
                sqlca.execute("update tb_xs_xsdjb set fds_xszt = '1' where fds_xsdjh = ?"_sql(deal));
        }
    }

    find_recipients("欠缴客户", "{住户名称}{房间号}{金额}");
    EXPECT_THAT(desk.column("dw_1", "tb_zl_khdab_fds_khmc"), ElementsAre("张三", "赵六", "赵六"));
    desk.click("确定");
    EXPECT_THAT(desk.column("dw_1", "fdv_sjhm"), ElementsAre("13800000001", "13800000004", "13800000004"));
    EXPECT_THAT(desk.column("dw_1", "fdv_dxnr"),
                ElementsAre("张三1-101￥600000元", "赵六1-202￥1260000元", "赵六1-301￥1100000元"));
}

DB_TEST_F(Recipients, the_residents_finder_lists_the_buyers_of_live_sales_with_a_number) {
    add_sale(add_customer("张三", {{"fds_sjhm", "13800000001"}}), unit(1));
    add_sale(add_customer("李四", {{"fds_sjhm", ""}}), unit(2));
    const QString wang = add_sale(add_customer("王五", {{"fds_sjhm", "13800000003"}}), unit(3));
    add_sale(add_customer("赵六", {{"fds_sjhm", "13800000004"}}), unit(4));
    sqlca.execute("update tb_xs_xsdjb set fds_xszt = '1' where fds_xsdjh = ?"_sql(wang));
    // Residents whom the property managers keep, where they keep any.
    for (const auto& [resident, name, account, deleted] :
         {std::tuple("R1", "孙七", "Z1", 0), std::tuple("R2", "周八", "Z2", 1)}) {
        sqlca.insert("tb_zl_khdab", {{"fds_khbm", resident}, {"fds_khmc", name}, {"fs_sjhm", "13900000001"}});
        sqlca.insert("tb_zl_khzhb", {{"fds_zhbm", account}, {"fds_khbm", resident}, {"fdb_scbs", deleted}});
        sqlca.insert("tb_zl_rzdjb", {{"fds_khbm", resident}, {"fds_fcbm", unit(5)}});
    }

    find_recipients("客户查找", "{住户名称}您好，{金额}");
    EXPECT_THAT(desk.column("dw_1", "tb_zl_khdab_fds_khmc"), ElementsAre("张三", "赵六", "孙七"));
    desk.fill("dw_1", {{"fdb_xzbz", "0"}});
    desk.click("确定");
    EXPECT_THAT(desk.column("dw_1", "fdv_dxnr"), ElementsAre("赵六您好，{金额}", "孙七您好，{金额}"));

    desk.click("客户查找");
    desk.fill("dw_2", {{"fds_xmbm", "滨江花园"}});
    desk.click("查找");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 3);
    desk.fill("cbx_1", "0");
    desk.click("确定");
    EXPECT_EQ(desk.grid("dw_1").row_count(), 2);
}

} // namespace
