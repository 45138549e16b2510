#include "platform/core/mask.h"
#include "platform/core/text.h"
#include "platform/views/graph/chart_plan.h"
#include "platform/views/graph/graph.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPainter>

namespace {

ChartPlan plan_of(const DataStore& store) {
    const GraphDef& graph = store.definition().graph;
    const GraphData data = graph_data(store);
    const ColumnDef* column = store.definition().column(graph.value);
    const QString mask = column ? column->mask : QString();
    ChartPlan plan{.type = graph.type,
                   .title = store.fill_in(store.definition().title, store.row(1)).trimmed(),
                   .category_label = graph.category_label,
                   .value_label = graph.value_label,
                   .percentages = graph.percentages,
                   .spacing = graph.spacing,
                   .ink = text_colour(graph),
                   .background = background_colour(graph),
                   .slice_outline = graph.outlines.isEmpty() ? background_colour(graph) : series_outline(graph, 0),
                   .categories = data.categories,
                   .series = data.series};
    for (int i = 0; i < std::max(data.series.size(), data.categories.size()); ++i)
        plan.fills << series_fill(graph, i);
    for (int series = 0; series < data.series.size(); ++series) {
        plan.outlines << series_outline(graph, series);
        Decimal sum;
        for (const Value& value : data.values[series])
            sum += value.number();
        std::vector<ChartPlan::Point>& points = plan.points.emplace_back();
        for (const Value& value : data.values[series]) {
            const Decimal rounded = value.number().round(2);
            points.push_back({.null = value.is_null(),
                              .number = value.number().to_double(),
                              .rounded = rounded.to_double(),
                              .amount = format(value, mask),
                              .share = graph.percentages ? format(value.or_else(0) / sum, u"0.00%") : QString()});
            plan.longest_value = std::max(plan.longest_value, rounded.text().size());
            plan.whole &= value.number().is_whole();
        }
    }
    const bool with_share = graph.percentages && data.series.size() == 1;
    for (int i = 0; i < data.categories.size(); ++i) {
        const QString label = data.categories[i] + (with_share ? " " + plan.points[0][i].share : "");
        plan.category_labels << label;
        plan.widest_category = std::max(plan.widest_category, gbk_width(label));
    }
    return plan;
}

// Null when the charts library cannot be loaded; tried again at the next graph.
ChartPainter chart_painter() {
    static ChartPainter loaded = nullptr;
    if (!loaded) {
        QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(CHARTS_LIBRARY));
        loaded = reinterpret_cast<ChartPainter>(library.resolve(chart_painter_name));
    }
    return loaded;
}

} // namespace

void paint_graph(QPainter& painter, const QRectF& target, const DataStore& store, double pixels_wide) {
    if (target.isEmpty())
        return;
    const ChartPlan plan = plan_of(store);
    if (const ChartPainter paint_chart = chart_painter())
        return paint_chart(painter, target, plan, pixels_wide);
    painter.save();
    painter.setPen(Qt::gray);
    painter.drawText(target, Qt::AlignCenter, "无法载入画图的库。");
    painter.restore();
}
