#include "controls/inputs/drop_down_list.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "controls/hook.h"
#include "controls/inputs/field_look.h"
#include "platform/runtime/look.h"

uo_xpddlb::uo_xpddlb(const QStringList& items, Entry entry, QWidget* parent) : QComboBox(parent) {
    setAttribute(Qt::WA_Hover);
    setInsertPolicy(NoInsert);
    setSizeAdjustPolicy(AdjustToContents);
    setMaxVisibleItems(16);
    setItemDelegate(new QStyledItemDelegate(this));
    addItems(items);
    set_entry(entry);
    connect(this, &QComboBox::activated, this, [this] { call_hook(selectionchanged); });
}

void uo_xpddlb::set_entry(Entry entry) {
    setEditable(entry == allowedit);
    if (QLineEdit* edit = lineEdit()) {
        QPalette see_through = edit->palette();
        see_through.setColor(QPalette::Base, Qt::transparent);
        edit->setPalette(see_through);
    }
}

QSize uo_xpddlb::sizeHint() const {
    const int line = fontMetrics().height();
    return {std::clamp(QComboBox::sizeHint().width() + 6, 5 * line, 16 * line), field_look::height(*this)};
}

QSize uo_xpddlb::minimumSizeHint() const {
    return sizeHint().boundedTo({8 * fontMetrics().height(), QWIDGETSIZE_MAX});
}

void uo_xpddlb::showPopup() {
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + view()->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}

void uo_xpddlb::paintEvent(QPaintEvent*) {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QStylePainter painter(this);
    painter.fillRect(rect(), isEnabled() ? QColor(Qt::white) : field_look::locked_background);

    constexpr int button_width = 19;
    paint_drop_button(painter, QRect(width() - button_width, 0, button_width, height()));
    if (!isEditable())
        option.rect.adjust(1, 0, 0, 0);
    painter.setPen(isEnabled() ? look::text : field_look::disabled_text);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    field_look::draw_frame(painter, *this);
}

void uo_xpddlb::paint_drop_button(QPainter& painter, const QRect& area) const {
    if (isEnabled())
        painter.fillRect(area, view()->isVisible() || underMouse() ? look::selection : look::heading);
    const QPointF centre = QRectF(area).center() - QPointF(0.5, 0);
    const QPointF chevron[] = {centre + QPointF(-3.5, -1.5), centre + QPointF(0, 2), centre + QPointF(3.5, -1.5)};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(isEnabled() ? look::accent : field_look::disabled_text, 1.5));
    painter.drawPolyline(chevron, 3);
}
