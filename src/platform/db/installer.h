#pragma once

#include "platform/db/connection.h"

namespace db {

// Throws unless the database is this program's and no newer than it. It only reads.
void check_installed(Connection& connection);
// Installs the schema in an empty database, or brings one of an older version up to it, each in one transaction; any
// other must pass check_installed.
void install_if_empty(Connection& connection);

} // namespace db
