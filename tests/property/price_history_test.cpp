#include "support/office/sales_office.h"

#include <QSet>

namespace {

class PriceHistory : public SalesOffice {
protected:
    PriceHistory() {
        // A is to go from 7000 to 7100 a square metre; B's new price differs by a cent, but not its total.
        change(1,
               {{"fdn_xsmj", 80}, {"fdn_djdj", 7000}, {"fdn_djzj", 560000}, {"fdn_mjdj", 7100}, {"fdn_mjzj", 568000}});
        change(2, {{"fdn_xsmj", 80},
                   {"fdn_djdj", 7000},
                   {"fdn_djzj", 560000},
                   {"fdn_mjdj", 7000.01_d},
                   {"fdn_mjzj", 560000}});
        add_sale(add_customer(), unit(6));
    }

    static void change(int number, const Fields& fields) {
        sqlca.update("tb_zl_fczlb", fields, "fds_fcbm = ?"_sql(unit(number)));
    }

    static QString stored(int number, const char* column) {
        return sqlca.value("select {} from tb_zl_fczlb where fds_fcbm = ?"_sql(Sql::column(column), unit(number)))
            .text();
    }

    // The rows written since the last call: room, then area, unit price and total before → after, of the unit and of
    // its annex, and who made the change.
    QStringList new_rows() {
        QStringList rows;
        for (const Record& row : sqlca.rows(R"(
                 select h.fds_djbm, u.fds_fjh, h.fdn_ydjmj, h.fdn_djmj, h.fdn_mjydj, h.fdn_mjdj, h.fdn_mjyzj, h.fdn_mjzj,
                        h.fdn_yfsdjmj, h.fdn_fsdjmj, h.fdn_fsydj, h.fdn_fsdj, h.fdn_fsyzj, h.fdn_fszj, h.fds_czybm
                 from tb_zl_jgjlb h join tb_zl_fczlb u on u.fds_fcbm = h.fds_fcbm
                 order by h.fds_djbm
             )"_sql)) {
            if (seen_.contains(row["fds_djbm"].text()))
                continue;
            seen_.insert(row["fds_djbm"].text());
            const auto change = [&](const char* before, const char* after) {
                return row[before].text() + "→" + row[after].text();
            };
            rows << QStringList{row["fds_djbm"].text().right(3) + " " + row["fds_fjh"].text() + ":",
                                change("fdn_ydjmj", "fdn_djmj"),
                                change("fdn_mjydj", "fdn_mjdj"),
                                change("fdn_mjyzj", "fdn_mjzj"),
                                "|",
                                change("fdn_yfsdjmj", "fdn_fsdjmj"),
                                change("fdn_fsydj", "fdn_fsdj"),
                                change("fdn_fsyzj", "fdn_fszj"),
                                row["fds_czybm"].text()}
                        .join(' ');
        }
        return rows;
    }

    void put_in_force() {
        desk.open("w_zl_fcjg");
        desk.select("tv_1", {"滨江花园", "1号楼"});
        desk.click("生效");
        desk.answer("你确定要生效房产价格吗？", Answer::yes);
        desk.close();
    }

    void in_the_register(int row, const QString& column, const QString& typed) {
        desk.open("w_zl_fcwh");
        desk.select("tv_1", {"滨江花园", "1号楼"});
        desk.click("修改");
        desk.select("dw_1", row, column);
        desk.fill("dw_1", {{column, typed}});
        desk.click("保存");
        desk.close();
    }

    void in_the_settlement(int row, const std::function<void()>& action) {
        desk.open("w_kh_cqmjjs");
        desk.select("tv_1", {"所有项目", "滨江花园", "住宅", "1号楼"});
        desk.click("修改");
        desk.select("dw_1", row);
        action();
        desk.close();
    }

private:
    QSet<QString> seen_;
};

// Every saved change of a price in force, whichever window saves it, and nothing else.
DB_TEST_F(PriceHistory, every_saved_change_of_a_price_in_force_writes_one_row_of_history) {
    struct Case {
        const char* what;
        std::function<void()> action;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {"生效 puts A in force, and leaves B, whose total is the same",
         [&] {
             put_in_force();
             EXPECT_EQ(stored(2, "fdn_djdj"), "7000");
         },
         {"001 1-101: 80→80 7000→7100 560000→568000 | 0→0 0→0 0→0 00000000"}},
        {"a second 生效 finds nothing to put in force", [&] { put_in_force(); }, {}},
        {"房号生成 keeps away from a building with prices in force",
         [&] {
             sqlca.insert("tb_zl_fhgzb", {{"fds_gzmc", "标准"},
                                          {"fds_gzxh", "001"},
                                          {"fds_fcdl", "1"},
                                          {"fds_dljg", "-"},
                                          {"fds_fclc", "1-4"},
                                          {"fds_fcfh", "01-02"},
                                          {"fdb_pxbs", 1}});
             desk.open("w_zl_fhsc", project);
             desk.fill("ddlb_1", "1号楼");
             desk.fill("ddlb_2", "住宅");
             desk.click("房号生成");
             desk.see("在同一种物业类型下，如果有已经生效的价格定义则不能重新生成房号!");
             desk.click("退出");
         },
         {}},
        {"the register: a net area reprices the unit at its price a square metre",
         [&] { in_the_register(3, "fdn_tnmj", "90"); },
         {"001 1-201: 100→110 10500→10500 1050000→1155000 | 0→0 0→0 0→0 00000000"}},
        {"the register: an annex area alone, the annex having no price",
         [&] {
             in_the_register(5, "fdn_fsmj", "8");
             EXPECT_EQ(stored(5, "fdn_fsmj"), "8");
         },
         {}},
        {"the title's area settlement: a shared area reprices the unit",
         [&] {
             in_the_settlement(4, [&] {
                 desk.fill("dw_1", {{"fdn_gtmj", "25"}});
                 desk.click("保存");
             });
         },
         {"001 1-202: 120→121 10500→10500 1260000→1270500 | 0→0 0→0 0→0 00000000"}},
        {"the title's area settlement: the title area alone",
         [&] {
             in_the_settlement(6, [&] { desk.click("单独结算"); });
             EXPECT_EQ(stored(6, "fdn_cqmj"), "120");
         },
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.action();
        EXPECT_EQ(new_rows(), each.rows);
    }
    expect_invariants();
}

} // namespace
