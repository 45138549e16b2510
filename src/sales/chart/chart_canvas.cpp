#include "sales/chart/chart_canvas.h"

#include "platform/core/text.h"
#include "platform/runtime/actions.h"
#include "platform/runtime/look.h"
#include "property/unit_states.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTextDocument>
#include <QToolTip>

namespace {

constexpr int units_per_pixel = 4;
constexpr int margin = 14;
// Columns are widened to fill the window, and rows lowered if the whole building then fits; but only so far.
constexpr double most_widening = 3.5, most_lowering = 0.7;

int pixels(int measure, int least, int most) {
    return std::clamp(measure / units_per_pixel, least, std::max(least, most));
}

// Counted wide: a stored layout may hold more cells than fit in an int's pixels.
int narrowed(qint64 length) {
    return int(std::clamp<qint64>(length, 0, std::numeric_limits<int>::max()));
}

void set_reach(QScrollBar* bar, qint64 whole, int shown, int step) {
    bar->setRange(0, narrowed(whole - shown));
    bar->setPageStep(shown);
    bar->setSingleStep(step);
}

// A bare thumb: quieter beside the tiles than the style's own bar, and far quicker to paint.
class FlatScrollBar final : public QScrollBar {
    void paintEvent(QPaintEvent*) override {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect thumb = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
        QPainter painter(this);
        painter.fillRect(rect(), look::stripe);
        painter.fillRect(thumb.adjusted(3, 3, -3, -3), isSliderDown() ? look::accent : look::line.darker(115));
    }
};

} // namespace

ChartCanvas::ChartCanvas(Use use) : use_(use) {
    setHorizontalScrollBar(new FlatScrollBar);
    setVerticalScrollBar(new FlatScrollBar);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent); // it lays its own ground (paintEvent)
}

void ChartCanvas::show_chart(ChartLayout layout, ChartContents contents) {
    layout_ = std::move(layout);
    selected_ = no_spot;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    set_contents(std::move(contents));
}

void ChartCanvas::set_contents(ChartContents contents) {
    contents_ = std::move(contents);
    survey();
    arrange();
}

void ChartCanvas::write(int spot, const ChartLayout::Cell& cell) {
    if (spot == title_spot)
        layout_->title = cell.text;
    else
        layout_->cells.at(spot) = cell;
    survey();
    arrange();
}

void ChartCanvas::clear(const QString& hint) {
    layout_.reset();
    hint_ = hint;
    selected_ = no_spot;
    set_contents({});
}

QString ChartCanvas::title() const {
    return !layout_ ? QString() : use_ == viewing ? counted_title(layout_->title, contents_) : layout_->title;
}

QStringList ChartCanvas::legend() const {
    QStringList entries;
    if (use_ == designing)
        return entries;
    for (const auto& [state, count] : contents_.counts)
        entries << legend_entry(state, count);
    if (units_missing_ > 0)
        entries << QString("有%1套房间不在图中，请重绘").arg(units_missing_);
    return entries;
}

QString ChartCanvas::text_at(int spot) const {
    const ChartLayout::Cell& cell = layout_->cells.at(spot);
    if (use_ == designing || cell.unit.isEmpty())
        return cell.text;
    const ChartUnit* unit = units_[spot];
    return unit ? unit->text : QString();
}

const ChartUnit* ChartCanvas::live_unit(int spot) const {
    const ChartUnit* unit = units_.at(spot);
    return unit && !unit->deleted ? unit : nullptr;
}

bool ChartCanvas::selectable(int spot) const {
    return spot != no_spot && (use_ == designing || (spot != title_spot && !layout_->cells[spot].unit.isEmpty()));
}

void ChartCanvas::select(int spot) {
    selected_ = spot;
    viewport()->update();
}

QRect ChartCanvas::cell_rect(int row, int column) const {
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return {frame_.body.topLeft() - scrolled + QPoint(column * frame_.cell.width(), row * frame_.cell.height()),
            frame_.cell};
}

QRect ChartCanvas::rect_of(int spot) const {
    return spot == title_spot ? frame_.title : cell_rect(spot / layout_->columns, spot % layout_->columns);
}

QVariant ChartCanvas::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query != Qt::ImCursorRectangle || !layout_ || selected_ < 0)
        return QAbstractScrollArea::inputMethodQuery(query);
    return rect_of(selected_).translated(viewport()->pos());
}

QRect ChartCanvas::cells_in_sight() const {
    const QRect sight = frame_.body.translated(-cell_rect(0, 0).topLeft());
    const auto cell_of = [this](QPoint at) {
        return QPoint(at.x() / frame_.cell.width(), at.y() / frame_.cell.height());
    };
    return QRect(cell_of(sight.topLeft()), cell_of(sight.bottomRight())) & QRect(0, 0, layout_->columns, layout_->rows);
}

int ChartCanvas::spot_at(QPoint point) const {
    if (layout_ && frame_.title.contains(point))
        return title_spot;
    if (!layout_ || layout_->cells.empty() || !frame_.body.contains(point))
        return no_spot;
    const QPoint inside = point - cell_rect(0, 0).topLeft();
    return inside.y() / frame_.cell.height() * layout_->columns + inside.x() / frame_.cell.width();
}

void ChartCanvas::scroll_to(int spot) {
    const auto reveal = [](QScrollBar* bar, int before, int beyond) {
        bar->setValue(bar->value() + (before < 0 ? before : std::max(0, beyond)));
    };
    const QRect cell = rect_of(spot), &body = frame_.body;
    reveal(horizontalScrollBar(), cell.left() - body.left(), cell.right() - body.right());
    reveal(verticalScrollBar(), cell.top() - body.top(), cell.bottom() - body.bottom());
}

void ChartCanvas::survey() {
    most_lines_ = 1;
    longest_line_ = 0;
    units_missing_ = contents_.total();
    units_.assign(layout_ ? layout_->cells.size() : 0, nullptr);
    for (int spot = 0; spot < std::ssize(units_); ++spot) {
        if (const QString& code = layout_->cells[spot].unit; !code.isEmpty())
            if (const auto found = contents_.units.constFind(code); found != contents_.units.cend())
                units_[spot] = &*found;
        const ChartUnit* unit = live_unit(spot);
        units_missing_ -= unit != nullptr;
        const QString text = unit && use_ == viewing ? unit->text : text_at(spot);
        int lines = 0;
        for (const QStringView line : text.tokenize(u'\n')) {
            longest_line_ = std::max(longest_line_, gbk_width(line));
            ++lines;
        }
        most_lines_ = std::max(most_lines_, lines);
    }
}

void ChartCanvas::arrange_band(int width) {
    constexpr int chip_height = 26, gap = 6;
    const int title_width = QFontMetrics(sized_font(title_pixels, true)).horizontalAdvance(title()) + 12;
    frame_.title = {margin - 6, 8, title_width, chip_height};

    const QFontMetrics metrics(sized_font(13, true));
    QPoint next(frame_.title.right() + 2 * gap, frame_.title.top());
    for (const QString& entry : legend()) {
        const QSize size(metrics.horizontalAdvance(entry) + 22, chip_height);
        if (next.x() + size.width() > width - margin)
            next = {margin, next.y() + chip_height + gap};
        frame_.legend.emplace_back(next, size);
        next.rx() += size.width() + gap;
    }
    frame_.band = next.y() + chip_height + gap + (frame_.legend.empty() ? 0 : bar_height);
}

void ChartCanvas::arrange() {
    frame_ = {};
    qint64 whole_width = 0, whole_height = 0;
    if (layout_) {
        // Room is left for an upright scroll bar, so that the columns do not jump as it comes and goes.
        const QSize room = maximumViewportSize();
        const int steady_width = room.width() - verticalScrollBar()->sizeHint().width();
        arrange_band(steady_width);

        const ChartGeometry& geometry = layout_->geometry;
        frame_.corner = {pixels(geometry.ii_x, 2, room.width() / 3) / 2 + 1,
                         frame_.band + pixels(geometry.ii_y - 64, 2, room.height() / 4)};
        frame_.heading_height = pixels(geometry.ii_row1, 24, room.height() / 6);
        frame_.floor_width = layout_->heading_rows() > 0 ? pixels(geometry.ii_width, 72, 120) : 0;
        const QPoint start =
            frame_.corner + QPoint(frame_.floor_width, frame_.heading_height * layout_->heading_rows());

        const int width = pixels(geometry.ii_width, std::min(longest_line_ * character_width + 26, 240), 2000);
        const int filling_width = (steady_width - start.x() - 2) / std::max(1, layout_->columns);
        const int least_height = std::min(most_lines_, most_shown_lines) * line_height + 14;
        const int height = pixels(geometry.ii_height, least_height, 2000);
        const int filling_height = (room.height() - start.y() - 6) / std::max(1, layout_->rows);
        const bool lowered =
            filling_height < height && filling_height >= std::max<double>(least_height, height * most_lowering);
        frame_.cell = {std::clamp(filling_width, width, int(width * most_widening)), lowered ? filling_height : height};

        whole_width = qint64(frame_.cell.width()) * layout_->columns;
        whole_height = qint64(frame_.cell.height()) * layout_->rows;
        const QSize spare(viewport()->width() - start.x() - 2, viewport()->height() - start.y() - 6);
        frame_.body = {start, QSize(narrowed(std::min<qint64>(whole_width, spare.width())),
                                    narrowed(std::min<qint64>(whole_height, spare.height())))};
    }
    const Frame arranged = frame_; // a scroll bar that appears has it arranged again
    set_reach(horizontalScrollBar(), whole_width, arranged.body.width(), arranged.cell.width());
    set_reach(verticalScrollBar(), whole_height, arranged.body.height(), arranged.cell.height());
    viewport()->update();
}

void ChartCanvas::resizeEvent(QResizeEvent*) {
    arrange();
}

bool ChartCanvas::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const int spot = spot_at(static_cast<QHelpEvent*>(event)->pos());
        const ChartUnit* unit = spot >= 0 ? live_unit(spot) : nullptr;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                           unit ? Qt::convertFromPlainText(text_at(spot).trimmed() + '\n' + state_name(unit->state))
                                : QString(),
                           viewport(), unit ? rect_of(spot) : QRect());
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void ChartCanvas::mousePressEvent(QMouseEvent* event) {
    const int spot = spot_at(event->pos());
    if (!selectable(spot))
        return;
    select(spot);
    if (event->button() == Qt::RightButton && on_right_click)
        guarded(on_right_click);
}

void ChartCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    if (event->button() == Qt::LeftButton && selectable(spot_at(event->pos())) && on_double_click)
        guarded(on_double_click);
}

void ChartCanvas::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Menu && selected_ >= 0 && on_right_click) {
        guarded(on_right_click);
        return;
    }
    const QPoint step((key == Qt::Key_Right) - (key == Qt::Key_Left), (key == Qt::Key_Down) - (key == Qt::Key_Up));
    if (step.isNull() || !layout_)
        return QAbstractScrollArea::keyPressEvent(event);
    // One who came by Tab starts from the first unit, as a list starts from its first row.
    if (selected_ < 0) {
        for (int spot = 0; spot < int(layout_->cells.size()); ++spot)
            if (selectable(spot)) {
                select(spot);
                return scroll_to(spot);
            }
        return;
    }

    const int columns = layout_->columns;
    const QRect grid(0, 0, columns, layout_->rows);
    for (QPoint at = QPoint(selected_ % columns, selected_ / columns) + step; grid.contains(at); at += step) {
        if (const int spot = at.y() * columns + at.x(); selectable(spot)) {
            select(spot);
            return scroll_to(spot);
        }
    }
}
