#include "customers/rename/w_xs_khgm.h"
#include "framework/parameters.h"
#include "functions/globals.h"
#include "functions/server.h"
#include "support/office/sales_office.h"

namespace {

class Rename : public SalesOffice {
protected:
    void open(const QString& deal, const QString& buyer) {
        desk.open("w_xs_khgm", RenameRequest{.deal = deal,
                                             .buyer = buyer,
                                             .project = project,
                                             .credited_project = project,
                                             .salesman = salesperson});
    }

    void pick(const QString& name) {
        desk.click("cb_5");
        desk.fill("uo_2", name);
        desk.click("查找");
        desk.click("确定");
    }

    static Value buyer_of_schedule(const QString& deal) {
        return sqlca.value("select distinct fds_khbm from tb_xs_fksjb where fds_djbh = ?"_sql(deal));
    }
};

DB_TEST_F(Rename, a_sale_goes_to_a_new_buyer) {
    const QString old_buyer = add_customer("张三", {{"fds_khbh", "000007"}, {"fds_lxdh", "8801"}, {"fds_zjh", "X1 "}});
    const QString sale = add_sale(old_buyer, unit(1));
    open(sale, old_buyer);
    desk.click("确定");
    desk.see("请输入客户名称");
    desk.fill("dw_1", {{"fds_khbh", "000007"}, {"fds_khmc", "张三"}, {"fds_lxdh", "8801"}, {"fds_zjh", "X1"}});
    desk.fill("dw_2", {{"fdn_sxf", "-100"}});
    desk.see("“手续费”不能小于 0。");
    desk.fill("dw_2", {{"fdn_sxf", "500"}, {"fds_gmyy", "赠与"}});
    desk.click("确定");
    desk.answer("客户姓名重复，是否继续？", Answer::yes);
    desk.answer("客户姓名与联系电话重复，是否继续？", Answer::no);
    EXPECT_EQ(desk.grid("dw_1").current_column(), "fds_lxdh");
    desk.fill("dw_1", {{"fds_khmc", "李四"}});
    desk.click("确定");
    desk.answer("联系电话重复，是否继续？", Answer::yes);
    desk.answer("证件号重复，是否继续？", Answer::yes);

    const Value buyer = desk.result();
    EXPECT_EQ(sqlca
                  .row(R"(
        select fds_khbh, fds_khmc, fds_zjm, fds_zt, fds_xmbm, fds_ywy from tb_kh_khzlb where fds_khbm = ?
    )"_sql(buyer))
                  ->values(),
              (Values{"000008", "李四", "LS", customer_state::buyer, project, salesperson}));
    EXPECT_EQ(sqlca.row("select fds_gmbm, fds_ghkhbm, fds_sjlx, fds_gmyy, fdn_sxf from tb_xs_khgmb"_sql)->values(),
              (Values{sale + old_buyer, buyer, "D", "赠与", 500}));
    EXPECT_EQ(buyer_of_schedule(sale), buyer);
    expect_invariants();
}

DB_TEST_F(Rename, a_buyer_may_give_up_the_same_deal_twice_and_exit_changes_nothing) {
    const QString first = add_customer("张三"), second = add_customer("李四", {{"fds_zt", "4"}});
    const QString third = add_customer("王五"), reservation = add_reservation(first);
    for (const auto& [from, name] : {std::pair{first, "李四"}, {second, "张三"}, {first, "王五"}}) {
        open(reservation, from);
        pick(name);
        desk.click("确定");
    }
    EXPECT_EQ(desk.result(), third);
    EXPECT_EQ(sqlca.value("select fds_zt from tb_kh_khzlb where fds_khbm = ?"_sql(second)), "1");

    open(reservation, third);
    EXPECT_THAT(desk.column("dw_3", "fds_ghkhmc"), testing::UnorderedElementsAre("李四", "张三", "王五"));
    pick("李四");
    EXPECT_FALSE(desk.grid("dw_1").is_editable(desk.grid("dw_1").current(), "fds_khmc"));
    desk.click("退出");
    EXPECT_EQ(desk.result(), null);
    EXPECT_EQ(buyer_of_schedule(reservation), third);
    expect_invariants();
}

// Another desk gives the reservation to someone else, or sells it, while the dialog is open.
DB_TEST_F(Rename, nothing_is_stored_when_another_desk_changed_the_buyer_or_sold_the_deal_first) {
    const QString first = add_customer("张三"), second = add_customer("李四");
    for (const bool sold : {false, true}) {
        SCOPED_TRACE(sold);
        const QString reservation = add_reservation(first);
        open(reservation, first);
        desk.fill("dw_1", {{"fds_khmc", "王五"}});
        if (sold)
            add_sale(first, unit(1), {.reservation = reservation});
        else
            sqlca.execute("update tb_xs_yydjb set fds_khbm = ? where fds_yybm = ?"_sql(second, reservation));
        desk.click("确定");
        EXPECT_THAT(desk.read_box().toStdString(),
                    testing::HasSubstr(sold ? "该记录已经转销售，不能修改！" : "更名失败！"));
        desk.click("退出");
        EXPECT_EQ(sqlca.value("select count(*) from tb_kh_khzlb"_sql), 2);
        EXPECT_FALSE(sqlca.exists("select 1 from tb_xs_khgmb"_sql));
        EXPECT_EQ(sqlca.value("select fds_khbm from tb_xs_yydjb where fds_yybm = ?"_sql(reservation)),
                  sold ? first : second);
    }
}

// What a rename stores: its record, the new buyer as typed or as picked, and the deal in his name. The old buyer's row
// stays as it was.
DB_TEST_F(Rename, a_rename_records_the_change_and_leaves_the_old_buyer_as_he_was) {
    struct Case {
        // Empty for a reservation.
        QString sold_as;
        // Empty for a buyer typed in.
        QString picked_in;
        Values buyer;
    };
    // He takes the state that the deal gives, unless he has more: the new buyer's state, project, credited project,
    // salesman, type and second state.
    using namespace customer_state;
    const QString signed_sale = sale_type::contracted, unsigned_sale = sale_type::ordered;
    const Case cases[] = {
        {"", "", {sincere, project, "一期", cashier, "", ""}},
        {signed_sale, "", {buyer, project, "一期", cashier, "", ""}},
        {unsigned_sale, "", {intending, project, "一期", cashier, "", ""}},
        {signed_sale, potential, {buyer, project, "二期", salesperson, "000001", "1"}},
        {"", intending, {intending, project, "二期", salesperson, "000001", "1"}},
        {signed_sale, buyer, {buyer, project, "二期", salesperson, "000001", "1"}},
        {"", former, {sincere, project, "二期", salesperson, "000001", "1"}},
        {unsigned_sale, former, {intending, project, "二期", salesperson, "000001", "1"}},
    };
    const auto whole_row = [](const QString& customer) {
        return sqlca.row("select * from tb_kh_khzlb where fds_khbm = ?"_sql(customer))->values();
    };
    for (int n = 1; const Case& rename : cases) {
        SCOPED_TRACE(n);
        // The lookup finds a customer by a name that is all Chinese.
        const QString number = QString("一二三四五六七八").at(n - 1);
        const QString old_buyer = add_customer("甲" + number);
        const bool of_sale = !rename.sold_as.isEmpty();
        const QString deal =
            of_sale ? add_sale(old_buyer, unit(n), {.type = rename.sold_as}) : add_reservation(old_buyer);
        const Values old_row = whole_row(old_buyer);
        const QString name = "乙" + number;
        ++n;
        desk.open(
            "w_xs_khgm",
            RenameRequest{
                .deal = deal, .buyer = old_buyer, .project = project, .credited_project = "一期", .salesman = cashier});
        if (rename.picked_in.isEmpty()) {
            desk.fill("dw_1", {{"fds_khmc", name}});
        } else {
            sample::add_customer(
                project, salesperson, name,
                {{"fds_zt", rename.picked_in}, {"fds_gsxm", "二期"}, {"fds_khlx", "000001"}, {"fds_ylzt", "1"}});
            pick(name);
        }
        desk.fill("dw_2", {{"fds_gmyy", "赠与"}});
        desk.click("确定");
        const QString new_buyer = desk.result().text();

        EXPECT_EQ(sqlca
                      .row(R"(
            select fds_gmbm, fds_sjbm, fds_khbm, fds_ghkhbm, fds_sjlx, fdd_gmrq, fds_gmyy, fds_pzr, fdn_sxf, fds_czybm,
                   fds_ywdbm
            from tb_xs_khgmb where fds_sjbm = ?
        )"_sql(deal))
                      ->values(),
                  (Values{deal + old_buyer, deal, old_buyer, new_buyer, of_sale ? "D" : "C", f_getsysdate(), "赠与", "",
                          0, super_user_code, gs_ywdbm}));
        EXPECT_EQ(sqlca.value(of_sale ? "select fds_khbm from tb_xs_xsdjb where fds_xsdjh = ?"_sql(deal)
                                      : "select fds_khbm from tb_xs_yydjb where fds_yybm = ?"_sql(deal)),
                  new_buyer);
        EXPECT_EQ(sqlca
                      .row(R"(
            select fds_zt, fds_xmbm, fds_gsxm, fds_ywy, fds_khlx, fds_ylzt from tb_kh_khzlb where fds_khbm = ?
        )"_sql(new_buyer))
                      ->values(),
                  rename.buyer);
        EXPECT_EQ(whole_row(old_buyer), old_row);
    }
    expect_invariants();
}

// Another desk refunds the sale, or cancels the reservation, while the dialog is open.
DB_TEST_F(Rename, a_deal_cancelled_meanwhile_keeps_its_buyer) {
    const QString first = add_customer("张三");
    const QString sale = add_sale(first, unit(1)), reservation = add_reservation(first);
    const std::tuple<QString, std::function<void()>, QString> cases[] = {
        {sale,
         [&] {
             sqlca.insert("tb_xs_thfjlb",
                          {{"fds_xsdjh", sale}, {"fds_lx", change_kind::refund}, {"fds_thfyy", "退房"}});
         },
         "该销售记录已经退房，不能进行此项操作！"},
        {reservation,
         [&] {
             sqlca.update("tb_xs_yydjb", {{"fds_yyzt", deal_state::cancelled}}, "fds_yybm = ?"_sql(reservation));
         },
         "该预约已经退单或删除，不能进行此项操作！"},
    };
    for (const auto& [deal, cancel, refusal] : cases) {
        SCOPED_TRACE(deal.toStdString());
        const int customers = sqlca.value("select count(*) from tb_kh_khzlb"_sql).integer();
        open(deal, first);
        desk.fill("dw_1", {{"fds_khmc", "王五"}});
        cancel();
        desk.click("确定");
        desk.see(refusal);
        desk.click("退出");
        EXPECT_EQ(sqlca.value("select count(*) from tb_kh_khzlb"_sql), customers);
        EXPECT_FALSE(sqlca.exists("select 1 from tb_xs_khgmb"_sql));
        EXPECT_EQ(buyer_of_schedule(deal), first);
    }
}

// A rename whose commit went unanswered, found kept at the next 确定, closes the dialog with the new buyer's code, as
// a rename that was answered does, so that the deal's window shows him.
DB_TEST_F(Rename, a_rename_found_kept_hands_back_the_new_buyer) {
    for (const bool doubted : {false, true}) {
        SCOPED_TRACE(doubted);
        const QString old_buyer = add_customer(doubted ? "张三" : "李四");
        const QString sale = add_sale(old_buyer, unit(doubted ? 2 : 1));
        open(sale, old_buyer);
        desk.fill("dw_1", {{"fds_khmc", doubted ? "王五" : "赵六"}});
        save_found_kept("确定", doubted);
        EXPECT_EQ(desk.window(), nullptr);
        const QString buyer = desk.result().text();
        EXPECT_EQ(sqlca.value("select fds_khmc from tb_kh_khzlb where fds_khbm = ?"_sql(buyer)),
                  doubted ? "王五" : "赵六");
        EXPECT_EQ(buyer_of_schedule(sale), buyer);
        EXPECT_EQ(sqlca.value("select count(*) from tb_xs_khgmb where fds_sjbm = ?"_sql(sale)), 1);
    }
    expect_invariants();
}

} // namespace
