#pragma once

#include "framework/parameters.h"
#include "platform/datawindow/datastore.h"

// Each report and each form template keeps its paper and orientation in its catalogue row.

// In the codes of views/print/paper.h.
struct PageCodes {
    int orientation = 0, paper = 0;
};

// The printer's defaults where there is no such row.
PageCodes stored_page(const QString& code, PrintKind kind);
// Throws Refusal when the catalogue lacks the code.
void store_page(const QString& code, PrintKind kind, PageCodes page);
// The default paper leaves a form that has a size of its own as it is.
Paper with_page(const Paper& paper, PageCodes page);

// Gives `store` the stored paper and orientation.
void f_printsetup(DataStore& store, const QString& code, PrintKind kind);
