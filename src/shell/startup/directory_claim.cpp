#include "shell/startup/directory_claim.h"

#include "platform/core/error.h"
#include "platform/core/system_error.h"
#include "platform/runtime/workpath.h"

#include <QDir>

#ifndef Q_OS_WIN
#include <sys/file.h>
#include <sys/stat.h>

void DirectoryClaim::Release::operator()(QFile* file) const {
    QFile::remove(file->fileName());
    delete file;
}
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
    // The kernel lets go of the lock however the program ends, so that none is ever held by a process that is gone.
    // QLockFile writes and syncs a file of its own before the logo can show, and removes a stale one with a second
    // sync, which a busy disk makes slow (`start_time` in docs/speed.md).
    const QString path = work_file("cyhopl.lock");
    // A process that lets go of its claim removes the file before it unlocks it. One that opened the file meanwhile
    // and then locked it holds a file that is gone, and opens the path again; that happens only as another claim
    // ends, so a few tries are enough.
    for (int tries = 0; tries < 10; ++tries) {
        auto file = std::make_unique<QFile>(path);
        // With the system's reason, such as a disk that can only be read.
        if (!file->open(QIODevice::ReadWrite))
            throw Refusal(refusal, system_reason(errno));
        if (flock(file->handle(), LOCK_EX | LOCK_NB) != 0) {
            require(errno == EWOULDBLOCK, refusal);
            return false;
        }
        struct stat held;
        struct stat named;
        if (fstat(file->handle(), &held) == 0 && stat(QFile::encodeName(path).constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            lock_.reset(file.release());
            return true;
        }
    }
    return false;
#endif
}
