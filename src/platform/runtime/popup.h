#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

// An entry of a pop-up menu; one without a text is a separator.
struct MenuEntry {
    QString text;
    std::function<void()> action;
    bool enabled = true;
    bool ticked = false;
};

// Pops a menu up below `button`, or at the pointer, or, opened by a key, below where the keyboard's cursor stands, and
// runs the chosen entry once the menu has closed.
void pop_up(const std::vector<MenuEntry>& entries, QWidget* button = nullptr);
