#include "bench/server.h"

#include "bench/bare_file.h"
#include "bench/measuring.h"
#include "platform/db/schema.h"

#include <future>

namespace bench {
namespace {

// One row, as COPY reads it.
void append_row(QByteArray& text, sqlite3_stmt* row) {
    for (int i = 0, columns = sqlite3_column_count(row); i < columns; ++i) {
        const int type = sqlite3_column_type(row, i);
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, i));
        QByteArray cell(bytes, sqlite3_column_bytes(row, i));
        if (type == SQLITE_BLOB)
            text += "\\x" + cell.toHex();
        else if (type == SQLITE_TEXT)
            text.append('"').append(cell.replace('"', "\"\"")).append('"');
        else
            text += cell;
        text += i + 1 < columns ? ',' : '\n';
    }
}

// The table's rows, by one COPY.
void copy_rows(const BareConnection& server, const QString& file, const SchemaTable& table) {
    QStringList columns;
    for (const SchemaColumn& column : table.columns)
        columns << column.name;
    server.run("copy " + table.name.toUtf8() + " (" + columns.join(',').toUtf8() + ") from stdin with csv");
    QByteArray text;
    for_each_bare_row(file, "select " + columns.join(',') + " from " + table.name, [&](sqlite3_stmt* row) {
        text.resize(0);
        append_row(text, row);
        PQputCopyData(server.handle(), text.constData(), static_cast<int>(text.size()));
    });
    PQputCopyEnd(server.handle(), nullptr);
    server.checked(PQgetResult(server.handle()));
    while (PGresult* rest = PQgetResult(server.handle()))
        PQclear(rest);
}

void copy_table(const QString& file, const QString& database, const SchemaTable& table) {
    const BareConnection server(database);
    const QByteArray name = table.name.toUtf8();
    // Building the indexes afterwards is several times quicker than keeping them up.
    const auto indexes = server.run("select string_agg('drop index ' || indexname, ';'), string_agg(indexdef, ';')"
                                    " from pg_indexes where indexname not like '%pkey' and tablename = '" +
                                    name + "'");
    server.run(PQgetvalue(indexes.get(), 0, 0));
    server.run("set session_replication_role = replica; truncate " + name);

    copy_rows(server, file, table);
    server.run(PQgetvalue(indexes.get(), 0, 1));
    server.run("vacuum analyze " + name);
}

} // namespace

double copy_load(const QString& file, const QString& database) {
    const BareConnection server(database);
    QStringList tables, before, indexes;
    for (const SchemaTable& table : Schema::instance().tables())
        tables << table.name;
    const auto others = server.run("select indexname, indexdef from pg_indexes where schemaname = 'public' and "
                                   "indexname not in (select conname from pg_constraint)");
    for (int i = 0; i < PQntuples(others.get()); ++i) {
        before << "drop index " + QString::fromUtf8(PQgetvalue(others.get(), i, 0));
        indexes << QString::fromUtf8(PQgetvalue(others.get(), i, 1));
    }
    server.run((before.join(";\n") + ";\ntruncate " + tables.join(", ")).toUtf8());
    return seconds_of([&] {
        server.run("begin; set local session_replication_role = replica");
        for (const SchemaTable& table : Schema::instance().tables())
            copy_rows(server, file, table);
        server.run(indexes.join(";\n").toUtf8() + "; commit");
    });
}

DatabaseAddress on_server(const QString& database) {
    if (!qEnvironmentVariableIsSet("PGHOST"))
        throw Error("no PostgreSQL server: run scripts/bench, or set PGHOST, PGPORT and PGUSER");
    return {.host = qEnvironmentVariable("PGHOST"),
            .port = qEnvironmentVariable("PGPORT", "5432").toInt(),
            .name = database,
            .user = qEnvironmentVariable("PGUSER")};
}

void create_database(const QString& name) {
    const DatabaseAddress address = on_server(name);
    BareConnection("postgres").run("create database " + name.toUtf8() + " template template0");
    Database().open(address);
}

void drop_database(const QString& name) noexcept try {
    BareConnection("postgres").run("drop database " + name.toUtf8() + " with (force)");
} catch (const Error& error) {
    qCritical("%s", error.what());
}

void copy_to_server(const QString& file, const QString& database) {
    const auto& tables = Schema::instance().tables();
    std::atomic<std::size_t> next = 0;
    std::array<std::future<void>, 6> copiers;
    for (auto& copier : copiers) {
        copier = std::async(std::launch::async, [&] {
            for (std::size_t place = next++; place < tables.size(); place = next++)
                copy_table(file, database, tables[place]);
        });
    }
    for (auto& copier : copiers)
        copier.get();
    BareConnection(database).run("checkpoint");
}

BareConnection::BareConnection(const QString& database)
    : handle_(PQconnectdb("client_encoding=UTF8 dbname=" + database.toUtf8()), PQfinish) {
    if (PQstatus(handle()) != CONNECTION_OK)
        throw Error(PQerrorMessage(handle()));
    run("set client_min_messages = error; set jit = off");
}

BareConnection::Result BareConnection::checked(PGresult* answer) const {
    Result result(answer, PQclear);
    if (PQresultStatus(answer) != PGRES_FATAL_ERROR)
        return result;
    if (QByteArray(PQresultErrorField(answer, PG_DIAG_SQLSTATE)).startsWith("40"))
        throw Conflict();
    throw Error(PQerrorMessage(handle()));
}

} // namespace bench
