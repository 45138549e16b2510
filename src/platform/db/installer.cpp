#include "platform/db/installer.h"

#include "platform/db/schema.h"

#include <QScopeGuard>

namespace db {
namespace {

// Null when the database is not this program's.
Value installed_version(Connection& connection) {
    RecordSink version;
    if (connection.table_names().contains("cyhopl_schema"))
        connection.run("select max(version) from cyhopl_schema"_sql, {.sink = &version});
    return version.first_cell();
}

// In one transaction, like the installation.
template <class Work>
void installing(Connection& connection, const Work& work) {
    QScopeGuard undo([&] { connection.rollback(); });
    connection.begin_installing();
    work();
    connection.commit();
    undo.dismiss();
}

std::vector<std::function<void(Connection&)>>& upgrade_work() {
    static std::vector<std::function<void(Connection&)>> work;
    return work;
}

QString record_version() {
    return QString("insert into cyhopl_schema values (%1)").arg(Schema::version);
}

} // namespace

void check_installed(Connection& connection) {
    const Value version = installed_version(connection);
    if (version.is_null())
        throw DatabaseError(DatabaseError::Cause::connection, "这不是本系统的数据库。");
    if (version.integer() > Schema::version)
        throw DatabaseError(DatabaseError::Cause::connection,
                            QString("数据库的版本（%1）比本程序的版本（%2）新，请先升级程序。")
                                .arg(version.integer())
                                .arg(Schema::version));
}

void install_if_empty(Connection& connection, const std::function<void(int version)>& before_upgrade) {
    if (connection.table_names().isEmpty()) {
        connection.check_fit_to_fill();
        installing(connection, [&] {
            // Another desk may have got there first.
            if (connection.table_names().isEmpty())
                connection.run_script(installation_with_version(connection));
        });
    }
    check_installed(connection);
    const int older = int(installed_version(connection).integer());
    if (older == Schema::version)
        return;
    try {
        if (before_upgrade)
            before_upgrade(older);
        // Another desk may be upgrading it; this one waits, and then finds it done.
        installing(connection, [&] {
            if (const Value version = installed_version(connection); version.integer() < Schema::version) {
                connection.run_script(connection.upgrade_script(int(version.integer())) + record_version());
                for (const auto& work : upgrade_work())
                    work(connection);
            }
        });
    } catch (const DatabaseError& error) {
        throw UpgradeFailed(
            DatabaseError::Cause::connection,
            QString("数据库从版本 %1 升级到版本 %2 失败，数据库保持原样。").arg(older).arg(Schema::version), {},
            error.reason());
    }
}

void when_upgrading(std::function<void(Connection&)> work) {
    upgrade_work().push_back(std::move(work));
}

QString installation_with_version(const Connection& connection) {
    return connection.installation_script() + "create table cyhopl_schema (version integer primary key);" +
           record_version();
}

} // namespace db
