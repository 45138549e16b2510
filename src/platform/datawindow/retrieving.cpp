#include "platform/datawindow/result.h"
#include "platform/datawindow/store_state.h"

#include <span>

namespace {

// `units` with its last `dropped` digits rounded off, half away from zero.
std::int64_t rounded(std::int64_t units, int dropped) {
    if (dropped > 18)
        return 0;
    std::int64_t divisor = 1;
    for (int i = 0; i < dropped; ++i)
        divisor *= 10;
    const std::int64_t whole = units / divisor, rest = units % divisor;
    if (rest != 0 && std::abs(rest) >= divisor - std::abs(rest))
        return whole + (units < 0 ? -1 : 1);
    return whole;
}

using Rows = std::vector<std::shared_ptr<HeldRow>>;

// Turns a result into rows of a store.
class RowReader final : public RowSink {
public:
    explicit RowReader(const StoreState& store) : s_(store) {}

    Rows read(const Sql& select) {
        as_trusted_as(s_.definition, [&] { sqlca.stream(select, *this); });
        return std::exchange(rows_, {});
    }

    // The columns that the result had.
    std::vector<int> columns() const {
        std::vector<int> all;
        for (const Target& target : targets_) {
            if (target.place >= 0)
                all.push_back(target.column);
        }
        return all;
    }

private:
    struct Target {
        int column = -1, place = -1;
        Type type = Type::null;
        // A number is rounded to its column's places, whoever computed it, so that both engines give the same digits.
        int decimals = -1;
    };

    void columns(const QStringList& names) override {
        targets_.clear();
        for (const QString& name : distinct_names(names)) {
            const int column = s_.indexes.value(name, -1);
            if (column >= 0) {
                const ColumnDef& own = s_.definition.columns[column];
                targets_.push_back({column, s_.places[column], own.type, own.type == Type::number ? own.places : -1});
            } else if (const SchemaColumn* known = Schema::instance().column(
                           select_text(s_.definition).item(name).column, select_text(s_.definition).tables());
                       known && known->binary)
                targets_.emplace_back();
            else
                throw unknown_column(s_.definition, name);
        }
        rows_.clear();
        cells_ = Cells(s_.rows->width());
    }

    // What does not convert is kept as it is rather than lost.
    void put(int column, Type type, PackedCell cell) {
        const Target& target = targets_[column];
        if (target.place < 0)
            return;
        if (type != target.type) {
            const Value value = cell.value();
            cell = PackedCell(converted(value, {.type = target.type, .places = target.decimals}).value_or(value));
        }
        cells_[target.place] = std::move(cell);
    }

    void null_cell(int) override {}
    void number_cell(int column, std::int64_t units, int places) override {
        if (const int decimals = targets_[column].decimals; decimals >= 0 && places > decimals) {
            units = rounded(units, places - decimals);
            places = decimals;
        }
        put(column, Type::number, PackedCell(units, places));
    }
    void wide_number_cell(int column, const Decimal& number) override {
        const int decimals = targets_[column].decimals;
        put(column, Type::number, PackedCell(Value(decimals >= 0 ? number.round(decimals) : number)));
    }
    void text_cell(int column, std::string_view utf8) override { put(column, Type::text, PackedCell(utf8)); }
    void datetime_cell(int column, DateTime moment) override { put(column, Type::datetime, PackedCell(moment)); }
    void end_row() override {
        rows_.push_back(std::make_shared<HeldRow>());
        rows_.back()->cells = std::exchange(cells_, Cells(cells_.size()));
    }

    const StoreState& s_;
    std::vector<Target> targets_;
    Cells cells_;
    Rows rows_;
};

// The values by which the database knows a row.
Values key_of(const StoreState& s, const std::vector<int>& key, const HeldRow& row) {
    Values values;
    for (const int column : key) {
        const Value original = row.is_new() ? null : value_in(row.original, s.places[column]);
        values.push_back(original.or_else(value_in(row.cells, s.places[column])));
    }
    return values;
}

QStringList as_texts(const Values& values) {
    QStringList texts;
    for (const Value& value : values)
        texts << value.text();
    return texts;
}

// The written columns straight from their table, under the store's names for them.
Sql table_select(const StoreState& s) {
    std::vector<Sql> items;
    for (std::size_t i = 0; i < s.plans.size(); ++i) {
        if (s.plans[i].stored && !s.plans[i].constant)
            items.push_back(Sql::column(s.plans[i].stored->name) + "as"_sql +
                            result_column(s.definition.columns[i].name));
    }
    if (items.empty())
        return {};
    return Sql::from_source("select") + comma_list(items) + "from"_sql + Sql::table(s.definition.update);
}

void take_over(StoreState& s, RowId id, const HeldRow& fresh, const std::vector<int>& columns, bool keep_changes) {
    HeldRow& row = s.rows->edit(id);
    if (!keep_changes)
        row.clean(Status::unchanged);
    for (const int column : columns) {
        const int place = s.places[column];
        if (s.plans[column].constant || row.is_changed(place))
            continue;
        const Value value = value_in(fresh.cells, place);
        put_in(row.cells, place, value);
        if (!row.original.empty())
            put_in(row.original, place, value);
    }
}

// Reads those of `ids` again that `select` yields, and returns the others.
std::vector<RowId> reread_from(StoreState& s, const Sql& select, std::span<const RowId> ids, bool keep_changes) {
    const std::vector<int> key = s.key_columns();
    std::vector<Values> wanted(key.size());
    for (const RowId id : ids) {
        const Values values = key_of(s, key, s.existing(id));
        for (std::size_t k = 0; k < key.size(); ++k)
            wanted[k].push_back(values[k]);
    }
    Sql condition;
    for (std::size_t k = 0; k < key.size(); ++k)
        condition = condition && one_of(result_column(s.definition.columns[key[k]].name), wanted[k]);

    RowReader reader(s);
    QHash<QStringList, std::shared_ptr<HeldRow>> found;
    for (const auto& row : reader.read(Sql::from_source("select * from (") + select + ") again where"_sql + condition))
        found.insert(as_texts(key_of(s, key, *row)), row);
    std::vector<RowId> missing;
    for (const RowId id : ids) {
        if (const auto fresh = found.value(as_texts(key_of(s, key, s.existing(id)))))
            take_over(s, id, *fresh, reader.columns(), keep_changes);
        else
            missing.push_back(id);
    }
    return missing;
}

// The row that is the same record as `old`: by its key, or without one by all its values.
RowId same_record(const StoreState& s, const HeldRow& old) {
    const std::vector<int> key = s.key_columns();
    const Values wanted = key_of(s, key, old);
    for (const RowId id : s.rows->in(Buffer::primary)) {
        if (key_of(s, key, s.existing(id)) == wanted)
            return id;
    }
    return 0;
}

QStringList names_in(const StoreState& s, const Sql& select) {
    QStringList names;
    as_trusted_as(s.definition, [&] {
        for (const ResultColumn& column : sqlca.describe(select))
            names << column.name;
    });
    return distinct_names(names);
}

// Starts a statement that reads the result of `select` as the table "found", under the store's names for its columns.
Sql with_found(const StoreState& s, const Sql& select) {
    std::vector<Sql> columns;
    for (const QString& name : names_in(s, select))
        columns.push_back(result_column(name));
    return Sql::from_source("with found (") + comma_list(columns) + ") as ("_sql + select + ")"_sql;
}

} // namespace

Sql result_column(const QString& name) {
    return Sql::from_source(u'"' + name.toLower().replace(u'"', "\"\"") + u'"');
}

QStringList result_column_names(const DataStore& store) {
    const StoreState& s = StoreState::of(store);
    const Sql select = s.select_for(s.view.retrieval);
    QStringList names = select.empty() ? QStringList() : names_in(s, select);
    names.removeIf([&](const QString& name) { return !s.indexes.contains(name) || s.plans[s.indexes[name]].constant; });
    return names;
}

int retrieve_matching(DataStore& store, const Sql& condition, const Sql& outcome) {
    StoreState& s = StoreState::of(store);
    StoreState::Retrieval retrieval = s.view.retrieval;
    retrieval.arguments.resize(std::max<std::size_t>(retrieval.arguments.size(), s.definition.arguments.size()));
    retrieval.condition = condition;
    retrieval.outcome = outcome;
    return s.retrieve(std::move(retrieval));
}

Values distinct_values(const DataStore& store, const QString& column) {
    const StoreState& s = StoreState::of(store);
    const Sql select = with_found(s, s.select_for(s.view.retrieval)) + Sql::from_source("select distinct") +
                       result_column(column) + "as item from found order by 1"_sql;
    Values values;
    as_trusted_as(s.definition, [&] {
        for (const Record& record : sqlca.rows(select))
            values.push_back(record["item"]);
    });
    return values;
}

Sql StoreState::select_for(const Retrieval& retrieval) const {
    if (!retrieval.select.empty() || definition.select.isEmpty())
        return retrieval.select;
    return select_text(definition).bound(definition.arguments, retrieval.arguments);
}

Rows StoreState::rows_of(const std::vector<Values>& all) const {
    std::vector<int> columns;
    for (int i = 0; i < std::ssize(places); ++i) {
        if (places[i] >= 0)
            columns.push_back(i);
    }
    std::ranges::stable_sort(columns, {}, [&](int column) {
        return std::ranges::find(definition.value_order, definition.columns[column].name);
    });
    Rows made;
    for (const Values& values : all) {
        if (values.size() > columns.size())
            throw Error(QString("数据窗口 %1 的一行中，值比列多。").arg(definition.name));
        Cells& cells = made.emplace_back(std::make_shared<HeldRow>())->cells;
        cells.resize(rows->width());
        for (std::size_t i = 0; i < values.size(); ++i)
            put_in(cells, places[columns[i]], storable(columns[i], values[i]));
    }
    return made;
}

int StoreState::retrieve(Retrieval retrieval, bool stay) {
    const auto alive = shared_from_this();
    if (retrieval.select.empty() && std::ssize(retrieval.arguments) < definition.arguments.size())
        throw Error(QString("数据窗口 %1 需要参数 %2。").arg(definition.name, definition.arguments.join("、")));

    Rows fetched;
    if (const Sql select = select_for(retrieval); !select.empty()) {
        // Narrowed one after the other, so that a condition's own ORDER BY stays outside the brackets.
        Sql whole = select.narrowed(list_condition).narrowed(retrieval.condition);
        if (!retrieval.outcome.empty())
            whole = with_found(*this, whole) + Sql::from_source("select * from found where") + retrieval.outcome;
        fetched = RowReader(*this).read(whole);
    } else if (!list_condition.empty() || !retrieval.condition.empty()) {
        throw Error(QString("数据窗口 %1 没有可加条件的查询语句。").arg(definition.name));
    } else if (definition.source.isEmpty()) {
        fetched = rows_of(definition.rows);
    } else if (const auto* source = find_source(definition.source)) {
        fetched = rows_of((*source)(retrieval.arguments));
    } else {
        throw Error(QString("没有名为 %1 的数据源。").arg(definition.source));
    }

    int count = 0;
    change_rows([&] {
        const auto stores = rows->stores();
        std::vector<std::pair<std::optional<HeldRow>, int>> were_on;
        for (const auto& other : stores) {
            const HeldRow* row = stay ? rows->find(other->view.current) : nullptr;
            were_on.emplace_back(row ? std::optional(*row) : std::nullopt, rows->number_of(other->view.current));
            other->view.retrieval.arguments = retrieval.arguments;
        }
        view.retrieval = std::move(retrieval);
        view.retrieved = view.holds_retrieval = view.owes_retrieved = view.owes_row_changed = true;
        view.stale = false;
        rows->replace(std::move(fetched));
        apply_filter();
        apply_sort();
        count = rows->count();
        for (std::size_t i = 0; i < stores.size(); ++i) {
            const auto& [old, number] = were_on[i];
            const RowId same = old ? same_record(*this, *old) : 0;
            stores[i]->view.current = same ? same : rows->id_at(old ? std::min(number, count) : 1);
        }
    });
    return count;
}

// A row that the SELECT no longer yields is read from its table.
int StoreState::reread(const std::vector<RowId>& ids, bool keep_changes) {
    // A key of several columns is looked up in every combination of their values.
    const std::size_t keys_per_query = key_columns().size() == 1 ? 20'000 : 500;
    int gone = 0;
    for (std::size_t first = 0; first < ids.size(); first += keys_per_query) {
        std::vector<RowId> missing(ids.begin() + first, ids.begin() + std::min(first + keys_per_query, ids.size()));
        for (const Sql& select : {select_for(view.retrieval), table_select(*this)}) {
            if (!select.empty() && !missing.empty())
                missing = reread_from(*this, select, missing, keep_changes);
        }
        gone += static_cast<int>(missing.size());
    }
    return static_cast<int>(ids.size()) - gone;
}

void StoreState::reread_written() {
    std::vector<RowId> ids = std::exchange(view.written, {});
    std::erase_if(ids, [&](RowId id) { return !rows->find(id); });
    if (ids.empty())
        return;
    try {
        reread(ids, true);
    } catch (const Error& error) {
        // The save has succeeded, and the rows show what was sent.
        qWarning("%s", error.what());
    }
    for (const auto& other : rows->stores())
        other->tell(Change::rows);
}

int DataStore::retrieve(const Values& arguments) {
    return state_->retrieve({.arguments = arguments});
}

int DataStore::retrieve_where(const Sql& condition, const Values& arguments) {
    return state_->retrieve({.arguments = arguments, .condition = condition});
}

int DataStore::retrieve_from(const Sql& select) {
    return state_->retrieve({.arguments = state_->view.retrieval.arguments, .select = select});
}

int DataStore::refresh() {
    return state_->retrieve(state_->view.retrieval, true);
}

bool DataStore::reread(DataRow row) {
    if (!state_->rows->find(row.id_))
        return false;
    if (definition().key.isEmpty() && definition().update.isEmpty())
        throw Error(QString("数据窗口 %1 没有主键。").arg(definition().name));
    const bool found = state_->reread({row.id_}, false) == 1;
    state_->tell_cell(row.id_);
    return found;
}
