#pragma once

#include "platform/core/value.h"

#include <QStringList>
#include <memory>

struct SchemaColumn {
    QString name;
    Type type = Type::text;
    // Text: GBK bytes, 0 for no limit. Number: digits in all.
    int width = 0;
    int places = 0;
    bool nullable = true;
    // The database numbers the rows.
    bool generated = false;
    // The database's own rules write it, so a grid neither sends it nor matches on it unless told to.
    bool kept = false;
    // Bytes rather than text; read and written with Database::bytes and put_bytes.
    bool binary = false;
    // The database fills it when it is left out or null.
    bool has_default = false;
    QString comment;
    // Holds no fraction.
    bool whole = false;
    // As SQL; empty when there is none.
    QString default_value;
};

struct SchemaIndex {
    QString name;
    bool unique = false;
    // Names, or expressions.
    QStringList columns;
    // Empty when every row is in it.
    QString condition;
};

struct SchemaTable {
    QString name;
    std::vector<SchemaColumn> columns;
    QStringList key;
    QString comment;
    std::vector<SchemaIndex> indexes;

    const SchemaColumn* column(QStringView name) const;
    // The column that sets apart the rows that an earlier build stored under a key which a unique index now keeps: the
    // last column of that index, which holds the row's own key for each such twin and is empty for every other row.
    static bool is_twins_column(QStringView name);
    // The unique indexes that end with it.
    std::vector<const SchemaIndex*> twins_indexes() const;
};

// What the database does by itself when a row is written. Its macro calls are already spelled out.
struct SchemaRule {
    QString name;
    QString table;
    bool before = false;
    bool on_insert = false;
    // An update sets it off only by naming one of these; any update does when there are none.
    QStringList columns;
    QString condition;
    QStringList statements;
};

// What an office of an older version needs, beyond what it lacks, to be of `version`: the data of a column that changed
// its type or meaning carried over to the column that took its place.
struct SchemaStep {
    int version = 0;
    QStringList statements;
};

// The tables, indexes, views, rules and shipped rows of the program: every ".sql" file among its resources.
class Schema {
public:
    // Raised with every change of a table, index, view, rule or shipped row, or of what the installer makes of them or
    // an upgrade does beyond them (db::when_upgrading). An older database is brought up to it as it opens (see
    // db::install_if_empty). The fingerprint is that of the schema which this version released: a test compares it
    // with the schema's, and gives the new one.
    static constexpr int version = 17;
    static constexpr const char* fingerprint = "f92c694a3d330d8e";

    static const Schema& instance();
    // From the texts of source files, in the format of docs/sql.md. Throws Error at a statement it cannot read.
    explicit Schema(const QStringList& sources);

    const std::vector<SchemaTable>& tables() const;
    const SchemaTable* table(QStringView name) const;
    bool has_view(QStringView name) const;
    // The column of that name in the first of `preferred` that has one, else in any table.
    const SchemaColumn* column(QStringView name, const QStringList& preferred = {}) const;
    // The column of that name in the first of `tables` that has one; null when none has.
    const SchemaColumn* column_in(QStringView name, const QStringList& tables) const;
    // Every table's column of that name, in the order of the tables.
    std::vector<const SchemaColumn*> columns_named(QStringView name) const;
    // Whether some view gives this name to a column.
    bool has_view_column(QStringView name) const;

    // For the installer, each in the order written.
    const QStringList& view_statements() const;
    const QStringList& insert_statements() const;
    std::vector<SchemaRule> rules() const;
    const std::vector<SchemaStep>& steps() const;

private:
    struct Contents;
    std::shared_ptr<const Contents> contents_;
};
