#pragma once

#include <QColor>
#include <functional>

class QBrush;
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
// The colour that lies `share` (0 to 1) of the way from `from` to `to`.
QColor blend(const QColor& from, const QColor& to, qreal share);
// Fills `area` in bands of 64 rows, piece by piece within the painter's clip. Qt's raster engine shares a blend of 96
// rows or more among the threads of its pool, and waits for them; a blend of fewer rows it does at once.
void fill_in_bands(QPainter& painter, const QRect& area, const QBrush& brush);
// Paints `area` with `paint` band by band, each clipped to a few rows: a smoothed shape makes several spans a row, and
// the engine shares a blend of 96 spans or more among its pool in the same way. The painter's clip is put back.
void paint_in_bands(QPainter& painter, const QRect& area, const std::function<void()>& paint);

} // namespace look
