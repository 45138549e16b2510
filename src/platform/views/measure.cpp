#include "platform/views/measure.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QWidget>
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
        found = laid.insert({font, text}, {line, line.size().width(), metrics.ascent() + metrics.descent(),
                                           metrics.horizontalAdvance(text)});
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
