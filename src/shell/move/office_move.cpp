#include "shell/move/office_move.h"

#include "database/invariants.h"
#include "functions/configuration.h"
#include "platform/db/connection.h"
#include "platform/runtime/workpath.h"
#include "shell/startup/directory_claim.h"

#include <QDir>
#include <QScopeGuard>

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The standalone database that the directory's cyhopl.ini names.
QString standalone_file(const QString& directory) {
    require(QFile::exists(sinifile()), "工作目录 " + native(directory) + " 中没有配置文件 cyhopl.ini。");
    const DatabaseAddress address = configured_database();
    require(!address.file.isEmpty(), "工作目录 " + native(directory) + " 的数据库已经在服务器上。");
    require(QFile::exists(address.file),
            "工作目录 " + native(directory) + " 中没有数据库文件 " + native(address.file) + "。");
    return address.file;
}

} // namespace

OfficeMoved move_office(const QString& directory, const DatabaseAddress& server,
                        const std::function<void(const Database::Filling&)>& progress) {
    require(!server.name.isEmpty() && server.file.isEmpty(), "请指定数据库服务器上的数据库。");
    gs_workpath = QDir(directory).absolutePath() + '/';
    const QString file = standalone_file(directory);
    DirectoryClaim claim;
    require(claim.claim(), "工作目录 " + native(directory) + " 中的数据库正在使用，请先退出程序。");
    try {
        Database::check_backup(file);
    } catch (const DatabaseError& error) {
        throw Refusal("数据库文件 " + native(file) + " 无法迁移：" + error.text(), error.detail);
    }

    const QScopeGuard close([] { sqlca.close(); });
    try {
        sqlca.open_bare(server);
        require(sqlca.is_empty(), "服务器上的数据库 " + server.name + " 不是空的，只能迁移到空数据库中。");
    } catch (const DatabaseError& error) {
        throw refusal_for(error, "无法连接数据库服务器上的数据库 " + server.name + "。");
    }

    // As the program would at its next start, with the copy that it keeps of the older version.
    try {
        Database office;
        office.open({.file = file});
    } catch (const DatabaseError& error) {
        throw refusal_for(error);
    }

    OfficeMoved moved;
    try {
        const Database::Filled filled = sqlca.fill_from(file, progress, [&] {
            const QStringList broken = broken_invariants();
            if (!broken.isEmpty())
                throw DatabaseError(DatabaseError::Cause::rule, "迁移后的数据不一致：" + broken.first());
            moved.received = sqlca.value("select coalesce(sum(fdn_skje), 0) from tb_cw_skzd"_sql).number();
        });
        moved.tables = filled.tables;
        moved.rows = filled.rows;
    } catch (const db::CommitInDoubt& error) {
        throw refusal_for(error);
    } catch (const DatabaseError& error) {
        throw refusal_for(error, "迁移失败，服务器上的数据库 " + server.name + " 保持为空。");
    }

    const QString kept = work_file("cyhopl-standalone.ini");
    try {
        QFile::remove(kept);
        require(QFile::copy(sinifile(), kept), "无法写入 " + native(kept) + "。");
        configure_database(server);
    } catch (const Refusal& refusal) {
        throw Refusal("已迁移到服务器上的数据库 " + server.name + "，但配置文件没有改好：请在 " + native(sinifile()) +
                          " 中指定该数据库。",
                      refusal.text());
    }
    return moved;
}
