#include "common/WholeFile.h"

#include "common/Disk.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// A fresh file "<target>.XXXXXX" beside the target, open for writing: its descriptor, or -1 with errno.
// The mode is the target's own, or the default of a new file (0666 less the umask).
int createTemporary(const QString &target, QString *name)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    struct stat existing = {};
    const QByteArray encodedTarget = QFile::encodeName(target);
    const bool keepsMode = ::stat(encodedTarget.constData(), &existing) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString candidate = target + u'.';
        for (int i = 0; i < 6; ++i)
            candidate += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
        const QByteArray encoded = QFile::encodeName(candidate);
        const int fd = ::open(encoded.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        if (keepsMode && ::fchmod(fd, existing.st_mode & 07777) != 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(encoded.constData());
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

} // namespace

WholeFileWriter::WholeFileWriter(const QString &target) : target_(resolved(target))
{
    error_ = replaceable(target_);
    if (error_)
        return;
    fd_ = createTemporary(target_, &temporary_);
    if (fd_ < 0)
        error_ = errno ? errno : EIO;
}

WholeFileWriter::~WholeFileWriter()
{
    discard();
}

void WholeFileWriter::discard()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporary_.isEmpty())
        QFile::remove(temporary_);
    temporary_.clear();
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
    return {true, false};
}

FileWritten writeWholeFile(const QString &path, QByteArrayView bytes)
{
    WholeFileWriter writer(path);
    if (!writer.write(bytes))
        return writer.failure();
    return writer.commit();
}

QString reserveTemporaryFile(const QString &target)
{
    const QString file = resolved(target);
    if (replaceable(file) != 0)
        return {};
    QString name;
    const int fd = createTemporary(file, &name);
    if (fd < 0)
        return {};
    ::close(fd);
    return name;
}

FileWritten putInPlace(const QString &temporary, const QString &target)
{
    const QString file = resolved(target);
    const QByteArray encoded = QFile::encodeName(temporary);
    int error = 0;
    const int fd = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errno;
    } else {
        struct stat st = {};
        error = ::fstat(fd, &st) == 0 ? syncStep(file, qint64(st.st_size), fd) : errno;
        if (::close(fd) != 0 && !error)
            error = errno;
    }
    if (!error)
        error = replaceTarget(temporary, file);
    if (error) {
        QFile::remove(temporary);
        return failed(error);
    }
    return {true, false};
}

namespace msg {

QString fileNotWritten(const FileWritten &written, const QString &path, const QString &otherwise)
{
    return written.diskFull ? kDiscoPienoFile.arg(QFileInfo(path).fileName()) : otherwise;
}

} // namespace msg
