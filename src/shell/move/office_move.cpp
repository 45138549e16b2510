#include "shell/move/office_move.h"

#include "database/invariants.h"
#include "functions/configuration.h"
#include "platform/db/connection.h"
#include "platform/files/file.h"
#include "platform/runtime/workpath.h"
#include "shell/startup/directory_claim.h"

#include <QDir>
#include <QScopeGuard>
#include <future>

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The standalone database that the directory's cyhopl.ini names. A directory without one is left as it was.
QString standalone_file(const QString& directory) {
    require(QFile::exists(sinifile()), "工作目录 " + native(directory) + " 中没有配置文件 cyhopl.ini。");
    const bool had_folder = QFileInfo::exists(work_file("db"));
    const DatabaseAddress address = configured_database();
    if (!had_folder)
        QDir().rmdir(work_file("db"));
    require(!address.file.isEmpty(), "工作目录 " + native(directory) + " 的数据库已经在服务器上。");
    require(QFile::exists(address.file),
            "工作目录 " + native(directory) + " 中没有数据库文件 " + native(address.file) + "。");
    return address.file;
}

// libpq's own where the arguments name none, as a desk that names none would use it.
DatabaseAddress with_sslmode(DatabaseAddress server) {
    if (server.sslmode.isEmpty())
        server.sslmode = qEnvironmentVariable("PGSSLMODE", "prefer");
    return server;
}

// What the server's database holds, where it is not this office.
QString held(const DatabaseAddress& server, const std::optional<Database::Filler>& filler) {
    if (!filler)
        return "服务器上的数据库 " + server.name + " 不是空的，只能迁移到空数据库中。";
    return QString(
               "服务器上的数据库 %1 中已有 %2 迁移来的另一份数据（%3 张表，共 %4 行），与本工作目录的数据库文件不同，"
               "只能迁移到空数据库中。")
        .arg(server.name, filler->filled.at.text())
        .arg(filler->filled.tables)
        .arg(filler->filled.rows);
}

// The rows that an earlier move, or another at the same time, took from this very file.
OfficeMoved moved_earlier(const Database::Filler& filler) {
    return {.tables = filler.filled.tables,
            .rows = filler.filled.rows,
            .received = sqlca.value("select coalesce(sum(fdn_skje), 0) from tb_cw_skzd"_sql).number(),
            .at = filler.filled.at,
            .earlier = true};
}

} // namespace

OfficeMoved move_office(const QString& directory, const DatabaseAddress& named,
                        const std::function<void(const Database::Filling&)>& progress,
                        const std::function<void(const Database::Upgrading&)>& upgrading,
                        const std::function<void(const Database::UpgradeWait&)>& waiting) {
    require(!named.name.isEmpty() && named.file.isEmpty(), "请指定数据库服务器上的数据库。");
    require(!names_standalone(named.name),
            "数据库名 " + named.name + " 指的是单机版的数据库文件，请为服务器上的数据库另取一个名字。");
    const DatabaseAddress server = with_sslmode(named);
    gs_workpath = QDir(directory).absolutePath() + '/';
    const QString file = standalone_file(directory);
    DirectoryClaim claim;
    require(claim.claim(), "工作目录 " + native(directory) + " 中的数据库正在使用，请先退出程序。");
    // Desks wait for each other's saves; a file held for longer than that is held by another program.
    const auto unmovable = [&](const DatabaseError& error) {
        if (error.cause == DatabaseError::Cause::conflict)
            return refusal_for(held_by_another_program(file));
        // Most of what the engine's layer says of the file begins by naming it.
        if (error.text().startsWith("数据库文件 " + native(file) + ' '))
            return Refusal("无法迁移：" + error.text(), error.detail);
        return Refusal("数据库文件 " + native(file) + " 无法迁移：" + error.text(), error.detail);
    };
    const QString left_empty = "迁移失败，服务器上的数据库 " + server.name + " 保持为空。";
    // A value far too long for its column is refused by its length, before the check reads it whole.
    try {
        Database::check_lengths_to_fill(file);
    } catch (const DatabaseError& error) {
        throw refusal_for(error, left_empty);
    }
    try {
        Database::check_backup(file, true);
    } catch (const DatabaseError& error) {
        throw unmovable(error);
    }
    // The connections that only read the file leave its journal behind; the last one that may write takes it away.
    const QScopeGuard tidy([&] {
        try {
            Database().open_bare({.file = file});
        } catch (const DatabaseError&) {
        }
    });

    const QScopeGuard close([] { sqlca.close(); });
    // Where the database is taken already: by this file, whose move was cut off once the server had it, or by another.
    const auto taken = [&](const QString& lead) -> std::optional<OfficeMoved> {
        std::optional<Database::Filler> filler;
        try {
            filler = sqlca.filled_from(file);
        } catch (const DatabaseError&) {
            // A file that cannot be read as this version's is no office that was moved.
        }
        if (filler && filler->is_file)
            return moved_earlier(*filler);
        throw Refusal(lead + held(server, filler));
    };
    OfficeMoved moved;
    try {
        sqlca.open_bare(server);
        if (!sqlca.is_empty())
            moved = *taken("");
    } catch (const DatabaseError& error) {
        throw refusal_for(error, "无法连接数据库服务器上的数据库 " + server.name + "。");
    }

    if (!moved.earlier) {
        // What the server's database is decides before the file is brought up to date for it.
        try {
            sqlca.check_fit_to_fill();
        } catch (const DatabaseError& error) {
            throw refusal_for(error, left_empty);
        }
        // As the program would at its next start, with the copy that it keeps of the older version. The directory is
        // claimed, but a desk of another directory may upgrade a file in a shared folder meanwhile, and another
        // program may hold the file: the upgrade waits for either, and says so.
        try {
            Database office;
            office.open({.file = file}, upgrading, waiting);
        } catch (const DatabaseError& error) {
            throw refusal_for(error);
        }
        // The whole check, while the rows are copied; it is done before the commit. It begins with the copy, once the
        // file's values have been found to fit by their lengths: it reads what the indexes hold, however long.
        std::future<void> checked;
        const auto check = [&] {
            if (!checked.valid())
                checked = std::async(std::launch::async, [file] { Database::check_backup(file); });
        };
        try {
            const auto copying = [&](const Database::Filling& filling) {
                check();
                if (progress)
                    progress(filling);
            };
            const Database::Filled filled = sqlca.fill_from(file, copying, [&] {
                check();
                try {
                    checked.get();
                } catch (const DatabaseError& error) {
                    throw unmovable(error);
                }
                const QStringList broken = broken_invariants();
                if (!broken.isEmpty())
                    throw DatabaseError(DatabaseError::Cause::rule, "迁移后的数据不一致：" + broken.first());
                moved.received = sqlca.value("select coalesce(sum(fdn_skje), 0) from tb_cw_skzd"_sql).number();
            });
            moved.tables = filled.tables;
            moved.rows = filled.rows;
            moved.at = filled.at;
        } catch (const db::CommitInDoubt& error) {
            throw Refusal("提交时与数据库服务器的连接中断，无法确定迁移是否完成。请再运行一次同样的命令：已提交的迁移"
                          "由它完成，没有提交的由它重新进行。",
                          error.reason());
        } catch (const DatabaseError& error) {
            // Another move may have filled it meanwhile.
            std::optional<OfficeMoved> by_another;
            try {
                sqlca.open_bare(server);
                if (!sqlca.is_empty())
                    by_another = taken("迁移没有进行：在它等待期间，另一次迁移先占用了服务器上的数据库。");
            } catch (const DatabaseError&) {
            }
            if (!by_another)
                throw refusal_for(error, left_empty);
            moved = *by_another;
        }
    }
    moved.sslmode = server.sslmode;
    try {
        moved.encrypted =
            sqlca.value(Sql::from_source("select ssl from pg_stat_ssl where pid = pg_backend_pid()")).flag();
    } catch (const DatabaseError&) {
    }

    const QString kept = work_file("cyhopl-standalone.ini");
    try {
        // Told with its cause, as a full disk or a read-only folder.
        write_atomically(kept, read_file(sinifile()));
        QFile::setPermissions(kept, QFile::permissions(sinifile()));
        configure_database(server);
    } catch (const Refusal& refusal) {
        throw Refusal("已迁移到服务器上的数据库 " + server.name +
                          "，但配置文件没有改好：请再运行一次同样的命令，或在 " + native(sinifile()) +
                          " 中指定该数据库。",
                      refusal.text());
    }
    return moved;
}
