#pragma once

#include "platform/db/database.h"
#include "support/main/environment.h"
#include "support/main/printers.h"

#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <gmock/gmock.h>
#include <list>

enum class Engine { sqlite, postgresql };

// Gives a test a temporary directory and a freshly installed database, with `sqlca` open on it. Both are there before
// a derived fixture's members are made, and until they are gone. The server is the one at PGHOST, PGPORT and PGUSER.
class DatabaseTest : public testing::Test {
public:
    // Registers a test once for each engine; see DB_TEST.
    template <class Fixture, class Body>
    static bool on_engines(const char* suite, const char* name, const char* file, int line,
                           std::initializer_list<Engine> engines = {Engine::sqlite, Engine::postgresql}) {
        return on_engines<Fixture>(
            suite, name, file, line, [] { return new Body; }, engines);
    }
    // The same for a test that `make` makes, as one of each entry of a list is.
    template <class Fixture>
    static bool on_engines(const std::string& suite, const std::string& name, const char* file, int line,
                           const std::function<Fixture*()>& make,
                           std::initializer_list<Engine> engines = {Engine::sqlite, Engine::postgresql}) {
        for (const Engine engine : engines) {
            const std::string prefix = engine == Engine::sqlite ? "sqlite/" : "postgresql/";
            testing::RegisterTest((prefix + suite).c_str(), name.c_str(), nullptr, nullptr, file, line,
                                  [engine, make]() -> Fixture* {
                                      next_engine_ = engine;
                                      return make();
                                  });
        }
        return true;
    }

protected:
    DatabaseTest();
    ~DatabaseTest() override;

    Engine engine() const { return engine_; }
    QString directory() const { return directory_.path(); }
    const DatabaseAddress& address() const { return address_; }

    // A second connection to the same database.
    Database& other_desk();
    // One more database on the same engine, with nothing installed in it.
    DatabaseAddress empty_database();
    // An empty database on the server in another encoding than UTF8, as createdb --encoding=ENCODING makes one.
    DatabaseAddress server_database_in(const QString& encoding);
    // An empty database on a standby of the server, which takes no write.
    DatabaseAddress standby_database() const;

private:
    // Under plain TEST_F it is SQLite.
    static inline Engine next_engine_ = Engine::sqlite;

    DatabaseAddress new_database(bool installed, const QString& encoding = {});

    Engine engine_ = std::exchange(next_engine_, Engine::sqlite);
    QTemporaryDir directory_;
    QStringList server_databases_;
    DatabaseAddress address_;
    Database other_desk_;
};

#define DB_TEST_IN(Suite, Fixture, name, ...)                                                                          \
    class Suite##_##name##_Test : public Fixture {                                                                     \
        void TestBody() override;                                                                                      \
    };                                                                                                                 \
    [[maybe_unused]] static const bool Suite##_##name##_registered =                                                   \
        DatabaseTest::on_engines<Fixture, Suite##_##name##_Test>(#Suite, #name, __FILE__, __LINE__, {__VA_ARGS__});    \
    void Suite##_##name##_Test::TestBody()

// Like TEST and TEST_F, but run on both engines. The fixture derives from DatabaseTest.
#define DB_TEST(Suite, name) DB_TEST_IN(Suite, DatabaseTest, name, Engine::sqlite, Engine::postgresql)
#define DB_TEST_F(Fixture, name) DB_TEST_IN(Fixture, Fixture, name, Engine::sqlite, Engine::postgresql)
// For what only a server can suffer.
#define SERVER_TEST_F(Fixture, name) DB_TEST_IN(Fixture, Fixture, name, Engine::postgresql)

// A port of the loopback network on which a connection is taken, and nothing is ever said: as a server does whose
// process has stopped.
class SilentPort {
public:
    SilentPort();
    ~SilentPort();

    int port() const { return port_; }

private:
    int socket_;
    int port_ = 0;
};

// A server that no other test shares. While it lives, it is the one that fixtures use.
class OwnServer {
protected:
    OwnServer();
    ~OwnServer();

    // "fast" is an orderly shutdown, "immediate" a crash.
    void stop_server(const QString& mode);
    void start_server();

private:
    QByteArray tell(const QString& command);

    QProcess shell_;
    // The shared server's, which come back afterwards.
    std::list<EnvironmentSetting> settings_;
};

// The server's process for a desk's connection, stopped from now on, until `go_on` or the end of its scope: the
// connection stays, and nothing comes over it.
class StalledServer {
public:
    explicit StalledServer(Database& desk);
    ~StalledServer() { go_on(); }

    void go_on();
    // The same, for a connection that the desk has given up on: waits, within a bound, until the process has ended,
    // and with it its transaction and the locks that it held.
    void go_on_to_its_end();

private:
    int process_;
};

// What psql finds in the public schema of a server database, which the program may refuse to open: the names of its
// tables, views, sequences, indexes and functions.
QStringList objects_in(const DatabaseAddress& server);
