#pragma once

#include <QString>

struct UnitGeneration {
    QString building, property_type;
    // The name of the numbering rule.
    QString rule;
};

// Gives the building the units of that property type which the rule numbers, as the logged-in operator and in one
// transaction. Units whose number recurs stay as they are; the others are deleted only if nothing was ever done with
// them. Returns what to tell the operator. Throws Refusal, and then changes nothing. It needs no window.
QString usp_scfh(const UnitGeneration& order);
