#pragma once

#include <QLayoutItem>
#include <QSizePolicy>

class QWidget;

// Room in a form's layout for something that the form paints itself, sized and placed as a widget of the same size
// hints, policy and alignment would be, so that the layout is the same as if the form were made of widgets.
class Spot final : public QLayoutItem {
public:
    struct Size {
        QSize hint, least;
        QSizePolicy policy{QSizePolicy::Fixed, QSizePolicy::Fixed};
        int least_height = 0;
        int most_width = QWIDGETSIZE_MAX;
        // The least width that shows all of its value, kept where its line has room for it.
        int whole_width = 0;

        bool operator==(const Size&) const = default;
    };

    // `owner` is repainted where the spot moves.
    explicit Spot(QWidget& owner, Qt::Alignment alignment = {}) : QLayoutItem(alignment), owner_(owner) {}

    // False when it is the same as before.
    bool set_size(const Size& size);
    // Hidden, it keeps its room or gives it up. False when it is the same as before.
    bool set_shown(bool shown, bool keep_room);
    bool shown() const { return shown_; }
    // Where it stands in its owner, empty while it has no room.
    QRect place() const { return place_; }
    // A widget that stands in for it takes its place, now and as it moves.
    void attach(QWidget* widget);

    // The least that it is made where its line keeps its whole value.
    QSize least_keeping_whole() const;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool isEmpty() const override { return !shown_ && !keep_room_; }
    QRect geometry() const override { return place_; }
    void setGeometry(const QRect& rect) override;

private:
    QSize raw_hint() const { return size_.hint.expandedTo(size_.least); }

    QWidget& owner_;
    Size size_;
    bool shown_ = true, keep_room_ = true;
    QRect place_;
    QWidget* widget_ = nullptr;
};
