#include "controls/filter/conditions.h"

#include "platform/core/mask.h"
#include "platform/datawindow/result.h"
#include "platform/views/cell_style.h"

namespace {

// `all` joined in halves: a statement of many conditions nests a few levels, where a database refuses one that nests
// some fifty.
template <class Outcome, class Join>
Outcome folded(const std::vector<Outcome>& all, const Join& join, std::size_t first = 0, std::size_t count = 0) {
    if (count == 0)
        count = all.size();
    if (count == 1)
        return all[first];
    const std::size_t half = count / 2;
    return join(folded(all, join, first, half), folded(all, join, first + half, count - half));
}

// Joins the conditions' outcomes by their connectors and brackets. The outcome is a bool or an Sql.
template <class Test>
auto joined(const RowConditions& conditions, const Test& test) {
    using Outcome = decltype(test(conditions.front()));
    // Within one pair of brackets: the alternatives that are complete, and the one that is being read.
    struct Level {
        std::vector<Outcome> any, all;

        void add(const Outcome& next) { all.push_back(next); }
        void end_alternative() {
            if (!all.empty())
                any.push_back(folded(std::exchange(all, {}), [](auto a, auto b) { return a && b; }));
        }
        Outcome outcome() {
            end_alternative();
            return folded(any, [](auto a, auto b) { return a || b; });
        }
    };
    std::vector<Level> levels(1);
    const auto close = [&] {
        const Outcome inner = levels.back().outcome();
        levels.pop_back();
        levels.back().add(inner);
    };
    for (const RowCondition& condition : conditions) {
        levels.resize(levels.size() + condition.opens);
        levels.back().add(test(condition));
        for (int i = 0; i < condition.closes && levels.size() > 1; ++i)
            close();
        if (condition.or_next)
            levels.back().end_alternative();
    }
    while (levels.size() > 1)
        close();
    return levels.back().outcome();
}

// Given whether the cell lies before and whether it lies after what was asked for.
template <class Outcome>
Outcome compared(Comparison comparison, const Outcome& before, const Outcome& after) {
    switch (comparison) {
    case Comparison::less: return before;
    case Comparison::greater: return after;
    case Comparison::at_most: return !after;
    case Comparison::at_least: return !before;
    case Comparison::unequal: return before || after;
    default: return !before && !after;
    }
}

// The last value that counts as equal to `value`.
Value upper_end(const Value& value) {
    const bool whole_day = value.type() == Type::datetime && value.datetime()->time() == QTime(0, 0);
    return whole_day ? Value(DateTime(value.date(), QTime(23, 59, 59))) : value;
}

Sql condition_sql(const RowCondition& condition, Sql cell) {
    const Value& value = condition.value;
    if (value.type() == Type::text)
        cell = "coalesce(cast({} as text), '')"_sql(cell);
    else if (value.type() == Type::number)
        cell = "round({}, {})"_sql(cell, Sql::from_source(QString::number(condition.places)));
    if (!searches_text(condition.comparison))
        return compared(condition.comparison, "{} < ?"_sql(cell, value), "{} > ?"_sql(cell, upper_end(value)));
    const Sql found = condition.codes ? one_of(cell, *condition.codes) : "1 = 1"_sql && contains(cell, value.text());
    return condition.comparison == Comparison::contains ? found : !found;
}

bool is_less(const Value& a, const Value& b) {
    if (a.type() == Type::number)
        return a.number() < b.number();
    return a.type() == Type::datetime ? a.datetime() < b.datetime() : a.text() < b.text();
}

bool condition_holds(const RowCondition& condition, Value cell) {
    const Value& value = condition.value;
    cell = value.type() == Type::text ? Value(cell.text()) : cell.as(value.type()).value_or(null);
    if (cell.is_null())
        return false;
    if (cell.type() == Type::number)
        cell = cell.number().round(condition.places);
    if (!searches_text(condition.comparison))
        return compared(condition.comparison, is_less(cell, value), is_less(upper_end(value), cell));
    const bool found = condition.codes ? std::ranges::count(*condition.codes, cell) > 0
                                       : cell.text().contains(value.text(), Qt::CaseInsensitive);
    return found == (condition.comparison == Comparison::contains);
}

std::optional<Value> value_for(const FilterField& field, const QString& typed) {
    if (!field.coded || typed.isEmpty())
        return field.type == Type::text ? std::optional<Value>(typed) : parse_typed(typed, field.type);
    auto found = std::ranges::find(field.choices, typed, &Choice::name);
    if (found == field.choices.end())
        found = std::ranges::find(field.choices, typed, [](const Choice& choice) { return choice.code.text(); });
    return found == field.choices.end() ? std::nullopt : std::optional(found->code);
}

// A quotient has no places of its own, and is shown with two.
int places_for(const FilterField& field, const Value& value) {
    return field.places >= 0 ? field.places : std::clamp<int>(value.text().section('.', 1).size(), 2, 10);
}

} // namespace

Comparison comparison_for(const QString& code) {
    static const QStringList codes{"=", "<", ">", "<=", ">=", "<>", "like", "not like"};
    return static_cast<Comparison>(std::max<qsizetype>(codes.indexOf(code), 0));
}

std::optional<RowCondition> make_condition(const FilterField& field, Comparison comparison, const QString& typed) {
    RowCondition condition{.column = field.name, .comparison = comparison};
    if (searches_text(comparison) && field.coded) {
        condition.value = field.choices.front().code;
        condition.codes.emplace();
        for (const Choice& choice : field.choices)
            if (choice.name.contains(typed, Qt::CaseInsensitive))
                condition.codes->push_back(choice.code);
        return condition;
    }
    condition.value = value_for(field, typed).value_or(null);
    if (condition.value.is_null() || (searches_text(comparison) && field.type != Type::text))
        return std::nullopt;
    condition.places = places_for(field, condition.value);
    return condition;
}

int unclosed_brackets(const RowConditions& conditions) {
    int depth = 0, lowest = 0;
    for (const RowCondition& condition : conditions)
        lowest = std::min(lowest, depth += condition.opens - condition.closes);
    return depth == 0 ? lowest : depth;
}

Sql conditions_sql(const RowConditions& conditions, const std::function<Sql(const QString&)>& column) {
    if (conditions.empty())
        return {};
    return joined(conditions, [&](const RowCondition& one) { return condition_sql(one, column(one.column)); });
}

bool conditions_hold(const RowConditions& conditions, DataRow row) {
    return conditions.empty() ||
           joined(conditions, [&](const RowCondition& one) { return condition_holds(one, row[one.column]); });
}

void filter_by(DataStore& store, RowConditions conditions, const QString& standing) {
    store.set_filter([&store, conditions = std::move(conditions), standing](DataRow row) {
        const auto holds = [&](const QString& rule) { return rule_holds(store, rule, row, rule.isEmpty()); };
        return holds(store.definition().filter) && holds(standing) && conditions_hold(conditions, row);
    });
}

void retrieve_by(DataStore& store, const RowConditions& conditions, const Sql& standing) {
    retrieve_matching(store, standing, conditions_sql(conditions, result_column));
}
