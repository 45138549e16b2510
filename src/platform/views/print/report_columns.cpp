#include "platform/views/print/report_columns.h"

#include "platform/core/text.h"
#include "platform/views/cell_style.h"
#include "platform/views/print/styles.h"

namespace {

constexpr double character_width = 1.75;
constexpr double widest_text = 60;
constexpr double row_numbers_width = 11;
constexpr double smallest_scale = 0.6, scale_when_continued = 0.8;
constexpr double most_widening = 3;

ReportColumn measure(const DataStore& table, int index, double room) {
    const ColumnDef& column = table.definition().columns[index];
    QString longest;
    bool has_breaks = false;
    for (int row = 1, most = 0; row <= table.row_count(); ++row) {
        const QString text = printed_text(table, row, index);
        has_breaks |= text.contains('\n');
        if (const int width = gbk_width(text); width > most) {
            most = width;
            longest = text;
        }
    }
    // The text with the most characters need not be quite the widest.
    const double content = std::max(report_body.width_of(longest), gbk_width(longest) * character_width * 0.95) + 0.3;
    const bool is_text = column.type == Type::text || !column.list.isEmpty();
    const double given = column.width * character_width;
    double width = is_text ? std::min(content, std::max(given, widest_text)) : content;
    if (is_text && given > 0)
        width = std::min(width, given * 1.5);
    // A long heading may take two lines.
    const double heading = report_heading.width_of(column.label) + 0.3;
    width = std::max({width, heading > 14 && !column.label.contains('\n') ? heading / 2 + 2 : heading,
                      report_heading.width_of(total_text(table, index)) + 0.3, 4.0});
    width = std::min(width + 2 * cell_padding, room);
    return {.index = index, .width = width, .wraps = is_text && (has_breaks || content + 2 * cell_padding > width)};
}

double width_of(const Strip& strip) {
    double width = 0;
    for (const ReportColumn& column : strip)
        width += column.width;
    return width;
}

void spread(Strip& strip, double room) {
    const double natural = width_of(strip);
    const double factor = std::min(room / natural, most_widening);
    double x = (room - natural * factor) / 2;
    for (ReportColumn& column : strip) {
        column.x = x;
        column.width *= factor;
        x += column.width;
    }
}

std::vector<Strip> split(const Strip& columns, double room) {
    std::vector<Strip> strips;
    for (const ReportColumn& column : columns) {
        if (strips.empty() || width_of(strips.back()) + column.width > room)
            strips.push_back({{.width = row_numbers_width}});
        strips.back().push_back(column);
    }
    return strips;
}

} // namespace

ReportColumnPlan plan_columns(const DataStore& table, double width, bool may_shrink) {
    Strip columns;
    for (const int index : shown_columns(table.definition()))
        columns.push_back(measure(table, index, width));
    if (columns.empty())
        return {.strips = {{}}};

    const double fit = width / width_of(columns);
    ReportColumnPlan plan{.strips = {columns}};
    if (fit < 1 && may_shrink && fit >= smallest_scale) {
        plan.scale = fit;
    } else if (fit < 1) {
        plan.scale = may_shrink ? scale_when_continued : 1;
        plan.strips = split(columns, width / plan.scale);
        // As many pages, but evenly filled.
        for (double room = width / plan.scale * 0.97; room > row_numbers_width; room *= 0.97) {
            std::vector<Strip> narrower = split(columns, room);
            if (narrower.size() > plan.strips.size())
                break;
            plan.strips = std::move(narrower);
        }
    }
    for (Strip& strip : plan.strips)
        spread(strip, width / plan.scale);
    return plan;
}
