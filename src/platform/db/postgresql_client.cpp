#include "platform/db/postgresql_client.h"

namespace db {

const Libpq& libpq() {
    // Tried again at the next connection when it fails.
    static const Libpq loaded;
    return loaded;
}

} // namespace db
