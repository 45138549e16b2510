#include "platform/core/text.h"
#include "platform/datawindow/store_state.h"

// Finding, filtering and sorting.

namespace {

// A value in the form that compares quickest; the order is that of `collate`.
struct SortValue {
    Type type;
    Decimal number;
    QByteArray text;

    explicit SortValue(const Value& value) : type(value.type()) {
        if (type == Type::text)
            text = pinyin_key(value.text());
        else
            number = type == Type::datetime ? Decimal(value.datetime()->seconds()) : value.number();
    }

    std::strong_ordering operator<=>(const SortValue& other) const {
        if (type != other.type)
            return type <=> other.type;
        return type == Type::text ? text.compare(other.text) <=> 0 : number <=> other.number;
    }
};

} // namespace

// Each key, and whether it descends.
std::vector<std::pair<StoreState::Rule, bool>> StoreState::sort_keys(const QString& order) {
    static const QRegularExpression direction(R"((?<=[\w)])\s+(asc|desc|a|d)$)",
                                              QRegularExpression::CaseInsensitiveOption |
                                                  QRegularExpression::UseUnicodePropertiesOption);
    std::vector<std::pair<Rule, bool>> keys;
    for (const QString& part : split_at_commas(order)) {
        const QString key = QString(part).remove(direction);
        const bool descends = part.mid(key.size()).contains(u'd', Qt::CaseInsensitive);
        // A SELECT may give a column a name that no rule could hold.
        if (const auto column = indexes.constFind(key.toLower()); column != indexes.cend())
            keys.emplace_back(std::make_shared<Expression>(Expression{.op = Expression::Op::column, .index = *column}),
                              descends);
        else
            keys.emplace_back(rule(key), descends);
    }
    return keys;
}

void StoreState::apply_sort() {
    if (const auto other = rows->sorted_by.lock(); other && other.get() != this)
        return other->apply_sort();
    const auto keys = sort_keys(view.sort);
    if (keys.empty())
        return;
    const std::vector<RowId>& ids = rows->in(Buffer::primary);
    std::vector<SortValue> values;
    values.reserve(ids.size() * keys.size());
    for (const RowId id : ids) {
        for (const auto& [key, descends] : keys)
            values.emplace_back(evaluate(*key, id));
    }
    std::vector<RowId> order(ids.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (const auto result = values[a * keys.size() + k] <=> values[b * keys.size() + k]; result != 0)
                return (result < 0) != keys[k].second;
        }
        return false;
    });
    for (RowId& place : order)
        place = ids[place];
    rows->arrange(std::move(order), rows->in(Buffer::filtered));
}

void StoreState::apply_filter() {
    if (const auto other = rows->filtered_by.lock(); other && other.get() != this)
        return other->apply_filter();
    std::vector<RowId> all = rows->in(Buffer::primary);
    if (!rows->in(Buffer::filtered).empty()) {
        // Back in the order in which they came.
        std::ranges::copy(rows->in(Buffer::filtered), std::back_inserter(all));
        std::ranges::sort(all);
        rows->arrange(all, {});
    }
    if (!view.test && view.filter.trimmed().isEmpty())
        return;
    const Rule filter = rule(view.filter);
    std::vector<RowId> shown, hidden;
    for (const RowId id : all)
        ((view.test ? view.test(handle(id)) : evaluate(*filter, id).flag()) ? shown : hidden).push_back(id);
    rows->arrange(std::move(shown), std::move(hidden));
}

namespace {

void refilter(StoreState& s, const QString& rule, std::function<bool(DataRow)> test) {
    s.rule(rule);
    s.change_rows([&] {
        s.view.filter = rule;
        s.view.test = std::move(test);
        s.rows->filtered_by = s.weak_from_this();
        s.apply_filter();
        s.apply_sort();
    });
}

} // namespace

void DataStore::set_filter(const QString& rule) {
    refilter(*state_, rule, {});
}

void DataStore::set_filter(std::function<bool(DataRow)> test) {
    refilter(*state_, {}, std::move(test));
}

void DataStore::set_sort(const QString& order) {
    StoreState& s = *state_;
    s.sort_keys(order);
    s.change_rows([&] {
        s.view.sort = order;
        s.rows->sorted_by = state_;
        s.apply_sort();
    });
}

QString DataStore::sort() const {
    return state_->view.sort;
}

DataRow DataStore::find(const QString& column, const Value& value) const {
    const int index = column_index(column);
    const Value wanted = value.as(definition().columns[index].type).value_or(value);
    return find_if([&](DataRow row) { return state_->value(row.id_, index) == wanted; });
}

DataRow DataStore::find_if(const std::function<bool(DataRow)>& test) const {
    for (int number = 1; number <= row_count(); ++number) {
        if (test(row(number)))
            return row(number);
    }
    return row(0);
}

DataRow DataStore::find_where(const QString& rule, int from) const {
    const StoreState::Rule test = state_->rule(rule);
    for (int number = std::max(from, 1); number <= row_count(); ++number) {
        if (state_->evaluate(*test, state_->rows->id_at(number)).flag())
            return row(number);
    }
    return row(0);
}
