#include "platform/views/lines.h"

Lines::Lines(const DataStore& store) : rows_(store.row_count()) {
    const auto& groups = store.definition().groups;
    const int levels = static_cast<int>(groups.size());
    if (levels == 0)
        return;

    // For each level, its groups and the one that the row is in.
    std::vector<std::vector<std::pair<int, int>>> spans;
    for (int level = 1; level <= levels; ++level)
        spans.push_back(store.groups(level));
    std::vector<std::size_t> open(levels);

    for (int row = 1; row <= rows_; ++row) {
        for (int level = 0; level < levels; ++level)
            if (const auto [first, last] = spans[level].at(open[level]);
                row == first && !groups[level].header.isEmpty())
                lines_.push_back({Line::Kind::header, first, last, level + 1});
        line_of_row_.push_back(static_cast<int>(lines_.size()));
        lines_.push_back({Line::Kind::row, row, row});
        for (int level = levels - 1; level >= 0; --level) {
            const auto [first, last] = spans[level].at(open[level]);
            if (row != last)
                continue;
            if (!groups[level].trailer.isEmpty())
                lines_.push_back({Line::Kind::trailer, first, last, level + 1});
            ++open[level];
        }
    }
}

int Lines::line_of(int row) const {
    if (row < 1 || row > rows_)
        return -1;
    return lines_.empty() ? row - 1 : line_of_row_[row - 1];
}

QString group_text(const DataStore& store, const Line& line) {
    const GroupDef& group = store.definition().groups.at(line.level - 1);
    const bool header = line.kind == Line::Kind::header;
    return store.fill_in(header ? group.header : group.trailer, store.row(header ? line.first_row : line.last_row),
                         line.scope());
}
