#include "controls/filter/fields.h"

#include "database/dictionary_kinds.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

Values held_values(const DataStore& store, const QString& column) {
    Values values;
    QSet<QString> seen;
    for (const Buffer buffer : {Buffer::primary, Buffer::filtered})
        for (const DataRow row : store.rows(buffer))
            if (const Value value = row[column]; !value.is_blank() && !seen.contains(value.text())) {
                seen << value.text();
                values.push_back(value);
            }
    return values;
}

// The dictionary's list holds every kind. A column's own is its tag, or else that of the entries which it holds.
void keep_own_kind(std::vector<Choice>& choices, const DataStore& list, const ColumnDef& column, const Values& held) {
    const QString code = column.list_code.isEmpty() ? list.definition().code : column.list_code;
    QSet<QString> kinds, codes;
    if (!column.tag.isEmpty())
        kinds << dictionary_kind(column.tag);
    else
        for (const Value& value : held)
            if (const DataRow entry = list.find(code, value))
                kinds << entry["fds_bm"].text();
    for (const DataRow entry : list.rows())
        if (kinds.isEmpty() || kinds.contains(entry["fds_bm"].text()))
            codes << entry[code].text();
    std::erase_if(choices, [&](const Choice& choice) { return !codes.contains(choice.code.text()); });
}

// What the column offers for typing, and whatever else its rows hold: old records keep codes that are no longer
// offered.
std::vector<Choice> choices_of(DataStore& store, const ColumnDef& column) {
    if (column.check)
        return {{column.check->first, "是"}, {column.check->second, "否"}};
    if (column.list.isEmpty() && column.values.empty())
        return {};
    const Values held = held_values(store, column.name);
    std::vector<Choice> offered = choices_for(store, column);
    if (column.list == "ddw_sjzd")
        keep_own_kind(offered, store.list(column.name), column, held);
    for (const Value& value : held)
        offered.push_back({value, store.show_as(store.column_index(column.name), value)});

    std::vector<Choice> choices;
    QSet<QString> codes;
    QHash<QString, int> bearers;
    for (const auto& [code, name] : offered) {
        const Value stored = code.as(column.type).value_or(null);
        if (stored.is_null() || name.trimmed().isEmpty() || codes.contains(stored.text()))
            continue;
        codes << stored.text();
        ++bearers[name.trimmed()];
        choices.push_back({stored, name.trimmed()});
    }
    // Every project has its 1号楼.
    for (Choice& choice : choices)
        if (bearers[choice.name] > 1)
            choice.name += " [" + choice.code.text() + ']';
    return choices;
}

bool is_coded(const ColumnDef& column, const std::vector<Choice>& choices) {
    return !column.free_text && column.type != Type::datetime &&
           std::ranges::any_of(choices, [](const Choice& choice) { return choice.code.text() != choice.name; });
}

} // namespace

QString cleaned_caption(QString heading) {
    static const QRegularExpression dropped("['\":：]"), gap(R"([\s\x{3000}]+)");
    return heading.remove(dropped).trimmed().replace(gap, "_");
}

std::vector<FilterField> filter_fields(DataStore& store) {
    std::vector<FilterField> fields;
    QHash<QString, int> bearers;
    for (const ColumnDef& column : std::vector(store.definition().columns)) {
        if (cleaned_caption(column.label).isEmpty() || column.password)
            continue;
        QString caption = cleaned_caption(column.over + ' ' + column.label);
        if (const int count = ++bearers[caption]; count > 1)
            caption += '_' + QString::number(count);
        auto choices = choices_of(store, column);
        const bool coded = is_coded(column, choices);
        fields.push_back({column.name, caption, column.type, column.places, coded, std::move(choices)});
    }
    return fields;
}
