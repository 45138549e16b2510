#pragma once

#include <QColor>
#include <QRect>
#include <optional>

class QBrush;
class QWidget;

// The one colour that a widget stands on, and where in the widget it lies, if not all over.
struct Ground {
    QColor colour;
    std::optional<QRect> within;
};

// The brush's colour where it paints that one opaque colour all over.
std::optional<QColor> one_colour(const QBrush& brush);

// The one colour that a widget stands on where it is sure, for what it paints to be kept as pictures on that ground
// (`kept::paint`): that of the nearest widget, itself or behind it, that fills its ground with one opaque colour,
// of a tab widget's pane, or of a group box's even middle, where none behind the widget up to that one may paint
// anything else: one not known to paint nothing, such as one of any class of the program that paints, is not sure.
std::optional<Ground> ground_of(const QWidget& widget);
