#pragma once

#include "framework/parameters.h"

// What the contract window (w_xs_htdy) is opened with.
struct ContractRequest {
    // The sale's number, its project and its property type.
    QString sale, project, property_type;
};
