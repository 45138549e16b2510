#include "platform/files/containers.h"

#include "platform/core/error.h"
#include "platform/core/library.h"
#include "platform/files/file.h"

#include <QtEndian>
#include <algorithm>
#include <set>

// Its casts are plain ones, so that they need nothing from the library before it is loaded.
#define G_DISABLE_CAST_CHECKS
#include <gsf/gsf.h>

namespace {

// The container library, and the object and I/O libraries that it brings, are loaded with the first workbook or
// document, so that a start never maps them.
class Libgsf : LibraryOnDemand<Refusal> {
public:
    Libgsf()
        : LibraryOnDemand(
              {.name = "gsf-1", .windows_name = "libgsf-1-114", .version = 114, .role = "读写工作簿和文档的库"},
              [](const QString& text, const QString& detail) { return Refusal(text, detail); }) {}

    LIBRARY_FUNCTION(g_log_set_handler);
    LIBRARY_FUNCTION(g_object_unref);
    LIBRARY_FUNCTION(gsf_infile_child_by_index);
    LIBRARY_FUNCTION(gsf_infile_child_by_name);
    LIBRARY_FUNCTION(gsf_infile_msole_new);
    LIBRARY_FUNCTION(gsf_infile_name_by_index);
    LIBRARY_FUNCTION(gsf_infile_num_children);
    LIBRARY_FUNCTION(gsf_infile_zip_new);
    LIBRARY_FUNCTION(gsf_input_memory_new);
    LIBRARY_FUNCTION(gsf_input_read);
    LIBRARY_FUNCTION(gsf_input_size);
    LIBRARY_FUNCTION(gsf_outfile_msole_new);
    LIBRARY_FUNCTION(gsf_outfile_new_child);
    LIBRARY_FUNCTION(gsf_outfile_new_child_full);
    LIBRARY_FUNCTION(gsf_outfile_zip_new);
    LIBRARY_FUNCTION(gsf_output_close);
    LIBRARY_FUNCTION(gsf_output_memory_get_bytes);
    LIBRARY_FUNCTION(gsf_output_memory_new);
    LIBRARY_FUNCTION(gsf_output_size);
    LIBRARY_FUNCTION(gsf_output_write);
};

const Libgsf& gsf() {
    // Tried again at the next file when it fails.
    static const Libgsf loaded;
    return loaded;
}

struct Unref {
    void operator()(gpointer object) const { gsf().g_object_unref(object); }
};
using Input = std::unique_ptr<GsfInput, Unref>;
using Output = std::unique_ptr<GsfOutput, Unref>;

// A damaged file is told to the operator, not to the terminal.
void silence_warnings() {
    [[maybe_unused]] static const bool once = [] {
        for (const char* domain : {"libgsf", "libgsf:msole", "libgsf:zip"}) {
            gsf().g_log_set_handler(
                domain, GLogLevelFlags(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_CRITICAL),
                [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        }
        return true;
    }();
}

Input open_container(const QByteArray& file, GsfInfile* (*open)(GsfInput*, GError**)) {
    silence_warnings();
    const Input source(
        gsf().gsf_input_memory_new(reinterpret_cast<const guint8*>(file.constData()), file.size(), false));
    return Input(GSF_INPUT(open(source.get(), nullptr)));
}

// Read in pieces, so that a size that the file claims and does not hold takes memory only for what came: the room
// grows twofold, up to the size claimed.
std::optional<QByteArray> contents_of(const Input& input, qint64 largest) {
    constexpr gsf_off_t piece = 1024 * 1024;
    const gsf_off_t size = input ? gsf().gsf_input_size(input.get()) : -1;
    if (size < 0 || size > largest)
        return std::nullopt;
    QByteArray bytes;
    for (gsf_off_t read = 0; read < size; read += piece) {
        const gsf_off_t count = std::min(piece, size - read);
        if (bytes.capacity() < read + count)
            bytes.reserve(std::min(size, std::max(2 * read, read + count)));
        bytes.resize(read + count);
        if (!gsf().gsf_input_read(input.get(), count, reinterpret_cast<guint8*>(bytes.data() + read)))
            return std::nullopt;
    }
    return bytes;
}

// `room` is how many more bytes may be unpacked.
bool unpack_folder(const Input& folder, const QString& prefix, Archive& archive, qint64& room) {
    constexpr int longest_path = 250;
    GsfInfile* const entries = GSF_INFILE(folder.get());
    for (int i = 0, count = gsf().gsf_infile_num_children(entries); i < count; ++i) {
        const Input entry(gsf().gsf_infile_child_by_index(entries, i));
        const QString name = QString::fromUtf8(gsf().gsf_infile_name_by_index(entries, i));
        const QString path = prefix + name;
        // No writer names a part with a control character; such a name could also stand in the directory where a
        // reader looks for a record of the archive's own, as PK\x06\x07 does, and the archive would not read back.
        if (!entry || name.isEmpty() || name == u"." || name == u".." || path.size() > longest_path ||
            std::ranges::any_of(name, [](QChar letter) { return letter.unicode() < 0x20; }))
            return false;
        if (gsf().gsf_infile_num_children(GSF_INFILE(entry.get())) >= 0) {
            if (!unpack_folder(entry, path + u'/', archive, room))
                return false;
        } else if (gsf().gsf_input_size(entry.get()) > room) {
            throw Refusal("文件解压后太大，无法读取。");
        } else if (const auto contents = contents_of(entry, room)) {
            room -= contents->size();
            if (!archive.emplace(path, *contents).second)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// The library reads the folders of an archive, and the directory of a compound file, by going down each in turn, and
// drops them so too: a file of some kilobytes whose folders nest tens of thousands deep, or of some megabytes whose
// entries link one to the next, goes deeper than a stack holds. A workbook or a document nests a few levels, and a
// compound file that some writer kept as a list some dozens.
constexpr int deepest_folder = 256;

[[noreturn]] void refuse_nesting() {
    throw Refusal(QString("文件%1，无法读取。").arg(nested_too_deep()));
}

// The names of the archive's directory, where its end record says that it starts, and where the record of the 64-bit
// form says so if that stands before it: each entry once, the directory read on for as long as entries follow one
// another, whatever count either record gives. False where there is no end record, and so no directory.
bool folders_are_shallow(QByteArrayView file) {
    constexpr QByteArrayView end_record("PK\x05\x06"), locator("PK\x06\x07"), record_64("PK\x06\x06"),
        entry("PK\x01\x02");
    constexpr qsizetype end_size = 22, locator_size = 20, record_64_size = 56, entry_size = 46;
    const auto starts = [&](qsizetype at, QByteArrayView signature, qsizetype size) {
        return at >= 0 && at <= file.size() - size && file.sliced(at, signature.size()) == signature;
    };
    const qsizetype end = file.size() < end_size ? -1 : file.lastIndexOf(end_record, file.size() - end_size);
    if (end < 0)
        return false;
    std::vector<quint64> directories{qFromLittleEndian<quint32>(file.data() + end + 16)};
    if (const qsizetype at = end - locator_size; starts(at, locator, locator_size)) {
        const quint64 record = qFromLittleEndian<quint64>(file.data() + at + 8);
        if (record <= quint64(file.size()) && starts(qsizetype(record), record_64, record_64_size))
            directories.push_back(qFromLittleEndian<quint64>(file.data() + record + 48));
    }
    for (const quint64 directory : directories) {
        if (directory > quint64(file.size()))
            continue;
        for (qsizetype at = qsizetype(directory); starts(at, entry, entry_size);) {
            const auto field = [&](qsizetype offset) { return qFromLittleEndian<quint16>(file.data() + at + offset); };
            const qsizetype name = at + entry_size, length = std::min<qsizetype>(field(28), file.size() - name);
            if (file.sliced(name, length).count('/') > deepest_folder)
                refuse_nesting();
            at = name + field(28) + field(30) + field(32);
        }
    }
    return true;
}

// The depth of a compound file's directory, as the library walks it, or nothing where it is no sound compound file:
// its chains of sectors go astray.
std::optional<int> directory_depth(QByteArrayView file) {
    constexpr quint32 end_of_chain = 0xFFFFFFFE, no_entry = 0xFFFFFFFF;
    constexpr qsizetype header = 512, fat_in_header = 109, entry_size = 128;
    // Beyond the end of the file, what ends every chain and link.
    const auto number = [&](qsizetype at) {
        return at >= 0 && at + 4 <= file.size() ? qFromLittleEndian<quint32>(file.data() + at) : no_entry;
    };
    if (file.size() < header || !file.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return std::nullopt;
    const int shift = qFromLittleEndian<quint16>(file.data() + 0x1E);
    if (shift != 9 && shift != 12)
        return std::nullopt;
    const qsizetype sector = qsizetype(1) << shift, per_sector = sector / 4, entries_per_sector = sector / entry_size;
    const quint64 sectors = (file.size() - 1) / sector;
    const auto sector_at = [&](quint32 index) { return (qsizetype(index) + 1) * sector; };

    // The sectors of the table of sectors: the first in the header, the others in a chain of their own.
    const quint32 fat_count = number(0x2C);
    std::vector<quint32> fat;
    for (qsizetype i = 0; i < fat_in_header && fat.size() < fat_count; ++i)
        fat.push_back(number(0x4C + 4 * i));
    std::set<quint32> seen;
    for (quint32 more = number(0x44); fat.size() < fat_count; more = number(sector_at(more) + sector - 4)) {
        if (more >= sectors || !seen.insert(more).second)
            return std::nullopt;
        for (qsizetype i = 0; i < per_sector - 1 && fat.size() < fat_count; ++i)
            fat.push_back(number(sector_at(more) + 4 * i));
    }
    const auto next_sector = [&](quint32 index) {
        const quint64 place = index / per_sector;
        return place < fat.size() && fat[place] < sectors ? number(sector_at(fat[place]) + 4 * (index % per_sector))
                                                          : no_entry;
    };

    // The directory's sectors.
    std::vector<quint32> chain;
    seen.clear();
    for (quint32 index = number(0x30); index != end_of_chain; index = next_sector(index)) {
        if (index >= sectors || !seen.insert(index).second)
            return std::nullopt;
        chain.push_back(index);
    }
    const quint64 entries = chain.size() * entries_per_sector;
    const auto at = [&](quint32 entry, qsizetype offset) {
        return sector_at(chain[entry / entries_per_sector]) + entry % entries_per_sector * entry_size + offset;
    };
    const auto type = [&](quint32 entry) {
        const qsizetype place = at(entry, 66);
        return place < file.size() ? quint8(file[place]) : quint8(0);
    };
    const auto link = [&](quint32 entry, int which) { return number(at(entry, 68 + 4 * which)); };

    // As the library goes: from each entry to its left and right siblings and then, in a storage, to its first child;
    // each entry once, and only one of a known type.
    constexpr quint8 storage = 1, stream = 2, root = 5;
    std::vector<bool> reached(entries);
    // The entries being walked, each with the link that it goes on to next.
    std::vector<std::pair<quint32, int>> walked;
    int deepest = 0;
    const auto enter = [&](quint32 entry) {
        if (entry >= entries || reached[entry])
            return;
        reached[entry] = true;
        if (type(entry) != storage && type(entry) != stream && type(entry) != root)
            return;
        walked.emplace_back(entry, 0);
        deepest = std::max(deepest, int(walked.size()));
    };
    enter(0);
    while (!walked.empty()) {
        const auto [entry, which] = walked.back();
        if (which == 3 || (which == 2 && type(entry) == stream)) {
            walked.pop_back();
            continue;
        }
        ++walked.back().second;
        if (const quint32 linked = link(entry, which); which == 2 || linked != entry)
            enter(linked);
    }
    return deepest;
}

void check_packed(bool succeeded) {
    if (!succeeded)
        throw Refusal("无法生成文件，可能是内存不足。");
}

// The container that `fill` writes, in memory.
template <class Open, class Fill>
QByteArray pack(Open open, Fill fill) {
    const Output sink(gsf().gsf_output_memory_new());
    const Output container(GSF_OUTPUT(open(sink.get())));
    fill(GSF_OUTFILE(container.get()));
    check_packed(gsf().gsf_output_close(container.get()));
    const guint8* bytes = gsf().gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    return {reinterpret_cast<const char*>(bytes), gsf().gsf_output_size(sink.get())};
}

void write_and_close(const Output& entry, const QByteArray& contents) {
    check_packed(
        entry &&
        gsf().gsf_output_write(entry.get(), contents.size(), reinterpret_cast<const guint8*>(contents.data())) &&
        gsf().gsf_output_close(entry.get()));
}

// Whether a path names a file and also a folder, which no archive can hold again.
bool is_file_and_folder(const Archive& archive) {
    return std::ranges::any_of(archive, [&](const auto& entry) {
        const QString folder = entry.first + u'/';
        const auto next = archive.lower_bound(folder);
        return next != archive.end() && next->first.startsWith(folder);
    });
}

} // namespace

QByteArray pack_compound(const char* stream, const QByteArray& contents) {
    return pack(gsf().gsf_outfile_msole_new, [&](GsfOutfile* container) {
        write_and_close(Output(gsf().gsf_outfile_new_child(container, stream, false)), contents);
    });
}

std::optional<QByteArray> unpack_compound(const QByteArray& file, const char* stream) {
    const std::optional<int> depth = directory_depth(file);
    if (!depth)
        return std::nullopt;
    if (*depth > deepest_folder)
        refuse_nesting();
    const Input container = open_container(file, gsf().gsf_infile_msole_new);
    if (!container)
        return std::nullopt;
    return contents_of(Input(gsf().gsf_infile_child_by_name(GSF_INFILE(container.get()), stream)), file.size());
}

QByteArray pack_zip(const Archive& archive) {
    const auto open = [](GsfOutput* sink) { return gsf().gsf_outfile_zip_new(sink, nullptr); };
    return pack(open, [&](GsfOutfile* container) {
        // Office suites do not all read the 64-bit form.
        for (const auto& [path, contents] : archive) {
            write_and_close(
                Output(gsf().gsf_outfile_new_child_full(container, qUtf8Printable(path), false, "zip64", 0, nullptr)),
                contents);
        }
    });
}

std::optional<Archive> unpack_zip(const QByteArray& file, qint64 largest) {
    if (!folders_are_shallow(file))
        return std::nullopt;
    const Input container = open_container(file, gsf().gsf_infile_zip_new);
    Archive archive;
    qint64 room = std::min(largest, std::max(freely_unpacked, most_unpacked_per_byte * file.size()));
    if (!container || !unpack_folder(container, {}, archive, room) || is_file_and_folder(archive))
        return std::nullopt;
    return archive;
}
