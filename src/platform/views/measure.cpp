#include "platform/views/measure.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QWidget>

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
