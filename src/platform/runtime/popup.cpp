#include "platform/runtime/popup.h"

#include "platform/runtime/messages.h"

#include <QMenu>

void pop_up(const std::vector<MenuEntry>& entries, QWidget* button) {
    require_no_transaction("a pop-up menu");
    QMenu menu;
    for (const MenuEntry& entry : entries) {
        QAction* item = entry.text.isEmpty() ? menu.addSeparator() : menu.addAction(entry.text);
        item->setEnabled(entry.enabled);
        item->setCheckable(entry.ticked);
        item->setChecked(entry.ticked);
    }
    QAction* chosen = menu.exec(button ? button->mapToGlobal(button->rect().bottomLeft()) : QCursor::pos());
    if (!chosen)
        return;
    if (const auto& action = entries[menu.actions().indexOf(chosen)].action)
        action();
}
