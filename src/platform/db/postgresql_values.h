#pragma once

#include "platform/db/connection.h"
#include "platform/db/tokens.h"

#include <postgres_ext.h>
#include <string_view>
#include <vector>

// How values cross to the server and back: the type that each parameter is sent as, lists as arrays, and the cells of
// a result as the office's numbers, moments and texts.
namespace db {

namespace oid {
constexpr Oid inferred = 0, boolean = 16, bytea = 17, int8 = 20, int2 = 21, int4 = 23, text = 25, float4 = 700,
              float8 = 701, date = 1082, timestamp = 1114, numeric = 1700, numeric_array = 1231;
}

// The office's type of a column of the server's type.
Type type_of(Oid type);

// What the tokens around a parameter say about its type.
enum class Usage { plain, tested_for_null, term, factor, list };
std::vector<Usage> parameter_usages(Tokens tokens);

// Texts and nulls take the type of what they meet, as on SQLite. A small whole number is an integer, which substr and
// indexes need, unless multiplying it could overflow. A list takes the type of what it meets unless it holds another
// number.
Oid parameter_type(const Value& value, Usage usage);

// The array that a JSON list of values spells, {null,12.5,"a\"b"}, to be taken as one of the type it is compared with.
// Both quote and escape alike, but an array holds a control character as it stands.
QByteArray array_literal(const QString& json);

// Hands `sink` a cell that the server sent as `text`, of its type `type`.
void put_cell(RowSink& sink, int column, std::string_view text, Oid type);

} // namespace db
