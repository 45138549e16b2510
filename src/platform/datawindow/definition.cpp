#include "platform/datawindow/definition.h"

#include "platform/datawindow/columns.h"

namespace {

template <class Items>
auto* named(Items& items, QStringView name) {
    const auto found = std::ranges::find_if(
        items, [&](const auto& item) { return name.compare(item.name, Qt::CaseInsensitive) == 0; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace

const ColumnDef* Definition::column(QStringView name) const {
    return named(columns, name);
}

ColumnDef* Definition::column(QStringView name) {
    return named(columns, name);
}

PageObject* Definition::object(QStringView name) {
    return named(objects, name);
}

Definition Definition::from_select(const QString& select) {
    Definition grid{.select = select};
    complete_columns(grid);
    for (ColumnDef& column : grid.columns)
        column.label = column.name;
    return grid;
}
