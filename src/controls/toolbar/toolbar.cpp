#include "controls/toolbar/toolbar.h"

#include <QBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QShortcut>

#include "platform/runtime/flow_layout.h"
#include "platform/runtime/keys.h"
#include "platform/runtime/layout_widgets.h"
#include "platform/runtime/look.h"
#include "platform/runtime/window.h"

namespace {

struct StandardTool {
    const char *key, *caption, *picture, *event, *right;
    bool needs_right = false;
    bool posted = false;
};

constexpr StandardTool standard_tools[] = {
    {"NEW", "新增", "add.ico", "ue_action_new", "01", true},
    {"EDIT", "修改", "edit.ico", "ue_action_openedit", "02", true},
    {"DEL", "删除", "del.ico", "ue_action_del", "03", true},
    {"SAVE", "保存", "save.ico", "ue_action_save", "04"},
    {"SEE", "筛选", "Find.ico", "ue_action_query", "05"},
    {"REPORT", "报表", "report.ico", "ue_action_report", "06"},
    {"IMPORT", "导入", "import.ICO", "ue_action_import", "07", true},
    {"EXPORT", "导出", "export.ICO", "ue_action_export", "08", true},
    {"PRINT", "打印", "print.ico", "ue_action_print", "09"},
    {"OK", "生效", "OK.ico", "ue_action_ok", "10"},
    {"UNDO", "撤销", "undo.ico", "ue_action_undo", ""},
    {"EXIT", "退出", "exit.ico", "ue_action_closeedit", "", false, true},
    {"CALC", "计算器", "calc.ico", "ue_action_calc", "", false, true},
    {"HELP", "帮助", "help.ico", "ue_help", "", false, true},
};

constexpr int button_gap = 7;

} // namespace

Tool::Tool(const QString& any_case_key, const QString& own_caption, const QString& own_picture)
    : key(any_case_key.toUpper()) {
    for (const StandardTool& standard : standard_tools) {
        if (key != standard.key)
            continue;
        caption = standard.caption;
        picture = standard.picture;
        event = standard.event;
        right = standard.right;
        needs_right = standard.needs_right;
        posted = standard.posted;
    }
    if (!own_caption.isEmpty())
        caption = own_caption;
    if (!own_picture.isEmpty())
        picture = own_picture;
}

Tool Tool::restricted(const QString& own_right) const {
    Tool tool = *this;
    tool.needs_right = true;
    if (!own_right.isEmpty())
        tool.right = own_right;
    return tool;
}

Tool Tool::unrestricted() const {
    Tool tool = *this;
    tool.needs_right = false;
    return tool;
}

Tool Tool::disabled() const {
    Tool tool = *this;
    tool.enabled = false;
    return tool;
}

Tool Tool::raises(const QString& own_event) const {
    Tool tool = *this;
    tool.event = own_event;
    return tool;
}

Tool Tool::runs(std::function<void()> own_action) const {
    Tool tool = raises({});
    tool.action = std::move(own_action);
    return tool;
}

u_toolbutton::u_toolbutton(Tool tool)
    : uo_c_basebutton(tool.caption, tool.picture, tool.action), tool_(std::move(tool)),
      // One made of a menu item leaves the key to the item.
      key_(tool_.key.isEmpty() ? QKeySequence() : command_key(tool_.caption)) {
    if (!on_click)
        on_click = [this] { raise_event(); };
    // The right to save is the save's first question to the database.
    if (tool_.event == "ue_action_save")
        saves = "保存失败！";
    setObjectName(tool_.key);
    if (!key_.isEmpty())
        setProperty(borne_key, key_);
    setToolTip(key_.isEmpty() ? tool_.caption
                              : QString("%1 (%2)").arg(tool_.caption, key_.toString(QKeySequence::NativeText)));
    setEnabled(tool_.enabled);
    // A click ends the edit in progress, but Tab and Enter pass the toolbar by.
    setFocusPolicy(Qt::ClickFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString u_toolbutton::right_code() const {
    if (!mk_id.isEmpty() || !tool_.needs_right)
        return mk_id;
    if (tool_.right.size() > 2)
        return tool_.right;
    const Window* window = Window::of(parentWidget());
    return window && !window->is_mkid.isEmpty() ? window->is_mkid + tool_.right : QString();
}

QSize u_toolbutton::sizeHint() const {
    return content_size().expandedTo({0, fontMetrics().height()}) + QSize(18, 7);
}

void u_toolbutton::raise_event() {
    Window* window = Window::of(this);
    if (!window || tool_.event.isEmpty())
        return;
    if (tool_.posted)
        window->post(tool_.event);
    else
        window->trigger(tool_.event);
}

u_toolbar::u_toolbar(QWidget* parent, std::initializer_list<Tool> tools)
    : QFrame(parent), row_(new layout_widgets::FlowLayout) {
    // Where the window is too narrow for all of its buttons, they go on onto another line.
    setLayout(row_);
    setObjectName("uo_1");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    row_->setContentsMargins(6, 4, 6, 5);
    row_->set_space(button_gap);
    row_->add_stretch(0);
    for (const Tool& tool : tools)
        add(tool);
}

u_toolbutton* u_toolbar::add(const Tool& tool, std::optional<int> position) {
    auto* added = new u_toolbutton(tool);
    added->ii_position = position.value_or(buttons_.empty() ? 10 : buttons_.back()->ii_position + 10);
    const auto place = std::ranges::upper_bound(buttons_, added->ii_position, {}, &u_toolbutton::ii_position);
    row_->insert(int(place - buttons_.begin()), added);
    buttons_.insert(place, added);
    adopt(added);
    bear_key(added);
    return added;
}

void u_toolbar::bear_key(u_toolbutton* button) {
    if (button->key().isEmpty())
        return;
    // A page of the frame is closed by the frame's Ctrl+F4, which clicks its exit button; a second binding of the key
    // would leave both of them deaf to it.
    const Window* window = Window::of(this);
    if (button->key() == QKeySequence(Qt::CTRL | Qt::Key_F4) && window && !window->traits().modal &&
        !window->traits().frame)
        return;
    // Shown and enabled, or the key goes on to the field.
    leave_command_keys_to_their_commands();
    auto* shortcut = new QShortcut(button->key(), button);
    // A key held down must not delete one record after another.
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, button, [this, button] { click_by_key(*button); });
}

void u_toolbar::click_by_key(u_toolbutton& button) const {
    if (!before_key || before_key(button))
        button.click();
}

void u_toolbar::add_widget(QWidget* widget) {
    row_->add(widget, nullptr, 0);
}

void u_toolbar::add_heading(QWidget* heading) {
    row_->add_at_end_of_first_line(heading);
}

u_toolbutton* u_toolbar::button(const QString& key) const {
    const auto found = std::ranges::find(buttons_, key.toUpper(), [](auto* each) { return each->tool().key; });
    return found == buttons_.end() ? nullptr : *found;
}

u_toolbutton* u_toolbar::button_for_event(const QString& event) const {
    const auto found = std::ranges::find_if(buttons_, [&](const u_toolbutton* each) {
        return each->tool().event.compare(event, Qt::CaseInsensitive) == 0;
    });
    return found == buttons_.end() ? nullptr : *found;
}

u_toolbutton* u_toolbar::button_for_key(const QKeySequence& key) const {
    const auto found = std::ranges::find(buttons_, key, &u_toolbutton::key);
    return key.isEmpty() || found == buttons_.end() ? nullptr : *found;
}

void u_toolbar::of_toolsetenabled(const QString& key, bool enabled) {
    if (u_toolbutton* found = button(key))
        found->setEnabled(enabled);
}

void u_toolbar::of_toolsetvisible(const QString& key, bool visible) {
    if (u_toolbutton* found = button(key))
        found->setVisible(visible);
    update();
}

void u_toolbar::of_toolsetchecked(const QString& key, bool checked) {
    if (u_toolbutton* found = button(key))
        found->ib_checked = checked;
}

void u_toolbar::of_toolsetspacebefore(const QString& key, int space) {
    if (u_toolbutton* found = button(key))
        found->ii_spacebefore = space;
    update();
}

bool u_toolbar::of_toolgetenabled(const QString& key) const {
    const u_toolbutton* found = button(key);
    return found && found->isEnabledTo(this);
}

bool u_toolbar::of_toolgetvisible(const QString& key) const {
    const u_toolbutton* found = button(key);
    return found && found->isVisibleTo(this);
}

bool u_toolbar::of_toolgetchecked(const QString& key) const {
    const u_toolbutton* found = button(key);
    return found && found->ib_checked;
}

int u_toolbar::of_toolgetspacebefore(const QString& key) const {
    const u_toolbutton* found = button(key);
    return found ? found->ii_spacebefore : 0;
}

void u_toolbar::of_readfrommenu(const QWidget* menu) {
    if (menu && buttons_.empty())
        add_menu_items(menu);
    setHidden(!menu || buttons_.empty());
}

void u_toolbar::add_menu_items(const QWidget* menu) {
    bool after_separator = false;
    for (QAction* item : menu->actions()) {
        if (!item->icon().isNull()) {
            u_toolbutton* added = add(Tool("", item->iconText()).runs([item = QPointer(item)] {
                if (item)
                    item->trigger();
            }));
            added->imenu = item;
            added->ii_spacebefore = std::exchange(after_separator, false);
            const auto follow_item = [this, added, item] {
                added->setIcon(item->icon());
                added->setEnabled(item->isEnabled());
                added->setVisible(item->isVisible());
                added->ib_checked = item->isChecked();
                update();
            };
            follow_item();
            connect(item, &QAction::changed, added, follow_item);
        }
        after_separator |= item->isSeparator();
        if (const QMenu* submenu = item->menu())
            add_menu_items(submenu);
    }
}

void u_toolbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(0, height() - 1, width(), 1, look::line);
    bool first = true;
    for (const u_toolbutton* each : buttons_)
        // None before the first of a line.
        if (each->isVisible() && !std::exchange(first, false) && each->ii_spacebefore > 0 &&
            each->x() > contentsRect().left() + row_->contentsMargins().left())
            painter.fillRect(each->x() - button_gap / 2 - 1, each->y() + 5, 1, each->height() - 10, look::heading);
}
