#pragma once

#include "framework/parameters.h"

// Where the entry of one new unit (w_zl_fcwh_lr) puts it.
struct NewUnitRequest {
    QString project, building, property_type;

    void door(Door& at) { at.s(1, project).s(2, building).s(3, property_type); }
};
