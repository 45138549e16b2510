#pragma once

#include <QColor>
#include <QList>
#include <QStringList>
#include <vector>

class QPainter;
class QRectF;

// What a chart shows, worked out from a store's graph in Qt's own types. Charts are drawn by a library that the
// program loads with the first graph, so that a start never maps the charting library; it sees nothing else of ours.
struct ChartPlan {
    // A series' value in a category.
    struct Point {
        bool null = true;
        // `rounded` is to cents, as a bar labels it.
        double number = 0, rounded = 0;
        // As the value's mask shows it; `share` of its series, when the graph asks for percentages.
        QString amount, share;
    };

    // One of graph_types().
    QString type;
    QString title, category_label, value_label;
    bool percentages = false;
    // The gap between categories, in per cent of their bars' width.
    int spacing = 60;
    QColor ink, background;
    // A slice's outline: the background unless the graph names outlines.
    QColor slice_outline;
    // By series; `fills` holds one for each category as well, since a pie's slices take them.
    QList<QColor> fills, outlines;
    QStringList categories, series;
    // Under the category axis: with each category's share when the graph has percentages and one series.
    QStringList category_labels;
    // By series, then by category.
    std::vector<std::vector<Point>> points;
    // In characters, the longest value rounded to cents; in GBK bytes, the widest category label.
    qsizetype longest_value = 1;
    int widest_category = 0;
    // Every value is a whole number.
    bool whole = true;
};

// The one function of the charts library.
using ChartPainter = void (*)(QPainter& painter, const QRectF& target, const ChartPlan& plan, double pixels_wide);
inline constexpr const char* chart_painter_name = "paint_chart";
