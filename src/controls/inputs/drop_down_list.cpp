#include "controls/inputs/drop_down_list.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include "controls/hook.h"
#include "controls/inputs/field_look.h"
#include "platform/runtime/look.h"
#include "platform/runtime/memo.h"
#include "platform/views/measure.h"

namespace {

// The width of a text as a drop-down list measures its items. Every window that is opened lists the same names
// again, and measuring one shapes it anew; so each is measured once for each font and screen resolution.
int text_width(const QWidget& list, const QString& text) {
    // The lists of all the windows of the menus show some 160 names; typed ones, ever new, go first.
    static kept::Memo<TextInFont, int> widths(20'000);
    const TextInFont key{list.font(), list.logicalDpiY(), text};
    if (const int* found = widths.find(key))
        return *found;
    return widths.keep(key, list.fontMetrics().boundingRect(text).width());
}

} // namespace

uo_xpddlb::uo_xpddlb(const QStringList& items, Entry entry, QWidget* parent) : QComboBox(parent) {
    setAttribute(Qt::WA_Hover);
    setInsertPolicy(NoInsert);
    setMaxVisibleItems(16);
    addItems(items);
    set_entry(entry);
    connect(this, &QComboBox::activated, this, [this] { call_hook(selectionchanged); });
    // The width follows the items, as it would with AdjustToContents.
    const auto resize = [this] {
        measured_.reset();
        updateGeometry();
    };
    connect(model(), &QAbstractItemModel::rowsInserted, this, resize);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, resize);
    connect(model(), &QAbstractItemModel::dataChanged, this, resize);
    connect(model(), &QAbstractItemModel::modelReset, this, resize);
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
    return {std::clamp(contents_width() + 6, 5 * line, 16 * line), field_look::height(*this)};
}

int uo_xpddlb::contents_width() const {
    if (!measured_ || measured_->font != font() || measured_->style != style() || measured_->editable != isEditable() ||
        measured_->icons != iconSize() || measured_->placeholder != placeholderText() ||
        measured_->least != minimumContentsLength())
        measured_ = {
            font(), style(), isEditable(), iconSize(), placeholderText(), minimumContentsLength(), measure_contents()};
    return measured_->width;
}

int uo_xpddlb::measure_contents() const {
    const QFontMetrics metrics = fontMetrics();
    int widest = count() == 0 ? 7 * metrics.horizontalAdvance(u'x') : 0;
    bool pictures = false;
    for (int item = 0; item < count(); ++item) {
        const bool picture = !itemIcon(item).isNull();
        pictures = pictures || picture;
        widest = std::max(widest, text_width(*this, itemText(item)) + (picture ? iconSize().width() + 4 : 0));
    }
    if (minimumContentsLength() > 0)
        widest = std::max(widest, minimumContentsLength() * metrics.horizontalAdvance(u'X') +
                                      (pictures ? iconSize().width() + 4 : 0));
    if (!placeholderText().isEmpty())
        widest = std::max(widest, text_width(*this, placeholderText()));
    int high = std::max(qCeil(QFontMetricsF(metrics).height()), 14) + 2;
    if (pictures)
        high = std::max(high, iconSize().height() + 2);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, {widest, high}, this).width();
}

QSize uo_xpddlb::minimumSizeHint() const {
    return sizeHint().boundedTo({8 * fontMetrics().height(), QWIDGETSIZE_MAX});
}

void uo_xpddlb::showPopup() {
    // Its rows are drawn as in any item view rather than as a menu's.
    if (!rows_styled_)
        setItemDelegate(new QStyledItemDelegate(this));
    rows_styled_ = true;
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + view()->verticalScrollBar()->sizeHint().width());
    view()->removeEventFilter(this);
    view()->installEventFilter(this);
    opened_on_nothing_ = currentIndex() < 0 || currentText().isEmpty();
    QComboBox::showPopup();
}

bool uo_xpddlb::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view() || event->type() != QEvent::KeyPress || !std::exchange(opened_on_nothing_, false))
        return QComboBox::eventFilter(watched, event);
    // From nothing ↓, ↑, Home and the page keys mark the first item that shows a name, as Qt's list and the fields'
    // lists do, and End the last; from the blank item ↑ marks the one above it, the last that shows a name.
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool from_top = key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_PageDown ||
                          key == Qt::Key_PageUp || (key == Qt::Key_Up && currentIndex() < 0);
    if (!from_top && key != Qt::Key_Up && key != Qt::Key_End)
        return QComboBox::eventFilter(watched, event);
    const int rows = model()->rowCount(rootModelIndex());
    for (int step = 0; step < rows; ++step) {
        const int row = from_top ? step : rows - 1 - step;
        const QModelIndex item = model()->index(row, modelColumn(), rootModelIndex());
        if (!item.data().toString().isEmpty() && item.flags() & Qt::ItemIsEnabled) {
            view()->setCurrentIndex(item);
            break;
        }
    }
    return true;
}

void uo_xpddlb::paintEvent(QPaintEvent*) {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QStylePainter painter(this);
    const QColor ground = isEnabled() ? QColor(Qt::white) : field_look::locked_background;
    painter.fillRect(rect(), ground);

    constexpr int button_width = 19;
    paint_drop_button(painter, QRect(width() - button_width, 0, button_width, height()));
    if (!isEditable())
        option.rect.adjust(1, 0, 0, 0);
    painter.setPen(isEnabled() ? look::text : field_look::disabled_text);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    field_look::draw_frame(painter, *this);
}

bool uo_xpddlb::list_open() const {
    // The list's frame is the one window among its children.
    for (const QObject* child : children())
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isWindow())
            return static_cast<const QWidget*>(child)->isVisible();
    return false;
}

void uo_xpddlb::paint_drop_button(QPainter& painter, const QRect& area) const {
    const QColor ground = !isEnabled()                  ? field_look::locked_background
                          : list_open() || underMouse() ? look::selection
                                                        : look::heading;
    if (isEnabled())
        painter.fillRect(area, ground);
    const QPointF centre = QRectF(area).center() - QPointF(0.5, 0);
    const QPointF chevron[] = {centre + QPointF(-3.5, -1.5), centre + QPointF(0, 2), centre + QPointF(3.5, -1.5)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(isEnabled() ? look::accent : field_look::disabled_text, 1.5));
    painter.drawPolyline(chevron, 3);
    painter.restore();
}
