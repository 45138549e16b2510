#include "platform/runtime/popup.h"

#include "platform/runtime/messages.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>

namespace {

// Below `button`; at the pointer where a mouse button opened it; else below where the cursor stands in the control that
// has the keyboard, as the menu key opens the menu of the unit chosen in 销控表, not wherever the pointer was left.
QPoint place_of(QWidget* button) {
    if (button)
        return button->mapToGlobal(button->rect().bottomLeft());
    QWidget* focus = QApplication::focusWidget();
    if (!focus || QApplication::mouseButtons() != Qt::NoButton)
        return QCursor::pos();
    const QRect cursor = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().intersected(focus->rect());
    return focus->mapToGlobal(cursor.isEmpty() ? focus->rect().center() : cursor.bottomLeft());
}

} // namespace

void pop_up(const std::vector<MenuEntry>& entries, QWidget* button) {
    require_no_transaction("a pop-up menu");
    QMenu menu;
    for (const MenuEntry& entry : entries) {
        QAction* item = entry.text.isEmpty() ? menu.addSeparator() : menu.addAction(entry.text);
        item->setEnabled(entry.enabled);
        item->setCheckable(entry.ticked);
        item->setChecked(entry.ticked);
    }
    QAction* chosen = menu.exec(place_of(button));
    if (!chosen)
        return;
    if (const auto& action = entries[menu.actions().indexOf(chosen)].action)
        action();
}
