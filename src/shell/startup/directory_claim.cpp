#include "shell/startup/directory_claim.h"

#include "platform/core/error.h"
#include "platform/runtime/workpath.h"

#include <QDir>

#ifndef Q_OS_WIN
#include <sys/file.h>
#endif

bool DirectoryClaim::claim() {
    QDir().mkpath(gs_workpath);
    const QString refusal = "无法写入工作目录 " + QDir::toNativeSeparators(gs_workpath) + "。";
#ifdef Q_OS_WIN
    lock_ = std::make_unique<QLockFile>(work_file("cyhopl.lock"));
    // A lock is stale when its process is gone, and never by age.
    lock_->setStaleLockTime(0);
    const bool locked = lock_->tryLock();
    require(locked || lock_->error() == QLockFile::LockFailedError, refusal);
    return locked;
#else
    // The kernel lets go of the lock however the program ends, so that none is ever left behind. QLockFile writes and
    // syncs a file of its own before the logo can show, and removes a stale one with a second sync, which a busy disk
    // makes slow (`start_time` in docs/speed.md).
    lock_ = std::make_unique<QFile>(work_file("cyhopl.lock"));
    require(lock_->open(QIODevice::ReadWrite), refusal);
    if (flock(lock_->handle(), LOCK_EX | LOCK_NB) == 0)
        return true;
    require(errno == EWOULDBLOCK, refusal);
    return false;
#endif
}
