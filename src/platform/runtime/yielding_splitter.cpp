#include "platform/runtime/layout_widgets.h"

#include "platform/runtime/focus_reasons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

// A splitter whose panes yield to the one worked in where the page is too short for them all: which one that is, as
// the operator moves by a key or a click and the program puts the cursor. How they share the room is yielding_room.cpp.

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

// The pane of `splitter` that holds `widget`.
QWidget* pane_of(const QSplitter& splitter, QWidget* widget) {
    while (widget && widget->parentWidget() != &splitter)
        widget = widget->parentWidget();
    return widget;
}

} // namespace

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
        const QWidget* list = now;
        while (list != pane && !dynamic_cast<const KeepsRows*>(list))
            list = list->parentWidget();
        const auto* rows = list != pane ? dynamic_cast<const KeepsRows*>(list) : nullptr;
        const bool in_list = rows;
        // A key that reaches what the operator can work on where it stands moves no pane, as a click does: in a list,
        // its current row among all that it holds in sight, as Tab through the one deal that 财务收款 found, or among
        // more than one in sight, as Tab through the deals of 财务收款 that it found, unless, the page being
        // too short for every pane, it holds fewer rows than its least has room for and does not show them all, as
        // 付款事件's four lines cut to two beside the deals found, which he has come to work in and has in sight whole
        // once they take their room; elsewhere, the control in a pane with room for all that it holds, as Tab along the
        // search above a list or on to 退款处理 below the receipts. What he reaches for stands where he saw it, and so
        // does what is beside it.
        // Into a list of the pane worked in from its fields or buttons, as Tab comes round from the search above the
        // list that it found, the list has its rows first again, as the search gave them.
        const bool into_lists = in_list && index == worked_ && !worked_in_lists_;
        const QWidget& showing = in_list ? *list : *now;
        const QRect reached = in_list ? list->inputMethodQuery(Qt::ImCursorRectangle).toRect() : now->rect();
        const bool rows_in_sight =
            in_list && (rows->rows_shown() >= std::max(rows->rows_held(), 1) ||
                        (rows->rows_shown() > 1 && (!yielded_ || rows->rows_held() >= rows->least_rows())));
        if (!into_lists && (in_list ? rows_in_sight : shows_all(index)) && !reached.isEmpty() &&
            showing.rect().contains(reached) &&
            pane->rect().contains(QRect(showing.mapTo(pane, reached.topLeft()), reached.size())))
            return;
        if (would_take_room(index) || into_lists)
            QMetaObject::invokeMethod(
                this,
                [this, pane = QPointer(pane), in_list] {
                    if (pane && pane->isAncestorOf(QApplication::focusWidget()))
                        work_in(indexOf(pane), in_list);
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
    for (const auto& [taking_room, passing] : {std::pair{false, false}, {false, true}, {true, false}, {true, true}}) {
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
    if (pane < 0 || pane >= count())
        return;
    // What was searched for is new, and so are the records that follow it: the lists count their rows afresh.
    count_rows_afresh();
    // One in sight stays as it is, and so do the others, unless it only shows the cursor or, the page being too short
    // for them all, a list of it shows fewer rows than its least has room for, as the sales that a search finds above
    // a form: the list has its rows back. What was found may not have reached the list's rows yet: it has the room of
    // its least, and gives up what it does not fill once they come.
    const auto short_of_rows = [this, pane] {
        for (const QWidget* inner : widget(pane)->findChildren<const QWidget*>())
            if (const auto* list = dynamic_cast<const KeepsRows*>(inner);
                list && inner->isVisibleTo(widget(pane)) && list->rows_shown() < list->least_rows())
                return true;
        return false;
    };
    if (sizes().value(pane) > 0 && widget(pane) != glimpsed_ && !(yielded_ && short_of_rows()))
        return yield_room();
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

void Splitter::work_in(int pane, bool for_lists) {
    if (pane < 0)
        return;
    // Come on from the fields or the buttons of the pane worked in into its lists, the operator has them first now.
    if (pane == worked_) {
        if (for_lists && !std::exchange(worked_in_lists_, true) && marked(pane)) {
            dragged_ = false;
            yield_room();
        }
        return;
    }
    worked_in_lists_ = for_lists;
    glimpsed_ = nullptr;
    const bool before = marked(worked_);
    worked_ = pane;
    count_rows_afresh();
    if (before == marked(worked_) && !marked(worked_))
        return;
    dragged_ = false;
    mark_yielding();
    updateGeometry();
    yield_room();
}

bool Splitter::shows_all(int pane) const {
    return pane >= 0 && length(widget(pane)->size()) >= held_room(pane) && fields_wanting(pane) == 0;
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

} // namespace layout_widgets
