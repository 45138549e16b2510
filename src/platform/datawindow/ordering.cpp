#include "platform/core/text.h"
#include "platform/core/work.h"
#include "platform/datawindow/store_state.h"

#include <QScopeGuard>

// Finding, filtering and sorting.

namespace {

template <class Key>
void rank(std::vector<std::pair<Key, int>> keyed, std::vector<int>& ranks, int& last_rank) {
    std::ranges::sort(keyed, {}, &std::pair<Key, int>::first);
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        last_rank += i == 0 || keyed[i].first != keyed[i - 1].first;
        ranks[keyed[i].second] = last_rank;
    }
}

// Numbers are ranked by their units at the most places among them, where all of those fit in 64 bits: comparing
// Decimals took nearly half of sorting the 100,000 units of 000033 by its three numbers, 420 M instructions of 900 M.
void rank_numbers(std::vector<std::pair<Decimal, int>> keyed, std::vector<int>& ranks, int& last_rank) {
    int places = 0;
    for (const auto& [number, place] : keyed)
        places = std::max(places, number.places());
    std::vector<std::pair<std::int64_t, int>> units;
    units.reserve(keyed.size());
    for (const auto& [number, place] : keyed) {
        const std::optional<std::int64_t> narrow = number.units_at(places);
        if (!narrow)
            return rank(std::move(keyed), ranks, last_rank);
        units.emplace_back(*narrow, place);
    }
    rank(std::move(units), ranks, last_rank);
}

// The place of each row's key in the order of `collate`; equal keys have the same.
std::vector<int> ranks_of(StoreState& s, const Expression& key, const std::vector<RowId>& ids) {
    std::vector<std::pair<Decimal, int>> numbers;
    std::vector<std::pair<std::string_view, int>> texts;
    std::vector<std::pair<DateTime, int>> moments;
    std::vector<QByteArray> text_keys;
    for (int i = 0; i < std::ssize(ids); ++i) {
        const Value value = s.evaluate(key, ids[i]);
        if (value.type() == Type::number) {
            numbers.emplace_back(value.number(), i);
        } else if (value.type() == Type::datetime) {
            moments.emplace_back(*value.datetime(), i);
        } else if (value.type() == Type::text) {
            const QByteArray& bytes = text_keys.emplace_back(pinyin_key(value.text()));
            texts.emplace_back(std::string_view(bytes.constData(), bytes.size()), i);
        }
    }
    std::vector<int> ranks(ids.size());
    int last_rank = 0;
    rank_numbers(std::move(numbers), ranks, last_rank);
    rank(std::move(texts), ranks, last_rank);
    rank(std::move(moments), ranks, last_rank);
    return ranks;
}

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
    // By the last key first, each pass keeping the order of equals.
    std::vector<RowId> order = rows->in(Buffer::primary);
    const std::vector<RowId> ids = order;
    std::vector<std::pair<int, int>> ranked;
    for (int i = 0; i < std::ssize(ids); ++i)
        ranked.emplace_back(0, i);
    for (const auto& [key, descends] : keys | std::views::reverse) {
        const std::vector<int> ranks = ranks_of(*this, *key, ids);
        for (auto& [rank, place] : ranked)
            rank = descends ? -ranks[place] : ranks[place];
        std::ranges::stable_sort(ranked, {}, &std::pair<int, int>::first);
    }
    for (std::size_t i = 0; i < ids.size(); ++i)
        order[i] = ids[ranked[i].second];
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
    std::int64_t tested = 0;
    const auto counted = qScopeGuard([&] { work::rows_searched.add(tested); });
    for (int number = 1; number <= row_count(); ++number) {
        ++tested;
        if (test(row(number)))
            return row(number);
    }
    return row(0);
}

DataRow DataStore::find_where(const QString& rule, int from) const {
    const StoreState::Rule test = state_->rule(rule);
    std::int64_t tested = 0;
    const auto counted = qScopeGuard([&] { work::rows_searched.add(tested); });
    for (int number = std::max(from, 1); number <= row_count(); ++number) {
        ++tested;
        if (state_->evaluate(*test, state_->rows->id_at(number)).flag())
            return row(number);
    }
    return row(0);
}
