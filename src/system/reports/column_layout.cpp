#include "system/reports/column_layout.h"

#include "functions/transact.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "system/reports/heading.h"

namespace {

constexpr double per_character = 100;
constexpr int caption_width = 50;

QString caption_of(const ColumnDef& column) {
    QString caption = on_one_line(column.over + column.label).toLower().trimmed();
    if (caption.endsWith(':') || caption.endsWith(u'：'))
        caption.chop(1);
    while (gbk_width(caption) > caption_width)
        caption.chop(1);
    return caption;
}

Fields geometry_of(const ColumnDef& column, const DataStore& report) {
    return {{"fdn_zdcd", qRound(column.width * per_character)}, {"fdn_zdpx", report.column_index(column.name) + 1}};
}

// Reads the layout inside the transaction, so that two desks cannot both add a column's row.
void change_layout(const DataStore& report, const QString& code, const std::function<void(DataRow)>& change) {
    require(!code.isEmpty(), "该报表不在报表目录中，不能保存！");
    transact("保存失败！", [&] {
        DataStore layout("d_print_zdxz");
        read_layout(layout, report, code);
        for (const DataRow row : layout.rows()) {
            const ColumnDef* column = report.definition().column(row["fds_zdmc"].text());
            if (column && !column->hidden)
                row.set(geometry_of(*column, report));
            change(row);
        }
        layout.save();
    });
}

} // namespace

void f_setdw(DataStore& report, const QString& code) {
    const auto layout = sqlca.rows(R"(
        select fds_zdmc, fdb_xs, fdn_zdcd from tb_gy_zdxz where fds_bbbm = ? order by fdn_zdpx
    )"_sql(code));
    report.change_definition([&](Definition& shown) {
        for (const Record& row : layout) {
            if (ColumnDef* column = shown.column(row["fds_zdmc"].text())) {
                column->hidden = row["fdb_xs"] == 0;
                if (!row["fdn_zdcd"].is_null())
                    column->width = row["fdn_zdcd"].integer() / per_character;
            }
        }
    });
}

void read_layout(DataStore& layout, const DataStore& report, const QString& code) {
    layout.retrieve({code});
    for (const ColumnDef& column : report.definition().columns) {
        if (column.label.isEmpty() || layout.find("fds_zdmc", column.name))
            continue;
        layout
            .add_row({{"fds_bbbm", code},
                      {"fds_zdmc", column.name},
                      {"fds_zdsm", caption_of(column)},
                      {"fdb_xs", !column.hidden}})
            .set(geometry_of(column, report));
    }
}

void save_column_widths(const DataStore& report, const QString& code) {
    change_layout(report, code, [](DataRow) {});
}

void save_field_choice(const DataStore& layout, const DataStore& report, const QString& code) {
    change_layout(report, code, [&](DataRow row) {
        if (const DataRow chosen = layout.find("fds_zdmc", row["fds_zdmc"]))
            row.set("fdb_xs", chosen["fdb_xs"]);
    });
}
