#pragma once

class QToolBar;

// What the toolbar set-up works on: the frame's toolbar, and that of the sheet in front if it has one.
struct Toolbars {
    QToolBar* frame = nullptr;
    QToolBar* sheet = nullptr;
};
