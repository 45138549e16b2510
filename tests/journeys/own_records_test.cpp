#include "framework/parameters.h"
#include "functions/rights.h"
#include "functions/server.h"
#include "sales/chart/chart_canvas.h"
#include "support/office/sales_office.h"
#include "system/reports/catalogue.h"

#include <QMouseEvent>

namespace {

// 查看本人资料: a salesperson so limited reads, wherever deals and their buyers are listed, shown, printed or exported,
// his own and nobody else's.
class OwnRecords : public SalesOffice {
protected:
    OwnRecords() {
        limited = sample::add_operator("XS09", "周明", sample::rights_under({"02", "03", "04"}),
                                       {{"fdb_xsy", 1}, {"fdb_ckqx", 1}});
        sample::grant_project(limited, project);
        // 张三 is XS01's buyer, of a contract with a mortgage and a title, of a refund, a unit change and a resale.
        const QString others = add_customer("张三");
        const QString sale = add_sale(others, unit(1));
        add_receipt(sale, 100000);
        sqlca.insert("tb_kh_ajzlb", {{"fds_zlbm", sale + "1"},
                                     {"fds_xsdjh", sale},
                                     {"fdd_sqrq", f_getsysdate()},
                                     {"fdd_btrq", f_getsysdate()},
                                     {"fdb_scbs", 0}});
        sqlca.insert(
            "tb_kh_cqblb",
            {{"fds_xsdjh", sale}, {"fdd_bprq", f_getsysdate()}, {"fdd_blrq", f_getsysdate()}, {"fdb_scbs", 0}});
        const char* changes[] = {change_kind::refund, change_kind::unit_change, change_kind::resale};
        for (int i = 0; i < 3; ++i)
            sqlca.insert("tb_xs_thfjlb", {{"fds_xsdjh", add_sale(others, unit(3 + i))},
                                          {"fds_lx", QString(changes[i])},
                                          {"fdd_thfrq", f_getsysdate()},
                                          {"fds_xmbm", project},
                                          {"fds_fcbm", unit(3 + i)}});
        // 王五 bought 1-402 of XS01 in a sale whose state is neither live nor cancelled as this program writes them,
        // as an earlier one may have left it: it holds its unit all the same.
        const QString odd = add_sale(add_customer("王五"), unit(8));
        sqlca.update("tb_xs_xsdjb", {{"fds_xszt", "2"}}, "fds_xsdjh = ?"_sql(odd));
        // 李四 is his.
        const QString buyer = add_customer("李四", {{"fds_ywy", limited}});
        const QString his = add_sale(buyer, unit(2), {.more = {{"fds_xsybm", limited}}});
        add_receipt(his, 100000);
        // He bought 1-401 of XS01 as well.
        add_sale(buyer, unit(7), {.more = {{"fds_xsybm", salesperson}, {"fds_czybm", salesperson}}});
        // Each has a reservation by his salesperson, has come to the office and wants 1-302.
        for (const QString& customer : {others, buyer}) {
            add_reservation(customer);
            sample::add_visit(customer, f_getsysdate());
            sqlca.insert("tb_xs_lfyxmxb",
                         {{"fds_bm", customer + unit(6)}, {"fds_khbm", customer}, {"fds_fcbm", unit(6)}});
        }
        // The chart shows whose each unit is.
        sqlca.execute("update tb_xs_xkbxs set fdb_xsbz = 1 where fds_zdbm = 'fds_khmc'"_sql);
        // Both are members, entered by the other salesperson.
        for (const auto& [member, card] : {std::pair{others, "V001"}, std::pair{buyer, "V002"}})
            sqlca.insert("tb_kh_rhdjb", {{"fds_hybm", QString("B00000000") + card[3]},
                                         {"fds_khbm", member},
                                         {"fdn_hykh", QString(card)},
                                         {"fdd_rhrq", f_getsysdate()},
                                         {"fds_hyzt", "0"},
                                         {"fds_czybm", salesperson},
                                         {"fdb_scbs", 0}});
        // What both still owe falls due today.
        sqlca.execute("update tb_xs_fksjb set fdd_ysrq = ?"_sql(f_getsysdate()));
        sit_down(limited);
    }

    // Everything that the grid shows.
    QString shown(const QString& grid) const {
        QStringList texts;
        const DataWindow& list = desk.grid(grid);
        for (const DataRow row : list.rows())
            for (const ColumnDef& column : list.definition().columns)
                texts << row.shown(column.name);
        return texts.join('|');
    }

    // Every cell of 1号楼's chart, the top floor first.
    QString chart() {
        desk.open("w_xs_xkb");
        desk.fill("ddlb_3", "1号楼");
        const auto& canvas = desk.control<ChartCanvas>("dw_1");
        QStringList cells;
        for (int spot = 0; spot < std::ssize(canvas.chart()->cells); ++spot)
            cells << canvas.text_at(spot);
        return cells.join('|');
    }
    // An entry of the chart's menu on a room, with the right button as the operator takes it.
    void choose(const QString& room, const QString& entry) {
        chart();
        auto& canvas = desk.control<ChartCanvas>("dw_1");
        int spot = 0;
        while (!canvas.text_at(spot).startsWith(room + '\n'))
            ++spot;
        desk.run([&canvas, spot] {
            const QPoint at = canvas.rect_of(spot).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, canvas.viewport()->mapToGlobal(at), Qt::RightButton,
                              Qt::RightButton, {});
            QApplication::sendEvent(canvas.viewport(), &press);
        });
        desk.choose(entry);
    }

    // Refreshes a report, with the project where it asks for one.
    void refresh() {
        desk.click("刷新");
        if (desk.read_box().contains("项目")) {
            for (const auto* list : desk.window()->findChildren<QComboBox*>())
                if (list->findText("滨江花园") >= 0) {
                    desk.fill(list->objectName(), "滨江花园");
                    break;
                }
            desk.click("刷新");
        }
    }

    QString limited;
};

DB_TEST_F(OwnRecords, a_salesperson_limited_to_his_own_records_finds_no_one_elses_buyer_anywhere) {
    struct Door {
        QString name;
        // Opens it and returns what it shows.
        std::function<QString()> shows;
        // What it must show: his buyer where it lists single buyers, nothing where it need not.
        QString seen = "李四";
        QStringList hidden = {"张三", "王五"};
    };
    const auto list = [this](const QString& window, const QString& find, const QString& grid,
                             const QString& typed = {}) {
        return [=, this] {
            desk.open(window);
            if (!typed.isEmpty())
                desk.fill("uo_2", typed);
            desk.click(find);
            return shown(grid);
        };
    };
    const auto cashier = [this](const QString& kind, const QString& grid) {
        return [=, this] {
            desk.open("w_cw_cwsk");
            desk.click(kind);
            desk.click("查找");
            return shown(grid);
        };
    };
    const auto chosen_on = [this](const QString& room, const QString& entry, bool refused = false) {
        return [=, this] {
            choose(room, entry);
            return refused ? desk.read_box() : shown("dw_1");
        };
    };
    std::vector<Door> doors{
        {"销控查询", [this] { return chart(); }, "1-102\n李四", {"张三", "王五", "1-401\n李四"}},
        {"销控查询 本人的房产销售查看", chosen_on("1-102", "房产销售查看")},
        {"销控查询 他人的房产销售查看", chosen_on("1-101", "房产销售查看", true), no_right_text},
        {"销控查询 他人旧状态的房产销售查看", chosen_on("1-402", "房产销售查看", true), no_right_text},
        {"销控查询 意向客户查看", chosen_on("1-302", "意向客户查看")},
        {"销售登记", list("w_xs_xsdj", "查找", "dw_1")},
        {"预约登记", list("w_xs_yydj", "查找", "dw_6")},
        {"预约选择", list("w_xs_yydjxz", "查找", "dw_6")},
        {"产权办理", list("w_kh_cqbl", "查找", "dw_1")},
        {"客户管理", list("w_kh_khgl", "查找", "dw_1", "0000")},
        {"接待记录", list("w_xs_jdjl", "查找", "dw_4")},
        {"入会登记", list("w_kh_khrhdj", "查找", "dw_1", "0000")},
        {"客户查找",
         [this] {
             desk.open("w_kh_khcz", Sql());
             desk.fill("uo_2", "0000");
             desk.click("查找");
             return shown("dw_1");
         }},
        {"短信 欠款客户",
         [this] {
             desk.open("w_dx_khcz");
             desk.fill("dw_2", {{"fds_xmbm", "滨江花园"}});
             desk.click("查找");
             return shown("dw_1");
         }},
        {"短信 住户",
         [this] {
             desk.open("w_dx_khcz2");
             desk.fill("dw_2", {{"fds_xmbm", "滨江花园"}});
             desk.click("查找");
             return shown("dw_1");
         }},
        {"物业数据接口 客户资料导出",
         [this] {
             desk.open("w_xt_slsjdc");
             desk.turn_to("客户资料导出");
             desk.click("查询");
             return shown("dw_2");
         }},
        {"财务收款", cashier("销售", "dw_1")},
        {"财务收款 相关交易", cashier("销售", "dw_3"), "", {"张三", "王五", "1-401"}},
        {"财务收款 入会", cashier("入会", "dw_1")},
    };
    // The lists of the sales to change, and of each kind of change made.
    for (const QString& window : {"w_xs_tfcl", "w_xs_hfcl", "w_xs_ecjy"}) {
        doors.push_back({window, list(window, "cb_3", "dw_1")});
        doors.push_back({window + " 记录", list(window, "cb_1", "dw_2"), ""});
    }
    for (const Record& report : sqlca.rows("select fds_bbbm, fds_bbmc from tb_gy_bbmc order by fds_bbbm"_sql)) {
        const QString code = report["fds_bbbm"].text();
        if (!report_window(code).isEmpty())
            doors.push_back({code + ' ' + report["fds_bbmc"].text(),
                             [this, code] {
                                 desk.run([code] { open_report(code); });
                                 refresh();
                                 return shown("dw_1");
                             },
                             ""});
    }

    for (const Door& door : doors) {
        SCOPED_TRACE(door.name.toStdString());
        const QString texts = door.shows();
        for (const QString& hidden : door.hidden)
            EXPECT_FALSE(texts.contains(hidden)) << hidden.toStdString();
        EXPECT_TRUE(texts.contains(door.seen)) << door.seen.toStdString();
        while (desk.window())
            desk.close();
    }
}

} // namespace
