#include "platform/db/sqlite.h"

#include "platform/core/system_error.h"
#include "platform/db/ddl.h"
#include "platform/db/dialect.h"
#include "platform/db/sqlite_numbers.h"

#include <QDir>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QThread>
#include <QUrl>
#include <cerrno>
#include <sqlite3.h>

namespace db {
namespace {

using Cause = DatabaseError::Cause;

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

#ifdef Q_OS_WIN
// Windows' own numbers, as SQLite gives them there.
constexpr int error_access_denied = 5, error_write_protect = 19, error_handle_disk_full = 39, error_disk_full = 112;
#endif

bool is_disk_full(int system_error) {
#ifdef Q_OS_WIN
    return system_error == error_disk_full || system_error == error_handle_disk_full;
#else
    return system_error == ENOSPC;
#endif
}

bool is_write_protected(int system_error) {
#ifdef Q_OS_WIN
    return system_error == error_access_denied || system_error == error_write_protect;
#else
    return system_error == EROFS || system_error == EACCES || system_error == EPERM;
#endif
}

// Why `file` cannot be read or written, in the operator's words, with the system's reason below where the heading does
// not say it already. SQLite's own words are English, and add nothing to its code.
DatabaseError file_failure(int code, int system_error, const QString& file) {
    const QString shown = QDir::toNativeSeparators(file);
    const QFileInfo folder(QFileInfo(file).absolutePath());
    const auto told = [&](const QString& text, const QString& detail = {}) {
        return DatabaseError(Cause::connection, text, {}, detail);
    };
    switch (code & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return told(QString("数据库文件 %1 已损坏，或不是本系统的数据库。").arg(shown));
    case SQLITE_FULL: return told(QString("磁盘空间不足，无法写入数据库文件 %1。").arg(shown));
    default: break;
    }
    if (is_disk_full(system_error))
        return told(QString("磁盘空间不足，无法写入数据库文件 %1。").arg(shown));
    const bool folder_read_only = folder.isDir() && !folder.isWritable();
    if ((code & 0xff) == SQLITE_READONLY || is_write_protected(system_error) ||
        ((code & 0xff) == SQLITE_CANTOPEN && folder_read_only)) {
        if (folder_read_only)
            return read_only_folder(file);
        return told(QString("数据库文件 %1 只读，或没有写入的权限。").arg(shown),
                    is_write_protected(system_error) ? system_reason(system_error) : QString());
    }
    if ((code & 0xff) == SQLITE_CANTOPEN) {
        if (!folder.isDir())
            return told(QString("无法打开数据库文件 %1。").arg(shown),
                        QString("文件夹 %1 不存在。").arg(QDir::toNativeSeparators(folder.filePath())));
        return told(QString("无法打开数据库文件 %1。").arg(shown), system_reason(system_error));
    }
    return told(QString("读写数据库文件 %1 时出错，磁盘或文件系统可能有故障。").arg(shown),
                // The heading says as much as the system's "I/O error".
                system_error == EIO ? QString() : system_reason(system_error));
}

std::vector<ResultColumn> result_columns(sqlite3_stmt* statement) {
    std::vector<ResultColumn> columns;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const QByteArray declared = QByteArray(sqlite3_column_decltype(statement, i)).toLower();
        const Type type = declared.isEmpty()                            ? Type::null
                          : declared == "datetime"                      ? Type::datetime
                          : declared == "real" || declared == "integer" ? Type::number
                                                                        : Type::text;
        columns.push_back({QString::fromUtf8(sqlite3_column_name(statement, i)).toLower(), type});
    }
    return columns;
}

void put_cell(RowSink& sink, int column, sqlite3_value* cell, Type declared) {
    switch (sqlite3_value_type(cell)) {
    case SQLITE_NULL: return sink.null_cell(column);
    case SQLITE_INTEGER: return sink.number_cell(column, sqlite3_value_int64(cell), 0);
    case SQLITE_FLOAT: return put_double(sink, column, sqlite3_value_double(cell));
    }
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(cell));
    const std::string_view text(bytes ? bytes : "", sqlite3_value_bytes(cell));
    // An expression has no declared type, so there the stored form alone tells a datetime.
    if (declared != Type::text)
        if (const std::optional<DateTime> moment = stored_moment(text))
            return sink.datetime_cell(column, *moment);
    sink.text_cell(column, text);
}

// The URI of a file as SQLite reads one. Its authority is left empty, so that a path which begins with two slashes,
// as one of a share on the network does, keeps them rather than giving its first part for a host.
QByteArray uri_of(const QString& file) {
    const QString path = QDir::fromNativeSeparators(file);
    const QByteArray authority = path.startsWith('/') ? "//" : QDir::isAbsolutePath(path) ? "///" : "";
    return "file:" + authority + QUrl::toPercentEncoding(path, "/:");
}

// SQLite ends its message with "index 'name'" or with "table.a, table.b".
QString violated_index(const QString& message) {
    QString culprit = message.section(": ", 1);
    if (culprit.startsWith("index '"))
        return culprit.section('\'', 1, 1);
    const QString table_name = culprit.section('.', 0, 0);
    const QStringList columns = culprit.remove(table_name + '.').split(", ");
    if (const SchemaTable* table = Schema::instance().table(table_name); table && table->key != columns)
        for (const SchemaIndex& index : table->indexes)
            if (index.unique && index.columns == columns)
                return index.name;
    return table_name + "_pkey";
}

} // namespace

void SqliteConnection::Closer::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}
void SqliteConnection::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

DatabaseError read_only_folder(const QString& file) {
    return {Cause::connection, QString("文件夹 %1 只读，或没有写入的权限，无法在其中写入数据库文件。")
                                   .arg(QDir::toNativeSeparators(QFileInfo(file).absolutePath()))};
}

DatabaseError unopenable(const QString& file) {
    return file_failure(SQLITE_CANTOPEN, 0, file);
}

DatabaseError write_failure(int system_error, const QString& file, qint64 needed) {
    // Some file systems say only that the write failed.
    const QStorageInfo disk(QFileInfo(file).absolutePath());
    const bool full = disk.isValid() && disk.bytesAvailable() < needed;
    return file_failure(full ? SQLITE_FULL : SQLITE_IOERR_WRITE, system_error, file);
}

QStringList files_beside(const QString& file) {
    return {file + "-journal", file + "-wal", file + "-shm"};
}

void check_readable(const QString& file, const QString& beside) {
    // SQLite would wait for a named pipe's writer without end, or read a device as if it were a file.
    const QFileInfo named(file);
    if (!named.exists())
        return;
    const QString shown = QDir::toNativeSeparators(file);
    const QString should_be = beside.isEmpty()
                                  ? QString("数据库文件")
                                  : QString("数据库文件 %1 的日志文件").arg(QDir::toNativeSeparators(beside));
    if (!named.isFile())
        throw DatabaseError(
            Cause::connection,
            QString(named.isDir() ? "%1 是文件夹，不是%2。" : "%1 不是普通文件，不是%2。").arg(shown, should_be));
    // The system's words, below, say why: most often a right that is missing. A log that another desk's connection
    // took away meanwhile, as the last one to close does, is not there to be read.
    if (QFile opened(file); !opened.open(QIODevice::ReadOnly) && QFileInfo::exists(file))
        throw DatabaseError(Cause::connection, QString("无法读取%1 %2。").arg(should_be, shown), {},
                            named.isReadable() ? system_reason(errno) : QString("没有读取的权限。"));
}

SqliteConnection::SqliteConnection(const QString& file, Mode mode, const QString& shown)
    : file_(shown.isEmpty() ? file : shown) {
    check_readable(file);
    // What SQLite keeps beside the file, which it opens too, unless it is to leave them aside.
    if (mode != Mode::as_it_stands)
        for (const QString& beside : files_beside(file))
            check_readable(beside, file);
    const int access = mode == Mode::create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE
                       : mode == Mode::read ? SQLITE_OPEN_READONLY
                                            : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    const QByteArray name = mode == Mode::as_it_stands ? uri_of(file) + "?immutable=1" : file.toUtf8();
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(name, &handle, access | SQLITE_OPEN_NOMUTEX, nullptr);
    handle_.reset(handle);
    if (result != SQLITE_OK)
        throw file_failure(result, sqlite3_system_errno(handle), file_);
    // SQLite opens a file that it cannot write for reading, and says so only at the first change.
    if (mode == Mode::create && sqlite3_db_readonly(handle, "main") == 1)
        throw file_failure(SQLITE_READONLY, 0, file_);
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_handler(handle, &SqliteConnection::wait_for_writer, this);
    // Often enough that a long statement, as a vacuum, tells at once that its wait is over, and too seldom to cost.
    sqlite3_progress_handler(handle, 1000, &SqliteConnection::went_on, this);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    install_exact_arithmetic(handle);
    // What a statement deletes or replaces is overwritten, so that the file keeps nothing of it in its free space.
    run_script("pragma synchronous = full; pragma recursive_triggers = off; pragma case_sensitive_like = on;"
               "pragma temp_store = memory; pragma secure_delete = on");
    keep_pages_read(true);
}

void SqliteConnection::keep_pages_read(bool keep) {
    // 64 MB, as a large office's reports read their tables again, and with SQLite's default of 2 MB some of them were
    // slower. That default is also the least at which what reads much once still reads each page about once. The
    // figures are under `start_memory` in docs/speed.md.
    run_script(keep ? "pragma cache_size = -65536" : "pragma cache_size = -2000");
}

void SqliteConnection::let_go_of_pages() {
    sqlite3_db_release_memory(handle_.get());
}

std::optional<Database::Stored> SqliteConnection::stored(const QString& table, const QString& column, const Sql& where,
                                                         qint64 most) {
    // Neither typeof() nor SQLite's incremental reading reads more of a value than what says how long it is.
    RecordSink found;
    run(Sql::from_source(QString("select rowid, typeof(%1) from %2 where").arg(column, table)) + where,
        {.sink = &found, .first_row_only = true});
    if (found.records.empty())
        return std::nullopt;
    const Value row = found.records[0][0];
    const QString type = found.records[0][1].text();
    Database::Stored stored;
    if (type == "null")
        return stored;
    if (type != "text" && type != "blob") {
        RecordSink number;
        run(Sql::from_source(QString("select cast(%1 as text) from %2 where rowid = ?").arg(column, table), {row}),
            {.sink = &number});
        stored.bytes = number.first_cell().text().toUtf8();
        stored.size = stored.bytes.size();
        return stored;
    }
    sqlite3_blob* opened = nullptr;
    const int result =
        sqlite3_blob_open(handle_.get(), "main", table.toUtf8(), column.toUtf8(), row.integer(), 0, &opened);
    const std::unique_ptr<sqlite3_blob, decltype(&sqlite3_blob_close)> blob(opened, &sqlite3_blob_close);
    if (result != SQLITE_OK)
        throw last_error();
    stored.size = sqlite3_blob_bytes(opened);
    stored.too_large = stored.size > most;
    if (!stored.too_large) {
        stored.bytes.resize(stored.size);
        if (sqlite3_blob_read(opened, stored.bytes.data(), int(stored.size), 0) != SQLITE_OK)
            throw last_error();
    }
    return stored;
}

void SqliteConnection::adopt() {
    // Changing the journal mode does not wait for other connections by itself: it waits, and tells, as a statement.
    int result = SQLITE_OK;
    for (int tries = 0;
         (result = sqlite3_exec(handle_.get(), "pragma journal_mode = wal", nullptr, nullptr, nullptr)) != SQLITE_OK;
         ++tries)
        if (last_error().cause != Cause::conflict || !wait_for_writer(this, tries))
            break;
    const QScopeGuard ended([this] { end_lock_wait(); });
    if (result != SQLITE_OK)
        throw last_error();
}

void SqliteConnection::wait_for_locks(milliseconds most) {
    lock_wait_ = most;
    tells_lock_waits_ = true;
    told_of_lock_wait_ = {};
}

void SqliteConnection::tell_lock_waits_to(std::function<void(const Wait&)> told, milliseconds most) {
    tells_lock_waits_ = bool(told);
    lock_wait_ = told ? most : untold_lock_wait;
    told_of_lock_wait_ = std::move(told);
}

void SqliteConnection::tell_of_lock_wait(const Wait& wait) const {
    told_of_lock_wait_ ? told_of_lock_wait_(wait) : tell_of_wait(wait);
}

int SqliteConnection::wait_for_writer(void* connection, int tries) {
    auto& self = *static_cast<SqliteConnection*>(connection);
    const Clock::time_point now = Clock::now();
    if (tries == 0)
        self.waiting_since_ = now;
    const auto waited = std::chrono::duration_cast<milliseconds>(now - self.waiting_since_);
    if (waited >= self.lock_wait_) {
        self.waited_out_ = true;
        return 0;
    }
    if (waited >= told_after && (!self.told_ || now - self.last_told_ >= told_every)) {
        self.told_ = true;
        self.last_told_ = now;
        self.tell_of_lock_wait(self.lock_wait(waited, false));
    }
    QThread::msleep(std::min<qint64>(10, (self.lock_wait_ - waited).count()));
    return 1;
}

int SqliteConnection::went_on(void* connection) {
    auto& self = *static_cast<SqliteConnection*>(connection);
    if (self.told_)
        self.end_lock_wait();
    return 0;
}

void SqliteConnection::end_lock_wait() {
    waited_out_ = false;
    if (std::exchange(told_, false))
        tell_of_lock_wait(lock_wait(
            std::min(lock_wait_, std::chrono::duration_cast<milliseconds>(Clock::now() - waiting_since_)), true));
}

Wait SqliteConnection::lock_wait(milliseconds waited, bool over) const {
    // Before the office opens, what holds its file is no save that this desk knows of.
    if (!tells_lock_waits_ || told_of_lock_wait_)
        return {.file = file_, .waited = waited, .bound = lock_wait_, .over = over, .kind = Wait::Kind::held_file};
    return {.waited = waited, .bound = lock_wait_, .over = over, .kind = Wait::Kind::another_save};
}

DatabaseError SqliteConnection::last_error() const {
    const int code = sqlite3_extended_errcode(handle_.get());
    DatabaseError error = engine_error();
    error.code = QString::number(code);
    return error;
}

// SQLite says that the disk is full when a table's counter has drawn its last number, too.
std::optional<QString> SqliteConnection::counter_used_up() const {
    sqlite3_stmt* made = nullptr;
    if (sqlite3_prepare_v2(handle_.get(), "select name from sqlite_sequence where seq >= 9223372036854775807", -1,
                           &made, nullptr) != SQLITE_OK)
        return std::nullopt;
    const std::unique_ptr<sqlite3_stmt, Closer> statement(made);
    if (sqlite3_step(made) != SQLITE_ROW)
        return std::nullopt;
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(made, 0)));
}

DatabaseError SqliteConnection::engine_error() const {
    const int code = sqlite3_extended_errcode(handle_.get());
    const QString message = QString::fromUtf8(sqlite3_errmsg(handle_.get()));
    const int system_error = sqlite3_system_errno(handle_.get());
    if (code == SQLITE_CONSTRAINT_TRIGGER)
        return {Cause::rule, message};
    if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
        return {Cause::constraint, message, violated_index(message)};
    switch (code & 0xff) {
    case SQLITE_CONSTRAINT: return {Cause::constraint, message};
    case SQLITE_FULL:
        // Without SQLite's words, which speak of the disk.
        if (const std::optional<QString> table = counter_used_up())
            return numbers_used_up(*table, {});
        return file_failure(code, system_error, file_);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: {
        DatabaseError busy(Cause::conflict, conflict_text(), {}, message);
        // The wait was told as what it was; SQLite's words would add only that it ended.
        if (waited_out_ && tells_lock_waits_) {
            busy.detail.clear();
            busy.waited_for_lock = true;
        }
        return busy;
    }
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN: return file_failure(code, system_error, file_);
    default: return {Cause::statement, message};
    }
}

sqlite3_stmt* SqliteConnection::prepare(const QString& portable) {
    if (const auto found = prepared_.find(portable); found != prepared_.end())
        return found->second.get();
    if (prepared_.size() >= statement_cache_size)
        prepared_.clear();

    const QByteArray text = translate(portable, Dialect::sqlite).toUtf8();
    sqlite3_stmt* made = nullptr;
    const char* rest = nullptr;
    const int prepared = sqlite3_prepare_v3(handle_.get(), text, -1, SQLITE_PREPARE_PERSISTENT, &made, &rest);
    const QScopeGuard ended([this] { end_lock_wait(); });
    if (prepared != SQLITE_OK) {
        DatabaseError error = last_error();
        // What fails to prepare for none of the reasons that have a cause of their own is what SQLite cannot read.
        error.as_written = error.cause == Cause::statement;
        throw error;
    }
    std::unique_ptr<sqlite3_stmt, Closer> statement(made);
    if (!made || *rest)
        throw DatabaseError(Cause::statement, "一次只能执行一条 SQL 语句：" + portable);
    prepared_.emplace(portable, std::move(statement));
    return made;
}

void SqliteConnection::bind(sqlite3_stmt* statement, int place, const Value& value) {
    int result = SQLITE_OK;
    if (value.is_null()) {
        result = sqlite3_bind_null(statement, place);
    } else if (value.type() == Type::number) {
        const Decimal number = value.number();
        const double nearest = number.to_double();
        result = number.is_whole() && std::abs(nearest) < 9e18
                     ? sqlite3_bind_int64(statement, place, number.to_integer())
                     : sqlite3_bind_double(statement, place, nearest);
    } else {
        const QByteArray text = (value.type() == Type::text ? value.text() : value.datetime()->text()).toUtf8();
        result = sqlite3_bind_text(statement, place, text.constData(), text.size(), SQLITE_TRANSIENT);
    }
    if (result != SQLITE_OK)
        throw last_error();
}

bool SqliteConnection::step(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    const QScopeGuard ended([this] { end_lock_wait(); });
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        throw last_error();
    return result == SQLITE_ROW;
}

void SqliteConnection::deliver(sqlite3_stmt* statement, const RunOptions& options) {
    bool has_row = step(statement);
    if (RowSink* sink = options.sink) {
        const std::vector<ResultColumn> columns = result_columns(statement);
        QStringList names;
        for (const ResultColumn& column : columns)
            names << column.name;
        sink->columns(names);
        const ResultColumn* const declared = columns.data();
        const int count = names.size();
        for (; has_row; has_row = step(statement)) {
            for (int i = 0; i < count; ++i)
                put_cell(*sink, i, sqlite3_column_value(statement, i), declared[i].type);
            sink->end_row();
            if (options.first_row_only)
                break;
        }
    }
    // A write is committed, and may still fail, only at its last step.
    while (has_row && !sqlite3_stmt_readonly(statement))
        has_row = step(statement);
}

int SqliteConnection::run(const Sql& sql, const RunOptions& options) {
    sqlite3_stmt* statement = prepare(sql.text());
    const bool writes = !sqlite3_stmt_readonly(statement);
    if (options.read_only && writes)
        throw DatabaseError(Cause::statement, "此处只允许查询数据：" + sql.text());
    check_value_count(sql, sqlite3_bind_parameter_count(statement));

    const QScopeGuard reset([statement] {
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    });
    int place = 0;
    for (const Value& value : sql.values())
        bind(statement, ++place, value);
    if (options.bytes && sqlite3_bind_blob64(statement, 1, options.bytes->constData(), options.bytes->size(),
                                             SQLITE_STATIC) != SQLITE_OK)
        throw last_error();
    deliver(statement, options);
    return writes ? sqlite3_changes(handle_.get()) : 0;
}

std::vector<ResultColumn> SqliteConnection::describe(const Sql& statement) {
    return result_columns(prepare(statement.text()));
}

void SqliteConnection::run_script(const QString& script) {
    const int result = sqlite3_exec(handle_.get(), script.toUtf8(), nullptr, nullptr, nullptr);
    const QScopeGuard ended([this] { end_lock_wait(); });
    if (result != SQLITE_OK)
        throw last_error();
}

void SqliteConnection::run_apart(const Sql& statement, RowSink& sink) {
    run(statement, {.sink = &sink});
    if (!sqlite3_get_autocommit(handle_.get()))
        apart_.push_back(statement);
}

// Taking the write lock at once makes every transaction serial.
void SqliteConnection::begin() {
    run_script("begin immediate");
}

void SqliteConnection::commit() {
    run_script("commit");
    apart_.clear();
}

// A savepoint would keep the lock until the counters are put forward again, but under one each statement costs as much
// as all those before it. A desk that slips in here gets a number whose record has just been taken back.
void SqliteConnection::rollback() noexcept {
    sqlite3_exec(handle_.get(), "rollback", nullptr, nullptr, nullptr);
    const std::vector<Sql> kept = std::exchange(apart_, {});
    if (kept.empty())
        return;
    try {
        begin();
        for (const Sql& statement : kept)
            run(statement, {});
        commit();
    } catch (const DatabaseError&) {
        // The file cannot be written. The failure that led here is the one to report.
        rollback();
    }
}

QStringList SqliteConnection::table_names() {
    RecordSink sink;
    run(Sql::from_source("select name from sqlite_master where type in ('table', 'view')"), {.sink = &sink});
    QStringList names;
    for (const Record& record : sink.records)
        names << record[0].text();
    return names;
}

bool SqliteConnection::holds_table(const QString& name) {
    RecordSink sink;
    run(Sql::from_source("select 1 from sqlite_master where type = 'table' and name = ?", {name}), {.sink = &sink});
    return !sink.records.empty();
}

QString SqliteConnection::installation_script() const {
    return sqlite_script(Schema::instance());
}

QString SqliteConnection::upgrade_script(int version) {
    // Every trigger and view is dropped, the program's or not: an earlier build's restore kept a backup's own. A table
    // whose name begins "sqlite_" is SQLite's; a view of such a name only a write of the catalogue makes, and none can
    // drop it, but a trigger of such a name is dropped like any other.
    RecordSink objects;
    run(Sql::from_source("select type, name from sqlite_master where type = 'trigger' or type in ('table', 'view') "
                         "and lower(substr(name, 1, 7)) <> 'sqlite_'"),
        {.sink = &objects});
    InstalledObjects installed{.version = version};
    for (const Record& object : objects.records) {
        const QString name = object[1].text();
        if (object[0].text() == "view") {
            installed.views << name;
        } else if (object[0].text() == "trigger") {
            installed.rules << name;
        } else {
            RecordSink columns;
            run(Sql::from_source("select name from pragma_table_info(?)", {name}), {.sink = &columns});
            for (const Record& column : columns.records)
                installed.columns[name] << column[0].text();
        }
    }
    return sqlite_upgrade_script(Schema::instance(), installed);
}

void SqliteConnection::clear_free_space_of_version(int version) {
    if (version < 12)
        run_script("vacuum");
}

bool SqliteConnection::checkpoint() {
    // Desks that read meanwhile are waited for as a lock is, up to the connection's bound; one that reads on past it
    // fails nothing, and only the first column of the answer says that the log could not all be written in. Only the
    // file is checkpointed: a checkpoint of every database of the connection, the temporary one among them, is refused
    // as "database table is locked" where the file has just gone over to write-ahead mode and the temporary database
    // is in use, as it is once a table has been renamed, which SQLite writes into the temporary catalogue too.
    RecordSink answer;
    run(Sql::from_source("pragma main.wal_checkpoint(truncate)"), {.sink = &answer});
    return answer.first_cell().integer() == 0;
}

QString SqliteConnection::shown() const {
    return QString("数据库文件 %1").arg(QDir::toNativeSeparators(file_));
}

QString SqliteConnection::path() const {
    return QString::fromUtf8(sqlite3_db_filename(handle_.get(), "main"));
}

namespace {

// Whether SQLite gives a column of the type `declared` REAL affinity, by its rules for a declared type.
bool has_real_affinity(const QString& declared) {
    const auto has = [&](const char* part) { return declared.contains(QLatin1String(part), Qt::CaseInsensitive); };
    return !has("int") && !has("char") && !has("clob") && !has("text") && !has("blob") &&
           (has("real") || has("floa") || has("doub"));
}

} // namespace

std::optional<SqliteConnection::Piece> SqliteConnection::piece(const QString& schema, const QString& table,
                                                               const QString& column, qint64 rowid, qint64 first) {
    const auto kind = [&] {
        RecordSink type;
        run(Sql::from_source(QString("select typeof(%1) from %2.%3 where rowid = ?").arg(column, schema, table),
                             {rowid}),
            {.sink = &type});
        return type.first_cell().text();
    };
    // Its type alone is read, but in a column of REAL affinity, where SQLite reads a text or a blob whole to tell its
    // type, as it makes a number of what it reads. There a value that can be read in pieces is a text or a blob, and
    // which of them is told by its first bytes.
    const char* declared = nullptr;
    const bool real = sqlite3_table_column_metadata(handle_.get(), schema.toUtf8(), table.toUtf8(), column.toUtf8(),
                                                    &declared, nullptr, nullptr, nullptr, nullptr) == SQLITE_OK &&
                      declared && has_real_affinity(QString::fromUtf8(declared));
    std::optional<bool> text;
    if (!real) {
        const QString its = kind();
        if (its != "text" && its != "blob")
            return std::nullopt;
        text = its == "text";
    }
    sqlite3_blob* opened = nullptr;
    const int result =
        sqlite3_blob_open(handle_.get(), schema.toUtf8(), table.toUtf8(), column.toUtf8(), rowid, 0, &opened);
    const std::unique_ptr<sqlite3_blob, decltype(&sqlite3_blob_close)> blob(opened, &sqlite3_blob_close);
    if (result != SQLITE_OK) {
        const DatabaseError failed = last_error();
        // In a column of REAL affinity, a number or a null, whose type is read at once.
        if (real)
            if (const QString its = kind(); its != "text" && its != "blob")
                return std::nullopt;
        throw failed;
    }
    Piece piece{.size = sqlite3_blob_bytes(opened)};
    piece.first.resize(std::min(piece.size, first));
    if (sqlite3_blob_read(opened, piece.first.data(), int(piece.first.size()), 0) != SQLITE_OK)
        throw last_error();
    // A text holds no NUL, and is UTF-8 up to where the bytes read stop, in the middle of a letter perhaps.
    if (!text) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8(piece.first);
        text = !piece.first.contains('\0') && !utf8.hasError();
    }
    piece.text = *text;
    return piece;
}

void SqliteConnection::copy_from(SqliteConnection& source) {
    prepared_.clear();
    sqlite3_backup* backup = sqlite3_backup_init(handle_.get(), "main", source.handle_.get(), "main");
    if (!backup)
        throw last_error();
    const int copied = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    const int failed = copied == SQLITE_DONE ? finished : copied;
    if (failed == SQLITE_OK)
        return;
    if ((failed & 0xff) == SQLITE_BUSY || (failed & 0xff) == SQLITE_LOCKED)
        throw DatabaseError(Cause::conflict, busy_text);
    throw file_failure(failed, sqlite3_system_errno(handle_.get()), file_);
}

} // namespace db
