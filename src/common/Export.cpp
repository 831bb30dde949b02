#include "common/Export.h"
#include "common/Archive.h"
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
        if (c.computed) {
            row << c.computed(r);
        } else if (c.fields.size() == 1) {
            row << r.get(*c.fields.front()); // read trimmed
        } else {
            QString joined;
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
    explicit EncodedRow(const Cells &cells) : scratch_(cells.size()), views_(cells.size()) {}
    const std::vector<QByteArrayView> &of(const Cells &cells, const Record &r)
    {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const Cell &c = cells[i];
            if (c.computed) {
                scratch_[i] = text::toWin1252(c.computed(r));
                views_[i] = scratch_[i];
            } else if (c.fields.size() == 1) {
                views_[i] = fieldBytes(r, *c.fields.front());
            } else {
                QByteArray &joined = scratch_[i];
                joined.resize(0);
                for (std::size_t f = 0; f < c.fields.size(); ++f) {
                    if (f > 0)
                        joined.append(' ');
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
    if (!archive.close())
        return std::nullopt;
    return count;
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
    for (int i = 0; i < n; ++i)
        rows.push_back(rowOf(source.cells, Record(*source.table, block.mid(qsizetype(i) * size, size))));
    if (!archive.close())
        return std::nullopt;
    return rows;
}

scan::Outcome writeRows(const QString &path, const QString &sheetName, const std::vector<Column> &columns,
                        const Source &source, const scan::Progress &progress)
{
    ExcelFileWriter writer(path, sheetName, excelColumns(columns));
    if (!writer.ok())
        return scan::Outcome::Failed;
    bool written = true;
    EncodedRow encoded(source.cells);
    const auto outcome = scan::forEachRecord(
        source.path, *source.table,
        [&](int, const Record &r) {
            if (written)
                written = writer.addEncodedRow(encoded.of(source.cells, r));
        },
        [&](int done, int total) { return written && (!progress || progress(done, total)); });
    if (!written)
        return scan::Outcome::Failed;
    if (outcome != scan::Outcome::Done)
        return outcome;
    return writer.commit() ? scan::Outcome::Done : scan::Outcome::Failed;
}

} // namespace exports
