#pragma once

#include "platform/db/sql.h"

// What the pick of a unit (w_xs_fcxz) is opened with: the units that it may list, and the project of the deal, which it
// starts from. Without one it starts from the only project that it offers, if it offers just one.
struct UnitPickRequest {
    Sql units;
    QString project;
};
