#pragma once

#include "platform/db/database.h"

#include <libpq-fe.h>

// The PostgreSQL that PGHOST, PGPORT and PGUSER name. The user must be a superuser.
namespace bench {

DatabaseAddress on_server(const QString& database);
// With the program's schema.
void create_database(const QString& name);
void drop_database(const QString& name) noexcept;
// Puts the rows of a standalone database in place of its own. They have been through the rules already.
void copy_to_server(const QString& file, const QString& database);

// Loads the rows of `file` into `database`, which has the program's schema, as a bare bulk load would: in one
// transaction, a COPY for each table, and the indexes other than the keys built afterwards. Returns how long it took.
double copy_load(const QString& file, const QString& database);

// libpq, and nothing of the program's.
class BareConnection {
public:
    using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;
    // The transaction must be run again.
    struct Conflict {};

    explicit BareConnection(const QString& database);

    PGconn* handle() const { return handle_.get(); }
    Result run(const QByteArray& script) const { return checked(PQexec(handle(), script)); }
    // Throws Conflict or Error.
    Result checked(PGresult* answer) const;

private:
    std::unique_ptr<PGconn, decltype(&PQfinish)> handle_;
};

} // namespace bench
