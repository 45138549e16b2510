#include "platform/db/postgresql_waits.h"

#include "platform/db/connection.h"
#include "platform/db/postgresql_client.h"

#include <cerrno>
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

// A statement that has had no answer for this long is shown to be waiting.
constexpr milliseconds told_after{3'000};
// And then told of again, and the windows painted, as often as this.
constexpr milliseconds slice{500};

} // namespace

// The wait of one statement, from its sending to its last answer.
class ServerWaits::Waiting {
public:
    explicit Waiting(ServerWaits& waits) : waits_(waits) {}
    ~Waiting() {
        if (told_)
            tell_of_wait({.server = waits_.server_, .waited = silent(), .bound = waits_.bound_, .over = true});
    }

    // Until the socket can be read, or else written where `or_written`. False when the bound has passed, and the
    // connection is given up on.
    bool until_ready(bool or_written) {
        PGconn* const handle = waits_.handle_;
        const milliseconds bound = waits_.bound_;
        if (!or_written && libpq().SSL_pending && libpq().PQsslInUse(handle) &&
            libpq().SSL_pending(libpq().PQsslStruct(handle, "OpenSSL")) > 0)
            return true;
        for (;;) {
            const milliseconds so_far = silent();
            if (so_far >= bound) {
                waits_.give_up();
                return false;
            }
            if (so_far >= told_after && (!told_ || Clock::now() - last_told_ >= slice)) {
                told_ = true;
                last_told_ = Clock::now();
                tell_of_wait({.server = waits_.server_, .waited = so_far, .bound = bound});
            }
            const milliseconds next = so_far < told_after ? told_after - so_far : slice;
            if (is_ready(libpq().PQsocket(handle), or_written, std::min(next, bound - so_far))) {
                silent_since_ = Clock::now();
                return true;
            }
        }
    }

private:
    milliseconds silent() const { return std::chrono::duration_cast<milliseconds>(Clock::now() - silent_since_); }

    ServerWaits& waits_;
    Clock::time_point silent_since_ = Clock::now(), last_told_;
    bool told_ = false;
};

ServerWaits::ServerWaits(PGconn* handle, const DatabaseAddress& address)
    : handle_(handle), server_(QString("%1:%2").arg(address.host).arg(address.port)), bound_(address.timeout) {}

PGresult* ServerWaits::awaited(int sent) {
    if (!sent)
        return nullptr;
    Waiting waiting(*this);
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
    Waiting waiting(*this);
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
void ServerWaits::give_up() {
    // On a thread of its own, since a server that does not answer may not take the request to cancel either.
    if (PGcancel* cancel = libpq().PQgetCancel(handle_))
        std::thread([cancel] {
            char why[256];
            libpq().PQcancel(cancel, why, sizeof why);
            libpq().PQfreeCancel(cancel);
        }).detach();
    given_up_ = QString("数据库服务器 %1 %2 秒没有应答，本次操作已取消。")
                    .arg(server_)
                    .arg(std::chrono::duration_cast<std::chrono::seconds>(bound_).count());
    shut(libpq().PQsocket(handle_));
    // libpq reads the end of the stream, and takes the connection for lost.
    libpq().PQconsumeInput(handle_);
}

} // namespace db
