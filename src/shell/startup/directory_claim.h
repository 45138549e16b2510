#pragma once

#include <QFile>
#include <QLockFile>
#include <memory>

// The working directory kept to one process, for as long as the claim lives: one run of the program holds it, and
// leaves no file of the claim behind.
class DirectoryClaim {
public:
    // False when another process holds it. Throws Refusal when the directory is not writable.
    bool claim();

private:
#ifdef Q_OS_WIN
    std::unique_ptr<QLockFile> lock_;
#else
    // Removes the file while it is still locked, and then lets go of it.
    struct Release {
        void operator()(QFile* file) const;
    };
    // Open, and locked by the kernel, for as long as the claim lives; none where nothing is claimed.
    std::unique_ptr<QFile, Release> lock_;
#endif
};
