#pragma once

#include "platform/db/connection.h"
#include "platform/db/database.h"
#include "platform/db/watch.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class SqliteConnection;
}

// What a Database holds behind its calls: where it is, the connection, the transaction open on it, and the fault that
// a test asked for. For the database's own files.
struct Database::State {
    struct Transaction {
        // The first failure dooms it, on both engines, even if the caller catches that.
        std::optional<DatabaseError> failure;
        std::vector<std::function<void()>> on_commit;
        std::vector<std::function<void()>> on_rollback;
    };

    DatabaseAddress address;
    std::unique_ptr<db::Connection> connection;
    std::optional<Transaction> transaction;
    std::uint64_t transactions_begun = 0;
    // The last commit, if nobody knows yet what became of it.
    std::optional<db::CommitInDoubt> doubt;
    bool read_only = false;
    int statements_run = 0;
    int connections_opened = 0;
    int statements_until_fault = 0;
    DatabaseError::Cause fault = DatabaseError::Cause::statement;
    bool doubt_next_commit = false;
    int doubt_unanswered = 0;
    db::Outcome doubt_outcome = db::Outcome::committed;
    // When the server was last asked about the doubt in passing, and could not be reached.
    std::optional<std::chrono::steady_clock::time_point> doubt_asked_in_vain;
    // The transaction under way is one that nobody waits for.
    bool aside = false;

    void connect(const DatabaseAddress& to, bool install, const std::function<void(const Upgrading&)>& upgrading = {},
                 const std::function<void(const UpgradeWait&)>& waiting = {});
    static void install_on(db::Connection& fresh, const DatabaseAddress& to,
                           const std::function<void(const Upgrading&)>& upgrading,
                           const std::function<void(const UpgradeWait&)>& waiting);

    // Everything that reaches the engine goes through here.
    template <class Action>
    auto attempt(const Action& action) {
        if (!connection)
            throw DatabaseError(DatabaseError::Cause::connection, "尚未连接数据库。");
        // The connection is busy with the statement that waits, and the transaction is not this one's to doom.
        if (db::is_telling_of_wait())
            throw DatabaseError(DatabaseError::Cause::connection, {});
        if (transaction && transaction->failure)
            throw *transaction->failure;
        try {
            if (!transaction && connection->is_lost()) {
                connection = db::connect_to_server(address);
                connection->wait_for_locks(address.timeout);
            }
            ++statements_run;
            if (db::watch.before)
                db::watch.before();
            fail_if_due();
            return action(*connection);
        } catch (const DatabaseError& error) {
            if (transaction)
                transaction->failure = error;
            if (db::watch.failed)
                db::watch.failed(error);
            throw;
        }
    }

    // The fault that a test asked for, at its statement.
    void fail_if_due();
    // "127.0.0.1:5432" as a wait names it; empty for a file.
    QString told_server() const {
        return address.file.isEmpty() ? QString("%1:%2").arg(address.host).arg(address.port) : QString();
    }
    // How much the engine keeps of what it reads. Not a statement of the open transaction, which may be doomed.
    void keep_pages_read(bool kept);

    int run(const Sql& statement, db::RunOptions options = {});
    // A statement alone that the engine refuses for another desk's work is tried again, spread out. Within a
    // transaction the refusal dooms it, and the transaction is what is tried again.
    template <class Action>
    auto alone(const Action& action);
    void begin(bool in_turn = false);
    void send_commit();
    // The operator still has that entry on his screen, and this save may be his second try at it. Nothing while the
    // server does not answer; else what it said, and whether the transaction at hand may go on, as on_doubt_settled
    // says.
    struct Settled {
        db::Outcome outcome;
        bool goes_on;
    };
    std::optional<Settled> settle_doubt(bool patiently);
    // What a transaction asks as it begins, for as long as the wait that it tells of states: throws db::StillInDoubt
    // while the server cannot tell, db::CommitKept where the work at hand may be that save again.
    void require_doubt_settled();
    void after_commit();
    void rollback();
    void transact(const std::function<void()>& work, bool retry_duplicates);

    // The connection, for copying to or from `other_file`.
    db::SqliteConnection& standalone(const QString& other_file) const;
};
