#pragma once

#include "framework/parameters.h"

// What the entry of a unit change or a resale (w_xs_hflr) is opened with.
struct ChangeRequest {
    // A change_kind.
    QString kind;
    // The former sale's number.
    QString sale;
};
