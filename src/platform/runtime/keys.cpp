#include "platform/runtime/keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>

#include "platform/runtime/window.h"

const std::vector<CommandKey>& command_keys() {
    // Ctrl+A, Ctrl+E, Ctrl+D, Ctrl+S, Ctrl+F, Ctrl+9, Ctrl+R, Ctrl+Q, Ctrl+P and Ctrl+F4 as the operations menu has
    // always had them, from any field, whatever the field would do by them; the others where nothing of a field or of
    // the frame takes them (on some desktops a text field takes Ctrl+K, for deleting up to the end of its line).
    static const std::vector<CommandKey> keys{
        {{"新增", "增加"}, QKeySequence("Ctrl+A"), "新增"},
        {{"修改"}, QKeySequence("Ctrl+E"), "修改"},
        {{"删除"}, QKeySequence("Ctrl+D"), "删除"},
        {{"保存", "存盘"}, QKeySequence("Ctrl+S"), "保存"},
        {{"刷新"}, QKeySequence("Ctrl+F"), "刷新，按条件重新查询"},
        {{"复制", "拷加"}, QKeySequence("Ctrl+9"), "复制当前记录"},
        {{"撤销", "取消操作"}, QKeySequence("Ctrl+R"), "撤销当前记录的修改"},
        {{"筛选", "定位查询", "模糊查询"}, QKeySequence("Ctrl+Q"), "筛选"},
        {{"查找", "查询"}, QKeySequence("F3"), "查找、查询"},
        {{"打印", "数据打印", "结算单"}, QKeySequence("Ctrl+P"), "打印（结算单）"},
        {{"预览"}, QKeySequence("Ctrl+Shift+P"), "打印预览，再按一次返回"},
        {{"导出"}, QKeySequence("Ctrl+O"), "导出到文件"},
        {{"导入"}, QKeySequence("Ctrl+I"), "从文件导入"},
        {{"报表"}, QKeySequence("Ctrl+T"), "打开本窗口的报表"},
        {{"生效"}, QKeySequence("Ctrl+J"), "价格生效"},
        {{"字段"}, QKeySequence("Ctrl+L"), "选择显示的字段"},
        {{"图形"}, QKeySequence("Ctrl+G"), "图形"},
        {{"颜色"}, QKeySequence("Ctrl+Shift+G"), "图形的颜色"},
        {{"字体"}, QKeySequence("Ctrl+Shift+F"), "字体"},
        {{"文本"}, QKeySequence("Ctrl+N"), "新增文本"},
        {{"模板"}, QKeySequence("Ctrl+M"), "模板"},
        {{"全选"}, QKeySequence("Ctrl+A"), "全选"},
        {{"退出", "返回"}, QKeySequence("Ctrl+F4"), "退出，关闭当前窗口或标签页"},
        {{"帮助"}, QKeySequence("F1"), "打开当前窗口的帮助"},
        {{"计算器"}, QKeySequence("Ctrl+F12"), "计算器"},
    };
    return keys;
}

QKeySequence command_key(const QString& caption) {
    // "&A.新增", "新增(&A)" and "新增\tCtrl+A" say 新增.
    static const QRegularExpression access("^&.\\.|\\(&.\\)|&|\\t.*$");
    const QString plain = QString(caption).remove(access).trimmed();
    for (const CommandKey& each : command_keys())
        if (each.captions.contains(plain))
            return each.key;
    return {};
}

namespace {

// Whether a button in sight and enabled in the window that holds `field`, or an item enabled in its menus, bears `key`.
// A list that a field has open stands in the field's window.
bool offered_in_window_of(const QWidget& field, const QKeySequence& key) {
    const QWidget* window = Window::of(&field);
    if (!window)
        window = field.window();
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->property(borne_key).value<QKeySequence>() == key && button->isVisibleTo(window) &&
            button->isEnabled())
            return true;
    const auto items = window->window()->findChildren<QAction*>();
    return std::ranges::any_of(items,
                               [&key](const QAction* item) { return item->isEnabled() && item->shortcut() == key; });
}

class CommandKeysFirst final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || !receiver->isWidgetType())
            return false;
        const auto& pressed = *static_cast<QKeyEvent*>(event);
        const QKeySequence key(pressed.keyCombination());
        const bool command =
            std::ranges::any_of(command_keys(), [&key](const CommandKey& each) { return each.key == key; });
        auto* field = static_cast<QWidget*>(receiver);
        // Left unaccepted, the override gives the key to the shortcut that bears it.
        if (!command || !offered_in_window_of(*field, key))
            return false;
        // A list or a calendar that a field has open holds the keyboard, and the window's keys wait behind it: it
        // closes, as a click on the button would close it.
        QWidget* open = QApplication::activePopupWidget();
        while (open && (open == field || open->isAncestorOf(field)) && Window::of(open)) {
            open->close();
            open = QApplication::activePopupWidget();
        }
        event->ignore();
        return true;
    }
};

// Qt types the letter of an Alt key that no button, item or tab takes into the field that has the cursor, as though Alt
// were not held: Alt+F put "f" into a date where the window had no command on it. Here it types nothing; the keys
// without a letter, as Alt+↓ that opens a list, stay the field's, and an input method's words come as its own events.
class AltTypesNothing final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !receiver->isWidgetType())
            return false;
        const auto& pressed = *static_cast<QKeyEvent*>(event);
        // Ctrl with Alt is AltGr on some desktops, which types the letters of its level.
        const bool alt = (pressed.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
        return alt && !pressed.text().isEmpty() && pressed.text().front().isPrint() &&
               static_cast<QWidget*>(receiver)->testAttribute(Qt::WA_InputMethodEnabled);
    }
};

} // namespace

void type_nothing_by_alt_keys() {
    static QPointer<AltTypesNothing> filter;
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()); application && !filter)
        application->installEventFilter(filter = new AltTypesNothing(application));
}

void leave_command_keys_to_their_commands() {
    static QPointer<CommandKeysFirst> first;
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()); application && !first)
        application->installEventFilter(first = new CommandKeysFirst(application));
}

QString command_key_rows() {
    QString rows;
    for (const CommandKey& each : command_keys())
        rows += QString("| %1 | **%2**：%3 |\n")
                    .arg(each.key.toString(QKeySequence::NativeText), each.captions.join("**、**"), each.says);
    return rows;
}

QString keys_in_window(const QWidget& window) {
    QString rows;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (const QVariant key = button->property(borne_key); key.isValid() && button->isVisibleTo(&window))
            rows += QString("| %1 | **%2** |\n")
                        .arg(key.value<QKeySequence>().toString(QKeySequence::NativeText),
                             QString(button->text()).remove('&'));
    return rows;
}
