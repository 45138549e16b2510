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
    : lettering_(std::move(lettering)), width_(width), align_(align), blanks_(std::move(blanks)) {
    // Each keeps the text's length, by which the blanks are found.
    text.replace('\r', QChar(0x200B)).replace('\t', ' ').replace('\n', QChar::LineSeparator);
    layout_ = std::make_shared<QTextLayout>(text, font_of(lettering_));
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);
    if (align == Align::justified && wrap) {
        option.setAlignment(Qt::AlignJustify);
    } else if (align == Align::justified && layout_->text().size() > 1) {
        QFont spread = layout_->font();
        const double spare = std::max(0.0, width - lettering_.width_of(layout_->text()));
        const int gaps = static_cast<int>(layout_->text().size()) - 1;
        spread.setLetterSpacing(QFont::AbsoluteSpacing, spare * units / gaps);
        QTextCharFormat last;
        last.setFont(layout_->font());
        last.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        last.setFontLetterSpacing(0);
        layout_->setFont(spread);
        layout_->setFormats({{gaps, 1, last}});
    }
    layout_->setTextOption(option);
    layout_->setCacheEnabled(true);

    // Chinese characters stand from 0.88 of their size above the baseline to 0.12 below it.
    const double baseline = line_height() / 2 + 0.38 * lettering_.points * millimetres_per_point;
    layout_->beginLayout();
    for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
        line.setLineWidth(width * units);
        line.setPosition({indent_of(line.lineNumber()) * units,
                          (line.lineNumber() * line_height() + baseline) * units - line.ascent()});
        widest_ = std::max(widest_, line.naturalTextWidth() / units);
    }
    layout_->endLayout();
}

int TextBlock::line_count() const {
    return layout_->lineCount();
}

double TextBlock::indent_of(int line) const {
    const double spare = std::max(0.0, width_ - layout_->lineAt(line).naturalTextWidth() / units);
    return align_ == Align::right ? spare : align_ == Align::centre ? spare / 2 : 0;
}

std::vector<QRectF> TextBlock::places_of(const Blank& blank) const {
    std::vector<QRectF> places;
    for (int i = 0; i < line_count(); ++i) {
        const QTextLine line = layout_->lineAt(i);
        const int from = std::max(blank.start, line.textStart());
        const int to = std::min(blank.start + blank.length, line.textStart() + line.textLength());
        if (from < to)
            places.emplace_back(QPointF(line.cursorToX(from) / units, i * line_height()),
                                QPointF(line.cursorToX(to) / units, (i + 1) * line_height()));
    }
    return places;
}

QTransform TextBlock::fitted_to(const QRectF& box, Qt::Alignment vertical) const {
    double scale = widest_ > box.width() && box.width() > 0 ? box.width() / widest_ : 1;
    if (line_count() > 1 && box.height() > 0)
        scale = std::min(scale, box.height() / height());
    const double spare_across = std::max(0.0, box.width() - std::max(width_, widest_) * scale);
    const double spare_down = box.height() - height() * scale;
    return QTransform()
        .translate(box.x() + (align_ == Align::right    ? spare_across
                              : align_ == Align::centre ? spare_across / 2
                                                        : 0),
                   box.y() + (vertical & Qt::AlignTop ? 0 : spare_down / 2))
        .scale(scale, scale);
}

void TextBlock::each_line(QPainter& painter, const QTransform& fit,
                          const std::function<void(const QTextLine&)>& draw) const {
    painter.save();
    painter.setTransform(fit, true);
    const bool clipped = painter.hasClipping();
    const QRectF sight = painter.clipBoundingRect();
    painter.scale(1 / units, 1 / units);
    painter.setPen(lettering_.colour);
    for (int i = 0; i < line_count(); ++i) {
        const double margin = line_height() / 10;
        if (!clipped || ((i + 1) * line_height() - margin > sight.top() && i * line_height() + margin < sight.bottom()))
            draw(layout_->lineAt(i));
    }
    painter.restore();
}

void TextBlock::paint(QPainter& painter, const QRectF& box, Qt::Alignment vertical) const {
    const QTransform fit = fitted_to(box, vertical);
    each_line(painter, fit, [&](const QTextLine& line) { line.draw(&painter, {}); });

    const double below =
        line_height() / 2 + std::min(line_height() / 2 - 0.15, 0.62 * lettering_.points * millimetres_per_point);
    painter.save();
    painter.setPen(rule_pen(lettering_.colour, 0.15));
    for (const Blank& blank : blanks_)
        for (const QRectF& place : blank.underlined ? places_of(blank) : std::vector<QRectF>())
            painter.drawLine(fit.map(QLineF(place.left(), place.top() + below, place.right(), place.top() + below)));
    painter.restore();
}

void TextBlock::paint_blanks(QPainter& painter, const QRectF& box, Qt::Alignment vertical) const {
    each_line(painter, fitted_to(box, vertical), [&](const QTextLine& line) {
        painter.setFont(layout_->font());
        for (const Blank& blank : blanks_) {
            const int from = std::max(blank.start, line.textStart());
            const int to = std::min(blank.start + blank.length, line.textStart() + line.textLength());
            if (from < to)
                painter.drawText(QPointF(line.cursorToX(from), line.y() + line.ascent()),
                                 layout_->text().mid(from, to - from));
        }
    });
}

QPen rule_pen(const QColor& colour, double millimetres) {
    return QPen(colour, millimetres, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}
