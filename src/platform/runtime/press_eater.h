#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>

// Qt moves the focus before it delivers the press that moved it. When a box has come in between, that press must not
// go on to push a button or start a drag.
class PressEater final : public QObject {
public:
    PressEater() : QObject(qApp) {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] { delete this; });
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
            return false;
        qApp->removeEventFilter(this);
        return true;
    }
};
