#include "customers/contacts/record_dialog.h"
#include "customers/customer/customer_form.h"
#include "framework/parameters.h"
#include "functions/globals.h"
#include "support/office/sales_office.h"

namespace {

class Customers : public SalesOffice {
protected:
    static QStringList names(const Sql& condition) {
        return sqlca.texts("select fds_khmc from tb_kh_khzlb where {} order by fds_khbm"_sql(condition));
    }
};

DB_TEST_F(Customers, the_proposed_number_follows_the_highest_that_is_all_digits) {
    EXPECT_EQ(f_getkhbh(), "000001");
    for (const char* number : {"99", "000123", "1A", "B900"})
        add_customer("张三", {{"fds_khbh", number}});
    add_customer("已删", {{"fds_khbh", "000500"}, {"fdb_scbs", 1}});
    EXPECT_EQ(f_getkhbh(), "000124");
    add_customer("李四", {{"fds_khbh", "999999"}});
    EXPECT_EQ(f_getkhbh(), "1000000");
}

DB_TEST_F(Customers, a_number_is_found_whole_or_within_a_longer_one) {
    for (const char* number : {"0012", "000123", "B0012", "0013"})
        add_customer(number, {{"fds_khbh", number}});
    EXPECT_EQ(names(customers_matching("0012")).join(' '), "0012 000123 B0012");
    EXPECT_EQ(names(customers_matching("000123")).join(' '), "000123");
    EXPECT_EQ(names(customers_matching("b00")).join(' '), "B0012");
}

DB_TEST_F(Customers, a_text_that_no_live_customer_has_in_his_number_is_looked_for_among_the_names) {
    for (const auto& [name, number] : {std::pair{"Li Xiaoming", "000001"}, {"Wang 2号", "000002"}, {"Lisa", "LI0003"}})
        add_customer(name, {{"fds_khbh", number}});
    add_customer("Xiaohong", {{"fds_khbh", "XIAO01"}, {"fdb_scbs", 1}});
    const struct {
        const char* typed;
        const char* found;
    } cases[]{
        // The deleted customer's number does not count, and a number is found before a name.
        {"Xiao", "Li Xiaoming"}, {"Li", "Lisa"}, {"2号", "Wang 2号"}, {"3", "Lisa"}, {"Zhao", ""},
    };
    for (const auto& [typed, found] : cases)
        EXPECT_EQ(names("fdb_scbs = 0"_sql && customers_matching(typed)).join(' '), found) << typed;
}

DB_TEST_F(Customers, record_keys_go_on_past_a_hundred) {
    const auto next = [] { return next_customer_record("tb_kh_qtlxr", "fds_lxrbm", "00000001"); };
    sqlca.insert("tb_kh_qtlxr", {{"fds_lxrbm", "0000000207"}});
    EXPECT_EQ(next(), "0000000101");
    for (const char* key : {"0000000199", "00000001100"})
        sqlca.insert("tb_kh_qtlxr", {{"fds_lxrbm", key}, {"fdb_scbs", 1}});
    EXPECT_EQ(next(), "00000001101");
}

DB_TEST_F(Customers, who_is_seen_depends_on_the_operator) {
    const auto add = [](const char* name, Fields more) {
        more.emplace_back("fds_xmbm", "001999");
        return add_customer(name, more);
    };
    add_customer("项目", {{"fds_ywy", cashier}, {"fds_cjczy", cashier}});
    add("服务", {{"fds_ywy", salesperson}, {"fds_cjczy", cashier}});
    add("录入", {{"fds_ywy", cashier}, {"fds_cjczy", salesperson}});
    add("公开", {{"fds_ywy", cashier}, {"fdb_gkbz", 1}});
    const QString granted = add("授权", {{"fds_ywy", cashier}});
    sqlca.insert("tb_kh_gkfwb", {{"fds_bm", "1"}, {"fds_khbm", granted}, {"fds_czybm", salesperson}});
    add_customer("已删", {{"fds_ywy", salesperson}, {"fdb_gkbz", 1}, {"fdb_scbs", 1}});
    sit_down(salesperson);

    const QStringList projects = {"项目"}, served = {"服务", "公开", "授权"}, entered = {"录入", "公开", "授权"};
    for (const auto& [sells, restricted, visible, selectable] : {std::tuple{false, false, projects, projects},
                                                                 {true, false, projects, served},
                                                                 {true, true, served, served},
                                                                 {false, true, entered, projects}}) {
        gi_fdb_xsy = sells;
        gi_fdb_ckqx = restricted;
        EXPECT_EQ(names(visible_customers()), visible) << sells << restricted;
        EXPECT_EQ(names(selectable_customers()), selectable) << sells << restricted;
    }
}

DB_TEST_F(Customers, a_removed_reservation_takes_only_a_customer_without_a_past_with_it) {
    const auto reserving = [](const char* first_state) {
        const QString code = add_customer("张三", {{"fds_zt", "1"}, {"fds_ylzt", first_state}});
        return std::pair{code, add_reservation(code)};
    };
    const auto after_removal = [](const QString& code) {
        settle_customer_state(code, customer_record::reservation);
        return sqlca.row("select fds_zt, fdb_scbs from tb_kh_khzlb where fds_khbm = ?"_sql(code))->values();
    };
    EXPECT_EQ(after_removal(reserving("").first), (Values{"1", 1}));
    EXPECT_EQ(after_removal(reserving("0").first), (Values{"0", 0}));

    const QString twice = reserving("").first;
    add_reservation(twice);
    EXPECT_EQ(after_removal(twice), (Values{"1", 0}));

    const auto [paying, paid] = reserving("");
    add_receipt(paid, 1000);
    EXPECT_EQ(after_removal(paying), (Values{"4", 0}));

    const QString member = reserving("").first;
    sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", "B000000001"}, {"fds_khbm", member}});
    EXPECT_EQ(after_removal(member), (Values{"4", 0}));
}

DB_TEST_F(Customers, the_state_after_a_sale_is_what_the_remaining_deals_justify) {
    using namespace customer_record;
    const QString code = add_customer("张三", {{"fds_zt", "2"}, {"fds_ylzt", "0"}});
    const auto states = [&] {
        return f_del_khzl(code, unsigned_sale) + f_del_khzl(code, signed_sale) + f_del_khzl(code, cancelled_sale);
    };
    EXPECT_EQ(states(), "444");
    add_reservation(code);
    EXPECT_EQ(states(), "111");
    add_sale(code, unit(1), {.type = sale_type::ordered});
    sqlca.execute("update tb_kh_khzlb set fds_zt = '2'"_sql);
    EXPECT_EQ(states(), "122");
    add_sale(code, unit(2));
    sqlca.execute("update tb_kh_khzlb set fds_zt = '3'"_sql);
    EXPECT_EQ(states(), "323");
    add_sale(code, unit(3));
    EXPECT_EQ(states(), "333");
    EXPECT_EQ(f_del_khzl(code, reservation), "3");
    EXPECT_EQ(f_del_khzl(code, "5"), "0");
}

// The state that a deal gives, as the rename, the registration, the reservation and the signing raise a customer to it.
DB_TEST_F(Customers, a_deal_raises_its_buyer_to_the_state_that_it_gives_and_no_further) {
    using namespace customer_state;
    const QString code = add_customer("张三");
    const QString deals[] = {add_reservation(code), add_sale(code, unit(1), {.type = sale_type::ordered}),
                             add_sale(code, unit(2), {.type = sale_type::contracted})};
    // By the state that he holds: what each deal makes of him.
    const std::pair<QString, QStringList> cases[] = {
        {potential, {sincere, intending, buyer}}, {former, {sincere, intending, buyer}},
        {sincere, {sincere, intending, buyer}},   {intending, {intending, intending, buyer}},
        {buyer, {buyer, buyer, buyer}},
    };
    const Holding kinds[] = {Holding::reservation, Holding::sale, Holding::signed_sale};
    for (const auto& [held, expected] : cases) {
        SCOPED_TRACE(held.toStdString());
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(state_given_by(deals[n]), state_given_by(kinds[n]));
            EXPECT_EQ(raised_state(held, state_given_by(deals[n])), expected[n]);
        }
    }
}

DB_TEST_F(Customers, the_lookup_searches_names_or_numbers_within_the_openers_condition) {
    add_customer("张三", {{"fds_khbh", "000101"}});
    const QString second = add_customer("张三丰", {{"fds_khbh", "000102"}});
    add_customer("张飞", {{"fds_khbh", "000103"}});
    QString chosen;
    desk.run([&] { chosen = look_up_customer("fds_khmc <> '张飞'"_sql); });
    desk.click("确定");
    desk.click("查找");
    desk.see("请输入查询条件！");
    for (const auto& [typed, found] :
         {std::pair{"张'", QStringList{}}, {"101", {"张三"}}, {" 张 ", {"张三", "张三丰"}}}) {
        desk.fill("uo_2", typed);
        desk.click("查找");
        EXPECT_EQ(desk.column("dw_1", "fds_khmc"), found) << typed;
    }
    desk.double_click("dw_1", 2);
    EXPECT_EQ(chosen, second);
}

DB_TEST_F(Customers, a_contact_is_added_and_corrected) {
    const QString code = add_customer();
    const auto stored = [] {
        return sqlca.row("select fds_khbm, fds_lxrxm, fds_sjhm, fds_cjczy, fds_xgczy from tb_kh_qtlxr"_sql)->values();
    };
    desk.open("w_kh_qtlxrlr", CustomerRecordRequest{.customer = code, .customer_name = "张三"});
    desk.click("确定");
    desk.see("请输入联系人姓名！");
    desk.fill("dw_1", {{"fds_sjhm", "139"}});
    desk.click("退出");
    desk.answer("数据已经发生改变你要保存吗？", Answer::yes);
    desk.see("请输入联系人姓名！");
    desk.fill("dw_1", {{"fds_lxrxm", "张妻"}});
    desk.click("确定");
    EXPECT_EQ(desk.result(), code + "01");
    EXPECT_EQ(stored(), (Values{code, "张妻", "139", super_user_code, null}));

    sit_down(salesperson);
    for (const Answer answer : {Answer::no, Answer::yes}) {
        desk.open("w_kh_qtlxrlr",
                  CustomerRecordRequest{.record = {.key = code + "01"}, .customer = code, .customer_name = "张三"});
        desk.fill("dw_1", {{"fds_sjhm", "138"}});
        desk.close();
        desk.answer("数据已经发生改变你要保存吗？", answer);
        EXPECT_EQ(desk.result(), answer == Answer::yes ? code + "01" : "");
    }
    EXPECT_EQ(stored(), (Values{code, "张妻", "138", super_user_code, salesperson}));
}

// A customer is a member while a membership of his is neither deleted nor withdrawn; its type is his member type, and
// the type's discounts his, which a type that is not on file leaves empty.
DB_TEST_F(Customers, each_form_of_a_customer_shows_the_type_and_the_discounts_of_his_standing_membership) {
    sqlca.insert("tb_kh_hylxb", {{"fds_hylxbm", "001001"}, {"fds_hylxmc", "金卡"}, {"fdn_yhzk", 1}, {"fdn_yhje", 500}});
    sqlca.insert("tb_kh_hylxb",
                 {{"fds_hylxbm", "001002"}, {"fds_hylxmc", "银卡"}, {"fdn_yhzk", 2.5_d}, {"fdn_yhje", 0}});
    struct Membership {
        const char* type;
        const char* state;
        int deleted;
    };
    const struct {
        const char* name;
        std::vector<Membership> memberships;
        const char* member;
    } cases[]{
        {"会员", {{"001001", "0", 0}}, "001001 1 500"},
        {"退会", {{"001001", "1", 0}}, "  "},
        {"已删", {{"001001", "0", 1}}, "  "},
        {"再入会", {{"001001", "1", 0}, {"001002", "0", 0}, {"001001", "0", 1}}, "001002 2.5 0"},
        {"无类型", {{"009009", "0", 0}}, "009009  "},
        {"非会员", {}, "  "},
    };
    int memberships = 0;
    for (const auto& c : cases) {
        const QString customer = add_customer(c.name);
        for (const Membership& m : c.memberships)
            sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", QString("B%1").arg(++memberships, 9, 10, QChar('0'))},
                                         {"fds_khbm", customer},
                                         {"fds_hylxbm", m.type},
                                         {"fds_hyzt", m.state},
                                         {"fdb_scbs", m.deleted}});
        DataStore reservation_strip("d_xs_yydj_kh"), sale_strip("d_xs_xsdj_kh"), file("d_kh_khjbxx");
        for (DataStore* form : {&reservation_strip, &sale_strip, &file})
            show_customer(*form, customer);
        const QString type = QString(c.member).section(' ', 0, 0);
        EXPECT_EQ(reservation_strip.get("fds_hylx").text(), type) << c.name;
        EXPECT_EQ(file.get("fds_hylx").text(), type) << c.name;
        EXPECT_EQ(QStringList({sale_strip.get("fds_hylx").text(), sale_strip.get("fdn_yhzk").text(),
                               sale_strip.get("fdn_yhje").text()})
                      .join(' '),
                  QString(c.member))
            << c.name;
    }
}

} // namespace
