#include "system/graphs/n_cst_gdi32.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace {

template <class Change>
QImage recoloured(const QImage& picture, const Change& change) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            result.setPixel(x, y, change(result.pixel(x, y)));
    return result;
}

} // namespace

QImage n_cst_gdi32::of_loadbmp(const QString& path, QSize size) {
    const QImage picture(path);
    return picture.isNull() || size.isEmpty() ? picture : picture.scaled(size);
}

QImage n_cst_gdi32::of_graybmp(const QImage& picture, const QColor& kept) {
    return recoloured(picture, [&](QRgb pixel) {
        const int grey = (30 * qRed(pixel) + 59 * qGreen(pixel) + 11 * qBlue(pixel) + 50) / 100;
        return pixel == kept.rgb() ? pixel : qRgba(grey, grey, grey, qAlpha(pixel));
    });
}

void n_cst_gdi32::of_transparentblt(QPainter& painter, QPoint to, const QImage& source, const QRect& part,
                                    const QColor& transparent) {
    painter.drawImage(
        to, recoloured(source.copy(part), [&](QRgb pixel) { return pixel == transparent.rgb() ? 0 : pixel; }));
}

bool n_cst_gdi32::of_drawico(QPainter& painter, QPoint at, const QString& path) {
    const QImage picture = of_loadbmp(path, {16, 16});
    painter.drawImage(at, picture);
    return !picture.isNull();
}

void n_cst_gdi32::of_draw_winrgn(QWidget& window) {
    constexpr int radius = 10;
    QPainterPath outline;
    outline.addRoundedRect(window.rect().adjusted(0, 0, 0, radius), radius, radius);
    window.setMask(outline.toFillPolygon().toPolygon());
}

QRect n_cst_gdi32::of_getwincaptionrect(const QWidget& window) {
    return {0, 0, window.width(), caption_height};
}

QRect n_cst_gdi32::of_getwinborderrect(const QWidget& window, Piece piece) {
    const int width = window.width(), right = width - frame_width, bottom = window.height() - frame_width;
    const auto button = [width](int from_right) { return QRect(width - from_right, 5, 21, 21); };
    switch (piece) {
    case Piece::left: return {0, 0, frame_width, window.height()};
    case Piece::right: return {right, 0, frame_width, window.height()};
    case Piece::bottom: return {0, bottom, width, frame_width};
    case Piece::bottom_left: return {0, bottom, frame_width, frame_width};
    case Piece::bottom_right: return {right, bottom, frame_width, frame_width};
    case Piece::minimise: return button(74);
    case Piece::maximise: return button(51);
    case Piece::close: return button(28);
    }
    return window.rect();
}

void n_cst_gdi32::of_draw_caption(QPainter& painter, const QImage& skin, QSize caption, bool active) {
    const auto copy = [&](int to, int from, int width) {
        painter.drawImage(to, 0, skin, from + (active ? 0 : 240), 0, std::min(width, caption.width() - to),
                          caption.height());
    };
    copy(0, 1, 240);
    for (int x = 140; x < caption.width(); x += 80)
        copy(x, 80, 80);
    copy(caption.width() - 100, 140, 100);
}

void n_cst_gdi32::of_draw_captionbutton(QPainter& painter, const QImage& skin, const QWidget& window, bool active) {
    enum Glyph { close, restore, maximise, minimise };
    const auto copy = [&](Piece piece, int glyph) {
        painter.drawImage(of_getwinborderrect(window, piece).left(), 0, skin, 480 + 48 * (glyph + (active ? 0 : 4)), 0,
                          20, caption_height);
    };
    copy(Piece::close, close);
    if (window.isModal())
        return;
    copy(Piece::minimise, minimise);
    copy(Piece::maximise, window.isMaximized() ? restore : maximise);
}

void n_cst_gdi32::of_textout(QPainter& painter, const QString& text, const QColor& colour, Qt::Alignment alignment,
                             QRect area) {
    QFont font("宋体");
    font.setPixelSize(12);
    font.setBold(true);
    if (alignment & Qt::AlignRight)
        area.adjust(0, 0, -94, 0);
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(area, alignment.toInt() | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter.restore();
}

void n_cst_gdi32::of_draw_boder(QPainter& painter, const QWidget& window, const std::array<QColor, 4>& rings) {
    QRect ring = window.rect().adjusted(0, caption_height, 0, 0);
    for (const QColor& colour : rings) {
        painter.fillRect(QRect(ring.topLeft(), ring.bottomLeft()), colour);
        painter.fillRect(QRect(ring.topRight(), ring.bottomRight()), colour);
        painter.fillRect(QRect(ring.bottomLeft(), ring.bottomRight()), colour);
        ring.adjust(1, 0, -1, -1);
    }
}
