#pragma once
// Automatic numbering of new reports: the start number of each type lives in the settings file
// (section "Numerazione Allegati II" .. "V", key "Inizio"); a new report takes start + records stored.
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
    bool ok = false; // false: the archive could not be opened or the start is not a whole number
    QString start;   // "Inizio" as read; "" reads as "1"
    QString number;  // start + record count, decimal text
};
// ProssimoNumeroRapporto: folder holds the settings file; archive is the editor's lblFile (created
// empty when missing).
NextNumber ProssimoNumeroRapporto(const QString &folder, const ReportType &type, const QString &archive);

// The numbering dialog: the start number of the type named by a caller tag. readStart gives nullopt
// for an unknown tag; writeStart writes nothing for one and answers whether the file was written.
std::optional<QString> readStart(const QString &folder, const QString &callerTag);
bool writeStart(const QString &folder, const QString &callerTag, const QString &value);

} // namespace reports
