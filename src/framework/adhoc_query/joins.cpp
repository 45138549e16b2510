#include "framework/adhoc_query/joins.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

constexpr int deepest_route = 15;

QString name_in(const QString& text) {
    return text.trimmed().toLower();
}

bool links(const KnownJoin& join, const QString& a, const QString& b) {
    return (join.table1 == a && join.table2 == b) || (join.table1 == b && join.table2 == a);
}

// Routes from the first table, one a row: each table is a known join away from the one before it.
using Route = QStringList;

std::vector<Route> routes_from(const QString& start, std::vector<KnownJoin> unused) {
    std::vector<Route> routes{{start}};
    // Level n attaches the tables n joins away from the start; a level that attaches nothing ends the search, since
    // what is left connects to nothing that has been reached.
    for (int level = 0; level + 1 < deepest_route && !unused.empty(); ++level) {
        bool attached = false;
        for (int i = static_cast<int>(unused.size()) - 1; i >= 0; --i) {
            const KnownJoin& join = unused[i];
            const auto reaching = [&](const QString& table) {
                return std::ranges::find_if(
                    routes, [&](const Route& route) { return route.size() > level && route[level] == table; });
            };
            auto at = reaching(join.table1);
            QString next = join.table2;
            if (at == routes.end()) {
                at = reaching(join.table2);
                next = join.table1;
            }
            if (at == routes.end())
                continue;
            if (at->size() == level + 1) {
                at->append(next);
            } else {
                // A branch: the same beginning, then the table just reached.
                Route branch = at->mid(0, level + 1);
                branch.append(next);
                routes.insert(at + 1, branch);
            }
            unused.erase(unused.begin() + i);
            attached = true;
        }
        if (!attached)
            break;
    }
    return routes;
}

} // namespace

std::vector<KnownJoin> parse_joins(const QString& text) {
    static const QRegularExpression and_word(R"(\band\b)", QRegularExpression::CaseInsensitiveOption);
    std::vector<KnownJoin> joins;
    for (const QString& part : text.split(and_word, Qt::SkipEmptyParts)) {
        const QString left = part.section(u'=', 0, 0), right = part.section(u'=', 1);
        if (!left.contains(u'.') || !right.contains(u'.'))
            continue;
        joins.push_back({name_in(left.section(u'.', 0, 0)), name_in(left.section(u'.', 1)),
                         name_in(right.section(u'.', 0, 0)), name_in(right.section(u'.', 1))});
    }
    return joins;
}

std::vector<KnownJoin> joins_linking(const QStringList& tables, const std::vector<KnownJoin>& known) {
    if (tables.size() < 2)
        return {};
    const std::vector<Route> routes = routes_from(name_in(tables.front()), known);
    std::vector<bool> taken(known.size());
    for (const QString& wanted : tables.mid(1)) {
        const QString table = name_in(wanted);
        for (const Route& route : routes) {
            const int at = static_cast<int>(route.indexOf(table));
            if (at < 0)
                continue;
            for (int step = 0; step < at; ++step)
                for (std::size_t i = 0; i < known.size(); ++i)
                    taken[i] = taken[i] || links(known[i], route[step], route[step + 1]);
            break;
        }
    }
    std::vector<KnownJoin> linking;
    for (std::size_t i = 0; i < known.size(); ++i)
        if (taken[i])
            linking.push_back(known[i]);
    return linking;
}

QStringList tables_of(const std::vector<KnownJoin>& joins) {
    QStringList tables;
    for (const KnownJoin& join : joins)
        for (const QString& table : {join.table1, join.table2})
            if (!tables.contains(table))
                tables << table;
    return tables;
}
