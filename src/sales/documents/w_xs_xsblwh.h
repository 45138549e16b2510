#pragma once

#include "framework/parameters.h"

// What the division of a deal among its salesmen (w_xs_xsblwh) is opened with.
struct SharesRequest {
    // The reservation's or sale's key, and its deal_kind.
    QString deal, kind;
};
