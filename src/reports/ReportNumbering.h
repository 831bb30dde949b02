#pragma once
// Automatic numbering of new reports: the start number of each type lives in the settings file
// (section "Numerazione Allegati II" .. "V", key "Inizio"); a new report takes start + records stored.
#include "common/FileWritten.h"
#include "reports/ReportTypes.h"
#include <QString>
#include <optional>

namespace reports {

inline QString startKey()
{
    return QStringLiteral("Inizio");
}

// The whole-number value of a start number: optional sign and digits, nothing else.
std::optional<qint64> wholeNumber(const QString &s);

struct NextNumber {
    bool ok = false;                   // false: the archive could not be opened or the start is not a whole number
    FileWritten settings{true, false}; // the settings file written back, as every routine that opens it does
    QString start;                     // "Inizio" as read; "" reads as "1"
    QString number;                    // start + record count, decimal text
};
// ProssimoNumeroRapporto: folder holds the settings file; archive is the editor's lblFile (created
// empty when missing).
NextNumber ProssimoNumeroRapporto(const QString &folder, const ReportType &type, const QString &archive);

// The numbering dialog: the start number of the type named by a caller tag. readStart gives nullopt
// for an unknown tag, and tells in saved whether the settings file was written back; writeStart writes
// nothing for an unknown tag and answers whether the file was written.
std::optional<QString> readStart(const QString &folder, const QString &callerTag, FileWritten *saved = nullptr);
FileWritten writeStart(const QString &folder, const QString &callerTag, const QString &value);

} // namespace reports
