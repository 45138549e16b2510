#pragma once

#include "platform/db/database.h"

#include <QString>
#include <chrono>
#include <functional>
#include <libpq-fe.h>

namespace db {

// The waits of a connection that sends without blocking: every wait for the server is on the socket and in slices,
// told of once the server has been silent for a few seconds, and given up on when it has been so for the address's
// bound. A long answer that keeps coming is waited for.
class ServerWaits {
public:
    ServerWaits(PGconn* handle, const DatabaseAddress& address);

    // What was `sent` has its answers, as PQexec would wait for them: the last, or the first that is not a command's
    // end. Null where nothing went out; libpq then says why.
    PGresult* awaited(int sent);
    // Hands libpq what `attempt` puts, until it has room for it, and has libpq send it. False where the connection
    // failed, or was given up on.
    bool sent(const std::function<int()>& attempt);

    // Why the desk no longer waits for the server, once it has given up.
    const QString& given_up() const { return given_up_; }

private:
    class Waiting;

    bool flushed(Waiting& waiting);
    bool put(Waiting& waiting, const std::function<int()>& attempt);
    void give_up();

    PGconn* handle_;
    // "127.0.0.1:5432"
    QString server_;
    std::chrono::milliseconds bound_;
    QString given_up_;
};

} // namespace db
