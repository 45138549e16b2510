#include "platform/runtime/flow_layout.h"

#include "platform/runtime/stand_in.h"

#include <QBoxLayout>
#include <QWidget>
#include <algorithm>

namespace layout_widgets {

FlowLayout::~FlowLayout() {
    // The stand-ins go before what they stand for.
    one_line_.reset();
    lines_.clear();
    while (!items_.empty()) {
        QLayoutItem* item = items_.front().item;
        items_.erase(items_.begin());
        delete item;
    }
}

void FlowLayout::add(QWidget* widget, QLayout* layout, int share, bool with_next) {
    if (widget) {
        addChildWidget(widget);
        items_.push_back({new QWidgetItemV2(widget), share, false, with_next});
    } else if (layout) {
        addChildLayout(layout);
        items_.push_back({layout, share, false, with_next});
    } else if (share > 0) {
        return add_stretch(share);
    }
    one_line_.reset();
    lines_.clear();
    invalidate();
}

void FlowLayout::add_stretch(int share) {
    items_.push_back({new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), share, true});
    one_line_.reset();
    lines_.clear();
    invalidate();
}

void FlowLayout::insert(int index, QWidget* widget) {
    addChildWidget(widget);
    items_.insert(items_.begin() + std::clamp<qsizetype>(index, 0, std::ssize(items_)),
                  {new QWidgetItemV2(widget), 0, false});
    one_line_.reset();
    lines_.clear();
    invalidate();
}

void FlowLayout::add_at_end_of_first_line(QWidget* widget) {
    add(widget, nullptr, 0);
    items_.back().ends_first_line = true;
}

void FlowLayout::addItem(QLayoutItem* item) {
    items_.push_back({item, 0, false});
    one_line_.reset();
    invalidate();
}

QLayoutItem* FlowLayout::itemAt(int index) const {
    return index >= 0 && index < std::ssize(items_) ? items_[index].item : nullptr;
}

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= std::ssize(items_))
        return nullptr;
    QLayoutItem* item = items_[index].item;
    items_.erase(items_.begin() + index);
    one_line_.reset();
    lines_.clear();
    invalidate();
    return item;
}

QSize FlowLayout::minimumSize() const {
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

void FlowLayout::invalidate() {
    if (one_line_)
        one_line_->invalidate();
    for (const auto& line : lines_)
        line->invalidate();
    QLayout::invalidate();
}

void FlowLayout::setGeometry(const QRect& rect) {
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
            top += height + space();
        }
    }
    // Its least height follows its lines: what holds it is asked to lay it out again, once it has placed it.
    if (breaks_ != told_)
        QMetaObject::invokeMethod(
            this, [this] { invalidate(); }, Qt::QueuedConnection);
}

QBoxLayout& FlowLayout::one_line() const {
    if (!one_line_) {
        one_line_ = std::make_unique<QHBoxLayout>();
        one_line_->setContentsMargins({});
        one_line_->setSpacing(space());
        for (const Item& item : items_) {
            one_line_->addItem(new StandIn(*item.item));
            one_line_->setStretch(one_line_->count() - 1, item.share);
        }
    }
    return *one_line_;
}

std::vector<int> FlowLayout::breaks_for(int width) const {
    if (one_line().minimumSize().width() <= width)
        return {};
    std::vector<int> breaks;
    std::optional<int> used;
    // What has to stay on one line: an item and those before it that go with it.
    int first = -1;
    int together = 0;
    // The first line keeps room for what ends it.
    int kept = 0;
    for (const Item& item : items_)
        if (item.ends_first_line && !item.item->isEmpty())
            kept += item.item->minimumSize().width() + space();
    for (int index = 0; index < std::ssize(items_); ++index) {
        const Item& item = items_[index];
        if (item.spacer || item.ends_first_line || item.item->isEmpty())
            continue;
        const int least = item.item->minimumSize().width();
        together = first >= 0 ? together + space() + least : least;
        first = first >= 0 ? first : index;
        const bool more = std::any_of(items_.begin() + index + 1, items_.end(), [](const Item& next) {
            return !next.spacer && !next.ends_first_line && !next.item->isEmpty();
        });
        if (item.with_next && more)
            continue;
        if (used && *used + space() + together > width - (breaks.empty() ? kept : 0)) {
            breaks.push_back(first);
            used = together;
        } else {
            used = used ? *used + space() + together : together;
        }
        first = -1;
    }
    return breaks;
}

void FlowLayout::make_lines() const {
    if (!lines_.empty())
        return;
    auto line = std::make_unique<QHBoxLayout>();
    const auto close = [&] {
        line->addStretch(1);
        if (lines_.empty())
            for (const Item& item : items_)
                if (item.ends_first_line)
                    line->addItem(new StandIn(*item.item));
        lines_.push_back(std::move(line));
        line = std::make_unique<QHBoxLayout>();
    };
    for (int index = 0; index < std::ssize(items_); ++index) {
        if (std::ranges::find(breaks_, index) != breaks_.end())
            close();
        if (!items_[index].spacer && !items_[index].ends_first_line)
            line->addItem(new StandIn(*items_[index].item));
    }
    close();
    for (const auto& made : lines_) {
        made->setContentsMargins({});
        made->setSpacing(space());
    }
}

int FlowLayout::height_of(QSize (QLayoutItem::*size)() const) const {
    const QMargins margins = contentsMargins();
    if (breaks_.empty())
        return (one_line().*size)().height() + margins.top() + margins.bottom();
    make_lines();
    int height = margins.top() + margins.bottom() - space();
    for (const auto& line : lines_)
        height += (line.get()->*size)().height() + space();
    return height;
}

} // namespace layout_widgets
