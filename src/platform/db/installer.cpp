#include "platform/db/installer.h"

#include "platform/db/schema.h"

#include <QScopeGuard>

namespace db {

void check_installed(Connection& connection) {
    RecordSink version;
    if (connection.table_names().contains("cyhopl_schema"))
        connection.run("select max(version) from cyhopl_schema"_sql, {.sink = &version});
    if (version.first_cell().is_null())
        throw DatabaseError(DatabaseError::Cause::connection, "这不是本系统的数据库。");
    if (version.first_cell().integer() > Schema::version)
        throw DatabaseError(DatabaseError::Cause::connection,
                            QString("数据库的版本（%1）比本程序的版本（%2）新，请先升级程序。")
                                .arg(version.first_cell().integer())
                                .arg(Schema::version));
}

void install_if_empty(Connection& connection) {
    if (connection.table_names().isEmpty()) {
        QScopeGuard undo([&] { connection.rollback(); });
        connection.begin_installing();
        // Another desk may have got there first.
        if (connection.table_names().isEmpty()) {
            connection.run_script(connection.installation_script());
            connection.run_script(QString("create table cyhopl_schema (version integer primary key);"
                                          "insert into cyhopl_schema values (%1)")
                                      .arg(Schema::version));
        }
        connection.commit();
        undo.dismiss();
    }
    check_installed(connection);
}

} // namespace db
