#pragma once

#include "framework/parameters.h"

// Where the entry of one new unit (w_zl_fcwh_lr) puts it.
struct NewUnitRequest {
    QString project, building, property_type;
};
