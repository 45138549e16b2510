#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QPainter;
class QRect;

// The pictures kept of what has been painted, while the program runs.
namespace kept {

// Paints what `paint` draws within `area`, onto a ground of one opaque colour, as a picture that is kept while the
// program runs and laid down again wherever the same look is painted: laying down letters is most of what painting a
// text costs, and windows paint the same captions, nodes and values each time they open. `look` names all that
// `paint` draws beyond the painter's font and pen, the area's size and the ground. The area must hold the ground and
// nothing else as it is painted, as the picture covers it whole; where the painter does not set pictures down pixel
// for pixel, or the ground shows through, or the painter blends what it paints otherwise than opaquely over what is
// there, `paint` paints in place.
void paint(QPainter& painter, const QRect& area, const QColor& ground, const QString& look,
           const std::function<void(QPainter&)>& paint);

} // namespace kept
