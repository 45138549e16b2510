#include "framework/question.h"

#include "controls/buttons/painted_button.h"
#include "platform/runtime/window.h"
#include "platform/views/datawindow.h"
#include "platform/views/grid/table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QShortcutEvent>
#include <QTimer>
#include <QWidget>

bool settle_unsaved(const SaveQuestion& question, const std::function<bool()>& save,
                    const std::function<void()>& drop) {
    if (question.saves_unasked) {
        if (save())
            return true;
        if (!confirm(question.text, question.preset, question.title))
            return false;
        drop();
        return true;
    }
    // Where it may not be called off, Esc still leaves the operator with his edits: it is never a No.
    const Answer answer = question.can_cancel ? ask(question.text, question.title)
                                              : ask_yes_no(question.text, question.preset, question.title);
    if (answer == Answer::cancel)
        return false;
    if (answer == Answer::no) {
        drop();
        return true;
    }
    if (save())
        return !question.stays_after_saving;
    if (question.failed.isEmpty() || question.stays_after_saving)
        return false;
    if (question.failed_on_status_line)
        set_status(question.failed);
    else
        message(question.failed, question.title);
    return false;
}

namespace {

// The ways out of what is being typed, with what each asks; one filter of the application's events watches them all,
// as the press comes to the window, before the platform moves the keyboard to what was pressed.
class WaysOut final : public QObject {
public:
    struct Way {
        QPointer<QWidget> widget;
        std::function<bool()> unsaved, settle;
    };

    static WaysOut& all() {
        static auto* ways = new WaysOut;
        return *ways;
    }

    void add(Way way) {
        std::erase_if(ways_, [](const Way& each) { return !each.widget; });
        ways_.push_back(std::move(way));
        // Ahead of the filters installed since, the frame's that takes access keys among them.
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return receiver->isWindowType() && pressed(static_cast<QMouseEvent&>(*event));
        case QEvent::MouseButtonRelease:
            // The press that it ends was held back.
            return receiver->isWindowType() && std::exchange(held_back_, false);
        case QEvent::Shortcut: return keyed(receiver, static_cast<QShortcutEvent&>(*event));
        default: return false;
        }
    }

private:
    WaysOut() : QObject(qApp) { qApp->installEventFilter(this); }

    // The way out that `widget` is, or is part of, where it asks now.
    const Way* asking_at(QWidget* widget) const {
        if (!widget || going_on_)
            return nullptr;
        for (const Way& way : ways_)
            if (way.widget && (way.widget == widget || way.widget->isAncestorOf(widget)) && way.widget->isVisible() &&
                way.widget->isEnabled() && way.unsaved())
                return &way;
        return nullptr;
    }

    bool pressed(const QMouseEvent& press) {
        if (press.button() != Qt::LeftButton)
            return false;
        const QPoint global = press.globalPosition().toPoint();
        QWidget* target = QApplication::widgetAt(global);
        const Way* way = asking_at(target);
        if (!way)
            return false;
        held_back_ = true;
        settle_then(*way,
                    [target = QPointer(target), spot = target->mapFromGlobal(global), row = row_at(target, global)] {
                        if (target)
                            press_again(*target, spot, row);
                    });
        return true;
    }

    // The row of a list under the pointer, by the key of its records, and the column pressed.
    struct RowPressed {
        QPointer<const GridTable> table;
        Values key;
        QString column;
    };

    static RowPressed row_at(QWidget* target, QPoint global) {
        const GridTable* table = nullptr;
        for (QWidget* above = target; above && !table; above = above->parentWidget())
            table = dynamic_cast<const GridTable*>(above);
        if (!table || !(table->cells() == target || table->cells()->isAncestorOf(target)))
            return {};
        const QPoint on_cells = table->cells()->mapFromGlobal(global);
        const DataRow row = table->row_on(table->line_at(on_cells.y()));
        if (!row)
            return {};
        RowPressed pressed{.table = table};
        for (const QString& column : table->host().definition().key)
            pressed.key.push_back(row[column]);
        if (const int section = table->section_at(on_cells.x()); section >= 0 && section < table->section_count())
            pressed.column = table->column(section).name;
        return pressed;
    }

    // The press goes on as it was made; on a row of a list, to that row by its key, wherever a save that read the list
    // again has put it since.
    static void press_again(QWidget& target, QPoint spot, const RowPressed& row) {
        if (row.table && !row.key.empty()) {
            auto& records = const_cast<DataWindow&>(row.table->host());
            const QStringList& columns = records.definition().key;
            const DataRow again = records.find_if([&](DataRow each) {
                return std::ranges::equal(columns, row.key, {}, [&](const QString& column) { return each[column]; });
            });
            if (again)
                return records.focus_on(row.column, again);
        }
        // As the platform does with a press: the keyboard to what takes it by a click, then the click.
        for (QWidget* taker = &target; taker && !taker->isWindow(); taker = taker->parentWidget())
            if (taker->focusPolicy() & Qt::ClickFocus) {
                taker->setFocus(Qt::MouseFocusReason);
                break;
            }
        const QPointer alive(&target);
        const QPointF at(spot), on_screen(target.mapToGlobal(spot));
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, at, on_screen, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            if (alive)
                QCoreApplication::sendEvent(alive, &click);
        }
    }

    // An access key, which the frame may take for a button of the page in front as a menu bears it too, asks where it
    // presses a way out; then it goes on as it came, to what it came to. A key that came to another window (a dialog
    // opened over the record, with a button of the same key) is that window's.
    bool keyed(QObject* receiver, const QShortcutEvent& key) {
        if (going_on_)
            return false;
        auto* came_to = qobject_cast<QWidget*>(receiver);
        if (!came_to)
            came_to = qobject_cast<QWidget*>(receiver->parent());
        const auto pressed_by_key = [&key, came_to](const Way& way) {
            auto* button = qobject_cast<QAbstractButton*>(way.widget.get());
            const Window* within = button ? Window::of(button) : nullptr;
            if (!within || (came_to && came_to->window() != button->window()))
                return false;
            // A page of the frame behind the one in front has the key no more than its buttons have.
            if (behind_the_page_in_front(*within))
                return false;
            const SharedKeyChoice choice = shared_key_choice(key.key(), QApplication::focusWidget(), within);
            return choice.button == button && choice.pressed;
        };
        const auto way = std::ranges::find_if(
            ways_, [&](const Way& each) { return pressed_by_key(each) && asking_at(each.widget) == &each; });
        if (way == ways_.end())
            return false;
        settle_then(*way, [receiver = QPointer(receiver), sequence = key.key(), id = key.shortcutId(),
                           shared = key.isAmbiguous()] {
            QShortcutEvent again(sequence, id, shared);
            if (receiver)
                QCoreApplication::sendEvent(receiver, &again);
        });
        return true;
    }

    // Asks once the press has been handled, and goes on with it where the operator settled what is unsaved.
    void settle_then(const Way& way, std::function<void()> go_on) {
        QTimer::singleShot(0, this, [this, widget = way.widget, settle = way.settle, go_on = std::move(go_on)] {
            // The button may come up while the box asks, which takes it; the next that comes up is another press's.
            held_back_ = false;
            if (!widget || !settle())
                return;
            const QScopedValueRollback going(going_on_, true);
            go_on();
        });
    }

    std::vector<Way> ways_;
    bool held_back_ = false;
    bool going_on_ = false;
};

} // namespace

void settles_before_leaving_by(QWidget& way_out, std::function<bool()> unsaved, std::function<bool()> settle) {
    WaysOut::all().add({&way_out, std::move(unsaved), std::move(settle)});
}
