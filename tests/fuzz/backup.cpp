// A backup as anyone may hand it over, with a -wal and a -journal beside it or not: 数据恢复 and the move onto a
// server check it, quickly and whole, and either refuse it or take it. A file that passes the whole check passes the
// quick one; one that the restore takes leaves the office open and whole, and one that it refuses leaves it as it was.
#include "fuzz/conditions.h"
#include "platform/core/error.h"
#include "platform/db/database.h"

namespace {

// Between the database file and what stands beside it, in an input.
const QByteArray wal_mark = "\n--wal--\n", journal_mark = "\n--journal--\n";

bool passes(const std::function<void()>& check) {
    try {
        check();
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

qint64 units() {
    return sqlca.value("select count(*) from tb_zl_fczlb"_sql).integer();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::open_database();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes = fuzz::bytes(data, size), wal, journal;
    if (const qsizetype at = bytes.lastIndexOf(journal_mark); at >= 0) {
        journal = bytes.mid(at + journal_mark.size());
        bytes.truncate(at);
    }
    if (const qsizetype at = bytes.lastIndexOf(wal_mark); at >= 0) {
        wal = bytes.mid(at + wal_mark.size());
        bytes.truncate(at);
    }
    const QString file = fuzz::file("backup.db", bytes);
    for (const auto& [suffix, beside] : {std::pair("-wal", wal), std::pair("-journal", journal)})
        if (beside.isEmpty())
            QFile::remove(file + suffix);
        else
            fuzz::file(QString("backup.db") + suffix, beside);

    const bool quickly = passes([&] { Database::check_backup(file, true); });
    const bool whole = passes([&] { Database::check_backup(file); });
    fuzz::require(quickly || !whole, "a backup passes the whole check and fails the quick one");
    // As 数据恢复 takes it, checked or not.
    const qint64 before = units();
    try {
        sqlca.restore_from(file);
        fuzz::require(passes([] { Database::check_backup(fuzz::folder() + "/office.db"); }),
                      "a restore leaves the office damaged");
    } catch (const Error&) {
        fuzz::require(units() == before, "a restore that was refused changed the office");
    }
    // As the move opens the office before it copies it.
    if (quickly)
        try {
            Database office;
            office.open({.file = file, .timeout = std::chrono::seconds(2)});
        } catch (const DatabaseError&) {
        }
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    return fuzz::mutate_or_repeat(data, size, max_size, seed);
}
