#pragma once

#include "framework/module_rights.h"

#include <QString>
#include <any>
#include <vector>

// What the frame's menus open. The places of the items, separators counted, are those that tb_gy_module holds.

// An item with neither id nor window is a separator.
struct MenuItem {
    // A module is captioned from tb_gy_module and needs its right; a report category has no id.
    QString module;
    QString window;
    // The code of the report, or the category of reports, that the window is to show.
    QString reports = {};
    QString text = {};
};

struct ModuleMenu {
    QString group;
    QString text;
    std::vector<MenuItem> items;
};

const std::vector<ModuleMenu>& module_menus();

// What the item's window is opened with: the report that it shows, or the category of reports.
std::any item_parameter(const MenuItem& item);
// The menus', the panel's and the keys' way to a module: refused without its rights, as is every other way to its
// window.
void open_item(const MenuItem& item);
void open_module(const QString& module);

inline constexpr int workstation_places = 25;

struct NamedModule {
    QString module, name;
};
// What the operator has put on his workstation and may open, in his order.
std::vector<NamedModule> workstation_modules();
