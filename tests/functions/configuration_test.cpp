#include "functions/configuration.h"

#include "platform/runtime/workpath.h"
#include "support/main/printers.h"
#include "support/main/small_disk.h"

#include <QTemporaryDir>

namespace {

QByteArray read_settings() {
    QFile file(sinifile());
    return file.open(QFile::ReadOnly) ? file.readAll() : "missing";
}

void write_settings(const QByteArray& bytes) {
    QFile file(sinifile());
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(bytes);
}

TEST(Configuration, AFileThatNamesNoDatabaseIsRefused) {
    const QTemporaryDir directory;
    gs_workpath = directory.path();
    write_settings("; \xCA\xDB\xC2\xA5\xB4\xA6\r\n[application]\r\nzxtmc = x\r\n\r\n[Other]\r\nUserID=x\r\n");
    EXPECT_EQ(profile_string("Application", "ZXTMC"), "x");
    EXPECT_THROW(configured_database(), Refusal);
}

TEST(Configuration, TheServerIsWrittenWithItsEncryptionAndReadBackAsItWas) {
    const QTemporaryDir directory;
    gs_workpath = directory.path();
    const DatabaseAddress server{
        .host = "server", .port = 5433, .name = "office", .user = "sales", .sslmode = "require"};
    configure_database(server);
    const DatabaseAddress read = configured_database();
    EXPECT_EQ(std::tie(read.host, read.port, read.name, read.user, read.sslmode),
              std::tie(server.host, server.port, server.name, server.user, server.sslmode));
    EXPECT_FALSE(read_settings().contains("sslmode=\r\n"));

    // A standalone desk asks for no encryption, and one that never asked gets no line for it.
    configure_database({.file = "db/anywhere.db"});
    EXPECT_EQ(configured_database().sslmode, "");
    write_settings("[Application]\nDatabaseName=office\n");
    configure_database({.host = "server", .name = "office", .user = "sales"});
    EXPECT_FALSE(read_settings().contains("sslmode"));
}

// How long a desk waits for the server's answer, in seconds; never without a bound.
TEST(Configuration, TheServersTimeoutIsReadInSecondsAndABoundlessOneIsRefused) {
    const QTemporaryDir directory;
    gs_workpath = directory.path();
    using std::chrono::seconds;
    const std::pair<const char*, std::optional<seconds>> cases[] = {
        {"", seconds(60)}, {"90", seconds(90)}, {" 5 ", seconds(5)}, {"3600", seconds(3600)}, {"0", {}}, {"-1", {}},
        {"3601", {}},      {"1m", {}},          {"6e1", {}},
    };
    for (const auto& [written, read] : cases) {
        SCOPED_TRACE(written);
        write_settings(QByteArray("[Application]\nDatabaseName=office\n[Database]\nHost=server\nTimeout=") + written +
                       "\n");
        if (read) {
            EXPECT_EQ(configured_database().timeout, *read);
            continue;
        }
        try {
            configured_database();
            ADD_FAILURE() << "taken";
        } catch (const Refusal& refusal) {
            EXPECT_EQ(refusal.text(), "数据库服务器的应答时限无效，它须是 1 到 3600 之间的秒数，请检查配置文件 " +
                                          QDir::toNativeSeparators(sinifile()) + " 中的 Timeout。");
        }
    }
}

TEST(Configuration, AFullDiskLeavesTheFileAsItWasAndSaysSo) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    gs_workpath = disk.path();
    disk.fill();
    // The first start makes no empty file, which would stand in the way of every later one.
    EXPECT_THROW(configured_database(), Refusal);
    EXPECT_EQ(read_settings(), "missing");

    disk.fill(64 * 1024);
    configured_database();
    const QByteArray before = read_settings();
    disk.fill();
    EXPECT_THROW(write_profile_string("Application", "UserID", QString(5000, u'李')), Refusal);
    EXPECT_FALSE(set_profile_string("Application", "UserID", "Li01"));
    EXPECT_EQ(read_settings(), before);

    disk.make_read_only();
    EXPECT_FALSE(set_profile_string("Application", "UserID", "Li01"));
    EXPECT_EQ(read_settings(), before);
}

} // namespace
