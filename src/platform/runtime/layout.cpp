#include "platform/runtime/layout.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyleOptionSlider>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace {

constexpr int gap = 6;

void list_in_order(QWidget* widget, QWidgetList& order);
QWidget* scrolled_content(QWidget* widget);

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

// It shows nothing of having the cursor, so it is not painted again when it takes or loses it, as its window goes
// behind another and comes back: Qt would paint it again with all that it holds.
class ScrollArea final : public QScrollArea {
protected:
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
};

// The size a scroll bar asks for, as the style gives it.
QSize bar_hint(const QWidget& widget, Qt::Orientation orientation) {
    QStyleOptionSlider option;
    option.initFrom(&widget);
    option.orientation = orientation;
    if (orientation == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    const QStyle& style = *widget.style();
    const int extent = style.pixelMetric(QStyle::PM_ScrollBarExtent, &option, &widget);
    const int length = extent * 2 + style.pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, &widget);
    const QSize size = orientation == Qt::Horizontal ? QSize(length, extent) : QSize(extent, length);
    return style.sizeFromContents(QStyle::CT_ScrollBar, &option, size, &widget);
}

// The least and the most that a scroll area lets its content have, in one direction.
struct Bounds {
    int least;
    int most;
};

Bounds bounds(QSizePolicy::Policy policy, int hint, int least_hint, int least_set, int most_set) {
    const int wanted = policy == QSizePolicy::Ignored     ? 0
                       : policy & QSizePolicy::ShrinkFlag ? least_hint
                                                          : std::max(hint, least_hint);
    const int least = least_set > 0 ? least_set : std::max(std::min(wanted, most_set), 0);
    const bool grows = policy & QSizePolicy::GrowFlag;
    const int most = most_set == QWIDGETSIZE_MAX && !grows ? std::max({hint, least_hint, least_set}) : most_set;
    return {least, most};
}

bool fits_in(int room, const Bounds& bounds) {
    return bounds.least <= room && room <= bounds.most;
}

// Holds its content as a scroll area would, and becomes one only once the content no longer fits: until then there
// are no scroll bars to make, to lay out and to show. Its sizes are those of a scroll area, so that its window is
// laid out alike either way.
class Scroller final : public QWidget {
public:
    Scroller(QWidget* content, Qt::Orientations ways) : content_(content), ways_(ways) {
        setSizePolicy(QSizePolicy::Expanding,
                      ways & Qt::Vertical ? QSizePolicy::Expanding : content->sizePolicy().verticalPolicy());
        // It takes the cursor where a scroll area would, and shows nothing of having it.
        setFocusPolicy(Qt::StrongFocus);
        content->setParent(this);
        content->setAutoFillBackground(false);
    }

    QWidget* content() const { return content_; }

    QSize sizeHint() const override {
        // Asked of the content once, as a scroll area asks it.
        if (!content_hint_.isValid())
            content_hint_ = content_->sizeHint();
        const int line = fontMetrics().height();
        // One that scrolls only across asks for all of its content's room, and scrolls only where it is not given it.
        return ways_ & Qt::Vertical ? content_hint_.boundedTo({36 * line, 24 * line}) : content_hint_;
    }

    QSize minimumSizeHint() const override {
        const QSize across = bar_hint(*this, Qt::Horizontal);
        const QSize down = bar_hint(*this, Qt::Vertical);
        if (!(ways_ & Qt::Vertical))
            return {across.width(), content_->minimumSizeHint().height() + across.height()};
        return {across.width() + down.width(), down.height() + across.height()};
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest)
            place();
        return QWidget::event(event);
    }

    void resizeEvent(QResizeEvent*) override { place(); }
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
    void showEvent(QShowEvent*) override { place(); }

private:
    bool fits() const {
        if (content_->layout() ? content_->layout()->hasHeightForWidth() : content_->sizePolicy().hasHeightForWidth())
            return false;
        const QSizePolicy policy = content_->sizePolicy();
        const QSize hint = content_->sizeHint();
        const QSize least_hint = content_->minimumSizeHint();
        const QSize set = content_->minimumSize();
        const QSize most = content_->maximumSize();
        return fits_in(width(), bounds(policy.horizontalPolicy(), hint.width(), least_hint.width(), set.width(),
                                       most.width())) &&
               fits_in(height(), bounds(policy.verticalPolicy(), hint.height(), least_hint.height(), set.height(),
                                        most.height()));
    }

    void place() {
        if (!area_ && isVisible() && !fits())
            become_area();
        if (area_)
            area_->setGeometry(rect());
        else
            content_->setGeometry(rect());
    }

    void become_area() {
        auto* area = new ScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->viewport()->setAutoFillBackground(false);
        if (!(ways_ & Qt::Vertical))
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setParent(this);
        area->setGeometry(rect());
        area->setWidget(content_);
        area->show();
        area_ = area;
        // The scroll area takes the cursor from now on.
        const bool focused = hasFocus();
        setFocusPolicy(Qt::NoFocus);
        if (focused)
            area->setFocus();
    }

    QWidget* content_;
    Qt::Orientations ways_;
    QScrollArea* area_ = nullptr;
    mutable QSize content_hint_;
};

QWidget* scrolled_content(QWidget* widget) {
    auto* scroller = dynamic_cast<Scroller*>(widget);
    return scroller ? scroller->content() : nullptr;
}

// The frame of a tab widget as it describes itself to the style.
struct TabFrame : QTabWidget {
    using QTabWidget::initStyleOption;
};

// Gives the pages of a tab widget that is about to show their room before they show. The tab widget places its tab
// bar and pages only once it has shown itself, after its children: they would be shown and laid out at a size of
// no use, then laid out again, and a grid on the current page would show scroll bars only to hide them.
class TabPanes final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            if (auto* tabs = qobject_cast<QTabWidget*>(watched); tabs && !tabs->isVisible())
                place(*tabs);
        return false;
    }

private:
    // Where the tab widget will put them, as it does.
    static void place(QTabWidget& tabs) {
        QWidget* pages = tabs.currentWidget() ? tabs.currentWidget()->parentWidget() : nullptr;
        if (!pages)
            return;
        QStyleOptionTabWidgetFrame option;
        (tabs.*&TabFrame::initStyleOption)(&option);
        const QStyle& style = *tabs.style();
        tabs.tabBar()->setGeometry(style.subElementRect(QStyle::SE_TabWidgetTabBar, &option, &tabs));
        pages->setGeometry(style.subElementRect(QStyle::SE_TabWidgetTabContents, &option, &tabs));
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
    auto* splitter = new QSplitter(orientation);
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

void lay_out_before_painting() {
    static Settling settling;
    qApp->installEventFilter(&settling);
}
