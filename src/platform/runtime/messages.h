#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QPrinter;
class Refusal;

// Everything that stops to ask the operator goes through here. None of it may be called inside a transaction.

// The title of message boxes, and the product's name.
inline const QString gs_ts = "提示信息";
inline const QString sappname = "房地产销售管理系统";

enum class Answer { yes, no, cancel };

void message(const QString& text, const QString& title = gs_ts);
// The same with a line below it, such as where a file went.
void inform(const QString& text, const QString& detail, const QString& title = gs_ts);
void warning(const QString& text, const QString& detail = {}, const QString& title = gs_ts);
// One warning for many like it: the first ten of `items`, one a line, and how many more there are. Nothing when there
// are none.
void warn_of_each(const QStringList& items, const QString& detail = {}, const QString& title = gs_ts);
// That list's text.
QString listing(const QStringList& items);
// A refusal's box, as it asks: a warning, or a notice; under its own title, else `title`. Nothing for an empty text.
void tell(const Refusal& refusal, const QString& title = gs_ts);
// How many boxes have been shown so far: what the operator pressed as one came up waits until he has looked.
int boxes_shown();
// Yes or No; `preset` is what Enter answers.
bool confirm(const QString& question, Answer preset = Answer::yes, const QString& title = gs_ts);
// Yes, No or Cancel.
Answer ask(const QString& question, const QString& title = gs_ts);
// A refusal that may pass, with 重试 and `leave`: true for 重试, which Enter answers. Its buttons are Yes and No.
bool try_again(const Refusal& refusal, const QString& leave = "取消");
// Yes or No, where Esc and the close box answer neither, and give Answer::cancel: for a question whose No drops
// something, and which the operator must be able to leave with nothing done.
Answer ask_yes_no(const QString& question, Answer preset = Answer::yes, const QString& title = gs_ts);

// Empty when cancelled. `filter` is Qt's: "Excel 文件 (*.xls);;Text 文件 (*.txt)". A name typed without an extension
// gets that of the chosen filter. Without a `start`, a dialog starts in the folder of the file last chosen, as the
// desktop's own do (数据恢复 where 数据备份 has just written), or else in the working directory; a file to save is
// offered a name there: the one that the window in front gives its files, by default its title and the day
// ("销售登记_2026-03-01.xls").
QString choose_file_to_open(const QString& title, const QString& filter, const QString& start = {});
QString choose_file_to_save(const QString& title, const QString& filter, const QString& start = {});
QString choose_directory(const QString& title, const QString& start = {});
// Hands a file to the program that the desktop has for it; where there is none, says where the file is.
void open_document(const QString& path);
// Says where a file that the operator named has been written.
void tell_where_saved(const QString& path);
// The same; false where the desktop has no program for it, and nothing is said.
bool hand_to_desktop(const QString& path);

// Documents made one after another, such as a batch of letters, each handed to the desktop's program for it. Where
// there is none, the operator is asked once for a folder, where each is then written under its own name; `finish`
// tells him once how many went there.
class Handover {
public:
    // `title` is that of the question for the folder.
    explicit Handover(QString title) : title_(std::move(title)) {}

    // False when the operator chose no folder, and wants none of the rest either.
    bool hand(const QString& name, const QByteArray& bytes);
    void finish() const;

private:
    QString title_;
    // Once one has gone there.
    QString folder_;
    int kept_ = 0;
};

// The printer that was last set up. Where there is none, it writes a PDF file that the operator names; null when he
// names none.
QPrinter* printer();
// Its name; empty where there is none.
QString printer_name();
// The desktop's printer dialog.
bool set_up_printer();

// What stands outside the program; tests put their own in its place.
struct Outside {
    // Given where the dialog would start, and what it would offer.
    std::function<QString(const QString& offered)> choose_file;
    // False where no program takes the file.
    std::function<bool(const QString& path)> open_document;
    // Every print goes to the PDF file that this names.
    std::function<QString()> print_file;
    // The folder of the file last chosen in a dialog, which the desktop remembers for the next one.
    QString last_folder;
};
inline Outside outside;

// A line in the frame's status bar.
void set_status(const QString& text);
void on_status(std::function<void(const QString&)> display);

// Throws Error inside a transaction, where waiting for the operator would hold up every other desk.
void require_no_transaction(const QString& what);
