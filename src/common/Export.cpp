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

Rows readRows(const QString &path, const RecordTable &table, const std::function<QStringList(const Record &)> &row)
{
    Rows out;
    Archive archive(path, table);
    if (!archive.ok())
        return out;
    const int count = archive.count();
    out.rows.reserve(std::size_t(count));
    for (int n = 1; n <= count; ++n) {
        const auto r = archive.read(n);
        if (!r)
            return out;
        out.rows.push_back(row(*r));
    }
    out.complete = archive.close();
    return out;
}

bool writeRows(const QString &path, const QString &sheetName, const std::vector<Column> &columns,
               const std::vector<QStringList> &rows)
{
    return writeExcelFile(path, sheetName, excelColumns(columns), rows);
}

} // namespace exports
