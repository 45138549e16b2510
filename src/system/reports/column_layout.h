#pragma once

#include "platform/datawindow/datastore.h"

// Which columns of a report are shown, and how wide: the rows of tb_gy_zdxz, which every operator shares. Widths are
// stored in hundredths of a character, and 0 fits the content. A layout never moves a column.

// Hides, shows and sizes the columns that the stored layout lists.
void f_setdw(DataStore& report, const QString& code);
inline constexpr auto& wf_zd = f_setdw;

// Fills `layout` (d_print_zdxz) with the stored rows, and below them a new one for each headed column that has none.
void read_layout(DataStore& layout, const DataStore& report, const QString& code);

// Stores the widths and the order that the shown columns have now. Throws Refusal.
void save_column_widths(const DataStore& report, const QString& code);
// Stores which of the columns in `layout` are ticked. Throws Refusal.
void save_field_choice(const DataStore& layout, const DataStore& report, const QString& code);
