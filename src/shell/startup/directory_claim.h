#pragma once

#include <QFile>
#include <QLockFile>
#include <memory>

// The working directory kept to one process, for as long as the claim lives: one run of the program holds it.
class DirectoryClaim {
public:
    // False when another process holds it. Throws Refusal when the directory is not writable.
    bool claim();

private:
#ifdef Q_OS_WIN
    std::unique_ptr<QLockFile> lock_;
#else
    // Open, and locked by the kernel, for as long as the claim lives.
    std::unique_ptr<QFile> lock_;
#endif
};
