#pragma once

#include "controls/filter/conditions.h"
#include "framework/adhoc_query/joins.h"

// A column that an ad-hoc query may show or put a condition on.
struct QueryColumn {
    // What the operator sees; no two alike.
    QString caption;
    QString table, name;

    // "tb_zl_fczlb.fds_fjh"
    QString qualified() const { return (table + '.' + name).toLower(); }
};

struct QuerySort {
    QString caption;
    bool descending = false;
};

// An ad-hoc query as the operator builds it: which columns to show, the conditions and the order. It makes its SELECT
// from these, every value bound; tables are those that the columns and conditions name, and those that the known joins
// pass through to link them.
struct AdHocQuery {
    std::vector<QueryColumn> offered;
    // Where nothing names a table.
    QStringList default_tables;
    std::vector<KnownJoin> joins;

    // Captions, in the order chosen.
    QStringList shown;
    // On the `qualified` names of offered columns.
    RowConditions conditions;
    std::vector<QuerySort> sorts;

    // Null for a caption that is not offered.
    const QueryColumn* column(const QString& caption) const;
    // Those named by the shown columns and the conditions, else the default ones, then those that the joins add.
    QStringList tables() const;
    std::vector<KnownJoin> linking_joins() const;
    // Those of the shown columns and of the conditions.
    QStringList named_tables() const;
    // "select distinct ... from ... where ... order by ...". Each shown column n is named cn. `standing` is added to
    // the conditions, for instance the projects that the operator may see.
    Sql select(const Sql& standing = {}) const;
};

// The name of shown column n, from 1.
QString shown_name(int n);

// The field of a condition on `column`, of the type that the schema gives it.
FilterField query_field(const QueryColumn& column);
