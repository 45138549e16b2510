#pragma once

#include "platform/datawindow/datastore.h"
#include "platform/views/print/lettering.h"

#include <optional>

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
    // It has a total, which is set to its right, and takes that much room.
    bool totalled = false, total_to_right = false;
    double total_width = 0;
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

// A cell of the totals line: the places from `first` up to `end` of its strip, and the one whose total it shows, or
// none, as the caption's, which takes the first stretch of places without a total.
struct TotalsCell {
    std::size_t first = 0, end = 0;
    std::optional<std::size_t> total;
};
// A total wider than its place takes the stretch without totals on the side that it runs to as well, the one before it
// where it is set to the right and else the one after it, unless the caption or another total has taken that stretch.
std::vector<TotalsCell> totals_line(const Strip& strip);
