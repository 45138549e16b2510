#include "controls/buttons/faces.h"

#include <QApplication>
#include <QPainter>
#include <cmath>
#include <optional>

#include "platform/runtime/kept.h"
#include "platform/runtime/look.h"
#include "platform/runtime/pictures.h"

namespace {

constexpr qreal corner_radius = 3;

QLinearGradient gradient(const QRectF& area, GradientType type, const QColor& from, const QColor& to) {
    QLinearGradient result(area.topLeft(), type == style_hgradient ? area.topRight() : area.bottomLeft());
    switch (type) {
    case style_hgradient:
    case style_vgradient: result.setStops({{0, from}, {1, to}}); break;
    case style_vheadergradient: result.setStops({{0, to}, {0.5, from}, {1, from}}); break;
    case style_vedgegradient: result.setStops({{0, to}, {0.5, from}, {1, to}}); break;
    case style_solid: result.setStops({{0, from}, {1, from}}); break;
    }
    return result;
}

void fill_plate(QPainter& painter, const QRect& area, const QBrush& fill, const QPen& edge) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);
    painter.setPen(edge);
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), corner_radius, corner_radius);
}

// The plates kept as pictures, clear about their rounded corners.
const kept::Kind plate("button plate");

// What a plate of that size looks like with that fill and edge, beyond its size; none for a fill that is not kept.
std::optional<kept::Look> plate_look(const QRect& area, const QBrush& fill, const QPen& edge) {
    kept::Look look(plate, {edge.color().rgba(), edge.style() == Qt::NoPen ? 0 : edge.widthF(), fill.style()});
    if (fill.style() == Qt::SolidPattern)
        return look << fill.color().rgba();
    const auto* linear =
        fill.style() == Qt::LinearGradientPattern ? static_cast<const QLinearGradient*>(fill.gradient()) : nullptr;
    if (!linear || linear->coordinateMode() != QGradient::LogicalMode || !fill.transform().isIdentity())
        return {};
    const QPointF start = linear->start() - area.topLeft(), end = linear->finalStop() - area.topLeft();
    look << start.x() << start.y() << end.x() << end.y() << linear->spread();
    for (const auto& [at, colour] : linear->stops())
        look << at << colour.rgba();
    return look;
}

// An antialiased rounded plate costs more to fill than the button's caption. Each size and look is filled once onto a
// clear picture, which is laid down from then on, where the painter sets it down pixel for pixel: only its blended rim
// may come out a shade (1 in 255) apart.
qint64 draw_plate(QPainter& painter, const QRect& area, const QBrush& fill, const QPen& edge) {
    const qreal ratio = painter.device()->devicePixelRatio();
    std::optional<kept::Look> look =
        look::moves_by_whole_pixels(painter) && !area.isEmpty() ? plate_look(area, fill, edge) : std::nullopt;
    if (!look) {
        fill_plate(painter, area, fill, edge);
        return 0;
    }
    const kept::Key key{std::move(*look), area.size(), ratio};
    QPixmap found;
    if (const QPixmap* kept = kept::find(key)) {
        found = *kept;
    } else {
        QPixmap plate(area.size() * ratio);
        plate.setDevicePixelRatio(ratio);
        plate.fill(Qt::transparent);
        QPainter onto(&plate);
        onto.translate(-area.topLeft());
        fill_plate(onto, area, fill, edge);
        onto.end();
        found = kept::keep(key, plate);
    }
    painter.drawPixmap(area.topLeft(), found);
    // What is drawn on it next is drawn as it was after a plate filled in place.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);
    painter.setPen(edge);
    const bool solid = fill.isOpaque() && (edge.style() == Qt::NoPen || edge.widthF() <= 1);
    return solid ? found.cacheKey() : 0;
}

QPen edge_pen(const FaceEdge& edge, FaceState state) {
    if (state.pressed || state.hovered)
        return look::blend(look::line, look::accent, state.pressed ? 1 : 0.7);
    if (edge.frameborder)
        return edge.bordercolor;
    if (!edge.border)
        return Qt::NoPen;
    return state.enabled ? look::blend(look::line.darker(112), look::accent, 0.15) : look::line;
}

} // namespace

QRect solid_part(const QRect& area) {
    // A rim of one pixel is blended where its edge is left out, and the corners as far as their curve reaches.
    const int corner = int(std::ceil(corner_radius + 0.5));
    return area.adjusted(corner, 1, -corner, -1);
}

qint64 GradientFace::paint(QPainter& painter, const QRect& area, FaceState state) const {
    QColor from = colorfrom, to = colorto;
    if (state.pressed && pushdowninvertgradient) {
        std::swap(from, to);
    } else if (state.hovered) {
        from = moveincolorto;
        to = moveincolorfrom;
    } else if (!state.enabled) {
        to = look::blend(to, look::read_only, 0.7);
    }
    return draw_plate(painter, area, gradient(area, gradienttype, from, to), edge_pen(*this, state));
}

qint64 FlatFace::paint(QPainter& painter, const QRect& area, FaceState state) const {
    QBrush fill = QApplication::palette().button();
    if (const QPixmap tile(bkbmpname.isEmpty() ? QString() : picture_file(bkbmpname)); !tile.isNull())
        fill = tile;
    else if (state.pressed)
        fill = color_bk_down;
    else if (state.hovered)
        fill = color_bk_in;
    else if (custombk)
        fill = color_custombk;
    return draw_plate(painter, area, fill, edge_pen(*this, state));
}

qint64 XpFace::paint(QPainter& painter, const QRect& area, FaceState state) const {
    struct Shades {
        QColor top, bottom, lining_top, lining_bottom;
    };
    static constexpr Shades pushed{{222, 221, 214}, {238, 237, 230}, {223, 219, 210}, {239, 238, 235}};
    static constexpr Shades hovered{{253, 253, 249}, {237, 237, 233}, {253, 226, 147}, {248, 179, 48}};
    static constexpr Shades preferred{{254, 254, 251}, {238, 238, 235}, {185, 209, 243}, {105, 130, 238}};
    static constexpr Shades resting{{253, 253, 249}, {237, 237, 233}, {252, 252, 252}, {230, 227, 218}};
    const Shades& shades = state.pressed ? pushed : state.hovered ? hovered : state.is_default ? preferred : resting;

    const qint64 plate = draw_plate(
        painter, area, gradient(area, style_vgradient, shades.lining_top, shades.lining_bottom), QColor(0, 60, 116));
    painter.fillRect(area.adjusted(3, 3, -3, -3), gradient(area, style_vgradient, shades.top, shades.bottom));
    return plate;
}
