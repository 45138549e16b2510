#include "support/main/small_disk.h"

#include <QFile>
#include <QStorageInfo>

#ifdef Q_OS_LINUX
#include <sys/mount.h>
#include <unistd.h>
#endif

namespace {

const QString filler = ".filler";

} // namespace

SmallDisk::SmallDisk(qint64 bytes) {
#ifdef Q_OS_LINUX
    if (geteuid() != 0)
        unavailable_ = "Only root can mount a small disk.";
    else if (::mount("tmpfs", QFile::encodeName(path()), "tmpfs", 0, "size=" + QByteArray::number(bytes)) != 0)
        unavailable_ = QString("No small disk could be mounted: %1.").arg(strerror(errno));
#else
    Q_UNUSED(bytes);
    unavailable_ = "Small disks are made on Linux only.";
#endif
}

SmallDisk::~SmallDisk() {
#ifdef Q_OS_LINUX
    if (unavailable_.isEmpty())
        ::umount2(QFile::encodeName(path()), MNT_DETACH);
#endif
}

void SmallDisk::fill(qint64 left) {
    QFile file(this->file(filler));
    file.open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    const QByteArray block(4096, 'x');
    file.seek(file.size());
    while (file.write(block) == block.size()) {
    }
    // tmpfs gives room by whole pages.
    file.resize(std::max<qint64>(0, file.size() - (left + 4095) / 4096 * 4096));
}

void SmallDisk::make_read_only() {
#ifdef Q_OS_LINUX
    ::mount(nullptr, QFile::encodeName(path()), nullptr, MS_REMOUNT | MS_RDONLY, nullptr);
#endif
}
