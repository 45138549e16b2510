#pragma once

#include "platform/db/database.h"

#include <chrono>

namespace db {

// The bracket of a transaction shows as "begin" and "commit".
struct TracedStatement {
    Sql sql;
    // With the handing over of its rows.
    std::chrono::duration<double> took;
    // See Database::value_apart.
    bool apart = false;
};

// Lets a test or the benchmark look on, whatever the program then makes of what happens.
struct Watch {
    // Before each statement, begin and commit.
    std::function<void()> before;
    std::function<void(const DatabaseError&)> failed;
    std::function<void(const TracedStatement&)> succeeded;
};
inline Watch watch;

} // namespace db
