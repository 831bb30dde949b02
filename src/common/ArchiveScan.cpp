/*
 * Opens the archive once and reads it a block of whole records at a time into one reused buffer.
 * Each record goes to the visitor as a view on that buffer, and the progress callback is asked
 * before the first block and after each one.
 */
#include "common/ArchiveScan.h"
#include "common/Archive.h"

#include <algorithm>

namespace scan {

Outcome forEachRecord(const QString &path, const RecordTable &table, const Visitor &visit, const Progress &progress)
{
    Archive archive(path, table);
    if (!archive.ok())
        return Outcome::Failed;
    const int total = archive.count();
    const int size = table.size();
    // About a megabyte of records per block: a 512-byte record gives 2048 per block, and a record
    // over a megabyte is still read one at a time.
    const int perBlock = std::max(1, (1 << 20) / size);
    if (progress && !progress(0, total))
        return Outcome::Stopped;
    QByteArray block;
    for (int done = 0; done < total;) {
        const int n = std::min(perBlock, total - done);
        if (!archive.readBlock(done + 1, n, block))
            return Outcome::Failed;
        for (int i = 0; i < n; ++i) {
            // A view on the block: no copy of the record's bytes.
            const Record viewed(table, QByteArray::fromRawData(block.constData() + qsizetype(i) * size, size));
            visit(done + i + 1, viewed);
        }
        done += n;
        if (progress && !progress(done, total))
            return Outcome::Stopped;
    }
    return archive.close() ? Outcome::Done : Outcome::Failed;
}

Record keep(const Record &viewed)
{
    // QByteArray built from a pointer and a size copies the bytes, so the result outlives the
    // block the visitor saw.
    return Record(viewed.table(), QByteArray(viewed.bytes().constData(), viewed.bytes().size()));
}

} // namespace scan
