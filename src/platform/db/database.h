#pragma once

#include "platform/core/error.h"
#include "platform/db/sql.h"
#include "platform/db/waits.h"

#include <chrono>
#include <functional>
#include <memory>

// A statement, a begin or a commit failed. The text is the engine's own, or the message of the rule that refused, or
// what we make of the failure, with the engine's own words in `detail`.
class DatabaseError : public Error {
public:
    enum class Cause { statement, constraint, rule, conflict, connection };

    DatabaseError(Cause cause, const QString& text, QString index = {}, QString detail = {})
        : Error(text), cause(cause), index(std::move(index)), detail(std::move(detail)) {}

    QString reason() const override { return detail.isEmpty() ? text() : text() + '\n' + detail; }

    Cause cause;
    // The unique index that was violated, "<table>_pkey" for a primary key; empty for every other failure.
    QString index;
    // The engine's own words, where the text is ours.
    QString detail;
    // The engine's own number for it: SQLite's extended result code, PostgreSQL's SQLSTATE; empty for our own.
    QString code;
    // The statement was refused as it is written: its syntax, or a table, column or function that is not there.
    bool as_written = false;
    // Where a connection failed because the address may be wrong, the parts of it to check, by their names in
    // DatabaseAddress ("host", "port", "name", "user", "sslmode"); empty when the trouble is elsewhere.
    QStringList suspects;
    // The trouble may pass by itself, so that trying again may work: a server that did not answer in time, or was too
    // busy to take the connection, or a connection that was lost.
    bool may_pass = false;
    // A conflict: the statement waited for another desk's lock for as long as the desk waits for one, so that trying
    // again would only wait as long again.
    bool waited_for_lock = false;
};

// The office's `file`, found held for longer than desks wait for each other's saves: by another program, which may let
// go of it. Below, what to do, since no other desk is saving.
DatabaseError held_by_another_program(const QString& file);

// What an operator is told of a database's failure: `failure`, or the error's own text where none is given, in the
// box, and the rest below it, where the engine's own words may stand.
Refusal refusal_for(const DatabaseError& error, const QString& failure = {});

// Takes a result cell by cell, row after row, without a Value being made for each. It must not use the connection.
class RowSink {
public:
    // Once, before any cell, even when there is no row.
    virtual void columns(const QStringList& names) = 0;
    virtual void null_cell(int column) = 0;
    // units × 10^-places, without trailing zeros; a whole number has no places.
    virtual void number_cell(int column, std::int64_t units, int places) = 0;
    // The rare number whose units do not fit 64 bits.
    virtual void wide_number_cell(int column, const Decimal& number) = 0;
    // Valid only during the call.
    virtual void text_cell(int column, std::string_view utf8) = 0;
    virtual void datetime_cell(int column, DateTime moment) = 0;
    virtual void end_row() = 0;

protected:
    ~RowSink() = default;
};

// A column of a SELECT. The type is null where the engine cannot tell it without a row, as for SQLite's expressions.
struct ResultColumn {
    QString name;
    Type type = Type::null;
};

// One row of a result.
class Record {
public:
    Record(std::shared_ptr<const QStringList> names, Values values);

    // By the column's name (an unknown one throws Error) or by its place, from 0.
    const Value& operator[](const QString& column) const;
    const Value& operator[](int place) const { return values_.at(place); }
    const QStringList& names() const { return *names_; }
    const Values& values() const { return values_; }

private:
    std::shared_ptr<const QStringList> names_;
    Values values_;
};

// Columns and their values: {{"fds_khbm", code}, {"fdb_scbs", 0}}
using Fields = std::vector<std::pair<QString, Value>>;

// Where the database is: a standalone file, or else a server.
struct DatabaseAddress {
    QString file;
    QString host;
    int port = 5432;
    QString name;
    QString user;
    // libpq's sslmode: "require" and stronger refuse an unencrypted connection. Empty leaves it to libpq.
    QString sslmode;
    // How long a server's statement waits for its answer before the desk gives up on it, as on a lost connection; and
    // connecting, for at most 10 seconds. A statement waits as long for another desk's lock, on a file too, before it
    // fails as busy.
    std::chrono::milliseconds timeout = db::waits::answer;
};

namespace db {

// A statement that its server has not answered for a few seconds, or a connection that it has not taken; or on a file,
// a statement that waits for another desk's save.
struct Wait {
    // What the desk waits for: a statement's answer; a new connection; the end of another desk's save, whose lock the
    // statement waits for; after a commit that had no answer, the server's word on what became of it; or, as a file is
    // opened, before the office is, another program or desk that holds the file.
    enum class Kind { answer, connection, another_save, outcome, held_file };

    // "127.0.0.1:5432"; empty for a file.
    QString server;
    // The file that is held, as the operator is told of it, for held_file.
    QString file;
    std::chrono::milliseconds waited{}, bound{};
    // The answer came, or the desk gave up on it: the last time that the wait is told.
    bool over = false;
    Kind kind = Kind::answer;
    // The statement that waits only reads, outside any transaction, as a report's or a list's: what it waits for is
    // another desk's, and nothing of this desk's is being saved.
    bool reads = false;
};
// Told of such a wait a few times a second, on the thread that waits, so that the windows can say so and go on
// painting. A statement that it runs, or that a painting runs meanwhile, is refused with an empty text.
inline void (*on_wait)(const Wait&) = nullptr;

// What became of a commit: unknown where the server cannot tell, as after it has crashed.
enum class Outcome { committed, rolled_back, unknown };

// Told that the server has said what became of a commit which had gone unanswered, so that the windows can say so and
// show what is stored. Where that was found as a transaction was to begin, false refuses it with db::CommitKept, for
// it may be the operator's second try at what is now stored; a program that sets none goes on.
inline bool (*on_doubt_settled)(Outcome outcome) = nullptr;

// A step that goes over the office's tables as its progress tells it, by their count and by no name of the database's:
// "正在恢复数据（12/40）…" for the twelfth of forty.
QString doing_table(const QString& doing, qsizetype at, qsizetype of);

} // namespace db

// A connection. Every failure is a DatabaseError. A lone statement commits at once. After a lost connection the next
// statement outside a transaction connects again.
class Database {
public:
    Database();
    ~Database();

    // How far open has come with bringing a database of an older version up to this one: `done` of the `of` parts of
    // the upgrade, and the one under way.
    struct Upgrading {
        int from = 0, done = 0, of = 0;
        QString part;
    };
    // How long open has waited for another desk that holds the same database, of at most `bound`: one that upgrades
    // it, or one that holds a table which this desk's upgrade changes, as a desk of an older build still at work does;
    // or on a file, for a desk or another program that holds the file, as one that saves does.
    struct UpgradeWait {
        // Another desk's upgrade, or one whose desk has gone unheard for a while and may have stopped; a table, or the
        // file, that a desk or a program holds.
        enum class For { another_upgrade, unheard_upgrade, held_table, held_file };
        std::chrono::seconds waited{}, bound{};
        For kind = For::another_upgrade;

        // What the desk says while it waits: what for and until when, in two lines; and how long so far.
        QString text() const;
        QString so_far() const;
    };
    // Connects, and installs the schema if the database is empty, or brings it up to date, telling `upgrading` of each
    // part, and `waiting` of each step of a wait for another desk. One that is not this program's, or is newer than the
    // program, is refused and left untouched.
    void open(const DatabaseAddress& address, const std::function<void(const Upgrading&)>& upgrading = {},
              const std::function<void(const UpgradeWait&)>& waiting = {});
    // Connects to whatever is there: for administration.
    void open_bare(const DatabaseAddress& address);
    void close();
    bool is_open() const;
    bool is_standalone() const;
    // It holds nothing of anyone's: on a server, no table, view or other relation in any schema, nor a function.
    bool is_empty();
    const DatabaseAddress& address() const;

    // Returns how many rows the statement itself changed.
    int execute(const Sql& statement);
    std::vector<Record> rows(const Sql& select);
    // The first row, if any.
    std::optional<Record> row(const Sql& select);
    // The first cell; null when there is no row.
    Value value(const Sql& select);
    // The first column.
    QStringList texts(const Sql& select);
    bool exists(const Sql& select);
    // For long results.
    void stream(const Sql& select, RowSink& sink);
    // What a SELECT would return, without running it. Any other statement is only checked, and has no columns.
    std::vector<ResultColumn> describe(const Sql& statement);
    // Names are checked against the schema, and texts against their widths.
    void insert(const QString& table, const Fields& fields);
    int update(const QString& table, const Fields& fields, const Sql& where);
    QByteArray bytes(const Sql& select);
    int put_bytes(const QString& table, const QString& column, const QByteArray& bytes, const Sql& where);

    // The most bytes that the program reads of a stored text or blob of `column` of `table`; 0 where none is set. The
    // layer that reads the column sets it once, as the program starts: `stored` reads no more than that, and a restore
    // or a move refuses a file that holds a longer one.
    static void bound_stored(const QString& table, const QString& column, qint64 most);
    static qint64 stored_bound(const QString& table, const QString& column);
    // A stored text or blob, as its bytes; a text is UTF-8. A null is empty.
    struct Stored {
        QByteArray bytes;
        // As stored, which are not read where there are more than the column's bound.
        qint64 size = 0;
        bool too_large = false;
    };
    // The value of `column`, which has a bound, of `table` in the first row that `where` finds; nothing without such a
    // row. Its length is asked for first, so that one larger than the bound is neither read nor sent.
    std::optional<Stored> stored(const QString& table, const QString& column, const Sql& where);

    // The server's clock.
    DateTime now();
    // Holds `name` for the rest of the transaction in hand unless another desk's holds it, without waiting for it:
    // whether it does. Outside a transaction it only asks. For what a desk is about to store, which another desk's save
    // may be storing too, unseen until it commits.
    bool hold(const QString& name);

    // Runs `work` as one serialisable transaction; an exception rolls it back and goes on up. After a conflict with
    // another desk it is run again, a bounded number of times, so it must not count on running once. Inside another
    // transaction it is simply part of that one.
    void transaction(const std::function<void()>& work);
    // The same for work that makes a key from the highest so far: a duplicate key counts as a conflict too, so the
    // key must be worked out inside `work`.
    void transaction_with_new_keys(const std::function<void()>& work);
    bool in_transaction() const;
    // How many transactions have begun on it, whatever became of them.
    std::uint64_t transactions_begun() const;
    // For what must follow the outcome of the running attempt. Outside a transaction `on_commit` runs at once and
    // `on_rollback` never.
    void on_commit(std::function<void()> action);
    void on_rollback(std::function<void()> action);
    // Runs before every `on_commit`, for what those actions count on.
    void on_commit_first(std::function<void()> action);
    // Runs `work` so that its statements can only read: for SELECTs that come from stored or imported layouts.
    void read_only(const std::function<void()>& work);
    // Runs `work`, whose statements read much of the database once, without keeping what they read in memory: a file
    // keeps only SQLite's least of its pages meanwhile. A server keeps its own.
    void reading_once(const std::function<void()>& work);

    // As `transaction`, for a write that nobody waits for, as the log of a fault: it neither asks what became of a
    // commit in doubt first, nor leaves one in doubt.
    void transaction_aside(const std::function<void()>& work);
    // A commit went unanswered, and what became of it is not known yet: a transaction begun meanwhile asks first, for
    // as long as the wait that it tells of states, and is refused while the server cannot tell.
    bool in_doubt() const;
    // Asks at once what became of that commit, and tells on_doubt_settled once the server answers; nothing while it
    // does not, nor without a doubt, nor for a few seconds after it could not be reached.
    std::optional<db::Outcome> settle_doubt();
    // As a transaction begins, and before it, for work whose checks read what that commit may have stored: throws
    // db::StillInDoubt while the server cannot tell, and db::CommitKept where the work at hand may be that save again,
    // whose window has been told. Nothing without a doubt, nor inside a transaction.
    void settle_doubt_first();

    // The bare bracket, which is not retried. Prefer `transaction`.
    void begin();
    void commit();
    void rollback();

    // Runs a lone statement and returns its first cell; for counters. On a server it is committed at once, on a second
    // connection, whatever transaction is open, so it must not touch that transaction's rows. A file has one writer
    // at a time: there it joins the open transaction, which no other desk can overtake, and is repeated if that one
    // is rolled back. Either way a number that was stored is not drawn again.
    Value value_apart(const Sql& statement);

    // Standalone only. The file appears whole or not at all, and other desks may go on working meanwhile.
    void backup_to(const QString& file);
    // Throws DatabaseError, saying why, unless `file` is an undamaged database of this program and no newer than it.
    // `quickly` checks every page, but not that the indexes hold what their tables do, in a fifth of the time. The
    // operator is told of `shown` where the file checked is a copy of it.
    static void check_backup(const QString& file, bool quickly = false, const QString& shown = {});
    // How far restore_from has come: `done` of its `of` steps, and what the next one does, in the operator's words.
    struct Restoring {
        QString doing;
        int done = 0, of = 0;
    };
    // Standalone only. Checks `file`, brings a copy of it up to this version, and then replaces the database in one
    // transaction with a new installation that holds the copy's rows and nothing else of it (db::install_with_rows_of).
    // `progress` is told as each step begins: the check, the copy, the check of its pages, each table, the numbering,
    // the indexes, the checks of what must hold, and the writing into the database.
    void restore_from(const QString& file, const std::function<void(const Restoring&)>& progress = {});
    // How far fill_from has come: rows copied of all tables, and of how many; the table being copied, and its place
    // among them from 1.
    struct Filling {
        QString table;
        qint64 rows = 0, of_rows = 0;
        int at = 0, of_tables = 0;
    };
    // What fill_from copied, the table of the database's version among them, and when.
    struct Filled {
        int tables = 0;
        qint64 rows = 0;
        DateTime at;
    };
    // Throws DatabaseError, as fill_from refuses it, where `file` holds a value far too long for its column, found by
    // its length alone, so that nothing reads it whole, as check_backup would. A file that cannot be read so is left to
    // check_backup.
    static void check_lengths_to_fill(const QString& file);
    // Throws DatabaseError, saying why, where a server's database could not take this program's office as fill_from or
    // a desk would put it there; before anything is put in it.
    void check_fit_to_fill();
    // Server only, opened bare on a database that holds nothing of anyone's. Installs the schema, and copies into it
    // every row of `file`, a standalone database of this version, in one transaction; numbering goes on from where the
    // file's left off. The rules do not run on the rows as they arrive, since what they wrote is among them. Before the
    // commit every table must hold as many rows as the file's, with the same sum in every number column and the same
    // texts and moments in every row, and `check` must return inside the transaction; else it is all rolled back, and
    // the error names the table. The same transaction marks the database with what it took, for filled_from.
    // `progress` is told of every few thousand rows. Throws db::CommitInDoubt only where the server cannot tell, even
    // when asked again, whether the commit went through.
    Filled fill_from(const QString& file, const std::function<void(const Filling&)>& progress = {},
                     const std::function<void()>& check = {});
    // What fill_from took into this server's database, and whether that was all of `file` as it is now; nothing when
    // no move has filled it.
    struct Filler {
        Filled filled;
        bool is_file = false;
    };
    std::optional<Filler> filled_from(const QString& file);
    // Where a standalone database of that older version is copied before it is upgraded: beside it, as a backup.
    static QString copy_before_upgrade(const QString& file, int version);

    // For tests and the benchmark: statements run so far, begins and commits included, and a fault in the n-th from
    // now: a failure of the statement, or a server's refusal to serialise it with another desk's work.
    int statements_run() const;
    // How often open and open_bare have connected: what was found of an earlier connection says nothing of this one.
    int connections_opened() const;
    void fail_statement(int n, DatabaseError::Cause cause = DatabaseError::Cause::statement);
    // For tests: the next commit is told as one whose answer was lost; asked again, it went through, or where
    // `outcome` says so it never reached the server and nothing of it is stored. The server is out of reach until it
    // has been asked patiently `unanswered` times.
    void doubt_next_commit(int unanswered = 0, db::Outcome outcome = db::Outcome::committed);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The process's one connection.
extern Database sqlca;
