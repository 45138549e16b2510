// Every registered window, in the hands of an operator who presses everything and types anything. A new window is
// covered as soon as it registers; if it needs a parameter, give it one in tools/samples/window_parameters.cpp.

#include "controls/inputs/edits.h"
#include "controls/toolbar/toolbar.h"
#include "functions/rights_watch.h"
#include "journeys/contents.h"
#include "platform/db/watch.h"
#include "platform/runtime/workpath.h"
#include "samples/records.h"
#include "samples/whole_office.h"
#include "samples/window_parameters.h"
#include "support/desk/desk.h"
#include "support/engines/engines.h"
#include "support/invariants/invariants.h"
#include "system/staff/password.h"

#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTest>
#include <iostream>
#include <set>

namespace {

// What goes into each kind of field in one round.
struct HostileText {
    QString text, number, date;
};

const HostileText hostile_texts[] = {
    {"';--%\"\\_{?", "12ab", "2026-02-30"},
    {"' or ''='", "-1", "0001-01-01"},
    {"𠮷😀한", "0", "9999-12-31"},
    {QString("长x'%").repeated(1250), "99999999999999999999", "20261301"},
};

const QRegularExpression searches("^(查找|查询|检索|刷新|计算)"), stores("^(&.\\.)?(保存|确定|确认)");

// The windows are dealt out to so many tests, which run side by side.
constexpr int groups = 16;

class EveryWindow : public DatabaseTest {
protected:
    EveryWindow() {
        gs_workpath = directory();
        cheap_password_hashes = true;
        on_right_check = [this](const QString& right) { rights_.insert(right); };
        // Also those that the program then words as a refusal. A rule or a unique index may say no, and a busy
        // server may ask for another attempt.
        db::watch.failed = [](const DatabaseError& error) {
            using enum DatabaseError::Cause;
            if (error.cause != rule && error.cause != conflict && error.index.isEmpty())
                ADD_FAILURE() << "SQL error: " << error.what();
            // Alone on its database, a desk meets such a refusal only where the server's checks spill over from
            // another; what it said is kept in the log for the run where trying again did not help.
            if (error.cause == conflict)
                std::cerr << "refused for other work: " << error.code.toStdString() << ' '
                          << error.reason().toStdString() << std::endl;
        };
    }

    ~EveryWindow() override {
        on_right_check = {};
        db::watch = {};
    }

    // ONLY_WINDOW=w_xs_xsdj narrows a run to that window.
    void visit_each(int group, const std::function<void()>& visit) {
        const QStringList classes = window_classes();
        const QStringList catalogue = sqlca.texts("select fds_mkid from tb_gy_module"_sql);
        for (int place = group; place < classes.size(); place += groups) {
            class_ = classes[place];
            if (class_ != qEnvironmentVariable("ONLY_WINDOW", class_))
                continue;
            std::cout << class_.toStdString() << std::endl; // a crash leaves no other trace
            SCOPED_TRACE(class_.toStdString());
            visit();
            close_all();
            for (const QString& right : std::exchange(rights_, {}))
                EXPECT_TRUE(right.isEmpty() || catalogue.contains(right))
                    << "nobody can be granted the right " << right.toStdString();
        }
        expect_invariants();
    }

    void set_up_empty_office() { sample::set_up_site(); }

    void set_up_sample_office() {
        sample::make_office(30);
        has_records_ = true;
    }

    void press_every_button() {
        std::set<int> pressed;
        for (const QString mode : {"", "EDIT", "NEW"}) {
            const auto start = [&] { return (window_ || open()) && (mode.isEmpty() || (press(mode), window_)); };
            close_all();
            if (!start())
                return;
            for_each_page([&] {
                for (int place = 0; window_ && place < buttons().size(); ++place) {
                    QAbstractButton* button = buttons()[place];
                    // One that stays disabled has a right too.
                    if (const auto* tool = dynamic_cast<u_toolbutton*>(button))
                        rights_.insert(tool->right_code());
                    else if (const auto* command = dynamic_cast<uo_c_basebutton*>(button))
                        rights_.insert(command->mk_id);
                    if (is_usable(button) && pressed.insert(place).second)
                        press(button), start();
                }
                for (std::size_t place = 0; place < controls<DataWindow>().size(); ++place)
                    try_the_mouse(controls<DataWindow>()[place]);
            });
            if (!window_ || !window_->findChild<QAbstractButton*>("NEW"))
                return;
        }
    }

    void type_everywhere() {
        for (const HostileText& hostile : hostile_texts) {
            SCOPED_TRACE(hostile.number.toStdString());
            if (!open())
                return;
            const DatabaseContents before;
            fields_filled_ = 0;
            for_each_page([&] { fill_fields(hostile), press(searches); });
            // Only an operator's own settings are stored as he types them.
            EXPECT_THAT(before.changed_tables(), testing::IsSubsetOf({"tb_gy_czyb"}));
            press(stores, Answer::yes);
            for (const QString mode : {"EDIT", "NEW"}) {
                if (window_ && window_->findChild<QAbstractButton*>(mode) && open()) {
                    press(mode);
                    fill_fields(hostile);
                    press(stores, Answer::yes);
                }
            }
            close_all();
            // Two saves, each of one record, of one deal with its schedule, or of one customer's questionnaire.
            for (const auto& [table, count] : before.missing_from(DatabaseContents()))
                EXPECT_LE(count, table == "tb_xs_fksjb" || table == "tb_kh_khwjb" ? 10 : 2)
                    << "rows were changed in " << table.toStdString();
            if (fields_filled_ == 0)
                return;
        }
    }

private:
    // Afresh, and with its list filled. False if it refuses, or has nothing to show.
    bool open() {
        close_all();
        sample::sit_down(super_user_code);
        desk.open(class_, has_records_ ? opener_.parameter_for(class_) : std::any());
        const QString said = settle(Answer::no, find_window(class_));
        window_ = find_window(class_);
        EXPECT_TRUE(window_ || !has_records_) << "it does not open: " << said.toStdString();
        for (const QPointer<QComboBox>& list : controls<QComboBox>())
            if (is_usable(list) && list->currentText().isEmpty() && !is_in_a_datawindow(list))
                act([&] { pick_something(list); });
        press(searches);
        if (auto* tree = window_ ? window_->findChild<QTreeWidget*>() : nullptr; tree && is_usable(tree)) {
            act([tree] {
                QTreeWidgetItem* node = tree->topLevelItem(0);
                for (; node && (node->setExpanded(true), node->childCount() > 0);)
                    node = node->child(0);
                tree->setCurrentItem(node);
            });
        }
        return window_;
    }

    void close_all() {
        settle(Answer::no, nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Answers the boxes and closes whatever else stands before `kept`. Returns what the boxes said.
    QString settle(Answer answer, QPointer<Window> kept) {
        QString said;
        for (int count = 0; count < 50; ++count) {
            QWidget* modal = QApplication::activeModalWidget();
            if (const auto* box = qobject_cast<QMessageBox*>(modal)) {
                said += box->text();
                // A question that is preset to no guards something drastic.
                if (answer == Answer::yes && box->defaultButton() == box->button(QMessageBox::Yes))
                    desk.answer(box->text(), Answer::yes);
                else
                    desk.read_box();
            } else if (QWidget* other = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                        : dynamic_cast<Window*>(modal)    ? nullptr
                                                                          : modal) {
                desk.run([other] { other->close(); });
            } else if (!open_windows().empty() && open_windows().back() != kept) {
                desk.run([] { open_windows().back()->close_with(null); });
            } else {
                return said;
            }
        }
        throw Error("the boxes do not end: " + said.right(100));
    }

    void act(std::function<void()> action, Answer answer = Answer::no) {
        desk.run(std::move(action));
        settle_on_window(answer);
    }

    void settle_on_window(Answer answer = Answer::no) {
        settle(answer, window_);
        if (window_ != find_window(class_))
            window_ = nullptr;
    }

    static bool is_usable(const QWidget* control) {
        return control && control->isVisible() && control->isEnabled() && !control->property("readOnly").toBool();
    }

    static bool is_in_a_datawindow(const QWidget* control) {
        return control && (dynamic_cast<const DataWindow*>(control) || is_in_a_datawindow(control->parentWidget()));
    }

    QList<QAbstractButton*> buttons() const {
        return window_ ? window_->findChildren<QAbstractButton*>() : QList<QAbstractButton*>();
    }

    void press(QAbstractButton* button, Answer answer = Answer::no) {
        if (!is_usable(button))
            return;
        SCOPED_TRACE("button " + button->text().toStdString());
        act([button] { button->click(); }, answer);
    }

    void press(const QRegularExpression& caption, Answer answer = Answer::no) {
        for (QAbstractButton* button : buttons())
            if (is_usable(button) && button->text().contains(caption) && !button->isCheckable())
                return press(button, answer);
    }

    void press(const QString& toolbar_key) { press(window_->findChild<QAbstractButton*>(toolbar_key)); }

    // Every entry of its pop-up menu, and a double click.
    void try_the_mouse(const QPointer<DataWindow>& view) {
        const auto is_there = [&] {
            return window_ && is_usable(view) && window_->findChildren<QWidget*>(view->objectName()).size() == 1;
        };
        const auto has_cells = [&] {
            return view->row_count() > 0 && view->definition().style == Style::grid &&
                   std::ranges::any_of(view->definition().columns, [](const ColumnDef& column) {
                       return !column.label.isEmpty() && !column.hidden && !column.check;
                   });
        };
        for (int place = 0, entries = 1; place < entries && is_there(); ++place) {
            desk.right_click(view->objectName(), has_cells() ? 1 : 0);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            entries = menu ? menu->actions().size() : 0;
            if (QAction* entry = menu ? menu->actions().value(place) : nullptr;
                entry && entry->isEnabled() && !entry->isSeparator())
                desk.choose(entry->text());
            settle_on_window();
        }
        if (is_there() && has_cells()) {
            desk.double_click(view->objectName(), 1);
            settle_on_window();
        }
    }

    // Every page of every set of tabs that can be seen, one set after the other.
    void for_each_page(const std::function<void()>& action) {
        action();
        const auto bar = [this](int place) {
            const QList<QTabBar*> bars = window_ ? window_->findChildren<QTabBar*>() : QList<QTabBar*>();
            return place < bars.size() ? bars[place] : nullptr;
        };
        for (int place = 0; bar(place); ++place) {
            const int shown = bar(place)->currentIndex();
            for (int page = 0; is_usable(bar(place)) && page < bar(place)->count(); ++page) {
                if (page == shown || !bar(place)->isTabEnabled(page))
                    continue;
                act([&] { bar(place)->setCurrentIndex(page); });
                action();
            }
        }
    }

    // Short texts key by key, as masks expect them; the others at once, as an input method commits them.
    void type_over(QWidget* editor, const QString& text) {
        ++fields_filled_;
        editor->setFocus();
        select_text_of(editor);
        if (text.toUtf8().size() == text.size())
            return QTest::keyClicks(editor, text);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(editor, &commit);
    }

    static void pick_something(QComboBox* list) {
        if (!list->currentText().isEmpty())
            return;
        pick_from_list(*list, list->itemText(0).isEmpty() ? 1 : 0);
    }

    template <class Widget>
    std::vector<QPointer<Widget>> controls() const {
        std::vector<QPointer<Widget>> found;
        for (QWidget* child : window_ ? window_->findChildren<QWidget*>() : QList<QWidget*>())
            if (auto* control = dynamic_cast<Widget*>(child))
                found.emplace_back(control);
        return found;
    }

    // Painted once, at the end: that is where the time goes.
    void fill_fields(const HostileText& hostile) {
        if (!window_)
            return;
        window_->setUpdatesEnabled(false);
        for (const QPointer<QWidget>& box : controls<QWidget>()) {
            if (!(qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box)) || !is_usable(box) ||
                is_in_a_datawindow(box))
                continue;
            SCOPED_TRACE(box->objectName().toStdString());
            // A mask lets only its own kind through. A date field takes its mask only when typed into.
            const bool is_date =
                dynamic_cast<uo_xp_editdatemask*>(box.data()) || box->property("inputMask").toString().contains('-');
            const auto* line = qobject_cast<QLineEdit*>(box);
            act([&] {
                type_over(box, is_date ? hostile.date : line && line->validator() ? hostile.number : hostile.text);
                if (box)
                    box->clearFocus();
            });
        }
        for (const QPointer<DataWindow>& view : controls<DataWindow>())
            for (std::size_t place = 0; is_usable(view) && place < view->definition().columns.size(); ++place)
                fill_cell(view, ColumnDef(view->definition().columns[place]), hostile);
        if (window_)
            act([this] { window_->setUpdatesEnabled(true); });
    }

    void fill_cell(const QPointer<DataWindow>& view, const ColumnDef& column, const HostileText& hostile) {
        if (!view->current() || !view->is_editable(view->current(), column.name))
            return;
        SCOPED_TRACE((view->objectName() + '.' + column.name).toStdString());
        const auto enter = [&] {
            view->focus_on(column.name);
            QWidget* editor = view ? view->editor(column.name) : nullptr;
            if (!is_usable(editor))
                return;
            // Something is picked from a list, so that the save gets past its checks.
            if (auto* list = qobject_cast<QComboBox*>(editor); list && !list->isEditable()) {
                pick_something(list);
            } else {
                type_over(editor, column.type == Type::number     ? hostile.number
                                  : column.type == Type::datetime ? hostile.date
                                                                  : hostile.text);
            }
            if (view)
                view->accept_text();
        };
        act(enter, Answer::yes);
        if (QWidget* refused = view && view->has_pending_text() ? view->editor(column.name) : nullptr)
            act([refused] { QTest::keyClick(refused, Qt::Key_Escape); });
    }

    QString class_;
    int fields_filled_ = 0;
    bool has_records_ = false;
    std::set<QString> rights_;
    QPointer<Window> window_;
    sample::Opener opener_;
    Desk desk;
};

int group_of_this_test() {
    return QString(testing::UnitTest::GetInstance()->current_test_info()->name()).section('_', -1).toInt();
}

struct OnAnEmptyOffice : EveryWindow {
    void TestBody() override {
        set_up_empty_office();
        visit_each(group_of_this_test(), [this] { press_every_button(); });
    }
};

struct OnASampleOffice : EveryWindow {
    void TestBody() override {
        set_up_sample_office();
        visit_each(group_of_this_test(), [this] { press_every_button(); });
    }
};

struct UnderHostileText : EveryWindow {
    void TestBody() override {
        set_up_sample_office();
        visit_each(group_of_this_test(), [this] { type_everywhere(); });
    }
};

template <class Body>
bool in_groups(const std::string& name) {
    for (int group = 0; group < groups; ++group)
        DatabaseTest::on_engines<EveryWindow, Body>("EveryWindow", (name + '_' + std::to_string(group)).c_str(),
                                                    __FILE__, __LINE__);
    return true;
}

[[maybe_unused]] const bool registered = in_groups<OnAnEmptyOffice>("works_on_an_empty_office") &&
                                         in_groups<OnASampleOffice>("works_on_a_sample_office") &&
                                         in_groups<UnderHostileText>("takes_hostile_text");

} // namespace
