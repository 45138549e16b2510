#pragma once

#include "platform/core/datetime.h"
#include "platform/core/decimal.h"
#include "platform/datawindow/datastore.h"

// Text messages wait in the outbox, one row for each number, until a sending service outside the program sends them
// and moves them to the sent table. The program only adds rows to the outbox, deletes waiting ones and reads both.

namespace sms {

// One text to one number, as it is added to the list of the entry window.
struct Message {
    QString number;
    QString text;
    // The earliest moment that it may be sent.
    DateTime scheduled;
    // 0 and empty for none.
    int category = 0;
    QString category_name;
    // When the operator submitted it: the database's now where it is not given, as for one typed; the many of one
    // import or choice share the time that the database gave once for all of them.
    std::optional<DateTime> submitted;
};

// Refuses a number or a text that the outbox cannot hold whole; nothing is ever cut.
void check_fits_outbox(const QString& number, const QString& text);

// Refuses a template that its category cannot hold whole.
void check_fits_template(const QString& text);

// Appends it to a list over the outbox, submitted now by the logged-in operator. The database gives it its key when
// the list is saved.
void add_to_list(DataStore& list, const Message& message);

// Whether a number is one that no mobile has: anything but digits, or fewer than 11 of them. An import warns of it,
// and a typed one is refused.
bool is_doubtful_number(const QString& number);
// The typed number refused, or empty: it must be there, and not doubtful.
QString typed_number_refusal(const QString& number);

// Only the super user sees every operator's messages.
Sql own_messages();

// A category's name; empty for none, or one that is gone.
QString category_name(int category);

// The values that replace the merge fields of a template, for one recipient. An absent amount leaves "{金额}".
struct Recipient {
    QString name, project, building, room;
    std::optional<Decimal> owed;
};
// The first occurrence of each merge field is replaced; further ones stay as typed.
QString merged(const QString& template_text, const Recipient& recipient);
// "￥12.5元": no trailing zeros, no separators.
QString amount_text(const Decimal& amount);

// The messages waiting in the console take this event to be read again.
inline constexpr const char* refresh_waiting = "ue_refresh_waiting";

} // namespace sms
