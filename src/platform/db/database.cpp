#include "platform/db/database.h"

#include "platform/core/text.h"
#include "platform/db/database_attempts.h"
#include "platform/db/database_state.h"
#include "platform/db/file_copies.h"
#include "platform/db/installer.h"
#include "platform/db/schema.h"
#include "platform/db/sqlite.h"
#include "platform/db/tokens.h"
#include "platform/db/watch.h"

#include <QCryptographicHash>
#include <QDir>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QtEndian>
#include <filesystem>
#include <map>

using Cause = DatabaseError::Cause;
using db::Patience;
using db::SqliteConnection;
using db::tracing;

Database sqlca;

namespace {

// Keeps a text cell as it came.
class BytesSink final : public RowSink {
public:
    void columns(const QStringList&) override {}
    void null_cell(int) override {}
    void number_cell(int, std::int64_t, int) override {}
    void wide_number_cell(int, const Decimal&) override {}
    void datetime_cell(int, DateTime) override {}
    void end_row() override {}
    void text_cell(int column, std::string_view text) override {
        if (column == 0)
            bytes = QByteArray(text.data(), text.size());
    }

    QByteArray bytes;
};

const SchemaColumn& column_of(const QString& table, const QString& name) {
    const SchemaTable* known = Schema::instance().table(table);
    const SchemaColumn* column = known ? known->column(name) : nullptr;
    if (!column)
        throw DatabaseError(Cause::statement, QString("数据库中没有这个字段：%1.%2").arg(table, name));
    return *column;
}

// `value` as the column holds it.
Value fitted(const QString& table, const QString& name, const Value& value) {
    const SchemaColumn& column = column_of(table, name);
    const std::optional<Value> converted = value.as(column.type);
    if (!converted)
        throw DatabaseError(Cause::constraint, QString("“%1”不是 %2.%3 的有效值。").arg(value.text(), table, name));
    if (converted->type() == Type::text && column.width > 0 && gbk_width(converted->text()) > column.width)
        throw DatabaseError(Cause::constraint, QString("内容太长：%1.%2 最多容纳 %3 个字符（一个汉字算两个）。")
                                                   .arg(table, name, QString::number(column.width)));
    return converted->type() == Type::number ? converted->number().round(column.places) : *converted;
}

bool is_query(const Sql& statement) {
    const std::vector<db::Token> tokens = db::scan(statement.text());
    return !tokens.empty() && tokens[0].is_any({u"select", u"with"});
}

// libpq would only say that it does not know the value, in its own words.
void check_sslmode(const QString& sslmode) {
    static const QStringList modes = {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};
    if (sslmode.isEmpty() || modes.contains(sslmode))
        return;
    DatabaseError error(Cause::connection,
                        QString("数据库连接的设置 sslmode=%1 无效，它只能是 %2 之一。").arg(sslmode, modes.join("、")));
    error.suspects = {"sslmode"};
    throw error;
}

} // namespace

Record::Record(std::shared_ptr<const QStringList> names, Values values)
    : names_(std::move(names)), values_(std::move(values)) {}

const Value& Record::operator[](const QString& column) const {
    const qsizetype place = names_->indexOf(column);
    if (place < 0)
        throw Error(QString("查询结果中没有字段 %1，只有：%2").arg(column, names_->join(", ")));
    return values_[place];
}

void Database::State::connect(const DatabaseAddress& to, bool install,
                              const std::function<void(const Upgrading&)>& upgrading,
                              const std::function<void(const UpgradeWait&)>& waiting) {
    std::unique_ptr<db::Connection> fresh;
    if (to.file.isEmpty()) {
        check_sslmode(to.sslmode);
        fresh = db::connect_to_server(to);
        if (install)
            install_on(*fresh, to, upgrading, waiting);
    } else {
        try {
            QDir().mkpath(QFileInfo(to.file).absolutePath());
            if (install)
                db::remove_abandoned_copies(to.file);
            fresh = std::make_unique<SqliteConnection>(to.file, SqliteConnection::Mode::create);
            if (install) {
                install_on(*fresh, to, upgrading, waiting);
                db::work_on_earlier_copies(to.file);
            }
        } catch (const DatabaseError& error) {
            if (error.cause != Cause::conflict)
                throw;
            throw held_by_another_program(to.file);
        }
    }
    // Once the office is open: its start waits for another desk's lock as it always did.
    fresh->wait_for_locks(to.timeout);
    address = to;
    doubt.reset();
    connection = std::move(fresh);
    ++connections_opened;
}

void Database::State::install_on(db::Connection& fresh, const DatabaseAddress& to,
                                 const std::function<void(const Upgrading&)>& upgrading,
                                 const std::function<void(const UpgradeWait&)>& waiting) {
    auto* file = dynamic_cast<SqliteConnection*>(&fresh);
    bool upgraded = false;
    // Each part goes through the whole office once, give or take.
    Upgrading told{.of = file ? 4 : 1};
    // The part under way, told again once a wait within it is over.
    Upgrading under_way;
    const auto tell = [&](const QString& part) {
        told.part = part;
        under_way = told;
        if (upgrading)
            upgrading(told);
        ++told.done;
    };
    // A part that waits for a desk or another program that holds the file says so, from the first seconds of the
    // wait to its end or its bound, and then goes on as it was told. Until the office is found older than the program,
    // the desk only looks at it, and tells a wait for the file as the opening does, naming no upgrade.
    bool upgrade_due = false;
    const auto tell_waits = [&] {
        file->tell_lock_waits_to(
            [&](const db::Wait& wait) {
                if (!upgrade_due)
                    return db::tell_of_wait(wait);
                const auto bound = std::chrono::duration_cast<std::chrono::seconds>(wait.bound);
                if (!wait.over && waiting)
                    waiting({.waited = std::chrono::duration_cast<std::chrono::seconds>(wait.waited),
                             .bound = bound,
                             .kind = UpgradeWait::For::held_file});
                else if (wait.over && wait.waited < wait.bound && upgrading && under_way.of > 0)
                    upgrading(under_way);
            },
            db::upgrade_wait_bound);
    };
    if (file)
        tell_waits();
    const QScopeGuard untold([&] {
        if (file)
            file->tell_lock_waits_to({}, {});
    });
    // Desks over a file take turns at its upgrade; a server's upgrade holds a lock of its own. A folder where the turn
    // cannot be written cannot take the copy either, which says so.
    const std::unique_ptr<db::WorkLock> turn = file ? db::upgrading(to.file) : nullptr;
    // Tried again after a wait, the upgrade does again only what did not get done, and tells only that: what it told
    // last, the wait, stands meanwhile.
    bool copied = false, cleared = false, told_upgrade = false;
    db::install_if_empty(
        fresh,
        [&](int older) {
            upgraded = true;
            if (told.from != older) {
                told.from = older;
                copied = cleared = told_upgrade = false;
            }
            told.done = 0;
            if (file) {
                if (!copied) {
                    tell("复制升级前的数据库");
                    db::write_copy_before_upgrade(*file, Database::copy_before_upgrade(to.file, older), older);
                    copied = true;
                } else {
                    ++told.done;
                }
                if (!cleared) {
                    tell("整理数据库文件");
                    file->clear_free_space_of_version(older);
                    cleared = true;
                } else {
                    ++told.done;
                }
            }
            if (!std::exchange(told_upgrade, true))
                tell("升级表、视图和规则");
            else
                ++told.done;
        },
        waiting,
        // Asked first once the office is found older.
        turn ? std::function<db::TurnTry()>([&] {
            upgrade_due = true;
            const bool taken = turn->try_lock(int(db::waits::turn_try.count())) || !turn->is_held_elsewhere();
            return db::TurnTry{.taken = taken, .silent = taken ? std::chrono::milliseconds() : turn->silent_for()};
        })
             : nullptr);
    if (file)
        file->tell_lock_waits_to({}, {});
    fresh.adopt();
    // Before the office opens, the file alone holds what the upgrade made of it, and nothing of what it replaced. A
    // program that still reads what the file held before is waited for as any part of the upgrade waits for the file;
    // where it reads on past that, the office opens all the same: the upgrade is whole and kept in the log beside the
    // file, which every desk reads with it and the next checkpoint, at the latest the last desk's closing, writes in.
    // Refusing would tell as failed an upgrade that is stored.
    if (file && upgraded) {
        tell("写入数据库文件");
        tell_waits();
        if (!file->checkpoint())
            qWarning("%s: 升级已完成，但另一个程序仍在读取，升级的内容暂存于预写日志中。",
                     qUtf8Printable(file->shown()));
    }
    if (upgraded) {
        told.done = told.of;
        tell({});
    }
}

void Database::State::fail_if_due() {
    if (statements_until_fault > 0 && --statements_until_fault == 0)
        throw fault == Cause::conflict ? DatabaseError(Cause::conflict, db::busy_text)
                                       : DatabaseError(Cause::statement, "模拟的数据库故障。");
}

void Database::State::keep_pages_read(bool kept) {
    if (!connection)
        return;
    fail_if_due();
    connection->keep_pages_read(kept);
}

template <class Action>
auto Database::State::alone(const Action& action) {
    for (Patience patience(told_server());;) {
        try {
            return attempt(action);
        } catch (const DatabaseError& error) {
            if (transaction || error.cause != Cause::conflict || error.waited_for_lock ||
                !patience.wait_for_another_attempt())
                throw;
        }
    }
}

int Database::State::run(const Sql& statement, db::RunOptions options) {
    options.read_only = read_only;
    if (read_only && !is_query(statement))
        throw DatabaseError(Cause::statement, "此处只允许查询数据：" + statement.text());
    const auto traced = tracing(statement);
    // A query within a transaction is a part of a save, which waits as that save.
    const db::ReadingAlone reading(!transaction && is_query(statement));
    return alone([&](db::Connection& engine) { return engine.run(statement, options); });
}

SqliteConnection& Database::State::standalone(const QString& other_file) const {
    auto* file = dynamic_cast<SqliteConnection*>(connection.get());
    if (!file)
        throw DatabaseError(Cause::statement, "只有单机版数据库可以在此备份和恢复。");
    if (transaction)
        throw DatabaseError(Cause::statement, "上一个事务尚未结束。");
    std::error_code missing;
    if (std::filesystem::equivalent(db::native_path(other_file), db::native_path(address.file), missing))
        throw DatabaseError(Cause::statement, "备份文件不能是正在使用的数据库文件。");
    return *file;
}

Database::Database() : state_(std::make_unique<State>()) {}
Database::~Database() = default;

void Database::open(const DatabaseAddress& address, const std::function<void(const Upgrading&)>& upgrading,
                    const std::function<void(const UpgradeWait&)>& waiting) {
    close();
    state_->connect(address, true, upgrading, waiting);
}

void Database::open_bare(const DatabaseAddress& address) {
    close();
    state_->connect(address, false);
}

void Database::close() {
    rollback();
    state_->connection.reset();
}

bool Database::is_open() const {
    return state_->connection != nullptr;
}
bool Database::is_standalone() const {
    return !state_->address.file.isEmpty();
}
bool Database::is_empty() {
    return state_->attempt([](db::Connection& engine) { return engine.holds_nothing(); });
}

const DatabaseAddress& Database::address() const {
    return state_->address;
}

int Database::execute(const Sql& statement) {
    return state_->run(statement);
}
void Database::stream(const Sql& select, RowSink& sink) {
    state_->run(select, {.sink = &sink});
}

std::vector<Record> Database::rows(const Sql& select) {
    db::RecordSink sink;
    stream(select, sink);
    return std::move(sink.records);
}

std::optional<Record> Database::row(const Sql& select) {
    db::RecordSink sink;
    state_->run(select, {.sink = &sink, .first_row_only = true});
    return sink.records.empty() ? std::nullopt : std::optional(std::move(sink.records[0]));
}

Value Database::value(const Sql& select) {
    const std::optional<Record> first = row(select);
    return first ? (*first)[0] : Value();
}

QStringList Database::texts(const Sql& select) {
    QStringList column;
    for (const Record& record : rows(select))
        column << record[0].text();
    return column;
}

bool Database::exists(const Sql& select) {
    return value("select exists ({})"_sql(select)).flag();
}

std::vector<ResultColumn> Database::describe(const Sql& statement) {
    const db::ReadingAlone reading(!state_->transaction && is_query(statement));
    return state_->attempt([&](db::Connection& engine) { return engine.describe(statement); });
}

void Database::insert(const QString& table, const Fields& fields) {
    QStringList names;
    Values values;
    for (const auto& [name, value] : fields) {
        values.push_back(fitted(table, name, value));
        names << name;
    }
    const Sql places = Sql::from_source(QStringList(names.size(), "?").join(", "), std::move(values));
    execute("insert into {} ({}) values ({})"_sql(Sql::table(table), Sql::from_source(names.join(", ")), places));
}

int Database::update(const QString& table, const Fields& fields, const Sql& where) {
    std::vector<Sql> assignments;
    for (const auto& [name, value] : fields)
        assignments.push_back(Sql::from_source(name + " = ?", {fitted(table, name, value)}));
    return execute("update {} set {} where {}"_sql(Sql::table(table), comma_list(assignments), where));
}

QByteArray Database::bytes(const Sql& select) {
    BytesSink sink;
    state_->run(select, {.sink = &sink, .first_row_only = true});
    return sink.bytes;
}

int Database::put_bytes(const QString& table, const QString& column, const QByteArray& bytes, const Sql& where) {
    const Sql target = Sql::from_source(column_of(table, column).name);
    return state_->run("update {} set {} = ? where {}"_sql(Sql::table(table), target, null, where), {.bytes = &bytes});
}

namespace {

std::map<std::pair<QString, QString>, qint64>& stored_bounds() {
    static std::map<std::pair<QString, QString>, qint64> bounds;
    return bounds;
}

} // namespace

void Database::bound_stored(const QString& table, const QString& column, qint64 most) {
    stored_bounds()[{table, column}] = most;
}

qint64 Database::stored_bound(const QString& table, const QString& column) {
    const auto bound = stored_bounds().find({table, column});
    return bound == stored_bounds().end() ? 0 : bound->second;
}

bool Database::hold(const QString& name) {
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1);
    const std::int32_t key = qFromBigEndian<std::int32_t>(digest.constData());
    return state_->alone([&](db::Connection& engine) { return engine.try_hold(key); });
}

std::optional<Database::Stored> Database::stored(const QString& table, const QString& column, const Sql& where) {
    const qint64 most = stored_bound(table, column_of(table, column).name);
    if (most <= 0)
        throw DatabaseError(Cause::statement, QString("没有为 %1.%2 设定读取的上限。").arg(table, column));
    const db::ReadingAlone reading(!state_->transaction);
    return state_->alone([&](db::Connection& engine) { return engine.stored(table, column, where, most); });
}

DateTime Database::now() {
    return value("select now()"_sql).datetime().value();
}

void Database::read_only(const std::function<void()>& work) {
    const QScopedValueRollback reading(state_->read_only, true);
    work();
}

void Database::reading_once(const std::function<void()>& work) {
    state_->keep_pages_read(false);
    try {
        work();
    } catch (...) {
        // The cache is put back after a failure too; should that fail as well, the first failure is the one told.
        try {
            state_->keep_pages_read(true);
        } catch (const Error&) {
        }
        throw;
    }
    state_->keep_pages_read(true);
    // The smaller cache still holds the pages that it read last.
    if (state_->connection)
        state_->connection->let_go_of_pages();
}

Value Database::value_apart(const Sql& statement) {
    db::RecordSink sink;
    const auto traced = tracing(statement, true);
    state_->attempt([&](db::Connection& engine) { engine.run_apart(statement, sink); });
    return sink.first_cell();
}

int Database::statements_run() const {
    return state_->statements_run;
}
int Database::connections_opened() const {
    return state_->connections_opened;
}
void Database::fail_statement(int n, Cause cause) {
    state_->statements_until_fault = n;
    state_->fault = cause;
}
DatabaseError held_by_another_program(const QString& file) {
    DatabaseError held(Cause::connection,
                       QString("数据库文件 %1 正被其他程序占用。").arg(QDir::toNativeSeparators(file)), {},
                       "请关闭正在使用它的程序，然后重试。");
    held.may_pass = true;
    return held;
}

Refusal refusal_for(const DatabaseError& error, const QString& failure) {
    return failure.isEmpty() ? Refusal(error.text(), error.detail) : Refusal(failure, error.reason());
}
