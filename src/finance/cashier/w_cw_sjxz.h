#pragma once

#include "framework/parameters.h"

// What the choice of a receipt (w_cw_sjxz) is opened with.
struct ReceiptChoice {
    // Whose receipts are offered.
    QString customer;

    void door(Door& at) { at.s(1, customer); }
};
