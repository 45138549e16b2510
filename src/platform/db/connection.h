#pragma once

#include "platform/db/database.h"

namespace db {

struct RunOptions {
    // Takes the rows, if any are wanted.
    RowSink* sink = nullptr;
    bool first_row_only = false;
    bool read_only = false;
    // Bound in place of the first value.
    const QByteArray* bytes = nullptr;
};

// The connection broke during a commit, and the server could not tell what became of it.
class CommitInDoubt : public DatabaseError {
public:
    explicit CommitInDoubt(std::function<Outcome(bool)> ask_again)
        : DatabaseError(Cause::connection, "保存时与数据库服务器的连接中断，无法确定是否已保存，请先查询核对。"),
          ask_again(std::move(ask_again)) {}

    // Throws DatabaseError while the server is out of reach: asked `patiently`, after trying again for as long as the
    // wait that it tells of states, else at once.
    std::function<Outcome(bool patiently)> ask_again;
};

// The commit that was in doubt is found, as a transaction is to begin, to have gone through, and that transaction may
// be the operator's second try at what is now stored: it is not begun. The windows have told him.
class CommitKept : public DatabaseError {
public:
    CommitKept() : DatabaseError(Cause::connection, "连接中断时的那次保存已经成功，请先查询核对，不要重复保存。") {}
};

// A transaction that was to begin while nobody knows yet what became of a commit that went unanswered.
class StillInDoubt : public DatabaseError {
public:
    StillInDoubt()
        : DatabaseError(Cause::connection,
                        "无法确定连接中断时的那次保存是否已经成功，这次的数据没有保存，请稍后重新保存。") {}
};

// What the two engines do, each in its own way. Every failure is a DatabaseError.
class Connection {
public:
    virtual ~Connection() = default;

    // Portable SQL. Returns how many rows it changed. A blob reaches the sink as a text cell.
    virtual int run(const Sql& statement, const RunOptions& options) = 0;
    virtual std::vector<ResultColumn> describe(const Sql& statement) = 0;
    // Any number of statements in the engine's own words.
    virtual void run_script(const QString& script) = 0;
    // See Database::value_apart.
    virtual void run_apart(const Sql& statement, RowSink& sink) = 0;

    virtual void begin() = 0;
    // A transaction that first waits for all others begun this way, so that desks which keep undoing each other's work
    // go one at a time. A file's writers always do.
    virtual void begin_in_turn() { begin(); }
    // A transaction that waits for any other installer, and then sees what that one made.
    virtual void begin_installing() = 0;
    // As begin_installing, but where another installer holds on for longer than a moment, it fails as a conflict, so
    // that the caller may say that it waits and try again, within a bound of its own; and so does a statement of the
    // transaction that waits as long for a lock that another desk holds.
    virtual void begin_installing_soon() { begin_installing(); }
    virtual void commit() = 0;
    virtual void rollback() noexcept = 0;

    // The database as the operator is told of it: a file by its path, a server's by its name.
    virtual QString shown() const = 0;

    virtual QStringList table_names() = 0;
    // Whether `name` is a table that holds rows of its own, not a view that a statement works out each time it is read.
    virtual bool holds_table(const QString& name) { return table_names().contains(name); }
    // Nothing of a user's is there: no table, view or other relation, in any schema, nor a function.
    virtual bool holds_nothing() { return table_names().isEmpty(); }
    // Refuses a database that could not keep this program's texts as they are written, or in which the program may not
    // create its tables, before anything is put in it.
    virtual void check_fit_to_fill() {}
    virtual QString installation_script() const = 0;
    // For a database that an older version installed, from what it holds.
    virtual QString upgrade_script(int version) = 0;
    // The database has turned out to be ours, so its settings may be changed.
    virtual void adopt() {}
    // From now on a statement waits for a lock that another connection holds for as long as this, told as a wait for
    // another desk's save, and then fails as a conflict that waited for the lock; 10 seconds before.
    virtual void wait_for_locks(std::chrono::milliseconds) {}
    // Takes the key for the rest of the transaction unless another's holds it, without waiting: whether it has. Outside
    // a transaction it is let go at once. A file takes one writer at a time, and no other holds anything while it
    // writes.
    virtual bool try_hold(std::int32_t) { return true; }
    // Whether the pages that statements read stay in memory for the next ones, as many as the engine's cache holds,
    // or only the few that it needs. Not a statement: it is neither counted nor failed.
    virtual void keep_pages_read(bool) {}
    // Gives back the memory of the pages that it holds and no statement is using, however many its cache may keep.
    // Not a statement either.
    virtual void let_go_of_pages() {}
    virtual bool is_lost() const { return false; }

    // How many bytes the value of `column` of `table` in the first row that `where` finds holds, and the bytes where
    // there are no more than `most`: a null holds none, and a value that is neither text nor blob is read as text.
    // Nothing without such a row. It reads no more of a larger value than its length.
    virtual std::optional<Database::Stored> stored(const QString& table, const QString& column, const Sql& where,
                                                   qint64 most);

    // A server's bulk load: `statement` is a COPY … FROM STDIN in its text format, which takes the rows of each
    // `send_copy`, and ends with `end_copy`, which returns how many rows it took.
    virtual void begin_copy(const QString& statement);
    virtual void send_copy(QByteArrayView rows);
    virtual qint64 end_copy();
};

std::unique_ptr<Connection> connect_to_server(const DatabaseAddress& address);
// How many requests to cancel a statement that a server kept waiting are on their way, to any server.
int cancels_under_way();

using waits::told_after, waits::told_every;

// Tells on_wait, if it is set, of a wait; what it throws is dropped.
void tell_of_wait(const Wait& wait) noexcept;
// On_wait is being told, on this thread: no statement may start.
bool is_telling_of_wait();

// Within its scope, on this thread, a statement that only reads is a part of a save, as the save's checks before its
// transaction are: it waits, and gives up, as that save.
class PartOfASave {
public:
    PartOfASave();
    ~PartOfASave();
    PartOfASave(const PartOfASave&) = delete;
    PartOfASave& operator=(const PartOfASave&) = delete;
};

// Every wait told on this thread within its scope is one of a statement that only reads, where `reads` and no
// PartOfASave holds.
class ReadingAlone {
public:
    explicit ReadingAlone(bool reads);
    ~ReadingAlone();
    ReadingAlone(const ReadingAlone&) = delete;
    ReadingAlone& operator=(const ReadingAlone&) = delete;

private:
    bool before_;
};

// Several waits for the server that the operator sees as one, on this thread, from its start to the end of its scope:
// each is told as this one going on, which had already lasted `so_far.waited` and goes on to `so_far.bound`, and as
// soon as it has begun. One that begins within another is a part of that one.
class OneWait {
public:
    explicit OneWait(Wait so_far);
    ~OneWait();
    OneWait(const OneWait&) = delete;
    OneWait& operator=(const OneWait&) = delete;

    // Tells that it goes on, where nothing else does meanwhile.
    static void goes_on();
    // Whether one is under way on this thread: its parts are told from their start.
    static bool is_under_way();

private:
    Wait so_far(bool over) const;

    Wait wait_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    bool outermost_;
};

// Gathers a result as Records.
class RecordSink final : public RowSink {
public:
    void columns(const QStringList& names) override {
        names_ = std::make_shared<const QStringList>(names);
        records.clear();
        row_.clear();
    }
    void null_cell(int) override { row_.emplace_back(); }
    void number_cell(int, std::int64_t units, int places) override {
        row_.emplace_back(Decimal::scaled(units, places));
    }
    void wide_number_cell(int, const Decimal& number) override { row_.emplace_back(number); }
    void text_cell(int, std::string_view utf8) override {
        row_.emplace_back(QString::fromUtf8(utf8.data(), utf8.size()));
    }
    void datetime_cell(int, DateTime moment) override { row_.emplace_back(moment); }
    void end_row() override {
        records.emplace_back(names_, std::exchange(row_, {}));
        row_.reserve(names_->size());
    }

    Value first_cell() const { return records.empty() ? Value() : records[0][0]; }

    std::vector<Record> records;

private:
    std::shared_ptr<const QStringList> names_;
    Values row_;
};

// "2024-03-01 09:30:15" and nothing else.
std::optional<DateTime> stored_moment(std::string_view text);
// Hands `sink` the number without its trailing zeros.
inline void put_number(RowSink& sink, int column, std::int64_t units, int places) {
    for (; places > 0 && units % 10 == 0; --places)
        units /= 10;
    sink.number_cell(column, units, places);
}
// Throws unless the statement has as many values as it has places for them.
void check_value_count(const Sql& statement, std::size_t places);

// Goes before the engine's own words for a conflict.
inline const QString busy_text = "其他用户正在保存，数据库繁忙，请稍后重试。";
// The same for a statement that only reads, within ReadingAlone: it saved nothing, and it is the query that ends.
inline const QString read_cancelled_text = "要查询的数据正被其他用户保存，本次查询已取消，请稍后重试。";
// Which of the two the conflict that ends a statement now on this thread says.
QString conflict_text();

// Why a row of `table` cannot be written: its counter has drawn the last number that it can; the engine's words, if
// any, below.
inline DatabaseError numbers_used_up(const QString& table, const QString& words) {
    return DatabaseError(DatabaseError::Cause::statement,
                         QString("表 %1 的编号已经用完，无法再写入新的记录。").arg(table), {}, words);
}

// How many prepared statements a connection keeps before it starts afresh.
constexpr std::size_t statement_cache_size = 500;

} // namespace db
