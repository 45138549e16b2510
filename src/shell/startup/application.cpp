#include "shell/startup/application.h"

#include "database/codes.h"
#include "functions/configuration.h"
#include "platform/db/installer.h"
#include "platform/db/schema.h"
#include "platform/runtime/input_place.h"
#include "platform/runtime/look.h"
#include "platform/runtime/messages.h"
#include "platform/runtime/pictures.h"
#include "platform/runtime/progress.h"
#include "platform/runtime/window.h"
#include "platform/runtime/workpath.h"

#include <QPointer>
#include <QStandardPaths>
#include <QThread>

namespace {

// Over `host`, how far the upgrade of an older database has come, or how long the desk has waited for another desk's.
class UpgradeShown {
public:
    explicit UpgradeShown(QWidget* host) : host_(host) {}

    void operator()(const Database::Upgrading& upgrading) {
        show(QString("正在将数据库从版本 %1 升级到版本 %2，请稍候……").arg(upgrading.from).arg(Schema::version),
             upgrading.of);
        shown_->reach(upgrading.done, upgrading.part.isEmpty() ? "%p%" : upgrading.part + "  %p%");
    }

    void operator()(const Database::UpgradeWait& wait) {
        show(wait.text(), int(wait.bound.count()));
        shown_->reach(int(wait.waited.count()), wait.so_far());
    }

    // `text` at once, over what a box that has just closed leaves on the screen, until something else is told.
    void at_once(const QString& text) {
        show(text, 0);
        shown_->reach(0, {});
    }

private:
    // A panel of `text`, in place of one that said something else.
    void show(const QString& text, int steps) {
        if (shown_ && text == text_)
            return;
        shown_.reset();
        text_ = text;
        shown_ = std::make_unique<Progress>(text, steps, host_);
    }

    QPointer<QWidget> host_;
    std::unique_ptr<Progress> shown_;
    QString text_;
};

// A server that may answer later, or a file that another program may let go of, is asked again, for as long as the
// operator wants; the settings are read afresh each time, so that they may be mended meanwhile.
void connect_database(QWidget* host) {
    // His try again, which at a file says nothing of itself while it waits for the file.
    bool again = false;
    for (;;) {
        const DatabaseAddress address = configured_database();
        try {
            UpgradeShown shown(host);
            if (std::exchange(again, false) && !address.file.isEmpty())
                shown.at_once("正在重新打开数据库文件 " + QDir::toNativeSeparators(address.file) + "……");
            return sqlca.open(address, std::ref(shown), std::ref(shown));
        } catch (const db::UpgradeFailed& error) {
            // The settings are right: the database is the trouble.
            throw refusal_for(error);
        } catch (const DatabaseError& error) {
            Refusal refusal = refusal_for(error);
            // The settings are named only where they may be the trouble.
            if (!error.suspects.isEmpty()) {
                static const std::map<QString, QString> keys{{"name", "DatabaseName"},
                                                             {"host", "Host"},
                                                             {"port", "Port"},
                                                             {"user", "User"},
                                                             {"sslmode", "sslmode"}};
                QStringList named;
                for (const QString& part : error.suspects)
                    named << keys.at(part);
                const QString check =
                    "请检查配置文件 " + QDir::toNativeSeparators(sinifile()) + " 中的 " + named.join("、") + "。";
                refusal =
                    Refusal(error.text() + (error.may_pass ? "若服务器的地址不对，" + check : check), error.detail);
            }
            if (!error.may_pass)
                throw refusal;
            if (!try_again(refusal, "退出"))
                // He has read why.
                throw Refusal();
            again = true;
        }
    }
}

bool has_super_user() {
    return sqlca.exists("select 1 from tb_gy_czyb where fds_czybm = ?"_sql(super_user_code));
}

// What waits for the start-up under way; empty when none is.
std::optional<std::vector<std::function<void()>>> waiting;

} // namespace

void when_started(std::function<void()> action) {
    if (waiting)
        waiting->push_back(std::move(action));
    else
        action();
}

void n_pfc_appsrv::pfc_open(const QString& directory) {
    gs_workpath = QDir(directory).absolutePath() + '/';
    if (!directory_.claim())
        return message(sappname + "正在运行, 不允许多次启动.", sappname);
    // The logo is drawn before the database is opened and its schema read, which takes longer.
    open_window("w_logo");
    Window* logo = find_window("w_logo");
    if (!logo)
        return;
    waiting.emplace();
    post_after_painting(logo, [this, logo = QPointer<Window>(logo)] { connect_and_check(logo); });
}

void n_pfc_appsrv::connect_and_check(Window* logo) {
    bool ready = false;
    guarded([&] {
        if (!sqlca.is_open())
            connect_database(logo);
        ready = pfc_appinit();
    });
    const std::vector<std::function<void()>> actions = std::move(*waiting);
    waiting.reset();
    if (!ready) {
        failed_ = true;
        if (logo)
            logo->close();
        return;
    }
    for (const auto& action : actions)
        post(qApp, action);
}

bool n_pfc_appsrv::pfc_appinit() {
    if (has_super_user())
        return true;
    open_window("w_admsin");
    return has_super_user();
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName("cyhopl");
    setDesktopFileName("cyhopl");
    apply_look();
    keep_candidates_beside_the_field();
    set_error_handler([](const Failure& failure) { open_window("w_system_error", failure); });
}

int Application::run() {
    const QStringList given = arguments().mid(1);
    if (given.size() > 1 || given.value(0).startsWith('-')) {
        std::fputs("Usage: cyhopl [DIR]   start with DIR as the working directory\n", stderr);
        return 2;
    }
    gs_workpath = given.value(0, QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
    setWindowIcon(icon("bmp\\cy2.ico"));

    n_pfc_appsrv gnv_app;
    guarded([&] { gnv_app.pfc_open(gs_workpath); });
    const int status = open_windows().empty() ? 1 : exec();
    const bool failed = gnv_app.failed();
    sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sqlca.close();
    return failed ? 1 : status;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // A failure inside a transaction belongs to whoever opened it.
    if (QThread::currentThread() != thread() || sqlca.in_transaction())
        return QApplication::notify(receiver, event);
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception&) {
        if (sqlca.in_transaction())
            sqlca.rollback();
        // Reported afterwards: the event may have been a paint, in which no window can open.
        post(this, [stray = std::current_exception()] { std::rethrow_exception(stray); });
        return true;
    }
}
