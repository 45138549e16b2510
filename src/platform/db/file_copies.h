#pragma once

#include "platform/db/sqlite.h"

#include <QLockFile>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// The copies of a standalone office that the database layer writes beside it: before an upgrade, and as a backup.
namespace db {

std::filesystem::path native_path(const QString& file);
// Makes `file`, an empty one, that only those may read and write who may read and write `like`, before anything of
// `like` goes into it; where it cannot be made, the opening of it says why.
void make_empty_like(const QString& file, const QString& like);

// Held while a desk works in a file beside the office, so that no other desk removes what it is writing. Its holder
// touches it at each heartbeat while it works, however long that takes (waits::heartbeat). A desk on this machine
// takes it for left by a stopped desk once that desk's process has ended; one elsewhere on the network, once the desk
// that tries for it again and again has seen no heartbeat for waits::heartbeat_silence, or at a single look once it
// has gone untouched for waits::left_lock.
class WorkLock {
public:
    explicit WorkLock(const QString& file);
    ~WorkLock();
    WorkLock(const WorkLock&) = delete;
    WorkLock& operator=(const WorkLock&) = delete;

    // Waits at most `wait` milliseconds for another desk to let go of it, or to be found stopped.
    bool try_lock(int wait);
    // The last try failed because another desk holds it, not because its file could not be written.
    bool is_held_elsewhere() const { return lock_.error() == QLockFile::LockFailedError; }
    // The last try failed because no file may be written in its folder: its rights, or its disk, forbid it.
    bool is_forbidden() const { return lock_.error() == QLockFile::PermissionError; }
    // For how long the tries have seen no heartbeat of the desk elsewhere that holds it; zero while they see one, or
    // while a desk on this machine holds it.
    std::chrono::milliseconds silent_for() const;

private:
    void refresh_while_held();
    // Notes what the lock shows of its holder, and whether that is a desk elsewhere.
    bool listen();

    QLockFile lock_;
    // The holder elsewhere and the time of its last heartbeat, as the tries saw them, and when they saw it change.
    QString heard_;
    std::chrono::steady_clock::time_point heard_at_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool held_ = false;
    std::thread refresher_;
};

// The file appears whole or not at all, even when several desks write it at once. What a desk that was stopped while it
// wrote a copy of that name left beside it is cleared first, unless another desk is writing it still.
void write_copy(SqliteConnection& live, const QString& file);
// As write_copy, the copy kept of a database of `version` before it is upgraded, with the work below done on it. A copy
// of `version` only: where another desk has upgraded the database meanwhile, the copy that it made stands.
void write_copy_before_upgrade(SqliteConnection& live, const QString& file, int version);
// What the copy kept before an upgrade must not hold either, for what only the program can work out: each is run on
// the copy, in the order added, in one transaction before the copy appears, and leaves it a database of its version,
// which is upgraded again when it is restored. `due` tells, quickly, whether a copy still holds what its work takes
// away. Added as the program starts, by the layer that knows the tables.
void when_copying_before_upgrade(std::function<bool(Connection&)> due, std::function<void(Connection&)> work);
// The files beside `live` that a restore works in, each with what SQLite keeps beside it.
QStringList restore_files(const QString& live);
// Held while a restore of `live` works in its files. Throws DatabaseError when another desk has held it for
// longer than a restore's first steps take, as it restores the same office.
std::unique_ptr<WorkLock> restoring(const QString& live);
// Held while a desk upgrades `live`, from the copy that it keeps of the older version to the upgrade's end, so that
// another desk that finds the office older waits for that upgrade from the start, rather than copying the office aside
// again; not yet taken.
std::unique_ptr<WorkLock> upgrading(const QString& live);
// The copies before an upgrade that a desk stopped while it wrote them, with their journals, and what a restore that
// was stopped left. One that another desk is writing now stays.
void remove_abandoned_copies(const QString& live);
// The copies that earlier upgrades kept beside `live`, written before a work was added, get it now: each that is due
// for one gets them all, in one transaction, and stays of its version. One that cannot be written at once (read-only,
// or busy with another desk), that is damaged or that is no copy of this program's stays as it is, and says nothing.
void work_on_earlier_copies(const QString& live);

} // namespace db
