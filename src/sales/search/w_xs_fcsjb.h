#pragma once

#include "framework/parameters.h"

// What the quotation of a unit (w_xs_fcsjb) is opened with.
struct QuotationRequest {
    QString unit;
};
