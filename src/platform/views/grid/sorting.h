#pragma once

#include "platform/views/datawindow.h"

#include <QVariant>

// A heading sorts upwards, and downwards when it is clicked again. In a grid that sorts alternately the first click
// sorts downwards, and each further one the other way, whichever heading it is on.

inline void sort_alternately(DataWindow& view) {
    view.setProperty("sorts_alternately", true);
}

inline bool sorts_alternately(const DataWindow& view) {
    return view.property("sorts_alternately").toBool();
}
