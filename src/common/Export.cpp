/*
 * Turns archive records into export rows, and writes those rows to the Excel file. rowOf makes
 * QString rows for the grid, while EncodedRow makes Windows-1252 byte views for the file writer,
 * taking single text fields straight from the record bytes. select scans the archive once, keeping
 * the accepted positions and sorting them when a key is set. The readRows overloads fill the grid
 * by record range or by selection. writeRows streams every record through scan::forEachRecord, or,
 * for a choosing source, selects first and then reads the chosen records in consecutive runs
 * through forEachChosen. Outcomes go back as scan::Outcome, with WriteTrouble telling the reason
 * for a failure.
 */
#include "common/Export.h"
#include "common/Archive.h"
#include "common/Lists.h"
#include "common/Text.h"

#include <algorithm>

namespace exports {

std::vector<ExcelColumn> excelColumns(const std::vector<Column> &columns)
{
    std::vector<ExcelColumn> out;
    out.reserve(columns.size());
    for (const Column &c : columns)
        out.push_back({c.fileHeader, c.fileWidth, c.rightAligned});
    return out;
}

QStringList rowOf(const Cells &cells, const Record &r)
{
    QStringList row;
    row.reserve(qsizetype(cells.size()));
    for (const Cell &c : cells) {
        // A computed text takes precedence over any fields listed for the cell.
        if (c.computed) {
            row << c.computed(r);
        } else if (c.fields.size() == 1) {
            row << r.get(*c.fields.front()); // read trimmed
        } else {
            QString joined;
            // Only the joined whole is trimmed, so inner blanks stay. For example, fields "A", "",
            // "B" give "A  B", while "", "B" gives " B" and then "B".
            for (std::size_t i = 0; i < c.fields.size(); ++i) {
                if (i > 0)
                    joined += QLatin1Char(' ');
                joined += r.get(*c.fields[i]);
            }
            row << text::trim(joined);
        }
    }
    return row;
}

namespace {

// The stored bytes of a text field, up to its length byte (capped at the capacity).
QByteArrayView fieldBytes(const Record &r, const FieldInfo &f)
{
    // The byte at the field's offset is its length, and the text follows it. A length byte of 200
    // with capacity 30 yields 30 bytes.
    const char *p = r.bytes().constData() + f.offset;
    return QByteArrayView(p + 1, std::min<int>(static_cast<unsigned char>(p[0]), f.def.capacity));
}

QByteArrayView trimmed(QByteArrayView b)
{
    qsizetype begin = 0;
    qsizetype end = b.size();
    while (begin < end && static_cast<unsigned char>(b[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(b[end - 1]) <= 32)
        --end;
    return b.sliced(begin, end - begin);
}

// The cells of a row in Windows-1252, as the file takes them: the writer trims and escapes them. The
// stored bytes are the code page's own, so they go through as they are.
class EncodedRow
{
public:
    // Each cell keeps one scratch buffer and one view, reused across rows. The returned views
    // point into the scratch buffers or the record's bytes, so they hold only until the next call
    // to of() and while the record's bytes last.
    explicit EncodedRow(const Cells &cells) : scratch_(cells.size()), views_(cells.size()) {}
    const std::vector<QByteArrayView> &of(const Cells &cells, const Record &r)
    {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Cell &c = cells[i];
            if (c.computed) {
                scratch_[i] = text::toWin1252(c.computed(r));
                views_[i] = scratch_[i];
            } else if (c.fields.size() == 1) {
                // A single field goes out untrimmed; writeEncodedCell trims it.
                views_[i] = fieldBytes(r, *c.fields.front());
            } else {
                QByteArray &joined = scratch_[i];
                joined.resize(0);
                for (std::size_t f = 0; f < c.fields.size(); ++f) {
                    if (f > 0)
                        joined.append(' ');
                    // Each field is trimmed before joining, and the writer trims the joined result
                    // again, so this matches rowOf's "A  B" for an empty middle field.
                    joined.append(trimmed(fieldBytes(r, *c.fields[f])));
                }
                views_[i] = joined;
            }
        }
        return views_;
    }

private:
    std::vector<QByteArray> scratch_;
    std::vector<QByteArrayView> views_;
};

} // namespace

std::optional<int> countRows(const Source &source)
{
    Archive archive(source.path, *source.table);
    if (!archive.ok())
        return std::nullopt;
    const int count = archive.count();
    // A count is returned only when the archive also closes without error.
    if (!archive.close())
        return std::nullopt;
    return count;
}

std::optional<Selection> select(const Source &source, const scan::Progress &progress)
{
    struct Kept {
        Chosen row;
        QString key;
    };
    std::vector<Kept> kept;
    const Selector &by = source.select;
    const auto outcome = scan::forEachRecord(
        source.path, *source.table,
        [&](int position, const Record &r) {
            if (by.keep && !by.keep(r))
                return;
            // The number is assigned before sorting, so it stays the record's 1-based rank among
            // the kept records in file order, whatever the display order.
            kept.push_back({{position, int(kept.size()) + 1}, by.sortKey ? by.sortKey(r) : QString()});
        },
        progress);
    if (outcome != scan::Outcome::Done)
        return std::nullopt;
    // The sort is stable, so records with equal keys keep file order. Without a key, the kept
    // records stay in file order and carry an empty key.
    if (by.sortKey)
        std::stable_sort(kept.begin(), kept.end(),
                         [](const Kept &a, const Kept &b) { return lists::lessEntry(a.key, b.key); });
    Selection chosen;
    chosen.reserve(kept.size());
    for (const Kept &k : kept)
        chosen.push_back(k.row);
    return chosen;
}

namespace {

// Reads the chosen records from..to - 1 a run of consecutive records at a time and hands each to visit;
// false when one cannot be read.
bool forEachChosen(const Archive &archive, const RecordTable &table, const Selection &chosen, std::size_t from,
                   std::size_t to, QByteArray &block, const std::function<bool(std::size_t, const Record &)> &visit)
{
    const int size = table.size();
    // The number of records that fit in 1 MiB, at least 1: a 300-byte record gives 3495.
    const int perBlock = std::max(1, (1 << 20) / size);
    for (std::size_t i = from; i < to;) {
        const int first = chosen[i].position;
        int n = 1;
        // A run grows while the next chosen position follows the last. Positions 5, 6, 7, 10 are
        // read as 5..7 (n = 3) and then 10 alone.
        while (i + std::size_t(n) < to && n < perBlock && chosen[i + std::size_t(n)].position == first + n)
            ++n;
        if (!archive.readBlock(first, n, block))
            return false;
        for (int k = 0; k < n; ++k) {
            // The record views the shared block without a copy, so it is valid only during visit;
            // the next readBlock overwrites it.
            const Record viewed(table, QByteArray::fromRawData(block.constData() + qsizetype(k) * size, size));
            if (!visit(i + std::size_t(k), viewed))
                return false;
        }
        i += std::size_t(n);
    }
    return true;
}

} // namespace

std::optional<std::vector<QStringList>> readRows(const Source &source, const Selection &chosen, std::size_t first,
                                                 std::size_t n)
{
    Archive archive(source.path, *source.table);
    // A range past the end of the selection gives nullopt before anything is read.
    if (!archive.ok() || first + n > chosen.size())
        return std::nullopt;
    std::vector<QStringList> rows;
    rows.reserve(n);
    QByteArray block;
    const bool read =
        forEachChosen(archive, *source.table, chosen, first, first + n, block, [&](std::size_t, const Record &r) {
            rows.push_back(rowOf(source.cells, r));
            return true;
        });
    // The archive is closed even when reading failed, and both must succeed.
    if (!archive.close() || !read)
        return std::nullopt;
    return rows;
}

std::optional<std::vector<QStringList>> readRows(const Source &source, int first, int n)
{
    Archive archive(source.path, *source.table);
    QByteArray block;
    if (!archive.ok() || !archive.readBlock(first, n, block))
        return std::nullopt;
    const int size = source.table->size();
    std::vector<QStringList> rows;
    rows.reserve(std::size_t(n));
    // mid copies each record out of the block, so the rows do not depend on the block after the
    // loop.
    for (int i = 0; i < n; ++i)
        rows.push_back(rowOf(source.cells, Record(*source.table, block.mid(qsizetype(i) * size, size))));
    if (!archive.close())
        return std::nullopt;
    return rows;
}

namespace {

// The outcome of a writer that failed, telling whether the disk was full.
scan::Outcome failed(const ExcelFileWriter &writer, WriteTrouble *trouble)
{
    if (trouble)
        trouble->diskFull = writer.diskFull();
    return scan::Outcome::Failed;
}

// The outcome of an archive that could not be read.
scan::Outcome unread(WriteTrouble *trouble)
{
    if (trouble)
        trouble->archive = true;
    return scan::Outcome::Failed;
}

} // namespace

scan::Outcome writeRows(const QString &path, const QString &sheetName, const std::vector<Column> &columns,
                        const Source &source, const scan::Progress &progress, WriteTrouble *trouble)
{
    // trouble is cleared first, so a Stopped or successful run never reports an earlier failure.
    if (trouble)
        *trouble = {};
    if (source.select.chooses()) {
        bool stopped = false;
        // select returns nullopt both for a stop and for a read failure; stopped tells which of
        // the two happened.
        const auto chosen = select(source, [&](int done, int total) {
            stopped = progress && !progress(done, total);
            return !stopped;
        });
        if (!chosen)
            return stopped ? scan::Outcome::Stopped : unread(trouble);
        // The second pass reports its own progress from 0 over the chosen rows, after the
        // selection pass has reported over the archive.
        return writeRows(path, sheetName, columns, source, *chosen, progress, trouble);
    }
    ExcelFileWriter writer(path, sheetName, excelColumns(columns));
    if (!writer.ok())
        return failed(writer, trouble);
    bool written = true;
    EncodedRow encoded(source.cells);
    const auto outcome = scan::forEachRecord(
        source.path, *source.table,
        [&](int, const Record &r) {
            // After a failed write, further records are skipped, and the progress callback below
            // returns false to end the scan.
            if (written)
                written = writer.addEncodedRow(encoded.of(source.cells, r));
        },
        [&](int done, int total) { return written && (!progress || progress(done, total)); });
    // A write failure is checked first, because the scan it stopped would otherwise be reported as
    // Stopped rather than as a full disk or an unwritable file.
    if (!written)
        return failed(writer, trouble);
    // A failed scan means the archive could not be read; Stopped passes through unchanged.
    if (outcome == scan::Outcome::Failed)
        return unread(trouble);
    if (outcome != scan::Outcome::Done)
        return outcome;
    return writer.commit() ? scan::Outcome::Done : failed(writer, trouble);
}

scan::Outcome writeRows(const QString &path, const QString &sheetName, const std::vector<Column> &columns,
                        const Source &source, const Selection &chosen, const scan::Progress &progress,
                        WriteTrouble *trouble)
{
    if (trouble)
        *trouble = {};
    ExcelFileWriter writer(path, sheetName, excelColumns(columns));
    if (!writer.ok())
        return failed(writer, trouble);
    Archive archive(source.path, *source.table);
    if (!archive.ok())
        return unread(trouble);
    const int total = int(chosen.size());
    // Progress is reported at 0 before anything is read, so the caller can stop before any work.
    if (progress && !progress(0, total))
        return scan::Outcome::Stopped;
    // Rows go out a stretch at a time, with the progress told between stretches.
    constexpr std::size_t kStretch = 1024;
    EncodedRow encoded(source.cells);
    QByteArray block;
    for (std::size_t done = 0; done < chosen.size();) {
        const std::size_t to = std::min(chosen.size(), done + kStretch);
        bool added = true;
        const bool read =
            forEachChosen(archive, *source.table, chosen, done, to, block, [&](std::size_t, const Record &r) {
                // added keeps whether the last write succeeded, which separates a failed write
                // from a failed read when forEachChosen returns false.
                added = writer.addEncodedRow(encoded.of(source.cells, r));
                return added;
            });
        if (!added)
            return failed(writer, trouble);
        if (!read) {
            // A chosen record that is no longer in the archive is no fault of reading it.
            const bool gone = std::any_of(chosen.begin() + qsizetype(done), chosen.begin() + qsizetype(to),
                                          [&](const Chosen &c) { return c.position > archive.count(); });
            return gone ? scan::Outcome::Failed : unread(trouble);
        }
        done = to;
        // Progress counts rows written, and the caller can stop between stretches, never within
        // one.
        if (progress && !progress(int(done), total))
            return scan::Outcome::Stopped;
    }
    if (!archive.close())
        return unread(trouble);
    // The target is replaced only after the whole archive has been read and closed without error.
    return writer.commit() ? scan::Outcome::Done : failed(writer, trouble);
}

} // namespace exports
