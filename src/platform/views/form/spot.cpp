#include "platform/views/form/spot.h"

#include <QWidget>

bool Spot::set_size(const Size& size) {
    if (size == size_)
        return false;
    size_ = size;
    invalidate();
    return true;
}

bool Spot::set_shown(bool shown, bool keep_room) {
    if (shown == shown_ && keep_room == keep_room_)
        return false;
    shown_ = shown;
    keep_room_ = keep_room;
    return true;
}

void Spot::attach(QWidget* widget) {
    widget_ = widget;
    if (widget_ && !place_.isNull())
        widget_->setGeometry(place_);
}

// What follows are Qt's rules for a widget in a layout, for the few properties that a spot has.
QSize Spot::sizeHint() const {
    if (isEmpty())
        return {0, 0};
    return raw_hint().boundedTo({size_.most_width, QWIDGETSIZE_MAX}).expandedTo({0, size_.least_height});
}

QSize Spot::minimumSize() const {
    if (isEmpty())
        return {0, 0};
    const auto least = [](QSizePolicy::Policy policy, int hint, int least) {
        return policy & QSizePolicy::ShrinkFlag ? least : std::max(hint, least);
    };
    QSize size(least(size_.policy.horizontalPolicy(), size_.hint.width(), size_.least.width()),
               least(size_.policy.verticalPolicy(), size_.hint.height(), size_.least.height()));
    size = size.boundedTo({size_.most_width, QWIDGETSIZE_MAX});
    if (size_.least_height > 0)
        size.setHeight(size_.least_height);
    return size;
}

QSize Spot::least_keeping_whole() const {
    const QSize least = minimumSize();
    return isEmpty() ? least : least.expandedTo({std::min(size_.whole_width, sizeHint().width()), 0});
}

QSize Spot::maximumSize() const {
    if (isEmpty())
        return {0, 0};
    const Qt::Alignment align = alignment();
    if (align & Qt::AlignHorizontal_Mask && align & Qt::AlignVertical_Mask)
        return {QLAYOUTSIZE_MAX, QLAYOUTSIZE_MAX};
    QSize most(size_.most_width, QWIDGETSIZE_MAX);
    const QSize hint = raw_hint().expandedTo({0, size_.least_height});
    if (most.width() == QWIDGETSIZE_MAX && !(size_.policy.horizontalPolicy() & QSizePolicy::GrowFlag))
        most.setWidth(hint.width());
    if (!(size_.policy.verticalPolicy() & QSizePolicy::GrowFlag))
        most.setHeight(hint.height());
    if (align & Qt::AlignHorizontal_Mask)
        most.setWidth(QLAYOUTSIZE_MAX);
    if (align & Qt::AlignVertical_Mask)
        most.setHeight(QLAYOUTSIZE_MAX);
    return most;
}

Qt::Orientations Spot::expandingDirections() const {
    if (isEmpty())
        return {};
    Qt::Orientations directions = size_.policy.expandingDirections();
    if (alignment() & Qt::AlignHorizontal_Mask)
        directions &= ~Qt::Horizontal;
    if (alignment() & Qt::AlignVertical_Mask)
        directions &= ~Qt::Vertical;
    return directions;
}

void Spot::setGeometry(const QRect& rect) {
    if (isEmpty())
        return;
    QSize size = rect.size().boundedTo(maximumSize()).boundedTo({size_.most_width, QWIDGETSIZE_MAX});
    const Qt::Alignment align = alignment();
    const QSize hint = sizeHint();
    if (align & Qt::AlignHorizontal_Mask)
        size.setWidth(std::min(size.width(), hint.width()));
    if (align & Qt::AlignVertical_Mask)
        size.setHeight(std::min(size.height(), hint.height()));
    int x = rect.x(), y = rect.y();
    if (align & Qt::AlignRight)
        x += rect.width() - size.width();
    else if (!(align & Qt::AlignLeft))
        x += (rect.width() - size.width()) / 2;
    if (align & Qt::AlignBottom)
        y += rect.height() - size.height();
    else if (!(align & Qt::AlignTop))
        y += (rect.height() - size.height()) / 2;
    // A widget is never smaller than its least size, whatever its layout gives it.
    const QRect place(x, y, size.width(), std::max(size.height(), size_.least_height));
    if (place == place_)
        return;
    owner_.update(place_ | place);
    place_ = place;
    if (widget_)
        widget_->setGeometry(place_);
}
