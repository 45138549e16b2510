#pragma once

#include <QString>
#include <QTemporaryDir>

// A disk of a few kilobytes of its own, for what a program does when it fills up or can only be read. Only root can
// make one, and only on Linux; elsewhere `unavailable` says why there is none.
class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes = 256 * 1024);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty when the disk is there.
    QString unavailable() const { return unavailable_; }
    QString path() const { return folder_.path(); }
    QString file(const QString& name) const { return folder_.filePath(name); }

    // Fills what is left of it, but for about `left` bytes; again and again, to leave less or more.
    void fill(qint64 left = 0);
    // What was written can still be read, and nothing more can be written, even by root.
    void make_read_only();

private:
    QTemporaryDir folder_;
    QString unavailable_;
};

#define SKIP_WITHOUT(disk)                                                                                             \
    if (!(disk).unavailable().isEmpty())                                                                               \
    GTEST_SKIP() << (disk).unavailable().toStdString()
