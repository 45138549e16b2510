#include "editing_fixture.h"

#include "platform/views/grid/table.h"

#include <QInputMethodQueryEvent>
#include <QTest>

namespace {

// Chinese stands in a text, and in a list that is searched by its names. A number or a date takes digits from the keys,
// and a cell that cannot be typed into takes nothing.
const std::pair<const char*, bool> kinds[] = {
    {"name", true}, {"count", false}, {"area", false},  {"due", false},  {"fixed", false}, {"held", false},
    {"fee", true},  {"way", true},    {"source", true}, {"loan", false}, {"total", false},
};

// The columns that Enter stops at, in their order.
const QStringList stops = {"name", "count", "area", "due", "fee", "way", "source", "loan"};

class InputMethod : public EditingTest {
protected:
    explicit InputMethod(const QString& definition) : EditingTest(definition) {}

    QWidget* keyboard() const { return desk.window()->focusWidget(); }

    // What the desktop's input method asks of whatever has the keyboard before it composes there.
    bool asks_for_input_method() const {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(keyboard(), &query);
        return query.value(Qt::ImEnabled).toBool();
    }

    // The cell under the cursor takes a word as it is chosen, or else its value stays as it was.
    void expect_takes(const QString& column, bool takes) {
        ASSERT_EQ(dw.current_column(), column);
        const Value before = dw.get(column);
        EXPECT_EQ(asks_for_input_method(), takes) << keyboard()->metaObject()->className();
        desk.run([&] {
            QInputMethodEvent composing("zhuanhun", {}), chosen;
            chosen.setCommitString("砖混");
            QApplication::sendEvent(keyboard(), &composing);
            QApplication::sendEvent(keyboard(), &chosen);
        });
        EXPECT_EQ(typed(column).contains("砖混"), takes) << typed(column).toStdString();
        if (takes)
            return;
        desk.run([&] { dw.accept_text(); });
        EXPECT_EQ(desk.read_box(), "");
        EXPECT_EQ(dw.get(column), before);
    }

    void start_over() {
        desk.run([&] { dw.retrieve(); });
    }

    // How the cursor comes to a column; false where it never comes that way.
    using Way = std::pair<const char*, std::function<bool(const QString&)>>;

    Way by_click() {
        return {"a click", [this](const QString& column) {
                    desk.select("dw_1", 1, column);
                    return true;
                }};
    }

    // From the stop before it, or from the last of the row before where Enter wraps round.
    Way by_enter(bool wraps) {
        return {"Enter", [this, wraps](const QString& column) {
                    const qsizetype place = stops.indexOf(column);
                    if (place < 0 || (place == 0 && !wraps))
                        return false;
                    desk.run([&] { dw.focus_on(place > 0 ? stops[place - 1] : stops.back(), dw.row(1)); });
                    desk.press(Qt::Key_Return);
                    return true;
                }};
    }

    void try_each(std::span<const Way> ways) {
        for (const auto& [way, reach] : ways)
            for (const auto& [column, takes] : kinds) {
                SCOPED_TRACE(std::string(column) + " by " + way);
                if (reach(column))
                    expect_takes(column, takes);
                start_over();
            }
    }
};

class GridInputMethod : public InputMethod {
protected:
    GridInputMethod() : InputMethod("d_test_kinds") {}

    GridTable& table() const { return *table_of(dw); }
    void click_row_number(int row) {
        const QPoint at(table().cells()->x() / 2, dw.cell_rect(dw.row(row), "name").center().y());
        desk.run([&] {
            QTest::mouseClick(
                desk.window()->windowHandle(), Qt::LeftButton, {},
                QPoint(table().mapTo(desk.window(), QPoint()).x() + at.x(), dw.mapTo(desk.window(), at).y()));
        });
    }
};

TEST_F(GridInputMethod, only_a_cell_that_takes_chinese_asks_for_the_input_method_however_the_cursor_came) {
    const Way ways[] = {
        by_click(),
        {"its row's number",
         [&](const QString& column) {
             desk.select("dw_1", 2, column);
             click_row_number(1);
             return true;
         }},
        {"an arrow key",
         [&](const QString& column) {
             const auto place = std::ranges::find(kinds, column, [](const auto& kind) { return QString(kind.first); });
             const bool first = place == std::begin(kinds);
             desk.select("dw_1", 1, (first ? place + 1 : place - 1)->first);
             click_row_number(1);
             desk.press(first ? Qt::Key_Left : Qt::Key_Right);
             return true;
         }},
        by_enter(true),
    };
    try_each(ways);
}

class FormInputMethod : public InputMethod {
protected:
    FormInputMethod() : InputMethod("d_test_kinds_form") {}
};

TEST_F(FormInputMethod, only_a_field_that_takes_chinese_asks_for_the_input_method) {
    const Way ways[] = {
        by_click(),
        {"the program",
         [&](const QString& column) {
             desk.run([&] { dw.focus_on(column); });
             return true;
         }},
        by_enter(false),
    };
    try_each(ways);
}

} // namespace
