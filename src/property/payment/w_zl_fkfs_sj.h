#pragma once

#include "framework/parameters.h"

// What the entry of a payment event (w_zl_fkfs_sj) is opened with.
struct EventRequest {
    // The kind of the events' method.
    QString kind;
    // The method's events, and the row changed; 0 adds one.
    DataWindow* events = nullptr;
    int row = 0;
};
