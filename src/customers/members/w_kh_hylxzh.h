#pragma once

#include "framework/parameters.h"

// What a change of a member's type (w_kh_hylxzh) is opened with.
struct MemberTypeChange {
    // The member, his customer, his present type and the customer's name.
    QString member, customer, type, customer_name;
};
