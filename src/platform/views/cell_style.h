#pragma once

#include "platform/datawindow/datastore.h"

#include <QColor>

// What a column's rules make of one cell, on screen and on paper alike.
struct CellStyle {
    bool visible = true;
    // Invalid where the usual one holds.
    QColor colour, background;
    bool border = false;
    bool bold = false;
    // Horizontal only.
    Qt::Alignment alignment = Qt::AlignLeft;
};

CellStyle cell_style(const DataStore& store, const ColumnDef& column, DataRow row);
// Whether its `protect` rule holds for that row.
bool is_protected(const DataStore& store, const ColumnDef& column, DataRow row);
// Numbers stand right, dates and ticks in the middle, texts and names from lists left.
Qt::Alignment alignment_of(const ColumnDef& column);

// An empty rule, and one that gives null, count as `otherwise`.
bool rule_holds(const DataStore& store, const QString& rule, DataRow row, bool otherwise, const RuleScope& scope = {});
// A rule gives red + 256 green + 65536 blue. An empty rule, null, and any other number give the invalid colour.
QColor rule_colour(const DataStore& store, const QString& rule, DataRow row, const RuleScope& scope = {});

// The columns of a grid or a report, by their places in definition.columns.
std::vector<int> shown_columns(const Definition& definition);
// Whether a `suppress_repeats` column leaves that cell empty: its `repeats_by` column is as in the row before, or,
// where it names none, it and each such column to its left are. The first row of a group or of a page is for the caller
// to show all the same.
bool is_repeat(const DataStore& store, int row, int column);
// A column's total over the scope, as it is shown; empty where it has none.
QString total_text(const DataStore& store, int column, const RuleScope& scope = {});
// The same, of a total worked out already, of a column that has one.
QString shown_total(const DataStore& store, int column, const Value& total);
