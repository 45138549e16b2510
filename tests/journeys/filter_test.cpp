#include "controls/filter/conditions.h"
#include "platform/datawindow/result.h"
#include "samples/whole_office.h"
#include "support/engines/engines.h"

namespace {

// What an operator would type or pick to find that value.
QString typed_for(const FilterField& field, const Value& value) {
    if (const auto choice = std::ranges::find(field.choices, value, &Choice::code); choice != field.choices.end())
        return choice->name;
    if (value.type() == Type::number)
        return value.number().round(field.places < 0 ? 2 : field.places).text();
    return value.type() == Type::datetime ? value.date().toString(Qt::ISODate) : value.text();
}

// Asks for the value of a row that has one, or else for any value. Returns whether there was such a row.
bool try_field(DataStore& loaded, DataStore& asked, const FilterField& field, bool is_selected) {
    filter_by(loaded, {});
    const DataRow sought = loaded.find_if([&](DataRow row) { return !row[field.name].is_blank(); });
    const QString anything = field.coded ? field.choices.front().name : field.type == Type::number ? "1" : "2024-03-01";
    const QString typed = sought ? typed_for(field, sought[field.name]) : anything;
    const bool had_row = bool(sought);

    for (const auto comparison : {Comparison::equal, Comparison::lacks}) {
        const auto condition = make_condition(field, comparison, typed);
        if (!condition) {
            EXPECT_EQ(comparison, Comparison::lacks) << typed.toStdString();
            continue;
        }
        filter_by(loaded, {*condition});
        if (had_row) {
            EXPECT_EQ(sought.number() > 0, comparison == Comparison::equal) << typed.toStdString();
        }
        if (is_selected) {
            retrieve_by(asked, {*condition});
            EXPECT_EQ(asked.row_count(), loaded.row_count()) << typed.toStdString();
        }
    }
    return had_row;
}

DB_TEST(Filter, every_field_of_every_grid_finds_the_same_rows_in_memory_and_in_the_database) {
    sample::make_office(30);
    int found = 0;
    for (const QString& name : definition_names()) {
        const Definition& listed = definition(name);
        if (listed.style != Style::grid && listed.style != Style::report)
            continue;
        DataStore loaded(name), asked(name);
        retrieve_by(loaded, {});
        const QStringList selected = result_column_names(loaded);
        for (const FilterField& field : filter_fields(loaded)) {
            SCOPED_TRACE((name + '.' + field.name).toStdString());
            try {
                found += try_field(loaded, asked, field, selected.contains(field.name));
            } catch (const Error& error) {
                ADD_FAILURE() << error.what();
            }
        }
    }
    EXPECT_GT(found, 100);
}

} // namespace
