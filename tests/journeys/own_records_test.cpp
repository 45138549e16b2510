#include "framework/parameters.h"
#include "functions/server.h"
#include "support/office/sales_office.h"
#include "system/reports/catalogue.h"

namespace {

// 查看本人资料: a salesperson so limited reads, wherever sales and their buyers are listed, printed or exported, his
// own and nobody else's.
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
        // 李四 is his.
        const QString buyer = add_customer("李四", {{"fds_ywy", limited}});
        const QString his = add_sale(buyer, unit(2), {.more = {{"fds_xsybm", limited}}});
        add_receipt(his, 100000);
        // He bought 1-401 of XS01 as well.
        add_sale(buyer, unit(7), {.more = {{"fds_xsybm", salesperson}, {"fds_czybm", salesperson}}});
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
        std::function<void()> find;
        QString grid;
        // Whether the door lists single buyers, so that his own must be there.
        bool lists_buyers = true;
        // What it must not show.
        QString hidden = "张三";
    };
    std::vector<Door> doors{
        {"短信 欠款客户",
         [&] {
             desk.open("w_dx_khcz");
             desk.fill("dw_2", {{"fds_xmbm", "滨江花园"}});
             desk.click("查找");
         },
         "dw_1"},
        {"短信 住户",
         [&] {
             desk.open("w_dx_khcz2");
             desk.fill("dw_2", {{"fds_xmbm", "滨江花园"}});
             desk.click("查找");
         },
         "dw_1"},
        {"物业数据接口 客户资料导出",
         [&] {
             desk.open("w_xt_slsjdc");
             desk.turn_to("客户资料导出");
             desk.click("查询");
         },
         "dw_2"},
        {"财务收款",
         [&] {
             desk.open("w_cw_cwsk");
             desk.click("销售");
             desk.click("查找");
         },
         "dw_1"},
        {"财务收款 相关交易",
         [&] {
             desk.open("w_cw_cwsk");
             desk.click("销售");
             desk.click("查找");
         },
         "dw_3", false, "1-401"},
        {"财务收款 入会",
         [&] {
             desk.open("w_cw_cwsk");
             desk.click("入会");
             desk.click("查找");
         },
         "dw_1"},
    };
    for (const Record& report : sqlca.rows("select fds_bbbm, fds_bbmc from tb_gy_bbmc order by fds_bbbm"_sql)) {
        const QString code = report["fds_bbbm"].text();
        if (!report_window(code).isEmpty())
            doors.push_back({code + ' ' + report["fds_bbmc"].text(),
                             [this, code] {
                                 desk.run([code] { open_report(code); });
                                 refresh();
                             },
                             "dw_1", false});
    }

    for (const Door& door : doors) {
        SCOPED_TRACE(door.name.toStdString());
        door.find();
        const QString texts = shown(door.grid);
        EXPECT_FALSE(texts.contains(door.hidden));
        if (door.lists_buyers)
            EXPECT_TRUE(texts.contains("李四"));
        while (desk.window())
            desk.close();
    }
}

} // namespace
