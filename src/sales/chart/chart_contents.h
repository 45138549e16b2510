#pragma once

#include "platform/db/sql.h"

#include <QHash>
#include <map>
#include <span>

// A unit as it is now.
struct ChartUnit {
    // The state on the chart, fds_ffzt.
    QString state;
    // The shown fields, one to a line.
    QString text;
    bool deleted = false;
};

// The units of a chart by their codes, and how many live ones are in each state.
struct ChartContents {
    QHash<QString, ChartUnit> units;
    std::map<QString, int> counts;

    int total() const;
};

// "1号楼[120套]"; the title alone while no live unit is counted.
QString counted_title(const QString& title, const ChartContents& contents);
// "○待售:12"
QString legend_entry(const QString& state, int count);

// The units of one building and property type, as a condition on tb_zl_fczlb.
Sql units_of_building(const QString& building, const QString& property_type);

// A field that a cell can show: its code in tb_xs_xkbxs, and the expression over tb_zl_fczlb that yields it. The
// program ships a row of tb_xs_xkbxs for each, and a restored backup or an office's file brings whatever rows it holds,
// so the chart takes the expression of a code from here and never from the row.
struct ChartField {
    QString code;
    Sql expression;
};
std::span<const ChartField> chart_fields();

// The one query that fills a chart's cells.
class ChartQuery {
public:
    // With the fields that the settings show, in their order. A code that is not among `chart_fields` is not shown.
    static ChartQuery of_shown_fields();
    // With a line for each of these expressions over tb_zl_fczlb.
    static ChartQuery of_expressions(std::span<const Sql> expressions);

    Sql select(const Sql& units) const;
    // The statement can only read. Throws DatabaseError for a faulty expression.
    // Room is made for `expected` units at once.
    ChartContents read(const Sql& units, qsizetype expected = 0) const;

private:
    std::vector<Sql> fields_;
};

// The text of a cell with these values. An empty value keeps its line, unless only empty ones stand before it.
QString wf_getxsnr(std::span<const Value> values);

// The stored colour of a unit's state on the chart; 0 when there is none. Expressions can call it too.
int f_getcolour_xkb(const QString& unit);
