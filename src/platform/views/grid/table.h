#pragma once

#include "platform/views/datawindow.h"
#include "platform/views/lines.h"

#include <QTableView>

class Headings;

// The cells of a grid with their headings and row numbers. It only draws and scrolls: what the mouse and the keys do is
// for the grid that owns it to say. Sections are the columns shown, lines are those of `Lines`; both count from 0.
class GridTable final : public QTableView {
public:
    // Room between a cell's edge and its text.
    static constexpr int padding = 6;

    GridTable(DataWindow& host, QWidget* parent);

    // Each reads that side of the host anew. Nothing else may be called in between a change and these.
    void read_columns();
    void read_lines();
    void read_selection();

    const DataWindow& host() const { return host_; }
    const Lines& lines() const { return lines_; }
    Headings& headings() const { return *headings_; }
    int section_count() const { return static_cast<int>(places_.size()); }
    // In definition().columns.
    int place_of(int section) const { return places_[section]; }
    const ColumnDef& column(int section) const { return host_.definition().columns[places_[section]]; }
    // -1 for a column that is not shown.
    int section_of(const QString& column) const;
    // None for a header or a trailer.
    DataRow row_on(int line) const;
    QString text_at(int line, int section) const;
    // In the viewport.
    QRect rect_of(int line, int section) const;
    // Where the caption of a totals line goes: over the first columns that have no total. In the viewport.
    QRect caption_rect(int top, int height) const;

    // The sections' widths, given at once.
    void set_widths(const std::vector<int>& widths);
    void set_cursor_section(int section);
    void scroll_to(int line, int section = -1);

    // Every painting goes through this, which may skip it.
    std::function<void(const std::function<void()>&)> painting;
    // An amount or a date did not fit its section.
    std::function<void(int section, int width)> on_clipped;
    // The cells have moved in the viewport.
    std::function<void()> on_moved;

    void paint_cell(QPainter& painter, const QRect& rect, int line, int section) const;
    void paint_number(QPainter& painter, const QRect& rect, int line) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void focusInEvent(QFocusEvent*) override { viewport()->update(); }
    void focusOutEvent(QFocusEvent*) override { viewport()->update(); }

private:
    class Model;

    bool is_selected(int row) const;
    QColor background_of(const Line& line) const;
    void paint_text(QPainter& painter, const QRect& rect, QString text, int section, Qt::Alignment alignment) const;
    void paint_group_texts(QPainter& painter) const;

    DataWindow& host_;
    Model* model_;
    Headings* headings_;
    QWidget* corner_;
    std::vector<int> places_;
    Lines lines_;
    // Row numbers, ascending.
    std::vector<int> selected_;
    int cursor_section_ = -1;
};

QFont bold(QFont font);
