#pragma once

#include <QObject>
#include <functional>

class QWidget;

// Runs what the operator asked for. Every way from Qt into the program's own code goes through here, so that no
// exception crosses Qt: an open transaction is rolled back, a Refusal becomes a message, and anything else goes to the
// error handler. Returns whether `action` ran to its end.
bool guarded(const std::function<void()>& action);

// Runs `action`, guarded, after the running one and those posted before it; not if `owner` is gone by then.
void post(QObject* owner, std::function<void()> action);

// The same for what stands for the operator's own input, as a test sends it: an action that it starts is his, as if
// the event loop had started it.
void post_input(QObject* owner, std::function<void()> action);

// The same, once a widget of `window` has been painted for the first time, and so after the window's first
// appearance; not if the window is gone before.
void post_after_painting(QWidget* window, std::function<void()> action);

// A window of which something is being painted, as a statement may be run for it.
bool is_painting(const QWidget* window);
// Some window is being painted.
bool is_painting_now();
// Runs `read`, guarded, once the painting under way has ended; if it returns true, the widgets that were being painted
// paint again. A painting is served what is at hand, and what it lacks from the database is read so.
void read_after_painting(std::function<bool()> read);

// Connects a signal to a guarded action.
template <class Sender, class Signal>
void when(Sender* sender, Signal signal, std::function<void()> action) {
    QObject::connect(sender, signal, sender, [action = std::move(action)] { guarded(action); });
}

// An exception that ended an action, with the window and the event that it came from, where known.
struct Failure {
    QString text;
    QString window;
    QString event;
    // A database's own code for the error, where it came from one.
    QString number;
    // The line of the program that raised it, where that is known.
    int line = 0;
};
void set_error_handler(std::function<void(const Failure&)> handler);

// Told once a refusal for what another desk stored has ended an action, so that the windows can show what is stored.
inline void (*after_stale_refusal)() = nullptr;

// As `guarded`, naming the place for the error handler.
bool guarded(const QString& window, const QString& event, const std::function<void()>& action);

// No action is running or posted, other than those that wait for the operator in a dialog.
bool is_idle();
