#pragma once

#include "platform/core/value.h"

#include <QStringList>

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
};

struct SchemaTable {
    QString name;
    std::vector<SchemaColumn> columns;
    QStringList key;
    QString comment;

    const SchemaColumn* column(QStringView name) const;
};

// The tables, indexes, views, rules and shipped rows of the program: every ".sql" file among its resources.
class Schema {
public:
    static const Schema& instance();

    const std::vector<SchemaTable>& tables() const;
    const SchemaTable* table(QStringView name) const;
    bool has_view(QStringView name) const;
    // The column of that name in the first of `preferred` that has one, else in any table.
    const SchemaColumn* column(QStringView name, const QStringList& preferred = {}) const;
};
