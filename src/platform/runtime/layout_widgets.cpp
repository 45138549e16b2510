#include "platform/runtime/layout_widgets.h"

#include "platform/runtime/focus_reasons.h"
#include "platform/runtime/layout.h"
#include "platform/runtime/stand_in.h"
#include "platform/runtime/window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegion>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QTextEdit>
#include <QWheelEvent>
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace layout_widgets {
namespace {

// Moved into a scroll area or out of it, the content is hidden for a moment, and Qt gives the cursor that it held to
// the next control that takes one, often the page itself, which no key reaches: it goes back where it was.
template <typename Move>
void keeping_cursor(QWidget& content, Move move) {
    const QPointer<QWidget> cursor = content.window()->focusWidget();
    const bool inside = cursor && (cursor == &content || content.isAncestorOf(cursor));
    move();
    if (inside && cursor && cursor != cursor->window()->focusWidget() && cursor->isVisible() && cursor->isEnabled())
        cursor->setFocus(Qt::OtherFocusReason);
}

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

} // namespace

Scroller::Scroller(QWidget* content, Qt::Orientations ways, Holds holds)
    : content_(content), ways_(holds == Holds::window ? Qt::Vertical : ways), holds_(holds) {
    setSizePolicy(QSizePolicy::Expanding, ways_ == (Qt::Horizontal | Qt::Vertical) || holds == Holds::window
                                              ? QSizePolicy::Expanding
                                              : content->sizePolicy().verticalPolicy());
    // A click takes the cursor as into a scroll area, which shows nothing of having it; Tab goes to the controls
    // within, where a stop of its own would be a press that seems lost.
    setFocusPolicy(holds == Holds::window ? Qt::NoFocus : Qt::ClickFocus);
    content->setParent(this);
    content->setAutoFillBackground(false);
}

QSize Scroller::sizeHint() const {
    // All of a window asks for what its content would have at least where it stood in the window itself.
    if (holds_ == Holds::window)
        return content_->sizeHint().expandedTo(content_->minimumSizeHint()).expandedTo(content_->minimumSize());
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

QSize Scroller::minimumSizeHint() const {
    const QSize across = bar_hint(*this, Qt::Horizontal);
    const QSize down = bar_hint(*this, Qt::Vertical);
    if (!(ways_ & Qt::Vertical))
        return {across.width(), content_->minimumSizeHint().height() + across.height()};
    // Its bar takes room from the content only once it scrolls, so that a window that holds it is as wide as
    // without it: what wraps, wraps the sooner. On a page behind another it asks for no width, as its content,
    // out of view, asks for all of one line: shown in less, that goes onto more lines.
    if (!(ways_ & Qt::Horizontal) && !isVisible() && holds_ == Holds::part)
        return {across.width(), kept_height(down.height(), giving_way_)};
    if (!(ways_ & Qt::Horizontal))
        return {content_->minimumSizeHint().width() + (area_ ? down.width() : 0),
                kept_height(down.height(), giving_way_)};
    return {across.width() + down.width(), down.height() + across.height()};
}

// Five lines of fields stay in sight, or all of the content where it is shorter: beside a list or pages that grow, it
// would else be left a strip. One that gives way keeps its bar.
int Scroller::kept_height(int bar, bool giving) const {
    // A line is as high as a line edit asks to be, in its frame.
    QStyleOptionFrame field;
    field.initFrom(this);
    field.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &field, this);
    const int line =
        style()->sizeFromContents(QStyle::CT_LineEdit, &field, {0, fontMetrics().height() + 2}, this).height() + gap;
    return giving ? bar : std::max(bar, std::min(content_->minimumSizeHint().height(), 5 * line));
}

int Scroller::room_given_way() const {
    if (!(ways_ & Qt::Vertical) || (ways_ & Qt::Horizontal))
        return 0;
    const int bar = bar_hint(*this, Qt::Vertical).height();
    return kept_height(bar, false) - bar;
}

void Scroller::give_way(bool giving) {
    if (std::exchange(giving_way_, giving) != giving)
        updateGeometry();
}

bool Scroller::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        follow_content();
    return QWidget::event(event);
}

void Scroller::showEvent(QShowEvent*) {
    grow_window();
    place();
    if (ways_ == Qt::Vertical)
        updateGeometry();
}

void Scroller::hideEvent(QHideEvent*) {
    if (ways_ == Qt::Vertical)
        updateGeometry();
}

int Scroller::least_height(int width) const {
    const QLayout* layout = content_->layout();
    return std::max(content_->minimumHeight(), layout && layout->hasHeightForWidth()
                                                   ? layout->totalMinimumHeightForWidth(width)
                                                   : content_->minimumSizeHint().height());
}

bool Scroller::fits() const {
    // It does not scroll across: what is too wide for it is cut off, as it would be without it.
    if (holds_ == Holds::window)
        return least_height(width()) <= height();
    if (content_->layout() ? content_->layout()->hasHeightForWidth() : content_->sizePolicy().hasHeightForWidth())
        return false;
    const QSizePolicy policy = content_->sizePolicy();
    const QSize hint = content_->sizeHint();
    const QSize least_hint = content_->minimumSizeHint();
    const QSize set = content_->minimumSize();
    const QSize most = content_->maximumSize();
    return fits_in(width(),
                   bounds(policy.horizontalPolicy(), hint.width(), least_hint.width(), set.width(), most.width())) &&
           fits_in(height(),
                   bounds(policy.verticalPolicy(), hint.height(), least_hint.height(), set.height(), most.height()));
}

void Scroller::place() {
    if (!area_ && isVisible() && !fits())
        become_area();
    // All of a window, made taller again, shows without a bar: it scrolled only while the window was too short.
    else if (area_ && holds_ == Holds::window && isVisible() && fits())
        drop_area();
    if (!area_)
        return content_->setGeometry(rect());
    area_->setGeometry(rect());
    // One that scrolls only down gives its content the width that it has, however much more it would like: the
    // content goes on onto more lines there, as a form does, and is as high as it then needs.
    if (ways_ == Qt::Vertical) {
        const int width = area_->viewport()->width();
        const int least = holds_ == Holds::window ? least_height(width) : content_->minimumSizeHint().height();
        content_->resize(width, std::max(least, area_->viewport()->height()));
    }
}

bool Scroller::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LayoutRequest && area_ && watched == area_->viewport())
        follow_content();
    return false;
}

void Scroller::follow_content() {
    grow_window();
    place();
    // What its content needs the way that it does not scroll is its own least size, which has changed.
    if (ways_ != (Qt::Horizontal | Qt::Vertical))
        updateGeometry();
}

// A window that stands alone grows to show all of its content, as far as its screen lets it, as it would without this:
// it scrolls only where the screen is too low. A page of the frame has the size of the pages.
void Scroller::grow_window() {
    if (holds_ != Holds::window || !isVisible())
        return;
    QWidget* top = window();
    for (const QWidget* above = parentWidget(); above && above != top; above = above->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(above))
            return;
    const int missing = least_height(width()) - height();
    if (missing <= 0 || top->isMaximized() || top->isFullScreen())
        return;
    top->resize(top->width(), std::max(top->height(), std::min(top->height() + missing, room_alone(*top).height())));
}

void Scroller::become_area() {
    auto* area = new ScrollArea(holds_ == Holds::part);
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
    area->setFocusPolicy(holds_ == Holds::window ? Qt::NoFocus : Qt::ClickFocus);
    area->setParent(this);
    area->setGeometry(rect());
    keeping_cursor(*content_, [&] {
        area->setWidget(content_);
        area->show();
    });
    area_ = area;
    // The scroll area takes the cursor from now on.
    const bool focused = hasFocus();
    setFocusPolicy(Qt::NoFocus);
    if (focused)
        area->setFocus();
}

void Scroller::drop_area() {
    QScrollArea* area = std::exchange(area_, nullptr);
    keeping_cursor(*content_, [&] {
        area->takeWidget();
        content_->setParent(this);
        content_->setGeometry(rect());
        content_->show();
    });
    area->deleteLater();
    area->hide();
    updateGeometry();
}

} // namespace layout_widgets
