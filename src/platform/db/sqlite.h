#pragma once

#include "platform/db/connection.h"

#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// Why `file` could not be opened or made, as far as its folder tells.
DatabaseError unopenable(const QString& file);
// No file may be written in the folder of `file`.
DatabaseError read_only_folder(const QString& file);
// Why `needed` bytes could not be written beside `file`, for the system's `system_error`.
DatabaseError write_failure(int system_error, const QString& file, qint64 needed);

// The files that SQLite keeps beside a database `file`: its journal, its write-ahead log and that log's index.
QStringList files_beside(const QString& file);
// Throws unless `file` is a plain file that can be read, or is not there at all, saying what it is: `beside` names
// the database file that it stands beside, as one of those that SQLite keeps there.
void check_readable(const QString& file, const QString& beside = {});

// A connection to a standalone database file.
class SqliteConnection final : public Connection {
public:
    // `as_it_stands` reads the file alone, neither locking it nor writing anything beside it, and leaves aside what a
    // log or journal beside it holds.
    enum class Mode { create, read, as_it_stands };
    // A file to write is refused at once if it can only be read. The operator is told of failures as of `shown`, the
    // file that this one will become, where it is not itself.
    SqliteConnection(const QString& file, Mode mode, const QString& shown = {});

    int run(const Sql& statement, const RunOptions& options) override;
    std::vector<ResultColumn> describe(const Sql& statement) override;
    void run_script(const QString& script) override;
    void run_apart(const Sql& statement, RowSink& sink) override;
    void begin() override;
    void begin_installing() override { begin(); }
    void commit() override;
    void rollback() noexcept override;
    QString shown() const override;
    QStringList table_names() override;
    bool holds_table(const QString& name) override;
    QString installation_script() const override;
    QString upgrade_script(int version) override;
    void adopt() override;
    void wait_for_locks(std::chrono::milliseconds most) override;
    // Until wait_for_locks, a statement waits for a lock for as long as `most`, each wait told to `told` as a wait for
    // whoever holds the file, not for another desk's save: for the work on the file that opens it. Without `told`, it
    // waits as it did before either was called.
    void tell_lock_waits_to(std::function<void(const Wait&)> told, std::chrono::milliseconds most);
    void keep_pages_read(bool keep) override;
    void let_go_of_pages() override;
    std::optional<Database::Stored> stored(const QString& table, const QString& column, const Sql& where,
                                           qint64 most) override;

    // Replaces everything here with a snapshot of `source`, in one transaction.
    void copy_from(SqliteConnection& source);
    // The builds before version 12 left in a file's free space what a statement deleted or replaced, an older form of
    // a password among it. A file of such a version is rewritten whole here, outside a transaction, and keeps none of
    // it; one of a later version stays as it is.
    void clear_free_space_of_version(int version);
    // What the write-ahead log holds is written into the file, where a copy of the file alone finds it. Another
    // connection's reading is waited for as any lock is; false where it went on past that, the log then holding what
    // the file does not, which every connection reads with the file and the next checkpoint writes in.
    bool checkpoint();
    // The file, as SQLite opened it.
    QString path() const;
    // What `column` holds in the row `rowid` of `table`, in the database `schema`, where that is a text or a blob:
    // which of them, its size in bytes, and its first `first` bytes, read without the rest of it. In a column of REAL
    // affinity, which SQLite reads whole to say which, a text is told by its first bytes: UTF-8 without a NUL.
    struct Piece {
        bool text = false;
        qint64 size = 0;
        QByteArray first;
    };
    std::optional<Piece> piece(const QString& schema, const QString& table, const QString& column, qint64 rowid,
                               qint64 first);

private:
    struct Closer {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepare(const QString& portable);
    void bind(sqlite3_stmt* statement, int place, const Value& value);
    bool step(sqlite3_stmt* statement);
    void deliver(sqlite3_stmt* statement, const RunOptions& options);
    DatabaseError last_error() const;
    DatabaseError engine_error() const;
    // The table whose counter has drawn the last number that it can, if any.
    std::optional<QString> counter_used_up() const;
    // SQLite's busy handler: another desk writes, and this one waits for it, up to lock_wait_, and says so; or, where
    // it is not yet told to wait for locks, as at the opening of the file, for whatever holds the file.
    static int wait_for_writer(void* connection, int tries);
    // SQLite's progress handler: a statement that waited for a lock goes on, so its wait has ended.
    static int went_on(void* connection);
    // The statement that waited has ended, one way or the other, or goes on.
    void end_lock_wait();
    void tell_of_lock_wait(const Wait& wait) const;
    // The wait of the running statement as it is told.
    Wait lock_wait(std::chrono::milliseconds waited, bool over) const;

    QString file_;
    std::unique_ptr<sqlite3, Closer> handle_;
    std::unordered_map<QString, std::unique_ptr<sqlite3_stmt, Closer>> prepared_;
    // What must outlive the open transaction even if that is rolled back.
    std::vector<Sql> apart_;
    static constexpr std::chrono::milliseconds untold_lock_wait = waits::untold_lock;
    std::chrono::milliseconds lock_wait_ = untold_lock_wait;
    bool tells_lock_waits_ = false;
    std::function<void(const Wait&)> told_of_lock_wait_;
    // Of the wait of the running statement, if it has waited.
    std::chrono::steady_clock::time_point waiting_since_, last_told_;
    bool told_ = false, waited_out_ = false;
};

} // namespace db
