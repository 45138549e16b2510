#pragma once

#include "framework/parameters.h"

// What a change of a deal's buyer (w_xs_khgm) is opened with.
struct RenameRequest {
    // The reservation or sale, and its buyer.
    QString deal, buyer;
    // What a new buyer inherits: the project, the credited project and the salesman.
    QString project, credited_project, salesman;
};
