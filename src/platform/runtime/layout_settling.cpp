#include "platform/runtime/layout.h"

#include "platform/runtime/layout_widgets.h"
#include "platform/views/datawindow.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>

using layout_widgets::ScrollArea;

namespace {

// Where `layout` or a layout in it holds `widget`; null where none does.
QLayoutItem* item_of(const QLayout& layout, const QWidget* widget) {
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem* item = layout.itemAt(i);
        if (item->widget() == widget)
            return item;
        if (QLayoutItem* inner = item->layout() ? item_of(*item->layout(), widget) : nullptr)
            return inner;
    }
    return nullptr;
}

int depth_of(const QWidget* widget) {
    int depth = 0;
    for (; widget; widget = widget->parentWidget())
        ++depth;
    return depth;
}

// Lays out whatever has asked for it, the innermost first. A widget that has been laid out asks its parent for room
// in turn, a round of events later; answered round by round in the order in which they asked, an outer layout would be
// laid out again for each level below it that asked in a later round, and the window's own layouts once for each level
// of the window.
class Settling final : public QObject {
public:
    void settle() {
        if (std::exchange(settling_, true))
            return;
        take_asked();
        // A layout that never stops asking is left to the event loop, as Qt would leave it.
        int answered = 0;
        while (!asked_.empty()) {
            const auto deepest = std::ranges::max_element(asked_, {}, &Asked::depth);
            const QPointer<QWidget> widget = deepest->widget;
            asked_.erase(deepest);
            if (!widget) {
                continue;
            } else if (answered++ < most_answers) {
                answer(widget);
                take_asked();
            } else {
                QCoreApplication::postEvent(widget, new QEvent(QEvent::LayoutRequest));
            }
        }
        // A widget moved into a scroll area, or shown there, asks to be painted a round of events later, and would have
        // the window painted again after this paint.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateLater);
        settling_ = false;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest && settling_ && !answering_ && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (std::ranges::none_of(asked_, [widget](const Asked& asked) { return asked.widget == widget; }))
                asked_.push_back({widget, depth_of(widget)});
            return true;
        }
        if (event->type() == QEvent::UpdateRequest && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            settle();
        return false;
    }

private:
    struct Asked {
        QPointer<QWidget> widget;
        int depth;
    };

    static constexpr int most_answers = 10'000;

    // The requests that are waiting come to the event filter, which holds them.
    static void take_asked() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }

    void answer(QWidget* widget) {
        answering_ = true;
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(widget, &request);
        answering_ = false;
    }

    std::vector<Asked> asked_;
    bool settling_ = false;
    bool answering_ = false;
};

} // namespace

QStringList cut_off_controls(const QWidget& window) {
    QStringList found;
    const QRect bounds = window.rect();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisibleTo(&window) || control->isWindow())
            continue;
        if (auto* view = dynamic_cast<const DataWindow*>(control))
            for (const QString& value : view->cut_short())
                found << QString("%1 cuts %2").arg(view->objectName(), value);
        // What scrolls down is out of view by design; what has to be scrolled across to be read does not fit.
        if (auto* area = dynamic_cast<const ScrollArea*>(control);
            area && area->horizontalScrollBar()->isVisibleTo(&window)) {
            found << QString("%1 scrolls across (%2 x %3, needs %4 x %5)")
                         .arg(area->widget()->objectName().isEmpty() ? "Scroll" : area->widget()->objectName())
                         .arg(area->viewport()->width())
                         .arg(area->viewport()->height())
                         .arg(area->widget()->minimumSizeHint().width())
                         .arg(area->widget()->minimumSizeHint().height());
            continue;
        }
        // What a pane that yields holds is short of room by design as well.
        bool scrolled = false;
        for (const QWidget* above = control; above && above != &window; above = above->parentWidget())
            if (auto* area = qobject_cast<const QAbstractScrollArea*>(above->parentWidget());
                (area && above == area->viewport()) || layout_widgets::yielded(*above))
                scrolled = true;
        if (scrolled)
            continue;
        const QRect place(control->mapTo(&window, QPoint(0, 0)), control->size());
        // Only a layout's controls, at the least that their layout allows; the others are placed as their holder
        // sees fit.
        const QLayout* layout = control->parentWidget()->layout();
        const QLayoutItem* item = layout ? item_of(*layout, control) : nullptr;
        const QSize least = item ? item->minimumSize() : QSize();
        const bool squeezed = item && (control->width() < least.width() || control->height() < least.height());
        // One given no room at all stands nowhere, and is cut off only where its layout asks room for it.
        if ((!control->size().isEmpty() && !bounds.contains(place)) || squeezed) {
            const QString name =
                control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName();
            found << QString("%1 (%2 x %3, needs %4 x %5)")
                         .arg(name)
                         .arg(control->width())
                         .arg(control->height())
                         .arg(least.width())
                         .arg(least.height());
        }
    }
    return found;
}

void lay_out_before_painting() {
    static Settling settling;
    qApp->installEventFilter(&settling);
}
