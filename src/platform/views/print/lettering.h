#pragma once

#include "platform/datawindow/definition.h"

#include <QColor>
#include <QFont>
#include <QTextLayout>
#include <QTransform>
#include <memory>
#include <span>

class QPainter;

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

// The least size that a text is shrunk to, to fit its box: print smaller than about 4 points (1.4 mm) can no longer be
// read, since a printer's dots run the strokes of a Chinese character together and the small print of a form is
// seldom below 5. A text that its box could hold only smaller is not printed.
constexpr double least_points = 4;

// A stretch of a text that was filled in.
struct Blank {
    int start = 0, length = 0;
    QString column;
    bool underlined = false;

    bool operator==(const Blank&) const = default;
};

// Where a blank stands on one of the lines that it touches, from the block's corner.
struct BlankPlace {
    int blank = 0, line = 0;
    QRectF at;
    // How far the line stands empty to its right, up to the block's width: 0 where more of the text follows on it.
    double free_after = 0;
};

// A text broken into lines.
class TextBlock {
public:
    TextBlock(QString text, Lettering lettering, double width, Align align, bool wrap, std::vector<Blank> blanks = {});

    int line_count() const { return static_cast<int>(laid_->rows.size()) - 1; }
    double line_height() const { return lettering_.line_height(); }
    double height() const { return line_count() * line_height(); }
    // In the order of the text.
    const std::vector<Blank>& blanks() const { return laid_->blanks; }
    // By their lines, and on a line by their blanks.
    const std::vector<BlankPlace>& places() const { return laid_->places; }

    // Lines outside the painter's clip are left out. A text too large for the box is shrunk: no figure is cut off.
    void paint(QPainter& painter, const QRectF& box, Qt::Alignment vertical = Qt::AlignVCenter) const;
    // Only what was filled in, where `paint` would put it.
    void paint_blanks(QPainter& painter, const QRectF& box, Qt::Alignment vertical) const;
    // From the block's millimetres to those of the box that it is painted in.
    QTransform fitted_to(const QRectF& box, Qt::Alignment vertical) const;
    // Whether the box holds it only shrunk below `least_points`.
    bool shrinks_past_reading(const QRectF& box) const;
    // Where `paint`, or with `blanks_only` `paint_blanks`, puts its letters and lines; null where it puts none.
    QRectF inked(const QRectF& box, Qt::Alignment vertical, bool blanks_only = false) const;

private:
    struct Laid {
        Laid(const QString& text, const QFont& font, std::vector<Blank> blanks)
            : layout(text, font), blanks(std::move(blanks)) {}

        QTextLayout layout;
        std::vector<Blank> blanks;
        // Where each line's stretches begin among the layout's lines, and where the last ends.
        std::vector<int> rows{0};
        std::vector<BlankPlace> places;
    };

    void place_blanks(Laid& laid) const;
    // By which `fitted_to` shrinks it; 1 where it fits.
    double scale_in(const QRectF& box) const;
    // From the first line that shows in the painter's clip to the one after the last.
    std::pair<int, int> lines_in_sight(QPainter& painter, const QTransform& fit) const;
    std::span<const BlankPlace> places_on(std::pair<int, int> lines) const;
    // The painter in the layout's units.
    void enter_layout(QPainter& painter, const QTransform& fit) const;
    // Below the top of its line.
    double underline_depth() const;
    // The text of a blank on its line.
    QString text_at(const BlankPlace& place) const;

    std::shared_ptr<const Laid> laid_;
    Lettering lettering_;
    double width_;
    double widest_ = 0;
    // Of the first line, from its top.
    double baseline_ = 0;
    Align align_;
};

// A thin line, of the same weight on every device.
QPen rule_pen(const QColor& colour = Qt::black, double millimetres = 0.2);
