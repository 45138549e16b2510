#include "platform/runtime/layout.h"

#include "platform/runtime/layout_widgets.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <algorithm>

using namespace layout_widgets;

namespace {

void list_in_order(QWidget* widget, QWidgetList& order);

void list_in_order(const QLayout* layout, QWidgetList& order) {
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget* widget = layout->itemAt(i)->widget())
            list_in_order(widget, order);
        else if (const QLayout* inner = layout->itemAt(i)->layout())
            list_in_order(inner, order);
    }
}

void list_in_order(QWidget* widget, QWidgetList& order) {
    if (auto* splitter = qobject_cast<QSplitter*>(widget)) {
        for (int i = 0; i < splitter->count(); ++i)
            list_in_order(splitter->widget(i), order);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            list_in_order(tabs->widget(i), order);
    } else if (auto* area = qobject_cast<QScrollArea*>(widget); area && area->widget()) {
        list_in_order(area->widget(), order);
    } else if (QWidget* content = scrolled_content(widget)) {
        list_in_order(content, order);
    } else if (widget->focusPolicy() & Qt::TabFocus) {
        order << widget;
    } else if (widget->layout()) {
        list_in_order(widget->layout(), order);
    }
}

void chain(const QWidgetList& order) {
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace

LayoutItem::LayoutItem(const QString& label) {
    auto* text = new QLabel(label);
    text->setTextFormat(Qt::PlainText);
    widget_ = text;
}

QWidget* LayoutItem::widget() const {
    if (widget_)
        return widget_;
    auto* holder = new QWidget;
    fill(holder);
    return holder;
}

void LayoutItem::fill(QWidget* parent, int margin) const {
    QLayout* layout = layout_ ? layout_ : Column{*this}.layout_;
    layout->setContentsMargins(margin, margin, margin, margin);
    parent->setLayout(layout);
}

void LayoutItem::add_to(QBoxLayout* box) const {
    if (widget_)
        box->addWidget(widget_, share_);
    else if (layout_)
        box->addLayout(layout_, share_);
    else if (share_ > 0)
        box->addStretch(share_);
}

void LayoutItem::make_box(bool across, std::initializer_list<LayoutItem> items) {
    auto* box = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    box->setSpacing(gap);
    for (const LayoutItem& item : items)
        item.add_to(box);
    layout_ = box;
}

Flow::Flow(std::initializer_list<LayoutItem> items) {
    auto* flow = new FlowLayout;
    for (const LayoutItem& item : items)
        flow->add(item.widget_, item.layout_, item.share_);
    layout_ = flow;
}

Table::Table(std::initializer_list<std::initializer_list<LayoutItem>> rows) {
    auto* grid = new QGridLayout;
    grid->setSpacing(gap + 2);
    int row = 0;
    for (const auto& items : rows) {
        int column = 0;
        for (const LayoutItem& item : items) {
            // The last of a short row takes the rest of it.
            const int span = &item == std::prev(items.end()) && column + 1 < grid->columnCount() ? -1 : 1;
            if (item.widget_)
                grid->addWidget(item.widget_, row, column, 1, span);
            else if (item.layout_)
                grid->addLayout(item.layout_, row, column, 1, span);
            // A label's access key leads to the field behind it.
            if (auto* label = qobject_cast<QLabel*>(item.widget_); label && &item != std::prev(items.end()))
                label->setBuddy((&item + 1)->widget_);
            if (item.share_ > 0)
                grid->setColumnStretch(column, item.share_);
            ++column;
        }
        ++row;
    }
    layout_ = grid;
}

Group::Group(const QString& title, const LayoutItem& content) {
    widget_ = new QGroupBox(title);
    content.fill(widget_, gap);
}

Split::Split(Qt::Orientation orientation, Panes panes) {
    auto* splitter = new Splitter(orientation);
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(gap);
    splitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QList<int> sizes;
    for (const auto& [pane, share] : panes) {
        splitter->addWidget(pane.widget());
        // Sizes far above any real one are shared out in proportion.
        sizes << share * 10'000;
    }
    splitter->setSizes(sizes);
    widget_ = splitter;
    share_ = 1;
}

Scroll::Scroll(const LayoutItem& content, Qt::Orientations ways) {
    widget_ = new Scroller(content.widget(), ways);
}

Tabs::Tabs(QTabWidget* tabs, Pages pages) {
    for (const auto& [title, content] : pages) {
        auto* page = new QWidget;
        content.fill(page, gap);
        tabs->addTab(page, title);
    }
    static TabPanes panes;
    tabs->installEventFilter(&panes);
    widget_ = tabs;
}

Tabs::Tabs(Pages pages) : Tabs(new QTabWidget, pages) {}

void order_tabs_as_laid_out(QWidget* window) {
    QWidgetList order;
    list_in_order(window->layout(), order);
    chain(order);
}

void order_tabs_after(QWidget* before, QWidget* holder) {
    QWidgetList order{before};
    list_in_order(holder, order);
    chain(order);
}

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
        if (!control->isVisibleTo(&window) || control->isWindow() || control->size().isEmpty())
            continue;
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
        bool scrolled = false;
        for (const QWidget* above = control->parentWidget(); above && above != &window; above = above->parentWidget())
            if (auto* area = qobject_cast<const QAbstractScrollArea*>(above->parentWidget());
                area && above == area->viewport())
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
        if (!bounds.contains(place) || squeezed) {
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
