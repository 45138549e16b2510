#pragma once

#include <QByteArray>

// A .xlsx as a spreadsheet program saves it: the second sheet in front, shared texts with runs and a phonetic guide,
// masks for a code and a date, the last results of formulas, and cells that it leaves out. The relationship of the
// front sheet leads to `active_sheet`.
QByteArray spreadsheet_xlsx(const QByteArray& active_sheet = "sheet2.xml");
