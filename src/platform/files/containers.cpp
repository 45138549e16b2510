#include "platform/files/containers.h"

#include "platform/core/error.h"
#include "platform/core/library.h"
#include "platform/files/file.h"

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
        if (!entry || name.isEmpty() || name == u"." || name == u".." || path.size() > longest_path)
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
    const Input container = open_container(file, gsf().gsf_infile_zip_new);
    Archive archive;
    qint64 room = std::min(largest, std::max(freely_unpacked, most_unpacked_per_byte * file.size()));
    if (!container || !unpack_folder(container, {}, archive, room) || is_file_and_folder(archive))
        return std::nullopt;
    return archive;
}
