#include "platform/runtime/focus_reasons.h"

#include <QApplication>
#include <QFocusEvent>

namespace layout_widgets {

FocusReasons& FocusReasons::watching() {
    static FocusReasons* const reasons = [] {
        auto* watching = new FocusReasons(qApp);
        qApp->installEventFilter(watching);
        return watching;
    }();
    return *reasons;
}

bool FocusReasons::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn: last_ = static_cast<QFocusEvent*>(event)->reason(); break;
    case QEvent::KeyPress:
    case QEvent::InputMethod: ++keys; break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: ++mouse; break;
    default: break;
    }
    return false;
}

bool moved_by_key(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

bool focus_came_by_key() {
    return moved_by_key(FocusReasons::last());
}

} // namespace layout_widgets
