#pragma once

#include "framework/parameters.h"

// What the search for units of interest (w_kh_yxfyjs) is opened with.
struct InterestSearch {
    // The opener's units of interest, which get each unit chosen.
    DataWindow* noted = nullptr;
    // The units that may be chosen.
    Sql offered;
    // The project that it starts from, that of the opener's deal if it has one.
    QString project;
};
