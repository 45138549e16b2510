#include "platform/core/library.h"
#include "platform/db/connection.h"
#include "platform/db/ddl.h"
#include "platform/db/dialect.h"
#include "platform/db/postgresql_values.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>
#include <cerrno>
#include <libpq-fe.h>
#include <thread>
#include <unordered_map>
#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <poll.h>
#include <sys/socket.h>
#endif

namespace db {
namespace {

using Cause = DatabaseError::Cause;

// The client library, and the libraries for TLS and Kerberos that it brings, are loaded with the first connection to
// a server, so that a standalone office never maps them.
class Libpq : LibraryOnDemand<DatabaseError> {
public:
    Libpq()
        : LibraryOnDemand({.name = "pq", .windows_name = "libpq", .version = 5, .role = "数据库服务器的客户端库"},
                          [](const QString& text, const QString& detail) {
                              return DatabaseError(Cause::connection, text, {}, detail);
                          }) {}

    LIBRARY_FUNCTION(PQcancel);
    LIBRARY_FUNCTION(PQclear);
    LIBRARY_FUNCTION(PQcmdStatus);
    LIBRARY_FUNCTION(PQcmdTuples);
    LIBRARY_FUNCTION(PQconnectdbParams);
    LIBRARY_FUNCTION(PQconnectionNeedsPassword);
    LIBRARY_FUNCTION(PQconnectionUsedPassword);
    LIBRARY_FUNCTION(PQconsumeInput);
    LIBRARY_FUNCTION(PQdb);
    LIBRARY_FUNCTION(PQerrorMessage);
    LIBRARY_FUNCTION(PQfinish);
    LIBRARY_FUNCTION(PQflush);
    LIBRARY_FUNCTION(PQfname);
    LIBRARY_FUNCTION(PQfreeCancel);
    LIBRARY_FUNCTION(PQftype);
    LIBRARY_FUNCTION(PQgetCancel);
    LIBRARY_FUNCTION(PQgetResult);
    LIBRARY_FUNCTION(PQgetisnull);
    LIBRARY_FUNCTION(PQgetlength);
    LIBRARY_FUNCTION(PQgetvalue);
    LIBRARY_FUNCTION(PQisBusy);
    LIBRARY_FUNCTION(PQnfields);
    LIBRARY_FUNCTION(PQntuples);
    LIBRARY_FUNCTION(PQparameterStatus);
    LIBRARY_FUNCTION(PQputCopyData);
    LIBRARY_FUNCTION(PQputCopyEnd);
    LIBRARY_FUNCTION(PQresultErrorField);
    LIBRARY_FUNCTION(PQresultStatus);
    LIBRARY_FUNCTION(PQsendDescribePrepared);
    LIBRARY_FUNCTION(PQsendPrepare);
    LIBRARY_FUNCTION(PQsendQuery);
    LIBRARY_FUNCTION(PQsendQueryPrepared);
    LIBRARY_FUNCTION(PQsetNoticeProcessor);
    LIBRARY_FUNCTION(PQsetnonblocking);
    LIBRARY_FUNCTION(PQsocket);
    LIBRARY_FUNCTION(PQsslInUse);
    LIBRARY_FUNCTION(PQsslStruct);
    LIBRARY_FUNCTION(PQstatus);
    LIBRARY_FUNCTION(PQtransactionStatus);
    LIBRARY_FUNCTION(PQuser);
    // The TLS library's, found among libpq's own where the system links it so: the bytes that it has decrypted and
    // libpq has not yet taken, which no wait on the socket would see. Null where it is not found.
    int (*const SSL_pending)(const void* ssl) = resolved_if_there<int (*)(const void*)>("SSL_pending");
};

const Libpq& libpq() {
    // Tried again at the next connection when it fails.
    static const Libpq loaded;
    return loaded;
}
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// libpq's file of passwords, where the user has not named another.
QString default_password_file() {
#ifdef Q_OS_WIN
    return qEnvironmentVariable("APPDATA") + "/postgresql/pgpass.conf";
#else
    return QDir::homePath() + "/.pgpass";
#endif
}

// What libpq knows of a refused connection besides its words, which it and the server give in the desk's and the
// server's languages.
struct Refused {
    QString words;
    // The server asked for a password that the desk does not have.
    bool lacks_password = false;
    // The server asked for a password, and was given one.
    bool gave_password = false;
};

// Where the password that the server refused came from: libpq takes PGPASSWORD before its file of passwords.
QString password_source(const Refused& refused) {
    if (qEnvironmentVariableIsSet("PGPASSWORD"))
        return "密码读自环境变量 PGPASSWORD。";
    if (refused.gave_password)
        return "密码读自密码文件 " +
               QDir::toNativeSeparators(qEnvironmentVariable("PGPASSFILE", default_password_file())) + "。";
    return "本机没有为它保存密码。";
}

// A connection that the server, or the way to it, refused: what libpq said (a line for each attempt; with its default
// sslmode one with encryption, then one without) in the operator's words, the most telling cause first. The signs are
// libpq's and the server's words in English and in their Chinese translation, and the system's own for its errors.
DatabaseError refused_connection(const DatabaseAddress& address, const Refused& refused) {
    const QString& words = refused.words;
    const auto said = [&](std::initializer_list<const char*> signs) {
        return std::any_of(signs.begin(), signs.end(), [&](const char* sign) { return words.contains(sign); });
    };
    const auto told = [&](const QString& text, QStringList suspects = {}) {
        DatabaseError error(Cause::connection, text, {}, words);
        error.suspects = std::move(suspects);
        return error;
    };
    const QString server = QString("%1:%2").arg(address.host).arg(address.port);
    if (said({"password authentication failed", "Password 认证失败"}))
        return told(QString("数据库服务器拒绝了用户 %1 的密码：密码错误。").arg(address.user) +
                    password_source(refused));
    if (refused.lacks_password) {
        const QString file = QDir::toNativeSeparators(qEnvironmentVariable("PGPASSFILE", default_password_file()));
        return told(QString("数据库服务器要求用户 %1 的密码，但密码文件 %2 中没有它。").arg(address.user, file));
    }
    static const QRegularExpression missing(R"#((database|role|数据库|角色) "([^"]*)" (does not exist|不存在))#");
    if (const QRegularExpressionMatch named = missing.match(words); named.hasMatch()) {
        if (named.captured(1) == "database" || named.captured(1) == "数据库")
            return told(QString("数据库服务器上没有数据库 %1：数据库不存在。").arg(named.captured(2)), {"name"});
        return told(QString("数据库服务器上没有用户 %1。").arg(named.captured(2)), {"user"});
    }
    if (said({"pg_hba.conf"}))
        return told(QString("数据库服务器不允许本机以用户 %1 连接数据库 %2（见服务器的 pg_hba.conf）。")
                        .arg(address.user, address.name),
                    {"name", "user"});
    if (said({"server does not support SSL", "服务器不支持 SSL"}))
        return told("数据库服务器不支持加密连接，而本机要求加密。", {"sslmode"});
    if (said({"does not match host name", "与主机名不匹配", "certificate verify failed", "root certificate file",
              "根证书文件", "根认证文件"}))
        return told(QString("无法验证数据库服务器 %1 的证书。").arg(address.host), {"host", "sslmode"});
    const auto passing = [](DatabaseError error) {
        error.may_pass = true;
        return error;
    };
    if (said({"too many clients", "太多的客户", "remaining connection slots", "已保留的连接位置"}))
        return passing(told("数据库服务器的连接数已满，请稍后重试。"));
    if (said({"the database system is starting up", "数据库系统启动中", "the database system is in recovery mode",
              "数据库系统在恢复模式中"}))
        return passing(told("数据库服务器正在启动，请稍后重试。"));
    if (said({"the database system is shutting down", "数据库系统停止中"}))
        return told("数据库服务器正在关闭。");
    if (said({"could not translate host name", "无法解释主机名"}))
        return told(QString("找不到数据库服务器 %1。").arg(address.host), {"host"});
    if (said({"Connection refused", "拒绝连接"}))
        return told(QString("数据库服务器未启动，或不在 %1 上。").arg(server), {"host", "port"});
    if (said({"timeout expired", "超时满", "timed out", "连接超时", "No route to host", "没有到主机的路由"}))
        return passing(told(QString("数据库服务器 %1 没有及时应答：它可能没有开机、网络不通，或太忙。").arg(server),
                            {"host", "port"}));
    return told(QString("无法连接数据库服务器 %1。").arg(server), {"host", "port", "name", "user"});
}

void deliver(const PGresult* result, RowSink& sink, bool first_row_only) {
    QStringList names;
    const int columns = libpq().PQnfields(result);
    for (int i = 0; i < columns; ++i)
        names << QString::fromUtf8(libpq().PQfname(result, i)).toLower();
    sink.columns(names);
    const int rows = first_row_only ? std::min(1, libpq().PQntuples(result)) : libpq().PQntuples(result);
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < columns; ++i) {
            if (libpq().PQgetisnull(result, row, i))
                sink.null_cell(i);
            else
                put_cell(sink, i,
                         std::string_view(libpq().PQgetvalue(result, row, i), libpq().PQgetlength(result, row, i)),
                         libpq().PQftype(result, i));
        }
        sink.end_row();
    }
}

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Whether the socket can be read, or else written where `or_written`, within `time`. A socket that has failed counts
// as ready, so that libpq finds out why.
bool is_ready(int socket, bool or_written, milliseconds time) {
    if (socket < 0)
        return true;
#ifdef Q_OS_WIN
    WSAPOLLFD polled{.fd = SOCKET(socket), .events = short(POLLRDNORM | (or_written ? POLLWRNORM : 0))};
    return WSAPoll(&polled, 1, int(time.count())) != 0;
#else
    pollfd polled{.fd = socket, .events = short(POLLIN | (or_written ? POLLOUT : 0))};
    const int ready = ::poll(&polled, 1, int(time.count()));
    // A signal merely cuts the slice short.
    return ready > 0 || (ready < 0 && errno != EINTR);
#endif
}

// Ends what the desk and the server say to each other over the socket, without closing it under libpq.
void shut(int socket) {
#ifdef Q_OS_WIN
    ::shutdown(SOCKET(socket), SD_BOTH);
#else
    ::shutdown(socket, SHUT_RDWR);
#endif
}

// A statement that has had no answer for this long is shown to be waiting.
constexpr milliseconds told_after{3'000};
// And then told of again, and the windows painted, as often as this.
constexpr milliseconds slice{500};

// A connection to the office's server.
class ServerConnection final : public Connection {
public:
    explicit ServerConnection(const DatabaseAddress& address) : address_(address) {
        const QByteArray host = address.host.toUtf8();
        const QByteArray port = QByteArray::number(address.port);
        const QByteArray name = address.name.toUtf8();
        const QByteArray user = address.user.toUtf8();
        const QByteArray sslmode = address.sslmode.toUtf8();
        // The timeouts make a pulled cable an error within half a minute, rather than a frozen desk. Connecting takes
        // no longer than a statement may wait; libpq takes no less than 2 seconds.
        const QByteArray connect_timeout =
            QByteArray::number(std::clamp<qint64>((address.timeout.count() + 999) / 1000, 2, 10));
        const char* const keys[] = {"host",
                                    "port",
                                    "dbname",
                                    "user",
                                    "sslmode",
                                    "client_encoding",
                                    "fallback_application_name",
                                    "connect_timeout",
                                    "keepalives_idle",
                                    "keepalives_interval",
                                    "tcp_user_timeout",
                                    nullptr};
        const char* const values[] = {host, port, name,    user,   sslmode, "UTF8", "cyhopl", connect_timeout,
                                      "15", "5",  "30000", nullptr};
        handle_.reset(libpq().PQconnectdbParams(keys, values, 0));
        if (is_lost())
            throw refused_connection(address, {.words = connection_message(),
                                               .lacks_password = libpq().PQconnectionNeedsPassword(handle_.get()) == 1,
                                               .gave_password = libpq().PQconnectionUsedPassword(handle_.get()) == 1});
        libpq().PQsetNoticeProcessor(
            handle_.get(), [](void*, const char*) {}, nullptr);
        // Every statement is sent and then waited for in slices, with a bound.
        libpq().PQsetnonblocking(handle_.get(), 1);
        const std::vector<QStringList> server =
            rows_of("set datestyle = iso; set bytea_output = hex; set standard_conforming_strings = on;"
                    "set lock_timeout = '10s'; set jit = off;"
                    "select stats_reset, pg_is_in_recovery() from pg_stat_bgwriter");
        // A standby takes no write, and refuses every statement once transactions are serialisable.
        if (server[0][1] == "t")
            throw read_only(true);
        era_ = server[0][0];
        // Serialisable checks hold only if every writer takes part, lone statements included.
        run_script("set default_transaction_isolation = serializable");
    }

    int run(const Sql& statement, const RunOptions& options) override {
        const Result result = options.read_only ? execute_read_only(statement) : execute(statement, options.bytes);
        if (options.sink)
            deliver(result.get(), *options.sink, options.first_row_only);
        const bool reads = std::string_view(libpq().PQcmdStatus(result.get())).starts_with("SELECT");
        return reads ? 0 : std::atoi(libpq().PQcmdTuples(result.get()));
    }

    std::vector<ResultColumn> describe(const Sql& statement) override {
        Statement& known = translated(statement.text());
        Values values = statement.values();
        values.resize(known.usages.size());
        const Result result =
            checked(awaited(libpq().PQsendDescribePrepared(handle_.get(), prepare(known, values, false))));
        std::vector<ResultColumn> columns;
        for (int i = 0; i < libpq().PQnfields(result.get()); ++i)
            columns.push_back({QString::fromUtf8(libpq().PQfname(result.get(), i)).toLower(),
                               type_of(libpq().PQftype(result.get(), i))});
        return columns;
    }

    void run_script(const QString& script) override { checked(exec(script.toUtf8())); }

    void run_apart(const Sql& statement, RowSink& sink) override {
        if (!apart_ || apart_->is_lost()) {
            auto fresh = std::make_unique<ServerConnection>(address_);
            // Desks that draw from one counter then queue up instead of conflicting.
            fresh->run_script("set default_transaction_isolation = 'read committed'");
            apart_ = std::move(fresh);
        }
        apart_->run(statement, {.sink = &sink});
    }

    void begin() override { transaction_id_ = last_value("begin; select pg_current_xact_id()"); }
    void begin_in_turn() override {
        // The lock is the connection's: one taken inside the transaction would come after its snapshot.
        run_script("select pg_advisory_lock(hashtext('cyhopl turn'))");
        has_turn_ = true;
        begin();
    }
    void begin_installing() override {
        run_script("begin isolation level read committed; set local lock_timeout = 0;"
                   "select pg_advisory_xact_lock(hashtext('cyhopl installer'))");
        transaction_id_ = last_value("select pg_current_xact_id()");
    }

    void commit() override {
        PGresult* answer = exec("commit");
        if (libpq().PQresultStatus(answer) != PGRES_COMMAND_OK && is_lost()) {
            libpq().PQclear(answer);
            return find_out_whether_committed();
        }
        // The server answers the commit of a failed transaction with a successful rollback.
        if (std::string_view(libpq().PQcmdStatus(checked(answer).get())) != "COMMIT")
            throw DatabaseError(Cause::statement, "事务已失败，数据没有保存。");
        end_turn();
    }

    void rollback() noexcept override {
        libpq().PQclear(exec("rollback"));
        end_turn();
    }

    QStringList table_names() override {
        QStringList names;
        for (const QStringList& table : rows_of("select relname from pg_class where relkind in ('r', 'v', 'p')"
                                                " and relnamespace = " +
                                                this_schema))
            names << table[0];
        return names;
    }

    bool holds_nothing() override {
        // Every schema but the server's own, the public one included; an extension's objects count as the user's.
        const QByteArray theirs = " not in (select oid from pg_namespace where nspname like 'pg\\_%' or nspname = "
                                  "'information_schema')";
        return rows_of("select 1 from pg_class where relnamespace" + theirs +
                       " union all select 1 from pg_proc where pronamespace" + theirs + " limit 1")
            .empty();
    }

    void begin_copy(const QString& statement) override {
        Result started(exec(statement.toUtf8()), libpq().PQclear);
        if (libpq().PQresultStatus(started.get()) != PGRES_COPY_IN)
            checked(started.release());
    }
    void send_copy(QByteArrayView rows) override {
        // Sent at once, so that what a server does not take piles up nowhere.
        Waiting waiting(*this);
        if (!put(waiting, [&] { return libpq().PQputCopyData(handle_.get(), rows.data(), int(rows.size())); }) ||
            !flushed(waiting))
            throw dropped();
    }
    qint64 end_copy() override {
        Waiting waiting(*this);
        if (!put(waiting, [&] { return libpq().PQputCopyEnd(handle_.get(), nullptr); }))
            throw dropped();
        // The copy's own answer, and then nothing.
        PGresult* answer = awaited(1);
        if (!answer)
            throw dropped();
        return std::atoll(libpq().PQcmdTuples(checked(answer).get()));
    }

    QString installation_script() const override { return postgresql_script(Schema::instance()); }
    QString upgrade_script(int version) override {
        InstalledObjects installed{.version = version};
        for (const QStringList& column :
             rows_of("select c.relname, a.attname from pg_attribute a join pg_class c on c.oid = a.attrelid"
                     " where c.relkind in ('r', 'p') and a.attnum > 0 and not a.attisdropped and c.relnamespace = " +
                     this_schema))
            installed.columns[column[0]] << column[1];
        for (const QStringList& view :
             rows_of("select relname from pg_class where relkind = 'v' and relnamespace = " + this_schema))
            installed.views << view[0];
        for (const QStringList& rule : rows_of(
                 "select proname from pg_proc where prorettype = 'trigger'::regtype and pronamespace = " + this_schema))
            installed.rules << rule[0];
        return postgresql_upgrade_script(Schema::instance(), installed);
    }

    bool is_lost() const override {
        // A server that went away while the desk was idle has left its last words, and then the end of the stream.
        if (libpq().PQtransactionStatus(handle_.get()) == PQTRANS_IDLE && libpq().PQconsumeInput(handle_.get()))
            libpq().PQconsumeInput(handle_.get());
        return libpq().PQstatus(handle_.get()) != CONNECTION_OK;
    }

private:
    static inline const QByteArray this_schema = "to_regnamespace(quote_ident(current_schema()))";

    // The texts of a query of the catalogue.
    std::vector<QStringList> rows_of(const QByteArray& query) {
        const Result result = checked(exec(query));
        std::vector<QStringList> rows(libpq().PQntuples(result.get()));
        for (int row = 0; row < int(rows.size()); ++row)
            for (int column = 0; column < libpq().PQnfields(result.get()); ++column)
                rows[row] << QString::fromUtf8(libpq().PQgetvalue(result.get(), row, column));
        return rows;
    }

    // A portable text, prepared once for each list of parameter types that it has been run with.
    struct Statement {
        QByteArray text;
        std::vector<Usage> usages;
        std::map<std::vector<Oid>, QByteArray> names;
    };

    Statement& translated(const QString& portable) {
        if (prepared_count_ >= statement_cache_size) {
            run_script("deallocate all");
            statements_.clear();
            prepared_count_ = 0;
        }
        if (const auto found = statements_.find(portable); found != statements_.end())
            return found->second;
        const std::vector<Token> tokens = scan(portable);
        return statements_[portable] = {translate(tokens, Dialect::postgresql).toUtf8(), parameter_usages(tokens)};
    }

    // Returns the prepared statement's name.
    const char* prepare(Statement& statement, const Values& values, bool starts_with_bytes) {
        std::vector<Oid> types;
        for (std::size_t i = 0; i < values.size(); ++i)
            types.push_back(i == 0 && starts_with_bytes ? oid::bytea : parameter_type(values[i], statement.usages[i]));
        auto found = statement.names.find(types);
        if (found == statement.names.end()) {
            const QByteArray name = 's' + QByteArray::number(qulonglong(++prepared_count_));
            checked(
                awaited(libpq().PQsendPrepare(handle_.get(), name, statement.text, int(types.size()), types.data())));
            found = statement.names.emplace(types, name).first;
        }
        return found->second.constData();
    }

    Result execute(const Sql& sql, const QByteArray* bytes) {
        Statement& statement = translated(sql.text());
        check_value_count(sql, statement.usages.size());
        const char* name = prepare(statement, sql.values(), bytes);

        std::vector<QByteArray> texts;
        std::vector<const char*> parameters;
        for (std::size_t i = 0; i < sql.values().size(); ++i) {
            const Value& value = sql.values()[i];
            texts.push_back(statement.usages[i] == Usage::list ? array_literal(value.text())
                            : value.type() == Type::datetime   ? value.datetime()->text().toUtf8()
                                                               : value.text().toUtf8());
            parameters.push_back(value.is_null() ? nullptr : texts.back().constData());
        }
        if (bytes)
            parameters[0] = (texts[0] = "\\x" + bytes->toHex()).constData();
        return checked(awaited(libpq().PQsendQueryPrepared(handle_.get(), name, int(parameters.size()),
                                                           parameters.data(), nullptr, nullptr, 0)));
    }

    Result execute_read_only(const Sql& select) {
        const bool alone = libpq().PQtransactionStatus(handle_.get()) == PQTRANS_IDLE;
        run_script(alone ? "begin read only" : "savepoint reading; set local transaction_read_only = on");
        const QScopeGuard end(
            [&] { libpq().PQclear(exec(alone ? "rollback" : "rollback to reading; release reading")); });
        return execute(select, nullptr);
    }

    QString last_value(const QString& script) {
        return QString::fromUtf8(libpq().PQgetvalue(checked(exec(script.toUtf8())).get(), 0, 0));
    }

    // The commit went out, and no answer came. Returns if it took effect.
    void find_out_whether_committed() const {
        const CommitInDoubt doubt([address = address_, id = transaction_id_, era = era_] {
            return ServerConnection(address).outcome_of(id, era);
        });
        Outcome outcome = Outcome::unknown;
        try {
            outcome = doubt.ask_again();
        } catch (const DatabaseError&) {
            // Still out of reach.
        }
        if (outcome == Outcome::rolled_back)
            throw DatabaseError(Cause::connection, "保存时与数据库服务器的连接中断，数据没有保存，请重新保存。");
        if (outcome == Outcome::unknown)
            throw doubt;
    }

    // Of a transaction whose own connection was lost.
    Outcome outcome_of(const QString& id, const QString& era) {
        // A server that has crashed may have forgotten the number, and given it to another transaction.
        const bool same_era = era == era_;
        // One that has not noticed the loss would keep the transaction open, and its locks.
        if (same_era)
            run_script(QString("select pg_terminate_backend(pid) from pg_stat_activity"
                               " where backend_xid = xid('%1'::xid8)")
                           .arg(id));
        for (int waited = 0; waited < 100; ++waited, QThread::msleep(100)) {
            const QString status = last_value(
                QString("select case when '%1' < pg_current_xact_id() then pg_xact_status('%1') else 'aborted' end")
                    .arg(id));
            if (status == "aborted")
                return Outcome::rolled_back;
            if (!same_era)
                break;
            if (status == "committed")
                return Outcome::committed;
        }
        return Outcome::unknown;
    }

    void end_turn() noexcept {
        if (std::exchange(has_turn_, false))
            libpq().PQclear(exec("select pg_advisory_unlock(hashtext('cyhopl turn'))"));
    }

    // The desk speaks UTF8, which the server turns into the database's encoding: another one would turn away the
    // characters that it lacks and measure and compare the rest in its own bytes, and SQL_ASCII would take any bytes
    // and count them as characters. An office already installed in one is still opened, as it always was. The user must
    // also be let create in the schema that the office goes into, as the database's owner is. The database and user are
    // the ones that libpq took, where the settings leave them to it. The right to create is granted under
    // default_transaction_read_only as well, so a table is made, in a transaction that is rolled back, to prove that
    // the server takes a write. A standby was turned away as the connection was made.
    void check_fit_to_fill() override {
        const QString database = QString::fromUtf8(libpq().PQdb(handle_.get())),
                      user = QString::fromUtf8(libpq().PQuser(handle_.get()));
        const QString made = QString("而它必须以 createdb --owner=%1 --template=template0 --encoding=UTF8 %2 建立。")
                                 .arg(user, database);
        const char* const server = libpq().PQparameterStatus(handle_.get(), "server_encoding");
        const QString encoding = server ? QString::fromUtf8(server) : "?";
        if (encoding != "UTF8")
            throw DatabaseError(Cause::connection,
                                QString("服务器上的数据库 %1 的编码是 %2，").arg(database, encoding) + made);
        if (rows_of("select coalesce(has_schema_privilege(current_schema(), 'CREATE'), false)")[0][0] != "t") {
            DatabaseError error(Cause::connection,
                                QString("服务器上的数据库 %1 不许用户 %2 在其中建表，").arg(database, user) + made);
            error.suspects = {"user"};
            throw error;
        }
        try {
            checked(exec("begin; create table cyhopl_written (written integer)"));
        } catch (const DatabaseError& error) {
            libpq().PQclear(exec("rollback"));
            if (error.code != "25006")
                throw;
            throw read_only(false, error.reason());
        }
        libpq().PQclear(exec("rollback"));
    }

    // The server's database takes no write: on a standby, or under default_transaction_read_only.
    DatabaseError read_only(bool standby, const QString& detail = {}) {
        const QString database = QString::fromUtf8(libpq().PQdb(handle_.get()));
        const QString why = standby ? "它所在的服务器是备用服务器，请迁移到主服务器上。" : read_only_setting();
        DatabaseError refused(Cause::connection,
                              QString("服务器上的数据库 %1 只能读取，不能写入：").arg(database) + why, {}, detail);
        if (standby)
            refused.suspects = {"host", "port"};
        return refused;
    }

    // Who sets default_transaction_read_only for this connection, by where the server took its value from: the
    // role in this database, the role, the database (each by ALTER … SET), the server's own configuration, or the
    // options that the desk connected with. Of several, the one that holds.
    QString read_only_setting() {
        const QString user = QString::fromUtf8(libpq().PQuser(handle_.get()));
        const QString source =
            rows_of("select source from pg_settings where name = 'default_transaction_read_only'")[0][0];
        const auto set_by = [](const QString& who, const QString& remedy = "在服务器上改为 off") {
            return who + "设置了 default_transaction_read_only = on，须先" + remedy + "。";
        };
        if (source == "database user")
            return set_by("用户 " + user + " 在其中");
        if (source == "user")
            return set_by("用户 " + user + " ");
        if (source == "database")
            return set_by("它");
        if (source == "configuration file")
            return set_by("服务器的配置文件");
        if (source == "command line")
            return set_by("服务器的启动命令");
        if (source == "client")
            return set_by("连接的选项（PGOPTIONS）", "去掉它");
        return set_by("服务器");
    }

    // The table that the sequence which the server names numbers, or the sequence itself.
    static QString numbered_by(const QString& message) {
        const QString sequence = message.section('"', 1, 1);
        for (const SchemaTable& table : Schema::instance().tables())
            for (const SchemaColumn& column : table.columns)
                if (column.generated && sequence == table.name + '_' + column.name + "_seq")
                    return table.name;
        return sequence;
    }

    // A line for each thing that libpq has to say; or why the desk gave up on the server.
    QString connection_message() const {
        return given_up_.isEmpty() ? QString::fromUtf8(libpq().PQerrorMessage(handle_.get())).trimmed() : given_up_;
    }

    DatabaseError dropped() const {
        DatabaseError error(Cause::connection, "与数据库服务器的连接已中断，请稍后重试。", {}, connection_message());
        error.may_pass = true;
        return error;
    }

    // The wait of one statement, from its sending to its last answer, on the socket and in slices: told of once the
    // server has been silent for a few seconds, and given up on when it has been so for the address's bound. A long
    // answer that keeps coming is waited for.
    class Waiting {
    public:
        explicit Waiting(ServerConnection& connection) : connection_(connection) {}
        ~Waiting() {
            if (told_)
                tell_of_wait({.server = connection_.server(), .waited = silent(), .bound = bound(), .over = true});
        }

        // Until the socket can be read, or else written where `or_written`. False when the bound has passed, and the
        // connection is given up on.
        bool until_ready(bool or_written) {
            PGconn* const handle = connection_.handle_.get();
            if (!or_written && libpq().SSL_pending && libpq().PQsslInUse(handle) &&
                libpq().SSL_pending(libpq().PQsslStruct(handle, "OpenSSL")) > 0)
                return true;
            for (;;) {
                const milliseconds so_far = silent();
                if (so_far >= bound()) {
                    connection_.give_up();
                    return false;
                }
                if (so_far >= told_after && (!told_ || Clock::now() - last_told_ >= slice)) {
                    told_ = true;
                    last_told_ = Clock::now();
                    tell_of_wait({.server = connection_.server(), .waited = so_far, .bound = bound()});
                }
                const milliseconds next = so_far < told_after ? told_after - so_far : slice;
                if (is_ready(libpq().PQsocket(handle), or_written, std::min(next, bound() - so_far))) {
                    silent_since_ = Clock::now();
                    return true;
                }
            }
        }

    private:
        milliseconds silent() const { return std::chrono::duration_cast<milliseconds>(Clock::now() - silent_since_); }
        milliseconds bound() const { return connection_.address_.timeout; }

        ServerConnection& connection_;
        Clock::time_point silent_since_ = Clock::now(), last_told_;
        bool told_ = false;
    };

    QString server() const { return QString("%1:%2").arg(address_.host).arg(address_.port); }

    // Has libpq send all that it holds. False where the connection failed, or was given up on.
    bool flushed(Waiting& waiting) {
        for (;;) {
            const int left = libpq().PQflush(handle_.get());
            if (left <= 0)
                return left == 0;
            // The server may be telling something first, and waiting to be heard.
            if (!waiting.until_ready(true) || !libpq().PQconsumeInput(handle_.get()))
                return false;
        }
    }

    // Hands libpq what `attempt` puts, until it has room for it. False where the connection failed, or was given up on.
    bool put(Waiting& waiting, const std::function<int()>& attempt) {
        for (;;) {
            const int put = attempt();
            if (put != 0)
                return put == 1;
            if (!waiting.until_ready(true) || !libpq().PQconsumeInput(handle_.get()) || !flushed(waiting))
                return false;
        }
    }

    PGresult* exec(const char* script) { return awaited(libpq().PQsendQuery(handle_.get(), script)); }

    // What was `sent` has its answers, as PQexec would wait for them: the last, or the first that is not a command's
    // end. Null where nothing went out; libpq then says why.
    PGresult* awaited(int sent) {
        if (!sent)
            return nullptr;
        PGconn* const handle = handle_.get();
        Waiting waiting(*this);
        // Its answers are read even where the sending failed: one of them says why.
        flushed(waiting);
        PGresult* last = nullptr;
        for (;;) {
            while (libpq().PQisBusy(handle) && waiting.until_ready(false) && libpq().PQconsumeInput(handle)) {
            }
            PGresult* next = libpq().PQgetResult(handle);
            if (!next)
                return last;
            libpq().PQclear(last);
            last = next;
            const ExecStatusType status = libpq().PQresultStatus(next);
            if (status == PGRES_COPY_IN || status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH ||
                libpq().PQstatus(handle) == CONNECTION_BAD)
                return last;
        }
    }

    // The server keeps the connection and says nothing: its process stopped, a disk that stalls, or too much work.
    // The statement is cancelled, as far as the server still takes that, and the connection dropped, which ends the
    // transaction as a lost network does.
    void give_up() {
        // On a thread of its own, since a server that does not answer may not take the request to cancel either.
        if (PGcancel* cancel = libpq().PQgetCancel(handle_.get()))
            std::thread([cancel] {
                char why[256];
                libpq().PQcancel(cancel, why, sizeof why);
                libpq().PQfreeCancel(cancel);
            }).detach();
        given_up_ = QString("数据库服务器 %1 %2 秒没有应答，本次操作已取消。")
                        .arg(server())
                        .arg(std::chrono::duration_cast<std::chrono::seconds>(address_.timeout).count());
        shut(libpq().PQsocket(handle_.get()));
        // libpq reads the end of the stream, and takes the connection for lost.
        libpq().PQconsumeInput(handle_.get());
    }

    Result checked(PGresult* answer) const {
        Result result(answer, libpq().PQclear);
        if (libpq().PQresultStatus(answer) == PGRES_COMMAND_OK || libpq().PQresultStatus(answer) == PGRES_TUPLES_OK)
            return result;
        const auto field = [answer](int code) { return QString::fromUtf8(libpq().PQresultErrorField(answer, code)); };
        if (is_lost())
            throw dropped();
        const QString state = field(PG_DIAG_SQLSTATE);
        const QString message = state.isEmpty() ? connection_message() : field(PG_DIAG_MESSAGE_PRIMARY);
        DatabaseError error = [&] {
            if (state == "P0001")
                return DatabaseError(Cause::rule, message);
            if (state == "53100")
                return DatabaseError(Cause::connection, "数据库服务器的磁盘空间不足，数据没有保存。", {}, message);
            if (state == "2200H")
                return numbers_used_up(numbered_by(message), message);
            if (state == "40001" || state == "40P01" || state == "55P03")
                return DatabaseError(Cause::conflict, busy_text, {}, message);
            if (state.startsWith("23") || state == "22001" || state == "22003")
                return DatabaseError(Cause::constraint, message,
                                     state == "23505" ? field(PG_DIAG_CONSTRAINT_NAME) : "");
            return DatabaseError(Cause::statement, message);
        }();
        error.code = state;
        // Syntax errors and names that are not there, but not a right that is lacking.
        error.as_written = state.startsWith("42") && state != "42501";
        throw error;
    }

    DatabaseAddress address_;
    std::unique_ptr<PGconn, decltype(&PQfinish)> handle_{nullptr, libpq().PQfinish};
    // Changes when the server recovers from a crash, which resets its statistics.
    QString era_;
    // Why the desk no longer waits for the server, once it has given up.
    QString given_up_;
    QString transaction_id_;
    bool has_turn_ = false;
    std::unordered_map<QString, Statement> statements_;
    std::size_t prepared_count_ = 0;
    std::unique_ptr<ServerConnection> apart_;
};

} // namespace

std::unique_ptr<Connection> connect_to_server(const DatabaseAddress& address) {
    return std::make_unique<ServerConnection>(address);
}

} // namespace db
