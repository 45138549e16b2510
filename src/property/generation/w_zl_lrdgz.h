#pragma once

#include <variant>

#include "framework/parameters.h"

// What the entry of a value (w_zl_lrdgz) can ask for. A text, of at most `length` as its column counts it (0 for any);
struct TypedText {
    int length = 0;
};
// a unit type's code, out of the project's unit types;
struct UnitTypeOf {
    QString project;
};
// or a layout's dictionary code.
struct DictionaryLayout {};

// What the entry of the one value that a batch entry writes into a column (w_zl_lrdgz) is opened with.
struct ValueRequest {
    // Shown in the prompt.
    QString label;
    // The text that it starts with.
    QString initial;
    std::variant<TypedText, UnitTypeOf, DictionaryLayout> asks;
};
