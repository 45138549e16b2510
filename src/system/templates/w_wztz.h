#pragma once

#include "framework/parameters.h"

// What the designer of a form's printed positions (w_wztz) is opened with.
struct PositionRequest {
    // The template's code, and the library entry of its printed layout.
    QString form, entry;
};
