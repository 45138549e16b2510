#pragma once

#include "framework/parameters.h"

// What the quotation of a unit (w_xs_fcsjb) is opened with.
struct QuotationRequest {
    QString unit;

    void door(Door& at) { at.s(2, unit); }
};
