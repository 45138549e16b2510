#include "platform/core/error.h"
#include "platform/files/containers.h"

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

} // namespace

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
