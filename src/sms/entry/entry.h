#pragma once

#include "platform/core/datetime.h"
#include "platform/datawindow/datastore.h"

namespace sms {

// The open entry window, as its import and the finders of recipients see it: they read what it proposes and append
// rows to its list.
class MessageEntry {
public:
    // The text in its box, without blanks at the ends.
    virtual QString message_text() const = 0;
    // From when the rows added now may be sent.
    virtual DateTime scheduled_time() const = 0;
    // The chosen category, 0 while there is none, and its name as it was chosen.
    virtual int category() const = 0;
    virtual QString category_title() const = 0;
    // Over the outbox; nothing is stored before the window queues it.
    virtual DataStore& list() = 0;

protected:
    ~MessageEntry() = default;
};

// Null unless the entry window is open.
MessageEntry* open_entry();

// Asks for a workbook or a text file and appends a row for each number in its first column, with the entry's text. A
// workbook's first row is its heading.
void import_recipients(MessageEntry& entry);

// What an import takes from a file: the numbers of the first column from the top, the empty and the wrong ones left
// out, and a warning for each wrong one, in the file's order. `first_line` is the line of the file that rows[0] came
// from.
struct ImportedNumbers {
    QStringList numbers;
    QStringList warnings;
};
// Refuses a number too long for the outbox, naming its cell. `checked` is told how many rows have been checked, after
// each.
ImportedNumbers numbers_in(const std::vector<Values>& rows, int first_line,
                           const std::function<void(qsizetype)>& checked = {});

} // namespace sms
