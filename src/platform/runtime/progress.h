#pragma once

#include <QElapsedTimer>
#include <QString>
#include <memory>

class QProgressBar;
class QWidget;

// The hourglass, and a bar once the work has taken a noticeable time. It runs no other action, so it may span a
// transaction.
class Progress {
public:
    explicit Progress(QString text, int steps = 0);
    ~Progress();

    void step();

private:
    void show();

    QString text_;
    int steps_;
    int done_ = 0;
    QElapsedTimer since_shown_;
    std::unique_ptr<QWidget> window_;
    QProgressBar* bar_ = nullptr;
};
