#pragma once

#include "framework/parameters.h"

// The label with which the entry of a value (w_zl_lrdgz) asks for a unit type's code, and the one with which it asks
// for a layout's dictionary code; any other label asks for a text.
inline const QString unit_type_label = "户型", layout_label = "套型";

// What the entry of the one value that a batch entry writes into a column (w_zl_lrdgz) is opened with.
struct ValueRequest {
    QString label;
    // The text that it starts with.
    QString initial;
    // What bounds the answer: the project whose unit types are offered, or a text's greatest length ("0" for any).
    QString scope;
};
