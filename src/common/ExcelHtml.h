#pragma once
// The Excel-readable HTML document (ModelloExcelHtml) every export writes with the extension .xls.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

struct ExcelColumn {
    QString heading;
    int width = 0;
    bool rightAligned = false;
};

// The whole document in Windows-1252, no line breaks; cells trimmed, & < > escaped.
QByteArray ModelloExcelHtml(const QString &sheetName, const std::vector<ExcelColumn> &columns,
                            const std::vector<QStringList> &rows);
// Creates or empties the file and writes the document; false when anything fails.
bool writeExcelFile(const QString &path, const QString &sheetName, const std::vector<ExcelColumn> &columns,
                    const std::vector<QStringList> &rows);

namespace excel {
// & < > as &amp; &lt; &gt;; every other character stays as it is.
QString escape(const QString &s);
} // namespace excel
