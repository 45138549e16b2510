#pragma once

#include "platform/core/error.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <vector>

class QAbstractButton;
class QProgressBar;
class QWidget;

// Thrown by a bar whose 取消 has been pressed. It says nothing itself: the work that offered 取消 tells what became of
// it.
class Cancelled : public Refusal {};

// The hourglass, and a bar once the work has taken a noticeable time. It runs no other action, so it may span a
// transaction; one that offers 取消 does not.
class Progress {
public:
    enum class Cancel { not_offered, offered };

    // Over `host`, by default the window that is active when it first shows. With 取消 offered, Esc presses it too, and
    // the bar takes no other press or key of the operator's; it takes the window system's events to see that one, and
    // so may not span a transaction.
    explicit Progress(QString text, int steps = 0, QWidget* host = nullptr, Cancel cancel = Cancel::not_offered);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // `count` steps more. Where 取消 is offered, the bar takes its press here, and throws Cancelled once it is pressed.
    void step(int count = 1);
    // Shows at once that `done` of the steps are done, in the bar's words: "%v 秒".
    void reach(int done, const QString& format);
    // Shows it now rather than once the work has taken a noticeable time: before work that tells no step of its own, as
    // one statement that may read for a second or more.
    void show_now();
    // Begins again with `steps` steps, none of them done; none at all shows that the work goes on, not how far. A bar
    // already shown shows that at once. Throws Cancelled where 取消 has been pressed.
    void start(int steps);

private:
    void show();
    void take_cancel();

    QString text_;
    int steps_;
    QPointer<QWidget> host_;
    const Cancel cancel_;
    int done_ = 0;
    QElapsedTimer since_shown_, since_taken_;
    // A child of its host, which may close and take it along: it is then shown again over the window in front.
    QPointer<QWidget> window_;
    // Null until it first shows.
    QProgressBar* bar_ = nullptr;
    QAbstractButton* cancel_button_ = nullptr;
    bool cancelled_ = false;
    QString format_;
    // The dialogs shown when it began. While it takes 取消, they take nothing, nor does any window once they close;
    // only a dialog that opened meanwhile takes its own.
    std::vector<QPointer<QWidget>> dialogs_before_;
};

// Paints every window that is shown and puts it on the screen at once, without the event loop: over what a dialog that
// has just closed still leaves there, before work that takes no event.
void paint_windows_now();
