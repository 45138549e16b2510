#include "controls/inputs/caption.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "platform/views/measure.h"

Caption::Caption(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    setSizePolicy({QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label});
}

QSize Caption::sizeHint() const {
    ensurePolished();
    return measured(*this, text_);
}

QSize Caption::minimumSizeHint() const {
    return sizeHint();
}

void Caption::paintEvent(QPaintEvent*) {
    QStyleOption option;
    option.initFrom(this);
    const Qt::LayoutDirection direction = text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const int flags = QStyle::visualAlignment(direction, Qt::AlignLeft | Qt::AlignVCenter) |
                      (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text_, foregroundRole());
}
