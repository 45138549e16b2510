#include "controls/inputs/field_look.h"

#include <QPainter>
#include <QWidget>

#include "platform/runtime/look.h"

int field_look::height(const QWidget& field) {
    return field.fontMetrics().height() + 6;
}

void field_look::draw_frame(QPainter& painter, const QWidget& field) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = field.hasFocus() ? look::accent : frame;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(colour);
    const QRectF stroke = QRectF(field.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A line one pixel wide through the pixels' centres covers them wholly but at the corners; on whole pixels the
    // sides are filled as the stroke would paint them, and only the corners are stroked, which costs far less.
    const QTransform& place = painter.deviceTransform();
    const QRect area = field.rect();
    if (place.type() > QTransform::TxTranslate || place.dx() != std::trunc(place.dx()) ||
        place.dy() != std::trunc(place.dy()) || area.width() < 3 || area.height() < 3 || painter.hasClipping())
        return painter.drawRect(stroke);
    painter.fillRect(area.left() + 1, area.top(), area.width() - 2, 1, colour);
    painter.fillRect(area.left() + 1, area.bottom(), area.width() - 2, 1, colour);
    painter.fillRect(area.left(), area.top() + 1, 1, area.height() - 2, colour);
    painter.fillRect(area.right(), area.top() + 1, 1, area.height() - 2, colour);
    for (const QPoint corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        painter.setClipRect(QRect(corner, QSize(1, 1)));
        painter.drawRect(stroke);
    }
    painter.setClipping(false);
}
