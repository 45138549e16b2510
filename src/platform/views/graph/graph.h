#pragma once

#include "platform/datawindow/datastore.h"

#include <QColor>

class QPainter;

// A graph's look is changed through its definition: `title`, and the members of `graph`.

// "areagraph", "bargraph" and so on; a type's number is its place here, from 1. The solid types are shaded.
const QStringList& graph_types();

// What a graph draws: the values of the rows, summed by series and category, both in the order of first appearance.
struct GraphData {
    QStringList categories, series;
    // By series, then by category.
    std::vector<Values> values;
};
GraphData graph_data(const DataStore& store);

// The colours in force, defaults included. Series count from 0.
QColor text_colour(const GraphDef& graph);
QColor background_colour(const GraphDef& graph);
QColor series_fill(const GraphDef& graph, int series);
QColor series_outline(const GraphDef& graph, int series);

// Draws it into `target`, as it would look on a screen `pixels_wide` across.
void paint_graph(QPainter& painter, const QRectF& target, const DataStore& store, double pixels_wide);
