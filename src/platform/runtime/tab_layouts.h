#pragma once

#include "platform/runtime/layout_widgets.h"

#include <QWidget>

class QTabWidget;

namespace layout_widgets {

// A page of a tab widget. Behind another it asks for no width, as what it holds, out of view, asks for all of a form's
// places on one line: once it shows in less, a form on it goes onto more lines.
class TabPage final : public QWidget {
public:
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
};

// Gives the pages of a tab widget that is about to show their room before they show. The tab widget places its tab
// bar and pages only once it has shown itself, after its children: they would be shown and laid out at a size of
// no use, then laid out again, and a grid on the current page would show scroll bars only to hide them.
class TabPanes final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the tab widget will put them, as it does.
    static void place(QTabWidget& tabs);
};

// From any control of a window's tab pages or from their tabs, Ctrl+PageDown turns to the next page that may be taken
// and Ctrl+PageUp to the one before, round from the last to the first; the innermost tab widget takes them. From a
// control beside the pages they turn the window's row of tabs, where it has one alone. Ctrl+Tab stays the frame's,
// which turns its own pages by it.
void turn_tabs_by_keys();

// Tab pages with controls beside their tabs, at the corner, where both fit on the tabs' line; else the controls go on a
// line of their own above, at the right, so that no tab is out of sight behind them.
class TabsBeside final : public QWidget {
public:
    TabsBeside(QTabWidget* tabs, QWidget* beside);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool side_by_side() const;
    void arrange(bool side_by_side);

    QTabWidget* tabs_;
    QWidget* beside_;
    QBoxLayout* above_;
    bool at_corner_ = false;
};

} // namespace layout_widgets
