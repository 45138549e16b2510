#pragma once

#include "platform/runtime/layout_widgets.h"
#include "platform/views/datawindow.h"
#include "platform/views/grid/headings.h"
#include "platform/views/lines.h"

#include <QColor>
#include <QWidget>

class QScrollBar;

// The cells of a grid with their headings and row numbers, painted here rather than by Qt's item views, which cost
// more to make than a whole form. It only draws and scrolls: what the mouse and the keys do in the cells is for the
// grid that owns it to say. Sections are the columns shown, lines are those of `Lines`; both count from 0, and every
// line is as high as the others.
class GridTable final : public QWidget, public layout_widgets::ShowsCursor, public layout_widgets::KeepsRows {
public:
    // Room between a cell's edge and its text.
    static constexpr int padding = 6;

    // `across` scrolls the cells sideways; the grid lays it out, under the totals.
    GridTable(DataWindow& host, QScrollBar& across, QWidget* parent);

    // Each reads that side of the host anew. Nothing else may be called in between a change and these.
    void read_columns();
    void read_lines();
    void read_selection();

    const DataWindow& host() const { return host_; }
    const Lines& lines() const { return lines_; }
    Headings& headings() { return headings_; }
    const Headings& headings() const { return headings_; }
    int section_count() const { return static_cast<int>(places_.size()); }
    // In definition().columns.
    int place_of(int section) const { return places_[section]; }
    const ColumnDef& column(int section) const { return host_.definition().columns[places_[section]]; }
    // -1 for a column that is not shown.
    int section_of(const QString& column) const;
    // None for a header or a trailer.
    DataRow row_on(int line) const;
    QString text_at(int line, int section) const;

    // Where the cells show, and their editors with them. The places below are in it.
    QWidget* cells() const { return cells_; }
    // Its headings and the current row.
    int least_showing_cursor() const override { return headings_.height() + line_height_; }
    int line_height() const { return line_height_; }
    int row_height() const override { return line_height_; }
    int least_rows() const override;
    int rows_held() const override;
    // A row counts where more than half of it is in sight, its text readable.
    int rows_shown() const override { return (cells_->height() + line_height_ / 2) / line_height_; }
    int rows_room() const override { return cells_->height(); }
    int rows_kept() const override { return rows_kept_; }
    bool asks_no_more() const override { return asking_no_more_; }
    void keep_rows(int rows, bool asking_no_more) override;
    int width_of(int section) const { return widths_[section]; }
    int x_of(int section) const { return starts_[section] - across_offset_; }
    int y_of(int line) const { return (line - top_) * line_height_; }
    // All the sections side by side.
    int length() const { return starts_.empty() ? 0 : starts_.back(); }
    // -1 off the sections or the lines.
    int section_at(int x) const;
    int line_at(int y) const;
    // The first section that reaches past `x`; section_count() if none does.
    int first_section_from(int x) const;
    QRect rect_of(int line, int section) const;
    // Where the caption of a totals line goes: over the first columns that have no total.
    QRect caption_rect(int top, int height) const;
    // The first section that a total may show over which reads on to the left: that one, or the first of those just
    // before it that have no total.
    int reach_of_total(int section) const;

    // The sections' widths, given at once.
    void set_widths(const std::vector<int>& widths);
    // The least width of all the sections in which each still shows whole, which it asks its holder for.
    void set_least_length(int length);
    void set_cursor_section(int section);
    void scroll_to(int line, int section = -1);
    // Scrolls sideways, as little as it can, until the section shows whole or starts at the left edge.
    void scroll_across_to(int section);
    void scroll_to_top();
    // The bar down the side, made when there are more lines than room for them; null until then.
    QScrollBar* bar_down() const { return down_; }
    QScrollBar& bar_across() const { return across_; }

    // Every painting goes through this, which may skip it.
    std::function<void(const std::function<void()>&)> painting;
    // An amount or a date did not fit its section.
    std::function<void(int section, int width)> on_clipped;
    // The cells have moved, or the sections have changed their widths.
    std::function<void()> on_moved;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    class Cells;
    friend class Headings;

    // Places the cells, the bars and the headings for the size, lines and widths of the moment.
    void arrange();
    int gutter_width() const;
    void set_top(int line);
    void resize_section(int section, int width);
    void moved();
    int column_start_towards(int offset);

    bool is_selected(int row) const;
    QColor background_of(const Line& line) const;
    void paint_cells(QPainter& painter, const QRect& region) const;
    void paint_cell(QPainter& painter, const QRect& rect, int line, int section) const;
    void paint_number(QPainter& painter, const QRect& rect, int line) const;
    // How wide the text is in the painter's font, once it is made one line; an amount or a date wider than `room`
    // says so through on_clipped.
    int measured_text(const QPainter& painter, QString& text, int section, int room) const;
    // In `room`, cut short where `width`, the text's own, is more.
    static void paint_text(QPainter& painter, const QRect& room, QString text, int width, Qt::Alignment alignment);
    void paint_group_texts(QPainter& painter) const;
    bool show_tip(const QHelpEvent& help) const;

    DataWindow& host_;
    QScrollBar& across_;
    QWidget* cells_;
    QScrollBar* down_ = nullptr;
    Headings headings_;
    std::vector<int> places_;
    Lines lines_;
    // Row numbers, ascending.
    std::vector<int> selected_;
    std::vector<int> widths_;
    int least_length_ = 0;
    // Where each section starts, and after the last where they end.
    std::vector<int> starts_{0};
    int cursor_section_ = -1;
    int line_height_;
    int rows_kept_;
    bool asking_no_more_ = false;
    // The first line in view, and how far the cells are scrolled sideways.
    int top_ = 0, across_offset_ = 0, across_value_ = 0;
    // Whether the row that the cursor is on was in sight as the list last had room for a row, which it keeps in sight
    // as it gives up room, or comes back from none.
    bool cursor_in_sight_ = true;
    struct Gutter {
        qsizetype digits = 0;
        int width = 0;
    };
    mutable Gutter gutter_;
};

QFont bold(QFont font);
