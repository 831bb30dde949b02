#include "common/Archive.h"

#include "common/Text.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

// All of bytes at offset, through the file's own handle: 0, or the errno of the write that failed.
int writeAt(QFile &file, qint64 offset, const QByteArray &bytes)
{
    qint64 length = bytes.size();
    const auto fault = disk::faultFor(file.fileName(), offset, length);
    if (fault)
        length = std::clamp<qint64>(fault->written, 0, length);
    for (qint64 done = 0; done < length;) {
        const ssize_t n = ::pwrite(file.handle(), bytes.constData() + done, size_t(length - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += n;
    }
    return fault ? fault->error : 0;
}

int syncFile(QFile &file)
{
    return ::fsync(file.handle()) == 0 ? 0 : errno;
}

// A journal: the tag, the record size and the 1-based position (32-bit little-endian), the record,
// then the SHA-256 of all that. Any other length or checksum is a journal torn while being written.
const QByteArray kJournalTag = QByteArrayLiteral("ORVJNL1\n");
constexpr qint64 kJournalHeader = 16;
constexpr qint64 kJournalChecksum = 32;
constexpr quint32 kLargestRecord = 1 << 24; // a damaged size never makes us read a huge file

QByteArray checksum(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray journalBytes(int n, const QByteArray &record)
{
    QByteArray bytes = kJournalTag;
    bytes.resize(kJournalHeader);
    qToLittleEndian<quint32>(quint32(record.size()), bytes.data() + 8);
    qToLittleEndian<quint32>(quint32(n), bytes.data() + 12);
    bytes += record;
    bytes += checksum(bytes);
    return bytes;
}

} // namespace

Archive::Archive(const QString &path, const RecordTable &table) : file_(path), table_(&table)
{
    // Unbuffered: every write reaches the file at once, so its result is the result of the write.
    // ReadWrite creates a missing file and never truncates an existing one; a file we may only read
    // still serves the readers, and its writes then fail.
    if (file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        ok_ = true;
    else if (file_.exists() && file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        ok_ = true;
    if (ok_)
        replayJournal();
}

void Archive::replayJournal()
{
    QFile journal(journalPath());
    if (!journal.exists())
        return;
    if (!journal.open(QIODevice::ReadOnly)) {
        journalPending_ = true;
        return;
    }
    const QByteArray header = journal.read(kJournalHeader);
    bool whole = header.size() == kJournalHeader && header.startsWith(kJournalTag);
    const quint32 size = whole ? qFromLittleEndian<quint32>(header.constData() + 8) : 0;
    const quint32 n = whole ? qFromLittleEndian<quint32>(header.constData() + 12) : 0;
    QByteArray rest;
    if (whole && size <= kLargestRecord) {
        rest = journal.read(size + kJournalChecksum + 1);
        whole = rest.size() == size + kJournalChecksum && checksum(header + rest.left(size)) == rest.mid(size);
    } else {
        whole = false;
    }
    journal.close();

    if (!whole) {
        // Torn before it was complete: the archive itself was not touched yet.
        QFile::remove(journalPath());
        return;
    }
    const bool fits = qint64(size) == table_->size() && n >= 1 && qint64(n) <= qint64(count()) + 1;
    if (!fits || !file_.isWritable() || writeInPlace(int(n), rest.left(size)) != 0) {
        journalPending_ = true;
        return;
    }
    QFile::remove(journalPath());
}

int Archive::writeJournal(int n, const QByteArray &bytes) const
{
    QFile journal(journalPath());
    errno = 0;
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return errno ? errno : EACCES;
    int error = writeAt(journal, 0, journalBytes(n, bytes));
    if (!error)
        error = syncFile(journal);
    journal.close();
    if (!error && journal.error() != QFileDevice::NoError)
        error = EIO;
    if (error) {
        QFile::remove(journalPath());
        return error;
    }
    disk::syncFolderOf(journalPath());
    return 0;
}

int Archive::writeInPlace(int n, const QByteArray &bytes)
{
    const int error = writeAt(file_, (n - 1) * table_->size(), bytes);
    return error ? error : syncFile(file_);
}

// Puts back the bytes that lay at `at` and cuts the file back to its former size.
int Archive::undo(qint64 at, const QByteArray &old, qint64 oldSize)
{
    if (const int error = old.isEmpty() ? 0 : writeAt(file_, at, old))
        return error;
    if (file_.size() > oldSize) {
        if (const auto fault = disk::faultFor(file_.fileName(), oldSize, 0))
            return fault->error;
        if (::ftruncate(file_.handle(), oldSize) != 0)
            return errno;
    }
    return syncFile(file_);
}

// A journal that cannot be removed is emptied: the next opening drops a torn journal.
bool Archive::dropJournal() const
{
    QFile journal(journalPath());
    return !journal.exists() || journal.remove() || journal.resize(0);
}

Archive::~Archive()
{
    close();
}

int Archive::count() const
{
    if (!ok_ || !file_.isOpen())
        return 0;
    const qint64 n = file_.size() / table_->size();
    return n > INT_MAX - 1 ? INT_MAX - 1 : int(n);
}

std::optional<Record> Archive::read(int n) const
{
    if (n < 1 || n > count())
        return std::nullopt;
    const qint64 size = table_->size();
    if (!file_.seek((n - 1) * size))
        return std::nullopt;
    const QByteArray bytes = file_.read(size);
    if (bytes.size() != size)
        return std::nullopt;
    return Record(*table_, bytes);
}

std::optional<std::vector<Record>> Archive::readAll() const
{
    if (!ok_ || !file_.isOpen() || !file_.seek(0))
        return std::nullopt;
    const int total = count();
    const qint64 size = table_->size();
    // Whole records in chunks of about a megabyte: one read per chunk, a modest peak of memory.
    const int perChunk = int(std::max<qint64>(1, (1 << 20) / size));
    std::vector<Record> records;
    records.reserve(std::size_t(total));
    for (int done = 0; done < total;) {
        const int n = std::min(perChunk, total - done);
        const QByteArray chunk = file_.read(n * size);
        if (chunk.size() != n * size)
            return std::nullopt;
        for (int i = 0; i < n; ++i)
            records.emplace_back(*table_, QByteArray(chunk.constData() + i * size, size));
        done += n;
    }
    return records;
}

bool Archive::write(int n, const Record &r)
{
    failure_ = WriteFailure::Refused;
    if (!ok_ || journalPending_ || !file_.isOpen() || !file_.isWritable())
        return false;
    const qint64 size = table_->size();
    if (r.bytes().size() != size || n < 1 || n > count() + 1)
        return false;
    // What the write covers now, to put back should it fail: the old record, or under an append the
    // torn tail it lands on (mostly nothing), and the file's size.
    const qint64 at = (n - 1) * size;
    const qint64 oldSize = file_.size();
    QByteArray old;
    if (at < oldSize) {
        if (!file_.seek(at))
            return false;
        old = file_.read(std::min(size, oldSize - at));
        if (old.size() != std::min(size, oldSize - at))
            return false;
    }
    // No journal (a folder we may not write in, a full disk): nothing is changed.
    if (const int error = writeJournal(n, r.bytes())) {
        failure_ = disk::isFull(error) ? WriteFailure::DiskFull : WriteFailure::Refused;
        return false;
    }
    int error = writeInPlace(n, r.bytes());
    // An error of the disk may pass; a full disk does not, and an overwrite needs no new room anyway.
    if (error && !disk::isFull(error))
        error = writeInPlace(n, r.bytes());
    if (!error) {
        // The record is on disk: a journal that could not be removed only repeats it, harmlessly.
        QFile::remove(journalPath());
        failure_ = WriteFailure::None;
        return true;
    }
    // The caller is told the record was not saved, so the archive must not get it later either.
    if (undo(at, old, oldSize) == 0 && dropJournal()) {
        failure_ = disk::isFull(error) ? WriteFailure::DiskFull : WriteFailure::Refused;
        return false;
    }
    // The record may be half written and cannot be put back: the journal is the one whole copy, and
    // the next opening completes the record from it.
    journalPending_ = true;
    failure_ = WriteFailure::Pending;
    return false;
}

std::optional<int> Archive::append(const Record &r)
{
    // At count × size: a torn record at the end of a damaged file is overwritten, not kept.
    const int n = count() + 1;
    if (!write(n, r))
        return std::nullopt;
    return n;
}

bool Archive::close()
{
    if (!file_.isOpen())
        return ok_;
    file_.unsetError();
    file_.close();
    return file_.error() == QFileDevice::NoError;
}

QString msg::archiveUnreadable(const QString &path)
{
    return kArchivioIlleggibile.arg(QFileInfo(path).fileName());
}

bool archiveThere(const QString &path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

std::optional<std::vector<Record>> readArchive(const QString &path, const RecordTable &table)
{
    Archive archive(path, table);
    if (!archive.ok())
        return std::nullopt;
    auto records = archive.readAll();
    if (!archive.close())
        return std::nullopt;
    return records;
}

SaveResult saveRecord(const QString &path, const Record &r, const QString &position)
{
    SaveResult failed{false, 0, msg::kAccessoArchivio};
    Archive archive(path, r.table());
    if (!archive.ok())
        return failed;

    const QString shown = text::trim(position);
    const bool appends = shown.isEmpty();
    bool isNumber = false;
    const int n = appends ? archive.count() + 1 : IsStrANumber(shown) ? shown.toInt(&isNumber) : 0;
    if (!appends && (!isNumber || n < 1 || n > archive.count() + 1))
        return failed;
    if (!archive.write(n, r)) {
        switch (archive.failure()) {
        case WriteFailure::Pending:
            return {true, n, msg::kSchedaInSospeso, true};
        case WriteFailure::DiskFull:
            return {false, 0, msg::kDiscoPieno};
        default:
            return failed;
        }
    }
    if (!archive.close())
        return failed;
    return {true, n, appends ? msg::kSchedaInserita : msg::kSchedaSalvata};
}

bool Archive::readBlock(int first, int n, QByteArray &buffer) const
{
    if (n < 1 || first < 1 || first > count() - n + 1)
        return false;
    const qint64 size = table_->size();
    if (!file_.seek((first - 1) * size))
        return false;
    buffer.resize(n * size);
    return file_.read(buffer.data(), n * size) == n * size;
}
