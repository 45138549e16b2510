#include "platform/views/measure.h"

#include "platform/runtime/ground.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStaticText>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <functional>
#include <optional>

QSize measured(const QWidget& widget, const QString& text) {
    static QHash<std::pair<QFont, int>, QHash<QString, QSize>> by_font;
    QHash<QString, QSize>& known = by_font[{widget.font(), widget.logicalDpiY()}];
    auto found = known.constFind(text);
    if (found == known.constEnd())
        found = known.insert(text, widget.fontMetrics().size(0, text));
    return *found;
}

QSize measured_caption(const QWidget& widget, const QString& text) {
    return text.contains(u'&') ? widget.fontMetrics().size(Qt::TextShowMnemonic, text) : measured(widget, text);
}

namespace {

struct Laid {
    QStaticText text;
    qreal width, height;
    // How far its letters advance, which is less than its width where the last of them reaches beyond its own, as a
    // block does. QPainter::drawText aligns a line by it.
    qreal advance;
    // Where its letters may leave a mark, from its top left corner.
    QRectF ink;
};

const Laid& laid_out(const QFont& font, const QString& text) {
    static QHash<std::pair<QFont, QString>, Laid> laid;
    auto found = laid.constFind({font, text});
    if (found == laid.constEnd()) {
        // The program's labels are far fewer; this bounds it against ever new texts.
        if (laid.size() >= 10000)
            laid.clear();
        QStaticText line(text);
        line.setTextFormat(Qt::PlainText);
        line.setPerformanceHint(QStaticText::AggressiveCaching);
        line.prepare({}, font);
        const QFontMetricsF metrics(font);
        const QRectF box(0, 0, line.size().width(), metrics.ascent() + metrics.descent());
        found = laid.insert({font, text}, {line, box.width(), box.height(), metrics.horizontalAdvance(text),
                                           box | metrics.boundingRect(text).translated(0, metrics.ascent())});
    }
    return *found;
}

// Where QPainter::drawText would set it, or nothing where it would cut it off.
std::optional<QPointF> place_of(const Laid& laid, const QRectF& room, int alignment, bool clipped) {
    if (clipped && (laid.width > room.width() || laid.height > room.height()))
        return {};
    qreal x = room.x(), y = room.y();
    if (alignment & Qt::AlignRight)
        x += room.width() - laid.advance;
    else if (alignment & Qt::AlignHCenter)
        x += (room.width() - laid.advance) / 2;
    if (alignment & Qt::AlignBottom)
        y += room.height() - laid.height;
    else if (alignment & Qt::AlignVCenter)
        y += (room.height() - laid.height) / 2;
    return QPointF(x, y);
}

// Whether a picture laid down comes out as the letters drawn in its place would: whole pixels apart, at full strength.
// On a device of more pixels than points the painter's place is scaled; the ratio is asked of what the engine paints
// on, as a widget answers it slowly.
bool lays_letters_as_drawn(const QPainter& painter) {
    const QTransform& shift = painter.deviceTransform();
    return shift.type() <= QTransform::TxTranslate && shift.dx() == std::round(shift.dx()) &&
           shift.dy() == std::round(shift.dy()) && painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter.pen().brush().style() == Qt::SolidPattern && painter.paintEngine() &&
           painter.paintEngine()->paintDevice()->devicePixelRatio() == 1;
}

struct Stamp {
    QFont font;
    QString text;
    QRgb colour, ground;
    // The place of the text within a pixel, in 64ths.
    int x, y;
    bool operator==(const Stamp&) const = default;
};

size_t qHash(const Stamp& stamp, size_t seed = 0) {
    return qHashMulti(seed, stamp.font, stamp.text, stamp.colour, stamp.ground, stamp.x, stamp.y);
}

// A text on a ground of any pixels, known by their hash. The ground itself is kept beside what was drawn on it, and
// compared.
struct Backdrop {
    QFont font;
    QString text;
    QRgb colour;
    int x, y;
    size_t ground;
    bool operator==(const Backdrop&) const = default;
};

size_t qHash(const Backdrop& backdrop, size_t seed = 0) {
    return qHashMulti(seed, backdrop.font, backdrop.text, backdrop.colour, backdrop.x, backdrop.y, backdrop.ground);
}

struct Overlay {
    QImage ground, drawn;
};

// A text of any lines drawn in a room on an area of one colour, the room's place taken from the area's corner.
struct Sheet {
    QFont font;
    QString text;
    QRgb colour, ground;
    int flags, width, height, x, y, room_width, room_height;
    QPainter::RenderHints hints;
    Qt::LayoutDirection direction;
    bool operator==(const Sheet&) const = default;
};

size_t qHash(const Sheet& sheet, size_t seed = 0) {
    return qHashMulti(seed, sheet.font, sheet.text, sheet.colour, sheet.ground, sheet.flags, sheet.width, sheet.height,
                      sheet.x, sheet.y, sheet.room_width, sheet.room_height);
}

} // namespace

int advance_of(const QPainter& painter, const QString& text) {
    static QHash<std::pair<std::pair<QFont, int>, QString>, int> known;
    const std::pair key{std::pair{painter.font(), painter.device()->logicalDpiX()}, text};
    auto found = known.constFind(key);
    if (found == known.constEnd()) {
        // Values come and go, unlike labels; this bounds what they leave behind.
        if (known.size() >= 20000)
            known.clear();
        found = known.insert(key, painter.fontMetrics().horizontalAdvance(text));
    }
    return *found;
}

void draw_line(QPainter& painter, const QRectF& room, int alignment, const QString& text, bool clipped) {
    if (text.contains(u'\n'))
        return painter.drawText(room, alignment | (clipped ? 0 : Qt::TextDontClip), text);
    const Laid& laid = laid_out(painter.font(), text);
    if (const auto place = place_of(laid, room, alignment, clipped))
        painter.drawStaticText(*place, laid.text);
    else
        painter.drawText(room, alignment, text);
}

namespace {

// The picture kept under `key`, or else made: of that size, filled with `ground` and drawn on by `draw` in the
// painter's font and pen. Kept while there are fewer than `most`; the rest are let go when there are that many.
template <class Key>
const QPixmap& kept_picture(QHash<Key, QPixmap>& kept, const Key& key, qsizetype most, const QPainter& painter,
                            QSize size, const QColor& ground, const std::function<void(QPainter&)>& draw) {
    auto found = kept.constFind(key);
    if (found == kept.constEnd()) {
        if (kept.size() >= most)
            kept.clear();
        QPixmap made(size);
        made.fill(ground);
        QPainter onto(&made);
        onto.setFont(painter.font());
        onto.setPen(painter.pen());
        draw(onto);
        onto.end();
        found = kept.insert(key, made);
    }
    return *found;
}

// Lays down a picture of the line laid out as `laid`, on the colour `ground`, set at `place`.
void stamp_on(const QColor& ground, QPainter& painter, const Laid& laid, QPointF place, const QString& text) {
    const QPoint corner(qFloor(place.x()), qFloor(place.y()));
    const QPointF within = place - corner;
    const QRect picture = laid.ink.translated(within).toAlignedRect();
    static QHash<Stamp, QPixmap> stamps;
    const Stamp stamp{
        painter.font(),         text, painter.pen().color().rgba(), ground.rgba(), qRound(within.x() * 64),
        qRound(within.y() * 64)};
    painter.drawPixmap(corner + picture.topLeft(),
                       kept_picture(stamps, stamp, 2000, painter, picture.size(), ground, [&](QPainter& onto) {
                           onto.drawStaticText(within - picture.topLeft(), laid.text);
                       }));
}

// Where the letters of the line set at `place` may leave a mark, in whole pixels.
QRect ink_of(const Laid& laid, QPointF place) {
    const QPoint corner(qFloor(place.x()), qFloor(place.y()));
    return laid.ink.translated(place - corner).toAlignedRect().translated(corner);
}

} // namespace

void draw_line_on(const QColor& ground, QPainter& painter, const QRectF& room, int alignment, const QString& text,
                  bool clipped) {
    if (text.contains(u'\n') || !lays_letters_as_drawn(painter))
        return draw_line(painter, room, alignment, text, clipped);
    const Laid& laid = laid_out(painter.font(), text);
    const auto place = place_of(laid, room, alignment, clipped);
    if (!place)
        return painter.drawText(room, alignment, text);
    // Only the room is known to be of that colour. A letter may reach out of it, as QPainter lets it where the line
    // fits.
    if (!room.contains(ink_of(laid, *place)))
        return painter.drawStaticText(*place, laid.text);
    stamp_on(ground, painter, laid, *place, text);
}

void draw_line_on_ground(QPainter& painter, const QRectF& room, int alignment, const QString& text, bool clipped) {
    const QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (text.contains(u'\n') || !device || device->devType() != QInternal::Image || !lays_letters_as_drawn(painter))
        return draw_line(painter, room, alignment, text, clipped);
    const Laid& laid = laid_out(painter.font(), text);
    const auto place = place_of(laid, room, alignment, clipped);
    if (!place)
        return painter.drawText(room, alignment, text);
    // Under most labels lies one colour, which is cheaper to tell than to copy; only where the letters go matters.
    const QRect ink = ink_of(laid, *place);
    if (const auto ground = look::one_colour_under(painter, ink))
        return stamp_on(*ground, painter, laid, *place, text);
    // Where its letters go on the device, whose pixels below them are as the painter has laid them down so far. Those
    // outside the painter's clip may be older; what lies within is laid down as drawing the letters there would.
    const QPointF on_device = painter.deviceTransform().map(*place);
    const QPoint corner(qFloor(on_device.x()), qFloor(on_device.y()));
    const QPointF within = on_device - corner;
    const QRect area = laid.ink.translated(within).toAlignedRect().translated(corner);
    const auto& pixels = *static_cast<const QImage*>(device);
    if (pixels.depth() != 32 || pixels.devicePixelRatio() != 1 || area.isEmpty() || !pixels.rect().contains(area))
        return painter.drawStaticText(*place, laid.text);

    const QImage ground = pixels.copy(area);
    static QHash<Backdrop, Overlay> overlays;
    const Backdrop backdrop{painter.font(),
                            text,
                            painter.pen().color().rgba(),
                            qRound(within.x() * 64),
                            qRound(within.y() * 64),
                            qHashBits(ground.constBits(), size_t(ground.sizeInBytes()))};
    auto found = overlays.constFind(backdrop);
    if (found == overlays.constEnd() || found->ground != ground) {
        // A caption on each plate that it is shown on; this bounds it at a few megabytes.
        if (overlays.size() >= 500)
            overlays.clear();
        QImage drawn = ground;
        QPainter onto(&drawn);
        onto.setFont(painter.font());
        onto.setPen(painter.pen());
        onto.drawStaticText(on_device - area.topLeft(), laid.text);
        onto.end();
        found = overlays.insert(backdrop, {ground, drawn});
    }
    painter.drawImage(painter.deviceTransform().inverted().map(area.topLeft()), found->drawn);
}

void draw_text_on(const QColor& ground, QPainter& painter, const QRect& area, const QRect& room, int flags,
                  const QString& text) {
    if (!lays_letters_as_drawn(painter) || ground.alpha() != 255 || area.isEmpty())
        return painter.drawText(room, flags, text);
    static QHash<Sheet, QPixmap> sheets;
    const QRect within = room.translated(-area.topLeft());
    const Sheet sheet{painter.font(),
                      text,
                      painter.pen().color().rgba(),
                      ground.rgba(),
                      flags,
                      area.width(),
                      area.height(),
                      within.x(),
                      within.y(),
                      within.width(),
                      within.height(),
                      painter.renderHints(),
                      painter.layoutDirection()};
    // A few lists' hints at the sizes they are shown at; each picture is of a whole list.
    painter.drawPixmap(area.topLeft(),
                       kept_picture(sheets, sheet, 16, painter, area.size(), ground, [&](QPainter& onto) {
                           onto.setRenderHints(painter.renderHints());
                           onto.setLayoutDirection(painter.layoutDirection());
                           onto.drawText(within, flags, text);
                       }));
}
