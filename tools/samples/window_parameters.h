#pragma once

#include <QString>
#include <any>
#include <memory>
#include <vector>

class DataWindow;
class Sql;

namespace sample {

// Stands in for whoever opens a window. It owns the grids and answers that it lends, so it must outlive the window.
class Opener {
public:
    // Names records of the open database, which should be a whole sample office. Empty for a window that needs nothing.
    std::any parameter_for(const QString& window_class);

private:
    std::any lent_to(const QString& window_class);
    DataWindow* grid(const QString& definition, const Sql& rows);
    template <class Thing>
    Thing* lend(Thing* made) {
        lent_.emplace_back(made);
        return made;
    }

    std::vector<std::shared_ptr<void>> lent_;
};

// What the catalogue hands to the window of that report.
std::any report_parameter(const QString& report);

} // namespace sample
