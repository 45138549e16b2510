#pragma once

#include "platform/datawindow/datastore.h"

// How a unit is known: by its key, its room number, and its entrance, floor and number on that floor.

// What a new unit of that building starts with.
Fields new_unit_fields(const QString& project, const QString& building, const QString& property_type);
// The key for a new unit. Call it inside the save's transaction.
QString wf_getfcbm(const QString& building);

// Whether a live unit of this one's project, other than itself, is stored with that room number.
bool is_room_number_taken(DataRow unit, const QString& room_number);

// After the entrance, the floor or the number: its sort key. Any other column has none.
void derive_sort_key(DataRow unit, const QString& column);

// Beside its room number a new unit needs these, and is refused so without.
inline constexpr std::pair<const char*, const char*> required_numbers[]{
    {"fds_dyhm", "请输入单元号！"}, {"fds_fclc", "请输入房产楼层号！"}, {"fds_fchm", "请输入房产号！"}};
