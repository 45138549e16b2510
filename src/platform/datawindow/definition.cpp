#include "platform/datawindow/definition.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/core/work.h"
#include "platform/datawindow/columns.h"
#include "platform/db/sql.h"

namespace {

// What finding or placing page objects by their names went through; columns are not counted.
template <class Item>
void count_handled(std::int64_t items) {
    if constexpr (std::is_same_v<std::remove_const_t<Item>, PageObject>)
        work::objects_handled.add(items);
}

// Names of other lengths never compare equal, whatever their case, so most are passed over without comparing.
template <class Items>
auto* named(Items& items, QStringView name) {
    const auto found = std::ranges::find_if(items, [&](const auto& item) {
        return item.name.size() == name.size() && name.compare(item.name, Qt::CaseInsensitive) == 0;
    });
    count_handled<std::ranges::range_value_t<Items>>(found - items.begin() + (found != items.end()));
    return found == items.end() ? nullptr : &*found;
}

// A name without capitals or other letters than ASCII, as most are, is its own case-folded form and is looked up as it
// is, without a copy.
QString folded(QStringView name) {
    const bool ascii_lower = std::ranges::all_of(name, [](QChar c) { return c.unicode() < 0x80 && !c.isUpper(); });
    return ascii_lower ? QString::fromRawData(name.data(), name.size()) : name.toString().toCaseFolded();
}

template <class Item>
void place(const std::vector<Item>& items, NamePlaces& places) {
    places.at.clear();
    for (int place = static_cast<int>(items.size()) - 1; place >= 0; --place)
        places.at.insert(items[place].name.toCaseFolded(), place);
    places.of_items = items.size();
    count_handled<Item>(static_cast<std::int64_t>(items.size()));
}

// The first item of that name, as a search through them all would find it.
template <class Item>
int place_of(const std::vector<Item>& items, NamePlaces& places, QStringView name) {
    const auto fits = [&](int place) {
        return place >= 0 && place < static_cast<int>(items.size()) &&
               name.compare(items[place].name, Qt::CaseInsensitive) == 0;
    };
    if (places.of_items == items.size())
        if (const auto found = places.at.constFind(folded(name)); found != places.at.cend() && fits(*found))
            return *found;
    const Item* item = named(items, name);
    if (!item)
        return -1;
    // Either new or since moved: the guide no longer matches the items.
    place(items, places);
    return static_cast<int>(item - items.data());
}

} // namespace

void Definition::place_columns() const {
    place(columns, column_places);
}

const ColumnDef* Definition::column(QStringView name) const {
    const int place = place_of(columns, column_places, name);
    return place < 0 ? nullptr : &columns[place];
}

ColumnDef* Definition::column(QStringView name) {
    const int place = place_of(columns, column_places, name);
    return place < 0 ? nullptr : &columns[place];
}

const PageObject* Definition::object(QStringView name) const {
    const int place = place_of(objects, object_places, name);
    return place < 0 ? nullptr : &objects[place];
}

PageObject* Definition::object(QStringView name) {
    const int place = place_of(objects, object_places, name);
    return place < 0 ? nullptr : &objects[place];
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

Error unknown_column(const Definition& definition, QStringView name) {
    return Error(QString("数据窗口 %1 中没有列 %2。").arg(excerpt(definition.name), excerpt(name)));
}
