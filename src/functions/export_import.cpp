#include "functions/export_import.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/progress.h"
#include "platform/runtime/window.h"
#include "platform/views/transfer.h"

#include <QDir>
#include <QFileInfo>

namespace {

void export_workbook(const DataStore& store, const QString& path, bool with_header) {
    // A workbook of many rows takes a second or more, and nothing is painted meanwhile: the notice stands in the window
    // at work, which is painted at once, where a window of its own comes on the screen only once the window system has
    // answered, after the writing.
    Progress writing("正在生成Excel文件,请稍候.....");
    writing.show_now();

    FileTable table = shown_table(store);
    if (!with_header) {
        table.title.clear();
        table.header.clear();
    }
    write_workbook(path, table);
}

} // namespace

void check_headings(const Values& found, const QStringList& expected) {
    for (qsizetype column = 0; column < std::min<qsizetype>(found.size(), expected.size()); ++column)
        if (const QString heading = found[column].text().trimmed(); heading != expected[column].trimmed())
            throw Refusal("文件中的列与导出时不一致，不能导入！",
                          QString("第 %1 列应为“%2”，文件中是“%3”。")
                              .arg(QString::number(column + 1), expected[column].trimmed(), excerpt(heading)));
}

QString choose_file_to_export(const QString& title, const QString& filter) {
    const QString chosen = choose_file_to_save(title, filter);
    if (!names_workbook(chosen) || QFileInfo(chosen).suffix().compare("xls", Qt::CaseInsensitive) == 0)
        return chosen;
    const QString path = chosen.chopped(QFileInfo(chosen).suffix().size()) + "xls";
    if (QFileInfo::exists(path) &&
        !confirm(QString("文件 %1 已经存在，要替换它吗？").arg(QDir::toNativeSeparators(path)), Answer::no))
        return {};
    return path;
}

QString choose_file_to_import() {
    return choose_file_to_open("选择文件", "Excel 文件 (*.xls *.xlsx);;Text 文件 (*.TXT)");
}

bool f_export(const DataStore& as_dw, int as_printheader) {
    const QString path = choose_file_to_export("选择文件类型", "Excel Files (*.xls);;Text Files (*.TXT)");
    if (path.isEmpty())
        return false;
    const bool workbook = names_workbook(path);
    try {
        if (workbook)
            export_workbook(as_dw, path, as_printheader != 0);
        else
            write_tab_text(path, shown_table(as_dw, false));
    } catch (const Refusal& refusal) {
        warning("文件导出失败！", refusal.text());
        return false;
    }
    if (workbook)
        open_document(path);
    else
        message("文件导出完毕！");
    return true;
}

int f_import(DataStore& dw, const QStringList& headings, std::vector<int>* lines, ImportProgress* progress) {
    const QString path = choose_file_to_import();
    if (path.isEmpty())
        return 0;
    ImportProgress own;
    ImportProgress& shown = progress ? *progress : own;
    shown.begin(progress != nullptr);
    try {
        const ImportedFile file = read_imported_file(path, shown);
        check_headings(file.heading, headings);
        return import_rows(dw, file.rows, file.first_line, lines,
                           [&](qsizetype checked) { shown.checked(checked, std::ssize(file.rows)); });
    } catch (Refusal& refusal) {
        shown.hide();
        name_the_file(refusal, path);
        warning(refusal.text(), refusal.detail);
        return -1;
    }
}

ImportedFile read_imported_file(const QString& path, ImportProgress& progress) {
    ImportedFile file;
    try {
        if (!names_workbook(path)) {
            file.rows = read_tab_text(path, [&](const Reading& reading) { progress.read(reading); });
        } else {
            // Of a workbook's rows, the first is its heading.
            file.rows = read_workbook(path, [&](Reading reading) {
                reading.rows -= reading.rows > 0;
                progress.read(reading);
            });
            file.first_line = 2;
            if (!file.rows.empty()) {
                file.heading = std::move(file.rows.front());
                file.rows.erase(file.rows.begin());
            }
        }
        // Told as such, since an import that adds nothing is otherwise taken for one whose dialog was cancelled.
        require(!std::ranges::all_of(file.rows,
                                     [](const Values& row) { return std::ranges::all_of(row, &Value::is_blank); }),
                "文件中没有数据可导入！");
    } catch (Refusal& refusal) {
        name_the_file(refusal, path);
        throw;
    }
    return file;
}

void name_the_file(Refusal& refusal, const QString& path) {
    if (const QString file = QDir::toNativeSeparators(path);
        !refusal.text().contains(file) && !refusal.detail.contains(file))
        refusal.detail += (refusal.detail.isEmpty() ? "" : "\n") + QString("文件：%1").arg(file);
}

namespace {

// The shares of the bar, in proportion to what each part takes of 房产资料's import of 100,000 rooms: reading the file
// a twentieth, checking its cells a quarter, and entering its rooms the rest.
constexpr int reading_share = 5, checking_share = 25, entering_share = 70;

} // namespace

void ImportProgress::begin(bool entered) {
    begun_ = true;
    const int whole = reading_share + checking_share + (entered ? entering_share : 0);
    checking_ = steps * reading_share / whole;
    entering_ = steps * (reading_share + checking_share) / whole;
    show();
}

void ImportProgress::show() {
    paint_windows_now();
    progress_.emplace("正在导入……", steps);
    if (shown_)
        progress_->reach(reached_, "%p%");
}

void ImportProgress::read(const Reading& reading) {
    reach(0, checking_, reading.read, reading.of, reading.rows);
}

void ImportProgress::checked(qsizetype rows, qsizetype of) {
    reach(checking_, entering_ - checking_, rows, of, of);
}

void ImportProgress::enter(qsizetype rows) {
    entered_ = 0;
    to_enter_ = rows;
    reach(entering_, steps - entering_, 0, rows, rows);
}

void ImportProgress::step(qsizetype rows) {
    reach(entering_, steps - entering_, entered_ += rows, to_enter_, to_enter_);
}

void ImportProgress::reach(int first, int share, qint64 done, qint64 of, qsizetype rows) {
    if (!begun_)
        return;
    if (!progress_)
        show();
    const int to = std::max(reached_, first + int(of > 0 ? share * std::min(done, of) / of : 0));
    if (!shown_ && rows > shown_at_once) {
        shown_ = true;
        reached_ = to;
        return progress_->reach(reached_, "%p%");
    }
    if (to > reached_)
        progress_->step(to - std::exchange(reached_, to));
}
