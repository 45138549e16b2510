#include "sales/chart/chart_table.h"

#include "platform/core/text.h"
#include "property/unit_states.h"
#include "sales/chart/chart_canvas.h"

namespace {

int stored(const QColor& colour) {
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

// So that a band shows it as it is, whatever it holds.
QString plain(QString text) {
    return text.replace('{', "{{");
}

std::vector<ColumnDef> columns_of(const ChartLayout& layout) {
    QStringList over;
    for (const ChartLayout::Entrance& entrance : layout.entrances)
        over += QStringList(entrance.columns, entrance.name + (is_digits(entrance.name) ? "单元" : ""));

    std::vector<ColumnDef> columns;
    if (layout.heading_rows() > 0)
        columns.push_back({.name = "floor", .type = Type::text, .label = "楼层", .align = Align::centre, .bold = "1"});
    for (int i = 0; i < layout.columns; ++i) {
        const QString number = QString::number(i + 1), room = layout.rooms.value(i);
        columns.push_back({.name = "cell" + number,
                           .type = Type::text,
                           .label = room.isEmpty() ? number : room,
                           .over = over.value(i),
                           .align = Align::centre,
                           .colour = "ink" + number,
                           .background = "ground" + number});
        columns.push_back({.name = "ink" + number, .type = Type::number});
        columns.push_back({.name = "ground" + number, .type = Type::number});
    }
    return columns;
}

} // namespace

Definition chart_table(const ChartCanvas& canvas, const QString& line_break) {
    const ChartLayout& layout = *canvas.chart();
    Definition table{.name = "d_xs_xkb",
                     .style = Style::report,
                     .title = plain(canvas.title()),
                     .columns = columns_of(layout),
                     .header = {{plain(canvas.legend().join("    ")), "{string(today(), 'yyyy-mm-dd')}"}},
                     .footer = {{"第{page()}页 共{pagecount()}页"}},
                     .paper = {.landscape = layout.columns > 8}};
    for (int row = 0; row < layout.rows; ++row) {
        Values& cells = table.rows.emplace_back();
        if (layout.heading_rows() > 0)
            cells.push_back(layout.floors[row]);
        for (int spot = row * layout.columns; spot < (row + 1) * layout.columns; ++spot) {
            const QString text = canvas.text_at(spot).trimmed().replace('\n', line_break);
            if (const ChartUnit* unit = canvas.live_unit(spot))
                cells.insert(cells.end(), {f_getfczt(unit->state) + text, stored(state_ink(unit->state)),
                                           stored(state_tint(unit->state))});
            else
                cells.insert(cells.end(), {layout.cells[spot].unit.isEmpty() ? text : QString(), null, null});
        }
    }
    return table;
}
