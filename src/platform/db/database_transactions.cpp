// The transactions of the database: begun, committed, rolled back, retried where another desk's work conflicts, and a
// commit whose answer was lost settled.

#include "platform/db/database.h"
#include "platform/db/database_attempts.h"
#include "platform/db/database_state.h"

#include <QScopedValueRollback>

using Cause = DatabaseError::Cause;
using db::Patience;
using db::tracing;

void Database::State::begin(bool in_turn) {
    if (transaction)
        throw DatabaseError(Cause::statement, "上一个事务尚未结束。");
    require_doubt_settled();
    const Sql begin = Sql::from_source("begin");
    const auto traced = tracing(begin);
    ++transactions_begun;
    attempt([in_turn](db::Connection& engine) { in_turn ? engine.begin_in_turn() : engine.begin(); });
    transaction.emplace();
}

void Database::State::send_commit() {
    if (!transaction)
        throw DatabaseError(Cause::statement, "没有可以提交的事务。");
    const Sql commit = Sql::from_source("commit");
    const auto traced = tracing(commit);
    attempt([this](db::Connection& engine) {
        try {
            if (doubt_next_commit && doubt_outcome == db::Outcome::rolled_back)
                engine.rollback();
            else
                engine.commit();
            if (std::exchange(doubt_next_commit, false))
                throw db::CommitInDoubt([this, outcome = doubt_outcome](bool patiently) {
                    if (doubt_unanswered > 0) {
                        doubt_unanswered -= patiently;
                        throw DatabaseError(Cause::connection, "模拟的服务器无法连接。");
                    }
                    return outcome;
                });
        } catch (const db::CommitInDoubt& unanswered) {
            // Nobody waits for what became of one put aside, and it is not the operator's to check.
            if (!aside)
                doubt = unanswered;
            throw;
        }
    });
}

void Database::State::require_doubt_settled() {
    // Whatever this one was to store may have been worked out from what that one left on the screen.
    if (doubt && !aside) {
        const std::optional<Settled> settled = settle_doubt(true);
        if (!settled)
            throw db::StillInDoubt();
        if (!settled->goes_on)
            throw db::CommitKept();
    }
}

std::optional<Database::State::Settled> Database::State::settle_doubt(bool patiently) {
    if (!doubt)
        return Settled{db::Outcome::rolled_back, true};
    db::Outcome outcome{};
    try {
        outcome = attempt([&](db::Connection&) { return doubt->ask_again(patiently); });
    } catch (const DatabaseError&) {
        // Still out of reach.
        return std::nullopt;
    }
    doubt.reset();
    return Settled{outcome, !db::on_doubt_settled || db::on_doubt_settled(outcome)};
}

void Database::State::after_commit() {
    const Transaction ended = *std::exchange(transaction, std::nullopt);
    for (const auto& action : ended.on_commit)
        action();
}

void Database::State::rollback() {
    if (!transaction)
        return;
    connection->rollback();
    const Transaction ended = *std::exchange(transaction, std::nullopt);
    std::for_each(ended.on_rollback.rbegin(), ended.on_rollback.rend(), [](const auto& action) { action(); });
}

void Database::State::transact(const std::function<void()>& work, bool retry_duplicates) {
    if (transaction)
        return work();
    // A key that another desk took first is soon passed; a value that the operator repeated never will be.
    int duplicates_allowed = retry_duplicates ? 5 : 0;
    for (Patience patience(told_server());;) {
        try {
            begin(patience.is_crowded());
        } catch (const DatabaseError& error) {
            // A server may refuse the beginning too, as it may any statement.
            if (error.cause != Cause::conflict || error.waited_for_lock || !patience.wait_for_another_attempt())
                throw;
            continue;
        }
        try {
            work();
            send_commit();
            break;
        } catch (...) {
            // What the engine said decides, for `work` may have put it into words of its own.
            const std::optional<DatabaseError> failure = transaction ? transaction->failure : std::nullopt;
            rollback();
            // One that waited for another desk's lock has waited as long as the desk waits.
            const bool retry = failure && ((failure->cause == Cause::conflict && !failure->waited_for_lock) ||
                                           (!failure->index.isEmpty() && duplicates_allowed-- > 0));
            if (!retry || !patience.wait_for_another_attempt())
                throw;
        }
    }
    after_commit();
}

void Database::transaction(const std::function<void()>& work) {
    state_->transact(work, false);
}
void Database::transaction_with_new_keys(const std::function<void()>& work) {
    state_->transact(work, true);
}
bool Database::in_transaction() const {
    return state_->transaction.has_value();
}
std::uint64_t Database::transactions_begun() const {
    return state_->transactions_begun;
}
void Database::transaction_aside(const std::function<void()>& work) {
    if (in_transaction())
        return work();
    const QScopedValueRollback aside(state_->aside, true);
    state_->transact(work, false);
}
bool Database::in_doubt() const {
    return state_->doubt.has_value();
}
std::optional<db::Outcome> Database::settle_doubt() {
    if (!in_doubt() || in_transaction())
        return std::nullopt;
    // A server that kept the desk waiting a moment ago, and did not answer, is not waited for again at every click,
    // counted from the end of that wait, which the clicks made meanwhile come right after; a save still waits. One that
    // refused at once costs nothing to ask, and may be back at the next click.
    const auto asked = std::chrono::steady_clock::now();
    if (state_->doubt_asked_in_vain && asked - *state_->doubt_asked_in_vain < db::waits::told_after)
        return std::nullopt;
    const std::optional<State::Settled> settled = state_->settle_doubt(false);
    const auto answered = std::chrono::steady_clock::now();
    const bool waited = answered - asked >= db::waits::told_every;
    state_->doubt_asked_in_vain = settled || !waited ? std::nullopt : std::optional(answered);
    return settled ? std::optional(settled->outcome) : std::nullopt;
}

void Database::settle_doubt_first() {
    if (!in_transaction())
        state_->require_doubt_settled();
}

void Database::on_commit(std::function<void()> action) {
    if (in_transaction())
        state_->transaction->on_commit.push_back(std::move(action));
    else
        action();
}

void Database::on_commit_first(std::function<void()> action) {
    if (in_transaction())
        state_->transaction->on_commit.insert(state_->transaction->on_commit.begin(), std::move(action));
    else
        action();
}

void Database::on_rollback(std::function<void()> action) {
    if (in_transaction())
        state_->transaction->on_rollback.push_back(std::move(action));
}

void Database::begin() {
    state_->begin();
}
void Database::rollback() {
    state_->rollback();
}

void Database::commit() {
    try {
        state_->send_commit();
    } catch (const DatabaseError&) {
        rollback();
        throw;
    }
    state_->after_commit();
}

void Database::doubt_next_commit(int unanswered, db::Outcome outcome) {
    state_->doubt_next_commit = true;
    state_->doubt_unanswered = unanswered;
    state_->doubt_outcome = outcome;
    // A doubt of its own, which is asked about at once: not one that was out of reach a moment ago.
    state_->doubt_asked_in_vain.reset();
}
