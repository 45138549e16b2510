#include "platform/runtime/progress.h"

#include "platform/runtime/layout.h"

#include <QApplication>
#include <QProgressBar>

Progress::Progress(QString text, int steps) : text_(std::move(text)), steps_(steps) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    since_shown_.start();
}

Progress::~Progress() {
    QApplication::restoreOverrideCursor();
}

void Progress::step() {
    ++done_;
    const int quiet_milliseconds = window_ ? 50 : 300;
    if (since_shown_.hasExpired(quiet_milliseconds)) {
        show();
        since_shown_.restart();
    }
}

void Progress::show() {
    if (!window_) {
        // A child of the window at work rather than one of its own: it can be painted without the event loop.
        QWidget* host = QApplication::activeWindow();
        if (!host)
            return;
        auto* panel = new QFrame(host);
        window_.reset(panel);
        panel->setFrameStyle(QFrame::StyledPanel);
        panel->setAutoFillBackground(true);
        bar_ = new QProgressBar;
        bar_->setRange(0, steps_);
        bar_->setMinimumWidth(320);
        Column{text_, bar_}.fill(panel, 20);
        panel->adjustSize();
        panel->move(host->rect().center() - panel->rect().center());
        panel->show();
    }
    bar_->setValue(std::min(done_, steps_));
    window_->repaint();
}
