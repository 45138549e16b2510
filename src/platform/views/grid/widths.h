#pragma once

#include <QHash>
#include <QSet>
#include <QStringList>
#include <optional>
#include <vector>

class GridTable;

// How wide a grid's columns are: as the definition says, or as their headings and a sample of their cells need, with
// the spare room shared out. An amount, a date, a total and a text of up to 20 characters (a code, a telephone number,
// an identity number) are never cut short, unless the operator narrows the column himself or the definition gives a
// text its width: where they do not all fit, the grid scrolls across. A total that reads on to the left over the
// columns before it that have none widens its own only by what they leave it, so that the amounts above it stay in
// sight. A longer text gives up room, down to 20 characters, when that lets every column into a window that is a
// little too narrow, and shows whole under the pointer; and before a column that is typed into is left beyond the
// edge, a text that is only read gives up more, down to its heading. Where the grid scrolls across all the same, a text
// that the definition made wider than its values need gives up what they leave, down to 20 characters, so that the
// columns after it come into sight. Where that is not enough, a column typed into that
// was in sight stays in sight, and the first columns scroll out to the left, until the operator sizes a column himself.
// The spare room, once shared out, stays where it went while the room grows no wider, so that the columns keep their
// places under the pointer as the rows change.
class ColumnWidths {
public:
    explicit ColumnWidths(GridTable& table) : table_(table) {}

    // Looks at a sample of the rows. Columns only ever grow by it, so they keep still while one sorts and searches.
    void measure();
    // Whether that section has to grow for a cell of that width.
    bool need(int section, int width);
    // Its total needs that width, which a text does not give up either; one that `reaches` over the columns before it
    // needs of its own only what they leave it.
    void need_total(int section, int width, bool reaches);
    // Gives the sections their sizes.
    void fit();
    // The operator has set that section's size; from now on the others stay as they are too. Returns it in the
    // definition's unit.
    double keep_by_hand(int section);
    // The columns whose values in view are cut short where the above says that they are not, each with the first
    // such value and its room.
    QStringList cut_short() const;

private:
    int character() const;
    // Whether a column that is typed into would end beyond `room` at those widths.
    bool typed_beyond(const std::vector<int>& widths, int room) const;
    bool typed_into() const;
    // The first column typed into that shows whole as the cells stand now; "" where none does.
    QString typed_in_sight() const;
    // Where a total that reaches over the columns before it would be cut short at these widths, widens its own.
    void make_room_for_totals(std::vector<int>& widths) const;
    // The last fit's widths, each made wide enough for what it `needed`, where that can still be had in `room`; none
    // where it cannot.
    std::optional<std::vector<int>> as_given(const std::vector<int>& needed, int room) const;
    QStringList names() const;

    GridTable& table_;
    // By column name.
    QHash<QString, int> needed_, totals_, reaching_totals_;
    QSet<QString> by_hand_;
    // The widths that the last fit gave, the room that it had and the columns that it gave them to: while the columns
    // stay and the room grows no wider, they keep their places as the rows change, and a column that needs more takes
    // it from the room that its neighbours were given beyond their needs.
    std::vector<int> given_;
    int given_room_ = -1;
    QStringList given_to_;
    // The column typed into that the last fit left in sight, and how far the cells were scrolled across then.
    QString kept_;
    int kept_across_ = 0;
};
