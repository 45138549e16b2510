#pragma once

#include "framework/parameters.h"

// What the choice of a report's columns (w_zdchoose) is opened with.
struct FieldChoiceRequest {
    // What the page's caption starts with; "F" for none.
    QString caption;
    // The report's code.
    QString code;
    DataWindow* report = nullptr;
};
