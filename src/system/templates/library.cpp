#include "system/templates/library.h"

#include "platform/core/error.h"
#include "platform/files/file.h"
#include "platform/runtime/workpath.h"
#include "system/printing/page_setup.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

// The file is JSON: {"format": "form templates 1", "entries": {name: the definition's text}, "unadjusted": {name:
// sheet}}. An unadjusted entry was the built-in layout when it was written, and is read as whatever that is now. Its
// sheet is empty, or the size and orientation that were chosen for it. An adjusted entry is used with what its built-in
// layout reads now (see as_read_now).

namespace {

const QString format = "form templates 1";
constexpr qint64 largest_library = 32 * 1024 * 1024;
constexpr int lock_patience_ms = 3000;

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

void put(LibraryContents& library, const Definition& layout) {
    library.entries[layout.name] = layout.text();
    if (!is_built_in(layout))
        return library.unadjusted.remove(layout.name);
    const QJsonObject sheet = sheet_of(layout.paper);
    library.unadjusted[layout.name] = sheet == sheet_of(definition(layout.name).paper) ? QJsonObject() : sheet;
}

// An office adjusts how a form looks, the values that its columns start with, and may add fields computed from what it
// reads; what the form reads, and how its rows are narrowed, is the program's, and so are the lists that show its
// codes: a field that an entry adds shows what it computes, without a list. A release may read a form from other
// tables, and name the column of its keys after them, so an entry adjusted under an earlier release takes the rest
// from today's built-in layout. The file is left as it is: desks may keep libraries of their own, which an
// upgrade of the database never reaches. An entry that no built-in layout stands behind is refused.
Definition as_read_now(Definition layout) {
    const QString built_in = built_in_layout_of(layout.name);
    if (built_in.isEmpty())
        throw Refusal(QString("打印模板%1不存在，请检查！").arg(layout.name));
    const Definition& now = definition(built_in);
    std::vector<ColumnDef> columns = now.columns;
    for (ColumnDef& column : columns)
        if (const ColumnDef* adjusted = layout.column(column.name); adjusted && column.compute.isEmpty())
            column.initial = adjusted->initial;
    for (ColumnDef added : layout.columns) {
        if (added.compute.isEmpty() || now.column(added.name))
            continue;
        added.list.clear();
        added.list_code.clear();
        added.list_display.clear();
        added.list_where.clear();
        columns.push_back(std::move(added));
    }
    layout.select = now.select;
    layout.where = now.where;
    layout.order = now.order;
    layout.source = now.source;
    layout.rows = now.rows;
    layout.value_order = now.value_order;
    layout.arguments = now.arguments;
    layout.keys = now.keys;
    layout.update = now.update;
    layout.key = now.key;
    layout.sort = now.sort;
    layout.filter = now.filter;
    layout.columns = std::move(columns);
    return layout;
}

LibraryContents read_library(const QString& path) {
    const QJsonObject file = QJsonDocument::fromJson(read_file(path, largest_library)).object();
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

// Desks may share the working directory, and each writes the whole file.
void change_library(const std::function<void(LibraryContents&)>& change) {
    const QString path = library_path();
    QLockFile lock(path + ".lock");
    if (!lock.tryLock(lock_patience_ms))
        throw Refusal(QString("无法写入文件%1！").arg(path));
    LibraryContents library = QFile::exists(path) ? read_library(path) : built_in_library();
    change(library);
    const QJsonObject file{{"format", format}, {"entries", library.entries}, {"unadjusted", library.unadjusted}};
    last_read() = {};
    write_atomically(path, QJsonDocument(file).toJson());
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
    try {
        Definition layout = Definition::parse(text.toString());
        layout.name = entry;
        return library.layouts[entry] = layout;
    } catch (const Error& error) {
        throw Refusal(QString("文件%1中的模板%2已损坏：%3").arg(path, entry, error.text()));
    }
}

std::optional<Definition> imported_entry(const QString& path, const QString& entry) {
    if (auto imported = library_entry(path, entry))
        return as_read_now(*std::move(imported));
    return {};
}

std::optional<Definition> find_layout(const QString& entry) {
    if (QFile::exists(library_path()))
        if (auto adjusted = library_entry(library_path(), entry))
            return as_read_now(*std::move(adjusted));
    return has_definition(entry) ? std::optional(definition(entry)) : std::nullopt;
}

Definition layout_of(const QString& entry) {
    if (auto layout = find_layout(entry))
        return *layout;
    throw Refusal(QString("打印模板%1不存在，请检查！").arg(entry));
}

void save_layout(const Definition& layout) {
    save_layouts({layout});
}

void save_layouts(const std::vector<Definition>& layouts) {
    for (const Definition& layout : layouts)
        if (layout.name.isEmpty())
            throw Refusal("打印模板没有名称，不能保存！");
    change_library([&](LibraryContents& library) {
        for (const Definition& layout : layouts)
            put(library, layout);
    });
}

QString print_copy_name(const QString& design) {
    return design + "_td";
}

QString built_in_layout_of(const QString& entry) {
    if (has_definition(entry))
        return entry;
    if (const QString design = entry.chopped(std::min<qsizetype>(entry.size(), 3));
        print_copy_name(design) == entry && has_definition(design))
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
    throw Refusal(QString("打印模板%1不存在，请检查！").arg(code));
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
