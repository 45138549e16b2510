#pragma once

#include <QString>
#include <span>
#include <vector>

// A line of a numbering rule: a block of units, by item lists of its entrances, floors and rooms.
struct NumberingLine {
    QString building, after_building;
    QString entrances, after_entrance;
    QString floors, after_floor;
    QString rooms;
    // 101 102 201 202; otherwise 101 102 203 204.
    bool restarts_each_floor = true;
};

struct UnitNumber {
    // The whole number, as people use it.
    QString number;
    QString entrance, floor, room;
};

// More than any building has: a rule that yields more was mistyped.
inline constexpr int most_units_generated = 20'000;

// Every entrance × floor × room of each line, in that order. A part that is left out takes its separator with it.
// Throws Refusal for a faulty range, too many units, or a number that comes twice.
std::vector<UnitNumber> number_units(std::span<const NumberingLine> lines);
