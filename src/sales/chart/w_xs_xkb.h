#pragma once

#include "framework/parameters.h"

// The chart that the sales chart (w_xs_xkb) opens on; none where they are empty.
struct ChartRequest {
    QString project, property_type, building;
};
