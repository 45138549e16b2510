// Each window of the menus, walked by a salesperson limited to his own records who holds every module and every
// report: what a window added later shows is looked at without anyone remembering it.

#include "functions/server.h"
#include "journeys/beside_page.h"
#include "journeys/own_records.h"
#include "platform/db/schema.h"
#include "sales/chart/chart_canvas.h"
#include "shell/frame/modules.h"
#include "support/desk/walk.h"
#include "system/reports/catalogue.h"

namespace {

class WalkOfTheMenus : public OwnRecords {
protected:
    WalkOfTheMenus() {
        grant_every_module();
        for (const QString& report : sqlca.texts("select fds_bbbm from tb_gy_bbmc"_sql))
            sqlca.insert("tb_gy_bbqxb", {{"fds_bm", limited + report}, {"fds_czybm", limited}, {"fds_bbbm", report}});
        add_what_names_buyers();
        sit_down(limited);
        show_what_is_written_as_shown();
        // The frame, which shows the operations of the sheet in front and takes the keys that they bind.
        desk.open("w_frame");
        while (desk.window_class() != "w_frame")
            desk.close();
    }

    // Beside what the fixture has: telephones at the office and at home, a text message to each buyer by his
    // salesperson, sent and waiting, an invoice beside each receipt, and a questionnaire that the customers answered
    // with an event that some came to.
    void add_what_names_buyers() const {
        int message = 0;
        for (const Record& buyer : sqlca.rows("select fds_khbm, fds_ywy, fds_sjhm, fds_khmc from tb_kh_khzlb"_sql)) {
            const QString code = buyer["fds_khbm"].text();
            sqlca.update("tb_kh_khzlb", {{"fds_bgdh", "0999-6" + code}, {"fds_zzdh", "0999-8" + code}},
                         "fds_khbm = ?"_sql(code));
            for (const char* box : {"tb_dx_yfxx", "tb_dx_dfxx"})
                sqlca.insert(box, {{"fdv_dfxxid", ++message},
                                   {"fdv_sjhm", buyer["fds_sjhm"]},
                                   {"fdv_dxnr", buyer["fds_khmc"].text() + "先生：您的房款已到期。"},
                                   {"fdd_tjsj", get_datetime()},
                                   {"fdd_kssj", get_datetime()},
                                   {"fdd_fssj", get_datetime()},
                                   {"fds_czybm", buyer["fds_ywy"]}});
        }
        for (const QString& deal : sqlca.texts("select distinct fds_djbh from tb_cw_skzd"_sql))
            add_receipt(deal, 100, {.more = {{"fds_lx", bill_type::invoice}}});
        // Under a name that the tree tells from the fixture's own event.
        sample::add_questionnaire_and_event(project, f_getsysdate(), "样板房开放");
    }

    // The names, ID numbers and telephone numbers of the buyers of the other salesperson, and of those of nobody.
    QStringList others() const {
        QStringList texts;
        for (const Record& buyer :
             sqlca.rows(R"(select fds_khmc, fds_zjh, fds_lxdh, fds_sjhm, fds_bgdh, fds_zzdh from tb_kh_khzlb
                           where fds_ywy <> ? or fds_ywy is null)"_sql(limited)))
            for (const Value& text : buyer.values())
                if (!text.text().isEmpty())
                    texts << text.text();
        return texts;
    }

    // What the program writes as it shows: a chart's layout made the first time that it is drawn, a form's template and
    // the operator's limits provided the first time that they are asked for, and a sale's contract and the numbers of
    // its documents given as they are issued. Those tables gain rows that it adds, and keep those they had.
    static const inline std::map<QString, QStringList> written_as_shown{
        {"tb_xs_xkb", {}},
        {"tb_gy_tdyz", {}},
        {"tb_xs_zkkzb", {}},
        {"tb_xs_htb", {}},
        {"tb_xs_htmb", {}},
        {"tb_xs_xsdjb", {"fds_xdbh", "fdd_xdrq", "fds_ddbh", "fdd_ddrq", "fds_xgczy", "fdd_xgsj"}}};

    // Every row of every table, to tell what the walk changed, but for the columns written as shown.
    static std::map<QString, QStringList> contents() {
        std::map<QString, QStringList> tables;
        for (const SchemaTable& table : Schema::instance().tables()) {
            const auto written = written_as_shown.find(table.name);
            QStringList& rows = tables[table.name];
            for (const Record& row : sqlca.rows("select * from {}"_sql(Sql::table(table.name)))) {
                QStringList cells;
                for (const SchemaColumn& column : table.columns)
                    if (written == written_as_shown.end() || !written->second.contains(column.name))
                        cells << row[column.name].text();
                rows << cells.join('|');
            }
            rows.sort();
        }
        return tables;
    }

    // A window lists deals or buyers where a view of it shows a buyer's name or a sale, as stored: not a unit with its
    // sale, nor a record being entered, nor a contract's template, which names the fields that a contract fills in.
    static bool lists_deals_or_buyers(const Window& window) {
        static const QRegularExpression of_units(R"(\bfrom tb_zl_fczlb\b)");
        return window.class_name() != "w_xt_htmbwh" &&
               std::ranges::any_of(window.findChildren<QWidget*>(), [&](const QWidget* widget) {
                   const auto* view = dynamic_cast<const DataWindow*>(widget);
                   return view && Window::of(view) == &window && view->isVisible() &&
                          (view->has_column("fds_khmc") ||
                           (view->has_column("fds_xsdjh") && !view->definition().select.contains(of_units))) &&
                          (view->definition().style != Style::form ||
                           std::ranges::any_of(view->rows(), [](const DataRow row) { return !row.is_new(); }));
               });
    }

    // The classes of the reports that the menu's lists hold and that no item of a menu opens by itself, once for each.
    static QStringList listed_reports(const ModuleMenu& menu) {
        QStringList opened_by_items, classes;
        for (const ModuleMenu& any : module_menus())
            for (const MenuItem& item : any.items)
                if (!item.module.isEmpty())
                    opened_by_items << item.reports;
        for (const MenuItem& item : menu.items) {
            if (!item.module.isEmpty())
                continue;
            for (const QString& code :
                 sqlca.texts("select fds_bbbm from tb_gy_bbmc where fds_flmc = ?"_sql(item.reports)))
                if (!report_window(code).isEmpty() && !opened_by_items.contains(code))
                    classes << report_window(code);
        }
        return classes;
    }

    // Walks each window of the menu, and every report of its lists, and fails where another salesperson's buyer is
    // seen, where fewer windows open than it holds, where his own buyer should be seen and is not, and where the walk
    // changed data.
    void walk_menu(const QString& caption, bool lists_deals) {
        const std::map<QString, QStringList> before = contents();
        const auto found =
            std::ranges::find(module_menus(), caption, [](const ModuleMenu& menu) { return plain(menu.text); });
        ASSERT_NE(found, module_menus().end());
        // What refuses him whatever his rights.
        const std::map<QString, QString> refusing{{"w_init", "超级用户才能使用数据初始化！"}};
        const QString his_buyer = "李四";
        Walk walk(desk);
        walk.watch_for(others() << his_buyer);
        // Of his, the sale of 1-102 has all the papers: a contract, a loan, receipts and a title.
        walk.print_on_own(his_buyer, "1-102", lists_deals_or_buyers);
        // The chart prints the building chosen, and asks for one until there is.
        walk.allow_refusals({"请先选择大楼！"});
        // Each buyer's row, the cell of 1-101 that the other salesperson sold, and of 1-302 that both buyers want.
        walk.open_rows_showing(sqlca.texts("select fds_khmc from tb_kh_khzlb order by fds_khbm"_sql) +
                               QStringList{"1-101\n", "1-302\n"});
        // The chart paints its cells.
        walk.read_also([](const QWidget& widget) {
            QStringList texts;
            if (const auto* chart = dynamic_cast<const ChartCanvas*>(&widget); chart && chart->chart()) {
                texts << chart->title() << chart->legend();
                for (int spot = 0; spot < std::ssize(chart->chart()->cells); ++spot)
                    texts << chart->text_at(spot);
            }
            return texts;
        });
        walk.click_also([](QWidget& widget) {
            std::vector<Walk::Spot> spots;
            if (auto* chart = dynamic_cast<ChartCanvas*>(&widget); chart && chart->chart())
                for (int spot = 0; spot < std::ssize(chart->chart()->cells); ++spot)
                    spots.push_back({chart->text_at(spot), chart->viewport(), chart->rect_of(spot).center()});
            return spots;
        });
        int items = 0;
        QStringList unopened;
        for (const MenuItem& item : found->items) {
            if (!has_window_class(item.window))
                continue;
            ++items;
            desk.run([&] { open_item(item); });
            const QString refused = desk.read_box();
            if (desk.window_class() != item.window) {
                if (!refusing.contains(item.window) || refusing.at(item.window) != refused)
                    unopened << item.window + ": " + refused;
                continue;
            }
            walk.walk_front(caption + " > " + desk.window()->traits().title);
            while (desk.window_class() != "w_frame")
                desk.close();
        }
        EXPECT_GT(items, 0);
        EXPECT_EQ(unopened.join('\n'), "");
        // Reports of one class differ in what they show.
        const QStringList reports = listed_reports(*found);
        for (const QString& report : QSet(reports.begin(), reports.end()))
            EXPECT_GE(walk.walked().filter(QRegularExpression('^' + report + ' ')).size(), reports.count(report))
                << report.toStdString();

        QStringList theirs;
        bool his_seen = false;
        for (const Walk::Sighting& seen : walk.seen()) {
            if (seen.watched == his_buyer)
                his_seen = true;
            else
                theirs << QString("%1: %2 in %3").arg(seen.where, seen.watched, seen.text.left(80));
        }
        EXPECT_EQ(theirs.join('\n'), "");
        EXPECT_TRUE(his_seen || !lists_deals) << his_buyer.toStdString() << " is seen nowhere";
        EXPECT_EQ(walk.lacking().join('\n'), "") << "these list deals or buyers and show none of his";
        QStringList changed;
        for (const auto& [table, rows] : contents()) {
            const QStringList& had = before.at(table);
            const auto written = written_as_shown.find(table);
            if (written != written_as_shown.end() && written->second.isEmpty() ? !std::ranges::includes(rows, had)
                                                                               : rows != had)
                changed << table;
        }
        EXPECT_EQ(changed.join(' '), "");
    }
};

// Each window of the menus, as a page of the frame, saves and its commit goes unanswered. Once the operator turns to
// another page he is told in that window that the save was kept, and sees it read again; a save in the other page is
// then stored once. A save in the window itself after another such doubt is told there alone. No window fails as it
// is read again.
DB_TEST_F(WalkOfTheMenus, a_save_in_doubt_is_settled_in_the_window_that_made_it) {
    const QString kept = "数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。";
    const auto besides = [] { return sqlca.value("select count(*) from tb_gy_bmb where fds_bmmc = '旁页'"_sql); };
    const auto save_in_doubt = [this] {
        desk.run(save_in_doubt_in_front);
        EXPECT_TRUE(sqlca.in_doubt());
    };
    int windows = 0, pages = 0;
    for (const ModuleMenu& menu : module_menus())
        for (const MenuItem& item : menu.items) {
            if (!has_window_class(item.window) || item.window == "w_init")
                continue;
            desk.run([&] { open_item(item); });
            desk.read_box();
            if (desk.window_class() != item.window) {
                while (desk.window_class() != "w_frame")
                    desk.close();
                continue;
            }
            SCOPED_TRACE(item.window.toStdString());
            ++windows;
            // A dialog keeps the other pages out of reach.
            if (!desk.window()->traits().modal) {
                ++pages;
                save_in_doubt();
                const Value before = besides();
                desk.open("w_beside_page");
                EXPECT_EQ(desk.read_box(), kept);
                desk.open("w_beside_page");
                desk.click("保存");
                EXPECT_EQ(desk.read_box(), "旁页保存成功！");
                EXPECT_EQ(besides(), before.integer() + 1);
                desk.run([&] { open_item(item); });
            }

            save_in_doubt();
            // Or whatever he does next there.
            if (desk.can_click("保存"))
                desk.click("保存");
            else
                desk.close();
            EXPECT_EQ(desk.read_box(), kept);
            EXPECT_EQ(desk.read_box(), "");
            EXPECT_FALSE(sqlca.in_doubt());
            while (desk.window_class() != "w_frame")
                desk.close();
        }
    EXPECT_GT(windows, 50);
    EXPECT_GT(pages, 30);
}

// 查看本人资料 ticked at another desk once he has logged in limits him from his next step on, in every window of the
// menus, as a right taken away there is refused at his next click.
DB_TEST_F(WalkOfTheMenus, a_limit_stored_since_the_login_holds_in_every_window) {
    const auto limit = [this](int on) { sqlca.update("tb_gy_czyb", {{"fdb_ckqx", on}}, "fds_czybm = ?"_sql(limited)); };
    limit(0);
    sit_down(limited);
    limit(1);
    for (const auto& [caption, lists_deals] : {std::pair{"资料管理", false},
                                               {"销售管理", true},
                                               {"客户管理", true},
                                               {"财务管理", true},
                                               {"辅助管理", true},
                                               {"统计报表", true},
                                               {"基础数据", false},
                                               {"系统管理", false}}) {
        SCOPED_TRACE(caption);
        walk_menu(caption, lists_deals);
    }
}

DB_TEST_F(WalkOfTheMenus, of_property) {
    walk_menu("资料管理", false);
}
DB_TEST_F(WalkOfTheMenus, of_sales) {
    walk_menu("销售管理", true);
}
DB_TEST_F(WalkOfTheMenus, of_customers) {
    walk_menu("客户管理", true);
}
DB_TEST_F(WalkOfTheMenus, of_finance) {
    walk_menu("财务管理", true);
}
DB_TEST_F(WalkOfTheMenus, of_auxiliary) {
    walk_menu("辅助管理", true);
}
DB_TEST_F(WalkOfTheMenus, of_reports) {
    walk_menu("统计报表", true);
}
DB_TEST_F(WalkOfTheMenus, of_basic_data) {
    walk_menu("基础数据", false);
}
DB_TEST_F(WalkOfTheMenus, of_system) {
    walk_menu("系统管理", false);
}

} // namespace
