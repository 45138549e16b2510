#include "platform/runtime/actions.h"

#include "platform/datawindow/drawing.h"
#include "platform/db/database.h"
#include "platform/runtime/disposal.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/window.h"

#include <QApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace {

std::function<void(const Failure&)> error_handler;
// The event-loop level at which each running action began, innermost last.
std::vector<int> running;
// The action running at that level stands for the operator's input, which a test sends: what it starts is his.
std::vector<bool> stands_for_input;
int posted = 0;

// Deleted when the outermost action has ended, each with the object that it stands in for.
std::vector<QObject*> stand_ins;

// Puts off its parent's deferred deletion, whoever asked for that.
class Reprieve final : public QObject {
public:
    explicit Reprieve(QObject* object) : QObject(object) { object->installEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::DeferredDelete || running.empty())
            return false;
        // Qt heeds deleteLater only once for an object.
        connect(stand_ins.emplace_back(new QObject), &QObject::destroyed, object, [object] { delete object; });
        return true;
    }
};

// Posts its action when a widget of its window is first painted. It counts as posted from the start, so that the
// program is not idle while a window still has to appear.
class AfterPainting final : public QObject {
public:
    AfterPainting(QWidget* window, std::function<void()> action) : QObject(window), action_(std::move(action)) {
        ++posted;
        qApp->installEventFilter(this);
    }
    ~AfterPainting() override {
        if (action_)
            --posted;
    }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!action_ || event->type() != QEvent::Paint || !receiver->isWidgetType() ||
            static_cast<QWidget*>(receiver)->window() != parent())
            return false;
        qApp->removeEventFilter(this);
        // Behind the painting, which puts the window on the screen, and behind whatever it set going.
        post(parent(), [window = parent(), action = std::exchange(action_, {})] { post(window, action); });
        --posted;
        deleteLater();
        return false;
    }

    std::function<void()> action_;
};

void end_action() {
    running.pop_back();
    stands_for_input.pop_back();
    if (running.empty())
        std::ranges::for_each(std::exchange(stand_ins, {}), &QObject::deleteLater);
}

int loop_level() {
    return QThread::currentThread()->loopLevel();
}

// A database that says no, or is not there, is not a fault of the program.
bool is_for_the_operator(const DatabaseError& error) {
    using enum DatabaseError::Cause;
    return error.cause == rule || error.cause == conflict || error.cause == connection;
}

void report(const Failure& failure) {
    static bool reporting = false;
    if (error_handler && !reporting) {
        reporting = true;
        const auto done = qScopeGuard([] { reporting = false; });
        try {
            return error_handler(failure);
        } catch (const std::exception&) {
            // The handler failed in its turn; the plain box below still tells the first fault.
        }
    }
    warning("程序运行出错，本次操作没有完成。", failure.text);
}

// Who asked for an action: the operator; the program, which posted it; or a test, which sends input as he would.
enum class Asker { operator_, program, input };

// Nothing that the program began runs at this level of the event loop: what starts now is the operator's.
bool first_of_its_loop() {
    return running.empty() || running.back() < loop_level() || stands_for_input.back();
}

// What the operator asks for next may be worked out from what a save whose commit went unanswered left on the screen.
// So what became of that one is asked first; once its window has said whether it was stored, he looks before he goes
// on, and this says no.
bool may_go_on_after_a_doubt() {
    if (!sqlca.in_doubt())
        return true;
    return !sqlca.settle_doubt();
}

// The same at the operator's press or key in a window of the program, before Qt hands it on: before a field gives up
// the keyboard, a node, a row or a page is chosen, a menu pops up or a button goes down, each of which may ask him
// something or start work from what the window shows, some of it posted to run once the click is over. Told, he looks
// first, and the press or the key does nothing; Qt hands nobody the button's coming up without its press. A box or a
// menu in front takes its own as usual.
class AskingFirst final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        const QEvent::Type type = event->type();
        const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        const bool key = type == QEvent::KeyPress || type == QEvent::ContextMenu;
        if (!(receiver->isWindowType() && press) && !(receiver->isWidgetType() && key))
            return false;
        return sqlca.in_doubt() && first_of_its_loop() && in_a_window(receiver) && !may_go_on_after_a_doubt();
    }

private:
    static bool in_a_window(QObject* receiver) {
        if (receiver->isWidgetType())
            return dynamic_cast<Window*>(static_cast<QWidget*>(receiver)->window());
        const auto tops = QApplication::topLevelWidgets();
        return std::ranges::any_of(tops, [receiver](const QWidget* top) {
            return top->windowHandle() == receiver && dynamic_cast<const Window*>(top);
        });
    }
};

void ask_first_at_each_input() {
    static QPointer<AskingFirst> asking;
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()); application && !asking)
        application->installEventFilter(asking = new AskingFirst(application));
}

// As guarded.
bool run_guarded(const QString& window, const QString& event, const std::function<void()>& action, Asker asker) {
    // Inside a transaction the failure belongs to whoever opened it: he rolls back, or tries again.
    if (sqlca.in_transaction()) {
        action();
        return true;
    }
    ask_first_at_each_input();
    const bool first = first_of_its_loop();
    running.push_back(loop_level());
    stands_for_input.push_back(asker == Asker::input);
    const auto ended = qScopeGuard(end_action);

    std::optional<Refusal> refusal;
    Failure fault{.window = window, .event = event};
    try {
        // A painting that runs an action is not the operator asking, and what he is told would open a dialog within it.
        if (asker == Asker::operator_ && first && !is_painting_now() && !may_go_on_after_a_doubt())
            return false;
        action();
        return true;
    } catch (const Refusal& refused) {
        refusal = refused;
    } catch (const DatabaseError& error) {
        if (is_for_the_operator(error))
            refusal = refusal_for(error);
        fault.text = error.reason();
        fault.number = error.code;
    } catch (const Error& error) {
        fault.text = error.reason();
        fault.line = static_cast<int>(error.where.line());
    } catch (const std::exception& error) {
        fault.text = QString::fromUtf8(error.what());
    }

    if (sqlca.in_transaction()) {
        try {
            sqlca.rollback();
        } catch (const DatabaseError&) {
            // The connection is gone, and the transaction with it.
        }
    }
    const auto told = [refusal, fault] {
        if (!refusal) {
            report(fault);
        } else {
            tell(*refusal);
            if (refusal->stale && after_stale_refusal)
                after_stale_refusal();
        }
    };
    // A dialog opened within a painting would paint the window again inside itself, under the painter still at work:
    // it is told once the painting has ended.
    if (is_painting_now())
        post(qApp, told);
    else
        told();
    return false;
}

} // namespace

bool guarded(const QString& window, const QString& event, const std::function<void()>& action) {
    return run_guarded(window, event, action, Asker::operator_);
}

bool guarded(const std::function<void()>& action) {
    return guarded({}, {}, action);
}

namespace {

void post_by(QObject* owner, std::function<void()> action, Asker asker) {
    ++posted;
    auto run = [owner = QPointer<QObject>(owner), action = std::move(action), asker] {
        --posted;
        if (owner)
            run_guarded(owner->objectName(), {}, action, asker);
    };
    QMetaObject::invokeMethod(qApp, std::move(run), Qt::QueuedConnection);
}

} // namespace

void post(QObject* owner, std::function<void()> action) {
    post_by(owner, std::move(action), Asker::program);
}

void post_input(QObject* owner, std::function<void()> action) {
    post_by(owner, std::move(action), Asker::input);
}

void post_after_painting(QWidget* window, std::function<void()> action) {
    new AfterPainting(window, std::move(action));
}

bool is_painting(const QWidget* window) {
    const QList<QWidget*> parts = window->findChildren<QWidget*>();
    return window->testAttribute(Qt::WA_WState_InPaintEvent) || std::ranges::any_of(parts, [](const QWidget* part) {
               return part->testAttribute(Qt::WA_WState_InPaintEvent);
           });
}

bool is_painting_now() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           std::ranges::any_of(QApplication::topLevelWidgets(),
                               [](const QWidget* window) { return is_painting(window); });
}

void read_after_painting(std::function<bool()> read) {
    std::vector<QPointer<QWidget>> painted;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->testAttribute(Qt::WA_WState_InPaintEvent))
            painted.emplace_back(widget);
    post(qApp, [painted = std::move(painted), read = std::move(read)] {
        if (!read())
            return;
        for (const QPointer<QWidget>& widget : painted)
            if (widget)
                widget->update();
    });
}

namespace {

[[maybe_unused]] const bool lists_read_after_painting = (painting = {is_painting_now, read_after_painting}, true);

} // namespace

void dispose_of(QObject* object) {
    new Reprieve(object);
    object->deleteLater();
}

void set_error_handler(std::function<void(const Failure&)> handler) {
    error_handler = std::move(handler);
}

bool is_idle() {
    return posted == 0 && (running.empty() || running.back() < loop_level());
}
