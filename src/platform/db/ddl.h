#pragma once

#include "platform/db/schema.h"

namespace db {

// The statements that create `schema` in an empty database. They use only what each engine has built in.
QString sqlite_script(const Schema& schema);
QString postgresql_script(const Schema& schema);

} // namespace db
