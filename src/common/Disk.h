#pragma once
// What the archives and the whole files share about the disk under them: what counts as a full disk,
// and the seam through which tests stand in for a failing one.
#include <QString>
#include <functional>
#include <optional>

// Tests stand in for a failing disk under the archive files and the whole files (never the program).
// Before each write of `length` bytes at `offset` of `file`, the hook may answer a fault: so many bytes
// reach the file, then the call fails with that errno. `file` is an archive or its journal (length 0
// asks to cut the file to `offset` bytes), or the target of a whole file (WholeFile.h), which also asks
// with length kDiskSync before it syncs its `offset` bytes (a fault's `written` then counts for nothing).
struct DiskFault {
    qint64 written = 0;
    int error = 0;
};
using DiskFaultHook = std::function<std::optional<DiskFault>(const QString &file, qint64 offset, qint64 length)>;
void setDiskFaultHook(DiskFaultHook hook);
inline constexpr qint64 kDiskSync = -1;

namespace disk {

// The fault the hook answers for a step, if any.
std::optional<DiskFault> faultFor(const QString &file, qint64 offset, qint64 length);

// No room left: a disk or a quota that is full.
bool isFull(int error);

// Makes a new name in the file's folder itself survive a power loss. Some file systems cannot sync a
// folder: the file's contents are synced all the same.
void syncFolderOf(const QString &path);

} // namespace disk
