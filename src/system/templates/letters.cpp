#include "system/templates/letters.h"

#include "platform/files/document.h"
#include "platform/files/file.h"
#include "platform/runtime/help.h"
#include "platform/runtime/printers.h"
#include "platform/runtime/workpath.h"
#include "platform/views/print/pdf_file.h"
#include "platform/views/print/print.h"
#include "platform/views/print/spool.h"
#include "system/templates/library.h"

#include <QDirIterator>
#include <QLabel>

namespace {

// A stored document is no larger than the most that one may unpack to.
[[maybe_unused]] const bool bounded = [] {
    Database::bound_stored("tb_gy_tdmc", "fdi_bzmb", largest_document);
    return true;
}();

const QString letter_of_intent = "001";
constexpr int most_copies = 999;

// A project's own copy of a letter, or a subscription item's: a row of tb_gy_tdyz.
struct OwnLetter {
    QString form, owner, name, entry;
    bool recorded = false;

    QString key() const { return form + owner; }
    QString path() const { return work_file("打印模板/" + safe_file_name(name + ".docx")); }
};

OwnLetter own_letter(const QString& form, const QString& code) {
    const bool of_item = form == letter_of_intent;
    OwnLetter letter{.form = form, .owner = of_item ? code : code + "01"};
    const auto known = sqlca.row("select fds_mbmc, fds_sjck from tb_gy_tdyz where fds_bm = ?"_sql(letter.key()));
    if (known && !(*known)["fds_mbmc"].is_blank())
        return {form, letter.owner, (*known)["fds_mbmc"].text(), (*known)["fds_sjck"].text(), true};

    letter.entry = form_template(form).whole_entry;
    const auto owner = sqlca.row(of_item ? "select fds_rgxmmc from tb_xs_rgxmb where fds_rgxmbm = ?"_sql(code)
                                         : "select fds_xmmc from tb_zl_xmb where fds_xmbm = ?"_sql(code));
    require(owner.has_value(), "数据不存在，请检查！");
    const QString title = sqlca.value("select fds_mbmc from tb_gy_tdmc where fds_tdbm = ?"_sql(form)).text();
    // The key keeps apart projects whose names give the same file name.
    letter.name = safe_file_name((*owner)[0].text().trimmed() + title + "_" + letter.key());
    return letter;
}

QByteArray standard_document(const QString& form) {
    const auto stored = sqlca.stored("tb_gy_tdmc", "fdi_bzmb", "fds_tdbm = ?"_sql(form));
    if (stored && stored->too_large)
        throw Refusal("生成模板失败!", QString("打印模板%1的标准文档有 %2 MB，超过了文档所能有的 %3 MB。")
                                           .arg(form)
                                           .arg(stored->size / 1024 / 1024)
                                           .arg(largest_document / 1024 / 1024));
    if (stored && !stored->bytes.isEmpty())
        return stored->bytes;
    for (QDirIterator shipped(":/", {"letter_*.txt"}, QDir::Files, QDirIterator::Subdirectories); shipped.hasNext();)
        if (const QString path = shipped.next(); path.endsWith("/letter_" + form + ".txt"))
            return make_document(QString::fromUtf8(read_file(path)));
    throw Refusal("生成模板失败!", QString("打印模板%1没有标准文档。").arg(form));
}

// A file that is there is the office's own work, and is never written over.
void provide_file(const OwnLetter& letter) {
    if (QFile::exists(letter.path()))
        return;
    QDir().mkpath(QFileInfo(letter.path()).path());
    write_atomically(letter.path(), standard_document(letter.form));
}

void record(const OwnLetter& letter) {
    transact("生成模板失败!", [&] {
        const Sql its_row = "fds_bm = ?"_sql(letter.key());
        const Fields fields{
            {"fds_bm", letter.key()},
            {"fds_tdbm", letter.form},
            {"fds_xmbm", letter.owner},
            {"fds_mbmc", letter.name},
            {"fds_sjck", letter.entry},
            {"fdb_dylx", sqlca.value("select fdb_dylx from tb_gy_tdmc where fds_tdbm = ?"_sql(letter.form))}};
        if (sqlca.update("tb_gy_tdyz", fields, its_row) == 0)
            sqlca.insert("tb_gy_tdyz", fields);
        sqlca.put_bytes("tb_gy_tdyz", "fdi_bzmb", standard_document(letter.form), its_row);
    });
}

// The values of the first row, each as the printed form shows it: a code by its name, an amount by its mask. Without a
// row, each is missing.
Marks marks_of(const DataStore& data) {
    Marks marks;
    const DataRow row = data.row(1);
    for (const ColumnDef& column : data.definition().columns) {
        const bool missing = !row || row[column.name].is_null();
        marks.emplace_back(
            column.name,
            mark_text_as_shown(column.name, missing ? std::nullopt : std::optional(row.shown(column.name))));
    }
    for (const PageObject& object : data.definition().objects)
        if (object.kind == PageObject::Kind::compute && !data.has_column(object.name))
            marks.emplace_back(object.name, mark_text(object.name, row ? data.evaluate(object.content, row) : null));
    return marks;
}

// Without an office suite, a printer or a print system to ask, the operator prints it from his word processor, or from
// the folder where it was kept. False when he wants none of the rest.
bool print_or_hand(Handover& handover, const QString& name, const QByteArray& letter, int copies) {
    if (!outside.open_document && can_spool() && !printers().default_name.isEmpty()) {
        const QString path = write_temporary(name, letter);
        const QByteArray pdf = document_as_pdf(path);
        if (!pdf.isEmpty() && print_pdf(repeated(pdf, copies), QFileInfo(path).fileName()))
            return true;
    }
    return handover.hand(name, letter);
}

} // namespace

w_xs_cyrgs::w_xs_cyrgs(const LetterRequest& request, const QString& title)
    : wroot_sheet({.title = title, .modal = true, .size = {380, 0}}), request_(request) {
    uo_c_basebutton* const print = button("cb_7", "打印(&P)", "020213", [this] { print_letters(); });
    // The exit carries the right to print, and closes whether the operator holds it or not.
    uo_c_basebutton* const exit = button("cb_5", "退出(&E)", "020213", [this] { close(); });
    exit->acts_when_refused = true;
    lay_out(Column{Row{named("st_1", new QLabel("打印份数：")), Grow{copies_box}}, Row{stretch, print, exit}});
}

void w_xs_cyrgs::open() {
    const OwnLetter letter = own_letter(request_.form, request_.project);
    provide_file(letter);
    is_docname = letter.path();
    // The file serves even if its row cannot be stored.
    if (!letter.recorded)
        guarded([&] { record(letter); });
    wf_importdw(letter.entry);
    copies_box->setFocus();
}

void w_xs_cyrgs::ue_help() {
    show_help({"0606"}, "打印份数");
}

bool w_xs_cyrgs::wf_importdw(const QString& entry) {
    try {
        data_.emplace(letter_data_of(entry));
    } catch (const Error& error) {
        // Where the library is there, the cause says what is missing from it, or what is wrong with it.
        if (QFile::exists(library_path()))
            warning("数据导入有误：" + error.text(), error.reason() == error.text() ? QString() : error.reason());
        else
            warning("数据导入有误请检查" + library_path() + "是否存在！", error.reason());
    }
    return data_.has_value();
}

int w_xs_cyrgs::copies() const {
    bool is_number = false;
    const double typed = copies_box->text().toDouble(&is_number);
    if (!is_number || !std::isfinite(typed))
        return 1;
    require(typed <= most_copies, QString("打印份数不能超过%1份！").arg(most_copies));
    return static_cast<int>(std::max(0.0, typed));
}

void w_xs_cyrgs::print_letters() {
    const int count = copies();
    const QByteArray unfilled = read_file(is_docname, largest_document);
    // The marks of all are read first, so that a missing record does not stop a batch halfway; then each letter is
    // filled and written in turn, so that a batch takes no more than one letter does.
    const QStringList keys = records();
    std::vector<Marks> letters;
    for (const QString& key : keys) {
        require(data_ && (data_->retrieve({key}) > 0 || missing() == Missing::crossed), "数据不存在，请检查！");
        letters.push_back(marks_of(*data_));
    }
    if (count == 0)
        return;
    // Each named after its template and its record, so that letters kept in one folder stand apart.
    const QFileInfo form(is_docname);
    Handover handover("没有打印机，保存到文件夹");
    for (qsizetype place = 0; place < std::ssize(letters); ++place) {
        QByteArray letter;
        try {
            letter = fill_document(unfilled, letters[place]);
        } catch (const Refusal& refused) {
            throw Refusal(QString("无法使用打印模板 %1。").arg(QDir::toNativeSeparators(is_docname)), refused.text());
        }
        const QString name = form.completeBaseName() + "_" + keys[place] + "." + form.suffix();
        if (!print_or_hand(handover, name, letter, count))
            return;
    }
    handover.finish();
}

REGISTER_WINDOW(w_xs_cyrgs);
