#include "functions/rights.h"
#include "functions/server.h"
#include "journeys/own_records.h"
#include "platform/core/text.h"
#include "platform/files/file.h"
#include "platform/files/table.h"
#include "system/reports/catalogue.h"

namespace {

DB_TEST_F(OwnRecords, a_salesperson_limited_to_his_own_records_finds_no_one_elses_buyer_anywhere) {
    struct Door {
        QString name;
        // Opens it and returns what it shows.
        std::function<QString()> shows;
        // What it must show of his: his buyer, unless it names no buyer.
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
    // The receipts of a kind on one of the sheets that list them, with the one picked below the list.
    const auto receipts = [this](const QString& window, const QString& kind) {
        return [=, this] {
            desk.open(window);
            desk.click(kind);
            desk.click("查找");
            return shown("dw_1") + '|' + shown("dw_2");
        };
    };
    // What a sheet shows, then what its button writes to a file; the vouchers go without accounts.
    const auto exported = [this](const std::function<QString()>& shows, const QString& button, const QString& file,
                                 const QString& done, bool vouchers = false) {
        return [=, this] {
            const QString texts = shows();
            desk.will_choose_file(desk.file(file));
            desk.click(button);
            if (vouchers)
                desk.answer("有些款项没有设置科目,导致生成的对应的凭证中没有科目，\r\n在导入时可能会出错，你确定吗?",
                            Answer::yes);
            desk.see(done);
            QStringList cells;
            if (file.endsWith(".xls"))
                for (const Values& row : read_workbook(desk.file(file)))
                    for (const Value& cell : row)
                        cells << cell.text();
            else
                cells << from_gb18030(read_file(desk.file(file)));
            return texts + '|' + cells.join('|');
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
        {"收据管理 预约", receipts("w_cw_sjgl", "预约")},
        {"收据管理 销售", receipts("w_cw_sjgl", "销售")},
        {"收据管理 入会", receipts("w_cw_sjgl", "入会")},
        {"收据管理 导出", exported(receipts("w_cw_sjgl", "销售"), "导出", "receipts.txt", "文件导出完毕！"),
         "\t李四\t"},
        {"生日提醒",
         [this] {
             desk.open("w_kh_srtx");
             return shown("dw_1");
         }},
        {"用友凭证导出 客户查找",
         exported(
             [this] {
                 desk.open("w_cw_yycwjk");
                 desk.click("客户导出");
                 desk.click("查找");
                 return shown("dw_1");
             },
             "档案导出", "customers.txt", "导出成功！"),
         "\t李四\t"},
        {"金蝶凭证导出",
         exported(
             [this] {
                 desk.open("w_cw_jdcwjk");
                 desk.click("查找");
                 desk.fill("uo_7", "1");
                 desk.fill("uo_8", "1");
                 return shown("dw_1") + '|' + shown("dw_2");
             },
             "凭证导出", "vouchers.xls", "导出成功！", true),
         "K1-102",
         {"张三", "王五", "K1-101"}},
        {"用友凭证导出", exported(receipts("w_cw_yycwjk", "销售"), "凭证导出", "vouchers.txt", "导出成功！", true),
         "李四 1-102 首期款"},
    };
    // The lists of the sales to change, and of each kind of change made.
    for (const QString window : {"w_xs_tfcl", "w_xs_hfcl", "w_xs_ecjy"}) {
        doors.push_back({window, list(window, "cb_3", "dw_1")});
        doors.push_back({window + " 记录", list(window, "cb_1", "dw_2")});
    }
    // What a report that names no buyer shows of his: what the office has, where it lists no deal; the group that
    // holds his sale, where it counts or sums the whole of his projects; his unit, where it lists his sales by their
    // units; his membership's receipt, where it lists receipts. The commissions and the salesmen's performance, in its
    // chart as in its table, are his alone.
    const QString month = f_getsysdate().toString("yyyy-MM");
    const std::map<QString, QString> shown_of_his{
        {"000001", "滨江花园"}, {"000003", "1-102"},    {"000005", "1-102"},    {"000006", "1-102"},
        {"000014", "入会"},     {"000015", "入会"},     {"000016", "开盘广告"}, {"000017", "江景苑"},
        {"000018", "晚报"},     {"000019", "开盘活动"}, {"000040", month},      {"000041", month},
        {"000042", "B户型"},    {"000043", "按揭"},     {"000045", "签约"},     {"000046", "首期款"},
        {"000048", "周明"},     {"000050", "滨江花园"}, {"000051", "B户型"},    {"000052", "周明"},
        {"000053", "按揭"},     {"000055", "滨江花园"}, {"000056", "B户型"},    {"000057", "滨江花园"},
        {"000058", "首期款"},   {"000059", "1-102"},    {"000061", "1-102"},    {"000062", "周明"},
        {"000063", "滨江花园"}, {"000064", "滨江花园"}, {"000065", "B户型"},    {"000066", "1|2|220.00"}};
    for (const Record& report : sqlca.rows("select fds_bbbm, fds_bbmc from tb_gy_bbmc order by fds_bbbm"_sql)) {
        const QString code = report["fds_bbbm"].text();
        if (report_window(code).isEmpty())
            continue;
        Door door{code + ' ' + report["fds_bbmc"].text(), [this, code] {
                      desk.run([code] { open_report(code); });
                      refresh();
                      return shown("dw_1");
                  }};
        if (const auto shown = shown_of_his.find(code); shown != shown_of_his.end())
            door.seen = shown->second;
        if (code == "000048" || code == "000052" || (code >= "000058" && code <= "000062"))
            door.hidden << "王芳";
        doors.push_back(door);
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
