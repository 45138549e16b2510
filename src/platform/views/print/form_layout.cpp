#include "platform/views/cell_style.h"
#include "platform/views/print/lettering.h"
#include "platform/views/print/styles.h"

namespace {

using Kind = PageObject::Kind;

constexpr double points = 10, line = 6.5, gap = 1.5;

std::vector<FormRow> rows_of(const Definition& form) {
    if (!form.layout.empty())
        return form.layout;
    std::vector<FormRow> rows;
    for (const int index : shown_columns(form)) {
        if (rows.empty() || std::ssize(rows.back().items) >= form.across)
            rows.emplace_back();
        rows.back().items.push_back({.name = form.columns[index].name});
    }
    return rows;
}

bool takes_a_place(const FormItem& item) {
    return item.kind == FormItem::Kind::field || item.kind == FormItem::Kind::gap;
}

QString caption_of(const ColumnDef& column) {
    return column.label.isEmpty() || column.label.endsWith("：") ? column.label : column.label + "：";
}

} // namespace

PageLayout form_layout(const Definition& form, double width) {
    const std::vector<FormRow> rows = rows_of(form);
    const Lettering lettering{.points = points};
    int across = 1;
    double caption_width = 0;
    for (const FormRow& row : rows) {
        int places = 0;
        for (const FormItem& item : row.items) {
            places += takes_a_place(item) ? item.span : 0;
            if (const ColumnDef* column = form.column(item.name))
                caption_width = std::max(caption_width, lettering.width_of(caption_of(*column)) + 2);
        }
        across = std::max(across, places);
    }
    const double pitch = width / across;
    caption_width = std::min(caption_width, pitch / 2);

    PageLayout layout;
    if (!form.title.isEmpty()) {
        layout.bands[static_cast<int>(Band::header)] = 14;
        layout.objects.push_back({.band = Band::header,
                                  .at = {0, 0, width, 10},
                                  .content = form.title,
                                  .size = 16,
                                  .bold = true,
                                  .align = Align::centre});
    }
    double y = 0;
    for (const FormRow& row : rows) {
        if (!row.section.isEmpty()) {
            layout.objects.push_back({.at = {0, y + gap, width, line},
                                      .content = row.section,
                                      .font = "黑体",
                                      .size = points,
                                      .bold = true,
                                      .background = "rgb(232, 232, 232)"});
            y += line + 2 * gap;
        }
        double x = 0, height = 0;
        for (const FormItem& item : row.items) {
            const double span = takes_a_place(item) ? pitch * item.span : 0;
            const ColumnDef* column = item.kind == FormItem::Kind::field ? form.column(item.name) : nullptr;
            if (item.kind == FormItem::Kind::text && row.items.size() == 1) {
                layout.objects.push_back(
                    {.at = {0, y, width, line}, .content = item.text, .size = points, .visible = item.visible});
                height = line + gap;
            } else if (column && !column->hidden) {
                const double suffix = lettering.width_of(column->suffix) + 1;
                const QRectF field(x + caption_width, y, span - caption_width - suffix, line * column->lines);
                layout.objects.push_back({.at = {x, y, caption_width, line},
                                          .content = caption_of(*column),
                                          .size = points,
                                          .align = Align::right,
                                          .visible = column->visible});
                layout.objects.push_back({.name = column->name,
                                          .kind = Kind::column,
                                          .at = field,
                                          .content = column->name,
                                          .size = points,
                                          .align = Align::left,
                                          .wrap = column->lines > 1,
                                          .visible = column->visible,
                                          .colour = column->colour,
                                          .border = column->check ? "" : "'underline'"});
                layout.objects.push_back({.at = {field.right() + 0.5, y, suffix, line},
                                          .content = column->suffix,
                                          .size = points,
                                          .visible = column->visible});
                height = std::max(height, field.height() + gap);
            }
            x += span;
        }
        y += height;
    }
    layout.bands[static_cast<int>(Band::detail)] = y + line;
    return layout;
}
