#pragma once

#include "sales/chart/chart_contents.h"
#include "sales/chart/chart_layout.h"

#include <QAbstractScrollArea>
#include <functional>
#include <optional>

// Shows a chart: a tile for each unit in the colour of its state, under a title and headings that stay in sight. The
// layout's measures are fitted to the window, and grow where the cells' texts need it.
class ChartCanvas : public QAbstractScrollArea {
public:
    // Viewing shows the units' fields and the legend, and only units can be selected. Designing shows the layout's own
    // texts, and every cell and the title can be.
    enum Use { viewing, designing };
    // A spot is a cell's place in the layout, or one of these.
    static constexpr int no_spot = -1, title_spot = -2;

    explicit ChartCanvas(Use use);

    // From the top left, with nothing selected.
    void show_chart(ChartLayout layout, ChartContents contents);
    // These keep the selection and the view.
    void set_contents(ChartContents contents);
    void write(int spot, const ChartLayout::Cell& cell);
    // Shows the hint in place of a chart.
    void clear(const QString& hint);

    // Null while there is none.
    const ChartLayout* chart() const { return layout_ ? &*layout_ : nullptr; }
    QString title() const;
    // The states' counts, and a word about units that the layout lacks.
    QStringList legend() const;
    QString text_at(int spot) const;
    // Null for a cell without a unit, and for a unit that is no longer there.
    const ChartUnit* live_unit(int spot) const;
    // In the viewport.
    QRect rect_of(int spot) const;

    int selected() const { return selected_; }
    void select(int spot);

    // Both are about the selected spot.
    std::function<void()> on_right_click, on_double_click;

    QSize sizeHint() const override { return {640, 380}; }
    // Where the cursor stands: on the selected unit, where a menu opened by its key pops up.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where things stand in the viewport.
    struct Frame {
        QRect title;
        std::vector<QRect> legend;
        // The title and the legend end here.
        int band = 0;
        QPoint corner;
        int floor_width = 0, heading_height = 0;
        QSize cell{1, 1};
        // As much of the cells as is in sight.
        QRect body;
    };

    bool selectable(int spot) const;
    int spot_at(QPoint point) const;
    QRect cell_rect(int row, int column) const;
    // The rows and columns in sight.
    QRect cells_in_sight() const;
    void scroll_to(int spot);

    void survey();
    void arrange();
    void arrange_band(int width);

    // The one colour that the viewport's ground is, where it is one.
    std::optional<QColor> plain_ground() const;
    // Whether the cells of units are laid down as opaque pictures kept whole, ground and all: on a plain ground, where
    // a picture of a cell alone puts its letters on the same pixels, as a point is a whole pixel.
    bool keeps_cells(const QPainter& painter) const;
    // The cells in sight, as far as the body shows them.
    QRect cells_shown() const;
    QFont sized_font(int pixels, bool bold = false) const;
    void paint_hint(QPainter& painter) const;
    void paint_band(QPainter& painter) const;
    void paint_headings(QPainter& painter) const;
    void paint_corner(QPainter& painter) const;
    void paint_lines(QPainter& painter) const;
    void paint_cells(QPainter& painter) const;

    const Use use_;
    std::optional<ChartLayout> layout_;
    ChartContents contents_;
    // The unit of each cell, found once for the layout and the contents: a building's chart looks its units up for
    // every cell as it is surveyed and for every cell in sight each time it is painted (`chart_open` in
    // docs/speed.md). Null where the contents have none.
    std::vector<const ChartUnit*> units_;
    QString hint_;
    int selected_ = no_spot;
    // The most lines in a cell, and the GBK width of the longest.
    int most_lines_ = 1, longest_line_ = 0;
    int units_missing_ = 0;
    Frame frame_;

    static constexpr int line_height = 16, character_width = 7, title_pixels = 17, bar_height = 5;
    // A cell grows for no more lines than these, so that the most rows of a layout stay within an int's pixels.
    static constexpr int most_shown_lines = 1000;
};

// A state's colour, darkened where it could not be read as text, and the pale ground that goes with it.
QColor state_ink(const QString& state);
QColor state_tint(const QString& state);
