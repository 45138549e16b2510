#pragma once

#include "platform/db/database.h"

struct sqlite3;

// SQLite keeps a decimal as the nearest double, which tells apart all decimals of up to 15 significant digits. Bringing
// each result back to such a double keeps arithmetic exact within those digits.
namespace db {

// Adds exact_add and exact_subtract, and replaces sum, avg and round.
void install_exact_arithmetic(sqlite3* connection);
// Hands `sink` the decimal that `number` stands for.
void put_double(RowSink& sink, int column, double number);

} // namespace db
