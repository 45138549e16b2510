// Each window of the menus that saves, with the server stopped as its saving buttons are pressed: every such save is
// told as the save that failed, with the server's words below, and stores nothing. A window added later is pressed
// too, without anyone remembering it.

#include "journeys/own_records.h"
#include "platform/db/schema.h"
#include "platform/db/watch.h"
#include "shell/frame/modules.h"

#include <QAbstractButton>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

namespace {

const QString stopped = "数据库服务器未启动，或不在 127.0.0.1:5432 上。";

// What saves, and what only leaves, narrows what is shown, helps or prints.
const QRegularExpression
    saves("保存|存盘|确定|确认|生效|定价|生成|启用|停用|执行|审核|结算(?!单)|处理|修改密码|作废|退还");
const QRegularExpression leaves("退出|关闭|返回|取消|放弃|帮助|打印|预览|设置|调整|筛选|计算器|登录");
// What changes data without being a save that a record was filled in for, or leaves the record.
const QRegularExpression changes("新增|新建|增加|添加|插入|删除|撤销|退会|退单|退款|离职|初始化|备份|恢复|"
                                 "清除|全清|移走|移动|发送|拷贝|复制|粘贴|更名|转|导入|引入");
const QRegularExpression starts_record("^(新增|增加|修改)$"), finds("^(查找|查询|检索)$");

class SavesWithTheServerStopped : public OwnRecords {
protected:
    SavesWithTheServerStopped() {
        // His rights are read as he presses, as the super user's are not.
        grant_every_module();
        sit_down(limited);
        desk.save_files_where_offered();
        db::watch.before = [this] {
            if (stopped_)
                throw DatabaseError(DatabaseError::Cause::connection, stopped);
        };
        desk.open("w_frame");
        while (desk.window_class() != "w_frame")
            desk.close();
    }
    ~SavesWithTheServerStopped() override { db::watch.before = nullptr; }

    static std::map<QString, QStringList> contents() {
        std::map<QString, QStringList> tables;
        for (const SchemaTable& table : Schema::instance().tables()) {
            QStringList& rows = tables[table.name];
            for (const Record& row : sqlca.rows("select * from {}"_sql(Sql::table(table.name)))) {
                QStringList cells;
                for (const Value& cell : row.values())
                    cells << cell.text();
                rows << cells.join('|');
            }
            rows.sort();
        }
        return tables;
    }

    // The controls of the window itself that can be pressed: not those of a form or a grid, nor of a dialog.
    static std::vector<QPointer<QAbstractButton>> buttons(Window& window) {
        std::vector<QPointer<QAbstractButton>> found;
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
            bool in_a_view = false;
            for (const QWidget* at = button->parentWidget(); at; at = at->parentWidget())
                in_a_view = in_a_view || dynamic_cast<const DataWindow*>(at) != nullptr;
            if (Window::of(button) == &window && button->isVisible() && button->isEnabled() && !in_a_view &&
                !button->isCheckable() && !plain(button->text()).isEmpty())
                found.emplace_back(button);
        }
        return found;
    }

    // Answers what is asked: yes while the server is stopped, so that the save goes on, and no while it runs. A box
    // that says only the server's words is noted.
    void answer_boxes(const QString& where) {
        for (int turn = 0; turn < 20; ++turn) {
            const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            const QString text = box->text();
            ++boxes_;
            // Told under a heading, the server's words are the reason below it; the heading says what failed.
            if (text.startsWith("数据库服务器未启动") ||
                (box->informativeText().startsWith("数据库服务器未启动") && !text.contains("失败")))
                bare_ << where + ": " + text;
            if (box->button(QMessageBox::Yes) && box->button(QMessageBox::No))
                desk.answer(text, stopped_ ? Answer::yes : Answer::no);
            else if (box->button(QMessageBox::Ok) || box->button(QMessageBox::Cancel))
                desk.read_box();
            else
                desk.close_box(text);
        }
    }

    // Closes every window opened since, without saving.
    void close_new(const std::vector<QPointer<Window>>& known) {
        for (int turn = 0; turn < 10; ++turn) {
            answer_boxes("closing");
            Window* opened = nullptr;
            for (Window* open : open_windows())
                if (std::ranges::none_of(known, [open](const QPointer<Window>& had) { return had == open; }))
                    opened = open;
            if (!opened)
                return;
            const QPointer<Window> closing(opened);
            desk.run([closing] {
                if (closing)
                    closing->close_with(null);
            });
        }
    }

    static std::vector<Window*> opened_since(const std::vector<QPointer<Window>>& known) {
        std::vector<Window*> opened;
        for (Window* open : open_windows())
            if (std::ranges::none_of(known, [open](const QPointer<Window>& had) { return had == open; }))
                opened.push_back(open);
        return opened;
    }

    static std::vector<QPointer<Window>> open_now() {
        std::vector<QPointer<Window>> all;
        for (Window* open : open_windows())
            all.emplace_back(open);
        return all;
    }

    // With the server stopped: a box that says only its words, and a table that the step changed, are noted.
    void stopped_for(const QString& where, const std::function<void()>& step) {
        const std::map<QString, QStringList> before = contents();
        stopped_ = true;
        step();
        stopped_ = false;
        for (const auto& [table, rows] : contents())
            if (rows != before.at(table))
                stored_ << where + ": " + table;
    }

    void press(QAbstractButton& button, const QString& where) {
        const QPointer<QAbstractButton> pressed(&button);
        try {
            desk.click(*pressed);
            answer_boxes(where);
        } catch (const std::exception& error) {
            ADD_FAILURE() << where.toStdString() << ": " << error.what();
        }
    }

    // Marks a field of a stored row of each of the window's views that takes edits as changed; whether one was.
    static bool fill_in(Window& window) {
        bool filled = false;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            auto* view = dynamic_cast<DataWindow*>(widget);
            if (!view)
                continue;
            bool nested = false;
            for (const QWidget* at = view->parentWidget(); at; at = at->parentWidget())
                nested = nested || dynamic_cast<const DataWindow*>(at) != nullptr;
            if (nested || Window::of(view) != &window || !view->isVisible() || !view->isEnabled() ||
                view->is_read_only() || view->row_count() == 0 || !view->current() || view->current().is_new())
                continue;
            for (const ColumnDef& column : view->definition().columns)
                if (view->may_edit(column.name)) {
                    view->current().set_changed(column.name, true);
                    filled = true;
                    break;
                }
        }
        return filled;
    }

    // Presses each of the window's saving buttons with the server stopped, on the record that it shows and then on one
    // started; and in a window that its other buttons open, in the same way.
    void press_saves(Window& window, const QString& where, int depth) {
        const QPointer<Window> self(&window);
        const auto save_each = [&](const QString& how) {
            if (self && !window.traits().modal) {
                stopped_for(where + how + " > 保存", [&] {
                    desk.run([self] {
                        if (self)
                            self->trigger("ue_action_save");
                    });
                    answer_boxes(where + how + " > 保存");
                });
            }
            for (const QPointer<QAbstractButton>& button : self ? buttons(window) : decltype(buttons(window))()) {
                if (!self || !button || !button->isVisible() || !button->isEnabled())
                    continue;
                const QString caption = plain(button->text());
                if (!caption.contains(saves) || caption.contains(leaves))
                    continue;
                const auto known = open_now();
                const qsizetype told = bare_.size();
                stopped_for(where + how + " > " + caption, [&] { press(*button, where + how + " > " + caption); });
                close_new(known);
                // A press told only the server's words is made again with the server running. Where it then opens a
                // dialog, the dialog is what saves, and is pressed in turn; where it neither stores nor says anything,
                // it was no save, but a calculation, say.
                if (bare_.size() > told && self && button && button->isVisible() && button->isEnabled()) {
                    const std::map<QString, QStringList> before = contents();
                    const int boxes = boxes_;
                    press(*button, where + how + " > " + caption);
                    const std::vector<Window*> opened = opened_since(known);
                    if (!opened.empty() || (contents() == before && boxes_ == boxes))
                        bare_.resize(told);
                    for (Window* open : opened)
                        if (depth < 2)
                            press_saves(*open, where + how + " > " + caption + " > " + open->traits().title, depth + 1);
                    close_new(known);
                }
            }
        };
        // What it lists, to save on.
        for (const QPointer<QAbstractButton>& button : buttons(window))
            if (self && button && plain(button->text()).contains(finds))
                press(*button, where + " > " + plain(button->text()));
        save_each({});
        if (!self)
            return;
        // A record started, or the one in hand opened for editing, and one more filled in: a stored row whose first
        // field that may be edited is marked as changed, so that the save goes through its checks.
        QPointer<QAbstractButton> entering;
        for (const QPointer<QAbstractButton>& button : buttons(window))
            if (plain(button->text()).contains(starts_record) && (!entering || plain(button->text()) == "修改"))
                entering = button;
        const QString how = entering ? " > " + plain(entering->text()) : " > 改动";
        if (entering) {
            // It may open the entry in a dialog of its own.
            const auto known = open_now();
            press(*entering, where + how);
            for (Window* open : opened_since(known))
                if (depth < 2)
                    press_saves(*open, where + how + " > " + open->traits().title, depth + 1);
            close_new(known);
        }
        save_each(how);
        if (self && fill_in(window))
            save_each(how + " > 改动");
        if (depth > 0 || !self)
            return;
        for (const QPointer<QAbstractButton>& button : buttons(window)) {
            if (!self || !button || !button->isVisible() || !button->isEnabled())
                continue;
            const QString caption = plain(button->text());
            if (caption.contains(saves) || caption.contains(leaves) || caption.contains(changes) ||
                caption.contains(starts_record))
                continue;
            const auto known = open_now();
            press(*button, where + " > " + caption);
            for (Window* open : opened_since(known))
                press_saves(*open, where + " > " + caption + " > " + open->traits().title, depth + 1);
            close_new(known);
        }
    }

    void walk_menu(const QString& caption) {
        const auto found =
            std::ranges::find(module_menus(), caption, [](const ModuleMenu& menu) { return plain(menu.text); });
        ASSERT_NE(found, module_menus().end());
        for (const MenuItem& item : found->items) {
            if (!has_window_class(item.window))
                continue;
            desk.run([&] { open_item(item); });
            answer_boxes(item.window);
            if (desk.window_class() != item.window)
                continue;
            const QPointer<Window> window = desk.window();
            press_saves(*window, caption + " > " + window->traits().title, 0);
            while (desk.window_class() != "w_frame") {
                const QPointer<Window> front = desk.window();
                desk.run([front] {
                    if (front)
                        front->close_with(null);
                });
                answer_boxes("closing");
            }
        }
        EXPECT_EQ(bare_.join('\n'), "") << "told only that the server is stopped";
        EXPECT_EQ(stored_.join('\n'), "") << "stored with the server stopped";
    }

    bool stopped_ = false;
    // How many boxes were answered.
    int boxes_ = 0;
    QStringList bare_, stored_;
};

// The frame's own menu, which opens the windows of the operator himself.
DB_TEST_F(SavesWithTheServerStopped, of_the_frame) {
    QMenuBar* bar = desk.window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    int opened = 0;
    for (QAction* menu : bar->actions()) {
        if (!menu->menu() || menu->text().contains("窗口"))
            continue;
        for (const QPointer<QAction> entry : menu->menu()->actions()) {
            const QString text = entry ? plain(entry->text()) : QString();
            if (!entry || entry->isSeparator() || entry->menu() || text.contains(leaves) || text.contains(changes) ||
                std::ranges::any_of(module_menus(),
                                    [&](const ModuleMenu& module) { return menu->text() == module.text; }))
                continue;
            const auto known = open_now();
            desk.run([entry] {
                if (entry)
                    entry->trigger();
            });
            answer_boxes(text);
            for (Window* open : opened_since(known)) {
                ++opened;
                press_saves(*open, plain(menu->text()) + " > " + text + " > " + open->traits().title, 0);
            }
            close_new(known);
        }
    }
    EXPECT_GT(opened, 0);
    EXPECT_EQ(bare_.join('\n'), "") << "told only that the server is stopped";
    EXPECT_EQ(stored_.join('\n'), "") << "stored with the server stopped";
}
DB_TEST_F(SavesWithTheServerStopped, of_property) {
    walk_menu("资料管理");
}
DB_TEST_F(SavesWithTheServerStopped, of_sales) {
    walk_menu("销售管理");
}
DB_TEST_F(SavesWithTheServerStopped, of_customers) {
    walk_menu("客户管理");
}
DB_TEST_F(SavesWithTheServerStopped, of_finance) {
    walk_menu("财务管理");
}
DB_TEST_F(SavesWithTheServerStopped, of_auxiliary) {
    walk_menu("辅助管理");
}
DB_TEST_F(SavesWithTheServerStopped, of_basic_data) {
    walk_menu("基础数据");
}
DB_TEST_F(SavesWithTheServerStopped, of_system) {
    walk_menu("系统管理");
    // What only the super user may open.
    sit_down(super_user_code);
    walk_menu("系统管理");
}

} // namespace
