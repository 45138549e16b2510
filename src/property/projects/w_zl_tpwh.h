#pragma once

#include "framework/parameters.h"

// What the pictures of a record (w_zl_tpwh) are opened with.
struct PictureRequest {
    // Their picture_kind, and the record's code.
    QString kind, owner;
    // Keeps them, or only shows them.
    bool editable = false;
};
