// A key that another desk stores between a window's check of it and the save that would store it: each window that
// inserts a keyed row tells it as its own check does, at the first 保存, and the engine's words stay out of the box.
#include "finance/books/receipt_book.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "support/office/sales_office.h"

#include <QElapsedTimer>

namespace {

class TakenKeys : public SalesOffice {
protected:
    TakenKeys() { log_in("ADMIN"); }
    ~TakenKeys() override { key_found_free = nullptr; }

    // `meanwhile` runs once, as at another desk, when the check of `index` has found its key free.
    void once_checked(const QString& index, std::function<void()> meanwhile) {
        key_found_free = [this, index, meanwhile = std::move(meanwhile)](const QString& checked) {
            if (checked != index)
                return;
            // A file takes one writer at a time: no other desk gets in while a save's transaction is open.
            const bool shut = engine() == Engine::sqlite && sqlca.in_transaction();
            const std::function<void()> step = meanwhile;
            key_found_free = nullptr; // this lambda is gone from here on
            if (!shut)
                step();
        };
    }

    static int count(const QString& table, const Sql& where) {
        return sqlca.value(Sql::from_source("select count(*) from") + Sql::table(table) + "where"_sql + where)
            .integer();
    }

    // 收据收款 on the next line owed of a sale whose first receipt this returns, by the cashier, with her book's next
    // number offered.
    QString start_receipt() {
        const QString first = add_receipt(add_sale(add_customer("周八"), unit(1)), 1000);
        log_in("CW01");
        desk.menu({"财务管理", "财务收款"});
        desk.click("销售");
        desk.click("查找");
        desk.double_click("dw_2", 1, "fdn_sqje");
        desk.click("收据收款");
        return first;
    }

    static QString room_of(const QString& unit) {
        return sqlca.value("select fds_fjh from tb_zl_fczlb where fds_fcbm = ?"_sql(unit)).text();
    }
};

DB_TEST_F(TakenKeys, a_loan_type_entered_at_another_desk_meanwhile) {
    const QString sale =
        add_sale(add_customer("孙七"), unit(5), {.mode = purchase_mode::mortgage, .more = {{"fdn_dknx", 20}}});
    desk.menu({"客户管理", "按揭办理"});
    desk.fill("uo_2", room_of(unit(5)));
    desk.click("查找");
    desk.click("新增");
    once_checked("tb_kh_ajzlb_pkey", [&] {
        const QString type = desk.grid("dw_3").get("fds_dklx").text();
        other_desk().insert("tb_kh_ajzlb", {{"fds_zlbm", sale + type},
                                            {"fds_xsdjh", sale},
                                            {"fds_dklx", type},
                                            {"fds_xmbm", project},
                                            {"fdb_scbs", 0}});
    });
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "该贷款类型已经输入,请检查!");
    EXPECT_EQ(count("tb_kh_ajzlb", "fds_xsdjh = ?"_sql(sale)), 1);
    // The next 保存 says the same, from the check.
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "该贷款类型已经输入,请检查!");
}

// A new member of 金卡, 吴九 with the card V001, in 会员管理.
void start_member(Desk& desk) {
    desk.menu({"客户管理", "会员类型"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_hylxmc", "金卡"}, {"fdn_hfje", "500"}});
    desk.click("保存");
    desk.close();
    desk.menu({"客户管理", "会员管理"});
    desk.select("tv_1", {"会员浏览", "正式会员", "金卡"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_khmc", "吴九"}, {"fds_ywy", "王芳"}});
    desk.fill("dw_2", {{"fdn_hykh", "V001"}});
}

DB_TEST_F(TakenKeys, a_customer_number_given_at_another_desk_meanwhile) {
    start_member(desk);
    once_checked("kh_khzlb_number_once", [&] {
        other_desk().insert("tb_kh_khzlb", {{"fds_khbm", "X0000001"},
                                            {"fds_khbh", desk.grid("dw_1").get("fds_khbh")},
                                            {"fds_khmc", "郑十"},
                                            {"fds_xmbm", project},
                                            {"fdb_scbs", 0}});
    });
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "客户编号输入重复，请检查！");
    EXPECT_EQ(count("tb_kh_khzlb", "fds_khbh = ?"_sql(desk.grid("dw_1").get("fds_khbh"))), 1);
    EXPECT_EQ(count("tb_kh_rhdjb", "1 = 1"_sql), 0);
}

DB_TEST_F(TakenKeys, a_member_card_given_at_another_desk_meanwhile) {
    const QString other = add_customer("张三");
    start_member(desk);
    once_checked("kh_rhdjb_card_once", [&] {
        other_desk().insert("tb_kh_rhdjb", {{"fds_hybm", "B999999999"},
                                            {"fds_khbm", other},
                                            {"fdn_hykh", "V001"},
                                            {"fds_hyzt", "0"},
                                            {"fdb_scbs", 0}});
    });
    const int customers = count("tb_kh_khzlb", "1 = 1"_sql);
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "客户卡号输入重复，请检查！");
    EXPECT_EQ(count("tb_kh_rhdjb", "fdn_hykh = 'V001'"_sql), 1);
    EXPECT_EQ(count("tb_kh_khzlb", "1 = 1"_sql), customers);
}

DB_TEST_F(TakenKeys, a_room_number_given_at_another_desk_meanwhile) {
    desk.menu({"资料管理", "房间资料"});
    desk.select("tv_1", {"滨江花园", "住宅", "1号楼"});
    desk.click("修改");
    desk.select("dw_1", desk.grid("dw_1").find("fds_fjh", room_of(unit(1))).number(), "fds_fjh");
    desk.fill("dw_1", {{"fds_fjh", "9-901"}});
    once_checked("zl_fczlb_room_once", [&] {
        other_desk().update("tb_zl_fczlb", {{"fds_fjh", "9-901"}}, "fds_fcbm = ?"_sql(unit(2)));
    });
    desk.click("保存");
    EXPECT_EQ(desk.read_box(), "该房间号已经存在，请检查！");
    EXPECT_EQ(count("tb_zl_fczlb", "fds_fjh = '9-901'"_sql), 1);
    EXPECT_EQ(room_of(unit(2)), "9-901");
}

DB_TEST_F(TakenKeys, a_room_number_given_at_another_desk_as_a_unit_is_added) {
    desk.menu({"资料管理", "房间资料"});
    desk.select("tv_1", {"滨江花园", "住宅", "1号楼"});
    const int units = count("tb_zl_fczlb", "1 = 1"_sql);
    desk.click("新增");
    desk.fill("dw_1", {{"fds_fjh", "9-901"},
                       {"fds_dyhm", "1"},
                       {"fds_fclc", "9"},
                       {"fds_fchm", "01"},
                       {"fdn_tnmj", "80"},
                       {"fdn_gtmj", "20"}});
    once_checked("zl_fczlb_room_once", [&] {
        other_desk().update("tb_zl_fczlb", {{"fds_fjh", "9-901"}}, "fds_fcbm = ?"_sql(unit(2)));
    });
    desk.click("确定");
    // The check is made within the save, which on a file no other desk can enter.
    const bool meanwhile = engine() == Engine::postgresql;
    EXPECT_EQ(desk.read_box(), meanwhile ? "房间号输入重复，请检查！" : "");
    EXPECT_EQ(count("tb_zl_fczlb", "1 = 1"_sql), meanwhile ? units : units + 1);
}

// The book's next number, stored at another desk as the cashier saves: the save is refused as a number taken, and the
// form offers the next free one, which the next 保存 stores.
DB_TEST_F(TakenKeys, a_receipt_number_used_at_another_desk_meanwhile) {
    const QString first = start_receipt();
    const QString offered = desk.text("uo_1");
    once_checked("cw_skzd_number_once", [&] {
        other_desk().execute(R"(
            insert into tb_cw_skzd (fds_sklsh, fds_sjh, fds_lx, fds_sjzt, fds_sklx, fds_djbh, fds_xmbm, fdn_skje)
            select 'Z000000001', ?, fds_lx, fds_sjzt, fds_sklx, fds_djbh, fds_xmbm, 0 from tb_cw_skzd where fds_sklsh = ?
        )"_sql(offered, first));
    });
    desk.click("保存");
    if (engine() == Engine::postgresql) {
        EXPECT_EQ(desk.read_box(), "收据号在该项目重复，请检查！");
        EXPECT_NE(desk.text("uo_1"), offered);
        desk.click("保存");
    }
    desk.see("收据保存成功！");
    EXPECT_EQ(count("tb_cw_skzd", "fds_sjh = ?"_sql(offered)), 1);
}

// The book's next number, which another desk's save is storing and holds: the save is refused at once as a number
// taken, and the form offers the next free one, as the help says, which the next 保存 stores.
DB_TEST_F(TakenKeys, a_receipt_number_that_another_desks_save_is_still_storing) {
    const QString first = start_receipt();
    const QString offered = desk.text("uo_1");
    const QString bill_type = sqlca.value("select fds_lx from tb_cw_skzd where fds_sklsh = ?"_sql(first)).text();
    // A file takes one save at a time, and the other desk's would be over before this one began.
    const bool meanwhile = engine() == Engine::postgresql;
    if (meanwhile) {
        other_desk().begin();
        ASSERT_TRUE(hold_number(offered, bill_type, other_desk()));
        other_desk().execute(R"(
            insert into tb_cw_skzd (fds_sklsh, fds_sjh, fds_lx, fds_sjzt, fds_sklx, fds_djbh, fds_xmbm, fdn_skje)
            select 'Z000000001', ?, fds_lx, fds_sjzt, fds_sklx, fds_djbh, fds_xmbm, 0 from tb_cw_skzd where fds_sklsh = ?
        )"_sql(offered, first));
    }
    QElapsedTimer took;
    took.start();
    desk.click("保存");
    if (meanwhile) {
        EXPECT_EQ(desk.read_box(), "该收据号已被使用，请检查！");
        EXPECT_LT(took.elapsed(), 3000);
        EXPECT_EQ(desk.text("uo_1"), number_after(offered));
        other_desk().commit();
        desk.click("保存");
    }
    desk.see("收据保存成功！");
    EXPECT_EQ(count("tb_cw_skzd", "fds_sjh = ?"_sql(offered)), 1);
    EXPECT_EQ(count("tb_cw_skzd", "fds_sjh = ?"_sql(number_after(offered))), meanwhile ? 1 : 0);
}

} // namespace
