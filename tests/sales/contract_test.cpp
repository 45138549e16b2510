#include "framework/parameters.h"
#include "functions/rights.h"
#include "functions/server.h"
#include "platform/files/document.h"
#include "platform/files/file.h"
#include "sales/documents/contract_number.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"
#include "system/templates/letters.h"
#include "system/templates/library.h"

#include <QApplication>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

const QString save_first = "有数据尚未保存，你需要保存吗？";
const QString number = "tb_xs_htb_fds_hth";

class Papers : public SalesOffice {
protected:
    // 张三 orders 1-101 on a mortgage.
    static QString order(const Fields& more = {}) {
        return add_sale(add_customer("张三", {{"fds_zjh", "330102198001011234"}}), unit(1),
                        {.type = sale_type::ordered, .mode = purchase_mode::mortgage, .more = more});
    }

    void open_sales() {
        desk.open("w_xs_xsdj");
        desk.click("查找");
    }

    void open_contract() {
        open_sales();
        desk.click("购房合同");
    }

    static void number_by(const QString& rule) { sqlca.update("tb_gy_xtcsb", {{"fds_hthgz", rule}}, {}); }

    // The rights that the menu item 合同模板维护 asks.
    static void may_keep_templates(const QString& person) {
        for (const QString right : {"06", "0605"})
            sqlca.insert("tb_gy_power",
                         {{"fds_id", person + right}, {"fds_czybm", person}, {"fds_mkid", right}, {"fdb_power", 1}});
    }

    static Value stored(const QString& column) {
        return sqlca.value("select {} from tb_xs_xsdjb where fds_xsdjh = 'D000000001'"_sql(Sql::column(column)));
    }

    void expect_printed(const QStringList& texts) {
        const QString printed = Pdf(desk.printed().last()).text().remove(QRegularExpression(R"([\s\x{a0}])"));
        for (const QString& text : texts)
            EXPECT_TRUE(printed.contains(text)) << text.toStdString() << " in " << printed.toStdString();
    }
};

DB_TEST_F(Papers, each_form_prints_the_sale_on_one_page) {
    order({{"fds_bcgd", "赠送车位一个"}, {"fds_hth", "HT-7"}});
    add_sale(add_customer("李四"), unit(2));
    open_sales();
    desk.select("dw_1", desk.column("dw_1", "tb_kh_khzlb_fds_khmc").indexOf("张三") + 1);
    const QString first_payment =
        "（1）" + f_getsysdate().addDays(7).toString(Qt::ISODate) + "前支付首期款300,000.00元";
    for (const auto& [form, texts] :
         std::initializer_list<std::pair<QString, QStringList>>{{"购房订单", {"订单编号：BJHY00001", first_payment}},
                                                                {"购房定单", {"定单编号：BJHY00001", "双倍返还定金"}},
                                                                {"补充协议", {"合同编号：HT-7", "赠送车位一个"}}}) {
        desk.click(form);
        desk.click("打印");
        desk.click("确定");
        desk.click("退出");
        EXPECT_EQ(Pdf(desk.printed().last()).page_count(), 1);
        expect_printed(texts + QStringList{form, "张三", "1-101", "1,000,000.00", "壹佰万元整"});
    }

    sqlca.update("tb_gy_tdmc", {{"fdb_dyfs", 0}}, {});
    for (const char* step : {"购房订单", "打印", "确定"})
        desk.click(step);
    expect_printed({"BJHY00001", "张三", first_payment});
    EXPECT_EQ(Pdf(desk.printed().last()).page_of("买受人"), 0) << "pre-printed paper has its captions already";
}

DB_TEST_F(Papers, a_contract_is_filled_in_signed_and_printed) {
    seed_library();
    number_by("0");
    order({{"fdn_fsxszj", 34567}, {"fdn_fsmj", 8}, {"fdn_fcxszj", 1034567}});
    may_keep_templates(salesperson);
    sit_down(salesperson);
    open_contract();
    EXPECT_FALSE(desk.grid("dw_1").is_editable(desk.grid("dw_1").current(), "fds_zd051"));
    desk.fill("dw_1", {{"fds_ht26", "王小红"}, {"fdb_ht01", "1"}});

    desk.click("模板");
    desk.fill("dw_2", {{"fds_zd051", "陈建国"}, {"fdb_zd011", "1"}});
    desk.click("退出");
    desk.answer(save_first, Answer::yes);
    EXPECT_EQ(desk.shown("dw_1", "fds_zd051"), "陈建国");

    desk.click("保存");
    desk.click("打印");
    desk.click("打印");
    expect_printed({"合同编号：BJHY000001", "张三", "330102198001011234", "王小红", "陈建国",
                    "10,345.67元，总价为人民币", "×亿×仟万壹佰万零拾万叁万肆仟伍佰陆拾柒元", "每平方米×元，总价为×币",
                    "壹佰零叁万肆仟伍佰陆拾柒元整", "第3种方式付款", "总价款的30%"});
    desk.click("退出");

    EXPECT_EQ(desk.shown("dw_3", "fds_hth"), "BJHY000001");
    EXPECT_EQ(stored("fdd_htrq"), f_getsysdate());
    EXPECT_EQ(stored("fds_gmfs"), sale_type::contracted);
    EXPECT_EQ(sqlca.value("select fds_zt from tb_kh_khzlb"_sql), customer_state::buyer);
    desk.click("购房合同");
    desk.click("退出");
    EXPECT_THAT(sqlca.texts("select fds_mbbm from tb_xs_htmb"_sql), ElementsAre("001000001"));
    expect_invariants();
}

DB_TEST_F(Papers, contract_numbers_follow_the_rule_and_the_highest_numeric_tail) {
    const QString customer = add_customer();
    for (int n = 1; const char* used : {"BJHY000007", "BJHY000012", "BJHY补签", "000041", "9"})
        add_sale(customer, unit(++n), {.more = {{"fds_hth", used}}});
    for (const auto& [rule, proposed] :
         {std::pair{"0", "BJHY000013"}, {"1", "1-101"}, {"2", ""}, {"3", "000042"}, {"", ""}}) {
        number_by(rule);
        EXPECT_EQ(wf_gethth(unit(1)), proposed) << rule;
    }
}

DB_TEST_F(Papers, a_number_is_checked_again_when_it_is_saved) {
    number_by("0");
    order();
    open_contract();
    add_sale(add_customer("李四"), unit(2), {.more = {{"fds_hth", "BJHY000001"}}});
    desk.click("保存");
    desk.see("合同号BJHY000001已被使用，本合同的合同号改为BJHY000002。");

    desk.fill("dw_1", {{number, "BJHY000001"}, {"fds_ht26", "王小红"}});
    desk.click("退出");
    desk.answer(save_first, Answer::yes);
    desk.see("合同号重复，请检查！");
    desk.click("退出");
    desk.answer(save_first, Answer::no);
    EXPECT_EQ(stored("fds_hth"), "BJHY000002");
    EXPECT_TRUE(sqlca.value("select fds_ht26 from tb_xs_htb"_sql).is_blank());
}

// No paper carries a number that the database does not hold.
DB_TEST_F(Papers, a_contract_prints_as_it_is_stored) {
    number_by("0");
    order();
    open_contract();
    desk.fill("dw_1", {{"fds_ht26", "王小红"}});
    const auto print = [this] {
        desk.click("打印");
        desk.click("打印");
        return Pdf(desk.printed().last()).text().remove(QRegularExpression(R"([\s\x{a0}])")).toStdString();
    };
    EXPECT_THAT(print(), testing::AllOf(testing::HasSubstr("合同编号："), testing::Not(testing::HasSubstr("BJHY")),
                                        testing::Not(testing::HasSubstr("王小红"))));
    desk.click("保存");
    EXPECT_THAT(print(), testing::AllOf(testing::HasSubstr("合同编号：BJHY000001"), testing::HasSubstr("王小红")));
    desk.fill("dw_1", {{"fds_ht26", "李小明"}});
    EXPECT_THAT(print(), testing::AllOf(testing::HasSubstr("王小红"), testing::Not(testing::HasSubstr("李小明"))));
    desk.click("退出");
    desk.answer(save_first, Answer::no);
    EXPECT_EQ(stored("fds_hth"), "BJHY000001");
}

DB_TEST_F(Papers, a_contract_that_is_not_saved_signs_nothing) {
    number_by("2");
    const QString sale = order();
    open_contract();
    desk.click("退出");

    desk.click("购房合同");
    desk.fill("dw_1", {{"fds_ht26", "王小红"}});
    desk.click("保存");
    desk.see("请输入合同号！");
    desk.fill("dw_1", {{number, "HT-1"}});
    // The sale is written first, and must go back with the contract row that another desk has changed.
    sqlca.update("tb_xs_htb", {{"fds_ht26", "别人"}}, {});
    desk.click("保存");
    desk.see("该记录已被其他用户修改或删除，请刷新后重试。");
    sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", sale}, {"fds_lx", change_kind::refund}});
    desk.click("保存");
    desk.see("该销售记录已经退房，不能进行此项操作！");
    EXPECT_EQ(stored("fds_hth"), "");
    EXPECT_EQ(stored("fds_gmfs"), sale_type::ordered);
}

DB_TEST_F(Papers, the_contract_proposes_saving_the_sale_first) {
    number_by("2");
    order();
    open_sales();
    desk.click("修改");
    desk.fill("dw_2", {{"fds_lxdh", "88886666"}});
    desk.click("购房合同");
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Yes));
    desk.answer(save_first, Answer::yes);
    EXPECT_EQ(desk.window_class(), "w_xs_htdy");
    EXPECT_EQ(sqlca.value("select fds_lxdh from tb_kh_khzlb"_sql), "88886666");
    desk.click("退出");
}

DB_TEST_F(Papers, a_contract_that_the_database_refuses_says_so_under_its_own_title) {
    number_by("0");
    order();
    open_contract();
    sqlca.fail_statement(2);
    desk.click("保存");
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowTitle(), "信息提示");
    desk.see("数据保存失败!");
    desk.click("退出");
    desk.answer(save_first, Answer::no);
    EXPECT_EQ(stored("fds_hth"), "");
}

DB_TEST_F(Papers, a_signed_contract_without_a_date_gets_today_unasked) {
    order({{"fds_hth", "HT-1"}, {"fdd_htrq", QDate(1900, 1, 1)}});
    open_contract();
    desk.click("退出");
    EXPECT_EQ(stored("fds_hth"), "HT-1");
    EXPECT_EQ(stored("fdd_htrq"), f_getsysdate());
}

// 模板 opens the templates as the menu does, for whoever holds the menu item's rights; they change every contract.
DB_TEST_F(Papers, the_contract_opens_the_templates_only_for_who_may_keep_them) {
    seed_library();
    order();
    sit_down(salesperson);
    open_contract();
    desk.click("模板");
    desk.see(no_right_text);
    EXPECT_EQ(desk.window_class(), "w_xs_htdy");

    may_keep_templates(salesperson);
    desk.click("模板");
    EXPECT_EQ(desk.window_class(), "w_xt_htmbwh");
    desk.fill("dw_2", {{"fds_zd051", "陈建国"}});
    desk.click("退出");
    desk.answer(save_first, Answer::yes);
    EXPECT_EQ(desk.shown("dw_1", "fds_zd051"), "陈建国");
}

// Opened from the contract, the templates take clicks as they do opened from the menu: the click that opened them
// does not make the next one at the same spot a double click.
DB_TEST_F(Papers, the_templates_opened_from_the_contract_add_save_and_delete) {
    seed_library();
    order();
    may_keep_templates(salesperson);
    sit_down(salesperson);
    open_contract();
    desk.click("模板");
    const QStringList before = desk.column("dw_1", "fds_mbmc");
    desk.click("新增");
    ASSERT_EQ(desk.grid("dw_1").row_count(), before.size() + 1);
    const QString shop =
        sqlca.value("select fds_lxmc from tb_zl_wylxb where fds_lxbm = ?"_sql(property_type::shop)).text();
    desk.fill("dw_1", {{"fds_xmbm", "滨江花园"}, {"fds_wylx", shop}});
    desk.click("保存");
    EXPECT_EQ(desk.column("dw_1", "fds_mbmc"), before + QStringList{"滨江花园" + shop});

    desk.click("删除");
    desk.answer("真的要删除吗?", Answer::yes);
    EXPECT_EQ(desk.column("dw_1", "fds_mbmc"), before);
    desk.click("退出");
    EXPECT_EQ(desk.window_class(), "w_xs_htdy");
}

// The templates ask the menu item's rights again at each step: taken away while they are open, none is added or
// deleted.
DB_TEST_F(Papers, the_templates_ask_their_rights_as_they_are_changed) {
    seed_library();
    may_keep_templates(salesperson);
    sit_down(salesperson);
    desk.open("w_xt_htmbwh");
    sqlca.execute("delete from tb_gy_power where fds_czybm = ? and fds_mkid = '0605'"_sql(salesperson));
    for (const char* step : {"新增", "删除"}) {
        desk.click(step);
        desk.see(no_right_text);
    }
    EXPECT_EQ(desk.grid("dw_1").row_count(), 0);
}

DB_TEST_F(Papers, the_catalogue_keeps_one_template_for_a_project_and_type) {
    const auto type_name = [](const QString& code) {
        return sqlca.value("select fds_lxmc from tb_zl_wylxb where fds_lxbm = ?"_sql(code)).text();
    };
    const QString dwelling = type_name(property_type::dwelling), shop = type_name(property_type::shop);
    sqlca.insert("tb_xs_htmb", {{"fds_mbbm", "001000007"}, {"fds_xmbm", project}, {"fdb_scbs", 1}});
    desk.open("w_xt_htmbwh");
    desk.click("新增");
    desk.click("保存");
    desk.see("请输入模板名称！");
    desk.fill("dw_1", {{"fds_xmbm", "滨江花园"}, {"fds_wylx", dwelling}});
    desk.click("保存");
    desk.fill("dw_2", {{"fds_zd051", "陈建国"}});

    desk.click("新增");
    desk.answer(save_first, Answer::yes);
    desk.fill("dw_1", {{"fds_xmbm", "滨江花园"}, {"fds_wylx", dwelling}, {"fds_mbmc", "第二份"}});
    desk.click("保存");
    desk.see("该项目的这种物业类型已经有合同模板！");
    desk.fill("dw_1", {{"fds_wylx", shop}});
    desk.click("保存");
    EXPECT_THAT(desk.column("dw_1", "fds_mbmc"), ElementsAre("滨江花园" + dwelling, "滨江花园" + shop));

    desk.fill("dw_2", {{"fds_zd051", "不保存"}});
    desk.select("dw_1", 1);
    desk.answer(save_first, Answer::no);
    EXPECT_EQ(desk.shown("dw_2", "fds_zd051"), "陈建国");

    desk.click("新增");
    desk.select("dw_1", 1);
    desk.answer(save_first, Answer::no);
    desk.click("删除");
    desk.answer("真的要删除吗?", Answer::yes);
    EXPECT_EQ(desk.shown("dw_2", "fds_mbbm"), "001000009");
    EXPECT_THAT(sqlca.texts("select fds_mbbm || coalesce(fds_zd051, '') from tb_xs_htmb where fdb_scbs = 0"_sql),
                ElementsAre("001000009"));
}

DB_TEST_F(Papers, a_letter_of_intent_is_printed_in_copies) {
    const QString reservation = add_reservation(add_customer("张三"));
    desk.open("w_xs_cyrgs_pl", LetterRequest{.form = "001", .project = subscription_item, .record = reservation});
    desk.click("打印");
    EXPECT_TRUE(document_text(read_file(desk.documents().last())).contains("张三"));
}

class Shares : public SalesOffice {
protected:
    Shares() { sqlca.update("tb_gy_czyb", {{"fdb_xsy", 1}}, "fds_czybm = ?"_sql(add_operator("XS02", "刘洋"))); }

    void add_share(const QString& salesman, const QString& share) {
        desk.click("新增");
        desk.fill("dw_1", {{"fds_xsybm", salesman}, {"fdn_fpbl", share}});
    }

    void expect_refusal(const QString& text) {
        desk.click("保存");
        desk.see(text);
    }

    static QStringList split_of(const QString& deal) {
        return sqlca.texts(R"(
            select fds_czyxm || number_text(fdn_fpbl, 2) from tb_xs_xsyfcb s
            join tb_gy_czyb o on o.fds_czybm = s.fds_xsybm where fds_bm = ? || fds_xsybm order by fds_bm
        )"_sql(deal));
    }
};

DB_TEST_F(Shares, a_sale_is_split_among_distinct_salesmen_to_exactly_100) {
    const QString sale = add_sale(add_customer(), unit(1));
    desk.open("w_xs_xsdj");
    desk.click("查找");
    desk.click("修改");
    desk.click("cb_xsy");
    desk.fill("dw_1", {{"fdn_fpbl", "60"}});
    desk.click("新增");
    expect_refusal("请选择销售员！");
    desk.fill("dw_1", {{"fds_xsybm", "王芳"}, {"fdn_fpbl", ""}});
    expect_refusal("销售员提成分配比例之和应为100%！");
    desk.fill("dw_1", {{"fdn_fpbl", "40"}});
    expect_refusal("'销售员' 第1行与第2重复,存盘失败!");
    desk.fill("dw_1", {{"fds_xsybm", "刘洋"}});
    desk.click("保存");
    EXPECT_THAT(split_of(sale), ElementsAre("王芳60.00", "刘洋40.00"));

    for (const auto& [row, salesman] : {std::pair{1, "刘洋"}, {2, "王芳"}}) {
        desk.select("dw_1", row);
        desk.fill("dw_1", {{"fds_xsybm", salesman}});
    }
    desk.click("保存");
    EXPECT_THAT(split_of(sale), ElementsAre("王芳40.00", "刘洋60.00"));

    add_share("王芳", "0");
    desk.select("dw_1", 1);
    desk.click("删除");
    desk.answer("真的要删除吗?", Answer::yes);
    desk.select("dw_1", 2);
    desk.fill("dw_1", {{"fdn_fpbl", "40"}});
    sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", sale}, {"fds_lx", change_kind::refund}});
    desk.click("退出");
    desk.answer(save_first, Answer::yes);
    desk.see("该记录已经退房或退单，不能修改提成比例！");
    EXPECT_EQ(desk.window_class(), "w_xs_xsblwh");
}

DB_TEST_F(Shares, the_split_of_a_reservation_passes_to_its_sale) {
    const QString customer = add_customer(), reservation = add_reservation(customer, unit(1));
    desk.open("w_xs_yydj");
    desk.click("查找");
    desk.click("修改");
    desk.click("cb_12");
    expect_refusal("请输入销售员提成分配比例！");
    add_share("王芳", "110");
    add_share("刘洋", "-10");
    desk.see("“提成比例(%)”不能小于 0。");
    desk.fill("dw_1", {{"fdn_fpbl", "33.33"}});
    desk.select("dw_1", 1);
    desk.fill("dw_1", {{"fdn_fpbl", "66.67"}});
    desk.click("退出");
    desk.answer(save_first, Answer::yes);
    EXPECT_THAT(split_of(add_sale(customer, unit(1), {.reservation = reservation})),
                ElementsAre("王芳66.67", "刘洋33.33"));
}

} // namespace
