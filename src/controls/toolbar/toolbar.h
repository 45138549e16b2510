#pragma once

#include <QFrame>
#include <QPointer>
#include <optional>
#include <vector>

#include "controls/buttons/button.h"

namespace layout_widgets {
class FlowLayout;
}

// What one toolbar button is. A standard key brings its caption, picture, event and right number:
//
//     NEW 新增 01   EDIT 修改 02   DEL 删除 03   SAVE 保存 04   SEE 筛选 05   REPORT 报表 06   IMPORT 导入 07
//     EXPORT 导出 08   PRINT 打印 09   OK 生效 10   UNDO 撤销   CALC 计算器   EXIT 退出   HELP 帮助
//
// NEW, EDIT, DEL, IMPORT and EXPORT need their right (the window's is_mkid and the number) unless marked
// unrestricted(); the others need it only when marked restricted().
struct Tool {
    Tool(const char* key) : Tool(QString(key)) {}
    // An empty caption or picture keeps the key's own.
    Tool(const QString& key, const QString& caption = {}, const QString& picture = {});

    // `right` is a two-digit number within the window's module, or a whole right code; empty keeps the key's number.
    Tool restricted(const QString& right = {}) const;
    Tool unrestricted() const;
    Tool disabled() const;
    // In place of the key's own event.
    Tool raises(const QString& event) const;
    Tool runs(std::function<void()> action) const;

    QString key;
    QString caption;
    QString picture;
    QString event;
    bool posted = false; // the event is raised once the click is over
    std::function<void()> action;
    QString right;
    bool needs_right = false;
    bool enabled = true;
};

// One button of a toolbar: its object name is the key, in upper case.
class u_toolbutton : public uo_c_basebutton {
public:
    explicit u_toolbutton(Tool tool);

    const Tool& tool() const { return tool_; }
    // The key that its caption bears (Ctrl+S for 保存), whatever its event; empty for none.
    QKeySequence key() const { return key_; }
    // The whole right code that a click needs, or "".
    QString right_code() const override;
    void lift_right() { tool_.needs_right = false; }
    QSize sizeHint() const override;

    int ii_position = 0;
    int ii_spacebefore = 1; // above 0, a separator stands before it
    bool ib_checked = false;
    QPointer<QAction> imenu; // the menu item that it stands for, if any

private:
    void raise_event();

    Tool tool_;
    QKeySequence key_;
};

// The strip of buttons at the top of a sheet; a click raises the button's event on the window.
//
//     u_toolbar* toolbar = new u_toolbar(this, {"NEW", "EDIT", "DEL", Tool("SAVE").disabled(), "EXIT", "HELP"});
//     toolbar->add(Tool("DEL", "刷新").unrestricted());
//     toolbar->add(Tool("COPY", "复制", "copy!").restricted("11").runs([this] { copy_prices(); }));
//
// Every button is shown whatever the operator's rights; one that they may not use refuses the click. Each is also
// clicked by the key of its caption (keys.h) from any field of its window, while it is enabled and shown; the exit
// button of a page leaves Ctrl+F4 to the frame, which clicks it.
class u_toolbar : public QFrame {
public:
    explicit u_toolbar(QWidget* parent = nullptr, std::initializer_list<Tool> tools = {});

    // At the end, or before the first button with a higher position. Buttons are numbered 10, 20, ... as they come.
    u_toolbutton* add(const Tool& tool, std::optional<int> position = {});
    // A filter box or the like, at the right end of the strip.
    void add_widget(QWidget* widget);
    // The window's heading, after all of that: at the end of the first line, however many lines the buttons take.
    void add_heading(QWidget* heading);

    // The first button with that key, in any case; null when there is none.
    u_toolbutton* button(const QString& key) const;
    const std::vector<u_toolbutton*>& buttons() const { return buttons_; }
    // The button that raises `event`, for whoever else sends it and must obey the same right; null when there is none.
    u_toolbutton* button_for_event(const QString& event) const;
    // The first button that bears `key`, whether or not it can be clicked now; null when there is none.
    u_toolbutton* button_for_key(const QKeySequence& key) const;

    // Clicks it as its key does, where before_key lets it.
    void click_by_key(u_toolbutton& button) const;
    // Runs before a key clicks a button, which it may refuse by returning false: its window takes in there what is
    // being typed, as a click with the mouse takes it.
    std::function<bool(const u_toolbutton&)> before_key;

    // A key that no button bears is no error.
    void of_toolsetenabled(const QString& key, bool enabled);
    void of_toolsetvisible(const QString& key, bool visible);
    void of_toolsetchecked(const QString& key, bool checked);
    void of_toolsetspacebefore(const QString& key, int space);
    bool of_toolgetenabled(const QString& key) const;
    bool of_toolgetvisible(const QString& key) const;
    bool of_toolgetchecked(const QString& key) const;
    int of_toolgetspacebefore(const QString& key) const;

    // Makes a button of every item of a menu or menu bar that has an icon. The buttons then follow their items'
    // states, and a separator in the menu becomes one here. Without such items the toolbar hides.
    void of_readfrommenu(const QWidget* menu);

protected:
    void paintEvent(QPaintEvent*) override;
    // Called for each new button.
    virtual void adopt(u_toolbutton*) {}

private:
    void add_menu_items(const QWidget* menu);
    void bear_key(u_toolbutton* button);

    layout_widgets::FlowLayout* row_;
    std::vector<u_toolbutton*> buttons_;
};
