#pragma once

#include "platform/db/sqlite.h"

#include <filesystem>
#include <optional>

// The copies of a standalone office that the database layer writes beside it: before an upgrade, and as a backup.
namespace db {

std::filesystem::path native_path(const QString& file);
// The file appears whole or not at all, even when several desks write it at once. A copy of `version` only: where
// another desk has upgraded the database meanwhile, the copy that it made stands. What a desk that was stopped while it
// wrote a copy of that name left beside it is cleared first, unless another desk is writing it still.
void write_copy(SqliteConnection& live, const QString& file, std::optional<int> version = std::nullopt);
// The copies before an upgrade that a desk stopped while it wrote them, with their journals. One that another desk is
// writing now stays.
void remove_abandoned_copies(const QString& live);

} // namespace db
