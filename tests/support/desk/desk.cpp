#include "support/desk/desk.h"

#include "platform/runtime/look.h"
#include "platform/views/grid/bands.h"
#include "platform/views/grid/table.h"
#include "support/desk/app_thread.h"
#include "support/desk/recording_device.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTest>
#include <QThread>

namespace {

[[noreturn]] void stuck(const QString& why) {
    throw std::runtime_error("the desk is stuck: " + why.toStdString());
}

QMessageBox* open_box() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

QAction* entry_of(const QWidget* menu, const QString& text) {
    for (QAction* entry : menu->actions())
        if (entry->isVisible() && plain(entry->text()) == plain(text))
            return entry;
    return nullptr;
}

QAbstractButton* find_button(const QWidget* window, const QString& name) {
    for (auto* button : window->findChildren<QAbstractButton*>())
        if (button->isVisible() && (button->objectName() == name || plain(button->text()) == plain(name)))
            return button;
    return nullptr;
}

// Through the window, as the desktop delivers it: whatever covers the spot gets the click.
void click_at(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton, bool twice = false) {
    QWindow* window = widget->window()->windowHandle();
    const QPoint spot = widget->mapTo(widget->window(), at);
    // Each click is the operator's next one. QTest keeps its clicks apart by moving its clock on once the button has
    // come up and been handled, which has not happened while a dialog that the click opened is open: the first click
    // in the dialog at the same spot would be taken for the second half of a double click, and lost.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    // The button comes up again even if the press opens a menu or a dialog, and so does not return.
    post(qApp, [window = QPointer(window), button, spot] {
        if (window && QTestPrivate::qtestMouseButtons.testFlag(button))
            QTest::mouseRelease(window, button, {}, spot);
    });
    if (twice)
        QTest::mouseDClick(window, button, {}, spot);
    else
        QTest::mouseClick(window, button, {}, spot);
}

void click_on(QAbstractButton* button) {
    // A check box takes clicks on its mark and its text only.
    const bool marked = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    click_at(button, marked ? QPoint(6, button->height() / 2) : button->rect().center());
}

// The column that a click on a row goes to when none is named.
QString first_labelled(const DataWindow& view) {
    const auto& columns = view.definition().columns;
    const auto first =
        std::ranges::find_if(columns, [](const ColumnDef& c) { return !c.label.isEmpty() && !c.hidden && !c.check; });
    return first == columns.end() ? QString() : first->name;
}

// Scrolls whatever holds `widget` until it can be reached.
void reach(QWidget* widget) {
    // A pane folded behind its handle is opened by a click on the handle.
    for (QWidget* pane = widget; pane && !pane->isWindow(); pane = pane->parentWidget())
        if (auto* splitter = qobject_cast<QSplitter*>(pane->parentWidget())) {
            const int index = splitter->indexOf(pane);
            if (splitter->sizes().value(index) > 0 || splitter->count() < 2)
                continue;
            const QSplitterHandle* handle = splitter->handle(index == 0 ? 1 : index);
            QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                              handle->mapTo(widget->window(), handle->rect().center()));
            QApplication::processEvents();
        }
    for (QWidget* holder = widget->parentWidget(); holder; holder = holder->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(holder))
            area->ensureWidgetVisible(widget);
}

void reach(DataWindow& view, DataRow row, const QString& column) {
    reach(&view);
    const GridTable* table = table_of(view);
    if (!table)
        return;
    const auto spot = [&] { return table->cells()->mapFrom(&view, view.cell_rect(row, column).center()); };
    const QRect shown = table->cells()->rect();
    const auto scroll = [](QScrollBar* bar, const auto& reached) {
        for (int to = 0; bar && !reached() && to <= bar->maximum() + bar->singleStep(); to += bar->singleStep())
            bar->setValue(to);
    };
    scroll(table->bar_down(), [&] { return spot().y() >= 0 && spot().y() < shown.height(); });
    scroll(&table->bar_across(), [&] { return shown.contains(spot()); });
}

QWidget* keyboard_target(QWidget* window) {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    return window->focusWidget() ? window->focusWidget() : window;
}

// ASCII as keys, the rest as an input method commits it.
void type_into(QWidget* window, const QString& text) {
    for (const char32_t character : text.toStdU32String()) {
        if (character >= ' ' && character < 127) {
            QTest::keyClick(keyboard_target(window), char(character));
        } else {
            QInputMethodEvent commit;
            commit.setCommitString(QString::fromUcs4(&character, 1));
            QApplication::sendEvent(keyboard_target(window), &commit);
        }
    }
}

QTreeWidgetItem* find_node(QTreeWidgetItem* under, QStringList path) {
    for (int i = 0; i < under->childCount(); ++i) {
        QTreeWidgetItem* node = under->child(i);
        const bool matches = node->text(0) == path.front();
        if (matches && path.size() == 1)
            return node;
        if (matches)
            node->setExpanded(true);
        if (auto* found = find_node(node, matches ? path.mid(1) : path))
            return found;
    }
    return nullptr;
}

void list_nodes(const QTreeWidgetItem* under, const QString& path, QStringList& paths) {
    for (int i = 0; i < under->childCount(); ++i) {
        paths << path + under->child(i)->text(0);
        list_nodes(under->child(i), paths.back() + '/', paths);
    }
}

} // namespace

// From the start of its line to the end, and where it has several lines, all of them at once.
void select_text_of(QWidget* field) {
    if (auto* lines = qobject_cast<QPlainTextEdit*>(field))
        return lines->selectAll();
    QTest::keyClick(field, Qt::Key_Home);
    QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
}

QString plain(QString caption) {
    static const QRegularExpression access_key(R"(^&\w\.|\s*[(（]&?\w[)）]|\t.*|&)");
    return caption.remove(access_key).trimmed();
}

GridTable* table_of(const DataWindow& view) {
    for (QWidget* child : view.findChildren<QWidget*>())
        if (auto* table = dynamic_cast<GridTable*>(child))
            return table;
    return nullptr;
}

QString painted_totals(const DataWindow& view) {
    RecordingDevice canvas;
    QPainter painter(&canvas);
    for (QWidget* child : view.findChildren<QWidget*>())
        if (auto* totals = dynamic_cast<TotalsBand*>(child))
            totals->render(&painter);
    return canvas.texts().join("");
}

QString totals_in_sight(const DataWindow& view) {
    const GridTable* table = table_of(view);
    QString seen;
    for (QWidget* child : view.findChildren<QWidget*>())
        if (auto* totals = dynamic_cast<TotalsBand*>(child); table && totals && totals->isVisible()) {
            // What the window leaves of the band, and of that what lies under the cells.
            QRect sight = totals->rect();
            const QWidget* inner = totals;
            for (const QWidget* outer = inner->parentWidget(); outer && !inner->isWindow();
                 inner = outer, outer = outer->parentWidget())
                sight = sight.translated(inner->pos()).intersected(outer->rect());
            sight.translate(-totals->mapTo(inner, QPoint()));
            const int left = table->cells()->mapTo(&view, QPoint()).x() - totals->mapTo(&view, QPoint()).x();
            sight &= QRect(left, 0, table->cells()->width(), totals->height());
            RecordingDevice canvas(totals->size());
            QPainter painter(&canvas);
            totals->render(&painter);
            for (const auto& [text, place] : canvas.placed())
                if (sight.contains(place.toAlignedRect()))
                    seen += text;
        }
    return seen;
}

QListView* open_list(const QComboBox& box) {
    if (QApplication::activePopupWidget() && box.view()->isVisible())
        return qobject_cast<QListView*>(box.view());
    for (auto* list : box.findChildren<QListView*>())
        if (list->isWindow() && list->isVisible())
            return list;
    return nullptr;
}

bool pick_from_list(QComboBox& box, int row) {
    if (!open_list(box))
        box.showPopup();
    QListView* list = open_list(box);
    const QModelIndex entry = list && row >= 0 ? list->model()->index(row, list->modelColumn()) : QModelIndex();
    if (!entry.isValid()) {
        box.hidePopup();
        return false;
    }
    if (QApplication::activePopupWidget()) {
        list->setCurrentIndex(entry);
        QTest::keyClick(list, Qt::Key_Return);
    } else {
        list->scrollTo(entry);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(entry).center());
    }
    return true;
}

Desk::Desk() : app_(std::make_unique<AppThread>()) {
    apply_look();
    set_error_handler([](const Failure& failure) {
        ADD_FAILURE() << "runtime error in " << failure.window.toStdString() << ' ' << failure.event.toStdString()
                      << ": " << failure.text.toStdString();
    });
    outside = {
        .choose_file =
            [this](const QString& offered) {
                offered_ << offered;
                if (!files_to_choose_.isEmpty())
                    return files_to_choose_.takeFirst();
                // One to open is offered where it would start, a folder; one to save, a name.
                const QFileInfo name(offered);
                return save_where_offered_ && !name.suffix().isEmpty() ? file(name.fileName()) : QString();
            },
        .open_document =
            [this](const QString& path) {
                documents_ << path;
                return true;
            },
        .print_file = [this] { return (printed_ << file(QString("print%1.pdf").arg(printed_.size() + 1))).back(); },
    };
}

Desk::~Desk() {
    // Whatever is still open goes without a question; what the openers then say no longer matters.
    for (bool first = true;; first = false) {
        if (const QString text = read_box(); !text.isEmpty()) {
            EXPECT_FALSE(first) << "nobody expected the box: " << text.toStdString();
        } else if (QWidget* popup = QApplication::activePopupWidget()) {
            app_->run([popup] { popup->close(); });
        } else if (QWidget* dialog = QApplication::activeModalWidget(); dialog && !Window::of(dialog)) {
            app_->run([dialog] { dialog->close(); });
        } else if (Window* front = window()) {
            app_->run([front] { front->close_with(null); });
        } else {
            break;
        }
    }
    app_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    outside = {};
    set_error_handler({});
}

Window* Desk::window() const {
    const std::vector<Window*> open = open_windows();
    if (Window* dialog = Window::of(QApplication::activeModalWidget()); std::ranges::count(open, dialog))
        return dialog;
    for (Window* window : open) {
        const auto* area = window->findChild<QMdiArea*>();
        if (auto* sheet = area && area->currentSubWindow() ? Window::of(area->currentSubWindow()->widget()) : nullptr;
            std::ranges::count(open, sheet))
            return sheet;
    }
    return open.empty() ? nullptr : open.back();
}

QWidget* Desk::find(const QString& name) const {
    if (!window())
        stuck("no window is open to hold " + name);
    const auto all = window()->findChildren<QWidget*>(name);
    if (all.isEmpty())
        stuck(window_class() + " has no control " + name);
    const auto shown = std::ranges::find_if(all, &QWidget::isVisible);
    return shown == all.end() ? all.front() : *shown;
}

void Desk::step(std::function<void()> input) {
    if (const QString text = read_box(); !text.isEmpty())
        stuck("nobody expected the box: " + text);
    // A desktop gives the keyboard back to the front window when a dialog closes. A window manager does so in its own
    // time: a second at most, after which the step goes on as the keyboard stands.
    if (const QPointer<Window> front = window();
        front && !front->isActiveWindow() && !QApplication::activePopupWidget()) {
        app_->run([front] { front->activateWindow(); });
        for (const QDeadlineTimer bound(1000); front && !front->isActiveWindow() && !bound.hasExpired();)
            app_->run([] { QThread::msleep(5); });
    }
    app_->run(std::move(input));
}

void Desk::run(std::function<void()> action) {
    step(std::move(action));
}

void Desk::open(const QString& window_class, std::any parameter) {
    step([=, this] { result_ = open_window(window_class, parameter); });
}

void Desk::menu(const QStringList& path) {
    QAction* entry = nullptr;
    for (QWidget* holder = window(); holder && !entry; holder = holder->parentWidget())
        for (auto* bar : holder->findChildren<QMenuBar*>())
            entry = entry || !bar->isVisible() ? entry : entry_of(bar, path.front());
    for (const QString& text : path.mid(1))
        entry = entry && entry->isEnabled() && entry->menu() ? entry_of(entry->menu(), text) : nullptr;
    if (!entry || !entry->isEnabled())
        stuck("the menu does not offer " + path.join(" > "));
    step([entry] { entry->trigger(); });
}

void Desk::close() {
    step([front = window()] {
        QWidget* wrapper = qobject_cast<QMdiSubWindow*>(front->parentWidget());
        (wrapper ? wrapper : front)->close();
    });
}

bool Desk::can_click(const QString& button) const {
    const QAbstractButton* found = window() ? find_button(window(), button) : nullptr;
    return found && found->isEnabled();
}

void Desk::click(const QString& button) {
    step([] {});
    if (!can_click(button))
        stuck(window_class() + " offers no button " + button);
    step([found = find_button(window(), button)] {
        reach(found);
        click_on(found);
    });
}

void Desk::click(QAbstractButton& button) {
    step([] {});
    if (!button.isVisible() || !button.isEnabled())
        stuck(window_class() + " cannot click " + button.objectName());
    step([found = &button] {
        reach(found);
        click_on(found);
    });
}

void Desk::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    step([=, this] { QTest::keyClick(keyboard_target(window()), key, modifiers); });
}

void Desk::type(const QString& text) {
    step([=, this] { type_into(window(), text); });
}

namespace {

// A composition that the operator has left open. Like the desktop's, the input method gives it up as typed letters once
// the keyboard goes elsewhere, unless the program has ended it before.
class OpenComposition final : public QObject {
public:
    OpenComposition(QWidget* target, QString text) : QObject(qApp), target_(target), text_(std::move(text)) {
        qApp->installEventFilter(this);
        connect(qApp, &QGuiApplication::focusObjectChanged, this, [this](const QObject* now) {
            if (now != target_)
                end(true);
        });
    }

private:
    void end(bool give_up) {
        if (std::exchange(ended_, true))
            return;
        qApp->removeEventFilter(this);
        disconnect(qApp, nullptr, this, nullptr);
        deleteLater();
        QInputMethodEvent commit;
        commit.setCommitString(text_);
        if (give_up && target_)
            QApplication::sendEvent(target_, &commit);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::InputMethod && static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty())
            end(false);
        return false;
    }

    QPointer<QWidget> target_;
    QString text_;
    bool ended_ = false;
};

} // namespace

void Desk::compose(const QString& pinyin, const QString& chosen) {
    step([=, this] {
        const auto takes_input_method = [](QWidget* target) {
            // The desktop's input method serves the window that it gave the keyboard to, and a pop-up is none.
            if (target->window()->windowType() == Qt::Popup)
                return false;
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QApplication::sendEvent(target, &query);
            return query.value(Qt::ImEnabled).toBool();
        };
        QString composed;
        QPointer<QWidget> target;
        const auto give_up = [&] {
            QInputMethodEvent commit;
            commit.setCommitString(std::exchange(composed, {}));
            if (target && !commit.commitString().isEmpty())
                QApplication::sendEvent(target, &commit);
        };
        const auto moved = QObject::connect(qApp, &QGuiApplication::focusObjectChanged, give_up);
        for (const QChar letter : pinyin) {
            target = keyboard_target(window());
            if (!takes_input_method(target)) {
                QTest::keyClick(target, letter.toLatin1());
                continue;
            }
            composed += letter;
            QInputMethodEvent preedit(composed, {});
            QApplication::sendEvent(target, &preedit);
        }
        target = keyboard_target(window());
        if (composed == pinyin)
            composed = chosen;
        if (!composed.isEmpty())
            give_up();
        else if (!takes_input_method(target))
            QTest::keyClick(target, Qt::Key_Space);
        else if (chosen.isEmpty() && target)
            new OpenComposition(target, pinyin);
        QObject::disconnect(moved);
    });
}

void Desk::set_editor(QWidget* editor, const QString& text) {
    if (!editor->isEnabled() || !editor->isVisible() || editor->property("readOnly").toBool())
        stuck(editor->objectName() + " cannot be edited");
    auto* list = qobject_cast<QComboBox*>(editor);
    if (auto* box = qobject_cast<QAbstractButton*>(editor)) {
        if (box->isChecked() != (text == "1"))
            step([box] { reach(box), click_on(box); });
    } else if (QAbstractButton* choice = list ? nullptr : find_button(editor, text);
               qobject_cast<QRadioButton*>(choice)) {
        step([choice] { reach(choice), click_on(choice); });
    } else if (auto* rows = qobject_cast<QListWidget*>(editor)) {
        const auto found = rows->findItems(text, Qt::MatchExactly);
        if (found.isEmpty())
            stuck(editor->objectName() + " does not list " + text);
        rows->scrollToItem(found.front());
        step([=] { click_at(rows->viewport(), rows->visualItemRect(found.front()).center()); });
    } else {
        if (list) {
            step([list] { list->setFocus(), list->showPopup(); });
            if (const int row = list->findText(text); row >= 0 && open_list(*list))
                return step([list, row] { pick_from_list(*list, row); });
            step([list] { list->hidePopup(); });
            if (!list->isEditable())
                stuck(editor->objectName() + " does not list " + text);
        }
        step([=, this] {
            editor->setFocus();
            select_text_of(keyboard_target(window()));
            if (text.isEmpty())
                QTest::keyClick(keyboard_target(window()), Qt::Key_Delete);
            type_into(window(), text);
        });
    }
}

void Desk::select_text() {
    step([this] { select_text_of(keyboard_target(window())); });
}

void Desk::fill(const QString& control, const QString& text) {
    step([] {});
    set_editor(find(control), text);
}

void Desk::fill(QWidget& control, const QString& text) {
    step([] {});
    set_editor(&control, text);
}

void Desk::fill(const QString& datawindow, std::initializer_list<std::pair<QString, QString>> fields) {
    step([] {});
    DataWindow& view = grid(datawindow);
    const DataRow row = view.current();
    for (const auto& [column, text] : fields) {
        step([&] { view.focus_on(column, row); });
        if (!view.is_editable(row, column))
            stuck(column + " of " + datawindow + " cannot be edited");
        if (QWidget* editor = view.editor(column)) {
            set_editor(editor, text);
            if (view.has_pending_text() && !open_box() && window() == Window::of(&view))
                press(qobject_cast<QPlainTextEdit*>(editor) ? Qt::Key_Tab : Qt::Key_Return);
        } else if ((row[column] == view.definition().column(column)->check.value().first) != (text == "1")) {
            click_cell(datawindow, row.number(), column, Qt::LeftButton, false);
        }
    }
}

void Desk::turn_to(const QString& page) {
    step([] {});
    // The sheet's own pages first, then the frame's tabs.
    QList<QTabBar*> bars = window()->findChildren<QTabBar*>();
    for (auto* bar : window()->window()->findChildren<QTabBar*>())
        if (!bars.contains(bar))
            bars << bar;
    for (auto* bar : bars)
        for (int i = 0; i < bar->count(); ++i)
            if (bar->isVisible() && plain(bar->tabText(i)) == page)
                return step([=] { click_at(bar, bar->tabRect(i).center()); });
    stuck(window_class() + " has no page " + page);
}

void Desk::select(const QString& tree_name, const QStringList& path) {
    step([] {});
    select(control<QTreeWidget>(tree_name), path);
}

void Desk::select(QTreeWidget& tree, const QStringList& path) {
    step([] {});
    QTreeWidgetItem* node = nullptr;
    step([&] {
        if ((node = find_node(tree.invisibleRootItem(), path)))
            tree.scrollToItem(node);
    });
    if (!node)
        stuck(tree.objectName() + " has no node " + path.join('/'));
    step([&tree, node] { click_at(tree.viewport(), tree.visualItemRect(node).center()); });
}

QPoint Desk::spot(const QString& datawindow, int row) {
    step([] {});
    DataWindow& view = grid(datawindow);
    if (!view.isVisible() || row > view.row_count())
        stuck(datawindow + " does not show a row " + QString::number(row));
    if (row == 0)
        return view.mapTo(view.window(), QPoint(view.width() / 2, view.height() - 4));
    const QString name = first_labelled(view);
    step([&] { reach(view, view.row(row), name); });
    return view.mapTo(view.window(), view.cell_rect(view.row(row), name).center());
}

void Desk::click_cell(const QString& datawindow, int row, const QString& column, Qt::MouseButton button, bool twice) {
    step([] {});
    DataWindow& view = grid(datawindow);
    if (!view.isVisible() || row > view.row_count())
        stuck(datawindow + " does not show a row " + QString::number(row));
    const QString name = column.isEmpty() ? first_labelled(view) : column;
    step([&] { reach(view, view.row(row), name); });
    step([=, &view] { click_at(&view, view.cell_rect(view.row(row), name).center(), button, twice); });
}

void Desk::drag(const QString& from, int row, const QString& to, int onto) {
    const QPoint start = spot(from, row), end = spot(to, onto);
    QWindow* window = this->window()->windowHandle();
    step([=] { QTest::mousePress(window, Qt::LeftButton, {}, start); });
    step([=] {
        QTest::mouseMove(window, (start + end) / 2);
        QTest::mouseMove(window, end);
    });
    step([=] { QTest::mouseRelease(window, Qt::LeftButton, {}, end); });
}

void Desk::click_heading(const QString& datawindow, const QString& column) {
    step([] {});
    DataWindow& view = grid(datawindow);
    if (!view.isVisible() || view.row_count() == 0)
        stuck(datawindow + " shows no rows under its headings");
    step([&] { reach(view, view.row(1), column); });
    step([&] {
        const QRect cell = view.cell_rect(view.row(1), column);
        click_at(&view, QPoint(cell.center().x(), cell.top() - 8), Qt::LeftButton, false);
    });
}

void Desk::select(const QString& datawindow, int row, const QString& column) {
    click_cell(datawindow, row, column, Qt::LeftButton, false);
}

void Desk::double_click(const QString& datawindow, int row, const QString& column) {
    click_cell(datawindow, row, column, Qt::LeftButton, true);
}

void Desk::right_click(const QString& control, int row) {
    if (row > 0)
        return click_cell(control, row, {}, Qt::RightButton, false);
    step([] {});
    step([widget = find(control)] {
        click_at(widget, {widget->width() / 2, widget->height() * 2 / 3}, Qt::RightButton);
    });
}

void Desk::choose(const QString& text) {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* entry = menu ? entry_of(menu, text) : nullptr;
    if (!entry || !entry->isEnabled())
        stuck("no pop-up menu offers " + text + (open_box() ? "; a box says " + open_box()->text() : QString()));
    step([=] {
        menu->setActiveAction(entry);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

QString Desk::read_box() {
    QMessageBox* box = open_box();
    if (!box)
        return {};
    const QString text = (box->text() + '\n' + box->informativeText()).trimmed();
    QAbstractButton* way_out = nullptr;
    for (const auto button : {QMessageBox::Ok, QMessageBox::No, QMessageBox::Cancel})
        way_out = box->button(button) ? box->button(button) : way_out;
    app_->run([way_out] { way_out->click(); });
    return text;
}

void Desk::see(const QString& text) {
    const bool expected = open_box() && open_box()->text() == text && open_box()->button(QMessageBox::Ok);
    // A right's refusal looks the same whichever way in asked it: as a refused button tells it.
    static const QRegularExpression refusal_of_a_right("^[你您]没有.*权限");
    const bool looks_right = !expected || !refusal_of_a_right.match(text).hasMatch() ||
                             (open_box()->icon() == QMessageBox::Information && open_box()->windowTitle() == gs_ts);
    if (const QString seen = read_box(); !expected)
        stuck("expected the message " + text + " but saw " + (seen.isEmpty() ? "none" : seen));
    else if (!looks_right)
        stuck("expected the refusal " + text + " as a notice titled " + gs_ts + " but saw it otherwise");
}

void Desk::answer(const QString& question, Answer answer) {
    const auto wanted = answer == Answer::yes  ? QMessageBox::Yes
                        : answer == Answer::no ? QMessageBox::No
                                               : QMessageBox::Cancel;
    QAbstractButton* button = open_box() && open_box()->text() == question ? open_box()->button(wanted) : nullptr;
    if (!button)
        stuck("expected the question " + question + " but saw " + (open_box() ? read_box() : "none"));
    app_->run([button] { button->click(); });
}

QMessageBox* Desk::box_asking(const QString& question) {
    if (!open_box() || open_box()->text() != question)
        stuck("expected the question " + question + " but saw " + (open_box() ? read_box() : "none"));
    return open_box();
}

void Desk::answer(const QString& question, Qt::Key key) {
    app_->run(
        [box = box_asking(question), key] { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key); });
}

void Desk::close_box(const QString& question) {
    app_->run([box = box_asking(question)] { box->close(); });
}

void Desk::will_choose_file(const QString& path) {
    files_to_choose_ << path;
}

QString Desk::shown(const QString& datawindow, const QString& column) const {
    return grid(datawindow).current().shown(column);
}

QStringList Desk::column(const QString& datawindow, const QString& column) const {
    QStringList texts;
    for (const DataRow row : grid(datawindow).rows())
        texts << row.shown(column);
    return texts;
}

QString Desk::focused() const {
    const QWidget* const focus = QApplication::focusWidget();
    if (!focus)
        return {};
    if (qobject_cast<const QAbstractButton*>(focus) && !focus->objectName().isEmpty())
        return focus->objectName();
    for (const QWidget* holder = focus; holder; holder = holder->parentWidget())
        if (const auto* view = dynamic_cast<const DataWindow*>(holder)) {
            const QString column = view->current_column();
            return column.isEmpty() ? view->objectName() : view->objectName() + "." + column;
        }
    return focus->objectName().isEmpty() ? QString(focus->metaObject()->className()) : focus->objectName();
}

QStringList Desk::tab_round(bool forward, int most) {
    const QString start = focused();
    QStringList round;
    for (int pressed = 0; pressed < most; ++pressed) {
        press(forward ? Qt::Key_Tab : Qt::Key_Backtab, forward ? Qt::NoModifier : Qt::ShiftModifier);
        if (focused() == start)
            return round;
        round << focused();
    }
    return round;
}

QString Desk::text(const QString& control) const {
    const QWidget* widget = find(control);
    if (const auto* tree = qobject_cast<const QTreeWidget*>(widget))
        return tree->currentItem() ? tree->currentItem()->text(0) : QString();
    for (const char* property : {"currentText", "plainText", "text"})
        if (const QVariant text = widget->property(property); text.isValid())
            return text.toString();
    stuck(control + " has no text");
}

QStringList Desk::items(const QString& control) const {
    return items(*find(control));
}

QStringList Desk::items(const QWidget& control) const {
    QStringList texts;
    const QWidget* widget = &control;
    if (const auto* tree = qobject_cast<const QTreeWidget*>(widget)) {
        list_nodes(tree->invisibleRootItem(), {}, texts);
        return texts;
    }
    const auto* list = qobject_cast<const QComboBox*>(widget);
    const QAbstractItemModel* model = list ? list->model() : dynamic_cast<const QAbstractItemView&>(*widget).model();
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data().toString();
    return texts;
}

void Desk::save_picture(const QString& path) const {
    window()->window()->grab().save(path);
}
