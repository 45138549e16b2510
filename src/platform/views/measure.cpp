#include "platform/views/measure.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include "platform/runtime/memo.h"

size_t qHash(const TextInFont& key, size_t seed) {
    return qHashMulti(seed, key.text, key.dpi);
}

QSize measured(const QWidget& widget, const QString& text) {
    // All the windows of the menus measure some 600 labels, captions and headings, and the gallery 840; the bound is
    // for the texts that forms set as they run, which may be ever new.
    static kept::Memo<TextInFont, QSize> known(10'000);
    const TextInFont key{widget.font(), widget.logicalDpiY(), text};
    if (const QSize* found = known.find(key))
        return *found;
    return known.keep(key, widget.fontMetrics().size(0, text));
}

QSize measured_caption(const QWidget& widget, const QString& text) {
    return text.contains(u'&') ? widget.fontMetrics().size(Qt::TextShowMnemonic, text) : measured(widget, text);
}

int advance_of(const QPainter& painter, const QString& text) {
    // Values come and go, unlike labels: all the windows of the menus paint some 320, but a list scrolled through
    // paints ever new ones, the least recently painted going first.
    static kept::Memo<TextInFont, int> known(20'000);
    const TextInFont key{painter.font(), painter.device()->logicalDpiX(), text};
    if (const int* found = known.find(key))
        return *found;
    return known.keep(key, painter.fontMetrics().horizontalAdvance(text));
}
