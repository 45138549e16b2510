#pragma once

#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

// A named pipe that nothing writes to, as a person might choose one in place of a file: a program that opens it to read
// waits for a writer. So that no test waits for ever, a writer comes every few seconds and at the end, and goes again
// at once: a reader that waited then reads that the pipe is empty. Only where the system has named pipes; elsewhere
// `unavailable` says why there is none.
class NamedPipe {
public:
    explicit NamedPipe(QString path);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    // Empty when the pipe is there.
    QString unavailable() const { return unavailable_; }
    const QString& path() const { return path_; }

private:
    void let_readers_go() const;

    QString path_, unavailable_;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool ending_ = false;
    std::thread writer_;
};
