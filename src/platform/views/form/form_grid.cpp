#include "platform/views/form/form_grid.h"

#include "platform/runtime/stand_in.h"
#include "platform/views/form/spot.h"

#include <QGridLayout>
#include <QWidget>
#include <utility>

namespace {

// How much wider than its least the item is where it keeps each short value whole.
int more_for_whole(QLayoutItem& item) {
    if (const auto* spot = dynamic_cast<const Spot*>(&item))
        return spot->least_keeping_whole().width() - spot->minimumSize().width();
    int more = 0;
    if (QLayout* layout = item.layout())
        for (int index = 0; QLayoutItem* inner = layout->itemAt(index); ++index)
            more += more_for_whole(*inner);
    return more;
}

} // namespace

FormGrid::FormGrid(QWidget* form) : QLayout(form), form_(*form) {}

FormGrid::~FormGrid() {
    // The stand-ins go before what they stand for.
    forget_arrangements();
    places_in_order_.clear();
    while (!items_.empty()) {
        QLayoutItem* item = items_.front();
        items_.erase(items_.begin());
        delete item;
    }
}

void FormGrid::add_place(int row, int span, QLayoutItem* caption, QLayoutItem* content, bool from_first) {
    for (QLayoutItem* item : {caption, content}) {
        if (!item)
            continue;
        if (QLayout* layout = item->layout())
            addChildLayout(layout);
        items_.push_back(item);
    }
    places_in_order_.push_back({row, span, caption, content, from_first, false});
    int used = 0;
    for (const Place& place : places_in_order_)
        used += place.row == row && !place.whole ? place.span : 0;
    places_ = std::max(places_, used);
    forget_arrangements();
    invalidate();
}

void FormGrid::add_whole_row(int row, QLayoutItem* content) {
    items_.push_back(content);
    places_in_order_.push_back({row, 1, nullptr, content, true, true});
    forget_arrangements();
    invalidate();
}

void FormGrid::addItem(QLayoutItem* item) {
    add_whole_row(places_in_order_.empty() ? 0 : places_in_order_.back().row + 1, item);
}

QLayoutItem* FormGrid::itemAt(int index) const {
    return index >= 0 && index < std::ssize(items_) ? items_[index] : nullptr;
}

QLayoutItem* FormGrid::takeAt(int index) {
    if (index < 0 || index >= std::ssize(items_))
        return nullptr;
    QLayoutItem* item = items_[index];
    items_.erase(items_.begin() + index);
    std::erase_if(places_in_order_, [item](const Place& place) { return place.content == item; });
    for (Place& place : places_in_order_)
        if (place.caption == item)
            place.caption = nullptr;
    forget_arrangements();
    invalidate();
    return item;
}

int FormGrid::count() const {
    return static_cast<int>(items_.size());
}

void FormGrid::forget_arrangements() {
    arrangements_.clear();
    keeping_whole_.clear();
}

QGridLayout& FormGrid::arranged(int across, bool whole) const {
    auto& arrangements = whole ? keeping_whole_ : arrangements_;
    if (arrangements.size() < static_cast<std::size_t>(places_))
        arrangements.resize(places_);
    std::unique_ptr<QGridLayout>& grid = arrangements[across - 1];
    if (grid)
        return *grid;
    // Each place is two columns of the grid: its caption's, and its content's.
    grid = std::make_unique<QGridLayout>();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    for (int place = 0; place < across; ++place)
        grid->setColumnStretch(2 * place + 1, 1);
    int line = -1, at = across, row = -1;
    for (const Place& place : places_in_order_) {
        const int span = place.whole ? across : std::min(place.span, across);
        if (place.row != row || at + span > across) {
            ++line;
            at = 0;
            row = place.row;
        }
        if (place.caption)
            grid->addItem(new StandIn(*place.caption), line, 2 * at, 1, 1, place.caption->alignment());
        const int skipped = place.from_first ? 0 : 1;
        grid->addItem(new StandIn(*place.content, whole ? more_for_whole : nullptr), line, 2 * at + skipped, 1,
                      2 * span - skipped, place.content->alignment());
        at += span;
    }
    return *grid;
}

int FormGrid::least_across() const {
    return std::min(places_, 2);
}

int FormGrid::across_for(int width) const {
    // A row goes on as few lines as will do, each as full as the next: seven places go four and three, not six and
    // one.
    for (int lines = 1, across = places_; across > least_across(); ++lines, across = (places_ + lines - 1) / lines)
        if (arranged(across).minimumSize().width() <= width)
            return across;
    return least_across();
}

QSize FormGrid::with_margins(QSize size) const {
    const QMargins margins = contentsMargins();
    return size.grownBy(margins).boundedTo({QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX});
}

int FormGrid::across_now() const {
    return current_ && form_.isVisible() ? current_ : places_;
}

QSize FormGrid::sizeHint() const {
    // As wide as it would be with the places of each row on one line, as high as the lines that it has now.
    const QSize natural = arranged(places_).sizeHint();
    return with_margins({natural.width(), arranged(across_now()).sizeHint().height()});
}

QSize FormGrid::minimumSize() const {
    told_ = across_now();
    return with_margins(arranged(told_).minimumSize());
}

QSize FormGrid::maximumSize() const {
    return with_margins(arranged(across_now()).maximumSize());
}

Qt::Orientations FormGrid::expandingDirections() const {
    return arranged(places_).expandingDirections();
}

void FormGrid::invalidate() {
    for (const auto* arrangements : {&arrangements_, &keeping_whole_})
        for (const std::unique_ptr<QGridLayout>& grid : *arrangements)
            if (grid)
                grid->invalidate();
    QLayout::invalidate();
}

void FormGrid::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRect inside = rect.marginsRemoved(contentsMargins());
    const int across = across_for(inside.width());
    // Narrowed, its fields keep their short values whole where the line has room for that, and are narrowed alike
    // where not.
    const bool narrowed = arranged(across).sizeHint().width() > inside.width();
    const bool whole = narrowed && arranged(across, true).minimumSize().width() <= inside.width();
    QGridLayout& grid = arranged(across, whole);
    if (grid.alignment() != alignment())
        grid.setAlignment(alignment());
    // The items stand where another arrangement put them, whatever this one remembers of the room.
    if (across != current_ || whole != keeps_whole_)
        grid.invalidate();
    grid.setGeometry(inside);
    current_ = across;
    keeps_whole_ = whole;
    // Laid out as it is about to show, on a page that its tab brings forward, it is still told of as out of view.
    if ((told_ == across_now() && form_.isVisible()) || std::exchange(asking_, true))
        return;
    // Its least height follows its lines. What holds the form asks for its room again once it has placed it, and
    // once the form is shown: a layout that asks while its holder lays it out, or before it shows, goes unheard. By
    // then the holder may have asked for the least room of these lines itself.
    QMetaObject::invokeMethod(
        this,
        [this] {
            asking_ = false;
            if (told_ != across_now())
                form_.updateGeometry();
        },
        Qt::QueuedConnection);
}
