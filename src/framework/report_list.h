#pragma once

#include "framework/parameters.h"

// What the list of reports (w_rept_bbll) is opened with. It stands here, below the list, because every sheet opens it.
struct ReportListRequest {
    // The reports' category.
    QString category;
    // If given, the class of the window that they belong to.
    QString window;
};
