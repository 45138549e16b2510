#include "platform/views/grid/headings.h"

#include "platform/runtime/kept.h"
#include "platform/runtime/look.h"
#include "platform/views/grid/table.h"
#include "platform/views/measure.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int narrowest = 16;
// Around a label, as around a cell's text; and beside a centred one, for the mark at the right edge.
constexpr int margins = 2 * GridTable::padding + 2, for_mark = 6;

const kept::Kind grid_heading("grid heading");

void paint_heading(QPainter& painter, const QRect& rect, const QString& text, const QWidget& table) {
    const QRect inner = rect.adjusted(0, 0, -1, -1);
    painter.fillRect(rect, look::line);
    painter.fillRect(inner, look::heading);
    if (text.isEmpty())
        return;
    painter.setPen(look::text);
    const auto paint = [&](QPainter& on) {
        QStringList lines = text.split(u'\n');
        for (QString& line : lines)
            if (measured(table, line).width() >= inner.width() - 2)
                line = on.fontMetrics().elidedText(line, Qt::ElideRight, inner.width() - 2);
        on.drawText(inner, Qt::AlignCenter, lines.join(u'\n'));
    };
    // Kept as a picture on its ground, as the cells' texts are, since a grid paints its headings again whenever it
    // scrolls or is opened: those of 生日提醒 take 0.84 M instructions painted in place, 1.11 M painted and kept, and
    // 0.18 M laid down from kept pictures. A heading being moved is laid over the others half seen through.
    if (painter.opacity() < 1)
        paint(painter);
    else
        kept::paint(painter, inner, look::heading, {grid_heading, {}, {text}}, paint);
}

} // namespace

void Headings::read_labels() {
    const int line = table_.fontMetrics().height();
    labels_.clear();
    height_ = line + 8;
    over_height_ = 0;
    for (int section = 0; section < table_.section_count(); ++section) {
        const ColumnDef& column = table_.column(section);
        labels_.push_back({column.name, column.label, column.over});
        int needed = line * static_cast<int>(column.label.count(u'\n') + 1) + 6;
        if (!column.over.isEmpty()) {
            over_height_ = line + 6;
            needed += over_height_;
        }
        height_ = std::max(height_, needed);
    }
}

std::pair<int, int> Headings::span_of(int section) const {
    int first = section, last = section;
    while (first > 0 && labels_[first - 1].over == labels_[section].over)
        --first;
    while (last + 1 < std::ssize(labels_) && labels_[last + 1].over == labels_[section].over)
        ++last;
    return {first, last};
}

int Headings::width_needed(int section) const {
    return room_of(section, labels_[section].column == sorted_);
}

int Headings::width_wanted(int section) const {
    return room_of(section, labels_[section].column == sorted_ || table_.host().has_header_sort());
}

int Headings::room_of(int section, bool marked) const {
    const Label& label = labels_[section];
    if (label.width < 0) {
        const auto width_of = [this](const QString& text) { return measured(table_, text).width() + margins; };
        label.width = width_of(label.text);
        // An empty one asks for no more than the label itself.
        label.over_width = label.over.isEmpty() ? 0 : width_of(label.over);
    }
    const int own = label.width + (marked ? for_mark : 0);
    if (label.over_width == 0)
        return own;
    const auto [first, last] = span_of(section);
    return std::max(own, label.over_width / (last - first + 1));
}

void Headings::show_sort(const QString& column, bool descending) {
    if (column == sorted_ && descending == descending_)
        return;
    sorted_ = column;
    descending_ = descending;
    table_.update();
}

void Headings::forget_widths() {
    for (const Label& label : labels_)
        label.width = label.over_width = -1;
}

void Headings::paint(QPainter& painter, int width) const {
    painter.setFont(table_.font());
    const auto right_of = [this](int section) { return table_.x_of(section) + table_.width_of(section); };
    for (int first = 0; first < std::ssize(labels_) && table_.x_of(first) < width;) {
        const int last = span_of(first).second;
        // An `over` heading goes once across all of its columns.
        if (!labels_[first].over.isEmpty() && right_of(last) > 0)
            paint_heading(painter, QRect(table_.x_of(first), 0, right_of(last) - table_.x_of(first), over_height_),
                          labels_[first].over, table_);
        for (int section = first; section <= last; ++section)
            if (right_of(section) > 0 && table_.x_of(section) < width)
                paint_section(painter, section, table_.x_of(section));
        first = last + 1;
    }
    const int end = table_.length() - table_.across_offset_;
    paint_heading(painter, QRect(end, 0, std::max(width - end, 0) + 1, height_), {}, table_);

    if (hold_ == Hold::moving) {
        painter.setOpacity(0.6);
        paint_section(painter, held_, table_.x_of(held_) + pointer_at_ - pressed_at_);
        painter.setOpacity(1);
        const int target = target_at(held_, pointer_at_);
        const int edge = target < held_ ? table_.x_of(target) : right_of(target);
        painter.fillRect(edge - 1, 0, 2, height_, look::accent);
    }
}

void Headings::paint_section(QPainter& painter, int section, int left) const {
    const Label& label = labels_[section];
    QRect own(left, 0, table_.width_of(section), height_);
    if (!label.over.isEmpty())
        own.setTop(over_height_);
    paint_heading(painter, own, label.text, table_);

    if (label.column == sorted_) {
        const QPointF centre(own.right() - 5.5, own.center().y() + 0.5);
        const qreal tip = descending_ ? 2.5 : -2.5;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(look::accent);
        painter.drawPolygon(
            QPolygonF{centre + QPointF(0, tip), centre - QPointF(3.5, tip), centre + QPointF(3.5, -tip)});
        painter.restore();
    }
}

// As wide a grip on either side of an edge as the style gives headings; the left one of a section is its neighbour's.
int Headings::edge_at(int x) const {
    const int section = table_.section_at(x);
    if (section < 0)
        return -1;
    const int grip = table_.style()->pixelMetric(QStyle::PM_HeaderGripMargin, nullptr, &table_);
    if (x < table_.x_of(section) + grip)
        return section - 1;
    return x > table_.x_of(section) + table_.width_of(section) - grip ? section : -1;
}

// Past the middle of another heading, the held one goes in its place.
int Headings::target_at(int held, int x) const {
    const int under = table_.section_at(std::clamp(x, 0, std::max(table_.length() - table_.across_offset_ - 1, 0)));
    if (under < 0)
        return held;
    const int middle = table_.x_of(under) + table_.width_of(under) / 2;
    if (under < held)
        return x < middle ? under : under + 1;
    if (under > held)
        return x > middle ? under : under - 1;
    return held;
}

int Headings::width_at(int x) const {
    return std::max(held_width_ + x - pressed_at_, narrowest);
}

Qt::CursorShape Headings::cursor_at(int x) const {
    return hold_ == Hold::edge || (hold_ == Hold::nothing && edge_at(x) >= 0) ? Qt::SplitHCursor : Qt::ArrowCursor;
}

void Headings::press(int x) {
    pressed_at_ = pointer_at_ = x;
    if (const int edge = edge_at(x); edge >= 0) {
        hold_ = Hold::edge;
        held_ = edge;
        held_width_ = table_.width_of(edge);
    } else if (const int section = table_.section_at(x); section >= 0) {
        hold_ = Hold::section;
        held_ = section;
    }
}

void Headings::drag(int x) {
    pointer_at_ = x;
    switch (hold_) {
    case Hold::edge: table_.resize_section(held_, width_at(x)); break;
    case Hold::section:
        if (std::abs(x - pressed_at_) < QApplication::startDragDistance())
            break;
        hold_ = Hold::moving;
        [[fallthrough]];
    case Hold::moving: table_.update(); break;
    case Hold::nothing: break;
    }
}

void Headings::release(int x) {
    const Hold hold = std::exchange(hold_, Hold::nothing);
    const int held = std::exchange(held_, -1);
    switch (hold) {
    case Hold::edge:
        // The columns may have been fitted again on the way, when a bar came or went.
        if (const int width = width_at(x); width != held_width_) {
            table_.resize_section(held, width);
            on_resized(held);
        }
        break;
    case Hold::section:
        if (table_.section_at(x) == held)
            on_clicked(held);
        break;
    case Hold::moving:
        table_.update();
        if (const int target = target_at(held, x); target != held)
            on_reordered(held, target);
        break;
    case Hold::nothing: break;
    }
}
