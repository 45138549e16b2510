#include "platform/runtime/ground.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

bool look::lays_pixels(const QPainter& painter) {
    const QTransform& place = painter.deviceTransform();
    return place.type() <= QTransform::TxTranslate && place.dx() == std::trunc(place.dx()) &&
           place.dy() == std::trunc(place.dy()) && painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// A painter's place on a device of more pixels than points is scaled, which lays_pixels tells apart; asking a widget
// for its ratio costs more than reading the pixels under a label.
const QImage* look::pixels_under(const QPainter& painter) {
    const QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image || !look::lays_pixels(painter))
        return nullptr;
    const auto* image = static_cast<const QImage*>(device);
    const bool opaque =
        image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied;
    return opaque && image->devicePixelRatio() == 1 ? image : nullptr;
}

namespace {

// Whether all the pixels from `from` to `to` are `pixel`. Telling a ground of one colour is mostly this; it compares
// eight at a time, and stops only between them.
bool all_are(const QRgb* from, const QRgb* to, QRgb pixel) {
    const quint64 two = quint64(pixel) << 32 | pixel;
    for (; to - from >= 8; from += 8) {
        std::array<quint64, 4> words;
        std::memcpy(words.data(), from, sizeof words);
        if (((words[0] ^ two) | (words[1] ^ two) | (words[2] ^ two) | (words[3] ^ two)) != 0)
            return false;
    }
    return std::all_of(from, to, [pixel](QRgb other) { return other == pixel; });
}

} // namespace

std::optional<QColor> look::one_colour_under(const QPainter& painter, const QRectF& room) {
    const QImage* image = look::pixels_under(painter);
    if (!image)
        return {};
    const QRect area = painter.deviceTransform().mapRect(room).toAlignedRect() & image->rect();
    if (area.isEmpty())
        return {};
    const QRgb first = reinterpret_cast<const QRgb*>(image->constScanLine(area.top()))[area.left()];
    if (qAlpha(first) != 255)
        return {};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image->constScanLine(y));
        if (!all_are(line + area.left(), line + area.right() + 1, first))
            return {};
    }
    return QColor::fromRgb(first);
}

std::optional<QColor> look::one_colour_around(const QPainter& painter, const QRect& area, int band) {
    const QImage* image = look::pixels_under(painter);
    const QRect on_device = image ? painter.deviceTransform().mapRect(area) : QRect();
    if (!image || on_device.isEmpty() || !image->rect().contains(on_device))
        return {};
    const QRgb first = reinterpret_cast<const QRgb*>(image->constScanLine(on_device.top()))[on_device.left()];
    if (qAlpha(first) != 255)
        return {};
    const auto same = [first](const QRgb* from, const QRgb* to) { return all_are(from, to, first); };
    const int across = std::min(band, on_device.width()), down = std::min(band, on_device.height());
    for (int y = on_device.top(); y <= on_device.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image->constScanLine(y)) + on_device.left();
        const bool edge = y < on_device.top() + down || y > on_device.bottom() - down;
        const bool all =
            edge ? same(line, line + on_device.width())
                 : same(line, line + across) && same(line + on_device.width() - across, line + on_device.width());
        if (!all)
            return {};
    }
    return QColor::fromRgb(first);
}

void look::draw_text_on_ground(QPainter& painter, const QRect& room, int flags, const QString& text) {
    // Room for what a letter may reach out of the room by.
    constexpr int reach = 3;
    const QRect around = room.adjusted(-reach, -reach, reach, reach);
    // A room much larger than a line, as of a page of text, would keep a large picture to save little.
    constexpr int most_pixels = 32 * 1024;
    const bool plain = painter.backgroundMode() == Qt::TransparentMode &&
                       painter.pen().brush().style() == Qt::SolidPattern && !text.isEmpty() &&
                       around.width() * around.height() <= most_pixels;
    const QImage* pixels = plain ? look::pixels_under(painter) : nullptr;
    const QRect on_device = painter.deviceTransform().mapRect(around);
    if (!pixels || !pixels->rect().contains(on_device))
        return painter.drawText(room, flags, text);
    // A ground of one colour is told by that; any other, as a tab's shaded face, by a copy of its pixels.
    const auto colour = look::one_colour_under(painter, around);
    const QImage ground = colour ? QImage() : pixels->copy(on_device);

    struct Key {
        QFont font;
        QString text;
        QRgb colour, ground;
        size_t pattern;
        int flags, direction;
        QSize size;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& key) const {
            return qHashMulti(0, key.font, key.text, key.colour, key.ground, key.pattern, key.size.width());
        }
    };
    struct Picture {
        QImage ground, drawn;
    };
    // Labels, check boxes, tabs and the like of a few hundred windows; bounded by their pixels.
    static std::unordered_map<Key, Picture, Hash> pictures;
    static qint64 kept = 0;
    const Key key{painter.font(),
                  text,
                  painter.pen().color().rgba(),
                  colour ? colour->rgba() : 0,
                  colour ? 0 : qHashBits(ground.constBits(), size_t(ground.sizeInBytes())),
                  flags,
                  static_cast<int>(painter.layoutDirection()),
                  room.size()};
    auto found = pictures.find(key);
    if (found == pictures.end() || found->second.ground != ground) {
        if (kept > 16 << 20) {
            pictures.clear();
            kept = 0;
        }
        QImage drawn = colour ? QImage(around.size(), pixels->format()) : ground.copy();
        if (colour)
            drawn.fill(*colour);
        QPainter onto(&drawn);
        onto.setFont(painter.font());
        onto.setPen(painter.pen());
        onto.setLayoutDirection(painter.layoutDirection());
        onto.setRenderHints(painter.renderHints());
        onto.drawText(QRect(QPoint(reach, reach), room.size()), flags, text);
        onto.end();
        kept += drawn.sizeInBytes() + ground.sizeInBytes();
        found = pictures.insert_or_assign(key, Picture{ground, drawn}).first;
    }
    painter.drawImage(around.topLeft(), found->second.drawn);
}
