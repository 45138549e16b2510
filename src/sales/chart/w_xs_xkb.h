#pragma once

#include "framework/parameters.h"

// The chart that the sales chart (w_xs_xkb) opens on; none where they are empty.
struct ChartRequest {
    QString project, property_type, building;

    void door(Door& at) { at.s(1, project).s(2, property_type).s(3, building); }
};
