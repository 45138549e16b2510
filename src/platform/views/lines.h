#pragma once

#include "platform/datawindow/datastore.h"

// One line of a grid or a report.
struct Line {
    enum class Kind { row, header, trailer };
    Kind kind = Kind::row;
    // The row itself, or the group's first and last.
    int first_row = 0, last_row = 0;
    // The group's level, from 1.
    int level = 0;

    RuleScope scope() const { return {.first_row = first_row, .last_row = last_row}; }
};

// A store's rows with the headers and trailers of their groups between them, as they stood when it was made. A group
// has a header or a trailer where its definition gives a text for it. Lines count from 0.
class Lines {
public:
    Lines() = default;
    explicit Lines(const DataStore& store);

    int count() const { return lines_.empty() ? rows_ : static_cast<int>(lines_.size()); }
    Line operator[](int line) const {
        return lines_.empty() ? Line{Line::Kind::row, line + 1, line + 1} : lines_[line];
    }
    // -1 for a row that is not there.
    int line_of(int row) const;

private:
    int rows_ = 0;
    // Both are empty without groups.
    std::vector<Line> lines_;
    std::vector<int> line_of_row_;
};

// The text of a header or a trailer, with its {rules} filled in.
QString group_text(const DataStore& store, const Line& line);
