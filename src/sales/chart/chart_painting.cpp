#include "platform/runtime/kept.h"
#include "platform/runtime/look.h"
#include "platform/views/ground.h"
#include "property/unit_states.h"
#include "sales/chart/chart_canvas.h"
#include "system/graphs/u_color_selection.h"

#include <QPainter>
#include <array>
#include <optional>

namespace {

constexpr QColor selected_ground{176, 216, 255};
constexpr QColor notice_ink{176, 96, 0};

// What the chart keeps as pictures on the canvas's ground and on its headings'.
const kept::Kind chart_title("chart title"), chart_chip("chart chip"), chart_heading("chart heading"),
    chart_corner("chart corner"), chart_cell("chart cell");

// A one-pixel outline that lies on whole pixels.
void draw_tile(QPainter& painter, const QRect& at, const QColor& ground, const QPen& outline, qreal radius = 4) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(at).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// A line of the grid, a pixel across. Where the painter scales by part of a pixel, a pixel of the chart takes one
// device pixel or two as it falls, so the line takes exactly one at the pixel where it starts, and every line of
// the grid comes out alike.
void fill_line(QPainter& painter, const QRect& line, const QColor& colour) {
    const QTransform& place = painter.deviceTransform();
    if (look::moves_by_whole_pixels(painter) || place.type() > QTransform::TxScale)
        return painter.fillRect(line, colour);
    const QRectF device = place.mapRect(QRectF(line));
    const int left = qRound(device.left()), top = qRound(device.top());
    const int right = line.width() == 1 ? left + 1 : qRound(device.right());
    const int bottom = line.height() == 1 ? top + 1 : qRound(device.bottom());
    painter.fillRect(place.inverted().mapRect(QRectF(left, top, right - left, bottom - top)), colour);
}

// The measures of the painter's font, asked once for all the texts in it.
struct Lettering {
    explicit Lettering(const QPainter& painter) : metrics(painter.fontMetrics()), cap_height(metrics.capHeight()) {}

    QFontMetrics metrics;
    int cap_height;
};

void draw_text(QPainter& painter, const Lettering& lettering, const QRect& at, const QString& text,
               Qt::Alignment across = Qt::AlignHCenter) {
    const int width = lettering.metrics.horizontalAdvance(text);
    if (width > at.width())
        return painter.drawText(at, Qt::AlignCenter, lettering.metrics.elidedText(text, Qt::ElideRight, at.width()));
    const int spare = at.width() - width;
    const int indent = across == Qt::AlignLeft ? 0 : across == Qt::AlignRight ? spare : spare / 2;
    painter.drawText(at.left() + indent, at.top() + (at.height() + lettering.cap_height) / 2, text);
}

void draw_text(QPainter& painter, const QRect& at, const QString& text, Qt::Alignment across = Qt::AlignHCenter) {
    draw_text(painter, Lettering(painter), at, text, across);
}

// The parts of a unit's cell, from the cell's corner. Colour alone does not tell everyone the state, so it is spelt out
// where the texts leave room for that, and marked where they leave a little.
struct Tile {
    Tile(QSize cell, int text_width)
        : size(cell), outline(QRect({}, cell).adjusted(3, 3, -2, -2)), words(outline.adjusted(edge + 4, 0, -4, 0)),
          marked(words.width() - text_width > 18), named(words.width() - text_width > name_width + 16) {
        if (marked)
            words.adjust(named ? 8 : 0, 0, named ? -name_width : -10, 0);
    }

    // Everything but the unit's own text, for the device of `screen`.
    QPixmap face(const QString& state, const QColor& ground, const QPainter& screen) const {
        const qreal ratio = screen.device()->devicePixelRatioF();
        QPixmap face(size * ratio);
        face.setDevicePixelRatio(ratio);
        face.fill(Qt::transparent);
        QPainter painter(&face);
        draw_tile(painter, outline, ground, Qt::NoPen);
        draw_tile(painter, {outline.topLeft(), QSize(edge, outline.height())}, state_colour(state), Qt::NoPen, 2);
        if (marked) {
            QFont font;
            font.setPixelSize(named ? 12 : 10);
            painter.setFont(font);
            painter.setPen(state_ink(state));
            draw_text(painter, outline.adjusted(0, 0, named ? -10 : -4, 0),
                      f_getfczt(state) + (named ? ' ' + state_name(state) : QString()), Qt::AlignRight);
        }
        return face;
    }

    static constexpr int edge = 4, name_width = 56;
    QSize size;
    QRect outline, words;
    bool marked, named;
};

// The picture laid over a plain ground just as the screen would lay it, pixel for pixel, but opaque: the screen then
// copies it rather than blending it, which lays a building's tiles down much quicker (`chart_open` in docs/speed.md).
QPixmap laid_on(const QColor& ground, const QPixmap& picture) {
    QPixmap opaque(picture.size());
    opaque.setDevicePixelRatio(picture.devicePixelRatio());
    opaque.fill(ground);
    QPainter(&opaque).drawPixmap(0, 0, picture);
    return opaque;
}

} // namespace

QColor state_ink(const QString& state) {
    constexpr int lightest = 125;
    const QColor colour = state_colour(state);
    const int grey = qGray(colour.rgb());
    return grey > lightest ? look::blend(Qt::black, colour, qreal(lightest) / grey) : colour;
}

QColor state_tint(const QString& state) {
    const QColor colour = state_colour(state);
    return QColor::fromHsl(colour.hslHue(), std::min(colour.hslSaturation(), 175), 234).rgb();
}

std::optional<QColor> ChartCanvas::plain_ground() const {
    return one_colour(viewport()->palette().brush(viewport()->backgroundRole()));
}

bool ChartCanvas::keeps_cells(const QPainter& painter) const {
    return plain_ground() && look::moves_by_whole_pixels(painter);
}

QRect ChartCanvas::cells_shown() const {
    const QRect sight = cells_in_sight();
    if (sight.isEmpty())
        return {};
    const QRect cells(cell_rect(sight.top(), sight.left()).topLeft(),
                      QSize(sight.width() * frame_.cell.width(), sight.height() * frame_.cell.height()));
    return cells & frame_.body;
}

QFont ChartCanvas::sized_font(int pixels, bool bold) const {
    QFont sized = font();
    sized.setPixelSize(pixels);
    sized.setBold(bold);
    sized.setStyleStrategy(QFont::PreferNoShaping); // quicker, and needless for Chinese and figures
    return sized;
}

void ChartCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    // The viewport's ground is laid here rather than by Qt: on a plain ground the cells in sight lay their own, and
    // only the ground around them is laid. Filling it all first took 0.1 ms of a building's 4.5 (`chart_open` in
    // docs/speed.md).
    QRegion ground = event->region();
    if (layout_ && keeps_cells(painter))
        ground -= cells_shown();
    for (const QRect& area : ground)
        painter.fillRect(area, viewport()->palette().brush(viewport()->backgroundRole()));
    if (!layout_)
        return paint_hint(painter);
    paint_band(painter);
    if (layout_->cells.empty())
        return;

    paint_cells(painter);
    if (layout_->heading_rows() > 0) {
        paint_headings(painter);
        paint_corner(painter);
    }
    paint_lines(painter);
}

// The hint stands under the outline of a building.
void ChartCanvas::paint_hint(QPainter& painter) const {
    constexpr int floors = 5, rooms = 4, step_across = 34, step_down = 20;
    const QPoint middle = viewport()->rect().center();
    const QPoint corner = middle - QPoint(rooms * step_across / 2, floors * step_down - 10);
    for (int i = 0; i < floors * rooms; ++i) {
        const QRect tile(corner + QPoint(i % rooms * step_across, i / rooms * step_down),
                         QSize(step_across - 4, step_down - 4));
        draw_tile(painter, tile, i % 3 ? look::stripe : look::heading, look::line, 3);
    }
    painter.setFont(sized_font(15));
    painter.setPen(look::faint_text);
    draw_text(painter, {0, middle.y() + 20, viewport()->width(), 30}, hint_);
}

void ChartCanvas::paint_band(QPainter& painter) const {
    const std::optional<QColor> canvas = plain_ground();
    // The title and the chips stand on the canvas's own ground, and are kept as pictures as the headings are: a
    // building's title and legend take 0.42 M instructions drawn and 0.08 M from kept pictures (`chart_open` in
    // docs/speed.md).
    const auto kept = [&](const QRect& area, kept::Look look, const std::function<void(QPainter&)>& paint) {
        if (canvas)
            kept::paint(painter, area, *canvas, std::move(look), paint);
        else
            paint(painter);
    };
    painter.setFont(sized_font(title_pixels, true));
    painter.setPen(look::text);
    const bool lit = selected_ == title_spot;
    kept(frame_.title, {chart_title, {lit}, {title()}}, [&](QPainter& on) {
        if (lit) {
            draw_tile(on, frame_.title, selected_ground, look::accent);
            on.setPen(look::text);
        }
        draw_text(on, frame_.title, title());
    });
    if (frame_.legend.empty())
        return;

    painter.setFont(sized_font(13, true));
    const Lettering lettering(painter);
    const QStringList entries = legend();
    auto counted = contents_.counts.begin();
    for (std::size_t i = 0; i < frame_.legend.size(); ++i) {
        const QRect& chip = frame_.legend[i];
        painter.setPen(notice_ink);
        QColor tint;
        if (counted != contents_.counts.end()) {
            const QString& state = counted++->first;
            tint = state_tint(state);
            painter.setPen(state_ink(state));
        }
        kept(chip, {chart_chip, {tint.isValid() ? tint.rgba() : 0}, {entries[i]}}, [&](QPainter& on) {
            if (tint.isValid()) {
                const QPen ink = on.pen();
                draw_tile(on, chip, tint, Qt::NoPen, chip.height() / 2.0);
                on.setPen(ink);
            }
            draw_text(on, lettering, chip, entries[i]);
        });
    }

    // Each state's share of the units.
    const qreal length = frame_.body.right() + 1 - frame_.corner.x();
    QRectF share(frame_.corner.x(), frame_.band - bar_height, 0, bar_height);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const auto& [state, count] : contents_.counts) {
        share.moveLeft(share.right());
        share.setWidth(length * count / contents_.total());
        painter.setBrush(look::blend(Qt::white, state_colour(state), 0.8));
        painter.drawRoundedRect(share.adjusted(0, 0, share.width() > 4 ? -2 : 0, 0), 2, 2);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void ChartCanvas::paint_headings(QPainter& painter) const {
    const QRect& body = frame_.body;
    const QRect sight = cells_in_sight();
    const int height = frame_.heading_height, columns = layout_->columns;
    painter.setFont(sized_font(13, true));
    painter.setPen(look::blend(look::text, look::accent, 0.45));
    const Lettering lettering(painter);
    // The selected cell's floor and room are lit. Each heading is kept as a picture on its own ground, as a chart
    // paints those in sight again each time it scrolls, is refreshed or is opened anew: the 29 in sight of a building
    // of 2,000 units take 0.63 M instructions drawn and 0.27 M from kept pictures (`chart_open` in docs/speed.md).
    const auto heading = [&](const QRect& at, const QString& text, bool lit) {
        const QColor& ground = lit ? selected_ground : look::heading;
        kept::paint(painter, at, ground, {chart_heading, {}, {text}}, [&](QPainter& on) {
            on.fillRect(at, ground);
            draw_text(on, lettering, at, text);
        });
    };

    painter.setClipRect(frame_.corner.x(), body.top(), frame_.floor_width, body.height());
    for (int row = sight.top(); row <= sight.bottom(); ++row)
        heading({frame_.corner.x(), cell_rect(row, 0).top(), frame_.floor_width, frame_.cell.height()},
                layout_->floors[row], selected_ >= 0 && row == selected_ / columns);

    const QRect top(body.left(), frame_.corner.y(), body.width(), body.top() - frame_.corner.y());
    painter.setClipRect(top);
    for (int column = sight.left(); column <= sight.right(); ++column)
        heading({cell_rect(0, column).left(), body.top() - height, frame_.cell.width(), height}, layout_->rooms[column],
                selected_ >= 0 && column == selected_ % columns);
    for (int first = 0; const ChartLayout::Entrance& entrance : layout_->entrances) {
        const QRect whole(cell_rect(0, first).left(), top.top(), entrance.columns * frame_.cell.width(), height);
        if (whole.intersects(top))
            heading(whole & top, entrance.name, false);
        first += entrance.columns;
    }
}

void ChartCanvas::paint_corner(QPainter& painter) const {
    const int height = frame_.heading_height, width = frame_.floor_width;
    const QRect corner(frame_.corner, QSize(width, height * layout_->heading_rows()));
    const QRect divided(corner.left(), corner.bottom() + 1 - height, width, height);
    painter.setClipRect(corner);
    const QColor line = look::blend(Qt::white, colour_of(layout_->geometry.ll_color), 0.5);
    const bool named = !layout_->entrances.empty();
    kept::paint(painter, corner, look::heading, {chart_corner, {named, line.rgba()}}, [&](QPainter& on) {
        on.fillRect(corner, look::heading);
        if (named)
            draw_text(on, {corner.topLeft(), divided.size()}, "单元");
        on.setFont(sized_font(11));
        draw_text(on, divided.adjusted(3, height - 15, 0, 0), "楼层", Qt::AlignLeft);
        draw_text(on, divided.adjusted(0, 0, -3, 16 - height), "房号", Qt::AlignRight);
        on.setRenderHint(QPainter::Antialiasing);
        on.setPen(line);
        on.drawLine(divided.topLeft(), divided.bottomRight());
        on.setRenderHint(QPainter::Antialiasing, false);
    });
}

// Faint between the cells; firmer around the grid, under its headings and between entrances.
void ChartCanvas::paint_lines(QPainter& painter) const {
    const QRect& body = frame_.body;
    const QRect grid(frame_.corner, body.bottomRight()), sight = cells_in_sight();
    const QColor firm = look::blend(Qt::white, colour_of(layout_->geometry.ll_color), 0.6);
    const QColor faint = look::blend(Qt::white, firm, 0.35);
    const int rooms_top = layout_->heading_rows() > 0 ? body.top() - frame_.heading_height : body.top();
    const auto across = [&](int y, const QColor& colour) {
        fill_line(painter, {grid.left(), y, grid.width(), 1}, colour);
    };
    const auto down = [&](int x, int from, const QColor& colour) {
        if (x >= body.left() && x <= body.right())
            fill_line(painter, {x, from, 1, grid.bottom() + 1 - from}, colour);
    };

    painter.setClipping(false);
    across(rooms_top, faint);
    for (int row = sight.top() + 1; row <= sight.bottom(); ++row)
        across(cell_rect(row, 0).top(), faint);
    for (int column = sight.left() + 1; column <= sight.right(); ++column)
        down(cell_rect(0, column).left(), rooms_top, faint);
    across(body.top(), firm);
    down(body.left(), grid.top(), firm);
    for (int column = 0; const ChartLayout::Entrance& entrance : layout_->entrances)
        down(cell_rect(0, column += entrance.columns).left(), grid.top(), firm);
    for (const int y : {grid.top(), grid.bottom() + 1})
        across(y, firm);
    for (const int x : {grid.left(), grid.right() + 1})
        fill_line(painter, {x, grid.top(), 1, grid.height() + 1}, firm);
}

void ChartCanvas::paint_cells(QPainter& painter) const {
    const Tile tile(frame_.cell, longest_line_ * character_width);
    enum { plain, bold, small, struck };
    std::array<QFont, 4> fonts{sized_font(13), sized_font(13, true), sized_font(12), sized_font(13)};
    fonts[struck].setStrikeOut(true);
    // Each font is measured once, as it is first used, through the painter's own font, which the painter has to
    // look up anyway.
    std::array<std::optional<Lettering>, fonts.size()> letterings;
    int in_use = -1;
    const auto use_font = [&](int font) {
        // The painter makes a font of its own each time it is given one, which its texts then look up anew.
        if (font != in_use) {
            painter.setFont(fonts[font]);
            in_use = font;
            if (!letterings[font])
                letterings[font].emplace(painter);
        }
    };
    // All the units of a state share one picture of their tile. On the canvas's own plain ground it is opaque, and so
    // laid down as a copy rather than blended.
    struct Face {
        QPixmap picture;
        // What tells it from the faces of other states: its colour, mark and name.
        QRgb colour = 0;
        QString mark, name;
    };
    QHash<QString, Face> faces;
    const std::optional<QColor> canvas = plain_ground();
    const bool cells_kept = keeps_cells(painter);
    const qreal ratio = painter.device()->devicePixelRatioF();

    const QRect sight = cells_in_sight();
    painter.setClipRect(frame_.body);
    for (int i = 0; i < sight.width() * sight.height(); ++i) {
        const int spot = (sight.top() + i / sight.width()) * layout_->columns + sight.left() + i % sight.width();
        const ChartUnit* unit = live_unit(spot);
        const bool gone = !unit && !layout_->cells[spot].unit.isEmpty();
        const QPoint corner = rect_of(spot).topLeft();
        const QString text = text_at(spot).trimmed();
        // The lines of the cell's text, on `on`, which may be the picture of the cell alone.
        const auto write = [&](QPainter& on) {
            const QStringList lines = text.split('\n');
            const QColor ink = unit ? state_ink(unit->state) : gone ? look::faint_text : look::text;
            const QRect words = (unit ? tile.words : tile.outline).translated(corner);
            QRect line(words.left(), words.center().y() + 1 - int(lines.size()) * line_height / 2, words.width(),
                       line_height);
            for (bool first = true; const QString& words_line : lines) {
                const int font = gone ? struck : !unit ? plain : first ? bold : small;
                use_font(font);
                if (&on != &painter)
                    on.setFont(fonts[font]);
                on.setPen(first || gone ? ink : look::blend(ink, look::text, 0.6));
                draw_text(on, *letterings[font], line, words_line,
                          unit && tile.named ? Qt::AlignLeft : Qt::AlignHCenter);
                line.translate(0, line_height);
                first = false;
            }
        };

        // The ground was left out under the cells, where a unit's cell that is not selected lays its own.
        if (cells_kept && (!unit || spot == selected_))
            painter.fillRect(QRect(corner, frame_.cell), *canvas);
        if (spot == selected_)
            draw_tile(painter, tile.outline.translated(corner), selected_ground, QPen(look::accent, 1.6));
        else if (gone)
            draw_tile(painter, tile.outline.translated(corner), look::read_only, QPen(look::line, 1, Qt::DashLine));
        if (unit && spot == selected_) {
            painter.drawPixmap(corner, tile.face(unit->state, Qt::transparent, painter));
        } else if (unit) {
            Face& face = faces[unit->state];
            if (face.picture.isNull()) {
                face.picture = tile.face(unit->state, state_tint(unit->state), painter);
                if (canvas)
                    face.picture = laid_on(*canvas, face.picture);
                face.colour = state_colour(unit->state).rgba();
                face.mark = f_getfczt(unit->state);
                face.name = state_name(unit->state);
            }
            if (cells_kept) {
                // A unit's cell on the plain ground is kept whole, texts and all, as laying down its letters is most
                // of painting it, and a chart paints every cell in sight again each time it scrolls, is refreshed or
                // is opened anew: the some 200 cells in sight of a building of 2,000 units take 11.4 M instructions
                // drawn, 18.5 M drawn and kept, and 1.3 M from kept pictures (`chart_open` in docs/speed.md).
                const kept::Key key{{chart_cell,
                                     {tile.words.width(), tile.marked, tile.named, face.colour},
                                     {text, unit->state, face.mark, face.name}},
                                    frame_.cell,
                                    ratio,
                                    canvas->rgba(),
                                    font()};
                if (const QPixmap* cell = kept::find(key)) {
                    painter.drawPixmap(corner, *cell);
                    continue;
                }
                QPixmap cell = face.picture;
                QPainter picture(&cell);
                picture.translate(-corner);
                write(picture);
                picture.end();
                painter.drawPixmap(corner, kept::keep(key, cell));
                continue;
            }
            painter.drawPixmap(corner, face.picture);
        }
        write(painter);
    }
}
