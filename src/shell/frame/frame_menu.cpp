#include "shell/frame/frame_menu.h"

#include "functions/rights.h"
#include "platform/db/database.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/pictures.h"
#include "platform/runtime/window.h"
#include "platform/views/datawindow.h"
#include "platform/views/print/print.h"
#include "shell/frame/modules.h"
#include "shell/login/session.h"

#include <QAbstractButton>
#include <QActionEvent>
#include <QApplication>
#include <QPainter>
#include <QProcess>
#include <QStyle>
#include <QToolButton>

namespace {

void start_calculator() {
    for (const char* program : {"calc.exe", "gnome-calculator", "kcalc", "mate-calc", "galculator", "xcalc"})
        if (QProcess::startDetached(program))
            return;
    message("这台电脑上没有找到计算器程序。");
}

// Once installed on the application, calls `done` as Alt is let go or the program loses the keyboard, and leaves.
class AltLetGo final : public QObject {
public:
    AltLetGo(QObject* owner, std::function<void()> done) : QObject(owner), done_(std::move(done)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if ((event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) ||
            event->type() == QEvent::ApplicationDeactivate) {
            qApp->removeEventFilter(this);
            done_();
        }
        return false;
    }

private:
    std::function<void()> done_;
};

} // namespace

void print_screen(QWidget* window) {
    const QPixmap image = window->grab();
    if (!confirm("开始打印屏幕吗?", Answer::yes, sappname))
        return;
    print_drawing("屏幕打印", [&](QPagedPaintDevice& paper) {
        const QString failed = "无法打印，请检查打印机。";
        QPainter painter;
        require(painter.begin(&paper), failed);
        const QSize natural = window->size() * paper.logicalDpiX() / window->logicalDpiX();
        const QSize size = natural.scaled(natural.boundedTo(painter.viewport().size()), Qt::KeepAspectRatio);
        painter.drawPixmap(QRect({}, size), image);
        require(painter.end(), failed);
    });
}

m_frame::m_frame(Window* frame, std::function<void(Arrangement)> arrange) : frame_(frame) {
    add_system_menu();
    add_module_menus();
    add_window_menu(arrange);
    add_help_menu();
}

QAction* m_frame::add(QMenu* menu, const QString& text, const QString& hint, std::function<void()> action) {
    QAction* item = menu->addAction(text);
    item->setStatusTip(hint);
    // Once the menu has let go, since the action may end the frame; not at all where what was typed in the page in
    // front stood, or asked about first.
    when(item, &QAction::triggered, [this, action = std::move(action)] {
        frame_->post([frame = frame_, action] {
            if (typing_taken_unasked(*frame))
                opening_from(frame, action);
        });
    });
    return item;
}

std::function<void()> m_frame::sending(const QString& event) const {
    return [frame = frame_, event] { frame->trigger(event); };
}

void m_frame::add_system_menu() {
    QMenu* menu = addMenu("&S.系统");
    closing_ = {add(menu, "&C.关闭窗口\tCtrl+F4", "关闭当前活动子窗口", sending("ue_closesheet")),
                add(menu, "&A.关闭所有窗口", "关闭当前所有活动子窗口", sending("ue_closeall")), menu->addSeparator()};
    follow_sheets(false);
    add(menu, "&T.打印机设置", "打印机设置", set_up_printer);
    add(menu, "&R.屏幕打印\tShift+P", {}, [this] { print_screen(frame_); });
    add(menu, "&B.工具条设置", "工具条设置", sending("ue_barset"));
    menu->addSeparator();
    add(menu, "&L.重新登录", {}, log_in);
    add(menu, "&G.自改密码", {}, [] { open_window("w_pass"); });
    menu->addSeparator();
    add(menu, "&X.退出系统", {}, [this] { frame_->close(); });
}

void m_frame::add_module_menus() {
    const auto needs = [this](QAction* item, const QString& module) {
        item->setData(module);
        if (!module.isEmpty())
            modules_ << item;
    };
    for (const ModuleMenu& group : module_menus()) {
        QMenu* menu = addMenu(group.text);
        needs(menu->menuAction(), group.group);
        for (const MenuItem& item : group.items) {
            if (item.window.isEmpty())
                menu->addSeparator();
            else
                needs(add(menu, item.text, {}, [&item] { open_item(item); }), item.module);
        }
    }
}

void m_frame::add_window_menu(const std::function<void(Arrangement)>& arrange) {
    QMenu* menu = addMenu("&W.窗口");
    const auto offer = [&](const QString& text, const QString& hint, Arrangement how) {
        return add(menu, text, hint, [arrange, how] { arrange(how); });
    };
    offer("&C.级联排列", "级联排列子窗口", Arrangement::cascade)->setShortcut(Qt::SHIFT | Qt::Key_F5);
    offer("&H.水平排列", "水平平铺子窗口", Arrangement::one_above_another);
    offer("&V.垂直排列", "垂直平铺子窗口", Arrangement::side_by_side)->setShortcut(Qt::SHIFT | Qt::Key_F4);
    offer("&F.窗口铺满", "将当前子窗口铺满", Arrangement::layer);
    menu->addSeparator();
    offer("&I.排列图标", "排列子窗口图标", Arrangement::icons);
    window_menu_ = menu->menuAction();
    window_menu_->setVisible(false);
}

void m_frame::add_help_menu() {
    QMenu* menu = addMenu("&H.帮助");
    QAction* help = add(menu, "&S.系统帮助\tF1", "系统帮助信息", sending("ue_help"));
    menu->addSeparator();
    add(menu, "&A.版权信息", "版权信息", [] { open_window("w_about"); });
    QAction* calculator = add(menu, "&C.计算器", "计算器", start_calculator);
    calculator->setShortcut(Qt::CTRL | Qt::Key_F12);

    help->setIcon(icon("Help!"));
    help->setIconText("系统帮助");
    calculator->setIcon(icon("Compute!"));
    calculator->setIconText("计算器");
    pictured_ = {help, calculator};
}

void m_frame::wf_power() {
    // Should the database fail below, nothing of the last operator's is left on offer.
    for (QAction* item : modules_)
        item->setVisible(false);

    QHash<QString, QString> names;
    for (const Record& row : sqlca.rows("select fds_mkid, fds_mkname from tb_gy_module where fdn_mklevel = 2"_sql))
        names[row["fds_mkid"].text()] = row["fds_mkname"].text();
    for (QAction* item : modules_) {
        const QString module = item->data().toString();
        if (!item->menu())
            item->setText(names.value(module));
        item->setVisible(has_right(module));
    }
    follow_front_page(panel_in_front_);
}

void m_frame::follow_front_page(bool panel_in_front) {
    panel_in_front_ = panel_in_front;
    for (QAction* item : modules_)
        if (item->data().toString() == "0101" && !item->menu())
            item->setText(item->text().section('\t', 0, 0) + (panel_in_front ? "\tCtrl+A" : ""));
}

void m_frame::wf_setframebar(bool any_sheet) {
    window_menu_->setVisible(any_sheet);
    follow_sheets(any_sheet);
}

// They stay in their places, so that the items below them do not move under the pointer.
void m_frame::follow_sheets(bool any_sheet) {
    for (QAction* item : closing_)
        item->setEnabled(any_sheet);
}

void m_frame::show_sheet_menu(QMenu* menu) {
    if (sheet_menu_)
        removeAction(sheet_menu_);
    // Behind the modules' menus, so that those keep their places.
    sheet_menu_ = menu ? insertMenu(window_menu_, menu) : nullptr;
}

bool m_frame::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->isAmbiguous() &&
        open_next_sharing(static_cast<QShortcutEvent*>(event)->key()))
        return true;
    return QMenuBar::event(event);
}

bool m_frame::open_next_sharing(const QKeySequence& key) {
    QList<QAction*> sharing;
    for (QAction* item : actions())
        if (item->isVisible() && item->isEnabled() && item->menu() && QKeySequence::mnemonic(item->text()) == key)
            sharing << item;
    // A button of the page in front that bears the key is the key's first.
    const auto buttons = frame_->findChildren<QAbstractButton*>();
    if (sharing.size() < 2 || std::ranges::any_of(buttons, [&key](const QAbstractButton* button) {
            return button->isVisible() && button->isEnabled() && button->shortcut() == key;
        }))
        return false;
    const qsizetype open = sharing.indexOf(activeAction() ? activeAction() : closed_by_alt_.data());
    QAction* next = sharing.at((open + 1) % sharing.size());
    setActiveAction(next);
    // As Qt's bar does for a key that one menu bears: the first entry that can be chosen is marked, so that Enter takes
    // it and ↓ goes on from it.
    const bool disabled_may_be_marked = style()->styleHint(QStyle::SH_Menu_AllowActiveAndDisabled, nullptr, this);
    for (QAction* entry : next->menu()->actions())
        if (entry->isVisible() && !entry->isSeparator() && (entry->isEnabled() || disabled_may_be_marked)) {
            next->menu()->setActiveAction(entry);
            break;
        }
    return true;
}

// A menu of the bar closes as Alt goes down in it, before the key that Alt is held for comes; which it was counts until
// Alt is let go, or the program loses the keyboard.
bool m_frame::eventFilter(QObject* watched, QEvent* event) {
    const auto* menu = qobject_cast<QMenu*>(watched);
    // Qt's bar watches its window and the application, not its menus.
    if (!menu || !actions().contains(menu->menuAction()))
        return QMenuBar::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
        closed_by_alt_ = menu->menuAction();
        if (!alt_let_go_)
            alt_let_go_ = new AltLetGo(this, [this] { closed_by_alt_ = nullptr; });
        qApp->installEventFilter(alt_let_go_);
    }
    return false;
}

// Qt paints the whole bar again whenever an item comes, goes or changes, though only that item and those that move
// look otherwise; each sheet brings its menu, and the dozen items before it came to 1.5 M instructions of the 27.2 M
// that 项目资料 takes to open. So what is painted again is where items were or now are, and the item itself.
void m_frame::actionEvent(QActionEvent* event) {
    if (QMenu* menu = event->type() == QEvent::ActionAdded ? event->action()->menu() : nullptr)
        menu->installEventFilter(this);
    const auto* more = findChild<QToolButton*>("qt_menubar_ext_button", Qt::FindDirectChildrenOnly);
    const auto overflowing = [more] { return more && more->isVisible(); };
    if (!isVisible() || painted_.empty() || overflowing()) {
        QMenuBar::actionEvent(event);
        return;
    }
    setAttribute(Qt::WA_UpdatesDisabled);
    QMenuBar::actionEvent(event);
    setAttribute(Qt::WA_UpdatesDisabled, false);
    if (overflowing()) {
        update();
        return;
    }
    QRegion changed;
    QList<QAction*> items = actions();
    for (const auto& [item, place] : painted_) {
        const QRect now = item && items.contains(item) ? actionGeometry(item) : QRect();
        if (now != place || item == event->action())
            changed += place.united(now);
        items.removeOne(item);
    }
    for (QAction* item : items)
        changed += actionGeometry(item);
    update(changed);
}

void m_frame::paintEvent(QPaintEvent* event) {
    QMenuBar::paintEvent(event);
    painted_.clear();
    for (QAction* item : actions())
        painted_.emplace_back(item, actionGeometry(item));
}
