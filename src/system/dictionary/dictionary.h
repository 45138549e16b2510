#pragma once

#include "framework/parameters.h"
#include "platform/views/datawindow.h"

// Makes every column that is written {list: ddw_sjzd, tag: <kind>}, the kind named as in database/dictionary_kinds.h,
// offer the entries of its kind, followed by 新增…, which adds one on the spot, and 取消选择. `add_texts` names the
// first by column, where "新增" + label will not do; `adding` may put it above the entries instead.
void use_dictionary(DataWindow& view, const std::map<QString, QString>& add_texts = {},
                    DataWindow::ListPlace adding = DataWindow::ListPlace::end);

// Lets the operator add an entry of the column's kind, and enters it in the current row. Returns its code, or "".
QString f_zdwh(DataWindow& view, const QString& column);
// What a window that adds a record to a list drawn from any table is opened with.
struct ListEntryRequest {
    // The column's tag.
    QString tag;
    // The view whose column it is.
    DataWindow* view = nullptr;
};

// The same for a list drawn from any table: `window` adds the record, given a ListEntryRequest, and returns its code.
QString f_addddw(const QString& column, const QString& window, DataWindow& view);

// Reads a column's drop-down list again; returns its length, or -1 for a column without one.
int f_childretrieve(const QString& column, DataStore& store);
