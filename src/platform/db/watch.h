#pragma once

#include "platform/db/database.h"

namespace db {

// Lets a test look on, whatever the program then makes of what happens.
struct Watch {
    // Before each statement, begin and commit.
    std::function<void()> before;
    std::function<void(const DatabaseError&)> failed;
};
inline Watch watch;

} // namespace db
