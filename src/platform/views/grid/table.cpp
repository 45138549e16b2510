#include "platform/views/grid/table.h"

#include "platform/runtime/look.h"
#include "platform/views/cell_style.h"
#include "platform/views/editors/editor.h"
#include "platform/views/grid/headings.h"
#include "platform/views/grid/hint.h"

#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolTip>

namespace {

constexpr QColor editable_tint{255, 253, 238};
constexpr QColor cell_line{226, 232, 240};

class CellDelegate final : public QStyledItemDelegate {
public:
    explicit CellDelegate(GridTable* table) : QStyledItemDelegate(table), table_(table) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        table_->paint_cell(*painter, option.rect, index.row(), index.column());
    }

private:
    GridTable* table_;
};

// The row numbers, as wide as the highest needs.
class Gutter final : public QHeaderView {
public:
    explicit Gutter(GridTable* table) : QHeaderView(Qt::Vertical, table), table_(table) {
        setSectionResizeMode(Fixed);
        setMinimumSectionSize(1);
        setDefaultSectionSize(line_height(table));
    }

    // Layouts ask for it many times over, and it changes only with the number of digits.
    QSize sizeHint() const override {
        const auto digits = std::max<qsizetype>(QString::number(count()).size(), 3);
        if (digits != measured_.digits)
            measured_ = {digits, fontMetrics().horizontalAdvance(QString(digits, u'0')) + 14};
        return {measured_.width, 0};
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int line) const override {
        table_->painting([&] { table_->paint_number(*painter, rect, line); });
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::FontChange)
            measured_ = {};
        QHeaderView::changeEvent(event);
    }

private:
    GridTable* table_;
    struct Measured {
        qsizetype digits = 0;
        int width = 0;
    };
    mutable Measured measured_;
};

// Covers the button that Qt has where the headings meet the row numbers.
class Corner final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), look::line);
        painter.fillRect(rect().adjusted(0, 0, -1, -1), look::heading);
    }
};

void paint_tick(QPainter& painter, const QRect& cell, bool ticked, bool editable) {
    const QRectF box(cell.center().x() - 5.5, cell.center().y() - 5.5, 13, 13);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool filled = ticked && editable;
    painter.setPen(filled ? look::accent : look::blend(look::faint_text, look::line, editable ? 0 : 0.6));
    painter.setBrush(filled ? look::accent : editable ? QColor(Qt::white) : QColor(Qt::transparent));
    painter.drawRoundedRect(box, 2, 2);
    if (ticked) {
        painter.setPen(QPen(filled ? QColor(Qt::white) : look::accent, 1.8, Qt::SolidLine, Qt::RoundCap));
        const QPointF corner = box.topLeft();
        painter.drawPolyline(QPolygonF{corner + QPointF(3, 7), corner + QPointF(5.5, 9.5), corner + QPointF(10, 3.5)});
    }
    painter.restore();
}

} // namespace

// Tells Qt how many cells there are. It grows and shrinks at its end, so the view keeps its place and its widths.
class GridTable::Model final : public QAbstractTableModel {
public:
    explicit Model(GridTable* table) : QAbstractTableModel(table), table_(table) {}

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : lines_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : sections_; }

    QVariant data(const QModelIndex& index, int role) const override {
        QVariant text;
        if (role == Qt::DisplayRole)
            table_->painting([&] { text = table_->text_at(index.row(), index.column()); });
        return text;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        QVariant text;
        if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section < table_->section_count())
            table_->painting([&] { text = table_->column(section).label; });
        return text;
    }

    void set_lines(int count) {
        if (count > lines_) {
            beginInsertRows({}, lines_, count - 1);
            lines_ = count;
            endInsertRows();
        } else if (count < lines_) {
            beginRemoveRows({}, count, lines_ - 1);
            lines_ = count;
            endRemoveRows();
        }
    }

    void set_sections(int count) {
        if (count > sections_) {
            beginInsertColumns({}, sections_, count - 1);
            sections_ = count;
            endInsertColumns();
        } else if (count < sections_) {
            beginRemoveColumns({}, count, sections_ - 1);
            sections_ = count;
            endRemoveColumns();
        }
    }

private:
    GridTable* table_;
    int lines_ = 0, sections_ = 0;
};

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

GridTable::GridTable(DataWindow& host, QWidget* parent)
    : QTableView(parent), painting([](const auto&) {}), host_(host), model_(new Model(this)),
      headings_(new Headings(this)), corner_(new Corner(this)) {
    setHorizontalHeader(headings_);
    setVerticalHeader(new Gutter(this));
    setModel(model_);
    setItemDelegate(new CellDelegate(this));
    setFrameShape(NoFrame);
    setShowGrid(false);
    setCornerButtonEnabled(false);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setAutoScroll(false);
    setFocusPolicy(Qt::ClickFocus);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Qt's own fit of a column would go through the delegate, which knows no sizes.
    disconnect(headings_, &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
}

void GridTable::read_columns() {
    places_ = shown_columns(host_.definition());
    model_->set_sections(section_count());
    headings_->read_labels();
    updateGeometries();
}

void GridTable::read_lines() {
    lines_ = Lines(host_);
    model_->set_lines(lines_.count());
    updateGeometries();
}

// The view's own follow-up of each resized section comes after the next painting, and would have the cells painted a
// second time; so it is done here, once for them all.
void GridTable::set_widths(const std::vector<int>& widths) {
    bool changed = false;
    {
        const QSignalBlocker quiet(headings_);
        for (int section = 0; section < section_count(); ++section) {
            if (columnWidth(section) != widths[section]) {
                setColumnWidth(section, widths[section]);
                changed = true;
            }
        }
    }
    if (!changed)
        return;
    headings_->viewport()->update();
    updateGeometries();
    viewport()->update();
}

void GridTable::read_selection() {
    selected_.clear();
    for (DataRow row : host_.selected_rows())
        selected_.push_back(row.number());
    viewport()->update();
    verticalHeader()->viewport()->update();
    headings_->viewport()->update();
}

int GridTable::section_of(const QString& name) const {
    for (int section = 0; section < section_count(); ++section)
        if (column(section).name == name)
            return section;
    return -1;
}

DataRow GridTable::row_on(int line) const {
    if (line < 0 || line >= lines_.count() || lines_[line].kind != Line::Kind::row)
        return {};
    return host_.row(lines_[line].first_row);
}

QString GridTable::text_at(int index, int section) const {
    const Line line = lines_[index];
    const int place = places_[section];
    if (line.kind != Line::Kind::row)
        return line.kind == Line::Kind::trailer ? total_text(host_, place, line.scope()) : QString();
    const bool follows_row = index > 0 && lines_[index - 1].kind == Line::Kind::row;
    if (follows_row && is_repeat(host_, line.first_row, place))
        return {};
    return host_.shown_at(line.first_row, place);
}

QRect GridTable::rect_of(int line, int section) const {
    return {columnViewportPosition(section), rowViewportPosition(line), columnWidth(section), rowHeight(line)};
}

QRect GridTable::caption_rect(int top, int height) const {
    int section = 0;
    while (section < section_count() && !column(section).total.isEmpty())
        ++section;
    QRect rect(section < section_count() ? columnViewportPosition(section) : 0, top, 0, height);
    for (; section < section_count() && column(section).total.isEmpty(); ++section)
        rect.setWidth(rect.width() + columnWidth(section));
    return rect;
}

void GridTable::set_cursor_section(int section) {
    cursor_section_ = section;
    viewport()->update();
}

void GridTable::scroll_to(int line, int section) {
    if (line < 0 || section_count() == 0 || !isVisible())
        return;
    // The headers above a row come into view with it.
    int top = line;
    while (top > 0 && lines_[top - 1].kind == Line::Kind::header)
        --top;
    const int across = horizontalScrollBar()->value();
    scrollTo(model_->index(top, std::max(section, 0)));
    scrollTo(model_->index(line, std::max(section, 0)));
    if (section < 0)
        horizontalScrollBar()->setValue(across);
}

bool GridTable::is_selected(int row) const {
    return std::ranges::binary_search(selected_, row);
}

QColor GridTable::background_of(const Line& line) const {
    if (line.kind == Line::Kind::header)
        return look::blend(look::heading, Qt::white, line.level > 1 ? 0.5 : 0.2);
    if (line.kind == Line::Kind::trailer)
        return look::read_only;
    if (is_selected(line.first_row))
        return look::selection;
    return line.first_row % 2 ? QColor(Qt::white) : look::stripe;
}

void GridTable::paint_cell(QPainter& painter, const QRect& rect, int index, int section) const {
    const Line line = lines_[index];
    const ColumnDef& def = column(section);
    const DataRow row = row_on(index);
    const CellStyle style = row ? cell_style(host_, def, row) : CellStyle{.bold = true, .alignment = alignment_of(def)};
    const bool editable = row && !host_.is_read_only() && host_.is_editable(row, def.name);
    const bool selected = row && is_selected(line.first_row);
    const QRect inner = rect.adjusted(0, 0, -1, -1);

    QColor background = background_of(line);
    if (style.background.isValid())
        background = selected ? look::blend(style.background, look::selection, 0.65) : style.background;
    else if (editable && !selected)
        background = editable_tint;
    painter.fillRect(rect, cell_line);
    painter.fillRect(row ? inner : rect.adjusted(0, 0, 0, -1), background);
    if (editable && selected && !def.check)
        painter.fillRect(inner.adjusted(1, 2, -1, -2), editable_tint);

    painter.setBrush(Qt::NoBrush);
    if (style.visible) {
        if (style.border) {
            painter.setPen(look::faint_text);
            painter.drawRect(inner.adjusted(1, 1, -2, -2));
        }
        if (row && def.check) {
            paint_tick(painter, inner, is_ticked(def, host_.value_at(line.first_row, places_[section])), editable);
        } else {
            painter.setPen(style.colour.isValid() ? style.colour : look::text);
            painter.setFont(style.bold ? bold(font()) : font());
            paint_text(painter, inner, text_at(index, section), section, style.alignment);
        }
    }
    if (section == cursor_section_ && row && line.first_row == host_.current_row() && hasFocus() &&
        !host_.is_read_only()) {
        painter.setPen(look::accent);
        painter.drawRect(inner.adjusted(0, 0, -1, -1));
    }
}

void GridTable::paint_text(QPainter& painter, const QRect& cell, QString text, int section,
                           Qt::Alignment alignment) const {
    if (text.isEmpty())
        return;
    const QRect room = cell.adjusted(padding, 0, 1 - padding, 0);
    text.remove(u'\r').replace(u'\n', u' ');
    const QFontMetrics metrics = painter.fontMetrics();
    if (const int width = metrics.horizontalAdvance(text); width > room.width()) {
        if (column(section).type != Type::text)
            on_clipped(section, width + 2 * padding);
        text = metrics.elidedText(text, Qt::ElideRight, room.width());
    }
    painter.drawText(room, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip,
                     text);
}

void GridTable::paint_number(QPainter& painter, const QRect& rect, int index) const {
    const Line line = lines_[index];
    const bool is_row = line.kind == Line::Kind::row;
    const bool current = is_row && line.first_row == host_.current_row();
    painter.fillRect(rect, cell_line);
    painter.fillRect(rect.adjusted(0, 0, -1, -1),
                     is_row && !is_selected(line.first_row) ? look::window : background_of(line));
    if (current)
        painter.fillRect(rect.x(), rect.y(), 3, rect.height() - 1, look::accent);
    if (is_row) {
        painter.setFont(font());
        painter.setPen(current ? look::accent : look::blend(look::faint_text, look::text, 0.25));
        painter.drawText(rect.adjusted(0, 0, -padding, -1), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(line.first_row));
    }
}

void GridTable::paint_group_texts(QPainter& painter) const {
    painter.setFont(bold(font()));
    for (int index = std::max(rowAt(0), 0); index < lines_.count(); ++index) {
        const int top = rowViewportPosition(index), height = rowHeight(index) - 1;
        if (top > viewport()->height())
            break;
        const Line line = lines_[index];
        if (line.kind == Line::Kind::row)
            continue;
        const bool header = line.kind == Line::Kind::header;
        const QRect across(columnViewportPosition(0), top, horizontalHeader()->length(), height);
        const QRect room =
            (header ? across : caption_rect(top, height)).adjusted(padding + 14 * (line.level - 1), 0, 0, 0);
        painter.setPen(header ? look::accent : look::text);
        painter.drawText(room, Qt::AlignVCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(group_text(host_, line), Qt::ElideRight, room.width()));
    }
}

void GridTable::paintEvent(QPaintEvent* event) {
    painting([&] {
        QTableView::paintEvent(event);
        if (!host_.definition().groups.empty() && section_count() > 0) {
            QPainter painter(viewport());
            paint_group_texts(painter);
        }
        if (host_.row_count() == 0) {
            QPainter painter(viewport());
            painter.setPen(look::faint_text.darker(115));
            painter.drawText(viewport()->rect().adjusted(padding, 0, -padding, 0), Qt::AlignCenter | Qt::TextWordWrap,
                             empty_hint(host_));
        }
    });
}

// A text that is cut short shows whole under the pointer.
bool GridTable::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex cell = indexAt(help->pos());
    const QString text = cell.data().toString();
    const bool cut = cell.isValid() && fontMetrics().horizontalAdvance(text) > columnWidth(cell.column()) - 2 * padding;
    QToolTip::showText(help->globalPos(), cut ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : QString(), this);
    return true;
}

void GridTable::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    if (host_.row_count() == 0) // the hint stays where it is
        viewport()->update();
    if (on_moved)
        on_moved();
}

void GridTable::updateGeometries() {
    QTableView::updateGeometries();
    corner_->resize(viewport()->x(), viewport()->y());
    if (on_moved)
        on_moved();
}

QSize GridTable::sizeHint() const {
    return {360, headings_->sizeHint().height() + 6 * line_height(this)};
}

QSize GridTable::minimumSizeHint() const {
    return {120, headings_->sizeHint().height() + 2 * line_height(this)};
}

QVariant GridTable::inputMethodQuery(Qt::InputMethodQuery query) const {
    const int line = lines_.line_of(host_.current_row());
    if (query == Qt::ImCursorRectangle && line >= 0 && cursor_section_ >= 0)
        return rect_of(line, cursor_section_).translated(viewport()->pos());
    return QWidget::inputMethodQuery(query);
}
