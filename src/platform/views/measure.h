#pragma once

#include <QFont>
#include <QSize>
#include <QString>

class QPainter;
class QWidget;

// A text as it is measured: in a font, at a screen's resolution.
struct TextInFont {
    QFont font;
    int dpi;
    QString text;
    bool operator==(const TextInFont&) const = default;
};
// By the text and the resolution, which is quicker than by the font too: a desk measures in few fonts, and the
// comparison tells them apart.
size_t qHash(const TextInFont& key, size_t seed = 0);

// The size of a text in a widget's font, as QFontMetrics::size gives it without flags. It is kept while the program
// runs: the same labels come back window after window, and measuring one lays it out.
QSize measured(const QWidget& widget, const QString& text);
// As measured, for a button's caption, as QFontMetrics::size gives it with Qt::TextShowMnemonic: one without a
// shortcut measures as a label.
QSize measured_caption(const QWidget& widget, const QString& text);

// How far a text advances in the painter's font, as QFontMetrics::horizontalAdvance gives it. It is kept for a while:
// the values of a list come back at its next painting and in the next window that shows them.
int advance_of(const QPainter& painter, const QString& text);
