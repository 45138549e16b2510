#include "platform/db/connection.h"
#include "platform/db/watch.h"
#include "support/engines/cable.h"
#include "support/engines/engines.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <future>

namespace {

void add_book(const QString& code) {
    sqlca.insert("book", {{"code", code}});
}
int books(Database& database = sqlca) {
    return database.value("select count(*) from book"_sql).integer();
}

int draw_serial(Database& database = sqlca) {
    return database.value_apart("update counter set last = last + 1 where name = 'serial' returning last"_sql)
        .integer();
}

} // namespace

DB_TEST(Transactions, a_fault_at_any_step_leaves_nothing_behind) {
    std::string outcomes;
    const auto save = [&] {
        sqlca.on_commit([&] { outcomes += 'c'; });
        sqlca.on_rollback([&] { outcomes += 'r'; });
        add_book("a");
        sqlca.transaction([] { add_book("b"); });
    };
    for (int step = 1; step <= 4; ++step) {
        sqlca.fail_statement(step);
        EXPECT_THROW(sqlca.transaction(save), DatabaseError) << step;
        EXPECT_FALSE(sqlca.in_transaction());
        EXPECT_EQ(books(), 0);
    }
    const int before = sqlca.statements_run();
    sqlca.transaction(save);
    EXPECT_EQ(sqlca.statements_run() - before, 4);
    EXPECT_EQ(books(other_desk()), 2);
    EXPECT_EQ(outcomes, "rrrc");
}

// A commit in doubt is asked after in passing, at the operator's clicks. A server that refused at once is asked again
// at the very next click; one that kept the desk waiting and did not answer is not asked at the clicks that come right
// after that wait, those made meanwhile among them, however long it lasted. A save still asks.
DB_TEST(Transactions, a_commit_in_doubt_is_asked_again_at_the_next_click_unless_the_last_asking_kept_the_desk_waiting) {
    const auto restore = qScopeGuard([] { db::watch.before = nullptr; });
    // Every asking in passing goes unanswered, and so does the first of a save.
    sqlca.doubt_next_commit(1);
    EXPECT_THROW(sqlca.transaction([] { add_book("a"); }), db::CommitInDoubt);
    const auto asks = [] {
        const int before = sqlca.statements_run();
        EXPECT_EQ(sqlca.settle_doubt(), std::nullopt);
        return sqlca.statements_run() - before;
    };
    EXPECT_EQ(asks(), 1);
    EXPECT_EQ(asks(), 1);

    db::watch.before = [] { QThread::msleep(db::told_after.count() + 200); };
    EXPECT_EQ(asks(), 1);
    db::watch.before = nullptr;
    EXPECT_EQ(asks(), 0);
    EXPECT_TRUE(sqlca.in_doubt());

    EXPECT_THROW(sqlca.transaction([] { add_book("b"); }), db::StillInDoubt);
    sqlca.transaction([] { add_book("c"); });
    EXPECT_FALSE(sqlca.in_doubt());
    EXPECT_EQ(books(other_desk()), 2);
}

// A server may refuse any step for another desk's work, a lone statement as well as a save's beginning, its statements
// and its commit (one serialisable check may even be wrong about work in another office of the server): each is tried
// again, and the save is stored once.
DB_TEST(Transactions, a_refusal_for_another_desks_work_at_any_step_is_tried_again) {
    const auto save = [] {
        add_book("a");
        add_book("b");
    };
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        sqlca.execute("delete from book"_sql);
        sqlca.fail_statement(step, DatabaseError::Cause::conflict);
        EXPECT_NO_THROW(sqlca.transaction(save));
        EXPECT_EQ(books(other_desk()), 2);
    }
    sqlca.fail_statement(1, DatabaseError::Cause::conflict);
    EXPECT_EQ(books(), 2);
}

namespace {

std::vector<db::Wait> retries_told;

} // namespace

// While a serialisable transaction stays open on the server, even one in another office of it, the server may go on
// refusing a desk's work that conflicts with nothing, one attempt after another: a lone statement and a save wait that
// out within their bound, however many attempts it takes, and the wait is told as one for another desk's save, from
// the moment that any wait is told to its end.
DB_TEST(Transactions, a_refusal_that_lasts_is_waited_out_within_its_bound) {
    int refusals = 0;
    db::watch.before = [&] {
        if (refusals > 0 && refusals--)
            throw DatabaseError(DatabaseError::Cause::conflict, db::busy_text);
    };
    db::on_wait = [](const db::Wait& told) { retries_told.push_back(told); };
    const auto restore = qScopeGuard([] {
        db::watch.before = nullptr;
        db::on_wait = nullptr;
        retries_told.clear();
    });
    const struct {
        const char* what;
        std::function<void()> work;
    } works[]{
        {"a lone statement", [] { add_book("a"); }},
        {"a save", [] { sqlca.transaction([] { add_book("b"); }); }},
    };
    for (const auto& [what, work] : works) {
        SCOPED_TRACE(what);
        retries_told.clear();
        // Some 6 s of attempts, spread out at random.
        refusals = 50;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_NO_THROW(work());
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(refusals, 0);
        EXPECT_LT(took, db::waits::conflict_retries + std::chrono::seconds(2));
        ASSERT_GE(retries_told.size(), 2U);
        EXPECT_GE(retries_told.front().waited, db::told_after);
        EXPECT_LT(retries_told.front().waited, db::told_after + db::told_every * 2);
        for (std::size_t i = 0; i < retries_told.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(retries_told[i].kind, db::Wait::Kind::another_save);
            EXPECT_EQ(retries_told[i].bound, db::waits::conflict_retries);
            EXPECT_EQ(retries_told[i].over, i + 1 == retries_told.size());
        }
        EXPECT_GE(retries_told.back().waited, took - std::chrono::milliseconds(300));
    }
    EXPECT_EQ(books(other_desk()), 2);
}

// What one desk's open save holds, another is told at once that it cannot have; a look outside a save takes nothing.
// A file lets one desk write at a time, so that nothing is held from another there.
DB_TEST(Transactions, a_name_held_by_another_desks_save_is_told_at_once) {
    const bool shared = engine() == Engine::postgresql;
    EXPECT_TRUE(other_desk().hold("收据号 0 0000001"));
    sqlca.transaction([&] {
        EXPECT_TRUE(sqlca.hold("收据号 0 0000001"));
        EXPECT_TRUE(sqlca.hold("收据号 0 0000001"));
        QDeadlineTimer quickly(2000);
        EXPECT_EQ(other_desk().hold("收据号 0 0000001"), !shared);
        EXPECT_FALSE(quickly.hasExpired());
        EXPECT_TRUE(other_desk().hold("收据号 0 0000002"));
        EXPECT_TRUE(other_desk().hold("收据号 1 0000001"));
    });
    EXPECT_TRUE(other_desk().hold("收据号 0 0000001"));
}

DB_TEST(Transactions, a_swallowed_failure_is_not_taken_for_success) {
    const auto careless = [] {
        add_book("a");
        EXPECT_THROW(add_book("a"), DatabaseError);
    };
    EXPECT_THROW(sqlca.transaction(careless), DatabaseError);
    sqlca.begin();
    careless();
    EXPECT_THROW(sqlca.commit(), DatabaseError);
    EXPECT_EQ(books(), 0);
}

DB_TEST(Transactions, racing_desks_lose_no_update_and_share_no_number) {
    constexpr int desks = 3, rounds = 15;
    const auto work = [&] {
        Database desk;
        desk.open(address());
        for (int i = 0; i < rounds; ++i) {
            desk.transaction_with_new_keys([&] {
                const int highest = desk.value("select max(digits_value(code)) from book"_sql).integer();
                desk.insert("book", {{"code", highest + 1}, {"copies", draw_serial(desk)}});
            });
            desk.execute("update counter set last = last + 1 where name = 'rules'"_sql);
        }
    };
    std::vector<std::future<void>> running;
    for (int i = 0; i < desks; ++i)
        running.push_back(std::async(std::launch::async, work));
    for (std::future<void>& desk : running)
        desk.get();
    EXPECT_EQ(sqlca
                  .row(R"(select max(digits_value(code)), count(distinct copies),
                                  (select last from counter where name = 'rules') from book)"_sql)
                  ->values(),
              Values(3, desks * rounds));
}

DB_TEST(Transactions, a_duplicate_key_is_retried_only_when_asked_and_not_for_ever) {
    add_book("1");
    int attempts = 0;
    const auto next_code = [&] { add_book(QString::number(++attempts)); };
    EXPECT_THROW(sqlca.transaction(next_code), DatabaseError);
    attempts = 0;
    sqlca.transaction_with_new_keys(next_code);
    EXPECT_EQ(attempts, 2);
    attempts = 0;
    const auto same_code = [&] {
        ++attempts;
        add_book("1");
    };
    EXPECT_THROW(sqlca.transaction_with_new_keys(same_code), DatabaseError);
    EXPECT_LT(attempts, 10) << "the operator waits for these";
}

DB_TEST(Transactions, a_number_drawn_apart_survives_the_rollback) {
    sqlca.begin();
    add_book("a");
    EXPECT_EQ(draw_serial(), 1);
    EXPECT_THROW(add_book("a"), DatabaseError);
    sqlca.rollback();
    EXPECT_EQ(draw_serial(other_desk()), 2);
    EXPECT_EQ(books(), 0);
}

DB_TEST(Transactions, reading_only_refuses_every_write) {
    add_book("a");
    for (const Sql& write : {"delete from book"_sql, "commit"_sql, "with one as (select 1) delete from book"_sql,
                             "with gone as (delete from book returning code) select code from gone"_sql})
        EXPECT_THROW(sqlca.read_only([&] { sqlca.rows(write); }), DatabaseError) << write.text().toStdString();
    sqlca.transaction([] {
        sqlca.read_only([] { EXPECT_EQ(books(), 1); });
        add_book("b");
    });
    EXPECT_EQ(books(), 2);
}

DB_TEST(Transactions, a_lost_connection_fails_the_running_action_and_the_next_one_reconnects) {
    const auto pull_the_cable = [&] {
        add_book("a");
        if (engine() == Engine::sqlite)
            sqlca.fail_statement(1);
        else
            other_desk().execute(R"(select pg_terminate_backend(pid, 5000) from pg_stat_activity
                                    where datname = current_database() and pid <> pg_backend_pid())"_sql);
    };
    EXPECT_THROW(sqlca.transaction(pull_the_cable), DatabaseError);
    EXPECT_EQ(books(), 0);
}

// The server ends the desk's connection while a rule of its statement waits for a lock: the operator reads that the
// connection was lost and the server's first line, not the statements of the rule that it was running.
DB_TEST_IN(Transactions, DatabaseTest, a_connection_ended_within_a_rule_is_told_in_the_servers_first_line,
           Engine::postgresql) {
    Database& other = other_desk();
    other.begin();
    other.execute("update counter set last = last + 1 where name = 'rules'"_sql);
    const Value backend = sqlca.value(Sql::from_source("select pg_backend_pid()"));
    auto ending = std::async(std::launch::async, [&] {
        Database third;
        third.open(address());
        // Until the desk's statement waits for the lock.
        while (!third.exists(
            Sql::from_source("select 1 from pg_stat_activity where pid = ? and wait_event_type = 'Lock'", {backend})))
            QThread::msleep(20);
        third.rows(Sql::from_source("select pg_terminate_backend(?, 5000)", {backend}));
    });
    std::optional<DatabaseError> failure;
    try {
        sqlca.transaction([] { sqlca.insert("sale", {{"code", "a"}}); });
    } catch (const DatabaseError& error) {
        failure = error;
    }
    ending.get();
    other.rollback();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->text(), "与数据库服务器的连接已中断，请稍后重试。");
    // In whatever language the server speaks: another test may change it meanwhile.
    EXPECT_FALSE(failure->detail.isEmpty());
    EXPECT_FALSE(failure->detail.contains('\n')) << failure->detail.toStdString();
}

namespace {

using namespace std::chrono_literals;

// A server that keeps the desk's connection and answers nothing, as its process does while it is stopped; with a bound
// of 4 seconds on the desk's waits, and what the desk tells of them. The server is the test's own: a transaction that
// stands still holds back the others' on a shared one, which may then be refused as though they were in conflict.
class SlowAnswers : protected OwnServer, public DatabaseTest {
protected:
    SlowAnswers() {
        DatabaseAddress quick = address();
        quick.timeout = 4s;
        sqlca.open(quick);
        db::on_wait = [](const db::Wait& wait) {
            // Another desk's waits, on a thread of its own, are not this one's.
            if (std::this_thread::get_id() != desks_thread)
                return;
            told.push_back(wait);
            if (while_told)
                while_told();
        };
    }
    ~SlowAnswers() override {
        go_on();
        db::on_wait = nullptr;
        while_told = nullptr;
        told.clear();
        db::watch.before = nullptr;
    }

    // Its process for this desk's connection, from now on.
    void stall() { stalled_.emplace(sqlca); }
    void go_on() { stalled_.reset(); }

    // What `work` throws, and how long it took to.
    std::pair<std::optional<DatabaseError>, std::chrono::duration<double>>
    failure_of(const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        std::optional<DatabaseError> failure;
        try {
            work();
        } catch (const DatabaseError& error) {
            failure = error;
        }
        return {failure, std::chrono::steady_clock::now() - start};
    }

    // The same, of a save of `book` whose commit the server's process for it stops before it is read.
    std::pair<std::optional<DatabaseError>, std::chrono::duration<double>>
    failure_of_a_stalled_commit(const QString& book) {
        bool stall_next = false;
        db::watch.before = [&] {
            if (std::exchange(stall_next, false))
                stall();
        };
        const auto restore = qScopeGuard([] { db::watch.before = nullptr; });
        return failure_of([&] {
            sqlca.transaction([&] {
                add_book(book);
                stall_next = true;
            });
        });
    }

    static inline std::vector<db::Wait> told;
    static inline std::function<void()> while_told;
    static inline const std::thread::id desks_thread = std::this_thread::get_id();

private:
    std::optional<StalledServer> stalled_;
};

} // namespace

// Told after a few seconds, with the bound; and what is run meanwhile, as a painting would, is refused without
// dooming the transaction that waits.
SERVER_TEST_F(SlowAnswers, a_wait_is_told_and_ends_with_the_answer_that_comes) {
    std::optional<DatabaseError> refused;
    while_told = [&] {
        try {
            sqlca.value("select 1"_sql);
        } catch (const DatabaseError& error) {
            refused = error;
        }
        go_on();
    };
    const auto [failure, took] = failure_of([&] {
        sqlca.transaction([&] {
            stall();
            add_book("a");
        });
    });
    EXPECT_FALSE(failure) << failure->reason().toStdString();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text(), "");
    EXPECT_EQ(books(other_desk()), 1);
    ASSERT_GE(told.size(), 2U);
    EXPECT_GE(told.front().waited, 3s);
    EXPECT_FALSE(told.front().over);
    EXPECT_EQ(told.front().bound, 4s);
    EXPECT_EQ(told.front().server, address().host + ':' + QString::number(address().port));
    EXPECT_TRUE(told.back().over);
    EXPECT_LT(took, 4s);
    // Its server does not answer: no other desk holds it back.
    EXPECT_TRUE(std::ranges::all_of(told, [](const db::Wait& wait) { return wait.kind == db::Wait::Kind::answer; }));
}

// A statement that waits for a lock which another desk's save holds says so from the first, rather than that the
// server may have stopped.
SERVER_TEST_F(SlowAnswers, a_wait_for_another_desks_save_says_so) {
    add_book("a");
    Database& other = other_desk();
    std::promise<void> locked;
    auto saving = std::async(std::launch::async, [&] {
        other.transaction([&] {
            other.execute("update book set code = 'b' where code = 'a'"_sql);
            locked.set_value();
            QThread::msleep(3'600);
        });
    });
    locked.get_future().wait();
    const auto [failure, took] = failure_of([] { sqlca.execute("update book set code = 'c' where code = 'a'"_sql); });
    saving.get();
    EXPECT_FALSE(failure) << failure->reason().toStdString();
    const auto waiting = std::ranges::find(told, db::Wait::Kind::another_save, &db::Wait::kind);
    ASSERT_NE(waiting, told.end());
    // From its first telling: never as a server that may have stopped.
    EXPECT_EQ(waiting, told.begin());
    EXPECT_GE(waiting->waited, 3s);
    EXPECT_LT(waiting->waited, 4s);
    EXPECT_TRUE(told.back().over);
    EXPECT_EQ(books(), 1);
}

// A lone query that waits for a table which another desk holds is told as a read, which saves nothing of this desk's;
// the same query within a transaction waits as that transaction's save.
SERVER_TEST_F(SlowAnswers, a_query_alone_waits_as_a_read) {
    add_book("a");
    for (const bool within_transaction : {false, true}) {
        SCOPED_TRACE(within_transaction);
        told.clear();
        Database& other = other_desk();
        std::promise<void> locked;
        auto holding = std::async(std::launch::async, [&] {
            other.transaction([&] {
                other.execute("lock table book in access exclusive mode"_sql);
                locked.set_value();
                QThread::msleep(3'600);
            });
        });
        locked.get_future().wait();
        // As a list reads its rows, and as a report learns its columns first.
        const auto query = [] {
            EXPECT_EQ(sqlca.describe("select code from book"_sql).size(), 1U);
            EXPECT_EQ(sqlca.value("select count(*) from book"_sql).integer(), 1);
        };
        const auto [failure, took] = failure_of([&] { within_transaction ? sqlca.transaction(query) : query(); });
        holding.get();
        EXPECT_FALSE(failure) << failure->reason().toStdString();
        const auto waiting = std::ranges::find(told, db::Wait::Kind::another_save, &db::Wait::kind);
        ASSERT_NE(waiting, told.end());
        EXPECT_GE(waiting->waited, 3s);
        EXPECT_TRUE(std::ranges::all_of(told, [&](const db::Wait& wait) { return wait.reads == !within_transaction; }));
    }
}

// Given up on at the bound, a lone query says that it was cancelled, having saved nothing; within a transaction, or
// among a save's checks before it, it is a part of that save, which says what a save says.
SERVER_TEST_F(SlowAnswers, a_query_alone_that_gives_up_says_that_it_was_cancelled) {
    add_book("a");
    const auto query = [] { sqlca.value("select count(*) from book"_sql); };
    const std::tuple<const char*, std::function<void()>, const char*> ways[] = {
        {"alone", query, "要查询的数据正被其他用户保存，本次查询已取消，请稍后重试。"},
        {"in a transaction", [&] { sqlca.transaction(query); }, "其他用户正在保存，数据库繁忙，请稍后重试。"},
        {"among a save's checks",
         [&] {
             const db::PartOfASave checks;
             query();
         },
         "其他用户正在保存，数据库繁忙，请稍后重试。"},
    };
    for (const auto& [way, read, words] : ways) {
        SCOPED_TRACE(way);
        told.clear();
        Database& other = other_desk();
        other.begin();
        other.execute("lock table book in access exclusive mode"_sql);
        const auto [failure, took] = failure_of(read);
        other.rollback();
        // Its wait said the same.
        EXPECT_TRUE(std::ranges::all_of(
            told, [&](const db::Wait& wait) { return wait.reads == (std::string_view(way) == "alone"); }));
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->reason(), words);
        EXPECT_EQ(failure->detail, "");
        EXPECT_GE(took, 4s);
        EXPECT_LT(took, 5s);
        // The next query, with the table free, reads.
        EXPECT_EQ(sqlca.value("select count(*) from book"_sql).integer(), 1);
    }
}

// Given up on at the bound, as on a lost connection: within the transaction, at its commit, and alone; nothing of it
// is kept, and the next statement connects again.
SERVER_TEST_F(SlowAnswers, a_statement_that_has_no_answer_is_given_up_at_the_bound) {
    const QString lost = "与数据库服务器的连接已中断，请稍后重试。";
    const auto [in_transaction, took] = failure_of([&] {
        sqlca.transaction([&] {
            add_book("a");
            stall();
            add_book("b");
        });
    });
    ASSERT_TRUE(in_transaction);
    EXPECT_EQ(in_transaction->text(), lost);
    EXPECT_THAT(in_transaction->detail.toStdString(), testing::HasSubstr("4 秒没有应答"));
    EXPECT_TRUE(in_transaction->may_pass);
    EXPECT_GE(took, 4s);
    EXPECT_LT(took, 6s);
    EXPECT_TRUE(told.back().over);
    EXPECT_FALSE(sqlca.in_transaction());
    go_on();
    EXPECT_EQ(books(), 0);

    const auto [alone, alone_took] = failure_of([&] {
        stall();
        sqlca.value("select count(*) from book"_sql);
    });
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->text(), lost);
    EXPECT_LT(alone_took, 6s);
    go_on();

    // A commit that went out unanswered may have been kept: the server is asked, and cannot tell while its process for
    // that transaction stands still.
    told.clear();
    const auto [at_commit, commit_took] = failure_of_a_stalled_commit("c");
    ASSERT_TRUE(at_commit);
    EXPECT_EQ(at_commit->text(), "保存时与数据库服务器的连接中断，无法确定是否已保存，请先查询核对。");
    // The wait goes on from the commit's bound while a new connection asks what became of it, told as often as the
    // windows are painted, until it ends.
    const auto asking = std::ranges::find(told, db::Wait::Kind::outcome, &db::Wait::kind);
    ASSERT_NE(asking, told.end());
    EXPECT_GE(asking->waited, 4s);
    EXPECT_TRUE(
        std::all_of(asking, told.end(), [](const db::Wait& wait) { return wait.kind == db::Wait::Kind::outcome; }));
    for (auto next = asking; next + 1 != told.end(); ++next)
        EXPECT_LE((next + 1)->waited - next->waited, 1s);
    // The commit's 4 seconds, and twice what a connection may take; ended at that bound, as it is told.
    EXPECT_GE(told.back().bound, 12s);
    EXPECT_NEAR(std::chrono::duration<double>(told.back().bound - told.back().waited).count(), 0, 0.2);
    EXPECT_LT(commit_took, told.back().bound + 1s);
    EXPECT_TRUE(told.back().over);
    go_on();
    sqlca.transaction([] { add_book("d"); });
    EXPECT_EQ(books(other_desk()), 1 + int(sqlca.exists("select 1 from book where code = 'c'"_sql)));
}

// A commit whose answer was lost is asked after over new connections, which the server may refuse for a while, until
// the bound that the wait states: here 4 seconds, twice what a connection may take. The server's word within it settles
// the save; at it the desk says that it cannot tell. Asked again later, while the server refuses, the desk does not
// wait, and asks at the next click again; and a transaction that stands still is asked after no longer than that bound
// either.
SERVER_TEST_F(SlowAnswers, a_commit_in_doubt_is_asked_after_until_the_bound_that_its_wait_states) {
    Cable cable(address());
    DatabaseAddress through = cable.address();
    through.timeout = 2s;
    sqlca.open(through);
    const auto reconnect = qScopeGuard([this] { sqlca.open(address()); });
    constexpr auto bound = 4s;
    const QString in_doubt = "保存时与数据库服务器的连接中断，无法确定是否已保存，请先查询核对。";
    // The asking is told as one wait, from the end of the commit's own, which ends when the asking does.
    const auto told_as_one_wait = [](std::chrono::duration<double> took) {
        const auto asking = std::ranges::find(told, db::Wait::Kind::outcome, &db::Wait::kind);
        ASSERT_NE(asking, told.end());
        EXPECT_TRUE(std::all_of(asking, told.end(), [&](const db::Wait& wait) {
            return wait.kind == db::Wait::Kind::outcome && wait.bound == asking->bound;
        }));
        EXPECT_TRUE(told.back().over);
        EXPECT_NEAR(std::chrono::duration<double>(told.back().waited - asking->waited).count(), took.count(), 0.5);
    };

    struct Case {
        std::chrono::milliseconds refused; // until mended where 0
        QString told;
    };
    for (const auto& [refused, told_then] : {Case{3s, ""}, Case{0ms, in_doubt}}) {
        SCOPED_TRACE(refused.count());
        told.clear();
        cable.lose(Cable::Loss::answer, true, refused);
        const auto [failure, took] = failure_of([] { sqlca.transaction([] { add_book(QString::number(books())); }); });
        EXPECT_EQ(failure ? failure->text() : "", told_then);
        told_as_one_wait(took);
        if (refused > 0ms) {
            EXPECT_GE(took, refused);
            EXPECT_LT(took, bound);
            EXPECT_LT(told.back().waited, told.back().bound);
        } else {
            EXPECT_GE(took, bound - 200ms);
            EXPECT_LT(took, bound + 1s);
            EXPECT_GE(told.back().bound, bound);
            EXPECT_EQ(told.back().waited, told.back().bound);
        }
    }

    // While the server refuses connections, a later asking fails at once. Having refused at once, it is asked again
    // at the very next click, which finds it back and says that the commit was kept; the next save goes on.
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(sqlca.settle_doubt(), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 500ms);
    EXPECT_TRUE(sqlca.in_doubt());
    cable.mend();
    EXPECT_EQ(sqlca.settle_doubt(), db::Outcome::committed);
    EXPECT_FALSE(sqlca.in_doubt());
    sqlca.transaction([] { add_book("kept"); });
    EXPECT_EQ(books(other_desk()), 3);

    // A transaction whose process stands still has no outcome that the server could tell, however often it is asked.
    told.clear();
    const auto [at_commit, commit_took] = failure_of_a_stalled_commit("still");
    ASSERT_TRUE(at_commit);
    EXPECT_EQ(at_commit->text(), in_doubt);
    // The commit's own wait, and then the asking.
    EXPECT_LT(commit_took, through.timeout + bound + 1s);
    told_as_one_wait(commit_took - through.timeout);
    told.clear();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(sqlca.settle_doubt(), db::Outcome::unknown);
    const std::chrono::duration<double> later = std::chrono::steady_clock::now() - start;
    EXPECT_LT(later, bound + 1s);
    told_as_one_wait(later);
    EXPECT_EQ(told.front().bound, bound);
    go_on();
}

// A connection that the server takes and never answers is shown as any other wait, and given up on at its bound; the
// next one to that server from its start.
SERVER_TEST_F(SlowAnswers, a_connection_that_has_no_answer_is_told_and_given_up_at_its_bound) {
    const SilentPort silent;
    DatabaseAddress nowhere = address();
    nowhere.host = "127.0.0.1";
    nowhere.port = silent.port();
    nowhere.timeout = 4s;
    Database desk;
    const auto [failure, took] = failure_of([&] { desk.open(nowhere); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->text(),
              QString("数据库服务器 127.0.0.1:%1 没有及时应答：它可能没有开机、网络不通，或太忙。").arg(silent.port()));
    EXPECT_TRUE(failure->may_pass);
    EXPECT_GE(took, 4s);
    EXPECT_LT(took, 6s);
    ASSERT_GE(told.size(), 2U);
    EXPECT_EQ(told.front().kind, db::Wait::Kind::connection);
    EXPECT_GE(told.front().waited, 3s);
    EXPECT_EQ(told.front().bound, 4s);
    EXPECT_TRUE(told.back().over);

    // The operator has been told, and the next try is his own: it is shown from its start.
    told.clear();
    nowhere.timeout = 2s;
    EXPECT_TRUE(failure_of([&] { desk.open(nowhere); }).first);
    ASSERT_GE(told.size(), 2U);
    EXPECT_LT(told.front().waited, 500ms);
    EXPECT_EQ(told.front().kind, db::Wait::Kind::connection);
    EXPECT_TRUE(told.back().over);
}

// With the whole server stopped, a request to cancel has no answer either: it is given up on within a bound of its
// own, and while it waits no other goes to that server, however many desks give up meanwhile.
SERVER_TEST_F(SlowAnswers, a_request_to_cancel_is_bounded_and_one_at_a_time_for_a_server) {
    DatabaseAddress quick = address();
    quick.timeout = 4s;
    Database second;
    second.open(quick);
    // The server's main process is the parent of each of its connections' processes.
    const int process = int(sqlca.value("select pg_backend_pid()"_sql).integer());
    QFile status(QString("/proc/%1/stat").arg(process));
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    const int server = status.readAll().split(')').at(1).split(' ').at(2).toInt();
    ASSERT_GT(server, 1);
    StalledServer first_stalled(sqlca), second_stalled(second);
    ASSERT_EQ(::kill(server, SIGSTOP), 0);
    const auto server_goes_on = qScopeGuard([server] { ::kill(server, SIGCONT); });
    auto other = std::async(std::launch::async, [&] { return failure_of([&] { books(second); }).first; });
    const auto [failure, took] = failure_of([&] { books(); });
    ASSERT_TRUE(failure);
    ASSERT_TRUE(other.get());
    EXPECT_EQ(db::cancels_under_way(), 1);
    QDeadlineTimer bound(3s);
    while (db::cancels_under_way() > 0 && !bound.hasExpired())
        QThread::msleep(20);
    EXPECT_EQ(db::cancels_under_way(), 0);
}

namespace {

std::vector<db::Wait> waits_told;

} // namespace

// A save, or a statement alone, that waits for a row of another desk's save is one wait, told as that from its first
// telling to its end, whose count only goes on, and which ends at the bound that it states, in our words alone: trying
// again would wait again. A file's save waits as it begins, a server's at its statement.
DB_TEST(Transactions, a_wait_for_another_desks_lock_is_one_wait_that_ends_at_its_bound) {
    add_book("a");
    const auto update = [] { sqlca.execute("update book set code = 'c' where code = 'a'"_sql); };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a save", [&] { sqlca.transaction(update); }},
        {"a statement alone", update},
    };
    for (const auto& [way, wait] : ways) {
        SCOPED_TRACE(way);
        DatabaseAddress quick = address();
        quick.timeout = 4s;
        sqlca.open(quick);
        Database& other = other_desk();
        other.begin();
        other.execute("update book set code = 'b' where code = 'a'"_sql);
        db::on_wait = [](const db::Wait& told) { waits_told.push_back(told); };
        const auto restore = qScopeGuard([&] {
            db::on_wait = nullptr;
            waits_told.clear();
            other.rollback();
            sqlca.open(address());
        });
        const auto start = std::chrono::steady_clock::now();
        std::optional<DatabaseError> failure;
        try {
            wait();
        } catch (const DatabaseError& error) {
            failure = error;
        }
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->reason(), "其他用户正在保存，数据库繁忙，请稍后重试。");
        EXPECT_GE(took, 4s);
        EXPECT_LT(took, 5s);
        ASSERT_GE(waits_told.size(), 2U);
        EXPECT_GE(waits_told.front().waited, 3s);
        for (std::size_t i = 0; i < waits_told.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(waits_told[i].kind, db::Wait::Kind::another_save);
            EXPECT_EQ(waits_told[i].bound, 4s);
            EXPECT_EQ(waits_told[i].over, i + 1 == waits_told.size());
            if (i > 0) {
                EXPECT_GE(waits_told[i].waited, waits_told[i - 1].waited);
            }
        }
        EXPECT_GE(waits_told.back().waited, 3'900ms);
        EXPECT_EQ(books(), 1);
    }
}

// A statement that the engine cannot read, or that names what is not there, is told apart from every other failure.
DB_TEST(Transactions, a_statement_refused_as_written_is_told_apart) {
    add_book("a");
    const auto refused_as_written = [](const QString& statement) {
        try {
            sqlca.rows(Sql::from_source(statement));
        } catch (const DatabaseError& error) {
            return error.as_written;
        }
        ADD_FAILURE() << "ran " << statement.toStdString();
        return false;
    };
    for (const QString statement : {"selec code from book", "select nothing from book", "select code from nowhere",
                                    "select no_such_function(code) from book"})
        EXPECT_TRUE(refused_as_written(statement)) << statement.toStdString();
    EXPECT_FALSE(refused_as_written("insert into book (code) values ('a')"));
    sqlca.fail_statement(1);
    EXPECT_FALSE(refused_as_written("select code from book"));
}

// A file keeps few pages while something reads much of it once, and as many as before afterwards, even after a failure.
DB_TEST_IN(Transactions, DatabaseTest, what_is_read_once_leaves_the_cache_as_it_was, Engine::sqlite) {
    // SQLite tells the cache's size in kB as a negative number.
    const auto kilobytes = [] { return -sqlca.value("pragma cache_size"_sql).integer(); };
    const int kept = kilobytes();
    EXPECT_THROW(sqlca.reading_once([&] {
        EXPECT_LT(kilobytes() * 16, kept);
        sqlca.rows("select code from nowhere"_sql);
    }),
                 DatabaseError);
    EXPECT_EQ(kilobytes(), kept);
}

// Should putting the cache back fail too, the failure of what was read is the one told; should only that fail, it is
// told itself. Counted from the start, the fault falls on the cache put back.
DB_TEST(Transactions, what_is_read_once_tells_a_failure_to_put_the_cache_back) {
    add_book("a");
    sqlca.fail_statement(3);
    try {
        sqlca.reading_once([&] { sqlca.rows("select code from nowhere"_sql); });
        ADD_FAILURE() << "read what is not there";
    } catch (const DatabaseError& error) {
        EXPECT_TRUE(error.as_written);
    }
    sqlca.fail_statement(3);
    EXPECT_THROW(sqlca.reading_once([&] { EXPECT_EQ(sqlca.texts("select code from book"_sql), QStringList{"a"}); }),
                 DatabaseError);
    EXPECT_EQ(sqlca.texts("select code from book"_sql), QStringList{"a"});
}

// Only a standalone database is restored from a file.
DB_TEST_IN(Transactions, DatabaseTest, an_operator_reads_our_words_and_the_engines_only_below_them, Engine::sqlite) {
    QTemporaryDir folder;
    QFile text(folder.filePath("text.db"));
    ASSERT_TRUE(text.open(QFile::WriteOnly));
    text.write(QByteArray(8192, 'x'));
    text.close();
    try {
        sqlca.restore_from(text.fileName());
        FAIL() << "restored from a text";
    } catch (const DatabaseError& error) {
        const QString ours =
            "数据库文件 " + QDir::toNativeSeparators(text.fileName()) + " 已损坏，或不是本系统的数据库。";
        EXPECT_EQ(refusal_for(error).text(), ours);
        const Refusal told = refusal_for(error, "恢复失败!");
        EXPECT_EQ(told.text(), "恢复失败!");
        EXPECT_EQ(told.detail, ours);
        EXPECT_EQ(error.code, "26");
    }
}
