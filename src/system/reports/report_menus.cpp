#include "system/reports/report_menus.h"

#include "platform/runtime/layout.h"
#include "platform/runtime/pictures.h"
#include "platform/runtime/window.h"

// One without an event closes the window.
struct m_print::Item {
    QString name, text, event, key, hint, picture, button_text;
};

m_print::m_print(Window* carrier, bool with_data_items) : QMenuBar(carrier), carrier_(carrier) {
    QMenu* edit = add_menu("m_edit", "(&E)编辑");
    if (with_data_items) {
        add(edit, {"m_js", "数据检索", "ue_retrieve", "", "数据检索", "retrieve!", "数据检索"})->setVisible(false);
        add(edit, {"m_cx", "条件查询", "ue_query", "Ctrl+F", "条件查询", "query!", "条件查询"});
    }
    add(edit, {"m_zdxz", "字段选择", "ue_zdxz", "Ctrl+M", "字段选择", "ArrangeIcons!", "字段选择"});
    add(edit, {"m_尺寸保存", "尺寸保存", "ue_save", "Ctrl+S", "", "Save!", ""});
    add(edit, {"m_报表表头", "更改表头", "ue_title", "Ctrl+R", "", "ComputeToday5!", "更改表头"});
    edit->addSeparator();
    if (with_data_items) {
        add(edit, {"m_dc", "导出结果", "ue_dc", "Ctrl+G", "导出EXCEL", "ArrangeTables!", "导出结果"});
        edit->addSeparator();
    }
    add(edit, {"m_yl", with_data_items ? "打印预览" : "预览", "ue_dyyl", "", "打印预览", "Preview!", "打印预览"});
    add(edit, {"m_sz", "打印设置", "ue_dysz", "Ctrl+L", "", with_data_items ? "DBAdmin!" : "Print!", "打印设置"});
    if (with_data_items)
        add(edit, {"m_dy", "打印", "ue_dy", "Ctrl+P", "打印", "print!", "打印"});
    edit->addSeparator();
    add(edit, {"m_gb", "退出", "", "Ctrl+Q", "", "exit!", "退出"});

    QMenu* reports = add_menu("m_bbxz", "(&R)报表选择");
    reports->menuAction()->setVisible(false);
    for (const QChar letter : QString("abcdefghijkl")) {
        QAction* slot = named(QString("m_") + letter, reports->addAction(letter));
        slot->setVisible(false);
        when(slot, &QAction::triggered, [this, slot] {
            chosen_report_ = slot->text();
            carrier_->trigger("ue_bbxz");
        });
    }

    QMenu* leave = add_menu("m_exit", "(&X)退出");
    leave->menuAction()->setStatusTip("退出");
    add(leave, {.name = "m_慞", .text = "退出", .key = "Ctrl+X"});
}

QAction* m_print::item(const QString& name) const {
    return findChild<QAction*>(name);
}

QMenu* m_print::add_menu(const QString& name, const QString& text) {
    QMenu* menu = addMenu(text);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* m_print::add(QMenu* menu, const Item& item) {
    QAction* action = menu->addAction(item.picture.isEmpty() ? QIcon() : icon(item.picture), item.text);
    action->setObjectName(item.name);
    action->setShortcut(item.key);
    action->setStatusTip(item.hint);
    action->setIconText(item.button_text);
    when(action, &QAction::triggered, [this, event = item.event] {
        if (event.isEmpty())
            carrier_->close();
        else
            carrier_->trigger(event);
    });
    return action;
}
