#pragma once

#include "platform/core/error.h"
#include "platform/core/library.h"

#include <QDeadlineTimer>
#include <chrono>
#include <cups/cups.h>

// The print system's library is loaded with the first print, so that a start never maps it.
class Libcups : LibraryOnDemand<Refusal> {
public:
    Libcups()
        : LibraryOnDemand({.name = "cups", .windows_name = "libcups2", .version = 2, .role = "打印系统的库"},
                          [](const QString& text, const QString& detail) { return Refusal(text, detail); }) {}

    LIBRARY_FUNCTION(cupsAddOption);
    LIBRARY_FUNCTION(cupsCancelJob2);
    LIBRARY_FUNCTION(cupsCopyDestInfo);
    LIBRARY_FUNCTION(cupsCreateJob);
    LIBRARY_FUNCTION(cupsEncryption);
    LIBRARY_FUNCTION(cupsFinishDocument);
    LIBRARY_FUNCTION(cupsFreeDestInfo);
    LIBRARY_FUNCTION(cupsFreeDests);
    LIBRARY_FUNCTION(cupsFreeOptions);
    LIBRARY_FUNCTION(cupsGetDest);
    LIBRARY_FUNCTION(cupsGetDestMediaDefault);
    LIBRARY_FUNCTION(cupsGetDests2);
    LIBRARY_FUNCTION(cupsGetOption);
    LIBRARY_FUNCTION(cupsLastErrorString);
    LIBRARY_FUNCTION(cupsServer);
    LIBRARY_FUNCTION(cupsSetServer);
    LIBRARY_FUNCTION(cupsStartDocument);
    LIBRARY_FUNCTION(cupsWriteRequestData);
    LIBRARY_FUNCTION(httpClose);
    LIBRARY_FUNCTION(httpConnect2);
    LIBRARY_FUNCTION(httpSetTimeout);
    LIBRARY_FUNCTION(ippPort);
};

// Null where there is none.
const Libcups* cups();

// The desk's print system as the operator is told of it: "localhost:631", "/run/cups/cups.sock".
QString print_server(const Libcups& library);

// A connection of its own to the desk's print system, on which no wait goes on without end. The library's own
// connection, which Qt uses too, waits a minute for each answer, and asks again. Here each wait gives up once the print
// system has said nothing for `silence` after `until`.
class PrintConnection {
public:
    struct Patience {
        std::chrono::milliseconds silence;
        QDeadlineTimer until;
    };
    // For a question, which a print system answers within milliseconds: a few seconds in all.
    static Patience question();
    // For a job, which may take a while to send: a few seconds of silence at any point of it.
    static Patience job();

    PrintConnection(const Libcups& library, const Patience& patience);
    ~PrintConnection();
    PrintConnection(const PrintConnection&) = delete;
    PrintConnection& operator=(const PrintConnection&) = delete;

    // Null where the print system could not be reached.
    http_t* http() const { return http_; }
    // A wait was given up: the print system took the connection, or the question, and said nothing.
    bool silent() const { return silent_; }

private:
    static int keep_waiting(http_t* http, void* connection);

    const Libcups& library_;
    QDeadlineTimer until_;
    http_t* http_ = nullptr;
    bool silent_ = false;
};
