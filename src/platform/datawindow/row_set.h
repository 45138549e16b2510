#pragma once

#include "platform/datawindow/cell.h"
#include "platform/datawindow/datastore.h"

#include <QBitArray>
#include <QHash>

// Never 0, and never used for two rows.
using RowId = std::uint64_t;
// Grows with every change to any rows.
using Stamp = std::uint64_t;

// Cells beyond the end are null.
using Cells = std::vector<PackedCell>;
Value value_in(const Cells& cells, int place);
void put_in(Cells& cells, int place, const Value& value);

struct HeldRow {
    Cells cells;
    // Empty while no cell has been set.
    Cells original;
    // What a save in the open transaction made of it; empty before one.
    Cells saved;
    QBitArray changed;
    Status status = Status::unchanged;
    Buffer buffer = Buffer::primary;
    // A new row that is inserted even if no written column has changed.
    bool wanted = false;
    // The open transaction has inserted, updated or deleted it.
    bool written = false;
    bool erased = false;

    bool is_new() const { return status == Status::fresh || status == Status::fresh_modified; }
    bool is_stored() const { return written ? !erased : !is_new(); }
    bool is_changed(int place) const { return place < changed.size() && changed.testBit(place); }
    void mark(int place, bool is_changed);
    // Makes the present values the original ones.
    void clean(Status new_status);
};

// The rows that one or more stores show. A transaction's first change keeps a copy for a rollback; the copy shares
// each row until that row is edited.
class RowSet : public std::enable_shared_from_this<RowSet> {
public:
    RowSet() = default;
    // With the places of those columns made already, by their case-folded names.
    explicit RowSet(QHash<QString, int> places) : places_(std::move(places)), cell_stamps_(places_.size(), 0) {}

    // The place of a column's cells, which is made when it is first asked for.
    int place_of(const QString& column);
    const QHash<QString, int>& places() const { return places_; }
    int width() const { return static_cast<int>(places_.size()); }

    const HeldRow* find(RowId id) const;
    const std::vector<RowId>& in(Buffer buffer) const { return contents_.buffers[static_cast<int>(buffer)]; }
    int count() const { return static_cast<int>(in(Buffer::primary).size()); }
    // In the primary buffer, from 1; 0 for none.
    RowId id_at(int number) const { return number >= 1 && number <= count() ? in(Buffer::primary)[number - 1] : 0; }
    int number_of(RowId id) const;

    // For changing the cell at `place`, or with no place any of them.
    HeldRow& edit(RowId id, int place = -1);
    // Before row `before`, or last.
    RowId add(HeldRow row, int before = 0);
    // To the end of another buffer, or out of the set.
    void move(RowId id, std::optional<Buffer> to);
    void replace(std::vector<std::shared_ptr<HeldRow>> rows);
    void arrange(std::vector<RowId> primary, std::vector<RowId> filtered);
    void drop_deleted(const std::function<bool(const HeldRow&)>& which);
    // Makes what was saved the original values.
    void settle();

    // When anything last changed, and when the order of the rows or the cells at `place` did.
    Stamp stamp() const { return stamp_; }
    Stamp order_stamp() const { return order_stamp_; }
    Stamp stamp_of(int place) const { return std::max(order_stamp_, cell_stamps_[place]); }

    // To be called before the rows, or a store's place in them, change.
    void touch();
    bool in_transaction() const { return before_.has_value(); }

    std::vector<std::shared_ptr<StoreState>> stores() const;
    void attach(const std::shared_ptr<StoreState>& store);
    void detach(const StoreState* store);

    // Whose sort and filter were set last.
    std::weak_ptr<StoreState> sorted_by, filtered_by;

private:
    struct Contents {
        // The id of slots[0].
        RowId first_id = 0;
        std::vector<std::shared_ptr<HeldRow>> slots;
        std::array<std::vector<RowId>, 3> buffers;
    };

    std::vector<RowId>& buffer(Buffer which) { return contents_.buffers[static_cast<int>(which)]; }
    void reordered(int from_number);
    void roll_back();
    // Returns the stores concerned.
    static std::vector<std::shared_ptr<StoreState>> transaction_committed();
    static void transaction_rolled_back();

    // By the columns' names, case-folded.
    QHash<QString, int> places_;
    Contents contents_;
    std::optional<Contents> before_;
    std::vector<std::weak_ptr<StoreState>> stores_;
    Stamp stamp_ = 0, order_stamp_ = 0;
    std::vector<Stamp> cell_stamps_;
    // Row numbers by slot, right for the first `numbered_` rows.
    mutable std::vector<int> numbers_;
    mutable int numbered_ = 0;
};
