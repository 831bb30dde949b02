#include "common/Archive.h"

#include "common/Text.h"

#include <algorithm>
#include <climits>

Archive::Archive(const QString &path, const RecordTable &table) : file_(path), table_(&table)
{
    // Unbuffered: every write reaches the file at once, so its result is the result of the write.
    // ReadWrite creates a missing file and never truncates an existing one; a file we may only read
    // still serves the readers, and its writes then fail.
    if (file_.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        ok_ = true;
    else if (file_.exists() && file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        ok_ = true;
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
    if (!ok_ || !file_.isOpen() || !file_.isWritable())
        return false;
    const qint64 size = table_->size();
    if (r.bytes().size() != size || n < 1 || n > count() + 1)
        return false;
    if (!file_.seek((n - 1) * size))
        return false;
    if (file_.write(r.bytes()) != size)
        return false;
    return file_.flush();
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
