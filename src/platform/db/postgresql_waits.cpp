#include "platform/db/postgresql_waits.h"

#include "platform/db/connection.h"
#include "platform/db/postgresql_client.h"

#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <poll.h>
#include <sys/socket.h>
#endif

namespace db {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Whether the socket can be read, or else written where `or_written`, within `time`. A socket that has failed counts
// as ready, so that libpq finds out why.
bool is_ready(int socket, bool or_written, milliseconds time) {
    if (socket < 0)
        return true;
#ifdef Q_OS_WIN
    WSAPOLLFD polled{.fd = SOCKET(socket), .events = short(POLLRDNORM | (or_written ? POLLWRNORM : 0))};
    return WSAPoll(&polled, 1, int(time.count())) != 0;
#else
    pollfd polled{.fd = socket, .events = short(POLLIN | (or_written ? POLLOUT : 0))};
    const int ready = ::poll(&polled, 1, int(time.count()));
    // A signal merely cuts the slice short.
    return ready > 0 || (ready < 0 && errno != EINTR);
#endif
}

// Ends what the desk and the server say to each other over the socket, without closing it under libpq.
void shut(int socket) {
#ifdef Q_OS_WIN
    ::shutdown(SOCKET(socket), SD_BOTH);
#else
    ::shutdown(socket, SHUT_RDWR);
#endif
}

// A statement that has had no answer for told_after is shown to be waiting, and then told of again in slices.
constexpr milliseconds slice = told_every;
// A statement that waits for another desk's lock is ended by the server, at the bound; the desk gives up on it itself
// only where that end has not come this long after.
constexpr milliseconds lock_slack = waits::server_lock_slack;
// The step of the question whether a statement waits for a lock, which is asked from this long.
constexpr milliseconds asking_slice{50};
constexpr milliseconds asked_after = told_after - slice;
// How long a request to cancel may wait for the server, to connect and then for its answer.
constexpr milliseconds cancel_bound = waits::cancel;

// The servers that a request to cancel is on its way to, one at a time for each: a server that has not answered the
// statement may not answer the request either, and a desk that gives up again meanwhile sends no other. Never
// destroyed, as a request may still be on its way when the program ends.
std::mutex& cancelling_guard() {
    static auto* guard = new std::mutex;
    return *guard;
}
std::set<QString>& cancelling() {
    static auto* servers = new std::set<QString>;
    return *servers;
}
std::atomic<int> cancels{0};

// The servers that the desk, on this thread, last gave up on or could not connect to. The operator has been told so,
// and the next connection to one of them is his own try again, as 重试 or the action after a lost connection: it is
// shown from its start, so that what told him does not stand on the screen meanwhile as if nothing were being done.
thread_local std::set<QString> failed_servers;

// Asks the server, over a connection of its own and on a thread of its own, to cancel what its `process` runs, within
// bounds.
void cancel(const DatabaseAddress& address, const QString& server, int process) {
    {
        const std::lock_guard lock(cancelling_guard());
        if (!cancelling().insert(server).second)
            return;
    }
    ++cancels;
    DatabaseAddress quick = address;
    quick.timeout = cancel_bound;
    std::thread([quick, server, process] {
        PGconn* const handle = started_connection(quick);
        {
            ServerWaits waits(handle, quick, true);
            if (waits.connected() && libpq().PQsetnonblocking(handle, 1) == 0)
                libpq().PQclear(waits.awaited(
                    libpq().PQsendQuery(handle, "select pg_cancel_backend(" + QByteArray::number(process) + ')')));
        }
        libpq().PQfinish(handle);
        const std::lock_guard lock(cancelling_guard());
        cancelling().erase(server);
        --cancels;
    }).detach();
}

// Asks the server, over a connection of its own and without ever waiting, whether a process of the desk's waits for a
// lock that another connection holds: the desk's statement then waits for another desk's save, not for a server that
// does not answer. A server that does not answer it either is not asked again.
class LockQuestion {
public:
    LockQuestion(const DatabaseAddress& address, int process)
        : handle_(started_connection(address), libpq().PQfinish), process_(process) {}

    // Takes what steps it can now. True once the server has said so.
    bool waits_for_lock() {
        PGconn* const handle = handle_.get();
        if (answered_ || !handle || libpq().PQstatus(handle) == CONNECTION_BAD)
            return locked_;
        if (!asked_) {
            if (!is_ready(libpq().PQsocket(handle), writing_, milliseconds(0)))
                return false;
            const PostgresPollingStatusType next = libpq().PQconnectPoll(handle);
            writing_ = next == PGRES_POLLING_WRITING;
            if (next != PGRES_POLLING_OK)
                return false;
            asked_ = libpq().PQsetnonblocking(handle, 1) == 0 &&
                     libpq().PQsendQuery(handle, "select wait_event_type = 'Lock' from pg_stat_activity where pid = " +
                                                     QByteArray::number(process_)) == 1;
            libpq().PQflush(handle);
            return false;
        }
        if (!is_ready(libpq().PQsocket(handle), false, milliseconds(0)) || !libpq().PQconsumeInput(handle) ||
            libpq().PQisBusy(handle))
            return false;
        const Result answer(libpq().PQgetResult(handle), libpq().PQclear);
        answered_ = true;
        locked_ = libpq().PQresultStatus(answer.get()) == PGRES_TUPLES_OK && libpq().PQntuples(answer.get()) == 1 &&
                  std::string_view(libpq().PQgetvalue(answer.get(), 0, 0)) == "t";
        return locked_;
    }
    bool is_answered() const { return answered_; }

private:
    std::unique_ptr<PGconn, decltype(&PQfinish)> handle_;
    int process_;
    bool writing_ = true, asked_ = false, answered_ = false, locked_ = false;
};

} // namespace

PGconn* started_connection(const DatabaseAddress& address) {
    const QByteArray host = address.host.toUtf8();
    const QByteArray port = QByteArray::number(address.port);
    const QByteArray name = address.name.toUtf8();
    const QByteArray user = address.user.toUtf8();
    const QByteArray sslmode = address.sslmode.toUtf8();
    // The timeouts make a pulled cable an error within `waits::unacknowledged`, rather than a frozen desk. Connecting
    // is bounded by the waits; libpq's own bound is for its tries at each of several addresses.
    const QByteArray connect_timeout =
        QByteArray::number(std::chrono::duration_cast<std::chrono::seconds>(connection_bound(address)).count());
    const QByteArray probed_after = QByteArray::number(waits::probed_after.count());
    const QByteArray probe_every = QByteArray::number(waits::probe_every.count());
    const QByteArray unacknowledged = QByteArray::number(milliseconds(waits::unacknowledged).count());
    const char* const keys[] = {"host",
                                "port",
                                "dbname",
                                "user",
                                "sslmode",
                                "client_encoding",
                                "fallback_application_name",
                                "connect_timeout",
                                "keepalives_idle",
                                "keepalives_interval",
                                "tcp_user_timeout",
                                nullptr};
    const char* const values[] = {host,         port,        name,           user,
                                  sslmode,      "UTF8",      "cyhopl",       connect_timeout,
                                  probed_after, probe_every, unacknowledged, nullptr};
    return libpq().PQconnectStartParams(keys, values, 0);
}

std::chrono::milliseconds connection_bound(const DatabaseAddress& address) {
    return std::chrono::seconds(std::clamp<qint64>((address.timeout.count() + 999) / 1000,
                                                   waits::connecting_least.count(), waits::connecting_most.count()));
}

std::chrono::milliseconds outcome_bound(const DatabaseAddress& address) {
    return 2 * connection_bound(address);
}

int cancels_under_way() {
    return cancels;
}

// The wait of one statement, from its sending to its last answer; or of a connection, until it is made.
class ServerWaits::Waiting {
public:
    // Told of from its start where `at_once`, else after a few seconds.
    Waiting(ServerWaits& waits, milliseconds bound, Wait::Kind kind, bool at_once = false)
        : waits_(waits), bound_(bound), kind_(kind), at_once_(at_once) {}
    ~Waiting() {
        waits_.last_silence_ = silent();
        // As long as it lasted, rather than the moment since its answer.
        if (told_)
            tell(std::min(std::max(heard_after_, silent()), bound_), true);
    }

    // Until the socket can be read, or else written where `or_written`. False when the bound has passed, and the
    // connection is given up on.
    bool until_ready(bool or_written) {
        PGconn* const handle = waits_.handle_;
        if (!or_written && libpq().SSL_pending && libpq().PQsslInUse(handle) &&
            libpq().SSL_pending(libpq().PQsslStruct(handle, "OpenSSL")) > 0)
            return true;
        // Within a wait that is already shown, from the start.
        const milliseconds told_from = at_once_ || OneWait::is_under_way() ? milliseconds(0) : told_after;
        for (;;) {
            const milliseconds so_far = silent();
            const milliseconds given_up_at = kind_ == Wait::Kind::another_save ? bound_ + lock_slack : bound_;
            const milliseconds left = waits_.left();
            if (so_far >= given_up_at || left <= milliseconds(0)) {
                waits_.give_up(so_far >= given_up_at ? bound_ : so_far);
                return false;
            }
            // Asked a little before the wait is first told, so that it is told from the first as what it is.
            const bool may_ask = kind_ == Wait::Kind::answer && !waits_.quiet_;
            if (may_ask && so_far >= asked_after) {
                if (!lock_question_)
                    lock_question_.emplace(waits_.address_, libpq().PQbackendPID(handle));
                // Said at once.
                if (kind_ != Wait::Kind::another_save && lock_question_->waits_for_lock()) {
                    kind_ = Wait::Kind::another_save;
                    last_told_ = {};
                }
            }
            if (so_far >= told_from && (!told_ || Clock::now() - last_told_ >= slice)) {
                told_ = true;
                last_told_ = Clock::now();
                tell(std::min(so_far, bound_), false);
            }
            // The question of a lock is taken on in shorter slices, until it has its answer.
            milliseconds next = so_far < told_from ? told_from - so_far : slice;
            if (may_ask && !lock_question_)
                next = std::min(next, asked_after - so_far);
            else if (lock_question_ && !lock_question_->is_answered())
                next = asking_slice;
            if (is_ready(libpq().PQsocket(handle), or_written, std::min({next, given_up_at - so_far, left}))) {
                heard_after_ = std::max(heard_after_, silent());
                silent_since_ = Clock::now();
                return true;
            }
        }
    }

private:
    milliseconds silent() const { return std::chrono::duration_cast<milliseconds>(Clock::now() - silent_since_); }

    void tell(milliseconds waited, bool over) const {
        if (!waits_.quiet_)
            tell_of_wait({.server = waits_.server_, .waited = waited, .bound = bound_, .over = over, .kind = kind_});
    }

    ServerWaits& waits_;
    const milliseconds bound_;
    Wait::Kind kind_;
    const bool at_once_;
    Clock::time_point silent_since_ = Clock::now(), last_told_;
    milliseconds heard_after_{};
    bool told_ = false;
    std::optional<LockQuestion> lock_question_;
};

ServerWaits::ServerWaits(PGconn* handle, const DatabaseAddress& address, bool quiet, Deadline deadline)
    : handle_(handle), address_(address), server_(QString("%1:%2").arg(address.host).arg(address.port)),
      bound_(address.timeout), quiet_(quiet), deadline_(deadline) {}

milliseconds ServerWaits::left() const {
    if (deadline_ == no_deadline)
        return milliseconds::max();
    return std::chrono::ceil<milliseconds>(deadline_ - Clock::now());
}

bool ServerWaits::connected() {
    const bool made = [this] {
        Waiting waiting(*this, connection_bound(address_), Wait::Kind::connection,
                        !quiet_ && failed_servers.contains(server_));
        // libpq asks to be let write first.
        for (PostgresPollingStatusType next = PGRES_POLLING_WRITING;; next = libpq().PQconnectPoll(handle_)) {
            if (next == PGRES_POLLING_OK)
                return true;
            if (next == PGRES_POLLING_FAILED || !waiting.until_ready(next == PGRES_POLLING_WRITING))
                return false;
        }
    }();
    if (!quiet_ && made)
        failed_servers.erase(server_);
    else if (!quiet_)
        failed_servers.insert(server_);
    return made;
}

PGresult* ServerWaits::awaited(int sent) {
    if (!sent)
        return nullptr;
    Waiting waiting(*this, bound_, Wait::Kind::answer);
    // Its answers are read even where the sending failed: one of them says why.
    flushed(waiting);
    PGresult* last = nullptr;
    for (;;) {
        while (libpq().PQisBusy(handle_) && waiting.until_ready(false) && libpq().PQconsumeInput(handle_)) {
        }
        PGresult* next = libpq().PQgetResult(handle_);
        if (!next)
            return last;
        libpq().PQclear(last);
        last = next;
        const ExecStatusType status = libpq().PQresultStatus(next);
        if (status == PGRES_COPY_IN || status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH ||
            libpq().PQstatus(handle_) == CONNECTION_BAD)
            return last;
    }
}

bool ServerWaits::sent(const std::function<int()>& attempt) {
    Waiting waiting(*this, bound_, Wait::Kind::answer);
    return put(waiting, attempt) && flushed(waiting);
}

// Has libpq send all that it holds. False where the connection failed, or was given up on.
bool ServerWaits::flushed(Waiting& waiting) {
    for (;;) {
        const int left = libpq().PQflush(handle_);
        if (left <= 0)
            return left == 0;
        // The server may be telling something first, and waiting to be heard.
        if (!waiting.until_ready(true) || !libpq().PQconsumeInput(handle_))
            return false;
    }
}

bool ServerWaits::put(Waiting& waiting, const std::function<int()>& attempt) {
    for (;;) {
        const int put = attempt();
        if (put != 0)
            return put == 1;
        if (!waiting.until_ready(true) || !libpq().PQconsumeInput(handle_) || !flushed(waiting))
            return false;
    }
}

// The server keeps the connection and says nothing: its process stopped, a disk that stalls, or too much work. The
// statement is cancelled, as far as the server still takes that, and the connection dropped, which ends the
// transaction as a lost network does.
void ServerWaits::give_up(milliseconds bound) {
    if (!quiet_ && libpq().PQstatus(handle_) == CONNECTION_OK)
        cancel(address_, server_, libpq().PQbackendPID(handle_));
    if (!quiet_)
        failed_servers.insert(server_);
    given_up_ = QString("数据库服务器 %1 %2 秒没有应答，本次操作已取消。")
                    .arg(server_)
                    .arg(std::chrono::duration_cast<std::chrono::seconds>(bound).count());
    shut(libpq().PQsocket(handle_));
    // libpq reads the end of the stream, and takes the connection for lost.
    libpq().PQconsumeInput(handle_);
}

} // namespace db
