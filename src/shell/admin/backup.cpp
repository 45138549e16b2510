#include "framework/sheet.h"
#include "platform/runtime/halt.h"
#include "platform/runtime/progress.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

namespace {

const QString database_files = "DataBase Files (*.DB *.db)";
const QString on_a_server = "数据库在服务器上，请用服务器自带的 pg_dump 和 pg_restore 备份和恢复，详见帮助。";

// What backup and restore share. Both serve the standalone database only.
class DatabaseFileDialog : public wroot_response {
protected:
    DatabaseFileDialog(WindowTraits traits, const QString& explanation, QLabel* caution)
        : wroot_response((traits.size = {480, 200}, traits)) {
        auto* text = new QLabel(explanation);
        text->setWordWrap(true);
        // On a server the window can do nothing, and says so before it is asked.
        if (!sqlca.is_standalone())
            caution->setText(on_a_server);
        caution->setWordWrap(true);
        caution->setStyleSheet("color: navy");
        QWidget* start = button("cb_ok", "确定(&O)", [this] { ue_action_ok(); });
        lay_out(Column{text, caution, stretch,
                       Row{button("cb_1", "帮助(&H)", [this] { ue_help(); }), stretch, start,
                           button("cb_exit", "退出(&E)", [this] { close(); })}});
        start->setFocus();
    }

    static void require_standalone() { require(sqlca.is_standalone(), on_a_server); }

    // However the path is spelt.
    static bool is_live_database(const QString& file) { return QFileInfo(file) == QFileInfo(sqlca.address().file); }

    static void attempt(const QString& doing, const QString& failure, const std::function<void(Progress&)>& work) {
        try {
            Progress busy(doing);
            work(busy);
        } catch (const DatabaseError& error) {
            throw refusal_for(error, failure);
        }
    }
};

// Copies the database to a file that the operator names.
class w_backup final : public DatabaseFileDialog {
public:
    w_backup()
        : DatabaseFileDialog({.title = "数据备份", .module = "0704", .picture = "01_04_1.gif"},
                             "将系统数据备份到硬盘或软盘上。由于操作错误或"
                             "机器硬件故障等原因，数据可能被破坏，所以建议定期"
                             "进行备份。",
                             named("st_1", new QLabel)) {}

private:
    void ue_action_ok() override {
        require_standalone();
        const QString file = choose_file_to_save("选择保存路径", database_files);
        if (file.isEmpty())
            return;
        require(!is_live_database(file), "备份文件名称与路径不能与当前使用的相同！");
        attempt("正在备份…", "备份失败!", [&](Progress&) { sqlca.backup_to(file); });
        inform("备份成功!", "备份文件：" + QDir::toNativeSeparators(file));
    }
};

// Puts a backup in the database's place, and ends the program.
class w_restore final : public DatabaseFileDialog {
public:
    w_restore()
        : DatabaseFileDialog({.title = "数据恢复", .module = "0705", .picture = "01_05_1.gif"},
                             "将备份在硬盘或网络上的数据恢复到系统中。在执行"
                             "了恢复操作以后，最近一次备份以后的操作都将会无效。"
                             "所以建议在恢复操作以前先做一次数据备份。",
                             named("st_mess", new QLabel("请在恢复前关闭其他工作站！"))) {}

private:
    void ue_action_ok() override {
        require_standalone();
        const QString file = choose_file_to_open("恢复文件选择", database_files);
        if (file.isEmpty())
            return;
        require(!is_live_database(file), "恢复文件名称与路径不能与当前使用的源文件相同！");
        // Each step is shown as it begins, over every window painted afresh: no event is taken meanwhile, and the
        // file dialog that has just closed still stands on the screen until then.
        attempt("正在恢复…", "恢复失败!", [&](Progress& busy) {
            sqlca.restore_from(file, [&](const Database::Restoring& restoring) {
                if (restoring.done == 0)
                    busy.start(restoring.of);
                busy.reach(restoring.done, restoring.doing + "  %p%");
                paint_windows_now();
            });
        });
        message("恢复成功,请从新登录系统!");
        halt();
    }
};

REGISTER_WINDOW(w_backup);
REGISTER_WINDOW(w_restore);

} // namespace
