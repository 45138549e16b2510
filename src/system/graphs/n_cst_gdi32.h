#pragma once

#include <QImage>
#include <array>

class QPainter;
class QWidget;

// Picture operations, and the painting of a window's frame from a skin. Rectangles count from the frame's top left.
struct n_cst_gdi32 {
    // Null when the file is no picture. Without a `size` it keeps its own.
    static QImage of_loadbmp(const QString& path, QSize size = {});
    static QSize of_getbmpsize(const QImage& picture) { return picture.size(); }
    // In grey, but for the pixels of one colour.
    static QImage of_graybmp(const QImage& picture, const QColor& kept);
    // Copies a part of `source`, but for the pixels of one colour.
    static void of_transparentblt(QPainter& painter, QPoint to, const QImage& source, const QRect& part,
                                  const QColor& transparent);
    // At 16 by 16. False when the file is no picture.
    static bool of_drawico(QPainter& painter, QPoint at, const QString& path);

    enum class Piece { left, right, bottom, bottom_left, bottom_right, minimise, maximise, close };
    static constexpr int caption_height = 30, frame_width = 4;

    // Rounds the window's top corners.
    static void of_draw_winrgn(QWidget& window);
    static QRect of_getwincaptionrect(const QWidget& window);
    static QRect of_getwinborderrect(const QWidget& window, Piece piece);

    // A skin holds, from left to right, an active and an inactive caption of 240 pixels each, then the close, restore,
    // maximise and minimise glyphs 48 apart, active and inactive.
    static void of_draw_caption(QPainter& painter, const QImage& skin, QSize caption, bool active);
    // A dialog has the close button alone.
    static void of_draw_captionbutton(QPainter& painter, const QImage& skin, const QWidget& window, bool active);
    // On one line. Aligned right, it keeps clear of the buttons.
    static void of_textout(QPainter& painter, const QString& text, const QColor& colour, Qt::Alignment alignment,
                           QRect area);
    // Four rings round the sides and the bottom, from the outside in.
    static void of_draw_boder(QPainter& painter, const QWidget& window, const std::array<QColor, 4>& rings);
};
