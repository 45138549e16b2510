#pragma once

#include "platform/db/schema.h"

namespace db {

// The statements that create `schema` in an empty database. They use only what each engine has built in.
QString sqlite_script(const Schema& schema);
QString postgresql_script(const Schema& schema);
// The statements that add to an installed database whichever of the indexes of `schema` it lacks.
QString sqlite_index_script(const Schema& schema);
QString postgresql_index_script(const Schema& schema);

} // namespace db
