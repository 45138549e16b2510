#pragma once

#include <QPageSize>
#include <QStringList>

class Refusal;

// The printers that the desk's print system offers.
struct Printers {
    // As the operator is told of it; empty where the desktop's own is asked.
    QString server;
    // It took the question and gave no answer in time: there is then no printer to be had.
    bool silent = false;
    // "name", or "name/instance".
    QStringList names;
    // Empty where none is set.
    QString default_name;
    // That of the default printer; invalid where it names none.
    QPageSize default_paper;
};

// The print system's answer, kept for a minute: a question waits a few seconds at most, and another within the minute
// waits not at all. Where nothing listens, which is known at once, it is asked again each time. Where the print
// system's library cannot be had, Qt asks the desktop's.
Printers printers();
// The next question is asked afresh: the print system has gone silent since.
void forget_printers();
// What the operator is told of a print system that did not answer, with what to check.
Refusal silent_print_system(const QString& server);

// Qt asks the print system for its default printer whenever a printer is made, even one that only writes a file, and
// waits a minute for each answer. While one of these lives, such questions on this thread are answered at once, with
// no printer.
class PrintSystemAside {
public:
    PrintSystemAside();
    ~PrintSystemAside();
    PrintSystemAside(const PrintSystemAside&) = delete;
    PrintSystemAside& operator=(const PrintSystemAside&) = delete;
};
