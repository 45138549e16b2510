#pragma once

#include "platform/datawindow/definition.h"

class ChartCanvas;

// The chart on that canvas as a report of its rows and columns, for paper and for files. Each unit carries the mark of
// its state, which the legend above explains. `line_break` stands between the fields of a cell.
Definition chart_table(const ChartCanvas& canvas, const QString& line_break);
