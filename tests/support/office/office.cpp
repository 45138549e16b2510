#include "support/office/office.h"

#include "functions/configuration.h"
#include "functions/globals.h"
#include "platform/db/watch.h"
#include "platform/runtime/window.h"
#include "platform/runtime/workpath.h"
#include "samples/records.h"
#include "shell/startup/application.h"
#include "system/staff/password.h"

#include <QElapsedTimer>
#include <QMdiArea>
#include <QMenuBar>
#include <QThread>

Office::Office() {
    gs_workpath = directory();
    cheap_password_hashes = true;
    sample::set_up_site();
    sit_down(super_user_code);
}

QString Office::add_operator(const QString& number, const QString& name, const QStringList& rights) {
    return sample::add_operator(number, name, rights);
}

QStringList Office::with_groups(QStringList rights) {
    for (const QString& right : QStringList(rights))
        if (!rights.contains(right.left(2)))
            rights << right.left(2);
    return rights;
}

void Office::sit_down(const QString& operator_code) {
    sample::sit_down(operator_code);
}

void Office::start_program(const QString& folder) {
    gs_czybm = gs_czybh = gs_czyxm = "";
    program_ = std::make_shared<n_pfc_appsrv>();
    desk.run([this, folder] { program_->pfc_open(folder.isEmpty() ? directory() : folder); });
}

void Office::start_program_afresh() {
    sqlca.close();
    if (engine() == Engine::postgresql)
        configure_database(empty_database());
    start_program();
}

void Office::log_in(const QString& number, const QString& password) {
    if (!program_)
        start_program();
    if (desk.window_class() == "w_logo")
        desk.click("登录");
    else if (desk.window_class() != "w_login")
        desk.menu({"系统", "重新登录"});
    desk.fill("sle_1", number);
    desk.fill("sle_pwd", password);
    desk.press(Qt::Key_Return);
}

void Office::give_sheets_a_page(QSize page) {
    Window* frame = find_window("w_frame");
    ASSERT_TRUE(frame);
    const QWidget* room = frame->findChild<QMdiArea*>()->viewport();
    // As the frame stands, under a window manager that gives it what the screen leaves: it is left so, where a window
    // manager would hand the size of a frame made smaller and larger back to it later.
    if (room->size() == page)
        return;
    frame->showNormal();
    // The window manager answers a frame made normal with the size that it had before, some time later: the frame is
    // resized again until its room has been the page twice in a row, a tenth of a second apart, for 5 s at most.
    QElapsedTimer waited;
    waited.start();
    for (int held = 0; held < 2 && waited.elapsed() < 5000;) {
        desk.run([&] {
            if (room->size() != page)
                frame->resize(frame->size() + page - room->size());
        });
        QThread::msleep(100);
        desk.run([] {});
        held = room->size() == page ? held + 1 : 0;
    }
    ASSERT_EQ(room->size(), page);
}

void Office::on_each_item(const std::function<void(const MenuItem&, Window& front)>& look) {
    const Window* frame = desk.window();
    for (const ModuleMenu& menu : module_menus()) {
        for (const MenuItem& item : menu.items) {
            if (!has_window_class(item.window) || !may_open(item.module))
                continue;
            desk.run([&] { open_item(item); });
            EXPECT_EQ(desk.read_box(), "") << item.window.toStdString();
            look(item, *desk.window());
            if (desk.window() != frame)
                desk.close();
        }
    }
}

QStringList Office::menus() const {
    QStringList texts;
    for (const QAction* menu : find_window("w_frame")->findChild<QMenuBar*>()->actions())
        if (menu->isVisible())
            texts << menu->text().section('.', 1);
    return texts;
}

void Office::tick_right(const QString& module) {
    desk.select("dw_1", desk.grid("dw_1").find("fds_mkid", module).number(), "fdb_power");
}

void Office::unfold_right(const QString& module) {
    desk.double_click("dw_1", desk.grid("dw_1").find("fds_mkid", module).number(), "fds_qx");
}

void Office::expect_leaving_asks(const Leaving& leaving) {
    const struct {
        bool types;
        std::optional<Answer> answer;
        bool fails;
        int stored;
    } cases[] = {{true, Answer::yes, false, 1}, {true, Answer::no, false, 0}, {true, Answer::yes, true, 0}, {}};
    for (const bool by_close_box : {false, true})
        for (const auto& one : cases) {
            const QString name = QString("离开%1%2").arg(by_close_box).arg(&one - cases);
            SCOPED_TRACE(name.toStdString());
            const QString opener = desk.window_class();
            leaving.open();
            const QString left = desk.window_class();
            if (one.types)
                leaving.type(name);
            if (one.fails)
                sqlca.fail_statement(2);
            by_close_box ? desk.close() : desk.click("退出");
            if (one.answer)
                desk.answer(leaving.question, *one.answer);
            if (one.fails) {
                desk.see(leaving.failure);
                EXPECT_EQ(desk.window_class(), left);
                EXPECT_EQ(desk.column("dw_1", leaving.shown).last(), name);
                desk.close();
                desk.answer(leaving.question, Answer::no);
            }
            EXPECT_EQ(desk.window_class(), opener);
            EXPECT_EQ(leaving.stored(name), one.stored);
        }
}

ServerStopsOnce::ServerStopsOnce() {
    db::watch.before = [stopped = true]() mutable {
        if (std::exchange(stopped, false))
            throw DatabaseError(DatabaseError::Cause::connection, told);
    };
}

ServerStopsOnce::~ServerStopsOnce() {
    db::watch.before = nullptr;
}

void Office::save_found_kept(const QString& button, bool doubted) {
    if (doubted) {
        sqlca.doubt_next_commit();
        desk.click(button);
        EXPECT_THAT(desk.read_box().toStdString(), testing::StartsWith("无法确定是否已经保存！"));
    }
    desk.click(button);
    EXPECT_EQ(desk.read_box(),
              doubted ? "数据已经保存！\n连接中断时的那次保存已经成功，请先查询核对，不要重复保存。" : QString());
}
