#include "customers/members/w_kh_hylxzh.h"
#include "framework/parameters.h"
#include "functions/rights.h"
#include "functions/server.h"
#include "support/office/sales_office.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class Members : public SalesOffice {
protected:
    static void add_type(const QString& code, const QString& name, const Fields& more = {}) {
        Fields fields = more;
        for (const auto& field : Fields{{"fds_hylxbm", code},
                                        {"fds_hylxmc", name},
                                        {"fdn_hfje", 200},
                                        {"fdb_scbs", 0},
                                        {"fdn_tybs", 0},
                                        {"fds_ywdbm", "001"}})
            if (std::ranges::none_of(more, [&](const auto& given) { return given.first == field.first; }))
                fields.push_back(field);
        sqlca.insert("tb_kh_hylxb", fields);
    }

    static QString of_member(const QString& columns, const QString& code = "B000000001") {
        QStringList cells;
        if (const auto row =
                sqlca.row("select {} from tb_kh_rhdjb where fds_hybm = ?"_sql(Sql::from_source(columns), code)))
            for (const Value& cell : row->values())
                cells << cell.text();
        return cells.join(' ');
    }

    static QString line_of(const QString& member) {
        const auto row = sqlca.row("select fdn_ysje, fdb_scbs from tb_xs_fksjb where fds_sjbm = ?"_sql(member + "000"));
        return row ? Decimal((*row)[0].number()).text(2) + " " + (*row)[1].text() : "";
    }

    QStringList offered(const QString& datawindow, const QString& column, const QString& shown) const {
        QStringList texts;
        for (const Value& value : desk.grid(datawindow).list(column).column_values(shown))
            texts << value.text();
        return texts;
    }

    // Registers a new customer as a member of 金卡 in the member window.
    void register_member(const QString& name, const QString& card) {
        desk.select("tv_1", {"会员浏览", "正式会员", "金卡"});
        desk.click("新增");
        desk.fill("dw_1", {{"fds_khmc", name}, {"fds_ywy", "王芳"}});
        desk.fill("dw_2", {{"fdn_hykh", card}});
        desk.click("保存");
        desk.see("保存成功！");
    }
};

DB_TEST_F(Members, types_get_their_codes_at_the_save_and_a_delete_takes_only_the_chosen_one) {
    add_type("001007", "旧卡", {{"fdb_scbs", 1}});
    desk.open("w_kh_hylxwh");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_hylxmc", "金卡"}, {"fdn_hfje", "500"}});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_hylxmc", " 金卡 "}});
    desk.click("保存");
    desk.see("会员类型不能重复，请检查！");
    desk.fill("dw_1", {{"fds_hylxmc", "旧卡"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.texts("select fds_hylxbm || ' ' || fds_hylxmc from tb_kh_hylxb where fdb_scbs = 0 "
                          "order by fds_hylxbm"_sql),
              (QStringList{"001008 金卡", "001009 旧卡"}));
    EXPECT_EQ(desk.grid("dw_1").get("fds_hylxmc"), "旧卡");

    desk.select("dw_1", 1);
    desk.click("修改");
    desk.fill("dw_1", {{"fds_hylxmc", ""}});
    desk.click("保存");
    desk.see("请输入会员类型名称！");
    desk.fill("dw_1", {{"fds_hylxmc", "银卡"}});
    sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", "B1"}, {"fds_hylxbm", "001008"}, {"fds_hyzt", "1"}, {"fdb_scbs", 0}});
    desk.select("dw_1", 1);
    desk.click("删除");
    desk.answer("你确定要删除该会员类型吗？", Answer::yes);
    desk.see("该会员类型已经有入会记录，不能删除！！");
    // The edit of the first row stays pending.
    desk.select("dw_1", 2);
    desk.click("删除");
    desk.answer("你确定要删除该会员类型吗？", Answer::yes);
    EXPECT_EQ(sqlca.texts("select fds_hylxmc from tb_kh_hylxb where fdb_scbs = 0"_sql), QStringList{"金卡"});
    EXPECT_EQ(desk.column("dw_1", "fds_hylxmc"), QStringList{"银卡"});
    desk.click("保存");
    EXPECT_EQ(sqlca.texts("select fds_hylxmc from tb_kh_hylxb where fdb_scbs = 0"_sql), QStringList{"银卡"});
}

DB_TEST_F(Members, a_type_or_an_offer_refuses_a_negative_amount_and_a_discount_above_the_whole) {
    desk.open("w_kh_hylxwh");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_hylxmc", "金卡"}});
    // What was refused stays typed until it is mended.
    for (const auto& [column, typed, refusal, mended] : {std::tuple{"fdn_hfje", "-100", "“入会金额”不能小于 0。", "0"},
                                                         {"fdn_yhzk", "150", "“优惠折扣%”不能大于 100。", "100"},
                                                         {"fdn_yhje", "-50", "“优惠金额”不能小于 0。", "50"},
                                                         {"fdn_sxjf", "-5", "“所需积分”不能小于 0。", "5"}}) {
        desk.fill("dw_1", {{column, typed}});
        desk.see(refusal);
        desk.fill("dw_1", {{column, mended}});
    }
    desk.click("保存");
    EXPECT_EQ(sqlca.texts("select fds_hylxmc || ' ' || number_text(fdn_yhzk, 2) from tb_kh_hylxb"_sql),
              QStringList{"金卡 100.00"});

    desk.open("w_kh_hghdwh");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_hdmc", "元旦换购"}, {"fdn_sxjf", "-5"}});
    desk.see("“所需积分”不能小于 0。");
    desk.fill("dw_1", {{"fdn_sxjf", "5"}});
    EXPECT_EQ(desk.grid("dw_1").get("fdn_sxjf"), 5);
}

DB_TEST_F(Members, a_registration_stores_the_customer_and_the_member_and_bills_the_fee) {
    add_type("001001", "金卡");
    desk.open("w_kh_khrhdj");
    desk.click("新增");
    desk.see("请选择要增加的会员类型！");
    register_member("王五", "V001");
    EXPECT_EQ(of_member("fds_hylxbm, fds_khbm, fdn_hykh, fds_hyzt, fds_czybm, day_text(fdd_rhrq)"),
              QString("001001 00000001 V001 0 ") + super_user_code + " " + QDate::currentDate().toString("yyyy-MM-dd"));
    EXPECT_EQ(sqlca.value("select fds_zt from tb_kh_khzlb where fds_khbm = '00000001'"_sql), "0");
    EXPECT_EQ(line_of("B000000001"), "200.00 0");

    // A card is refused while another membership that is not deleted holds it.
    desk.select("tv_1", {"会员浏览", "正式会员", "金卡"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_khmc", "赵六"}, {"fds_ywy", "王芳"}});
    desk.fill("dw_2", {{"fdn_hykh", "V001"}});
    desk.click("保存");
    desk.see("客户卡号输入重复，请检查！");
    desk.fill("dw_2", {{"fdn_hykh", "V002"}});
    desk.click("保存");
    desk.see("保存成功！");
    // An edit keeps the member's code and relabels him.
    desk.click("修改");
    desk.fill("dw_1", {{"fds_khmc", "赵小六"}});
    desk.click("保存");
    desk.see("保存成功！");
    EXPECT_EQ(of_member("fds_hybm, fdn_hykh", "B000000002"), "B000000002 V002");
    EXPECT_EQ(desk.items("tv_1"),
              (QStringList{"会员浏览", "会员浏览/正式会员", "会员浏览/正式会员/金卡", "会员浏览/正式会员/金卡/王五",
                           "会员浏览/正式会员/金卡/赵小六", "会员浏览/退会会员", "会员浏览/退会会员/金卡"}));
    expect_invariants();
}

DB_TEST_F(Members, a_failed_registration_keeps_the_member_code_it_drew_for_the_next_save) {
    add_type("001001", "金卡");
    sqlca.execute("create unique index one_full_note on tb_kh_rhdjb (fds_bz) where fds_bz = '满员'"_sql);
    sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", "B0"}, {"fds_hylxbm", "001001"}, {"fds_bz", "满员"}, {"fdb_scbs", 1}});
    desk.open("w_kh_khrhdj");
    desk.select("tv_1", {"会员浏览", "正式会员", "金卡"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_khmc", "王五"}, {"fds_ywy", "王芳"}});
    desk.fill("dw_2", {{"fdn_hykh", "V001"}, {"fds_bz", "满员"}});
    desk.click("保存");
    desk.see("入会信息保存失败！");
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_khzlb where fds_khmc = '王五'"_sql), 0);
    sqlca.execute("drop index one_full_note"_sql);

    desk.click("保存");
    desk.see("保存成功！");
    EXPECT_EQ(of_member("fds_hybm, fdn_hykh"), "B000000001 V001");
    EXPECT_TRUE(desk.items("tv_1").contains("会员浏览/正式会员/金卡/王五"));

    // One that is dropped after a failed save asks nothing, for nothing of it is stored.
    sqlca.execute("create unique index one_waiting_note on tb_kh_rhdjb (fds_bz) where fds_bz = '候补'"_sql);
    sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", "B1"}, {"fds_hylxbm", "001001"}, {"fds_bz", "候补"}, {"fdb_scbs", 1}});
    desk.select("tv_1", {"会员浏览", "正式会员", "金卡"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_khmc", "赵六"}, {"fds_ywy", "王芳"}});
    desk.fill("dw_2", {{"fdn_hykh", "V002"}, {"fds_bz", "候补"}});
    desk.click("保存");
    desk.see("入会信息保存失败！");
    desk.click("删除");
    EXPECT_EQ(desk.shown("dw_2", "fdn_hykh"), "");
}

// A member's identity number shows whole, all 18 characters, on the pages that the frame leaves a sheet on a 1024 × 768
// screen and on a 1366 × 768 one at 1.25.
DB_TEST_F(Members, the_identity_number_shows_whole_on_small_pages) {
    add_type("001001", "金卡");
    const QString number = "33010219900101123X";
    sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", "B000000001"},
                                 {"fds_hylxbm", "001001"},
                                 {"fds_khbm", add_customer("王五", {{"fds_zjh", number}})},
                                 {"fdn_hykh", "V001"},
                                 {"fds_hyzt", "0"},
                                 {"fdb_scbs", 0}});
    log_in();
    for (const QSize page : {QSize(1000, 600), QSize(1093, 520)}) {
        give_sheets_a_page(page);
        desk.open("w_kh_khrhdj");
        desk.select("tv_1", {"会员浏览", "正式会员", "金卡", "王五"});
        const DataWindow& customer = desk.grid("dw_1");
        ASSERT_EQ(desk.shown("dw_1", "fds_zjh"), number);
        // The field's frame and margins take 12 of its width.
        EXPECT_GE(customer.cell_rect(customer.current(), "fds_zjh").width() - 12,
                  customer.fontMetrics().horizontalAdvance(number))
            << page.width();
        desk.close();
    }
}

DB_TEST_F(Members, a_search_never_hands_the_member_shown_to_the_customer_found) {
    add_type("001001", "金卡");
    add_customer("李四");
    desk.open("w_kh_khrhdj");
    register_member("王五", "V001");
    desk.fill("uo_2", "李四");
    desk.click("查找");
    EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), "李四");
    EXPECT_EQ(desk.shown("dw_2", "fdn_hykh"), "");
    // With no member shown, the actions on a member do nothing.
    desk.click("会员退会");
    desk.click("类型转换");
    EXPECT_EQ(desk.window_class(), "w_kh_khrhdj");
    desk.click("修改");
    desk.fill("dw_1", {{"fds_sjhm", "13900000000"}});
    desk.click("保存");
    desk.see("请输入会员卡号！");
    EXPECT_EQ(of_member("fds_khbm"), "00000002");
}

// Every customer whom a member search finds can be reached, where the forms showed the first alone: the menu of the
// customer form's right button and PageDown, PageUp, Ctrl+Home and Ctrl+End in its fields go from one to another, and
// the membership, the purchases and the redemptions follow the customer made current.
DB_TEST_F(Members, each_customer_found_is_reached_with_his_own_membership) {
    add_type("001001", "金卡");
    add_type("001002", "银卡");
    add_offer();
    add_customer("张三");
    const QStringList names{"林晓军", "林萧峰", "林丹"};
    for (int i = 0; i < names.size(); ++i) {
        const QString customer = add_customer(names[i], {{"fds_txdz", names[i] + "的住址"}});
        const QString member = QString("B%1").arg(i + 1);
        sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", member},
                                     {"fds_hylxbm", i == 1 ? "001002" : "001001"},
                                     {"fds_khbm", customer},
                                     {"fdn_hykh", QString("V%1").arg(i + 1)},
                                     {"fds_hyzt", "0"},
                                     {"fdb_scbs", 0}});
        add_sale(customer, unit(i + 1));
        sqlca.insert(
            "tb_kh_jfhgb",
            {{"fds_hgbm", member + "01"}, {"fds_hybm", member}, {"fds_hdbm", "00100001"}, {"fdn_sxjf", 100 * (i + 1)}});
    }
    desk.open("w_kh_khrhdj");
    desk.fill("uo_2", "林");
    desk.click("查找");
    ASSERT_EQ(desk.column("dw_1", "fds_khmc"), names);
    const auto shows = [&](int row) {
        const QString name = names[row - 1];
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), name);
        EXPECT_EQ(desk.shown("dw_1", "fds_txdz"), name + "的住址");
        EXPECT_EQ(desk.shown("dw_2", "fdn_hykh"), QString("V%1").arg(row));
        EXPECT_EQ(desk.shown("dw_2", "fds_hylxbm"), row == 2 ? "银卡" : "金卡");
        EXPECT_EQ(desk.column("dw_3", "fds_fjh"),
                  sqlca.texts("select fds_fjh from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(row))));
        desk.turn_to("积分换购");
        EXPECT_EQ(desk.column("dw_4", "fdn_sxjf"), QStringList{QString::number(100 * row)});
        desk.turn_to("购买记录");
    };
    shows(1);

    const struct {
        const char* entry;
        int to;
    } by_menu[]{{"下一记录", 2}, {"记录尾", 3}, {"上一记录", 2}, {"记录首", 1}};
    for (const auto& [entry, to] : by_menu) {
        desk.right_click("dw_1");
        desk.choose(entry);
        shows(to);
    }

    // The form only shows, and Tab reaches it at its first field, where the keys go through the customers.
    for (int tabs = 0; !desk.focused().startsWith("dw_1.") && tabs < 30; ++tabs)
        desk.press(Qt::Key_Tab);
    ASSERT_TRUE(desk.focused().startsWith("dw_1.")) << desk.focused().toStdString();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int to;
    } by_keys[]{{Qt::Key_PageDown, {}, 2},
                {Qt::Key_End, Qt::ControlModifier, 3},
                {Qt::Key_PageDown, {}, 3},
                {Qt::Key_PageUp, {}, 2},
                {Qt::Key_Home, Qt::ControlModifier, 1}};
    for (const auto& [key, modifiers, to] : by_keys) {
        desk.press(key, modifiers);
        shows(to);
    }
}

// A save after moving stores the membership for the customer moved to: an edited one asked about as the operator goes
// on, and a new one for a customer found who had none.
DB_TEST_F(Members, a_save_after_moving_stores_the_membership_for_the_customer_shown) {
    add_type("001001", "金卡");
    const QString first = add_customer("林晓军"), second = add_customer("林萧峰"), third = add_customer("林丹");
    for (const auto& [member, customer] : {std::pair{"B1", first}, std::pair{"B2", second}})
        sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", member},
                                     {"fds_hylxbm", "001001"},
                                     {"fds_khbm", customer},
                                     {"fdn_hykh", QString("V") + member},
                                     {"fds_hyzt", "0"},
                                     {"fdb_scbs", 0}});
    desk.open("w_kh_khrhdj");
    desk.fill("uo_2", "林");
    desk.click("查找");
    desk.right_click("dw_1");
    desk.choose("下一记录");
    desk.click("修改");
    desk.fill("dw_2", {{"fdn_hykh", "V22"}});
    desk.select("dw_1", 2, "fds_khbh");
    desk.press(Qt::Key_PageDown);
    desk.answer("有数据尚未保存，你需要保存吗？", Answer::yes);
    desk.see("保存成功！");
    EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), "林丹");
    EXPECT_EQ(desk.shown("dw_2", "fdn_hykh"), "");
    // The cursor stays where he was in the form that he goes through, and the next key goes on through it.
    desk.press(Qt::Key_PageUp);
    EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), "林萧峰");
    EXPECT_EQ(desk.shown("dw_2", "fdn_hykh"), "V22");
    desk.press(Qt::Key_PageDown);
    desk.click("修改");
    desk.fill("dw_2", {{"fdn_hykh", "V3"}});
    desk.click("保存");
    desk.see("保存成功！");
    EXPECT_EQ(sqlca.texts("select fds_khbm || ' ' || fdn_hykh from tb_kh_rhdjb order by fds_khbm"_sql),
              (QStringList{first + " VB1", second + " V22", third + " V3"}));
    // The customers found stay to be gone through.
    desk.right_click("dw_1");
    desk.choose("记录首");
    EXPECT_EQ(desk.shown("dw_2", "fdn_hykh"), "VB1");
}

DB_TEST_F(Members, an_operator_who_sees_his_own_records_sees_the_members_he_registered) {
    add_type("001001", "金卡");
    const QString clerk = add_operator("HY01", "周明", with_groups({"0302"}));
    sqlca.update("tb_gy_czyb", {{"fdb_ckqx", 1}, {"fdb_xsy", 0}}, "fds_czybm = ?"_sql(clerk));
    const auto join = [](const QString& member, const QString& customer, const QString& registrar,
                         const QString& state = "0", int deleted = 0) {
        sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", member},
                                     {"fds_hylxbm", "001001"},
                                     {"fds_khbm", customer},
                                     {"fdn_hykh", member},
                                     {"fds_hyzt", state},
                                     {"fdb_scbs", deleted},
                                     {"fds_czybm", registrar}});
    };
    join("B1", add_customer("已删客户", {{"fdb_scbs", 1}}), clerk);
    join("B2", add_customer("他人客户"), super_user_code);
    join("B3", add_customer("公开客户", {{"fdb_gkbz", 1}}), super_user_code);
    const QString former = add_customer("旧会员");
    join("B4", former, clerk, "0", 1);
    join("B5", former, super_user_code);
    sit_down(clerk);
    desk.open("w_kh_khrhdj");
    desk.select("tv_1", {"会员浏览", "正式会员", "金卡", "已删客户"});
    EXPECT_EQ(desk.items("tv_1").filter("金卡/"),
              (QStringList{"会员浏览/正式会员/金卡/已删客户", "会员浏览/正式会员/金卡/公开客户"}));
    // The search finds a customer of whom he registered any membership, and shows his present one.
    desk.fill("uo_2", "旧会员");
    desk.click("查找");
    EXPECT_EQ(desk.shown("dw_2", "fdn_hykh"), "B5");
    desk.fill("uo_2", "他人客户");
    desk.click("查找");
    desk.see("没有找到符合条件的记录。");
    EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), "");
}

// Which members a type's node lists: by the customer's project; or, for an operator kept to his own records, by the
// customer's salesperson (a salesman) or the registrar (anyone else), and always the public and granted customers.
DB_TEST_F(Members, each_operator_sees_the_members_that_his_flags_allow) {
    add_type("001001", "金卡");
    const QString clerk = add_operator("HY01", "周明", with_groups({"0302"}));
    sample::grant_project(clerk, project);
    const QString elsewhere = "009009";
    const auto join = [](const QString& member, const QString& customer, const QString& registrar,
                         const QString& state = "0") {
        sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", member},
                                     {"fds_hylxbm", "001001"},
                                     {"fds_khbm", customer},
                                     {"fdn_hykh", member},
                                     {"fds_hyzt", state},
                                     {"fdb_scbs", 0},
                                     {"fds_czybm", registrar}});
    };
    join("B1", add_customer("本项目", {{"fds_ywy", super_user_code}}), super_user_code);
    join("B2", add_customer("他登记", {{"fds_xmbm", elsewhere}, {"fds_ywy", super_user_code}}), clerk);
    join("B3", add_customer("公开", {{"fds_xmbm", elsewhere}, {"fds_ywy", super_user_code}, {"fdb_gkbz", 1}}),
         super_user_code);
    const QString granted = add_customer("授权", {{"fds_xmbm", elsewhere}, {"fds_ywy", super_user_code}});
    sqlca.insert("tb_kh_gkfwb", {{"fds_bm", "G1"}, {"fds_khbm", granted}, {"fds_czybm", clerk}});
    join("B4", granted, super_user_code);
    join("B5", add_customer("他的客户", {{"fds_xmbm", elsewhere}, {"fds_ywy", clerk}}), super_user_code);
    join("B6", add_customer("已退会", {{"fds_ywy", clerk}}), clerk, "1");
    const struct {
        int own_records, salesman;
        QStringList current, withdrawn;
    } cases[] = {
        {0, 0, {"本项目"}, {"已退会"}},
        {0, 1, {"本项目"}, {"已退会"}},
        {1, 1, {"公开", "授权", "他的客户"}, {"已退会"}},
        {1, 0, {"他登记", "公开", "授权"}, {"已退会"}},
    };
    for (const auto& one : cases) {
        sqlca.update("tb_gy_czyb", {{"fdb_ckqx", one.own_records}, {"fdb_xsy", one.salesman}},
                     "fds_czybm = ?"_sql(clerk));
        sit_down(clerk);
        desk.open("w_kh_khrhdj");
        for (const auto& [state, names] : {std::pair{"正式会员", one.current}, {"退会会员", one.withdrawn}}) {
            desk.select("tv_1", {"会员浏览", state, "金卡"});
            desk.press(Qt::Key_Right);
            QStringList shown;
            for (const QString& path : desk.items("tv_1").filter(QString("会员浏览/%1/金卡/").arg(state)))
                shown << path.section('/', 3);
            EXPECT_EQ(shown, names) << "case " << &one - cases << ' ' << state;
        }
        desk.close();
    }
}

// A type change and a withdrawal whose commits went unanswered and were kept: the next 确定 is told so and closes the
// dialog as its save would, and the member is refiled as after it.
DB_TEST_F(Members, a_type_change_or_a_withdrawal_whose_commit_went_unanswered_and_was_kept_closes_as_saved) {
    add_type("001001", "金卡");
    add_type("001002", "银卡");
    desk.open("w_kh_khrhdj");
    register_member("王五", "V001");
    const auto save_in_doubt = [&] {
        save_found_kept("确定", true);
        EXPECT_EQ(desk.window_class(), "w_kh_khrhdj");
    };

    desk.click("类型转换");
    desk.fill("dw_1", {{"fds_xhylxbm", "银卡"}});
    save_in_doubt();
    EXPECT_EQ(of_member("fds_hylxbm"), "001002");
    EXPECT_EQ(sqlca.value("select count(*) from tb_kh_hylxzh"_sql), Value(1));
    EXPECT_EQ(desk.shown("dw_2", "fds_hylxbm"), "银卡");
    EXPECT_TRUE(desk.items("tv_1").contains("会员浏览/正式会员/银卡/王五"));

    desk.click("会员退会");
    desk.fill("uo_1", "迁居外地");
    save_in_doubt();
    EXPECT_EQ(of_member("fds_hyzt, fds_thyy"), "1 迁居外地");
    EXPECT_TRUE(desk.items("tv_1").contains("会员浏览/退会会员/银卡/王五"));
}

DB_TEST_F(Members, a_withdrawal_and_a_type_change_refile_the_member_and_only_the_withdrawal_stops_the_fee) {
    add_type("001001", "金卡");
    add_type("001002", "银卡");
    add_type("001003", "停卡", {{"fdn_tybs", 1}});
    desk.open("w_kh_khrhdj");
    register_member("王五", "V001");

    desk.click("类型转换");
    EXPECT_EQ(offered("dw_1", "fds_xhylxbm", "fds_hylxmc"), QStringList{"银卡"});
    desk.click("确定");
    desk.fill("dw_1", {{"fds_xhylxbm", "银卡"}});
    desk.click("确定");
    EXPECT_EQ(of_member("fds_hylxbm"), "001002");
    EXPECT_EQ(sqlca.texts("select fds_djbm || ' ' || fds_yhylxbm || ' ' || fds_xhylxbm from tb_kh_hylxzh"_sql),
              QStringList{QDate::currentDate().toString("yyMMdd") + "0001 001001 001002"});
    EXPECT_EQ(line_of("B000000001"), "200.00 0");
    EXPECT_EQ(desk.shown("dw_2", "fds_hylxbm"), "银卡");

    desk.click("会员退会");
    EXPECT_EQ(desk.text("st_khzt"), "会员状态：未退会");
    desk.fill("uo_1", "  ");
    desk.click("确定");
    desk.see("请输入退会原因！");
    desk.fill("uo_1", " 迁居外地 ");
    desk.click("确定");
    desk.see("数据保存成功！");
    EXPECT_EQ(of_member("fds_hyzt, fds_thyy"), "1 迁居外地");
    EXPECT_EQ(line_of("B000000001"), "0.00 1");
    EXPECT_TRUE(desk.items("tv_1").contains("会员浏览/退会会员/银卡/王五"));
    EXPECT_FALSE(desk.items("tv_1").contains("会员浏览/正式会员/银卡/王五"));
    // A withdrawn member of a type that is no longer used is still listed.
    sqlca.update("tb_kh_hylxb", {{"fdn_tybs", 1}}, "fds_hylxbm = '001002'"_sql);
    desk.close();
    desk.open("w_kh_khrhdj");
    desk.select("tv_1", {"会员浏览", "退会会员", "银卡", "王五"});
    EXPECT_EQ(desk.shown("dw_2", "fdn_hykh"), "V001");

    // A withdrawn customer may join again.
    desk.select("tv_1", {"会员浏览", "正式会员", "金卡"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_khmc", "<选择客户>"}});
    desk.fill("uo_2", "王五");
    desk.click("查找");
    desk.double_click("dw_1", 1);
    EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), "王五");
    desk.fill("dw_2", {{"fdn_hykh", "V002"}});
    desk.click("保存");
    desk.see("保存成功！");
    EXPECT_EQ(sqlca.texts("select fds_hybm || ' ' || fds_hyzt from tb_kh_rhdjb where fds_khbm = '00000001' "
                          "order by fds_hybm"_sql),
              (QStringList{"B000000001 1", "B000000002 0"}));
    EXPECT_EQ(sqlca.value("select fds_zt || ' ' || fds_xgczy from tb_kh_khzlb where fds_khbm = '00000001'"_sql),
              QString("0 ") + super_user_code);
    expect_invariants();
}

// The form names a type added since the member window opened, once a member it shows holds it: after a type change
// there, or one that another desk made.
DB_TEST_F(Members, a_type_added_while_the_member_window_is_open_is_named_by_its_members) {
    add_type("001001", "金卡");
    desk.open("w_kh_khrhdj");
    register_member("王五", "V001");
    desk.open("w_kh_hylxwh");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_hylxmc", "银卡"}});
    desk.click("保存");
    desk.close();

    desk.click("类型转换");
    desk.fill("dw_1", {{"fds_xhylxbm", "银卡"}});
    desk.click("确定");
    EXPECT_EQ(of_member("fds_hylxbm"), "001002");
    EXPECT_EQ(desk.shown("dw_2", "fds_hylxbm"), "银卡");

    register_member("赵六", "V002");
    add_type("001003", "铂金卡");
    sqlca.update("tb_kh_rhdjb", {{"fds_hylxbm", "001003"}}, "fdn_hykh = 'V002'"_sql);
    desk.fill("uo_2", "赵六");
    desk.click("查找");
    EXPECT_EQ(desk.shown("dw_2", "fds_hylxbm"), "铂金卡");
}

DB_TEST_F(Members, only_a_customer_who_is_not_a_member_now_is_offered_to_join) {
    add_type("001001", "金卡");
    const struct {
        const char *name, *state;
        int deleted;
    } members[]{{"王五", "0", 0}, {"王六", "1", 0}, {"王七", "0", 1}};
    int memberships = 0;
    for (const auto& [name, state, deleted] : members)
        sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", QString("B%1").arg(++memberships, 9, 10, QChar('0'))},
                                     {"fds_khbm", add_customer(name)},
                                     {"fds_hylxbm", "001001"},
                                     {"fds_hyzt", state},
                                     {"fdb_scbs", deleted}});
    add_customer("王八");
    desk.open("w_kh_khrhdj");
    desk.select("tv_1", {"会员浏览", "正式会员", "金卡"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_khmc", "<选择客户>"}});
    desk.fill("uo_2", "王");
    desk.click("查找");
    EXPECT_EQ(desk.column("dw_1", "fds_khmc"), (QStringList{"王六", "王七", "王八"}));
}

DB_TEST_F(Members, an_offer_is_named_once_and_one_with_redemptions_is_deleted_only_when_the_operator_agrees) {
    const auto offer = [](const QString& code, const QString& name) {
        sqlca.insert("tb_kh_hghdb", {{"fds_hdbm", code},
                                     {"fds_hdmc", name},
                                     {"fdd_hdksrq", QDate(2026, 1, 1)},
                                     {"fdd_hdjsrq", QDate(2026, 1, 31)},
                                     {"fdn_sxjf", 100},
                                     {"fdb_scbs", 0}});
    };
    offer("00100001", "元旦换购");
    offer("00100002", "春节换购");
    sqlca.insert("tb_kh_jfhgb",
                 {{"fds_hgbm", "B00000000100001"}, {"fds_hybm", "B000000001"}, {"fds_hdbm", "00100001"}});
    desk.open("w_kh_hghdwh");
    desk.click("新增");
    desk.fill(
        "dw_1",
        {{"fds_hdmc", "元旦换购"}, {"fdd_hdksrq", "2026-02-01"}, {"fdd_hdjsrq", "2026-02-28"}, {"fdn_sxjf", "50"}});
    desk.click("保存");
    desk.see("'换购活动名称' 第1行与第3重复,存盘失败!");
    desk.select("dw_1", 3);
    desk.click("删除");
    desk.answer("真的要删除吗?", Answer::yes);
    desk.select("dw_1", 2);
    desk.fill("dw_1", {{"fdn_sxjf", "80"}});
    desk.select("dw_1", 1);
    desk.click("删除");
    desk.answer("该信息维护了相关的客户换购记录,你确定要删除么!", Answer::no);
    desk.click("删除");
    desk.answer("该信息维护了相关的客户换购记录,你确定要删除么!", Answer::yes);
    EXPECT_EQ(desk.column("dw_1", "fdn_sxjf"), QStringList{"80"});
    // An offer that ends before it begins is refused; one of a single day is not.
    desk.fill("dw_1", {{"fdd_hdjsrq", "2025-12-31"}});
    desk.click("保存");
    desk.see("结束日期不能早于开始日期！");
    desk.fill("dw_1", {{"fdd_hdjsrq", "2026-01-01"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.texts("select fds_hdbm || ' ' || fdb_scbs || ' ' || fdn_sxjf from tb_kh_hghdb order by 1"_sql),
              (QStringList{"00100001 1 100", "00100002 0 80"}));
}

DB_TEST_F(Members, the_member_report_counts_the_memberships_that_are_not_deleted_and_sums_their_fees) {
    DataStore report("d_rept_hyzlb");
    EXPECT_EQ(report.retrieve(), 0);
    EXPECT_EQ(report.total("fdn_hykh").integer(), 0);
    add_type("001001", "金卡");
    const QString customer = add_customer("王五");
    for (const auto& [code, fee, deleted] : {std::tuple{"B1", 20050, 0}, {"B2", 10000, 0}, {"B3", 5000, 1}})
        sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", code},
                                     {"fds_hylxbm", "001001"},
                                     {"fds_khbm", customer},
                                     {"fdn_hykh", code},
                                     {"fdn_rhfy", Decimal::scaled(fee, 2)},
                                     {"fds_hyzt", code == QString("B1") ? "1" : "0"},
                                     {"fdb_scbs", deleted}});
    EXPECT_EQ(report.retrieve(), 2);
    EXPECT_EQ(report.total("fdn_hykh").integer(), 2);
    EXPECT_EQ(report.total("fdn_rhfy").number(), Decimal::scaled(30050, 2));
    EXPECT_EQ(report.row(1).shown("fds_hyzt"), "退会会员");
}

DB_TEST_F(Members, deleting_a_member_takes_a_potential_customer_with_it_and_withdraws_the_fee) {
    add_type("001001", "金卡");
    desk.open("w_kh_khrhdj");
    register_member("王五", "V001");
    add_receipt("B000000001", Decimal(50));
    desk.click("删除");
    desk.answer("你确认要删除该会员资料吗？", Answer::yes);
    EXPECT_EQ(of_member("fdb_scbs"), "1");
    EXPECT_EQ(sqlca.value("select fdb_scbs from tb_kh_khzlb where fds_khbm = '00000001'"_sql), 1);
    EXPECT_EQ(sqlca.value("select fdn_yfje from tb_xs_fksjb where fds_sjbm = 'B000000001000'"_sql).number(),
              Decimal(50));
    EXPECT_EQ(desk.shown("dw_2", "fdn_hykh"), "");
    EXPECT_FALSE(desk.items("tv_1").contains("会员浏览/正式会员/金卡/王五"));
}

DB_TEST_F(Members, offers_and_redemptions_are_numbered_at_the_save) {
    add_type("001001", "金卡");
    desk.open("w_kh_khrhdj");
    register_member("王五", "V001");
    desk.click("换购活动维护");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_hdmc", "春节换购"},
                       {"fdd_hdksrq", QDate::currentDate().addDays(-1).toString("yyyy-MM-dd")},
                       {"fdd_hdjsrq", QDate::currentDate().toString("yyyy-MM-dd")},
                       {"fdn_sxjf", "300"}});
    desk.click("新增");
    desk.fill(
        "dw_1",
        {{"fds_hdmc", "已过期"}, {"fdd_hdksrq", "2020-01-01"}, {"fdd_hdjsrq", "2020-01-31"}, {"fdn_sxjf", "100"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.texts("select fds_hdbm from tb_kh_hghdb order by fds_hdbm"_sql),
              (QStringList{"00100001", "00100002"}));
    desk.click("退出");

    desk.turn_to("积分换购");
    desk.click("换购维护");
    EXPECT_EQ(desk.text("st_khmc"), "客户名称：王五");
    desk.click("新增");
    EXPECT_EQ(offered("dw_1", "fds_hdbm", "fds_hdmc"), QStringList{"春节换购"});
    desk.fill("dw_1", {{"fds_hdbm", "春节换购"}});
    EXPECT_EQ(desk.shown("dw_1", "fdn_sxjf"), "300");
    desk.click("新增");
    desk.fill("dw_1", {{"fds_hdbm", "春节换购"}});
    desk.click("保存");
    desk.click("退出");
    EXPECT_EQ(sqlca.texts("select fds_hgbm from tb_kh_jfhgb order by fds_hgbm"_sql),
              (QStringList{"B00000000100001", "B00000000100002"}));
    EXPECT_EQ(desk.column("dw_4", "fdn_sxjf"), (QStringList{"300", "300"}));
    EXPECT_EQ(of_member("fdn_hyjf"), "0");

    // Edits of the member are never lost to a redemption.
    desk.click("修改");
    desk.fill("dw_2", {{"fds_bz", "老会员"}});
    desk.double_click("dw_4", 1);
    desk.see("请先保存数据后再进行操作！");
    EXPECT_EQ(desk.window_class(), "w_kh_khrhdj");
    EXPECT_EQ(desk.shown("dw_2", "fds_bz"), "老会员");
}

} // namespace

namespace {

class MemberCodes : public Members {
protected:
    MemberCodes() {
        add_type("001001", "金卡");
        add_type("001002", "银卡");
        sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", member},
                                     {"fds_hylxbm", "001001"},
                                     {"fds_khbm", customer},
                                     {"fdn_hykh", "V001"},
                                     {"fds_hyzt", "0"},
                                     {"fdb_scbs", 0},
                                     {"fdn_hyjf", 500}});
        add_offer();
    }

    const QString member = "B000000900", customer = add_customer("王五");
};

// Each code is its prefix and the serial after the highest one stored under that prefix, deleted rows included.
DB_TEST_F(MemberCodes, types_changes_and_redemptions_are_numbered_after_their_prefix) {
    const QString today = f_getsysdate().toString("yyMMdd"), yesterday = f_getsysdate().addDays(-1).toString("yyMMdd");
    const auto add_type_row = [this] {
        desk.open("w_kh_hylxwh");
        desk.click("新增");
        desk.fill("dw_1", {{"fds_hylxmc", "钻石卡"}});
        desk.click("保存");
        desk.close();
    };
    const auto change_type = [this] {
        desk.open("w_kh_hylxzh",
                  MemberTypeChange{.member = member, .customer = customer, .type = "001001", .customer_name = "王五"});
        desk.fill("dw_1", {{"fds_xhylxbm", "银卡"}});
        desk.click("确定");
    };
    const auto redeem_twice = [this] {
        desk.open("w_kh_jfhdlr", member);
        for (int times = 0; times < 2; ++times) {
            desk.click("新增");
            desk.fill("dw_1", {{"fds_hdbm", "春节换购"}});
        }
        desk.click("保存");
        desk.close();
    };
    const auto add_two_offers = [this] {
        desk.open("w_kh_hghdwh");
        for (const char* name : {"端午换购", "中秋换购"}) {
            desk.click("新增");
            desk.fill(
                "dw_1",
                {{"fds_hdmc", name}, {"fdd_hdksrq", "2026-05-01"}, {"fdd_hdjsrq", "2026-05-31"}, {"fdn_sxjf", "10"}});
        }
        desk.click("保存");
        desk.close();
    };
    const struct {
        const char* table;
        const char* key;
        QStringList stored, deleted;
        std::function<void()> add;
        QStringList expected;
    } cases[] = {
        {"tb_kh_hylxb", "fds_hylxbm", {"001001", "001002"}, {}, add_type_row, {"001003"}},
        {"tb_kh_hylxb", "fds_hylxbm", {"001001", "001002", "002009"}, {"001007"}, add_type_row, {"001008"}},
        {"tb_kh_hylxzh", "fds_djbm", {yesterday + "0005"}, {}, change_type, {today + "0001"}},
        {"tb_kh_hylxzh", "fds_djbm", {today + "0001", today + "0007"}, {}, change_type, {today + "0008"}},
        {"tb_kh_jfhgb", "fds_hgbm", {}, {}, redeem_twice, {member + "00001", member + "00002"}},
        {"tb_kh_jfhgb",
         "fds_hgbm",
         {member + "00007", "B00000090100009"},
         {},
         redeem_twice,
         {member + "00008", member + "00009"}},
        // Offers are numbered by the desk's site; another site's serials do not count.
        {"tb_kh_hghdb", "fds_hdbm", {}, {}, add_two_offers, {"00100001", "00100002"}},
        {"tb_kh_hghdb", "fds_hdbm", {"00100003", "00200009"}, {"00100004"}, add_two_offers, {"00100005", "00100006"}},
    };
    for (const auto& one : cases) {
        const Sql table = Sql::table(one.table), key = Sql::column(QString(one.table) + '.' + one.key);
        // The fixture's two types stay.
        sqlca.execute("delete from {} where {} not in ('001001', '001002')"_sql(table, key));
        for (const QString& code : one.stored + one.deleted)
            if (!sqlca.exists("select 1 from {} where {} = ?"_sql(table, key, code)))
                sqlca.insert(one.table, {{one.key, code}});
        for (const QString& code : one.deleted)
            sqlca.execute("update {} set fdb_scbs = 1 where {} = ?"_sql(table, key, code));
        const QStringList before = sqlca.texts("select {} from {}"_sql(key, table));
        one.add();
        QStringList added;
        for (const QString& code : sqlca.texts("select {} from {} order by 1"_sql(key, table)))
            if (!before.contains(code))
                added << code;
        EXPECT_EQ(added, one.expected) << "case " << &one - cases;
    }
    // A redemption spends points that nobody counts: the member keeps his.
    EXPECT_EQ(of_member("fdn_hyjf", member), "500");
    EXPECT_EQ(sqlca.texts("select distinct fdn_sxjf from tb_kh_jfhgb where fds_hybm = ?"_sql(member)),
              QStringList{"300"});
}

// A withdrawal moves a current member to withdrawn and stores the reason, and nothing else of his: not his points, his
// type or what he paid. Of a member who is not current, only the reason is corrected.
DB_TEST_F(MemberCodes, a_withdrawal_changes_the_state_and_the_reason_only) {
    sqlca.update("tb_kh_rhdjb", {{"fdn_rhfy", 200}, {"fdn_thje", Decimal::scaled(1250, 2)}},
                 "fds_hybm = ?"_sql(member));
    add_receipt(member, 50);
    const struct {
        QString state, reason, shown, typed, button, message, stored, line;
    } cases[] = {
        {"0", "", "会员状态：未退会", " 迁居外地 ", "确定", "数据保存成功！", "1 迁居外地", "0.00 50.00 1"},
        {"0", "", "会员状态：未退会", "   ", "确定", "请输入退会原因！", "0 ", "200.00 50.00 0"},
        {"0", "", "会员状态：未退会", "迁居外地", "关闭", "", "0 ", "200.00 50.00 0"},
        {"1", "旧的原因", "会员状态：已退会", "新的原因", "确定", "数据保存成功！", "1 新的原因", "0.00 50.00 1"},
        {"", "", "会员状态：已退会", "不明", "确定", "数据保存成功！", " 不明", "200.00 50.00 0"},
        // A reason too long for its column is named as the dialog names it.
        {"0", "", "会员状态：未退会", QString(200, u'长'), "确定",
         "“退会原因”太长，最多 255 个字符（一个汉字算两个）。", "0 ", "200.00 50.00 0"},
    };
    for (const auto& one : cases) {
        sqlca.update("tb_kh_rhdjb", {{"fds_hyzt", one.state}, {"fds_thyy", one.reason}}, "fds_hybm = ?"_sql(member));
        desk.open("w_kh_khrhdj_th", member);
        EXPECT_EQ(desk.text("st_khzt"), one.shown) << "case " << &one - cases;
        EXPECT_EQ(desk.text("uo_1"), one.reason) << "case " << &one - cases;
        desk.fill("uo_1", one.typed);
        desk.click(one.button);
        if (!one.message.isEmpty())
            desk.see(one.message);
        if (!one.message.isEmpty() && one.message != "数据保存成功！")
            desk.close();
        EXPECT_EQ(of_member("fds_hyzt, fds_thyy", member), one.stored) << "case " << &one - cases;
        EXPECT_EQ(of_member("fdn_hyjf, fds_hylxbm, fdn_thje, fdb_scbs", member), "500 001001 12.5 0")
            << "case " << &one - cases;
        const auto line =
            sqlca.row("select fdn_ysje, fdn_yfje, fdb_scbs from tb_xs_fksjb where fds_sjbm = ?"_sql(member + "000"));
        ASSERT_TRUE(line);
        EXPECT_EQ(Decimal((*line)[0].number()).text(2) + " " + Decimal((*line)[1].number()).text(2) + " " +
                      (*line)[2].text(),
                  one.line)
            << "case " << &one - cases;
    }
}

// A withdrawal or a change of type whose commit went unanswered, found kept at the next 确定, closes its dialog with
// the member's code, as one that was answered does.
DB_TEST_F(MemberCodes, a_withdrawal_or_type_change_found_kept_closes_with_the_member) {
    const struct {
        const char* window;
        std::function<void()> open, enter;
        const char* stored;
    } cases[] = {
        {"w_kh_khrhdj_th", [this] { desk.open("w_kh_khrhdj_th", member); }, [this] { desk.fill("uo_1", "迁居外地"); },
         "select fds_thyy from tb_kh_rhdjb"},
        {"w_kh_hylxzh",
         [this] {
             desk.open(
                 "w_kh_hylxzh",
                 MemberTypeChange{.member = member, .customer = customer, .type = "001001", .customer_name = "王五"});
         },
         [this] {
             desk.fill("dw_1", {{"fds_xhylxbm", "银卡"}});
         },
         "select count(*) || ' ' || max(fds_xhylxbm) from tb_kh_hylxzh"},
    };
    const QStringList stored[] = {{"迁居外地"}, {"1 001002"}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.window);
        one.open();
        one.enter();
        save_found_kept("确定", true);
        EXPECT_EQ(desk.window(), nullptr);
        EXPECT_EQ(desk.result(), member);
        EXPECT_EQ(sqlca.texts(Sql::from_source(one.stored)), stored[&one - cases]);
    }
}

// A save that the database refuses says so under the title these two windows give it; nothing is stored and the window
// stays, to save again.
DB_TEST_F(MemberCodes, a_refused_withdrawal_or_offer_says_so_under_its_own_title) {
    const struct {
        const char* window;
        QString parameter;
        std::function<void()> enter;
        const char* stored;
    } cases[] = {
        {"w_kh_khrhdj_th", member, [this] { desk.fill("uo_1", "迁居外地"); },
         "select fds_hyzt from tb_kh_rhdjb where fds_hybm = 'B000000900'"},
        {"w_kh_hghdwh",
         {},
         [this] {
             desk.click("新增");
             desk.fill("dw_1", {{"fds_hdmc", "端午换购"},
                                {"fdd_hdksrq", "2026-05-01"},
                                {"fdd_hdjsrq", "2026-05-31"},
                                {"fdn_sxjf", "10"}});
         },
         "select count(*) from tb_kh_hghdb"},
        {"w_kh_jfhdlr", member,
         [this] {
             desk.click("新增");
             desk.fill("dw_1", {{"fds_hdbm", "春节换购"}});
         },
         "select count(*) from tb_kh_jfhgb"},
    };
    for (const auto& one : cases) {
        if (one.parameter.isEmpty())
            desk.open(one.window);
        else
            desk.open(one.window, one.parameter);
        one.enter();
        const QString before = sqlca.value(Sql::from_source(one.stored)).text();
        sqlca.fail_statement(2);
        desk.click(one.window == QString("w_kh_khrhdj_th") ? "确定" : "保存");
        const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box) << one.window;
        EXPECT_EQ(box->windowTitle(), "信息提示") << one.window;
        desk.see("数据保存失败!");
        EXPECT_EQ(desk.window_class(), one.window);
        EXPECT_EQ(sqlca.value(Sql::from_source(one.stored)).text(), before) << one.window;
        desk.close();
        if (one.window != QString("w_kh_khrhdj_th"))
            desk.answer("有数据尚未保存，你需要保存吗？", Answer::no);
    }
    // A stored offer whose delete is refused stays, and says so in the window's words.
    desk.open("w_kh_hghdwh");
    sqlca.fail_statement(2);
    desk.click("删除");
    desk.see("删除数据失败!");
    EXPECT_EQ(sqlca.value("select fdb_scbs from tb_kh_hghdb where fds_hdbm = '00100001'"_sql), 0);
    EXPECT_EQ(desk.column("dw_1", "fds_hdmc"), QStringList{"春节换购"});
}

// A row typed and not saved is asked about on leaving: Yes stores it and closes, No drops it, and a refused save keeps
// the window open with the row. A row that nothing was typed into goes unasked. Names that must differ are numbered.
DB_TEST_F(MemberCodes, leaving_a_grid_of_records_asks_about_the_rows_not_saved) {
    const struct {
        const char* window;
        QString parameter;
        const char* table;
        std::vector<std::pair<QString, QString>> typed;
        bool numbered = true;
        const char* failure = "数据保存失败!";
    } windows[] = {
        {"w_kh_jfhdlr", member, "tb_kh_jfhgb", {{"fds_hdbm", "春节换购"}}, false},
        {"w_kh_hghdwh",
         {},
         "tb_kh_hghdb",
         {{"fds_hdmc", "端午换购"}, {"fdd_hdksrq", "2026-05-01"}, {"fdd_hdjsrq", "2026-05-31"}, {"fdn_sxjf", "10"}}},
        {"w_kh_hylxwh", {}, "tb_kh_hylxb", {{"fds_hylxmc", "钻石卡"}}, true, "会员类型保存失败！"},
    };
    const struct {
        bool types;
        std::optional<Answer> answer;
        bool refused;
        int added;
    } cases[] = {{true, Answer::yes, false, 1},
                 {true, Answer::no, false, 0},
                 {true, Answer::yes, true, 0},
                 {false, {}, false, 0}};
    for (const auto& window : windows)
        for (const auto& one : cases) {
            const QString label = QString("%1 case %2").arg(window.window).arg(&one - cases);
            const Sql count = "select count(*) from {}"_sql(Sql::table(window.table));
            const int before = sqlca.value(count).integer();
            if (window.parameter.isEmpty())
                desk.open(window.window);
            else
                desk.open(window.window, window.parameter);
            desk.click("新增");
            const auto& [first, name] = window.typed.front();
            const QString typed_name = window.numbered ? name + QString::number(&one - cases) : name;
            if (one.types)
                for (const auto& [column, text] : window.typed)
                    desk.fill("dw_1", {{column, column == first ? typed_name : text}});
            if (one.refused)
                sqlca.fail_statement(2);
            desk.click("退出");
            if (one.answer)
                desk.answer("有数据尚未保存，你需要保存吗？", *one.answer);
            if (one.refused) {
                desk.see(window.failure);
                EXPECT_EQ(desk.window_class(), window.window) << label.toStdString();
                EXPECT_EQ(desk.column("dw_1", first).last(), typed_name) << label.toStdString();
                desk.close();
                desk.answer("有数据尚未保存，你需要保存吗？", Answer::no);
            }
            EXPECT_NE(desk.window_class(), window.window) << label.toStdString();
            EXPECT_EQ(sqlca.value(count).integer(), before + one.added) << label.toStdString();
        }
}

// A clerk who may not type the points takes the offer's; once saved, the rows are not asked about again.
DB_TEST_F(MemberCodes, a_clerk_without_the_right_to_type_points_leaves_the_redemptions_saved) {
    QStringList rights = sample::rights_under({"03"});
    rights.removeAll("030214");
    const QString clerk = add_operator("KH01", "周明", rights);
    sample::grant_project(clerk, project, true);
    sqlca.insert("tb_kh_hghdb", {{"fds_hdbm", "00100002"},
                                 {"fds_hdmc", "夏季换购"},
                                 {"fdd_hdksrq", f_getsysdate().addDays(-1)},
                                 {"fdd_hdjsrq", f_getsysdate()},
                                 {"fdn_sxjf", 450},
                                 {"fdb_scbs", 0}});
    sit_down(clerk);
    desk.open("w_kh_khrhdj");
    desk.select("tv_1", {"会员浏览", "正式会员", "金卡", "王五"});
    desk.turn_to("积分换购");
    desk.click("换购维护");
    for (int times = 0; times < 2; ++times) {
        desk.click("新增");
        desk.fill("dw_1", {{"fds_hdbm", "夏季换购"}});
        EXPECT_EQ(desk.shown("dw_1", "fdn_sxjf"), "450");
        EXPECT_FALSE(desk.grid("dw_1").is_editable(desk.grid("dw_1").current(), "fdn_sxjf"));
    }
    desk.click("保存");
    EXPECT_EQ(sqlca.texts("select fdn_sxjf from tb_kh_jfhgb where fds_hybm = ?"_sql(member)),
              (QStringList{"450", "450"}));
    desk.click("退出");
    EXPECT_EQ(desk.window_class(), "w_kh_khrhdj");
    desk.close();
    EXPECT_EQ(desk.window_class(), "");
}

// A redemption of points below nothing is refused as it is typed, as the offer is.
DB_TEST_F(MemberCodes, a_redemption_refuses_negative_points) {
    desk.open("w_kh_jfhdlr", member);
    desk.click("新增");
    desk.fill("dw_1", {{"fds_hdbm", "春节换购"}, {"fdn_sxjf", "-500"}});
    desk.see("“换购积分”不能小于 0。");
    EXPECT_EQ(desk.grid("dw_1").get("fdn_sxjf"), 300);
    desk.fill("dw_1", {{"fdn_sxjf", "500"}});
    desk.click("保存");
    EXPECT_EQ(sqlca.texts("select fdn_sxjf from tb_kh_jfhgb where fds_hybm = ?"_sql(member)), QStringList{"500"});
}

// The points are typed only with their right, asked as they are typed and again as the refused value is saved: taken
// away while the redemptions are open, none are stored but the offer's.
DB_TEST_F(MemberCodes, the_points_ask_their_right_as_they_are_typed) {
    const QString clerk = add_operator("KH01", "周明", sample::rights_under({"03"}));
    sit_down(clerk);
    desk.open("w_kh_jfhdlr", member);
    desk.click("新增");
    desk.fill("dw_1", {{"fds_hdbm", "春节换购"}});
    const QString offered = desk.shown("dw_1", "fdn_sxjf");
    sqlca.execute("delete from tb_gy_power where fds_czybm = ? and fds_mkid = '030214'"_sql(clerk));
    desk.fill("dw_1", {{"fdn_sxjf", "1"}});
    desk.see(no_right_text);
    desk.click("保存");
    desk.see(no_right_text);
    EXPECT_FALSE(sqlca.exists("select 1 from tb_kh_jfhgb where fds_hybm = ?"_sql(member)));
    desk.press(Qt::Key_Escape);
    desk.click("保存");
    EXPECT_EQ(sqlca.texts("select fdn_sxjf from tb_kh_jfhgb where fds_hybm = ?"_sql(member)), QStringList{offered});
}

// A member without a type may take any live type in use; one with a type, any other.
DB_TEST_F(MemberCodes, a_type_change_offers_every_type_in_use_but_the_members_own) {
    add_type("001003", "停卡", {{"fdn_tybs", 1}});
    add_type("001004", "废卡", {{"fdb_scbs", 1}});
    for (const auto& [former, offered_types] :
         {std::pair{QString(), QStringList{"金卡", "银卡"}}, {QString("001001"), QStringList{"银卡"}}}) {
        desk.open("w_kh_hylxzh",
                  MemberTypeChange{.member = member, .customer = customer, .type = former, .customer_name = "王五"});
        EXPECT_EQ(offered("dw_1", "fds_xhylxbm", "fds_hylxmc"), offered_types) << former.toStdString();
        desk.close();
    }
}

// Leaving a type change, by 退出 or the close box, asks once something is typed: Yes saves and hands back the member,
// or stays when the save is refused; No hands back "".
DB_TEST_F(MemberCodes, leaving_a_type_change_asks_once_something_is_typed) {
    const struct {
        std::vector<std::pair<QString, QString>> typed;
        std::optional<Answer> answer;
        const char* refusal;
        const char* result;
        const char* type;
    } cases[] = {
        {{}, {}, nullptr, "", "001001"},
        {{{"fds_bz", "升级"}}, Answer::yes, "请输入会员类型！", "", "001001"},
        {{{"fds_xhylxbm", "银卡"}}, Answer::no, nullptr, "", "001001"},
        {{{"fds_xhylxbm", "银卡"}}, Answer::yes, "保存失败！", "", "001001"},
        {{{"fds_xhylxbm", "银卡"}}, Answer::yes, nullptr, "B000000900", "001002"},
    };
    for (const bool by_close_box : {false, true})
        for (const auto& one : cases) {
            SCOPED_TRACE(testing::Message() << (by_close_box ? "close box, case " : "退出, case ") << &one - cases);
            sqlca.update("tb_kh_rhdjb", {{"fds_hylxbm", "001001"}}, "fds_hybm = ?"_sql(member));
            desk.open(
                "w_kh_hylxzh",
                MemberTypeChange{.member = member, .customer = customer, .type = "001001", .customer_name = "王五"});
            for (const auto& [column, text] : one.typed)
                desk.fill("dw_1", {{column, text}});
            if (one.refusal == QString("保存失败！"))
                sqlca.fail_statement(2);
            by_close_box ? desk.close() : desk.click("退出");
            if (one.answer)
                desk.answer("数据已经发生改变你要保存吗？", *one.answer);
            if (one.refusal) {
                desk.see(one.refusal);
                EXPECT_EQ(desk.window_class(), "w_kh_hylxzh");
                desk.close();
                desk.answer("数据已经发生改变你要保存吗？", Answer::no);
            }
            EXPECT_EQ(desk.window(), nullptr);
            EXPECT_EQ(desk.result(), one.result);
            EXPECT_EQ(of_member("fds_hylxbm", member), one.type);
        }
}

// The first check that fails says why, and nothing is stored; a card is free again only once its member is deleted.
DB_TEST_F(MemberCodes, a_registration_is_refused_with_the_first_check_that_fails) {
    add_customer("李四", {{"fds_khbh", "000777"}});
    sqlca.insert("tb_kh_rhdjb",
                 {{"fds_hybm", "B9"}, {"fds_hylxbm", "001001"}, {"fdn_hykh", "退会卡"}, {"fds_hyzt", "1"}});
    sqlca.insert("tb_kh_rhdjb",
                 {{"fds_hybm", "B8"}, {"fds_hylxbm", "001001"}, {"fdn_hykh", "删除卡"}, {"fdb_scbs", 1}});
    const struct {
        std::initializer_list<std::pair<QString, QString>> customer, membership;
        QString message;
    } cases[] = {
        {{{"fds_khbh", " "}, {"fds_khmc", "赵一"}, {"fds_ywy", "王芳"}}, {{"fdn_hykh", "V101"}}, "请输入客户编号！"},
        {{{"fds_khbh", "000777"}, {"fds_khmc", "赵二"}, {"fds_ywy", "王芳"}},
         {{"fdn_hykh", "V102"}},
         "客户编号输入重复，请检查！"},
        {{{"fds_khmc", "  "}, {"fds_ywy", "王芳"}}, {{"fdn_hykh", "V103"}}, "请输入客户名称"},
        {{{"fds_khmc", "赵四"}}, {{"fdn_hykh", "V104"}}, "请选择归属业务员"},
        {{{"fds_khmc", "赵五"}, {"fds_ywy", "王芳"}}, {}, "请输入会员卡号！"},
        {{{"fds_khmc", "赵六"}, {"fds_ywy", "王芳"}}, {{"fdn_hykh", "V001"}}, "客户卡号输入重复，请检查！"},
        {{{"fds_khmc", "赵七"}, {"fds_ywy", "王芳"}}, {{"fdn_hykh", " 退会卡 "}}, "客户卡号输入重复，请检查！"},
        {{{"fds_khmc", "赵八"}, {"fds_ywy", "王芳"}}, {{"fdn_hykh", "删除卡"}}, "保存成功！"},
    };
    desk.open("w_kh_khrhdj");
    for (const auto& one : cases) {
        desk.select("tv_1", {"会员浏览", "正式会员", "金卡"});
        desk.click("新增");
        desk.fill("dw_1", one.customer);
        desk.fill("dw_2", one.membership);
        desk.click("保存");
        desk.see(one.message);
        if (one.message != "保存成功！")
            desk.click("删除");
    }
    // A card cleared in the form is refused in the same words as at the save.
    desk.click("修改");
    desk.fill("dw_2", {{"fdn_hykh", "  "}});
    desk.see("请输入会员卡号！");
    EXPECT_EQ(sqlca.texts(
                  "select c.fds_khmc || ' ' || m.fdn_hykh from tb_kh_rhdjb m "
                  "join tb_kh_khzlb c on c.fds_khbm = m.fds_khbm where m.fds_hybm like 'B0%' order by m.fds_hybm"_sql),
              (QStringList{"赵八 删除卡", "王五 V001"}));
}

} // namespace
