#include "platform/db/database.h"

#include "platform/db/database_state.h"
#include "platform/db/file_copies.h"
#include "platform/db/installer.h"
#include "platform/db/sqlite.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <filesystem>

// The office's file copied: backed up, kept before an upgrade, checked, and put back from a backup.

using Cause = DatabaseError::Cause;
using db::SqliteConnection;

void Database::backup_to(const QString& file) {
    db::write_copy(state_->standalone(file), file);
}

QString Database::copy_before_upgrade(const QString& file, int version) {
    const QFileInfo live(file);
    return live.dir().filePath(QString("%1-v%2.%3").arg(live.completeBaseName()).arg(version).arg(live.suffix()));
}

namespace {

// Throws DatabaseError, naming the file as `checked` shows it, where a page of it is damaged. The engine's own account
// of the damage goes to the log: it names pages and codes that tell the operator nothing.
void check_pages(SqliteConnection& checked, bool quickly) {
    db::RecordSink verdict;
    checked.run(quickly ? "pragma quick_check(1)"_sql : "pragma integrity_check(1)"_sql, {.sink = &verdict});
    if (const QString found = verdict.first_cell().text(); found != "ok") {
        qWarning("%s: %s", qUtf8Printable(checked.shown()), qUtf8Printable(found));
        throw DatabaseError(Cause::connection, checked.shown() + " 已损坏，无法使用。");
    }
}

} // namespace

void Database::check_backup(const QString& file, bool quickly, const QString& shown) {
    SqliteConnection backup(file, SqliteConnection::Mode::read, shown);
    db::check_installed(backup);
    check_pages(backup, quickly);
}

void Database::restore_from(const QString& file, const std::function<void(const Restoring&)>& progress) {
    SqliteConnection& live = state_->standalone(file);
    Restoring restoring{.of = 4 + db::install_steps()};
    const auto begin = [&](const QString& doing) {
        restoring.doing = doing;
        if (progress)
            progress(restoring);
        ++restoring.done;
    };
    begin("正在检查备份文件…");
    // A backup of an older version gets what this one adds, as it would when the office is next opened. That is done
    // on a copy beside the live file, so that a backup which cannot be brought up to date changes nothing, and the
    // backup's own folder is only read.
    const QString& office = state_->address.file;
    const QString staged = office + ".restoring", made = office + ".restored";
    // It is read with what stands beside it as its log or journal, and so each must be a file that can be read.
    for (const char* suffix : {"", "-wal", "-journal"})
        db::check_readable(file + suffix, *suffix ? file : QString());
    const bool logged_beside = QFile::exists(file + "-wal") || QFile::exists(file + "-journal");
    // What is no backup of this program is refused before anything of it is copied, with that cause: the file as it
    // stands, which a log or journal beside it could still make one. So is a value far too long for its column, found
    // by its length: what a log beside it adds is measured once the copy has read it.
    std::optional<db::Breach> oversized;
    try {
        SqliteConnection chosen(file, SqliteConnection::Mode::as_it_stands);
        db::check_installed(chosen);
        try {
            oversized = db::oversized_in(chosen);
        } catch (const DatabaseError&) {
            // A damaged file is told as its pages are checked.
        }
        // Before a byte of it is copied. A log or journal beside it may still hold what mends it, and then only the
        // copy, which has read that, is checked.
        if (!oversized)
            check_pages(chosen, true);
    } catch (const DatabaseError&) {
        if (!QFileInfo(file).isFile() || !logged_beside)
            throw;
    }
    if (oversized)
        throw DatabaseError(Cause::constraint, db::refused_text(*oversized));
    const std::unique_ptr<db::WorkLock> working = db::restoring(office);
    const auto remove = [&] {
        for (const QString& left : db::restore_files(office))
            QFile::remove(left);
    };
    remove();
    const QScopeGuard tidy(remove);
    // With the log or journal that SQLite keeps beside it, which hold what it last wrote or what it was writing.
    begin("正在复制备份文件…");
    for (const char* suffix : {"", "-wal", "-journal"}) {
        if (*suffix && !QFile::exists(file + suffix))
            continue;
        std::error_code failed;
        std::filesystem::copy_file(db::native_path(file + suffix), db::native_path(staged + suffix), failed);
        if (failed)
            throw db::write_failure(failed.value(), office, QFileInfo(file + suffix).size());
        // A backup on a disc is read-only, and the copy would be too.
        QFile::setPermissions(staged + suffix, QFile::ReadOwner | QFile::WriteOwner);
    }
    {
        // A write that the backup's writer left unfinished is undone as it opens.
        SqliteConnection copy(staged, SqliteConnection::Mode::create, file);
        copy.run_script("pragma journal_mode = delete");
        // What its log brought is measured before the check reads it whole.
        if (const std::optional<db::Breach> logged = db::oversized_in(copy))
            throw DatabaseError(Cause::constraint, db::refused_text(*logged));
    }
    // Its indexes are made anew from its rows, so a check of every page is enough. The file alone was checked as it
    // stood, and only what a log or journal beside it brought is still to be.
    begin("正在检查备份文件的完整性…");
    if (logged_beside)
        check_backup(staged, true, file);
    {
        SqliteConnection copy(staged, SqliteConnection::Mode::create, file);
        db::install_if_empty(copy);
    }
    // Only the rows come back, into a database that this version makes afresh: a trigger, view or table that the file
    // brings of its own, or its own version of one of the program's, stays behind with it.
    db::make_empty_like(made, office);
    SqliteConnection fresh(made, SqliteConnection::Mode::create, office);
    db::install_with_rows_of(fresh, staged, begin);
    begin("正在写入数据库…");
    live.copy_from(fresh);
}
