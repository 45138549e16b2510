#include "framework/work_menu.h"

#include "framework/single.h"
#include "functions/tagged_rights.h"
#include "platform/runtime/keys.h"
#include "platform/runtime/pictures.h"
#include "platform/views/record_moves.h"

namespace {

// The key of an item that no toolbar button stands for, which it bears while it is enabled.
constexpr char own_key[] = "own_key";

// A copy is added by the button that adds.
QString button_event(const QString& event) {
    return QString(event).replace("newcopy", "new");
}

} // namespace

struct m_work::Operation {
    QString name, text, event, hint, picture, button_text;
};

m_work::m_work(wroot_sheet* sheet) : QMenu("&O.操作", sheet), sheet_(sheet) {
    setObjectName("m_0");
    // A text field keeps the keys that it has a use for, so Ctrl+A there still selects its text.
    static const Operation records[] = {
        {"m_operation_add", "增加记录", "ue_action_new", "输入新记录", "add.ico", "增加"},
        {"m_operation_modify", "修改数据", "ue_action_openedit", "打开/关闭数据修改状态", "edit.ico", "修改"},
        {"m_operation_del", "删除记录", "ue_action_del", "删除当前记录", "del.ico", "删除"},
        {"m_operation_save", "数据存盘", "ue_action_save", "存入当前数据", "Save!", "存盘"},
        {"m_operation_refrash", "数据刷新", "ue_action_refresh", "刷新窗口数据", "Retrieve!", "刷新"},
        {"m_operation_addcopy", "拷加记录", "ue_action_newcopy", "拷贝当前行记录到一新增加的记录", "Copy!", "拷加"},
        {"m_operation_reselectrow", "取消操作", "ue_action_reselectrow", "从库中重新检索出当前记录", "undo.ico",
         "取消操作"},
    };
    for (const Operation& operation : records)
        add(this, operation);
    addSeparator();
    static const Operation finding[] = {
        {"m_operation_query", "定位查询", "ue_action_query", "简单查询检索", "Find!", "模糊查询"},
        {"m_operation_print", "数据打印", "ue_action_print", "打印当前活动窗口的数据", "Print!", "数据打印"},
    };
    for (const Operation& operation : finding)
        add(this, operation);
    items_.back()->setVisible(!dynamic_cast<wroot_single*>(sheet));

    // The keys named from here on are the grid's and the frame's own.
    QMenu* move = addMenu("&M.移动");
    for (const RecordMove& each : record_moves())
        add(move, {each.name, QString(each.text) + '\t' + each.grid_key, each.event, each.hint, each.picture,
                   each.button_text});
    static const Operation back{"m_f", "&F.返回\tCtrl+F4", {}, "返回上级菜单", "Exit!", "返回"};
    add(this, back);

    if (sheet->toolbar())
        for (u_toolbutton* button : sheet->toolbar()->buttons())
            button->installEventFilter(this);
}

void m_work::add(QMenu* menu, const Operation& operation) {
    QAction* item = menu->addAction(::icon(operation.picture), operation.text);
    item->setObjectName(operation.name);
    item->setIconText(operation.button_text);
    item->setStatusTip(operation.hint);
    // The toolbar button that the item stands for bears the key itself, and a key that another button bears is that
    // button's: bound twice, a key does nothing.
    const QKeySequence own = operation.event.isEmpty() ? QKeySequence() : command_key(operation.button_text);
    const u_toolbar* toolbar = sheet_->toolbar();
    const u_toolbutton* button =
        toolbar && !operation.event.isEmpty() ? toolbar->button_for_event(operation.event) : nullptr;
    if (button) {
        if (!button->key().isEmpty())
            item->setText(operation.text + '\t' + button->key().toString(QKeySequence::NativeText));
    } else if (!toolbar || !toolbar->button_for_key(own)) {
        leave_command_keys_to_their_commands();
        item->setProperty(own_key, own);
    }
    // A key held down must not delete one record after another.
    item->setAutoRepeat(false);
    item->setData(operation.event);
    offer(item);
    when(item, &QAction::triggered, [this, event = operation.event] { sheet_->post([this, event] { send(event); }); });
    items_ << item;
}

QList<QAction*> m_work::pictured_items() const {
    return items_;
}

void m_work::f_power_set() {
    static const std::map<QString, QString> events_by_tag{{"01", "ue_action_openedit"},
                                                          {"03", "ue_action_new"},
                                                          {"04", "ue_action_newcopy"},
                                                          {"05", "ue_action_del"},
                                                          {"06", "ue_action_print"}};
    denied_events_.clear();
    for (const auto& [tag, event] : events_by_tag)
        if (!has_tagged_right(sheet_->is_mkid + '_' + tag))
            denied_events_ << event;
    enable_items();
}

void m_work::enable_items() {
    for (QAction* item : items_)
        offer(item);
}

void m_work::offer(QAction* item) {
    const bool allowed = allows(item->data().toString());
    item->setEnabled(allowed);
    item->setShortcut(allowed ? item->property(own_key).value<QKeySequence>() : QKeySequence());
}

// The items that the button stands for. Its buttons change one by one as a sheet opens, and each change would
// otherwise look up the button of every item.
void m_work::follow(const u_toolbutton& button) {
    for (QAction* item : items_)
        if (const QString event = item->data().toString();
            !event.isEmpty() && button_event(event).compare(button.tool().event, Qt::CaseInsensitive) == 0)
            offer(item);
}

bool m_work::allows(const QString& event) const {
    if (denied_events_.contains(event))
        return false;
    static const QStringList by_toolbar_only{"ue_action_save", "ue_action_openedit", "ue_action_del"};
    if (dynamic_cast<wroot_single*>(sheet_) && by_toolbar_only.contains(event))
        return false;
    // 拷加记录 and 取消操作 copy the current record and read it back, which a window does only where it says so.
    static const QStringList of_a_record{"ue_action_newcopy", "ue_action_reselectrow"};
    if (of_a_record.contains(event) && !sheet_->acts_without_button(event))
        return false;
    const u_toolbar* toolbar = event.isEmpty() ? nullptr : sheet_->toolbar();
    const u_toolbutton* button = toolbar ? toolbar->button_for_event(button_event(event)) : nullptr;
    // A sheet whose toolbar has no 新增 adds nothing, nor a copy, and one without 修改 or 删除 edits or deletes
    // nothing, unless it says so: greyed, their items leave Ctrl+A, Ctrl+E and Ctrl+D to a text field.
    static const QStringList by_button{"ue_action_new", "ue_action_openedit", "ue_action_del"};
    if (!button)
        return !toolbar || !by_button.contains(button_event(event)) || sheet_->acts_without_button(button_event(event));
    return button->isEnabled() && button->isVisibleTo(toolbar);
}

void m_work::send(const QString& event) {
    sheet_->take_typing();
    if (event.isEmpty())
        sheet_->close();
    else if (allows(event))
        sheet_->trigger(event);
}

bool m_work::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::EnabledChange || type == QEvent::ShowToParent || type == QEvent::HideToParent)
        if (const auto* button = dynamic_cast<u_toolbutton*>(watched))
            follow(*button);
    return QMenu::eventFilter(watched, event);
}
