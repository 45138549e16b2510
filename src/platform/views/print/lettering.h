#pragma once

#include "platform/datawindow/definition.h"

#include <QColor>
#include <QFont>
#include <QTransform>
#include <functional>
#include <memory>

class QPainter;
class QTextLayout;
class QTextLine;

// Text on paper. It is measured in millimetres and for no device, so lines and pages break alike on all of them.

struct Lettering {
    // Empty for the usual one.
    QString face;
    double points = 9;
    bool bold = false, italic = false, underline = false, strikeout = false;
    // From line to line, in font sizes.
    double leading = 1.35;
    QColor colour = Qt::black;

    double line_height() const;
    // Of the longest line.
    double width_of(const QString& text) const;

    bool operator==(const Lettering&) const = default;
};

// A stretch of a text that was filled in.
struct Blank {
    int start = 0, length = 0;
    QString column;
    bool underlined = false;

    bool operator==(const Blank&) const = default;
};

// A text broken into lines.
class TextBlock {
public:
    TextBlock(QString text, Lettering lettering, double width, Align align, bool wrap, std::vector<Blank> blanks = {});

    int line_count() const;
    double line_height() const { return lettering_.line_height(); }
    double height() const { return line_count() * line_height(); }
    const std::vector<Blank>& blanks() const { return blanks_; }
    // One for each line that the blank touches, from the block's corner.
    std::vector<QRectF> places_of(const Blank& blank) const;

    // Lines outside the painter's clip are left out. A text too large for the box is shrunk: no figure is cut off.
    void paint(QPainter& painter, const QRectF& box, Qt::Alignment vertical = Qt::AlignVCenter) const;
    // Only what was filled in, where `paint` would put it.
    void paint_blanks(QPainter& painter, const QRectF& box, Qt::Alignment vertical) const;
    // From the block's millimetres to those of the box that it is painted in.
    QTransform fitted_to(const QRectF& box, Qt::Alignment vertical) const;

private:
    double indent_of(int line) const;
    // Calls `draw` for each line in sight, with the painter in the layout's units.
    void each_line(QPainter& painter, const QTransform& fit, const std::function<void(const QTextLine&)>& draw) const;

    std::shared_ptr<QTextLayout> layout_;
    Lettering lettering_;
    double width_;
    double widest_ = 0;
    Align align_;
    std::vector<Blank> blanks_;
};

// A thin line, of the same weight on every device.
QPen rule_pen(const QColor& colour = Qt::black, double millimetres = 0.2);
