#include "framework/parameters.h"
#include "functions/rights.h"
#include "functions/transact.h"
#include "platform/db/watch.h"
#include "platform/files/table.h"
#include "platform/runtime/kept.h"
#include "platform/runtime/layout.h"
#include "platform/runtime/look.h"
#include "sales/chart/chart_canvas.h"
#include "sales/chart/chart_menus.h"
#include "sales/chart/stored_charts.h"
#include "support/desk/pdf.h"
#include "support/desk/recording_device.h"
#include "support/office/sales_office.h"

#include <QApplication>
#include <QCursor>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

namespace {

using testing::HasSubstr;

class SalesChart : public SalesOffice {
protected:
    // The top floor comes first, so unit(1), room 1-101, is in the last row.
    static constexpr int room_101 = 6, room_102 = 7, room_401 = 0;

    ChartCanvas& canvas() { return desk.control<ChartCanvas>("dw_1"); }

    void show_building() {
        desk.open("w_xs_xkb");
        desk.fill("ddlb_3", "1号楼");
    }

    void point_at(QWidget* widget, QPoint at, QEvent::Type press, Qt::MouseButton button = Qt::LeftButton) {
        desk.run([=] {
            QMouseEvent event(press, at, widget->mapToGlobal(at), button, button, {});
            QApplication::sendEvent(widget, &event);
        });
    }
    void click(int spot, Qt::MouseButton button = Qt::LeftButton, QEvent::Type press = QEvent::MouseButtonPress) {
        point_at(canvas().viewport(), canvas().rect_of(spot).center(), press, button);
    }
    void choose(int spot, const QString& entry) {
        click(spot, Qt::RightButton);
        desk.choose(entry);
    }

    // What the screen has behind a cell's text.
    QColor ground_of(int spot) {
        const QRect cell = canvas().rect_of(spot);
        return canvas().viewport()->grab().toImage().pixelColor(cell.center().x(), cell.top() + 6);
    }

    static Sql change_unit(int number, const Sql& change) {
        return "update tb_zl_fczlb set {} where fds_fcbm = ?"_sql(change, unit(number));
    }
};

DB_TEST_F(SalesChart, lists_what_is_granted_and_shows_a_building_once_it_is_chosen) {
    sample::add_project("QT", "未授权");
    const QString empty = sample::add_project("KD", "空地");
    sample::grant_project(salesperson, empty, false);
    sample::add_building(project, 2);
    sit_down(salesperson);

    desk.open("w_xs_xkb");
    EXPECT_THAT(desk.items("ddlb_2"), ElementsAre("滨江花园", "空地"));
    EXPECT_THAT(desk.items("ddlb_1"), ElementsAre("住宅", "自定义"));
    EXPECT_THAT(desk.items("ddlb_3"), ElementsAre("1号楼"));
    desk.click("重绘");
    EXPECT_FALSE(canvas().chart());

    desk.fill("ddlb_3", "1号楼");
    EXPECT_EQ(canvas().title(), "滨江花园（住宅）1号楼[8套]");
    EXPECT_EQ(canvas().text_at(room_401), "1-401");
    EXPECT_EQ(sqlca.row("select fds_bm, fds_xmbm, fds_twmc, fds_czybm from tb_xs_xkb"_sql)->values(),
              (Values{"000001001001001", project, "", salesperson}));

    desk.fill("ddlb_2", "空地");
    EXPECT_FALSE(canvas().chart());
    EXPECT_THAT(desk.items("ddlb_1"), ElementsAre("自定义"));
}

// On the smallest screens that an office uses, 1024 × 768 and 1366 × 768 at the larger scale, the lists and the
// commands above the chart stand on one line, and none is cut off.
DB_TEST_F(SalesChart, its_lists_and_commands_keep_to_one_line_on_the_smallest_screens) {
    log_in();
    for (const QSize page : {QSize(1000, 600), QSize(1093, 520)}) {
        give_sheets_a_page(page);
        show_building();
        QStringList below;
        desk.run([&] {
            const auto line_of = [&](const char* name) {
                const QWidget& control = desk.control<QWidget>(name);
                return control.mapTo(desk.window(), control.rect().center()).y();
            };
            for (const char* name : {"ddlb_1", "ddlb_3", "cb_3", "cb_2", "cb_4", "cb_7", "cb_5", "cb_1", "cb_6"})
                if (line_of(name) != line_of("ddlb_2"))
                    below << name;
        });
        EXPECT_EQ(below, QStringList()) << page.width();
        EXPECT_EQ(cut_off_controls(*desk.window()), QStringList()) << page.width();
        desk.close();
    }
}

// At a scale by part of a pixel, as on the larger desk, a pixel of the chart takes one pixel of the screen or two as it
// falls; its lines take one each, where some came out twice as thick as the rest.
DB_TEST_F(SalesChart, its_lines_come_out_alike_at_a_scale_by_part_of_a_pixel) {
    show_building();
    QWidget& viewport = *canvas().viewport();
    const ChartLayout& chart = *canvas().chart();
    for (const qreal scale : {1.25, 1.5}) {
        QImage shown((QSizeF(viewport.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        desk.run([&] {
            QPainter painter(&shown);
            painter.scale(scale, scale);
            viewport.render(&painter);
        });
        // Down the floors' headings, beside their numbers, from the top floor to the first: a line under each.
        const int x = qRound((canvas().rect_of(0).left() - 4) * scale);
        std::vector<int> lines{0};
        for (int y = qRound(canvas().rect_of(0).top() * scale);
             y < qRound((canvas().rect_of((chart.rows - 1) * chart.columns).bottom() + 1) * scale); ++y) {
            if (shown.pixelColor(x, y) != look::heading)
                ++lines.back();
            else if (lines.back() > 0)
                lines.push_back(0);
        }
        lines.pop_back();
        EXPECT_EQ(lines.size(), std::size_t(chart.rows)) << scale;
        EXPECT_THAT(lines, testing::Each(1)) << scale;
    }
}

DB_TEST_F(SalesChart, colours_and_counts_follow_the_units_at_every_show_and_refresh) {
    add_reservation(add_customer("李四"), unit(2));
    show_building();
    EXPECT_THAT(canvas().legend(), ElementsAre("○待售:7", "◆保留:1"));
    EXPECT_EQ(ground_of(room_101), state_tint(unit_state::for_sale));

    add_sale(add_customer(), unit(1));
    sqlca.execute("update tb_xs_yydjb set fdb_scbs = 1"_sql);
    desk.click("刷新");
    EXPECT_THAT(canvas().legend(), ElementsAre("○待售:7", "●签约:1"));
    EXPECT_EQ(ground_of(room_101), state_tint(unit_state::contracted));
    EXPECT_NE(ground_of(room_101), ground_of(room_102));

    sqlca.execute(change_unit(7, "fds_ffzt = '4'"_sql));
    desk.close();
    show_building();
    EXPECT_EQ(ground_of(room_101), state_tint(unit_state::contracted));
    EXPECT_EQ(ground_of(room_401), state_tint(unit_state::let));
    EXPECT_EQ(f_getcolour_xkb(unit(7)), 256 * 112 + 65536 * 128);
    EXPECT_EQ(f_getcolour_xkb("none"), 0);
}

DB_TEST_F(SalesChart, counts_each_state_as_it_stands_with_sealed_held_and_sold_units) {
    add_sale(add_customer(), unit(1));
    add_sale(add_customer("李四"), unit(2), {.type = sale_type::booked});
    add_sale(add_customer("王五"), unit(3), {.type = sale_type::ordered});
    add_reservation(add_customer("赵六"), unit(4));
    // Sealed: only the chart's state changes, and a sealed unit that is held again shows the hold.
    sqlca.execute(change_unit(5, "fds_ffzt = '1'"_sql));
    sqlca.execute(change_unit(6, "fds_ffzt = '6'"_sql));
    sqlca.execute(change_unit(8, "fdb_scbs = 1"_sql));
    show_building();
    EXPECT_EQ(canvas().title(), "滨江花园（住宅）1号楼[7套]");
    EXPECT_THAT(canvas().legend(), ElementsAre("○待售:1", "△预留:2", "▲预定:1", "●签约:1", "◆保留:1", "■自用:1"));

    const ChartContents contents =
        ChartQuery::of_shown_fields().read(units_of_building(building, property_type::dwelling));
    for (const auto& [number, state] : std::vector<std::pair<int, QString>>{{1, unit_state::contracted},
                                                                            {2, unit_state::booked},
                                                                            {3, unit_state::ordered},
                                                                            {4, unit_state::held},
                                                                            {5, unit_state::booked},
                                                                            {6, unit_state::own_use},
                                                                            {7, unit_state::for_sale}})
        EXPECT_EQ(contents.units.value(unit(number)).state, state) << number;
    EXPECT_TRUE(contents.units.value(unit(8)).deleted);
    EXPECT_EQ(counted_title("1号楼", contents), "1号楼[7套]");
    EXPECT_EQ(legend_entry(unit_state::held, 12), "◆保留:12");

    sqlca.execute("update tb_zl_fczlb set fdb_scbs = 1"_sql);
    desk.click("刷新");
    EXPECT_EQ(canvas().title(), "滨江花园（住宅）1号楼");
    EXPECT_THAT(canvas().legend(), testing::IsEmpty());
}

// An emptied area or price is stored as 0; a value that the database gives as null leaves its line empty.
// A cell is painted from a picture of it kept from an earlier paint, which has to be that of what it now shows.
DB_TEST_F(SalesChart, a_cell_is_painted_anew_once_its_text_or_state_changes) {
    show_building();
    const auto cell = [&] { return canvas().viewport()->grab(canvas().rect_of(room_101)).toImage(); };
    const QImage first = cell();
    desk.close();
    show_building();
    EXPECT_EQ(cell(), first);

    sqlca.execute(change_unit(1, "fds_fjh = '1-109'"_sql));
    desk.click("刷新");
    const QImage renamed = cell();
    EXPECT_NE(renamed, first);
    kept::forget();
    canvas().viewport()->repaint();
    EXPECT_EQ(cell(), renamed);

    sqlca.execute(change_unit(1, "fds_ffzt = '4'"_sql));
    desk.click("刷新");
    EXPECT_NE(cell(), renamed);
    EXPECT_EQ(ground_of(room_101), state_tint(unit_state::let));
}

// The title, the legend, the headings and the corner are laid down, as the cells are, from pictures kept of them, and
// each only while it shows what its picture does.
DB_TEST_F(SalesChart, its_title_legend_and_headings_are_laid_down_again_from_pictures_of_what_they_show) {
    add_reservation(add_customer("李四"), unit(2));
    show_building();
    const auto laid_down = [&] {
        RecordingDevice pictures(canvas().viewport()->size());
        desk.run([&] {
            QPainter painter(&pictures);
            canvas().viewport()->render(&painter);
        });
        return pictures.picture_keys();
    };
    const std::vector<qint64> first = laid_down();
    // The 8 cells, the title, 2 chips, the corner, 4 floors, 2 rooms and the entrance over them.
    ASSERT_EQ(canvas().chart()->entrances.size(), 1);
    EXPECT_EQ(first.size(), 8 + 1 + 2 + 1 + 4 + 2 + 1);
    EXPECT_EQ(laid_down(), first);
    kept::forget();
    const std::vector<qint64> anew = laid_down();
    EXPECT_EQ(anew.size(), first.size());
    EXPECT_TRUE(std::ranges::none_of(anew, [&](qint64 key) { return std::ranges::count(first, key) > 0; }));

    const auto shown = [&] { return canvas().viewport()->grab().toImage(); };
    const auto painted_anew = [&] {
        kept::forget();
        return shown();
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a cell selected, which lights its floor and room", [&] { click(room_101); }},
        {"another selected", [&] { click(room_401); }},
        {"a state changed",
         [&] {
             sqlca.execute(change_unit(7, "fds_ffzt = '4'"_sql));
             desk.click("刷新");
         }},
        {"a unit gone",
         [&] {
             sqlca.execute(change_unit(8, "fdb_scbs = 1"_sql));
             desk.click("刷新");
         }},
        {"the window wider",
         [&] { desk.run([&] { canvas().window()->resize(canvas().window()->size() + QSize(90, 0)); }); }},
    };
    QImage before = painted_anew();
    shown();
    for (const auto& [what, change] : changes) {
        change();
        const QImage kept = shown();
        EXPECT_NE(kept, before) << what;
        EXPECT_EQ(kept, painted_anew()) << what;
        before = kept;
    }
}

// The canvas lays its own ground, and none under the cells that lay theirs: it shows just what it would on a ground
// that Qt had laid all over first.
DB_TEST_F(SalesChart, lays_its_own_ground_around_the_cells_that_lay_theirs) {
    add_reservation(add_customer("李四"), unit(2));
    show_building();
    QWidget& viewport = *canvas().viewport();
    const auto shown = [&](bool own_ground) {
        viewport.setAttribute(Qt::WA_OpaquePaintEvent, own_ground);
        QImage shown(viewport.size(), QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::magenta);
        desk.run([&] {
            QPainter painter(&shown);
            viewport.render(&painter);
        });
        viewport.setAttribute(Qt::WA_OpaquePaintEvent);
        return shown;
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"as it opens", [] {}},
        {"a cell selected", [&] { click(room_102); }},
        {"a unit gone",
         [&] {
             sqlca.execute(change_unit(8, "fdb_scbs = 1"_sql));
             desk.click("刷新");
         }},
        {"scrolled by part of a cell",
         [&] {
             desk.run([&] {
                 canvas().window()->resize(canvas().window()->width(), canvas().window()->minimumHeight());
                 canvas().verticalScrollBar()->setValue(canvas().verticalScrollBar()->maximum() / 2 + 3);
             });
         }},
    };
    for (const auto& [what, change] : cases) {
        change();
        EXPECT_EQ(shown(true), shown(false)) << what;
    }
    EXPECT_GT(canvas().verticalScrollBar()->value(), 0);
}

DB_TEST_F(SalesChart, cell_texts_give_each_value_its_line_whatever_it_holds) {
    sqlca.execute("update tb_xs_xkbxs set fdb_xsbz = 1 where fds_zdbm in ('fdn_jzmj', 'fdn_djzj', 'fds_khmc')"_sql);
    sqlca.execute("update tb_xs_xkbxs set fdb_xsbz = 1, fdn_xspx = 0 where fds_zdbm = 'fds_hxmc'"_sql);
    sqlca.execute("update tb_zl_fczlb set fds_hxmc = null"_sql);
    // Shown, but not a field of the program's.
    sqlca.insert("tb_xs_xkbxs", {{"fds_zdbm", "fdd_sxrq"},
                                 {"fds_zdmc", "fdd_sxrq"},
                                 {"fds_zdlx", "datetime"},
                                 {"fdb_xsbz", 1},
                                 {"fdn_xspx", 10},
                                 {"fds_xsyf", "fdd_sxrq"}});
    add_sale(add_customer("王五"), unit(6));
    const DateTime moment(QDate(2012, 11, 27), QTime(10, 30));
    struct Case {
        int unit;
        Fields change;
        QString text;
    };
    for (const Case& c : std::vector<Case>{
             {1, {}, "1-101\n100\n1000000\n"},
             {2,
              {{"fdn_jzmj", null}, {"fdn_djzj", 0}, {"fdd_sxrq", moment}, {"fds_hxmc", "甲'乙\"~"}},
              "甲'乙\"~\n1-102\n0\n0\n"},
             {3, {{"fds_fjh", ""}, {"fdn_jzmj", null}, {"fdn_djzj", null}}, "0\n0\n"},
             {4, {{"fdn_jzmj", 85.5_d}, {"fdn_djzj", 1050000.5_d}}, "1-202\n85.5\n1050000.5\n"},
             {5, {{"fds_fjh", null}, {"fdn_jzmj", 0.125_d}, {"fdn_djzj", 12345678.9_d}}, "0.125\n12345678.9\n"},
             {6, {}, "1-302\n120\n1320000\n王五"}}) {
        if (!c.change.empty())
            sqlca.update("tb_zl_fczlb", c.change, "fds_fcbm = ?"_sql(unit(c.unit)));
        const ChartContents contents = ChartQuery::of_shown_fields().read("fds_fcbm = ?"_sql(unit(c.unit)));
        EXPECT_EQ(contents.units.value(unit(c.unit)).text, c.text) << c.unit;
    }
    const std::vector<Sql> dated{"fdd_sxrq"_sql, "fds_hxmc"_sql};
    EXPECT_EQ(ChartQuery::of_expressions(dated).read("fds_fcbm = ?"_sql(unit(2))).units.value(unit(2)).text,
              "2012-11-27\n甲'乙\"~");
    show_building();
    EXPECT_EQ(canvas().text_at(room_102), "甲'乙\"~\n1-102\n0\n0\n");
}

DB_TEST_F(SalesChart, a_stored_layout_stays_until_it_is_redrawn_and_says_what_it_lacks) {
    show_building();
    sqlca.execute(change_unit(1, "fdb_scbs = 1"_sql));
    sample::add_unit(building, {"A户型", 100}, {.floor = 5});
    desk.fill("ddlb_3", "1号楼");
    EXPECT_THAT(canvas().legend(), ElementsAre("○待售:8", "有1套房间不在图中，请重绘"));
    EXPECT_NE(ground_of(room_101), ground_of(room_102));

    desk.click("重绘");
    EXPECT_THAT(canvas().legend(), ElementsAre("○待售:8"));
    EXPECT_EQ(canvas().text_at(0), "1-501");

    // A layout changed at another desk is shown as it is stored now.
    ChartLayout changed = ChartLayout::parse(*stored_chart("000001001001001"));
    changed.floors.front() = "顶层";
    sqlca.update("tb_xs_xkb", {{"fds_dwyf", changed.text()}}, "fds_bm = '000001001001001'"_sql);
    desk.fill("ddlb_3", "1号楼");
    EXPECT_EQ(canvas().chart()->floors.front(), "顶层");

    // Not a layout, and more columns than a building has.
    for (const char* faulty : {"x", R"({"rows":0,"columns":2000000000,"units":[]})"}) {
        sqlca.execute("update tb_xs_xkb set fds_dwyf = ?"_sql(faulty));
        desk.fill("ddlb_3", "1号楼");
        desk.see("保存的销控表格式不正确！");
        EXPECT_FALSE(canvas().chart()) << faulty;
    }
    // The building stays chosen, and what acts on it says why it cannot.
    for (const char* command : {"刷新", "导出", "打印"}) {
        desk.click(command);
        desk.see("保存的销控表格式不正确！");
    }
    desk.click("重绘");
    EXPECT_EQ(ChartLayout::parse(*stored_chart("000001001001001")).rows, 5);
}

// A chart whose loading failed is loaded again by what acts on the building that is still chosen.
DB_TEST_F(SalesChart, a_chart_that_failed_to_load_is_loaded_again_by_a_refresh_an_export_or_a_print) {
    show_building();
    for (const char* command : {"刷新", "导出"}) {
        // The desk gave up on its server.
        db::watch.before = [] {
            db::watch.before = nullptr;
            throw DatabaseError(DatabaseError::Cause::connection, "与数据库服务器的连接已中断，请稍后重试。");
        };
        desk.fill("ddlb_3", "1号楼");
        desk.see("与数据库服务器的连接已中断，请稍后重试。");
        ASSERT_FALSE(canvas().chart()) << command;
        if (QString(command) == "导出")
            desk.will_choose_file(desk.file("chart.xls"));
        desk.click(command);
        ASSERT_TRUE(canvas().chart()) << command;
        EXPECT_EQ(canvas().text_at(room_101), "1-101") << command;
    }
    EXPECT_EQ(read_workbook(desk.file("chart.xls")).back().size(), 3);
}

DB_TEST_F(SalesChart, a_large_building_takes_no_more_statements_and_is_walked_with_the_arrow_keys) {
    show_building();
    const auto statements_to_refresh = [this] {
        const int before = sqlca.statements_run();
        desk.click("刷新");
        return sqlca.statements_run() - before;
    };
    sqlca.execute(R"(
        with recursive n (i) as (select 0 union all select i + 1 from n where i < 1999)
        insert into tb_zl_fczlb (fds_fcbm, fds_fjh, fds_xmbm, fds_dlbm, fds_wylx, fdn_dypx, fds_dyhm, fdn_lcpx, fds_fclc,
                                 fdn_fhpx, fds_fchm)
        select '0010010011' || zero_padded(i, 5), 'R' || i, '001001', '001001001', '000001', 2 + i % 10, 'E' || i % 10,
               1 + trunc(i / 40), '' || cast(1 + trunc(i / 40) as integer), trunc(i % 40 / 10), 'P' from n
    )"_sql);
    desk.click("重绘");
    EXPECT_THAT(canvas().title().toStdString(), HasSubstr("[2008套]"));
    // The shown fields, the cells, and perhaps the states' colours.
    EXPECT_LE(statements_to_refresh(), 3);

    click(2);
    desk.run([this] { canvas().setFocus(); });
    for (int floor = 0; floor < 60; ++floor)
        desk.press(Qt::Key_Down);
    EXPECT_EQ(canvas().text_at(canvas().selected()), "R0");
    EXPECT_EQ(ground_of(canvas().selected()), QColor(176, 216, 255));
    click(canvas().selected() + 1);
    EXPECT_EQ(canvas().text_at(canvas().selected()), "R10");
}

DB_TEST_F(SalesChart, one_who_comes_by_tab_walks_the_units_from_the_first_and_opens_a_units_menu_by_its_key) {
    show_building();
    desk.run([this] { canvas().setFocus(Qt::TabFocusReason); });
    ASSERT_EQ(canvas().selected(), ChartCanvas::no_spot);
    desk.press(Qt::Key_Down);
    EXPECT_EQ(canvas().selected(), room_401);
    desk.press(Qt::Key_Right);
    EXPECT_EQ(canvas().selected(), room_401 + 1);

    for (int floor = 0; floor < 3; ++floor)
        desk.press(Qt::Key_Down);
    desk.press(Qt::Key_Left);
    ASSERT_EQ(canvas().selected(), room_101);
    desk.run([] { QCursor::setPos(0, 0); });
    desk.press(Qt::Key_Menu);
    // Below the unit, not where the pointer was left.
    const QWidget* menu = QApplication::activePopupWidget();
    ASSERT_TRUE(menu);
    const QRect unit = canvas().rect_of(room_101);
    EXPECT_EQ(menu->pos(), canvas().viewport()->mapToGlobal(unit.bottomLeft()));
    desk.choose("房产资料查看  ");
    EXPECT_EQ(desk.text("st_mc"), "所属项目：滨江花园     所属大楼：1号楼");
    desk.click("退出");
}

DB_TEST_F(SalesChart, runs_the_programs_own_expression_of_each_field_whatever_its_row_holds) {
    add_sale(add_customer("张三"), unit(1));
    sqlca.execute("update tb_xs_xkbxs set fdb_xsbz = 1 where fds_zdbm = 'fds_khmc'"_sql);
    sqlca.execute("update tb_gy_czyb set fds_pass = 'hash'"_sql);
    show_building();
    for (const char* expression :
         {"(select max(fds_pass) from tb_gy_czyb)", "no_such_column", "1); delete from tb_zl_fczlb; select (1",
          "1) from tb_zl_fczlb; delete from tb_zl_fczlb where (1 = 1",
          "select 1 from tb_zl_ztysb limit 1 for update"}) {
        sqlca.execute("update tb_xs_xkbxs set fds_xsyf = ?"_sql(expression));
        desk.click("刷新");
        EXPECT_EQ(canvas().text_at(room_101), "1-101\n张三") << expression;
        EXPECT_EQ(canvas().text_at(room_102), "1-102\n") << expression;
        EXPECT_THAT(canvas().legend(), ElementsAre("○待售:7", "●签约:1"));
    }

    // A code that the program does not ship is not shown, whatever it would read.
    sqlca.insert("tb_xs_xkbxs", {{"fds_zdbm", "fds_pass"},
                                 {"fds_zdmc", "密码"},
                                 {"fds_zdlx", "string"},
                                 {"fdb_xsbz", 1},
                                 {"fdn_xspx", 0},
                                 {"fds_xsyf", "(select max(fds_pass) from tb_gy_czyb)"}});
    sqlca.execute("update tb_xs_xkbxs set fdb_xsbz = 0 where fds_zdbm <> 'fds_pass'"_sql);
    desk.click("刷新");
    EXPECT_EQ(canvas().text_at(room_101), "");
    EXPECT_THAT(canvas().legend(), ElementsAre("○待售:7", "●签约:1"));
}

DB_TEST_F(SalesChart, ships_a_row_for_each_field_with_the_expression_that_it_runs) {
    std::map<QString, QString> shipped, run;
    for (const Record& row : sqlca.rows("select fds_zdbm, fds_xsyf from tb_xs_xkbxs"_sql))
        shipped.emplace(row[0].text(), row[1].text());
    for (const ChartField& field : chart_fields())
        run.emplace(field.code, field.expression.text());
    EXPECT_EQ(shipped, run);
}

DB_TEST_F(SalesChart, settings_change_fields_and_colours_at_once_and_the_geometry_at_the_next_redraw) {
    add_sale(add_customer(), unit(1));
    show_building();
    desk.click("参数设置");
    desk.fill("dw_1", {{"fdb_xsbz", "0"}});
    desk.click("确定");
    desk.see("请选择显示内容！");
    desk.fill("dw_1", {{"fdb_xsbz", "1"}, {"fdn_xspx", "9"}});
    desk.select("dw_1", 8);
    desk.fill("dw_1", {{"fdb_xsbz", "1"}});
    desk.select("dw_2", 4);
    desk.fill("dw_2", {{"fds_ztsm", "已售"}});
    desk.double_click("dw_2", 4, "fdn_color");
    desk.fill("sle_blue", "256");
    desk.press(Qt::Key_Tab);
    EXPECT_EQ(desk.text("sle_blue"), "28");
    desk.fill("sle_red", "0");
    desk.click("确定");
    point_at(&desk.control<QWidget>("st_color"), {}, QEvent::MouseButtonDblClick);
    desk.fill("sle_red", "1");
    desk.close();
    desk.fill("uo_width", "9999999");
    desk.click("确定");

    EXPECT_EQ(canvas().text_at(room_101), "张三\n1-101");
    EXPECT_THAT(canvas().legend(), ElementsAre("○待售:7", "●已售:1"));
    EXPECT_EQ(f_getcolour_xkb(unit(1)), 256 * 28 + 65536 * 28);
    EXPECT_EQ(canvas().chart()->geometry, ChartGeometry{});
    desk.click("重绘");
    desk.close();
    show_building();
    desk.click("重绘");
    EXPECT_EQ(canvas().chart()->geometry, ChartGeometry{.ii_width = 32767});
}

DB_TEST_F(SalesChart, a_cell_opens_its_unit_its_sale_and_its_customers) {
    const QString buyer = add_customer(), reservation = add_reservation(buyer, unit(1), {{"fds_yybh", "CY7"}});
    add_sale(buyer, unit(1), {.reservation = reservation});
    for (const auto& [customer, noted] : {std::pair{buyer, reservation}, {add_customer("李四"), ""}})
        sqlca.insert(
            "tb_xs_lfyxmxb",
            {{"fds_bm", customer + unit(2)}, {"fds_khbm", customer}, {"fds_fcbm", unit(2)}, {"fds_yybm", noted}});
    show_building();

    choose(room_102, "房产资料查看  ");
    EXPECT_EQ(desk.text("st_mc"), "所属项目：滨江花园     所属大楼：1号楼");
    EXPECT_EQ(desk.shown("dw_1", "fdn_jzmj"), "120.00");
    desk.click("退出");

    choose(room_102, "房产销售查看");
    EXPECT_EQ(desk.window_class(), "w_xs_xkb");
    choose(room_101, "房产销售查看");
    EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), "张三");
    EXPECT_EQ(desk.shown("dw_1", "fds_xsybm"), "王芳");
    EXPECT_EQ(desk.shown("dw_1", "fds_yybh"), "CY7");
    desk.click("退出");

    choose(room_102, "意向客户查看");
    EXPECT_THAT(desk.column("dw_1", "fds_khlx"), ElementsAre("诚意客户", "接待客户"));
    EXPECT_THAT(desk.column("dw_1", "fds_yybh"), ElementsAre("CY7", ""));
    desk.click("退出");

    click(ChartCanvas::title_spot, Qt::RightButton);
    EXPECT_EQ(canvas().selected(), room_102);
    EXPECT_FALSE(QApplication::activePopupWidget());
}

// 查看本人资料 holds on the chart as in the lists: a salesperson so limited sees his own sales and his customers.
DB_TEST_F(SalesChart, a_salesperson_limited_to_his_own_records_sees_only_his_sales_and_customers) {
    const QString limited =
        sample::add_operator("XS09", "周明", sample::rights_under({"02", "03"}), {{"fdb_xsy", 1}, {"fdb_ckqx", 1}});
    sample::grant_project(limited, project);
    const QString others = add_customer("张三");
    const QString his = add_customer("李四", {{"fds_ywy", limited}});
    add_sale(others, unit(1));
    add_sale(his, unit(2), {.more = {{"fds_xsybm", limited}}});
    for (const QString& customer : {others, his})
        sqlca.insert("tb_xs_lfyxmxb", {{"fds_bm", customer + unit(3)}, {"fds_khbm", customer}, {"fds_fcbm", unit(3)}});
    // Beside the room, 客户名称; a field of the office's own, which would find the buyer by the unit, is not shown.
    sqlca.execute("update tb_xs_xkbxs set fdb_xsbz = 1 where fds_zdbm = 'fds_khmc'"_sql);
    sqlca.insert("tb_xs_xkbxs",
                 {{"fds_zdbm", "fds_sjhm"},
                  {"fds_zdmc", "手机"},
                  {"fds_zdlx", "string"},
                  {"fdb_xsbz", 1},
                  {"fdn_xspx", 9},
                  {"fds_xsyf", "(SELECT k.fds_sjhm FROM tb_xs_xsdjb s JOIN tb_kh_khzlb k ON k.fds_khbm = "
                               "s.fds_khbm WHERE s.fds_fcbm = tb_zl_fczlb.fds_fcbm AND s.fdb_scbs = 0)"}});
    sit_down(limited);
    show_building();
    // Another's unit shows itself and its state, without what comes from his sale.
    EXPECT_EQ(canvas().text_at(room_101), "1-101\n");
    EXPECT_EQ(ground_of(room_101), state_tint(unit_state::contracted));
    EXPECT_EQ(canvas().text_at(room_102), "1-102\n李四");

    choose(room_101, "房产销售查看");
    desk.see(no_right_text);
    EXPECT_EQ(desk.window_class(), "w_xs_xkb");
    choose(room_102, "房产销售查看");
    EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), "李四");
    desk.click("退出");
    desk.open("w_xs_xkb_xszl", unit(1));
    EXPECT_EQ(desk.grid("dw_1").row_count(), 0);
    desk.close();
    desk.open("w_xs_xkb_yxkh", unit(3));
    EXPECT_THAT(desk.column("dw_1", "fds_khmc"), ElementsAre("李四"));
    desk.close();
}

// To a salesperson limited to his own records, a field of the unit's own columns shows on every unit, and one that
// reads more, a deal by the number of the unit's sale or in any other way, customers in another way, or may, only on a
// unit that a live sale or reservation of his own holds and no deal of another's. Anyone not so limited sees every
// field on every unit.
DB_TEST_F(SalesChart, a_field_that_reads_beyond_the_unit_shows_only_on_a_unit_that_a_deal_of_his_own_holds) {
    const QString limited =
        sample::add_operator("XS09", "周明", sample::rights_under({"02", "03"}), {{"fdb_xsy", 1}, {"fdb_ckqx", 1}});
    sample::grant_project(limited, project);
    const QString his = add_customer("李四", {{"fds_ywy", limited}});
    // 1-101 is sold and 1-201 held by XS01, 1-102 sold and 1-202 held by him; 1-301 is for sale.
    add_sale(add_customer("张三"), unit(1));
    add_sale(his, unit(2), {.more = {{"fds_xsybm", limited}}});
    add_reservation(add_customer("王五"), unit(3));
    add_reservation(his, unit(4));
    // 1-302 is sold in a sale that names no salesperson, as one written by another program may: it is not his.
    const QString unnamed = add_sale(add_customer("赵六"), unit(6));
    sqlca.execute("update tb_xs_xsdjb set fds_xsybm = null where fds_xsdjh = ?"_sql(unnamed));
    // Another's customer came to see 1-202 and 1-301.
    const QString visitor = add_customer("孙八");
    for (const int number : {4, 5})
        sqlca.insert("tb_xs_lfyxmxb",
                     {{"fds_bm", visitor + unit(number)}, {"fds_khbm", visitor}, {"fds_fcbm", unit(number)}});
    const QString sale_buyer = sqlca.value("select fds_xsyf from tb_xs_xkbxs where fds_zdbm = 'fds_khmc'"_sql).text();
    struct Case {
        const char* what;
        QString expression;
        QStringList everyone, his_own;
    };
    const QStringList rooms{"1-101室", "1-102室", "1-201室", "1-202室", "1-301室", "1-302室"};
    const QStringList sold{"张三", "李四", "", "", "", "赵六"}, his_sold{"", "李四", "", "", "", ""};
    std::vector<Case> cases = {
        {"the unit's own columns", "upper(tb_zl_fczlb.fds_fjh) || '室'", rooms, rooms},
        {"the sale's buyer by its number", sale_buyer, sold, his_sold},
        {"the sale's buyer by the unit",
         "/* the buyer's name */ (select k.fds_khmc from tb_xs_xsdjb s join tb_kh_khzlb k on k.fds_khbm = s.fds_khbm "
         "where s.fds_fcbm = tb_zl_fczlb.fds_fcbm and s.fds_xszt <> '1')",
         sold, his_sold},
        {"the sale's buyer through a view",
         "(select fds_khmc from v_xs_xsfc where fds_fcbm = tb_zl_fczlb.fds_fcbm and fds_xszt = '0')", sold, his_sold},
        {"the reservation's buyer by the unit",
         "(select k.fds_khmc from tb_xs_yydjb y join tb_kh_khzlb k on k.fds_khbm = y.fds_khbm "
         "where y.fds_fcbm = tb_zl_fczlb.fds_fcbm and y.fds_yyzt = '0' and y.fdb_scbs = 0)",
         {"", "", "王五", "李四", "", ""},
         {"", "", "", "李四", "", ""}},
        {"the visits' intentions",
         "(select min(k.fds_khmc) from tb_xs_lfyxmxb v join tb_kh_khzlb k on k.fds_khbm = v.fds_khbm "
         "where v.fds_fcbm = tb_zl_fczlb.fds_fcbm)",
         {"", "", "", "孙八", "孙八", ""},
         {"", "", "", "孙八", "", ""}},
        {"what the text does not tell of", "\"fds_fjh\" || '室'", rooms, {"", "1-102室", "", "1-202室", "", ""}},
    };
    if (engine() == Engine::postgresql) {
        // The table's name alone is the whole row, the sale's number too.
        QStringList whole;
        for (int number = 1; number <= 6; ++number)
            whole
                << sqlca.value("select tb_zl_fczlb::text from tb_zl_fczlb where fds_fcbm = ?"_sql(unit(number))).text();
        cases.push_back({"the whole row", "tb_zl_fczlb::text", whole, {"", whole[1], "", whole[3], "", ""}});
    }
    for (const QString& seated : {salesperson, limited}) {
        sit_down(seated);
        for (const Case& c : cases) {
            const std::vector<Sql> expressions{Sql::from_source(c.expression)};
            const ChartContents contents =
                ChartQuery::of_expressions(expressions).read(units_of_building(building, property_type::dwelling));
            QStringList shown;
            for (int number = 1; number <= 6; ++number)
                shown << contents.units.value(unit(number)).text;
            EXPECT_EQ(shown, seated == limited ? c.his_own : c.everyone) << c.what << " to " << seated;
        }
    }
}

DB_TEST_F(SalesChart, a_sale_is_shown_only_for_a_unit_that_is_booked_or_sold) {
    show_building();
    const std::pair<const char*, const char*> cases[] = {
        {"0", "w_xs_xkb"},      {"4", "w_xs_xkb"},      {"5", "w_xs_xkb"},      {"6", "w_xs_xkb"},
        {"1", "w_xs_xkb_xszl"}, {"2", "w_xs_xkb_xszl"}, {"3", "w_xs_xkb_xszl"}, {"", "w_xs_xkb_xszl"},
    };
    for (const auto& [state, window] : cases) {
        sqlca.execute("update tb_zl_fczlb set fds_fczt = ? where fds_fcbm = ?"_sql(state, unit(2)));
        choose(room_102, "房产销售查看");
        EXPECT_EQ(desk.window_class(), window) << "state " << state;
        if (desk.window_class() != "w_xs_xkb")
            desk.close();
    }

    // A unit deleted since the chart was drawn has no plan of its own.
    sqlca.execute("update tb_zl_fczlb set fdb_scbs = 1 where fds_fcbm = ?"_sql(unit(2)));
    choose(room_102, "房间户型图");
    EXPECT_EQ(desk.window_class(), "w_zl_tpwh");
}

// The sale shown for a unit is its live one, with its buyer, the reservation that it took over and its own remarks,
// not the unit's.
DB_TEST_F(SalesChart, shows_the_live_sale_of_a_unit) {
    const QString buyer = add_customer("李四");
    const QString reservation = add_reservation(buyer, unit(2));
    const QString sale = add_sale(buyer, unit(2), {.reservation = reservation});
    add_sale(add_customer("张三"), unit(1));
    sqlca.execute("update tb_xs_xsdjb set fds_bz = '分两次付清' where fds_xsdjh = ?"_sql(sale));
    sqlca.execute("update tb_zl_fczlb set fds_bz = '朝南' where fds_fcbm = ?"_sql(unit(2)));

    desk.open("w_xs_xkb_xszl", unit(2));
    const DataWindow& shown = desk.grid("dw_1");
    ASSERT_EQ(shown.row_count(), 1);
    const DataRow row = shown.row(1);
    EXPECT_EQ(row["fds_fjh"], Value("1-102"));
    EXPECT_EQ(row["fds_khmc"], Value("李四"));
    EXPECT_EQ(row["fds_bz"], Value("分两次付清"));
    EXPECT_EQ(row["fds_yybh"], sqlca.value("select fds_yybh from tb_xs_yydjb where fds_yybm = ?"_sql(reservation)));
    EXPECT_FALSE(row["fds_yybh"].is_blank());
    desk.close();

    // A state that an earlier program may have left, neither live nor cancelled as this one writes them, holds the
    // unit all the same.
    sqlca.execute("update tb_xs_xsdjb set fds_xszt = '2' where fds_xsdjh = ?"_sql(sale));
    desk.open("w_xs_xkb_xszl", unit(2));
    EXPECT_EQ(desk.shown("dw_1", "fds_khmc"), "李四");
    desk.close();
}

DB_TEST_F(SalesChart, a_cell_is_quoted_and_shows_its_plans) {
    show_building();
    // The first quotation is still open when the second is asked for.
    const ChartCanvas& chart = canvas();
    for (const auto& [spot, total] : {std::pair{room_101, 1'000'000}, {room_102, 1'200'000}}) {
        point_at(chart.viewport(), chart.rect_of(spot).center(), QEvent::MouseButtonPress, Qt::RightButton);
        desk.choose("房价计算单");
        EXPECT_EQ(desk.grid("dw_1").get("yhzj1"), total);
    }
    desk.close();

    for (const auto& [entry, window] : {std::pair{"待售房源检索", "w_xs_fyjs"},
                                        {"房间户型图", "w_zl_tpwh"},
                                        {"项目平面图", "w_zl_tpwh"},
                                        {"大楼平面图  ", "w_zl_tpwh"}}) {
        choose(room_101, entry);
        EXPECT_EQ(desk.window_class(), window);
        desk.close();
    }
}

DB_TEST_F(SalesChart, is_exported_and_printed_with_the_present_states_by_those_who_may) {
    show_building();
    add_sale(add_customer(), unit(1));
    sqlca.execute("update tb_xs_xkbxs set fdb_xsbz = 1 where fds_zdbm = 'fdn_jzmj'"_sql);
    desk.will_choose_file(desk.file("chart.xls"));
    desk.click("导出");
    EXPECT_EQ(read_workbook(desk.file("chart.xls")).back(), (Values{"1", "●1-101 100", "○1-102 120"}));

    desk.click("打印");
    desk.fill("cbx_print_to_file", "1");
    desk.will_choose_file(desk.file("chart.pdf"));
    desk.click("确定");
    desk.see("文件已保存为：\n" + QDir::toNativeSeparators(desk.file("chart.pdf")));
    const Pdf paper(desk.file("chart.pdf"));
    EXPECT_THAT(paper.text().remove(' ').toStdString(), testing::AllOf(HasSubstr("[8套]"), HasSubstr("●签约:1")));
    EXPECT_LT(paper.place_of("1-401").top(), paper.place_of("1-101").top());
    // Each is offered the name of the window, not of the print dialog, and the day.
    const QString offered = desk.window()->traits().title + '_' + QDate::currentDate().toString(Qt::ISODate);
    ASSERT_EQ(desk.offered_files().size(), 2);
    EXPECT_EQ(QFileInfo(desk.offered_files()[0]).fileName(), offered + ".xls");
    EXPECT_EQ(QFileInfo(desk.offered_files()[1]).fileName(), offered + ".pdf");

    desk.close();
    const QString visitor = add_operator("FK", "访客", with_groups({"0203"}));
    sample::grant_project(visitor, project);
    sit_down(visitor);
    show_building();
    for (const char* command : {"重绘", "导出", "打印", "自定义", "参数设置"}) {
        desk.click(command);
        desk.see("你没有此项操作权限，请与系统管理员联系！");
    }
}

// Each of the commands' keys presses its own command from a field, as F1 says: 导出 by Alt+X and 退出 by Alt+E, where
// both bore Alt+E and the key only moved the cursor between them.
DB_TEST_F(SalesChart, each_command_key_presses_its_own_command_from_a_field) {
    show_building();
    desk.run([this] { desk.control<QWidget>("ddlb_3").setFocus(Qt::TabFocusReason); });
    desk.will_choose_file(desk.file("chart.xls"));
    desk.press(Qt::Key_X, Qt::AltModifier);
    desk.run([] { QTest::qWait(250); });
    EXPECT_TRUE(QFileInfo::exists(desk.file("chart.xls")));

    desk.press(Qt::Key_F1);
    ASSERT_EQ(desk.window_class(), "w_help");
    const QStringList lines = desk.text("mle_page").split('\n');
    const auto by_keys = std::ranges::find_if(lines, [](const QString& line) { return line.contains("Alt+X"); });
    ASSERT_NE(by_keys, lines.end());
    for (const char* said : {"Alt+R 刷新", "Alt+H 重绘", "Alt+X 导出", "Alt+P 打印", "Alt+E 退出"})
        EXPECT_THAT(by_keys->toStdString(), HasSubstr(said));
    desk.close();

    ASSERT_EQ(desk.window_class(), "w_xs_xkb");
    desk.run([this] { desk.control<QWidget>("ddlb_2").setFocus(Qt::TabFocusReason); });
    desk.press(Qt::Key_E, Qt::AltModifier);
    desk.run([] { QTest::qWait(250); });
    EXPECT_NE(desk.window_class(), "w_xs_xkb");
}

DB_TEST_F(SalesChart, the_stored_charts_of_granted_projects_are_flagged) {
    show_building();
    ChartLayout east = wf_create_grid("东区", 1, 1, {}), elsewhere = wf_create_grid("别处", 1, 1, {});
    east.cells[0].text = elsewhere.cells[0].text = "会所";
    add_custom_chart(project, east);
    add_custom_chart(sample::add_project("QT", "未授权"), elsewhere);
    sit_down(salesperson);
    desk.open("w_xs_twwh");
    EXPECT_THAT(desk.column("dw_1", "fds_twmc"), ElementsAre("1号楼", "东区"));
    desk.fill("dw_1", {{"fdb_sfxs", "0"}});
    desk.click("确定");
    EXPECT_THAT(sqlca.texts("select fds_twmc from tb_xs_xkb where fdb_sfxs = 0"_sql), ElementsAre(""));
}

DB_TEST_F(SalesChart, a_custom_chart_keeps_its_own_measures_and_leaves_the_window_its_own) {
    const ChartGeometry measures{.ii_width = 500, .ii_height = 200, .ii_x = 60, .ii_y = 40, .ll_color = 255};
    ChartLayout east = wf_create_grid("东区", 2, 3, measures);
    east.cells[0] = {unit(1), "1-101"};
    east.cells[2] = {unit(2), "1-102"};
    east.cells[4] = {"", "会所"};
    add_custom_chart(project, east);
    add_sale(add_customer(), unit(2));
    show_building();
    desk.fill("ddlb_1", "自定义");
    desk.fill("ddlb_3", "东区");
    EXPECT_EQ(canvas().chart()->geometry, measures);
    EXPECT_EQ(canvas().title(), "东区[2套]");
    EXPECT_THAT(canvas().legend(), ElementsAre("○待售:1", "●签约:1"));
    const std::pair<int, QString> cells[] = {{1, ""}, {3, ""}, {4, "会所"}, {5, ""}};
    for (const auto& [spot, text] : cells)
        EXPECT_EQ(canvas().text_at(spot), text) << spot;
    desk.click("参数设置");
    EXPECT_EQ(desk.text("uo_width"), "300");
    EXPECT_EQ(desk.text("uo_x"), "120");
}

DB_TEST_F(SalesChart, the_view_of_a_building_names_a_column_after_each_room) {
    const QString odd = "1'01\" ?";
    sqlca.execute(change_unit(1, "fds_fjh = ?"_sql(odd)));
    const QString select = wf_create_view(building, property_type::dwelling);
    EXPECT_EQ(wf_create_view(building, property_type::dwelling), select);
    const auto rows = sqlca.rows(Sql::from_source("select * from v_001001001000001"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].names().size(), 8);
    EXPECT_EQ(rows[0][odd], odd);

    desk.run([] { EXPECT_EQ(wf_create_view(building, property_type::shop), ""); });
    EXPECT_TRUE(desk.read_box().startsWith("无法建立这栋楼的房态视图。\n"));
    EXPECT_THROW(wf_create_view("xs_", "blfc"), Refusal);
}

DB_TEST_F(SalesChart, the_editor_menus_answer_and_the_wait_window_moves) {
    QString answer;
    desk.run([&] { answer = m_twzx_rbutton(); });
    desk.choose("最下层");
    EXPECT_EQ(answer, "Button");

    show_building();
    desk.run([this] { (new m_twzx(desk.window()))->show(); });
    desk.menu({"打印参数", "打印"});
    EXPECT_EQ(desk.window_class(), "w_dwprint");
    desk.close();

    desk.open("w_wait", "1");
    EXPECT_EQ(desk.text("st_2"), "系统正在计算数据，请稍候......！");
    std::vector<int> places;
    for (QTimerEvent tick(1); places.size() < 3; places.push_back(desk.control<QWidget>("st_2").x()))
        QApplication::sendEvent(desk.window(), &tick);
    EXPECT_THAT(places, ElementsAre(73, 131, 73));
}

class ChartDesigner : public SalesChart {
protected:
    ChartDesigner() {
        sit_down(salesperson);
        show_building();
        desk.click("自定义");
    }

    void generate(const QString& name) {
        desk.click("生成");
        desk.fill("uo_mc", name);
        desk.fill("uo_row", "2");
        desk.fill("uo_column", "3");
        desk.click("确定");
    }

    void type_into(int spot, const QString& text) {
        click(spot, Qt::LeftButton, QEvent::MouseButtonDblClick);
        desk.fill("uo_1", text);
        desk.click("确定");
    }

    static QStringList custom_charts() {
        return sqlca.texts("select fds_bm || fds_twmc from tb_xs_xkb where fds_twmc <> '' order by fds_bm"_sql);
    }
};

DB_TEST_F(ChartDesigner, a_chart_is_drawn_saved_and_shown_with_the_present_states) {
    const QString other = sample::add_project("QT", "未授权");
    sample::add_unit(sample::add_building(other, 9), {"A户型", 100}, {.building_number = 9});
    EXPECT_THAT(desk.items("ddlb_1"), ElementsAre("滨江花园"));
    generate("");
    desk.see("请输入图文名称！");
    desk.close();
    generate("草稿");
    type_into(ChartCanvas::title_spot, "东区");
    type_into(0, "1-101");
    type_into(1, "9-101");
    type_into(2, "1-102");
    type_into(2, "会所");

    desk.click("房产范围");
    desk.fill("ddlb_2", "滨江花园");
    desk.click("确定");
    click(4);
    desk.double_click("dw_2", 3, "fds_fjh");
    EXPECT_EQ(desk.grid("dw_2").row_count(), 7);
    EXPECT_THAT(canvas().chart()->units(), ElementsAre(unit(1), unit(3)));
    desk.click("保存");
    desk.click("保存");
    // The building's own stored chart does not count towards the serial.
    EXPECT_THAT(custom_charts(), ElementsAre("001001000000001东区"));
    EXPECT_EQ(desk.text("ddlb_2"), "东区");
    desk.click("退出");

    add_sale(add_customer(), unit(3));
    desk.fill("ddlb_1", "自定义");
    desk.fill("ddlb_3", "东区");
    EXPECT_EQ(canvas().title(), "东区[2套]");
    EXPECT_EQ(canvas().text_at(2), "会所");
    EXPECT_EQ(ground_of(4), state_tint(unit_state::contracted));
    add_sale(add_customer("李四"), unit(1));
    desk.click("刷新");
    EXPECT_THAT(canvas().legend(), ElementsAre("●签约:2"));
}

// A name that another desk gives its chart after this desk's check of it is refused as the check refuses it, at the
// first 保存; a file lets no other desk in while the save checks.
DB_TEST_F(ChartDesigner, a_name_that_another_desk_gives_its_chart_meanwhile_is_refused_as_taken) {
    generate("乙");
    type_into(0, "会所");
    const bool meanwhile = engine() == Engine::postgresql;
    key_found_free = [this, meanwhile](const QString& index) {
        if (index != "xs_xkb_title_once")
            return;
        Database& other = other_desk();
        key_found_free = nullptr; // this lambda is gone from here on
        if (meanwhile)
            other.insert(
                "tb_xs_xkb",
                {{"fds_bm", project + "999999999"}, {"fds_xmbm", project}, {"fds_dlbm", ""}, {"fds_twmc", "乙"}});
    };
    desk.click("保存");
    key_found_free = nullptr;
    EXPECT_EQ(desk.read_box(), QString(meanwhile ? "本项目已有名为“乙”的图文，请换一个名称！" : ""));
    EXPECT_EQ(sqlca.value("select count(*) from tb_xs_xkb where fds_twmc = '乙'"_sql), 1);
}

DB_TEST_F(ChartDesigner, a_save_after_a_failed_load_or_a_delete_is_refused_and_harms_no_chart) {
    generate("甲");
    desk.click("保存");
    desk.see("图文中没有房间，也没有文字，不能保存！");
    for (const char* name : {"甲", "乙", "丙"}) {
        generate(name);
        type_into(0, "会所");
        desk.click("保存");
    }
    generate("乙");
    type_into(0, "会所");
    desk.click("保存");
    desk.see("本项目已有名为“乙”的图文，请换一个名称！");
    sqlca.execute("update tb_xs_xkb set fds_dwyf = 'x' where fds_twmc = '甲'"_sql);
    desk.fill("ddlb_2", "甲");
    desk.see("保存的销控表格式不正确！");
    desk.click("保存");
    desk.see("请先生成图文！");
    EXPECT_EQ(stored_chart("001001000000001"), "x");

    desk.fill("ddlb_2", "乙");
    desk.click("删除");
    desk.answer("你确定要删除该图文吗？", Answer::yes);
    desk.click("保存");
    desk.see("请先生成图文！");
    EXPECT_THAT(desk.items("ddlb_2"), ElementsAre("甲", "丙"));

    desk.fill("ddlb_2", "丙");
    sqlca.execute("delete from tb_xs_xkb where fds_twmc = '丙'"_sql);
    desk.click("保存");
    desk.see("保存失败！");
    EXPECT_THAT(custom_charts(), ElementsAre("001001000000001甲"));
}

} // namespace
