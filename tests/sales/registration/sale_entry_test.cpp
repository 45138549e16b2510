#include "functions/globals.h"
#include "functions/server.h"
#include "sales/registration/sale_entry.h"
#include "support/office/clerk.h"
#include "support/office/sales_office.h"

namespace {

class Selling : public SalesOffice {
protected:
    void prepare(Clerk& who, const QString& name, int unit_number, const char* mode = purchase_mode::mortgage) {
        who.entry.start_new();
        who.customer.current().enter("fds_khmc", name);
        who.entry.ue_fczl(unit(unit_number));
        who.sale.current().enter("fds_xsybm", salesperson);
        who.sale.current().enter("fds_fsbm", method(sale_type::ordered, mode));
    }

    QString sell(const QString& name, int unit_number, const char* mode = purchase_mode::mortgage) {
        prepare(clerk, name, unit_number, mode);
        clerk.entry.save();
        return clerk.entry.number();
    }

    // Serial, due, paid and whether it is withdrawn.
    static QStringList stored_lines(const QString& sale) {
        return sqlca.texts(R"(
            select right(fds_sjbm, 3) || ' ' || number_text(fdn_ysje, 0) || ' ' || number_text(fdn_yfje, 0)
                   || case fdb_scbs when 0 then '' else ' withdrawn' end
            from tb_xs_fksjb where fds_djbh = ? order by fds_sjbm
        )"_sql(sale));
    }

    static int count(const QString& table) {
        return sqlca.value("select count(*) from {}"_sql(Sql::table(table))).integer();
    }

    Clerk clerk;
};

DB_TEST_F(Selling, a_price_beyond_the_limit_keeps_its_old_value) {
    sqlca.update("tb_zl_fczlb", {{"fdn_fsmj", 10}, {"fdn_fsdjdj", 3000}, {"fdn_fsdjzj", 30000}},
                 "fds_fcbm = ?"_sql(unit(1)));
    sqlca.update("tb_xs_zkkzb", {{"fdb_edit", 1}, {"fdn_editmax", 1000}}, "fds_zde = 'fdn_fsxszj'"_sql);
    sit_down(salesperson);
    prepare(clerk, "张三", 1, purchase_mode::lump_sum);

    EXPECT_EQ(clerk.enter("fdn_djyh", 200), "");
    EXPECT_EQ(clerk.enter("fdn_djyh", 200.01_d), "你修改‘单价优惠’的最大极限是200.00!");
    EXPECT_EQ(clerk.enter("fdn_xsdj", 9000), "你没有修改‘销售单价’的权限!");
    EXPECT_EQ(clerk.enter("fdn_fsxszj", 28999), "你修改‘附设销售总价’的最大极限是1000.00!");
    EXPECT_EQ(clerk.enter("fdn_fsxszj", 29000), "");
    EXPECT_EQ(clerk.sale.get("fdn_djyh"), 200);
    EXPECT_EQ(clerk.sale.get("fdn_xsdj"), 9800);
    EXPECT_THAT(clerk.due(), ElementsAre(1009000));

    sit_down(super_user_code);
    EXPECT_EQ(clerk.enter("fdn_xszj", 0), "请输入销售总价!");
}

DB_TEST_F(Selling, no_figure_takes_the_price_below_nothing) {
    prepare(clerk, "张三", 1);
    const QString below_nothing = "销售总价不能小于0！";
    const std::pair<const char*, Decimal> too_far[] = {
        {"fdn_yhbl", 150}, {"fdn_zjyh", 2000000}, {"fdn_djyh", 20000}, {"fdn_xsdj", -1}, {"fdn_xszj", -1}};
    for (const auto& [column, figure] : too_far) {
        EXPECT_EQ(clerk.enter(column, figure), below_nothing) << column;
        EXPECT_EQ(clerk.sale.get("fdn_fcxszj"), 1000000) << column;
    }
    EXPECT_EQ(clerk.enter("fdn_xsmj", -5), "“销售面积”不能小于 0。");
    EXPECT_THAT(clerk.due(), ElementsAre(300000, 700000));

    const QString out_of_range = "首付款和按揭款应在0到销售总价之间！";
    for (const Decimal& amount : {Decimal(1200000), Decimal(-5)}) {
        EXPECT_EQ(refusal_of([&] { clerk.schedule.row(1).enter("fdn_ysje", amount); }), out_of_range);
        EXPECT_THAT(clerk.due(), ElementsAre(300000, 700000));
    }

    EXPECT_EQ(clerk.enter("fdn_xsmj", 0), "");
    EXPECT_EQ(clerk.sale.get("fdn_fcxszj"), 0);
    EXPECT_EQ(clerk.save(), "请输入销售总价!");
    EXPECT_EQ(clerk.entry.number(), "");
}

// The save checks whatever the window checks, so that no window that uses it can leave anything out.
DB_TEST_F(Selling, a_sale_is_stored_only_with_all_of_its_terms) {
    const std::pair<const char*, const char*> missing[] = {
        {"fds_xsybm", "请选择销售员！"}, {"fds_fsbm", "请选择付款方式！"}, {"fds_gmfs", "请选择销售方式！"}};
    for (const auto& [column, refusal] : missing) {
        prepare(clerk, "张三", 1);
        clerk.sale.set(column, "");
        EXPECT_EQ(clerk.save(), refusal) << column;
    }
    prepare(clerk, "张三", 1);
    clerk.customer.set("fds_khmc", " ");
    EXPECT_EQ(clerk.save(), "请输入客户名称");
    EXPECT_EQ(count("tb_xs_xsdjb"), 0);
}

DB_TEST_F(Selling, a_method_needs_the_building_dates_that_it_counts_from) {
    const QString lump_sum = method(sale_type::ordered, purchase_mode::lump_sum);
    sqlca.update("tb_zl_fksjb", {{"fds_qsbm", start_event::completion}, {"fdn_jgts", 3}, {"fdn_jgdw", "3"}},
                 "fds_fsbm = ?"_sql(lump_sum));
    sqlca.update("tb_zl_dlb", {{"fdd_jgrq", QDate(1900, 1, 1)}, {"fds_jgrqdrq", null}}, {});
    prepare(clerk, "张三", 1);

    EXPECT_EQ(clerk.enter("fds_fsbm", lump_sum),
              "你所选的付款方式中'竣工' 在大楼的形象进度参数中还没设定\r\n不能生成客户付款事件");
    EXPECT_EQ(clerk.sale.get("fds_fsbm"), "");

    sqlca.update("tb_zl_dlb", {{"fdd_jgrq", QDate(2030, 1, 1)}, {"fds_jgrqdrq", QDate(2030, 11, 30)}}, {});
    EXPECT_EQ(clerk.enter("fds_fsbm", lump_sum), "");
    EXPECT_THAT(clerk.schedule.column_values("fdd_ysrq"), ElementsAre(QDate(2031, 2, 28)));
}

DB_TEST_F(Selling, the_only_method_of_a_type_is_applied_and_follows_the_unit) {
    const QString lump_sum = method(sale_type::ordered, purchase_mode::lump_sum);
    sqlca.update("tb_zl_fkfsb", {{"fdb_scbs", 1}}, "fds_fsbm <> ?"_sql(lump_sum));
    sqlca.update("tb_zl_fkfsb", {{"fds_zjyhfs", "1"}, {"fdn_zjyhz", 2}}, {});
    // The shops' methods are not offered for a dwelling.
    sample::add_payment_methods(project, property_type::shop);
    clerk.entry.start_new();
    EXPECT_EQ(clerk.enter("fds_gmfs", sale_type::booked), "请先选择要销售的房间！");

    clerk.entry.ue_fczl(unit(1));
    EXPECT_THAT(clerk.due(), ElementsAre(980000));
    clerk.entry.ue_fczl(unit(2));
    EXPECT_THAT(clerk.due(), ElementsAre(1176000));
    sqlca.update("tb_zl_fczlb", {{"fds_wylx", property_type::shop}}, "fds_fcbm = ?"_sql(unit(3)));
    clerk.entry.ue_fczl(unit(3));
    EXPECT_EQ(clerk.sale.get("fds_fsbm"), "");
    clerk.entry.ue_fczl(unit(2));

    clerk.enter("fds_gmfs", sale_type::booked);
    EXPECT_EQ(clerk.sale.get("fds_fsbm"), "");
    EXPECT_EQ(clerk.sale.get("fdn_fcxszj"), 1200000);
}

DB_TEST_F(Selling, new_terms_for_a_stored_sale_keep_its_payments) {
    const QString sale = sell("张三", 1);
    add_receipt(sale, 350000);
    clerk.entry.show(sale);

    EXPECT_EQ(clerk.enter("fdn_ajcs", 70), "“按揭成数”不能大于 10。");
    clerk.enter("fdn_ajcs", 6);
    EXPECT_EQ(clerk.save(), "");
    EXPECT_THAT(stored_lines(sale), ElementsAre("000 400000 300000", "001 600000 50000"));

    const auto terms_shown = [&] {
        return clerk.sale.current().shown("fdn_ajcs") + "|" + clerk.sale.current().shown("fdn_dknx");
    };
    EXPECT_EQ(terms_shown(), "6|20");
    clerk.enter("fds_fsbm", method(sale_type::ordered, purchase_mode::instalments));
    EXPECT_EQ(terms_shown(), "|") << "without a mortgage";
    EXPECT_EQ(clerk.save(), "");
    EXPECT_THAT(stored_lines(sale), ElementsAre("000 300000 300000", "001 0 50000 withdrawn", "002 300000 0",
                                                "003 300000 0", "004 100000 0"));

    clerk.enter("fds_fsbm", method(sale_type::ordered, purchase_mode::mortgage));
    EXPECT_EQ(clerk.save(), "");
    EXPECT_THAT(stored_lines(sale), ElementsAre("000 300000 300000", "001 700000 50000", "002 0 0 withdrawn",
                                                "003 0 0 withdrawn", "004 0 0 withdrawn"));
    expect_invariants();
}

// The sample office sells through the desk's own arithmetic: a loan in whole thousands, instalments to the cent.
DB_TEST_F(Selling, a_sale_of_the_sample_office_is_what_the_desk_would_have_stored) {
    for (const int number : {1, 2, 3, 4})
        sqlca.update(
            "tb_zl_fczlb",
            {{"fdn_xsmj", 120}, {"fdn_jzmj", 120}, {"fdn_tnmj", 96}, {"fdn_djdj", 9612.48_d}, {"fdn_djzj", 1153498}},
            "fds_fcbm = ?"_sql(unit(number)));
    sqlca.update("tb_zl_fkfsb", {{"fds_djyhfs", "1"}, {"fdn_djyhz", 1.5_d}, {"fds_zjyhfs", "0"}, {"fdn_zjyhz", 333}},
                 "fds_gmfs = ?"_sql(sale_type::ordered));
    const auto stored = [](const QString& sale) {
        const QStringList price = sqlca.texts(R"(
            select fds_fsbm || ' ' || number_text(fdn_xsdj, 2) || ' ' || number_text(fdn_xszj, 2) || ' '
                   || number_text(fdn_djyh, 2) || ' ' || number_text(fdn_zjyh, 2) || ' ' || number_text(fdn_fcxszj, 2)
                   || ' ' || number_text(fdn_ajcs, 0) || ' ' || number_text(fdn_dknx, 0)
            from tb_xs_xsdjb where fds_xsdjh = ?
        )"_sql(sale));
        const QStringList lines = sqlca.texts(R"(
            select fds_fksjbm || ' ' || fds_ejfybm || ' ' || fds_sjzy || ' ' || number_text(fdn_ysje, 2) || ' '
                   || coalesce(day_text(fdd_ysrq), '')
            from tb_xs_fksjb where fds_djbh = ? order by fds_sjbm
        )"_sql(sale));
        return price + lines;
    };
    for (const auto& [number, mode] : {std::pair{1, purchase_mode::mortgage}, {3, purchase_mode::instalments}}) {
        const QString by_hand = sell("张三", number, mode);
        const QString made =
            add_sale(add_customer("李四"), unit(number + 1), {.type = sale_type::ordered, .mode = mode});
        EXPECT_EQ(stored(made), stored(by_hand)) << mode;
    }
    const Decimal loan = sqlca
                             .value("select fdn_ysje from tb_xs_fksjb where fds_ejfybm = ? and fds_fcbm = ?"_sql(
                                 fee::mortgage_loan, unit(2)))
                             .number();
    EXPECT_EQ(loan, 795000); // of 1,135,862.00
}

DB_TEST_F(Selling, the_schedule_follows_the_date_of_the_sale) {
    const auto due = [&] { return clerk.schedule.column_values("fdd_ysrq"); };
    prepare(clerk, "张三", 1);
    clerk.enter("fdd_xsrq", QDate(2026, 1, 31));
    EXPECT_THAT(due(), ElementsAre(QDate(2026, 2, 7), QDate(2026, 3, 9)));
    EXPECT_EQ(clerk.save(), "");

    add_receipt(clerk.entry.number(), 100000);
    clerk.entry.show(clerk.entry.number());
    clerk.enter("fdd_xsrq", QDate(2026, 1, 1));
    EXPECT_EQ(clerk.save(), "");
    EXPECT_THAT(due(), ElementsAre(QDate(2026, 1, 8), QDate(2026, 2, 7)));
    EXPECT_THAT(clerk.schedule.column_values("fdn_yfje"), ElementsAre(100000, 0));
    expect_invariants();
}

DB_TEST_F(Selling, lines_withdrawn_from_an_abandoned_sale_are_not_saved_with_the_next) {
    const QString first = sell("张三", 1);
    clerk.enter("fds_fsbm", method(sale_type::ordered, purchase_mode::lump_sum));
    sell("李四", 2);
    EXPECT_THAT(stored_lines(first), ElementsAre("000 300000 0", "001 700000 0"));
}

DB_TEST_F(Selling, a_line_that_was_paid_meanwhile_keeps_its_place_and_its_fee) {
    const QString sale = sell("张三", 1);
    const DataRow added = clerk.entry.add_line();
    added.enter("fds_ejfybm", fee::maintenance_fund);
    EXPECT_EQ(
        (Values{added["fds_ejfymc"], added["fds_yjfybm"], added["fds_fyzy"]}),
        sqlca
            .row("select fds_bz, fds_yjfybm, fds_fyzy from tb_zl_ejfyb where fds_ejfybm = ?"_sql(fee::maintenance_fund))
            ->values());
    EXPECT_FALSE(added["fds_fyzy"].is_blank());
    added.enter("fdn_ysje", 8000);
    clerk.entry.save();

    Clerk rival;
    rival.entry.show(sale);
    rival.schedule.find("fds_ejfybm", fee::maintenance_fund).enter("fds_ejfybm", fee::area_difference);
    clerk.entry.remove_line(added);
    add_receipt(sale, 1008000);
    EXPECT_EQ(rival.save(), "该付款事件已经付款，不能修改费用名称！");
    EXPECT_EQ(clerk.save(), "该付款事件已经付款不能删除!");
    EXPECT_EQ(stored_lines(sale).last(), "002 8000 8000");
}

DB_TEST_F(Selling, new_terms_count_money_that_came_in_meanwhile_but_yield_to_other_changes) {
    const QString sale = sell("张三", 1);
    clerk.enter("fdn_zjyh", 10000);
    add_receipt(sale, 300000);
    EXPECT_EQ(clerk.save(), "");
    EXPECT_THAT(clerk.schedule.column_values("fdn_sqje"), ElementsAre(-3000, 693000));

    const Fields changes{{"fds_khbm", add_customer("李四")}, {"fdn_fcxszj", 980000}, {"fdb_shbz", 1}};
    for (const auto& change : changes) {
        clerk.entry.show(sale);
        clerk.enter("fdn_ajcs", 5);
        sqlca.update("tb_xs_xsdjb", {change}, {});
        EXPECT_EQ(clerk.save(), "该记录已被其他用户修改或删除，请刷新后重试。") << change.first.toStdString();
    }
    expect_invariants();
}

DB_TEST_F(Selling, a_typed_contract_number_is_not_another_sales) {
    add_sale(add_customer("李四"), unit(2), {.more = {{"fds_hth", "HT-1"}}});
    prepare(clerk, "张三", 1);
    clerk.enter("fds_hth", "HT-1 ");
    EXPECT_EQ(clerk.save(), "合同号重复，请检查！");
    clerk.enter("fds_hth", "HT-2");
    EXPECT_EQ(clerk.save(), "");
    clerk.enter("fds_hth", "HT-1");
    EXPECT_EQ(clerk.save(), "合同号重复，请检查！");
}

DB_TEST_F(Selling, a_new_sale_keeps_the_methods_order_and_one_that_replaces_another_the_order_of_due_dates) {
    const QString terms = method(sale_type::ordered, purchase_mode::mortgage);
    sqlca.update("tb_zl_fksjb", {{"fdn_jgts", 40}}, "fds_fsbm = ? and fds_ejfybm = ?"_sql(terms, fee::down_payment));
    sqlca.update("tb_zl_fksjb", {{"fds_qsbm", start_event::sale_date}, {"fdn_jgts", 5}},
                 "fds_fsbm = ? and fds_ejfybm = ?"_sql(terms, fee::mortgage_loan));
    const QString former = sell("张三", 1);
    ASSERT_FALSE(former.isEmpty());
    EXPECT_THAT(stored_lines(former), ElementsAre("000 300000 0", "001 700000 0"));

    // As the change entry starts it: the buyer stays, the unit is another.
    Clerk other;
    other.entry.start_new();
    other.entry.replace(former, change_kind::unit_change);
    other.entry.ue_khzl(sqlca.value("select fds_khbm from tb_xs_xsdjb where fds_xsdjh = ?"_sql(former)).text());
    other.entry.ue_fczl(unit(2));
    other.sale.current().enter("fds_xsybm", salesperson);
    other.sale.current().enter("fds_fsbm", terms);
    EXPECT_THAT(other.schedule.column_values("fds_ejfybm"), ElementsAre(fee::mortgage_loan, fee::down_payment));
    const QDate sold = other.sale.get("fdd_xsrq").date();
    EXPECT_THAT(other.schedule.column_values("fdd_ysrq"), ElementsAre(sold.addDays(5), sold.addDays(40)));
}

DB_TEST_F(Selling, the_schedule_must_add_up_to_the_total) {
    prepare(clerk, "张三", 1);
    clerk.schedule.row(2).enter("fdn_ysje", 600000);
    EXPECT_THAT(clerk.due(), ElementsAre(400000, 600000));

    for (const Value& total : {Value(999999.99_d), null}) {
        clerk.sale.set("fdn_fcxszj", total);
        EXPECT_EQ(clerk.save(), "付款事件中的房款总价不等于销售总价！");
    }
    clerk.sale.set("fdn_fcxszj", 1000000);
    const DataRow added = clerk.entry.add_line();
    added.enter("fdn_ysje", 8000);
    EXPECT_EQ(clerk.save(), "请选择费用名称！");
    clerk.entry.remove_line(added);

    sqlca.update("tb_zl_fksjb", {{"fdb_scbs", 1}}, {});
    clerk.enter("fdn_zjyh", 1);
    EXPECT_EQ(clerk.save(), "没有付款事件，请检查！");
}

DB_TEST_F(Selling, a_milestone_without_a_fee_item_dates_what_follows_it_and_lets_the_sale_through) {
    const QString terms = method(sale_type::ordered, purchase_mode::mortgage), milestone_code = gs_ywdbm + "99999";
    sqlca.insert("tb_zl_fksjb", {{"fds_sjbm", milestone_code},
                                 {"fds_fsbm", terms},
                                 {"fds_qsbm", start_event::sale_date},
                                 {"fdn_jgts", 10},
                                 {"fdn_jgdw", "1"},
                                 {"fds_jsbm", "000099"},
                                 {"fds_jsfs", amount_mode::none},
                                 {"fds_jegs", "0"}});
    sqlca.update("tb_zl_fksjb", {{"fds_qsbm", "000099"}, {"fdn_jgts", 5}, {"fdn_jgdw", "1"}},
                 "fds_fsbm = ? and fds_ejfybm = ?"_sql(terms, fee::mortgage_loan));
    const QString sale = sell("张三", 1);
    ASSERT_FALSE(sale.isEmpty());
    const QDate sold = clerk.sale.get("fdd_xsrq").date();
    const auto milestone = sqlca.row(
        "select fds_ejfybm, fdd_ysrq from tb_xs_fksjb where fds_djbh = ? and fds_fksjbm = ?"_sql(sale, milestone_code));
    ASSERT_TRUE(milestone);
    EXPECT_TRUE((*milestone)["fds_ejfybm"].is_blank());
    EXPECT_EQ((*milestone)["fdd_ysrq"].date(), sold.addDays(10));
    EXPECT_EQ(sqlca
                  .value("select fdd_ysrq from tb_xs_fksjb where fds_djbh = ? and fds_ejfybm = ?"_sql(
                      sale, fee::mortgage_loan))
                  .date(),
              sold.addDays(15));
}

DB_TEST_F(Selling, of_two_desks_the_second_is_told_and_leaves_nothing) {
    Clerk rival;
    prepare(rival, "李四", 1);
    sell("张三", 1);

    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(rival.save(), "该房间状态已经不是待售状态，不能销售！");
    EXPECT_EQ(count("tb_kh_khzlb"), 1);
    EXPECT_EQ(count("tb_xs_fksjb"), 2);

    // Both had been proposed the same customer number.
    rival.entry.ue_fczl(unit(2));
    EXPECT_EQ(rival.save(), "");
    EXPECT_THAT(sqlca.texts("select fds_khbh from tb_kh_khzlb order by 1"_sql), ElementsAre("000001", "000002"));
    expect_invariants();
}

// The other desk puts a new price in force for the unit while the sale is being entered. The sale is not stored below
// it without a word: it is listed at that price with the discounts that it had, and goes lower only as a discount
// within the salesperson's limits.
DB_TEST_F(Selling, a_price_put_in_force_meanwhile_is_told_and_bargained_down_only_within_the_limits) {
    sit_down(salesperson);
    prepare(clerk, "张三", 3);
    EXPECT_EQ(clerk.enter("fdn_djyh", 100), "");
    EXPECT_EQ(clerk.sale.get("fdn_fcxszj"), 1040000);
    other_desk().update("tb_zl_fczlb", {{"fdn_djdj", 11000}, {"fdn_djzj", 1100000}}, "fds_fcbm = ?"_sql(unit(3)));

    try {
        clerk.entry.save();
        ADD_FAILURE() << "stored below the price in force";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.text(), "该房间的价格已经调整，请核对销售价格后重新保存！");
        EXPECT_EQ(refusal.detail,
                  "现行定价单价 11,000.00，定价总价 1,100,000.00。合计总价已按现行定价和原有的优惠重新计算为 "
                  "1,090,000.00；低于现行定价的部分是优惠，只能在你的优惠权限之内。");
    }
    EXPECT_EQ(count("tb_xs_xsdjb") + count("tb_kh_khzlb") + count("tb_xs_fksjb"), 0);
    EXPECT_EQ(clerk.sale.get("fdn_djdj"), 11000);
    EXPECT_EQ(clerk.sale.get("fdn_djyh"), 100);
    EXPECT_EQ(clerk.sale.get("fdn_xsdj"), 10900);
    EXPECT_EQ(clerk.sale.get("fdn_fcxszj"), 1090000);
    EXPECT_THAT(clerk.due(), ElementsAre(327000, 763000));

    EXPECT_EQ(clerk.enter("fdn_xszj", 1040000), "你没有修改‘销售总价’的权限!");
    EXPECT_EQ(clerk.enter("fdn_zjyh", 50000), "你修改‘总价优惠’的最大极限是10000.00!");
    EXPECT_EQ(clerk.enter("fdn_zjyh", 10000), "");
    EXPECT_EQ(clerk.save(), "");
    EXPECT_EQ(sqlca.texts(R"(
        select number_text(fdn_djzj, 2) || ' ' || number_text(fdn_djyh, 2) || ' ' || number_text(fdn_zjyh, 2) || ' '
               || number_text(fdn_fcxszj, 2)
        from tb_xs_xsdjb)"_sql),
              QStringList{"1100000.00 100.00 10000.00 1080000.00"});
    EXPECT_THAT(stored_lines(clerk.entry.number()), ElementsAre("000 324000 0", "001 756000 0"));
    expect_invariants();
}

DB_TEST_F(Selling, a_reservation_makes_one_sale_while_it_lasts) {
    const auto take_over = [&](Clerk& who, const QString& reservation) {
        who.entry.start_new();
        who.entry.take_over(reservation);
        if (!who.entry.unit_is_reserved())
            who.entry.ue_fczl(unit(&who == &clerk ? 3 : 4));
        who.enter("fds_fsbm", method(sale_type::ordered, purchase_mode::lump_sum));
    };
    const QString gone = "该房间预约登记已经退单,不能销售!";
    for (const QString& held : {unit(1), QString("")}) {
        const QString reservation = add_reservation(add_customer(), held);
        Clerk rival;
        take_over(clerk, reservation);
        take_over(rival, reservation);
        EXPECT_EQ(clerk.save(), "");
        EXPECT_EQ(rival.save(), "该预约已经转销售，不能再次销售！");
    }

    const QString cancelled = add_reservation(add_customer(), unit(2));
    take_over(clerk, cancelled);
    sqlca.update("tb_xs_yydjb", {{"fds_yyzt", deal_state::cancelled}}, "fds_yybm = ?"_sql(cancelled));
    EXPECT_EQ(clerk.save(), gone);
    expect_invariants();
}

DB_TEST_F(Selling, a_fault_at_any_statement_stores_nothing_and_loses_nothing) {
    prepare(clerk, "张三", 1);
    std::set<QString> said;
    for (int statement = 1; clerk.entry.modified(); ++statement) {
        ASSERT_EQ(count("tb_kh_khzlb") + count("tb_xs_xsdjb") + count("tb_xs_fksjb"), 0) << statement;
        ASSERT_EQ(clerk.entry.number(), "");
        sqlca.fail_statement(statement);
        said.insert(clerk.save());
    }
    sqlca.fail_statement(0);
    EXPECT_THAT(said, testing::UnorderedElementsAre("", "客户资料保存失败！", "销售信息保存失败！",
                                                    "付款事件保存失败！", "保存失败！"));
    EXPECT_THAT(stored_lines(clerk.entry.number()), ElementsAre("000 300000 0", "001 700000 0"));
    expect_invariants();
}

} // namespace
