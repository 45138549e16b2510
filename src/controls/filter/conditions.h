#pragma once

#include "controls/filter/fields.h"

// What an operator asks for, as values. The same conditions can be put to the database or to rows in memory, and choose
// the same rows either way: a date without a time is that whole day, a number counts as it is rounded for showing, an
// absent text is the empty text, and an absent number or date meets no condition.

enum class Comparison { equal, less, greater, at_most, at_least, unequal, contains, lacks };

// From the operator column's codes: "=", "<", ">", "<=", ">=", "<>", "like", "not like". Anything else is `equal`.
Comparison comparison_for(const QString& code);
inline bool searches_text(Comparison comparison) {
    return comparison == Comparison::contains || comparison == Comparison::lacks;
}

struct RowCondition {
    QString column;
    Comparison comparison = Comparison::equal;
    // Never null, and of the column's type.
    Value value;
    // A number is compared at these.
    int places = 0;
    // In place of `value`, for a search in the names of a coded column: the codes whose names were found.
    std::optional<Values> codes;

    // Brackets before and after it.
    int opens = 0, closes = 0;
    // "or" joins it to the next one, rather than "and", which binds more tightly.
    bool or_next = false;
};
using RowConditions = std::vector<RowCondition>;

// `typed` is a value, or for a coded field a name or a code. Nothing when it is none that the field could hold, or when
// a number or a date is to be searched like a text.
std::optional<RowCondition> make_condition(const FilterField& field, Comparison comparison, const QString& typed);

// Opening brackets less closing ones. Negative as soon as one is closed that was not opened.
int unclosed_brackets(const RowConditions& conditions);
// How deep conditions may nest, in brackets and in the joins that the statement makes of many: as deep as the filter
// dialog's twelve rows can, each inside the one before, and well within what the database reads of a statement.
inline constexpr int deepest_nesting = 12;
bool nests_too_deep(const RowConditions& conditions);
// What conditions that nest deeper are refused with.
QString conditions_too_deep();

// With every value bound; `column` gives the SQL for a column's name. No conditions give the empty Sql.
// It and the three below throw Refusal for conditions that nest too deep.
Sql conditions_sql(const RowConditions& conditions, const std::function<Sql(const QString&)>& column);
bool conditions_hold(const RowConditions& conditions, DataRow row);

// Shows those of the loaded rows that meet them, and the rule `standing` too. It replaces any earlier filter.
void filter_by(DataStore& store, RowConditions conditions, const QString& standing = {});
// Retrieves the rows that meet them, and `standing` too, which is a condition for the store's own WHERE.
void retrieve_by(DataStore& store, const RowConditions& conditions, const Sql& standing = {});
