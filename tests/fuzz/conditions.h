#pragma once

// Conditions from lines of text, as an operator might put them together: one to a line, an "(" before it for each
// bracket that it opens, then a character that picks the field, the comparison's code, a comma and the typed text,
// then a ")" for each bracket that it closes, and a "|" where "or" joins it to the next.

#include "controls/filter/conditions.h"
#include "fuzz/database.h"

namespace fuzz {

inline RowConditions conditions_from(const QStringList& lines, const std::vector<FilterField>& fields) {
    RowConditions conditions;
    for (QString line : lines) {
        int opens = 0, closes = 0;
        for (; line.startsWith(u'('); line.remove(0, 1))
            ++opens;
        const bool or_next = line.endsWith(u'|');
        line.chop(or_next);
        for (; line.endsWith(u')'); line.chop(1))
            ++closes;
        if (line.isEmpty())
            continue;
        const FilterField& field = fields[line[0].unicode() % fields.size()];
        const qsizetype comma = line.indexOf(u',');
        const QString code = line.mid(1, comma < 0 ? -1 : comma - 1);
        if (auto condition = make_condition(field, comparison_for(code), comma < 0 ? QString() : line.mid(comma + 1))) {
            condition->opens = opens;
            condition->closes = closes;
            condition->or_next = or_next;
            conditions.push_back(std::move(*condition));
        }
    }
    return conditions;
}

} // namespace fuzz
