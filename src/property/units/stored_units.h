#pragma once

#include "platform/datawindow/datastore.h"

#include <map>

// What the database holds now of some units that a store read earlier: their states, areas and prices, and as
// `last_change` the key of their latest price change. It is one query however many they are; make it inside the save.
class StoredUnits {
public:
    explicit StoredUnits(const std::vector<DataRow>& units);

    // Refuses, naming the room, if another desk has deleted the unit or changed one of `columns` since it was read.
    const Record& require_as_read(DataRow unit, const QStringList& columns) const;

private:
    std::map<QString, Record> by_code_;
};

// The stored units in which one of `columns` has been changed and not saved yet.
std::vector<DataRow> units_changed_in(const DataStore& units, const QStringList& columns);
