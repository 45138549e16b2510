#include "platform/runtime/actions.h"

#include "platform/db/database.h"
#include "platform/runtime/disposal.h"
#include "platform/runtime/messages.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QWidget>

namespace {

std::function<void(const Failure&)> error_handler;
// The event-loop level at which each running action began, innermost last.
std::vector<int> running;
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

} // namespace

bool guarded(const QString& window, const QString& event, const std::function<void()>& action) {
    // Inside a transaction the failure belongs to whoever opened it: he rolls back, or tries again.
    if (sqlca.in_transaction()) {
        action();
        return true;
    }
    running.push_back(loop_level());
    const auto ended = qScopeGuard(end_action);

    std::optional<Refusal> refusal;
    Failure fault{.window = window, .event = event};
    try {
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
    if (!refusal) {
        report(fault);
    } else {
        tell(*refusal);
        if (refusal->stale && after_stale_refusal)
            after_stale_refusal();
    }
    return false;
}

bool guarded(const std::function<void()>& action) {
    return guarded({}, {}, action);
}

void post(QObject* owner, std::function<void()> action) {
    ++posted;
    auto run = [owner = QPointer<QObject>(owner), action = std::move(action)] {
        --posted;
        if (owner)
            guarded(owner->objectName(), {}, action);
    };
    QMetaObject::invokeMethod(qApp, std::move(run), Qt::QueuedConnection);
}

void post_after_painting(QWidget* window, std::function<void()> action) {
    new AfterPainting(window, std::move(action));
}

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
