#pragma once

#include <QString>

// The operator holds the module's right and that of its group: what the frame's menus ask before they open its
// window.
bool may_open(const QString& module);

class Window;
// For a window that other windows open as well as its item of the menus: throws the refusal of a right unless the
// operator may open its module, as the item would, however the window is reached.
void require_module(const Window& window);
