#pragma once

#include <QString>

// The operator holds the module's right and that of its group: what the frame's menus ask, and what the window of
// an item asks however it is opened.
bool may_open(const QString& module);
