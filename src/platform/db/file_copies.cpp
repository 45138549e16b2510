#include "platform/db/file_copies.h"

#include "platform/core/system_error.h"
#include "platform/db/database.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStorageInfo>
#include <QSysInfo>
#include <QUuid>
#include <algorithm>

namespace db {
namespace {

// The most bytes that a file's name may have on the disks that offices use.
constexpr qsizetype longest_name = 255;

// What the name of a partial copy of a file called `name` begins with: the name itself, cut short where the partial's
// own ending, its journal's and its lock's would make it longer than a disk takes.
QString partial_stem(QString name) {
    const qsizetype room = longest_name - QString(".%1.part-journal").arg(QString(32, u'0')).size();
    while (QFile::encodeName(name).size() > room)
        name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
    return name;
}

QString partial_name(const QString& file, const QString& id) {
    const QFileInfo target(file);
    return target.dir().filePath(partial_stem(target.fileName()) + '.' + id + ".part");
}

// Where a lock beside `file` was not taken and no desk holds it, its own file could not be written: the operator is
// told why, on a disk without room even for that, that the disk is full, and in a folder that may not be written, that
// it is read-only, not that the file cannot be opened or is in use.
void require_writable_lock(const WorkLock& lock, const QString& file) {
    if (lock.is_held_elsewhere())
        return;
    if (lock.is_forbidden())
        throw read_only_folder(file);
    const QStorageInfo disk(QFileInfo(file).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < std::max(disk.blockSize(), 1))
        throw write_failure(0, file, disk.blockSize());
}

// Held while the partial file is written, so that a start can tell one that is being written from one that was left
// by a desk that was stopped.
std::unique_ptr<WorkLock> writing(const QString& partial) {
    return std::make_unique<WorkLock>(partial + ".lock");
}

// The partial copies in `folder` of a file whose name `target` matches, with their journals, that a desk stopped while
// it wrote them. One that another desk is writing now stays.
void remove_abandoned(const QDir& folder, const QString& target) {
    const QRegularExpression left_by_copy("^(" + target + "\\.[0-9a-f]+\\.part)(-journal|\\.lock)?$");
    QSet<QString> partials;
    for (const QString& name : folder.entryList({"*.part*"}, QDir::Files | QDir::Hidden))
        if (const QRegularExpressionMatch left = left_by_copy.match(name); left.hasMatch())
            partials << folder.filePath(left.captured(1));
    for (const QString& partial : partials)
        if (const std::unique_ptr<WorkLock> lock = writing(partial); lock->try_lock(0))
            for (const char* suffix : {"-journal", ""})
                QFile::remove(partial + suffix);
}

struct CopyWork {
    std::function<bool(Connection&)> due;
    std::function<void(Connection&)> work;
};

std::vector<CopyWork>& copy_work() {
    static std::vector<CopyWork> work;
    return work;
}

// Where the copies that the upgrades of `live` kept stand, and a pattern of their names, which captures the version.
std::pair<QDir, QString> copies_before_upgrade(const QString& live) {
    const QFileInfo copy(Database::copy_before_upgrade(live, 0));
    const QString name = copy.fileName();
    const qsizetype version = name.lastIndexOf("-v0.");
    return {copy.dir(), QRegularExpression::escape(name.left(version)) + "-v(?<version>[0-9]+)\\." +
                            QRegularExpression::escape(name.mid(version + 4))};
}

// Whether `copy` is one that this program kept of a database of `version`, and still holds what a work takes away.
bool is_due(Connection& copy, int version) {
    db::RecordSink copied;
    copy.run("select max(version) from cyhopl_schema"_sql, {.sink = &copied});
    return copied.first_cell() == Value(version) &&
           std::ranges::any_of(copy_work(), [&](const CopyWork& work) { return work.due(copy); });
}

// Another desk may be reading the copy or working on it; this one does not wait for it, and leaves the copy to that
// desk or to its next start. It holds the copy alone before the work, which takes a moment for each password, so that
// no other desk can keep it from committing what it has done.
void work_on_earlier_copy(const QString& file, int version) {
    // A desk that was stopped while it committed left a journal, which only a connection that may write rolls back:
    // until then the copy could not even be read.
    if (QFile::exists(file + "-journal")) {
        SqliteConnection settling(file, SqliteConnection::Mode::create);
        settling.run_script("pragma busy_timeout = 0; select count(*) from sqlite_master");
    }
    {
        SqliteConnection reading(file, SqliteConnection::Mode::read);
        reading.run_script("pragma busy_timeout = 0");
        if (!is_due(reading, version))
            return;
    }
    SqliteConnection copy(file, SqliteConnection::Mode::create);
    copy.run_script("pragma busy_timeout = 0");
    copy.clear_free_space_of_version(version);
    copy.run_script("begin exclusive");
    try {
        if (is_due(copy, version))
            for (const CopyWork& work : copy_work())
                work.work(copy);
        copy.commit();
    } catch (...) {
        copy.rollback();
        throw;
    }
}

DatabaseError unwritable_copy(const QString& file, const QString& cause) {
    return {DatabaseError::Cause::connection,
            QString("无法写入备份文件 %1。").arg(QDir::toNativeSeparators(file)),
            {},
            cause};
}

void write(SqliteConnection& live, const QString& file, std::optional<int> version) {
    const QFileInfo target(file);
    remove_abandoned(target.dir(), QRegularExpression::escape(partial_stem(target.fileName())));
    const QString partial = partial_name(file, QUuid::createUuid().toString(QUuid::Id128));
    const std::unique_ptr<WorkLock> lock = writing(partial);
    // A name of its own, which no other desk writes: what keeps it from being taken keeps the copy from being written.
    if (!lock->try_lock(0)) {
        require_writable_lock(*lock, file);
        throw unopenable(file);
    }
    // With the journal that a copy cut short, as on a full disk, may leave beside it.
    const QScopeGuard tidy([&] {
        for (const char* suffix : {"-journal", ""})
            QFile::remove(partial + suffix);
    });
    // It holds all that the office does, so no one may read it who may not read the office. SQLite gives its journal
    // the same.
    make_empty_like(partial, live.path());
    {
        SqliteConnection copy(partial, SqliteConnection::Mode::create, file);
        copy.copy_from(live);
        // One plain file, which can be read from a disc or a locked folder.
        copy.run_script("pragma journal_mode = delete");
        if (version) {
            db::RecordSink copied;
            copy.run("select max(version) from cyhopl_schema"_sql, {.sink = &copied});
            if (copied.first_cell() != Value(*version))
                return;
            copy.clear_free_space_of_version(*version);
            copy.begin();
            for (const CopyWork& work : copy_work())
                work.work(copy);
            copy.commit();
        }
    }
    std::error_code error;
    std::filesystem::rename(native_path(partial), native_path(file), error);
    if (error)
        throw unwritable_copy(file, system_reason(error.value()));
}

} // namespace

std::filesystem::path native_path(const QString& file) {
    return file.toStdU16String();
}

void make_empty_like(const QString& file, const QString& like) {
    const QFileDevice::Permissions mode = QFile::permissions(like);
    // Made with them, and given them again past the process's mask. Where it cannot be made, SQLite's opening of it
    // says why, in its own words.
    if (QFile made(file); made.open(QIODevice::WriteOnly | QIODevice::NewOnly, mode))
        made.setPermissions(mode);
}

WorkLock::WorkLock(const QString& file) : lock_(file) {}

WorkLock::~WorkLock() {
    {
        const std::lock_guard lock(mutex_);
        held_ = false;
    }
    released_.notify_all();
    if (refresher_.joinable())
        refresher_.join();
}

bool WorkLock::try_lock(int wait) {
    // Its process tells whether a desk of this machine still works; its heartbeat, whether one elsewhere does. The
    // heartbeat is heard by this desk's clock, as the clocks of the office's desks may differ by minutes.
    const bool elsewhere = listen();
    lock_.setStaleLockTime(elsewhere ? int(waits::left_lock.count()) : 0);
    if (elsewhere && silent_for() >= waits::heartbeat_silence)
        lock_.removeStaleLockFile();
    if (!lock_.tryLock(wait)) {
        listen();
        return false;
    }
    heard_.clear();
    held_ = true;
    refresher_ = std::thread([this] { refresh_while_held(); });
    return true;
}

bool WorkLock::listen() {
    qint64 pid = 0;
    QString host, program;
    if (!lock_.getLockInfo(&pid, &host, &program) || host == QSysInfo::machineHostName()) {
        heard_.clear();
        return false;
    }
    const QString heard =
        QString("%1 %2 %3").arg(host).arg(pid).arg(QFileInfo(lock_.fileName()).lastModified().toMSecsSinceEpoch());
    if (heard != heard_) {
        heard_ = heard;
        heard_at_ = std::chrono::steady_clock::now();
    }
    return true;
}

std::chrono::milliseconds WorkLock::silent_for() const {
    if (heard_.isEmpty())
        return {};
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - heard_at_);
}

void WorkLock::refresh_while_held() {
    std::unique_lock lock(mutex_);
    while (!released_.wait_for(lock, waits::heartbeat, [this] { return !held_; })) {
        std::error_code ignored;
        std::filesystem::last_write_time(native_path(lock_.fileName()), std::filesystem::file_time_type::clock::now(),
                                         ignored);
    }
}

void write_copy(SqliteConnection& live, const QString& file) {
    write(live, file, std::nullopt);
}

void write_copy_before_upgrade(SqliteConnection& live, const QString& file, int version) {
    write(live, file, version);
}

void when_copying_before_upgrade(std::function<bool(Connection&)> due, std::function<void(Connection&)> work) {
    copy_work().push_back({std::move(due), std::move(work)});
}

QStringList restore_files(const QString& live) {
    QStringList files;
    for (const char* step : {".restoring", ".restored"})
        files << live + step << files_beside(live + step);
    return files;
}

std::unique_ptr<WorkLock> restoring(const QString& live) {
    std::unique_ptr<WorkLock> lock = writing(live + ".restoring");
    // For a desk that is about to let go of it.
    if (!lock->try_lock(int(waits::restore_turn.count()))) {
        require_writable_lock(*lock, live);
        throw DatabaseError(DatabaseError::Cause::conflict, "另一个工作站正在恢复这个数据库，请稍后重试。");
    }
    return lock;
}

std::unique_ptr<WorkLock> upgrading(const QString& live) {
    return std::make_unique<WorkLock>(live + ".upgrading.lock");
}

void remove_abandoned_copies(const QString& live) {
    const auto [folder, names] = copies_before_upgrade(live);
    remove_abandoned(folder, names);
    if (const std::unique_ptr<WorkLock> lock = writing(live + ".restoring"); lock->try_lock(0))
        for (const QString& left : restore_files(live))
            QFile::remove(left);
}

void work_on_earlier_copies(const QString& live) {
    const auto [folder, names] = copies_before_upgrade(live);
    const QRegularExpression named("^" + names + "$");
    for (const QString& name : folder.entryList(QDir::Files)) {
        const QRegularExpressionMatch copy = named.match(name);
        bool known = false;
        const int version = copy.captured("version").toInt(&known);
        if (!copy.hasMatch() || !known)
            continue;
        try {
            work_on_earlier_copy(folder.filePath(name), version);
        } catch (const Error&) {
            // It stays as it is: the office opens all the same, and the next start tries again.
        }
    }
}

} // namespace db
