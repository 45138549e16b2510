#include "system/templates/library.h"

#include "platform/core/error.h"
#include "platform/datawindow/columns.h"
#include "platform/datawindow/yaml_format.h"
#include "platform/db/database.h"
#include "platform/files/file.h"
#include "platform/files/json.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/workpath.h"
#include "system/printing/page_setup.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

// The file is JSON: {"format": "form templates 1", "entries": {name: the definition's text}, "unadjusted": {name:
// sheet}}. An unadjusted entry was the built-in layout when it was written, and is read as whatever that is now. Its
// sheet is empty, or the size and orientation that were chosen for it. An adjusted entry is used with what its built-in
// layout reads now (see as_read_now). No entry is read or written whose text, as the library writes it, is larger than
// `largest_entry`, and no library whose file is larger than `largest_library`.

namespace {

const QString format = "form templates 1";
// In bytes. The largest of the program's layouts takes some tens of kilobytes, and a library holds a few dozen.
constexpr qint64 largest_library = 32 * 1024 * 1024;
// In letters of the entry's text as the library writes it, which is also the most that the text stored may hold.
constexpr qsizetype largest_entry = 2 * 1024 * 1024;
constexpr int lock_patience_ms = 3000;
const QString print_copy_suffix = "_td";

Refusal missing_template(const QString& name) {
    return Refusal(QString("打印模板%1不存在，请检查！").arg(name));
}

Refusal damaged_entry(const QString& path, const QString& entry, const QString& cause) {
    return Refusal(QString("文件%1中的模板%2已损坏：%3").arg(path, entry, cause));
}

bool is_page_layout(const QString& name) {
    return has_definition(name) && definition(name).style == Style::page;
}

// A file that an earlier build let grow past what is read.
bool is_too_large(const QString& path) {
    return QFileInfo(path).size() > largest_library;
}

} // namespace

// It is read a piece at a time for the keys of its objects and of theirs, so that the work is in proportion to the
// file, and what is kept to a piece and the names. A bracket that closes more than were opened is passed over, and
// levels deeper than those of the names are only counted.
QStringList adjusted_in(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    constexpr qsizetype longest_name = 256;
    constexpr int deepest_key = 2;
    // Whether each level down to that of the names is an object, whose strings alternate between key and value.
    std::array<bool, deepest_key + 1> in_object{};
    qint64 depth = 0;
    bool in_string = false, escaped = false, is_key = false, expect_key = false;
    QByteArray key;
    QString part;
    QSet<QString> entries, unadjusted;
    for (QByteArray piece; !(piece = file.read(1024 * 1024)).isEmpty();)
        for (const char c : std::as_const(piece)) {
            if (in_string) {
                if (escaped) {
                    escaped = false;
                } else if (c == '\\') {
                    escaped = true;
                } else if (c == '"') {
                    in_string = false;
                    if (!is_key)
                        continue;
                    // A key too long to be a name is none, and neither are the keys of what it holds.
                    const bool named = key.size() < longest_name;
                    const QString name =
                        named ? QJsonDocument::fromJson("[\"" + key + "\"]").array().at(0).toString() : QString();
                    if (depth == 1)
                        part = name;
                    else if (named && depth == 2 && part == "entries")
                        entries.insert(name);
                    else if (named && depth == 2 && part == "unadjusted")
                        unadjusted.insert(name);
                    continue;
                }
                if (is_key && key.size() < longest_name)
                    key += c;
                continue;
            }
            if (c == '"') {
                in_string = true;
                is_key = expect_key && depth <= deepest_key;
                key.clear();
            } else if (c == '{' || c == '[') {
                if (++depth <= deepest_key)
                    in_object[depth] = c == '{';
                expect_key = c == '{';
            } else if (c == '}' || c == ']') {
                depth -= depth > 0;
                expect_key = false;
            } else if (c == ',') {
                expect_key = depth <= deepest_key && in_object[depth];
            } else if (c == ':') {
                expect_key = false;
            }
        }
    QStringList adjusted;
    for (const QString& name : entries)
        if (!unadjusted.contains(name))
            adjusted << name;
    adjusted.sort();
    return adjusted;
}

namespace {

// Each entry with the name of its form, where the catalogue has one.
QStringList with_form_names(const QStringList& entries) {
    if (!sqlca.is_open())
        return entries;
    QStringList named;
    for (const QString& entry : entries) {
        const QString form =
            sqlca.value("select min(fds_tdmc) from tb_gy_tdmc where fds_sjck = ? or fds_tdck = ?"_sql(entry, entry))
                .text();
        named << (form.isEmpty() ? entry : QString("%1（%2）").arg(entry, form));
    }
    return named;
}

QString too_large_text(const QString& path) {
    return QString("文件%1超过%2 MB，无法读取").arg(path).arg(largest_library / 1024 / 1024);
}

// Once for each state of the file: the forms show as built in until a save or an import starts the library again.
void tell_passed_over(const QString& path) {
    static QString told;
    const QFileInfo file(path);
    const QString state =
        QString("%1 %2 %3").arg(file.absoluteFilePath()).arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
    if (told == state || sqlca.in_transaction())
        return;
    told = state;
    const QStringList adjusted = adjusted_in(path);
    warning(too_large_text(path) +
                (adjusted.isEmpty() ? "。各模板按内置的格式显示和打印，"
                                    : "。其中调整过的以下模板按内置的格式显示和打印，") +
                "保存或引入模板时，该文件将另存一旁。",
            listing(with_form_names(adjusted)));
}

// A change that the library cannot take, whatever the file's rights.
class LibraryFull : public Refusal {
public:
    using Refusal::Refusal;
};

struct LibraryContents {
    QJsonObject entries, unadjusted;
};

QJsonObject sheet_of(const Paper& paper) {
    return {{"width", paper.size.width()}, {"height", paper.size.height()}, {"landscape", paper.landscape}};
}

Definition on_sheet(Definition layout, const QJsonObject& sheet) {
    if (const QSizeF size(sheet["width"].toDouble(), sheet["height"].toDouble()); !size.isEmpty()) {
        layout.paper.size = size;
        layout.paper.landscape = sheet["landscape"].toBool();
    }
    return layout;
}

// Apart from its sheet. A layout that has been in a store has its columns completed.
bool is_built_in(const Definition& layout) {
    if (!has_definition(layout.name))
        return false;
    const Definition built_in = on_sheet(definition(layout.name), sheet_of(layout.paper));
    return layout.text() == built_in.text() || layout.text() == DataStore(built_in).definition().text();
}

// An entry's text as the library writes it, or nothing where that is more than an entry holds. An entry is measured so
// wherever it is read or written: a text of another's may say in a few aliases what takes many letters written out,
// and one that is shown must be saved again.
std::optional<QString> written_entry(const Definition& layout) {
    QString text = layout.text();
    if (text.size() > largest_entry)
        return {};
    return text;
}

void put(LibraryContents& library, const Definition& layout) {
    const std::optional<QString> text = written_entry(layout);
    if (!text)
        throw LibraryFull(QString("打印模板%1太大，无法保存。").arg(layout.name));
    library.entries[layout.name] = *text;
    if (!is_built_in(layout))
        return library.unadjusted.remove(layout.name);
    const QJsonObject sheet = sheet_of(layout.paper);
    library.unadjusted[layout.name] = sheet == sheet_of(definition(layout.name).paper) ? QJsonObject() : sheet;
}

// A field that an entry adds shows what it computes from the row, looking as the entry has it; it is neither edited nor
// written, and shows no list: a list's condition would be a statement of the file's.
ColumnDef computed_field(const ColumnDef& added) {
    return {.name = added.name,
            .type = added.type,
            .length = added.length,
            .places = added.places,
            .compute = added.compute,
            .initial = added.initial,
            .label = added.label,
            .over = added.over,
            .suffix = added.suffix,
            .tag = added.tag,
            .hidden = added.hidden,
            .width = added.width,
            .align = added.align,
            .mask = added.mask,
            .total = added.total,
            .suppress_repeats = added.suppress_repeats,
            .visible = added.visible,
            .colour = added.colour,
            .background = added.background,
            .border = added.border,
            .bold = added.bold,
            .mask_by = added.mask_by,
            .values = added.values};
}

// An office adjusts how a form looks, the values that its columns start with, and may add fields computed from what it
// reads; all else is the program's: what the form reads and how its rows are narrowed, grouped and written, and the
// lists that show its codes. So the entry is read as its built-in layout is now, with only these taken from the file.
// A release may read a form from other tables, and name the column of its keys after them, so an entry adjusted under
// an earlier release keeps its looks across releases. The file is left as it is: desks may keep libraries of their own,
// which an upgrade of the database never reaches. An entry that no built-in layout stands behind is refused.
Definition as_read_now(const Definition& adjusted) {
    const QString built_in = built_in_layout_of(adjusted.name);
    if (built_in.isEmpty())
        throw missing_template(adjusted.name);
    Definition layout = definition(built_in);
    layout.name = adjusted.name;
    layout.untrusted = adjusted.untrusted;
    layout.title = adjusted.title;
    layout.paper = adjusted.paper;
    layout.bands = adjusted.bands;
    layout.objects = adjusted.objects;
    layout.overprint = adjusted.overprint;
    for (ColumnDef& column : layout.columns)
        if (const ColumnDef* kept = adjusted.column(column.name); kept && column.compute.isEmpty())
            column.initial = kept->initial;
    const Definition& now = definition(built_in);
    for (const ColumnDef& added : adjusted.columns)
        if (!added.compute.isEmpty() && !now.column(added.name))
            layout.columns.push_back(computed_field(added));
    return layout;
}

// What keeps the fields of the layout, as it will be read, from being computed (a computation that goes too deep, or
// costs too much); none when nothing does. The library takes and reads only what can be computed, so that one refused
// now which an earlier build took is read as damaged, and an import replaces it. A fault of the database is thrown.
std::optional<QString> computation_fault(const Definition& layout) {
    try {
        completed_definition(built_in_layout_of(layout.name).isEmpty() ? layout : as_read_now(layout));
        return {};
    } catch (const DatabaseError&) {
        throw;
    } catch (const Refusal&) {
        throw;
    } catch (const Error& error) {
        return error.text();
    }
}

LibraryContents read_library(const QString& path) {
    QJsonObject file;
    try {
        file = read_json(read_file(path, largest_library)).object();
    } catch (const Refusal&) {
        throw;
    } catch (const Error& error) {
        throw Refusal(QString("文件%1已损坏：%2。").arg(path, error.text()));
    }
    if (file["format"].toString() != format || !file["entries"].isObject())
        throw Refusal(QString("文件%1已损坏，或者不是套打模板库！").arg(path));
    return {file["entries"].toObject(), file["unadjusted"].toObject()};
}

// The library file last read, kept while it stays as it was: other desks may save it at any time.
struct ReadLibrary {
    QString path;
    qint64 size = -1;
    QDateTime modified, changed;
    LibraryContents contents;
    // The entries parsed so far.
    std::map<QString, Definition> layouts;
};

ReadLibrary& last_read() {
    static ReadLibrary last;
    return last;
}

// Looked at before it is read, so that a change made meanwhile is read the next time.
ReadLibrary& library_at(const QString& path) {
    const QFileInfo file(path);
    ReadLibrary& last = last_read();
    if (last.path != file.absoluteFilePath() || last.size != file.size() || last.modified != file.lastModified() ||
        last.changed != file.metadataChangeTime()) {
        LibraryContents contents = read_library(path);
        last = {.path = file.absoluteFilePath(),
                .size = file.size(),
                .modified = file.lastModified(),
                .changed = file.metadataChangeTime(),
                .contents = std::move(contents)};
    }
    return last;
}

LibraryContents built_in_library() {
    LibraryContents library;
    for (const QString& name : definition_names())
        if (definition(name).style == Style::page)
            put(library, definition(name));
    return library;
}

// Where a library that is too large to be read is kept, beside the new one: nothing here reads it again.
QString set_aside(const QString& path) {
    for (int number = 1;; ++number) {
        const QString aside = path + ".太大" + (number > 1 ? QString::number(number) : QString());
        if (!QFile::exists(aside))
            return aside;
    }
}

// What a write of the library set aside, and the entries adjusted there that are built in again.
struct SetAside {
    QString path;
    QStringList put_back;
};

// Desks may share the working directory, and each writes the whole file. A library that is too large to be read starts
// again from the built-in layouts, and the file is kept aside.
std::optional<SetAside> write_library(const std::function<void(LibraryContents&)>& change) {
    const QString path = library_path();
    QLockFile lock(path + ".lock");
    if (!lock.tryLock(lock_patience_ms))
        throw Refusal(QString("无法写入文件%1！").arg(path));
    const bool too_large = is_too_large(path);
    LibraryContents library = QFile::exists(path) && !too_large ? read_library(path) : built_in_library();
    change(library);
    const QJsonObject file{{"format", format}, {"entries", library.entries}, {"unadjusted", library.unadjusted}};
    const QByteArray bytes = QJsonDocument(file).toJson();
    if (bytes.size() > largest_library)
        throw LibraryFull(QString("文件%1将超过%2 MB，无法保存。").arg(path).arg(largest_library / 1024 / 1024));
    if (!too_large) {
        last_read() = {};
        write_atomically(path, bytes);
        return {};
    }
    SetAside aside{.path = set_aside(path)};
    for (const QString& name : adjusted_in(path))
        if (!library.entries.contains(name) || library.unadjusted.contains(name))
            aside.put_back << name;
    if (!QFile::rename(path, aside.path))
        throw Refusal(QString("无法写入文件%1！").arg(path));
    last_read() = {};
    try {
        write_atomically(path, bytes);
    } catch (const Refusal&) {
        QFile::rename(aside.path, path);
        throw;
    }
    return aside;
}

// Said once the lock is let go, which another desk may be waiting for.
void change_library(const std::function<void(LibraryContents&)>& change) {
    const QString path = library_path();
    if (const std::optional<SetAside> aside = write_library(change); aside && !sqlca.in_transaction())
        warning(too_large_text(path) + "，已另存为" + aside->path +
                    (aside->put_back.isEmpty() ? "。" : "。其中调整过的以下模板已恢复为内置的格式。"),
                listing(with_form_names(aside->put_back)));
}

} // namespace

QString library_path() {
    return work_file("hopl_td.pbl");
}

void seed_library() {
    if (!QFile::exists(library_path()))
        change_library([](LibraryContents&) {});
}

std::optional<Definition> library_entry(const QString& path, const QString& entry) {
    ReadLibrary& library = library_at(path);
    if (library.contents.unadjusted.contains(entry) && has_definition(entry))
        return on_sheet(definition(entry), library.contents.unadjusted.value(entry).toObject());
    if (const auto found = library.layouts.find(entry); found != library.layouts.end())
        return found->second;
    const QJsonValue text = library.contents.entries.value(entry);
    if (text.isUndefined())
        return {};
    const Refusal too_large(QString("文件%1中的模板%2太大，无法读取。").arg(path, entry));
    if (text.toString().size() > largest_entry)
        throw too_large;
    Definition layout;
    try {
        layout = Definition::parse(text.toString(), largest_entry);
    } catch (const TooLargeWrittenOut&) {
        throw too_large;
    } catch (const Error& error) {
        throw damaged_entry(path, entry, error.text());
    }
    layout.name = entry;
    if (!written_entry(layout))
        throw too_large;
    return library.layouts[entry] = layout;
}

std::optional<Definition> imported_entry(const QString& path, const QString& entry) {
    if (auto imported = library_entry(path, entry))
        return as_read_now(*std::move(imported));
    return {};
}

std::optional<Definition> find_layout(const QString& entry) {
    if (QFile::exists(library_path()) && is_too_large(library_path()))
        tell_passed_over(library_path());
    else if (QFile::exists(library_path()))
        if (auto adjusted = library_entry(library_path(), entry)) {
            if (const auto fault = computation_fault(*adjusted))
                throw damaged_entry(library_path(), entry, *fault);
            return as_read_now(*std::move(adjusted));
        }
    return is_page_layout(entry) ? std::optional(definition(entry)) : std::nullopt;
}

Definition layout_of(const QString& entry) {
    if (auto layout = find_layout(entry))
        return *layout;
    throw missing_template(entry);
}

Definition letter_data_of(const QString& entry) {
    if (auto layout = find_layout(entry))
        return *layout;
    if (has_definition(entry))
        if (const Definition& data = definition(entry); data.arguments.size() == 1 && data.update.isEmpty())
            return data;
    throw missing_template(entry);
}

void save_layout(const Definition& layout) {
    save_layouts({layout});
}

void save_layouts(const std::vector<Definition>& layouts) {
    for (const Definition& layout : layouts)
        if (layout.name.isEmpty())
            throw Refusal("打印模板没有名称，不能保存！");
    for (const Definition& layout : layouts)
        if (const auto fault = is_built_in(layout) ? std::nullopt : computation_fault(layout))
            throw LibraryFull(QString("打印模板%1有误，无法保存：%2").arg(layout.name, *fault));
    change_library([&](LibraryContents& library) {
        for (const Definition& layout : layouts)
            put(library, layout);
    });
}

void save_designed(const std::vector<Definition>& layouts) {
    try {
        save_layouts(layouts);
    } catch (const LibraryFull&) {
        throw;
    } catch (const Error& error) {
        throw Refusal(
            QString("保存位置失败,请检查文件\r\n%1\r\n是否具有只读属性，若有,改成存档文件").arg(library_path()),
            error.reason());
    }
}

QString print_copy_name(const QString& design) {
    return design + print_copy_suffix;
}

QString built_in_layout_of(const QString& entry) {
    if (is_page_layout(entry))
        return entry;
    if (const QString design = entry.chopped(std::min(entry.size(), print_copy_suffix.size()));
        print_copy_name(design) == entry && is_page_layout(design))
        return design;
    return {};
}

Definition print_copy_of(const Definition& design, const QString& entry) {
    Definition copy = design;
    copy.name = entry;
    copy.overprint = true;
    return copy;
}

Definition FormTemplate::on_its_paper(Definition layout) const {
    layout.paper = with_page(layout.paper, stored_page(code, PrintKind::form));
    return layout;
}

bool FormTemplate::copy_adjusted_apart() const {
    // A copy that is built in holds nothing of the office's; a library that cannot be read is told by the save.
    const QString path = library_path();
    if (!QFile::exists(path) || is_too_large(path))
        return false;
    try {
        const auto copy = library_entry(path, copy_entry());
        const auto design = find_layout(whole_entry);
        if (!copy || !design || is_built_in(*copy))
            return false;
        const Definition made = on_its_paper(print_copy_of(*design, copy_entry())), kept = on_its_paper(*copy);
        return std::tie(kept.paper, kept.bands, kept.objects) != std::tie(made.paper, made.bands, made.objects);
    } catch (const Refusal&) {
        return false;
    }
}

std::optional<FormTemplate> find_template(const QString& code) {
    const auto rows =
        sqlca.rows("select fds_tdmc, fds_sjck, fds_tdck, fdb_dyfs from tb_gy_tdmc where fds_tdbm = ?"_sql(code));
    if (rows.empty())
        return {};
    const auto& row = rows.front();
    return FormTemplate{.code = code,
                        .name = row["fds_tdmc"].text(),
                        .whole_entry = row["fds_sjck"].text(),
                        .overprint_entry = row["fds_tdck"].text(),
                        .on_preprinted_paper = !row["fdb_dyfs"].is_null() && row["fdb_dyfs"].integer() == 0};
}

FormTemplate form_template(const QString& code) {
    if (auto form = find_template(code))
        return *form;
    throw missing_template(code);
}

QString f_getdatawindow(const QString& code, const QString& purpose) {
    if (purpose != "显示" && purpose != "打印")
        return {};
    const auto pages = sqlca.rows(R"(
        select form.fdb_dylx, sheet.fds_xsck, sheet.fds_sjck
        from tb_gy_tdmc form join tb_gy_tdyz sheet on sheet.fds_yzmc = form.fds_yzmc
        where form.fds_tdbm = ? and sheet.fds_ys = '第一页')"_sql(code));
    if (pages.empty())
        return {};
    const bool overprinted = purpose == "打印" && pages[0]["fdb_dylx"].integer() == 1;
    return pages[0][overprinted ? "fds_sjck" : "fds_xsck"].text();
}
