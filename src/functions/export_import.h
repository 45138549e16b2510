#pragma once

#include "platform/datawindow/datastore.h"
#include "platform/runtime/progress.h"

// Asks for the file that an export writes. A workbook is written in the Excel 97-2003 format, so a name with a newer
// workbook's ending (.xlsx, .xlsm, .xlsb) is given .xls in its place, and replacing a file already there under that
// name is asked first. Empty when cancelled.
QString choose_file_to_export(const QString& title, const QString& filter);

// Asks for a file and writes the rows as they are shown: a workbook, which is then opened, or tab-separated text.
// With `as_printheader` a workbook starts with the title and the header lines. False when nothing was written.
bool f_export(const DataStore& as_dw, int as_printheader = 1);

// Asks for a file and adds its rows, filling the columns from left to right; a workbook's first row is its heading.
// Returns how many were added: 0 when cancelled, and -1, once the reason was shown, when the file is refused whole.
// Given `headings`, a workbook is refused whose columns are headed otherwise. `lines` receives the line of the file
// that each row added came from.
int f_import(DataStore& dw, const QStringList& headings = {}, std::vector<int>* lines = nullptr);

// The bar over what an import does with the rows that it has read, one step a row: a file of more than a few thousand
// rows shows it from the start, a smaller one once its work has taken a noticeable time.
class ImportProgress {
public:
    explicit ImportProgress(qsizetype rows);
    void step() { progress_.step(); }

    // As many as a save tells its progress above.
    static constexpr qsizetype shown_at_once = SaveProgress::told_above;

private:
    Progress progress_;
};
