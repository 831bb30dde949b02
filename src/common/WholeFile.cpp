#include "common/WholeFile.h"

#include "common/Disk.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The file a target names: a symbolic link stands for the file it points to.
QString resolved(const QString &target)
{
    const QFileInfo info(target);
    return info.isSymLink() ? info.symLinkTarget() : target;
}

// 0 when the target may be replaced: missing, or a plain file we may write.
int replaceable(const QString &target)
{
    const QFileInfo info(target);
    if (!info.exists())
        return 0;
    if (!info.isFile())
        return EISDIR;
    QFile probe(target); // opened to append: nothing of it changes
    return probe.open(QIODevice::WriteOnly | QIODevice::Append) ? 0 : EACCES;
}

// The temporary files of a target are "<target>.orvantis-XXXXXX.tmp": a name no other program makes.
constexpr char kTemporaryMark[] = ".orvantis-";
constexpr char kTemporaryEnd[] = ".tmp";
constexpr int kTemporaryLetters = 6;
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool isTemporaryOf(const QByteArray &name, const QByteArray &targetName)
{
    const QByteArray head = targetName + kTemporaryMark;
    const QByteArray tail = kTemporaryEnd;
    if (name.size() != head.size() + kTemporaryLetters + tail.size() || !name.startsWith(head) || !name.endsWith(tail))
        return false;
    const QByteArrayView letters = QByteArrayView(name).sliced(head.size(), kTemporaryLetters);
    return std::all_of(letters.begin(), letters.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// Removes one leftover of a writer that crashed: a plain file under that name whose lock no one holds. A
// link is never followed, and a file another running copy is writing keeps its lock and stays; so does
// every file on a file system that takes no locks.
void removeIfAbandoned(int folder, const char *name)
{
    constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::openat(folder, name, O_RDONLY | kOpenFlags);
    if (fd < 0 && errno == EACCES)
        fd = ::openat(folder, name, O_WRONLY | kOpenFlags); // opening changes nothing of it
    if (fd < 0)
        return;
    struct stat opened = {};
    struct stat named = {};
    // Removed under its lock, and only while the name is still the file that was locked.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == opened.st_dev &&
        named.st_ino == opened.st_ino)
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

// The temporary files of this very target that crashed writers left in its folder go.
void removeLeftoversOf(const QString &target)
{
    const QFileInfo info(target);
    const QByteArray targetName = QFile::encodeName(info.fileName());
    const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    DIR *listing = ::fdopendir(folder);
    if (!listing) {
        ::close(folder);
        return;
    }
    std::vector<QByteArray> leftovers;
    while (const dirent *entry = ::readdir(listing)) {
        const QByteArray name(entry->d_name);
        if (isTemporaryOf(name, targetName))
            leftovers.push_back(name);
    }
    for (const QByteArray &name : leftovers)
        removeIfAbandoned(::dirfd(listing), name.constData());
    ::closedir(listing);
}

// Takes the temporary file's lock, waiting out another copy that is just looking at it. False when that
// copy took the file for a leftover and removed it. A file system without locks gives none: its files are
// then never taken for leftovers either.
bool lockTemporary(int fd)
{
    int locked;
    do
        locked = ::flock(fd, LOCK_EX);
    while (locked != 0 && errno == EINTR);
    struct stat st = {};
    return ::fstat(fd, &st) != 0 || st.st_nlink > 0;
}

// A fresh temporary file beside the target, locked and open for writing: its descriptor, or -1 with errno.
// The mode is the target's own, or the default of a new file (0666 less the umask).
int createTemporary(const QString &target, QString *name)
{
    struct stat existing = {};
    const QByteArray encodedTarget = QFile::encodeName(target);
    const bool keepsMode = ::stat(encodedTarget.constData(), &existing) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString candidate = target + QLatin1String(kTemporaryMark);
        for (int i = 0; i < kTemporaryLetters; ++i)
            candidate += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
        candidate += QLatin1String(kTemporaryEnd);
        const QByteArray encoded = QFile::encodeName(candidate);
        const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        if (!lockTemporary(fd)) {
            ::close(fd);
            continue;
        }
        if (keepsMode && ::fchmod(fd, existing.st_mode & 07777) != 0) {
            const int error = errno;
            ::unlink(encoded.constData());
            ::close(fd);
            errno = error;
            return -1;
        }
        *name = candidate;
        return fd;
    }
    errno = EEXIST;
    return -1;
}

int syncStep(const QString &target, qint64 size, int fd)
{
    if (const auto fault = disk::faultFor(target, size, kDiskSync))
        return fault->error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

FileWritten failed(int error)
{
    return {false, disk::isFull(error)};
}

// Renames the synced temporary file over the target, and makes the new name last.
int replaceTarget(const QString &temporary, const QString &target)
{
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0)
        return errno;
    disk::syncFolderOf(target);
    return 0;
}

// Removes a temporary file and then lets go of its lock: the name goes while the lock is still held, so
// no other copy ever finds it unlocked and takes it for a leftover.
void dropTemporary(QString &temporary, int &lock)
{
    if (!temporary.isEmpty())
        ::unlink(QFile::encodeName(temporary).constData());
    temporary.clear();
    if (lock >= 0)
        ::close(lock);
    lock = -1;
}

} // namespace

WholeFileWriter::WholeFileWriter(const QString &target) : target_(resolved(target))
{
    error_ = replaceable(target_);
    if (error_)
        return;
    removeLeftoversOf(target_);
    fd_ = createTemporary(target_, &temporary_);
    if (fd_ < 0) {
        error_ = errno ? errno : EIO;
        return;
    }
    // The lock lives in the open file, which this second descriptor keeps open past the checked close of
    // the first one, until the rename.
    lock_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (lock_ < 0) {
        error_ = errno;
        discard();
    }
}

WholeFileWriter::~WholeFileWriter()
{
    discard();
}

void WholeFileWriter::discard()
{
    // Closing the written descriptor keeps the lock: the lock's own descriptor shares its open file.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    dropTemporary(temporary_, lock_);
}

bool WholeFileWriter::write(QByteArrayView bytes)
{
    if (!ok())
        return false;
    qint64 length = bytes.size();
    const auto fault = disk::faultFor(target_, size_, length);
    if (fault)
        length = std::clamp<qint64>(fault->written, 0, length);
    for (qint64 done = 0; done < length;) {
        const ssize_t n = ::write(fd_, bytes.data() + done, size_t(length - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error_ = n < 0 ? errno : EIO;
            discard(); // the part written goes at once: a writer kept for a while leaves nothing behind
            return false;
        }
        done += n;
        size_ += n;
    }
    if (fault && fault->error) {
        error_ = fault->error;
        discard();
        return false;
    }
    return true;
}

FileWritten WholeFileWriter::failure() const
{
    return ok() ? FileWritten{true, false} : failed(error_ ? error_ : EIO);
}

FileWritten WholeFileWriter::commit()
{
    if (fd_ < 0 && !error_)
        error_ = EBADF; // committed already
    if (!error_)
        error_ = syncStep(target_, size_, fd_);
    if (fd_ >= 0) {
        if (::close(fd_) != 0 && !error_)
            error_ = errno;
        fd_ = -1;
    }
    if (!error_)
        error_ = replaceTarget(temporary_, target_);
    if (error_) {
        discard();
        return failed(error_);
    }
    temporary_.clear();
    discard(); // the lock
    return {true, false};
}

FileWritten writeWholeFile(const QString &path, QByteArrayView bytes)
{
    WholeFileWriter writer(path);
    if (!writer.write(bytes))
        return writer.failure();
    return writer.commit();
}

ReservedFile::ReservedFile(const QString &target) : target_(resolved(target))
{
    if (replaceable(target_) != 0)
        return;
    removeLeftoversOf(target_);
    QString name;
    const int fd = createTemporary(target_, &name);
    if (fd < 0)
        return;
    lock_ = fd; // its writer opens the file by name; this descriptor only holds the lock
    temporary_ = name;
}

ReservedFile::~ReservedFile()
{
    release();
}

void ReservedFile::release()
{
    dropTemporary(temporary_, lock_);
}

FileWritten ReservedFile::putInPlace()
{
    if (temporary_.isEmpty())
        return failed(ENOENT);
    int error = 0;
    const int fd = ::open(QFile::encodeName(temporary_).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
    } else {
        struct stat st = {};
        error = ::fstat(fd, &st) == 0 ? syncStep(target_, qint64(st.st_size), fd) : errno;
        if (::close(fd) != 0 && !error)
            error = errno;
    }
    if (!error)
        error = replaceTarget(temporary_, target_);
    if (!error)
        temporary_.clear();
    release();
    return error ? failed(error) : FileWritten{true, false};
}

FileWritten ReservedFile::discard()
{
    // 64 KB more: a disk that still takes them was not what stopped the writer.
    constexpr qint64 kProbe = 64 * 1024;
    int error = ENOENT;
    if (!temporary_.isEmpty()) {
        const int fd = ::open(QFile::encodeName(temporary_).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
        error = fd < 0 ? errno : 0;
        struct stat st = {};
        if (!error && ::fstat(fd, &st) != 0)
            error = errno;
        if (!error) {
            if (const auto fault = disk::faultFor(target_, qint64(st.st_size), kProbe)) {
                error = fault->error;
            } else {
                const QByteArray zeros(kProbe, '\0');
                for (qint64 done = 0; done < kProbe && !error;) {
                    const ssize_t n = ::write(fd, zeros.constData() + done, size_t(kProbe - done));
                    if (n > 0)
                        done += n;
                    else if (n == 0 || errno != EINTR)
                        error = n < 0 ? errno : EIO;
                }
                if (!error && ::fsync(fd) != 0)
                    error = errno;
            }
        }
        if (fd >= 0)
            ::close(fd);
    }
    release();
    return failed(error ? error : EIO);
}

namespace msg {

QString fileNotWritten(const FileWritten &written, const QString &path, const QString &otherwise)
{
    return written.diskFull ? kDiscoPienoFile.arg(QFileInfo(path).fileName()) : otherwise;
}

} // namespace msg
