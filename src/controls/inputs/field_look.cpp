#include "controls/inputs/field_look.h"

#include <QPainter>
#include <QWidget>

#include "platform/runtime/look.h"

int field_look::height(const QWidget& field) {
    return field.fontMetrics().height() + 6;
}

void field_look::draw_frame(QPainter& painter, const QWidget& field) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(field.hasFocus() ? look::accent : frame);
    painter.drawRect(QRectF(field.rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
