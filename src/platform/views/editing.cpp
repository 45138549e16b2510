#include "platform/views/editing.h"

#include "platform/runtime/actions.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/press_eater.h"
#include "platform/runtime/window.h"

#include <QApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {

// The window, or the sheet within the frame, that a widget belongs to. Qt's focus chain runs through every sheet of the
// frame, and the cursor must not wander into another.
const QWidget* holder_of(const QWidget* widget) {
    while (widget->parentWidget() && !widget->isWindow() && widget->windowType() != Qt::SubWindow)
        widget = widget->parentWidget();
    return widget;
}

} // namespace

void EditingPresentation::changed(Change change, int row) {
    fall_behind();
    if (change == Change::cell && active_ && active_->row().number() == row)
        quietly([this] {
            if (active_->is_behind())
                active_->follow(active_->row());
        });
}

// What is behind its store catches up as its window is about to paint, if it has not yet, and not within the painting:
// what it reads for it, such as the names of a drop-down list, is read before, and the painting runs no statement.
class CatchingUp final : public QObject {
public:
    static void note(EditingPresentation& behind) {
        static QPointer<CatchingUp> catching;
        if (!catching)
            qApp->installEventFilter(catching = new CatchingUp(qApp));
        catching->behind_.emplace_back(&behind);
    }

private:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::UpdateRequest || behind_.empty() || !watched->isWidgetType() ||
            !static_cast<QWidget*>(watched)->isWindow())
            return false;
        std::vector<QPointer<EditingPresentation>> elsewhere;
        for (const QPointer<EditingPresentation>& presentation : std::exchange(behind_, {})) {
            if (presentation && presentation->window() == watched)
                presentation->catch_up();
            else if (presentation)
                elsewhere.push_back(presentation);
        }
        behind_.insert(behind_.end(), elsewhere.begin(), elsewhere.end());
        return false;
    }

    std::vector<QPointer<EditingPresentation>> behind_;
};

void EditingPresentation::fall_behind() {
    if (std::exchange(behind_, true))
        return;
    QMetaObject::invokeMethod(
        this, [this] { catch_up(); }, Qt::QueuedConnection);
    CatchingUp::note(*this);
}

void EditingPresentation::catch_up() const {
    auto* self = const_cast<EditingPresentation*>(this);
    if (!retired() && std::exchange(self->behind_, false))
        self->quietly([self] { self->refresh(); });
}

bool EditingPresentation::event(QEvent* event) {
    if (event->type() == QEvent::Show || event->type() == QEvent::Paint)
        catch_up();
    return Presentation::event(event);
}

Editor* EditingPresentation::add_editor(const ColumnDef& column, bool in_grid, QWidget* parent) {
    Editor* editor = Editor::make(host(), column, in_grid, parent);
    editor->on_typed = [this] { report_edited(); };
    editor->on_picked = [this, editor] {
        if (!accept(*editor) && !retired())
            quietly([editor] { editor->revert(); });
    };
    editor->on_command = [this, editor](const DataWindow::ListCommand& command) {
        run([&] { command.run(editor->row()); });
    };
    editor->widget()->installEventFilter(this);
    for (QWidget* part : editor->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!part->isWindow())
            part->installEventFilter(this);
    editors_.push_back(editor);
    return editor;
}

void EditingPresentation::activate(Editor* editor) {
    Editor* before = std::exchange(active_, editor);
    quietly([&] {
        if (before && before != editor)
            before->set_active(false);
        if (editor)
            editor->set_active(true);
    });
}

void EditingPresentation::close_editor(QWidget& after) {
    Editor* editor = active();
    if (!editor)
        return;
    editor->follow({});
    activate(nullptr);
    if (window()->focusWidget() == editor->widget())
        after.setFocus();
    editor->widget()->hide();
}

Editor* EditingPresentation::pending_editor() const {
    if (retired() || landing_)
        return nullptr;
    catch_up();
    const auto found = std::ranges::find_if(editors_, &Editor::pending);
    return found == editors_.end() ? nullptr : *found;
}

bool EditingPresentation::has_pending_text() const {
    return pending_editor() != nullptr;
}

void EditingPresentation::drop_pending_text() {
    if (Editor* editor = pending_editor())
        quietly([editor] { editor->revert(); });
}

void EditingPresentation::end_composition() {
    if (retired() || !composed_in_ || taken_)
        return;
    const QWidget* keyboard = QApplication::focusWidget();
    const bool holds_keyboard = keyboard && host().isAncestorOf(keyboard);
    if (holds_keyboard)
        QGuiApplication::inputMethod()->commit();
    // The input method may answer only later, or drop the word, or there is none: the word is taken here as it shows,
    // unless it shows no more.
    if (!composed_in_ || !composed_in_->widget()->isVisible())
        return;
    Editor* editor = composed_in_;
    QInputMethodEvent typed;
    typed.setCommitString(composition_);
    QApplication::sendEvent(editor->widget(), &typed);
    composed_in_ = editor;
    taken_ = true;
    if (holds_keyboard)
        QGuiApplication::inputMethod()->reset();
}

bool EditingPresentation::accept_text() {
    const QPointer alive(this);
    while (Editor* editor = pending_editor()) {
        const bool accepted = accept(*editor);
        if (!alive || retired())
            return accepted;
        if (accepted)
            continue;
        catch_up();
        if (editor->pending()) {
            activate(editor);
            editor->widget()->setFocus();
            editor->select_all();
        }
        return false;
    }
    return true;
}

bool EditingPresentation::accept(Editor& editor) {
    if (retired())
        return false;
    const QPointer alive(this);
    if (editor.pending() && !land(editor.row(), editor.column(), [&] { return editor.value(); }))
        return false;
    if (alive && !retired())
        quietly([&] { editor.revert(); });
    return true;
}

bool EditingPresentation::land(DataRow row, const QString& column, const std::function<Value()>& value) {
    const QPointer alive(this);
    const bool outer = std::exchange(landing_, true);
    const auto ended = qScopeGuard([&] {
        if (alive)
            landing_ = outer;
    });
    bool landed = false, differs = false;
    run([&, name = column] {
        try {
            const Value entered = value();
            const Value held = row[name];
            differs = entered != held && !(held.is_null() && entered == Value(""));
            if (differs)
                row.enter(name, entered);
        } catch (const Refusal&) {
            if (refusal_words().isEmpty())
                throw;
            throw Refusal(refusal_words());
        }
        landed = true;
    });
    if (alive && landed && differs)
        report_edited();
    return landed;
}

void EditingPresentation::move_on(bool forward, bool by_tab) {
    const QPointer alive(this);
    const int moves = cursor_moves_;
    if (!accept_text() || !alive || retired() || moves != cursor_moves_)
        return;
    catch_up();
    run([&] { by_tab ? tab(forward) : step(forward); });
}

bool EditingPresentation::leave(bool forward, bool by_tab) {
    const auto next = [forward](QWidget* from) {
        return forward ? from->nextInFocusChain() : from->previousInFocusChain();
    };
    for (QWidget* other = next(&host()); other != &host(); other = next(other)) {
        if (other->focusPolicy() & Qt::TabFocus && !other->focusProxy() && other->isEnabled() &&
            holder_of(other) == holder_of(&host()) && other->isVisibleTo(window()) && !host().isAncestorOf(other) &&
            !other->isAncestorOf(this) && (by_tab || !other->property("passed_by_enter").toBool())) {
            const QScopedValueRollback sent(sent_by_tab_, by_tab);
            other->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

void EditingPresentation::note_cursor(const QString& column) {
    ++cursor_moves_;
    if (std::exchange(cursor_, column) != column && !column.isEmpty())
        report_focus(column);
}

QStringList EditingPresentation::in_tab_order(QStringList columns) const {
    std::ranges::stable_sort(columns, {}, [this](const QString& name) {
        const int order = host().definition().column(name)->tab_order;
        return order > 0 ? order : std::numeric_limits<int>::max();
    });
    return columns;
}

bool EditingPresentation::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::ranges::find_if(editors_, [watched](const Editor* editor) {
        return editor->widget() == watched || editor->widget() == watched->parent();
    });
    if (retired() || found == editors_.end())
        return false;
    Editor& editor = **found;
    const bool whole = watched == editor.widget();
    const QPointer alive(this);
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && counted(watched, editor, *static_cast<QMouseEvent*>(event)))
        return true;

    switch (event->type()) {
    case QEvent::KeyPress: return whole && key_pressed(editor, *static_cast<QKeyEvent*>(event));
    case QEvent::ShortcutOverride:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && editor.pending())
            event->accept();
        break;
    case QEvent::InputMethod: {
        catch_up();
        const auto& input = *static_cast<QInputMethodEvent*>(event);
        const QString composed = input.preeditString();
        // An input method that answers only once the word was taken sends it again, which is no more typing.
        if (std::exchange(taken_, false)) {
            const bool again = composed_in_ == &editor && composed.isEmpty() && input.commitString() == composition_;
            composed_in_ = nullptr;
            if (again)
                return true;
        }
        composing_ = editor.editable() && !composed.isEmpty();
        if (composing_)
            composed_in_ = &editor, composition_ = composed;
        else if (composed_in_ == &editor)
            composed_in_ = nullptr;
        return !editor.editable();
    }
    case QEvent::FocusIn:
        if (whole && !landing_) {
            catch_up();
            activate(&editor);
            note_cursor(editor.column());
        }
        break;
    case QEvent::FocusOut: return whole && (!let_go(editor, static_cast<QFocusEvent*>(event)->reason()) || !alive);
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && editor.row())
            post(this,
                 [this, row = editor.row(), column = editor.column()] { report_click(Click::single, row, column); });
        break;
    case QEvent::MouseButtonDblClick:
        if (editor.kind() == Editor::Kind::check || editor.kind() == Editor::Kind::radio || !editor.row())
            break;
        return !accept_text() || !alive || report_click(Click::twice, editor.row(), editor.column());
    case QEvent::ContextMenu: return report_click(Click::right, editor.row(), editor.column());
    default: break;
    }
    return !alive;
}

void EditingPresentation::count_click(const Editor& editor, const QMouseEvent& press) {
    QWidget* widget = editor.widget();
    QWidget* part = widget->childAt(widget->mapFromGlobal(press.globalPosition().toPoint()));
    clicks_ = {part ? part : widget, press.timestamp(), press.globalPosition(), 1};
}

// Qt takes two presses at one spot for a double click only where both went to the same widget, and the first click
// into a field that the view paints goes to the view, which then makes the editor and passes the press on: the field
// would take the second click for a single one and the third for a double, and select a word where the operator asked
// for all of the text. Counted here, every second click of a run is a double click and the one after it a triple, as
// in a field that had the pointer from the start.
bool EditingPresentation::counted(QObject* watched, Editor& editor, const QMouseEvent& press) {
    if (recounting_ || press.button() != Qt::LeftButton || editor.kind() == Editor::Kind::check ||
        editor.kind() == Editor::Kind::radio)
        return false;
    const bool next = clicks_.on == watched && press.timestamp() > 0 && clicks_.at > 0 &&
                      press.timestamp() >= clicks_.at &&
                      press.timestamp() - clicks_.at < quint64(QApplication::doubleClickInterval()) &&
                      (press.globalPosition() - clicks_.where).manhattanLength() < QApplication::startDragDistance();
    clicks_ = {watched, press.timestamp(), press.globalPosition(), next ? clicks_.count + 1 : 1};
    const QEvent::Type as = clicks_.count % 2 == 0 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress;
    // A double click that the window takes for itself, as 本次付款 takes what is owed, never reaches the field, which
    // would then take the third click for a single one. A text of several lines takes its line, as Qt's own does.
    const bool triple = clicks_.count > 1 && as == QEvent::MouseButtonPress && editor.kind() != Editor::Kind::lines;
    if (press.type() == as && !triple)
        return false;
    QMouseEvent retyped(as, press.position(), press.scenePosition(), press.globalPosition(), press.button(),
                        press.buttons(), press.modifiers(), press.pointingDevice());
    retyped.setTimestamp(press.timestamp());
    const QPointer alive(this);
    recounting_ = true;
    QApplication::sendEvent(watched, &retyped);
    if (!alive)
        return true;
    recounting_ = false;
    if (triple)
        editor.select_all();
    return true;
}

bool EditingPresentation::key_pressed(Editor& editor, QKeyEvent& key) {
    catch_up();
    if (editor.wants(key))
        return false;
    if (is_drop_down_key(key)) {
        editor.drop_down();
        return true;
    }
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Ctrl+Tab is the view's own: a grid takes the keyboard out of itself by it.
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return !composing_ && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) && editor_key(key);
        if (!composing_)
            move_on(key.key() != Qt::Key_Backtab && !(key.modifiers() & Qt::ShiftModifier),
                    key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab);
        return true;
    case Qt::Key_Escape:
        if (!editor.pending())
            return composing_;
        quietly([&] { editor.revert(); });
        editor.select_all();
        // What was typed is gone, and with it perhaps all that waited to be saved.
        report_edited();
        return true;
    default: return !composing_ && editor_key(key);
    }
}

bool EditingPresentation::let_go(Editor& editor, Qt::FocusReason reason) {
    composing_ = false;
    // A box, a list or another program has the keyboard for a while.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason ||
        QApplication::activePopupWidget())
        return true;
    if (landing_) {
        // A handler has put the cursor somewhere else in the window, and there it stays.
        const QWidget* now = QApplication::focusWidget();
        if (reason == Qt::OtherFocusReason && now && now->window() == window() && !host().isAncestorOf(now))
            note_cursor({});
        return true;
    }

    // Its page was turned, or its window is closing, and then nobody wants to hear of a slip.
    if (!isVisible()) {
        post(this, [this] {
            const QWidget* owner = Window::of(this);
            if ((owner ? owner : window())->isVisible())
                accept_text();
        });
        return true;
    }

    const QPointer alive(this);
    const Qt::MouseButtons held = QApplication::mouseButtons();
    const int boxes = boxes_shown();
    const bool accepted = !editor.pending() || accept_text();
    // The click that showed a box does nothing more, however it was answered.
    if (reason == Qt::MouseFocusReason && (!accepted || held != QApplication::mouseButtons() || boxes != boxes_shown()))
        new PressEater;
    if (!alive || retired() || !accepted || editor.widget()->hasFocus())
        return false;
    if (!host().isAncestorOf(QApplication::focusWidget()))
        note_cursor({});
    editor_left(editor);
    return true;
}
