#pragma once

#include "platform/runtime/layout_widgets.h"

#include <QLayout>
#include <memory>
#include <vector>

class QBoxLayout;

namespace layout_widgets {

// Items side by side, as a row lays them out, while they fit; where they do not, as many to a line as fit, in their
// order, each line kept to the left. Its least height is that of the lines that its width calls for.
class FlowLayout final : public QLayout {
public:
    ~FlowLayout() override;

    // One that goes `with_next` stays on the line of the next item that shows.
    void add(QWidget* widget, QLayout* layout, int share, bool with_next = false);
    // Before the item at `index`.
    void insert(int index, QWidget* widget);
    // After everything, as the last item of one line; on more lines, at the end of the first, where it stood.
    void add_at_end_of_first_line(QWidget* widget);
    // Takes the room to spare by its share, or with a share of 0 shares it with what else grows, as a row's stretch.
    void add_stretch(int share);
    // Between items and between lines; a row's gap unless set.
    void set_space(int space) {
        space_ = space;
        one_line_.reset();
        lines_.clear();
        invalidate();
    }

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return static_cast<int>(items_.size()); }

    QSize sizeHint() const override { return {one_line().sizeHint().width(), height_of(&QLayoutItem::sizeHint)}; }
    // The least room of its lines as they stand: of one line, until it is given less than that.
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return one_line().expandingDirections(); }

    void invalidate() override;
    void setGeometry(const QRect& rect) override;

private:
    struct Item {
        QLayoutItem* item;
        int share;
        bool spacer;
        bool with_next = false;
        bool ends_first_line = false;
    };

    int margins_width() const { return contentsMargins().left() + contentsMargins().right(); }
    int space() const { return space_; }

    QBoxLayout& one_line() const;
    // Where lines after the first start; none while all fit on one line.
    std::vector<int> breaks_for(int width) const;
    void make_lines() const;
    int height_of(QSize (QLayoutItem::*size)() const) const;

    std::vector<Item> items_;
    int space_ = gap;
    std::vector<int> breaks_;
    mutable std::vector<int> told_;
    mutable std::unique_ptr<QHBoxLayout> one_line_;
    mutable std::vector<std::unique_ptr<QHBoxLayout>> lines_;
};

} // namespace layout_widgets
