#include "platform/db/installer.h"

#include "platform/db/filling.h"
#include "platform/db/schema.h"
#include "platform/db/sqlite.h"

#include <QScopeGuard>
#include <limits>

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

struct UpgradeWork {
    // The offices of this version and later have no need of it.
    int before;
    std::function<void(Connection&)> work;
};

std::vector<UpgradeWork>& upgrade_work() {
    static std::vector<UpgradeWork> work;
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
                for (const auto& [before, work] : upgrade_work())
                    if (version.integer() < before)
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
    upgrade_work().push_back({std::numeric_limits<int>::max(), std::move(work)});
}

void when_upgrading_from_before(int version, std::function<void(Connection&)> work) {
    upgrade_work().push_back({version, std::move(work)});
}

QString installation_with_version(const Connection& connection) {
    return connection.installation_script() + "create table cyhopl_schema (version integer primary key);" +
           record_version();
}

void install_with_rows_of(SqliteConnection& fresh, const QString& file) {
    // A full disk is told as it is.
    const auto refused = [](const QString& table, const DatabaseError& error) {
        if (error.cause == DatabaseError::Cause::connection || error.cause == DatabaseError::Cause::conflict)
            return error;
        return DatabaseError(error.cause, QString("备份文件的表 %1 中有本系统不能接受的数据，无法恢复。").arg(table),
                             {}, error.reason());
    };
    const auto records = [&](const Sql& select) {
        RecordSink sink;
        fresh.run(select, {.sink = &sink});
        return std::move(sink.records);
    };
    fresh.run(Sql::from_source("attach database ? as backup", {file}), {});
    QScopeGuard undo([&] { fresh.rollback(); });
    fresh.begin();
    fresh.run_script(installation_with_version(fresh));
    // The indexes and triggers rest while the rows arrive, and are made again from the schema's own statements.
    const std::vector<Record> resting = records(
        Sql::from_source("select type, name, tbl_name, sql from main.sqlite_master where type in ('index', 'trigger') "
                         "and sql is not null order by rowid"));
    for (const Record& object : resting)
        fresh.run_script(QString("drop %1 %2").arg(object[0].text(), quoted(object[1].text())));

    const std::vector<Copied> tables = copied_tables();
    for (const Copied& table : tables) {
        const Sql columns_of = Sql::from_source(
            "select lower(name) from pragma_table_info(?, 'backup') where exists (select 1 from backup.sqlite_master "
            "where type = 'table' and lower(name) = lower(?))",
            {table.name, table.name});
        QStringList present;
        for (const Record& column : records(columns_of))
            present << column[0].text();
        if (present.isEmpty())
            throw DatabaseError(DatabaseError::Cause::statement,
                                QString("备份文件中没有表 %1，无法恢复。").arg(table.name));
        for (const QString& column : table.columns)
            if (!present.contains(column.toLower()))
                throw DatabaseError(DatabaseError::Cause::statement,
                                    QString("备份文件的表 %1 中没有字段 %2，无法恢复。").arg(table.name, column));
        const QString columns = table.columns.join(", ");
        fresh.run_script("delete from main." + table.name);
        try {
            fresh.run_script(QString("insert into main.%1 (%2) select %2 from backup.%1").arg(table.name, columns));
        } catch (const DatabaseError& error) {
            throw refused(table.name, error);
        }
    }
    // The file's counters, so that a number that it drew is not drawn again.
    const bool counted =
        !records(Sql::from_source("select 1 from backup.sqlite_master where name = 'sqlite_sequence'")).empty();
    for (const Copied& table : tables) {
        if (table.generated.isEmpty())
            continue;
        const QString drawn =
            counted ? QString("(select max(seq) from backup.sqlite_sequence where name = '%1')").arg(table.name) : "0";
        fresh.run_script(
            QString("delete from main.sqlite_sequence where name = '%1';"
                    "insert into main.sqlite_sequence (name, seq) select '%1', last from (select max(coalesce(%2, 0), "
                    "coalesce((select max(%3) from main.%1), 0)) as last) where last > 0")
                .arg(table.name, drawn, table.generated));
    }
    for (const Record& object : resting) {
        try {
            fresh.run_script(object[3].text());
        } catch (const DatabaseError& error) {
            throw refused(object[2].text(), error);
        }
    }
    fresh.commit();
    undo.dismiss();
    fresh.run_script("detach database backup");
}

} // namespace db
