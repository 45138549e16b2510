#include "platform/views/grid/bands.h"

#include "platform/runtime/look.h"
#include "platform/views/cell_style.h"
#include "platform/views/editors/editor.h"
#include "platform/views/grid/table.h"

#include <QPainter>

void TitleBand::read() {
    const DataWindow& host = table_.host();
    const Definition& definition = host.definition();
    title_.clear();
    lines_.clear();
    if (definition.style == Style::report) {
        title_ = host.fill_in(definition.title, host.row(1));
        lines_ = definition.header;
        for (QStringList& line : lines_)
            for (QString& text : line)
                text = host.fill_in(text, host.row(1));
    }
    setFixedHeight(title_height() + static_cast<int>(lines_.size()) * line_height(this) + 1);
    setVisible(!title_.isEmpty() || !lines_.empty());
    update();
}

QFont TitleBand::title_font() const {
    QFont large = bold(font());
    large.setPixelSize(fontInfo().pixelSize() * 3 / 2);
    return large;
}

int TitleBand::title_height() const {
    return title_.isEmpty() ? 0 : QFontMetrics(title_font()).size(0, title_).height() + 12;
}

void TitleBand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(0, height() - 1, width(), 1, look::line);
    painter.setPen(look::text);
    painter.setFont(title_font());
    painter.drawText(QRect(0, 0, width(), title_height()), Qt::AlignCenter, title_);

    painter.setFont(font());
    QRect room(8, title_height(), width() - 16, line_height(this));
    for (const QStringList& line : lines_) {
        for (qsizetype part = 0; part < line.size(); ++part) {
            const bool first = part == 0, last = part == line.size() - 1;
            const int side = first == last ? Qt::AlignHCenter : first ? Qt::AlignLeft : Qt::AlignRight;
            painter.drawText(room, side | Qt::AlignVCenter | Qt::TextSingleLine, line[part]);
        }
        room.translate(0, room.height());
    }
}

void TotalsBand::read() {
    totals_.clear();
    reaches_.clear();
    bool any = false;
    for (int section = 0; section < table_.section_count(); ++section) {
        const ColumnDef& column = table_.column(section);
        const Value total = column.total.isEmpty() ? Value() : table_.host().total(column.name);
        totals_ << (column.total.isEmpty() ? QString() : shown_total(table_.host(), table_.place_of(section), total));
        reaches_.push_back(total.type() == Type::text &&
                           ((column.type == Type::number && alignment_of(column).testFlag(Qt::AlignRight)) ||
                            (column.type == Type::text && !column.check)));
        any |= !column.total.isEmpty();
    }
    setFixedHeight(line_height(this) + 2);
    setVisible(any);
    update();
}

int TotalsBand::width_needed(int section) const {
    const QString text = totals_.value(section);
    return text.isEmpty() ? 0 : QFontMetrics(bold(font())).horizontalAdvance(text) + 2 * GridTable::padding + 2;
}

void TotalsBand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), look::heading);
    painter.fillRect(0, 0, width(), 1, look::line);
    painter.setFont(bold(font()));
    painter.setPen(look::text);

    const QRect cells = table_.cells()->geometry();
    if (const Definition& definition = table_.host().definition(); definition.trailer.isEmpty()) {
        painter.drawText(QRect(0, 1, cells.left(), height() - 1), Qt::AlignCenter, definition.trailer_text());
    } else {
        // Its own label stands under the columns before the first total, against it.
        int before = 0;
        while (before < totals_.size() && totals_[before].isEmpty())
            ++before;
        const int end = cells.left() + (before < totals_.size() ? table_.x_of(before) : cells.width());
        painter.drawText(QRect(0, 1, std::max(end - GridTable::padding, 0), height() - 1),
                         Qt::AlignRight | Qt::AlignVCenter, definition.trailer);
    }
    painter.translate(cells.left(), 0);
    painter.setClipRect(0, 0, cells.width(), height());
    table_.painting([&] {
        for (int section = 0; section < totals_.size(); ++section) {
            const int end = table_.x_of(section) + table_.width_of(section);
            const auto room_from = [&](int first) {
                return QRect(table_.x_of(first) + GridTable::padding, 1,
                             end - table_.x_of(first) - 2 * GridTable::padding, height() - 1);
            };
            QRect room = room_from(section);
            Qt::Alignment along = alignment_of(table_.column(section));
            const int width = painter.fontMetrics().horizontalAdvance(totals_[section]);
            // One that its own column does not hold ends where the column ends; where that is past the cells in
            // sight, at their edge, as far as the columns before it leave it room, so that it reads without
            // scrolling across.
            if (reaches_[section] && width > room.width()) {
                room = room_from(table_.reach_of_total(section));
                room.setRight(
                    std::min(room.right(), std::max(cells.width() - GridTable::padding - 1, room.left() + width - 1)));
                along = Qt::AlignRight;
            }
            const int alignment = static_cast<int>(along | Qt::AlignVCenter);
            painter.drawText(room, alignment,
                             painter.fontMetrics().elidedText(totals_[section], Qt::ElideRight, room.width()));
        }
    });
}
