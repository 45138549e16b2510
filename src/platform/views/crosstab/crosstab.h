#pragma once

#include "platform/datawindow/datastore.h"

// A crosstab's rows as a plain report with stored rows: the `rows` columns, then the `values` once for each key of
// `columns`, under that key as their shared heading.
Definition cross_tabulate(const DataStore& source);
