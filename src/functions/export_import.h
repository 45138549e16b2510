#pragma once

#include "platform/datawindow/datastore.h"
#include "platform/files/table.h"
#include "platform/runtime/progress.h"

// Asks for the file that an export writes. A workbook is written in the Excel 97-2003 format, so a name with a newer
// workbook's ending (.xlsx, .xlsm, .xlsb) is given .xls in its place, and replacing a file already there under that
// name is asked first. Empty when cancelled.
QString choose_file_to_export(const QString& title, const QString& filter);
// Asks for the file that an import reads: a workbook or a tab-separated text. Empty when cancelled.
QString choose_file_to_import();

// Asks for a file and writes the rows as they are shown: a workbook, which is then opened, or tab-separated text.
// With `as_printheader` a workbook starts with the title and the header lines. False when nothing was written.
bool f_export(const DataStore& as_dw, int as_printheader = 1);

class ImportProgress;

// Asks for a file and adds its rows, filling the columns from left to right; a workbook's first row is its heading.
// Returns how many were added: 0 when cancelled, and -1, once the reason was shown, when the file is refused whole.
// Given `headings`, a workbook is refused whose columns are headed otherwise. `lines` receives the line of the file
// that each row added came from. Given `progress`, its bar goes on over what the caller then does with the rows.
int f_import(DataStore& dw, const QStringList& headings = {}, std::vector<int>* lines = nullptr,
             ImportProgress* progress = nullptr);

// A Refusal that names the first of a workbook's headings `found` that is not the column's of `expected` at its place.
// The file may have more columns or fewer.
void check_headings(const Values& found, const QStringList& expected);

// What an import reads of a file: a workbook's rows under its heading, or a text file's lines.
struct ImportedFile {
    // A workbook's first row; empty for a text file.
    Values heading;
    std::vector<Values> rows;
    // The line of the file that rows[0] came from.
    int first_line = 1;
};
// Reads the file at `path` as an import, telling `progress` how far the reading has come. A refusal names the file.
ImportedFile read_imported_file(const QString& path, ImportProgress& progress);
// Has `refusal` name the file at `path` below it, unless it names it already: what it quotes could be of any file.
void name_the_file(Refusal& refusal, const QString& path);

// The bar over an import, from the moment its file is chosen to the end of what is done with the rows: the file's
// bytes as they are read, then its rows as their cells are checked, then its rows as the caller enters them, each in
// its share of one bar that never goes back. A file of more than a few thousand rows shows it from the moment that as
// many are found, a smaller one once its work has taken a noticeable time.
class ImportProgress {
public:
    // Shows nothing until it begins, as f_import begins it once its file is chosen.
    ImportProgress() = default;

    // As many as a save tells its progress above.
    static constexpr qsizetype shown_at_once = SaveProgress::told_above;

    // The file chosen: the windows are painted again, before its reading takes every event. With `entered`, the
    // caller goes on over its rows. Over the window in front.
    void begin(bool entered);
    void read(const Reading& reading);
    void checked(qsizetype rows, qsizetype of);
    // Goes on over entering `rows`, one step a row.
    void enter(qsizetype rows);
    void step(qsizetype rows = 1);
    // Gone from the screen, as before a message; an import that goes on then shows it again where it stood.
    void hide() { progress_.reset(); }

private:
    static constexpr int steps = 1'000;

    // Paints the windows again, over what a dialog or a box left on the screen, and puts up the hourglass, and the bar
    // where it stood if it was shown.
    void show();
    // Of the steps, those of each part, from `first` to `first + share`, over `done` of `of`.
    void reach(int first, int share, qint64 done, qint64 of, qsizetype rows);

    std::optional<Progress> progress_;
    bool begun_ = false;
    int reached_ = 0;
    // Where checking and entering begin.
    int checking_ = 0, entering_ = 0;
    qsizetype entered_ = 0, to_enter_ = 0;
    bool shown_ = false;
};
