#pragma once

#include <QHeaderView>
#include <functional>

class GridTable;

// A grid's column headings, under the `over` headings that neighbours share.
class Headings final : public QHeaderView {
public:
    explicit Headings(GridTable* table);

    void read_labels();
    // What the section's own label needs, with its share of the heading above.
    int width_needed(int section) const;
    // Marks the column that the operator sorted by.
    void show_sort(const QString& column, bool descending);

    // The operator has let go of a section's edge, or of a section in its new place.
    std::function<void(int section)> on_resized;
    std::function<void(int from, int to)> on_reordered;

    QSize sizeHint() const override { return {0, height_}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Label {
        QString column, text, over;
        // Measured when first needed, as fitting the columns asks again on every resize; -1 until then.
        mutable int width = -1, over_width = -1;
    };

    // The first and last section under the same `over`.
    std::pair<int, int> span_of(int section) const;

    std::vector<Label> labels_;
    int height_ = 0, over_height_ = 0;
    QString sorted_;
    bool descending_ = false;
    bool dragging_ = false;
    int resized_ = -1;
    std::optional<std::pair<int, int>> moved_;
};
