#include "platform/views/cell_style.h"
#include "platform/views/graph/graph.h"
#include "platform/views/lines.h"
#include "platform/views/print/report_columns.h"
#include "platform/views/print/styles.h"

#include <QPainter>

namespace {

const Lettering title_lettering{.points = 16, .bold = true};
constexpr double line_padding = 0.9;
constexpr double band_line = 5.5, band_gap = 1.5;
const QColor rule_grey(110, 110, 110), heading_grey(232, 232, 232), total_grey(245, 245, 245);

double height_for(int lines) {
    return lines * report_body.line_height() + 2 * line_padding;
}

Align align_of(Qt::Alignment alignment) {
    return alignment & Qt::AlignRight ? Align::right : alignment & Qt::AlignHCenter ? Align::centre : Align::left;
}

TextBlock cell_text(const QString& text, const Lettering& lettering, double width, Align align, bool wrap) {
    return {text, lettering, width - 2 * cell_padding, align, wrap};
}

struct Cell {
    QString text;
    Lettering lettering = report_body;
    Align align = Align::left;
    bool wrap = false;
    QColor background;
};

void paint_cell(QPainter& painter, const QRectF& at, const Cell& cell) {
    painter.setPen(rule_pen(rule_grey, 0.15));
    painter.setBrush(cell.background.isValid() ? QBrush(cell.background) : QBrush());
    painter.drawRect(at);
    if (!cell.text.isEmpty())
        cell_text(cell.text, cell.lettering, at.width(), cell.align, cell.wrap)
            .paint(painter, at.adjusted(cell_padding, 0, -cell_padding, 0));
}

// The lines that stand on one page, or on one page of each strip. The line after the last is the grand total.
struct Run {
    int first = 0;
    std::vector<double> heights;
    int first_row = 0, last_row = 0;
};

// A table under its title and headings, broken into pages.
class Report {
public:
    Report(const ReportParts& parts, QSizeF room);

    const ReportColumnPlan& plan() const { return plan_; }
    // `on_step` is called for each line.
    std::vector<Run> break_into_runs(const std::function<void()>& on_step) const;
    void paint(QPainter& painter, const Strip& strip, const Run& run, int page, int page_count) const;

private:
    const ColumnDef& column(const ReportColumn& place) const { return table_.definition().columns[place.index]; }
    QString over(const ReportColumn& place) const { return place.index < 0 ? QString() : column(place).over; }
    bool has_total(const ReportColumn& place) const { return place.index >= 0 && !column(place).total.isEmpty(); }
    double graph_height(int first_line) const;
    double table_top(int first_line) const;
    double line_height(int line) const;

    void paint_band(QPainter& painter, const std::vector<QStringList>& lines, double y, int row, RuleScope scope) const;
    void paint_headings(QPainter& painter, const Strip& strip, double y) const;
    void paint_row(QPainter& painter, const Strip& strip, double y, double height, int row, bool show_repeats) const;
    void paint_totals(QPainter& painter, const Strip& strip, double y, double height, QString caption,
                      const RuleScope& scope) const;

    const DataStore& table_;
    const DataStore& owner_;
    const bool graph_;
    const ReportColumnPlan plan_;
    const QSizeF room_;
    const Lines lines_;
    int line_count_ = 0;
    // Titles keep their size when the table is shrunk.
    Lettering title_ = title_lettering;
    double title_height_ = 0, over_height_ = 0, heading_height_ = 0;
};

Report::Report(const ReportParts& parts, QSizeF room)
    : table_(parts.table), owner_(parts.owner), graph_(parts.graph),
      plan_(plan_columns(table_, room.width(), owner_.definition().paper.zoom <= 0)), room_(room / plan_.scale),
      lines_(table_) {
    bool totals = false;
    for (const Strip& strip : plan_.strips) {
        for (const ReportColumn& place : strip) {
            if (place.index == ReportColumn::row_numbers)
                continue;
            totals |= has_total(place);
            if (!over(place).isEmpty())
                over_height_ = height_for(1);
            const TextBlock label = cell_text(column(place).label, report_heading, place.width, Align::centre, true);
            heading_height_ = std::max(heading_height_, height_for(label.line_count()) + 0.8);
        }
    }
    if (!plan_.strips.front().empty())
        line_count_ = lines_.count() + (totals && table_.row_count() > 0);

    title_.points /= plan_.scale;
    const QString title = graph_ ? QString() : owner_.fill_in(owner_.definition().title, owner_.row(1)).trimmed();
    if (!title.isEmpty())
        title_height_ = TextBlock(title, title_, room_.width(), Align::centre, true).height() + 3 / plan_.scale;
}

double Report::graph_height(int first_line) const {
    return graph_ && first_line == 0 ? std::min(room_.width() * 0.62, room_.height() * (line_count_ ? 0.62 : 0.9)) : 0;
}

double Report::table_top(int first_line) const {
    return title_height_ + std::ssize(owner_.definition().header) * band_line + band_gap + graph_height(first_line);
}

double Report::line_height(int line) const {
    int most = 1;
    if (line < lines_.count() && lines_[line].kind == Line::Kind::row)
        for (const Strip& strip : plan_.strips)
            for (const ReportColumn& place : strip)
                if (place.wraps)
                    most = std::max(most, cell_text(printed_text(table_, lines_[line].first_row, place.index),
                                                    report_body, place.width, Align::left, true)
                                              .line_count());
    return height_for(most);
}

std::vector<Run> Report::break_into_runs(const std::function<void()>& on_step) const {
    std::set<int> page_starts;
    const std::vector<GroupDef>& groups = table_.definition().groups;
    for (int level = 1; level <= std::ssize(groups); ++level)
        if (groups[level - 1].new_page)
            for (const auto& [first, last] : table_.groups(level))
                page_starts.insert(first);

    const double bottom = room_.height() - std::ssize(owner_.definition().footer) * band_line - band_gap;
    const auto room_from = [&](int line) {
        return std::max(height_for(1), bottom - table_top(line) - over_height_ - heading_height_);
    };
    std::vector<Run> runs(1);
    double left = room_from(0);
    for (int i = 0; i < line_count_; ++i) {
        if (on_step)
            on_step();
        const Line line = i < lines_.count() ? lines_[i] : Line{Line::Kind::trailer, 1, table_.row_count()};
        const double height = std::min(line_height(i), room_from(i));
        // A group's header is never left alone at the foot of a page.
        double needed = height;
        for (int next = i; next + 1 < lines_.count() && lines_[next].kind == Line::Kind::header; ++next)
            needed += line_height(next + 1);
        const bool new_group = line.kind != Line::Kind::trailer && page_starts.erase(line.first_row);
        if (!runs.back().heights.empty() && (needed > left || new_group)) {
            runs.push_back({.first = i, .last_row = runs.back().last_row});
            left = room_from(i);
        }
        Run& run = runs.back();
        if (run.heights.empty())
            run.first_row = line.kind == Line::Kind::trailer ? line.last_row : line.first_row;
        if (line.kind == Line::Kind::row)
            run.last_row = line.first_row;
        run.heights.push_back(height);
        left -= height;
    }
    return runs;
}

void Report::paint(QPainter& painter, const Strip& strip, const Run& run, int page, int page_count) const {
    const Definition& frame = owner_.definition();
    const RuleScope scope{.page = page, .page_count = page_count};
    const int first_row = &owner_ == &table_ ? run.first_row : 1;
    if (title_height_ > 0)
        TextBlock(owner_.fill_in(frame.title, owner_.row(first_row), scope).trimmed(), title_, room_.width(),
                  Align::centre, true)
            .paint(painter, {0, 0, room_.width(), title_height_}, Qt::AlignTop);
    paint_band(painter, frame.header, title_height_, first_row, scope);
    paint_band(painter, frame.footer, room_.height() - std::ssize(frame.footer) * band_line, first_row, scope);

    double y = table_top(run.first);
    if (const double height = graph_height(run.first); height > 0)
        paint_graph(painter, {0, y - height, room_.width(), height - 3}, owner_, room_.width() * plan_.scale * 4.4);
    if (strip.empty())
        return;

    const QPointF corner(strip.front().x, y);
    const double width = strip.back().x + strip.back().width - corner.x();
    paint_headings(painter, strip, y);
    y += over_height_ + heading_height_;
    for (int i = run.first; const double height : run.heights) {
        if (i == lines_.count())
            paint_totals(painter, strip, y, height, table_.definition().trailer_text(), {});
        else if (const Line line = lines_[i]; line.kind == Line::Kind::row)
            paint_row(painter, strip, y, height, line.first_row,
                      i == run.first || lines_[i - 1].kind != Line::Kind::row);
        else if (line.kind == Line::Kind::header)
            paint_cell(painter, {corner.x(), y, width, height}, {group_text(table_, line), report_heading});
        else
            paint_totals(painter, strip, y, height, group_text(table_, line), line.scope());
        y += height;
        ++i;
    }
    painter.setPen(rule_pen(Qt::black, 0.3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(corner, QPointF(corner.x() + width, y)));
}

void Report::paint_band(QPainter& painter, const std::vector<QStringList>& lines, double y, int row,
                        RuleScope scope) const {
    for (const QStringList& line : lines) {
        for (int i = 0; i < line.size(); ++i) {
            const Align align = line.size() == 1       ? Align::centre
                                : i == 0               ? Align::left
                                : i == line.size() - 1 ? Align::right
                                                       : Align::centre;
            // Those in the middle are centred on evenly spaced points.
            const double shift = i > 0 && i < line.size() - 1 ? (i / (line.size() - 1.0) - 0.5) * room_.width() : 0;
            TextBlock(owner_.fill_in(line[i], owner_.row(row), scope), report_body, room_.width(), align, false)
                .paint(painter, {shift, y, room_.width(), band_line});
        }
        y += band_line;
    }
}

void Report::paint_headings(QPainter& painter, const Strip& strip, double y) const {
    const auto heading = [&](const QRectF& at, const QString& text) {
        paint_cell(painter, at, {text, report_heading, Align::centre, true, heading_grey});
    };
    for (auto place = strip.begin(); place != strip.end(); ++place) {
        const QString shared = over(*place);
        const double top = shared.isEmpty() ? 0 : over_height_;
        heading({place->x, y + top, place->width, over_height_ + heading_height_ - top},
                place->index == ReportColumn::row_numbers ? "序号" : column(*place).label);
        if (shared.isEmpty() || (place != strip.begin() && over(place[-1]) == shared))
            continue;
        const auto last = std::find_if(place, strip.end(), [&](const auto& next) { return over(next) != shared; }) - 1;
        heading({place->x, y, last->x + last->width - place->x, over_height_}, shared);
    }
}

void Report::paint_row(QPainter& painter, const Strip& strip, double y, double height, int row,
                       bool show_repeats) const {
    for (const ReportColumn& place : strip) {
        Cell cell{.wrap = place.wraps};
        if (place.index == ReportColumn::row_numbers) {
            cell.text = QString::number(row);
            cell.align = Align::centre;
        } else if (const CellStyle style = cell_style(table_, column(place), table_.row(row)); style.visible) {
            if (show_repeats || !is_repeat(table_, row, place.index))
                cell.text = printed_text(table_, row, place.index);
            cell.align = align_of(style.alignment);
            cell.background = style.background;
            cell.lettering.bold = style.bold;
            if (style.colour.isValid())
                cell.lettering.colour = style.colour;
        }
        paint_cell(painter, {place.x, y, place.width, height}, cell);
    }
}

// The caption takes the first stretch of columns that have no total, and a total what it runs over.
void Report::paint_totals(QPainter& painter, const Strip& strip, double y, double height, QString caption,
                          const RuleScope& scope) const {
    for (const TotalsCell& each : totals_line(strip)) {
        Cell cell{.lettering = report_heading, .align = Align::centre, .background = total_grey};
        if (each.total) {
            const ReportColumn& place = strip[*each.total];
            cell.text = total_text(table_, place.index, scope);
            cell.align = align_of(alignment_of(column(place)));
        } else {
            cell.text = std::exchange(caption, {});
        }
        const ReportColumn &first = strip[each.first], &last = strip[each.end - 1];
        paint_cell(painter, {first.x, y, last.x + last.width - first.x, height}, cell);
    }
}

} // namespace

Pagination paginate_report(const ReportParts& parts, QSizeF room, const std::function<void()>& on_step) {
    const auto report = std::make_shared<const Report>(parts, room);
    Pagination pagination{.scale = report->plan().scale};
    for (const Run& run : report->break_into_runs(on_step))
        for (const Strip& strip : report->plan().strips)
            pagination.pages.push_back({run.last_row, [report, &strip, run](QPainter& painter, int page, int count) {
                                            report->paint(painter, strip, run, page, count);
                                        }});
    return pagination;
}
