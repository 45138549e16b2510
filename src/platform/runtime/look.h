#pragma once

#include <QColor>
#include <QString>
#include <functional>

class QPainter;
class QRect;

// Gives the application its style, palette, font and Qt's own texts in Chinese. Call once, before the first window.
void apply_look();

// The few colours that windows, controls and grids share.
namespace look {
inline constexpr QColor accent{38, 110, 184};     // focus frames, titles, the default button
inline constexpr QColor heading{226, 236, 247};   // behind column headings and section titles
inline constexpr QColor stripe{245, 249, 253};    // every second row
inline constexpr QColor selection{203, 225, 248}; // behind the current row; its text stays dark
inline constexpr QColor read_only{241, 243, 246}; // behind a value that cannot be changed
inline constexpr QColor line{205, 214, 225};      // rules and frames
inline constexpr QColor window{246, 248, 251};
inline constexpr QColor text{30, 36, 44};
inline constexpr QColor faint_text{146, 154, 165}; // disabled captions, hints

// Whether the painter sets down what it is given pixel for pixel: moved by whole pixels only, neither turned nor
// scaled. Only then does a picture painted once come out as painting in its place would.
bool moves_by_whole_pixels(const QPainter& painter);
// Paints what `paint` draws within `area`, onto a ground of one opaque colour, as a picture that is kept while the
// program runs and laid down again wherever the same look is painted: laying down letters is most of what painting a
// text costs, and windows paint the same captions, nodes and values each time they open. `look` names all that
// `paint` draws beyond the painter's font and pen, the area's size and the ground. The area must hold the ground and
// nothing else as it is painted, as the picture covers it whole; where the painter does not set pictures down pixel
// for pixel, or the ground shows through, or the painter blends what it paints otherwise than opaquely over what is
// there, `paint` paints in place.
void paint_kept(QPainter& painter, const QRect& area, const QColor& ground, const QString& look,
                const std::function<void(QPainter&)>& paint);
// The colour that lies `share` (0 to 1) of the way from `from` to `to`.
QColor blend(const QColor& from, const QColor& to, qreal share);

} // namespace look
