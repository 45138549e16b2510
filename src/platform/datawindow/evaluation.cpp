#include "platform/core/text.h"
#include "platform/core/work.h"
#include "platform/datawindow/store_state.h"

#include <QSet>
#include <cmath>
#include <unordered_set>

namespace {

using Op = Expression::Op;
using RowRange = std::pair<int, int>;

constexpr int max_rules_kept = 2000;

// % stands for any text and _ for any character.
bool is_like(QStringView text, QStringView pattern) {
    qsizetype t = 0, p = 0, after_wildcard = -1, resume = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == u'%') {
            after_wildcard = ++p;
            resume = t;
        } else if (p < pattern.size() && (pattern[p] == u'_' || pattern[p] == text[t])) {
            ++p, ++t;
        } else if (after_wildcard >= 0) {
            p = after_wildcard;
            t = ++resume;
        } else {
            return false;
        }
    }
    return pattern.mid(p).count(u'%') == pattern.size() - p;
}

// A text that is compared with a number or a date is read as one.
int compare(const Value& a, const Value& b) {
    if (a.type() == b.type())
        return collate(a, b);
    return a.type() == Type::text ? collate(a.as(b.type()).value_or(a), b) : collate(a, b.as(a.type()).value_or(b));
}

Value power(const Decimal& base, const Decimal& exponent) {
    if (exponent.is_whole() && exponent.abs() < 10'000)
        return base.is_zero() && exponent < 0 ? null : Value(base.pow(static_cast<int>(exponent.to_integer())));
    const double result = std::pow(base.to_double(), exponent.to_double());
    return std::isfinite(result) ? Value(Decimal::from_double(result)) : null;
}

Value binary(Op op, const Value& a, const Value& b) {
    if (a.is_null() || b.is_null())
        return null;
    switch (op) {
    case Op::add: return a + b;
    case Op::subtract: return a - b;
    case Op::multiply: return a * b;
    case Op::divide: return a / b;
    case Op::power: return power(a.number(), b.number());
    case Op::equal: return a.type() == b.type() ? a == b : compare(a, b) == 0;
    case Op::unequal: return a.type() == b.type() ? a != b : compare(a, b) != 0;
    case Op::less: return compare(a, b) < 0;
    case Op::less_or_equal: return compare(a, b) <= 0;
    case Op::greater: return compare(a, b) > 0;
    case Op::greater_or_equal: return compare(a, b) >= 0;
    default: return is_like(a.text(), b.text());
    }
}

// While a rule is worked out from outside; what its computed fields came to is forgotten when the outermost is done.
class Working {
public:
    explicit Working(StoreState& store) : s_(store) { ++s_.evaluating; }
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;
    ~Working() {
        if (--s_.evaluating == 0)
            s_.computed.clear();
    }

private:
    StoreState& s_;
};

// Works out rules for one row of a store.
class Evaluator {
public:
    Evaluator(StoreState& store, RowId id, const RuleScope& scope, bool is_total = false)
        : s_(store), id_(id), scope_(scope), is_total_(is_total) {}

    Value column(int index) {
        if (!s_.plans[index].compute)
            return s_.value(id_, index);
        const auto key = std::tuple(id_, index, is_total_);
        if (const auto found = s_.computed.find(key); found != s_.computed.end())
            return found->second;
        work::fields_computed.add(1);
        const Value value = of(*s_.plans[index].compute);
        const int places = s_.definition.columns[index].places;
        return s_.computed[key] = places >= 0 && value.type() == Type::number ? value.number().round(places) : value;
    }

    Value of(const Expression& node) {
        const auto operand = [&](std::size_t place) { return of(*node.operands[place]); };
        switch (node.op) {
        case Op::constant: return node.constant;
        case Op::column: return node.offset == 0 ? column(node.index) : neighbour(node);
        case Op::argument: return argument(node.index);
        case Op::call: return call(node);
        case Op::is_null: return operand(0).is_null();
        case Op::all_of: return logical(node, false);
        case Op::any_of: return logical(node, true);
        case Op::negation: {
            const Value value = operand(0);
            return value.is_null() ? null : Value(!value.flag());
        }
        case Op::choose: {
            std::size_t place = 0;
            while (place + 1 < node.operands.size() && !operand(place).flag())
                place += 2;
            return operand(std::min(place + 1, node.operands.size() - 1));
        }
        case Op::with_subject: {
            Evaluator inner = *this;
            inner.subject_ = operand(0);
            return inner.of(*node.operands[1]);
        }
        case Op::subject: return subject_;
        case Op::between: return is_between(node);
        case Op::equal:
            if (node.operands.size() > 2)
                return equals_any(node);
            return binary(node.op, operand(0), operand(1));
        case Op::row_number: return number();
        case Op::current_row: return s_.rows->number_of(s_.view.current);
        case Op::row_count: return s_.rows->count();
        case Op::page: return scope_.page;
        case Op::page_count: return scope_.page_count;
        case Op::row_is_new: return s_.handle(id_).is_new();
        case Op::row_is_modified:
            return s_.handle(id_).status() == Status::modified || s_.handle(id_).status() == Status::fresh_modified;
        case Op::display: {
            const int index = node.operands[0]->index;
            return s_.show(index, operand(0), s_.definition.columns[index].mask);
        }
        default: return node.is_aggregate() ? aggregate(node) : binary(node.op, operand(0), operand(1));
        }
    }

private:
    int number() const { return s_.rows->number_of(id_); }

    Value neighbour(const Expression& node) {
        const RowId id = s_.rows->id_at(number() + std::clamp(node.offset, -s_.rows->count(), s_.rows->count()));
        return id && number() ? Evaluator(s_, id, scope_).column(node.index) : null;
    }

    Value argument(int place) const {
        const Values& given = s_.view.retrieval.arguments;
        return place < std::ssize(given) ? given[place] : null;
    }

    Value call(const Expression& node) {
        Values arguments;
        arguments.reserve(node.operands.size());
        for (const auto& operand : node.operands) {
            if (arguments.emplace_back(of(*operand)).is_null() && !node.function->takes_null)
                return null;
        }
        return node.function->call(arguments);
    }

    // One operand that is `decisive` settles it; otherwise an unknown one leaves it unknown.
    Value logical(const Expression& node, bool decisive) {
        bool unknown = false;
        for (const auto& operand : node.operands) {
            const Value value = of(*operand);
            if (value.is_null())
                unknown = true;
            else if (value.flag() == decisive)
                return decisive;
        }
        return unknown ? null : Value(!decisive);
    }

    // As `all_of` tells it of the value being no less than the first bound and no greater than the second.
    Value is_between(const Expression& node) {
        const Value value = of(*node.operands[0]);
        bool unknown = false;
        for (const auto& [op, place] : {std::pair(Op::greater_or_equal, 1), std::pair(Op::less_or_equal, 2)}) {
            const Value holds = binary(op, value, of(*node.operands[place]));
            if (holds.is_null())
                unknown = true;
            else if (!holds.flag())
                return false;
        }
        return unknown ? null : Value(true);
    }

    // Whether the first operand equals any of the others, as `any_of` of each `equal` would tell.
    Value equals_any(const Expression& node) {
        const Value first = of(*node.operands[0]);
        bool unknown = false;
        for (std::size_t place = 1; place < node.operands.size(); ++place) {
            const Value value = binary(Op::equal, first, of(*node.operands[place]));
            if (value.is_null())
                unknown = true;
            else if (value.flag())
                return true;
        }
        return unknown ? null : Value(false);
    }

    RowRange range_of(const Expression& node) {
        const int count = s_.rows->count();
        const int row = number() ? number() : scope_.first_row;
        const bool has_group = node.index >= 1 && node.index <= std::ssize(s_.definition.groups);
        if (!is_total_ && node.range == Expression::Range::group && has_group && row >= 1 && row <= count)
            return *std::ranges::lower_bound(s_.groups(node.index), row, {}, &RowRange::second);
        if (scope_.first_row < 1 || (!is_total_ && node.range == Expression::Range::all))
            return {1, count};
        return {scope_.first_row, std::min(scope_.last_row, count)};
    }

    // Each column once, however many of the fields that it reads read it too.
    void find_reads(const Expression& node, Expression::Memo& memo, std::unordered_set<int>& seen) const {
        if (node.op == Op::column && seen.insert(node.index).second) {
            memo.reads->push_back(node.index);
            if (const auto& compute = s_.plans[node.index].compute)
                find_reads(*compute, memo, seen);
        }
        memo.reads_anything |=
            node.op == Op::row_is_new || node.op == Op::row_is_modified || node.range == Expression::Range::group;
        for (const auto& operand : node.operands)
            find_reads(*operand, memo, seen);
    }

    void forget_if_stale(const Expression& node) const {
        Expression::Memo& memo = node.memo.get();
        if (!memo.reads) {
            memo.reads.emplace();
            std::unordered_set<int> seen;
            for (const auto& operand : node.operands)
                find_reads(*operand, memo, seen);
        }
        Stamp stamp = memo.reads_anything ? s_.rows->stamp() : s_.rows->order_stamp();
        for (const int index : *memo.reads) {
            if (s_.places[index] >= 0)
                stamp = std::max(stamp, s_.stamp_of(index));
        }
        if (std::exchange(memo.stamp, stamp) != stamp)
            memo.results.clear();
    }

    Value aggregate(const Expression& node) {
        const RowRange range = range_of(node);
        forget_if_stale(node);
        auto& results_by_range = node.memo.get().results;
        auto found = results_by_range.find(range);
        if (found == results_by_range.end())
            found = results_by_range.emplace(range, gather(node, range)).first;
        const Values& results = found->second;
        const int place = number() - range.first;
        return place >= 0 && place < std::ssize(results) ? results[place] : results.back();
    }

    // One result; for a running sum, one for each row.
    Values gather(const Expression& node, RowRange range) {
        Values running;
        Decimal sum;
        Value picked;
        int count = 0;
        QSet<QStringList> seen;
        for (int row = range.first; row <= range.second; ++row) {
            Evaluator inner(s_, s_.rows->id_at(row), scope_);
            Value value = inner.of(*node.operands[0]);
            if (node.operands.size() > 1 && !value.is_null()) {
                QStringList key;
                for (const auto& part : node.operands | std::views::drop(1))
                    key << inner.of(*part).text();
                if (seen.contains(key))
                    value = null;
                seen.insert(key);
            }
            if (node.op == Op::last || (node.op == Op::first && row == range.first))
                picked = value;
            if (!value.is_null()) {
                ++count;
                if (node.op == Op::minimum || node.op == Op::maximum) {
                    if (count == 1 || (collate(value, picked) < 0) == (node.op == Op::minimum))
                        picked = value;
                } else if (node.op == Op::sum || node.op == Op::average || node.op == Op::running_sum) {
                    sum += value.number();
                }
            }
            if (node.op == Op::running_sum)
                running.emplace_back(sum);
        }
        switch (node.op) {
        case Op::sum:
        case Op::running_sum: return running.empty() ? Values{sum} : running;
        case Op::average: return {Value(sum) / count};
        case Op::count: return {Value(count)};
        default: return {picked};
        }
    }

    StoreState& s_;
    RowId id_;
    const RuleScope& scope_;
    bool is_total_;
    Value subject_;
};

} // namespace

StoreState::Rule StoreState::rule(const QString& text) {
    if (const auto found = rules.constFind(text); found != rules.cend())
        return *found;
    if (rules.size() >= max_rules_kept)
        rules.clear();
    return *rules.insert(text, compiled(text));
}

// What the stores of one definition compile is theirs in common, but not what an aggregate gathers from their rows.
StoreState::Rule StoreState::compiled(const QString& text) const {
    if (text.trimmed().isEmpty())
        return std::make_shared<Expression>();
    if (!common_rules)
        return compile(text, definition);
    auto found = common_rules->constFind(text);
    if (found == common_rules->cend()) {
        if (common_rules->size() >= max_rules_kept)
            common_rules->clear();
        found = common_rules->insert(text, compile(text, definition));
    }
    return with_own_memos(*found);
}

Value StoreState::evaluate(const Expression& rule, RowId id, const RuleScope& scope, bool is_total) {
    const Working working(*this);
    return Evaluator(*this, id, scope, is_total).of(rule);
}

Value StoreState::compute(int column, RowId id, const RuleScope& scope) {
    const Working working(*this);
    return Evaluator(*this, id, scope).column(column);
}

Stamp StoreState::stamp_of(int column) const {
    return places[column] < 0 ? rows->stamp() : rows->stamp_of(places[column]);
}

// A group also ends where one of a level above it does.
const std::vector<RowRange>& StoreState::groups(int level) {
    if (level < 1 || level > std::ssize(definition.groups))
        throw Error(QString("数据窗口 %1 中没有第 %2 级分组。").arg(definition.name).arg(level));
    std::vector<Rule> keys;
    Stamp stamp = rows->order_stamp();
    for (const GroupDef& group : definition.groups | std::views::take(level)) {
        for (const QString& by : group.by) {
            const Rule& key = keys.emplace_back(rule(by));
            stamp = std::max(stamp, key->op == Op::column ? stamp_of(key->index) : rows->stamp());
        }
    }
    Groups& known = groups_by_level[level];
    if (std::exchange(known.stamp, stamp) == stamp)
        return known.ranges;

    // One group of all rows stands in meanwhile, for a key that itself asks for its group.
    known.ranges = {{1, rows->count()}};
    std::vector<RowRange> ranges;
    Values previous;
    for (int row = 1; row <= rows->count(); ++row) {
        Values values;
        for (const Rule& key : keys)
            values.push_back(evaluate(*key, rows->id_at(row)));
        if (row == 1 || values != previous)
            ranges.emplace_back(row, row);
        ranges.back().second = row;
        previous = std::move(values);
    }
    return known.ranges = std::move(ranges);
}

Value DataStore::evaluate(const QString& rule, DataRow row, const RuleScope& scope) const {
    return state_->evaluate(*state_->rule(rule), row.id_, scope);
}

bool DataStore::tells_page(const QString& rule) const {
    const StoreState& s = *state_;
    std::unordered_set<int> seen;
    const std::function<bool(const Expression&)> asks = [&](const Expression& node) {
        if (node.op == Op::page || node.op == Op::page_count)
            return true;
        if (node.op == Op::column && seen.insert(node.index).second)
            if (const auto& compute = s.plans[node.index].compute; compute && asks(*compute))
                return true;
        return std::ranges::any_of(node.operands, [&](const auto& operand) { return asks(*operand); });
    };
    return asks(*state_->rule(rule));
}

Value DataStore::total(const QString& name, const RuleScope& scope) const {
    static const std::map<QString, Op> simple{
        {"sum", Op::sum}, {"avg", Op::average}, {"count", Op::count}, {"min", Op::minimum}, {"max", Op::maximum}};
    StoreState& s = *state_;
    const int index = column_index(name);
    QString rule = definition().columns[index].total;
    // Built rather than parsed, since a SELECT may give a column any name.
    if (const auto found = simple.find(rule); found != simple.end()) {
        rule += QString("(#%1)").arg(index);
        if (!s.rules.contains(rule)) {
            const auto column = std::make_shared<Expression>(Expression{.op = Op::column, .index = index});
            s.rules[rule] = std::make_shared<Expression>(Expression{.op = found->second, .operands = {column}});
        }
    }
    return s.evaluate(*s.rule(rule), s.rows->id_at(std::max(scope.first_row, 1)), scope, true);
}

std::vector<RowRange> DataStore::groups(int level) const {
    return state_->groups(level);
}

Decimal DataStore::sum(const QString& column) const {
    const int index = column_index(column);
    Decimal sum;
    for (const RowId id : state_->rows->in(Buffer::primary))
        sum += state_->value(id, index).number();
    return sum;
}

Values DataStore::column_values(const QString& column) const {
    const int index = column_index(column);
    Values values;
    for (const RowId id : state_->rows->in(Buffer::primary))
        values.push_back(state_->value(id, index));
    return values;
}
