#pragma once

#include "platform/datawindow/datastore.h"
#include "platform/views/print/lettering.h"

// How a report's columns share the paper's width.

inline const Lettering report_body{.points = 9};
inline const Lettering report_heading{.face = "黑体", .points = 9, .bold = true};
// Between a cell's text and its rules.
inline constexpr double cell_padding = 1.2;

struct ReportColumn {
    // Its place in the definition; row_numbers for the column that ties the pages of a wide report together.
    static constexpr int row_numbers = -1;
    int index = row_numbers;
    double x = 0, width = 0;
    // Some of its texts need several lines.
    bool wraps = false;
};

// The columns that stand on one page.
using Strip = std::vector<ReportColumn>;

struct ReportColumnPlan {
    double scale = 1;
    // At least one. Lengths are those before scaling.
    std::vector<Strip> strips;
};

// Fills the width: by widening, by shrinking as far as stays legible (if `may_shrink`), or else on further pages.
ReportColumnPlan plan_columns(const DataStore& table, double width, bool may_shrink);
