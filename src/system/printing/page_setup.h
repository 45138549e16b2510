#pragma once

#include "platform/datawindow/datastore.h"

// Each report and each form template keeps its paper and orientation in its catalogue row.

namespace print_kind {
inline const QString report = "报表", form = "套打";
}

// In the codes of views/print/paper.h.
struct PageCodes {
    int orientation = 0, paper = 0;
};

// The printer's defaults where there is no such row or kind.
PageCodes stored_page(const QString& code, const QString& kind);
// Throws Refusal when the catalogue lacks the code. Any other kind stores nothing.
void store_page(const QString& code, const QString& kind, PageCodes page);
// The default paper leaves a form that has a size of its own as it is.
Paper with_page(const Paper& paper, PageCodes page);

// Gives `store` the stored paper and orientation.
void f_printsetup(DataStore& store, const QString& code, const QString& kind);
