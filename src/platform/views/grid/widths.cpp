#include "platform/views/grid/widths.h"

#include "platform/core/text.h"
#include "platform/views/editors/editor.h"
#include "platform/views/grid/table.h"

#include <QScrollBar>
#include <numeric>

namespace {

constexpr int margins = 2 * GridTable::padding;
// In characters: the most that a column is made wide for, and what a text that gives up room keeps.
constexpr int widest_text = 44, kept_whole = 20;

// The first screenful, and some from all over the rest.
std::vector<int> sample_of(int rows) {
    constexpr int first = 30, spread = 20;
    std::vector<int> sample(std::min(rows, first));
    std::iota(sample.begin(), sample.end(), 1);
    for (int row = rows; row > first; row -= std::max((rows - first) / spread, 1))
        sample.push_back(row);
    return sample;
}

// Room for what is still to be typed, and for the editor's button.
int characters_to_edit(const ColumnDef& column) {
    switch (Editor::kind_for(column, true)) {
    case Editor::Kind::check: return 0;
    case Editor::Kind::date: return column.mask.contains(u'h') ? 21 : 13;
    case Editor::Kind::drop_down: return 13;
    default: return column.type == Type::number ? (column.places > 0 ? 11 : 5) : std::clamp(column.length, 8, 14);
    }
}

// Shares `amount` out in proportion to `weights`.
void share(std::vector<int>& widths, int amount, const std::vector<int>& weights) {
    qint64 rest = std::accumulate(weights.begin(), weights.end(), qint64(0));
    for (std::size_t section = 0; section < widths.size() && rest > 0; ++section) {
        const int part = static_cast<int>(qint64(amount) * weights[section] / rest);
        widths[section] += part;
        amount -= part;
        rest -= weights[section];
    }
}

int sum(const std::vector<int>& numbers) {
    return std::accumulate(numbers.begin(), numbers.end(), 0);
}

} // namespace

int ColumnWidths::character() const {
    return table_.fontMetrics().horizontalAdvance(u'0');
}

void ColumnWidths::measure() {
    const DataWindow& host = table_.host();
    const QFontMetrics metrics = table_.fontMetrics();
    const std::vector<int> sample = sample_of(host.row_count());
    const int character = this->character();
    for (int section = 0; section < table_.section_count(); ++section) {
        const ColumnDef& column = table_.column(section);
        if (column.check || column.password)
            continue;
        // Measuring is dear, so only the longest few are.
        QStringList texts;
        for (int row : sample)
            texts << host.shown_at(row, table_.place_of(section)).left(widest_text);
        std::ranges::sort(texts, std::greater(), [](const QString& text) { return gbk_width(text); });
        int widest = 0;
        for (const QString& text : texts.first(std::min<qsizetype>(texts.size(), 4)))
            widest = std::max(widest, metrics.horizontalAdvance(text));
        if (host.may_edit(column.name) && column.width <= 0)
            widest = std::max(widest + (column.list.isEmpty() && column.values.empty() ? 0 : 16),
                              characters_to_edit(column) * character);
        need(section, std::min(widest, widest_text * character) + margins + 2);
    }
}

bool ColumnWidths::need(int section, int width) {
    const QString& name = table_.column(section).name;
    if (by_hand_.contains(name) || width <= needed_.value(name))
        return false;
    needed_[name] = width;
    return true;
}

void ColumnWidths::need_total(int section, int width, bool reaches) {
    const QString& name = table_.column(section).name;
    if (reaches) {
        totals_.remove(name);
        reaching_totals_[name] = width;
        return;
    }
    reaching_totals_.remove(name);
    need(section, width);
    totals_[name] = width;
}

void ColumnWidths::make_room_for_totals(std::vector<int>& widths) const {
    if (!by_hand_.isEmpty())
        return;
    for (int section = 0; section < table_.section_count(); ++section) {
        const int total = reaching_totals_.value(table_.column(section).name);
        const auto first = widths.begin() + table_.reach_of_total(section);
        widths[section] += std::max(total - std::accumulate(first, widths.begin() + section + 1, 0), 0);
    }
}

void ColumnWidths::fit() {
    // Unless the operator has scrolled since, what was in sight then is still to be.
    const QString kept = table_.bar_across().value() == kept_across_ ? kept_ : typed_in_sight();
    const int character = this->character();
    // What each needs, what it could do without, and how much of the spare room it should get.
    std::vector<int> widths, slack, appetite;
    // And what a text that is only read could do without at most, where the first is not enough; and the room that a
    // text was given beyond what its values and its heading need, which it leaves to the columns after it where the
    // grid scrolls across all the same.
    std::vector<int> more_slack, unused;
    for (int section = 0; section < table_.section_count(); ++section) {
        const ColumnDef& column = table_.column(section);
        const int heading = table_.headings().width_needed(section);
        const int needed = needed_.value(column.name);
        const bool text = column.type == Type::text && !column.check;
        int width = std::max(needed, table_.headings().width_wanted(section));
        if (column.width > 0) {
            width = qRound(column.width * character) + margins;
            if (!text && !by_hand_.contains(column.name))
                width = std::max(width, needed);
        }
        const bool free = column.width <= 0 && by_hand_.isEmpty();
        widths.push_back(width);
        // A text gives up room, whatever width it was given, so that a window that is a little too narrow shows every
        // heading whole rather than cutting the last at its edge.
        const bool squeezed = text && by_hand_.isEmpty();
        const int least = std::max({heading, kept_whole * character + margins + 2, totals_.value(column.name)});
        // What it keeps only for a sort mark that it does not show.
        const int for_mark = column.width > 0 || !by_hand_.isEmpty() ? 0 : width - std::max(needed, heading);
        slack.push_back(std::max(squeezed ? width - least : 0, for_mark));
        const bool read = !table_.host().may_edit(column.name);
        more_slack.push_back(squeezed && read ? std::max(width - std::max(heading, totals_.value(column.name)), 0)
                                              : slack.back());
        unused.push_back(squeezed ? std::max(width - std::max(least, needed), 0) : 0);
        appetite.push_back(!free ? 0 : text ? 3 * width : width);
    }

    // The least room in which every column shows whole: a text cut short no further than it may be before the grid
    // would rather scroll across.
    std::vector<int> least = widths;
    for (std::size_t section = 0; section < least.size(); ++section)
        least[section] -= slack[section];
    make_room_for_totals(least);
    table_.set_least_length(sum(least));

    const int room = table_.cells()->width(), spare = room - sum(widths);
    // What each must keep: all that it needs, where there is room for that, or else what it shows whole in.
    std::vector<int> must_keep = widths;
    if (spare < 0)
        for (std::size_t section = 0; section < widths.size(); ++section)
            must_keep[section] -= slack[section];
    const auto as_before = spare >= 0 || -spare <= sum(slack) ? as_given(must_keep, room) : std::nullopt;
    if (as_before)
        widths = *as_before;
    else if (spare < 0 && -spare <= sum(slack))
        share(widths, spare, slack);
    else if (spare < 0 && typed_beyond(widths, room) && -spare <= sum(more_slack))
        // Rather than leave the column that is typed into beyond the edge.
        share(widths, spare, more_slack);
    else if (spare < 0)
        for (std::size_t section = 0; section < widths.size(); ++section)
            widths[section] -= unused[section];
    else if (spare > 0)
        // A few columns in a wide window stay together, where the eye can follow a row.
        share(widths, std::min(spare, std::max(sum(appetite), 480)), appetite);
    make_room_for_totals(widths);
    table_.set_widths(widths);
    // A room that narrows for a moment, as a scroll bar comes and goes with the rows, leaves what the wider one gave.
    if (!as_before || room == given_room_) {
        given_ = widths;
        given_room_ = room;
        given_to_ = names();
    }
    if (const int section = table_.section_of(kept); section >= 0 && by_hand_.isEmpty())
        table_.scroll_across_to(section);
    kept_ = typed_in_sight();
    kept_across_ = table_.bar_across().value();
}

std::optional<std::vector<int>> ColumnWidths::as_given(const std::vector<int>& needed, int room) const {
    if (!by_hand_.isEmpty() || room > given_room_ || given_to_ != names())
        return std::nullopt;
    std::vector<int> widths = given_;
    const int count = int(widths.size());
    // The columns that need more than they were given get it; the first of them is where the room is sought from.
    int first = count;
    for (int section = count - 1; section >= 0; --section)
        if (needed[section] > widths[section]) {
            widths[section] = needed[section];
            first = section;
        }
    // What no longer fits is taken from the room given beyond their needs, nearest the column that grew first, so that
    // as few columns move as may be: from those after it, and then from those before it; where only the room shrank,
    // from the last.
    int over = sum(widths) - room;
    const auto spare_from = [&](int section) {
        const int spared = std::clamp(widths[section] - needed[section], 0, std::max(over, 0));
        widths[section] -= spared;
        over -= spared;
    };
    for (int section = first + 1; section < count && over > 0; ++section)
        spare_from(section);
    for (int section = std::min(first, count) - 1; section >= 0 && over > 0; --section)
        spare_from(section);
    if (over > 0)
        return std::nullopt;
    return widths;
}

QStringList ColumnWidths::names() const {
    QStringList columns;
    for (int section = 0; section < table_.section_count(); ++section)
        columns << table_.column(section).name;
    return columns;
}

QString ColumnWidths::typed_in_sight() const {
    for (int section = 0; section < table_.section_count(); ++section) {
        const ColumnDef& column = table_.column(section);
        const int start = table_.x_of(section);
        if (table_.host().may_edit(column.name) && start >= 0 &&
            start + table_.width_of(section) <= table_.cells()->width())
            return column.name;
    }
    return {};
}

bool ColumnWidths::typed_beyond(const std::vector<int>& widths, int room) const {
    int end = 0;
    for (int section = 0; section < table_.section_count(); ++section) {
        end += widths[section];
        if (end > room && table_.host().may_edit(table_.column(section).name))
            return true;
    }
    return false;
}

bool ColumnWidths::typed_into() const {
    for (int section = 0; section < table_.section_count(); ++section)
        if (table_.host().may_edit(table_.column(section).name))
            return true;
    return false;
}

QStringList ColumnWidths::cut_short() const {
    QStringList found;
    if (!by_hand_.isEmpty())
        return found;
    const QFontMetrics metrics = table_.fontMetrics();
    const int longest = kept_whole * character();
    const bool typed = typed_into();
    const int first = std::max(table_.line_at(0), 0);
    const int last = std::min(first + table_.cells()->height() / table_.line_height(), table_.lines().count() - 1);
    for (int section = 0; section < table_.section_count(); ++section) {
        const ColumnDef& column = table_.column(section);
        const bool read = !table_.host().may_edit(column.name);
        if (column.type != Type::text || column.check || column.password || column.width > 0 || (typed && read))
            continue;
        const int room = table_.width_of(section) - margins;
        for (int line = first; line <= last; ++line) {
            const QString text = table_.text_at(line, section);
            const int width = metrics.horizontalAdvance(text);
            if (width > room && width <= longest) {
                found << QString("%1 “%2” (%3, needs %4)").arg(column.label, text).arg(room).arg(width);
                break;
            }
        }
    }
    return found;
}

double ColumnWidths::keep_by_hand(int resized) {
    for (int section = 0; section < table_.section_count(); ++section)
        if (table_.column(section).width <= 0)
            needed_[table_.column(section).name] = table_.width_of(section);
    by_hand_ << table_.column(resized).name;
    return std::max(std::round(100.0 * (table_.width_of(resized) - margins) / character()) / 100, 0.5);
}
