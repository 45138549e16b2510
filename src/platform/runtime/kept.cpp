#include "platform/runtime/kept.h"

#include "platform/runtime/look.h"

#include <QPainter>
#include <QPixmapCache>

#include <array>
#include <bit>
#include <charconv>

namespace {

// A font's key is written out from all its settings each time it is asked for; a window paints in a few fonts, mostly
// one after another. The last one is never destroyed, as fonts may not outlive the application.
const QString& key_of(const QFont& font) {
    static auto* last = new std::pair<QFont, QString>;
    if (last->second.isEmpty() || !(font == last->first) || font.resolveMask() != last->first.resolveMask())
        *last = {font, font.key()};
    return last->second;
}

} // namespace

void kept::paint(QPainter& painter, const QRect& area, const QColor& ground, const QString& look,
                 const std::function<void(QPainter&)>& paint) {
    if (!look::moves_by_whole_pixels(painter) || ground.alpha() != 255 || area.isEmpty() || painter.opacity() != 1 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return paint(painter);
    const QPen& pen = painter.pen();
    std::array<char, 160> numbers;
    char* end = numbers.data();
    for (const qint64 number : {qint64(area.width()), qint64(area.height()), qint64(ground.rgba()),
                                qint64(pen.color().rgba()), std::bit_cast<qint64>(pen.widthF()), qint64(pen.style())}) {
        end = std::to_chars(end, numbers.data() + numbers.size() - 1, number).ptr;
        *end++ = ' ';
    }
    const QString key = "kept " + QLatin1StringView(numbers.data(), end) + key_of(painter.font()) + ' ' + look;
    QPixmap kept;
    if (!QPixmapCache::find(key, &kept)) {
        kept = QPixmap(area.size());
        kept.fill(ground);
        QPainter onto(&kept);
        onto.setFont(painter.font());
        onto.setPen(pen);
        onto.setBrush(painter.brush());
        onto.setRenderHints(painter.renderHints());
        onto.setLayoutDirection(painter.layoutDirection());
        onto.translate(-area.topLeft());
        paint(onto);
        onto.end();
        QPixmapCache::insert(key, kept);
    }
    painter.drawPixmap(area.topLeft(), kept);
}
