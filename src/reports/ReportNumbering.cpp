/*
 * Numbers new reports from a start number kept in the settings file. ProssimoNumeroRapporto reads
 * the start, counts the archive's records and adds the two. readStart and writeStart serve the
 * numbering dialog, finding the type from a caller tag. Each routine opens a SettingsSession and
 * releases it to learn whether the file was written back.
 */
#include "reports/ReportNumbering.h"
#include "common/Archive.h"
#include "common/IniFile.h"
#include "common/Text.h"
#include "reports/ReportCard.h"

namespace reports {

// Trims the text, takes an optional sign, and allows at most 18 digits, so the value always fits a
// qint64. " -042 " gives -42. A lone "+" and an empty text both give nullopt.
std::optional<qint64> wholeNumber(const QString &s)
{
    const QString t = text::trim(s);
    int i = 0;
    if (!t.isEmpty() && (t[0] == QLatin1Char('-') || t[0] == QLatin1Char('+')))
        i = 1;
    if (i >= t.size() || t.size() - i > 18)
        return std::nullopt;
    qint64 value = 0;
    for (int k = i; k < t.size(); ++k) {
        if (t[k] < QLatin1Char('0') || t[k] > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (t[k].unicode() - '0');
    }
    return t[0] == QLatin1Char('-') ? -value : value;
}

NextNumber ProssimoNumeroRapporto(const QString &folder, const ReportType &type, const QString &archive)
{
    NextNumber out;
    {
        SettingsSession settings(settingsPath(folder));
        out.start = settings.read(type.settingsSection, startKey());
        out.settings = settings.release();
    }
    // A blank start counts as "1".
    if (text::trim(out.start).isEmpty())
        out.start = QStringLiteral("1");

    int count = 0;
    {
        Archive file(text::trim(archive), *type.record);
        // If the archive can't be opened, ok stays false, but start and settings are already
        // filled in.
        if (!file.ok())
            return out;
        count = file.count();
        file.close();
    }
    const auto start = wholeNumber(out.start);
    if (!start)
        return out;
    // A start of "100" with 7 stored records gives "107".
    out.number = QString::number(*start + count);
    out.ok = true;
    return out;
}

std::optional<QString> readStart(const QString &folder, const QString &callerTag, FileWritten *saved)
{
    const ReportType *type = reportTypeByTag(callerTag);
    if (!type)
        return std::nullopt;
    SettingsSession settings(settingsPath(folder));
    const QString start = settings.read(type->settingsSection, startKey());
    const FileWritten written = settings.release();
    if (saved)
        *saved = written;
    return text::trim(start).isEmpty() ? QStringLiteral("1") : start;
}

FileWritten writeStart(const QString &folder, const QString &callerTag, const QString &value)
{
    const ReportType *type = reportTypeByTag(callerTag);
    // An unknown tag opens no settings file.
    if (!type)
        return {true, false};
    SettingsSession settings(settingsPath(folder));
    settings.write(type->settingsSection, startKey(), text::trim(value));
    return settings.release();
}

} // namespace reports
