#include "platform/views/print/lettering.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace {

// Fonts come in whole pixels, so text is laid out this many times larger than a millimetre and painted scaled down.
constexpr double units = 40;
constexpr double millimetres_per_point = 25.4 / 72;

QStringList families_for(const QString& face) {
    const bool sans = face.contains("黑") || face == "Arial";
    QStringList families =
        sans ? QStringList{"SimHei", "Noto Sans CJK SC"} : QStringList{"SimSun", "Noto Serif CJK SC"};
    if (!face.isEmpty() && !(face == "黑体" || face == "宋体"))
        families.prepend(face);
    return families;
}

QFont font_of(const Lettering& lettering) {
    QFont font;
    font.setFamilies(families_for(lettering.face));
    font.setPixelSize(std::clamp(qRound(lettering.points * millimetres_per_point * units), 1, 8000));
    font.setHintingPreference(QFont::PreferNoHinting);
    // Shaping swaps the digits after a letter for variants that a PDF cannot be searched for.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setBold(lettering.bold);
    font.setItalic(lettering.italic);
    font.setUnderline(lettering.underline);
    font.setStrikeOut(lettering.strikeout);
    return font;
}

} // namespace

double Lettering::line_height() const {
    return std::max(0.1, points * millimetres_per_point * leading);
}

double Lettering::width_of(const QString& text) const {
    const QFontMetricsF metrics(font_of(*this));
    double widest = 0;
    for (const QString& line : text.split('\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest / units;
}

TextBlock::TextBlock(QString text, Lettering lettering, double width, Align align, bool wrap, std::vector<Blank> blanks)
    : lettering_(std::move(lettering)), width_(width), align_(align) {
    // Each keeps the text's length, by which the blanks are found.
    text.replace('\r', QChar(0x200B)).replace('\t', ' ').replace('\n', QChar::LineSeparator);
    auto laid = std::make_shared<Laid>(text, font_of(lettering_), std::move(blanks));
    QTextLayout& layout = laid->layout;
    QTextOption option;
    // A line that does not wrap is laid out in stretches side by side, since finding a place on a line takes work in
    // proportion to the letters before it there.
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WrapAnywhere);
    option.setUseDesignMetrics(true);
    if (align == Align::justified && wrap) {
        option.setAlignment(Qt::AlignJustify);
    } else if (align == Align::justified && text.size() > 1) {
        QFont spread = layout.font();
        const double spare = std::max(0.0, width - lettering_.width_of(text));
        const int gaps = static_cast<int>(text.size()) - 1;
        spread.setLetterSpacing(QFont::AbsoluteSpacing, spare * units / gaps);
        QTextCharFormat last;
        last.setFont(layout.font());
        last.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        last.setFontLetterSpacing(0);
        layout.setFont(spread);
        layout.setFormats({{gaps, 1, last}});
    }
    // Told once: left to itself, Qt looks for the direction through the whole paragraph at each place asked of a line,
    // and a text of figures only, which has none, was read again to its end each time.
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    constexpr int stretch = 200;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (wrap)
            line.setLineWidth(width * units);
        else
            line.setNumColumns(stretch);
        const int end = line.textStart() + line.textLength();
        if (wrap || end >= text.size() || text[end - 1] == QChar::LineSeparator)
            laid->rows.push_back(line.lineNumber() + 1);
    }
    layout.endLayout();

    // Chinese characters stand from 0.88 of their size above the baseline to 0.12 below it.
    baseline_ = line_height() / 2 + 0.38 * lettering_.points * millimetres_per_point;
    for (int row = 0; row < static_cast<int>(laid->rows.size()) - 1; ++row) {
        // The stretches' advances, trailing spaces included but for the last.
        std::vector<double> advances;
        double natural = 0;
        for (int i = laid->rows[row]; i < laid->rows[row + 1]; ++i) {
            const QTextLine line = layout.lineAt(i);
            const bool last = i + 1 == laid->rows[row + 1];
            advances.push_back(last ? line.naturalTextWidth()
                                    : line.cursorToX(line.textStart() + line.textLength()) - line.x());
            natural += advances.back();
        }
        widest_ = std::max(widest_, natural / units);
        const double spare = std::max(0.0, width_ - natural / units);
        double across = (align_ == Align::right ? spare : align_ == Align::centre ? spare / 2 : 0) * units;
        for (int i = laid->rows[row]; i < laid->rows[row + 1]; ++i) {
            QTextLine line = layout.lineAt(i);
            line.setPosition({across, (row * line_height() + baseline_) * units - line.ascent()});
            across += advances[static_cast<std::size_t>(i - laid->rows[row])];
        }
    }
    place_blanks(*laid);
    laid_ = std::move(laid);
}

void TextBlock::place_blanks(Laid& laid) const {
    std::vector<Blank>& blanks = laid.blanks;
    std::ranges::stable_sort(blanks, {}, &Blank::start);
    // The blanks follow one another, so each line goes on from the first that reaches it, and on a line each place
    // from the stretch of the one before.
    std::size_t first = 0;
    for (int row = 0; row + 1 < static_cast<int>(laid.rows.size()); ++row) {
        const int first_line = laid.rows[row], end_line = laid.rows[row + 1];
        const QTextLine last = laid.layout.lineAt(end_line - 1);
        const int start = laid.layout.lineAt(first_line).textStart(), end = last.textStart() + last.textLength();
        // Where the line's letters end: a blank from there on ends the line, whatever spaces follow it.
        const QString text = laid.layout.text();
        int letters_end = end;
        while (letters_end > start && text[letters_end - 1].isSpace())
            --letters_end;
        int line = first_line;
        const auto x_at = [&](int position) {
            while (line + 1 < end_line && laid.layout.lineAt(line + 1).textStart() <= position)
                ++line;
            return laid.layout.lineAt(line).cursorToX(position) / units;
        };
        while (first < blanks.size() && blanks[first].start + blanks[first].length <= start)
            ++first;
        for (std::size_t blank = first; blank < blanks.size() && blanks[blank].start < end; ++blank) {
            const int from = std::max(blanks[blank].start, start);
            const int to = std::min(blanks[blank].start + blanks[blank].length, end);
            if (from < to) {
                const double left = x_at(from), right = x_at(to);
                const bool ends_line = to >= letters_end;
                laid.places.push_back(
                    {static_cast<int>(blank), row,
                     QRectF(QPointF(left, row * line_height()), QPointF(right, (row + 1) * line_height())),
                     ends_line ? std::max(0.0, width_ - right) : 0});
            }
        }
    }
}

double TextBlock::scale_in(const QRectF& box) const {
    double scale = widest_ > box.width() && box.width() > 0 ? box.width() / widest_ : 1;
    if (line_count() > 1 && box.height() > 0)
        scale = std::min(scale, box.height() / height());
    return scale;
}

bool TextBlock::shrinks_past_reading(const QRectF& box) const {
    const double scale = scale_in(box);
    return scale < 1 && lettering_.points * scale < least_points;
}

QTransform TextBlock::fitted_to(const QRectF& box, Qt::Alignment vertical) const {
    const double scale = scale_in(box);
    const double spare_across = std::max(0.0, box.width() - std::max(width_, widest_) * scale);
    const double spare_down = box.height() - height() * scale;
    return QTransform()
        .translate(box.x() + (align_ == Align::right    ? spare_across
                              : align_ == Align::centre ? spare_across / 2
                                                        : 0),
                   box.y() + (vertical & Qt::AlignTop ? 0 : spare_down / 2))
        .scale(scale, scale);
}

QRectF TextBlock::inked(const QRectF& box, Qt::Alignment vertical, bool blanks_only) const {
    // Chinese characters stand from 0.88 of their size above the baseline to 0.12 below it.
    const double size = lettering_.points * millimetres_per_point;
    const auto top_of = [&](int line) { return line * line_height() + baseline_ - 0.88 * size; };
    const auto bottom_of = [&](int line) { return line * line_height() + baseline_ + 0.12 * size; };
    const auto has_letters = [](QStringView text) {
        return std::ranges::any_of(text, [](QChar letter) { return !letter.isSpace() && letter != QChar(0x200B); });
    };
    QRectF ink;
    if (!blanks_only && has_letters(laid_->layout.text())) {
        const double room = std::max(width_, widest_);
        const double left = align_ == Align::right    ? room - widest_
                            : align_ == Align::centre ? (room - widest_) / 2
                                                      : 0;
        const double right = align_ == Align::justified ? room : left + widest_;
        ink = QRectF(QPointF(left, top_of(0)), QPointF(right, bottom_of(line_count() - 1)));
    }
    for (const BlankPlace& place : places()) {
        const bool underlined = !blanks_only && blanks()[place.blank].underlined;
        if (underlined || (blanks_only && has_letters(text_at(place))))
            ink |= QRectF(
                QPointF(place.at.left(), top_of(place.line)),
                QPointF(place.at.right(), underlined ? place.at.top() + underline_depth() : bottom_of(place.line)));
    }
    return ink.isNull() ? QRectF() : fitted_to(box, vertical).mapRect(ink);
}

std::pair<int, int> TextBlock::lines_in_sight(QPainter& painter, const QTransform& fit) const {
    if (!painter.hasClipping())
        return {0, line_count()};
    painter.save();
    painter.setTransform(fit, true);
    const QRectF sight = painter.clipBoundingRect();
    painter.restore();
    // A tenth of a line that shows is none.
    const double margin = line_height() / 10;
    const auto line_at = [&](double y) { return std::clamp(y / line_height(), 0.0, double(line_count())); };
    return {static_cast<int>(std::floor(line_at(sight.top() + margin))),
            static_cast<int>(std::ceil(line_at(sight.bottom() - margin)))};
}

std::span<const BlankPlace> TextBlock::places_on(std::pair<int, int> lines) const {
    const auto on = [](const BlankPlace& place) { return place.line; };
    const auto first = std::ranges::lower_bound(laid_->places, lines.first, {}, on);
    return {first, std::ranges::lower_bound(first, laid_->places.end(), lines.second, {}, on)};
}

void TextBlock::enter_layout(QPainter& painter, const QTransform& fit) const {
    painter.setTransform(fit, true);
    painter.scale(1 / units, 1 / units);
    painter.setPen(lettering_.colour);
}

void TextBlock::paint(QPainter& painter, const QRectF& box, Qt::Alignment vertical) const {
    const QTransform fit = fitted_to(box, vertical);
    const auto lines = lines_in_sight(painter, fit);
    painter.save();
    enter_layout(painter, fit);
    for (int i = laid_->rows[lines.first]; i < laid_->rows[lines.second]; ++i)
        laid_->layout.lineAt(i).draw(&painter, {});
    painter.restore();

    const double below = underline_depth();
    painter.save();
    painter.setPen(rule_pen(lettering_.colour, 0.15));
    for (const BlankPlace& place : places_on(lines))
        if (const QRectF& at = place.at; blanks()[place.blank].underlined)
            painter.drawLine(fit.map(QLineF(at.left(), at.top() + below, at.right(), at.top() + below)));
    painter.restore();
}

double TextBlock::underline_depth() const {
    return line_height() / 2 + std::min(line_height() / 2 - 0.15, 0.62 * lettering_.points * millimetres_per_point);
}

QString TextBlock::text_at(const BlankPlace& place) const {
    const Blank& blank = blanks()[place.blank];
    const QTextLine first = laid_->layout.lineAt(laid_->rows[place.line]);
    const QTextLine last = laid_->layout.lineAt(laid_->rows[place.line + 1] - 1);
    const int from = std::max(blank.start, first.textStart());
    const int to = std::min(blank.start + blank.length, last.textStart() + last.textLength());
    return laid_->layout.text().mid(from, to - from);
}

void TextBlock::paint_blanks(QPainter& painter, const QRectF& box, Qt::Alignment vertical) const {
    const QTransform fit = fitted_to(box, vertical);
    const auto lines = lines_in_sight(painter, fit);
    painter.save();
    enter_layout(painter, fit);
    painter.setFont(laid_->layout.font());
    for (const BlankPlace& place : places_on(lines))
        painter.drawText(QPointF(place.at.left(), (place.line * line_height() + baseline_)) * units, text_at(place));
    painter.restore();
}

QPen rule_pen(const QColor& colour, double millimetres) {
    return QPen(colour, millimetres, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}
