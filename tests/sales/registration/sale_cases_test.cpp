// The cases of a sale that an office checks to the cent and to the letter, each against what it should give: prices
// and their rounding, the operators' limits, every refusal of the save, the numbers that a sale, a refund and a change
// are stored under, and a unit that another desk takes meanwhile.

#include "customers/customer/customer.h"
#include "functions/globals.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "sales/changes/change_record.h"
#include "sales/registration/sale_entry.h"
#include "support/office/clerk.h"
#include "support/office/sales_office.h"

namespace {

class SaleCases : public SalesOffice {
protected:
    // A new sale of the unit to a new buyer, with the salesperson and a payment method without discounts.
    void start(Clerk& who, int unit_number, const QString& name = "张三") {
        who.entry.start_new();
        who.customer.current().enter("fds_khmc", name);
        who.entry.ue_fczl(unit(unit_number));
        who.sale.current().enter("fds_xsybm", salesperson);
        who.sale.current().enter("fds_fsbm", method(sale_type::ordered, purchase_mode::lump_sum));
    }

    static void set_unit(int unit_number, const Decimal& area, const Decimal& list_unit_price,
                         const Decimal& list_total) {
        sqlca.update("tb_zl_fczlb", {{"fdn_xsmj", area}, {"fdn_djdj", list_unit_price}, {"fdn_djzj", list_total}},
                     "fds_fcbm = ?"_sql(unit(unit_number)));
    }

    static void set_limit(const QString& column, bool editable, const Decimal& highest) {
        sqlca.update("tb_xs_zkkzb", {{"fdb_edit", editable ? 1 : 0}, {"fdn_editmax", highest}},
                     "fds_czybm = ? and fds_zde = ?"_sql(salesperson, column));
    }

    // Customer, sale, reservation and serial of the payment lines of a stored sale.
    static QString codes_of(const QString& sale) {
        const Record stored = *sqlca.row("select fds_khbm, fds_yybm from tb_xs_xsdjb where fds_xsdjh = ?"_sql(sale));
        const QStringList lines =
            sqlca.texts("select fds_sjbm from tb_xs_fksjb where fds_djbh = ? order by fds_sjbm"_sql(sale));
        return QStringList{sale, stored["fds_khbm"].text(), stored["fds_yybm"].text(), lines.join(',')}.join(' ');
    }

    static int count(const QString& table) {
        return sqlca.value("select count(*) from {}"_sql(Sql::table(table))).integer();
    }

    Clerk clerk;
};

DB_TEST_F(SaleCases, discounted_prices_are_rounded_once_at_the_end) {
    struct Case {
        const char* what;
        int mode, total_places, unit_places;
        Decimal area, list_total;
        Fields entered; // in this order, the last one deciding
        Decimal total, unit_price;
    };
    const Case cases[] = {
        {"percentage first",
         0,
         0,
         0,
         100,
         1000000,
         {{"fdn_yhbl", 2}, {"fdn_zjyh", 5000}, {"fdn_djyh", 100}},
         965200,
         9652},
        {"amount first", 1, 0, 0, 100, 1000000, {{"fdn_yhbl", 2}, {"fdn_zjyh", 5000}, {"fdn_djyh", 100}}, 965300, 9653},
        {"percentage first, smaller",
         0,
         0,
         0,
         100,
         500000,
         {{"fdn_yhbl", 2}, {"fdn_zjyh", 10000}, {"fdn_djyh", 50}},
         475100,
         4751},
        {"amount first, smaller",
         1,
         0,
         0,
         100,
         500000,
         {{"fdn_yhbl", 2}, {"fdn_zjyh", 10000}, {"fdn_djyh", 50}},
         475300,
         4753},
        {"a percentage alone", 1, 0, 0, 100, 500000, {{"fdn_yhbl", 3}}, 485000, 4850},
        {"a surcharge", 0, 0, 0, 100, 500000, {{"fdn_zjyh", -1000}}, 501000, 5010},
        {"half a yuan goes up", 0, 0, 2, 100, 1000001, {{"fdn_yhbl", 50}}, 500001, 5000.01_d},
        {"to the fen", 0, 2, 2, 98.765_d, 500000, {{"fdn_xsdj", 4950}}, 488886.75_d, 4950},
        {"to the yuan", 0, 0, 2, 98.765_d, 500000, {{"fdn_xsdj", 4950}}, 488887, 4950},
        {"to tens of yuan", 0, -1, 2, 98.765_d, 500000, {{"fdn_xsdj", 4950}}, 488890, 4950},
        {"a total gives the unit price", 0, 0, 2, 98.765_d, 500000, {{"fdn_xszj", 480000}}, 480000, 4860.02_d},
        {"a unit price to tens", 0, 2, -1, 98.765_d, 500000, {{"fdn_xszj", 480000}}, 480000, 4860},
        {"no area, no unit price", 0, 0, 2, 0, 500000, {{"fdn_xszj", 480000}}, 480000, 0},
        {"no area, no discount on it", 0, 0, 2, 0, 500000, {{"fdn_djyh", 100}, {"fdn_yhbl", 10}}, 450000, 0},
    };
    for (const Case& c : cases) {
        sqlca.update("tb_gy_xtcsb", {{"fdn_zd2", c.mode}}, "fds_ywdbm = ?"_sql(gs_ywdbm));
        sqlca.update("tb_zl_xmb", {{"fdn_zjqz", c.total_places}, {"fdn_djqz", c.unit_places}},
                     "fds_xmbm = ?"_sql(project));
        set_unit(1, c.area, c.area > 0 ? c.list_total / c.area : 0, c.list_total);
        start(clerk, 1);
        for (const auto& [column, value] : c.entered)
            ASSERT_EQ(clerk.enter(column, value), "") << c.what << ' ' << column.toStdString();
        EXPECT_EQ(clerk.sale.get("fdn_xszj"), c.total) << c.what;
        EXPECT_EQ(clerk.sale.get("fdn_xsdj"), c.unit_price) << c.what;
        EXPECT_EQ(clerk.sale.get("fdn_fcxszj"), c.total) << c.what;
        EXPECT_THAT(clerk.schedule.column_values("fdn_ysje"), ElementsAre(c.total)) << c.what;
    }
}

DB_TEST_F(SaleCases, a_method_brings_its_discounts_and_the_member_his) {
    const QString member = add_customer("会员");
    sqlca.insert("tb_kh_hylxb", {{"fds_hylxbm", "001001"}, {"fdn_yhzk", 1}, {"fdn_yhje", 500}});
    sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", "B000000001"}, {"fds_khbm", member}, {"fds_hylxbm", "001001"}});
    set_unit(1, 100, 9876.54_d, 987654);
    struct Case {
        const char *what, *unit_mode;
        Decimal unit_figure;
        const char* total_mode;
        Decimal total_figure;
        bool is_member;
        Decimal off_unit_price, percent_off, off_total, total;
    };
    const Case cases[] = {
        {"amounts", "0", 200, "0", 10000, false, 200, 0, 10000, 957654},
        {"percentages", "1", 1.5_d, "1", 3, false, 148.15_d, 3, 0, 943654},
        {"and a member", "1", 1.5_d, "1", 3, true, 148.15_d, 4, 500, 933425},
        {"a member alone", "0", 0, "0", 0, true, 0, 1, 500, 977277},
    };
    for (const Case& c : cases) {
        sqlca.update("tb_zl_fkfsb",
                     {{"fds_djyhfs", c.unit_mode},
                      {"fdn_djyhz", c.unit_figure},
                      {"fds_zjyhfs", c.total_mode},
                      {"fdn_zjyhz", c.total_figure}},
                     {});
        clerk.entry.start_new();
        if (c.is_member)
            clerk.entry.ue_khzl(member);
        else
            clerk.customer.current().enter("fds_khmc", "张三");
        clerk.entry.ue_fczl(unit(1));
        // What the operator typed before is replaced.
        clerk.enter("fdn_zjyh", 7777);
        clerk.enter("fds_fsbm", method(sale_type::ordered, purchase_mode::mortgage));
        EXPECT_EQ((Values{clerk.sale.get("fdn_djyh"), clerk.sale.get("fdn_yhbl"), clerk.sale.get("fdn_zjyh"),
                          clerk.sale.get("fdn_xszj")}),
                  (Values{c.off_unit_price, c.percent_off, c.off_total, c.total}))
            << c.what;
    }
}

// The salesperson may give 200 off a square metre, 5% and 10,000 off the total; no more, and he may not agree a unit
// price of his own.
DB_TEST_F(SaleCases, a_discount_at_the_limit_passes_and_one_over_it_is_refused_with_its_reason) {
    set_limit("fdn_xszj", true, 1000);
    sqlca.execute("delete from tb_xs_zkkzb where fds_czybm = ? and fds_zde = 'fdn_fsxsdj'"_sql(salesperson));
    sqlca.update("tb_zl_fczlb", {{"fdn_fsmj", 10}, {"fdn_fsdjdj", 3000}, {"fdn_fsdjzj", 30000}},
                 "fds_fcbm = ?"_sql(unit(1)));
    sit_down(salesperson);
    const struct {
        const char* column;
        Decimal entered;
        const char* refusal;
    } cases[] = {
        {"fdn_djyh", 200, ""},
        {"fdn_djyh", 200.01_d, "你修改‘单价优惠’的最大极限是200.00!"},
        {"fdn_yhbl", 5, ""},
        {"fdn_yhbl", 5.01_d, "你修改‘折扣比例’的最大极限是5.00!"},
        {"fdn_zjyh", 10000, ""},
        {"fdn_zjyh", 10000.01_d, "你修改‘总价优惠’的最大极限是10000.00!"},
        {"fdn_zjyh", -1000, ""},
        {"fdn_xsdj", 9999, "你没有修改‘销售单价’的权限!"},
        {"fdn_xsdj", 10001, ""},
        {"fdn_xszj", 999000, ""},
        {"fdn_xszj", 998999.99_d, "你修改‘销售总价’的最大极限是1000.00!"},
        {"fdn_xszj", 0, "你修改‘销售总价’的最大极限是1000.00!"},
        {"fdn_fsxsdj", 2999, "你没有修改‘附设销售单价’的权限!"},
        {"fdn_fsxszj", 29999, "你没有修改‘附设销售总价’的权限!"},
    };
    for (const auto& [column, entered, refusal] : cases) {
        start(clerk, 1);
        const Value before = clerk.sale.get(column);
        EXPECT_EQ(clerk.enter(column, entered), refusal) << column << ' ' << entered.text().toStdString();
        if (*refusal)
            EXPECT_EQ(clerk.sale.get(column), before) << column;
        else
            EXPECT_EQ(clerk.sale.get(column), entered) << column;
    }

    sit_down(super_user_code);
    start(clerk, 1);
    EXPECT_EQ(clerk.enter("fdn_xszj", 0), "请输入销售总价!");
    EXPECT_EQ(clerk.enter("fdn_djyh", 9000), "");
    EXPECT_EQ(clerk.sale.get("fdn_xszj"), 100000);
}

DB_TEST_F(SaleCases, each_refusal_of_the_save_says_what_is_wrong) {
    const struct {
        const char* what;
        std::function<void(Clerk&)> spoil;
        const char* refusal;
    } cases[] = {
        {"no name", [](Clerk& c) { c.customer.set("fds_khmc", " "); }, "请输入客户名称"},
        {"no number", [](Clerk& c) { c.customer.set("fds_khbh", ""); }, "请输入客户编号！"},
        {"no sale type", [](Clerk& c) { c.sale.set("fds_gmfs", ""); }, "请选择销售方式！"},
        {"no method", [](Clerk& c) { c.sale.set("fds_fsbm", ""); }, "请选择付款方式！"},
        {"no salesman", [](Clerk& c) { c.sale.set("fds_xsybm", " "); }, "请选择销售员！"},
        {"a cent short", [](Clerk& c) { c.schedule.set("fdn_ysje", 999999.99_d); },
         "付款事件中的房款总价不等于销售总价！"},
        {"no lines", [](Clerk& c) { c.schedule.discard_row(c.schedule.row(1)); }, "没有付款事件，请检查！"},
        {"sold meanwhile", [this](Clerk&) { add_sale(add_customer("王五"), unit(1)); },
         "该房间状态已经不是待售状态，不能销售！"},
    };
    for (const auto& [what, spoil, refusal] : cases) {
        Clerk desk;
        start(desk, 1);
        spoil(desk);
        const int sales = count("tb_xs_xsdjb");
        EXPECT_EQ(desk.save(), refusal) << what;
        EXPECT_EQ(count("tb_xs_xsdjb"), sales) << what;
    }
    // The number proposed to the buyer is taken meanwhile, and is replaced without a word.
    start(clerk, 2);
    add_customer("李四", {{"fds_khbh", clerk.customer.get("fds_khbh")}});
    const QString next = f_getkhbh();
    EXPECT_EQ(clerk.save(), "");
    EXPECT_EQ(sqlca.value("select fds_khbh from tb_kh_khzlb where fds_khbm = ?"_sql(clerk.sale.get("fds_khbm"))), next);
    expect_invariants();
}

DB_TEST_F(SaleCases, a_sale_a_refund_and_a_change_are_stored_under_their_numbers) {
    start(clerk, 1);
    clerk.enter("fds_fsbm", method(sale_type::ordered, purchase_mode::mortgage));
    ASSERT_EQ(clerk.save(), "");
    const QString first = clerk.entry.number();
    EXPECT_EQ(codes_of(first), "D000000001 00000001  D000000001000,D000000001001");
    EXPECT_EQ(sqlca.value("select fds_khbh from tb_kh_khzlb"_sql), "000001");

    // Withdrawn lines keep their serials, and new ones come after the highest.
    clerk.enter("fds_fsbm", method(sale_type::ordered, purchase_mode::instalments));
    ASSERT_EQ(clerk.save(), "");
    EXPECT_EQ(codes_of(first), "D000000001 00000001  "
                               "D000000001000,D000000001001,D000000001002,D000000001003,D000000001004");

    // A sale that takes over a reservation is stored with it.
    const QString reservation = add_reservation(add_customer("李四"), unit(2));
    clerk.entry.start_new();
    clerk.entry.take_over(reservation);
    clerk.enter("fds_fsbm", method(sale_type::ordered, purchase_mode::lump_sum));
    ASSERT_EQ(clerk.save(), "");
    EXPECT_EQ(codes_of(clerk.entry.number()), "D000000002 00000002 " + reservation + " D000000002000");

    // A unit change: the record is the former sale's, and names the new sale and its unit.
    DataStore record("d_xs_hfjlb_detail");
    prepare_change(record, first, change_kind::unit_change);
    record.set("fds_thfyy", "换大户型");
    Clerk changer;
    changer.entry.start_new();
    changer.entry.replace(first, change_kind::unit_change);
    changer.entry.ue_khzl("00000001");
    changer.entry.ue_fczl(unit(3));
    changer.sale.set("fds_xsybm", salesperson);
    changer.enter("fds_fsbm", method(sale_type::ordered, purchase_mode::lump_sum));
    ASSERT_EQ(refusal_of([&] { save_change(record, changer.entry, changer.sale); }), "");
    EXPECT_EQ(codes_of(changer.entry.number()), "D000000003 00000001  D000000003000");
    const auto record_of = [](const QString& sale) {
        return sqlca
            .row(R"(
            select fds_lx, fdn_tfje, fds_hhxsdjh, fds_hhfcbm, fds_hhxmbm, fds_hhkhbm, fds_czybm, fds_ywdbm,
                   fdd_thfrq from tb_xs_thfjlb where fds_xsdjh = ?
        )"_sql(sale))
            ->values();
    };
    const Value today = DateTime(f_getsysdate(), QTime());
    EXPECT_EQ(record_of(first), (Values{change_kind::unit_change, 1000000, "D000000003", unit(3), project, "",
                                        super_user_code, gs_ywdbm, today}));

    // A resale: the record names the new sale and its new buyer; the unit stays.
    prepare_change(record, "D000000003", change_kind::resale);
    record.set("fds_thfyy", "转让");
    Clerk reseller;
    reseller.entry.start_new();
    reseller.entry.replace("D000000003", change_kind::resale);
    reseller.customer.current().enter("fds_khmc", "赵六");
    reseller.entry.ue_fczl(unit(3));
    reseller.sale.set("fds_xsybm", salesperson);
    reseller.enter("fds_fsbm", method(sale_type::ordered, purchase_mode::lump_sum));
    ASSERT_EQ(refusal_of([&] { save_change(record, reseller.entry, reseller.sale); }), "");
    EXPECT_EQ(codes_of(reseller.entry.number()), "D000000004 00000003  D000000004000");
    EXPECT_EQ(record_of("D000000003"), (Values{change_kind::resale, 1050000, "D000000004", "", "", "00000003",
                                               super_user_code, gs_ywdbm, today}));

    // A refund: the record is keyed by its sale, and names no new one.
    DataStore refund("d_xs_tfjlb_detail");
    prepare_change(refund, "D000000002", change_kind::refund);
    refund.set("fds_thfyy", "工作调动");
    ASSERT_EQ(refusal_of([&] { transact("退房失败！", [&] { store_change(refund); }); }), "");
    EXPECT_EQ(record_of("D000000002"),
              (Values{change_kind::refund, 1200000, "", "", "", null, super_user_code, gs_ywdbm, today}));
    expect_invariants();
}

// Each write of a change that fails names what could not be stored, and nothing of it stays.
DB_TEST_F(SaleCases, a_change_that_fails_half_way_says_where_and_stores_nothing) {
    const QString former = add_sale(add_customer("张三"), unit(1));
    DataStore record("d_xs_hfjlb_detail");
    prepare_change(record, former, change_kind::resale);
    record.set("fds_thfyy", "转让");
    clerk.entry.start_new();
    clerk.entry.replace(former, change_kind::resale);
    clerk.customer.current().enter("fds_khmc", "李四");
    clerk.entry.ue_fczl(unit(1));
    clerk.sale.set("fds_xsybm", salesperson);
    clerk.enter("fds_fsbm", method(sale_type::ordered, purchase_mode::mortgage));
    const auto rows = [] {
        return count("tb_xs_thfjlb") + count("tb_xs_xsdjb") + count("tb_kh_khzlb") + count("tb_xs_fksjb");
    };
    const int before = rows();
    std::set<QString> said;
    for (int statement = 1; clerk.entry.modified(); ++statement) {
        ASSERT_EQ(rows(), before) << statement;
        sqlca.fail_statement(statement);
        said.insert(refusal_of([&] { save_change(record, clerk.entry, clerk.sale); }));
        sqlca.fail_statement(0);
    }
    EXPECT_THAT(said, testing::IsSupersetOf({"换房记录保存失败！", "客户资料保存失败！", "销售信息保存失败！",
                                             "付款事件保存失败！", ""}));
    const QString sale = clerk.entry.number(), buyer = clerk.sale.get("fds_khbm").text();
    EXPECT_EQ(codes_of(sale), sale + ' ' + buyer + "  " + sale + "000," + sale + "001");
    EXPECT_EQ(sqlca.row("select fds_hhxsdjh, fds_hhkhbm from tb_xs_thfjlb"_sql)->values(), (Values{sale, buyer}));
    expect_invariants();
}

// A sale stored without a remark, a place of signing or the settlement figures carries empty text and 0 there, as its
// row was given them when it was inserted.
DB_TEST_F(SaleCases, what_nobody_entered_is_stored_as_empty_text_and_zero) {
    start(clerk, 1);
    ASSERT_EQ(clerk.save(), "");
    const Record stored = *sqlca.row(R"(
        select fds_xsfs, fds_bz, fds_qydd, fds_bcgd, fds_tsyd, fds_bah, fds_hth,
               fdn_mjyxwc, fdn_zbwc, fdn_mjdpl, fdn_mjxpl, fdn_fsmj, fdb_shbz, fdb_scbs
        from tb_xs_xsdjb
    )"_sql);
    for (const QString& column : stored.names())
        EXPECT_EQ(stored[column], column.startsWith("fds") ? Value("") : Value(Decimal(0))) << column.toStdString();
}

DB_TEST_F(SaleCases, a_unit_taken_at_another_desk_meanwhile_is_not_sold_twice) {
    const QString former = add_sale(add_customer("张三"), unit(5));
    const QString reservation = add_reservation(add_customer("李四"), unit(2));
    const struct {
        const char* what;
        std::function<void(Clerk&)> enter;
        std::function<void()> meanwhile;
        const char* refusal;
    } cases[] = {
        {"a unit for sale", [this](Clerk& c) { start(c, 1); }, [this] { add_sale(add_customer("王五"), unit(1)); },
         "该房间状态已经不是待售状态，不能销售！"},
        {"a unit that another desk holds", [this](Clerk& c) { start(c, 3); },
         [this] { add_reservation(add_customer("王五"), unit(3)); }, "该房间状态已经不是待售状态，不能销售！"},
        {"a reservation that another desk sold",
         [&](Clerk& c) {
             c.entry.start_new();
             c.entry.take_over(reservation);
             c.enter("fds_fsbm", method(sale_type::ordered, purchase_mode::lump_sum));
         },
         [&] { add_sale(add_customer("王五"), unit(2), {.reservation = reservation}); },
         "该预约已经转销售，不能再次销售！"},
        {"a unit change onto a unit sold meanwhile",
         [&](Clerk& c) {
             c.entry.start_new();
             c.entry.replace(former, change_kind::unit_change);
             c.entry.ue_khzl("00000001");
             c.entry.ue_fczl(unit(4));
             c.sale.set("fds_xsybm", salesperson);
             c.enter("fds_fsbm", method(sale_type::ordered, purchase_mode::lump_sum));
         },
         [this] { add_sale(add_customer("王五"), unit(4)); }, "该房间状态已经不是待售状态，不能销售！"},
    };
    for (const auto& [what, enter, meanwhile, refusal] : cases) {
        Clerk desk;
        enter(desk);
        meanwhile();
        const int sales = count("tb_xs_xsdjb"), customers = count("tb_kh_khzlb");
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_EQ(desk.save(), refusal) << what;
        EXPECT_EQ(count("tb_xs_xsdjb"), sales) << what;
        EXPECT_EQ(count("tb_kh_khzlb"), customers) << what;
    }

    // A reservation whose unit was given back meanwhile.
    const QString released = add_reservation(add_customer("孙七"), unit(6));
    clerk.entry.start_new();
    clerk.entry.take_over(released);
    clerk.enter("fds_fsbm", method(sale_type::ordered, purchase_mode::lump_sum));
    sqlca.update("tb_xs_yydjb", {{"fds_fcbm", ""}}, "fds_yybm = ?"_sql(released));
    EXPECT_EQ(clerk.save(), "该房间预约登记已经退单,不能销售!");

    // A sale refunded at another desk is neither refunded nor changed again.
    DataStore refund("d_xs_tfjlb_detail");
    prepare_change(refund, former, change_kind::refund);
    refund.set("fds_thfyy", "工作调动");
    sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", former}, {"fds_lx", change_kind::refund}, {"fds_thfyy", "另一台"}});
    EXPECT_EQ(refusal_of([&] { transact("退房失败！", [&] { store_change(refund); }); }),
              "该销售记录已经退房，不能进行此项操作！");
    expect_invariants();
}

} // namespace
