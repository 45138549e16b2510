#pragma once

#include "framework/parameters.h"

// What the copy of a payment method (w_zl_fkfs_cb) is opened with.
struct MethodCopy {
    // The methods, whose current one is copied, and its events.
    DataWindow* methods = nullptr;
    DataWindow* events = nullptr;
};
