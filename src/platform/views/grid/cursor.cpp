// Where a grid's cursor is, and what the mouse and the keys do with it.

#include "platform/views/grid/grid.h"
#include "platform/views/grid/table.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollBar>
#include <optional>

namespace {

// How far Enter looks for the next row with something to edit.
constexpr int rows_searched = 1000;
// The part of a cell where its editor has the button.
constexpr int button_width = 20;

// The keys of Qt's trees that open (true) or close a row of an outline.
std::optional<bool> fold_key(const QKeyEvent& key) {
    if (key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return {};
    switch (key.key()) {
    case Qt::Key_Right:
    case Qt::Key_Plus: return true;
    case Qt::Key_Left:
    case Qt::Key_Minus: return false;
    default: return {};
    }
}

} // namespace

QStringList GridPresentation::tab_columns() const {
    QStringList columns;
    for (int section = 0; section < table_->section_count(); ++section)
        columns << table_->column(section).name;
    return in_tab_order(columns);
}

QString GridPresentation::first_editable(bool forward) const {
    QStringList columns = tab_columns();
    columns.removeIf([this](const QString& column) { return !host().is_editable(host().current(), column); });
    return columns.value(forward ? 0 : columns.size() - 1);
}

// The cursor's own column where it can be edited and shows whole, else the first such column; the first that can be
// edited at all only where none of them shows, so that the grid does not scroll away from what the operator looks at.
QString GridPresentation::editable_in_view() const {
    const auto shows = [this](const QString& column) {
        const int section = table_->section_of(column), left = table_->x_of(section);
        return left >= 0 && left + table_->width_of(section) <= table_->cells()->width();
    };
    if (can_edit() && shows(column_))
        return column_;
    for (const QString& column : tab_columns())
        if (host().is_editable(host().current(), column) && shows(column))
            return column;
    return first_editable();
}

bool GridPresentation::can_edit() const {
    return table_->section_of(column_) >= 0 && host().is_editable(host().current(), column_);
}

// Typing opens the cell under the cursor, or the first that can be edited where the cursor is in none.
QString GridPresentation::typed_column() const {
    return table_->section_of(column_) >= 0 ? column_ : first_editable();
}

// Whether what an input method composes would land in that cell.
bool GridPresentation::takes_composition() const {
    const QString column = typed_column();
    const int section = table_->section_of(column);
    return section >= 0 && host().is_editable(host().current(), column) &&
           Editor::composes(table_->column(section), true);
}

// The table asks for the input method only where what it composes can land; an editor that is open asks for itself.
void GridPresentation::follow_input_method() {
    table_->setAttribute(Qt::WA_InputMethodEnabled, takes_composition());
}

void GridPresentation::focus_on(const QString& column, DataRow row) {
    catch_up();
    const bool same_row = !row || row == host().current();
    if (!(same_row && column == column_) && !put_on(row))
        return;
    run([&] {
        catch_up();
        // Named no column, the cursor stays in view on the row that it is on; a row that it comes to starts it again.
        place_cursor(!column.isEmpty() ? column : same_row ? editable_in_view() : first_editable(), true);
    });
}

void GridPresentation::take_focus(Qt::FocusReason reason) {
    catch_up();
    const bool by_tab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    if (active())
        active()->widget()->setFocus(reason);
    else if (by_tab && !host().is_read_only())
        run([&] {
            const bool forward = reason == Qt::TabFocusReason;
            // Where Tab keeps to a row, it comes in at the nearest row that takes something, not at one that takes
            // nothing and would send it on at once.
            if (host().tabs_within_row() && first_editable(forward).isEmpty())
                for (int number = host().current_row() + (forward ? 1 : -1), searched = 0;
                     searched < rows_searched && number >= 1 && number <= host().row_count();
                     number += forward ? 1 : -1, ++searched)
                    if (std::ranges::any_of(tab_columns(), [&](const QString& column) {
                            return host().is_editable(host().row(number), column);
                        })) {
                        move_to(host().row(number), {});
                        break;
                    }
            place_cursor(first_editable(forward), true);
        });
    else
        table_->setFocus(reason);
}

void GridPresentation::place_cursor(QString column, bool edit, bool focus) {
    if (!column.isEmpty())
        column_ = column;
    const int section = table_->section_of(column_);
    table_->set_cursor_section(section);
    table_->scroll_to(table_->lines().line_of(host().current_row()), column.isEmpty() ? -1 : section);
    if (edit && can_edit() && !table_->column(section).check) {
        open_editor(focus);
    } else {
        close_editor();
        table_->setFocus();
    }
    if (!retired()) {
        follow_input_method();
        note_cursor(column_);
    }
}

// Editors are kept for the next time, so none is ever deleted under a handler that it has set off.
void GridPresentation::open_editor(bool focus) {
    const ColumnDef& column = table_->column(table_->section_of(column_));
    const auto kept = std::ranges::find_if(editors(), [&](const Editor* editor) {
        return editor->column() == column.name && editor->kind() == Editor::kind_for(column, true);
    });
    Editor* editor = kept != editors().end() ? *kept : add_editor(column, true, table_->cells());
    if (editor != active())
        close_editor();
    editor->follow(host().current());
    activate(editor);
    place_editor();
    editor->widget()->show();
    editor->select_all();
    if (focus)
        editor->widget()->setFocus();
}

void GridPresentation::close_editor() {
    relaying_ = false;
    EditingPresentation::close_editor(*table_);
}

void GridPresentation::place_editor() {
    if (!active() || retired() || columns_stale_ || lines_stale_)
        return;
    const int line = table_->lines().line_of(active()->row().number()),
              section = table_->section_of(active()->column());
    if (line < 0 || section < 0)
        return;
    QRect place = table_->rect_of(line, section).adjusted(-1, -1, 0, 0);
    if (active()->kind() == Editor::Kind::lines) {
        const int room = table_->cells()->height();
        const bool in_view = place.top() < room;
        place.setHeight(std::min(active()->widget()->sizeHint().height(), room));
        if (in_view)
            place.moveBottom(std::min(place.bottom(), room - 1));
    }
    active()->widget()->setGeometry(place);
}

void GridPresentation::editor_left(Editor& editor) {
    if (&editor == active())
        close_editor();
}

void GridPresentation::toggle() {
    const DataRow row = host().current();
    const ColumnDef column = *host().definition().column(column_);
    land(row, column.name,
         [&] { return is_ticked(column, row[column.name]) ? column.check->second : column.check->first; });
}

void GridPresentation::step(bool forward) {
    advance(forward, false);
}

void GridPresentation::tab(bool forward) {
    advance(forward, true);
}

void GridPresentation::advance(bool forward, bool by_tab) {
    const QStringList columns = tab_columns();
    if (by_tab && host().tabs_within_row()) {
        const DataRow row = host().current();
        const qsizetype by = forward ? 1 : -1;
        for (qsizetype next = columns.indexOf(column_) + by; next >= 0 && next < columns.size(); next += by)
            if (row && host().is_editable(row, columns[next]))
                return place_cursor(columns[next], true);
        leave(forward);
        return;
    }
    const int by = forward ? 1 : -1;
    const qsizetype start = forward ? 0 : columns.size() - 1;
    qsizetype next = columns.contains(column_) ? columns.indexOf(column_) + by : start;
    int number = host().current_row();
    for (int searched = 0; searched < rows_searched && number >= 1 && number <= host().row_count(); ++searched) {
        for (; next >= 0 && next < columns.size(); next += by) {
            if (!host().is_editable(host().row(number), columns[next]))
                continue;
            if (move_to(host().row(number), {}))
                place_cursor(columns[next], true);
            return;
        }
        next = start;
        number += by;
    }
    leave(forward, by_tab);
}

bool GridPresentation::move_to(DataRow row, Qt::KeyboardModifiers modifiers) {
    const bool several = host().has_multiple_selection();
    std::vector<DataRow> selection =
        several && modifiers & Qt::ControlModifier ? host().selected_rows() : std::vector<DataRow>();
    if (anchor_.number() == 0)
        anchor_ = host().current();
    if (!go_to(row) || retired())
        return false;

    row = host().current();
    if (several && modifiers & Qt::ShiftModifier && anchor_.number() > 0) {
        const auto [first, last] = std::minmax({anchor_.number(), row.number()});
        for (int number = first; number <= last; ++number)
            selection.push_back(host().row(number));
    } else {
        anchor_ = row;
        if (std::erase(selection, row) == 0)
            selection.push_back(row);
    }
    if (several)
        host().select_rows(selection);
    catch_up();
    return true;
}

// Qt's own handling never sees the press, so a box that opens here leaves no drag or selection half done.
void GridPresentation::mouse_pressed(const QMouseEvent& mouse, QPoint point) {
    const int section = point.x() < 0 ? -1 : table_->section_at(point.x());
    const bool twice = mouse.type() == QEvent::MouseButtonDblClick;
    // The first of two clicks scrolls a half-hidden row or column into view, which puts another cell under the pointer.
    const bool same_row = twice && last_clicked_ && last_clicked_ == host().current();
    const DataRow row = same_row ? last_clicked_ : table_->row_on(table_->line_at(point.y()));
    const QString column = same_row ? last_column_ : section < 0 ? QString() : table_->column(section).name;
    last_clicked_ = row;
    last_column_ = column;
    const bool on_button = section >= 0 && point.x() > table_->rect_of(0, section).right() - button_width;

    if (mouse.button() == Qt::RightButton) {
        // A right click inside a selection is about all of it.
        const auto selection = host().selected_rows();
        if (row ? !move_to(row, {}) : !accept_text())
            return;
        if (row && host().has_multiple_selection() && std::ranges::find(selection, row) != selection.end())
            host().select_rows(selection);
        report_click(Click::right, row ? host().current() : row, column);
        return;
    }
    if (mouse.button() != Qt::LeftButton || !row) {
        if (mouse.button() == Qt::LeftButton && !twice)
            report_click(Click::beside, row, column);
        return;
    }

    const bool selecting = mouse.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (!move_to(row, mouse.modifiers()))
        return;
    const DataRow clicked = host().current();
    place_cursor(column, !selecting && !column.isEmpty());
    if (!retired() && !twice && active() && active()->widget()->isVisible())
        count_click(*active(), mouse);
    if (!retired() && !selecting && column == column_ && can_edit() && host().definition().column(column)->check)
        toggle();
    if (retired() || !clicked)
        return;
    report_click(twice ? Click::twice : Click::single, clicked, column);
    if (on_button && !twice && !retired() && active() && active()->widget()->hasFocus())
        active()->drop_down();
}

bool GridPresentation::row_key(const QKeyEvent& key) {
    const int page = std::max(table_->cells()->height() / table_->line_height() - 1, 1);
    const bool control = key.modifiers() & Qt::ControlModifier;
    const bool editing = active() != nullptr;
    int number = host().current_row();
    switch (key.key()) {
    case Qt::Key_Up: --number; break;
    case Qt::Key_Down: ++number; break;
    case Qt::Key_PageUp: number -= page; break;
    case Qt::Key_PageDown: number += page; break;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (editing && !control)
            return false;
        number = key.key() == Qt::Key_Home ? 1 : host().row_count();
        break;
    default: return false;
    }
    if (host().row_count() > 0 &&
        move_to(host().row(std::clamp(number, 1, host().row_count())), key.modifiers() & Qt::ShiftModifier))
        place_cursor({}, editing);
    return true;
}

bool GridPresentation::editor_key(QKeyEvent& key) {
    if (tab_out(key))
        return true;
    bool used = true;
    run([&] { used = row_key(key); });
    return used;
}

bool GridPresentation::table_key(QKeyEvent& key) {
    if (is_drop_down_key(key) || key.key() == Qt::Key_F2) {
        if (!can_edit())
            return false;
        place_cursor(column_, true);
        if (active() && key.key() != Qt::Key_F2)
            active()->drop_down();
        return true;
    }
    if (key.matches(QKeySequence::Copy)) {
        copy_cell();
        return true;
    }
    if (key.matches(QKeySequence::SelectAll) && host().has_multiple_selection()) {
        host().select_rows(host().rows());
        return true;
    }

    if (const std::optional<bool> open = fold_key(key); open && report_fold(host().current(), *open))
        return true;

    const bool forward = key.key() != Qt::Key_Backtab && !(key.modifiers() & Qt::ShiftModifier);
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (host().is_read_only() && host().current() &&
            (report_click(Click::enter, host().current(), column_) ||
             report_click(Click::twice, host().current(), column_)))
            return true;
        [[fallthrough]];
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return tab_out(key);
        if (const bool by_tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab; host().is_read_only())
            leave(forward, by_tab);
        else
            move_on(forward, by_tab);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (const int next = table_->section_of(column_) + (key.key() == Qt::Key_Left ? -1 : 1); host().is_read_only())
            across_->setValue(across_->value() + (key.key() == Qt::Key_Left ? -80 : 80));
        else if (next >= 0 && next < table_->section_count())
            place_cursor(table_->column(next).name, false);
        return true;
    case Qt::Key_Space:
        if (can_edit() && host().definition().column(column_)->check) {
            toggle();
            return true;
        }
        break;
    default: break;
    }
    const bool types = is_typing_key(key) || key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace ||
                       key.matches(QKeySequence::Paste);
    return row_key(key) || (types && start_typing(key));
}

// As in Qt's own views, where Tab moves from cell to cell, Ctrl+Tab and Ctrl+Shift+Tab take the keyboard on to the
// control after the grid or before it, once what was typed is taken; true if they did.
bool GridPresentation::tab_out_key(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) &&
           (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
}

bool GridPresentation::tab_out(const QKeyEvent& key) {
    // From a list that is only read, Tab itself goes on, and Ctrl+Tab turns the frame's page as elsewhere.
    if (!tab_out_key(key) || host().is_read_only())
        return false;
    const QPointer alive(this);
    if (accept_text() && alive && !retired())
        leave(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
    return true;
}

bool GridPresentation::start_typing(QEvent& event) {
    column_ = typed_column();
    if (!can_edit())
        return false;
    if (!active())
        place_cursor(column_, true);
    if (retired() || !active())
        return false;
    QApplication::sendEvent(active()->widget(), &event);
    return true;
}

void GridPresentation::compose(QInputMethodEvent& input) {
    if (!relaying_) {
        if (input.preeditString().isEmpty() && input.commitString().isEmpty())
            return;
        if (!takes_composition())
            return;
        column_ = typed_column();
        const bool keeps_keyboard = table_->hasFocus();
        if (!active())
            place_cursor(column_, true, !keeps_keyboard);
        if (retired() || !active())
            return;
        relaying_ = keeps_keyboard;
    }
    QApplication::sendEvent(active()->widget(), &input);
    // Once nothing is left unfinished, the keyboard can go to the editor without loss.
    if (input.preeditString().isEmpty() && active() && std::exchange(relaying_, false) && table_->hasFocus())
        active()->widget()->setFocus();
}

// The editor answers for the composition that it shows, where it shows it.
bool GridPresentation::relay_query(QInputMethodQueryEvent& query) const {
    if (!relaying_ || !active())
        return false;
    answer_for(*active()->widget(), *table_, query);
    return true;
}

// What is left unfinished is taken as it stands, before the cursor goes elsewhere.
void GridPresentation::end_composing() {
    if (!relaying_)
        return;
    QGuiApplication::inputMethod()->commit();
    if (std::exchange(relaying_, false) && active()) {
        QInputMethodEvent ended;
        QApplication::sendEvent(active()->widget(), &ended);
    }
}

void GridPresentation::copy_cell() {
    const int section = table_->section_of(column_);
    if (section >= 0 && host().current() && !table_->column(section).password)
        QApplication::clipboard()->setText(host().current().shown(column_));
}

// Ctrl+Tab is the grid's, in its table and in its editors, before the frame's pages take it from any widget within them
// by a filter of the whole program; so the grid that had the keyboard last is asked first.
class TabbingOut final : public QObject {
public:
    static void first_for(GridPresentation& grid) {
        static auto* tabbing = new TabbingOut(qApp);
        tabbing->grid_ = &grid;
        // Installed again, a filter is asked before those installed since.
        qApp->installEventFilter(tabbing);
    }

private:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !grid_ || !watched->isWidgetType() ||
            !GridPresentation::tab_out_key(*static_cast<QKeyEvent*>(event)) ||
            !grid_->isAncestorOf(static_cast<QWidget*>(watched)))
            return false;
        return grid_->tab_out(*static_cast<QKeyEvent*>(event));
    }

    QPointer<GridPresentation> grid_;
};

bool GridPresentation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && !retired())
        TabbingOut::first_for(*this);
    const bool cells = watched == table_->cells();
    if (retired() || (watched != table_ && !cells))
        return EditingPresentation::eventFilter(watched, event);

    bool used = true;
    switch (event->type()) {
    case QEvent::Resize:
        // The spare width is shared out again, but not under the operator's hand as he widens a column.
        if (const auto* resize = static_cast<QResizeEvent*>(event);
            cells && resize->size().width() != resize->oldSize().width() && !table_->headings().holds())
            table_->painting([this] { widths_.fit(); });
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        end_composing();
        const auto& mouse = *static_cast<QMouseEvent*>(event);
        const QPoint point = mouse.position().toPoint();
        // A press on a row's number is one on the row; the headings answer their own.
        const QRect place = table_->cells()->geometry();
        if (!cells && (point.x() >= place.x() || point.y() < place.y()))
            return false;
        // What an editor lets pass is still not a click on the cell beneath it.
        if (cells && active() && active()->widget()->geometry().contains(point))
            return true;
        catch_up();
        run([&] { mouse_pressed(mouse, cells ? point : QPoint(-1, point.y() - place.y())); });
        return true;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: return cells;
    case QEvent::KeyPress:
        if (watched != table_)
            return false;
        // A key that an editor has let pass goes on to the window, like one that means nothing here.
        catch_up();
        if (active() && window()->focusWidget() == active()->widget())
            used = false;
        else
            run([&] { used = table_key(*static_cast<QKeyEvent*>(event)); });
        event->setAccepted(used);
        return true;
    case QEvent::InputMethod:
        catch_up();
        run([&] { compose(*static_cast<QInputMethodEvent*>(event)); });
        return true;
    case QEvent::InputMethodQuery:
        return watched == table_ && relay_query(*static_cast<QInputMethodQueryEvent*>(event));
    case QEvent::FocusOut:
        if (watched == table_)
            relaying_ = false;
        return false;
    default: return false;
    }
}
