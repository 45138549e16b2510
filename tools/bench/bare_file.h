#pragma once

#include "platform/core/error.h"

#include <QScopeGuard>
#include <sqlite3.h>

namespace bench {

// sqlite3, and nothing of the program's: calls `take(sqlite3_stmt*)` on each row of a SELECT.
void for_each_bare_row(const QString& file, const QString& select, const auto& take) {
    sqlite3* database = nullptr;
    sqlite3_stmt* statement = nullptr;
    const QScopeGuard close([&] {
        sqlite3_finalize(statement);
        sqlite3_close(database);
    });
    sqlite3_open_v2(file.toUtf8(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_busy_timeout(database, 10'000);
    sqlite3_prepare_v2(database, select.toUtf8(), -1, &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW)
        take(statement);
    if (sqlite3_errcode(database) != SQLITE_DONE)
        throw Error(file + ": " + sqlite3_errmsg(database));
}

} // namespace bench
