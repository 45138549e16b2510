#include "system/templates/library.h"

#include "platform/core/error.h"
#include "platform/files/file.h"
#include "platform/runtime/workpath.h"
#include "system/printing/page_setup.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

// The file is JSON: {"format": "form templates 1", "entries": {name: the definition's text}}.

namespace {

const QString format = "form templates 1";
constexpr qint64 largest_library = 32 * 1024 * 1024;
constexpr int lock_patience_ms = 3000;

QJsonObject read_entries(const QString& path) {
    const QJsonObject file = QJsonDocument::fromJson(read_file(path, largest_library)).object();
    if (file["format"].toString() != format || !file["entries"].isObject())
        throw Refusal(QString("文件%1已损坏，或者不是套打模板库！").arg(path));
    return file["entries"].toObject();
}

QJsonObject built_in_entries() {
    QJsonObject entries;
    for (const QString& name : definition_names())
        if (definition(name).style == Style::page)
            entries[name] = definition(name).text();
    return entries;
}

// Desks may share the working directory, and each writes the whole file.
void change_library(const std::function<void(QJsonObject& entries)>& change) {
    const QString path = library_path();
    QLockFile lock(path + ".lock");
    if (!lock.tryLock(lock_patience_ms))
        throw Refusal(QString("无法写入文件%1！").arg(path));
    QJsonObject entries = QFile::exists(path) ? read_entries(path) : built_in_entries();
    change(entries);
    write_atomically(path, QJsonDocument(QJsonObject{{"format", format}, {"entries", entries}}).toJson());
}

} // namespace

QString library_path() {
    return work_file("hopl_td.pbl");
}

void seed_library() {
    if (!QFile::exists(library_path()))
        change_library([](QJsonObject&) {});
}

std::optional<Definition> library_entry(const QString& path, const QString& entry) {
    const QJsonValue text = read_entries(path).value(entry);
    if (text.isUndefined())
        return {};
    try {
        Definition layout = Definition::parse(text.toString());
        layout.name = entry;
        return layout;
    } catch (const Error& error) {
        throw Refusal(QString("文件%1中的模板%2已损坏：%3").arg(path, entry, error.text()));
    }
}

std::optional<Definition> find_layout(const QString& entry) {
    if (QFile::exists(library_path()))
        if (auto adjusted = library_entry(library_path(), entry))
            return adjusted;
    return has_definition(entry) ? std::optional(definition(entry)) : std::nullopt;
}

Definition layout_of(const QString& entry) {
    if (auto layout = find_layout(entry))
        return *layout;
    throw Refusal(QString("打印模板%1不存在，请检查！").arg(entry));
}

void save_layout(const Definition& layout) {
    if (layout.name.isEmpty())
        throw Refusal("打印模板没有名称，不能保存！");
    change_library([&](QJsonObject& entries) { entries[layout.name] = layout.text(); });
}

Definition FormTemplate::on_its_paper(Definition layout) const {
    layout.paper = with_page(layout.paper, stored_page(code, print_kind::form));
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
