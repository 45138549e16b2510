#include "editing_fixture.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QTest>

namespace {

// A field of each kind that takes typing, with a value that a double click takes only a word of, and what is typed
// over it.
struct Kind {
    const char* column;
    QString shown, word, typed;
};
const Kind kinds[] = {
    {"name", "甲", "甲", "丙"},         {"count", "2", "2", "7"},
    {"area", "14.47", "14", "0.50"},    {"due", "2024-03-01", "2024", "2025-06-30"},
    {"source", "报纸", "报纸", "网络"},
};

class Selecting : public EditingTest {
protected:
    explicit Selecting(const QString& definition) : EditingTest(definition) {}

    QLineEdit* line(const QString& column) const {
        QWidget* editor = dw.editor(column);
        if (auto* box = qobject_cast<QComboBox*>(editor))
            return box->lineEdit();
        return qobject_cast<QLineEdit*>(editor);
    }

    // Clicks in a run at the start of the column's text, as the window system hands them to the widgets: Qt counts a
    // press as the second of a double click only where the one before it went to the same widget.
    void click(const QString& column, int times) {
        QWidget* window = desk.window();
        QRect cell;
        desk.run([&] { cell = dw.cell_rect(dw.current(), column); });
        const QPoint at = dw.mapTo(window, QPoint(cell.left() + 8, cell.center().y()));
        QPointer<QWidget> before;
        bool doubled = false;
        static quint64 clock = 1'000'000;
        clock += 10'000;
        for (int click = 0; click < times; ++click) {
            desk.run([&] {
                QWidget* under = window->childAt(at);
                const bool twice = under == before && !doubled;
                const QPoint local = under->mapFrom(window, at), global = window->mapToGlobal(at);
                const auto send = [&](QEvent::Type type, Qt::MouseButtons buttons) {
                    QMouseEvent mouse(type, local, global, Qt::LeftButton, buttons, {});
                    mouse.setTimestamp(clock);
                    QApplication::sendEvent(under, &mouse);
                };
                send(twice ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, Qt::LeftButton);
                send(QEvent::MouseButtonRelease, {});
                before = under;
                doubled = twice;
                clock += 80;
            });
        }
    }

    // A click puts the caret where it is, a double click takes a word and a triple click the whole text, as in Qt's own
    // field; Tab and Enter take the whole text too. What is then typed stands in place of what was taken.
    void try_each_kind(bool click_takes_all) {
        for (const Kind& kind : kinds) {
            const QString column = kind.column;
            SCOPED_TRACE(column.toStdString());
            const QString elsewhere = column == "name" ? "count" : "name";
            desk.run([&] { dw.focus_on(elsewhere); });
            click(column, 1);
            ASSERT_TRUE(line(column) && line(column)->hasFocus());
            EXPECT_EQ(line(column)->selectedText(), click_takes_all ? kind.shown : "");
            desk.run([&] { dw.focus_on(elsewhere); });
            click(column, 2);
            EXPECT_EQ(line(column)->selectedText(), kind.word);

            const std::pair<const char*, std::function<void()>> ways[] = {
                {"a triple click", [&] { click(column, 3); }},
                {"a triple click in the field",
                 [&] {
                     click(column, 1);
                     click(column, 3);
                 }},
                {"Tab", [&] { by_key(column, Qt::Key_Tab); }},
                {"Enter", [&] { by_key(column, Qt::Key_Return); }},
            };
            for (const auto& [way, reach] : ways) {
                SCOPED_TRACE(way);
                desk.run([&] { dw.retrieve(); });
                reach();
                ASSERT_EQ(dw.current_column(), column);
                EXPECT_EQ(line(column)->selectedText(), kind.shown);
                desk.type(kind.typed);
                EXPECT_EQ(line(column)->text(), kind.typed);
            }
            desk.run([&] { dw.retrieve(); });
        }
        // The window may take a double click for itself, as the cashier's 本次付款 takes what is owed, which the field
        // then never sees.
        dw.on_double_click([this](DataRow row, const QString& column) { dw.focus_on(column, row); });
        // Qt's own field counts a triple click by the clock, from its last double click.
        desk.run([] { QTest::qWait(QApplication::doubleClickInterval() + 100); });
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(std::string(kind.column) + " by a triple click that the window took the double click of");
            click(kind.column, 3);
            EXPECT_EQ(line(kind.column)->selectedText(), kind.shown);
        }
    }

    // From the stop before the column, or back from the one after the first.
    void by_key(const QString& column, Qt::Key key) {
        static const QStringList stops = {"name", "count", "area", "due", "fee", "way", "source"};
        const qsizetype place = stops.indexOf(column);
        desk.run([&] { dw.focus_on(stops[place > 0 ? place - 1 : 1]); });
        desk.press(key, place > 0 ? Qt::NoModifier : Qt::ShiftModifier);
    }
};

class FormSelecting : public Selecting {
protected:
    FormSelecting() : Selecting("d_test_kinds_form") {}
};

class GridSelecting : public Selecting {
protected:
    GridSelecting() : Selecting("d_test_kinds") {}
};

TEST_F(FormSelecting, a_click_a_double_and_a_triple_click_and_the_keys_select_as_in_qts_own_field) {
    try_each_kind(false);
}

// A click into a cell takes its whole text, which is then typed over as in a spreadsheet.
TEST_F(GridSelecting, a_click_a_double_and_a_triple_click_and_the_keys_select_as_in_qts_own_field) {
    try_each_kind(true);
}

} // namespace
