#include "platform/views/grid/headings.h"

#include "platform/runtime/look.h"
#include "platform/views/grid/table.h"
#include "platform/views/measure.h"

#include <QPainter>
#include <QScopedValueRollback>

namespace {

void paint_heading(QPainter& painter, const QRect& rect, const QString& text) {
    const QRect inner = rect.adjusted(0, 0, -1, -1);
    painter.fillRect(rect, look::line);
    painter.fillRect(inner, look::heading);
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = painter.fontMetrics().elidedText(line, Qt::ElideRight, inner.width() - 2);
    painter.setPen(look::text);
    draw_line(painter, inner, Qt::AlignCenter, lines.join(u'\n'), true);
}

} // namespace

Headings::Headings(GridTable* table) : QHeaderView(Qt::Horizontal, table) {
    setSectionsClickable(true);
    setSectionsMovable(true);
    setMinimumSectionSize(16);
    connect(this, &QHeaderView::sectionResized, this, [this](int section) {
        if (dragging_)
            resized_ = section;
        viewport()->update();
    });
    connect(this, &QHeaderView::sectionMoved, this, [this](int, int from, int to) { moved_ = {from, to}; });
}

void Headings::read_labels() {
    const auto* table = static_cast<const GridTable*>(parentWidget());
    const int line = fontMetrics().height();
    labels_.clear();
    height_ = line + 8;
    over_height_ = 0;
    for (int section = 0; section < table->section_count(); ++section) {
        const ColumnDef& column = table->column(section);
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
    const Label& label = labels_[section];
    if (label.width < 0) {
        const auto width_of = [this](const QString& text) { return measured(*this, text).width() + 20; };
        label.width = width_of(label.text);
        // An empty one asks for no more than the label itself.
        label.over_width = label.over.isEmpty() ? 0 : width_of(label.over);
    }
    const auto [first, last] = span_of(section);
    return std::max(label.width, label.over_width / (last - first + 1));
}

void Headings::show_sort(const QString& column, bool descending) {
    sorted_ = column;
    descending_ = descending;
    viewport()->update();
}

void Headings::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    const int end = length() - offset();
    QPainter painter(viewport());
    paint_heading(painter, QRect(end, 0, std::max(width() - end, 0) + 1, height()), {});
}

void Headings::paintSection(QPainter* painter, const QRect& rect, int section) const {
    if (section >= std::ssize(labels_))
        return;
    const Label& label = labels_[section];
    painter->save();
    painter->setClipRect(rect);
    painter->setFont(font());
    QRect own = rect;
    if (!label.over.isEmpty()) {
        const auto [first, last] = span_of(section);
        const int left = rect.left() + sectionPosition(first) - sectionPosition(section);
        const int width = sectionPosition(last) + sectionSize(last) - sectionPosition(first);
        paint_heading(*painter, QRect(left, rect.top(), width, over_height_), label.over);
        own.setTop(rect.top() + over_height_);
    }
    paint_heading(*painter, own, label.text);

    if (label.column == sorted_) {
        const QPointF centre(own.right() - 5.5, own.center().y() + 0.5);
        const qreal tip = descending_ ? 2.5 : -2.5;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(look::accent);
        painter->drawPolygon(
            QPolygonF{centre + QPointF(0, tip), centre - QPointF(3.5, tip), centre + QPointF(3.5, -tip)});
    }
    painter->restore();
}

void Headings::mouseMoveEvent(QMouseEvent* event) {
    const QScopedValueRollback dragging(dragging_, true);
    QHeaderView::mouseMoveEvent(event);
}

void Headings::mouseReleaseEvent(QMouseEvent* event) {
    moved_.reset();
    QHeaderView::mouseReleaseEvent(event);
    if (const int section = std::exchange(resized_, -1); section >= 0)
        on_resized(section);
    // The order is kept in the definition alone, so the sections go back to theirs.
    if (const auto moved = moved_) {
        moveSection(moved->second, moved->first);
        on_reordered(moved->first, moved->second);
    }
}

void Headings::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        for (const Label& label : labels_)
            label.width = label.over_width = -1;
    QHeaderView::changeEvent(event);
}
