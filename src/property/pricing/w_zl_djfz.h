#pragma once

#include "framework/parameters.h"

// What the base-price pricing (w_zl_djfz) is opened with.
struct BasePricing {
    // The units priced, a d_zl_fcjg_sheet, whose rows a confirmed trial takes the place of.
    DataWindow* prices = nullptr;
};
