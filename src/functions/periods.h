#pragma once

#include "platform/views/datawindow.h"

// Refuses, with the cursor on the field, a row whose `last` column holds a moment before its `first`, naming both
// by their labels.
void require_in_order(DataWindow& view, const QString& first, const QString& last, DataRow row = {});
