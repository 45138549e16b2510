#include "platform/datawindow/row_set.h"

#include "platform/datawindow/store_state.h"

namespace {

Stamp last_stamp = 0;

// The sets that the open transaction has changed.
std::vector<std::weak_ptr<RowSet>> touched;

template <class T>
std::vector<std::shared_ptr<T>> living(const std::vector<std::weak_ptr<T>>& all) {
    std::vector<std::shared_ptr<T>> alive;
    for (const auto& one : all) {
        if (auto held = one.lock())
            alive.push_back(std::move(held));
    }
    return alive;
}

RowId new_range_of_ids() {
    static RowId ranges = 0;
    return ++ranges << 32;
}

} // namespace

Value value_in(const Cells& cells, int place) {
    return place < std::ssize(cells) ? cells[place].value() : null;
}

void put_in(Cells& cells, int place, const Value& value) {
    if (place >= std::ssize(cells))
        cells.resize(place + 1);
    cells[place] = PackedCell(value);
}

void HeldRow::mark(int place, bool is_changed) {
    if (place >= changed.size())
        changed.resize(place + 1);
    changed.setBit(place, is_changed);
    if (is_new())
        status = is_changed || wanted || changed.count(true) > 0 ? Status::fresh_modified : Status::fresh;
    else
        status = is_changed || changed.count(true) > 0 ? Status::modified : Status::unchanged;
}

void HeldRow::clean(Status new_status) {
    *this = {.cells = std::move(cells), .status = new_status, .buffer = buffer};
}

int RowSet::place_of(const QString& column) {
    QString name = column.toCaseFolded();
    if (const auto found = places_.constFind(name); found != places_.cend())
        return *found;
    const int place = width();
    places_.insert(std::move(name), place);
    cell_stamps_.push_back(0);
    return place;
}

const HeldRow* RowSet::find(RowId id) const {
    const RowId slot = id - contents_.first_id;
    return slot < contents_.slots.size() ? contents_.slots[slot].get() : nullptr;
}

int RowSet::number_of(RowId id) const {
    const HeldRow* row = find(id);
    if (!row || row->buffer != Buffer::primary)
        return 0;
    numbers_.resize(contents_.slots.size());
    const int& number = numbers_[id - contents_.first_id];
    while (id_at(number) != id) {
        ++numbered_;
        numbers_[id_at(numbered_) - contents_.first_id] = numbered_;
    }
    return number;
}

void RowSet::reordered(int from_number) {
    numbered_ = std::min(numbered_, from_number - 1);
    stamp_ = order_stamp_ = ++last_stamp;
}

HeldRow& RowSet::edit(RowId id, int place) {
    touch();
    stamp_ = (place < 0 ? order_stamp_ : cell_stamps_[place]) = ++last_stamp;
    std::shared_ptr<HeldRow>& row = contents_.slots[id - contents_.first_id];
    if (row.use_count() > 1)
        row = std::make_shared<HeldRow>(*row);
    return *row;
}

RowId RowSet::add(HeldRow row, int before) {
    touch();
    if (contents_.first_id == 0)
        contents_.first_id = new_range_of_ids();
    const RowId id = contents_.first_id + contents_.slots.size();
    contents_.slots.push_back(std::make_shared<HeldRow>(std::move(row)));
    const int number = id_at(before) ? before : count() + 1;
    buffer(Buffer::primary).insert(buffer(Buffer::primary).begin() + (number - 1), id);
    reordered(number);
    return id;
}

void RowSet::move(RowId id, std::optional<Buffer> to) {
    const int number = number_of(id);
    HeldRow& row = edit(id);
    std::vector<RowId>& from = buffer(row.buffer);
    from.erase(number ? from.begin() + (number - 1) : std::ranges::find(from, id));
    reordered(number ? number : count() + 1);
    if (to) {
        row.buffer = *to;
        buffer(*to).push_back(id);
    } else {
        contents_.slots[id - contents_.first_id].reset();
    }
}

void RowSet::replace(std::vector<std::shared_ptr<HeldRow>> rows) {
    touch();
    contents_ = {.first_id = new_range_of_ids(), .slots = std::move(rows)};
    std::vector<RowId>& primary = buffer(Buffer::primary);
    primary.resize(contents_.slots.size());
    std::iota(primary.begin(), primary.end(), contents_.first_id);
    reordered(1);
}

void RowSet::arrange(std::vector<RowId> primary, std::vector<RowId> filtered) {
    touch();
    buffer(Buffer::primary) = std::move(primary);
    buffer(Buffer::filtered) = std::move(filtered);
    for (const Buffer which : {Buffer::primary, Buffer::filtered}) {
        for (const RowId id : in(which)) {
            if (find(id)->buffer != which)
                edit(id).buffer = which;
        }
    }
    reordered(1);
}

void RowSet::drop_deleted(const std::function<bool(const HeldRow&)>& which) {
    touch();
    std::erase_if(buffer(Buffer::deleted), [&](RowId id) {
        const bool dropped = which(*find(id));
        if (dropped)
            contents_.slots[id - contents_.first_id].reset();
        return dropped;
    });
}

void RowSet::settle() {
    drop_deleted([](const HeldRow& row) { return row.erased; });
    for (const std::shared_ptr<HeldRow>& row : contents_.slots) {
        if (!row || row->saved.empty())
            continue;
        Cells saved = std::move(row->saved);
        row->clean(Status::unchanged);
        for (int place = 0; place < width(); ++place) {
            if (value_in(row->cells, place) != value_in(saved, place))
                row->mark(place, true);
        }
        if (row->status == Status::modified)
            row->original = std::move(saved);
        stamp_ = ++last_stamp;
    }
}

void RowSet::touch() {
    if (before_ || !sqlca.in_transaction())
        return;
    if (touched.empty()) {
        // Every store is up to date before the first handler runs.
        const auto stores = std::make_shared<std::vector<std::shared_ptr<StoreState>>>();
        sqlca.on_commit_first([stores] { *stores = transaction_committed(); });
        sqlca.on_commit([stores] {
            for (const auto& store : *stores)
                store->raise_handlers();
        });
        sqlca.on_rollback(transaction_rolled_back);
    }
    touched.push_back(weak_from_this());
    before_ = contents_;
    for (const auto& store : stores())
        store->view_before = store->view;
}

void RowSet::roll_back() {
    // The ids of the rows that vanish are not given out again.
    if (before_->first_id == contents_.first_id)
        before_->slots.resize(contents_.slots.size());
    contents_ = *std::exchange(before_, std::nullopt);
    reordered(1);
}

std::vector<std::shared_ptr<StoreState>> RowSet::transaction_committed() {
    std::vector<std::shared_ptr<StoreState>> stores;
    for (const auto& set : living(std::exchange(touched, {}))) {
        set->before_.reset();
        set->settle();
        std::ranges::copy(set->stores(), std::back_inserter(stores));
    }
    for (const auto& store : stores) {
        store->view_before.reset();
        store->reread_written();
    }
    return stores;
}

void RowSet::transaction_rolled_back() {
    const auto sets = living(std::exchange(touched, {}));
    for (const auto& set : sets) {
        set->roll_back();
        for (const auto& store : set->stores()) {
            if (store->view_before)
                store->view = *std::exchange(store->view_before, std::nullopt);
        }
    }
    for (const auto& set : sets) {
        for (const auto& store : set->stores())
            store->rolled_back();
    }
}

std::vector<std::shared_ptr<StoreState>> RowSet::stores() const {
    return living(stores_);
}

void RowSet::attach(const std::shared_ptr<StoreState>& store) {
    stores_.push_back(store);
}

void RowSet::detach(const StoreState* store) {
    const auto is_it = [&](const std::weak_ptr<StoreState>& other) { return other.lock().get() == store; };
    std::erase_if(stores_, is_it);
    for (auto* role : {&sorted_by, &filtered_by}) {
        if (is_it(*role))
            role->reset();
    }
}
