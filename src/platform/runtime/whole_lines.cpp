#include "platform/runtime/layout_widgets.h"

#include "platform/runtime/focus_reasons.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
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

// How a form's own scroll area shows its fields by whole lines: where it stops as it is moved by the bar, the wheel,
// the keys or the cursor, and what it leaves unpainted where it cuts.

namespace layout_widgets {

ScrollArea::ScrollArea(bool with_line_below) : whole_lines_(with_line_below) {
    // Watched from before the keyboard first comes into it.
    focus_came_by_key();
    connect(qApp, &QApplication::focusChanged, this, [this, with_line_below](QWidget*, QWidget* now) {
        if (!now || !widget() || !widget()->isAncestorOf(now))
            return;
        worked_in_ = true;
        // Nothing moves under the pointer that clicks into a field: it comes into view as far as it is cut. A key
        // is never a click, though Qt may still count a button down, as after a double click that closed a dialog.
        const bool clicked = QGuiApplication::mouseButtons() != Qt::NoButton && !focus_came_by_key();
        if (with_line_below && !clicked)
            return bring_into_view(*now);
        const bool placing = std::exchange(placing_, true);
        ensureWidgetVisible(now);
        placing_ = placing;
    });
    if (with_line_below) {
        connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { end_on_whole_line(); });
        // The bar dragged goes where the pointer takes it, and stops on a whole line once let go.
        connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, [this] { end_on_whole_line(); });
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { paint_none_cut(); });
        connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { show_bar_where_it_scrolls(); });
        verticalScrollBar()->installEventFilter(this);
    }
}

void ScrollArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    const int top = mapTo(window(), QPoint()).y();
    const int lost = event->oldSize().height() - event->size().height();
    const bool kept = whole_lines_ && worked_in_ && stood_ && lost > 0 && top > *stood_;
    if (kept)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + std::min(top - *stood_, lost));
    stood_ = top;
    if (event->size().height() != event->oldSize().height())
        start_on_whole_line(!kept);
    end_on_whole_line();
    show_bar_where_it_scrolls();
}

void ScrollArea::show_bar_where_it_scrolls() {
    QScrollBar& bar = *verticalScrollBar();
    if (whole_lines_ && verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        bar.setVisible(bar.maximum() > 0);
}

bool ScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == verticalScrollBar() && event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    const bool done = QScrollArea::eventFilter(watched, event);
    if (whole_lines_ && watched == widget()) {
        if (event->type() == QEvent::Resize)
            end_on_whole_line();
        // Its fields stand where its layout puts them only once the request has been handled.
        else if (event->type() == QEvent::LayoutRequest)
            QMetaObject::invokeMethod(
                this, [this] { end_on_whole_line(); }, Qt::QueuedConnection);
    }
    return done;
}

std::vector<QRect> ScrollArea::titles() const {
    std::vector<QRect> found;
    for (const QGroupBox* group : widget()->findChildren<QGroupBox*>()) {
        if (!group->isVisibleTo(widget()) || group->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.textAlignment = group->alignment();
        option.lineWidth = 1;
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        found.push_back(title.translated(group->mapTo(widget(), QPoint())));
    }
    return found;
}

std::vector<QRect> ScrollArea::places() const {
    const QWidget& content = *widget();
    std::vector<QRect> controls;
    for (const QWidget* each : content.findChildren<QWidget*>()) {
        if (!each->isVisibleTo(&content))
            continue;
        if (const auto* form = dynamic_cast<const PaintsFields*>(each)) {
            const QPoint at = each->mapTo(&content, QPoint());
            for (const QRect& place : form->painted_fields())
                controls.push_back(place.translated(at));
            continue;
        }
        const QList<QWidget*> within = each->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (std::none_of(within.begin(), within.end(),
                         [&](const QWidget* inner) { return inner->isVisibleTo(&content); }))
            controls.emplace_back(each->mapTo(&content, QPoint()), each->size());
    }
    // A group's title, which it paints, stands as a line above what it holds.
    const std::vector<QRect> heads = titles();
    controls.insert(controls.end(), heads.begin(), heads.end());
    return controls;
}

namespace {

// Whether an edge between two pixel rows, above `edge`, cuts none of `controls`.
bool cuts_none(const std::vector<QRect>& controls, int edge) {
    return std::none_of(controls.begin(), controls.end(),
                        [&](const QRect& each) { return each.top() < edge && each.bottom() >= edge; });
}

// Whether `control` stands beside two lines of `controls`, one above the other.
bool beside_two_lines(const std::vector<QRect>& controls, const QRect& control) {
    const auto beside = [&](const QRect& each) {
        return each.top() <= control.bottom() && control.top() <= each.bottom();
    };
    for (const QRect& upper : controls)
        if (upper != control && beside(upper))
            for (const QRect& lower : controls)
                if (lower != control && beside(lower) && lower.top() > upper.bottom())
                    return true;
    return false;
}

// Of `controls`, those that the top of a viewport of height `room` may cut in none: all but the rows of `lists`, what
// is too high to be shown whole, and what stands beside two lines, which is not painted where it is cut.
std::vector<QRect> whole_in(const std::vector<QRect>& controls, const std::vector<QRect>& lists, int room) {
    std::vector<QRect> found;
    std::copy_if(controls.begin(), controls.end(), std::back_inserter(found), [&](const QRect& each) {
        return each.height() <= room && !beside_two_lines(controls, each) &&
               std::ranges::none_of(lists, [&](const QRect& list) { return list.intersects(each); });
    });
    return found;
}

} // namespace

void ScrollArea::end_on_whole_line(std::optional<int> from) {
    if (!whole_lines_ || !widget() || ending_)
        return;
    ending_ = true;
    const std::vector<QRect> all = places();
    // Its own height, whatever it keeps blank now; a control as high as half of it, as a list, is no line, nor one
    // that stands beside two lines, as the customer's magnifier.
    const int room = viewport()->height() + viewportMargins().bottom();
    // What the lists in it hold is no line.
    const std::vector<QRect> lists = this->lists();
    const auto in_a_list = [&](const QRect& each) {
        return std::ranges::any_of(lists, [&](const QRect& list) { return list.intersects(each); });
    };
    std::vector<QRect> lines;
    std::copy_if(all.begin(), all.end(), std::back_inserter(lines), [&](const QRect& each) {
        return each.height() <= room / 2 && !beside_two_lines(all, each) && !in_a_list(each);
    });
    const std::vector<QRect> tops = whole_in(all, lists, room);
    // Where it ends from `top`: no further than the content, at the end of the bar, and below a line that it shows
    // whole, other than a group's title, which tells nothing without what it heads; none where it has room for none.
    const std::vector<QRect> heads = titles();
    const auto head = [&](const QRect& each) { return std::ranges::find(heads, each) != heads.end(); };
    const auto end_from = [&](int top) -> std::optional<int> {
        const int end = std::min(top + room, widget()->height());
        if (cuts_none(lines, end) || !cuts_none(lists, end))
            return end;
        std::optional<int> best;
        for (const QRect& each : lines)
            if (const int edge = each.bottom() + 1; !head(each) && each.top() >= top && (!best || edge > *best) &&
                                                    edge < top + room && cuts_none(lines, edge))
                best = edge;
        return best;
    };
    QScrollBar& bar = *verticalScrollBar();
    // Showing less moves what the bar can reach, which may move where it stands: it ends again from there, and has
    // ended once it stays.
    for (int turn = 0; turn < 3; ++turn) {
        // However it was moved, by the operator, as by the wheel, or by the bar reaching less than before, as the
        // area grows, it stops on a whole line; the area's own moves to a control have stopped where they should.
        int top = turn == 0 && from ? *from : bar.value();
        if (!placing_ && !bar.isSliderDown())
            top = whole_top(tops, top, top - shown_top_);
        std::optional<int> end = end_from(top);
        // Where the room below its top, as below the heading of a group of fields, holds no whole line, it starts on
        // the next line, which it shows whole; where there is none, it shows what it can.
        if (!end && !placing_) {
            std::vector<int> next;
            for (const QRect& each : lines)
                if (each.top() > top && cuts_none(tops, each.top()))
                    next.push_back(each.top());
            std::ranges::sort(next);
            for (auto each = next.begin(); each != next.end() && !end; ++each)
                if ((end = end_from(*each)))
                    top = *each;
        }
        const int blank = end ? top + room - *end : 0;
        if (viewportMargins().bottom() == blank && bar.value() == top)
            break;
        if (viewportMargins().bottom() != blank) {
            setViewportMargins(0, 0, 0, blank);
            // The bar follows what the viewport shows, as it does once the area is resized, and stays where it was,
            // as far as it still reaches: laying out the viewport again puts it back at its top.
            QResizeEvent same(size(), size());
            QScrollArea::resizeEvent(&same);
        }
        bar.setValue(top);
    }
    shown_top_ = bar.value();
    paint_none_cut();
    ending_ = false;
}

std::vector<QRect> ScrollArea::lists() const {
    std::vector<QRect> found;
    for (const QWidget* each : widget()->findChildren<QWidget*>()) {
        // A field of several lines of text is a field, which shows whole, not a list whose rows may be cut.
        const bool text = qobject_cast<const QTextEdit*>(each) || qobject_cast<const QPlainTextEdit*>(each);
        const QWidget* list = dynamic_cast<const ShowsCursor*>(each)                    ? each->parentWidget()
                              : qobject_cast<const QAbstractScrollArea*>(each) && !text ? each
                                                                                        : nullptr;
        if (list && list != widget() && each->isVisibleTo(widget()))
            found.emplace_back(list->mapTo(widget(), QPoint()), list->size());
    }
    return found;
}

void ScrollArea::paint_none_cut() {
    const std::vector<QRect> all = places();
    const std::vector<QRect> lists = this->lists();
    const int top = verticalScrollBar()->value();
    const int end = top + viewport()->height();
    QRegion shown(viewport()->rect());
    for (const QRect& each : all) {
        const bool cut = (each.top() < top && each.bottom() >= top) || (each.top() < end && each.bottom() >= end);
        if (cut && beside_two_lines(all, each) &&
            std::ranges::none_of(lists, [&](const QRect& list) { return list.intersects(each); }))
            shown -= QRect(widget()->mapTo(viewport(), each.topLeft()), each.size());
    }
    if (shown == QRegion(viewport()->rect()))
        shown = QRegion();
    if (viewport()->mask() != shown)
        viewport()->setMask(shown);
}

int ScrollArea::whole_top(const std::vector<QRect>& controls, int top, int moved) const {
    // The content's own top stands for the room above its first line.
    int first = QWIDGETSIZE_MAX;
    int last = 0;
    for (const QRect& each : controls) {
        first = std::min(first, each.top());
        last = std::max(last, each.top());
    }
    const auto whole = [&](int edge) { return edge == 0 || (edge > first && cuts_none(controls, edge)); };
    if (whole(top))
        return top;
    // The next whole line the way that it moved, or where it has not, the nearest. Each below is within reach as far
    // as the last line, the foot left blank; at the end of the bar, where it shows the content's foot, as once the
    // area has grown, it is the one below, which shows the foot still.
    std::optional<int> down, up;
    for (const QRect& each : controls)
        for (const int edge : {each.top(), each.bottom() + 1})
            if (whole(edge) && edge > top && edge <= last && (!down || edge < *down))
                down = edge;
            else if (whole(edge) && edge < top && (!up || edge > *up))
                up = edge;
    if (!up)
        up = 0;
    const bool at_end = top >= verticalScrollBar()->maximum();
    if (down && (at_end || moved > 0 || (moved == 0 && *down - top < top - *up)))
        return *down;
    return *up;
}

void ScrollArea::show_cursor() {
    QWidget* cursor = QApplication::focusWidget();
    if (!whole_lines_ || !widget() || !cursor || !widget()->isAncestorOf(cursor) ||
        qobject_cast<const QAbstractScrollArea*>(cursor))
        return;
    const QRect field(cursor->mapTo(viewport(), QPoint()), cursor->size());
    if (!viewport()->rect().contains(field))
        bring_into_view(*cursor);
}

void ScrollArea::start_on_whole_line(bool cursor_now) {
    if (!whole_lines_ || !widget())
        return;
    // Where the program makes room above for where it then puts the keyboard, as a save does for the list of records,
    // the cursor leaves the fields as they stand; where it stays, it comes into view once that is done.
    if (cursor_now)
        show_cursor();
    else
        QMetaObject::invokeMethod(
            this, [this] { show_cursor(); }, Qt::QueuedConnection);
    const std::vector<QRect> controls = places();
    const int top = verticalScrollBar()->value();
    if (cuts_none(controls, top))
        return;
    // The nearest edge that cuts nothing, above or below; on the first line, the content's own top.
    int best = 0;
    int first = QWIDGETSIZE_MAX;
    for (const QRect& each : controls) {
        first = std::min(first, each.top());
        for (const int edge : {each.top(), each.bottom() + 1})
            if (std::abs(edge - top) < std::abs(best - top) && cuts_none(controls, edge))
                best = edge;
    }
    end_on_whole_line(best <= first ? 0 : best);
}

std::vector<int> ScrollArea::line_tops() const {
    const std::vector<QRect> lists = this->lists();
    const std::vector<QRect> controls = whole_in(places(), lists, viewport()->height() + viewportMargins().bottom());
    int first = QWIDGETSIZE_MAX;
    for (const QRect& each : controls)
        first = std::min(first, each.top());
    // The content's own top stands for the room above its first line; a list in it starts a line of its own.
    std::vector<int> found{0};
    for (const std::vector<QRect>* from : {&controls, &lists})
        for (const QRect& each : *from)
            if (each.top() > first && cuts_none(controls, each.top()))
                found.push_back(each.top());
    std::ranges::sort(found);
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

bool ScrollArea::go_by_lines(int lines) {
    const std::vector<int> stops = line_tops();
    const int top = verticalScrollBar()->value();
    const int room = viewport()->height() + viewportMargins().bottom();
    // The last it starts on, the first that shows the content's foot.
    const auto foot = std::ranges::find_if(stops, [&](int each) { return widget()->height() - each <= room; });
    const int last = foot == stops.end() ? stops.back() : *foot;
    std::optional<int> to;
    int gone = 0;
    if (lines > 0) {
        // Down as far as the first line that it does not show, which then comes at its top.
        const int end = top + viewport()->height();
        for (auto each = std::ranges::upper_bound(stops, top); each != stops.end() && *each <= last; ++each) {
            to = *each;
            if (++gone == lines || *each >= end)
                break;
        }
    } else {
        // Up as far as it then shows the line that stood at its top, a line at least.
        for (auto each = std::make_reverse_iterator(std::ranges::lower_bound(stops, top));
             each != stops.rend() && (!to || *each >= top - room); ++each) {
            to = *each;
            if (++gone == -lines)
                break;
        }
    }
    if (!to)
        return false;
    end_on_whole_line(*to);
    return verticalScrollBar()->value() != top;
}

void ScrollArea::wheelEvent(QWheelEvent* event) {
    const QPoint turned = event->angleDelta();
    if (!whole_lines_ || !widget() || turned.y() == 0 || std::abs(turned.x()) > std::abs(turned.y()))
        return QScrollArea::wheelEvent(event);
    // A notch is 120 of a turn; Ctrl or Shift turn a page, as Qt's bars do.
    const double notches = -turned.y() / 120.0;
    int lines = notches > 0 ? QWIDGETSIZE_MAX : -QWIDGETSIZE_MAX;
    if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        wheel_turned_ = 0;
    } else {
        // What a fine wheel turns of a line is kept until it makes one, the way that it turns.
        if (wheel_turned_ * notches < 0)
            wheel_turned_ = 0;
        wheel_turned_ += notches * QApplication::wheelScrollLines();
        lines = int(wheel_turned_);
        wheel_turned_ -= lines;
        if (lines == 0)
            return event->accept();
    }
    event->setAccepted(go_by_lines(lines));
}

void ScrollArea::keyPressEvent(QKeyEvent* event) {
    const std::optional<int> lines = !whole_lines_ || !widget() || (event->modifiers() & ~Qt::KeypadModifier)
                                         ? std::nullopt
                                     : event->key() == Qt::Key_Down     ? std::optional(1)
                                     : event->key() == Qt::Key_Up       ? std::optional(-1)
                                     : event->key() == Qt::Key_PageDown ? std::optional(QWIDGETSIZE_MAX)
                                     : event->key() == Qt::Key_PageUp   ? std::optional(-QWIDGETSIZE_MAX)
                                                                        : std::nullopt;
    if (!lines)
        return QScrollArea::keyPressEvent(event);
    event->setAccepted(go_by_lines(*lines));
}

void ScrollArea::bring_into_view(QWidget& control) {
    const bool placing = std::exchange(placing_, true);
    const auto placed = qScopeGuard([&] { placing_ = placing; });
    ensureWidgetVisible(&control);
    // A list shows where its cursor stands, as above; a field shows the line below it as well.
    if (qobject_cast<const QAbstractScrollArea*>(&control))
        return;
    QWidget& content = *widget();
    const QRect field(control.mapTo(&content, QPoint()), control.size());
    const std::vector<QRect> controls = places();
    // The line below starts with the highest control below the field, and holds those that start within its first
    // half line.
    QRect wanted = field;
    int next = QWIDGETSIZE_MAX;
    for (const QRect& each : controls)
        if (each.top() > field.bottom())
            next = std::min(next, each.top());
    for (const QRect& each : controls)
        if (each.top() >= next && each.top() < next + field.height() / 2)
            wanted.setBottom(std::max(wanted.bottom(), each.bottom()));
    QScrollBar& bar = *verticalScrollBar();
    // All of its height, of which it may keep the foot blank.
    const int room = viewport()->height() + viewportMargins().bottom();
    if (wanted.height() > room)
        wanted = field;
    if (wanted.height() > room)
        return;
    // It stops with a whole line at its top, the nearest where its edge cuts no control, nor the room above the first,
    // what is wanted staying in view; where no such stop leaves the line below in view too, the field alone is.
    int first = QWIDGETSIZE_MAX;
    for (const QRect& each : controls)
        first = std::min(first, each.top());
    const auto whole_top = [&](int edge) { return edge == 0 || (edge > first && cuts_none(controls, edge)); };
    const auto stop_for = [&](const QRect& shown) -> std::optional<int> {
        int top = bar.value();
        if (shown.bottom() >= top + room)
            top = shown.bottom() - room + 1;
        else if (shown.top() < top)
            top = shown.top();
        std::optional<int> best;
        if (whole_top(top))
            best = top;
        for (const QRect& each : controls) {
            const int edge = each.top() <= field.height() ? 0 : each.top();
            if (edge >= shown.bottom() - room + 1 && edge <= shown.top() &&
                (!best || std::abs(edge - top) < std::abs(*best - top)) && whole_top(edge))
                best = edge;
        }
        return best ? best : shown == field ? std::optional(top) : std::nullopt;
    };
    const std::optional<int> stop = stop_for(wanted);
    end_on_whole_line(stop ? *stop : *stop_for(field));
}

} // namespace layout_widgets
