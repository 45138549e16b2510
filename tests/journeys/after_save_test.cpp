// Where the keyboard stands once a save has ended the edit, or has been refused.

#include "framework/sheet.h"
#include "journeys/contents.h"
#include "platform/runtime/layout_widgets.h"
#include "shell/frame/modules.h"
#include "support/office/sales_office.h"
#include <QMessageBox>

namespace {

struct Deal {
    const char* window;
    const char* customer;  // the form that holds 客户名称
    const char* magnifier; // opens the unit search
    const char* detail;    // the form that the last field is typed in
    const char* field;     // and that field
    const char* value;
    const char* list;               // the list of the window's records
    const char* salesman = nullptr; // the form that names the salesperson
};

const Deal deals[] = {
    {"w_xs_xsdj", "dw_2", "cb_fjh", "dw_3", "fds_fsbm", "按揭", "dw_1", "dw_3"},
    {"w_xs_yydj", "dw_1", "cb_11", "dw_3", "fds_yxlc", "3-5", "dw_6", "dw_2"},
};

class AfterSave : public SalesOffice {
protected:
    // A deal being added for a buyer of that name, of a further unit.
    void enter(const Deal& deal, const QString& buyer) {
        const int floor = ++floors_;
        sample::add_unit(building, {.area = 100, .code = type_a}, {.floor = floor, .unit_price = 10000});
        desk.fill(deal.customer, {{"fds_khmc", buyer}});
        desk.click(deal.magnifier);
        desk.fill("ddlb_2", "滨江花园");
        desk.fill("uo_1", "1-" + QString::number(floor) + "01");
        desk.click("查找");
        desk.double_click("dw_1", 1);
        desk.fill(deal.salesman, {{"fds_xsybm", "王芳"}});
        desk.fill(deal.detail, {{deal.field, deal.value}});
    }

    // Each unit added has a floor of its own.
    int floors_ = 9;
};

DB_TEST_F(AfterSave, a_save_by_its_key_leaves_the_cursor_on_the_row_saved_in_the_list) {
    sit_down(salesperson);
    for (const Deal& deal : deals) {
        SCOPED_TRACE(deal.window);
        desk.open(deal.window);
        const QString first = QString("%1甲").arg(deal.window), second = QString("%1乙").arg(deal.window);
        for (const QString& buyer : {first, second}) {
            desk.click("新增");
            enter(deal, buyer);
            desk.select(deal.customer, 1, "fds_khmc");
            ASSERT_EQ(desk.focused(), QString(deal.customer) + ".fds_khmc");
            desk.press(Qt::Key_S, Qt::ControlModifier);
            EXPECT_EQ(desk.focused(), deal.list);
            EXPECT_EQ(desk.shown(deal.list, "tb_kh_khzlb_fds_khmc"), buyer);
        }
        // From there ↑ goes to the record saved before it.
        desk.press(Qt::Key_Up);
        EXPECT_EQ(desk.shown(deal.list, "tb_kh_khzlb_fds_khmc"), first);
        desk.close();
    }
}

DB_TEST_F(AfterSave, a_save_refused_leaves_the_cursor_where_the_refusal_put_it) {
    sit_down(salesperson);
    desk.open("w_xs_xsdj");
    desk.click("新增");
    desk.fill("dw_2", {{"fds_khmc", "赵先生"}});
    desk.select("dw_2", 1, "fds_khmc");
    desk.press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(desk.read_box(), "请选择要购买的房间！");
    EXPECT_EQ(desk.focused(), "dw_2.fds_khmc");
    desk.run([&] { desk.window()->close_with(null); });
}

// Each window of the menus that adds a record, saved by its key from the field where adding left the cursor: whether
// the save stores it or refuses it, the cursor is not left in a form that takes no typing.
DB_TEST_F(AfterSave, no_window_leaves_the_cursor_in_a_field_that_its_save_locked) {
    desk.allow_errors();
    QStringList walked;
    for (const ModuleMenu& menu : module_menus())
        for (const MenuItem& item : menu.items) {
            if (!has_window_class(item.window) || walked.contains(item.window))
                continue;
            walked << item.window;
            SCOPED_TRACE(item.window.toStdString());
            desk.open(item.window);
            while (!desk.read_box().isEmpty()) {
            }
            if (!desk.window() || !desk.can_click("新增") || !desk.can_click("保存")) {
                while (desk.window())
                    desk.run([this] { desk.window()->close_with(null); });
                continue;
            }
            desk.click("新增");
            while (!desk.read_box().isEmpty()) {
            }
            if (desk.window() && desk.focused().contains('.')) {
                desk.press(Qt::Key_S, Qt::ControlModifier);
                while (!desk.read_box().isEmpty()) {
                }
                // A list that the save locked is the list of its records, which ↑ and ↓ work.
                if (const QString at = desk.focused(); desk.window() && at.contains('.')) {
                    const DataWindow& view = desk.grid(at.section('.', 0, 0));
                    EXPECT_TRUE(!view.is_read_only() || table_of(view)) << at.toStdString();
                }
            }
            while (desk.window())
                desk.run([this] { desk.window()->close_with(null); });
        }
    EXPECT_GT(walked.size(), 20);
}

// What a window of the menus needs for a save that stores a record named `name`: what 新增 or 修改 works on, and the
// fields that it must have filled; and where the record saved shows, in the list of its records.
struct Cycle {
    // None where the window's 保存 stores what is on it as it stands.
    const char* command;
    std::function<void(const QString& name)> choose;
    std::function<void(const QString& name)> fill;
    // Its list of records and the column of that list that shows the name; none where it has no such list, and the
    // cursor goes to the window's first stop.
    const char* list = nullptr;
    const char* column = nullptr;
};

// The name of the first entry of a dictionary's list.
QString first_of(const char* dictionary) {
    return sqlca
        .texts("select fds_sjmc from tb_gy_xtzdwh where fds_bm = ? and fdb_scbs = 0 order by fds_zdbm"_sql(dictionary))
        .value(0);
}

class EveryCycle : public AfterSave {
protected:
    EveryCycle() {
        for (const char* dictionary :
             {dictionary::estate_region, dictionary::department, dictionary::visit_subject, dictionary::event_type})
            if (first_of(dictionary).isEmpty())
                sqlca.insert("tb_gy_xtzdwh", {{"fds_zdbm", QString(dictionary) + "001"},
                                              {"fds_bm", dictionary},
                                              {"fds_sjmc", QString("条目%1").arg(dictionary)},
                                              {"fdb_scbs", 0}});
        sqlca.insert("tb_kh_hylxb", {{"fds_hylxbm", "001"},
                                     {"fds_hylxmc", "金卡"},
                                     {"fdn_hfje", 200},
                                     {"fdb_scbs", 0},
                                     {"fdn_tybs", 0},
                                     {"fds_ywdbm", "001"}});
    }

    // A sale of a further unit to a buyer of that name, by mortgage.
    QString sell_to(const QString& name) {
        const int floor = ++floors_;
        const QString sold =
            sample::add_unit(building, {.area = 100, .code = type_a}, {.floor = floor, .unit_price = 10000});
        return add_sale(add_customer(name), sold,
                        {.mode = purchase_mode::mortgage, .more = {{"fds_hth", "HT-" + sold}, {"fdn_dknx", 20}}});
    }

    // Finds the sales in the list of the window of the after-sale service, and makes that buyer's current.
    void find_sale_of(const QString& name) {
        desk.click("查找");
        desk.select("dw_1", desk.grid("dw_1").find("tb_kh_khzlb_fds_khmc", name).number());
    }

    std::map<QString, Cycle> cycles() {
        const auto none = [](const QString&) {};
        const auto in = [this](const char* form, std::initializer_list<std::pair<QString, QString>> fields) {
            const std::vector<std::pair<QString, QString>> given(fields);
            return [this, form, given](const QString& name) {
                for (auto [column, text] : given)
                    desk.fill(form, {{column, text == "%" ? name : text}});
            };
        };
        return {
            {"w_zl_xmwh",
             {"新增", none,
              [this](const QString& name) {
                  desk.fill("dw_1", {{"fds_xmdm", name.right(3)}, {"fds_xmmc", name}});
              }}},
            {"w_zl_fkfs",
             {"新增", none,
              [this](const QString& name) {
                  desk.fill("dw_master", {{"fds_xmbm", "滨江花园"},
                                          {"fds_lxbm", "住宅"},
                                          {"fds_gmfs", "签约"},
                                          {"fds_gslx", "一次性付款"}});
                  desk.click("添加事件");
                  desk.fill("dw_4", {{"fds_qsbm", "特定日期"}});
                  desk.fill("dw_4", {{"fdd_qsrq", "2027-03-01"},
                                     {"fdn_jgts", "2"},
                                     {"fdn_jgdw", "周"},
                                     {"fds_jsbm", "缴付首期房款"}});
                  desk.fill("dw_4", {{"fds_jsfs", "总房款比例"}, {"fds_jegs", "100"}});
                  desk.click("确定");
                  desk.fill("dw_master", {{"fds_fsmc", name}});
              }}},
            {"w_xs_jdjl",
             {"新增", none,
              [this](const QString& name) {
                  desk.fill("dw_5", {{"fds_jdr", "王芳"}, {"fds_sjxz", first_of(dictionary::visit_subject)}});
                  desk.fill("dw_1", {{"fds_khmc", name}});
              }}},
            {"w_xs_yydj",
             {"新增", none, [this](const QString& name) { enter(deals[1], name); }, "dw_6", "tb_kh_khzlb_fds_khmc"}},
            {"w_xs_xsdj",
             {"新增", none, [this](const QString& name) { enter(deals[0], name); }, "dw_1", "tb_kh_khzlb_fds_khmc"}},
            {"w_kh_hylxwh", {"新增", none, in("dw_1", {{"fds_hylxmc", "%"}}), "dw_1", "fds_hylxmc"}},
            {"w_kh_khrhdj",
             {"新增",
              [this](const QString&) {
                  desk.select("tv_1", {"会员浏览", "正式会员", "金卡"});
              },
              [this](const QString& name) {
                  desk.fill("dw_1", {{"fds_khmc", name}, {"fds_ywy", "王芳"}});
                  desk.fill("dw_2", {{"fdn_hykh", "V" + QString::number(++floors_)}});
              }}},
            {"w_kh_khgl",
             {"修改",
              [this](const QString& name) {
                  add_customer(name + "旧");
                  desk.fill("uo_2", name + "旧");
                  desk.click("查找");
              },
              in("dw_1", {{"fds_khmc", "%"}})}},
            {"w_kh_khwj", {"新增", none, in("dw_1", {{"fds_ztmc", "%"}, {"fds_xmbm", "滨江花园"}})}},
            {"w_kh_chhd",
             {"新增", [this](const QString&) { desk.select("tv_1", {"滨江花园"}); },
              [this](const QString& name) {
                  desk.fill("dw_1", {{"fds_hdlx", first_of(dictionary::event_type)}, {"fds_hdmc", name}});
              }}},
            {"w_kh_ajbl",
             {"新增",
              [this](const QString& name) {
                  sell_to(name);
                  find_sale_of(name);
              },
              in("dw_3", {{"fdn_ajje", "120000"}, {"fdn_ajnx", "10"}}), "dw_1", "tb_kh_khzlb_fds_khmc"}},
            {"w_kh_cqbl",
             {"修改",
              [this](const QString& name) {
                  const QString sale = sell_to(name);
                  sqlca.insert(
                      "tb_kh_cqblb",
                      {{"fds_xsdjh", sale},
                       {"fds_fcbm", sqlca.value("select fds_fcbm from tb_xs_xsdjb where fds_xsdjh = ?"_sql(sale))},
                       {"fds_xmbm", project},
                       {"fdn_bcje", 0},
                       {"fdn_dsje", 0},
                       {"fdb_blbs", 0}});
                  find_sale_of(name);
              },
              in("dw_3", {{"fdn_qsbl", "3"}}), "dw_1", "tb_kh_khzlb_fds_khmc"}},
            {"w_cw_pjly", {nullptr, none, [this](const QString&) { desk.select("dw_1", 1, "fds_sjdy"); }}},
            {"w_fz_gggl",
             {"新增", [this](const QString&) { desk.select("tv_1", {"滨江花园"}); },
              [this](const QString& name) {
                  desk.fill("dw_1", {{"fds_ggdm", name.right(2)}, {"fds_ggmc", name}});
              }}},
            {"w_fz_lpxx",
             {"新增", none,
              [this](const QString& name) {
                  desk.fill("dw_1", {{"fds_lpqybm", first_of(dictionary::estate_region)}, {"fds_lpmc", name}});
              }}},
            {"w_fz_mtgl", {"新增", none, in("dw_1", {{"fds_mtmc", "%"}}), "dw_2", "fds_mtmc"}},
            {"w_zl_rsdawh",
             {"新增", none,
              [this](const QString& name) {
                  desk.fill("dw_1", {{"fds_czybh", name.right(4)},
                                     {"fds_czyxm", name},
                                     {"fds_bmbm", first_of(dictionary::department)}});
              }}},
            {"w_xt_htmbwh",
             {"新增", none,
              [this](const QString& name) {
                  // One template for each type of the project.
                  const QString type = sqlca
                                           .value(R"(select min(fds_lxmc) from tb_zl_wylxb
                                     where fds_lxbm not in (select fds_wylx from tb_xs_htmb
                                                            where fdb_scbs = 0 and fds_wylx is not null))"_sql)
                                           .text();
                  desk.fill("dw_1", {{"fds_xmbm", "滨江花园"}, {"fds_wylx", type}, {"fds_mbmc", name}});
              },
              "dw_1", "fds_mbmc"}},
        };
    }
};

// Each window of the menus that adds or changes records, as a page of the frame, saved so that the record is stored,
// by its key from the field that was filled last and by a click on 保存: the cursor is then on that record in the list
// of the window's records, or on the window's first stop, and never in a field that the save locked. 新增 puts him
// in a field of the new record, where typing fills it.
DB_TEST_F(EveryCycle, a_save_that_stores_leaves_the_cursor_where_the_operator_works_on) {
    desk.open("w_frame");
    while (desk.window_class() != "w_frame")
        desk.close();
    const std::map<QString, Cycle> table = cycles();
    QStringList walked, lacking;
    for (const ModuleMenu& menu : module_menus())
        for (const MenuItem& item : menu.items) {
            if (!has_window_class(item.window) || walked.contains(item.window))
                continue;
            walked << item.window;
            desk.run([&] { open_item(item); });
            if (desk.window_class() == item.window && desk.can_click("保存") &&
                (desk.can_click("新增") || desk.can_click("修改"))) {
                SCOPED_TRACE(item.window.toStdString());
                const auto cycle = table.find(item.window);
                if (cycle == table.end()) {
                    lacking << item.window;
                } else {
                    for (const bool by_key : {true, false}) {
                        const QString name = QString("记录%1%2").arg(walked.size()).arg(by_key ? "甲" : "乙");
                        cycle->second.choose(name);
                        if (cycle->second.command)
                            desk.click(cycle->second.command);
                        if (cycle->second.command == QString("新增") || cycle->second.command == QString("修改")) {
                            const QString at = desk.focused();
                            EXPECT_TRUE(at.contains('.') && !desk.grid(at.section('.', 0, 0)).is_read_only())
                                << name.toStdString() << " new at " << at.toStdString();
                        }
                        cycle->second.fill(name);
                        if (by_key) {
                            EXPECT_TRUE(desk.focused().contains('.')) << desk.focused().toStdString();
                            desk.press(Qt::Key_S, Qt::ControlModifier);
                        } else {
                            desk.click("保存");
                        }
                        // Some say that it worked.
                        if (const QString told = desk.read_box(); !told.isEmpty() && !told.startsWith("保存成功")) {
                            ADD_FAILURE() << name.toStdString() << " not saved: " << told.toStdString();
                            break;
                        }
                        EXPECT_FALSE(dynamic_cast<wroot_sheet&>(*desk.window()).holds_changes()) << name.toStdString();
                        // A form that the save leaves open keeps him in it; else he is on the list or the first
                        // stop.
                        const QString at = desk.focused();
                        if (at.contains('.') && !desk.grid(at.section('.', 0, 0)).is_read_only() &&
                            at.section('.', 0, 0) != cycle->second.list)
                            continue;
                        if (cycle->second.list) {
                            EXPECT_EQ(at.section('.', 0, 0), cycle->second.list) << name.toStdString();
                            EXPECT_EQ(desk.shown(cycle->second.list, cycle->second.column), name);
                        } else {
                            const QWidget* focus = QApplication::focusWidget();
                            QWidget* first = layout_widgets::first_stop(*desk.window());
                            EXPECT_TRUE(first && focus && (focus == first || first->isAncestorOf(focus)))
                                << name.toStdString() << " at " << at.toStdString();
                        }
                    }
                }
            }
            while (desk.window_class() != "w_frame") {
                desk.run([this] { desk.window()->close_with(null); });
                // What a save refused left is dropped.
                if (const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    desk.answer(box->text(), Answer::no);
            }
        }
    EXPECT_EQ(lacking.join(' '), "");
}

} // namespace
