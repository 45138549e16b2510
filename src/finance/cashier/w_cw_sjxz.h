#pragma once

#include "framework/parameters.h"

// What the choice of a receipt (w_cw_sjxz) is opened with.
struct ReceiptChoice {
    // Whose receipts are offered, but for the one that is being refunded.
    QString customer, refunded;
};
