#pragma once

#include <QPageSize>
#include <QPrinter>

// Printing a PDF file through the desk's print system, which tells whether the printer took it.

struct Job {
    QString title;
    // The paper that the printer is to take; none for the paper of the file.
    QPageSize paper;
    QPrinter::DuplexMode sides = QPrinter::DuplexNone;
};

// False where the print system cannot be asked: there Qt prints, and cannot tell whether the printer took the job.
bool can_spool();
// Returns once `printer` ("name" or "name/instance") has taken the job. Throws Refusal, saying why, when the printer is
// not there, takes no jobs or refuses this one; says so when the printer is paused and the job waits in its queue.
void spool(const QString& printer, const QByteArray& pdf, const Job& job);
