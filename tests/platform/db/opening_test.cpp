// What an operator is told when a database cannot be opened, reached or written.
#include "platform/db/schema.h"
#include "platform/db/sqlite.h"
#include "support/engines/engines.h"
#include "support/main/environment.h"
#include "support/main/named_pipe.h"
#include "support/main/small_disk.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>
#include <QUuid>
#include <future>
#include <iostream>
#include <thread>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

void overwrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The error that opening `address` gives, and none when it opens.
std::optional<DatabaseError> opening(const DatabaseAddress& address) {
    try {
        Database().open(address);
        return std::nullopt;
    } catch (const DatabaseError& error) {
        return error;
    }
}

// What the desk tells of its waits for the file, as the windows would show them.
std::vector<db::Wait> held_file_waits;
// The program that holds the file lets go of it, at the first of them where it is to.
std::promise<void> let_go;
bool lets_go_when_told = false, let_go_of = false;

void release() {
    if (!std::exchange(let_go_of, true))
        let_go.set_value();
}

} // namespace

TEST(Opening, AStandaloneFileThatCannotBeUsedSaysWhyAndNamesNoSetting) {
    SmallDisk disk(1024 * 1024);
    SKIP_WITHOUT(disk);
    const QString office = disk.file("office.db");
    Database().open({.file = office});
    const QByteArray sound = [&] {
        QFile file(office);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_GT(sound.size(), 8192);
    const QString damaged = QString("数据库文件 %1 已损坏，或不是本系统的数据库。").arg(shown(office));
    const struct {
        const char* name;
        std::function<void()> make;
        QString text;
    } cases[] = {
        {"of another kind", [&] { overwrite(office, QByteArray(8192, 'x')); }, damaged},
        {"damaged where its tables are listed",
         [&] { overwrite(office, QByteArray(sound).replace(100, 3996, QByteArray(3996, 'x'))); }, damaged},
        {"full", [&] { disk.fill(); }, QString("磁盘空间不足，无法写入数据库文件 %1。").arg(shown(office))},
        {"read-only", [&] { disk.make_read_only(); },
         QString("文件夹 %1 只读，或没有写入的权限，无法在其中写入数据库文件。").arg(shown(disk.path()))},
    };
    for (const auto& [name, make, text] : cases) {
        SCOPED_TRACE(name);
        overwrite(office, sound);
        make();
        const std::optional<DatabaseError> error = opening({.file = office});
        ASSERT_TRUE(error);
        EXPECT_EQ(error->text(), text);
        // Nothing below it in the engine's English, which says again what the heading says.
        EXPECT_EQ(error->detail, "");
        EXPECT_THAT(error->suspects, IsEmpty());
    }
}

// From `told_after` on, the desk tells that it waits for the file that another program holds, and for how long at most,
// and it tells that the wait is over as it ends: the program lets go within the bound and the office opens, or it holds
// on past it and the file is said to be in use, below which what to do, not SQLite's English, nor that another desk
// saves.
TEST(Opening, AFileThatAnotherProgramHoldsIsWaitedForAsToldAndThenSaidToBeInUse) {
    using namespace std::chrono_literals;
    const QTemporaryDir folder;
    const QString office = folder.filePath("office.db");
    Database().open({.file = office});
    const auto before = std::exchange(db::on_wait, [](const db::Wait& wait) {
        held_file_waits.push_back(wait);
        if (lets_go_when_told)
            release();
    });
    const auto restore = qScopeGuard([&] { db::on_wait = before; });
    const auto writes_alone = [](Database& other) {
        other.execute(Sql::from_source("pragma locking_mode = exclusive"));
        other.begin();
        other.execute("insert into book (code) values ('a')"_sql);
    };
    // A file that keeps its journal beside it while it is read, as one that another program has turned back to that
    // way, can be read but not turned to the desk's own way: the wait comes as the file is made ready, not as it is
    // first read.
    const auto reads_in_rollback_journal = [](Database& other) {
        other.execute(Sql::from_source("pragma journal_mode = delete"));
        other.begin();
        other.value("select count(*) from book"_sql);
    };
    const struct {
        const char* name;
        std::function<void(Database&)> hold;
        bool lets_go;
    } holders[] = {
        {"writes alone, and lets go", writes_alone, true},
        {"writes alone, and holds on", writes_alone, false},
        {"reads a file in another journal mode, and lets go", reads_in_rollback_journal, true},
    };
    for (const auto& [name, hold, lets_go] : holders) {
        SCOPED_TRACE(name);
        held_file_waits.clear();
        let_go = {};
        let_go_of = false;
        lets_go_when_told = lets_go;
        std::promise<void> held;
        std::thread holder([&, gone = let_go.get_future()] {
            Database other;
            other.open_bare({.file = office});
            hold(other);
            held.set_value();
            gone.wait();
        });
        held.get_future().wait();
        QElapsedTimer clock;
        clock.start();
        const std::optional<DatabaseError> error = opening({.file = office});
        const auto took = std::chrono::milliseconds(clock.elapsed());
        release();
        holder.join();
        ASSERT_GE(held_file_waits.size(), 2u);
        for (const db::Wait& wait : held_file_waits) {
            EXPECT_EQ(wait.kind, db::Wait::Kind::held_file);
            EXPECT_EQ(wait.file, office);
            EXPECT_EQ(wait.bound, db::waits::untold_lock);
        }
        // Told as soon as a save's wait would be, and then as often.
        EXPECT_FALSE(held_file_waits.front().over);
        EXPECT_GE(held_file_waits.front().waited, db::waits::told_after);
        EXPECT_LT(held_file_waits.front().waited, db::waits::told_after + db::waits::told_every);
        for (std::size_t at = 1; at + 1 < held_file_waits.size(); ++at)
            EXPECT_GE(held_file_waits[at].waited - held_file_waits[at - 1].waited, db::waits::told_every);
        EXPECT_TRUE(held_file_waits.back().over);
        EXPECT_EQ(std::ranges::count(held_file_waits, true, &db::Wait::over), 1);
        if (lets_go) {
            EXPECT_FALSE(error) << error->text().toStdString();
            EXPECT_LT(held_file_waits.back().waited, db::waits::untold_lock);
            EXPECT_LT(took, db::waits::untold_lock);
            continue;
        }
        EXPECT_EQ(held_file_waits.back().waited, db::waits::untold_lock);
        EXPECT_GE(took, db::waits::untold_lock);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->text(), QString("数据库文件 %1 正被其他程序占用。").arg(shown(office)));
        EXPECT_TRUE(error->may_pass);
        EXPECT_EQ(error->detail, "请关闭正在使用它的程序，然后重试。");
    }
}

// A desk that starts with nothing to upgrade, here on a file that has no office yet, and finds the file held by another
// program, tells that wait as the opening does, of the file and naming no upgrade; and then makes the office.
TEST(Opening, AStartWithNothingToUpgradeWaitsForTheFileAsTheOpeningDoes) {
    const QTemporaryDir folder;
    const QString office = folder.filePath("office.db");
    held_file_waits.clear();
    let_go = {};
    let_go_of = false;
    lets_go_when_told = true;
    const auto before = std::exchange(db::on_wait, [](const db::Wait& wait) {
        held_file_waits.push_back(wait);
        release();
    });
    const auto restore = qScopeGuard([&] { db::on_wait = before; });
    std::promise<void> held;
    std::thread holder([&, gone = let_go.get_future()] {
        db::SqliteConnection other(office, db::SqliteConnection::Mode::create);
        other.run_script("pragma journal_mode = wal; create table made (a); drop table made; begin immediate");
        held.set_value();
        gone.wait();
        other.run_script("commit");
    });
    held.get_future().wait();
    std::vector<Database::UpgradeWait> upgrade_waits;
    Database desk;
    EXPECT_NO_THROW(desk.open({.file = office}, {}, [&](const Database::UpgradeWait& wait) {
        upgrade_waits.push_back(wait);
        release();
    }));
    release();
    holder.join();
    for (const Database::UpgradeWait& wait : upgrade_waits)
        ADD_FAILURE() << "told as an upgrade's wait: " << wait.text().toStdString();
    ASSERT_GE(held_file_waits.size(), 2u);
    for (const db::Wait& wait : held_file_waits) {
        EXPECT_EQ(wait.kind, db::Wait::Kind::held_file);
        EXPECT_EQ(wait.file, office);
    }
    EXPECT_FALSE(held_file_waits.front().over);
    EXPECT_TRUE(held_file_waits.back().over);
    EXPECT_EQ(desk.value("select max(version) from cyhopl_schema"_sql), Value(Schema::version));
}

DB_TEST(Opening, a_save_on_a_full_disk_says_so_keeps_nothing_and_the_next_one_succeeds) {
    SmallDisk disk(1024 * 1024);
    SKIP_WITHOUT(disk);
    if (engine() == Engine::sqlite) {
        sqlca.open({.file = disk.file("office.db")});
    } else {
        if (qEnvironmentVariable("PGHOST") != "127.0.0.1")
            GTEST_SKIP() << "The server's files are on another machine.";
        // The server's own user writes there.
        const QString space = disk.file("space");
        QDir().mkpath(space);
        ASSERT_EQ(QProcess::execute("chown", {"postgres", space}), 0);
        sqlca.execute(Sql::from_source(QString("create tablespace small_%1 location '%2'").arg(address().name, space)));
        sqlca.execute(Sql::from_source(QString("alter table book set tablespace small_%1").arg(address().name)));
    }
    sqlca.insert("book", {{"code", "a"}});
    disk.fill();
    try {
        sqlca.transaction([] {
            for (int i = 0; i < 2000; ++i)
                sqlca.insert("book", {{"code", QString::number(i)}, {"title", QString::number(i)}});
        });
        FAIL() << "saved on a full disk";
    } catch (const DatabaseError& error) {
        EXPECT_THAT(error.text().toStdString(), HasSubstr("磁盘空间不足"));
        // The server's words follow, where it says more than that; SQLite's would say it again, in English.
        EXPECT_EQ(error.detail.isEmpty(), engine() == Engine::sqlite);
    }
    disk.fill(512 * 1024);
    EXPECT_EQ(sqlca.texts("select code from book"_sql), QStringList{"a"});
    sqlca.insert("book", {{"code", "b"}});
    EXPECT_EQ(sqlca.value("select count(*) from book"_sql), Value(2));
    if (engine() == Engine::postgresql) {
        sqlca.execute(Sql::from_source("alter table book set tablespace pg_default"));
        sqlca.execute(Sql::from_source("drop tablespace small_" + address().name));
    }
}

TEST(Opening, ABackupIntoAFolderThatCannotBeWrittenNamesTheFolder) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    disk.make_read_only();
    const QTemporaryDir folder;
    sqlca.open({.file = folder.filePath("office.db")});
    try {
        sqlca.backup_to(disk.file("backup.db"));
        FAIL() << "backed up";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.text(),
                  QString("文件夹 %1 只读，或没有写入的权限，无法在其中写入数据库文件。").arg(shown(disk.path())));
    }
    sqlca.close();
}

namespace {

// The test server, as the desks' settings would name it.
DatabaseAddress test_server(const QString& name, const QString& user) {
    return {.host = qEnvironmentVariable("PGHOST"),
            .port = qEnvironmentVariable("PGPORT", "5432").toInt(),
            .name = name,
            .user = user};
}

// Lets `by_password` in by password only, and turns `refused` away, where the server's rules can be changed here.
QString let_in_by_password(const QString& by_password, const QString& refused) {
    Database server;
    server.open_bare(test_server("postgres", qEnvironmentVariable("PGUSER")));
    const QString rules = server.value(Sql::from_source("show hba_file")).text();
    QFile file(rules);
    if (!file.open(QIODevice::ReadOnly))
        return "The server's rules are not on this machine.";
    const QByteArray old = file.readAll();
    file.close();
    if (!file.open(QIODevice::WriteOnly))
        return "The server's rules cannot be changed.";
    file.write(QString("host all %1 127.0.0.1/32 scram-sha-256\nhost all %2 127.0.0.1/32 reject\n")
                   .arg(by_password, refused)
                   .toUtf8() +
               old);
    file.close();
    for (const QString& role : {by_password, refused})
        server.execute(Sql::from_source(QString("create role %1 login password 'right'").arg(role)));
    server.value(Sql::from_source("select pg_reload_conf()"));
    QThread::msleep(500);
    return {};
}

// Has the server speak `language` while it lives, from the first word to a desk that it turns away.
class ServerLanguage {
public:
    explicit ServerLanguage(const QString& language) {
        server_.open_bare(test_server("postgres", qEnvironmentVariable("PGUSER")));
        try {
            server_.execute(Sql::from_source("alter system set lc_messages = '" + language + "'"));
        } catch (const DatabaseError& error) {
            missing_ = error.text();
            return;
        }
        server_.value(Sql::from_source("select pg_reload_conf()"));
        QThread::msleep(500);
    }
    ~ServerLanguage() {
        server_.execute(Sql::from_source("alter system reset lc_messages"));
        server_.value(Sql::from_source("select pg_reload_conf()"));
        QThread::msleep(500);
    }
    // Why it cannot.
    const QString& missing() const { return missing_; }

private:
    Database server_;
    QString missing_;
};

} // namespace

TEST(Opening, AServerThatRefusesADeskSaysWhyAndNamesOnlyTheSettingsThatMayBeWrong) {
    if (!qEnvironmentVariableIsSet("PGHOST"))
        GTEST_SKIP() << "No PostgreSQL server.";
    const QString id = QUuid::createUuid().toString(QUuid::Id128).left(8);
    const QString by_password = "desk_" + id, refused = "refused_" + id;
    const QString unchangeable = let_in_by_password(by_password, refused);
    const QTemporaryDir folder;
    const QString passwords = folder.filePath("pgpass");
    overwrite(passwords, QString("*:*:*:%1:wrong\n").arg(by_password).toUtf8());
    QFile::setPermissions(passwords, QFile::ReadOwner | QFile::WriteOwner);
    const QString empty = folder.filePath("empty");
    overwrite(empty, "");
    QFile::setPermissions(empty, QFile::ReadOwner | QFile::WriteOwner);
    const QString user = qEnvironmentVariable("PGUSER");
    const SilentPort silent;
    using namespace std::chrono_literals;
    const struct {
        const char* name;
        DatabaseAddress address;
        QString password_file;
        QString text;
        QStringList suspects;
        // Of libpq's words.
        int lines = 1;
        bool needs_rules = false;
        // Trying again may do.
        bool may_pass = false;
    } cases[] = {
        {"no server",
         {.host = "127.0.0.1", .port = 1, .name = "office", .user = user},
         {},
         "数据库服务器未启动，或不在 127.0.0.1:1 上。",
         {"host", "port"},
         2},
        {"a server that takes the connection and says nothing",
         {.host = "127.0.0.1", .port = silent.port(), .name = "office", .user = user, .timeout = 2s},
         {},
         QString("数据库服务器 127.0.0.1:%1 没有及时应答：它可能没有开机、网络不通，或太忙。").arg(silent.port()),
         {"host", "port"},
         1,
         false,
         true},
        {"encryption that the tests' server lacks",
         {.host = qEnvironmentVariable("PGHOST"),
          .port = qEnvironmentVariable("PGPORT", "5432").toInt(),
          .name = "postgres",
          .user = user,
          .sslmode = "require"},
         {},
         "数据库服务器不支持加密连接，而本机要求加密。",
         {"sslmode"}},
        {"misspelt database",
         test_server("offfice", user),
         {},
         "数据库服务器上没有数据库 offfice：数据库不存在。",
         {"name"}},
        {"wrong password",
         test_server("postgres", by_password),
         passwords,
         QString("数据库服务器拒绝了用户 %1 的密码：密码错误。密码读自密码文件 %2。")
             .arg(by_password, QDir::toNativeSeparators(passwords)),
         {},
         2,
         true},
        {"no password",
         test_server("postgres", by_password),
         empty,
         QString("数据库服务器要求用户 %1 的密码，但密码文件 %2 中没有它。")
             .arg(by_password, QDir::toNativeSeparators(empty)),
         {},
         1,
         true},
        {"refused by the server's rules",
         test_server("postgres", refused),
         {},
         QString("数据库服务器不允许本机以用户 %1 连接数据库 postgres（见服务器的 pg_hba.conf）。").arg(refused),
         {"name", "user"},
         1,
         true},
    };
    const auto refusals = [&] {
        for (const auto& one : cases) {
            SCOPED_TRACE(one.name);
            if (one.needs_rules && !unchangeable.isEmpty()) {
                std::cout << one.name << ": " << unchangeable.toStdString() << '\n';
                continue;
            }
            const std::optional<DatabaseError> error = [&] {
                const EnvironmentSetting file(
                    "PGPASSFILE", QFile::encodeName(one.password_file.isEmpty() ? empty : one.password_file));
                return opening(one.address);
            }();
            ASSERT_TRUE(error);
            EXPECT_EQ(error->text(), one.text);
            EXPECT_EQ(error->suspects, one.suspects);
            EXPECT_EQ(error->may_pass, one.may_pass);
            // libpq's words, a line for each thing that it says.
            EXPECT_EQ(error->detail.count('\n') + 1, one.lines) << error->detail.toStdString();
            // Each as a line of its own, which the box wraps as it wraps the rest.
            for (const QString& line : error->detail.split('\n'))
                EXPECT_EQ(line, line.trimmed()) << error->detail.toStdString();
        }
    };
    {
        SCOPED_TRACE("a server in its own language");
        refusals();
    }
    // A server set up in Chinese says so even before it knows whom it speaks to.
    const ServerLanguage chinese("zh_CN.UTF-8");
    if (!chinese.missing().isEmpty())
        GTEST_SKIP() << "The server cannot speak Chinese: " << chinese.missing().toStdString();
    SCOPED_TRACE("a server in Chinese");
    refusals();
}

// A database in which the office's Chinese would be turned away, or measured in bytes, is refused before anything is
// installed in it.
DB_TEST_IN(Opening, DatabaseTest, a_server_database_not_made_in_utf8_is_refused_and_left_untouched,
           Engine::postgresql) {
    for (const QString encoding : {"EUC_CN", "SQL_ASCII"}) {
        SCOPED_TRACE(encoding.toStdString());
        const DatabaseAddress server = server_database_in(encoding);
        const std::optional<DatabaseError> error = opening(server);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->text(),
                  QString("服务器上的数据库 %1 的编码是 %2，而它必须以 createdb --owner=%3 --template=template0 "
                          "--encoding=UTF8 %1 建立。")
                      .arg(server.name, encoding, server.user));
        // The settings name the right database; it was made wrong.
        EXPECT_THAT(error->suspects, IsEmpty());
        EXPECT_THAT(objects_in(server), IsEmpty());
    }
}

// What stands beside an office as its journal, its log or the log's index is refused at once for what it is, where it
// is no file, as the office itself would be, and stays where it is.
TEST(Opening, WhatIsNoFileBesideAnOfficeIsRefusedAtOnceAndKept) {
    const QTemporaryDir folder;
    const QString office = folder.filePath("office.db");
    Database().open({.file = office});
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        for (const bool pipe : {true, false}) {
            const QString beside = office + suffix;
            SCOPED_TRACE(beside.toStdString() + (pipe ? " pipe" : " folder"));
            std::optional<NamedPipe> named;
            if (pipe) {
                if (!named.emplace(beside).unavailable().isEmpty())
                    GTEST_SKIP() << named->unavailable().toStdString();
            } else {
                ASSERT_TRUE(QDir().mkpath(beside));
            }
            QElapsedTimer took;
            took.start();
            const std::optional<DatabaseError> error = opening({.file = office});
            EXPECT_LT(took.elapsed(), 4000);
            ASSERT_TRUE(error);
            EXPECT_EQ(error->text(), QString("%1 %2，不是数据库文件 %3 的日志文件。")
                                         .arg(shown(beside), pipe ? "不是普通文件" : "是文件夹", shown(office)));
            EXPECT_TRUE(QFileInfo::exists(beside));
            if (!pipe)
                QDir().rmdir(beside);
        }
    }
    EXPECT_FALSE(opening({.file = office}));
}
