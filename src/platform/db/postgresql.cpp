#include "platform/db/connection.h"
#include "platform/db/ddl.h"
#include "platform/db/dialect.h"
#include "platform/db/postgresql_client.h"
#include "platform/db/postgresql_refusals.h"
#include "platform/db/postgresql_values.h"
#include "platform/db/postgresql_waits.h"

#include <QScopeGuard>
#include <QThread>
#include <unordered_map>

namespace db {
namespace {

using Cause = DatabaseError::Cause;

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

// A connection to the office's server.
class ServerConnection final : public Connection {
public:
    // None of its waits goes on past the `deadline`, where one is given.
    explicit ServerConnection(const DatabaseAddress& address, ServerWaits::Deadline deadline = ServerWaits::no_deadline)
        : address_(address), handle_(started_connection(address), libpq().PQfinish),
          waits_(handle_.get(), address, false, deadline) {
        if (!waits_.connected() || is_lost())
            throw refused_connection(address, {.words = connection_message(),
                                               .lacks_password = libpq().PQconnectionNeedsPassword(handle_.get()) == 1,
                                               .gave_password = libpq().PQconnectionUsedPassword(handle_.get()) == 1,
                                               .unanswered = !waits_.given_up().isEmpty()});
        libpq().PQsetNoticeProcessor(
            handle_.get(), [](void*, const char*) {}, nullptr);
        // Every statement is sent and then waited for in slices, with a bound.
        libpq().PQsetnonblocking(handle_.get(), 1);
        const std::vector<QStringList> server =
            rows_of("set datestyle = iso; set bytea_output = hex; set standard_conforming_strings = on;"
                    "set lock_timeout = " +
                    QByteArray::number(qint64(waits::untold_lock.count())) +
                    "; set jit = off;"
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
            checked(waits_.awaited(libpq().PQsendDescribePrepared(handle_.get(), prepare(known, values, false))));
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
        // The lock is the connection's: one taken inside the transaction would come after its snapshot. It is taken
        // once, and given back with the transaction, or at once should the transaction not begin.
        if (!has_turn_) {
            run_script("select pg_advisory_lock(hashtext('cyhopl turn'))");
            has_turn_ = true;
        }
        try {
            begin();
        } catch (...) {
            rollback();
            throw;
        }
    }
    void begin_installing() override { begin_installing_within("0"); }
    bool try_hold(std::int32_t key) override {
        // The pair of keys, apart from the single key of the turn at the office.
        return rows_of("select pg_try_advisory_xact_lock(1, " + QByteArray::number(key) + ")").at(0).at(0) == "t";
    }
    void wait_for_locks(std::chrono::milliseconds most) override {
        run_script(QString("set lock_timeout = %1").arg(std::max<qint64>(most.count(), 1)));
    }
    void begin_installing_soon() override { begin_installing_within("'1s'"); }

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

    QString shown() const override { return QString("服务器上的数据库 %1").arg(address_.name); }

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
        if (!waits_.sent([&] { return libpq().PQputCopyData(handle_.get(), rows.data(), int(rows.size())); }))
            throw dropped();
    }
    qint64 end_copy() override {
        if (!waits_.sent([&] { return libpq().PQputCopyEnd(handle_.get(), nullptr); }))
            throw dropped();
        // The copy's own answer, and then nothing.
        PGresult* answer = waits_.awaited(1);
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
            checked(waits_.awaited(
                libpq().PQsendPrepare(handle_.get(), name, statement.text, int(types.size()), types.data())));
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
        return checked(waits_.awaited(libpq().PQsendQueryPrepared(handle_.get(), name, int(parameters.size()),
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
        const CommitInDoubt doubt(
            [address = address_, id = transaction_id_, era = era_, server = waits_.server()](bool patiently) {
                // Asked again later, it is a wait of its own.
                const OneWait asking({.server = server, .bound = outcome_bound(address), .kind = Wait::Kind::outcome});
                return outcome_within(address, id, era, patiently);
            });
        // The wait for the commit's answer goes on, until the server has said what became of it.
        const OneWait asking({.server = waits_.server(),
                              .waited = waits_.last_silence(),
                              .bound = waits_.last_silence() + outcome_bound(address_),
                              .kind = Wait::Kind::outcome});
        Outcome outcome = Outcome::unknown;
        try {
            outcome = doubt.ask_again(true);
        } catch (const DatabaseError&) {
            // Still out of reach.
        }
        if (outcome == Outcome::rolled_back)
            throw DatabaseError(Cause::connection, "保存时与数据库服务器的连接中断，数据没有保存，请重新保存。");
        if (outcome == Outcome::unknown)
            throw doubt;
    }

    // A transaction whose connection was lost is asked after this often while it may still end; and a server that has
    // just refused a connection, where it is asked `patiently`.
    static constexpr std::chrono::milliseconds asking_interval{100};

    // The same, asked of a new connection, and of as many as it takes where `patiently`, as a server that has just
    // refused one may take the next a moment later: all of it within outcome_bound, each connection and each question
    // in what is left of it.
    static Outcome outcome_within(const DatabaseAddress& address, const QString& id, const QString& era,
                                  bool patiently) {
        const ServerWaits::Deadline deadline = std::chrono::steady_clock::now() + outcome_bound(address);
        for (;;) {
            try {
                return ServerConnection(address, deadline).outcome_of(id, era, deadline);
            } catch (const DatabaseError&) {
                if (!patiently || std::chrono::steady_clock::now() >= deadline)
                    throw;
            }
            pause_before(deadline);
        }
    }

    // Of a transaction whose own connection was lost, until the deadline.
    Outcome outcome_of(const QString& id, const QString& era, ServerWaits::Deadline deadline) {
        // A server that has crashed may have forgotten the number, and given it to another transaction.
        const bool same_era = era == era_;
        // One that has not noticed the loss would keep the transaction open, and its locks.
        if (same_era)
            run_script(QString("select pg_terminate_backend(pid) from pg_stat_activity"
                               " where backend_xid = xid('%1'::xid8)")
                           .arg(id));
        for (;;) {
            const QString status = last_value(
                QString("select case when '%1' < pg_current_xact_id() then pg_xact_status('%1') else 'aborted' end")
                    .arg(id));
            if (status == "aborted")
                return Outcome::rolled_back;
            if (!same_era)
                break;
            if (status == "committed")
                return Outcome::committed;
            // The question takes a moment too: one asked at the deadline would be given up on.
            if (deadline - std::chrono::steady_clock::now() < asking_interval)
                break;
            pause_before(deadline);
        }
        return Outcome::unknown;
    }

    // The asking's pause, told as the wait going on; none past the deadline.
    static void pause_before(ServerWaits::Deadline deadline) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        QThread::msleep(std::clamp(left, std::chrono::milliseconds(0), asking_interval).count());
        OneWait::goes_on();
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

    // A line for each thing that libpq has to say; or why the desk gave up on the server. libpq indents the lines that
    // follow the first with a tab, which a box would show as a gap that its wrapping does not count.
    QString connection_message() const {
        if (!waits_.given_up().isEmpty())
            return waits_.given_up();
        QStringList lines = QString::fromUtf8(libpq().PQerrorMessage(handle_.get())).trimmed().split('\n');
        for (QString& line : lines)
            line = line.trimmed();
        return lines.join('\n');
    }

    // The server's first line alone: what follows is where it was, the statements of a rule among them, and libpq's
    // own account of the connection closing.
    DatabaseError dropped() const {
        DatabaseError error(Cause::connection, "与数据库服务器的连接已中断，请稍后重试。", {},
                            connection_message().section('\n', 0, 0));
        error.may_pass = true;
        return error;
    }

    PGresult* exec(const char* script) { return waits_.awaited(libpq().PQsendQuery(handle_.get(), script)); }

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
            if (state == "40001" || state == "40P01")
                return DatabaseError(Cause::conflict, conflict_text(), {}, message);
            // The wait was told as what it was; the server's words would add only that it ended.
            if (state == "55P03") {
                DatabaseError busy(Cause::conflict, conflict_text());
                busy.waited_for_lock = true;
                return busy;
            }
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

    // A lock that the installation then waits for, as a table that an older desk holds, is waited for as long as the
    // installer's: so that one which soon fails lets the caller say which it waits for.
    void begin_installing_within(const char* lock_wait) {
        run_script(QString("begin isolation level read committed; set local lock_timeout = %1;"
                           "select pg_advisory_xact_lock(hashtext('cyhopl installer'))")
                       .arg(lock_wait));
        transaction_id_ = last_value("select pg_current_xact_id()");
    }

    DatabaseAddress address_;
    std::unique_ptr<PGconn, decltype(&PQfinish)> handle_;
    ServerWaits waits_;
    // Changes when the server recovers from a crash, which resets its statistics.
    QString era_;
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
