#pragma once

class QAbstractProxyModel;
class QObject;

// What Qt's own dialogs show an operator, in Chinese also where Qt's catalogue has no text for it.

// The texts that the catalogue lacks, from now on.
void supply_missing_qt_texts();

// For a file dialog's views: sizes and dates as the program's locale writes them, not the desktop's.
QAbstractProxyModel* chinese_file_details(QObject* parent);
