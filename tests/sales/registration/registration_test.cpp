#include "functions/rights.h"
#include "functions/server.h"
#include "platform/db/watch.h"
#include "platform/views/grid/table.h"
#include "support/office/sales_office.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

namespace {

const QString save_first = "有数据尚未保存，你需要保存吗？";

class Registration : public SalesOffice {
protected:
    void open_and_find() {
        desk.open("w_xs_xsdj");
        desk.click("查找");
    }

    static Value stored(const QString& column, const QString& sale = "D000000001") {
        return sqlca.value("select {} from tb_xs_xsdjb where fds_xsdjh = ?"_sql(Sql::column(column), sale));
    }

    static void cancel(const QString& sale) {
        sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", sale}, {"fds_lx", change_kind::refund}});
    }

    QStringList listed() const { return desk.column("dw_1", "tb_kh_khzlb_fds_khmc"); }
};

DB_TEST_F(Registration, a_salesperson_enters_a_sale_and_signs_it) {
    sit_down(salesperson);
    desk.open("w_xs_xsdj");
    desk.click("新增");
    desk.fill("dw_2", {{"fds_khmc", "赵敏"}, {"fds_lxdh", "88886666"}});
    desk.click("保存");
    desk.see("请选择要购买的房间！");
    pick_unit("1-201");
    desk.click("保存");
    desk.see("请选择付款方式！");
    desk.fill("dw_3", {{"fds_fsbm", "按揭"}, {"fdn_yhbl", "2"}});
    EXPECT_FALSE(desk.grid("dw_3").is_editable(desk.grid("dw_3").current(), "fdn_xszj"));
    desk.press(Qt::Key_S, Qt::ControlModifier); // the window has no menu to bear the key

    EXPECT_THAT(listed(), ElementsAre("赵敏"));
    EXPECT_THAT(desk.grid("dw_5").column_values("fdn_ysje"), ElementsAre(309000, 720000));
    EXPECT_THAT(desk.grid("dw_5").column_values("fdd_ysrq"),
                ElementsAre(f_getsysdate().addDays(7), f_getsysdate().addDays(37)));
    EXPECT_EQ(stored("fdn_fcxszj"), 1029000);
    EXPECT_EQ(stored("fds_xsybm"), salesperson);
    EXPECT_EQ(stored("fds_jsfs"), area_basis::gross);
    EXPECT_FALSE(desk.can_click("cb_fjh"));

    desk.click("修改");
    desk.turn_to("签约信息");
    desk.fill("dw_8", {{"fds_hth", "HT-1"}});
    desk.click("退出");
    desk.answer(save_first, Answer::yes);
    EXPECT_EQ(stored("fds_gmfs"), sale_type::contracted);
    EXPECT_EQ(sqlca.value("select fds_zt from tb_kh_khzlb"_sql), customer_state::buyer);
    expect_invariants();
}

// 修改 puts the cursor into the sale found, as 新增 does into a new one, so that the keys go on in its fields.
DB_TEST_F(Registration, a_change_by_its_key_starts_in_the_sale) {
    add_sale(add_customer(), unit(1));
    open_and_find();
    desk.press(Qt::Key_E, Qt::ControlModifier);
    EXPECT_THAT(desk.focused().toStdString(), testing::StartsWith("dw_2."));
}

// 修改 opens the buyer all but his name, as 预约登记 opens its customer. A buyer on file keeps his number, or the one
// typed for him, and another customer's is refused, where it was swapped unasked for the next free one.
DB_TEST_F(Registration, a_buyer_on_file_keeps_his_number_or_the_one_typed_for_him) {
    add_customer("李四"); // 000001
    const QString buyer = add_customer("张三");
    add_sale(buyer, unit(1));
    open_and_find();
    desk.click("修改");
    const DataWindow& customer = desk.grid("dw_2");
    EXPECT_FALSE(customer.is_editable(customer.current(), "fds_khmc"));
    EXPECT_TRUE(customer.is_editable(customer.current(), "fds_khbh"));
    desk.fill("dw_2", {{"fds_khbh", "000001"}});
    desk.press(Qt::Key_S, Qt::ControlModifier);
    desk.see("客户编号输入重复，请检查！");
    EXPECT_EQ(desk.focused(), "dw_2.fds_khbh");
    const auto number = [&] { return sqlca.value("select fds_khbh from tb_kh_khzlb where fds_khbm = ?"_sql(buyer)); };
    EXPECT_EQ(number(), "000002");
    desk.fill("dw_2", {{"fds_khbh", "000777"}});
    desk.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(number(), "000777");
}

// Pinyin typed into a discount or a price gives no Chinese; the buyer's name takes the word chosen.
DB_TEST_F(Registration, a_discount_and_a_price_take_no_chinese_from_an_input_method) {
    desk.open("w_xs_xsdj");
    desk.click("新增");
    pick_unit("1-201");
    desk.fill("dw_3", {{"fds_fsbm", "按揭"}});
    const DataWindow& sale = desk.grid("dw_3");
    for (const char* column : {"fdn_yhbl", "fdn_xszj"}) {
        SCOPED_TRACE(column);
        const Value before = sale.get(column);
        desk.select("dw_3", 1, column);
        desk.compose("zhuanhun", "砖混");
        EXPECT_FALSE(sale.editor(column)->property("text").toString().contains("砖混"));
        desk.press(Qt::Key_Escape);
        EXPECT_EQ(sale.get(column), before);
    }
    desk.select("dw_2", 1, "fds_khmc");
    desk.compose("zhaomin", "赵敏");
    EXPECT_EQ(desk.grid("dw_2").editor("fds_khmc")->property("text"), "赵敏");
}

// Only the salesperson's own limits on this window count.
DB_TEST_F(Registration, the_form_locks_the_prices_that_the_operator_may_not_change) {
    sqlca.update("tb_xs_zkkzb", {{"fdb_edit", 1}}, "fds_czybm = ? and fds_zde = 'fdn_xszj'"_sql(cashier));
    sqlca.insert("tb_xs_zkkzb", {{"fds_bm", salesperson + "99"},
                                 {"fds_czybm", salesperson},
                                 {"fds_kzmk", "付款方式"},
                                 {"fds_zde", "fdn_xsdj"},
                                 {"fdb_edit", 1}});
    sit_down(salesperson);
    desk.open("w_xs_xsdj");
    desk.click("新增");
    pick_unit("1-201");

    const DataWindow& sale = desk.grid("dw_3");
    const std::pair<const char*, bool> editable[] = {{"fdn_djyh", true},    {"fdn_yhbl", true},  {"fdn_zjyh", true},
                                                     {"fdn_xsdj", false},   {"fdn_xszj", false}, {"fdn_fsxsdj", false},
                                                     {"fdn_fsxszj", false}, {"fdn_xsmj", true}};
    for (const auto& [column, expected] : editable)
        EXPECT_EQ(sale.is_editable(sale.current(), column), expected) << column;
}

DB_TEST_F(Registration, an_empty_list_of_methods_says_where_they_come_from) {
    sqlca.update("tb_zl_fczlb", {{"fds_wylx", property_type::shop}}, "fds_fcbm = ?"_sql(unit(3)));
    desk.open("w_xs_xsdj");
    desk.click("新增");
    const auto hint = [&] {
        return qobject_cast<QComboBox*>(desk.grid("dw_3").editor("fds_fsbm"))->lineEdit()->placeholderText();
    };
    pick_unit("1-201");
    EXPECT_THAT(hint().toStdString(), testing::HasSubstr("付款方式设置"));
    pick_unit("1-202");
    EXPECT_EQ(hint(), "");
    desk.fill("dw_3", {{"fds_fsbm", "按揭"}});
    EXPECT_EQ(desk.shown("dw_3", "fds_fsbm"), "按揭");
}

DB_TEST_F(Registration, a_member_takes_up_his_reservation_pays_and_hands_the_sale_on) {
    const QString member = add_customer("张三");
    sqlca.insert("tb_kh_hylxb", {{"fds_hylxbm", "001001"}, {"fdn_yhzk", 1}, {"fdn_yhje", 500}});
    sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", "B000000001"}, {"fds_khbm", member}, {"fds_hylxbm", "001001"}});
    add_reservation(member, unit(1));
    sqlca.update("tb_gy_xtcsb", {{"fds_sjdy", "0"}}, {});
    sit_down(salesperson);
    desk.open("w_xs_xsdj");
    for (const char* step : {"新增", "cb_cy", "查找", "确定"})
        desk.click(step);
    EXPECT_FALSE(desk.can_click("cb_fjh"));
    desk.fill("dw_3", {{"fds_fsbm", "按揭"}});
    desk.click("保存");
    EXPECT_THAT(desk.grid("dw_5").column_values("fdn_ysje"), ElementsAre(297500, 692000));

    desk.double_click("dw_5", 1);
    desk.click("财务收款");
    desk.fill("uo_1", "7");
    desk.click("保存");
    desk.see("收据保存成功！");
    desk.click("退出");
    EXPECT_THAT(desk.grid("dw_5").column_values("fdn_sqje"), ElementsAre(0, 692000));
    EXPECT_EQ(sqlca.row("select fds_khmc, fds_fjh, fds_fcbm, fds_xmbm, fds_xsybm from tb_cw_skzd"_sql)->values(),
              (Values{"张三", "1-101", unit(1), project, salesperson}));

    desk.click("客户更名");
    desk.fill("dw_1", {{"fds_khmc", "李四"}});
    desk.click("确定");
    EXPECT_EQ(desk.shown("dw_2", "fds_khmc"), "李四");
    EXPECT_THAT(listed(), ElementsAre("李四"));
    expect_invariants();
}

DB_TEST_F(Registration, the_search_keeps_to_what_is_asked_and_allowed) {
    const QDate day(2024, 3, 1);
    add_sale(add_customer("张三"), unit(1), {.more = {{"fdd_xsrq", DateTime(day, QTime(15, 0))}}});
    add_sale(add_customer("O'Neil"), unit(2), {.more = {{"fds_xsybm", cashier}}});
    cancel(add_sale(add_customer("王五"), unit(3)));
    const auto found_with = [&](const QString& control, const QString& text) {
        desk.fill(control, text);
        desk.click("查找");
        return listed();
    };
    open_and_find();
    EXPECT_THAT(listed(), ElementsAre("张三", "O'Neil"));
    EXPECT_THAT(found_with("uo_2", "02"), ElementsAre("O'Neil"));
    EXPECT_THAT(found_with("uo_2", "10"), IsEmpty());
    EXPECT_EQ(desk.shown("dw_2", "fds_khmc"), "");
    EXPECT_EQ(desk.shown("dw_3", "fds_fjh"), "");
    desk.fill("ddlb_1", "客户名称");
    EXPECT_THAT(found_with("uo_2", "'n"), ElementsAre("O'Neil"));
    desk.fill("uo_2", "");
    EXPECT_THAT(found_with("cbx_1", "1"), ElementsAre("王五"));
    desk.fill("cbx_1", "0");
    gi_fdb_ckqx = gi_fdb_xsy = true;
    EXPECT_THAT(found_with("uo_2", " "), IsEmpty());
    gi_fdb_ckqx = false;
    EXPECT_THAT(found_with("uo_5", "2024-03-01"), ElementsAre("张三"));
    EXPECT_THAT(found_with("uo_4", "2024-03-01"), ElementsAre("张三"));

    // What is no date is refused and stays to be mended, and so is a period that ends before it begins; the list
    // stays as it was.
    desk.fill("uo_4", "2024-02-30");
    desk.click("查找");
    desk.see("“2024-02-30”不是有效的日期！");
    EXPECT_EQ(desk.text("uo_4"), "2024-02-30");
    desk.fill("uo_4", "2024-03-02");
    desk.click("查找");
    desk.see("结束日期不能早于开始日期！");
    EXPECT_THAT(listed(), ElementsAre("张三"));
}

// Each area of a sale reads in its form as the list that found it shows the sales area, two places and no separators,
// but for a third place that a site which keeps three has stored, which the form does not hide.
DB_TEST_F(Registration, a_sales_areas_read_in_its_form_as_in_the_list) {
    const QString sale = add_sale(add_customer("张三"), unit(1));
    const std::pair<const char*, Decimal> areas[] = {
        {"fdn_xsmj", 72.35_d}, {"fdn_jzmj", 1234.5_d}, {"fdn_tnmj", 60}, {"fdn_gtmj", 12.351_d}, {"fdn_fsmj", 0}};
    for (const auto& [column, area] : areas)
        sqlca.update("tb_xs_xsdjb", {{column, area}}, "fds_xsdjh = ?"_sql(sale));
    open_and_find();
    EXPECT_THAT(desk.column("dw_1", "tb_xs_xsdjb_fdn_xsmj"), ElementsAre("72.35"));
    const std::pair<const char*, QString> shown[] = {{"fdn_xsmj", "72.35"},
                                                     {"fdn_jzmj", "1234.50"},
                                                     {"fdn_tnmj", "60.00"},
                                                     {"fdn_gtmj", "12.351"},
                                                     {"fdn_fsmj", "0.00"}};
    for (const auto& [column, text] : shown)
        EXPECT_EQ(desk.shown("dw_3", column), text) << column;
}

DB_TEST_F(Registration, a_room_is_found_by_its_end_however_many_rooms_end_so) {
    add_sale(add_customer("张三"), unit(1));
    add_sale(add_customer("李四"), unit(2));
    sqlca.update("tb_zl_fczlb", {{"fds_fjh", "2-10A"}}, "fds_fcbm = ?"_sql(unit(2)));
    const auto found_with = [&](const QString& typed) {
        desk.fill("uo_2", typed);
        desk.click("查找");
        return listed();
    };
    const auto expect_found = [&] {
        const std::pair<const char*, QStringList> cases[] = {
            {"10a", {"李四"}}, {"0A", {"李四"}}, {"1", {"张三"}}, {"-101", {"张三"}}, {"01", {"张三"}}, {"x", {}},
        };
        for (const auto& [typed, names] : cases)
            EXPECT_EQ(found_with(typed), names) << typed;
    };
    open_and_find();
    expect_found();
    if (engine() == Engine::sqlite) {
        Sql listing;
        db::watch.succeeded = [&](const db::TracedStatement& statement) {
            if (statement.sql.text().contains("in (select rooms.fds_fcbm"))
                listing = statement.sql;
        };
        found_with("2-10a");
        db::watch.succeeded = {};
        QStringList plan;
        for (const Record& step :
             sqlca.rows(Sql::from_source("explain query plan " + listing.text(), listing.values())))
            plan << step["detail"].text();
        EXPECT_THAT(plan.join('\n').toStdString(), testing::AllOf(testing::HasSubstr("zl_fczlb_by_room_end"),
                                                                  testing::HasSubstr("xs_xsdjb_by_project_and_unit")));
    }

    // Rooms without sales that end as 1-101 does, more than are worth looking up one by one.
    sqlca.execute(R"(with recursive n(i) as (select 1 union all select i + 1 from n where i < 600)
                     insert into tb_zl_fczlb (fds_fcbm, fds_fjh, fds_xmbm, fds_dlbm)
                     select 'Z' || i, 'B' || i || '-101', ?, ? from n)"_sql(project, building));
    expect_found();
}

DB_TEST_F(Registration, lines_are_added_and_withdrawn_by_hand) {
    add_sale(add_customer("张三"), unit(1));
    add_sale(add_customer("李四"), unit(2));
    open_and_find();
    desk.click("修改");
    desk.right_click("dw_5", 1);
    desk.choose("删除事件");
    desk.see("系统生成付款事件不能删除!");
    desk.right_click("dw_5", 1);
    desk.choose("新增事件");
    desk.fill("dw_5", {{"fds_ejfybm", "维修基金"}, {"fdn_ysje", "8000"}});
    desk.select("dw_1", 2);
    desk.answer(save_first, Answer::yes);
    EXPECT_EQ(desk.shown("dw_2", "fds_khmc"), "李四");

    desk.select("dw_1", 1);
    desk.click("修改");
    const auto remove_fund = [&] {
        desk.right_click("dw_5", desk.grid("dw_5").find("fds_ejfybm", fee::maintenance_fund).number());
        desk.choose("删除事件");
    };
    const Sql withdrawn = "select fdb_scbs from tb_xs_fksjb where fdn_ysje = 8000"_sql;
    remove_fund();
    desk.click("查找");
    desk.answer(save_first, Answer::no);
    EXPECT_EQ(sqlca.value(withdrawn), 0);
    desk.click("修改");
    remove_fund();
    desk.click("保存");
    EXPECT_EQ(sqlca.value(withdrawn), 1);
}

DB_TEST_F(Registration, one_receipt_takes_one_kind_of_fee_on_live_lines) {
    const QString sale = add_sale(add_customer(), unit(1), {.mode = purchase_mode::mortgage});
    add_receipt(sale, 1000500);
    for (const auto& [serial, item] : {std::pair{"008", fee::instalment}, {"009", fee::maintenance_fund}})
        sqlca.insert("tb_xs_fksjb", {{"fds_sjbm", sale + serial},
                                     {"fds_djbh", sale},
                                     {"fds_ejfybm", item},
                                     {"fdn_ysje", 80},
                                     {"fdd_ysrq", QDate(2099, 1, 1)}});
    open_and_find();
    desk.double_click("dw_5", 1);
    desk.double_click("dw_5", 2);
    desk.see("该款项只能进行退费处理！");
    desk.click("财务收款");
    desk.see("请先输入本次付款金额！");

    desk.double_click("dw_5", 3);
    desk.double_click("dw_5", 4);
    EXPECT_EQ(desk.grid("dw_5").get("fdn_bchj"), 160);
    desk.click("财务收款");
    desk.see("收据不能同时收多种费用类别，请检查！");
    sqlca.update("tb_xs_fksjb", {{"fdb_scbs", 1}}, "fds_sjbm = ?"_sql(sale + "008"));
    desk.click("财务收款");
    desk.see("付款方式已经改变，请从新刷新后在进行收款！");
}

DB_TEST_F(Registration, auditing_and_taking_it_back_are_two_rights) {
    add_sale(add_customer(), unit(1));
    const auto audit_as = [&](const QString& who) {
        sit_down(who);
        desk.click("销售审核");
        return desk.read_box();
    };
    const QString auditor = add_operator("SH01", "审核", {"020517"}),
                  manager = add_operator("JL01", "经理", {"020520"});
    open_and_find();

    EXPECT_EQ(audit_as(manager), no_right_text);
    EXPECT_EQ(audit_as(auditor), "");
    EXPECT_EQ(audit_as(auditor), no_right_text);
    EXPECT_EQ(stored("fdb_shbz"), 1);
    sit_down(super_user_code);
    desk.click("修改");
    EXPECT_TRUE(desk.grid("dw_3").is_read_only());
    EXPECT_EQ(audit_as(manager), "");
    EXPECT_EQ(stored("fdb_shbz"), 0);
}

// Where the sale's fields scroll, as on the page that a 1024 × 768 screen leaves, the audit and its taking back show
// the line of 付款方式, which bears the mark "已审核", and leave the keyboard where it was.
DB_TEST_F(Registration, the_audit_shows_the_line_of_its_mark) {
    add_sale(add_customer(), unit(1));
    sit_down(super_user_code);
    open_and_find();
    const DataWindow& sale = desk.grid("dw_3");
    QScrollArea* area = nullptr;
    for (QWidget* holder = sale.parentWidget(); holder && !area; holder = holder->parentWidget())
        area = qobject_cast<QScrollArea*>(holder);
    ASSERT_TRUE(area);
    // The room of three lines, which its fields keep on that page.
    desk.run([&] { area->setMaximumHeight(90); });
    const auto mark_in_view = [&] {
        bool in_view = false;
        desk.run([&] {
            const QRect cell = sale.cell_rect(sale.current(), "fds_fsbm");
            in_view =
                area->viewport()->rect().contains(QRect(sale.mapTo(area->viewport(), cell.topLeft()), cell.size()));
        });
        return in_view;
    };
    for (const int audited : {1, 0}) {
        desk.run([&] { area->verticalScrollBar()->setValue(0); });
        ASSERT_FALSE(mark_in_view());
        desk.click("销售审核");
        EXPECT_EQ(stored("fdb_shbz"), audited);
        EXPECT_TRUE(mark_in_view()) << audited;
    }
}

DB_TEST_F(Registration, a_contract_waits_for_the_audit_only_where_the_site_says_so) {
    add_sale(add_customer("张三"), unit(1), {.type = sale_type::ordered});
    sqlca.update("tb_gy_xtcsb", {{"fdn_zd1", 1}}, {});
    open_and_find();
    desk.click("购房合同");
    desk.see("销售记录必须审核后才能打印！");

    sqlca.update("tb_gy_xtcsb", {{"fdn_zd1", 0}}, {});
    desk.click("购房合同");
    desk.read_box();
    EXPECT_THAT(sqlca.texts("select fds_ht36 from tb_xs_htb"_sql), ElementsAre("张三"));
    EXPECT_THAT(sqlca.texts("select fds_mbbm || fds_mbmc from tb_xs_htmb"_sql), ElementsAre("001000001滨江花园住宅"));
}

DB_TEST_F(Registration, a_sale_cancelled_at_another_desk_goes_no_further) {
    const QString sale = add_sale(add_customer(), unit(1));
    const QString refused = "该销售记录已经退房，不能进行此项操作！";
    open_and_find();
    cancel(sale);
    for (const char* command : {"财务收款", "销售审核", "客户更名", "购房合同"}) {
        desk.click(command);
        desk.see(refused);
    }
    // Told at 修改, before anything is typed into the sale.
    desk.click("修改");
    desk.see(refused);
    EXPECT_FALSE(desk.grid("dw_3").is_editable(desk.grid("dw_3").current(), "fdn_zjyh"));
    EXPECT_EQ(stored("fdn_fcxszj"), 1000000);
}

// Audited or repriced at another desk since it was shown, the sale is told at 修改, before anything is typed into it,
// and then shown as it is stored: an audited one stays shut, a repriced one opens at the next 修改.
DB_TEST_F(Registration, a_sale_changed_at_another_desk_is_told_at_the_change) {
    const struct {
        const char* what;
        Fields stored_meanwhile;
        bool opens_again;
    } cases[] = {{"audited", {{"fdb_shbz", 1}}, false}, {"repriced", {{"fdn_fcxszj", 980000}}, true}};
    for (int row = 1; const auto& c : cases)
        add_sale(add_customer(c.what), unit(row++));
    open_and_find();
    for (int row = 1; const auto& c : cases) {
        SCOPED_TRACE(c.what);
        desk.select("dw_1", row++);
        ASSERT_EQ(desk.shown("dw_2", "fds_khmc"), c.what);
        sqlca.update("tb_xs_xsdjb", c.stored_meanwhile, "fds_fcbm = ?"_sql(desk.grid("dw_3").get("fds_fcbm")));
        desk.click("修改");
        desk.see("该记录已被其他用户修改或删除，请刷新后重试。");
        const DataWindow& shown = desk.grid("dw_3");
        EXPECT_FALSE(shown.is_editable(shown.current(), "fdn_zjyh"));
        for (const auto& [column, value] : c.stored_meanwhile)
            EXPECT_EQ(shown.get(column), value);
        desk.click("修改");
        EXPECT_EQ(desk.read_box(), "");
        EXPECT_EQ(shown.is_editable(shown.current(), "fdn_zjyh"), c.opens_again);
    }
}

// With the server stopped, the save's checks fail before its transaction: the salesperson is told that the sale was
// not saved, and it is saved whole once the server is back.
DB_TEST_F(Registration, a_sale_that_the_stopped_server_kept_from_its_checks_is_told_as_not_saved) {
    sit_down(salesperson);
    desk.open("w_xs_xsdj");
    desk.click("新增");
    desk.fill("dw_2", {{"fds_khmc", "赵敏"}});
    pick_unit("1-201");
    desk.fill("dw_3", {{"fds_fsbm", "按揭"}});
    {
        const ServerStopsOnce stopped;
        desk.click("保存");
        desk.see("销售信息保存失败！");
    }
    EXPECT_EQ(stored("fds_fcbm"), Value());
    desk.click("保存");
    EXPECT_EQ(stored("fds_fcbm"), unit(3));
}

// Refused for what another desk did, the form keeps what was entered: only a window without edits is read again.
DB_TEST_F(Registration, a_sale_refused_for_a_unit_sold_meanwhile_keeps_what_was_entered) {
    add_sale(add_customer("李四"), unit(2));
    open_and_find();
    desk.click("新增");
    desk.fill("dw_2", {{"fds_khmc", "赵敏"}});
    pick_unit("1-201");
    desk.fill("dw_3", {{"fds_fsbm", "按揭"}});
    add_sale(add_customer("王五"), unit(3));
    desk.click("保存");
    desk.see("该房间状态已经不是待售状态，不能销售！");
    EXPECT_EQ(desk.grid("dw_2").get("fds_khmc"), "赵敏");
    EXPECT_EQ(desk.grid("dw_3").get("fds_fjh"), "1-201");
    EXPECT_THAT(listed(), ElementsAre("李四"));
}

} // namespace

namespace {

// Tab and Shift+Tab go the same way round the window, and stop at the buttons beside the fields: the customer's
// magnifier after his fields, then the "…" of 房间号 and of 诚意编号 before the sale's first field.
DB_TEST_F(Registration, tab_goes_round_through_the_buttons_beside_the_fields_and_shift_tab_goes_back_the_same_way) {
    sit_down(salesperson);
    desk.open("w_xs_xsdj");
    desk.click("新增");
    const QStringList forward = desk.tab_round();
    EXPECT_THAT(forward.join(' ').toStdString(),
                testing::HasSubstr("dw_2.fds_txdz cb_kh cb_fjh cb_cy dw_3.fdn_xsmj dw_3.fdd_xsrq"));
    EXPECT_THAT(forward, testing::IsSupersetOf({"uo_5", "cb_3", "dw_1", "cb_4", "cb_8"}));
    QStringList back = desk.tab_round(false);
    std::ranges::reverse(back);
    EXPECT_EQ(back, forward);
}

// The sales that the list finds, for each operator and each part of the bar; the last day of a range counts whole.
DB_TEST_F(Registration, each_part_of_the_bar_and_each_operator_narrows_the_sales_listed) {
    const auto sell = [](const QString& name, int number, const DateTime& sold, const Value& signed_on,
                         const QString& salesman, const QString& entered_by, const Fields& more = {}) {
        Fields fields{{"fdd_xsrq", sold}, {"fdd_htrq", signed_on}, {"fds_xsybm", salesman}, {"fds_czybm", entered_by}};
        fields.insert(fields.end(), more.begin(), more.end());
        return add_sale(add_customer(name), unit(number), {.more = fields});
    };
    const DateTime today(f_getsysdate(), QTime(9, 0));
    sell("张三", 1, DateTime(QDate(2024, 3, 1), QTime(15, 0)), DateTime(QDate(2024, 3, 5), QTime(23, 0)),
         super_user_code, salesperson);
    sell("李四", 2, DateTime(QDate(2024, 3, 2), QTime(0, 0)), Value(), salesperson, super_user_code);
    cancel(sell("王五", 3, today, today, salesperson, salesperson));
    sell("赵六", 4, today, today, super_user_code, super_user_code, {{"fdb_scbs", 1}});
    const struct {
        bool own_records = false, salesman = false;
        QString field = "房间号", text, dates = "销售日期", from, to;
        bool cancelled = false;
        QStringList listed;
    } cases[] = {
        {.listed = {"张三", "李四"}},
        {.cancelled = true, .listed = {"王五"}},
        {.text = "101", .listed = {"张三"}},
        {.text = "01", .listed = {"张三"}},
        {.text = "1-10", .listed = {}},
        {.field = "客户名称", .text = "李", .listed = {"李四"}},
        {.field = "客户名称", .text = " ", .listed = {"张三", "李四"}},
        {.from = "2024-03-01", .to = "2024-03-01", .listed = {"张三"}},
        {.from = "2024-03-02", .to = "2024-03-02", .listed = {"李四"}},
        {.from = "2024-03-01", .listed = {"张三", "李四"}},
        // A lone first day finds the sales from it on, a lone last day those up to the end of it.
        {.from = "2024-03-02", .listed = {"李四"}},
        {.to = "2024-03-01", .listed = {"张三"}},
        {.to = "2024-03-02", .listed = {"张三", "李四"}},
        {.dates = "合同日期", .from = "2024-03-05", .to = "2024-03-05", .listed = {"张三"}},
        {.dates = "合同日期", .from = "2024-01-01", .to = "2030-12-31", .listed = {"张三"}},
        {.dates = "合同日期", .from = "2024-03-01", .to = "2024-03-04", .listed = {}},
        {.dates = "合同日期", .from = "2024-03-05", .listed = {"张三"}},
        {.dates = "合同日期", .to = "2024-03-04", .listed = {}},
        {.own_records = true, .salesman = true, .listed = {"张三"}},
        {.own_records = true, .listed = {"李四"}},
    };
    desk.open("w_xs_xsdj");
    for (const auto& one : cases) {
        gi_fdb_ckqx = one.own_records;
        gi_fdb_xsy = one.salesman;
        desk.fill("ddlb_1", one.field);
        desk.fill("uo_2", one.text);
        desk.fill("ddlb_3", one.dates);
        desk.fill("uo_4", one.from);
        desk.fill("uo_5", one.to);
        desk.fill("cbx_1", one.cancelled ? "1" : "0");
        desk.click("查找");
        EXPECT_EQ(listed(), one.listed) << "case " << &one - cases;
    }
    gi_fdb_ckqx = gi_fdb_xsy = false;
}

} // namespace

namespace {

// The page that the frame leaves a sheet on a 1024 × 768 screen at a scale of 1.25, where the sale's fields scroll
// down.
class SmallPage : public Registration {
protected:
    void open_on_small_page() {
        log_in();
        give_sheets_a_page({819, 520});
        desk.open("w_xs_xsdj");
    }

    // How much of the view shows.
    int shown_height(const QString& view) const { return desk.grid(view).visibleRegion().boundingRect().height(); }
};

// After 新增 the form shows from its top, with the cursor in the buyer's name, however far down it was scrolled.
DB_TEST_F(SmallPage, a_new_sale_starts_at_the_buyer_with_the_form_in_view) {
    add_sale(add_customer("张三"), unit(1));
    open_on_small_page();
    desk.click("查找");
    desk.select("dw_3", 1, "fds_xsybm");
    desk.click("新增");
    const QWidget* cursor = QApplication::focusWidget();
    ASSERT_TRUE(cursor);
    EXPECT_TRUE(desk.grid("dw_2").isAncestorOf(cursor));
    EXPECT_EQ(desk.grid("dw_2").current_column(), "fds_khmc");
    EXPECT_EQ(shown_height("dw_2"), desk.grid("dw_2").height());
    // The cursor put on a field further down brings that into view in its turn.
    desk.run([&] { desk.grid("dw_3").focus_on("fds_xsybm"); });
    const QRect field = desk.grid("dw_3").cell_rect(desk.grid("dw_3").current(), "fds_xsybm");
    EXPECT_TRUE(desk.grid("dw_3").visibleRegion().boundingRect().contains(field)) << field.y();
}

} // namespace
