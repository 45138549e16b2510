// A form library as anyone may have edited it: its JSON is read or refused, each of its entries is read, merged with
// its built-in layout or refused as damaged, and its scan past the size that is read names the entries that the file
// adjusts, as the whole reading does, wherever the file stands as the program writes it. As the office's own library,
// each entry is found, completed and its fields computed, or refused.
#include "system/templates/library.h"
#include "fuzz/database.h"
#include "platform/core/error.h"
#include "platform/runtime/workpath.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The names that the scan takes: those whose text in the file is shorter than 256 bytes.
bool scanned(const QString& name) {
    return QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact).size() - 4 < 256;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Where a field of a form is computed, its columns are those of the office's tables.
    fuzz::open_database();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::bytes(data, size);
    // A file of its own each time: the library that was read is kept while its file seems unchanged.
    static int run = 0;
    const QString path = fuzz::file(QString("hopl_td-%1.pbl").arg(++run), bytes);
    const QStringList adjusted = adjusted_in(path);
    const QJsonObject file = QJsonDocument::fromJson(bytes).object();
    if (QJsonDocument(file).toJson() == bytes) {
        QStringList expected;
        const QJsonObject entries = file["entries"].toObject(), unadjusted = file["unadjusted"].toObject();
        for (const QString& name : entries.keys())
            if (!unadjusted.contains(name) && scanned(name))
                expected << name;
        expected.sort();
        fuzz::require(adjusted == expected, "the scan names other entries than the file adjusts");
    }
    // And as this office's own library, which every print of one of its forms reads, completed and its fields
    // computed: in a working directory of its own each time.
    const QString office = fuzz::folder() + QString("/office-%1").arg(run);
    QDir().mkpath(office);
    gs_workpath = office;
    QFile::copy(path, library_path());
    int tried = 0;
    for (const QString& name : file["entries"].toObject().keys()) {
        if (++tried > 20)
            break;
        try {
            library_entry(path, name);
            imported_entry(path, name);
        } catch (const Refusal&) {
        }
        try {
            find_layout(name);
        } catch (const Refusal&) {
        }
    }
    QFile::remove(path);
    QDir(office).removeRecursively();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned seed) {
    return fuzz::mutate_or_repeat(data, size, max_size, seed);
}
