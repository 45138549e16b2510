#pragma once

// What the database's statements and transactions share: how a conflict with other desks is waited out, and how a
// statement is told to the watch.

#include "platform/db/connection.h"
#include "platform/db/waits.h"
#include "platform/db/watch.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>
#include <chrono>
#include <exception>

namespace db {

// Bounds the attempts at something that conflicts with other desks by their time, and spreads them out. A server may
// go on refusing a desk's work for as long as another's serialisable transaction stays open, even one in another office
// of the server: that is waited out as far as the bound, however many attempts it takes, and told as a wait for
// another desk's save once it has lasted as long as any wait goes untold, up to its end.
class Patience {
public:
    explicit Patience(QString server) : server_(std::move(server)) {}
    ~Patience() {
        if (told_)
            db::tell_of_wait(so_far(true));
    }
    Patience(const Patience&) = delete;
    Patience& operator=(const Patience&) = delete;

    bool wait_for_another_attempt() {
        if (deadline_.hasExpired())
            return false;
        ++attempts_;
        const QDeadlineTimer pause(QRandomGenerator::global()->bounded(std::min(2 << std::min(attempts_, 8), 300)));
        for (;;) {
            if (const auto waited = so_far(false).waited; waited >= db::told_after) {
                told_ = true;
                db::tell_of_wait(so_far(false));
            }
            if (pause.hasExpired())
                return true;
            QThread::msleep(std::min<qint64>(pause.remainingTime(), db::told_every.count()));
        }
    }

    // One conflict is chance; more are a crowd.
    bool is_crowded() const { return attempts_ >= 2; }

private:
    db::Wait so_far(bool over) const {
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_);
        return {.server = server_,
                .waited = std::min(waited, db::waits::conflict_retries),
                .bound = db::waits::conflict_retries,
                .over = over,
                .kind = db::Wait::Kind::another_save};
    }

    QString server_;
    int attempts_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    QDeadlineTimer deadline_{db::waits::conflict_retries.count()};
    bool told_ = false;
};

// Tells the watch, at the end of its scope, of a statement that did not throw.
inline auto tracing(const Sql& statement, bool apart = false) {
    return QScopeGuard(
        [&statement, apart, start = std::chrono::steady_clock::now(), thrown = std::uncaught_exceptions()] {
            if (db::watch.succeeded && std::uncaught_exceptions() == thrown)
                db::watch.succeeded({statement, std::chrono::steady_clock::now() - start, apart});
        });
}

} // namespace db
