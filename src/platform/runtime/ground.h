#pragma once

#include <QColor>

#include <optional>

class QImage;
class QPainter;
class QRect;
class QRectF;
class QString;

// What has been painted so far under a painter, read to lay down a picture painted once in place of painting again.
namespace look {
// Whether the painter lays a picture down pixel for pixel: moved by whole pixels only, opaque, blending as usual. Only
// then may a picture painted once stand for painting it again.
bool lays_pixels(const QPainter& painter);
// The opaque picture that the painter paints on, where one laid down on it comes out as painting in its place would;
// null where it is none.
const QImage* pixels_under(const QPainter& painter);

// The one colour of all of `area`, as far as it has been painted on the picture that the painter paints on; none if it
// has more, or if a picture laid down there would not come out as painting in its place.
std::optional<QColor> one_colour_under(const QPainter& painter, const QRectF& area);
// As one_colour_under, for the band of that width along the inside of the edges of `area`, all of which is to be on the
// picture.
std::optional<QColor> one_colour_around(const QPainter& painter, const QRect& area, int band);

// As QPainter::drawText with those flags, onto what has been painted under it so far: the text is drawn once onto a
// picture of what lies around the room, of one colour or a copy of its pixels, and laid down wherever it comes onto the
// same again. It comes out the same, and costs a copy where drawing blends each letter anew.
void draw_text_on_ground(QPainter& painter, const QRect& room, int flags, const QString& text);
} // namespace look
