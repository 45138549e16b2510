#include "finance/cashier/receipts.h"
#include "framework/parameters.h"
#include "framework/report_list.h"
#include "functions/rights.h"
#include "functions/server.h"
#include "support/desk/pdf.h"
#include "support/office/sales_office.h"
#include "system/reports/catalogue.h"

namespace {

class Catalogue : public SalesOffice {
protected:
    // The way the operator gets there: the arrears reports from the menu, the others from the list of their category.
    void open(const QString& code, const QString& category) {
        if (report_window(code) == "w_report_qkcs")
            return desk.run([code] { open_report(code); });
        desk.open("w_rept_bbll", ReportListRequest{.category = category});
        desk.select("dw_1", desk.grid("dw_1").find("fds_bbbm", code).number());
        desk.click("浏览");
    }

    // A report that insists on a project gets one.
    void refresh() {
        desk.click("刷新");
        if (desk.read_box().contains("项目")) {
            desk.fill(project_list(), "滨江花园");
            desk.click("刷新");
        }
    }

    QString project_list() const {
        for (const auto* list : desk.window()->findChildren<QComboBox*>())
            if (list->findText("滨江花园") >= 0)
                return list->objectName();
        return {};
    }

    // Every value of every row, in the order listed.
    QStringList listed() const {
        const DataWindow& shown = desk.grid("dw_1");
        QStringList rows;
        for (int i = 1; i <= shown.row_count(); ++i) {
            QStringList values;
            for (const ColumnDef& column : shown.definition().columns)
                values << shown.row(i)[column.name].text();
            rows << values.join('|');
        }
        return rows;
    }
};

// Each report of each list, as the salesperson who holds them all: one taken away at another desk while its list is
// open is refused at 浏览, as a module is at its menu item; given back, it opens again from the same list.
DB_TEST_F(Catalogue, a_report_taken_away_while_its_list_is_open_is_refused) {
    for (const QString& report : sqlca.texts("select fds_bbbm from tb_gy_bbmc"_sql))
        sqlca.insert("tb_gy_bbqxb",
                     {{"fds_bm", salesperson + report}, {"fds_czybm", salesperson}, {"fds_bbbm", report}});
    sit_down(salesperson);
    int walked = 0;
    for (const Record& report : sqlca.rows("select fds_bbbm, fds_flmc from tb_gy_bbmc order by fds_bbbm"_sql)) {
        const QString code = report["fds_bbbm"].text();
        if (report_window(code).isEmpty() || report_window(code) == "w_report_qkcs")
            continue;
        SCOPED_TRACE(code.toStdString());
        ++walked;
        desk.open("w_rept_bbll", ReportListRequest{.category = report["fds_flmc"].text()});
        desk.select("dw_1", desk.grid("dw_1").find("fds_bbbm", code).number());
        const Sql grant = "fds_czybm = ? and fds_bbbm = ?"_sql(salesperson, code);
        sqlca.execute("delete from tb_gy_bbqxb where {}"_sql(grant));
        desk.click("浏览");
        EXPECT_EQ(desk.read_box(), no_right_text);
        EXPECT_EQ(desk.window_class(), "w_rept_bbll");
        sqlca.insert("tb_gy_bbqxb", {{"fds_bm", salesperson + code}, {"fds_czybm", salesperson}, {"fds_bbbm", code}});
        desk.click("浏览");
        EXPECT_EQ(desk.window_class(), report_window(code));
        while (desk.window())
            desk.close();
    }
    EXPECT_GT(walked, 40);
}

DB_TEST_F(Catalogue, every_report_opens_refreshes_and_prints) {
    const QString customer = add_customer();
    add_reservation(add_customer("李四"), unit(2));
    add_receipt(add_sale(customer, unit(1)), 300000);

    const auto reports = sqlca.rows("select * from tb_gy_bbmc order by fds_bbbm"_sql);
    ASSERT_FALSE(reports.empty());
    for (const Record& report : reports) {
        const QString code = report["fds_bbbm"].text();
        SCOPED_TRACE((code + ' ' + report["fds_bbmc"].text()).toStdString());
        EXPECT_TRUE(has_definition(report["fds_sjck"].text()));
        EXPECT_THAT(
            (QStringList{"资料管理", "销售管理", "财务管理", "综合报表", "领导查询", "图表分析", unlisted_reports, ""}),
            testing::Contains(report["fds_flmc"].text()));

        open(code, report["fds_flmc"].text());
        ASSERT_EQ(desk.window_class(), report_window(code));
        refresh();

        const qsizetype before = desk.printed().size();
        desk.click("打印");
        desk.click("确定");
        ASSERT_EQ(desk.printed().size(), before + 1);
        EXPECT_FALSE(Pdf(desk.printed().back()).text().isEmpty());
        while (desk.window())
            desk.close();
    }
}

// Two of each on one day: sales of each type, receipts and a receipt with its refund, reservations, refunds, unit
// changes and resales. Each report lists them in one order, however the database happens to read its tables: SQLite
// reads them backwards, and the server groups by sorting or by hashing, and reads through its indexes.
DB_TEST_F(Catalogue, every_report_lists_its_rows_in_one_order) {
    const QDate today = f_getsysdate();
    std::vector<QString> sales;
    const QString types[] = {sale_type::contracted, sale_type::booked, sale_type::ordered, sale_type::contracted};
    const QString modes[] = {purchase_mode::lump_sum, purchase_mode::mortgage, purchase_mode::instalments};
    for (int i = 1; i <= 8; ++i)
        sales.push_back(
            add_sale(add_customer(i % 2 ? "张三" : "李四"), unit(i), {.type = types[i % 4], .mode = modes[i % 3]}));
    // Units of more types, one of each sold by another salesperson.
    const QString other = sample::add_operator("XS02", "刘洋", {}, {{"fdb_xsy", 1}});
    for (const QString name : {"C户型", "D户型", "E户型"}) {
        const sample::UnitType type = sample::add_unit_type(project, {name, 90, "001002"});
        const int place = name.front().unicode() - 'A' + 1;
        add_sale(sample::add_customer(project, other, "赵六"),
                 sample::add_unit(building, type, {.floor = 5, .place = place, .unit_price = 10000}));
        sample::add_unit(building, type, {.floor = 6, .place = place, .unit_price = 10000});
    }
    for (const QString& sale : sales)
        add_receipt(sale, 10000);
    refund_receipt(add_receipt(sales[0], 5000), {.day = today});
    refund_receipt(add_receipt(sales[1], 5000), {.day = today});
    add_reservation(add_customer("王五"));
    add_reservation(add_customer("王五"));
    const char* const kinds[] = {change_kind::refund, change_kind::unit_change, change_kind::resale};
    for (int i = 2; i < 8; ++i)
        sqlca.execute(R"(
            insert into tb_xs_thfjlb (fds_xsdjh, fds_lx, fdd_thfrq, fds_fcbm, fds_xmbm, fdn_tffj, fds_hhfcbm)
            select fds_xsdjh, ?, ?, fds_fcbm, fds_xmbm, 0, '' from tb_xs_xsdjb where fds_xsdjh = ?
        )"_sql(kinds[i / 2 - 1], today, sales[i]));
    // Two rival estates of one name in one region, as an earlier build could store them and its upgrade keeps them,
    // and two media of one type under one number.
    for (const QString code : {"00100101", "00100102"}) {
        sqlca.insert("tb_fz_lpxxb", {{"fds_lpxxbm", code},
                                     {"fds_lpqybm", "001"},
                                     {"fds_lpmc", "金色家园"},
                                     {"fds_lpdz", "路" + code},
                                     {"fdb_scbs", 0},
                                     {"fds_cfbm", code == "00100102" ? code : ""}});
        sqlca.insert("tb_gg_mtda",
                     {{"fds_mtbm", code}, {"fds_mtbh", "M01"}, {"fds_mtlx", "001"}, {"fds_mtmc", "晚报" + code}});
    }

    // Each other way to read, as the statements that take it up and those that drop it again.
    struct Way {
        QStringList take, drop;
    };
    const std::vector<Way> ways =
        engine() == Engine::sqlite
            ? std::vector<Way>{{{"pragma reverse_unordered_selects = 1"}, {"pragma reverse_unordered_selects = 0"}}}
            : std::vector<Way>{{{"set enable_hashagg = off"}, {"reset enable_hashagg"}},
                               {{"set enable_sort = off", "set enable_seqscan = off"},
                                {"reset enable_sort", "reset enable_seqscan"}}};
    const auto run = [](const QStringList& statements) {
        for (const QString& statement : statements)
            sqlca.execute(Sql::from_source(statement));
    };
    for (const Record& report : sqlca.rows("select * from tb_gy_bbmc order by fds_bbbm"_sql)) {
        const QString code = report["fds_bbbm"].text();
        SCOPED_TRACE((code + ' ' + report["fds_bbmc"].text()).toStdString());
        open(code, report["fds_flmc"].text());
        refresh();
        const QStringList first = listed();
        for (const Way& way : ways) {
            run(way.take);
            desk.click("刷新");
            run(way.drop);
            EXPECT_EQ(listed(), first) << way.take.join("; ").toStdString();
        }
        while (desk.window())
            desk.close();
    }
}

// A window's 报表 button lists one category only.
DB_TEST_F(Catalogue, the_reports_of_a_window_share_their_category) {
    for (const Record& window : sqlca.rows(R"(
        select fds_scmk, count(distinct fds_flmc) as categories from tb_gy_bbmc where fds_scmk <> '' group by fds_scmk
    )"_sql))
        EXPECT_EQ(window["categories"], 1) << window["fds_scmk"].text().toStdString();
}

} // namespace
