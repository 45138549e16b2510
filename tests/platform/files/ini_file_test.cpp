#include "platform/files/ini_file.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "support/main/printers.h"
#include "support/main/small_disk.h"

#include <QStringEncoder>
#include <QTemporaryDir>

namespace {

TEST(IniFile, AKeyIsWrittenIntoItsSectionAndEveryOtherLineStays) {
    const QTemporaryDir directory;
    const QString path = directory.filePath("settings.ini");
    QFile file(path);
    file.open(QFile::WriteOnly);
    file.write(to_gbk(u"; 售楼处\r\n[application]\r\nzxtmc = 销售=系统\r\n\r\n[Other]\r\nUserID=x\r\n"));
    file.close();

    EXPECT_EQ(ini_value(path, "Application", "ZXTMC"), "销售=系统");
    EXPECT_EQ(ini_value(path, "Application", "UserID"), "");
    write_ini_value(path, "Application", "UserID", "a");
    write_ini_value(path, "Application", "UserID", "李\n[Database]");
    write_ini_value(path, "New", "Key", "1");

    file.open(QFile::ReadOnly | QFile::Text);
    EXPECT_EQ(
        from_gbk(file.readAll()),
        "; 售楼处\n[application]\nzxtmc = 销售=系统\nUserID=李 [Database]\n\n[Other]\nUserID=x\n\n[New]\nKey=1\n");
}

QByteArray read_settings(const QString& path) {
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : "missing";
}

void write_settings(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(bytes);
}

TEST(IniFile, IsWrittenBackInTheEncodingItWasReadInAndKeepsItsOtherLinesByteForByte) {
    const QTemporaryDir directory;
    const QString path = directory.filePath("settings.ini");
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
        write_settings(path, mark + kept + encoded(QString("UserID=张")) + then);

        EXPECT_EQ(ini_value(path, "application", "databasename").left(3), QString("售楼处"));
        write_ini_value(path, "Application", "UserID", QString("李明"));
        write_ini_value(path, "Other", "y", QString("二"));
        EXPECT_EQ(read_settings(path), mark + kept + encoded(QString("UserID=李明")) + then + encoded("\r\n") +
                                           encoded(QString("y=二")) + encoded("\r\n"));
    }
}

// A UTF-16 file cut off inside a character, whose last bytes only look like a newline, takes more lines after them.
TEST(IniFile, AUtf16FileCutOffInsideACharacterTakesMoreLinesAfterIt) {
    const QTemporaryDir directory;
    const QString path = directory.filePath("settings.ini");
    const QByteArray cut =
        "\xFF\xFE" + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(u"[Application]\r\nDatabaseName=a\r\n")) +
        QByteArray::fromHex("310a00");
    write_settings(path, cut);
    write_ini_value(path, "Database", "User", "售楼处 1");
    EXPECT_EQ(ini_value(path, "Database", "User"), "售楼处 1");
    EXPECT_EQ(ini_value(path, "Application", "DatabaseName"), "a");
    EXPECT_TRUE(read_settings(path).startsWith(cut.chopped(1)));
}

QByteArray utf16le(const QString& text) {
    return QStringEncoder(QStringConverter::Utf16LE)(text);
}

// Without a mark, valid UTF-8 is UTF-8, plain ASCII and a new file included, and anything else is GBK. A value that GBK
// lacks is written in GB18030 there, and every other line keeps its bytes.
TEST(IniFile, AFileWithoutAMarkIsUtf8WhereItsBytesAreAndGbkElse) {
    const QTemporaryDir directory;
    const QString path = directory.filePath("settings.ini");
    const struct {
        const char* name;
        QByteArray host;
        QString read;
        bool utf8;
    } files[] = {
        {"UTF-8 without Chinese", "caf\xC3\xA9-db", "café-db", true},
        {"UTF-8 Chinese", "\xE6\x9C\x8D\xE5\x8A\xA1\xE5\x99\xA8", "服务器", true},
        {"ASCII", "db", "db", true},
        {"GBK", "\xB7\xFE\xCE\xF1\xC6\xF7", "服务器", false},
        // Beyond GBK, as the program wrote it.
        {"GB18030", "\xCD\xF5\xFE\x9F", "王䶮", false},
        // Windows' one byte for it, which GB18030 lacks.
        {"GBK euro sign", "\x80", "€", false},
        // Only the second character is also valid UTF-8.
        {"GBK with a character that is also UTF-8", "\xB7\xFE\xC3\xAB", "服毛", false},
    };
    for (const auto& [name, host, read, utf8] : files) {
        SCOPED_TRACE(name);
        const QByteArray before = "[Database]\r\nHost=" + host + "\r\n";
        write_settings(path, before);
        EXPECT_EQ(ini_value(path, "Database", "Host"), read);
        for (const QString user : {"王䶮", "茅", "服务器"}) {
            write_ini_value(path, "Database", "User", user);
            EXPECT_EQ(ini_value(path, "Database", "User"), user);
            EXPECT_EQ(ini_value(path, "Database", "Host"), read);
            EXPECT_EQ(read_settings(path), before + "User=" + (utf8 ? user.toUtf8() : to_gb18030(user)) + "\r\n");
        }
    }
    // A new file.
    QFile::remove(path);
    write_ini_value(path, "Database", "User", "茅");
    EXPECT_EQ(ini_value(path, "Database", "User"), "茅");
}

// GBK whose one line that UTF-8 lacks is written anew would read as UTF-8 next: it becomes UTF-8 whole.
TEST(IniFile, GbkThatAnEditLeavesValidUtf8BecomesUtf8) {
    const QTemporaryDir directory;
    const QString path = directory.filePath("settings.ini");
    write_settings(path, "[Database]\nUser=\xD5\xC5\nHost=\xC3\xA9\n");
    ASSERT_EQ(ini_value(path, "Database", "Host"), "茅");
    write_ini_value(path, "Database", "User", "a");
    EXPECT_EQ(ini_value(path, "Database", "Host"), "茅");
    EXPECT_EQ(read_settings(path), "[Database]\nUser=a\nHost=茅\n");
}

// A key written after a last line cut off inside a character leaves what that line reads as.
TEST(IniFile, ALastLineCutOffInsideACharacterReadsAsItDidOnceAKeyFollows) {
    const QTemporaryDir directory;
    const QString path = directory.filePath("settings.ini");
    const struct {
        const char* name;
        QByteArray file;
    } files[] = {
        {"UTF-8 marked", "\xEF\xBB\xBF[Database]\nHost=\xE6\x9C\x8D\xE5\x8A"},
        {"GBK", "[Database]\nHost=\xB7\xFE\xB7"},
        {"GB18030", "[Database]\nHost=\xB7\xFE\x81\x30\x81"},
        {"UTF-16LE", "\xFF\xFE" + utf16le("[Database]\nHost=服") + "\x3D\xD8"},
        {"UTF-16LE odd", "\xFF\xFE" + utf16le("[Database]\nHost=服") + "\x3D"},
    };
    for (const auto& [name, file] : files) {
        SCOPED_TRACE(name);
        write_settings(path, file);
        const QString host = ini_value(path, "Database", "Host");
        EXPECT_TRUE(host.startsWith("服"));
        for (const QString key : {"User", "Port"}) {
            write_ini_value(path, "Database", key, "售楼处");
            EXPECT_EQ(ini_value(path, "Database", "Host"), host);
            EXPECT_EQ(ini_value(path, "Database", key), "售楼处");
        }
    }
}

// Qt's QSaveFile puts a file in place of the old one even when its buffered bytes could not be written.
TEST(IniFile, AFullDiskLeavesTheFileAsItWasAndSaysSo) {
    SmallDisk disk;
    SKIP_WITHOUT(disk);
    const QString path = disk.file("settings.ini");
    disk.fill(64 * 1024);
    write_new_ini_file(path, "[Application]\nDatabaseName=anywhere");
    const QByteArray before = read_settings(path);
    disk.fill();
    try {
        write_ini_value(path, "Application", "UserID", QString(5000, u'李'));
        ADD_FAILURE() << "written";
    } catch (const Refusal& refusal) {
        EXPECT_EQ(refusal.text(), "磁盘空间不足，无法写入文件 " + QDir::toNativeSeparators(path) + "。");
    }
    EXPECT_EQ(read_settings(path), before);

    disk.make_read_only();
    EXPECT_THROW(write_ini_value(path, "Application", "UserID", "Li01"), Refusal);
    EXPECT_EQ(read_settings(path), before);
}

} // namespace
