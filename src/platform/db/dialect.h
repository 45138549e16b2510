#pragma once

#include "platform/db/tokens.h"

namespace db {

enum class Dialect {
    // May call the exact arithmetic that our own connections add.
    sqlite,
    // Built-in functions only: for what is stored in the file.
    stored_sqlite,
    postgresql,
};

// Portable SQL, as docs/sql.md describes it, in the words that make `dialect` give the portable answer.
// Parameters come out numbered.
QString translate(Tokens portable, Dialect dialect);
QString translate(const QString& portable, Dialect dialect);
// Whether `name` is a function of portable SQL that works out a value from its arguments alone: a built-in of both
// engines that docs/sql.md names, or a helper of the table there; not an aggregate.
bool is_row_function(QStringView name);

} // namespace db
