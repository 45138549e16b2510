#include "platform/runtime/layout.h"

#include "platform/runtime/flow_layout.h"
#include "platform/runtime/layout_widgets.h"
#include "platform/runtime/tab_layouts.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

using namespace layout_widgets;

namespace {

// The widgets of a window in the order in which they stand in its layouts: a holder before what it holds, and a control
// that is not looked into (`wholes`) with whatever it holds, as that follows it now. A holder that takes no cursor yet
// is listed too, as a form that is read-only now takes it once it is edited.
struct LaidOut {
    QWidgetList widgets;
    QSet<const QWidget*> wholes;
};

void list_in_order(QWidget* widget, LaidOut& order);

void list_in_order(const QLayout* layout, LaidOut& order) {
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget* widget = layout->itemAt(i)->widget())
            list_in_order(widget, order);
        else if (const QLayout* inner = layout->itemAt(i)->layout())
            list_in_order(inner, order);
    }
}

void list_in_order(QWidget* widget, LaidOut& order) {
    order.widgets << widget;
    if (auto* splitter = qobject_cast<QSplitter*>(widget)) {
        for (int i = 0; i < splitter->count(); ++i)
            list_in_order(splitter->widget(i), order);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        // What stands at the right of the tabs comes after them on their line, before the page below.
        if (QWidget* corner = tabs->cornerWidget())
            list_in_order(corner, order);
        for (int i = 0; i < tabs->count(); ++i)
            list_in_order(tabs->widget(i), order);
    } else if (auto* area = qobject_cast<QScrollArea*>(widget); area && area->widget()) {
        list_in_order(area->widget(), order);
    } else if (QWidget* content = scrolled_content(widget)) {
        list_in_order(content, order);
    } else if (!(widget->focusPolicy() & Qt::TabFocus) && widget->layout()) {
        list_in_order(widget->layout(), order);
    } else {
        order.wholes.insert(widget);
    }
}

// Qt chains only widgets that take the cursor, and a focus proxy takes the policy of the widget that it stands for.
bool may_chain(const QWidget* widget) {
    return widget->focusPolicy() != Qt::NoFocus || !widget->focusProxy();
}

void chain(const LaidOut& order) {
    if (order.widgets.isEmpty())
        return;
    const QSet<const QWidget*> listed(order.widgets.cbegin(), order.widgets.cend());
    QHash<const QWidget*, QWidgetList> held;
    QWidget* const first = order.widgets.front();
    for (QWidget* next = first->nextInFocusChain(); next != first; next = next->nextInFocusChain()) {
        if (listed.contains(next))
            continue;
        for (const QWidget* holder = next->parentWidget(); holder; holder = holder->parentWidget())
            if (order.wholes.contains(holder)) {
                held[holder] << next;
                break;
            }
    }
    QWidgetList sequence;
    for (QWidget* widget : order.widgets) {
        if (may_chain(widget))
            sequence << widget;
        for (QWidget* inside : held.value(widget))
            if (may_chain(inside))
                sequence << inside;
    }
    std::vector<QWidget*> lent;
    for (QWidget* widget : sequence)
        if (widget->focusPolicy() == Qt::NoFocus) {
            widget->setFocusPolicy(Qt::TabFocus);
            lent.push_back(widget);
        }
    for (qsizetype i = 1; i < sequence.size(); ++i)
        QWidget::setTabOrder(sequence[i - 1], sequence[i]);
    for (QWidget* widget : lent)
        widget->setFocusPolicy(Qt::NoFocus);
}

// Puts a page added to a tab widget after its window was laid out right after the tabs and what stands beside them,
// once it stands among the pages.
struct PagesInOrder : QObject {
    bool eventFilter(QObject* stack, QEvent* event) override {
        auto* tabs = qobject_cast<QTabWidget*>(stack->parent());
        if (event->type() != QEvent::ChildAdded || !tabs)
            return false;
        if (QPointer<QWidget> page = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            QMetaObject::invokeMethod(
                tabs,
                [tabs, page] {
                    if (!page || tabs->indexOf(page) < 0)
                        return;
                    QWidget* before = tabs->tabBar();
                    if (QWidget* corner = tabs->cornerWidget())
                        for (QWidget* next = before->nextInFocusChain(); corner->isAncestorOf(next) || next == corner;
                             next = next->nextInFocusChain())
                            before = next;
                    order_tabs_after(before, page);
                },
                Qt::QueuedConnection);
        return false;
    }
};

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
    for (const LayoutItem& item : items) {
        if (!item.together_) {
            flow->add(item.widget_, item.layout_, item.share_);
            continue;
        }
        // What goes together is taken out of its row, each with its share.
        auto* row = static_cast<QBoxLayout*>(item.layout_);
        while (row->count() > 0) {
            const int share = row->stretch(0);
            QLayoutItem* inner = row->takeAt(0);
            const bool with_next = row->count() > 0;
            if (QWidget* widget = inner->widget())
                flow->add(widget, nullptr, share, with_next);
            else if (QLayout* layout = inner->layout())
                flow->add(nullptr, layout, share, with_next);
            else
                flow->add_stretch(share);
            if (!inner->layout())
                delete inner;
        }
        delete row;
    }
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
        if (pane.yields_)
            splitter->yield(splitter->count() - 1);
        // Sizes far above any real one are shared out in proportion.
        sizes << share * 10'000;
    }
    splitter->setSizes(sizes);
    splitter->keep_shares(sizes);
    widget_ = splitter;
    share_ = 1;
}

Scroll::Scroll(const LayoutItem& content, Qt::Orientations ways) {
    widget_ = new Scroller(content.widget(), ways);
}

QWidget* scrolled_when_short(QWidget* content) {
    return new Scroller(content, Qt::Vertical, Scroller::Holds::window);
}

Tabs::Tabs(QTabWidget* tabs, Pages pages) {
    for (const auto& [title, content] : pages) {
        auto* page = new TabPage;
        content.fill(page, gap);
        tabs->addTab(page, title);
    }
    static TabPanes panes;
    tabs->installEventFilter(&panes);
    widget_ = tabs;
}

Tabs::Tabs(QTabWidget* tabs, Pages pages, const LayoutItem& beside) : Tabs(tabs, pages) {
    widget_ = new TabsBeside(tabs, beside.widget());
}

Tabs::Tabs(Pages pages) : Tabs(new QTabWidget, pages) {}

void order_tabs_as_laid_out(QWidget* window) {
    LaidOut order;
    list_in_order(window->layout(), order);
    chain(order);
    // A page that a window adds to its tabs later, as it fills one from what it reads, takes its place among them.
    static PagesInOrder pages;
    for (QWidget* widget : std::as_const(order.widgets))
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            if (auto* stack = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
                stack->installEventFilter(&pages);
}

void order_tabs_after(QWidget* before, QWidget* holder) {
    LaidOut order{{before}, {before}};
    list_in_order(holder, order);
    chain(order);
}

void order_tabs_again(QWidget* holder) {
    if (QWidget* before = holder->previousInFocusChain(); before != holder)
        order_tabs_after(before, holder);
}

void keep_out_of_view(QWidget& window, std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls) {
        control->setParent(&window);
        control->hide();
    }
}
