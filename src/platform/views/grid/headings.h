#pragma once

#include <QString>
#include <functional>
#include <qnamespace.h>
#include <vector>

class GridTable;
class QPainter;

// A grid's column headings, under the `over` headings that neighbours share. A click on one sorts by it, its right edge
// widens or narrows it, and a heading dragged along takes its column to where it is let go.
class Headings {
public:
    explicit Headings(GridTable& table) : table_(table) {}

    void read_labels();
    int height() const { return height_; }
    // What the section's own label needs, with its share of the heading above, and room for the sort mark where it
    // shows one.
    int width_needed(int section) const;
    // What it would need if it showed a sort mark, in a grid whose headings sort; what it needs in one that does not.
    // A grid keeps that room while its columns fit, and gives it up before it scrolls across.
    int width_wanted(int section) const;
    // Marks the column that the operator sorted by.
    void show_sort(const QString& column, bool descending);
    // The labels are measured again in the new font.
    void forget_widths();

    // Along the strip above the cells, `width` wide, whose left edge is the cells' own.
    void paint(QPainter& painter, int width) const;

    // The mouse over the headings, at `x` from the cells' left edge.
    Qt::CursorShape cursor_at(int x) const;
    void press(int x);
    void drag(int x);
    void release(int x);
    bool holds() const { return hold_ != Hold::nothing; }

    std::function<void(int section)> on_clicked;
    // The operator has let go of a section's edge, or of a section in its new place.
    std::function<void(int section)> on_resized;
    std::function<void(int from, int to)> on_reordered;

private:
    struct Label {
        QString column, text, over;
        // Measured when first needed, as fitting the columns asks again on every resize; -1 until then.
        mutable int width = -1, over_width = -1;
    };
    enum class Hold { nothing, section, edge, moving };

    // The first and last section under the same `over`.
    std::pair<int, int> span_of(int section) const;
    // The section whose right edge is at `x`, or -1.
    int edge_at(int x) const;
    // Where the held section would go if let go at `x`.
    int target_at(int held, int x) const;
    // What the held edge makes of its section with the pointer at `x`.
    int width_at(int x) const;
    void paint_section(QPainter& painter, int section, int left) const;
    int room_of(int section, bool marked) const;

    GridTable& table_;
    std::vector<Label> labels_;
    int height_ = 0, over_height_ = 0;
    QString sorted_;
    bool descending_ = false;

    Hold hold_ = Hold::nothing;
    int held_ = -1, held_width_ = 0, pressed_at_ = 0, pointer_at_ = 0;
};
