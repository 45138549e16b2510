#pragma once

#include "platform/core/error.h"
#include "platform/db/sql.h"

#include <functional>
#include <memory>

// A statement, a begin or a commit failed. The text is the engine's own, or the message of the rule that refused.
class DatabaseError : public Error {
public:
    enum class Cause { statement, constraint, rule, conflict, connection };

    DatabaseError(Cause cause, const QString& text) : Error(text), cause(cause) {}
    Cause cause;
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
};

// A connection. Every failure is a DatabaseError. A lone statement commits at once. After a lost connection the next
// statement outside a transaction connects again.
class Database {
public:
    Database();
    ~Database();

    // Connects, and installs the schema if the database is empty.
    void open(const DatabaseAddress& address);
    void close();
    bool is_open() const;
    bool is_standalone() const;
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
    // Names are checked against the schema, and texts against their widths.
    void insert(const QString& table, const Fields& fields);
    int update(const QString& table, const Fields& fields, const Sql& where);
    QByteArray bytes(const Sql& select);
    int put_bytes(const QString& table, const QString& column, const QByteArray& bytes, const Sql& where);

    // The server's clock.
    DateTime now();

    // Runs `work` as one serialisable transaction; an exception rolls it back and goes on up. After a conflict with
    // another desk it is run again, a bounded number of times, so it must not count on running once. Inside another
    // transaction it is simply part of that one.
    void transaction(const std::function<void()>& work);
    bool in_transaction() const;
    // For what must follow the outcome of the running attempt. Outside a transaction `on_commit` runs at once and
    // `on_rollback` never.
    void on_commit(std::function<void()> action);
    void on_rollback(std::function<void()> action);
    // Runs `work` so that its statements can only read: for SELECTs that come from stored or imported layouts.
    void read_only(const std::function<void()>& work);

    // The bare bracket, which is not retried. Prefer `transaction`.
    void begin();
    void commit();
    void rollback();

    // For tests and the benchmark: statements run so far, begins and commits included, and a fault in the n-th from now.
    int statements_run() const;
    void fail_statement(int n);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The process's one connection.
extern Database sqlca;
