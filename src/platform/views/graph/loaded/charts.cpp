// The charts library: draws a chart as its plan describes it.

#include "platform/views/graph/chart_plan.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QPieSeries>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QtMath>

namespace {

// In pixels, so that a printer's resolution changes nothing.
QFont chart_font(int pixels, bool bold = false) {
    QFont font;
    font.setFamilies({"Microsoft YaHei", "Noto Sans CJK SC"});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// A step of 1, 2 or 5 times a power of ten that divides `span` some five times.
double round_step(double span) {
    const double power = std::pow(10, std::floor(std::log10(span / 5)));
    const double rough = span / 5 / power;
    return power * (rough > 5 ? 10 : rough > 2 ? 5 : rough > 1 ? 2 : 1);
}

// A plan as a chart of some size. Charts read their texts as HTML, hence the escaping.
class ChartMaker {
public:
    ChartMaker(const ChartPlan& plan, QChart& chart) : plan_(plan), chart_(chart), ink_(plan.ink) {
        chart.setTitle(plan.title.toHtmlEscaped());
        chart.setTitleFont(chart_font(20, true));
        chart.setTitleBrush(ink_);
        chart.setBackgroundBrush(plan.background);
        chart.setBackgroundPen(Qt::NoPen);
        chart.setBackgroundRoundness(0);
        chart.layout()->setContentsMargins(0, 0, 0, 0);
        chart.setMargins({12, 10, 20, 8});
        chart.setLocale(QLocale(QLocale::Chinese, QLocale::China));
        chart.setLocalizeNumbers(true);
        chart.legend()->setFont(chart_font(12));
        chart.legend()->setLabelColor(ink_);
        chart.legend()->setAlignment(Qt::AlignBottom);
        chart.legend()->setVisible(plan.series.size() > 1);
    }

    bool is_empty() const { return plan_.categories.isEmpty(); }

    void add_series() {
        if (is("pie"))
            return add_pies();
        if (is("area") || is("line") || is("scatter"))
            add_points();
        else
            add_bars();
        add_axes();
    }

    // The solid types of bars, lines and areas stand out of the page by their sides, which lie behind them: drawn
    // under the chart, whose own background gives way to the scene's for them.
    void add_depth(QGraphicsScene& scene) const {
        if (!is("3d") || is("obj") || is("pie") || is("stack"))
            return;
        scene.setBackgroundBrush(plan_.background);
        chart_.setBackgroundBrush(Qt::NoBrush);
        is("bar") || is("col") ? add_bar_sides(scene) : add_line_sides(scene);
    }

private:
    // As far back as the sides reach, in pixels.
    static constexpr double depth = 7;

    void add_side(QGraphicsScene& scene, const QPolygonF& side, const QColor& fill) const {
        QGraphicsPolygonItem* item = scene.addPolygon(side, QPen(fill.darker(120), 0.6), fill);
        item->setZValue(-1);
    }
    // A face from the edge a-b back to the same edge moved away.
    static QPolygonF face(QPointF a, QPointF b, double back) {
        const QPointF away(back, -back);
        return {a, b, b + away, a + away};
    }
    void add_bar_sides(QGraphicsScene& scene) const;
    void add_line_sides(QGraphicsScene& scene) const;

    bool is(const char* family) const { return plan_.type.contains(family); }
    double number(int series, int category) const { return plan_.points[series][category].number; }
    QBrush surface(const QColor& fill) const;
    bool has_room_for_labels() const;
    void add_pies();
    void add_bars();
    void add_points();
    void add_axes();
    QValueAxis* value_axis() const;

    const ChartPlan& plan_;
    QChart& chart_;
    const QColor ink_;
};

// The solid types are shaded, as if round and lit from one side.
QBrush ChartMaker::surface(const QColor& fill) const {
    if (!is("3d"))
        return fill;
    QLinearGradient shading(QPointF(), is("col") ? QPointF(1, 0) : QPointF(0, 1));
    shading.setCoordinateMode(QGradient::ObjectMode);
    shading.setStops({{0, fill}, {is("obj") ? 0.35 : 0.1, fill.lighter(150)}, {1, fill.darker(150)}});
    return shading;
}

bool ChartMaker::has_room_for_labels() const {
    const qsizetype longest = plan_.longest_value;
    const qsizetype labels = plan_.categories.size() * (is("stack") ? 1 : plan_.series.size());
    return is("bar") ? labels * 16 < chart_.size().height() - 90
                     : labels * (longest * 8 + 4) < chart_.size().width() - 100;
}

// Several series make rings around each other.
void ChartMaker::add_pies() {
    const int rings = plan_.series.size();
    const double size = 0.68;
    // A solid pie stands on its side, which shows below it.
    if (is("3d")) {
        auto* side = new QPieSeries;
        side->setPieSize(size);
        side->setVerticalPosition(0.5 + 0.03);
        for (int i = 0; i < plan_.categories.size(); ++i)
            side->append(QString(), std::max(0.0, number(rings - 1, i)))->setBrush(plan_.fills[i].darker(150));
        for (QPieSlice* slice : side->slices())
            slice->setPen(QPen(plan_.slice_outline, 1));
        chart_.addSeries(side);
        for (QLegendMarker* marker : chart_.legend()->markers(side))
            marker->setVisible(false);
    }
    for (int ring = 0; ring < rings; ++ring) {
        auto* pie = new QPieSeries;
        pie->setHoleSize(size * ring / rings);
        pie->setPieSize(size * (ring + 1) / rings);
        for (int i = 0; i < plan_.categories.size(); ++i)
            pie->append(QString(), std::max(0.0, number(ring, i)));
        chart_.addSeries(pie);
        // How far round the last label stands, in pixels of height covered: down the right side, then up the left.
        double last_label = -100;
        const double reach = std::min(chart_.size().width(), chart_.size().height() - 70) * size * 0.57;
        for (int i = 0; QPieSlice * slice : pie->slices()) {
            const QString name = plan_.categories[i].toHtmlEscaped();
            const ChartPlan::Point& point = plan_.points[ring][i];
            const QString amount = plan_.percentages ? point.share : point.amount;
            slice->setLabel(rings > 1 ? plan_.series[ring].toHtmlEscaped() : name + " " + amount);
            slice->setLabelPosition(rings > 1 ? QPieSlice::LabelInsideHorizontal : QPieSlice::LabelOutside);
            const double angle = slice->startAngle() + slice->angleSpan() / 2;
            const double height = reach * std::cos(qDegreesToRadians(angle));
            const double place = angle < 180 ? reach - height : 4 * reach + height;
            slice->setLabelVisible(slice->percentage() >= 0.005 && place - last_label >= 17);
            if (slice->isLabelVisible())
                last_label = place;
            slice->setLabelFont(chart_font(12));
            slice->setLabelColor(ink_);
            slice->setBrush(surface(plan_.fills[i]));
            slice->setPen(QPen(plan_.slice_outline, 1.5));
            QLegendMarker* marker = chart_.legend()->markers(pie).at(i++);
            marker->setLabel(name);
            marker->setVisible(ring == 0);
        }
    }
    chart_.legend()->setAlignment(Qt::AlignRight);
    chart_.legend()->show();
}

void ChartMaker::add_bars() {
    QAbstractBarSeries* bars = nullptr;
    if (is("bar"))
        bars =
            is("stack") ? static_cast<QAbstractBarSeries*>(new QHorizontalStackedBarSeries) : new QHorizontalBarSeries;
    else
        bars = is("stack") ? static_cast<QAbstractBarSeries*>(new QStackedBarSeries) : new QBarSeries;
    for (int series = 0; series < plan_.series.size(); ++series) {
        auto* set = new QBarSet(plan_.series[series].toHtmlEscaped());
        for (const ChartPlan::Point& point : plan_.points[series])
            set->append(point.rounded);
        set->setBrush(surface(plan_.fills[series]));
        set->setPen(QPen(plan_.outlines[series], 1));
        set->setLabelFont(chart_font(12));
        set->setLabelColor(is("stack") ? Qt::white : ink_);
        bars->append(set);
    }
    bars->setBarWidth(100.0 / (100 + std::max(0, plan_.spacing)));
    bars->setLabelsVisible(has_room_for_labels());
    bars->setLabelsPrecision(15);
    bars->setLabelsPosition(is("stack") ? QAbstractBarSeries::LabelsCenter : QAbstractBarSeries::LabelsOutsideEnd);
    chart_.addSeries(bars);
}

void ChartMaker::add_bar_sides(QGraphicsScene& scene) const {
    QAbstractSeries* bars = chart_.series().value(0);
    const auto sets = static_cast<int>(plan_.series.size());
    const double width = 100.0 / (100 + std::max(0, plan_.spacing));
    const bool lying = is("bar");
    for (int set = 0; set < sets; ++set) {
        for (int category = 0; category < plan_.categories.size(); ++category) {
            const double value = plan_.points[set][category].rounded;
            const double from = category - width / 2 + set * width / sets, to = from + width / sets;
            // Where the bar ends, and where it starts, each as the two corners of that edge.
            const auto at = [&](double along, double across) {
                return chart_.mapToPosition(lying ? QPointF(along, across) : QPointF(across, along), bars);
            };
            QPointF end_a = at(value, from), end_b = at(value, to), start_b = at(0, to), start_a = at(0, from);
            if (lying) {
                // The upper edge runs along the bar, the far one across its end.
                if (end_a.y() < end_b.y())
                    std::swap(end_a, end_b), std::swap(start_a, start_b);
                const double back = std::min(depth, std::abs(end_a.y() - end_b.y()) * 0.6);
                add_side(scene, face(start_b, end_b, back), plan_.fills[set].lighter(125));
                add_side(scene, face(end_b, end_a, back), plan_.fills[set].darker(135));
            } else {
                if (end_a.x() > end_b.x())
                    std::swap(end_a, end_b), std::swap(start_a, start_b);
                const double back = std::min(depth, std::abs(end_b.x() - end_a.x()) * 0.6);
                add_side(scene, face(end_a, end_b, back), plan_.fills[set].lighter(125));
                add_side(scene, face(end_b, start_b, back), plan_.fills[set].darker(135));
            }
        }
    }
}

// A ribbon along each line, back from it, and for an area its end as well.
void ChartMaker::add_line_sides(QGraphicsScene& scene) const {
    const QList<QAbstractSeries*> all = chart_.series();
    for (int series = 0; series < all.size() && series < plan_.series.size(); ++series) {
        QPolygonF line;
        for (int i = 0; i < plan_.categories.size(); ++i)
            if (!plan_.points[series][i].null)
                line << chart_.mapToPosition(QPointF(i, number(series, i)), all[series]);
        const QColor side = plan_.fills[series].darker(140);
        for (qsizetype i = 1; i < line.size(); ++i)
            add_side(scene, face(line[i - 1], line[i], depth), side);
        if (is("area") && !line.isEmpty()) {
            const QPointF foot = chart_.mapToPosition(QPointF(plan_.categories.size() - 1, 0), all[series]);
            add_side(scene, face(line.last(), QPointF(line.last().x(), foot.y()), depth), side);
        }
    }
}

void ChartMaker::add_points() {
    for (int series = 0; series < plan_.series.size(); ++series) {
        QXYSeries* points =
            is("scatter") ? static_cast<QXYSeries*>(new QScatterSeries(&chart_)) : new QLineSeries(&chart_);
        for (int i = 0; i < plan_.categories.size(); ++i)
            if (!plan_.points[series][i].null)
                points->append(i, number(series, i));
        const QString name = plan_.series[series].toHtmlEscaped();
        QColor fill = plan_.fills[series];
        if (is("area")) {
            auto* area = new QAreaSeries(static_cast<QLineSeries*>(points));
            fill.setAlphaF(0.6f);
            area->setName(name);
            area->setBrush(surface(fill));
            area->setPen(QPen(plan_.outlines[series], 1.5));
            chart_.addSeries(area);
            continue;
        }
        points->setName(name);
        points->setBrush(fill);
        points->setPen(is("line") ? QPen(fill, is("3d") ? 7 : 2.5) : QPen(plan_.outlines[series], 1));
        points->setPointsVisible(true);
        points->setMarkerSize(is("line") ? 4 : 11);
        chart_.addSeries(points);
    }
}

QValueAxis* ChartMaker::value_axis() const {
    double low = 0, high = 0;
    const bool whole = plan_.whole;
    for (int i = 0; i < plan_.categories.size(); ++i) {
        double below = 0, above = 0;
        for (int series = 0; series < plan_.series.size(); ++series) {
            const double value = number(series, i);
            (value < 0 ? below : above) += value;
            low = std::min(low, is("stack") ? below : value);
            high = std::max(high, is("stack") ? above : value);
        }
    }
    // The labels of the longest bars need room too.
    high = high == low ? 1 : high * (is("bar") ? 1.15 : 1.06);
    const double step = std::max(round_step(high - low), whole ? 1 : 0.01);
    auto* axis = new QValueAxis;
    axis->setRange(std::floor(low / step) * step, std::ceil(high / step) * step);
    axis->setTickCount(qRound((axis->max() - axis->min()) / step) + 1);
    axis->setLabelFormat(step < 1 ? "%.2f" : "%.0f");
    return axis;
}

void ChartMaker::add_axes() {
    const bool lying = is("bar");
    auto* categories = new QBarCategoryAxis;
    for (const QString& label : plan_.category_labels)
        categories->append(label.toHtmlEscaped());
    const int widest = plan_.widest_category;
    if (!lying && plan_.categories.size() * (widest * 7 + 8) > chart_.size().width() - 100)
        categories->setLabelsAngle(plan_.categories.size() * 32 > chart_.size().width() - 100 ? -90 : -40);
    categories->setTitleText(plan_.category_label.toHtmlEscaped());
    categories->setGridLineVisible(false);
    QValueAxis* values = value_axis();
    values->setTitleText(plan_.value_label.toHtmlEscaped());
    const std::pair low_and_high(values->min(), values->max());

    chart_.addAxis(categories, lying ? Qt::AlignLeft : Qt::AlignBottom);
    chart_.addAxis(values, lying ? Qt::AlignBottom : Qt::AlignLeft);
    QColor faint = ink_;
    faint.setAlphaF(0.15f);
    for (QAbstractAxis* axis : chart_.axes()) {
        axis->setLabelsFont(chart_font(12));
        axis->setLabelsColor(ink_);
        axis->setTruncateLabels(false);
        axis->setTitleFont(chart_font(13, true));
        axis->setTitleBrush(ink_);
        axis->setLinePen(QPen(ink_, 0.8));
        axis->setGridLinePen(QPen(faint, 0.8));
        for (QAbstractSeries* series : chart_.series())
            series->attachAxis(axis);
    }
    // Attaching a series gave the axes its own extent.
    values->setRange(low_and_high.first, low_and_high.second);
    categories->setRange(categories->categories().first(), categories->categories().last());
}

} // namespace

extern "C" Q_DECL_EXPORT void paint_chart(QPainter& painter, const QRectF& target, const ChartPlan& plan,
                                          double pixels_wide) {
    const QRectF area(0, 0, pixels_wide, pixels_wide * target.height() / target.width());
    QGraphicsScene scene(area);
    auto* chart = new QChart;
    scene.addItem(chart);
    chart->resize(area.size());
    ChartMaker maker(plan, *chart);
    if (!maker.is_empty())
        maker.add_series();
    chart->layout()->invalidate();
    chart->layout()->activate();
    if (maker.is_empty()) {
        // In the middle of the room that the title leaves, which on a low graph is not the middle of the graph.
        QGraphicsSimpleTextItem* note = scene.addSimpleText("没有数据", chart_font(14));
        note->setBrush(Qt::gray);
        const QRectF below_title = chart->plotArea().isEmpty() ? area : chart->plotArea();
        note->setPos(below_title.center() - note->boundingRect().center());
    } else {
        maker.add_depth(scene);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, area);
    painter.restore();
}
