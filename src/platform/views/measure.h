#pragma once

#include <QSize>

class QColor;
class QPainter;
class QRect;
class QRectF;
class QString;
class QWidget;

// The size of a text in a widget's font, as QFontMetrics::size gives it without flags. It is kept while the program
// runs: the same labels come back window after window, and measuring one lays it out.
QSize measured(const QWidget& widget, const QString& text);
// As measured, for a button's caption, as QFontMetrics::size gives it with Qt::TextShowMnemonic: one without a
// shortcut measures as a label.
QSize measured_caption(const QWidget& widget, const QString& text);

// Draws one line of plain text as QPainter::drawText does with those flags of alignment, and cut off at the room's edge
// if `clipped`. It is laid out once for each font while the program runs, instead of at every painting: for labels,
// headings and the like, not for values, which come and go.
void draw_line(QPainter& painter, const QRectF& room, int alignment, const QString& text, bool clipped = false);

// How far a text advances in the painter's font, as QFontMetrics::horizontalAdvance gives it. It is kept for a while:
// the values of a list come back at its next painting and in the next window that shows them.
int advance_of(const QPainter& painter, const QString& text);

// As draw_line, where all of `room` is known to be of the colour `ground`: the text is drawn once onto a picture of
// that colour, for each font, colour and place within a pixel, and the picture is laid down from then on. It comes out
// the same, and costs a copy where drawing the letters blends each of them anew.
void draw_line_on(const QColor& ground, QPainter& painter, const QRectF& room, int alignment, const QString& text,
                  bool clipped = false);

// As draw_line, onto what has been painted under it so far. Where all of the room is of one colour, as it is under most
// labels, as draw_line_on with that colour; otherwise the text is drawn once onto a copy of the pixels where its
// letters go, and that is laid down wherever the same text comes onto the same pixels again, as a button's caption on
// its plate. Where those pixels cannot be read, as in a recording, it is drawn as draw_line does.
void draw_line_on_ground(QPainter& painter, const QRectF& room, int alignment, const QString& text,
                         bool clipped = false);

// As QPainter::drawText with those flags in `room`, of a text of any lines, where all of `area` is known to be of the
// colour `ground` and holds all that the text can mark, as the cells of an empty list hold its hint: the area is drawn
// once onto a picture, for each font, colour and size, and the picture is laid down from then on.
void draw_text_on(const QColor& ground, QPainter& painter, const QRect& area, const QRect& room, int flags,
                  const QString& text);
