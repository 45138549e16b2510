#pragma once

#include "platform/core/error.h"
#include "platform/core/library.h"

#include <cups/cups.h>

// The print system's library is loaded with the first print, so that a start never maps it.
class Libcups : LibraryOnDemand<Refusal> {
public:
    Libcups()
        : LibraryOnDemand({.name = "cups", .windows_name = "libcups2", .version = 2, .role = "打印系统的库"},
                          [](const QString& text, const QString& detail) { return Refusal(text, detail); }) {}

    LIBRARY_FUNCTION(cupsAddOption);
    LIBRARY_FUNCTION(cupsCancelJob2);
    LIBRARY_FUNCTION(cupsCreateJob);
    LIBRARY_FUNCTION(cupsFinishDocument);
    LIBRARY_FUNCTION(cupsFreeDests);
    LIBRARY_FUNCTION(cupsFreeOptions);
    LIBRARY_FUNCTION(cupsGetNamedDest);
    LIBRARY_FUNCTION(cupsGetOption);
    LIBRARY_FUNCTION(cupsLastErrorString);
    LIBRARY_FUNCTION(cupsStartDocument);
    LIBRARY_FUNCTION(cupsWriteRequestData);
};

// Null where there is none.
const Libcups* cups();
