// A key that another desk stores between a window's check of it and the save that would store it: each window that
// inserts a keyed row tells it as its own check does, at the first 保存, and the engine's words stay out of the box.
#include "database/codes.h"
#include "finance/books/receipt_book.h"
#include "functions/globals.h"
#include "functions/server.h"
#include "functions/transact.h"
#include "platform/core/text.h"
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
            shut_out = shut;
            key_found_free = nullptr; // this lambda is gone from here on
            if (!shut)
                step();
        };
    }
    // Whether the other desk found the database shut while the check ran.
    bool shut_out = false;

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

// A window of the menus that stores a row under a key which it checks first: opened and filled up to the click that
// saves, with what another desk stores under the same key after the check, and the rows that hold that key.
struct KeyedWindow {
    std::string name;
    QString index;
    std::function<void(Desk&)> fill;
    QString save;
    std::function<void(Database& other, Desk&)> take;
    QString told;
    QString table;
    std::function<Sql(Desk&)> holding;
};

// A row of tb_gy_czyb that another desk stores: a person, or a work group of the site.
void add_staff(Database& other, const QString& code, const QString& number, bool group = false) {
    other.insert("tb_gy_czyb", {{"fds_czybm", code},
                                {"fds_czybh", number},
                                {"fds_czyxm", "另一个"},
                                {"fdb_gzz", group},
                                {"fdb_ztbz", 0},
                                {"fds_ywdbm", gs_ywdbm},
                                {"fdb_scbs", 0}});
}

void add_project(Database& other, const QString& code, const QString& name) {
    other.insert("tb_zl_xmb", {{"fds_xmbm", "009009"}, {"fds_xmdm", code}, {"fds_xmmc", name}, {"fdb_scbs", 0}});
}

QString riverside(Database& other) {
    return other.value("select fds_xmbm from tb_zl_xmb where fds_xmmc = '滨江花园'"_sql).text();
}

void add_building(Database& other, const QString& code, const QString& name, const Value& number) {
    const QString project = riverside(other);
    other.insert("tb_zl_dlb", {{"fds_dlbm", project + "999"},
                               {"fds_xmbm", project},
                               {"fds_dldm", code},
                               {"fds_dlmc", name},
                               {"fds_dldh", number},
                               {"fdb_scbs", 0}});
}

void new_project(Desk& desk) {
    desk.menu({"资料管理", "项目资料"});
    desk.click("新增");
    desk.fill("dw_1", {{"fds_xmdm", "09"}, {"fds_xmmc", "湖畔花园"}});
}

void new_building(Desk& desk) {
    desk.menu({"资料管理", "项目资料"});
    desk.select("tv_1", {"滨江花园"});
    desk.turn_to("大楼资料");
    desk.click("新增");
    desk.fill("dw_2", {{"fds_dlmc", "9号楼"}, {"fds_dldh", "9"}});
}

Sql live_buildings(const Sql& where) {
    return "fdb_scbs = 0 and {}"_sql(where);
}

// The units and sales of 滨江花园's 1号楼 in the office of SalesOffice.
QString unit_of_building(int number) {
    return "001001001" + zero_padded(number, 6);
}

// 1-201 sold in 销售登记, or in the window that it opens, the form filled up to the contract number on 签约信息.
void sell_with_contract(Desk& desk) {
    desk.click("cb_fjh");
    desk.fill("ddlb_2", "滨江花园");
    desk.fill("uo_1", "1-201");
    desk.click("查找");
    desk.click("确定");
    desk.fill("dw_3", {{"fds_fsbm", "一次性付款"}});
    desk.turn_to("签约信息");
    desk.fill("dw_8", {{"fds_hth", "HT-9"}});
}

// A sale of 1-101, stored as the office stores one, and found in 销售登记.
QString find_stored_sale(Desk& desk, const QString& type = sale_type::ordered) {
    const QString sale = sample::add_sale(sample::add_customer("001001", "00100001", "孙七"), unit_of_building(1),
                                          {.type = type, .more = {{"fds_hth", ""}}});
    desk.menu({"销售管理", "销售登记"});
    desk.fill("uo_2", "1-101");
    desk.click("查找");
    return sale;
}

// A change of a stored sale of 1-101 in 换房处理 or 二次交易, to a new sale whose contract is numbered HT-9.
void change_with_contract(Desk& desk, const QStringList& menu) {
    find_stored_sale(desk, sale_type::contracted);
    desk.close();
    desk.menu(menu);
    desk.click("cb_3");
    desk.select("dw_1", desk.grid("dw_1").find("tb_zl_fczlb_fds_fjh", "1-101").number());
    desk.click("新增");
    desk.fill("dw_1", {{"fds_thfyy", "换大户型"}});
}

// Another desk's sale of 1-302, numbered `number`.
void sign_other_sale(Database& other, const QString& number) {
    const QString customer = other.value("select min(fds_khbm) from tb_kh_khzlb"_sql).text();
    other.insert("tb_xs_xsdjb", {{"fds_xsdjh", "D999999999"},
                                 {"fds_khbm", customer},
                                 {"fds_fcbm", unit_of_building(6)},
                                 {"fds_xmbm", "001001"},
                                 {"fds_gmfs", sale_type::contracted},
                                 {"fds_hth", number},
                                 {"fds_xszt", deal_state::live},
                                 {"fdb_scbs", 0}});
}

Sql live_contracts(const QString& number) {
    return "fds_hth = ? and fdb_scbs = 0 and fds_xszt <> '1'"_sql(number);
}

// HT-9, which the windows below type, signed at another desk, and the live sales that hold it.
void sign_ht9(Database& other, Desk&) {
    sign_other_sale(other, "HT-9");
}
Sql holding_ht9(Desk&) {
    return live_contracts("HT-9");
}

const std::vector<KeyedWindow> keyed_windows = {
    {"a_project_code", "zl_xmb_code_once", new_project, "保存",
     [](Database& other, Desk&) { add_project(other, "09", "山水城"); }, "项目代码重复，请检查！", "tb_zl_xmb",
     [](Desk&) { return "fdb_scbs = 0 and fds_xmdm = '09'"_sql; }},
    {"a_project_name", "zl_xmb_name_once", new_project, "保存",
     [](Database& other, Desk&) { add_project(other, "99", "湖畔花园"); }, "项目名称重复，请检查！", "tb_zl_xmb",
     [](Desk&) { return "fdb_scbs = 0 and fds_xmmc = '湖畔花园'"_sql; }},
    {"a_building_code", "zl_dlb_code_once", new_building, "保存",
     [](Database& other, Desk& desk) { add_building(other, desk.grid("dw_2").get("fds_dldm").text(), "别楼", 99); },
     "大楼代码重复，请检查！", "tb_zl_dlb",
     [](Desk& desk) { return live_buildings("fds_dldm = ?"_sql(desk.grid("dw_2").get("fds_dldm"))); }},
    {"a_building_name", "zl_dlb_name_once", new_building, "保存",
     [](Database& other, Desk&) { add_building(other, "ZZ", "9号楼", 99); }, "大楼名称输入重复，请检查！", "tb_zl_dlb",
     [](Desk&) { return live_buildings("fds_dlmc = '9号楼'"_sql); }},
    {"a_building_number", "zl_dlb_number_once", new_building, "保存",
     [](Database& other, Desk&) { add_building(other, "ZZ", "别楼", 9); }, "大楼栋号输入重复，请检查！", "tb_zl_dlb",
     [](Desk&) { return live_buildings("fds_dldh = 9"_sql); }},
    // The grid holds every live type, and tells a name repeated by its row.
    {"a_property_type", "zl_wylxb_name_once",
     [](Desk& desk) {
         desk.menu({"资料管理", "项目资料"});
         desk.turn_to("物业类型");
         desk.click("新增");
         desk.fill("dw_3", {{"fds_lxmc", "车位"}});
     },
     "保存",
     [](Database& other, Desk&) {
         other.insert("tb_zl_wylxb", {{"fds_lxbm", "999999"}, {"fds_lxmc", "车位"}, {"fdb_scbs", 0}});
     },
     "第3行物业类型名称输入重复！", "tb_zl_wylxb", [](Desk&) { return "fdb_scbs = 0 and fds_lxmc = '车位'"_sql; }},
    // The number is typed at login, whatever its case.
    {"a_staff_number", "gy_czyb_number_once",
     [](Desk& desk) {
         desk.menu({"基础数据", "人事档案信息"});
         desk.select("tv_1", {"在职", "销售部"});
         desk.click("新增");
         desk.fill("dw_1", {{"fds_czybh", "XS09"}, {"fds_czyxm", "赵敏"}, {"fdb_xsy", "1"}});
     },
     "保存", [](Database& other, Desk&) { add_staff(other, "99999999", "xs09"); }, "员工编号输入重复，请检查！",
     "tb_gy_czyb", [](Desk&) { return "fdb_gzz = 0 and lower(fds_czybh) = 'xs09'"_sql; }},
    {"a_user_number", "gy_czyb_number_once",
     [](Desk& desk) {
         desk.menu({"系统管理", "用户权限"});
         desk.select("tv_1", {"王芳[XS01]"});
         desk.click("修改");
         desk.fill("dw_1", {{"fds_czybh", "XS09"}});
     },
     "确定", [](Database& other, Desk&) { add_staff(other, "99999999", "XS09"); }, "用户编号输入重复！", "tb_gy_czyb",
     [](Desk&) { return "fdb_gzz = 0 and lower(fds_czybh) = 'xs09'"_sql; }},
    {"a_work_group_number", "gy_czyb_group_number_once",
     [](Desk& desk) {
         desk.menu({"系统管理", "用户权限"});
         desk.select("tv_1", {"工作组"});
         desk.click("新增");
         desk.fill("dw_1", {{"fds_czybh", "G9"}, {"fds_czyxm", "经理组"}});
     },
     "确定", [](Database& other, Desk&) { add_staff(other, "99999999", "g9", true); }, "工作组编号输入重复！",
     "tb_gy_czyb", [](Desk&) { return "fdb_gzz = 1 and lower(fds_czybh) = 'g9'"_sql; }},
    // Names are compared without the blanks around them.
    {"a_member_type", "kh_hylxb_name_once",
     [](Desk& desk) {
         desk.menu({"客户管理", "会员类型"});
         desk.click("新增");
         desk.fill("dw_1", {{"fds_hylxmc", "金卡"}, {"fdn_hfje", "500"}});
     },
     "保存",
     [](Database& other, Desk&) {
         other.insert("tb_kh_hylxb", {{"fds_hylxbm", "999999"}, {"fds_hylxmc", " 金卡 "}, {"fdb_scbs", 0}});
     },
     "会员类型不能重复，请检查！", "tb_kh_hylxb",
     [](Desk&) { return "fdb_scbs = 0 and trim(fds_hylxmc) = '金卡'"_sql; }},
    {"a_dictionary_entry", "gy_xtzdwh_name_once",
     [](Desk& desk) {
         desk.menu({"基础数据", "系统字典维护"});
         desk.select("tv_1", {"部门"});
         desk.click("编辑");
         desk.choose("新增");
         desk.fill("dw_1", {{"fds_sjmc", "工程部"}});
     },
     "确定",
     [](Database& other, Desk&) {
         other.insert("tb_gy_xtzdwh",
                      {{"fds_zdbm", "066999"}, {"fds_bm", "066"}, {"fds_sjmc", "工程部"}, {"fdb_scbs", 0}});
     },
     "名称输入重复，请检查！", "tb_gy_xtzdwh",
     [](Desk&) { return "fdb_scbs = 0 and fds_bm = '066' and fds_sjmc = '工程部'"_sql; }},
    // The grid holds every summary: one stored at another desk meanwhile is told as the dictionary tells it.
    {"a_fee_summary", "gy_xtzdwh_name_once",
     [](Desk& desk) {
         desk.menu({"基础数据", "费用项目维护"});
         desk.click("摘要维护");
         desk.click("新增");
         desk.fill("dw_1", {{"fds_sjmc", "代办费用"}});
     },
     "保存",
     [](Database& other, Desk&) {
         other.insert("tb_gy_xtzdwh",
                      {{"fds_zdbm", "070500"}, {"fds_bm", "070"}, {"fds_sjmc", "代办费用"}, {"fdb_scbs", 0}});
     },
     "名称输入重复，请检查！", "tb_gy_xtzdwh",
     [](Desk&) { return "fdb_scbs = 0 and fds_bm = '070' and fds_sjmc = '代办费用'"_sql; }},
    {"a_message_category", "dx_dxlb_name_once",
     [](Desk& desk) {
         desk.menu({"客户管理", "短信发送平台"});
         desk.click("短信录入");
         desk.click("cb_1");
         desk.click("新增");
         desk.fill("sle_1", "交房通知");
     },
     "保存",
     [](Database& other, Desk&) {
         other.insert("tb_dx_dxlb", {{"fdv_lbmc", "交房通知"}, {"fdv_dxnr", ""}, {"fdb_scbs", 0}});
     },
     "该类别名称已存在,请检查!", "tb_dx_dxlb", [](Desk&) { return "fdv_lbmc = '交房通知'"_sql; }},
    {"a_questionnaire", "kh_wjzjb_title_once",
     [](Desk& desk) {
         desk.menu({"客户管理", "客户问卷"});
         desk.select("tv_1", {"滨江花园"});
         desk.click("新增");
         desk.fill("dw_1", {{"fds_ztmc", "购房意向调查"}});
     },
     "保存",
     [](Database& other, Desk&) {
         other.insert("tb_kh_wjzjb", {{"fds_ztbm", "9999999999999"},
                                      {"fds_ztmc", "购房意向调查"},
                                      {"fds_xmbm", riverside(other)},
                                      {"fdb_scbs", 0}});
     },
     "该项目中已经存在该问卷主题，请检查！", "tb_kh_wjzjb",
     [](Desk&) { return "fdb_scbs = 0 and fds_ztmc = '购房意向调查'"_sql; }},
    {"a_marketing_event", "kh_chhdb_name_once",
     [](Desk& desk) {
         desk.menu({"客户管理", "策划活动"});
         desk.select("tv_1", {"滨江花园"});
         desk.click("新增");
         desk.fill("dw_1", {{"fds_hdmc", "开盘活动"}, {"fds_hdlx", "开盘"}});
     },
     "保存",
     [](Database& other, Desk&) {
         other.insert("tb_kh_chhdb", {{"fds_hdbm", riverside(other) + "999"},
                                      {"fds_xmbm", riverside(other)},
                                      {"fds_hdmc", " 开盘活动"},
                                      {"fdb_scbs", 0}});
     },
     "该项目中活动名称不能重复，请检查！", "tb_kh_chhdb",
     [](Desk&) { return "fdb_scbs = 0 and trim(fds_hdmc) = '开盘活动'"_sql; }},
    {"an_advert", "zl_ggxxb_name_once",
     [](Desk& desk) {
         desk.menu({"辅助管理", "广告管理"});
         desk.select("tv_1", {"滨江花园"});
         desk.click("新增");
         desk.fill("dw_1", {{"fds_ggmc", "开盘广告"}});
     },
     "保存",
     [](Database& other, Desk& desk) {
         other.insert("tb_zl_ggxxb", {{"fds_ggbm", riverside(other) + "99"},
                                      {"fds_ggxm", desk.grid("dw_1").get("fds_ggxm")},
                                      {"fds_ggmc", "开盘广告"},
                                      {"fds_xmbm", riverside(other)},
                                      {"fdb_scbs", 0}});
     },
     "该项目中广告名称不能重复，请检查！", "tb_zl_ggxxb",
     [](Desk&) { return "fdb_scbs = 0 and fds_ggmc = '开盘广告'"_sql; }},
    {"an_estate", "fz_lpxxb_name_once",
     [](Desk& desk) {
         desk.menu({"辅助管理", "楼盘信息"});
         desk.click("新增");
         desk.fill("dw_1", {{"fds_lpmc", "阳光小区"}, {"fds_lpqybm", "城东"}});
     },
     "保存",
     [](Database& other, Desk& desk) {
         other.insert("tb_fz_lpxxb", {{"fds_lpxxbm", "99999999"},
                                      {"fds_lpqybm", desk.grid("dw_1").get("fds_lpqybm")},
                                      {"fds_lpmc", "阳光小区"},
                                      {"fdb_scbs", 0}});
     },
     "该区域中的楼盘名称不能重复，请检查！", "tb_fz_lpxxb",
     [](Desk&) { return "fdb_scbs = 0 and fds_lpmc = '阳光小区'"_sql; }},
    {"a_medium", "gg_mtda_name_once",
     [](Desk& desk) {
         desk.menu({"辅助管理", "媒体管理"});
         desk.click("新增");
         desk.fill("dw_1", {{"fds_mtlx", "报纸"}, {"fds_mtmc", "晚报"}});
     },
     "保存",
     [](Database& other, Desk&) {
         other.insert("tb_gg_mtda", {{"fds_mtbm", "99999999"}, {"fds_mtlx", "033001"}, {"fds_mtmc", "晚报"}});
     },
     "该类型中媒体名称不能重复，请检查！", "tb_gg_mtda", [](Desk&) { return "fds_mtmc = '晚报'"_sql; }},
    // Names are compared without the blanks around them, in every project.
    {"a_subscription_item", "xs_rgxmb_name_once",
     [](Desk& desk) {
         desk.menu({"销售管理", "预约登记"});
         desk.click("认购项目维护");
         desk.click("新增");
         desk.fill("dw_1", {{"fds_rgxmmc", "二期认购"}, {"fds_xmbm", "滨江花园"}});
     },
     "保存",
     [](Database& other, Desk&) {
         other.insert("tb_xs_rgxmb", {{"fds_rgxmbm", "99999999"}, {"fds_rgxmmc", "二期认购 "}, {"fdb_scbs", 0}});
     },
     "认购项目名称不能重复，请检查！", "tb_xs_rgxmb",
     [](Desk&) { return "fdb_scbs = 0 and trim(fds_rgxmmc) = '二期认购'"_sql; }},
    // Within its subscription item, among the reservations that are not cancelled.
    {"a_reservation_number", "xs_yydjb_number_once",
     [](Desk& desk) {
         desk.menu({"销售管理", "预约登记"});
         desk.click("新增");
         desk.fill("dw_1", {{"fds_khmc", "钱九"}, {"fds_sjhm", "13900000009"}});
         desk.fill("dw_2", {{"fds_yybh", "000077"}, {"fds_xsybm", "王芳"}});
     },
     "保存",
     [](Database& other, Desk&) {
         other.insert("tb_xs_yydjb", {{"fds_yybm", "C999999999"},
                                      {"fds_yybh", "000077"},
                                      {"fds_rgxmbm", "00100101"},
                                      {"fds_xmbm", "001001"},
                                      {"fds_yyzt", deal_state::live},
                                      {"fdb_scbs", 0}});
     },
     "认购编号重复，请检查！", "tb_xs_yydjb",
     [](Desk&) { return "fds_yybh = '000077' and fdb_scbs = 0 and fds_yyzt <> '1'"_sql; }},
    // Within the project; the sample site numbers all its contracts in one run.
    {"a_contract_number_of_a_new_sale", "xs_xsdjb_contract_once",
     [](Desk& desk) {
         desk.menu({"销售管理", "销售登记"});
         desk.click("新增");
         desk.fill("dw_2", {{"fds_khmc", "钱九"}, {"fds_lxdh", "88889999"}});
         sell_with_contract(desk);
         desk.fill("dw_3", {{"fds_xsybm", "王芳"}});
     },
     "保存", sign_ht9, "合同号重复，请检查！", "tb_xs_xsdjb", holding_ht9},
    {"a_contract_number_of_a_stored_sale", "xs_xsdjb_contract_once",
     [](Desk& desk) {
         find_stored_sale(desk);
         desk.click("修改");
         desk.turn_to("签约信息");
         desk.fill("dw_8", {{"fds_hth", "HT-9"}});
     },
     "保存", sign_ht9, "合同号重复，请检查！", "tb_xs_xsdjb", holding_ht9},
    {"a_contract_number_typed_in_the_contract", "xs_xsdjb_contract_once",
     [](Desk& desk) {
         find_stored_sale(desk);
         desk.click("购房合同");
         desk.fill("dw_1", {{"tb_xs_htb_fds_hth", "HT-9"}});
     },
     "保存", sign_ht9, "合同号重复，请检查！", "tb_xs_xsdjb", holding_ht9},
    // The number that the contract proposed: its save takes the next, as where the other desk had been first.
    {"a_contract_number_proposed_in_the_contract", "xs_xsdjb_contract_once",
     [](Desk& desk) {
         find_stored_sale(desk);
         desk.click("购房合同");
     },
     "保存",
     [](Database& other, Desk& desk) { sign_other_sale(other, desk.grid("dw_1").get("tb_xs_htb_fds_hth").text()); },
     "合同号000001已被使用，本合同的合同号改为000002。", "tb_xs_xsdjb", [](Desk&) { return live_contracts("000001"); }},
    {"a_contract_number_of_a_unit_change", "xs_xsdjb_contract_once",
     [](Desk& desk) {
         change_with_contract(desk, {"销售管理", "换房处理"});
         sell_with_contract(desk);
     },
     "确定", sign_ht9, "合同号重复，请检查！", "tb_xs_xsdjb", holding_ht9},
    {"a_contract_number_of_a_resale", "xs_xsdjb_contract_once",
     [](Desk& desk) {
         change_with_contract(desk, {"销售管理", "二次交易"});
         desk.fill("dw_2", {{"fds_khmc", "钱九"}, {"fds_lxdh", "88889999"}});
         desk.fill("dw_3", {{"fds_fsbm", "一次性付款"}});
         desk.turn_to("签约信息");
         desk.fill("dw_8", {{"fds_hth", "HT-9"}});
     },
     "确定", sign_ht9, "合同号重复，请检查！", "tb_xs_xsdjb", holding_ht9},
};

// Another desk stores the key after the window's check: the window tells it in its own words at the first click, and
// the key is held once. Where the check runs within the save, a file lets no other desk in, and the save is kept.
class KeyTakenMeanwhile final : public TakenKeys {
public:
    explicit KeyTakenMeanwhile(const KeyedWindow& window) : window_(window) {}

private:
    void TestBody() override {
        window_.fill(desk);
        once_checked(window_.index, [this] { window_.take(other_desk(), desk); });
        desk.click(window_.save);
        EXPECT_EQ(desk.read_box(), shut_out ? "" : window_.told);
        EXPECT_EQ(count(window_.table, window_.holding(desk)), 1);
    }

    const KeyedWindow& window_;
};

[[maybe_unused]] const bool keyed_windows_registered = [] {
    for (const KeyedWindow& window : keyed_windows)
        DatabaseTest::on_engines<TakenKeys>("KeyTakenMeanwhile", window.name, __FILE__, __LINE__,
                                            [&window] { return new KeyTakenMeanwhile(window); });
    return true;
}();

} // namespace
