#pragma once

#include <QString>

// The class of the window that shows a report of the catalogue; "" for a code that has none.
QString report_window(const QString& code);

// Opens that window on the report and waits until it closes. Does nothing for a code without a window or a row.
void open_report(const QString& code);
