#pragma once

#include "framework/parameters.h"

// What the issue of a book (w_cw_pjlymx) is opened with.
struct BookIssue {
    // Who takes the book, and its bill type.
    QString holder, type;
    // The holder is a person rather than a department.
    bool personal = false;
};
