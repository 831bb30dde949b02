/*
 * Keeps the tests' fault hook in a function-local static built on first use, says which errno
 * values mean a full disk, and syncs a file's folder.
 */
#include "common/Disk.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

DiskFaultHook &diskFaultHook()
{
    static DiskFaultHook hook;
    return hook;
}

} // namespace

void setDiskFaultHook(DiskFaultHook hook)
{
    diskFaultHook() = std::move(hook);
}

namespace disk {

std::optional<DiskFault> faultFor(const QString &file, qint64 offset, qint64 length)
{
    return diskFaultHook() ? diskFaultHook()(file, offset, length) : std::nullopt;
}

bool isFull(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

void syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    // A folder that cannot be opened is skipped, and the fsync result is not checked.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace disk
