#pragma once

#include <QString>

// The operator holds the module's right and that of its group: what the frame's menus ask before they open its
// window.
bool may_open(const QString& module);
