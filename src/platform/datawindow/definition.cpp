#include "platform/datawindow/definition.h"

#include "platform/datawindow/columns.h"
#include "platform/db/sql.h"

namespace {

// Names of other lengths never compare equal, whatever their case, so most are passed over without comparing.
template <class Items>
auto* named(Items& items, QStringView name) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) {
        return item.name.size() == name.size() && name.compare(item.name, Qt::CaseInsensitive) == 0;
    });
    return found == items.end() ? nullptr : &*found;
}

// A name without capitals or other letters than ASCII, as most are, is its own case-folded form and is looked up as it
// is, without a copy.
QString folded(QStringView name) {
    const bool ascii_lower = std::ranges::all_of(name, [](QChar c) { return c.unicode() < 0x80 && !c.isUpper(); });
    return ascii_lower ? QString::fromRawData(name.data(), name.size()) : name.toString().toCaseFolded();
}

// The first column of that name, as a search through them all would find it.
int column_place(const Definition& definition, QStringView name) {
    const auto& columns = definition.columns;
    const ColumnPlaces& places = definition.column_places;
    const auto fits = [&](int place) {
        return place >= 0 && place < static_cast<int>(columns.size()) &&
               name.compare(columns[place].name, Qt::CaseInsensitive) == 0;
    };
    if (places.of_columns == columns.size())
        if (const auto found = places.at.constFind(folded(name)); found != places.at.cend() && fits(*found))
            return *found;
    const ColumnDef* column = named(columns, name);
    if (!column)
        return -1;
    // Either new or since moved: the guide no longer matches the columns.
    definition.place_columns();
    return static_cast<int>(column - columns.data());
}

} // namespace

void Definition::place_columns() const {
    column_places.at.clear();
    for (int place = static_cast<int>(columns.size()) - 1; place >= 0; --place)
        column_places.at.insert(columns[place].name.toCaseFolded(), place);
    column_places.of_columns = columns.size();
}

const ColumnDef* Definition::column(QStringView name) const {
    const int place = column_place(*this, name);
    return place < 0 ? nullptr : &columns[place];
}

ColumnDef* Definition::column(QStringView name) {
    const int place = column_place(*this, name);
    return place < 0 ? nullptr : &columns[place];
}

PageObject* Definition::object(QStringView name) {
    return named(objects, name);
}

QString Definition::query() const {
    if (where.isEmpty() && order.isEmpty())
        return select;
    return Sql::from_source(select).narrowed(Sql::from_source(where)).ordered_by(Sql::from_source(order)).text();
}

Definition Definition::from_select(const QString& select) {
    Definition grid{.select = select};
    complete_columns(grid);
    for (ColumnDef& column : grid.columns)
        column.label = column.name;
    return grid;
}
