#include "support/desk/walk.h"

#include "platform/files/document.h"
#include "platform/files/file.h"
#include "platform/files/table.h"
#include "support/desk/pdf.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

namespace {

// How far from the window in front, by the windows that opened one another, windows are walked; the next are closed
// unseen.
constexpr int deepest = 3;
// The most of a dialog's rows, of a list's entries and of a tree's nodes that are taken in turn.
constexpr int most_choices = 40;

// What starts a record, or else opens the one in hand for editing.
const QRegularExpression starts_record("^(新增|增加|修改)$");

// Where a box's text is noted as seen.
const QString box_title = "提示";

const QRegularExpression finds("^(查找|查询|检索|刷新|查看|计算)$");
// What changes data, or only leaves, narrows what is shown or helps: a button's caption or a menu's entry.
const QRegularExpression untouched(
    "新增|新建|增加|添加|插入|加入|移出|删除|保存|存盘|修改|更改|编辑|确定|确认|生效|撤销|作废|退会|退单|退款|退还|"
    "审核|启用|停用|离职|生成|导入|引入|拷贝|拷加|复制|粘贴|更名|转|执行|结算(?!单)|定价|初始化|备份|"
    "恢复|清除|全清|全选|移走|移动|↑|↓|发送|退出|关闭|返回|取消|放弃|继续|帮助|筛选|计算器");
// What prints or shows the pages; but what sets up the printer or the layout of a form prints nothing.
const QRegularExpression prints("打印|预览"), sets_up("设置|调整");
// The questions that a print asks before it starts.
const QRegularExpression starts_printing("^开始打印.*吗[?？]$");

bool leaves_alone(const QString& caption) {
    return caption.contains(untouched) || (caption.contains(prints) && caption.contains(sets_up));
}

bool is_print(const QString& caption) {
    return caption.contains(prints) && !leaves_alone(caption);
}

bool is_in_a_datawindow(const QWidget* widget) {
    for (const QWidget* at = widget->parentWidget(); at; at = at->parentWidget())
        if (dynamic_cast<const DataWindow*>(at))
            return true;
    return false;
}

// The controls of the window itself, not of a dialog that it holds or of a grid's editors; those that can be used.
template <class Control>
std::vector<QPointer<Control>> controls(Window& window) {
    std::vector<QPointer<Control>> found;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (auto* control = dynamic_cast<Control*>(widget); control && Window::of(control) == &window &&
                                                            control->isVisible() && control->isEnabled() &&
                                                            !is_in_a_datawindow(control))
            found.emplace_back(control);
    return found;
}

bool is_usable(const QWidget* control) {
    return control && control->isVisible() && control->isEnabled();
}

bool is_push_button(const QAbstractButton* button) {
    return !button->isCheckable() && !plain(button->text()).isEmpty();
}

QStringList rows_of(DataWindow& view) {
    QStringList texts{view.definition().title};
    for (const DataRow row : view.rows())
        for (const ColumnDef& column : view.definition().columns)
            texts << row.shown(column.name);
    // What its drop-down lists offer, where the operator may open them.
    for (const ColumnDef& column : view.definition().columns)
        if (!column.list.isEmpty() && !view.is_read_only() && view.may_edit(column.name))
            for (const DataRow entry : view.list(column.name).rows())
                for (const ColumnDef& listed : view.list(column.name).definition().columns)
                    texts << entry.shown(listed.name);
    return texts;
}

void items_of(const QAbstractItemModel& model, const QModelIndex& under, QStringList& texts) {
    for (int row = 0; row < model.rowCount(under); ++row) {
        for (int column = 0; column < model.columnCount(under); ++column)
            texts << model.index(row, column, under).data().toString();
        items_of(model, model.index(row, 0, under), texts);
    }
}

QStringList texts_of(const QWidget& widget) {
    QStringList texts;
    if (const auto* list = qobject_cast<const QComboBox*>(&widget)) {
        texts << list->currentText();
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(&widget);
               view && view->model() && !qobject_cast<const QComboBox*>(widget.parentWidget())) {
        items_of(*view->model(), view->rootIndex(), texts);
    } else if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        texts << label->text();
    } else if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
        texts << line->text();
    } else if (const auto* plain_text = qobject_cast<const QPlainTextEdit*>(&widget)) {
        texts << plain_text->toPlainText();
    } else if (const auto* rich = qobject_cast<const QTextEdit*>(&widget)) {
        texts << rich->toPlainText();
    }
    return texts;
}

QStringList texts_of_file(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare("pdf", Qt::CaseInsensitive) == 0)
        return {Pdf(path).text()};
    // A letter, which is a zip.
    if (suffix.compare("docx", Qt::CaseInsensitive) == 0)
        return {document_text(read_file(path))};
    std::vector<Values> rows;
    try {
        rows = read_workbook(path);
    } catch (const Error&) {
        rows = read_tab_text(path);
    }
    QStringList texts;
    for (const Values& row : rows)
        for (const Value& cell : row)
            texts << cell.text();
    return texts;
}

// The entries of the pop-up menu that is open that change nothing.
QStringList entries_offered() {
    QStringList entries;
    if (const auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        for (const QAction* entry : menu->actions())
            if (const QString text = plain(entry->text());
                entry->isVisible() && entry->isEnabled() && !entry->menu() && !text.isEmpty() && !leaves_alone(text))
                entries << text;
    return entries;
}

// An entry of a window's own menu; a sheet that has no print may print nothing at the frame's operation.
struct MenuEntry {
    QPointer<QAction> action;
    bool of_frame;
};

// The entries of the window's own menus: of its menu bar, and of the operations that the frame shows while it is in
// front; not those of a menu that holds others.
std::vector<MenuEntry> own_menu_entries(Window& window) {
    std::vector<MenuEntry> entries;
    const std::function<void(const QList<QAction*>&, bool)> add = [&](const QList<QAction*>& actions, bool of_frame) {
        for (QAction* action : actions)
            if (!action->isVisible() || action->isSeparator())
                continue;
            else if (action->menu())
                add(action->menu()->actions(), of_frame);
            else
                entries.push_back({action, of_frame});
    };
    for (QMenuBar* bar : window.findChildren<QMenuBar*>())
        if (Window::of(bar) == &window && bar->isVisible())
            add(bar->actions(), false);
    if (QMenu* operations = window.findChild<QMenu*>("m_0", Qt::FindDirectChildrenOnly))
        add(operations->actions(), true);
    return entries;
}

QString row_text(DataWindow& view, int row) {
    QStringList texts;
    for (const ColumnDef& column : view.definition().columns)
        texts << view.row(row).shown(column.name);
    return texts.join('\n');
}

// The mouse as the desktop sends it to `target`: a press of the right button, or a double click of the left.
void click_spot(const Walk::Spot& spot, bool twice) {
    if (!spot.target)
        return;
    const QPointer<QWidget> target = spot.target;
    const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, spot.at, target->mapToGlobal(spot.at), button, held, {});
        QApplication::sendEvent(target, &event);
    };
    if (!twice)
        return send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    if (target)
        send(QEvent::MouseButtonRelease, Qt::LeftButton, {});
    if (target)
        send(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
}

// A window, whatever was chosen in the windows on the way to it.
QString place(QString where) {
    static const QRegularExpression choice(R"( \[[^\]]*\])");
    return where.remove(choice);
}

} // namespace

void Walk::walk_front(const QString& where) {
    known_.clear();
    for (Window* open : open_windows())
        known_.emplace_back(open);
    if (const QPointer<Window> front = desk_.window()) {
        walk(*front, 0, where);
        if (front)
            close(front);
    }
}

void Walk::walk(Window& window, int depth, const QString& where) {
    const QPointer<Window> self(&window);
    const std::vector<Shown> shown = read(window);
    note(shown, where, {});
    QString identity = window.class_name();
    for (const Shown& text : shown)
        identity += '\n' + text.text;
    if (!shown_before_.insert(identity).second)
        return;
    walked_ << window.class_name() + ' ' + window.traits().title;
    if (lists_ && lists_(window))
        listing_ << where;

    std::set<QString> clicked;
    under_each_choice(window, where, [&](const QString& choice) {
        if (self)
            press_finds(*self, depth, where, choice);
        if (self)
            press_openers(*self, depth, where, choice);
        // What a double click types in place stays out of the way of the buttons.
        if (self)
            click_rows(*self, depth, where, choice, clicked);
    });
    // His own record, where a grid shows it on another row than the one in hand, gets the buttons too: those that
    // print a record's papers among them.
    if (const QString choice = " [" + own_row_ + ']'; self && select_own(window, where, choice).value_or(false))
        press_openers(window, depth, where, choice);
    // Its own menus, and the keys that they bind.
    const bool menu_prints = self && take_menus(window, depth, where);
    // A sheet without a print button or a menu's print prints at the frame's command.
    if (self && !window.traits().modal && !menu_prints &&
        std::ranges::none_of(controls<QAbstractButton>(window), [](const QPointer<QAbstractButton>& button) {
            return is_push_button(button) && is_print(plain(button->text()));
        }))
        print(window, depth, where, " > ue_action_print", false, [&] {
            desk_.run([self] {
                if (self)
                    self->trigger("ue_action_print");
            });
        });
    // A dialog's rows are its choices: a list of reports opens each of them.
    const std::vector<QPointer<DataWindow>> listing =
        self && window.traits().modal ? controls<DataWindow>(window) : std::vector<QPointer<DataWindow>>();
    for (const QPointer<DataWindow>& view : listing) {
        for (int row = 1; self && is_usable(view) && view->is_read_only() && view->definition().style == Style::grid &&
                          row <= std::min(view->row_count(), most_choices);
             ++row) {
            if (row == view->current_row())
                continue;
            const QString choice = QString(" [%1 %2]").arg(view->objectName()).arg(row);
            act(where, choice, [&] { desk_.select(view->objectName(), row); });
            // What a print shows of another row the list shows already: prints are taken on his own record.
            if (self)
                press_openers(window, depth, where, choice, false);
        }
    }
    if (self)
        enter_record(window, depth, where);
}

bool Walk::take_menus(Window& window, int depth, const QString& where) {
    const QPointer<Window> self(&window);
    bool printed = false;
    for (const auto& [entry, of_frame] : own_menu_entries(window)) {
        const QString text = entry ? plain(entry->text()) : QString();
        if (!self || !entry || !entry->isEnabled() || text.isEmpty() || leaves_alone(text) || text.contains(sets_up))
            continue;
        const QKeySequence keys = entry->shortcut();
        const QKeyCombination key = keys.isEmpty() ? QKeyCombination() : keys[0];
        const auto by_menu = [&] {
            desk_.run([entry] {
                if (entry && entry->isEnabled())
                    entry->trigger();
            });
        };
        // As the desktop sends it to whatever has the cursor in the window, which then must be in front.
        const auto by_key = [&] {
            if (self && desk_.window() == self)
                desk_.press(key.key(), key.keyboardModifiers());
        };
        std::vector<std::pair<QString, std::function<void()>>> ways{{" > 菜单 " + text, by_menu}};
        if (!keys.isEmpty())
            ways.emplace_back(" > " + keys.toString(QKeySequence::NativeText), by_key);
        for (const auto& [how, step] : ways) {
            if (!self)
                break;
            if (is_print(text)) {
                printed = true;
                print(*self, depth, where, how, !of_frame && !text.contains("预览"), step);
            } else {
                take(depth, where, how, step);
            }
            if (self)
                note(read(*self), where, how);
        }
    }
    return printed;
}

void Walk::enter_record(Window& window, int depth, const QString& where) {
    const QPointer<Window> self(&window);
    QPointer<QAbstractButton> entering;
    for (const QPointer<QAbstractButton>& button : controls<QAbstractButton>(window))
        if (is_push_button(button) && plain(button->text()).contains(starts_record) &&
            (!entering || plain(entering->text()) == "修改"))
            entering = button;
    QString how;
    if (entering) {
        how = " > " + plain(entering->text());
        press(*entering, depth, where, {});
        if (self)
            press_openers(*self, depth, where, how);
    }
    if (!self)
        return;
    // The pickers of its forms.
    std::vector<QPointer<QAbstractButton>> pickers;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (Window::of(button) == &window && is_usable(button) && is_in_a_datawindow(button) &&
            is_push_button(button) && !leaves_alone(plain(button->text())))
            pickers.emplace_back(button);
    for (const QPointer<QAbstractButton>& button : pickers)
        if (self && is_usable(button))
            press(*button, depth, where, how);
    if (self)
        note(read(*self), where, how);
}

void Walk::under_each_choice(Window& window, const QString& where,
                             const std::function<void(const QString& choice)>& look) {
    const QPointer<Window> self(&window);
    look({});
    // Looking may have taken what the window offers, and closed it.
    if (!self)
        return;
    const auto take = [&](const QPointer<QAbstractButton>& button, const QString& choice) {
        act(where, choice, [&] { desk_.click(*button); });
        if (self)
            look(choice);
    };
    for (const QPointer<QRadioButton>& choice : controls<QRadioButton>(window))
        if (self && is_usable(choice) && !choice->isChecked())
            take(choice.data(), " [" + plain(choice->text()) + "]");
    if (!self)
        return;
    for (const QPointer<QCheckBox>& choice : controls<QCheckBox>(window)) {
        if (!self || !is_usable(choice))
            continue;
        take(choice.data(), " [" + plain(choice->text()) + "]");
        if (self && is_usable(choice))
            act(where, {}, [&] { desk_.click(*choice); });
    }
    // Each entry of a list, and then the one that it had; the lists after it may offer what this one's entry allows.
    const auto pick = [&](const QPointer<QComboBox>& list, int entry, const QString& choice) {
        act(where, choice, [&] {
            desk_.run([list, entry] {
                if (list)
                    pick_from_list(*list, entry);
            });
        });
    };
    if (!self)
        return;
    for (const QPointer<QComboBox>& list : controls<QComboBox>(window)) {
        if (!self || !list)
            break;
        const int first = list->currentIndex();
        for (int entry = 0; self && is_usable(list) && entry < std::min(list->count(), most_choices); ++entry) {
            if (entry == first || list->itemText(entry).isEmpty())
                continue;
            const QString choice = " [" + list->itemText(entry) + "]";
            pick(list, entry, choice);
            if (self)
                look(choice);
        }
        if (self && is_usable(list) && first >= 0 && list->currentIndex() != first)
            pick(list, first, {});
    }
    if (!self)
        return;
    for (const QPointer<QTabBar>& pages : controls<QTabBar>(window)) {
        for (int page = 0; self && is_usable(pages) && page < pages->count(); ++page) {
            if (page == pages->currentIndex() || !pages->isTabEnabled(page))
                continue;
            const QString choice = " [" + plain(pages->tabText(page)) + "]";
            act(where, choice, [&] {
                desk_.run([pages, page] {
                    if (pages)
                        pages->setCurrentIndex(page);
                });
            });
            if (self)
                look(choice);
        }
    }
    if (!self)
        return;
    for (const QPointer<QTreeWidget>& tree : controls<QTreeWidget>(window)) {
        if (!self || !is_usable(tree))
            continue;
        const QStringList nodes = desk_.items(*tree);
        for (int node = 0; self && is_usable(tree) && node < std::min<int>(nodes.size(), most_choices); ++node) {
            const QString choice = " [" + nodes[node] + "]";
            act(where, choice, [&] { desk_.select(*tree, nodes[node].split('/')); });
            if (self)
                look(choice);
        }
    }
}

void Walk::press_finds(Window& window, int depth, const QString& where, const QString& how) {
    const QPointer<Window> self(&window);
    for (const QPointer<QAbstractButton>& button : controls<QAbstractButton>(window))
        if (self && is_usable(button) && is_push_button(button) && plain(button->text()).contains(finds) &&
            press(*button, depth, where, how) > 0 && self && button)
            press_typed(*self, *button, watched_, depth, where, how);
    if (self)
        note(read(*self), where, how);
}

void Walk::press_openers(Window& window, int depth, const QString& where, const QString& how, bool printing) {
    const QPointer<Window> self(&window);
    for (const QPointer<QAbstractButton>& button : controls<QAbstractButton>(window)) {
        if (!self || !is_usable(button) || !is_push_button(button))
            continue;
        const QString caption = plain(button->text());
        if (caption.contains(finds) || leaves_alone(caption))
            continue;
        if (is_print(caption)) {
            if (printing)
                print(*self, depth, where, how + " > " + caption, !caption.contains("预览"), [&] {
                    if (button)
                        desk_.click(*button);
                });
            continue;
        }
        const int opened = opened_;
        if (press(*button, depth, where, how) > 0 && self && button && opened_ == opened && !watched_.isEmpty())
            press_typed(*self, *button, {watched_.front()}, depth, where, how, [&] { return opened_ > opened; });
        if (self)
            note(read(*self), where, how + " > " + caption);
    }
}

std::optional<bool> Walk::select_own(Window& window, const QString& where, const QString& how) {
    const QPointer<Window> self(&window);
    std::optional<bool> moved;
    for (const QPointer<DataWindow>& view :
         own_row_.isEmpty() ? std::vector<QPointer<DataWindow>>() : controls<DataWindow>(window)) {
        if (!self || !is_usable(view) || view->definition().style == Style::form)
            continue;
        int own = 0;
        for (int row = 1; row <= view->row_count(); ++row) {
            const QString text = row_text(*view, row);
            if (!text.contains(own_row_))
                continue;
            if (!own || text.contains(best_own_))
                own = row;
            if (text.contains(best_own_))
                break;
        }
        if (!own)
            continue;
        const bool moving = own != view->current_row();
        if (moving)
            act(where, how, [&] { desk_.select(view->objectName(), own); });
        if (view && view->current_row() == own)
            moved = moved.value_or(false) || moving;
    }
    return moved;
}

void Walk::print(Window& window, int depth, const QString& where, const QString& how, bool prints_paper,
                 const std::function<void()>& step) {
    const QPointer<Window> self(&window);
    const bool on_own = select_own(window, where, how).has_value();
    if (!self)
        return;
    const qsizetype printed = desk_.printed().size(), handed = desk_.documents().size();
    boxes_.clear();
    take(depth, where, how, step);
    if (desk_.printed().size() > printed || desk_.documents().size() > handed)
        return;
    QStringList told = boxes_;
    told.removeIf([&](const QString& text) { return allowed_refusals_.contains(text); });
    // Nothing printed: where the operator is told why, that is a refusal; and where he is not, it may be the first
    // press of a print button that shows or hides the pages, or a sheet that prints nothing.
    EXPECT_TRUE(told.isEmpty() && !(on_own && prints_paper))
        << (where + how).toStdString() << " prints nothing"
        << (on_own ? " on the record of " + own_row_.toStdString() : std::string()) << ": "
        << told.join(' ').toStdString();
}

QStringList Walk::lacking() const {
    QStringList lacking;
    for (const QString& window : listing_)
        if (std::ranges::none_of(seen_, [&](const Sighting& seen) {
                return seen.watched == own_row_ && place(seen.where).startsWith(place(window) + ' ');
            }))
            lacking << window;
    lacking.removeDuplicates();
    return lacking;
}

void Walk::press_typed(Window& window, QAbstractButton& pressed, const QStringList& texts, int depth,
                       const QString& where, const QString& how, const std::function<bool()>& enough) {
    const QPointer<Window> self(&window);
    const QPointer<QAbstractButton> button(&pressed);
    for (const QPointer<QWidget>& field : controls<QWidget>(window)) {
        const auto* line = qobject_cast<QLineEdit*>(field.data());
        const auto* text = qobject_cast<QPlainTextEdit*>(field.data());
        if (!(line && !line->isReadOnly() && line->text().isEmpty()) &&
            !(text && !text->isReadOnly() && text->toPlainText().isEmpty()))
            continue;
        for (const QString& typed : texts) {
            if (!self || !is_usable(field) || !is_usable(button) || (enough && enough()))
                break;
            const QString choice = QString("%1 [%2 %3]").arg(how, field->objectName(), typed);
            typed_ = typed;
            act(where, choice, [&] { desk_.fill(*field, typed); });
            if (is_usable(button))
                press(*button, depth, where, choice);
            typed_.clear();
        }
        if (self && is_usable(field))
            act(where, how, [&] { desk_.fill(*field, {}); });
    }
}

void Walk::click_rows(Window& window, int depth, const QString& where, const QString& how, std::set<QString>& clicked) {
    const QPointer<Window> self(&window);
    // Of the rows, the first and the first that shows each text to open; none where those rows were clicked before.
    const auto chosen = [&](const QString& name, const QStringList& rows) {
        std::vector<int> taken;
        for (const QString& text : QStringList{QString()} + opened_rows_) {
            const auto row = std::ranges::find_if(rows, [&](const QString& shown) { return shown.contains(text); });
            if (row != rows.end() && !std::ranges::count(taken, row - rows.begin()))
                taken.push_back(int(row - rows.begin()));
        }
        QString identity = name;
        for (const int row : taken)
            identity += '\n' + rows[row];
        return clicked.insert(identity).second ? taken : std::vector<int>();
    };
    const auto click = [&](const QString& on, const std::function<bool()>& usable,
                           const std::function<void(bool twice)>& step) {
        for (const bool twice : {false, true})
            if (self && usable())
                take(depth, where, how + on + (twice ? " > 双击" : " > 右键"), [&] { step(twice); });
    };
    for (const QPointer<DataWindow>& view : controls<DataWindow>(window)) {
        const Style style = view ? view->definition().style : Style::form;
        if (!self || !is_usable(view) || (style != Style::grid && style != Style::report))
            continue;
        const QString name = view->objectName();
        QStringList rows;
        for (int row = 1; row <= view->row_count(); ++row)
            rows << row_text(*view, row);
        for (const int row : chosen(name, rows))
            click(
                QString(" [%1 %2]").arg(name).arg(row + 1), [&] { return is_usable(view) && row < view->row_count(); },
                [&](bool twice) { twice ? desk_.double_click(name, row + 1) : desk_.right_click(name, row + 1); });
    }
    for (const QPointer<QWidget>& widget : self ? controls<QWidget>(window) : std::vector<QPointer<QWidget>>()) {
        for (const auto& spotter : spotters_) {
            if (!self || !is_usable(widget))
                break;
            QStringList texts;
            for (const Spot& spot : spotter(*widget))
                texts << spot.text;
            for (const int spot : chosen(widget->objectName(), texts)) {
                const QString text = texts[spot];
                click(
                    QString(" [%1 %2]").arg(widget->objectName(), text.section('\n', 0, 0)),
                    [&] { return is_usable(widget); },
                    [&](bool twice) {
                        // The cells may have moved since.
                        for (const Spot& now : widget ? spotter(*widget) : std::vector<Spot>())
                            if (now.text == text)
                                return desk_.run([now, twice] { click_spot(now, twice); });
                    });
            }
        }
    }
}

int Walk::press(QAbstractButton& button, int depth, const QString& where, const QString& how) {
    const QPointer<QAbstractButton> pressed(&button);
    return take(depth, where, how + " > " + plain(button.text()), [&] {
        if (pressed)
            desk_.click(*pressed);
    });
}

int Walk::take(int depth, const QString& where, const QString& how, const std::function<void()>& step) {
    const qsizetype offered = desk_.offered_files().size(), printed = desk_.printed().size(),
                    handed = desk_.documents().size();
    int asked = 0;
    QStringList entries;
    act(where, how, [&] {
        step();
        entries = entries_offered();
        // Which shuts the menu.
        asked = settle(depth, where, how);
    });
    for (const QString& entry : entries) {
        const QString chosen = how + " > " + entry;
        act(where, chosen, [&] {
            step();
            if (entries_offered().contains(entry))
                desk_.choose(entry);
            asked += settle(depth, where, chosen);
        });
    }
    QStringList files;
    for (const QString& file : desk_.offered_files().mid(offered))
        files << desk_.file(QFileInfo(file).fileName());
    files << desk_.printed().mid(printed) << desk_.documents().mid(handed);
    files.removeDuplicates();
    for (const QString& file : files) {
        std::vector<Shown> texts;
        for (const QString& text : QFileInfo::exists(file) ? texts_of_file(file) : QStringList())
            texts.push_back({QFileInfo(file).fileName(), text});
        note(texts, where, how);
    }
    return asked;
}

int Walk::settle(int depth, const QString& where, const QString& how) {
    int asked = 0;
    for (int turn = 0; turn < 100; ++turn) {
        QWidget* modal = QApplication::activeModalWidget();
        Window* opened = nullptr;
        for (Window* open : open_windows())
            if (std::ranges::none_of(known_, [open](const QPointer<Window>& known) { return known == open; }))
                opened = open;
        if (qobject_cast<QMessageBox*>(modal)) {
            asked += answer_boxes(where, how);
        } else if (QWidget* popup = QApplication::activePopupWidget()) {
            desk_.run([popup = QPointer(popup)] {
                if (popup)
                    popup->close();
            });
        } else if (modal && !dynamic_cast<Window*>(modal)) {
            // One of Qt's own dialogs, for a colour or a font.
            desk_.run([modal = QPointer(modal)] {
                if (modal)
                    modal->close();
            });
        } else if (opened) {
            ++opened_;
            known_.emplace_back(opened);
            const QPointer<Window> walked(opened);
            // He prints as the print dialog, which asks for copies, offers.
            if (opened->findChild<QWidget*>("em_copies")) {
                if (const QPointer ok = opened->findChild<QAbstractButton*>("cb_ok"); is_usable(ok))
                    desk_.click(*ok);
                if (walked)
                    close(walked);
                continue;
            }
            if (depth < deepest)
                walk(*opened, depth + 1, where + how + " > " + opened->traits().title);
            // A pick may have closed it.
            if (walked)
                close(walked);
        } else {
            return asked;
        }
    }
    ADD_FAILURE() << (where + how).toStdString() << " does not stop asking";
    return asked;
}

int Walk::answer_boxes(const QString& where, const QString& how) {
    for (int turn = 0; turn < 100; ++turn) {
        const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return turn;
        const QString text = box->text();
        note({{box_title, text}, {box_title, box->informativeText()}}, where, how);
        boxes_ << text;
        if (text.contains(starts_printing))
            desk_.answer(text, Answer::yes);
        else if (box->button(QMessageBox::No))
            desk_.answer(text, Answer::no);
        else if (box->button(QMessageBox::Ok) || box->button(QMessageBox::Cancel))
            desk_.read_box();
        else
            desk_.close_box(text);
    }
    ADD_FAILURE() << (where + how).toStdString() << " does not stop asking";
    return 0;
}

void Walk::act(const QString& where, const QString& how, const std::function<void()>& action) {
    try {
        action();
        answer_boxes(where, how);
    } catch (const std::exception& error) {
        ADD_FAILURE() << (where + how).toStdString() << ": " << error.what();
    }
}

void Walk::close(Window* window) {
    const QPointer<Window> closing(window);
    act(window->traits().title, " > 关闭", [&] {
        desk_.run([closing] {
            if (!closing)
                return;
            QWidget* wrapper = qobject_cast<QMdiSubWindow*>(closing->parentWidget());
            (wrapper ? wrapper : closing.data())->close();
        });
    });
    if (closing)
        desk_.run([closing] {
            if (closing)
                closing->close_with(null);
        });
}

std::vector<Walk::Shown> Walk::read(Window& window) const {
    std::vector<Shown> texts;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || Window::of(widget) != &window)
            continue;
        QStringList found;
        if (auto* view = dynamic_cast<DataWindow*>(widget))
            found = rows_of(*view);
        else if (!is_in_a_datawindow(widget))
            found = texts_of(*widget);
        for (const auto& reader : readers_)
            found << reader(*widget);
        found.removeAll(QString());
        for (const QString& text : found)
            texts.push_back({widget->objectName(), text});
    }
    return texts;
}

void Walk::note(const std::vector<Shown>& shown, const QString& where, const QString& how) {
    for (const QString& watched : watched_) {
        for (const Shown& text : shown) {
            // A box may say what was sought.
            if (text.where == box_title && watched == typed_)
                continue;
            if (text.text.contains(watched) &&
                places_seen_.insert(place(where) + ' ' + text.where + '\n' + watched).second)
                seen_.push_back({where + how + ' ' + text.where, watched, text.text});
        }
    }
}
