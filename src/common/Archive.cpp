#include "common/Archive.h"

#include "common/Text.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace {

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

// Makes the journal's name itself survive a power loss. Some file systems cannot sync a folder:
// the journal's contents are synced all the same.
void syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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
    if (!fits || !file_.isWritable() || !writeInPlace(int(n), rest.left(size))) {
        journalPending_ = true;
        return;
    }
    QFile::remove(journalPath());
}

bool Archive::writeJournal(int n, const QByteArray &bytes) const
{
    QFile journal(journalPath());
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return false;
    const QByteArray data = journalBytes(n, bytes);
    bool written = journal.write(data) == data.size() && journal.flush() && ::fsync(journal.handle()) == 0;
    journal.close();
    written = written && journal.error() == QFileDevice::NoError;
    if (!written) {
        QFile::remove(journalPath());
        return false;
    }
    syncFolderOf(journalPath());
    return true;
}

bool Archive::writeInPlace(int n, const QByteArray &bytes)
{
    const qint64 size = table_->size();
    return file_.seek((n - 1) * size) && file_.write(bytes) == size && file_.flush() && ::fsync(file_.handle()) == 0;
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
    if (!ok_ || journalPending_ || !file_.isOpen() || !file_.isWritable())
        return false;
    const qint64 size = table_->size();
    if (r.bytes().size() != size || n < 1 || n > count() + 1)
        return false;
    // No journal (a folder we may not write in, a full disk): nothing is changed.
    if (!writeJournal(n, r.bytes()))
        return false;
    if (!writeInPlace(n, r.bytes())) {
        // The record may be half written: the journal stays, and the next opening completes it.
        journalPending_ = true;
        return false;
    }
    // The record is on disk: a journal that could not be removed only repeats it, harmlessly.
    QFile::remove(journalPath());
    return true;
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
    if (shown.isEmpty()) {
        const auto n = archive.append(r);
        if (!n || !archive.close())
            return failed;
        return {true, *n, msg::kSchedaInserita};
    }

    bool isNumber = false;
    const int n = IsStrANumber(shown) ? shown.toInt(&isNumber) : 0;
    if (!isNumber || n < 1 || n > archive.count() + 1)
        return failed;
    if (!archive.write(n, r) || !archive.close())
        return failed;
    return {true, n, msg::kSchedaSalvata};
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
