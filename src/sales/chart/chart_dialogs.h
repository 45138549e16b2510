#pragma once

#include "sales/chart/chart_layout.h"

// w_xs_xkbsc edits one of these in place and answers the new chart's name, or "" and leaves it alone.
struct CustomGrid {
    static constexpr int most_rows_or_columns = 200;

    int ii_row = 0, ii_column = 0;
    ChartGeometry geometry;
};
