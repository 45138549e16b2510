#pragma once

#include "platform/runtime/messages.h"
#include "platform/views/datawindow.h"

#include <QVariant>

// What a grid says while it has no rows: how the operator gets some, and once a search has found none, that it has.
// A grid that lists all there is passes its hint for both.

inline const QString found_nothing = "没有找到符合条件的记录。";

inline void hint_when_empty(DataWindow& view, const QString& hint, const QString& after_search = found_nothing) {
    view.setProperty("empty_hint", hint);
    view.setProperty("empty_result_hint", after_search);
}

// A form shows one record, and keeps a blank one where a search brought none: it has no room for the hint, so the
// search says it in a box.
inline void tell_found_nothing() {
    message(found_nothing);
}

inline QString empty_hint(const DataWindow& view) {
    return view.property(view.holds_retrieval() ? "empty_result_hint" : "empty_hint").toString();
}

// What a column's drop-down list says while it offers nothing: faint in the empty field, and whole under the pointer.
inline void hint_when_list_empty(DataWindow& view, const QString& column, const QString& hint) {
    view.setProperty(("empty_list_hint:" + column).toUtf8(), hint);
}

inline QString empty_list_hint(const DataWindow& view, const QString& column) {
    return view.property(("empty_list_hint:" + column).toUtf8()).toString();
}
