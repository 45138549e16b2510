#include "functions/configuration.h"

#include "platform/core/text.h"
#include "platform/runtime/workpath.h"
#include "support/main/printers.h"
#include "support/main/small_disk.h"

#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

TEST(Configuration, AKeyIsWrittenIntoItsSectionAndEveryOtherLineStays) {
    const QTemporaryDir directory;
    gs_workpath = directory.path();
    QFile file(sinifile());
    file.open(QFile::WriteOnly);
    file.write(to_gbk(u"; 售楼处\r\n[application]\r\nzxtmc = 销售=系统\r\n\r\n[Other]\r\nUserID=x\r\n"));
    file.close();

    EXPECT_EQ(profile_string("Application", "ZXTMC"), "销售=系统");
    EXPECT_EQ(profile_string("Application", "UserID"), "");
    EXPECT_THROW(configured_database(), Refusal);
    set_profile_string("Application", "UserID", "a");
    set_profile_string("Application", "UserID", "李\n[Database]");
    set_profile_string("New", "Key", "1");

    file.open(QFile::ReadOnly | QFile::Text);
    EXPECT_EQ(
        from_gbk(file.readAll()),
        "; 售楼处\n[application]\nzxtmc = 销售=系统\nUserID=李 [Database]\n\n[Other]\nUserID=x\n\n[New]\nKey=1\n");
}

QByteArray read_settings() {
    QFile file(sinifile());
    return file.open(QFile::ReadOnly) ? file.readAll() : "missing";
}

void write_settings(const QByteArray& bytes) {
    QFile file(sinifile());
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(bytes);
}

TEST(Configuration, IsWrittenBackInTheEncodingItWasReadInAndKeepsItsOtherLinesByteForByte) {
    const QTemporaryDir directory;
    gs_workpath = directory.path();
    const QString comment = QString("; 售楼处的设置 \t"), old_value = QString("DatabaseName=售楼处");
    const auto in = [](QStringConverter::Encoding encoding) {
        return [encoding](const QString& text) { return QByteArray(QStringEncoder(encoding)(text)); };
    };
    const struct {
        const char* name;
        std::function<QByteArray(const QString&)> encoded;
        QByteArray mark, odd;
    } encodings[] = {{"GBK", [](const QString& text) { return to_gbk(text); }, "", "\xFF"},
                     {"UTF-8", in(QStringConverter::Utf8), "", ""},
                     {"UTF-8 marked", in(QStringConverter::Utf8), "\xEF\xBB\xBF", ""},
                     // Half of a character that needs two.
                     {"UTF-16LE", in(QStringConverter::Utf16LE), "\xFF\xFE", QByteArray::fromHex("3dd8")},
                     {"UTF-16BE", in(QStringConverter::Utf16BE), "\xFE\xFF", QByteArray::fromHex("d83d")}};
    for (const auto& [name, encoded, mark, odd] : encodings) {
        SCOPED_TRACE(name);
        // Lines ended as two editors would, one of them with bytes that decode as nothing.
        const QByteArray kept = encoded(comment + "\r\n[Application]\n" + old_value) + odd + encoded("\r\n"),
                         then = encoded("\r\n[Other]\nx=1");
        write_settings(mark + kept + encoded(QString("UserID=张")) + then);

        EXPECT_EQ(profile_string("application", "databasename").left(3), QString("售楼处"));
        EXPECT_TRUE(set_profile_string("Application", "UserID", QString("李明")));
        EXPECT_TRUE(set_profile_string("Other", "y", QString("二")));
        EXPECT_EQ(read_settings(), mark + kept + encoded(QString("UserID=李明")) + then + encoded("\r\n") +
                                       encoded(QString("y=二")) + encoded("\r\n"));
    }
}

// A UTF-16 file cut off inside a character, whose last bytes only look like a newline, takes more lines after them.
TEST(Configuration, AUtf16FileCutOffInsideACharacterTakesMoreLinesAfterIt) {
    const QTemporaryDir directory;
    gs_workpath = directory.path();
    const QByteArray cut =
        "\xFF\xFE" + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(u"[Application]\r\nDatabaseName=a\r\n")) +
        QByteArray::fromHex("310a00");
    write_settings(cut);
    EXPECT_TRUE(set_profile_string("Database", "User", "售楼处 1"));
    EXPECT_EQ(profile_string("Database", "User"), "售楼处 1");
    EXPECT_EQ(profile_string("Application", "DatabaseName"), "a");
    EXPECT_TRUE(read_settings().startsWith(cut.chopped(1)));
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

// Qt's QSaveFile puts a file in place of the old one even when its buffered bytes could not be written.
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
    try {
        write_profile_string("Application", "UserID", QString(5000, u'李'));
        ADD_FAILURE() << "written";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.text(), "磁盘空间不足，无法写入文件 " + QDir::toNativeSeparators(sinifile()) + "。");
    }
    EXPECT_FALSE(set_profile_string("Application", "UserID", "Li01"));
    EXPECT_EQ(read_settings(), before);

    disk.make_read_only();
    EXPECT_FALSE(set_profile_string("Application", "UserID", "Li01"));
    EXPECT_EQ(read_settings(), before);
}

} // namespace
