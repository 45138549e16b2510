#pragma once

#include "functions/globals.h"
#include "platform/db/database.h"

namespace sample {

// `fields` with `more` added or put in their place.
inline Fields replaced(Fields fields, const Fields& more) {
    for (const auto& [column, value] : more) {
        std::erase_if(fields, [&](const auto& field) { return field.first == column; });
        fields.emplace_back(column, value);
    }
    return fields;
}

// Inserts `fields` as a record of this site, with `more` added or put in their place.
inline void write(const QString& table, Fields fields, const Fields& more = {}) {
    fields.emplace_back("fds_ywdbm", gs_ywdbm);
    sqlca.insert(table, replaced(std::move(fields), more));
}

inline Record read(const Sql& select) {
    if (const auto found = sqlca.row(select))
        return *found;
    throw Error("the sample needs a row of: " + select.text());
}

} // namespace sample
