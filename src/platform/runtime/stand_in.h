#pragma once

#include <QLayoutItem>

// Takes the place of an item of a layout in another arrangement of the same items: it asks the item for its sizes,
// and places the item where it is placed. The layout that owns the item keeps it.
class StandIn final : public QLayoutItem {
public:
    explicit StandIn(QLayoutItem& item) : QLayoutItem(item.alignment()), item_(item) {}

    QSize sizeHint() const override { return item_.sizeHint(); }
    QSize minimumSize() const override { return item_.minimumSize(); }
    QSize maximumSize() const override { return item_.maximumSize(); }
    Qt::Orientations expandingDirections() const override { return item_.expandingDirections(); }
    bool isEmpty() const override { return item_.isEmpty(); }
    bool hasHeightForWidth() const override { return item_.hasHeightForWidth(); }
    int heightForWidth(int width) const override { return item_.heightForWidth(width); }
    QRect geometry() const override { return item_.geometry(); }
    void setGeometry(const QRect& rect) override { item_.setGeometry(rect); }

private:
    QLayoutItem& item_;
};
