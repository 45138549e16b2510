#include "system/dictionary/dictionary.h"

#include "database/dictionary_kinds.h"
#include "framework/parameters.h"
#include "platform/runtime/window.h"

namespace {

// Enters the record that a dialog has just added, by whichever of its list's columns the field holds.
// Nothing added leaves the field empty, though the column may be required: the save will say so.
QString take_added(DataWindow& view, const QString& column, const QString& code) {
    if (code.isEmpty()) {
        if (const DataRow row = view.current())
            row.set(column, "");
        return {};
    }
    f_childretrieve(column, view);
    const DataStore& list = view.list(column);
    const DataRow added = list.find(list.definition().code, code);
    if (!added)
        return {};
    const QString held = view.column(column)->list_code;
    view.current().enter(column, held.isEmpty() ? Value(code) : added[held]);
    return code;
}

} // namespace

void use_dictionary(DataWindow& view, const std::map<QString, QString>& add_texts, DataWindow::ListPlace adding) {
    for (const ColumnDef& column : std::vector(view.definition().columns)) {
        if (column.list != "ddw_sjzd" || column.tag.isEmpty())
            continue;
        const QString name = column.name;
        view.set_list_condition(name, "fds_bm = ?"_sql(dictionary_kind(column.tag)));
        view.add_list_command(
            name, add_texts.contains(name) ? add_texts.at(name) : "新增" + column.label,
            [&view, name](DataRow) { f_zdwh(view, name); }, adding);
        view.add_list_command(name, "取消选择", [name](DataRow row) { row.enter(name, ""); });
    }
}

QString f_zdwh(DataWindow& view, const QString& column) {
    return take_added(view, column, open_window("w_zl_zdwh", dictionary_kind(view.column(column)->tag)).text());
}

QString f_addddw(const QString& column, const QString& window, DataWindow& view) {
    const ListEntryRequest entry{.tag = view.column(column)->tag, .view = &view};
    return take_added(view, column, open_window(window, entry).text());
}

int f_childretrieve(const QString& column, DataStore& store) {
    if (const ColumnDef* its = store.definition().column(column); !its || its->list.isEmpty())
        return -1;
    return store.list(column).refresh();
}
