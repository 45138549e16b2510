#include "platform/views/grid/grid.h"

#include "platform/runtime/look.h"
#include "platform/views/grid/bands.h"
#include "platform/views/grid/sorting.h"
#include "platform/views/grid/table.h"

#include <QBoxLayout>
#include <QPainter>
#include <QScrollBar>

GridPresentation::GridPresentation(DataWindow& host)
    : EditingPresentation(host), across_(new QScrollBar(Qt::Horizontal)), table_(new GridTable(host, *across_, this)),
      title_(new TitleBand(*table_)), totals_(new TotalsBand(*table_)), widths_(*table_) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    for (QWidget* part : std::initializer_list<QWidget*>{title_, table_, totals_, across_}) {
        column->addWidget(part);
        part->setVisible(part == table_);
    }
    host.setFocusPolicy(Qt::TabFocus);
    connect_table();
}

// The table calls back as it goes, so it goes while this is whole.
GridPresentation::~GridPresentation() {
    // A table that is being taken apart still gets events, and is no longer a table by then.
    table_->removeEventFilter(this);
    for (QWidget* watched : table_->findChildren<QWidget*>())
        watched->removeEventFilter(this);
    delete table_;
}

void GridPresentation::connect_table() {
    table_->installEventFilter(this);
    table_->cells()->installEventFilter(this);

    table_->painting = [this](const std::function<void()>& paint) {
        catch_up();
        if (!retired() && !columns_stale_ && !lines_stale_)
            quietly(paint);
    };
    table_->on_clipped = [this](int section, int width) {
        if (widths_.need(section, width))
            fit_later();
    };
    table_->on_moved = [this] {
        if (retired())
            return;
        place_editor();
        totals_->update();
    };

    Headings& headings = table_->headings();
    headings.on_resized = [this](int section) { keep_width(section); };
    headings.on_reordered = [this](int from, int to) { keep_order(from, to); };
    headings.on_clicked = [this](int section) {
        sort_by(section);
        report_click(Click::beside, {}, {});
    };
}

void GridPresentation::changed(Change change, int row) {
    columns_stale_ |= change == Change::presentation;
    lines_stale_ |= change == Change::rows || change == Change::presentation ||
                    (change == Change::cell && !host().definition().groups.empty());
    widths_stale_ |= change != Change::current_row;
    EditingPresentation::changed(change, row);
}

void GridPresentation::mode_changed() {
    widths_stale_ = true;
    EditingPresentation::mode_changed();
}

void GridPresentation::refresh() {
    // Both are read before anything is drawn or placed from either.
    const bool columns = std::exchange(columns_stale_, true), lines = std::exchange(lines_stale_, true);
    if (columns)
        table_->read_columns();
    if (lines)
        table_->read_lines();
    columns_stale_ = lines_stale_ = false;
    // What the lines in view name from a list is read before they are painted.
    const int first = std::max(table_->line_at(0), 0), in_view = table_->cells()->height() / table_->line_height() + 1;
    quietly([&] {
        for (int line = first; line < std::min(first + in_view, table_->lines().count()); ++line)
            host().read_lists_for(table_->row_on(line));
    });
    table_->read_selection();
    table_->headings().show_sort(host().sort() == order_ ? sorted_ : QString(), order_.endsWith(" desc"));
    table_->set_cursor_section(table_->section_of(column_));

    if (std::exchange(widths_stale_, false)) {
        title_->read();
        totals_->read();
        widths_.measure();
        for (int section = 0; section < table_->section_count(); ++section)
            widths_.need_total(section, totals_->width_needed(section), totals_->reaches(section));
        widths_.fit();
    }
    if (std::exchange(revealed_, host().current()) != host().current())
        table_->scroll_to(table_->lines().line_of(host().current_row()));

    if (Editor* editor = active()) {
        const bool stays = editor->row() == host().current() && table_->section_of(editor->column()) >= 0;
        editor->follow(stays ? editor->row() : DataRow());
        editor->editable() ? place_editor() : close_editor();
    }
    follow_input_method();
}

void GridPresentation::fit_later() {
    if (std::exchange(fit_posted_, true))
        return;
    const auto fit = [this] {
        fit_posted_ = false;
        table_->painting([this] { widths_.fit(); });
    };
    QMetaObject::invokeMethod(this, fit, Qt::QueuedConnection);
}

void GridPresentation::sort_by(int section) {
    catch_up();
    if (retired() || !host().has_header_sort())
        return;
    const ColumnDef column = table_->column(section);
    if (!accept_text())
        return;
    // Codes are sorted by the names that they show.
    const bool coded = !column.list.isEmpty() || !column.values.empty();
    const QString key = coded ? "lookupdisplay(" + column.name + ")" : column.name;
    sorted_ = column.name;
    const bool descending = sorts_alternately(host()) ? !order_.endsWith(" desc") : host().sort() == key;
    order_ = descending ? key + " desc" : key;
    if (!run([&] { host().set_sort(order_); }))
        return;
    catch_up();
    table_->scroll_to_top();
}

void GridPresentation::keep_width(int section) {
    run([&] {
        const double width = widths_.keep_by_hand(section);
        host().column(table_->column(section).name).change([width](ColumnDef& column) { column.width = width; });
    });
}

void GridPresentation::keep_order(int from, int to) {
    run([&] {
        const int source = table_->place_of(from), target = table_->place_of(to);
        host().change_definition([&](Definition& definition) {
            const ColumnDef column = definition.columns[source];
            definition.columns.erase(definition.columns.begin() + source);
            definition.columns.insert(definition.columns.begin() + target, column);
        });
    });
}

QWidget* GridPresentation::editor(const QString& column) const {
    catch_up();
    return active() && active()->column() == column ? active()->widget() : nullptr;
}

QRect GridPresentation::cell_rect(DataRow row, const QString& column) const {
    catch_up();
    layout()->activate();
    const int line = table_->lines().line_of(row.number()), section = table_->section_of(column);
    if (line < 0 || section < 0)
        return {};
    return table_->rect_of(line, section).translated(table_->cells()->mapTo(this, QPoint()));
}

QStringList GridPresentation::cut_short() const {
    QStringList found;
    table_->painting([&] { found = widths_.cut_short(); });
    return found;
}

void GridPresentation::paintEvent(QPaintEvent*) {
    // As four strips: a pen would stroke the outline at many times the cost.
    QPainter painter(this);
    const int width = this->width(), height = this->height();
    for (const QRect& side : {QRect(0, 0, width, 1), QRect(0, height - 1, width, 1), QRect(0, 0, 1, height),
                              QRect(width - 1, 0, 1, height)})
        painter.fillRect(side, look::line);
}

void GridPresentation::showEvent(QShowEvent*) {
    table_->painting([this] {
        widths_.fit();
        table_->scroll_to(table_->lines().line_of(host().current_row()));
    });
}

Presentation* make_grid_presentation(DataWindow& host) {
    return new GridPresentation(host);
}
