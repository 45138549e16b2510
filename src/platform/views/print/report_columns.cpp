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

// A long heading may take two lines, unless `whole_headings`.
ReportColumn measure(const DataStore& table, int index, double room, bool whole_headings) {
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
    const double heading = report_heading.width_of(column.label) + 0.3;
    const bool halved = !whole_headings && heading > 14 && !column.label.contains('\n');
    width = std::max({width, halved ? heading / 2 + 2 : heading, 4.0});
    width = std::min(width + 2 * cell_padding, room);
    return {.index = index,
            .width = width,
            .wraps = is_text && (has_breaks || content + 2 * cell_padding > width),
            .totalled = !column.total.isEmpty(),
            .total_to_right = (alignment_of(column) & Qt::AlignRight) != 0,
            .total_width = column.total.isEmpty()
                               ? 0
                               : report_heading.width_of(total_text(table, index)) + 0.3 + 2 * cell_padding};
}

double width_of(const Strip& strip, const TotalsCell& cell) {
    double width = 0;
    for (std::size_t place = cell.first; place < cell.end; ++place)
        width += strip[place].width;
    return width;
}

// A total that its cell of the totals line does not hold widens its own column by what it lacks: 收款金额's
// "合计：… 收：… 退：…" runs over the columns before it, which then keep their widths as the amounts do theirs.
void make_room_for_totals(Strip& columns, double room) {
    for (const TotalsCell& cell : totals_line(columns))
        if (cell.total) {
            ReportColumn& column = columns[*cell.total];
            column.width = std::min(column.width + std::max(column.total_width - width_of(columns, cell), 0.0), room);
        }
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
    const auto measured = [&](bool whole_headings) {
        Strip columns;
        for (const int index : shown_columns(table.definition()))
            columns.push_back(measure(table, index, width, whole_headings));
        make_room_for_totals(columns, width);
        return columns;
    };
    // Each heading on one line, where the table then fits, or shrinks no further than to where a wider one would go on
    // further pages; else the long ones on two.
    Strip columns = measured(true);
    if (columns.empty())
        return {.strips = {{}}};
    if (const double whole = width / width_of(columns); whole < 1 && !(may_shrink && whole >= scale_when_continued))
        columns = measured(false);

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

std::vector<TotalsCell> totals_line(const Strip& strip) {
    // Each total alone, and each stretch without one.
    std::vector<TotalsCell> cells;
    for (std::size_t place = 0; place < strip.size(); ++place) {
        if (strip[place].totalled)
            cells.push_back({place, place + 1, place});
        else if (cells.empty() || cells.back().total)
            cells.push_back({place, place + 1});
        else
            cells.back().end = place + 1;
    }
    const auto caption =
        std::ranges::find_if(cells, [](const TotalsCell& cell) { return !cell.total; }) - cells.begin();
    // Those that a total has taken, and the caption's, which none may take.
    std::vector<bool> taken(cells.size());
    if (caption < std::ssize(cells))
        taken[caption] = true;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        if (!cells[cell].total || strip[*cells[cell].total].total_width <= strip[*cells[cell].total].width)
            continue;
        const std::size_t beside = strip[*cells[cell].total].total_to_right ? cell - 1 : cell + 1;
        if (beside >= cells.size() || cells[beside].total || taken[beside])
            continue;
        taken[beside] = true;
        cells[cell].first = std::min(cells[cell].first, cells[beside].first);
        cells[cell].end = std::max(cells[cell].end, cells[beside].end);
    }
    std::vector<TotalsCell> line;
    for (std::size_t cell = 0; cell < cells.size(); ++cell)
        if (cell == std::size_t(caption) || !taken[cell])
            line.push_back(cells[cell]);
    return line;
}
