#include "editing_fixture.h"
#include "platform/runtime/actions.h"
#include "platform/runtime/kept.h"
#include "platform/runtime/layout.h"
#include "platform/runtime/look.h"
#include "platform/views/form/field_face.h"
#include "platform/views/grid/hint.h"
#include "support/desk/recording_device.h"

#include <QGroupBox>
#include <QLayout>
#include <QPaintEngine>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

namespace {

class Form : public EditingTest {
protected:
    Form() : EditingTest("d_test_customer") {}
};

TEST_F(Form, takes_a_value_through_each_kind_of_editor) {
    desk.fill("dw_1", {{"name", "王五"},
                       {"sex", "女"},
                       {"born", "19900105"},
                       {"card", "12x"},
                       {"fee", "维修基金"},
                       {"source", "朋友介绍"},
                       {"loan", "1"},
                       {"amount", "1,000.25"},
                       {"remark", "第一行"}});
    const Fields expected{{"name", "王五"}, {"sex", "f"},          {"born", QDate(1990, 1, 5)},
                          {"card", "12X"},  {"fee", "03"},         {"source", "朋友介绍"},
                          {"loan", 1},      {"amount", 1000.25_d}, {"remark", "第一行"}};
    for (const auto& [column, value] : expected)
        EXPECT_EQ(dw.get(column), value) << column.toStdString();
    EXPECT_EQ(typed("amount"), "1,000.25");
    EXPECT_EQ(focus(), "sle_1");

    desk.fill("dw_1", {{"born", ""}});
    EXPECT_EQ(dw.get("born"), null);
    desk.run([&] { dw.focus_on("amount"); });
    EXPECT_EQ(typed("amount"), "1000.25");
}

TEST_F(Form, enter_skips_what_the_rules_protect_or_hide_as_they_change) {
    QStringList visited;
    dw.on_focus([&](const QString& column) { visited << column; });
    desk.run([&] { dw.focus_on("loan"); });
    desk.press(Qt::Key_Return);
    desk.press(Qt::Key_Backtab);
    EXPECT_FALSE(dw.editor("years")->isVisible());
    desk.press(Qt::Key_Space);
    desk.press(Qt::Key_Return);
    desk.press(Qt::Key_Tab);
    EXPECT_EQ(visited.join(' '), "loan remark loan amount years");
}

TEST_F(Form, a_tab_order_given_at_run_time_leads_the_cursor) {
    QStringList visited;
    dw.on_focus([&](const QString& column) { visited << column; });
    desk.run([&] {
        dw.column("card").change([](ColumnDef& card) { card.tab_order = 10; });
        dw.column("name").change([](ColumnDef& name) { name.tab_order = 20; });
        dw.focus_on();
    });
    desk.press(Qt::Key_Return);
    desk.press(Qt::Key_Return);
    // The button beside a field goes with it.
    desk.press(Qt::Key_Backtab);
    EXPECT_EQ(focus(), "pick");
    desk.press(Qt::Key_Backtab);
    EXPECT_EQ(visited.join(' '), "card name sex name");
}

TEST_F(Form, a_refusal_shows_once_and_keeps_the_text_and_the_cursor) {
    dw.before_change("card", [](Edit&) { throw Refusal("号码不对"); });
    for (const auto& [column, text] :
         {std::pair{"name", "欧阳张三丰"}, {"born", "2023-2-29"}, {"fee", "xyz"}, {"card", "1"}}) {
        SCOPED_TRACE(column);
        const Value before = dw.get(column);
        type_in(column, text);
        desk.click("保存");
        EXPECT_NE(desk.read_box(), "");
        EXPECT_EQ(desk.read_box(), "");
        desk.press(Qt::Key_Return);
        EXPECT_NE(desk.read_box(), "");
        EXPECT_EQ(focus(), column);
        EXPECT_EQ(typed(column), text);
        EXPECT_EQ(dw.get(column), before);

        desk.press(Qt::Key_Escape);
        EXPECT_FALSE(dw.has_pending_text());
    }
    EXPECT_EQ(saves(), 0);
    type_in("name", "赵六");
    desk.click("保存");
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(dw.get("name"), "赵六");
}

TEST_F(Form, more_places_than_the_column_keeps_are_refused_not_rounded) {
    desk.fill("dw_1", {{"loan", "1"}});
    const struct {
        const char *column, *typed, *refusal, *retyped;
        Value kept;
    } cases[] = {
        {"years", "7.5", "年限：“7.5”不是整数！", "8.0", 8},
        {"amount", "1,000.255", "按揭金额：“1,000.255”最多只能有 2 位小数！", "1,000.250", 1000.25_d},
        {"amount", "0.001", "按揭金额：“0.001”最多只能有 2 位小数！", "-0.5", -0.5_d},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.typed);
        const Value before = dw.get(step.column);
        type_in(step.column, step.typed);
        desk.press(Qt::Key_Return);
        desk.see(step.refusal);
        EXPECT_EQ(focus(), step.column);
        EXPECT_EQ(dw.get(step.column), before);
        desk.run([&] { dw.editor(step.column)->setProperty("text", ""); });
        desk.type(step.retyped);
        desk.press(Qt::Key_Return);
        EXPECT_EQ(desk.read_box(), "");
        EXPECT_EQ(dw.get(step.column), step.kept);
    }
}

TEST_F(Form, a_handler_may_ask_replace_the_value_and_place_the_cursor) {
    dw.before_change("name", [](Edit& edit) { edit.value = confirm("改吗？") ? "先生" : edit.row["name"]; });
    dw.after_change("name", [&](DataRow) { dw.focus_on("fee"); });
    type_in("name", "王");
    desk.press(Qt::Key_Return);
    desk.answer("改吗？", Answer::yes);
    EXPECT_EQ(typed("name"), "先生");
    EXPECT_EQ(focus(), "fee");
}

TEST_F(Form, code_overrides_typing_only_in_the_same_cell) {
    type_in("name", "王");
    desk.run([&] { dw.set("card", "77"), dw.column("born").label("生日"); });
    EXPECT_EQ(typed("name"), "王");
    desk.run([&] { dw.set("name", "钱七"); });
    EXPECT_EQ(typed("name"), "钱七");

    desk.run([&] { dw.retrieve(); });
    type_in("name", "孙");
    desk.run([&] { dw.retrieve(); });
    EXPECT_EQ(typed("name"), "张三");
    desk.run([&] { dw.reset(); });
    desk.type("周");
    EXPECT_EQ(typed("name"), "");
}

TEST_F(Form, read_only_takes_nothing) {
    desk.run([&] { dw.edit_only({"card"}); });
    for (const char* column : {"name", "sex", "fee", "loan"}) {
        desk.select("dw_1", 1, column);
        desk.type("1 ");
        desk.press(Qt::Key_Delete);
        EXPECT_TRUE(dw.editor(column)->isEnabled());
    }
    desk.click("保存");
    EXPECT_EQ(dw.current().status(), Status::unchanged);
}

// A field that takes nothing looks as it did before a click put the cursor in it, where it took the frame of a field
// being typed into; one that takes typing shows the cursor in its frame.
TEST_F(Form, a_field_that_takes_nothing_looks_the_same_with_the_cursor_in_it) {
    desk.run([&] {
        dw.edit_only({"card"});
        dw.focus_on("card");
    });
    const auto place = [&](const QString& column) {
        const QRect cell = dw.cell_rect(dw.current(), column);
        return QRect(dw.mapTo(desk.window(), cell.topLeft()), cell.size());
    };
    const auto looks = [&](const QString& column) {
        QImage image;
        desk.run([&] { image = desk.window()->grab(place(column)).toImage(); });
        return image;
    };
    for (const QString column : {"name", "born", "fee", "card"}) {
        const QImage before = looks(column);
        desk.run([&] { QTest::mouseClick(desk.window()->windowHandle(), Qt::LeftButton, {}, place(column).center()); });
        ASSERT_EQ(dw.current_column(), column);
        EXPECT_EQ(looks(column) == before, column != "card") << column.toStdString();
    }
}

// A form of several rows stays on the one that it shows unless its window goes through them, as the operator does: then
// its keys move to another only once leaving is allowed, and stop at the ends.
TEST_F(Form, goes_through_its_rows_only_where_its_window_follows_them) {
    desk.run([&] { dw.retrieve(); });
    ASSERT_EQ(dw.row_count(), 2);
    desk.select("dw_1", 1, "name");
    desk.press(Qt::Key_PageDown);
    EXPECT_EQ(dw.current_row(), 1);
    bool may_leave = false;
    dw.before_row_change([&] { return may_leave; });
    desk.run([&] { dw.go_through_rows(true); });
    desk.press(Qt::Key_PageDown);
    EXPECT_EQ(dw.current_row(), 1);
    may_leave = true;
    for (const auto& [key, row] : {std::pair{QKeyCombination(Qt::Key_PageDown), 2},
                                   {QKeyCombination(Qt::Key_PageDown), 2},
                                   {Qt::ControlModifier | Qt::Key_Home, 1},
                                   {Qt::ControlModifier | Qt::Key_End, 2},
                                   {QKeyCombination(Qt::Key_PageUp), 1}}) {
        desk.press(key.key(), key.keyboardModifiers());
        EXPECT_EQ(dw.current_row(), row) << QKeySequence(key).toString().toStdString();
        EXPECT_EQ(desk.focused(), "dw_1.name");
    }
}

TEST_F(Form, a_list_is_searched_by_initials_code_or_name_among_what_it_offers) {
    for (const auto& [text, code] : {std::pair{"wxjj", "03"}, {"01", "01"}, {"基金", "03"}, {"aj", "02"}}) {
        desk.run([&] { dw.set("fee", "09"); });
        EXPECT_EQ(typed("fee"), "诚意金");
        type_in("fee", text);
        desk.press(Qt::Key_Return);
        EXPECT_EQ(dw.get("fee"), code) << text;
    }
    type_in("fee", "aj");
    desk.press(Qt::Key_Down);
    desk.press(Qt::Key_Return);
    EXPECT_EQ(dw.get("fee"), "04");

    // Passing through, or turning the wheel, must not pick its namesake or its neighbour.
    desk.run([&] {
        dw.focus_on("fee");
        QWheelEvent wheel({5, 5}, {}, {}, {0, 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(dw.editor("fee"), &wheel);
    });
    EXPECT_EQ(desk.items("fee").join(' '), "首期款 按揭款 维修基金 按揭款");
    desk.click("保存");
    EXPECT_EQ(dw.get("fee"), "04");

    desk.run([&] { dw.focus_on("fee"); });
    desk.press(Qt::Key_Delete);
    EXPECT_EQ(dw.get("fee"), "");
}

TEST_F(Form, a_list_command_runs_instead_of_becoming_the_value) {
    dw.add_list_command("fee", "新增费用", [](DataRow row) {
        if (confirm("新增？"))
            row.set("fee", "01");
    });
    desk.fill("dw_1", {{"fee", "新增费用"}});
    desk.answer("新增？", Answer::no);
    EXPECT_EQ(typed("fee"), "按揭款");
    desk.fill("dw_1", {{"fee", "新增费用"}});
    desk.answer("新增？", Answer::yes);
    EXPECT_EQ(typed("fee"), "首期款");
}

// A command may stand above the values, as a register's 新增… does: each entry, picked by its name or by the keys from
// the value held, does what it says, and the value held is the one marked where the list drops down.
TEST_F(Form, a_list_command_at_the_top_stands_above_the_values_it_offers) {
    QStringList ran;
    dw.add_list_command(
        "fee", "新增费用", [&](DataRow) { ran << "新增"; }, DataWindow::ListPlace::top);
    dw.add_list_command("fee", "清除", [&](DataRow) { ran << "清除"; });
    desk.fill("dw_1", {{"fee", "按揭款"}});
    EXPECT_EQ(desk.items("fee").join(' '), "新增费用 首期款 按揭款 维修基金 按揭款 清除");
    desk.press(Qt::Key_Down, Qt::AltModifier);
    desk.press(Qt::Key_Down);
    desk.press(Qt::Key_Return);
    EXPECT_EQ(dw.get("fee"), "03");
    desk.press(Qt::Key_Down, Qt::AltModifier);
    for (int entry = 0; entry < 3; ++entry)
        desk.press(Qt::Key_Up);
    desk.press(Qt::Key_Return);
    desk.fill("dw_1", {{"fee", "清除"}});
    EXPECT_EQ(ran.join(' '), "新增 清除");
    EXPECT_EQ(dw.get("fee"), "03");
}

TEST_F(Form, a_refused_tick_springs_back) {
    dw.before_change("loan", [](Edit&) { throw Refusal("不能按揭"); });
    desk.fill("dw_1", {{"loan", "1"}});
    desk.see("不能按揭");
    EXPECT_FALSE(desk.control<QCheckBox>("loan").isChecked());
}

TEST_F(Form, a_day_from_the_calendar_lands_at_once) {
    desk.run([&] { dw.focus_on("born"); });
    desk.press(Qt::Key_F4);
    desk.press(Qt::Key_Right);
    desk.press(Qt::Key_Return);
    EXPECT_EQ(dw.get("born"), QDate(1980, 3, 1));
}

TEST_F(Form, closing_the_window_does_not_complain_of_a_slip) {
    type_in("born", "x");
    desk.close();
    EXPECT_EQ(desk.read_box(), "");
}

// The fields that have the keyboard hand it on as they go, to the view, which makes the new fields at once: it then
// shows those alone, not a second set below them, nor asks for the room of both.
TEST_F(Form, shows_its_fields_once_after_its_definition_changes_under_the_cursor) {
    const QSize least = dw.minimumSizeHint();
    for (int time = 0; time < 2; ++time) {
        type_in("name", "王");
        desk.run([&] { dw.set_definition("d_test_customer"); });
    }
    const QList<QWidget*> parts = dw.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(std::ranges::count_if(parts, [&](const QWidget* part) { return part->isVisibleTo(&dw); }), 1);
    EXPECT_EQ(dw.minimumSizeHint(), least);
}

TEST_F(Form, a_button_sees_the_text_just_typed) {
    Value seen;
    dw.on_button("pick", [&] { seen = dw.get("name"); });
    type_in("name", "王");
    desk.click("pick");
    EXPECT_EQ(seen, "王");
}

TEST_F(Form, tab_reaches_the_button_beside_a_field_and_enter_there_presses_it) {
    QStringList seen;
    dw.on_button("pick", [&] { seen << dw.get("name").text(); });
    type_in("name", "王");
    desk.press(Qt::Key_Tab);
    EXPECT_EQ(focus(), "pick");
    EXPECT_EQ(dw.get("name"), "王");
    desk.press(Qt::Key_Return);
    EXPECT_EQ(seen, QStringList{"王"});
    desk.press(Qt::Key_Tab);
    EXPECT_EQ(dw.current_column(), "sex");
    desk.press(Qt::Key_Backtab);
    EXPECT_EQ(focus(), "pick");
    desk.press(Qt::Key_Backtab);
    EXPECT_EQ(dw.current_column(), "name");

    // Enter goes from field to field as ever.
    desk.press(Qt::Key_Return);
    EXPECT_EQ(dw.current_column(), "sex");
    EXPECT_EQ(seen.size(), 1);
}

// The fields are painted until the cursor comes to them; only the field that it is in, or that holds typed text,
// shows an editor.
TEST_F(Form, a_click_on_a_painted_field_enters_it_and_a_refusal_keeps_the_cursor) {
    const auto editors_shown = [&] {
        QStringList shown;
        for (const QWidget* child : dw.findChildren<QWidget*>())
            if (child->isVisible() && dw.definition().column(child->objectName()))
                shown << child->objectName();
        return shown;
    };
    EXPECT_EQ(editors_shown(), QStringList{"name"});
    type_in("name", "王");
    desk.select("dw_1", 1, "card");
    EXPECT_EQ(focus(), "card");
    EXPECT_EQ(dw.get("name"), "王");
    EXPECT_EQ(editors_shown(), QStringList{"card"});

    // The text that was refused keeps its editor and the cursor; the click does not go on to the other field.
    type_in("born", "2023-2-29");
    desk.select("dw_1", 1, "name");
    EXPECT_THAT(desk.read_box().toStdString(), testing::HasSubstr("日期"));
    EXPECT_EQ(focus(), "born");
    EXPECT_EQ(typed("born"), "2023-2-29");
    EXPECT_EQ(desk.read_box(), "");
    desk.press(Qt::Key_Escape);
    desk.select("dw_1", 1, "sex");
    EXPECT_EQ(editors_shown(), QStringList{"sex"});
}

// The widget that paints the form of `view`.
QWidget& form_of(const DataWindow& view) {
    return *view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).front();
}

// What the form of `view` draws itself, without its editors: the texts, and where each picture is laid down and what
// it holds.
std::pair<QStringList, std::vector<RecordingDevice::Picture>> painted(Desk& desk, const DataWindow& view) {
    QWidget& form = form_of(view);
    RecordingDevice recording(form.size());
    desk.run([&] { form.render(&recording, {}, {}, QWidget::DrawWindowBackground); });
    return {recording.texts(), recording.pictures()};
}

// The form's texts are laid down as pictures, the same ones each time it is painted.
TEST_F(Form, keeps_the_pictures_of_its_texts_and_lays_them_down_again) {
    std::vector<QRect> fields;
    for (const ColumnDef& column : dw.definition().columns)
        fields.push_back(dw.cell_rect(dw.current(), column.name));
    // Those beside the fields.
    const auto recorded = [&] {
        auto [drawn, pictures] = painted(desk, dw);
        std::erase_if(pictures, [&](const auto& picture) {
            return std::ranges::any_of(fields, [&](const QRect& field) { return field.intersects(picture.place); });
        });
        return std::pair(drawn, pictures);
    };
    const auto [drawn, texts] = recorded();
    EXPECT_THAT(drawn, testing::Contains("1980-02-29"));
    for (const char* text : {"客户姓名", "*", "性别", "证件号码", "元", "客户", "按揭", "备注"})
        EXPECT_THAT(drawn, testing::Not(testing::Contains(text))) << text;
    // Two headings, eight labels and a suffix.
    EXPECT_EQ(texts.size(), 11);
    EXPECT_EQ(recorded().second, texts);
}

// A drop-down's frame and button are laid down from the same picture each time the form is painted.
TEST_F(Form, lays_down_the_face_of_each_drop_down_from_one_picture) {
    const auto faces = [&] {
        std::vector<RecordingDevice::Picture> found;
        for (const auto& picture : painted(desk, dw).second)
            for (const char* column : {"fee", "source"})
                if (picture.place == dw.cell_rect(dw.current(), column))
                    found.push_back(picture);
        return found;
    };
    const auto first = faces();
    EXPECT_EQ(first.size(), 2);
    EXPECT_EQ(faces(), first);
}

// A field's face follows its form's palette, as its editor's would.
TEST_F(Form, paints_its_fields_in_the_palette_that_it_is_given) {
    const auto list = [&] {
        QImage image;
        desk.run([&] { image = dw.grab(dw.cell_rect(dw.current(), "fee")).toImage(); });
        return image;
    };
    const QImage before = list();
    desk.run([&] {
        QPalette green = dw.palette();
        green.setColor(QPalette::Button, Qt::green);
        dw.setPalette(green);
    });
    EXPECT_NE(list(), before);
}

// Whatever the window changes, the form comes out as it does with no pictures kept.
TEST_F(Form, a_kept_picture_is_never_laid_down_for_another_look) {
    QWidget& window = *desk.window();
    const auto picture = [&] {
        QImage image;
        desk.run([&] { image = window.grab().toImage(); });
        return image;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"as it opens", [] {}},
        {"with another label", [&] { dw.column("born").label("生日"); }},
        {"starred", [&] { dw.column("born").change([](ColumnDef& born) { born.required = true; }); }},
        {"on another record", [&] { dw.set_current(2); }},
        {"with the cursor in it", [&] { dw.focus_on("card"); }},
        {"with the cursor in a list", [&] { dw.focus_on("fee"); }},
        {"pointed at",
         [&] { dw.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).front()->setAttribute(Qt::WA_UnderMouse); }},
        {"with a list protected", [&] { dw.column("fee").change([](ColumnDef& fee) { fee.protect = "1"; }); }},
        {"with other buttons",
         [&] {
             QPalette green = dw.palette();
             green.setColor(QPalette::Button, Qt::green);
             green.setColor(QPalette::Base, Qt::yellow);
             dw.setPalette(green);
         }},
        {"read-only", [&] { dw.set_read_only(true); }},
        {"disabled", [&] { dw.setEnabled(false); }},
        {"in another colour",
         [&] {
             QPalette red = dw.palette();
             red.setColor(QPalette::WindowText, Qt::red);
             dw.setPalette(red);
         }},
        {"narrower", [&] { window.resize(window.width() - 200, window.height()); }},
    };
    for (const auto& [name, change] : changes) {
        desk.run(change);
        const QImage kept = picture();
        kept::forget();
        EXPECT_EQ(kept, picture()) << name;
    }
}

// A form narrower than its fields would be narrows its long texts first: a short one keeps room for all of it, as an
// identity number of 18 digits in a column of 30 characters, while its line has room for that. Where it has not, all
// are narrowed alike.
TEST_F(Form, a_short_text_keeps_room_for_all_of_it_while_its_line_has_room) {
    const auto width = [&](const char* column) { return dw.cell_rect(dw.current(), column).width(); };
    const int digits = dw.fontMetrics().horizontalAdvance(QString(18, u'0'));
    const auto make_form = [&](int form) {
        desk.run([&] {
            Window& window = *desk.window();
            window.resize(window.width() - dw.width() + form, window.height());
        });
    };
    desk.run([&] {
        dw.column("name").change([](ColumnDef& column) { column.length = 50; });
        dw.column("card").change([](ColumnDef& column) { column.length = 30; });
        desk.window()->setMinimumSize(1, 1);
    });
    const int natural = dw.sizeHint().width(), least = dw.minimumSizeHint().width();
    make_form(least + digits + 12 - 80 + 8);
    ASSERT_LT(dw.width(), natural);
    EXPECT_GE(width("card"), digits + 12);
    EXPECT_EQ(dw.cell_rect(dw.current(), "fee").top(), dw.cell_rect(dw.current(), "card").top()) << "on one line";
    make_form(least);
    EXPECT_LT(width("card"), digits + 12);
    EXPECT_EQ(dw.minimumSizeHint().width(), least);
}

// Given less room than its rows need on one line each, the form first narrows its fields, then puts the places of a
// row on more lines, in their order and still in aligned columns, and within its room; given the room again, it
// puts them back.
TEST_F(Form, a_narrow_form_puts_a_rows_places_on_more_lines_in_their_order) {
    const auto place = [this](const char* column) { return dw.cell_rect(dw.current(), column); };
    const auto on_one_line = [&] {
        return place("sex").top() == place("name").top() && place("born").top() == place("name").top() &&
               place("source").top() == place("card").top();
    };
    ASSERT_TRUE(on_one_line());
    Window* window = desk.window();
    const int natural = dw.minimumSizeHint().width();
    const int wide = window->width();
    const int narrower = natural - 8;
    desk.run([&] {
        window->setMinimumSize(1, 1);
        window->resize(window->width() - dw.width() + narrower, window->height());
    });
    ASSERT_LE(dw.width(), narrower);
    EXPECT_FALSE(on_one_line());
    EXPECT_EQ(place("sex").top(), place("name").top());
    EXPECT_GT(place("born").top(), place("name").bottom());
    EXPECT_EQ(place("born").left(), place("name").left());
    EXPECT_EQ(place("fee").top(), place("card").top());
    EXPECT_GT(place("card").top(), place("born").bottom());
    EXPECT_GT(place("source").top(), place("card").bottom());
    EXPECT_GT(place("amount").top(), place("source").bottom());
    EXPECT_GT(place("remark").top(), place("amount").bottom());
    for (const char* column : {"name", "sex", "born", "card", "fee", "source", "amount", "remark"})
        EXPECT_LE(place(column).right(), dw.width()) << column;
    EXPECT_LE(dw.minimumSizeHint().width(), dw.width());

    desk.run([&] { window->resize(wide, window->height()); });
    EXPECT_TRUE(on_one_line());
}

class PlainForm : public EditingTest {
protected:
    PlainForm() : EditingTest("d_test_account") {}
};

TEST_F(PlainForm, fields_stand_so_many_to_a_row_and_a_password_is_typed_unseen) {
    const auto place = [this](const char* column) { return dw.cell_rect(dw.current(), column); };
    EXPECT_EQ(place("pin").top(), place("bank").top());
    EXPECT_EQ(place("pin").left(), place("holder").left());
    EXPECT_GT(place("remark").top(), place("holder").bottom());
    EXPECT_GE(place("remark").right(), place("bank").right());

    desk.fill("dw_1", {{"pin", "s3cret"}});
    EXPECT_EQ(dw.get("pin"), "s3cret");
    EXPECT_THAT(dw.editor("pin")->property("displayText").toString().toStdString(),
                testing::Not(testing::HasSubstr("s3cret")));
    // Nor is it painted once the cursor has left it.
    desk.select("dw_1", 1, "holder");
    const FieldFace painted = face_of(dw, *dw.definition().column(u"pin"), dw.current());
    EXPECT_EQ(painted.text, QString(6, QChar(0x25cf)));
}

TEST_F(PlainForm, a_lost_connection_costs_only_the_names_of_a_list_not_yet_fetched) {
    sqlca.close();
    desk.run([this] { dw.set_current(2); });
    EXPECT_THAT(desk.read_box().toStdString(), testing::HasSubstr("连接"));
    EXPECT_EQ(typed("bank"), "01");
    desk.fill("dw_1", {{"holder", "王五"}});
    EXPECT_EQ(desk.column("dw_1", "holder"), QStringList({"张三", "王五"}));

    sqlca.open(address());
    desk.run([this] {
        sqlca.now();
        dw.set_read_only(true);
    });
    EXPECT_EQ(typed("bank"), "建设银行");
}

// A painting runs no statement for a list not yet read: it shows the code, the list is read once it has ended, and the
// next painting shows the name.
DB_TEST_F(PlainForm, a_painting_reads_no_list_and_the_next_one_shows_its_names) {
    const Paintings painted = painted_after([this] { dw.set_current(2); });
    EXPECT_EQ(painted.within, 0);
    EXPECT_GT(painted.after, 0);
    EXPECT_NE(painted.first, painted.next);
    EXPECT_EQ(typed("bank"), "建设银行");
}

// A drop-down whose list says something while it is empty asks the list for its entries; a painting leaves that too
// until the list has been read.
DB_TEST_F(PlainForm, a_painting_asks_a_list_not_yet_read_for_no_entries) {
    desk.run([this] { hint_when_list_empty(dw, "bank", "请先设置开户行"); });
    const Paintings painted = painted_after([this] { dw.set("holder", "王五"); });
    EXPECT_EQ(painted.within, 0);
    EXPECT_GT(painted.after, 0);
    EXPECT_EQ(face_of(dw, *dw.definition().column(u"bank"), dw.current()).placeholder, "");
}

// The waits for the server that came within a painting, and those told by a bar.
struct WaitsTold {
    WaitsTold() { shown = std::exchange(db::on_wait, look); }
    ~WaitsTold() { db::on_wait = shown; }

    static void look(const db::Wait& wait) {
        shown(wait);
        const auto tops = QApplication::topLevelWidgets();
        if (is_painting_now())
            ++in_paintings;
        else if (!wait.over &&
                 std::ranges::any_of(tops, [](QWidget* top) { return top->findChild<QProgressBar*>() != nullptr; }))
            ++with_bar;
    }

    static inline void (*shown)(const db::Wait&) = nullptr;
    static inline int in_paintings = 0, with_bar = 0;
};

// While the server is silent, a painting that meets a list not yet read waits for nothing; the reading after it shows
// its wait as any other does, and is given up on at the bound.
SERVER_TEST_F(PlainForm, a_silent_server_keeps_no_painting_waiting_for_a_list) {
    using namespace std::chrono_literals;
    DatabaseAddress quick = address();
    quick.timeout = 5s;
    sqlca.open(quick);
    const WaitsTold waits;
    StalledServer stalled(sqlca);
    std::chrono::steady_clock::duration painted{};
    desk.run([&] {
        dw.set_current(2);
        const auto start = std::chrono::steady_clock::now();
        dw.grab();
        painted = std::chrono::steady_clock::now() - start;
    });
    desk.see("与数据库服务器的连接已中断，请稍后重试。");
    EXPECT_LT(painted, 1s);
    EXPECT_EQ(WaitsTold::in_paintings, 0);
    EXPECT_GT(WaitsTold::with_bar, 0);
    EXPECT_EQ(typed("bank"), "01");
}

// A line to type in on the first page, and a form with another line below it on the second.
class w_test_tabbed final : public Window {
public:
    w_test_tabbed() : Window({.title = "分页"}), form(named("dw_1", new DataWindow("d_test_customer"))) {
        Tabs{{{"一", Column{named("sle_1", new QLineEdit), stretch}},
              {"二", Column{form, named("sle_2", new QLineEdit), stretch}}}}
            .fill(this);
        order_tabs_as_laid_out(this);
        form->retrieve();
        form->set_read_only(false);
    }

    DataWindow* form;
};

REGISTER_WINDOW(w_test_tabbed);

class HiddenPage : public DatabaseTest {
protected:
    QSize opened() {
        desk.open("w_test_tabbed");
        return desk.window()->sizeHint();
    }

    Desk desk;
};

TEST_F(HiddenPage, makes_its_fields_when_first_shown_and_asks_for_their_room_meanwhile) {
    const QSize first = opened();
    desk.close();
    EXPECT_EQ(opened(), first);
    DataWindow& form = desk.grid("dw_1");
    EXPECT_TRUE(form.findChildren<QWidget*>().isEmpty());

    desk.turn_to("二");
    EXPECT_FALSE(form.findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(desk.window()->sizeHint(), first);
    desk.fill("dw_1", {{"name", "王五"}});
    EXPECT_EQ(form.get("name"), "王五");
    // Tab goes on from the page's tab into the form before the line below it: to its first field, and where nothing
    // is to be typed, to its button.
    const auto tab_from_the_tabs = [&] {
        desk.run([&] { desk.window()->findChild<QTabWidget*>()->tabBar()->setFocus(); });
        desk.press(Qt::Key_Tab);
        return desk.window()->focusWidget()->objectName();
    };
    EXPECT_EQ(tab_from_the_tabs(), "name");
    desk.run([&] { form.set_read_only(true); });
    EXPECT_EQ(tab_from_the_tabs(), "pick");
}

// On a page of tabs, the form's texts are kept on the ground that the page shows.
TEST_F(HiddenPage, keeps_its_texts_on_the_ground_of_the_page) {
    opened();
    desk.turn_to("二");
    DataWindow& form = desk.grid("dw_1");
    QImage window;
    desk.run([&] { window = desk.window()->grab().toImage(); });
    // Within the heading's picture, and beside the form; the picture is in the screen's pixels.
    const auto at = [&](QPoint point) {
        return window.pixel((QPointF(form.mapTo(desk.window(), point)) * window.devicePixelRatio()).toPoint());
    };
    EXPECT_EQ(at({form.width() - 10, 8}), at({-2, -2}));
    EXPECT_NE(QColor(at({-2, -2})), look::window);
    EXPECT_THAT(painted(desk, form).first, testing::Not(testing::Contains("客户")));
}

// A form within a group box, as a window's search conditions stand.
class w_test_grouped final : public Window {
public:
    w_test_grouped() : Window({.title = "分组"}), form(named("dw_1", new DataWindow("d_test_customer"))) {
        Column{Group{"检索条件", form}, stretch}.fill(this);
        form->retrieve();
        form->set_read_only(false);
    }

    DataWindow* form;
};

REGISTER_WINDOW(w_test_grouped);

class GroupedForm : public DatabaseTest {
protected:
    GroupedForm() {
        desk.open("w_test_grouped");
        box = desk.window()->findChild<QGroupBox*>();
        form = &desk.grid("dw_1");
    }

    // The form moved up, with its first labels over the top of the box's frame, as no layout would have it.
    void over_the_frame() {
        box->layout()->setEnabled(false);
        form->move(form->x(), -20);
    }

    Desk desk;
    QGroupBox* box = nullptr;
    DataWindow* form = nullptr;
};

// Within a group box, the form's texts are kept on the even middle of the box's frame; those that reach over the frame
// are painted in place.
TEST_F(GroupedForm, keeps_its_texts_within_the_middle_of_the_frame) {
    const QStringList texts{"客户姓名", "性别", "证件号码", "元", "按揭", "备注"};
    const auto drawn = [&] { return painted(desk, *form).first; };
    for (const QString& text : texts)
        EXPECT_THAT(drawn(), testing::Not(testing::Contains(text))) << text.toStdString();
    desk.run([&] { over_the_frame(); });
    EXPECT_THAT(drawn(), testing::Contains("客户姓名"));
    EXPECT_THAT(drawn(), testing::Not(testing::Contains("备注")));
}

// Whatever the box and the window change, the form comes out as it does with no pictures kept.
TEST_F(GroupedForm, a_kept_picture_is_never_laid_down_for_another_look_of_the_box) {
    QWidget& window = *desk.window();
    const auto picture = [&] {
        QImage image;
        desk.run([&] { image = window.grab().toImage(); });
        return image;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"as it opens", [] {}},
        {"with another title", [&] { box->setTitle("查询"); }},
        {"with a tick", [&] { box->setCheckable(true); }},
        {"with the cursor in it", [&] { form->focus_on("card"); }},
        {"unticked", [&] { box->setChecked(false); }},
        {"ticked again", [&] { box->setChecked(true); }},
        {"flat", [&] { box->setFlat(true); }},
        {"in other colours",
         [&] {
             QPalette tinted = box->palette();
             tinted.setColor(QPalette::Window, QColor(200, 170, 120));
             tinted.setColor(QPalette::WindowText, Qt::red);
             box->setPalette(tinted);
         }},
        {"filled", [&] { box->setAutoFillBackground(true); }},
        {"disabled", [&] { box->setEnabled(false); }},
        {"narrower", [&] { window.resize(window.width() - 200, window.height()); }},
        {"over the frame", [&] { over_the_frame(); }},
    };
    for (const auto& [name, change] : changes) {
        desk.run(change);
        const QImage kept = picture();
        kept::forget();
        EXPECT_EQ(kept, picture()) << name;
    }
}

// A widget of the program's own kind that paints a gradient behind what it holds, with or without filling its ground
// first.
class Gradient final : public QWidget {
public:
    explicit Gradient(bool filled) { setAutoFillBackground(filled); }

private:
    void paintEvent(QPaintEvent*) override {
        QLinearGradient shade(0, 0, width(), height());
        shade.setColorAt(0, Qt::white);
        shade.setColorAt(1, QColor(200, 170, 120));
        QPainter(this).fillRect(rect(), shade);
    }
};

// A form on the holder that it is opened with.
class w_test_held final : public Window {
public:
    using Parameter = QString;

    explicit w_test_held(const QString& holder)
        : Window({.title = "底色"}), form(named("dw_1", new DataWindow("d_test_customer"))) {
        const LayoutItem content = Column{form, stretch};
        if (holder == "a scroller")
            Column{Grow{Scroll{content}}}.fill(this);
        else if (holder == "a splitter")
            Column{Grow{Split{{content, 1}, {new QWidget, 1}}}}.fill(this);
        else {
            QWidget* held =
                holder == "a plain holder" ? new QWidget : new Gradient(holder == "a gradient over its fill");
            content.fill(held, 8);
            Column{Grow{held}}.fill(this);
        }
        form->retrieve();
    }

    DataWindow* form;
};

REGISTER_WINDOW(w_test_held);

class HeldForm : public DatabaseTest {
protected:
    Desk desk;
};

// A form's captions are kept as pictures only on what is known to paint nothing but its ground; on a widget of the
// program's own that paints, they are painted in place. Either way the window comes out as painting them in place.
TEST_F(HeldForm, keeps_its_captions_only_on_a_holder_that_paints_nothing_of_its_own) {
    const std::vector<std::pair<QString, bool>> holders{{"a plain holder", true},
                                                        {"a scroller", true},
                                                        {"a splitter", true},
                                                        {"a gradient", false},
                                                        {"a gradient over its fill", false}};
    const auto picture = [&] {
        QImage image;
        desk.run([&] { image = desk.window()->grab().toImage(); });
        return image;
    };
    for (const auto& [holder, kept] : holders) {
        desk.open("w_test_held", holder);
        const DataWindow& form = desk.grid("dw_1");
        EXPECT_EQ(painted(desk, form).first.contains("客户姓名"), !kept) << holder.toStdString();
        const QImage shown = picture();
        // A form that paints no ground of its own is sure of none, and paints its captions in place.
        desk.run([&] { form_of(form).setAttribute(Qt::WA_NoSystemBackground); });
        EXPECT_EQ(shown, picture()) << holder.toStdString();
        desk.close();
    }
}

// Counts the layouts that a widget answers.
struct Layouts final : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::LayoutRequest;
        return false;
    }
};

// A form in a part that scrolls down, where the form goes onto more lines.
class w_test_scrolled final : public Window {
public:
    w_test_scrolled() : Window({.title = "滚动"}), form(named("dw_1", new DataWindow("d_test_scrolled"))) {
        form->installEventFilter(&layouts);
        Column{Grow{Scroll{Column{form, stretch}, Qt::Vertical}}}.fill(this);
        form->retrieve();
    }

    Layouts layouts;
    DataWindow* form;
};

REGISTER_WINDOW(w_test_scrolled);

class ScrolledForm : public DatabaseTest {
protected:
    Desk desk;
};

// A form laid out before it shows asks its holder for room again a round of events later, which the holder has
// already given it by then as it showed: the form is laid out once as its window opens, and once for each change of
// the room that it is given.
TEST_F(ScrolledForm, is_laid_out_once_as_its_window_opens_and_once_for_each_change_of_room) {
    desk.open("w_test_scrolled");
    auto& window = dynamic_cast<w_test_scrolled&>(*desk.window());
    EXPECT_EQ(window.layouts.count, 1);
    const int natural = window.form->minimumSizeHint().width();
    const int one_line_each = window.form->minimumSizeHint().height();
    for (const int width : {natural - 40, natural + 200}) {
        window.layouts.count = 0;
        desk.run([&] {
            window.setMinimumSize(1, 1);
            window.resize(width, window.height());
        });
        EXPECT_EQ(window.layouts.count, 1) << width;
        EXPECT_LE(window.form->minimumSizeHint().width(), window.form->width()) << width;
        EXPECT_EQ(window.form->minimumSizeHint().height() > one_line_each, width < natural) << width;
    }
}

// Opened again, a window makes its form as it shows, in the room that it knows from the first time: laid out in that
// room at once, the form goes onto the same lines as then, and its part does not come to scroll.
TEST_F(ScrolledForm, opened_again_looks_as_it_did_the_first_time) {
    const auto opened = [&] {
        desk.open("w_test_scrolled");
        auto& window = dynamic_cast<w_test_scrolled&>(*desk.window());
        const auto shown = std::tuple(window.form->geometry(), window.form->minimumSizeHint(),
                                      window.findChildren<QScrollArea*>().size(), window.layouts.count);
        desk.close();
        return shown;
    };
    const auto first = opened();
    EXPECT_EQ(std::get<2>(first), 0);
    const auto again = opened();
    EXPECT_EQ(std::get<0>(again), std::get<0>(first));
    EXPECT_EQ(std::get<1>(again), std::get<1>(first));
    EXPECT_EQ(std::get<2>(again), 0);
    EXPECT_EQ(std::get<3>(again), std::get<3>(first));
}

// Behind another page the form asks for no width. Its page brought forward in less room than its places need on one
// line, it puts them on more lines and asks for the room of those, so that nothing of it is cut off.
TEST_F(HiddenPage, shown_in_less_room_than_its_line_goes_onto_more_lines) {
    opened();
    Window* window = desk.window();
    DataWindow& form = desk.grid("dw_1");
    const int line = DataWindow("d_test_customer").minimumSizeHint().width();
    EXPECT_LT(window->minimumSizeHint().width(), line);
    desk.run([&] {
        window->setMinimumSize(1, 1);
        window->resize(line - 8, 2 * window->height());
    });
    desk.turn_to("二");
    desk.run([&] {
        window->update();
        post_after_painting(window, [] {});
    });
    EXPECT_LE(form.mapTo(window, QPoint(form.width(), 0)).x(), window->width());
    EXPECT_LE(form.minimumSizeHint().width(), form.width());
    EXPECT_EQ(cut_off_controls(*window), QStringList());
}

// The room that one form asked for is taken by the next of the same definition, not by one whose definition changed.
TEST_F(HiddenPage, takes_the_room_of_its_definition_only_while_that_is_unchanged) {
    const auto room = [](const DataWindow& form) { return std::pair(form.sizeHint(), form.minimumSizeHint()); };
    const QSize plain = room(DataWindow("d_test_customer")).first;
    DataWindow same("d_test_customer");
    EXPECT_EQ(same.sizeHint(), plain);
    EXPECT_TRUE(same.findChildren<QWidget*>().isEmpty());

    DataWindow changed("d_test_customer");
    changed.column("name").label(QString(40, u'长'));
    EXPECT_GT(changed.sizeHint().width(), plain.width());
    EXPECT_EQ(DataWindow("d_test_customer").sizeHint(), plain);
}

} // namespace
