#pragma once

#include "platform/core/datetime.h"
#include "platform/db/database.h"

#include <QString>
#include <optional>

// A receipt book is a range of pre-printed numbers that an operator or a department holds. Numbers are texts of
// digits, and may be longer than any integer.

// A book as a desk last read it.
struct ReceiptBook {
    QString code;
    // The code that the office knows it by, and the name of its holder.
    QString issue_number, holder;
    QString bill_type;
    // What it offers, as a receipt would carry it.
    QString next_number;
    // Its own numbers, from the first to the last.
    QString first, last;

    // Whether a receipt number is one of its own.
    bool holds(const QString& number) const;
};

// The enabled book of that bill type which the logged-in operator draws on: his own or his department's, as the site
// has it. None where numbers are typed by hand; throws Refusal when he needs one and has none.
std::optional<ReceiptBook> book_in_use(const QString& bill_type);
// The next number of that book, as it is stored now.
QString next_number_of(const QString& book);
// The number that the book offers now: that one, or the first after it that no receipt carries yet, and, `past_held`,
// that no other desk's save is storing either, for a cashier who was refused such a number. Without it the book
// offers what another desk is storing, so that a save which then fails leaves no form unused behind the book.
QString number_offered(const QString& book, bool past_held = false);
// Whether a receipt of that bill type carries the number, in any project, valid, refunded or voided.
bool number_carried(const QString& number, const QString& bill_type);
// Holds the number for the receipt of that bill type that the transaction in hand stores, unless another desk's save is
// storing one with it, which nobody sees before it commits: whether it does. Outside a transaction it only asks.
bool hold_number(const QString& number, const QString& bill_type, Database& database = sqlca);
// What the cashier is asked before a receipt takes a number that the book in use does not hold, which may be
// another's; empty for one of its own.
QString question_for_number(const ReceiptBook& in_use, const QString& number);
// Moves the book past a number of its own that was used; never back, and not for a number from outside it, which
// leaves it where it stood. Call it inside the receipt's transaction.
void advance_book(const ReceiptBook& book, const QString& used_number);

// The code of the next book that this site issues this year.
QString wf_getlybm();
// Enables the book and stops its holder's other one of the same bill type, both or neither. Throws Refusal.
void enable_book(const QString& book, DateTime since);

// A number as receipts carry it: trimmed, and of at least seven digits if it is all digits.
QString receipt_number(const QString& typed);
// The same for the numbers of a book, which have at least eight.
QString book_number(const QString& typed);
// The receipt number that follows one of digits.
QString number_after(const QString& number);
// By value, so "9" lies below "100"; false unless both are digits.
bool number_below(const QString& a, const QString& b);

// Refuses unless the numbers, as typed, are a book's. `current` is given when a book is corrected.
void check_book_numbers(const QString& first, const QString& last, const std::optional<QString>& current = {});
