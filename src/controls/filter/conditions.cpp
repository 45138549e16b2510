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

// Joins the conditions' outcomes by their connectors and brackets, with `both` for "and" and `either` for "or". The
// outcome is a bool, an Sql, or how many joins lie above the condition that lies deepest.
template <class Test, class Both, class Either>
auto joined(const RowConditions& conditions, const Test& test, const Both& both, const Either& either) {
    using Outcome = decltype(test(conditions.front()));
    // Within one pair of brackets: the alternatives that are complete, and the one that is being read.
    struct Level {
        std::vector<Outcome> any, all;

        void add(const Outcome& next) { all.push_back(next); }
        void end_alternative(const Both& both) {
            if (!all.empty())
                any.push_back(folded(std::exchange(all, {}), both));
        }
        Outcome outcome(const Both& both, const Either& either) {
            end_alternative(both);
            return folded(any, either);
        }
    };
    std::vector<Level> levels(1);
    const auto close = [&] {
        const Outcome inner = levels.back().outcome(both, either);
        levels.pop_back();
        levels.back().add(inner);
    };
    for (const RowCondition& condition : conditions) {
        levels.resize(levels.size() + condition.opens);
        levels.back().add(test(condition));
        for (int i = 0; i < condition.closes && levels.size() > 1; ++i)
            close();
        if (condition.or_next)
            levels.back().end_alternative(both);
    }
    while (levels.size() > 1)
        close();
    return levels.back().outcome(both, either);
}

// The most brackets that stand open at once; one closed that was not opened closes nothing.
int bracket_depth(const RowConditions& conditions) {
    // Wide enough for any count of brackets that texts can hold.
    qint64 depth = 0, deepest = 0;
    for (const RowCondition& condition : conditions) {
        deepest = std::max(deepest, depth += condition.opens);
        depth = std::max<qint64>(depth - condition.closes, 0);
    }
    return static_cast<int>(std::min<qint64>(deepest, std::numeric_limits<int>::max()));
}

void require_shallow(const RowConditions& conditions) {
    if (nests_too_deep(conditions))
        throw Refusal(conditions_too_deep() + "。");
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

bool nests_too_deep(const RowConditions& conditions) {
    if (bracket_depth(conditions) > deepest_nesting)
        return true;
    const auto taller = [](int a, int b) { return std::max(a, b) + 1; };
    return !conditions.empty() &&
           joined(
               conditions, [](const RowCondition&) { return 0; }, taller, taller) > deepest_nesting;
}

QString conditions_too_deep() {
    return QString("查询条件%1，最多嵌套%2层").arg(nested_too_deep()).arg(deepest_nesting);
}

Sql conditions_sql(const RowConditions& conditions, const std::function<Sql(const QString&)>& column) {
    if (conditions.empty())
        return {};
    require_shallow(conditions);
    return joined(
        conditions, [&](const RowCondition& one) { return condition_sql(one, column(one.column)); },
        [](const Sql& a, const Sql& b) { return a && b; }, [](const Sql& a, const Sql& b) { return a || b; });
}

bool conditions_hold(const RowConditions& conditions, DataRow row) {
    if (conditions.empty())
        return true;
    require_shallow(conditions);
    return joined(
        conditions, [&](const RowCondition& one) { return condition_holds(one, row[one.column]); },
        [](bool a, bool b) { return a && b; }, [](bool a, bool b) { return a || b; });
}

void filter_by(DataStore& store, RowConditions conditions, const QString& standing) {
    require_shallow(conditions);
    store.set_filter([&store, conditions = std::move(conditions), standing](DataRow row) {
        const auto holds = [&](const QString& rule) { return rule_holds(store, rule, row, rule.isEmpty()); };
        return holds(store.definition().filter) && holds(standing) && conditions_hold(conditions, row);
    });
}

void retrieve_by(DataStore& store, const RowConditions& conditions, const Sql& standing) {
    retrieve_matching(store, standing, conditions_sql(conditions, result_column));
}
