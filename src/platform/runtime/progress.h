#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <memory>

class QProgressBar;
class QWidget;

// The hourglass, and a bar once the work has taken a noticeable time. It runs no other action, so it may span a
// transaction.
class Progress {
public:
    // Over `host`, by default the window that is active when it first shows.
    explicit Progress(QString text, int steps = 0, QWidget* host = nullptr);
    ~Progress();

    // `count` steps more.
    void step(int count = 1);
    // Shows at once that `done` of the steps are done, in the bar's words: "%v 秒".
    void reach(int done, const QString& format);

private:
    void show();

    QString text_;
    int steps_;
    QPointer<QWidget> host_;
    int done_ = 0;
    QElapsedTimer since_shown_;
    std::unique_ptr<QWidget> window_;
    QProgressBar* bar_ = nullptr;
    QString format_;
};

// Paints every window that is shown and puts it on the screen at once, without the event loop: over what a dialog that
// has just closed still leaves there, before work that takes no event.
void paint_windows_now();
