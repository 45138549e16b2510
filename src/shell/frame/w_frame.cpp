#include "controls/buttons/painted_button.h"
#include "framework/sheet.h"
#include "framework/work_menu.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/help.h"
#include "platform/runtime/layout_widgets.h"
#include "platform/runtime/look.h"
#include "platform/runtime/pictures.h"
#include "platform/runtime/sheet_pages.h"
#include "shell/frame/frame_menu.h"
#include "shell/frame/modules.h"
#include "shell/frame/toolbars.h"
#include "shell/frame/workstation_panel.h"
#include "shell/login/session.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

// The main window: the menus, and a tab for the workstation panel and for each open sheet.
class w_frame final : public Window {
public:
    w_frame() : Window({.title = sappname, .frame = true, .size = {1382, 816}}) {
        setWindowState(Qt::WindowMaximized);
        body->setMenuBar(menu);
        body->setCentralWidget(sheets);
        body->setContextMenuPolicy(Qt::NoContextMenu);
        body->statusBar()->setSizeGripEnabled(false);
        body->statusBar()->addPermanentWidget(who);
        Column{body}.fill(this);
        frame_bar->addActions(menu->pictured_items());
        menu->installEventFilter(this);
        sheet_bar->installEventFilter(this);
        set_up_tabs();

        handle("ue_power", [this] { take_operator(); });
        // A sheet or a dialog may have changed what the panel shows.
        handle("ue_refresh_panel", [this] {
            if (!front_sheet() && !gs_czybm.isEmpty())
                show_operator();
        });
        handle("ue_closesheet", [this] { wf_closesheet(); });
        handle("ue_closeall", [this] { wf_closeall(); });
        handle("ue_setframebar", [this] { menu->wf_setframebar(wf_getsheetcount() > 0); });
        handle("ue_barset", [this] { open_window("w_setbar", Toolbars{frame_bar, sheet_menu ? sheet_bar : nullptr}); });
        // Only a flag of 0 keeps the reminder away; one never set shows it.
        handle("ue_qkcs", [] {
            const auto own = sqlca.row("select fdb_ckts from tb_gy_czyb where fds_czybm = ?"_sql(gs_czybm));
            if (own && ((*own)["fdb_ckts"].is_null() || (*own)["fdb_ckts"].flag()))
                open_window("w_qkcs");
        });
        // A page's buttons may take the menus' letters (查找 F, 筛选 S) from Alt; F10 opens the first menu all the
        // same.
        when(new QShortcut(Qt::Key_F10, this), &QShortcut::activated, [this] {
            for (QAction* entry : menu->actions())
                if (entry->isVisible() && entry->isEnabled() && entry->menu())
                    return menu->setActiveAction(entry);
        });
        // The page's exit button, where it has one that can be clicked, says what leaving it does.
        when(new QShortcut(Qt::CTRL | Qt::Key_F4, this), &QShortcut::activated, [this] {
            auto* sheet = dynamic_cast<wroot_sheet*>(front_sheet());
            u_toolbutton* exit =
                sheet && sheet->toolbar() ? sheet->toolbar()->button_for_key(Qt::CTRL | Qt::Key_F4) : nullptr;
            if (!exit || !exit->isEnabled() || !exit->isVisibleTo(sheet)) {
                post("ue_closesheet");
                return;
            }
            sheet->toolbar()->click_by_key(*exit);
        });
    }

    ~w_frame() override {
        disconnect(sheets, &QMdiArea::subWindowActivated, nullptr, nullptr);
        if (const Window* frame = find_window("w_frame"); !frame || frame == this) {
            set_sheet_host({});
            on_status({});
        }
    }

private:
    void open() override {
        const auto is_set_up = [] { return !site_parameter("fds_ywdbm").is_null(); };
        if (!is_set_up()) {
            open_window("w_xtcsb");
            if (!is_set_up())
                return halt();
        }
        set_sheet_host([this](Window* sheet) { take_in(sheet); });
        on_status([this](const QString& text) { body->statusBar()->showMessage(text, 10'000); });
        post("ue_qkcs");
    }

    bool closequery() override {
        if (!gs_czybm.isEmpty() && !confirm("结束 " + sappname + "?", Answer::no, sappname))
            return false;
        if (!close_sheets())
            return false;
        end_session();
        ::post(qApp, halt);
        return true;
    }

    void ue_help() override {
        if (Window* sheet = front_sheet())
            sheet->trigger("ue_help");
        else
            show_help();
    }

    // These keys count only when nothing that takes text has wanted them.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->keyCombination() == (Qt::SHIFT | Qt::Key_P))
            post([this] { print_screen(this); });
        else if (event->keyCombination() == (Qt::CTRL | Qt::Key_A) && !front_sheet())
            post([] { open_module("0101"); });
        else
            Window::keyPressEvent(event);
    }

    // As the frame gets the keyboard back, from a dialog or another program, Qt puts the cursor on the control that had
    // it; where that has gone or is hidden meanwhile, on the first control of the frame that takes it, which lies on
    // 首页, and 首页 would come to the front. So the page in front gets it first.
    bool event(QEvent* event) override {
        if (event->type() == QEvent::WindowActivate)
            keep_cursor_in_front_page();
        return Window::event(event);
    }

    void keep_cursor_in_front_page() {
        if (const QMdiSubWindow* page = sheets->currentSubWindow()) {
            give_cursor_to(page->widget());
            if (!holds_cursor(page->widget()))
                page->widget()->setFocus(Qt::ActiveWindowFocusReason);
        }
    }

    // An access key that a menu shares with a button of the front sheet is the button's. Of buttons that share one, the
    // key presses the one of the part the cursor is in; where none is, they take the cursor in turn from it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == sheet_bar && event->type() == QEvent::Show)
            fill_sheet_bar();
        // Another page's tab turns to it only once what was typed in the page in front has been taken unasked.
        if (watched == tabs &&
            (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
            return !typing_taken_unasked(*sheets);
        if (event->type() != QEvent::Shortcut || !front_sheet())
            return false;
        const SharedKeyChoice choice =
            shared_key_choice(static_cast<QShortcutEvent*>(event)->key(), focusWidget(), front_sheet());
        QAbstractButton* button = choice.button;
        if (!button)
            return false;
        // The field that gives up the keyboard takes what was typed in it; what that asks stops the key.
        const int boxes = boxes_shown();
        if (auto* ours = dynamic_cast<u_newstyle_button*>(button))
            ours->take_keyboard_for_key();
        else
            button->setFocus(Qt::ShortcutFocusReason);
        if (choice.pressed && boxes == boxes_shown())
            ::post(button, [button] { button->click(); });
        return true;
    }

    QToolBar* hidden_toolbar(const QString& name) {
        QToolBar* bar = named(name, body->addToolBar(name));
        bar->setMovable(false);
        bar->hide();
        return bar;
    }

    void set_up_tabs() {
        // Not "我的工作台": that is the title of the window that sets the panel up, which opens beside it.
        sheets->add_home(panel, "首页", icon("cy2.ico"));
        when(sheets, &QMdiArea::subWindowActivated, [this] { follow_front_page(); });
        tabs = sheets->findChild<QTabBar*>();
        tabs->installEventFilter(this);
    }

    void take_in(Window* sheet) {
        if (auto* with_menu = dynamic_cast<wroot_sheet*>(sheet); with_menu && sheet->traits().menu)
            new m_work(with_menu);
        for (auto* button : sheet->findChildren<QAbstractButton*>())
            button->installEventFilter(this);
        const QString module = sheet->traits().module;
        sheets->add_page(sheet, sheet->traits().title, icon(module.left(2) + '_' + module.mid(2, 2) + ".jpg"));
        follow_front_page();
        // Qt gives a new page's cursor to its first control that takes one at all, often a toolbar button, which Tab
        // passes by and typing never reaches.
        if (QWidget* cursor = focusWidget();
            cursor && sheet->isAncestorOf(cursor) && !(cursor->focusPolicy() & Qt::TabFocus))
            cursor->clearFocus();
        give_cursor_to(sheet);
    }

    // Qt offers it only to the first control, which may be off; it would then stay on a covered page, and bring that
    // one to the front again when a dialog closes. It goes where the platform starts the keyboard in a part.
    void give_cursor_to(QWidget* sheet) {
        if (QWidget* stop = holds_cursor(sheet) ? nullptr : layout_widgets::first_stop(*sheet))
            stop->setFocus();
    }

    // The control that has the frame's cursor is on the page, and shows.
    bool holds_cursor(const QWidget* page) const {
        const QWidget* cursor = focusWidget();
        return cursor && cursor->isVisible() && page->isAncestorOf(cursor);
    }

    // Null while the panel is in front.
    Window* front_sheet() const {
        const QMdiSubWindow* page = sheets->currentSubWindow();
        return page ? dynamic_cast<Window*>(page->widget()) : nullptr;
    }

    void follow_front_page() {
        const Window* sheet = front_sheet();
        setWindowTitle(sheet ? sheet->windowTitle() : sappname);
        show_menu_of(sheet);
        menu->follow_sheets(wf_getsheetcount() > 0);
        menu->follow_front_page(!sheet);
        if (std::exchange(sheet_in_front, sheet) && !sheet)
            post("ue_refresh_panel");
    }

    void show_menu_of(const Window* sheet) {
        auto* own =
            sheet ? dynamic_cast<m_work*>(sheet->findChild<QMenu*>("m_0", Qt::FindDirectChildrenOnly)) : nullptr;
        if (own == sheet_menu)
            return;
        if (sheet_menu)
            sheet_bar_wanted = !sheet_bar->isHidden();
        sheet_menu = own;
        menu->show_sheet_menu(own);
        sheet_bar->clear();
        sheet_bar->setVisible(own && sheet_bar_wanted);
        if (!sheet_bar->isHidden())
            fill_sheet_bar();
    }

    // The sheet's toolbar is mostly hidden, and its buttons would cost more to make than many a sheet's own; so they
    // are made when it shows.
    void fill_sheet_bar() {
        if (sheet_menu && sheet_bar->actions().isEmpty())
            sheet_bar->addActions(sheet_menu->pictured_items());
    }

    void take_operator() {
        menu->wf_power();
        show_operator();
    }

    void show_operator() {
        who->setText(gs_ywdmc + "　　操作员：" + gs_czyxm + "　");
        panel->wf_mk();
    }

    // The panel is none.
    qsizetype wf_getsheetcount() const { return sheets->subWindowList().size() - 1; }

    void wf_closesheet() {
        if (Window* sheet = front_sheet())
            sheet->parentWidget()->close();
    }

    // One that refuses stays, and the others go.
    void wf_closeall() {
        const QList<QMdiSubWindow*> pages = sheets->subWindowList();
        for (const auto& page : QList<QPointer<QMdiSubWindow>>(pages.begin(), pages.end()))
            if (page && page->widget() != panel)
                page->close();
    }

    QMainWindow* body = new QMainWindow;
    m_frame* menu =
        new m_frame(this, [this](Arrangement how) { arrange_sheets(*sheets->subWindowList().first(), how); });
    SheetPages* sheets = named("mdi_1", new SheetPages);
    QTabBar* tabs = nullptr;
    WorkstationPanel* panel = named("workstation", new WorkstationPanel);
    QLabel* who = new QLabel;
    QToolBar* frame_bar = hidden_toolbar("frame_bar");
    QToolBar* sheet_bar = hidden_toolbar("sheet_bar");
    // Only compared: its sheet may be gone.
    const m_work* sheet_menu = nullptr;
    bool sheet_bar_wanted = false;
    bool sheet_in_front = false;
};

REGISTER_WINDOW(w_frame);
