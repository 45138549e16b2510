#include "support/main/named_pipe.h"

#include <QFile>
#include <chrono>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

NamedPipe::NamedPipe(QString path) : path_(std::move(path)) {
#ifdef Q_OS_UNIX
    if (mkfifo(QFile::encodeName(path_), 0600) != 0) {
        unavailable_ = QString("No named pipe could be made: %1.").arg(strerror(errno));
        return;
    }
    writer_ = std::thread([this] {
        std::unique_lock lock(mutex_);
        while (!ended_.wait_for(lock, std::chrono::seconds(5), [this] { return ending_; }))
            let_readers_go();
    });
#else
    unavailable_ = "Named pipes are made on Unix only.";
#endif
}

NamedPipe::~NamedPipe() {
    if (!writer_.joinable())
        return;
    {
        const std::lock_guard lock(mutex_);
        ending_ = true;
    }
    ended_.notify_one();
    writer_.join();
    let_readers_go();
    QFile::remove(path_);
}

void NamedPipe::let_readers_go() const {
#ifdef Q_OS_UNIX
    // Opened at once where a reader waits, and refused where none does.
    if (const int writer = ::open(QFile::encodeName(path_), O_WRONLY | O_NONBLOCK); writer >= 0)
        ::close(writer);
#endif
}
