#pragma once

#include "platform/db/sql.h"

#include <chrono>
#include <functional>

namespace db {

// A statement that has run. The bracket of a transaction shows as "begin" and "commit".
struct TracedStatement {
    Sql sql;
    // With the handing over of its rows.
    std::chrono::duration<double> took;
    // See Database::value_apart.
    bool apart = false;
};

// For the benchmark: told of each statement of this process that succeeds.
inline std::function<void(const TracedStatement&)> trace;

} // namespace db
