#pragma once

#include "platform/datawindow/datastore.h"

#include <QPagedPaintDevice>
#include <functional>
#include <memory>

class Printout;

// Printing a store of any style, on the paper that its definition names.

struct PrintOptions {
    enum class Sides { all, odd, even };

    int copies = 1;
    // 1, 2, 1, 2 rather than 1, 1, 2, 2.
    bool collate = true;
    // "2,5,8-10"; empty for every page.
    QString range;
    Sides sides = Sides::all;
    // A PDF file to write in place of printing, and whether the operator named it, and is told where it went.
    QString file;
    bool file_named = false;
    // The store as it was laid out to choose these options, printed rather than laid out again.
    std::shared_ptr<const Printout> laid_out;
};

// The store laid out for printing, under the bar "正在打印…", which offers 取消 where no transaction is open. Throws
// Cancelled once it is pressed.
std::shared_ptr<const Printout> lay_out_to_print(const DataStore& store);

// False when the operator named no file for a desk that has no printer. Throws Refusal when the options leave no page,
// or when the printer or the file fails; Cancelled where the operator pressed the bar's 取消, and nothing is printed.
// Where a picture could not be printed, the rest is, and the operator is told which and why.
bool print(const DataStore& store, const PrintOptions& options = {});
// Prints a PDF file as it stands, with the same checks. False when the operator named no file for a desk that has no
// printer.
bool print_pdf(const QByteArray& pdf, const QString& title);
// Prints what `draw` paints on the pages of the printer's paper, by the road of print_pdf, with the same checks. False
// when the operator named no file for a desk that has no printer.
bool print_drawing(const QString& title, const std::function<void(QPagedPaintDevice&)>& draw);
// A failure leaves an existing file as it was, as does 取消 on its bar.
void save_pdf(const DataStore& store, const QString& path, const PrintOptions& options = {});

int page_count(const DataStore& store);
// The page on which a row starts; 1 for no row.
int page_of_row(const DataStore& store, int row);
// All the pages that print the rows of the row's page, as "3" or "3-4": a wide report has one for each strip.
QString pages_of_row(const DataStore& store, int row);
QString pages_of_row(const Printout& printout, int row);
// The pages that the options choose out of `count`, in the order printed. Throws Refusal for a range that is none.
std::vector<int> pages_to_print(const PrintOptions& options, int count);
