#pragma once

#include <QString>

class DataStore;

// Reports that their own windows open, and that no menu lists, are in this category.
inline constexpr const char* unlisted_reports = "其它报表";

// The class of the window that shows a report of the catalogue; "" for a code that has none.
QString report_window(const QString& code);

// Opens that window on the report and waits until it closes. Does nothing for a code without a window or a row.
void open_report(const QString& code);

// Prints the rows that `shown` shows as that report: in black on white, with the report's title, stored columns and
// paper, and `remark` under the title. The print dialog comes first; `shown` itself is not changed.
void f_dwprint(DataStore& shown, const QString& code, const QString& remark);
