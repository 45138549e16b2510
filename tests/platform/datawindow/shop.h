#pragma once

#include "platform/datawindow/datastore.h"
#include "support/engines/engines.h"

// A column of the shown rows, as "a b c".
inline QString listed(const DataStore& store, const QString& column) {
    QStringList texts;
    for (const Value& value : store.column_values(column))
        texts << (value.is_null() ? "-" : value.text());
    return texts.join(u' ');
}

// Matches a function that throws a `Failure` whose text holds `part`.
template <class Failure = Error>
auto fails_with(const char* part) {
    return testing::ThrowsMessage<Failure>(testing::HasSubstr(part));
}
