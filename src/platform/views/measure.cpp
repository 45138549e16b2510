#include "platform/views/measure.h"

#include <QFontMetrics>
#include <QHash>
#include <QWidget>

QSize measured(const QWidget& widget, const QString& text) {
    static QHash<std::pair<QFont, int>, QHash<QString, QSize>> by_font;
    QHash<QString, QSize>& known = by_font[{widget.font(), widget.logicalDpiY()}];
    auto found = known.constFind(text);
    if (found == known.constEnd())
        found = known.insert(text, widget.fontMetrics().size(0, text));
    return *found;
}
