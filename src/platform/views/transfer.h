#pragma once

#include "platform/datawindow/datastore.h"
#include "platform/files/table.h"

// Between a store and the tables that files hold.

// The shown columns and rows: numbers and dates as such, codes by their names. `with_groups` adds the headers and
// trailers of groups as rows. A layout that has no labelled column gives the columns that it places.
FileTable shown_table(const DataStore& store, bool with_groups = true);

// Adds the rows that are not empty, filling the columns (computed fields aside) from left to right; a name from a
// column's list becomes its code. Returns how many were added, and gives in `lines` the line of each. A cell that
// does not convert or is too wide for its column is a Refusal that names its place, counting the rows from
// `first_line`, and then nothing is added. `checked` is told how many rows have been checked, after each.
int import_rows(DataStore& store, const std::vector<Values>& rows, int first_line = 1,
                std::vector<int>* lines = nullptr, const std::function<void(qsizetype)>& checked = {});

// The checks that an imported cell passes once it has its column's type: a Refusal that names its place (its line, and
// its column from 1) and quotes the file's `cell`, when `value` is too wide for the column or out of its bounds.
void check_imported(const Value& value, const ColumnDef& column, int line, int place, QStringView cell);
