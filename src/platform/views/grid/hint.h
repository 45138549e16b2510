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

// What a column's drop-down list says while it offers nothing: faint in the empty field, and whole under the pointer.
inline void hint_when_list_empty(DataWindow& view, const QString& column, const QString& hint) {
    view.setProperty(("empty_list_hint:" + column).toUtf8(), hint);
}

inline QString empty_list_hint(const DataWindow& view, const QString& column) {
    return view.property(("empty_list_hint:" + column).toUtf8()).toString();
}
