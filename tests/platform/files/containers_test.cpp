#include "platform/core/error.h"
#include "platform/files/containers.h"
#include "support/main/growth.h"
#include "support/main/small_stack.h"

#include <QtEndian>
#include <gmock/gmock.h>
#include <random>

namespace {

QByteArray noise(qsizetype size) {
    std::mt19937 random(7);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// The archive with the size that its directory gives each file unpacked set to `claimed`.
QByteArray claiming(QByteArray file, quint32 claimed) {
    for (qsizetype at = 0; (at = file.indexOf("PK\x01\x02", at)) >= 0; at += 4)
        qToLittleEndian(claimed, file.data() + at + 24);
    return file;
}

// What unpacking `file` gives: its paths and sizes, "damaged", or the refusal.
std::string unpacked(const QByteArray& file) {
    try {
        const std::optional<Archive> archive = unpack_zip(file);
        if (!archive)
            return "damaged";
        std::string files;
        for (const auto& [path, contents] : *archive)
            files += path.toStdString() + ":" + std::to_string(contents.size()) + " ";
        return files;
    } catch (const Refusal& refused) {
        return refused.what();
    }
}

// A compound file of 512-byte sectors whose root and `entries` streams each link to the next: the directory that some
// writers keep as a list. The first sectors hold the table of sectors, the directory follows.
QByteArray listed_compound(int entries) {
    constexpr quint32 end = 0xFFFFFFFE, none = 0xFFFFFFFF;
    const int directory = (entries + 1 + 3) / 4;
    int tables = 1;
    while ((tables + directory + 127) / 128 > tables)
        ++tables;
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    out.writeRawData(QByteArray(16, '\0'), 16);
    out << quint16(0x3E) << quint16(3) << quint16(0xFFFE) << quint16(9) << quint16(6);
    out.writeRawData(QByteArray(6, '\0'), 6);
    out << quint32(0) << quint32(tables) << quint32(tables) << quint32(0) << quint32(4096) << end << quint32(0) << end
        << quint32(0);
    for (int i = 0; i < 109; ++i)
        out << (i < tables ? quint32(i) : none);
    for (int i = 0; i < tables * 128; ++i)
        out << (i < tables                   ? 0xFFFFFFFD
                : i < tables + directory - 1 ? quint32(i + 1)
                : i < tables + directory     ? end
                                             : none);
    for (int i = 0; i < directory * 4; ++i) {
        const QString name = i == 0 ? "Root Entry" : QString("s%1").arg(i);
        QByteArray written(64, '\0');
        for (int c = 0; c < name.size(); ++c)
            written[2 * c] = name[c].toLatin1();
        out.writeRawData(written, 64);
        const bool used = i <= entries;
        out << quint16(used ? 2 * name.size() + 2 : 0) << quint8(!used ? 0 : i == 0 ? 5 : 2) << quint8(1);
        // The root's child is the first stream, and each stream's right sibling the next.
        out << none << (i > 0 && i < entries ? quint32(i + 1) : none) << (i == 0 ? quint32(1) : none);
        out.writeRawData(QByteArray(36, '\0'), 36);
        out << end << quint32(0) << quint32(0);
    }
    return file;
}

// The archive with a record of the 64-bit form before its end record, which names where the directory starts and so
// replaces what the end record says.
QByteArray with_record_64(const QByteArray& file) {
    const qsizetype end = file.lastIndexOf("PK\x05\x06");
    QByteArray record(56, '\0'), locator(20, '\0'), last = file.mid(end);
    qToLittleEndian<quint32>(0x06064B50, record.data());
    qToLittleEndian<quint64>(44, record.data() + 4);
    qToLittleEndian<quint16>(45, record.data() + 14);
    for (const int field : {24, 32})
        qToLittleEndian<quint64>(qFromLittleEndian<quint16>(last.data() + 10), record.data() + field);
    qToLittleEndian<quint64>(qFromLittleEndian<quint32>(last.data() + 12), record.data() + 40);
    qToLittleEndian<quint64>(qFromLittleEndian<quint32>(last.data() + 16), record.data() + 48);
    qToLittleEndian<quint32>(0x07064B50, locator.data());
    qToLittleEndian<quint64>(end, locator.data() + 8);
    qToLittleEndian<quint32>(1, locator.data() + 16);
    qToLittleEndian<quint32>(0xFFFFFFFF, last.data() + 16);
    return file.left(end) + record + locator + last;
}

// The archive with a comment after its end record.
QByteArray with_comment(QByteArray file, const QByteArray& comment) {
    qToLittleEndian<quint16>(comment.size(), file.data() + file.size() - 2);
    return file + comment;
}

} // namespace

// However deep an archive's folders or a compound file's directory nest, the file is refused as nested too deep, on a
// small stack; as deep as any that is written is read.
TEST(Containers, ThatNestTooDeepAreRefused) {
    const QByteArray name(60'000, 'a'), folders = QByteArray("a/").repeated(30'000);
    const QByteArray zip = pack_zip({{name, "x"}});
    const QByteArray deep_zip = QByteArray(zip).replace(name, folders);
    const QByteArray shallow_zip = QByteArray(zip).replace(name, QByteArray("a/").repeated(100) + name.left(59'800));
    const char* refused = "文件嵌套太深，无法读取。";
    on_small_stack([&] {
        EXPECT_EQ(unpacked(deep_zip), refused);
        EXPECT_EQ(unpacked(with_record_64(deep_zip)), refused);
        EXPECT_EQ(unpacked(with_record_64(pack_zip({{"a/b", "x"}}))), "a/b:1 ");
        // What stands outside the directory names no folder.
        const QByteArray deep_entry = deep_zip.mid(deep_zip.indexOf("PK\x01\x02"), 46 + folders.size());
        EXPECT_EQ(unpacked(with_comment(pack_zip({{"b", "x"}}), deep_entry)), "b:1 ");
        EXPECT_EQ(unpacked(shallow_zip), "damaged"); // Its path is longer than any that an archive of ours holds.
        EXPECT_EQ(unpacked(pack_zip({{folders.left(200) + "b", "x"}})), folders.left(200).toStdString() + "b:1 ");
        EXPECT_THAT([&] { unpack_compound(listed_compound(50'000), "s1"); },
                    testing::ThrowsMessage<Refusal>(testing::StrEq(refused)));
        EXPECT_EQ(unpack_compound(listed_compound(200), "s200"), QByteArray());
    });
}

// A part whose name holds a control character is written by no program: it is refused as the archive is read, where
// one with PK\x06\x07 in it could be taken and written out again where a reader looks for the 64-bit record's locator.
TEST(Archive, APartNamedWithAControlCharacterIsRefused) {
    for (const QByteArray& name : {QByteArray("word/PK\x06\x07"), QByteArray("a\tb"), QByteArray("a\x01")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(unpacked(pack_zip({{"word/document.xml", "<w:document/>"}, {name, "x"}})), "damaged");
    }
    EXPECT_EQ(unpacked(pack_zip({{"word/document.xml", "x"}, {"[Content_Types].xml", "y"}})),
              "[Content_Types].xml:1 word/document.xml:1 ");
}

// An archive may unpack to a hundred times its own size, or to its first 8 MB, and one that would unpack to more is
// refused before it is unpacked, whatever its files claim.
TEST(Archive, UnpacksNoMoreThanItsSizeAllows) {
    constexpr char too_large[] = "文件解压后太大，无法读取。";
    ASSERT_EQ(freely_unpacked, 8 * 1024 * 1024);
    ASSERT_EQ(most_unpacked_per_byte, 100);
    // Zeros pack to a thousandth of their size; noise does not pack, and lends its size to the zeros beside it.
    const QByteArray zeros = pack_zip({{"a", QByteArray(freely_unpacked, '\0')}});
    ASSERT_LT(zeros.size(), 20'000);
    // An archive of noise and zeros that unpacks to `beyond` bytes more than its size allows, and its zeros.
    const auto against_bound = [](qint64 beyond) {
        QByteArray file;
        qint64 zeros = 0;
        for (qint64 next = 0, round = 0; (file.isEmpty() || next != zeros) && round < 20; ++round) {
            zeros = next;
            file = pack_zip({{"n", noise(200'000)}, {"z", QByteArray(zeros, '\0')}});
            next = most_unpacked_per_byte * file.size() + beyond - 200'000;
        }
        return std::pair{file, "n:200000 z:" + std::to_string(zeros) + " "};
    };
    const auto [under, under_unpacked] = against_bound(-1);
    const auto [over, over_unpacked] = against_bound(1);
    ASSERT_GT(under.size() * most_unpacked_per_byte, freely_unpacked * 2);

    const struct {
        const char* what;
        QByteArray file;
        std::string unpacked;
    } cases[] = {
        {"the first bytes, however well packed", zeros, "a:8388608 "},
        {"a byte more", pack_zip({{"a", QByteArray(freely_unpacked + 1, '\0')}}), too_large},
        {"a bomb far below the largest file", pack_zip({{"a", QByteArray(100'000'000, '\0')}}), too_large},
        {"files that together pass the bound",
         pack_zip({{"a", QByteArray(freely_unpacked / 2 + 1, '\0')}, {"b", QByteArray(freely_unpacked / 2, '\0')}}),
         too_large},
        {"just under its size's bound", under, under_unpacked},
        {"just over its size's bound", over, too_large},
        // A claim is believed only as far as it refuses: what a file holds beyond its claim is never unpacked.
        {"a file that claims more than the bound", claiming(zeros, freely_unpacked + 1), too_large},
        {"a bomb that claims a few bytes", claiming(pack_zip({{"a", QByteArray(100'000'000, '\0')}}), 10), "a:10 "},
        {"a file that claims more than it holds", claiming(pack_zip({{"a", "short"}}), freely_unpacked), "damaged"},
    };
    for (const auto& one : cases)
        EXPECT_EQ(unpacked(one.file), one.unpacked) << one.what;
}

// The folders of an archive are looked at in its directory, once an entry, however many entries it seems to hold
// elsewhere: each signature of an entry here says that a name of 19,280 bytes follows.
TEST(Containers, AreCheckedInTheirLength) {
    const QByteArray entries = QByteArray("PK\x01\x02").repeated(50'000);
    const QByteArray named_at_first = with_comment(pack_zip({{"a", "x"}}), {});
    const struct {
        const char* what;
        std::function<QByteArray(int size)> made;
    } files[] = {
        {"nothing but entries' signatures", [&](int size) { return entries.left(size); }},
        // Each entry's name, extras and comment are read as some tens of kilobytes long.
        {"signatures before an end record that names the first",
         [&](int size) { return entries.left(size) + named_at_first.right(22).replace(16, 4, QByteArray(4, '\0')); }},
    };
    for (const auto& [what, made] : files) {
        const double growth = tenfold_growth(
            [&](int size, int) {
                const QByteArray file = made(size);
                for (int i = 0; i < 2'000; ++i)
                    EXPECT_EQ(unpacked(file), "damaged");
            },
            2'000);
        EXPECT_LT(growth, 30) << what;
    }
}
