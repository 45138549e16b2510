#include "controls/inputs/indicators.h"

#include <QPainter>

#include "controls/inputs/field_look.h"

uo_prgbar::uo_prgbar(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void uo_prgbar::of_setvalue(qint64 value) {
    const int percent = value >= max ? 100 : value <= 0 ? 0 : qRound(100.0 * value / max);
    // At once, since long work does not return to the event loop between its steps.
    if (std::exchange(percent_, percent) != percent)
        repaint();
}

void uo_prgbar::paintEvent(QPaintEvent*) {
    constexpr int pitch = 9, gap = 2;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect track = rect().adjusted(3, 3, -3 + gap, -3);
    const int segments = std::max(1, track.width() / pitch);
    const auto edge = [&](int segment) { return track.x() + segment * track.width() / segments; };
    for (int segment = 0; segment < segments * percent_ / 100; ++segment)
        painter.fillRect(edge(segment), track.y(), edge(segment + 1) - edge(segment) - gap, track.height(),
                         QColor(76, 175, 96));
    field_look::draw_frame(painter, *this);
}
