#include "support/engines/engines.h"

#include "platform/db/ddl.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <QUuid>
#include <arpa/inet.h>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

DatabaseAddress on_server(const QString& name) {
    if (!qEnvironmentVariableIsSet("PGHOST"))
        throw Error("No PostgreSQL server: run the tests through ./check, or set PGHOST, PGPORT and PGUSER.");
    return {.host = qEnvironmentVariable("PGHOST"),
            .port = qEnvironmentVariable("PGPORT", "5432").toInt(),
            .name = name,
            .user = qEnvironmentVariable("PGUSER")};
}

void administer(Database& server, const QString& command) {
    server.execute(Sql::from_source(command));
}

// Installing takes far longer than cloning, so each schema is installed once on a server, by whoever needs it first.
QString installed_template(Database& server) {
    const QByteArray script = db::postgresql_script(Schema::instance()).toUtf8();
    const QString name = "template_" + QCryptographicHash::hash(script, QCryptographicHash::Md5).toHex();
    const Sql made = Sql::from_source("select 1 from pg_database where datname = ?", {name});
    if (server.exists(made))
        return name;

    // The lock ends with the connection.
    administer(server, "set lock_timeout = 0");
    administer(server, QString("select pg_advisory_lock(hashtext('%1'))").arg(name));
    if (!server.exists(made)) {
        administer(server, QString("drop database if exists %1_draft with (force)").arg(name));
        administer(server, QString("create database %1_draft template template0").arg(name));
        Database().open(on_server(name + "_draft"));
        administer(server, QString("alter database %1_draft rename to %1").arg(name));
    }
    return name;
}

} // namespace

DatabaseTest::DatabaseTest() {
    address_ = new_database(true);
    sqlca.open(address_);
}

DatabaseTest::~DatabaseTest() {
    sqlca.fail_statement(0);
    sqlca.close();
    other_desk_.close();
    if (server_databases_.isEmpty())
        return;
    try {
        Database server;
        server.open_bare(on_server("postgres"));
        for (const QString& name : server_databases_)
            administer(server, "drop database " + name + " with (force)");
    } catch (const Error& error) {
        ADD_FAILURE() << error.what();
    }
}

Database& DatabaseTest::other_desk() {
    if (!other_desk_.is_open())
        other_desk_.open(address_);
    return other_desk_;
}

DatabaseAddress DatabaseTest::empty_database() {
    return new_database(false);
}

DatabaseAddress DatabaseTest::server_database_in(const QString& encoding) {
    if (engine_ != Engine::postgresql)
        throw Error("Only a server database has an encoding of its own.");
    return new_database(false, encoding);
}

DatabaseAddress DatabaseTest::standby_database() const {
    if (engine_ != Engine::postgresql)
        throw Error("Only a server has a standby.");
    if (!qEnvironmentVariableIsSet("CYHOPL_STANDBY_PORT"))
        throw Error("No standby of the PostgreSQL server: run the tests through ./check, or set CYHOPL_STANDBY_PORT.");
    DatabaseAddress standby = on_server("standby_office");
    standby.port = qEnvironmentVariableIntValue("CYHOPL_STANDBY_PORT");
    return standby;
}

DatabaseAddress DatabaseTest::new_database(bool installed, const QString& encoding) {
    const QString name = "test_" + QUuid::createUuid().toString(QUuid::Id128);
    if (engine_ == Engine::sqlite)
        return {.file = directory_.filePath(name + ".db")};

    Database server;
    server.open_bare(on_server("postgres"));
    administer(server, "create database " + name + " template " +
                           (installed ? installed_template(server) : "template0") +
                           (encoding.isEmpty() ? "" : " encoding '" + encoding + "' lc_collate 'C' lc_ctype 'C'"));
    server_databases_ << name;
    return on_server(name);
}

QStringList objects_in(const DatabaseAddress& server) {
    QProcess psql;
    psql.start("psql", {"-XAtq", "-h", server.host, "-p", QString::number(server.port), "-U", server.user, "-d",
                        server.name, "-c",
                        "select relname from pg_class where relnamespace = 'public'::regnamespace union all "
                        "select proname from pg_proc where pronamespace = 'public'::regnamespace"});
    if (!psql.waitForFinished(30'000) || psql.exitStatus() != QProcess::NormalExit || psql.exitCode() != 0)
        throw Error("psql could not look into " + server.name + ": " + QString::fromUtf8(psql.readAllStandardError()) +
                    psql.errorString());
    return QString::fromUtf8(psql.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

SilentPort::SilentPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // The system takes the connections into the listener's queue, where nobody accepts them.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(socket_, 8) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw Error("no port of the loopback network is free");
    port_ = ntohs(address.sin_port);
}

SilentPort::~SilentPort() {
    ::close(socket_);
}

OwnServer::OwnServer() {
    shell_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    shell_.start("bash", {"-s"});
    tell("fail() { echo \"$*\" >&2; exit 1; }; source '" + QCoreApplication::applicationDirPath() +
         "/postgres.sh'; start_postgres");
    settings_.emplace_back("PGPORT", tell("echo -n $PGPORT"));
    settings_.emplace_back("PGHOST", "127.0.0.1");
    settings_.emplace_back("PGUSER", "postgres");
    // As an office's server does, it keeps what it has acknowledged.
    settings_.emplace_back("PGOPTIONS", "-c synchronous_commit=on");
}

OwnServer::~OwnServer() {
    shell_.closeWriteChannel();
    shell_.waitForFinished(60'000);
}

void OwnServer::stop_server(const QString& mode) {
    tell("in_cluster pg_ctl stop --silent -D data --mode=" + mode);
}

void OwnServer::start_server() {
    tell("in_cluster pg_ctl start --silent --wait -D data --log=log -o \"-p $PGPORT\"");
}

QByteArray OwnServer::tell(const QString& command) {
    shell_.write("{ " + command.toUtf8() + "; } </dev/null || exit; echo\n");
    while (!shell_.canReadLine())
        if (!shell_.waitForReadyRead(200'000))
            throw Error("the test's own server failed at: " + command);
    return shell_.readLine().trimmed();
}

StalledServer::StalledServer(Database& desk)
    : process_(int(desk.value(Sql::from_source("select pg_backend_pid()")).integer())) {
    if (::kill(process_, SIGSTOP) != 0)
        throw Error("the server's process could not be stopped");
}

void StalledServer::go_on() {
    if (process_ > 0)
        ::kill(std::exchange(process_, 0), SIGCONT);
}

void StalledServer::go_on_to_its_end() {
    const int process = process_;
    go_on();
    QDeadlineTimer bound(std::chrono::seconds(20));
    while (process > 0 && ::kill(process, 0) == 0 && !bound.hasExpired())
        QThread::msleep(20);
}
