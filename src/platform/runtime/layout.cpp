#include "platform/runtime/layout.h"

#include "platform/runtime/stand_in.h"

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
#include <QStyleOptionSlider>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <optional>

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
public:
    // A control in it that takes the keyboard comes into view, however it took it: a field that the program puts the
    // cursor in, as a new record starts or a check refuses, would else be out of view behind the bar.
    ScrollArea() {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && widget() && widget()->isAncestorOf(now))
                ensureWidgetVisible(now);
        });
    }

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
        setSizePolicy(QSizePolicy::Expanding, ways == (Qt::Horizontal | Qt::Vertical)
                                                  ? QSizePolicy::Expanding
                                                  : content->sizePolicy().verticalPolicy());
        // It takes the cursor where a scroll area would, and shows nothing of having it.
        setFocusPolicy(Qt::StrongFocus);
        content->setParent(this);
        content->setAutoFillBackground(false);
    }

    QWidget* content() const { return content_; }

    QSize sizeHint() const override {
        // One that scrolls only one way asks for all of its content's room as it is now, and scrolls only where it is
        // not given it.
        if (ways_ != (Qt::Horizontal | Qt::Vertical))
            return content_->sizeHint();
        // Asked of the content once, as a scroll area asks it.
        if (!content_hint_.isValid())
            content_hint_ = content_->sizeHint();
        const int line = fontMetrics().height();
        return content_hint_.boundedTo({36 * line, 24 * line});
    }

    // One that scrolls only one way keeps the room that its content needs the other way, and that of its bar.
    QSize minimumSizeHint() const override {
        const QSize across = bar_hint(*this, Qt::Horizontal);
        const QSize down = bar_hint(*this, Qt::Vertical);
        if (!(ways_ & Qt::Vertical))
            return {across.width(), content_->minimumSizeHint().height() + across.height()};
        // Its bar takes room from the content only once it scrolls, so that a window that holds it is as wide as
        // without it: what wraps, wraps the sooner.
        if (!(ways_ & Qt::Horizontal))
            return {content_->minimumSizeHint().width() + (area_ ? down.width() : 0), down.height()};
        return {across.width() + down.width(), down.height() + across.height()};
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest)
            follow_content();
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
        if (!area_)
            return content_->setGeometry(rect());
        area_->setGeometry(rect());
        // One that scrolls only down gives its content the width that it has, however much more it would like: the
        // content goes on onto more lines there, as a form does, and is as high as it then needs.
        if (ways_ == Qt::Vertical)
            content_->resize(area_->viewport()->width(),
                             std::max(content_->minimumSizeHint().height(), area_->viewport()->height()));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest && area_ && watched == area_->viewport())
            follow_content();
        return false;
    }

    // The content asks for other room, here or, once this is a scroll area, in its viewport.
    void follow_content() {
        place();
        // What its content needs the way that it does not scroll is its own least size, which has changed.
        if (ways_ != (Qt::Horizontal | Qt::Vertical))
            updateGeometry();
    }

    void become_area() {
        auto* area = new ScrollArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(ways_ != Qt::Vertical);
        area->viewport()->setAutoFillBackground(false);
        if (!(ways_ & Qt::Vertical))
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        if (!(ways_ & Qt::Horizontal)) {
            area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            area->viewport()->installEventFilter(this);
        }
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

// Items side by side, as a row lays them out, while they fit; where they do not, as many to a line as fit, in their
// order, each line kept to the left. Its least height is that of the lines that its width calls for.
class FlowLayout final : public QLayout {
public:
    ~FlowLayout() override {
        // The stand-ins go before what they stand for.
        one_line_.reset();
        lines_.clear();
        while (!items_.empty()) {
            QLayoutItem* item = items_.front().item;
            items_.erase(items_.begin());
            delete item;
        }
    }

    void add(QWidget* widget, QLayout* layout, int share) {
        if (widget) {
            addChildWidget(widget);
            items_.push_back({new QWidgetItemV2(widget), share, false});
        } else if (layout) {
            addChildLayout(layout);
            items_.push_back({layout, share, false});
        } else if (share > 0) {
            items_.push_back({new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), share, true});
        }
        one_line_.reset();
        invalidate();
    }

    void addItem(QLayoutItem* item) override {
        items_.push_back({item, 0, false});
        one_line_.reset();
        invalidate();
    }
    QLayoutItem* itemAt(int index) const override {
        return index >= 0 && index < std::ssize(items_) ? items_[index].item : nullptr;
    }
    QLayoutItem* takeAt(int index) override {
        if (index < 0 || index >= std::ssize(items_))
            return nullptr;
        QLayoutItem* item = items_[index].item;
        items_.erase(items_.begin() + index);
        one_line_.reset();
        lines_.clear();
        invalidate();
        return item;
    }
    int count() const override { return static_cast<int>(items_.size()); }

    QSize sizeHint() const override { return {one_line().sizeHint().width(), height_of(&QLayoutItem::sizeHint)}; }
    // The least room of its lines as they stand: of one line, until it is given less than that.
    QSize minimumSize() const override {
        told_ = breaks_;
        int widest = 0;
        if (breaks_.empty()) {
            widest = one_line().minimumSize().width();
        } else {
            make_lines();
            for (const auto& line : lines_)
                widest = std::max(widest, line->minimumSize().width());
        }
        return {widest + margins_width(), height_of(&QLayoutItem::minimumSize)};
    }
    Qt::Orientations expandingDirections() const override { return one_line().expandingDirections(); }

    void invalidate() override {
        if (one_line_)
            one_line_->invalidate();
        for (const auto& line : lines_)
            line->invalidate();
        QLayout::invalidate();
    }

    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        const QRect inside = rect.marginsRemoved(contentsMargins());
        const std::vector<int> breaks = breaks_for(inside.width());
        if (breaks != breaks_) {
            breaks_ = breaks;
            lines_.clear();
            // The items stand where the other arrangement put them, whatever this one remembers of the room.
            one_line().invalidate();
        }
        if (breaks_.empty()) {
            one_line().setGeometry(inside);
        } else {
            make_lines();
            int top = inside.top();
            for (const auto& line : lines_) {
                const int height = line->sizeHint().height();
                line->setGeometry({inside.left(), top, inside.width(), height});
                top += height + gap;
            }
        }
        // Its least height follows its lines: what holds it is asked to lay it out again, once it has placed it.
        if (breaks_ != told_)
            QMetaObject::invokeMethod(
                this, [this] { invalidate(); }, Qt::QueuedConnection);
    }

private:
    struct Item {
        QLayoutItem* item;
        int share;
        bool spacer;
    };

    int margins_width() const { return contentsMargins().left() + contentsMargins().right(); }

    QBoxLayout& one_line() const {
        if (!one_line_) {
            one_line_ = std::make_unique<QHBoxLayout>();
            one_line_->setContentsMargins({});
            one_line_->setSpacing(gap);
            for (const Item& item : items_) {
                one_line_->addItem(new StandIn(*item.item));
                one_line_->setStretch(one_line_->count() - 1, item.share);
            }
        }
        return *one_line_;
    }

    // Where lines after the first start; none while all fit on one line.
    std::vector<int> breaks_for(int width) const {
        if (one_line().minimumSize().width() <= width)
            return {};
        std::vector<int> breaks;
        std::optional<int> used;
        for (int index = 0; index < std::ssize(items_); ++index) {
            const Item& item = items_[index];
            if (item.spacer || item.item->isEmpty())
                continue;
            const int least = item.item->minimumSize().width();
            if (used && *used + gap + least > width) {
                breaks.push_back(index);
                used = least;
            } else {
                used = used ? *used + gap + least : least;
            }
        }
        return breaks;
    }

    void make_lines() const {
        if (!lines_.empty())
            return;
        auto line = std::make_unique<QHBoxLayout>();
        const auto close = [&] {
            line->addStretch(1);
            lines_.push_back(std::move(line));
            line = std::make_unique<QHBoxLayout>();
        };
        for (int index = 0; index < std::ssize(items_); ++index) {
            if (std::ranges::find(breaks_, index) != breaks_.end())
                close();
            if (!items_[index].spacer)
                line->addItem(new StandIn(*items_[index].item));
        }
        close();
        for (const auto& made : lines_) {
            made->setContentsMargins({});
            made->setSpacing(gap);
        }
    }

    int height_of(QSize (QLayoutItem::*size)() const) const {
        const QMargins margins = contentsMargins();
        if (breaks_.empty())
            return (one_line().*size)().height() + margins.top() + margins.bottom();
        make_lines();
        int height = margins.top() + margins.bottom() - gap;
        for (const auto& line : lines_)
            height += (line.get()->*size)().height() + gap;
        return height;
    }

    std::vector<Item> items_;
    std::vector<int> breaks_;
    mutable std::vector<int> told_;
    mutable std::unique_ptr<QHBoxLayout> one_line_;
    mutable std::vector<std::unique_ptr<QHBoxLayout>> lines_;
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
