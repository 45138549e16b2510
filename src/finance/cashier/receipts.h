#pragma once

#include "database/codes.h"
#include "finance/books/receipt_book.h"
#include "platform/db/database.h"

// The one writer of receipts, refunds and voids. Each function stores all or nothing, as the logged-in operator,
// returns the new receipt's serial, and throws Refusal. A stored receipt is never changed, and what a schedule line
// has been paid is the database's own work.

// What a list of deals or of their receipts says while nothing has been searched into it.
inline const QString find_deals_hint = "选择销售、预约或入会，再单击“查找”。";

// Money that came in one way.
struct Settlement {
    QString method = settlement_method::cash;
    // None where the cashier left it empty.
    std::optional<Decimal> amount;
    QString voucher;
};

// What a receipt pays on one line of its deal's schedule.
struct ReceiptLine {
    QString schedule_line, fee_item, fee_name, summary;
    Decimal amount;
    std::vector<Settlement> settlements;
    // What the schedule line owed when the cashier read it, if it was read.
    std::optional<Decimal> owed;
};

// The membership, reservation or sale that is paid for.
struct PaidDeal {
    QString kind, key;
    // Its card, reservation or room number.
    QString number;
    QString customer, customer_name, salesman, unit, project;
};

struct NewReceipt {
    QString type = bill_type::receipt;
    PaidDeal deal;
    // As typed.
    QString number;
    // The book that proposed a number, as it stood then.
    std::optional<ReceiptBook> book;
    QDate day;
    QString remark;
    std::vector<ReceiptLine> lines;
    // Where the caller has drawn it, so that a further attempt cannot store the receipt a second time.
    QString serial;

    // The sum of its lines. What is received is that, rounded as the site rounds receipts.
    Decimal due() const;
    // The sum of its settlements, which must come to what is received; null while one of them has no amount.
    Value settled() const;
};

// The receipt's number has been used, perhaps a moment ago at another desk.
class NumberTaken : public Refusal {
public:
    using Refusal::Refusal;
};

// Money is carried out of one receipt into another by the refund of the first (退款处理), which names the receipt it
// goes on to: a receipt that took it in by itself would leave the first standing and count the money twice.
void require_received_by(const QString& method);
// Refuses a receipt of the deal's own money on a deal cancelled or withdrawn, before the receipt is entered and again
// as it is stored.
void require_live_deal(const NewReceipt& receipt);
// What a receipt must say before its deal is read: a receipt refused here needs no serial yet.
void check_receipt(const NewReceipt& receipt);
// Also moves the book past the number.
QString save_receipt(const NewReceipt& receipt);

struct Refund {
    QDate day;
    QString method = settlement_method::cash;
    QString remark;
    // The serial of the receipt that the money goes on to, where it is not paid out: another than the one refunded.
    QString into_receipt;
};

// Each reverses the whole receipt of that serial by a further one with every amount negated; only once between them.
QString refund_receipt(const QString& serial, const Refund& refund);
QString void_receipt(const QString& serial);
// The header of a receipt that can still be reversed. Throws Refusal for any other.
Record reversible_receipt(const QString& serial);

// A condition on tb_cw_skzd: the receipt is no reversal of that kind (a receipt_state), nor reversed by one.
Sql untouched_by(const QString& reversal_state);
