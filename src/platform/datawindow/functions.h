#pragma once

#include "platform/core/value.h"

#include <functional>

// Makes a C++ function callable from expressions. It is called for every cell painted, so it must not query each time.
//     const bool registered = register_function("f_xxzdx", [](const Values& a) { return f_xxzdx(a.at(0).number()); });
bool register_function(const QString& name, std::function<Value(const Values& arguments)> function);

// Makes a C++ function the `source` of definitions. It returns rows whose values stand in the order of the columns.
bool register_source(const QString& name, std::function<std::vector<Values>(const Values& arguments)> source);

// Lets the SQL of definitions (a `select`, a `list_where`) name one of the program's codes as `:group.name`, which
// binds what `code_of(name)` returns; it throws Error for a name that it does not know.
//     const bool registered = register_code_names("dictionary", dictionary_kind);     // fds_bm = :dictionary.layout
bool register_code_names(const QString& group, std::function<QString(const QString& name)> code_of);
