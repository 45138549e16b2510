#include "platform/runtime/messages.h"

#include "platform/core/error.h"
#include "platform/db/database.h"
#include "platform/files/file.h"
#include "platform/runtime/printers.h"
#include "platform/runtime/qt_texts.h"
#include "platform/runtime/window.h"
#include "platform/runtime/workpath.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <cmath>

namespace {

std::function<void(const QString&)> status_display;
int shown_boxes = 0;

QWidget* asking_window() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activeWindow();
}

// `text` with each path in a line of it wider than `width` (a word that holds a folder's separator) made to break after
// its separators and not at the hyphens of its names: a line ending in "keys8-" read as a name cut short.
QString paths_break_at_separators(const QString& text, const QFontMetrics& metrics, int width) {
    static const QRegularExpression words(R"(\S+)");
    QStringList lines = text.split('\n');
    for (QString& line : lines) {
        if (metrics.horizontalAdvance(line) <= width)
            continue;
        QString breakable;
        qsizetype done = 0;
        for (const QRegularExpressionMatch& word : words.globalMatch(line)) {
            if (!word.captured().contains('/') && !word.captured().contains('\\'))
                continue;
            breakable += line.sliced(done, word.capturedStart() - done);
            for (const QChar letter : word.captured()) {
                breakable += letter;
                if (letter == '/' || letter == '\\')
                    breakable += QChar(0x200B); // a place to break
                else if (letter == '-')
                    breakable += QChar(0x2060); // none
            }
            done = word.capturedEnd();
        }
        line = breakable + line.sliced(done);
    }
    return lines.join('\n');
}

// `text` with a zero-width space after each letter of a run between two places where a line may break that is wider
// than `width`, and the paths of its lines that are wider broken at their separators.
QString breakable_runs(const QString& given, const QFontMetrics& metrics, int width) {
    const QString text = paths_break_at_separators(given, metrics, width);
    QString breakable;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    for (qsizetype from = 0, to = 0; from < text.size(); from = to) {
        to = lines.toNextBoundary();
        if (to < 0)
            to = text.size();
        const QString run = text.sliced(from, to - from);
        if (metrics.horizontalAdvance(run) <= width) {
            breakable += run;
            continue;
        }
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, run);
        for (qsizetype at = 0, next = 0; at < run.size(); at = next) {
            next = letters.toNextBoundary();
            if (next < 0)
                next = run.size();
            breakable += run.sliced(at, next - at) + QChar(0x200B);
        }
    }
    return breakable;
}

// A box that is wide enough for its title, and for a sentence of its text or detail that is not too long to be read on
// one line, so that no word of it is broken in two; in the middle of the window that asks.
class Box final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    // Esc and the close box answer none of its buttons; else Qt takes its No for them.
    bool escape_answers_nothing = false;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (escape_answers_nothing && event->matches(QKeySequence::Cancel))
            return reject();
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override {
        if (escape_answers_nothing)
            return QDialog::closeEvent(event);
        QMessageBox::closeEvent(event);
    }

private:
    int widest_line() const { return 36 * fontMetrics().horizontalAdvance(u'字'); }

    // A line's width in whole pixels rounded up: the one rounded to the nearest (210 for 210.25) broke it after its
    // last hyphen or space.
    int width_wanted() const {
        const QFontMetricsF metrics(font());
        qreal widest = 16 * metrics.horizontalAdvance(u'字');
        for (const QString& line : (text() + '\n' + informativeText()).split('\n'))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        return std::min(int(std::ceil(widest)), widest_line());
    }

    // A run that Qt would not break, as a long path or file name, is shown with a place to break after each of its
    // letters where it is wider than a line: taken whole, it ran off the screen and was cut there. The box's own label
    // keeps the text as told, which is what Ctrl+C copies.
    void let_long_runs_break(QGridLayout& grid) {
        for (const char* name : {"qt_msgbox_label", "qt_msgbox_informativelabel"}) {
            QLabel* told = findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
            if (!told || told->isHidden())
                continue;
            const QString breakable = breakable_runs(told->text(), told->fontMetrics(), widest_line());
            if (breakable == told->text())
                continue;
            int row = 0, column = 0, rows = 0, columns = 0;
            grid.getItemPosition(grid.indexOf(told), &row, &column, &rows, &columns);
            auto* shown = new QLabel(breakable);
            shown->setTextFormat(Qt::PlainText);
            shown->setWordWrap(true);
            shown->setAlignment(told->alignment());
            shown->setContentsMargins(told->contentsMargins());
            shown->setTextInteractionFlags(told->textInteractionFlags());
            told->hide();
            grid.addWidget(shown, row, column, rows, columns);
        }
    }

    // Only now are its contents laid out for good.
    void showEvent(QShowEvent* event) override {
        if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
            let_long_runs_break(*grid);
            grid->setColumnMinimumWidth(grid->columnCount() - 1, width_wanted());
        }
        QMessageBox::showEvent(event);
        const QRect around = parentWidget() ? parentWidget()->frameGeometry() : screen()->availableGeometry();
        move(around.center() - rect().center());
    }
};

// `words` are those of Yes and No, where Qt's own would not do.
Answer show_box(QMessageBox::Icon icon, const QString& title, const QString& text, const QString& detail,
                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preset,
                bool escape_answers_nothing = false, const std::pair<QString, QString>& words = {}) {
    require_no_transaction(text);
    // On the heap: the window that asks may be closed, and take its children with it, while the box is up.
    QPointer box = new Box(icon, title, text, buttons, asking_window());
    box->escape_answers_nothing = escape_answers_nothing;
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(detail);
    box->setDefaultButton(preset);
    for (const auto& [button, word] :
         {std::pair(QMessageBox::Yes, words.first), std::pair(QMessageBox::No, words.second)})
        if (!word.isEmpty() && box->button(button))
            box->button(button)->setText(word);
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    ++shown_boxes;
    const int pressed = box->exec();
    QApplication::restoreOverrideCursor();
    const QPointer asker = box ? box->parentWidget() : nullptr;
    delete box;
    // Not every desktop hands the keyboard back by itself.
    if (asker && asker->isVisible())
        asker->activateWindow();
    return pressed == QMessageBox::Yes ? Answer::yes : pressed == QMessageBox::No ? Answer::no : Answer::cancel;
}

// The first extension that the filter names: "xls" of "Excel 文件 (*.xls);;Text 文件 (*.txt)".
QString first_suffix(const QString& filter) {
    return QRegularExpression(R"(\*\.(\w+))").match(filter).captured(1).toLower();
}

// A file to be saved is offered the name that the window in front gives its files; else the program's, and the day.
// A name made of what was typed, such as a receipt's number, leads to no other folder.
QString offered_name(const QString& filter) {
    QString name = offered_file_name();
    if (name.isEmpty())
        name = sappname + '_' + QDate::currentDate().toString(Qt::ISODate);
    name = safe_file_name(name);
    const QString suffix = first_suffix(filter);
    return suffix.isEmpty() ? name : name + '.' + suffix;
}

// Qt's own dialog, which reads a name with a double quotation mark in it as several names ("a" "b") and takes the part
// between two of them for the file, relative to the working directory: 报"表.db would be 表.db there. No system that
// an office's desks run takes the mark in a file's name, so a name with one is refused, and the dialog stays open.
class FileDialog final : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        if (const auto* typed = findChild<QLineEdit*>("fileNameEdit"); typed && typed->text().contains(u'"')) {
            warning("文件名中不能有双引号（\"），请重新输入。");
            return;
        }
        QFileDialog::accept();
    }
};

QString choose(QFileDialog::AcceptMode accept, QFileDialog::FileMode mode, const QString& title, const QString& filter,
               QString start) {
    require_no_transaction(title);
    if (start.isEmpty()) {
        // A folder that has gone since is not offered.
        const QString folder = QFileInfo(outside.last_folder).isDir() ? outside.last_folder : work_file({});
        start = accept == QFileDialog::AcceptSave ? QDir(folder).filePath(offered_name(filter)) : folder;
    }
    const QString chosen = [&] {
        if (outside.choose_file)
            return outside.choose_file(start);
        FileDialog dialog(asking_window(), title, start, filter);
        // Qt's own, which speaks Chinese whatever the desktop speaks.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setProxyModel(chinese_file_details(&dialog));
        dialog.setAcceptMode(accept);
        dialog.setFileMode(mode);
        const auto follow = [&dialog](const QString& filter) { dialog.setDefaultSuffix(first_suffix(filter)); };
        follow(filter);
        QObject::connect(&dialog, &QFileDialog::filterSelected, follow);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }();
    if (!chosen.isEmpty())
        outside.last_folder = mode == QFileDialog::Directory ? chosen : QFileInfo(chosen).absolutePath();
    return chosen;
}

// It lives as long as the application, which Qt requires of it.
QPrinter* new_printer() {
    auto* made = new QPrinter(QPrinter::HighResolution);
    QObject::connect(qApp, &QObject::destroyed, [made] { delete made; });
    return made;
}

// Made once there is a printer to choose.
QPrinter* chosen = nullptr;

QPrinter& chosen_printer() {
    if (!chosen)
        chosen = new_printer();
    return *chosen;
}

} // namespace

int boxes_shown() {
    return shown_boxes;
}

void require_no_transaction(const QString& what) {
    if (sqlca.in_transaction())
        throw Error("a dialog was opened inside a transaction: " + what);
}

void message(const QString& text, const QString& title) {
    show_box(QMessageBox::Information, title, text, {}, QMessageBox::Ok, QMessageBox::Ok);
}

void inform(const QString& text, const QString& detail, const QString& title) {
    show_box(QMessageBox::Information, title, text, detail, QMessageBox::Ok, QMessageBox::Ok);
}

void warning(const QString& text, const QString& detail, const QString& title) {
    show_box(QMessageBox::Warning, title, text, detail, QMessageBox::Ok, QMessageBox::Ok);
}

QString listing(const QStringList& items) {
    constexpr qsizetype shown = 10;
    QString text = items.mid(0, shown).join(u'\n');
    if (items.size() > shown)
        text += QString("\n……另有 %1 条未列出。").arg(items.size() - shown);
    return text;
}

void warn_of_each(const QStringList& items, const QString& detail, const QString& title) {
    if (!items.isEmpty())
        warning(listing(items), detail, title);
}

void tell(const Refusal& refusal, const QString& title) {
    if (refusal.text().isEmpty())
        return;
    show_box(refusal.notice ? QMessageBox::Information : QMessageBox::Warning,
             refusal.title.isEmpty() ? title : refusal.title, refusal.text(), refusal.detail, QMessageBox::Ok,
             QMessageBox::Ok);
}

bool confirm(const QString& question, Answer preset, const QString& title) {
    return show_box(QMessageBox::Question, title, question, {}, QMessageBox::Yes | QMessageBox::No,
                    preset == Answer::yes ? QMessageBox::Yes : QMessageBox::No) == Answer::yes;
}

Answer ask(const QString& question, const QString& title) {
    return show_box(QMessageBox::Question, title, question, {},
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
}

bool try_again(const Refusal& refusal, const QString& leave) {
    return show_box(QMessageBox::Warning, refusal.title.isEmpty() ? gs_ts : refusal.title, refusal.text(),
                    refusal.detail, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, false,
                    {"重试", leave}) == Answer::yes;
}

Answer ask_yes_no(const QString& question, Answer preset, const QString& title) {
    return show_box(QMessageBox::Question, title, question, {}, QMessageBox::Yes | QMessageBox::No,
                    preset == Answer::yes ? QMessageBox::Yes : QMessageBox::No, true);
}

QString choose_file_to_open(const QString& title, const QString& filter, const QString& start) {
    return choose(QFileDialog::AcceptOpen, QFileDialog::ExistingFile, title, filter, start);
}

QString choose_file_to_save(const QString& title, const QString& filter, const QString& start) {
    return choose(QFileDialog::AcceptSave, QFileDialog::AnyFile, title, filter, start);
}

QString choose_directory(const QString& title, const QString& start) {
    return choose(QFileDialog::AcceptOpen, QFileDialog::Directory, title, {}, start);
}

// Where no program takes the file, the operator is told where it is; Qt's own warning of that in English, from the
// desktop's services or from a platform that has none, is left out of the log, and whatever else it says meanwhile goes
// on as before.
QtMessageHandler logging_before_handing = nullptr;

bool hand_to_desktop(const QString& path) {
    if (outside.open_document)
        return outside.open_document(path);
    logging_before_handing =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& place, const QString& text) {
            const bool no_program =
                type == QtWarningMsg && (text.startsWith("Unable to detect a launcher for") ||
                                         text.contains("does not support QPlatformServices::openDocument"));
            if (!no_program && logging_before_handing)
                logging_before_handing(type, place, text);
        });
    const auto restore = qScopeGuard([] { qInstallMessageHandler(logging_before_handing); });
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void open_document(const QString& path) {
    if (!hand_to_desktop(path))
        tell_where_saved(path);
}

void tell_where_saved(const QString& path) {
    message("文件已保存为：\n" + QDir::toNativeSeparators(path));
}

bool Handover::hand(const QString& name, const QByteArray& bytes) {
    if (folder_.isEmpty()) {
        // A file of the temporary folder goes when the program ends: only the desktop's program may have it.
        if (hand_to_desktop(write_temporary(name, bytes)))
            return true;
        folder_ = choose_directory(title_);
        if (folder_.isEmpty())
            return false;
    }
    // What the folder holds already is the office's own, and is never written over.
    const QFileInfo file(safe_file_name(name));
    QString path = QDir(folder_).filePath(file.fileName());
    for (int number = 2; QFileInfo::exists(path); ++number)
        path = QDir(folder_).filePath(QString("%1(%2).%3").arg(file.completeBaseName()).arg(number).arg(file.suffix()));
    write_atomically(path, bytes);
    ++kept_;
    return true;
}

void Handover::finish() const {
    if (kept_ > 0)
        message(QString("共%1份文件已保存到文件夹：\n%2").arg(kept_).arg(QDir::toNativeSeparators(folder_)));
}

QPrinter* printer() {
    QString title = "没有打印机，打印到文件";
    if (!outside.print_file) {
        const Printers& known = printers();
        if (!known.names.isEmpty())
            return &chosen_printer();
        if (known.silent) {
            tell(silent_print_system(known.server));
            title = "打印服务没有应答，打印到文件";
        }
    }
    const QString file = outside.print_file ? outside.print_file() : choose_file_to_save(title, "PDF 文件 (*.pdf)");
    if (file.isEmpty())
        return nullptr;
    // The file is for this once: it must not become the desk's printer, and be written over by the next print.
    static QPrinter* const stand_in = [] {
        const PrintSystemAside aside;
        return new_printer();
    }();
    stand_in->setOutputFormat(QPrinter::PdfFormat);
    stand_in->setOutputFileName(file);
    return stand_in;
}

QString printer_name() {
    if (outside.print_file)
        return "PDF";
    if (!chosen && printers().names.isEmpty())
        return {};
    const QPrinter& shown = chosen_printer();
    return shown.outputFormat() == QPrinter::NativeFormat ? shown.printerName() : shown.outputFileName();
}

bool set_up_printer() {
    require_no_transaction("printer set-up");
    if (outside.print_file)
        return true;
    // Qt's dialog asks the print system again, and waits a minute for each answer.
    if (const Printers& known = printers(); known.silent) {
        tell(silent_print_system(known.server));
        return false;
    }
    // What Qt's dialog offers as the file to print to, where it is asked to.
    chosen_printer().setDocName(offered_name({}));
    return QPrintDialog(&chosen_printer(), asking_window()).exec() == QDialog::Accepted;
}

void set_status(const QString& text) {
    if (status_display)
        status_display(text);
}

void on_status(std::function<void(const QString&)> display) {
    status_display = std::move(display);
}
