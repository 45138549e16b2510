#include "functions/grids.h"

#include "functions/rights.h"
#include "platform/datawindow/columns.h"
#include "platform/datawindow/functions.h"

namespace {

constexpr int rgb(int red, int green, int blue) {
    return red + 256 * green + 65536 * blue;
}

// The tints of a heading (1) and of an alternate row (2), for rules that ask for them.
const bool registered = register_function("f_getcolor", [](const Values& arguments) {
    return Value(arguments.at(0).integer() == 1 ? rgb(240, 252, 255) : rgb(255, 242, 242));
});
// The grey of a row that is not the current one.
const bool grey_registered = register_function("f_getbackcolor", [](const Values&) { return Value(0x01c0c0c0); });

} // namespace

int f_setwhere_and_go_to_first(DataWindow& view, const Sql& condition) {
    const int found = f_setwhere(view, condition);
    if (view.row_count() > 0) {
        view.set_current(1);
        view.setFocus(Qt::OtherFocusReason);
    }
    return found;
}

void require_filled(DataWindow& view, const QString& column, const QString& refusal, DataRow row) {
    if ((row ? row[column] : view.get(column)).is_blank()) {
        view.focus_on(column, row);
        throw Refusal(refusal);
    }
}

void require_filled(DataWindow& view, const QString& column, DataRow row) {
    require_filled(view, column, blank_refusal(*view.definition().column(column)), row);
}

void f_check_required(DataWindow& view) {
    require(view.accept_text(), {});
    for (const DataRow row : view.rows()) {
        if (row.status() != Status::modified && row.status() != Status::fresh_modified)
            continue;
        for (const ColumnDef& column : view.definition().columns)
            if (column.required)
                require_filled(view, column.name, column.label + " 为空值, 请输入数据", row);
    }
}

void gf_check_mult(const DataStore& store, const QString& column) {
    const Values values = store.column_values(column);
    for (auto first = values.begin(); first != values.end(); ++first) {
        const auto second = first->is_null() ? values.end() : std::find(first + 1, values.end(), *first);
        if (second != values.end())
            throw Refusal(QString("'%1' 第%2行与第%3重复,存盘失败!")
                              .arg(store.definition().column(column)->label)
                              .arg(first - values.begin() + 1)
                              .arg(second - values.begin() + 1));
    }
}

std::pair<QString, QString> f_getmaxmincolname(const DataStore& store) {
    std::vector<ColumnDef> columns = store.definition().columns;
    std::erase_if(columns, [](const ColumnDef& column) {
        return column.label.isEmpty() || column.hidden || column.read_only || !column.compute.isEmpty();
    });
    if (columns.empty())
        return {};
    std::ranges::stable_sort(columns, {}, &ColumnDef::tab_order);
    return {columns.back().name, columns.front().name};
}

void typed_with_right(DataWindow& view, const QString& column, const QString& right) {
    view.column(column).read_only(!has_right(right));
    view.before_change(column, [right](Edit&) { require_right(right); });
}
