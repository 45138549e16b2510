#include "platform/runtime/layout_widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

// A splitter whose panes yield to the one worked in where the page is too short for them all.

namespace layout_widgets {
namespace {

// A handle that, clicked without a drag beside a pane that has folded, opens that pane and takes the keyboard into it.
class Handle final : public QSplitterHandle {
public:
    Handle(Qt::Orientation orientation, Splitter* splitter) : QSplitterHandle(orientation, splitter) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        moved_ = false;
        QSplitterHandle::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        moved_ = moved_ || event->buttons() & Qt::LeftButton;
        QSplitterHandle::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QSplitterHandle::mouseReleaseEvent(event);
        auto* splitter = static_cast<Splitter*>(this->splitter());
        const int after = splitter->indexOf(this);
        if (moved_ || event->button() != Qt::LeftButton || after <= 0)
            return;
        const QList<int> sizes = splitter->sizes();
        for (const int pane : {after - 1, after})
            if (sizes.value(pane, -1) == 0)
                return splitter->take_room(pane);
    }

private:
    bool moved_ = false;
};

// Where the keyboard goes in `pane`: back to the control that last had it there, or to the pane itself where it takes
// the keyboard, or else to the control that a page starts on.
QWidget* stop_in(QWidget* pane) {
    if (QWidget* last = pane->focusWidget(); last && last->isVisibleTo(pane) && last->isEnabled())
        return last;
    if (pane->isEnabled() && pane->focusPolicy() & Qt::TabFocus)
        return pane;
    return first_stop(*pane);
}

// How the keyboard came to the control that has it, which QApplication::focusChanged does not say: a control that
// gets it is told first. And how many keys and mouse buttons have gone down or up, by which a pane clicked into knows
// whether the operator has gone on.
class FocusReasons final : public QObject {
public:
    static FocusReasons& watching() {
        static FocusReasons* const reasons = [] {
            auto* watching = new FocusReasons(qApp);
            qApp->installEventFilter(watching);
            return watching;
        }();
        return *reasons;
    }
    static Qt::FocusReason last() { return watching().last_; }

    quint64 keys = 0, mouse = 0;

private:
    using QObject::QObject;

    // The counts only tell whether any has come since: one that goes on to the parents is counted again.
    bool eventFilter(QObject*, QEvent* event) override {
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

    Qt::FocusReason last_ = Qt::OtherFocusReason;
};

// Whether the operator took the keyboard there by a key, rather than by the mouse, or the program or Qt giving it.
bool moved_by_key(Qt::FocusReason reason) {
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

// The pane of `splitter` that holds `widget`.
QWidget* pane_of(const QSplitter& splitter, QWidget* widget) {
    while (widget && widget->parentWidget() != &splitter)
        widget = widget->parentWidget();
    return widget;
}

} // namespace

bool focus_came_by_key() {
    return moved_by_key(FocusReasons::last());
}

Splitter::Splitter(Qt::Orientation orientation) : QSplitter(orientation) {
    // Watched from before the keyboard first comes into it.
    FocusReasons::last();
    connect(this, &QSplitter::splitterMoved, this, [this] { dragged_ = true; });
    // The pane that the operator takes the keyboard into, where it has yielded some of its room, becomes the one worked
    // in: it has its room back, and the others yield to it. By a key, that is done once the key has been handled. By
    // the mouse, only where a list of the pane keeps a single row of more that it holds, which he could not work in,
    // and once its buttons are up and have rested for as long as a double click takes, so that what the pointer is on,
    // a row or a button, stays under it for the release and for a second click; a key pressed meanwhile leaves the
    // panes as they stand. Elsewhere what he clicked was in sight, and the next click of his task goes where the
    // buttons stand, as 收据收款 after a line of 付款事件 double-clicked. Nor does the keyboard moving within a pane
    // other than by a key, as to the editor of a cell that he types into: typing leaves the buttons beside the field
    // where they were. The keyboard coming back to the control that it left, with its window, its page or as a dialog
    // closes, is not the operator moving in, unless he took it there by a key or a click: the panes stand as he left
    // them. Nor is the program putting it into a pane laid out to yield, as a save does on the list of records, where
    // the operator goes on reading what he has just saved: one that has folded opens only as far as shows the cursor,
    // and folds again once the keyboard goes on to another pane by a key, not by a click, which would move the button
    // clicked away from under the pointer before it comes up. Put into one of the others, as 新增 does, it gives that
    // its room back.
    settling_ = new QTimer(this);
    settling_->setSingleShot(true);
    connect(settling_, &QTimer::timeout, this, [this] { settle(); });
    following_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        const bool from_here = before && isAncestorOf(before);
        if (!now || !isAncestorOf(now)) {
            if (from_here)
                left_ = before;
            return;
        }
        const Qt::FocusReason reason = FocusReasons::last();
        const bool by_mouse = reason == Qt::MouseFocusReason || QApplication::mouseButtons() != Qt::NoButton;
        if (!from_here && now == std::exchange(left_, nullptr) && !moved_by_key(reason) && !by_mouse)
            return;
        QWidget* pane = pane_of(*this, now);
        const int index = indexOf(pane);
        // A click takes no room, nor gives back what shows the cursor: the button clicked stays under the pointer.
        if (glimpsed_ && glimpsed_ != pane && !by_mouse) {
            glimpsed_ = nullptr;
            yield_room();
        }
        const bool by_program = !moved_by_key(reason) && !by_mouse;
        if (by_program && marked(index)) {
            if (sizes().value(index, -1) == 0)
                glimpse(index, *now);
            return;
        }
        if (by_program && from_here && pane_of(*this, before) == pane)
            return;
        if (by_mouse)
            return work_in_after_click(pane);
        clicked_ = nullptr;
        if (would_take_room(index))
            QMetaObject::invokeMethod(
                this,
                [this, pane = QPointer(pane)] {
                    if (pane && pane->isAncestorOf(QApplication::focusWidget()))
                        work_in(indexOf(pane));
                },
                Qt::QueuedConnection);
    });
}

Splitter::~Splitter() {
    disconnect(following_);
}

QSplitterHandle* Splitter::createHandle() {
    return new Handle(orientation(), this);
}

bool Splitter::would_take_room(int pane) const {
    return pane >= 0 && yields(pane) && length(widget(pane)->size()) < least(pane);
}

bool takes_room_with_keyboard(const QWidget& widget) {
    for (const QWidget* inner = &widget; inner && !inner->isWindow(); inner = inner->parentWidget())
        if (const auto* splitter = dynamic_cast<const Splitter*>(inner->parentWidget());
            splitter && splitter->would_take_room(splitter->indexOf(const_cast<QWidget*>(inner))))
            return true;
    return false;
}

QWidget* first_stop(QWidget& part) {
    // A button, which Space would press, or a tab bar, whose tab widget hands the keyboard to it and whose page follows
    // it: neither takes what is typed or chosen.
    const auto passed_by = [](const QWidget* control) {
        const auto* pressed = qobject_cast<const QAbstractButton*>(control);
        return (pressed && !pressed->isCheckable()) || qobject_cast<const QTabBar*>(control) ||
               qobject_cast<const QTabWidget*>(control);
    };
    for (const auto& [taking_room, passing] : {std::pair{false, false}, {false, true}, {true, true}}) {
        QWidget* control = &part;
        for (int steps = 0; steps < 10'000 && (control = control->nextInFocusChain()) != &part; ++steps)
            if (part.isAncestorOf(control) && control->isVisibleTo(&part) && control->isEnabled() &&
                control->focusPolicy() & Qt::TabFocus && takes_room_with_keyboard(*control) <= taking_room &&
                passed_by(control) <= passing)
                return control;
    }
    return nullptr;
}

QWidget* stop_at(QWidget& put) {
    const auto* bar = qobject_cast<const QTabBar*>(&put);
    auto* tabs = qobject_cast<QTabWidget*>(bar ? put.parentWidget() : &put);
    QWidget* page = tabs ? tabs->currentWidget() : nullptr;
    if (QWidget* stop = page ? first_stop(*page) : nullptr)
        return stop;
    return &put;
}

void Splitter::yield(int pane) {
    yielding_.push_back(pane);
    for (int each = 0; each < count(); ++each)
        setCollapsible(each, true);
    mark_yielding();
}

void Splitter::take_room(int pane, QWidget* into) {
    // One in sight stays as it is, and so do the others, unless it only shows the cursor.
    if (pane < 0 || pane >= count() || (sizes().value(pane) > 0 && widget(pane) != glimpsed_))
        return;
    work_in(pane);
    // The keyboard leaves another pane, which may fold now; from elsewhere it stays where it is.
    QWidget* focus = QApplication::focusWidget();
    if (!isAncestorOf(focus) || widget(pane)->isAncestorOf(focus))
        return;
    if (QWidget* stop = stop_in(into ? into : widget(pane)))
        stop->setFocus(Qt::OtherFocusReason);
}

void take_room(QWidget& widget) {
    for (QWidget* inner = &widget; inner && !inner->isWindow(); inner = inner->parentWidget())
        if (auto* splitter = dynamic_cast<Splitter*>(inner->parentWidget()))
            splitter->take_room(splitter->indexOf(inner), &widget);
}

void Splitter::bring_into_sight(int pane, QWidget& into) {
    if (pane >= 0 && pane < count() && sizes().value(pane) == 0)
        glimpse(pane, into);
}

void bring_into_sight(QWidget& widget) {
    for (QWidget* inner = &widget; inner && !inner->isWindow(); inner = inner->parentWidget())
        if (auto* splitter = dynamic_cast<Splitter*>(inner->parentWidget()))
            splitter->bring_into_sight(splitter->indexOf(inner), widget);
}

void Splitter::glimpse(int pane, QWidget& into) {
    // What the control that shows the cursor, `into` or one in it, can do without of its least.
    const ShowsCursor* shows = dynamic_cast<const ShowsCursor*>(&into);
    const QWidget* showing = &into;
    for (const QWidget* inner : into.findChildren<const QWidget*>())
        if (!shows && (shows = dynamic_cast<const ShowsCursor*>(inner)))
            showing = inner;
    const int spared = shows ? std::max(length(showing->minimumSizeHint()) - shows->least_showing_cursor(), 0) : 0;
    glimpsed_ = widget(pane);
    glimpse_ = std::max(least(pane) - spared, 1);
    dragged_ = false;
    yield_room();
}

bool Splitter::glimpsed() const {
    return glimpsed_ && yields(indexOf(glimpsed_));
}

void Splitter::work_in(int pane) {
    if (pane == worked_ || pane < 0)
        return;
    glimpsed_ = nullptr;
    const bool before = marked(worked_);
    worked_ = pane;
    if (before == marked(worked_) && !marked(worked_))
        return;
    dragged_ = false;
    mark_yielding();
    updateGeometry();
    yield_room();
}

bool Splitter::one_row_in_sight(int pane) const {
    for (const QWidget* inner : widget(pane)->findChildren<const QWidget*>())
        if (const auto* list = dynamic_cast<const KeepsRows*>(inner);
            list && inner->isVisibleTo(widget(pane)) && list->rows_held() > 1 && list->rows_shown() <= 1)
            return true;
    return false;
}

void Splitter::work_in_after_click(QWidget* pane) {
    // What he clicked was in sight, and the next click of his task goes where the buttons stand: only a list squeezed
    // to a single row of more that it holds, which he could not work in, has its rows back.
    clicked_ = would_take_room(indexOf(pane)) && one_row_in_sight(indexOf(pane)) ? pane : nullptr;
    if (!clicked_)
        return settling_->stop();
    keys_then_ = FocusReasons::watching().keys;
    mouse_then_ = FocusReasons::watching().mouse;
    settling_->start(QApplication::doubleClickInterval());
}

void Splitter::settle() {
    const FocusReasons& input = FocusReasons::watching();
    if (!clicked_ || input.keys != keys_then_ || !clicked_->isAncestorOf(QApplication::focusWidget()))
        return void(clicked_ = nullptr);
    // The button still down, or pressed again: the mouse has not rested yet.
    if (QApplication::mouseButtons() != Qt::NoButton || input.mouse != mouse_then_) {
        mouse_then_ = input.mouse;
        return settling_->start(QApplication::doubleClickInterval());
    }
    work_in(indexOf(std::exchange(clicked_, nullptr)));
}

bool Splitter::marked(int pane) const {
    return std::ranges::find(yielding_, pane) != yielding_.end();
}

bool Splitter::yields(int pane) const {
    // Worked in, a pane that yields keeps its room, and the others yield to it in its place.
    if (!yielding_.empty() && marked(worked_))
        return pane != worked_;
    return marked(pane);
}

std::vector<int> Splitter::yielding_now() const {
    std::vector<int> panes;
    for (int pane = 0; pane < count(); ++pane)
        if (yields(pane))
            panes.push_back(pane);
    return panes;
}

void Splitter::mark_yielding() {
    for (int pane = 0; pane < count(); ++pane) {
        if (least_set_.size() <= pane)
            least_set_ << widget(pane)->minimumSize();
        widget(pane)->setProperty("yields", yields(pane));
    }
}

int Splitter::least(int pane) const {
    const QWidget* part = widget(pane);
    const QSize set = least_set_.value(pane, part->minimumSize());
    return length(yields(pane) ? part->minimumSizeHint() : part->minimumSizeHint().expandedTo(set)) + spared(pane);
}

namespace {

// The rows that `list` keeps in a pane squeezed to keep `rows` of each: never more than it holds, nor fewer than one.
int rows_squeezed(const KeepsRows& list, int rows) {
    return std::min(rows > 0 ? rows : list.least_rows(), std::max(list.rows_held(), 1));
}

} // namespace

int Splitter::spared(int pane, std::optional<Squeeze> as) const {
    if (orientation() == Qt::Horizontal || (as && !as->giving && as->rows <= 0 && !as->to_held))
        return 0;
    const auto giving = [&](const Scroller& fields) { return as ? as->giving : fields.gives_way(); };
    const auto rows = [&](const KeepsRows& list) {
        return !as ? list.rows_kept() : as->to_held ? rows_squeezed(list, as->rows) : as->rows;
    };
    // Down the pane, each with where it stands across.
    struct Part {
        QRect place;
        int spared;
        bool list;
    };
    QWidget* part = widget(pane);
    std::vector<Part> parts;
    for (QWidget* inner : part->findChildren<QWidget*>()) {
        if (!inner->isVisibleTo(part))
            continue;
        int spare = 0;
        const auto* list = dynamic_cast<const KeepsRows*>(inner);
        if (const auto* fields = dynamic_cast<const Scroller*>(inner); fields && giving(*fields))
            spare = fields->room_given_way();
        else if (list && rows(*list) > 0)
            spare = std::max(list->least_rows() - rows(*list), 0) * list->row_height();
        // One in fields that scroll gives up nothing more of the pane's least.
        for (const QWidget* outer = inner->parentWidget(); spare > 0 && outer != part; outer = outer->parentWidget())
            if (const auto* fields = dynamic_cast<const Scroller*>(outer); fields && giving(*fields))
                spare = 0;
        if (spare > 0 || list)
            parts.push_back({QRect(inner->mapTo(part, QPoint()), inner->size()), spare, list != nullptr});
    }
    std::ranges::stable_sort(parts, {}, [](const Part& each) { return each.place.top(); });
    // Those that stand side by side, apart across, beside the first of a row give up room together; lists alone side
    // by side as much as the one that gives up least, whose rows the row of them stands as high as.
    int total = 0;
    for (std::size_t first = 0; first < parts.size();) {
        std::size_t next = first + 1;
        int most = parts[first].spared, fewest = most;
        bool lists = parts[first].list;
        const auto beside = [&](const Part& each) {
            for (std::size_t in_row = first; in_row < next; ++in_row) {
                const QRect& other = parts[in_row].place;
                if (each.place.left() <= other.right() && other.left() <= each.place.right())
                    return false;
            }
            return true;
        };
        for (; next < parts.size() && parts[next].place.top() <= parts[first].place.bottom() && beside(parts[next]);
             ++next) {
            most = std::max(most, parts[next].spared);
            fewest = std::min(fewest, parts[next].spared);
            lists = lists && parts[next].list;
        }
        total += lists ? fewest : most;
        first = next;
    }
    return total;
}

int Splitter::floor(int pane) const {
    if (orientation() == Qt::Horizontal)
        return 0;
    const QWidget* part = widget(pane);
    for (const QWidget* inner : part->findChildren<const QWidget*>())
        if (dynamic_cast<const KeepsRows*>(inner) && inner->isVisibleTo(part))
            return least(pane) - spared(pane, Squeeze{true, 1, false});
    return 0;
}

int Splitter::held_room(int pane) const {
    return least(pane) - spared(pane, Squeeze{false, 0, true});
}

void Splitter::squeeze_into(int pane, int room, bool lent) {
    Squeeze squeezed{false, 0, false};
    // Across, none gives up rows: the splitter down the window around it keeps them as its room lets it, and one that
    // set them back here would undo that at each of its own layouts, and so have it lay out again without end.
    const bool down = orientation() == Qt::Vertical;
    // Giving way to the list that shows where the program put the cursor, as a save does, a list gives up the rows
    // that it does not fill first, then the fields scroll, and then the lists give up the rows that they fill, so that
    // the fields of the record just saved stay in sight before the room of a list that holds nothing.
    const int full = least(pane);
    const bool short_of_room = down && room < full;
    squeezed.to_held = short_of_room && (pane == giving_ || lent);
    if (short_of_room && full - spared(pane, squeezed) > room) {
        squeezed.giving = true;
        for (int rows = 5; rows >= 1 && full - spared(pane, Squeeze{true, squeezed.rows, squeezed.to_held}) > room;
             --rows)
            squeezed.rows = rows;
    }
    for (QWidget* inner : widget(pane)->findChildren<QWidget*>())
        if (auto* fields = dynamic_cast<Scroller*>(inner))
            fields->give_way(pane == giving_ || squeezed.giving);
        else if (auto* list = dynamic_cast<KeepsRows*>(inner); list && down)
            list->keep_rows(squeezed.to_held    ? rows_squeezed(*list, squeezed.rows)
                            : squeezed.rows > 0 ? squeezed.rows
                                                : list->least_rows());
}

QSize Splitter::minimumSizeHint() const {
    QSize size = QSplitter::minimumSizeHint();
    if (yielding_.empty())
        return size;
    int along = -handleWidth();
    for (int pane = 0; pane < count(); ++pane)
        if (!widget(pane)->isHidden())
            along += (yields(pane) ? 0 : least(pane)) + handleWidth();
    orientation() == Qt::Horizontal ? size.setWidth(along) : size.setHeight(along);
    return size;
}

bool Splitter::event(QEvent* event) {
    const bool done = QSplitter::event(event);
    if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) && !dragged_) {
        yield_room();
        squeeze();
    }
    return done;
}

void Splitter::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    dragged_ = false;
    yield_room();
    squeeze();
}

void Splitter::yield_room() {
    if (yielding_.empty() || !isVisible())
        return;
    mark_yielding();
    const std::vector<int> yielding = yielding_now();
    int spare = length(size()) + handleWidth(), needed = 0;
    for (int pane = 0; pane < count(); ++pane) {
        if (widget(pane)->isHidden())
            continue;
        spare -= handleWidth();
        if (yields(pane))
            needed += least(pane);
        else
            spare -= least(pane);
    }
    const bool short_of_room = spare < needed;
    int giving = -1;
    const bool across = orientation() == Qt::Horizontal;
    if (!short_of_room && !yielded_ && !across)
        return;
    QList<bool> lent(count(), false);
    QList<int> sizes = across && !short_of_room ? wanted_sizes() : shares_;
    if (short_of_room) {
        // The others keep their least, and those that yield share what is left. One that would have less than half
        // of its least folds, the one with the smallest share first, and leaves its part to the rest, or to the first
        // of the others once none is left.
        const int left = std::max(spare, 0);
        int keeping = -1;
        for (int pane = 0; pane < count(); ++pane) {
            sizes[pane] = yields(pane) ? 0 : least(pane);
            if (keeping < 0 && !yields(pane) && !widget(pane)->isHidden())
                keeping = pane;
        }
        std::vector<int> open = yielding;
        std::ranges::stable_sort(open, {}, [this](int pane) { return shares_.value(pane); });
        // Each keeps at least the bar of its fields and a row of each of its lists, whose totals would else be drawn
        // over their headings: one whose share is less has that, and the rest share what is left.
        QList<int> floors(count(), 0);
        for (const int pane : open)
            floors[pane] = floor(pane);
        const auto given_to = [&](const std::vector<int>& panes) {
            QList<int> given(count(), 0);
            std::vector<int> sharing = panes;
            int room = left;
            const auto shares_of = [&] {
                qint64 shares = 0;
                for (const int pane : sharing)
                    shares += shares_.value(pane);
                return shares;
            };
            for (bool raised = true; raised;) {
                const qint64 shares = std::max(shares_of(), qint64(1));
                const auto short_of_floor = std::ranges::find_if(
                    sharing, [&](int pane) { return room * shares_.value(pane) / shares < floors[pane]; });
                raised = short_of_floor != sharing.end();
                if (raised) {
                    given[*short_of_floor] = floors[*short_of_floor];
                    room -= floors[*short_of_floor];
                    sharing.erase(short_of_floor);
                }
            }
            for (qint64 shares = shares_of(); const int pane : sharing)
                given[pane] = shares > 0 ? static_cast<int>(std::max(room, 0) * shares_.value(pane) / shares) : 0;
            return given;
        };
        QList<int> given = given_to(open);
        const auto folds = [&](int pane) {
            int floors_open = 0;
            for (const int each : open)
                floors_open += floors[each];
            return 2 * given[pane] < least(pane) || floors_open > left;
        };
        while (keeping >= 0 && std::ranges::any_of(open, folds)) {
            open.erase(open.begin());
            given = given_to(open);
        }
        for (const int pane : open)
            sizes[pane] = given[pane];
        if (open.empty() && keeping >= 0)
            sizes[keeping] += left;
        // Down the splitter, the room that the lists of a pane do not fill goes to the pane below it where that shows
        // fewer rows than its lists hold, and on down from there: the panes above where the operator works stand as
        // the rows below them come and go.
        for (int pane = 0, below = 0; pane < count() && !across; pane = below) {
            for (below = pane + 1; below < count() && widget(below)->isHidden(); ++below) {
            }
            if (widget(pane)->isHidden() || below >= count() || sizes[below] <= 0 || sizes[pane] <= 0 ||
                sizes[below] >= held_room(below) || floor(pane) == 0)
                continue;
            if (const int unfilled = sizes[pane] - std::max(held_room(pane), floor(pane)); unfilled > 0) {
                sizes[pane] -= unfilled;
                sizes[below] += unfilled;
                lent[pane] = true;
            }
        }
        // The pane that shows where the program put the cursor has the room that shows it, from those that yield as
        // far as each keeps the least that it is left open with, and then from the first of the others, whose fields
        // scroll down in what is left them.
        if (const int shown = glimpsed() ? indexOf(glimpsed_) : -1; shown >= 0 && keeping >= 0) {
            int wanting = glimpse_ - sizes[shown];
            sizes[shown] = glimpse_;
            for (const int pane : open)
                if (pane != shown) {
                    const int kept = floors[pane] > 0 ? floors[pane] : (least(pane) + 1) / 2;
                    const int taken = std::clamp(sizes[pane] - kept, 0, std::max(wanting, 0));
                    sizes[pane] -= taken;
                    wanting -= taken;
                }
            sizes[keeping] -= wanting;
            giving = wanting > 0 ? keeping : -1;
        }
    }
    // Given again what they were given, they would ask to be laid out again, without end; a list that holds other
    // rows than it did may keep other rows.
    QList<int> held;
    for (int pane = 0; pane < count() && !across; ++pane)
        for (const QWidget* inner : widget(pane)->findChildren<const QWidget*>())
            if (const auto* list = dynamic_cast<const KeepsRows*>(inner))
                held << list->rows_held();
    if (short_of_room == yielded_ && sizes == asked_ && giving == giving_ && held == held_ &&
        (short_of_room || !across || sizes == this->sizes()))
        return;
    held_ = held;
    yielded_ = short_of_room;
    asked_ = sizes;
    giving_ = giving;
    // One that yields is made as low as is left it, and folds whole, or gives up what it must of its least to fit
    // there, its fields' room before its lists' rows; the others keep their own least. The one that gives way to a
    // pane that shows the cursor scrolls its fields in what is left it.
    for (int pane = 0; pane < count(); ++pane) {
        if (yields(pane))
            widget(pane)->setMinimumSize(short_of_room && sizes[pane] > 0 ? QSize(1, 1) : QSize(0, 0));
        else if (pane == giving || lent[pane])
            widget(pane)->setMinimumSize(QSize(1, 1));
        else
            widget(pane)->setMinimumSize(marked(pane) ? QSize(0, 0) : least_set_.value(pane));
        squeeze_into(pane,
                     short_of_room && (yields(pane) || pane == giving || lent[pane]) && sizes[pane] > 0
                         ? sizes[pane]
                         : QWIDGETSIZE_MAX,
                     lent[pane]);
    }
    setSizes(sizes);
    if (!short_of_room || giving >= 0)
        return;
    // The splitter shares its room out in proportion, and may leave one that keeps its room a pixel short.
    QList<int> given = this->sizes();
    const auto largest = std::ranges::max_element(yielding, {}, [&](int pane) { return given.value(pane); });
    for (int pane = 0; pane < count() && largest != yielding.end(); ++pane)
        if (const int kept = std::min(least(pane), sizes[pane]);
            !yields(pane) && !widget(pane)->isHidden() && given[pane] < kept && given[*largest] > 0) {
            given[*largest] -= kept - given[pane];
            given[pane] = kept;
        }
    if (given != this->sizes())
        setSizes(given);
}

int Splitter::wanted(int pane) const {
    return std::max(least(pane), length(widget(pane)->sizeHint()));
}

QList<int> Splitter::wanted_sizes() const {
    QList<int> sizes(count(), 0);
    std::vector<int> open;
    int room = length(size()) + handleWidth(), asked = 0;
    for (int pane = 0; pane < count(); ++pane)
        if (!widget(pane)->isHidden()) {
            open.push_back(pane);
            asked += wanted(pane);
            room -= handleWidth();
        }
    int extra = room;
    for (const int pane : open)
        extra -= least(pane);
    // Where there is not room for all that they ask for, the others have theirs first, and those that yield share
    // what is left of it, by their shares, each no less than its least.
    const bool short_of_wants = asked > room;
    const auto want = [&](int pane) { return short_of_wants ? least(pane) : wanted(pane); };
    if (short_of_wants)
        std::erase_if(open, [&](int pane) {
            if (yields(pane))
                return false;
            const int more = std::min(wanted(pane) - least(pane), std::max(extra, 0));
            sizes[pane] = least(pane) + more;
            extra -= more;
            room -= sizes[pane];
            return true;
        });
    // One that would have less than it asks for by its share is given that, and the rest share out what is left.
    const auto shares_of = [&] {
        qint64 shares = 0;
        for (const int pane : open)
            shares += shares_.value(pane);
        return std::max(shares, qint64(1));
    };
    while (true) {
        const qint64 shares = shares_of();
        const auto raised =
            std::ranges::find_if(open, [&](int pane) { return room * shares_.value(pane) / shares < want(pane); });
        if (raised == open.end())
            break;
        sizes[*raised] = want(*raised);
        room -= sizes[*raised];
        open.erase(raised);
    }
    for (qint64 shares = shares_of(); const int pane : open) {
        sizes[pane] = shares > 0 ? static_cast<int>(room * shares_.value(pane) / shares) : 0;
        room -= sizes[pane];
        shares -= shares_.value(pane);
    }
    return sizes;
}

bool yields(const QWidget& pane) {
    return dynamic_cast<const Splitter*>(pane.parentWidget()) && pane.property("yields").toBool();
}

bool stands_in_yielding_pane(const QWidget& widget) {
    for (const QWidget* inner = &widget; inner && !inner->isWindow(); inner = inner->parentWidget())
        if (yields(*inner))
            return true;
    return false;
}

bool yielded(const QWidget& pane) {
    const auto* splitter = dynamic_cast<const Splitter*>(pane.parentWidget());
    return yields(pane) &&
           (splitter->orientation() == Qt::Horizontal ? pane.width() < pane.minimumSizeHint().width()
                                                      : pane.height() < pane.minimumSizeHint().height());
}

void Splitter::squeeze() {
    const bool across = orientation() == Qt::Horizontal;
    const auto length = [across](const QWidget* widget) { return across ? widget->width() : widget->height(); };
    int used = -handleWidth();
    QWidget* largest = nullptr;
    for (int pane = 0; pane < count(); ++pane) {
        if (widget(pane)->isHidden())
            continue;
        used += length(widget(pane)) + handleWidth();
        if (!largest || length(widget(pane)) > length(largest))
            largest = widget(pane);
    }
    const int over = used - (across ? width() : height());
    if (!largest || over <= 0)
        return;
    bool after = false;
    for (int pane = 0; pane < count(); ++pane) {
        for (QWidget* part : {static_cast<QWidget*>(handle(pane)), widget(pane)}) {
            if (part->isHidden())
                continue;
            QRect place = part->geometry();
            if (after)
                place.translate(across ? -over : 0, across ? 0 : -over);
            else if (part == largest)
                across ? place.setWidth(place.width() - over) : place.setHeight(place.height() - over);
            after = after || part == largest;
            part->setGeometry(place);
        }
    }
}

} // namespace layout_widgets
