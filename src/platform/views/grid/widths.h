#pragma once

#include <QHash>
#include <QSet>

class GridTable;

// How wide a grid's columns are: as the definition says, or as their headings and a sample of their cells need, with
// the spare room shared out. An amount, a date or a total is never cut short, unless the operator narrows its column
// himself; a text gives up room when that lets every column into a window that is a little too narrow, and one that is
// only read gives up more, down to its heading, before a column that is typed into is left beyond the edge.
class ColumnWidths {
public:
    explicit ColumnWidths(GridTable& table) : table_(table) {}

    // Looks at a sample of the rows. Columns only ever grow by it, so they keep still while one sorts and searches.
    void measure();
    // Whether that section has to grow for a cell of that width.
    bool need(int section, int width);
    // Its total needs that width, which a text does not give up either.
    void need_total(int section, int width);
    // Gives the sections their sizes.
    void fit();
    // The operator has set that section's size; from now on the others stay as they are too. Returns it in the
    // definition's unit.
    double keep_by_hand(int section);

private:
    int character() const;

    GridTable& table_;
    // By column name.
    QHash<QString, int> needed_, totals_;
    QSet<QString> by_hand_;
};
