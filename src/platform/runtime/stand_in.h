#pragma once

#include <QLayoutItem>

// Takes the place of an item of a layout in another arrangement of the same items: it asks the item for its sizes,
// and places the item where it is placed. The layout that owns the item keeps it. Given `wider_by`, it asks for a
// least width that much wider than the item's own.
class StandIn final : public QLayoutItem {
public:
    using Widening = int (*)(QLayoutItem& item);
    explicit StandIn(QLayoutItem& item, Widening wider_by = nullptr)
        : QLayoutItem(item.alignment()), item_(item), wider_by_(wider_by) {}

    QSize sizeHint() const override { return widened(item_.sizeHint()); }
    QSize minimumSize() const override {
        return wider_by_ ? item_.minimumSize() + QSize(wider_by_(item_), 0) : item_.minimumSize();
    }
    QSize maximumSize() const override { return widened(item_.maximumSize()); }
    Qt::Orientations expandingDirections() const override { return item_.expandingDirections(); }
    bool isEmpty() const override { return item_.isEmpty(); }
    bool hasHeightForWidth() const override { return item_.hasHeightForWidth(); }
    int heightForWidth(int width) const override { return item_.heightForWidth(width); }
    QRect geometry() const override { return item_.geometry(); }
    void setGeometry(const QRect& rect) override { item_.setGeometry(rect); }

private:
    QSize widened(QSize size) const { return wider_by_ ? size.expandedTo(minimumSize()) : size; }

    QLayoutItem& item_;
    Widening wider_by_;
};
