#include "platform/views/grid/table.h"

#include "platform/runtime/kept.h"
#include "platform/runtime/look.h"
#include "platform/views/cell_style.h"
#include "platform/views/editors/editor.h"
#include "platform/views/grid/headings.h"
#include "platform/views/grid/hint.h"
#include "platform/views/measure.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>
#include <numeric>

namespace {

constexpr QColor editable_tint{255, 253, 238};
constexpr QColor cell_line{226, 232, 240};

// What a grid keeps as pictures on their grounds.
const kept::Kind grid_tick("grid tick"), grid_text("grid text"), grid_number("grid number");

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

// The editors are its children, so they are cut off where the cells end.
class GridTable::Cells final : public QWidget {
public:
    explicit Cells(GridTable& table) : QWidget(&table), table_(table) {
        // What the cells leave uncovered is filled with them.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        bool painted = false;
        table_.painting([&] {
            table_.paint_cells(painter, event->rect());
            painted = true;
        });
        if (!painted)
            painter.fillRect(event->rect(), palette().base());
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip)
            return table_.show_tip(*static_cast<QHelpEvent*>(event));
        return QWidget::event(event);
    }

private:
    GridTable& table_;
};

QFont bold(QFont font) {
    font.setBold(true);
    return font;
}

// A list keeps room for five rows, enough to work in, and asks for no more: beside a form, the form has the room that
// it needs first, and the list takes what is left, as it grows. Where the page is too short for that, the panes that
// hold it have it keep fewer.
constexpr int kept_lines = 5;

GridTable::GridTable(DataWindow& host, QScrollBar& across, QWidget* parent)
    : QWidget(parent), painting([](const auto&) {}), host_(host), across_(across), cells_(new Cells(*this)),
      headings_(*this), line_height_(::line_height(this)), rows_kept_(kept_lines) {
    setFocusPolicy(Qt::ClickFocus);
    // For the pointer over the headings' edges.
    setMouseTracking(true);
    connect(&across_, &QScrollBar::valueChanged, this, [this](int offset) {
        across_offset_ = column_start_towards(offset);
        cells_->update();
        update(0, 0, width(), cells_->y());
        moved();
    });
}

void GridTable::read_columns() {
    places_ = shown_columns(host_.definition());
    widths_.resize(places_.size(), 100);
    starts_.resize(places_.size() + 1);
    std::partial_sum(widths_.begin(), widths_.end(), starts_.begin() + 1);
    const int height = headings_.height();
    headings_.read_labels();
    if (headings_.height() != height)
        updateGeometry();
    arrange();
}

void GridTable::read_lines() {
    const int held = rows_held();
    lines_ = Lines(host_);
    // A pane that squeezes it lets it keep no more than it holds.
    if (rows_held() != held)
        updateGeometry();
    arrange();
}

void GridTable::set_widths(const std::vector<int>& widths) {
    if (widths == widths_)
        return;
    widths_ = widths;
    std::partial_sum(widths_.begin(), widths_.end(), starts_.begin() + 1);
    arrange();
}

void GridTable::set_least_length(int length) {
    if (std::exchange(least_length_, length) != length)
        updateGeometry();
}

void GridTable::resize_section(int section, int width) {
    std::vector<int> widths = widths_;
    widths[section] = width;
    set_widths(widths);
}

void GridTable::read_selection() {
    selected_.clear();
    for (DataRow row : host_.selected_rows())
        selected_.push_back(row.number());
    cells_->update();
    update(0, cells_->y(), cells_->x(), cells_->height());
}

int GridTable::section_of(const QString& name) const {
    for (int section = 0; section < section_count(); ++section)
        if (column(section).name == name)
            return section;
    return -1;
}

int GridTable::section_at(int x) const {
    x += across_offset_;
    if (x < 0 || x >= length())
        return -1;
    return static_cast<int>(std::ranges::upper_bound(starts_, x) - starts_.begin()) - 1;
}

int GridTable::first_section_from(int x) const {
    const auto after = std::ranges::upper_bound(starts_, x + across_offset_);
    return std::clamp(static_cast<int>(after - starts_.begin()) - 1, 0, section_count());
}

int GridTable::line_at(int y) const {
    const int line = y < 0 ? -1 : top_ + y / line_height_;
    return line < lines_.count() ? line : -1;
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
    return {x_of(section), y_of(line), widths_[section], line_height_};
}

QRect GridTable::caption_rect(int top, int height) const {
    int section = 0;
    while (section < section_count() && !column(section).total.isEmpty())
        ++section;
    QRect rect(section < section_count() ? x_of(section) : 0, top, 0, height);
    for (; section < section_count() && column(section).total.isEmpty(); ++section)
        rect.setWidth(rect.width() + widths_[section]);
    return rect;
}

int GridTable::reach_of_total(int section) const {
    while (section > 0 && column(section - 1).total.isEmpty())
        --section;
    return section;
}

void GridTable::set_cursor_section(int section) {
    if (std::exchange(cursor_section_, section) != section)
        cells_->update();
}

int GridTable::gutter_width() const {
    const auto digits = std::max<qsizetype>(QString::number(lines_.count()).size(), 3);
    if (digits != gutter_.digits)
        gutter_ = {digits, fontMetrics().horizontalAdvance(QString(digits, u'0')) + 14};
    return gutter_.width;
}

// Sideways the cells move by whole columns, so that none is ever partly under the row numbers with its first letters
// missing: to the next column's start in the direction of the bar's move. The bar ends at the first start from which
// the last column is in view.
int GridTable::column_start_towards(int offset) {
    const bool rightwards = offset > std::exchange(across_value_, offset);
    const auto after = std::ranges::lower_bound(starts_, offset);
    if (after != starts_.end() && (*after == offset || rightwards))
        return *after;
    return after == starts_.begin() ? 0 : *std::prev(after);
}

// The bar down the side scrolls by whole lines, and is there only while some are out of view.
void GridTable::arrange() {
    const int top = headings_.height(), left = gutter_width();
    const int room = std::max(height() - top, 0);
    const int fitting = room / line_height_;
    const int most = std::max(lines_.count() - fitting, 0);
    // The row that the cursor is on stays in sight as the list gives up room, as a list above a form that is being
    // filled does, and as it comes back from none, folded while the form was worked in: the operator still sees which
    // record the form is about.
    const int current = lines_.line_of(host_.current_row());
    const int was_fitting = cells_->height() / line_height_;
    const bool current_shown = was_fitting > 0 ? current >= top_ && current < top_ + was_fitting : cursor_in_sight_;
    if (most > 0 && !down_) {
        down_ = new QScrollBar(Qt::Vertical, this);
        down_->setSingleStep(1);
        connect(down_, &QScrollBar::valueChanged, this, [this](int line) {
            top_ = line;
            cells_->update();
            update(0, cells_->y(), cells_->x(), cells_->height());
            moved();
        });
    }
    int bar = 0;
    if (down_) {
        down_->setRange(0, most);
        down_->setPageStep(std::max(fitting, 1));
        if (most > 0) {
            bar = down_->sizeHint().width();
            down_->setGeometry(width() - bar, 0, bar, height());
        }
        down_->setVisible(most > 0);
    }
    top_ = std::min(top_, most);
    if (current_shown && fitting > 0 && current >= top_ + fitting)
        top_ = std::min(current - fitting + 1, most);
    if (fitting > 0)
        cursor_in_sight_ = current >= top_ && current < top_ + fitting;
    else
        cursor_in_sight_ = current_shown;
    if (down_ && down_->value() != top_)
        down_->setValue(top_);
    cells_->setGeometry(left, top, std::max(width() - left - bar, 0), room);

    const int beyond = length() > cells_->width() ? *std::ranges::lower_bound(starts_, length() - cells_->width()) : 0;
    across_.setRange(0, beyond);
    across_.setPageStep(cells_->width());
    across_.setSingleStep(40);
    // Shown or hidden once the layout that placed this has ended: showing it lays out the windows around it at once,
    // and that layout would then go on with the places that it had worked out before, the bar's and those of what
    // follows this in it.
    if (across_.isHidden() == (beyond > 0))
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    update();
    cells_->update();
    moved();
}

void GridTable::moved() {
    if (on_moved)
        on_moved();
}

void GridTable::set_top(int line) {
    if (down_ && down_->isVisible())
        down_->setValue(line);
}

void GridTable::scroll_to_top() {
    set_top(0);
}

void GridTable::scroll_to(int line, int section) {
    if (line < 0 || section_count() == 0 || !isVisible())
        return;
    const int fitting = std::max(cells_->height() / line_height_, 1);
    // A row that the operator clicks on, more than half of it in sight, stands where he clicked it though the foot of
    // the list cuts it: scrolled into sight whole, it would put the next row under the pointer for his next click.
    const bool clicked = QApplication::mouseButtons() != Qt::NoButton;
    const auto reveal = [&](int shown) {
        if (clicked && shown >= top_ && (shown - top_) * line_height_ + line_height_ / 2 < cells_->height())
            return;
        if (shown < top_)
            set_top(shown);
        else if (shown >= top_ + fitting)
            set_top(shown - fitting + 1);
    };
    // The headers above a row come into view with it.
    int first = line;
    while (first > 0 && lines_[first - 1].kind == Line::Kind::header)
        --first;
    reveal(first);
    reveal(line);
    if (section >= 0)
        scroll_across_to(section);
}

void GridTable::scroll_across_to(int section) {
    const int start = starts_[section], room = cells_->width();
    if (start < across_offset_ || widths_[section] > room)
        across_.setValue(start);
    else if (start + widths_[section] > across_offset_ + room)
        across_.setValue(*std::ranges::lower_bound(starts_, start + widths_[section] - room));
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

void GridTable::paint_cells(QPainter& painter, const QRect& region) const {
    const int first = top_ + std::max(region.top(), 0) / line_height_;
    const int last = std::min(top_ + region.bottom() / line_height_, lines_.count() - 1);
    for (int line = first; line <= last; ++line) {
        for (int section = first_section_from(region.left()); section < section_count(); ++section) {
            const QRect rect = rect_of(line, section);
            if (rect.left() > region.right())
                break;
            paint_cell(painter, rect, line, section);
        }
    }
    const int right = length() - across_offset_, bottom = y_of(lines_.count());
    const QBrush base = palette().base();
    if (right < cells_->width())
        painter.fillRect(QRect(right, 0, cells_->width() - right, std::min(bottom, cells_->height())), base);
    if (bottom < cells_->height())
        painter.fillRect(QRect(0, bottom, cells_->width(), cells_->height() - bottom), base);

    // A list without rows says how to get some, in the middle of its room.
    const bool empty = host_.row_count() == 0;
    const QString hint = empty ? empty_hint(host_) : QString();

    // Where no cell is typed in, in the list or on its row, the row that the keyboard is on is framed as Qt's style
    // frames the item of a view that has the keyboard, so that the operator sees where it is. A list without rows, with
    // or without a hint, shows the keyboard as a field that has it does, by a thin frame round its room: a frame over
    // its first line reads as a blank row, and the item's frame, filled, tints what it frames.
    const int current = lines_.line_of(host_.current_row());
    const bool typed_in = !host_.is_read_only() && cursor_section_ >= 0 &&
                          host_.is_editable(host_.current(), column(cursor_section_).name);
    const bool on_row = current >= first && current <= last && !typed_in;
    if (on_row && hasFocus() && section_count() > 0) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.state |= QStyle::State_KeyboardFocusChange;
        option.rect = QRect(QPoint(x_of(0), y_of(current)), QPoint(right - 1, y_of(current) + line_height_ - 2));
        option.backgroundColor = background_of(lines_[current]);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, cells_);
    } else if (empty && hasFocus() && section_count() > 0) {
        QStyleOptionFrame option;
        option.initFrom(this);
        option.rect = cells_->rect();
        option.lineWidth = 1;
        style()->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter, cells_);
    }
    if (!hint.isEmpty()) {
        painter.setFont(font());
        painter.setPen(look::faint_text.darker(115));
        painter.drawText(cells_->rect().adjusted(padding, 0, -padding, 0), Qt::AlignCenter | Qt::TextWordWrap, hint);
    }
    if (!host_.definition().groups.empty() && section_count() > 0)
        paint_group_texts(painter);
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
    const QRect ground = row ? inner : rect.adjusted(0, 0, 0, -1);
    painter.fillRect(rect, cell_line);
    painter.fillRect(ground, background);
    // An editable cell of a selected row has a tint within its ground.
    const bool tinted = editable && selected && !def.check;
    if (tinted)
        painter.fillRect(inner.adjusted(1, 2, -1, -2), editable_tint);

    painter.setBrush(Qt::NoBrush);
    if (style.visible) {
        const auto paint_border = [&](QPainter& on) {
            if (!style.border)
                return;
            const QPen pen = on.pen();
            on.setPen(look::faint_text);
            on.drawRect(inner.adjusted(1, 1, -2, -2));
            on.setPen(pen);
        };
        const QRect room = inner.adjusted(padding, 0, 1 - padding, 0);
        QString text;
        int width = 0;
        // What the cell shows beyond its ground, its size and the painter's font and pen.
        std::optional<kept::Look> kept_as;
        std::function<void(QPainter&)> paint;
        if (row && def.check) {
            const bool ticked = is_ticked(def, host_.value_at(line.first_row, places_[section]));
            painter.setPen(look::text);
            kept_as = kept::Look(grid_tick, {ticked, editable, style.border});
            paint = [&, ticked](QPainter& on) { paint_border(on), paint_tick(on, inner, ticked, editable); };
        } else {
            painter.setPen(style.colour.isValid() ? style.colour : look::text);
            painter.setFont(style.bold ? bold(font()) : font());
            text = text_at(index, section);
            if (!text.isEmpty())
                width = measured_text(painter, text, section, room.width());
            if (!text.isEmpty() || style.border) {
                kept_as = kept::Look(grid_text, {style.alignment, style.border}, {text});
                paint = [&](QPainter& on) { paint_border(on), paint_text(on, room, text, width, style.alignment); };
            }
        }
        // A cell's text or tick is kept as a picture on its ground, as laying down its letters is most of painting
        // it, and a grid paints every cell in sight again each time it is opened, scrolled or refreshed: the 299 cells
        // in sight of 生日提醒 take 14.4 M instructions painted in place, 16.4 M painted and kept, and 4.3 M laid down
        // from kept pictures (`window_open` in docs/speed.md). A single letter is never cut short, so one wider than
        // the room reaches past the cell, and is painted in place, as is a tinted cell.
        const bool spills = width > room.width() && text.size() < 2;
        if (paint && (tinted || spills))
            paint(painter);
        else if (paint)
            kept::paint(painter, ground, background, std::move(*kept_as), paint);
    }
    if (section == cursor_section_ && row && line.first_row == host_.current_row() && hasFocus() &&
        !host_.is_read_only()) {
        painter.setPen(look::accent);
        painter.drawRect(inner.adjusted(0, 0, -1, -1));
    }
}

int GridTable::measured_text(const QPainter& painter, QString& text, int section, int room) const {
    if (text.contains(u'\r') || text.contains(u'\n'))
        text.remove(u'\r').replace(u'\n', u' ');
    const int width = advance_of(painter, text);
    if (width > room && column(section).type != Type::text)
        on_clipped(section, width + 2 * padding);
    return width;
}

void GridTable::paint_text(QPainter& painter, const QRect& room, QString text, int width, Qt::Alignment alignment) {
    if (text.isEmpty())
        return;
    if (width > room.width())
        text = painter.fontMetrics().elidedText(text, Qt::ElideRight, room.width());
    painter.drawText(room, static_cast<int>(alignment | Qt::AlignVCenter) | Qt::TextSingleLine | Qt::TextDontClip,
                     text);
}

void GridTable::paint_number(QPainter& painter, const QRect& rect, int index) const {
    const Line line = lines_[index];
    const bool is_row = line.kind == Line::Kind::row;
    const bool current = is_row && line.first_row == host_.current_row();
    const QColor ground = is_row && !is_selected(line.first_row) ? look::window : background_of(line);
    const QRect inner = rect.adjusted(0, 0, -1, -1);
    painter.fillRect(rect, cell_line);
    painter.fillRect(inner, ground);
    if (!is_row)
        return;
    painter.setFont(font());
    painter.setPen(current ? look::accent : look::blend(look::faint_text, look::text, 0.25));
    // Kept as the cells' texts are: the 23 numbers in sight of 生日提醒 take 0.70 M instructions painted in place,
    // 1.13 M painted and kept, and 0.30 M laid down from kept pictures.
    kept::paint(painter, inner, ground, {grid_number, {current, line.first_row}}, [&](QPainter& on) {
        if (current)
            on.fillRect(rect.x(), rect.y(), 3, rect.height() - 1, look::accent);
        on.drawText(rect.adjusted(0, 0, -padding, -1), Qt::AlignRight | Qt::AlignVCenter,
                    QString::number(line.first_row));
    });
}

void GridTable::paint_group_texts(QPainter& painter) const {
    painter.setFont(bold(font()));
    for (int index = top_; index < lines_.count(); ++index) {
        const int top = y_of(index), height = line_height_ - 1;
        if (top > cells_->height())
            break;
        const Line line = lines_[index];
        if (line.kind == Line::Kind::row)
            continue;
        const bool header = line.kind == Line::Kind::header;
        const QRect across(x_of(0), top, length(), height);
        const QRect room =
            (header ? across : caption_rect(top, height)).adjusted(padding + 14 * (line.level - 1), 0, 0, 0);
        painter.setPen(header ? look::accent : look::text);
        painter.drawText(room, Qt::AlignVCenter | Qt::TextSingleLine,
                         painter.fontMetrics().elidedText(group_text(host_, line), Qt::ElideRight, room.width()));
    }
}

// The corner, the headings and the row numbers: what lies around the cells.
void GridTable::paintEvent(QPaintEvent* event) {
    painting([&] {
        QPainter painter(this);
        const QRect cells = cells_->geometry(), region = event->rect();
        painter.fillRect(0, 0, cells.x(), cells.y(), look::line);
        painter.fillRect(0, 0, cells.x() - 1, cells.y() - 1, look::heading);

        const QRect headings(cells.x(), 0, cells.width(), cells.y());
        if (headings.intersects(region)) {
            painter.save();
            painter.setClipRect(headings);
            painter.translate(headings.topLeft());
            headings_.paint(painter, headings.width());
            painter.restore();
        }

        const QRect gutter(0, cells.y(), cells.x(), cells.height());
        if (!gutter.intersects(region))
            return;
        painter.setClipRect(gutter);
        const int last = std::min(top_ + (cells.height() - 1) / line_height_, lines_.count() - 1);
        for (int line = top_; line <= last; ++line)
            paint_number(painter, QRect(0, cells.y() + y_of(line), cells.x(), line_height_), line);
        if (const int bottom = cells.y() + y_of(last + 1); bottom < height())
            painter.fillRect(0, bottom, cells.x(), height() - bottom, palette().window());
    });
}

void GridTable::resizeEvent(QResizeEvent*) {
    arrange();
}

bool GridTable::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest && across_.isHidden() == (across_.maximum() > 0))
        across_.setVisible(across_.maximum() > 0);
    return QWidget::event(event);
}

void GridTable::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        line_height_ = ::line_height(this);
        gutter_ = {};
        headings_.forget_widths();
        headings_.read_labels();
        updateGeometry();
        arrange();
    }
    QWidget::changeEvent(event);
}

void GridTable::wheelEvent(QWheelEvent* event) {
    const QPoint delta = event->angleDelta();
    QScrollBar* bar = std::abs(delta.x()) > std::abs(delta.y()) ? &across_ : down_;
    if (bar && bar->isVisible())
        QApplication::sendEvent(bar, event);
    else
        event->ignore();
}

void GridTable::mousePressEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    if (event->button() == Qt::LeftButton && point.y() < cells_->y() && point.x() >= cells_->x())
        headings_.press(point.x() - cells_->x());
}

void GridTable::mouseMoveEvent(QMouseEvent* event) {
    const QPoint point = event->position().toPoint();
    const int x = point.x() - cells_->x();
    if (headings_.holds())
        headings_.drag(x);
    const bool over = headings_.holds() || (point.y() < cells_->y() && x >= 0);
    const Qt::CursorShape shape = over ? headings_.cursor_at(x) : Qt::ArrowCursor;
    if (cursor().shape() != shape)
        shape == Qt::ArrowCursor ? unsetCursor() : setCursor(shape);
}

void GridTable::mouseReleaseEvent(QMouseEvent* event) {
    if (headings_.holds())
        headings_.release(event->position().toPoint().x() - cells_->x());
}

void GridTable::leaveEvent(QEvent*) {
    if (!headings_.holds())
        unsetCursor();
}

void GridTable::focusInEvent(QFocusEvent*) {
    cells_->update();
}

void GridTable::focusOutEvent(QFocusEvent*) {
    cells_->update();
}

// A text that is cut short shows whole under the pointer.
bool GridTable::show_tip(const QHelpEvent& help) const {
    const int line = line_at(help.pos().y()), section = section_at(help.pos().x());
    QString text;
    if (line >= 0 && section >= 0)
        painting([&] { text = text_at(line, section); });
    const bool cut = !text.isEmpty() && fontMetrics().horizontalAdvance(text) > widths_[section] - 2 * padding;
    QToolTip::showText(help.globalPos(), cut ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : QString(),
                       cells_);
    return true;
}

// Across, it would have the room of all its columns whole, with its row numbers and the bar down the side, and no less
// than a few columns' room; it can do with less, and scrolls across then. The bar counts wherever it holds more than a
// row, which it may show as it is given less room down, so that what it asks across stays as it is made lower or
// higher, and a divider beside it with it.
QSize GridTable::sizeHint() const {
    const int bar = lines_.count() > 1 ? across_.sizeHint().height() : 0;
    return {std::max(gutter_width() + least_length_ + bar, 360),
            headings_.height() + (asking_no_more_ ? rows_kept_ : kept_lines) * line_height_};
}

QSize GridTable::minimumSizeHint() const {
    return {120, headings_.height() + rows_kept_ * line_height_};
}

int GridTable::least_rows() const {
    return kept_lines;
}

int GridTable::rows_held() const {
    return std::min<int>(lines_.count(), kept_lines);
}

void GridTable::keep_rows(int rows, bool asking_no_more) {
    const bool asked_before = std::exchange(asking_no_more_, asking_no_more);
    if (std::exchange(rows_kept_, std::clamp(rows, 1, kept_lines)) != rows_kept_ || asked_before != asking_no_more)
        updateGeometry();
}

QVariant GridTable::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query != Qt::ImCursorRectangle)
        return QWidget::inputMethodQuery(query);
    // Where the cursor stands: on its cell, or across its row, or where the first row comes in a list that has none.
    // That is what a window that scrolls down as a whole brings into sight as the list takes the keyboard, not all
    // of the list, which would scroll it down past what is above.
    const int line = std::max(lines_.line_of(host_.current_row()), 0);
    const QRect across(0, y_of(line), cells_->width(), line_height_);
    return (cursor_section_ >= 0 && lines_.count() > 0 ? rect_of(line, cursor_section_) : across)
        .translated(cells_->pos());
}
