#pragma once
// The Excel-readable HTML document (ModelloExcelHtml) every export writes with the extension .xls.
#include "common/FileWritten.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class WholeFileWriter;

struct ExcelColumn {
    QString heading;
    int width = 0;
    bool rightAligned = false;
};

// The whole document in Windows-1252, no line breaks; cells trimmed, & < > escaped.
QByteArray ModelloExcelHtml(const QString &sheetName, const std::vector<ExcelColumn> &columns,
                            const std::vector<QStringList> &rows);

// Writes the document row by row. The rows go to a temporary file beside the target, which replaces the
// target only when commit() succeeds (WholeFile.h): a writer dropped before that, or one that failed,
// leaves no part of a document behind and an older file as it was.
class ExcelFileWriter
{
public:
    ExcelFileWriter(const QString &path, const QString &sheetName, const std::vector<ExcelColumn> &columns);
    ~ExcelFileWriter();
    ExcelFileWriter(const ExcelFileWriter &) = delete;
    ExcelFileWriter &operator=(const ExcelFileWriter &) = delete;

    bool ok() const { return ok_; }
    bool addRow(const QStringList &cells); // false once anything failed
    // The same with the cells already in Windows-1252 (trimmed and escaped here).
    bool addEncodedRow(const std::vector<QByteArrayView> &cells);
    bool commit(); // the end of the document; replaces the target
    // Whether a writer that failed found the disk full.
    bool diskFull() const { return diskFull_; }

private:
    bool flush(bool force);
    bool fail();

    std::unique_ptr<WholeFileWriter> file_;
    std::vector<ExcelColumn> columns_;
    QByteArray pending_;
    bool ok_ = false;
    bool diskFull_ = false;
};

// Creates or replaces the file with the document; not ok when anything fails (an older file stays).
FileWritten writeExcelFile(const QString &path, const QString &sheetName, const std::vector<ExcelColumn> &columns,
                           const std::vector<QStringList> &rows);

namespace excel {
// & < > as &amp; &lt; &gt;; every other character stays as it is.
QString escape(const QString &s);
} // namespace excel
