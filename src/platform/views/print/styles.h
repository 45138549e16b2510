#pragma once

#include "platform/views/print/printout.h"

// How each style lays a store out in the room between the margins.

struct ReportParts {
    // Gives the columns, the rows and the groups.
    const DataStore& table;
    // Gives the paper, the title and the header and footer lines.
    const DataStore& owner;
    // The owner's graph stands above the table, in place of the title.
    bool graph = false;
};
// `on_step`, where given, is called now and then as the work goes on, and may throw to end it.
Pagination paginate_report(const ReportParts& parts, QSizeF room, const std::function<void()>& on_step = {});

// The bands and objects of a `page` layout.
struct PageLayout {
    std::array<double, 4> bands{};
    std::vector<PageObject> objects;
};
// The same for `on_step`. `paper` is where the sheet stands from the corner of the room: what would stand out of it
// is refused.
Pagination paginate_page(const DataStore& store, PageLayout layout, QSizeF room, const QRectF& paper,
                         const std::function<void()>& on_step = {});

// A form as a page layout of that width.
PageLayout form_layout(const Definition& form, double width);

// A cell as paper and files show it: a tick for a check box, and never a password.
QString printed_text(const DataStore& store, int row, int column);
