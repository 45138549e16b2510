#pragma once

#include "platform/db/database.h"

#include <QString>
#include <chrono>
#include <functional>
#include <libpq-fe.h>

namespace db {

// Starts a connection to the office's server, with the settings that every connection of the desk's takes, without
// waiting for it: ServerWaits::connected makes it.
PGconn* started_connection(const DatabaseAddress& address);

// The waits of a connection that sends without blocking: every wait for the server is on the socket and in slices,
// told of once the server has been silent for a few seconds, and given up on when it has been so for the address's
// bound. A long answer that keeps coming is waited for. None goes on past the `deadline`, where one is given.
class ServerWaits {
public:
    using Deadline = std::chrono::steady_clock::time_point;
    static constexpr Deadline no_deadline = Deadline::max();

    // Told to on_wait unless `quiet`.
    ServerWaits(PGconn* handle, const DatabaseAddress& address, bool quiet = false, Deadline deadline = no_deadline);

    // Makes the connection that started_connection began, within the bound of a connection; shown from its start where
    // the desk's last connection to the server failed, or it gave up on the server. False where it failed, or was
    // given up on.
    bool connected();
    // What was `sent` has its answers, as PQexec would wait for them: the last, or the first that is not a command's
    // end. Null where nothing went out; libpq then says why.
    PGresult* awaited(int sent);
    // Hands libpq what `attempt` puts, until it has room for it, and has libpq send it. False where the connection
    // failed, or was given up on.
    bool sent(const std::function<int()>& attempt);

    // Why the desk no longer waits for the server, once it has given up.
    const QString& given_up() const { return given_up_; }
    // How long the server had been silent when the last wait ended.
    std::chrono::milliseconds last_silence() const { return last_silence_; }
    // "127.0.0.1:5432"
    const QString& server() const { return server_; }

private:
    class Waiting;

    bool flushed(Waiting& waiting);
    bool put(Waiting& waiting, const std::function<int()>& attempt);
    void give_up(std::chrono::milliseconds bound);
    // Until the deadline; as long as can be without one.
    std::chrono::milliseconds left() const;

    PGconn* handle_;
    DatabaseAddress address_;
    QString server_;
    std::chrono::milliseconds bound_;
    bool quiet_;
    Deadline deadline_;
    QString given_up_;
    std::chrono::milliseconds last_silence_{};
};

// How long a connection to the server may take to be made: no longer than a statement may wait, and at most 10 s.
std::chrono::milliseconds connection_bound(const DatabaseAddress& address);
// How long the desk asks what became of a commit that went unanswered, as its wait states: as long as a connection may
// take to be made, and as long again for the server to say, over as many connections as it takes; 20 s, unless a
// statement may wait less than 10 s.
std::chrono::milliseconds outcome_bound(const DatabaseAddress& address);

} // namespace db
