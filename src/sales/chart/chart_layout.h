#pragma once

#include "property/generation/numbering.h"

#include <QStringList>
#include <vector>

// The measures of a chart, in quarters of a pixel.
struct ChartGeometry {
    static constexpr int largest = 32767;

    // Of a cell.
    int ii_width = 300, ii_height = 160;
    // Where the grid starts.
    int ii_x = 120, ii_y = 100;
    // The height of a row of headings.
    int ii_row1 = 100;
    // Of the grid's lines.
    int ll_color = 8421504;

    bool operator==(const ChartGeometry&) const = default;
};

// What stands where on a chart. It holds no state and no colour: those are read whenever the chart is shown.
struct ChartLayout {
    struct Cell {
        // The unit's code; empty in a cell of free text.
        QString unit;
        QString text;

        bool operator==(const Cell&) const = default;
    };
    struct Entrance {
        QString name;
        int columns = 0;

        bool operator==(const Entrance&) const = default;
    };

    QString title;
    ChartGeometry geometry;
    int rows = 0, columns = 0;
    // Row by row from the top left.
    std::vector<Cell> cells;

    // The headings of a building: one for each row, one for each column, and above those the entrances if they have
    // names. A custom chart has none.
    QStringList floors, rooms;
    std::vector<Entrance> entrances;

    int heading_rows() const { return rooms.isEmpty() ? 0 : entrances.empty() ? 1 : 2; }
    // Each once.
    QStringList units() const;

    // What a stored layout may hold. A building has a unit in each row and each column of its chart, and fewer units
    // than `most_units_generated`; a custom chart far fewer rows and columns. Its chart may be sparse, as where a
    // tower of a few rooms a floor stands on a podium of many shops, but not ten times over. A cell of a unit takes
    // some 21 characters of the text and a heading a few, so the text of the most cells is well within `most_text`.
    static constexpr int most_rows = most_units_generated, most_columns = most_units_generated;
    static constexpr qint64 most_cells = 10 * most_units_generated;
    static constexpr qsizetype most_text = 8 << 20;
    // What a layout that cannot be read is told as.
    static constexpr const char* faulty = "保存的销控表格式不正确！";

    // As it is stored, and back. `parse` throws Refusal, saying what is wrong.
    QString text() const;
    static ChartLayout parse(const QString& text);

    bool operator==(const ChartLayout&) const = default;
};

// An empty grid without headings.
ChartLayout wf_create_grid(const QString& title, int rows, int columns, const ChartGeometry& geometry);

// Where a unit lies in its building.
struct UnitPosition {
    // A name, after the number that it sorts by.
    using Key = std::pair<int, QString>;

    QString unit;
    Key entrance, floor, room;
};

// The highest floor on top, entrances and rooms from left to right. Units that share a position stand side by side.
ChartLayout lay_out_building(const QString& title, const std::vector<UnitPosition>& units,
                             const ChartGeometry& geometry);
