#include "platform/datawindow/store_state.h"

namespace {

bool same_list(const ColumnDef* a, const ColumnDef* b) {
    return a && b && a->list == b->list && a->list_where == b->list_where;
}

bool same_structure(const Definition& a, const Definition& b) {
    return a.style == b.style && a.layout == b.layout && a.across == b.across &&
           std::ranges::is_permutation(a.columns, b.columns, {}, &ColumnDef::name, &ColumnDef::name);
}

QHash<QString, int> indexes_of(const Definition& definition) {
    QHash<QString, int> indexes;
    for (int i = 0; i < std::ssize(definition.columns); ++i)
        indexes[definition.columns[i].name.toLower()] = i;
    return indexes;
}

std::vector<int> places_in(RowSet& rows, const Definition& definition) {
    std::vector<int> places;
    for (const ColumnDef& column : definition.columns)
        places.push_back(column.compute.isEmpty() ? rows.place_of(column.name) : -1);
    return places;
}

} // namespace

StorePlaces places_of(const Definition& definition) {
    RowSet rows;
    std::vector<int> places = places_in(rows, definition);
    return {.indexes = indexes_of(definition), .cells = rows.places(), .places = std::move(places)};
}

void StoreState::adopt(Definition completed, std::vector<ColumnBinding> new_plans,
                       std::shared_ptr<CompiledRules> common, const StorePlaces* known) {
    for (auto& [column, list] : lists) {
        list.stamp.reset();
        if (!same_list(definition.column(column), completed.column(column)))
            list.store.reset();
    }
    definition = std::move(completed);
    plans = std::move(new_plans);
    indexes = known ? known->indexes : indexes_of(definition);
    rules.clear();
    common_rules = std::move(common);
    groups_by_level.clear();
}

void StoreState::use_rows(std::shared_ptr<RowSet> other, const StorePlaces* known) {
    if (other != rows) {
        if (rows)
            rows->detach(this);
        rows = std::move(other);
        rows->attach(shared_from_this());
        view_before.reset();
    }
    places = known ? known->places : places_in(*rows, definition);
}

void StoreState::start_anew(Definition completed, std::vector<ColumnBinding> new_plans,
                            std::shared_ptr<CompiledRules> common, const StorePlaces* known) {
    const bool had_row = view.current != 0;
    lists.clear();
    adopt(std::move(completed), std::move(new_plans), std::move(common), known);
    use_rows(known ? std::make_shared<RowSet>(known->cells) : std::make_shared<RowSet>(), known);
    borrowed = false;
    view = {.sort = definition.sort, .filter = definition.filter, .owes_row_changed = had_row};
    tell(Change::definition);
    if (had_row || !definition.rows.empty()) {
        change_rows([&] {
            rows->replace(rows_of(definition.rows));
            apply_filter();
            apply_sort();
        });
    }
}

int StoreState::index_of(const QString& column) const {
    auto found = indexes.constFind(column);
    if (found == indexes.cend())
        found = indexes.constFind(column.toLower());
    if (found == indexes.cend())
        throw unknown_column(definition, column);
    return *found;
}

DataRow StoreState::handle(RowId id) const {
    DataRow row;
    row.store_ = store;
    row.id_ = id;
    return row;
}

void StoreState::tell(Change change, int row) {
    if (store)
        store->changed(change, row);
    if (list_owner && change != Change::current_row)
        list_owner->tell(Change::list);
}

void StoreState::tell_cell(RowId id) {
    if (const int number = rows->number_of(id)) {
        for (const auto& other : rows->stores())
            other->tell(Change::cell, number);
    }
}

void StoreState::change_rows(const std::function<void()>& change) {
    struct Place {
        std::shared_ptr<StoreState> store;
        RowId id;
        int number;
    };
    rows->touch();
    std::vector<Place> before;
    for (const auto& other : rows->stores())
        before.push_back({other, other->view.current, rows->number_of(other->view.current)});
    const bool was_empty = rows->count() == 0;

    // Even a change that fails half way must be shown as it is.
    std::exception_ptr failure;
    try {
        change();
    } catch (...) {
        failure = std::current_exception();
    }
    for (const auto& [other, id, number] : before) {
        View& its = other->view;
        const HeldRow* row = rows->find(id);
        if (rows->number_of(its.current) == 0 && (id != 0 || was_empty)) {
            const bool filtered_away = row && row->buffer == Buffer::filtered;
            its.current = rows->id_at(filtered_away ? 1 : std::max(std::min(number, rows->count()), 1));
        }
        its.owes_row_changed |= its.current != id;
    }
    for (const auto& [other, id, number] : before) {
        other->tell(Change::rows);
        if (other->view.current != id)
            other->tell(Change::current_row);
    }
    if (failure)
        std::rethrow_exception(failure);
    for (const Place& place : before)
        place.store->raise_handlers();
}

// A handler may open a box, so none runs inside a transaction.
void StoreState::raise_handlers() {
    if (rows->in_transaction())
        return;
    const auto alive = shared_from_this();
    const auto raise = [&](bool& owed, const std::vector<std::function<void()>>& handlers) {
        if (!std::exchange(owed, false))
            return;
        for (const auto& handler : std::vector(handlers)) {
            if (store)
                handler();
        }
    };
    raise(view.owes_retrieved, on_retrieved);
    raise(view.owes_row_changed, on_row_changed);
}

void StoreState::rolled_back() {
    if (rows->number_of(view.current) == 0 && view.current != 0)
        view.current = rows->id_at(1);
    tell(Change::rows);
    tell(Change::current_row);
}

const ColumnDef* ColumnHandle::operator->() const {
    return &store_.definition().columns[store_.column_index(name_)];
}

ColumnHandle& ColumnHandle::change(const std::function<void(ColumnDef&)>& edit) {
    const int index = store_.column_index(name_);
    ColumnDef column = store_.definition().columns[index];
    edit(column);
    if (column != store_.definition().columns[index])
        store_.change_definition([&](Definition& definition) { definition.columns[index] = column; });
    return *this;
}

ColumnHandle& ColumnHandle::read_only(bool on) {
    return change([&](ColumnDef& column) { column.read_only = on; });
}

ColumnHandle& ColumnHandle::protect_when(const QString& rule) {
    if (!rule.isEmpty())
        compile(rule, store_.definition());
    return change([&](ColumnDef& column) { column.protect = rule; });
}

ColumnHandle& ColumnHandle::show(bool on) {
    return change([&](ColumnDef& column) { column.hidden = !on; });
}

ColumnHandle& ColumnHandle::label(const QString& text) {
    return change([&](ColumnDef& column) { column.label = text; });
}

ColumnHandle& ColumnHandle::mask(const QString& mask) {
    return change([&](ColumnDef& column) { column.mask = mask; });
}

DataStore::DataStore() : state_(std::make_shared<StoreState>()) {
    state_->store = this;
    state_->use_rows(std::make_shared<RowSet>());
}

DataStore::DataStore(const QString& definition_name) : DataStore() {
    set_definition(definition_name);
}

DataStore::DataStore(Definition definition) : DataStore() {
    set_definition(std::move(definition));
}

DataStore::~DataStore() {
    state_->lists.clear();
    state_->store = nullptr;
    state_->list_owner = nullptr;
    state_->rows->detach(state_.get());
}

const Definition& DataStore::definition() const {
    return state_->definition;
}

std::shared_ptr<const void> DataStore::completion() const {
    return state_->common_rules;
}

void DataStore::set_definition(Definition definition) {
    if (!definition.name.isEmpty())
        return start_from(completed_definition(definition));
    std::vector<ColumnBinding> plans = complete_columns(definition);
    state_->start_anew(std::move(definition), std::move(plans));
}

void DataStore::set_definition(const QString& name) {
    start_from(completed_definition(name));
}

void DataStore::start_from(const CompletedDefinition& completed) {
    std::vector<ColumnBinding> plans = completed.plans;
    for (ColumnBinding& plan : plans) {
        if (plan.compute)
            plan.compute = with_own_memos(plan.compute);
    }
    state_->start_anew(completed.definition, std::move(plans), completed.rules, &completed.places);
}

void DataStore::change_definition(const std::function<void(Definition&)>& edit) {
    StoreState& s = *state_;
    Definition edited = s.definition;
    edit(edited);
    if (edited == s.definition)
        return;
    if (edited.value_order.isEmpty() && (!edited.source.isEmpty() || !edited.rows.empty()) &&
        !std::ranges::equal(edited.columns, s.definition.columns, {}, &ColumnDef::name, &ColumnDef::name)) {
        for (const ColumnDef& column : s.definition.columns)
            edited.value_order << column.name;
    }
    std::vector<ColumnBinding> plans = complete_columns(edited);
    const Change change = same_structure(edited, s.definition) ? Change::presentation : Change::definition;
    const bool new_filter = edited.filter != s.definition.filter, new_sort = edited.sort != s.definition.sort;
    s.adopt(std::move(edited), std::move(plans));
    s.use_rows(s.rows);
    s.tell(change);
    if (new_filter)
        set_filter(s.definition.filter);
    if (new_sort)
        set_sort(s.definition.sort);
}

ColumnHandle DataStore::column(const QString& name) {
    return {*this, definition().columns[column_index(name)].name};
}

bool DataStore::has_column(const QString& name) const {
    return state_->indexes.contains(name.toLower());
}

int DataStore::column_index(const QString& name) const {
    return state_->index_of(name);
}

void DataStore::reset() {
    state_->view.holds_retrieval = false;
    state_->change_rows([&] { state_->rows->replace({}); });
}

bool DataStore::holds_retrieval() const {
    return state_->view.holds_retrieval;
}

int DataStore::row_count(Buffer buffer) const {
    return static_cast<int>(state_->rows->in(buffer).size());
}

DataRow DataStore::row(int number, Buffer buffer) const {
    return state_->handle(number >= 1 && number <= row_count(buffer) ? state_->rows->in(buffer)[number - 1] : 0);
}

std::vector<DataRow> DataStore::rows(Buffer buffer) const {
    std::vector<DataRow> all;
    all.reserve(row_count(buffer));
    for (const RowId id : state_->rows->in(buffer))
        all.push_back(state_->handle(id));
    return all;
}

DataRow DataStore::current() const {
    return state_->handle(state_->view.current);
}

int DataStore::current_row() const {
    return state_->rows->number_of(state_->view.current);
}

void DataStore::set_current(int number) {
    const auto s = state_;
    const RowId id = s->rows->id_at(number);
    if (id == s->view.current)
        return;
    s->rows->touch();
    s->view.current = id;
    s->view.owes_row_changed = true;
    s->tell(Change::current_row);
    s->raise_handlers();
}

Value DataStore::get(const QString& column) const {
    return state_->value(state_->view.current, column_index(column));
}

DataRow DataStore::insert_row(const Fields& fields, int before) {
    const auto s = state_;
    HeldRow row = s->new_row(fields);
    RowId id = 0;
    s->change_rows([&] { id = s->rows->add(std::move(row), before); });
    return s->handle(id);
}

DataRow DataStore::add_row(const Fields& fields) {
    const auto s = state_;
    HeldRow row = s->new_row(fields);
    row.status = Status::fresh_modified;
    row.wanted = true;
    RowId id = 0;
    s->change_rows([&] { id = s->rows->add(std::move(row)); });
    return s->handle(id);
}

void DataStore::delete_row(DataRow row) {
    const HeldRow* found = state_->rows->find(row.id_);
    if (!found || found->buffer == Buffer::deleted)
        return;
    const auto to = found->is_stored() ? std::optional(Buffer::deleted) : std::nullopt;
    state_->change_rows([&] { state_->rows->move(row.id_, to); });
}

void DataStore::discard_row(DataRow row) {
    if (state_->rows->find(row.id_))
        state_->change_rows([&] { state_->rows->move(row.id_, std::nullopt); });
}

DataRow DataStore::copy_row(DataRow from) {
    if (!from)
        throw Error("没有可复制的行。");
    Fields fields;
    for (std::size_t i = 0; i < state_->plans.size(); ++i) {
        const ColumnBinding& plan = state_->plans[i];
        const QString& name = definition().columns[i].name;
        if (!plan.compute && !(plan.stored && plan.stored->generated) && from.store_->has_column(name))
            fields.emplace_back(name, from[name]);
    }
    return add_row(fields);
}

DataRow DataStore::move_row(DataRow from) {
    if (!from)
        throw Error("没有可移动的行。");
    const auto s = state_;
    RowId id = from.id_;
    if (s->rows->find(id)) {
        s->change_rows([&] { s->rows->move(id, Buffer::primary); });
        return s->handle(id);
    }
    HeldRow row = s->new_row({});
    row.original = row.cells;
    for (int i = 0; i < std::ssize(s->plans); ++i) {
        const QString& name = definition().columns[i].name;
        if (s->plans[i].compute || !from.store_->has_column(name))
            continue;
        put_in(row.cells, s->places[i], s->storable(i, from[name]));
        put_in(row.original, s->places[i], s->storable(i, from.original(name)));
        row.mark(s->places[i], from.changed(name));
    }
    row.status = from.status();
    row.wanted = from.store_->state_->existing(id).wanted;
    from.store_->discard_row(from);
    s->change_rows([&] { id = s->rows->add(std::move(row)); });
    return s->handle(id);
}

void DataStore::share_rows_of(DataStore& owner) {
    const auto s = state_;
    if (s->rows == owner.state_->rows)
        return;
    s->use_rows(owner.state_->rows);
    s->borrowed = true;
    s->rows->touch();
    s->view.owes_row_changed = s->view.current != owner.state_->view.current;
    s->view.current = owner.state_->view.current;
    s->tell(Change::rows);
    s->tell(Change::current_row);
    s->raise_handlers();
}

// The rows stay with their owner.
void DataStore::stop_sharing() {
    for (const auto& s : state_->borrowed ? std::vector{state_} : state_->rows->stores()) {
        if (!std::exchange(s->borrowed, false))
            continue;
        s->use_rows(std::make_shared<RowSet>());
        s->change_rows([&] { s->rows->replace({}); });
    }
}

void DataStore::before_change(const QString& column, std::function<void(Edit&)> handler) {
    state_->before_change.emplace_back(column.isEmpty() ? column : this->column(column)->name, std::move(handler));
}

void DataStore::after_change(const QString& column, std::function<void(DataRow)> handler) {
    state_->after_change.emplace_back(column.isEmpty() ? column : this->column(column)->name, std::move(handler));
}

void DataStore::on_row_changed(std::function<void()> handler) {
    state_->on_row_changed.push_back(std::move(handler));
}

void DataStore::on_retrieved(std::function<void()> handler) {
    state_->on_retrieved.push_back(std::move(handler));
}
