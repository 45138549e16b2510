#pragma once

#include "platform/datawindow/datastore.h"

// Asking the database about the result of a store's SELECT. Its columns go by the names that the store has for them,
// whatever joins, aliases, groups and unions lie behind. The arguments are those of the last retrieval.

// The columns that the database fills; none for a store without a SELECT.
QStringList result_column_names(const DataStore& store);
// One of them, for an `outcome`.
Sql result_column(const QString& name);

// Retrieves the rows that meet `condition`, as in retrieve_where, and `outcome`, which is on the result's columns.
int retrieve_matching(DataStore& store, const Sql& condition, const Sql& outcome);
// Each value that a column takes, under no condition but the SELECT's own; in order.
Values distinct_values(const DataStore& store, const QString& column);
