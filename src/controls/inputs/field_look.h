#pragma once

#include <QColor>

class QPainter;
class QWidget;

// What the text boxes, date fields and drop-down lists have in common to the eye.
namespace field_look {
inline constexpr QColor frame{127, 157, 185};
inline constexpr QColor background{248, 244, 248};
inline constexpr QColor locked_background{240, 232, 216};
inline constexpr QColor disabled_text{161, 161, 146};

// The same for every field, so that they line up in a row with each other and with buttons.
int height(const QWidget& field);
void draw_frame(QPainter& painter, const QWidget& field);
} // namespace field_look
