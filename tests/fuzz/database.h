#pragma once

#include "fuzz/fuzz.h"
#include "platform/db/database.h"

namespace fuzz {

// A standalone database with the schema installed, in the run's folder, open as `sqlca`.
inline void open_database() {
    start_application();
    sqlca.open({.file = folder() + "/office.db"});
}

} // namespace fuzz
