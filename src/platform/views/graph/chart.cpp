#include "platform/core/mask.h"
#include "platform/core/text.h"
#include "platform/views/graph/graph.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QHorizontalBarSeries>
#include <QHorizontalStackedBarSeries>
#include <QLegendMarker>
#include <QLineSeries>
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

// A store's graph as a chart of some size. Charts read their texts as HTML, hence the escaping.
class ChartMaker {
public:
    ChartMaker(const DataStore& store, QChart& chart)
        : graph_(store.definition().graph), data_(graph_data(store)), chart_(chart), ink_(text_colour(graph_)) {
        const ColumnDef* column = store.definition().column(graph_.value);
        mask_ = column ? column->mask : QString();
        chart.setTitle(store.fill_in(store.definition().title, store.row(1)).trimmed().toHtmlEscaped());
        chart.setTitleFont(chart_font(20, true));
        chart.setTitleBrush(ink_);
        chart.setBackgroundBrush(background_colour(graph_));
        chart.setBackgroundPen(Qt::NoPen);
        chart.setBackgroundRoundness(0);
        chart.layout()->setContentsMargins(0, 0, 0, 0);
        chart.setMargins({12, 10, 20, 8});
        chart.setLocale(QLocale(QLocale::Chinese, QLocale::China));
        chart.setLocalizeNumbers(true);
        chart.legend()->setFont(chart_font(12));
        chart.legend()->setLabelColor(ink_);
        chart.legend()->setAlignment(Qt::AlignBottom);
        chart.legend()->setVisible(data_.series.size() > 1);
    }

    bool is_empty() const { return data_.categories.isEmpty(); }

    void add_series() {
        if (is("pie"))
            return add_pies();
        if (is("area") || is("line") || is("scatter"))
            add_points();
        else
            add_bars();
        add_axes();
    }

private:
    bool is(const char* family) const { return graph_.type.contains(family); }
    double number(int series, int category) const { return data_.values[series][category].number().to_double(); }
    QBrush surface(const QColor& fill) const;
    bool has_room_for_labels() const;
    QString share(int series, int category) const;
    void add_pies();
    void add_bars();
    void add_points();
    void add_axes();
    QValueAxis* value_axis() const;

    const GraphDef& graph_;
    const GraphData data_;
    QChart& chart_;
    const QColor ink_;
    QString mask_;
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
    qsizetype longest = 1;
    for (const Values& values : data_.values)
        for (const Value& value : values)
            longest = std::max(longest, value.number().round(2).text().size());
    const qsizetype labels = data_.categories.size() * (is("stack") ? 1 : data_.series.size());
    return is("bar") ? labels * 16 < chart_.size().height() - 90
                     : labels * (longest * 8 + 4) < chart_.size().width() - 100;
}

QString ChartMaker::share(int series, int category) const {
    Decimal sum;
    for (const Value& value : data_.values[series])
        sum += value.number();
    return format(data_.values[series][category].or_else(0) / sum, u"0.00%");
}

// Several series make rings around each other.
void ChartMaker::add_pies() {
    const int rings = data_.series.size();
    const double size = 0.68;
    for (int ring = 0; ring < rings; ++ring) {
        auto* pie = new QPieSeries;
        pie->setHoleSize(size * ring / rings);
        pie->setPieSize(size * (ring + 1) / rings);
        for (int i = 0; i < data_.categories.size(); ++i)
            pie->append(QString(), std::max(0.0, number(ring, i)));
        chart_.addSeries(pie);
        // How far round the last label stands, in pixels of height covered: down the right side, then up the left.
        double last_label = -100;
        const double reach = std::min(chart_.size().width(), chart_.size().height() - 70) * size * 0.57;
        for (int i = 0; QPieSlice * slice : pie->slices()) {
            const QString name = data_.categories[i].toHtmlEscaped();
            const QString amount = graph_.percentages ? share(ring, i) : format(data_.values[ring][i], mask_);
            slice->setLabel(rings > 1 ? data_.series[ring].toHtmlEscaped() : name + " " + amount);
            slice->setLabelPosition(rings > 1 ? QPieSlice::LabelInsideHorizontal : QPieSlice::LabelOutside);
            const double angle = slice->startAngle() + slice->angleSpan() / 2;
            const double height = reach * std::cos(qDegreesToRadians(angle));
            const double place = angle < 180 ? reach - height : 4 * reach + height;
            slice->setLabelVisible(slice->percentage() >= 0.005 && place - last_label >= 17);
            if (slice->isLabelVisible())
                last_label = place;
            slice->setLabelFont(chart_font(12));
            slice->setLabelColor(ink_);
            slice->setBrush(surface(series_fill(graph_, i)));
            slice->setPen(QPen(graph_.outlines.isEmpty() ? background_colour(graph_) : series_outline(graph_, 0), 1.5));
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
    for (int series = 0; series < data_.series.size(); ++series) {
        auto* set = new QBarSet(data_.series[series].toHtmlEscaped());
        for (const Value& value : data_.values[series])
            set->append(value.number().round(2).to_double());
        set->setBrush(surface(series_fill(graph_, series)));
        set->setPen(QPen(series_outline(graph_, series), 1));
        set->setLabelFont(chart_font(12));
        set->setLabelColor(is("stack") ? Qt::white : ink_);
        bars->append(set);
    }
    bars->setBarWidth(100.0 / (100 + std::max(0, graph_.spacing)));
    bars->setLabelsVisible(has_room_for_labels());
    bars->setLabelsPrecision(15);
    bars->setLabelsPosition(is("stack") ? QAbstractBarSeries::LabelsCenter : QAbstractBarSeries::LabelsOutsideEnd);
    chart_.addSeries(bars);
}

void ChartMaker::add_points() {
    for (int series = 0; series < data_.series.size(); ++series) {
        QXYSeries* points =
            is("scatter") ? static_cast<QXYSeries*>(new QScatterSeries(&chart_)) : new QLineSeries(&chart_);
        for (int i = 0; i < data_.categories.size(); ++i)
            if (!data_.values[series][i].is_null())
                points->append(i, number(series, i));
        const QString name = data_.series[series].toHtmlEscaped();
        QColor fill = series_fill(graph_, series);
        if (is("area")) {
            auto* area = new QAreaSeries(static_cast<QLineSeries*>(points));
            fill.setAlphaF(0.6f);
            area->setName(name);
            area->setBrush(surface(fill));
            area->setPen(QPen(series_outline(graph_, series), 1.5));
            chart_.addSeries(area);
            continue;
        }
        points->setName(name);
        points->setBrush(fill);
        points->setPen(is("line") ? QPen(fill, is("3d") ? 7 : 2.5) : QPen(series_outline(graph_, series), 1));
        points->setPointsVisible(true);
        points->setMarkerSize(is("line") ? 4 : 11);
        chart_.addSeries(points);
    }
}

QValueAxis* ChartMaker::value_axis() const {
    double low = 0, high = 0;
    bool whole = true;
    for (int i = 0; i < data_.categories.size(); ++i) {
        double below = 0, above = 0;
        for (int series = 0; series < data_.series.size(); ++series) {
            const double value = number(series, i);
            whole &= data_.values[series][i].number().is_whole();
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
    int widest = 0;
    for (int i = 0; i < data_.categories.size(); ++i) {
        const bool with_share = graph_.percentages && data_.series.size() == 1;
        const QString name = data_.categories[i] + (with_share ? " " + share(0, i) : "");
        categories->append(name.toHtmlEscaped());
        widest = std::max(widest, gbk_width(name));
    }
    if (!lying && data_.categories.size() * (widest * 7 + 8) > chart_.size().width() - 100)
        categories->setLabelsAngle(data_.categories.size() * 32 > chart_.size().width() - 100 ? -90 : -40);
    categories->setTitleText(graph_.category_label.toHtmlEscaped());
    categories->setGridLineVisible(false);
    QValueAxis* values = value_axis();
    values->setTitleText(graph_.value_label.toHtmlEscaped());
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

void paint_graph(QPainter& painter, const QRectF& target, const DataStore& store, double pixels_wide) {
    if (target.isEmpty())
        return;
    const QRectF area(0, 0, pixels_wide, pixels_wide * target.height() / target.width());
    QGraphicsScene scene(area);
    auto* chart = new QChart;
    scene.addItem(chart);
    chart->resize(area.size());
    if (ChartMaker maker(store, *chart); maker.is_empty()) {
        QGraphicsSimpleTextItem* note = scene.addSimpleText("没有数据", chart_font(14));
        note->setBrush(Qt::gray);
        note->setPos(area.center() - note->boundingRect().center());
    } else {
        maker.add_series();
    }
    chart->layout()->invalidate();
    chart->layout()->activate();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter, target, area);
    painter.restore();
}
