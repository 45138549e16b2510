#include "editing_fixture.h"

#include "platform/datawindow/drawing.h"
#include "platform/datawindow/functions.h"
#include "platform/runtime/kept.h"
#include "platform/views/grid/hint.h"
#include "platform/views/grid/table.h"
#include "support/desk/recording_device.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTest>
#include <climits>
#include <cmath>

namespace {

class Grid : public EditingTest {
protected:
    Grid() : EditingTest("d_test_schedule") {}

    GridTable& table() const { return *table_of(dw); }
    QString cursor() const { return QString("%1:%2").arg(dw.current_row()).arg(dw.current_column()); }
    // What a drop-down's open list offers; none when it is shut.
    QStringList entries(const QString& column) const {
        auto* box = qobject_cast<QComboBox*>(dw.editor(column));
        const QListView* list = box ? open_list(*box) : nullptr;
        QStringList texts;
        for (int row = 0; list && row < list->model()->rowCount(); ++row)
            texts << list->model()->index(row, list->modelColumn()).data().toString();
        return texts;
    }
    void click_text(const QString& column) {
        desk.run([&] {
            QWidget& text = *static_cast<QComboBox*>(dw.editor(column))->lineEdit();
            QTest::mouseClick(&text, Qt::LeftButton, {}, text.rect().center());
        });
    }
    // What its line of totals shows whole, where the operator sees it.
    std::string totals_seen() {
        QString seen;
        desk.run([&] { seen = totals_in_sight(dw); });
        return seen.toStdString();
    }
    QStringList drawn(int section) {
        QStringList texts;
        desk.run([&] {
            table().painting([&] {
                for (int line = 0; line < table().lines().count(); ++line)
                    texts << table().text_at(line, section);
            });
        });
        return texts;
    }
    QString selection() const {
        QString ids;
        for (DataRow row : dw.selected_rows())
            ids += row["id"].text();
        return ids;
    }
    void click(int row, Qt::KeyboardModifiers modifiers) {
        desk.run([&] {
            QTest::mouseClick(desk.window()->windowHandle(), Qt::LeftButton, modifiers,
                              dw.mapTo(desk.window(), dw.cell_rect(dw.row(row), "paid").center()));
        });
    }
    // Along the headings, from one column's centre or right edge.
    void drag(const QString& column, bool by_edge, int distance) {
        const QRect cell = dw.cell_rect(dw.row(1), column);
        const QPoint from = dw.mapTo(desk.window(), QPoint(by_edge ? cell.right() : cell.center().x(), cell.top() - 8));
        QWindow* window = desk.window()->windowHandle();
        desk.run([=] {
            QTest::mousePress(window, Qt::LeftButton, {}, from);
            for (int half = 1; half <= 2 && distance != 0; ++half)
                QTest::mouseMove(window, from + QPoint(distance * half / 2, 0));
            QTest::mouseRelease(window, Qt::LeftButton, {}, from + QPoint(distance, 0));
        });
    }
};

TEST_F(Grid, enter_walks_the_editable_cells_and_then_leaves) {
    desk.run([&] { dw.edit_only({"fee", "amount"}), dw.focus_on(); });
    QStringList visited;
    while (focus() != "sle_1" && visited.size() < 9) {
        visited << cursor();
        desk.press(Qt::Key_Return);
    }
    EXPECT_EQ(visited.join(' '), "1:amount 2:fee 2:amount 3:fee 3:amount");
    desk.press(Qt::Key_Backtab);
    EXPECT_EQ(focus(), "amount");
}

// Where Tab goes from cell to cell, Ctrl+Tab goes on to the control after the grid and Ctrl+Shift+Tab to the one before
// it, as in Qt's own views, the amount typed taken, before the frame's pages could turn by it.
TEST_F(Grid, ctrl_tab_takes_the_keyboard_out_of_the_grid) {
    // As the frame's pages take Ctrl+Tab from any widget within them, by a filter of the whole program.
    struct Pages final : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            const bool turn = event->type() == QEvent::KeyPress &&
                              static_cast<QKeyEvent*>(event)->modifiers().testFlag(Qt::ControlModifier) &&
                              static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab;
            turns += turn;
            return turn;
        }
        int turns = 0;
    } pages;
    qApp->installEventFilter(&pages);
    const auto button = [] { return qobject_cast<QPushButton*>(QApplication::focusWidget()) != nullptr; };
    type_in("amount", "650000", 2);
    desk.press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focus(), "sle_1");
    EXPECT_EQ(dw.row(2)["amount"], 650000);
    desk.select("dw_1", 1, "amount");
    desk.press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(button());
    EXPECT_EQ(pages.turns, 0);
    // Outside the grid, and in a list that is only read, where Tab itself goes on, the pages have it still.
    desk.press(Qt::Key_Tab, Qt::ControlModifier);
    desk.run([&] { dw.set_read_only(true), dw.focus_on(); });
    desk.press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages.turns, 2);
    qApp->removeEventFilter(&pages);
}

TEST_F(Grid, typing_lands_on_leaving_and_escape_drops_it) {
    desk.select("dw_1", 2, "amount");
    desk.type("650000");
    EXPECT_EQ(dw.get("amount"), 700000);
    desk.press(Qt::Key_Down);
    EXPECT_EQ(dw.row(2)["amount"], 650000);
    desk.type("1");
    desk.press(Qt::Key_Escape);
    desk.select("dw_1", 1, "remark");
    desk.type("定金");
    desk.click("保存");
    EXPECT_EQ(drawn(2).join(' '), "300,000.00 650,000.00 8,500.50");
    EXPECT_EQ(dw.row(1)["remark"], "定金");
}

// An Alt key that nothing of the window answers neither opens a cell for typing nor types into one that typing opened.
TEST_F(Grid, an_alt_key_that_nothing_answers_types_nothing_into_a_cell) {
    desk.select("dw_1", 2, "remark");
    desk.press(Qt::Key_F, Qt::AltModifier);
    EXPECT_FALSE(dw.has_pending_text());
    desk.type("shou");
    desk.press(Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(typed("remark"), "shou");
    desk.press(Qt::Key_Down);
    EXPECT_EQ(dw.row(2)["remark"], "shou");
}

TEST_F(Grid, a_cell_pasted_from_a_spreadsheet_lands_without_its_line_breaks) {
    for (const auto& [column, text, value] : {std::tuple<QString, QString, Value>{"remark", "首期款\r\n", "首期款"},
                                              {"remark", "一号\n二号", "一号 二号"},
                                              {"amount", "1,234.50\r\n", 1234.5_d}}) {
        desk.run([&] { QGuiApplication::clipboard()->setText(text); });
        desk.select("dw_1", 2, column);
        desk.press(Qt::Key_V, Qt::ControlModifier);
        desk.press(Qt::Key_Return);
        EXPECT_EQ(desk.read_box(), "");
        EXPECT_EQ(dw.row(2)[column], value) << text.toStdString();
    }
}

TEST_F(Grid, an_input_method_starts_an_edit_and_its_unfinished_text_never_lands) {
    desk.select("dw_1", 3, "urged");
    desk.press(Qt::Key_Right);
    ASSERT_EQ(dw.editor("remark"), nullptr);
    desk.type("催");
    desk.run([&] {
        QInputMethodEvent unfinished("kuan", {});
        QApplication::sendEvent(desk.window()->focusWidget(), &unfinished);
    });
    desk.press(Qt::Key_Return);
    EXPECT_EQ(focus(), "remark");
    desk.run([&] { dw.accept_text(); });
    EXPECT_EQ(dw.get("remark"), "催");
}

// The composition that opens an editor goes into it whole, however the cursor came to the cell without one.
TEST_F(Grid, pinyin_typed_into_a_cell_without_an_editor_lands_as_the_word_chosen) {
    const auto row_number = [&](int row) {
        const QPoint at(table().cells()->x() / 2, dw.cell_rect(dw.row(row), "remark").center().y());
        desk.run([&] {
            QTest::mouseClick(
                desk.window()->windowHandle(), Qt::LeftButton, {},
                QPoint(table().mapTo(desk.window(), QPoint()).x() + at.x(), dw.mapTo(desk.window(), at).y()));
        });
    };
    const std::tuple<const char*, int, std::function<void()>> ways[] = {
        {"onto it from a cell without an editor", 3,
         [&] { desk.select("dw_1", 3, "urged"), desk.press(Qt::Key_Right); }},
        {"by its row's number", 2, [&] { desk.select("dw_1", 1, "remark"), row_number(2); }},
    };
    for (const auto& [way, row, reach] : ways) {
        SCOPED_TRACE(way);
        reach();
        ASSERT_EQ(dw.editor("remark"), nullptr);
        ASSERT_EQ(cursor(), QString("%1:remark").arg(row));
        desk.compose("zhuanhun", "砖混");
        EXPECT_EQ(typed("remark"), "砖混");
        EXPECT_EQ(focus(), "remark");
        desk.press(Qt::Key_Return);
        EXPECT_EQ(dw.row(row)["remark"], "砖混");
    }
}

// What an input method shows before the word is picked is no part of the typed text, until the composition is ended: it
// is typed then, also where the grid keeps the keyboard while the editor shows the composition. An input method that
// answers only later, as the desktop's does, sends the word again, and it is not typed twice.
TEST_F(Grid, an_ended_composition_is_typed_once_as_it_was_shown) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"in the cell's editor", [&] { desk.select("dw_1", 3, "remark"); }},
        {"onto it from a cell without an editor", [&] { desk.select("dw_1", 3, "urged"), desk.press(Qt::Key_Right); }},
    };
    for (const auto& [way, reach] : ways) {
        SCOPED_TRACE(way);
        desk.run([&] { dw.row(3).set("remark", ""); });
        reach();
        desk.compose("kuan", {});
        EXPECT_FALSE(dw.has_pending_text());
        desk.run([&] {
            dw.end_composition();
            QInputMethodEvent late;
            late.setCommitString("kuan");
            QApplication::sendEvent(desk.window()->focusWidget(), &late);
        });
        EXPECT_EQ(typed("remark"), "kuan");
        desk.press(Qt::Key_Return);
        EXPECT_EQ(dw.row(3)["remark"], "kuan");
    }
}

// With its list open, a drop-down keeps the keyboard in its text: the input method composes there, and the list turns
// to what the word chosen finds.
TEST_F(Grid, pinyin_typed_into_an_open_list_searches_it_by_the_word_chosen) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"F4", [&] { desk.press(Qt::Key_F4); }},
        {"Alt+Down", [&] { desk.press(Qt::Key_Down, Qt::AltModifier); }},
        {"a click on its text", [&] { click_text("fee"); }},
    };
    for (const auto& [way, open] : ways) {
        SCOPED_TRACE(way);
        desk.run([&] { dw.retrieve(), dw.focus_on("fee", dw.row(2)); });
        open();
        ASSERT_EQ(entries("fee"), QStringList({"首期款", "按揭款", "维修基金", "按揭款"}));
        desk.compose("weixiu", "维修");
        EXPECT_EQ(typed("fee"), "维修");
        EXPECT_EQ(entries("fee"), QStringList{"维修基金"});
        desk.press(Qt::Key_Return);
        EXPECT_EQ(dw.row(2)["fee"], "03");
    }
}

TEST_F(Grid, a_date_takes_no_input_method) {
    desk.run([&] { dw.focus_on("due", dw.row(2)); });
    desk.compose("jintian", "今天");
    EXPECT_FALSE(typed("due").contains("今天")) << typed("due").toStdString();
}

TEST_F(Grid, a_cell_stays_open_under_its_list_or_calendar) {
    for (const char* column : {"due", "fee"}) {
        desk.run([&] { dw.focus_on(column, dw.row(2)); });
        for (const Qt::Key key : {Qt::Key_F4, Qt::Key_Up, Qt::Key_Return})
            desk.press(key);
    }
    EXPECT_EQ(dw.row(2)["due"], QDate(2024, 3, 25));
    EXPECT_EQ(dw.row(2)["fee"], "03");
}

TEST_F(Grid, the_keys_of_an_open_list_move_its_mark_pick_or_close_it_and_keep_what_was_there) {
    using Keys = std::vector<Qt::Key>;
    for (const auto& [keys, code] :
         {std::pair<Keys, QString>{{Qt::Key_F4, Qt::Key_Return}, "09"},
          {{Qt::Key_F4, Qt::Key_Down, Qt::Key_Return}, "01"},
          {{Qt::Key_F4, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, "01"},
          {{Qt::Key_F4, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Return}, "04"},
          {{Qt::Key_F4, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Return}, "01"},
          {{Qt::Key_F4, Qt::Key_Down, Qt::Key_Escape}, "09"},
          {{Qt::Key_F4, Qt::Key_Down, Qt::Key_F4}, "09"}}) {
        desk.run([&] { dw.retrieve(), dw.focus_on("fee", dw.row(3)); });
        for (const Qt::Key key : keys)
            desk.press(key);
        EXPECT_EQ(entries("fee"), QStringList());
        ASSERT_EQ(focus(), "fee") << "the window lost its cursor";
        desk.run([&] { dw.accept_text(); });
        EXPECT_EQ(dw.row(3)["fee"], code) << std::unique_ptr<char[]>(QTest::toString(keys.back())).get();
    }
}

// Home, End and the page keys move an open list's mark as Qt's own list does, in sight, and Enter picks what they
// marked: a page is the fourteen entries in sight less one from the entry held; with none, a page key marks the first.
// The first entry has no name and is an entry all the same. A list cell and a form's field share the editor.
class LongList : public EditingTest {
protected:
    LongList() : EditingTest("d_test_rooms") {}
};

TEST_F(LongList, home_end_and_the_page_keys_mark_an_entry_in_sight_that_enter_picks) {
    using Keys = std::vector<Qt::Key>;
    const struct {
        Value held;
        Keys keys;
        QString picked;
    } cases[] = {{"05", {Qt::Key_End}, "19"},
                 {"05", {Qt::Key_Home}, "00"},
                 {"05", {Qt::Key_PageDown}, "18"},
                 {"05", {Qt::Key_PageDown, Qt::Key_PageDown}, "19"},
                 {"05", {Qt::Key_PageUp}, "00"},
                 {"05", {Qt::Key_End, Qt::Key_PageUp}, "06"},
                 {"05", {Qt::Key_Home, Qt::Key_PageDown}, "13"},
                 {"19", {Qt::Key_End, Qt::Key_PageDown}, "19"},
                 {"00", {Qt::Key_Home, Qt::Key_PageUp}, "00"},
                 {"00", {Qt::Key_End}, "19"},
                 {null, {Qt::Key_End}, "19"},
                 {null, {Qt::Key_Home}, "00"},
                 {null, {Qt::Key_PageDown}, "00"},
                 {null, {Qt::Key_PageDown, Qt::Key_PageDown}, "13"},
                 {null, {Qt::Key_PageUp}, "00"}};
    for (const char* definition : {"d_test_rooms", "d_test_rooms_form"}) {
        DataWindow& view = definition == QString("d_test_rooms") ? dw : open(definition);
        for (const auto& [held, keys, picked] : cases) {
            SCOPED_TRACE(testing::Message()
                         << definition << " from " << (held.is_null() ? "nothing" : held.text().toStdString()) << " by "
                         << std::unique_ptr<char[]>(QTest::toString(keys.back())).get());
            desk.run([&] {
                view.row(1).set("room", held);
                view.focus_on("room", view.row(1));
            });
            desk.press(Qt::Key_Down, Qt::AltModifier);
            for (const Qt::Key key : keys)
                desk.press(key);
            auto& box = static_cast<QComboBox&>(*view.editor("room"));
            const QListView* list = open_list(box);
            ASSERT_TRUE(list);
            const QModelIndex marked = list->currentIndex();
            EXPECT_EQ(marked.row(), picked.toInt());
            EXPECT_TRUE(list->viewport()->rect().contains(list->visualRect(marked))) << "the mark is out of sight";
            desk.press(Qt::Key_Return);
            EXPECT_EQ(open_list(box), nullptr);
            desk.run([&] { view.accept_text(); });
            EXPECT_EQ(view.row(1)["room"], picked);
        }
    }
}

// A drop-down whose list offers nothing, as 销售登记's 付款方式 before a unit is chosen, does not drop, as Qt's box
// with no entries does not, by a key or a click; where it dropped, an empty list showed as a line under the field.
// Once its list offers something, it drops again.
TEST_F(Grid, a_list_that_offers_nothing_does_not_drop_and_drops_once_it_offers_something) {
    const auto dropped = [&] { return open_list(static_cast<QComboBox&>(*dw.editor("fee"))) != nullptr; };
    desk.run([&] { dw.list("fee").reset(), dw.focus_on("fee", dw.row(2)); });
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_F4), Qt::AltModifier | Qt::Key_Down}) {
        desk.press(key.key(), key.keyboardModifiers());
        EXPECT_FALSE(dropped()) << "by a key";
        ASSERT_EQ(focus(), "fee");
    }
    click_text("fee");
    EXPECT_FALSE(dropped()) << "by a click";
    desk.run([&] { dw.list("fee").retrieve(), dw.focus_on("fee", dw.row(3)); });
    desk.press(Qt::Key_F4);
    EXPECT_EQ(entries("fee").size(), 4);
}

TEST_F(Grid, an_open_list_picks_with_a_click_and_closes_at_a_click_elsewhere) {
    desk.run([&] { dw.focus_on("fee", dw.row(3)); });
    desk.press(Qt::Key_F4);
    ASSERT_EQ(entries("fee").size(), 4);
    desk.run([&] {
        QListView& list = *open_list(static_cast<QComboBox&>(*dw.editor("fee")));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(2, 0)).center());
    });
    EXPECT_EQ(entries("fee"), QStringList());
    EXPECT_EQ(dw.row(3)["fee"], "03");

    click_text("fee");
    ASSERT_FALSE(entries("fee").isEmpty());
    // On the window's margin, which takes no keyboard.
    desk.run([&] { QTest::mouseClick(desk.window(), Qt::LeftButton, {}, QPoint(2, 2)); });
    EXPECT_EQ(entries("fee"), QStringList());
    EXPECT_EQ(cursor(), "3:fee");
}

TEST_F(Grid, a_click_or_space_ticks_unless_read_only) {
    desk.select("dw_1", 3, "urged");
    EXPECT_EQ(dw.get("urged"), 1);
    desk.press(Qt::Key_Space);
    EXPECT_EQ(dw.get("urged"), 0);
    desk.run([&] { dw.set_read_only(true); });
    desk.select("dw_1", 2, "urged");
    EXPECT_EQ(dw.get("urged"), 1);
}

TEST_F(Grid, a_refused_cell_holds_the_cursor_against_a_click_elsewhere) {
    type_in("amount", "12o", 2);
    desk.select("dw_1", 3, "urged");
    desk.see("应收：“12o”不是有效的数字！");
    EXPECT_EQ(cursor(), "2:amount");
    EXPECT_EQ(typed("amount"), "12o");
    EXPECT_EQ(dw.row(3)["urged"], 0);
    desk.type("120");
    desk.select("dw_1", 3, "urged");
    EXPECT_EQ(dw.row(2)["amount"], 120);
    EXPECT_EQ(dw.row(3)["urged"], 1);
}

TEST_F(Grid, a_row_change_can_be_vetoed_or_outlive_a_new_retrieve) {
    int clicks = 0;
    dw.on_click([&](DataRow, const QString&) { ++clicks; });
    dw.before_row_change([&] {
        if (!confirm("保存？"))
            return false;
        dw.retrieve();
        dw.set_sort("id desc");
        return true;
    });
    desk.select("dw_1", 3, "paid");
    desk.answer("保存？", Answer::no);
    EXPECT_EQ(selection(), "1");
    EXPECT_EQ(clicks, 0);
    desk.select("dw_1", 3, "paid");
    desk.answer("保存？", Answer::yes);
    EXPECT_EQ(selection(), "3");
    EXPECT_EQ(clicks, 1);

    // The program itself needs no leave: it may be pointing at a fault from inside that very save.
    desk.run([&] { dw.focus_on("amount", dw.row(2)); });
    EXPECT_EQ(cursor(), "2:amount");
}

TEST_F(Grid, a_click_on_no_row_is_told_apart_from_one_on_a_row) {
    QStringList clicks;
    dw.on_click([&](DataRow row, const QString&) { clicks << row["id"].text(); });
    dw.on_click_beside([&] { clicks << "beside"; });
    desk.select("dw_1", 2, "paid");
    desk.click_heading("dw_1", "paid");
    desk.run([&] {
        const QRect last = dw.cell_rect(dw.row(dw.row_count()), "paid");
        const QPoint below = dw.mapTo(desk.window(), last.center() + QPoint(0, 3 * last.height()));
        QTest::mouseClick(desk.window()->windowHandle(), Qt::LeftButton, {}, below);
    });
    EXPECT_THAT(clicks, testing::ElementsAre("2", "beside", "beside"));
}

TEST_F(Grid, survives_whatever_a_handler_does_to_the_rows) {
    std::function<void(DataRow)> upheaval;
    dw.after_change({}, [&](DataRow row) { upheaval(row), message("好了"); });
    const std::function<void(DataRow)> upheavals[] = {
        [&](DataRow row) { dw.delete_row(row); },
        [&](DataRow) { dw.retrieve(); },
        [&](DataRow) { dw.reset(); },
        [&](DataRow) { dw.column("amount").show(false).read_only(), dw.column("fee").show(false); },
        [&](DataRow) { dw.set_definition("d_test_customer"); },
    };
    for (const auto& next : upheavals) {
        for (const auto& field : {std::pair<QString, QString>{"amount", "5"}, {"fee", "首期款"}, {"urged", "1"}}) {
            SCOPED_TRACE(QString("%1 %2").arg(&next - upheavals).arg(field.first).toStdString());
            upheaval = next;
            desk.run([&] { dw.set_definition("d_test_schedule"), dw.retrieve(), dw.set_current(3); });
            desk.fill("dw_1", {field});
            EXPECT_EQ(desk.read_box(), "好了");
            EXPECT_FALSE(dw.has_pending_text());
        }
    }
}

TEST_F(Grid, double_clicks_reach_their_handler_from_editors_and_from_enter) {
    QStringList opened;
    dw.on_double_click([&](DataRow row, const QString& column) { opened << row["id"].text() + column; });
    desk.double_click("dw_1", 2, "amount");
    desk.run([&] { dw.set_read_only(true); });
    desk.double_click("dw_1", 3, "due");
    desk.press(Qt::Key_Up);
    desk.press(Qt::Key_Return);
    EXPECT_EQ(opened.join(' '), "2amount 3due 2due");
}

TEST_F(Grid, a_double_click_stays_with_a_row_that_its_first_click_scrolls) {
    std::vector<int> opened;
    dw.on_double_click([&](DataRow row, const QString&) { opened.push_back(row.number()); });
    desk.run([&] {
        dw.set_read_only(true);
        while (dw.row_count() < 60)
            dw.insert_row();
    });
    const QWidget* cells = table().cells();
    const QRect fifth = dw.cell_rect(dw.row(5), "amount");
    const int cut_off = cells->mapTo(&dw, cells->rect().bottomLeft()).y() - fifth.bottom() + 4;
    desk.run([&] { dw.setFixedHeight(dw.height() - cut_off); });
    desk.double_click("dw_1", 5, "amount");
    EXPECT_EQ(opened, std::vector{5});
}

// A click, or a double click, on a row that the foot of the list cuts, more than half of it in sight, leaves the rows
// where they stand, so that the row pointed at stays under the pointer for the next click, where the list scrolled it
// into sight and put the next row there, which the double click then opened. One less than half in sight, and a key,
// bring the cursor's row into sight.
TEST_F(Grid, a_click_on_a_row_cut_at_the_foot_moves_no_row) {
    std::vector<int> opened;
    dw.on_double_click([&](DataRow row, const QString&) { opened.push_back(row.number()); });
    desk.run([&] {
        dw.set_read_only(true);
        while (dw.row_count() < 60)
            dw.insert_row();
    });
    const QWidget* cells = table().cells();
    const int line = table().line_height();
    desk.run([&] { dw.setFixedHeight(dw.height() - cells->height() + 4 * line + line * 3 / 4); });
    const auto first_in_sight = [&] {
        int first = 0;
        desk.run([&] { first = table().row_on(table().line_at(0)).number(); });
        return first;
    };
    ASSERT_EQ(first_in_sight(), 1);
    const QRect fifth = dw.cell_rect(dw.row(5), "amount");
    ASSERT_GT(fifth.bottom(), cells->mapTo(&dw, cells->rect().bottomLeft()).y()) << "the fifth row is not cut";
    const QPoint pointed = dw.mapTo(desk.window(), QPoint(fifth.center().x(), fifth.top() + line / 4));
    QWindow* window = desk.window()->windowHandle();
    desk.run([&] { QTest::mouseClick(window, Qt::LeftButton, {}, pointed); });
    EXPECT_EQ(dw.current_row(), 5);
    EXPECT_EQ(first_in_sight(), 1) << "a click";
    desk.run([&] { QTest::mouseDClick(window, Qt::LeftButton, {}, pointed); });
    EXPECT_EQ(opened, std::vector{5});
    EXPECT_EQ(first_in_sight(), 1) << "a double click";
    desk.press(Qt::Key_Down);
    EXPECT_EQ(dw.current_row(), 6);
    EXPECT_EQ(first_in_sight(), 3) << "↓ brings the sixth into sight whole";
    // The list a quarter of a row lower, the seventh shows a quarter of itself below the sixth.
    desk.run([&] { dw.setFixedHeight(dw.height() - line / 2); });
    const QRect seventh = dw.cell_rect(dw.row(7), "amount");
    desk.run([&] {
        QTest::mouseClick(window, Qt::LeftButton, {},
                          dw.mapTo(desk.window(), QPoint(seventh.center().x(), seventh.top() + line / 8)));
    });
    EXPECT_EQ(dw.current_row(), 7);
    EXPECT_EQ(first_in_sight(), 4) << "a click on a row mostly out of sight";
}

TEST_F(Grid, the_row_of_the_cursor_stays_in_sight_as_the_list_gives_up_room) {
    desk.run([&] {
        while (dw.row_count() < 60)
            dw.insert_row();
    });
    const int line = table().line_height();
    // Rows 4 to 8 in sight, the cursor on the last, as one who went down to it by ↓ sees them.
    desk.run([&] { dw.setFixedHeight(dw.height() - table().cells()->height() + 5 * line); });
    for (int row : {2, 3, 4, 5, 6, 7, 8})
        desk.run([&] { dw.set_current(row); });
    const auto in_sight = [&] {
        int first = 0, last = 0;
        desk.run([&] {
            first = table().row_on(table().line_at(0)).number();
            last = table().row_on(table().line_at(table().cells()->height() - 1)).number();
        });
        return std::pair{first, last};
    };
    ASSERT_EQ(in_sight(), std::pair(4, 8));
    // The form below takes two rows' room: the list keeps the cursor's row, and the two above it.
    desk.run([&] { dw.setFixedHeight(dw.height() - 2 * line); });
    EXPECT_EQ(in_sight(), std::pair(6, 8));
    // Folded while the form is worked in, and given a row again: that row is the cursor's, where it was the top row
    // that the list had shown, the sixth.
    const int folded = dw.height() - table().cells()->height();
    desk.run([&] { dw.setFixedHeight(folded); });
    desk.run([&] { dw.setFixedHeight(folded + line); });
    EXPECT_EQ(in_sight(), std::pair(8, 8));
}

TEST_F(Grid, a_selection_of_several_stays_with_its_records) {
    desk.run([&] { dw.set_multiple_selection(true); });
    click(3, Qt::ShiftModifier);
    EXPECT_EQ(selection(), "123");
    click(2, Qt::ControlModifier);
    desk.right_click("dw_1", 3);
    desk.run([&] { dw.set_sort("id desc"); });
    EXPECT_EQ(selection(), "31");
    desk.run([&] { dw.retrieve(); });
    EXPECT_EQ(selection(), "3");
}

TEST_F(Grid, headings_sort_resize_and_move_and_the_definition_remembers) {
    drag("amount", false, 0);
    EXPECT_EQ(desk.column("dw_1", "id").join(""), "312");
    drag("amount", false, 0);
    EXPECT_EQ(desk.column("dw_1", "id").join(""), "213");

    const int width = dw.cell_rect(dw.row(1), "due").width() + 30;
    drag("due", true, 30);
    drag("due", false, dw.cell_rect(dw.row(1), "fee").right() - dw.cell_rect(dw.row(1), "due").center().x() - 10);
    EXPECT_EQ(drawn(0).join(' '), "按揭款 首期款 诚意金");

    // The remembered definition lays out the same, and still reads its rows rightly.
    desk.run([&] { dw.set_definition(Definition(dw.definition())), dw.retrieve(); });
    EXPECT_EQ(dw.cell_rect(dw.row(1), "due").width(), width);
    EXPECT_LT(dw.cell_rect(dw.row(1), "fee").x(), dw.cell_rect(dw.row(1), "due").x());
    EXPECT_EQ(dw.find("id", 1)["due"], QDate(2024, 3, 1));
}

// No column is left partly under the row numbers, with its first letters gone, wherever the bar is moved.
TEST_F(Grid, sideways_it_moves_by_whole_columns_and_ends_with_the_last_in_view) {
    desk.run([this] { desk.window()->resize(300, 320); });
    QScrollBar& bar = table().bar_across();
    ASSERT_GT(bar.maximum(), 0);
    const auto first_in_view = [&] {
        for (int section = 0; section < table().section_count(); ++section)
            if (table().x_of(section) + table().width_of(section) > 0)
                return table().x_of(section);
        return -1;
    };
    for (const int value : {1, 37, bar.maximum() - 1, bar.maximum(), bar.maximum() - 1, 5, 0}) {
        desk.run([&] { bar.setValue(value); });
        EXPECT_EQ(first_in_view(), 0) << value;
    }
    desk.run([&] { bar.setValue(bar.maximum()); });
    const int last = table().section_count() - 1;
    EXPECT_LE(table().x_of(last) + table().width_of(last), table().cells()->width());
    desk.run([&] { dw.focus_on("due", dw.row(1)); });
    EXPECT_EQ(table().x_of(0), 0) << "the cursor's column comes into view whole";
}

// Opening a grid for editing leaves it where the operator had scrolled it, the cursor on a column that shows; a row
// that the cursor comes to without a column named starts it again at the left.
TEST_F(Grid, the_cursor_put_on_its_own_row_stays_among_the_columns_in_view) {
    desk.run([this] { desk.window()->resize(300, 320), dw.set_read_only(true); });
    QScrollBar& bar = table().bar_across();
    ASSERT_GT(bar.maximum(), 0);
    desk.run([&] { bar.setValue(bar.maximum()), dw.set_read_only(false), dw.focus_on(); });
    EXPECT_EQ(bar.value(), bar.maximum());
    const int section = table().section_of(dw.current_column());
    ASSERT_GE(section, 0);
    EXPECT_GE(table().x_of(section), 0) << dw.current_column().toStdString();
    EXPECT_LE(table().x_of(section) + table().width_of(section), table().cells()->width());
    EXPECT_TRUE(dw.is_editable(dw.current(), dw.current_column()));

    desk.run([&] { dw.focus_on({}, dw.row(3)); });
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(dw.current_row(), 3);
}

// A window a little too narrow for the widths given shows every column whole: a text gives up room, the last heading
// is not cut at the edge.
TEST_F(Grid, a_text_given_a_width_gives_up_room_before_the_last_heading_is_cut) {
    const int last = table().section_count() - 1;
    const auto all_in_view = [&] {
        return table().bar_across().maximum() == 0 &&
               table().x_of(last) + table().width_of(last) <= table().cells()->width();
    };
    desk.run([&] {
        dw.column("remark").change([](ColumnDef& column) { column.width = 100; });
        desk.window()->resize(900, 320);
    });
    EXPECT_TRUE(all_in_view());
    EXPECT_LT(dw.cell_rect(dw.row(1), "remark").width(), 100 * dw.fontMetrics().horizontalAdvance(u'0'));
    desk.run([this] { desk.window()->resize(300, 320); });
    EXPECT_GT(table().bar_across().maximum(), 0) << "what cannot fit, scrolls";
}

// A grid asks for the least width in which every column shows whole, so that what holds it can give it that: given it,
// the grid neither scrolls across nor cuts a value short, and given a pixel less, it scrolls, once it is low enough to
// show its bar down the side, whose room it asks for wherever it holds more than a row.
TEST_F(Grid, a_grid_asks_for_the_width_in_which_every_column_shows_whole) {
    const auto scrolls_at = [&](int width, int height = 320) {
        desk.run([&] { desk.window()->resize(desk.window()->width() - table().width() + width, height); });
        EXPECT_EQ(table().width(), width);
        return table().bar_across().maximum() > 0;
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"as defined", [] {}},
        {"with a text given its width",
         [&] { dw.column("remark").change([](ColumnDef& column) { column.width = 100; }); }},
        // Less its last three columns: whole, it asks more than the test's screen holds at a scale of 1.25, and the
        // window, kept within the screen, could not be given what it asks for.
        {"with a sentence under its amounts",
         [&] {
             dw.set_definition("d_test_takings"), dw.retrieve();
             for (const char* name : {"state", "entered", "clerk"})
                 dw.column(name).change([](ColumnDef& column) { column.hidden = true; });
         }},
    };
    for (const auto& [state, make] : cases) {
        desk.run(make);
        const int asked = table().sizeHint().width();
        EXPECT_FALSE(scrolls_at(asked)) << state;
        EXPECT_EQ(dw.cut_short(), QStringList()) << state;
        EXPECT_EQ(table().sizeHint().width(), asked) << state << ": what it asks for is not what it is given";
        const bool bar = dw.row_count() > 1;
        EXPECT_EQ(scrolls_at(asked - 1), !bar) << state;
        if (bar) {
            // Kept to a row, as a pane that yields keeps it.
            desk.run([&] { table().keep_rows(1, false); });
            EXPECT_TRUE(scrolls_at(asked - 1, desk.window()->height() - table().height() + table().headings().height() +
                                                  table().line_height()))
                << state << ", showing a row";
            desk.run([&] { table().keep_rows(table().least_rows(), false); });
        }
    }
}

// However little room it gives up, it keeps its total whole.
TEST_F(Grid, a_text_that_gives_up_room_keeps_its_total_whole) {
    desk.run([&] {
        dw.column("remark").change([](ColumnDef& column) {
            column.width = 100;
            column.total = "'应收合计 ' + string(sum(amount for all), '#,##0.00')";
        });
    });
    QFont bold = dw.font();
    bold.setBold(true);
    const int total = QFontMetrics(bold).horizontalAdvance("应收合计 1,008,500.50");
    for (int width = 300; width <= 1200; width += 25) {
        desk.run([&] { desk.window()->resize(width, 320); });
        EXPECT_GT(dw.cell_rect(dw.row(1), "remark").width(), total) << width;
    }
}

// A sentence under amounts reads on to the left over the columns that have no total, so that the amounts keep the
// room that they need and stay in sight on the page of a 1024 × 768 screen; its own column grows for it only by what
// those leave it.
TEST_F(Grid, a_sentence_under_amounts_leaves_them_in_sight_and_shows_whole_beside_them) {
    const QString sentence = "合计：124,578,586.00  收：124,678,586.00  退：-100,000.00";
    QFont bold = dw.font();
    bold.setBold(true);
    const int widest = dw.fontMetrics().horizontalAdvance("123,456,789.00"),
              needed = QFontMetrics(bold).horizontalAdvance(sentence);
    const auto totals = [&] {
        QString painted;
        desk.run([&] { painted = painted_totals(dw); });
        return painted.toStdString();
    };
    desk.run([&] { dw.set_definition("d_test_takings"), dw.retrieve(), desk.window()->resize(1000, 400); });
    const int amount = table().section_of("amount");
    const auto end_of = [&](int section) { return table().x_of(section) + table().width_of(section); };
    EXPECT_GE(table().width_of(amount) - 2 * GridTable::padding, widest);
    EXPECT_LT(table().width_of(amount), needed);
    EXPECT_LE(end_of(amount), table().cells()->width()) << "the amounts are in sight";
    // Over 所属项目 to 收款金额, in sight too.
    const int first = table().x_of(table().section_of("project"));
    EXPECT_GE(first, 0);
    EXPECT_GE(end_of(amount) - first - 2 * GridTable::padding, needed);
    EXPECT_THAT(totals(), testing::HasSubstr(sentence.toStdString()));

    desk.run([&] { dw.column("due").change([](ColumnDef& column) { column.total = "sum"; }); });
    EXPECT_GE(table().width_of(amount) - 2 * GridTable::padding, needed) << "with no room before it";
    EXPECT_THAT(totals(), testing::HasSubstr(sentence.toStdString()));
}

// Where the grid is too narrow for the columns up to the one that a sentence ends under, the sentence stands whole at
// the edge of the cells in sight, over the columns before it, where it would else be cut off under its own; it stays
// whole as the cells scroll across to that column and to the last.
TEST_F(Grid, a_sentence_under_amounts_out_of_sight_stands_whole_at_the_edge) {
    const std::string sentence = "合计：124,578,586.00  收：124,678,586.00  退：-100,000.00";
    desk.run([&] { dw.set_definition("d_test_takings"), dw.retrieve(), desk.window()->resize(760, 400); });
    const int amount = table().section_of("amount");
    ASSERT_GT(table().x_of(amount) + table().width_of(amount), table().cells()->width()) << "its column out of sight";
    EXPECT_THAT(totals_seen(), testing::HasSubstr(sentence));
    for (const int section : {amount, table().section_count() - 1}) {
        desk.run([&] { table().scroll_across_to(section); });
        ASSERT_GT(table().bar_across().value(), 0);
        EXPECT_THAT(totals_seen(), testing::HasSubstr(sentence)) << section;
    }
}

// A heading keeps room for a sort mark beside its label while the columns fit, and gives it up before the grid
// scrolls across; the column sorted by keeps it, as its mark shows there.
TEST_F(Grid, headings_give_up_the_room_of_a_sort_mark_that_they_do_not_show_before_the_grid_scrolls) {
    const QStringList columns{"due", "fee", "amount", "paid", "owed", "urged", "remark"};
    desk.run([&] {
        for (const QString& name : columns)
            dw.column(name).change([&](ColumnDef& column) { column.label = "一个很长的" + column.label + "标题"; });
    });
    const Headings& headings = table().headings();
    int needed = 0, wanted = 0;
    for (int section = 0; section < table().section_count(); ++section) {
        needed += headings.width_needed(section);
        wanted += headings.width_wanted(section);
    }
    ASSERT_GT(wanted, needed);
    const auto make_cells = [&](int width) {
        desk.run([&] { desk.window()->resize(desk.window()->width() - table().cells()->width() + width, 320); });
    };
    make_cells(wanted);
    EXPECT_EQ(table().length(), wanted) << "room for a mark on each";
    make_cells((needed + wanted) / 2);
    EXPECT_EQ(table().bar_across().maximum(), 0);
    for (int section = 0; section < table().section_count(); ++section)
        EXPECT_GE(table().width_of(section), headings.width_needed(section)) << section;

    desk.click_heading("dw_1", "remark");
    const int remark = table().section_of("remark"), width = table().width_of(remark);
    const int label = dw.fontMetrics().horizontalAdvance(dw.definition().column(QString("remark"))->label);
    // The mark takes the last 9 pixels, and the label stands in the middle.
    EXPECT_LE((width + label) / 2, width - 10);
}

TEST_F(Grid, a_column_keeps_room_for_its_heading_in_the_font_of_the_moment) {
    const QString label = "一个写得很长很长的摘要";
    const auto room = [&] { return dw.cell_rect(dw.row(1), "remark").width(); };
    const auto needed = [&] { return QFontMetrics(dw.font()).horizontalAdvance(label); };
    desk.run([&] {
        desk.window()->resize(300, 320);
        dw.column("remark").change([&](ColumnDef& column) { column.label = label; });
    });
    const int before = room();
    EXPECT_GE(before, needed());
    desk.run([&] {
        QFont larger = dw.font();
        larger.setPixelSize(QFontInfo(larger).pixelSize() * 2);
        dw.setFont(larger);
        desk.window()->resize(310, 320);
    });
    EXPECT_GE(room(), needed());
    EXPECT_GT(room(), before);
}

TEST_F(Grid, groups_get_headers_and_subtotals_that_follow_edits) {
    desk.run([&] { dw.set_definition("d_test_statement"), dw.retrieve(); });
    EXPECT_EQ(drawn(2).join('|'), "|300,000.00|8,500.50|308,500.50||700,000.00|700,000.00");
    desk.fill("dw_1", {{"amount", "1"}});
    EXPECT_EQ(drawn(2).value(3), "8,501.50");
    desk.press(Qt::Key_Down);
    desk.press(Qt::Key_Down);
    EXPECT_EQ(dw.get("id"), 2);
}

TEST_F(Grid, a_wide_amount_far_down_is_never_clipped_and_only_rows_in_view_cost_anything) {
    static int evaluations;
    evaluations = 0;
    register_function("counted", [](const Values&) { return ++evaluations, null; });
    const Decimal huge = 123456789012.50_d;
    desk.run([&] {
        desk.window()->resize(400, 320);
        dw.column("due").change([](ColumnDef& column) { column.colour = "counted(id)"; });
        dw.column("amount").change([](ColumnDef& column) { column.total.clear(); });
        for (int id = 4; id <= 20000; ++id)
            dw.insert_row({{"id", id}}).set("amount", id == 12345 ? huge : Decimal(1));
    });
    desk.run([&] { dw.set_read_only(true), dw.focus_on("amount", dw.row(12345)); });
    desk.run([&] { dw.grab(); });
    desk.run([] {});
    const QRect cell = dw.cell_rect(dw.current(), "amount");
    EXPECT_GT(cell.width(), dw.fontMetrics().horizontalAdvance("123,456,789,012.50") + 8);
    EXPECT_TRUE(dw.rect().contains(cell.center()));
    EXPECT_LT(evaluations, 200);
}

// A value is drawn on one line, each tab or other control as a space.
TEST_F(Grid, a_tab_in_a_value_shows_as_a_space) {
    const auto shown = [&](const QString& remark) {
        QImage cell;
        desk.run([&] {
            dw.row(2).set("remark", remark);
            // The column is fitted to its values, which a tab widens; the text starts at its left.
            const QRect room = dw.cell_rect(dw.row(2), "remark");
            cell = dw.grab(QRect(room.topLeft(), QSize(40, room.height()))).toImage();
        });
        return cell;
    };
    EXPECT_EQ(shown("a\tb"), shown("a b"));
    EXPECT_EQ(shown("\t1\t2"), shown(" 1 2"));
}

TEST_F(Grid, a_repeat_is_suppressed_until_its_run_ends) {
    const auto shown = [this] {
        QStringList texts;
        desk.run([&] {
            table().painting([&] {
                for (int line = 0; line < 3; ++line)
                    texts << table().text_at(line, 3);
            });
        });
        return texts;
    };
    desk.run([this] { dw.column("paid").change([](ColumnDef& column) { column.suppress_repeats = true; }); });
    EXPECT_EQ(shown(), QStringList({"300,000.00", "0.00", ""}));
    desk.run([this] { dw.row(2).set("paid", 300000); });
    EXPECT_EQ(shown(), QStringList({"300,000.00", "", "0.00"}));

    // One that repeats by a group shows once for each, whatever its values.
    desk.run([this] { dw.column("paid").change([](ColumnDef& column) { column.repeats_by = "urged"; }); });
    EXPECT_EQ(shown(), QStringList({"300,000.00", "300,000.00", "0.00"})) << "the same value in another group";
    desk.run([this] { dw.row(3).set("urged", 1); });
    EXPECT_EQ(shown(), QStringList({"300,000.00", "300,000.00", ""})) << "another value in the same group";
}

// A column that is typed into stays in sight as the amounts beside it widen past what the room holds, the first
// columns scrolling out to the left; once the operator has scrolled it away, or sized a column himself, the cells are
// left where he put them.
TEST_F(Grid, the_column_typed_into_stays_in_sight_as_the_others_widen) {
    const auto end_of = [&](int section) { return table().x_of(section) + table().width_of(section); };
    const auto widen = [&](const Decimal& paid) {
        desk.run([&] {
            for (int row = 1; row <= dw.row_count(); ++row)
                dw.row(row).set("paid", paid);
        });
    };
    desk.run([&] {
        dw.edit_only({"remark"});
        desk.window()->resize(680, 320);
    });
    const int typed = table().section_of("remark");
    ASSERT_LE(end_of(typed), table().cells()->width());
    widen(123456789012_d);
    EXPECT_GT(table().bar_across().value(), 0) << "the amounts no longer fit";
    EXPECT_GE(table().x_of(typed), 0);
    EXPECT_LE(end_of(typed), table().cells()->width());

    desk.run([&] { table().bar_across().setValue(0); });
    widen(9123456789012_d);
    EXPECT_EQ(table().bar_across().value(), 0);

    // Nor does a column that he widens himself move away from under the pointer.
    desk.run([&] { table().bar_across().setValue(table().bar_across().maximum()); });
    widen(123456789012_d);
    ASSERT_LE(end_of(typed), table().cells()->width());
    const int scrolled = table().bar_across().value();
    drag("owed", true, 150);
    EXPECT_EQ(table().bar_across().value(), scrolled);
}

// The room beyond the columns' needs, once shared out, stays where it was given as the rows change: a longer text in
// the last column leaves every column where it stood under the pointer, and one longer than its room takes what it
// lacks from the columns nearest it, where each change shared the room out again and moved them all. A wider window
// shares it out anew.
TEST_F(Grid, the_columns_keep_their_places_as_the_rows_change) {
    desk.run([&] {
        dw.set_read_only(true);
        desk.window()->resize(900, 320);
    });
    const auto places = [&] {
        std::vector<int> starts;
        desk.run([&] {
            for (int section = 0; section < table().section_count(); ++section)
                starts.push_back(table().x_of(section));
        });
        return starts;
    };
    const int remark = table().section_of("remark");
    const std::vector<int> before = places();
    const auto remark_whole = [&] {
        const DataRow row = dw.row(3);
        return dw.fontMetrics().horizontalAdvance(row.shown("remark")) <=
               dw.cell_rect(row, "remark").width() - 2 * GridTable::padding;
    };
    desk.run([&] { dw.row(3).set("remark", "客户要求退款"); });
    EXPECT_EQ(places(), before);
    EXPECT_TRUE(remark_whole());
    desk.run([&] { dw.row(3).set("remark", "客户要求退款并改签合同及其余款项"); });
    const std::vector<int> after = places();
    EXPECT_TRUE(remark_whole());
    EXPECT_EQ(std::vector(after.begin(), after.begin() + table().section_of("paid")),
              std::vector(before.begin(), before.begin() + table().section_of("paid")))
        << "the room comes from the amounts nearest it";
    desk.run([&] { dw.retrieve(); });
    EXPECT_EQ(places(), after);

    desk.run([&] { desk.window()->resize(1000, 320); });
    EXPECT_GT(places()[remark], after[remark]);
}

// A list shows its codes, telephone numbers and identity numbers whole, and scrolls across where they do not all fit;
// only a longer text gives up room, and only down to 20 characters. Where a column is typed into, the texts that are
// only read give up more, so that it stays in view.
TEST_F(Grid, a_list_cuts_no_short_value_and_scrolls_instead) {
    desk.run([&] { dw.set_definition("d_test_reservations"), dw.retrieve(); });
    const int character = dw.fontMetrics().horizontalAdvance(u'0');
    struct Case {
        int width;
        bool typed;
        QStringList cut;
        bool all_in_view;
    };
    for (const auto& [width, typed, cut, all_in_view] :
         {Case{1200, false, {}, true}, Case{800, false, {"address"}, true}, Case{500, false, {}, false},
          Case{640, true, {"project", "phone", "card", "address"}, true}}) {
        desk.run([&] {
            typed ? dw.edit_only({"deposit"}) : dw.set_read_only(true);
            desk.window()->resize(width, 320);
        });
        const auto row = dw.row(1);
        QStringList shown_cut;
        desk.run([&] {
            for (const QString column : {"project", "code", "phone", "card", "address", "deposit"})
                if (dw.fontMetrics().horizontalAdvance(row.shown(column)) >
                    dw.cell_rect(row, column).width() - 2 * GridTable::padding)
                    shown_cut << column;
        });
        const std::string at = std::to_string(width) + (typed ? " typed" : " listed");
        EXPECT_EQ(shown_cut, cut) << at;
        const int last = table().section_count() - 1;
        EXPECT_EQ(table().bar_across().maximum() == 0 &&
                      table().x_of(last) + table().width_of(last) <= table().cells()->width(),
                  all_in_view)
            << at;
        if (!typed) {
            EXPECT_GE(dw.cell_rect(row, "address").width(), 20 * character) << at;
        }
        EXPECT_EQ(cut_off_controls(*desk.window()), QStringList()) << at;
    }
}

// Where a list scrolls across all the same, a text that its definition made wider than its values leaves the room that
// they do not use to the columns after it, cutting none of them: 付款方式's 事件摘要, given 40 characters, had 取费方式
// and 取值方式 out of sight at 1.25 with no event in it.
TEST_F(Grid, a_text_given_more_room_than_its_values_leaves_it_to_the_columns_after_it_where_the_list_scrolls) {
    const int character = dw.fontMetrics().horizontalAdvance(u'0');
    desk.run([&] {
        dw.set_definition("d_test_reservations"), dw.retrieve();
        dw.set_read_only(true);
        dw.column("project").change([](ColumnDef& column) { column.width = 40; });
        desk.window()->resize(560, 320);
    });
    const auto in_sight = [&] {
        QStringList columns;
        for (int section = 0; section < table().section_count(); ++section)
            if (table().x_of(section) >= 0 &&
                table().x_of(section) + table().width_of(section) <= table().cells()->width())
                columns << table().column(section).name;
        return columns;
    };
    EXPECT_GT(table().bar_across().maximum(), 0) << "it still scrolls across";
    EXPECT_EQ(in_sight(), QStringList({"project", "code", "phone", "card"}));
    EXPECT_LE(dw.cell_rect(dw.row(1), "project").width(), 22 * character);
    EXPECT_EQ(dw.cut_short(), QStringList());
    const auto row = dw.row(1);
    EXPECT_LE(dw.fontMetrics().horizontalAdvance(row.shown("project")),
              dw.cell_rect(row, "project").width() - 2 * GridTable::padding);
}

// The cells' texts and ticks, the row numbers and the headings are laid down from pictures of them kept from an
// earlier painting.
TEST_F(Grid, what_is_in_sight_is_laid_down_again_from_the_pictures_kept_of_it) {
    const auto laid_down = [&] {
        RecordingDevice canvas;
        desk.run([&] {
            QPainter painter(&canvas);
            table().render(&painter);
        });
        return canvas.picture_keys();
    };
    const std::vector<qint64> first = laid_down();
    // The 7 headings and 金额 over 3 of them; the 3 rows' numbers, and their 21 cells but for an empty one and the 3
    // that the current row tints where they can be typed into, whose ground is of two colours.
    EXPECT_EQ(first.size(), 8 + 3 + 21 - 1 - 3);
    EXPECT_EQ(laid_down(), first);
    kept::forget();
    const std::vector<qint64> anew = laid_down();
    EXPECT_EQ(anew.size(), first.size());
    EXPECT_TRUE(std::ranges::none_of(anew, [&](qint64 key) { return std::ranges::count(first, key) > 0; }));
}

// A cell, a row number or a heading is painted from a picture of it only while it shows what the picture does.
TEST_F(Grid, a_kept_picture_of_a_cell_goes_with_all_that_the_cell_shows) {
    const auto shown = [&] {
        QImage image;
        desk.run([&] { image = table().grab().toImage(); });
        return image;
    };
    // With nothing kept, each cell is painted onto a picture of its own, which is kept for the next change to find.
    const auto painted_anew = [&] {
        kept::forget();
        return shown();
    };
    const auto widened = [&](const QString& column, int more) {
        std::vector<int> widths;
        for (int section = 0; section < table().section_count(); ++section)
            widths.push_back(table().width_of(section) + (table().column(section).name == column ? more : 0));
        return widths;
    };
    const auto changing = [&](const QString& column, const std::function<void(ColumnDef&)>& change) {
        return [=, this] { dw.column(column).change(change); };
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a value edited", [&] { dw.row(2).set("remark", "放款"); }},
        {"a box ticked", [&] { dw.row(1).set("urged", 1); }},
        {"a row selected", [&] { dw.select_rows({dw.row(3)}); }},
        {"another cell current", [&] { dw.focus_on("amount", dw.row(3)); }},
        {"coloured by its rule", changing("owed", [](ColumnDef& column) { column.colour = "rgb(0, 0, 200)"; })},
        {"bold by its rule", changing("remark", [](ColumnDef& column) { column.bold = "id = 1"; })},
        {"framed by its rule", changing("remark", [](ColumnDef& column) { column.border = "id = 1"; })},
        {"framed ticks", changing("urged", [](ColumnDef& column) { column.border = "id = 2"; })},
        {"aligned otherwise", changing("remark", [](ColumnDef& column) { column.align = Align::right; })},
        {"a heading renamed", changing("remark", [](ColumnDef& column) { column.label = "备注"; })},
        {"a column widened", [&] { table().set_widths(widened("remark", 30)); }},
        {"the row unselected", [&] { dw.select_rows({}); }},
        {"read-only", [&] { dw.set_read_only(true); }},
    };
    QImage before = painted_anew();
    for (const auto& [what, change] : changes) {
        desk.run(change);
        const QImage kept = shown();
        EXPECT_NE(kept, before) << what;
        EXPECT_EQ(kept, painted_anew()) << what;
        before = kept;
    }
}

// A list without rows that has the keyboard shows it as a field that has it does, by a thin frame round its room,
// whether or not it says something there (会员类型维护 with no type, 登录日志 emptied): never as a line framed above
// its hint, which reads as a blank row, nor as a tint over the room or round the hint.
TEST_F(Grid, an_empty_list_with_the_keyboard_frames_its_room_and_tints_nothing_within) {
    const auto grabbed = [&] { return table().cells()->grab().toImage(); };
    // The box of the pixels that differ.
    const auto box_of = [](const QImage& a, const QImage& b) {
        QRect box;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    desk.run([&] { dw.reset(), dw.set_read_only(true); });
    for (const QString& hint : {QString("单击“新增”建立会员类型。"), QString()}) {
        SCOPED_TRACE(hint.toStdString());
        QImage with, without;
        desk.run([&] { hint_when_empty(dw, hint, hint), dw.focus_on(); });
        desk.run([&] { with = grabbed(), table().clearFocus(); });
        desk.run([&] { without = grabbed(), dw.focus_on(); });
        const QRect room = with.rect();
        const QRect keyboard = box_of(with, without);
        ASSERT_FALSE(keyboard.isEmpty()) << "nothing shows the keyboard";
        const int edge = int(std::ceil(2 * with.devicePixelRatio()));
        EXPECT_LE(keyboard.left(), edge);
        EXPECT_LE(keyboard.top(), edge);
        EXPECT_GE(keyboard.right(), room.right() - edge);
        EXPECT_GE(keyboard.bottom(), room.bottom() - edge);
        const QRect within = room.adjusted(edge + 1, edge + 1, -edge - 1, -edge - 1);
        EXPECT_EQ(box_of(with.copy(within), without.copy(within)), QRect()) << "the keyboard shows within the room";
    }
}

// A list under a form that scrolls, with its buttons beside it, as a window that receives visitors has them.
class w_test_list_beside final : public Window {
public:
    using Parameter = QString;

    explicit w_test_list_beside(const QString& definition)
        : Window({.title = "意向", .size = {700, 300}}), view(named("dw_1", new DataWindow(definition))),
          button(new QPushButton("新增意向")) {
        auto* form = new QWidget;
        form->setMinimumHeight(400);
        form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        Column{Scroll{form, Qt::Vertical}, Row{Grow{view}, Column{button, stretch}}}.fill(this, 8);
    }

    DataWindow* view;
    QPushButton* button;
};

// A list that comes to scroll across as its window is laid out, given less width, shows its bar at its foot, and the
// buttons beside it stay level with its top. Showing the bar laid the window out again within that layout, which then
// went on with the places that it had worked out before: the bar was left no height and the buttons stood lower.
TEST_F(Grid, a_list_that_comes_to_scroll_across_as_it_is_laid_out_shows_its_bar_and_its_neighbours_keep_their_places) {
    [[maybe_unused]] static const bool registered = register_window<w_test_list_beside>("w_test_list_beside");
    desk.open("w_test_list_beside", QString("d_test_schedule"));
    auto& window = *static_cast<w_test_list_beside*>(desk.window());
    const GridTable& list = *table_of(*window.view);
    for (const int width : {900, 420, 900, 380}) {
        desk.run([&] { window.resize(width, 300); });
        const QScrollBar& bar = list.bar_across();
        const bool scrolls = bar.maximum() > 0;
        EXPECT_EQ(scrolls, width < 900) << width;
        EXPECT_EQ(bar.isVisible(), scrolls) << width;
        if (scrolls) {
            EXPECT_EQ(bar.height(), bar.sizeHint().height()) << width;
            EXPECT_EQ(bar.mapTo(&window, QPoint(0, bar.height())).y(),
                      window.view->mapTo(&window, QPoint(0, window.view->height() - 1)).y())
                << width << ": the bar stands at the foot of the list";
        }
        EXPECT_EQ(window.button->y(), window.view->y()) << width;
    }
}

class Accounts : public EditingTest {
protected:
    Accounts() : EditingTest("d_test_accounts") {}
};

// A row added and painted at once names a code of a list not yet read: the painting runs no statement and shows the
// code, the list is read once it has ended, and the next painting shows the name.
DB_TEST_F(Accounts, a_painting_reads_no_list_and_the_next_one_shows_its_names) {
    const Paintings painted = painted_after([this] { dw.add_row({{"bank", "01"}, {"holder", "李四"}}); });
    EXPECT_EQ(painted.within, 0);
    EXPECT_GT(painted.after, 0);
    EXPECT_NE(painted.first, painted.next);
    EXPECT_EQ(desk.column("dw_1", "bank"), QStringList({"", "建设银行"}));
}

// Whether a painting is going on is asked only for a list still to be read, as the asking looks through every widget:
// a grid whose lines all name a list that is read asks it for none of its cells.
DB_TEST_F(Accounts, names_of_a_list_read_are_painted_without_asking_whether_a_painting_is_going_on) {
    static int asked;
    asked = 0;
    desk.run([this] {
        for (int row = 0; row < 20; ++row)
            dw.add_row({{"bank", "01"}, {"holder", "李四"}});
    });
    const QScopedValueRollback counted(
        painting.is_now, +[] { return ++asked, is_painting_now(); });
    QImage first, next;
    desk.run([&] { first = dw.grab().toImage(); });
    EXPECT_EQ(asked, 0);
    desk.run([&] { next = dw.grab().toImage(); });
    EXPECT_EQ(first, next);
    EXPECT_EQ(desk.column("dw_1", "bank").count("建设银行"), 20);
}

// A painting that finds the connection lost shows the codes of its lists, and no list is read after a painting until
// the database is reached again. An office opened afresh is reached, though nothing has run on it since: the next
// painting reads the list that it met then, or one met for the first time, and the one after shows its names.
DB_TEST_F(Accounts, lists_whose_reading_found_the_connection_lost_show_their_names_once_the_office_is_opened_afresh) {
    const std::pair<const char*, std::function<void()>> lists[] = {
        {"the list met while the connection was lost", [] {}},
        {"a list met afresh",
         [this] {
             dw.set_definition("d_test_accounts"), dw.add_row({{"bank", "01"}});
         }},
    };
    for (const auto& [list, meet] : lists) {
        SCOPED_TRACE(list);
        sqlca.close();
        desk.run([this] { dw.set_definition("d_test_accounts"), dw.add_row({{"bank", "01"}}); });
        EXPECT_THAT(desk.read_box().toStdString(), testing::HasSubstr("连接"));
        sqlca.open(address());
        const Paintings painted = painted_after(meet);
        // As the grid paints once the list has been read outside a painting.
        EXPECT_EQ(desk.column("dw_1", "bank").count("建设银行"), 1);
        QImage named;
        desk.run([&] { named = dw.grab().toImage(); });
        EXPECT_EQ(painted.next, named);
        EXPECT_NE(painted.first, named);
    }
}

} // namespace
