#pragma once

#include "platform/db/database.h"

#include <QString>

namespace db {

// What libpq knows of a refused connection besides its words, which it and the server give in the desk's and the
// server's languages.
struct Refused {
    QString words;
    // The server asked for a password that the desk does not have.
    bool lacks_password = false;
    // The server asked for a password, and was given one.
    bool gave_password = false;
    // The desk gave up on the server, which said nothing within the bound.
    bool unanswered = false;
};

// A connection that the server, or the way to it, refused, told in the operator's words.
DatabaseError refused_connection(const DatabaseAddress& address, const Refused& refused);

} // namespace db
