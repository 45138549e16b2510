#pragma once

#include "platform/core/decimal.h"
#include "platform/core/value.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <vector>

// The files that the two accounting packages import. Nothing here asks the operator anything.

// Runs `write`, which writes an export's file; a failure is refused as 导出失败！ with its own reason below.
void write_export(const std::function<void()>& write);

// Comma-separated text: the headings, then a line for each row, with CR LF, in GB18030, which is GBK wherever GBK has
// the character. A field with a comma, a quote or a line break is quoted, its quotes doubled.
QByteArray comma_text(const QStringList& headings, const std::vector<Values>& rows);

// What a comma-separated file holds: its headings, and a value under each of them in every row.
struct CommaTable {
    QStringList headings;
    std::vector<Values> rows;
};

// The 用友 lines of these receipts, in their order and line numbers, with the view's columns but the receipt.
struct YonyouLines : CommaTable {
    // Those of the receipts that have lines, each once: only these have gone once the file is written.
    QStringList receipts;
};
YonyouLines yonyou_lines(const QStringList& serials);

// One way that a receipt line was paid, as the 金蝶 export lists it.
struct PaidLine {
    QString unit, fee, method;
    Decimal amount;
    QDate day;
};

// The 36 columns of the 金蝶 workbook, in its order.
const QStringList& kingdee_headings();

// A voucher of two entries for each line, numbered on from `first_number` and `first_serial`: the contra account
// debited, the fee's account credited with the customer as its item, by the accounts of the fee and method and the
// site's year, period and voucher type. Each row holds a value for each of the workbook's columns.
std::vector<Values> kingdee_vouchers(const std::vector<PaidLine>& lines, qint64 first_number, qint64 first_serial,
                                     const QString& preparer);
