#include "platform/views/measure.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QWidget>

QSize measured(const QWidget& widget, const QString& text) {
    static QHash<std::pair<QFont, int>, QHash<QString, QSize>> by_font;
    QHash<QString, QSize>& known = by_font[{widget.font(), widget.logicalDpiY()}];
    auto found = known.constFind(text);
    if (found == known.constEnd())
        found = known.insert(text, widget.fontMetrics().size(0, text));
    return *found;
}

void draw_line(QPainter& painter, const QRectF& room, int alignment, const QString& text, bool clipped) {
    struct Laid {
        QStaticText text;
        qreal width, height;
    };
    static QHash<std::pair<QFont, QString>, Laid> laid_out;
    if (text.contains(u'\n'))
        return painter.drawText(room, alignment | (clipped ? 0 : Qt::TextDontClip), text);
    const QFont& font = painter.font();
    auto found = laid_out.constFind({font, text});
    if (found == laid_out.constEnd()) {
        // The program's labels are far fewer; this bounds it against ever new texts.
        if (laid_out.size() >= 10000)
            laid_out.clear();
        QStaticText line(text);
        line.setTextFormat(Qt::PlainText);
        line.setPerformanceHint(QStaticText::AggressiveCaching);
        line.prepare({}, font);
        const QFontMetricsF metrics(font);
        found = laid_out.insert({font, text}, {line, line.size().width(), metrics.ascent() + metrics.descent()});
    }
    if (clipped && (found->width > room.width() || found->height > room.height()))
        return painter.drawText(room, alignment, text);
    qreal x = room.x(), y = room.y();
    if (alignment & Qt::AlignRight)
        x += room.width() - found->width;
    else if (alignment & Qt::AlignHCenter)
        x += (room.width() - found->width) / 2;
    if (alignment & Qt::AlignBottom)
        y += room.height() - found->height;
    else if (alignment & Qt::AlignVCenter)
        y += (room.height() - found->height) / 2;
    painter.drawStaticText(QPointF(x, y), found->text);
}
