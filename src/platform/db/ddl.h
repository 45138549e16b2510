#pragma once

#include "platform/db/schema.h"

#include <QHash>

namespace db {

// The statements that create `schema` in an empty database. They use only what each engine has built in.
QString sqlite_script(const Schema& schema);
QString postgresql_script(const Schema& schema);
// What a database that an older version installed holds.
struct InstalledObjects {
    int version = 0;
    // Each table's columns.
    QHash<QString, QStringList> columns;
    QStringList views;
    // Triggers on SQLite, the functions of the triggers on PostgreSQL.
    QStringList rules;
};

// The statements that bring such a database up to `schema`. They drop its views and rules; add the tables, columns and
// indexes that it lacks; take the steps to the versions after its own; make the views and rules afresh; and add the
// shipped rows whose keys it lacks, keeping those that it has as they are.
QString sqlite_upgrade_script(const Schema& schema, const InstalledObjects& installed);
QString postgresql_upgrade_script(const Schema& schema, const InstalledObjects& installed);

// Changes whenever the schema or what is made of it changes; see Schema::fingerprint.
QString fingerprint(const Schema& schema);

} // namespace db
