#include "common/Export.h"
#include "common/Archive.h"

namespace exports {

std::vector<ExcelColumn> excelColumns(const std::vector<Column> &columns)
{
    std::vector<ExcelColumn> out;
    out.reserve(columns.size());
    for (const Column &c : columns)
        out.push_back({c.fileHeader, c.fileWidth, c.rightAligned});
    return out;
}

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
        rows.push_back(source.row(Record(*source.table, block.mid(qsizetype(i) * size, size))));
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
    const auto outcome = scan::forEachRecord(
        source.path, *source.table,
        [&](int, const Record &r) {
            if (written)
                written = writer.addRow(source.row(r));
        },
        [&](int done, int total) { return written && (!progress || progress(done, total)); });
    if (!written)
        return scan::Outcome::Failed;
    if (outcome != scan::Outcome::Done)
        return outcome;
    return writer.commit() ? scan::Outcome::Done : scan::Outcome::Failed;
}

} // namespace exports
