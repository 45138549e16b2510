#pragma once

#include "platform/core/value.h"

#include <functional>

// Rows as they leave for a workbook or a text file. A row may be shorter than `columns`.
struct FileTable {
    struct Column {
        QString heading;
        QString mask;
        // In ASCII characters; 0 fits the contents.
        int width = 0;
    };

    // Centred over the columns.
    QString title;
    // Free lines between the title and the headings.
    std::vector<Values> header;
    std::vector<Column> columns;
    std::vector<Values> rows;
    // Totals: under the last row, in the columns' masks.
    std::vector<Values> footer;
};

// What a spreadsheet holds in a cell, in UTF-16 characters: a longer text is written cut there, and a workbook that
// holds one is refused.
inline constexpr int longest_cell = 32'767;
// Beyond the numbers that a workbook's cells are read and written as, well within what a Decimal holds: a cell's
// larger number is read as the text that it shows ("1E+37"), and a larger Decimal is written as its digits.
inline constexpr double largest_cell_number = 1e37;

// How far the reading of a file has come: `read` of the `of` that it holds, in the reader's own measure (the bytes of a
// workbook, the letters of a text), and how many rows it holds as far as is known then: a text's lines are counted
// first, a sheet's rows from what its start says. A reader tells it at each thousandth of the way, from its start to
// its end.
struct Reading {
    qint64 read = 0, of = 0;
    qsizetype rows = 0;
};
using ReadingTold = std::function<void(const Reading&)>;

// Whether its extension is a workbook's, in any case.
bool names_workbook(const QString& path);

// An Excel 97-2003 workbook. Numbers stay numbers, dates dates and texts texts. Rows that one sheet cannot hold go on
// further sheets, each under the title and the headings again.
void write_workbook(const QString& path, const FileTable& table);
// The active sheet from its first row on, headings included, and the rows that a full sheet left to the next ones under
// the same frozen title and headings. All rows are equally long; an empty cell is null, and a formula gives its last
// result: a failed one gives its error value as a text, and a number too large for a Decimal is a text too.
std::vector<Values> read_workbook(const QString& path, const ReadingTold& told = {});

// Why a cell's text is no number or date, where the file holds more than a text: the error value of a failed formula
// ("#DIV/0!"), or a number too large for the program or none at all ("1E+308", "INF", "NAN"), as the workbook's cells
// read. Empty for any other text.
QString cell_fault(QStringView text);

// Only the table's `rows`, in their masks, with tabs between the columns and no quotes: GB18030, which is GBK wherever
// GBK has the character.
void write_tab_text(const QString& path, const FileTable& table);
// Every line, as texts. All rows are equally long; an empty field is null. Unicode files are recognised too. A file
// whose columns stand between commas is refused.
std::vector<Values> read_tab_text(const QString& path, const ReadingTold& told = {});
