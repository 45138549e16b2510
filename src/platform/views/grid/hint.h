#pragma once

#include "platform/views/datawindow.h"

#include <QVariant>

// What a grid says while it has no rows: how the operator gets some.

inline void hint_when_empty(DataWindow& view, const QString& hint) {
    view.setProperty("empty_hint", hint);
}

inline QString empty_hint(const DataWindow& view) {
    return view.property("empty_hint").toString();
}
