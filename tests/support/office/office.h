#pragma once

#include "database/codes.h"
#include "shell/frame/modules.h"
#include "support/desk/desk.h"
#include "support/engines/engines.h"

class Window;

using testing::ElementsAre;
using testing::IsEmpty;

// While it lives, the next statement, begin or commit fails as it would with the server stopped, and no other.
class ServerStopsOnce {
public:
    ServerStopsOnce();
    ~ServerStopsOnce();
    ServerStopsOnce(const ServerStopsOnce&) = delete;
    ServerStopsOnce& operator=(const ServerStopsOnce&) = delete;

    static inline const QString told = "数据库服务器未启动，或不在 127.0.0.1:5432 上。";
};

// A newly set-up office, in which the super user sits at a desk.
class Office : public DatabaseTest {
protected:
    Office();

    // Adds an operator who holds just these rights, and returns his code.
    QString add_operator(const QString& number, const QString& name, const QStringList& rights = {});
    // These rights with the group of each, as 用户权限 leaves one who may open their modules from the menus: a
    // module's tick stores no right of its group, whose own tick gives all below it, some of which are taken back.
    static QStringList with_groups(QStringList rights);
    // Puts that operator at the desk, as the login would.
    void sit_down(const QString& operator_code);

    // Starts the real program on this office, up to its logo window, working in `folder` or else in directory().
    void start_program(const QString& folder = {});
    // The same on a database with nothing in it, up to the super user's set-up.
    void start_program_afresh();
    // Through the real windows, from the logo or from the frame; then `desk.menu` works. Every operator that the
    // fixture adds has the empty password.
    void log_in(const QString& number = super_user_number, const QString& password = {});
    // After the login, gives the frame's sheets a page of that size, as a screen leaves them: 1000 × 600 on one of
    // 1024 × 768, 819 × 520 on the same screen at a scale of 1.25.
    void give_sheets_a_page(QSize page);

    // Opens each window of the menus that the operator at the desk may open in its turn, hands `look` the window in
    // front, and closes it.
    void on_each_item(const std::function<void(const MenuItem&, Window& front)>& look);

    // The menus of the frame's bar that the operator at the desk sees.
    QStringList menus() const;
    // On 功能权限 of 用户权限: grants or revokes a module, or shows or hides what lies below it.
    void tick_right(const QString& module);
    void unfold_right(const QString& module);

    // A sheet of records left with a record typed and not saved, by its exit button and by its close box alike.
    struct Leaving {
        // Opens it with a new row, which `type` fills with a record of that name, shown in `shown` of dw_1.
        std::function<void()> open;
        std::function<void(const QString& name)> type;
        QString shown;
        // The records of that name stored.
        std::function<int(const QString& name)> stored;
        QString failure;
        QString question = "有数据尚未保存，你需要保存吗？";
    };
    // Yes stores the record and leaves, No drops it and leaves, and a save that fails keeps the sheet open with the
    // record; a row that nothing was typed into goes unasked.
    void expect_leaving_asks(const Leaving& leaving);

    // Clicks `button`, which saves. Where `doubted` the commit goes unanswered, which he is told, and the click is made
    // again, which finds it kept. Expects what the last click was told: nothing, or that the save was kept.
    void save_found_kept(const QString& button, bool doubted);

private:
    // It outlives the desk, which may still be waiting in its start-up.
    std::shared_ptr<class n_pfc_appsrv> program_;

protected:
    Desk desk;
};
