#pragma once

#include "platform/datawindow/datastore.h"

// An entry of a drop-down list.
struct Choice {
    Value code;
    QString name;

    bool operator==(const Choice&) const = default;
};

// What can be picked for a column: its code table, or the rows of its list that are on offer.
std::vector<Choice> choices_for(DataStore& store, const ColumnDef& column);

// Those that `typed` finds by name, code or pinyin initials: exact matches, then those that start so, then the rest.
std::vector<Choice> search_choices(const std::vector<Choice>& choices, const QString& typed);
