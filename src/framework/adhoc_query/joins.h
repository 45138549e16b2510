#pragma once

#include <QStringList>
#include <vector>

// A known equality between a column of one table and a column of another.
struct KnownJoin {
    QString table1, column1, table2, column2;

    bool operator==(const KnownJoin&) const = default;
};

// "tb_a.x = tb_b.x and tb_b.y = tb_c.y": names in any case and with any blanks, the conditions joined by the word
// "and". Parts without a "." on each side of the "=" are left out.
std::vector<KnownJoin> parse_joins(const QString& text);

// The known joins that link each of `tables` after the first to the first, in the order in which they are known. The
// joins are followed from the first table level by level; each later table takes the first route that reached it,
// even where another is shorter, and every known join between two tables next to each other on a route is taken.
// Tables that nothing links are left unjoined.
std::vector<KnownJoin> joins_linking(const QStringList& tables, const std::vector<KnownJoin>& known);

// The tables of `joins`, each once, in the order in which they first appear.
QStringList tables_of(const std::vector<KnownJoin>& joins);
