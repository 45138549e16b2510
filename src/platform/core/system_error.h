#pragma once

#include <QString>

// Why the system refused a file, in the operator's words: the system's own words follow the desk's language, and are
// English on many a desk. `code` is the system's number (errno, or on Windows its own); empty for 0.
QString system_reason(int code);
