#pragma once

#include <QString>
#include <any>

namespace sample {

// What an opener would hand to that window, naming records of the open database, which should be a whole sample office.
// Empty for a window that needs nothing.
std::any window_parameter(const QString& window_class);

// What the catalogue hands to the window of that report.
std::any report_parameter(const QString& report);

} // namespace sample
