#pragma once

#include "shell/frame/arranging.h"

#include <QMenuBar>
#include <QPointer>
#include <vector>

class Window;

// The frame's menu bar: the system commands, the operator's modules and the help. Closing, the toolbar set-up and the
// help are events that it sends to the frame.
class m_frame final : public QMenuBar {
public:
    m_frame(Window* frame, std::function<void(Arrangement)> arrange);

    // Shows just what the logged-in operator may open, under the names that the catalogue gives.
    void wf_power();
    // Offers the commands that arrange sheets, to any operator, or withdraws them; they start hidden. Those that close
    // sheets follow too.
    void wf_setframebar(bool any_sheet);
    // 关闭窗口 and 关闭所有窗口 are always there, and enabled while a sheet is open.
    void follow_sheets(bool any_sheet);
    // Ctrl+A opens 项目资料 while the panel is in front, and is a sheet's own key while a sheet is: its item names the
    // key only while it opens it.
    void follow_front_page(bool panel_in_front);
    // The menu of the sheet in front, or none.
    void show_sheet_menu(QMenu* menu);
    // The items that have a picture, for a toolbar.
    QList<QAction*> pictured_items() const { return pictured_; }

protected:
    // Menus whose titles share an access key, as "&S.系统" and "&S.系统管理" do, take it in turn: the key opens the
    // first of them, and with one of them open the next, round to the first. Qt hands each press on to the next that
    // bears it whatever is open, and the Alt pressed for it has closed the menu open before: so a menu opened by ↓ or
    // the mouse came again, and after Esc the second came first.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void actionEvent(QActionEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void add_system_menu();
    void add_module_menus();
    void add_window_menu(const std::function<void(Arrangement)>& arrange);
    void add_help_menu();
    QAction* add(QMenu* menu, const QString& text, const QString& hint, std::function<void()> action);
    std::function<void()> sending(const QString& event) const;
    bool open_next_sharing(const QKeySequence& key);

    Window* const frame_;
    QList<QAction*> closing_, modules_, pictured_;
    QAction* window_menu_ = nullptr;
    bool panel_in_front_ = true;
    QPointer<QAction> sheet_menu_;
    // The item whose menu the Alt held down now closed, and what forgets it as Alt is let go.
    QPointer<QAction> closed_by_alt_;
    QObject* alt_let_go_ = nullptr;
    // Where each item stood when the bar was last painted.
    std::vector<std::pair<QPointer<QAction>, QRect>> painted_;
};

// Asks first.
void print_screen(QWidget* window);
