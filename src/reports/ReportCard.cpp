/*
 * Holds the editor rules that need no screen: the ordered checks before a save, and the reading
 * and writing of the maintenance company block in the settings file of a given folder, one value
 * per entry of companyKeys().
 */
#include "reports/ReportCard.h"
#include "common/IniFile.h"
#include "common/Text.h"
#include "reports/ReportContent.h"

namespace reports {

// Returns only the first failure, so a card with neither number nor date reports the number. An
// empty date is caught before the date test, so it gets the message asking for a date rather than
// the one saying the date does not exist.
std::optional<FailedCheck> firstFailedCheck(const QString &numRapporto, const QString &data, const QString &cognomeResp)
{
    if (text::trim(numRapporto).isEmpty())
        return FailedCheck{QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il numero del "
                                          "Rapporto di Controllo."),
                           QStringLiteral("txtNumRapporto")};
    if (text::trim(data).isEmpty())
        return FailedCheck{
            QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare la data del controllo."),
            QStringLiteral("txtData")};
    if (!IsDate(text::trim(data)))
        return FailedCheck{QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda "
                                          "\u00E8 necessario indicare una data valida nel formato gg/mm/anno."),
                           QStringLiteral("txtData")};
    if (text::trim(cognomeResp).isEmpty())
        return FailedCheck{QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il cognome del "
                                          "responsabile dell'impianto."),
                           QStringLiteral("txtCognomeResp")};
    return std::nullopt;
}

QString settingsPath(const QString &folder)
{
    return folder + QLatin1Char('/') + settingsFileName();
}

QStringList readCompany(const QString &folder, FileWritten *saved)
{
    SettingsSession settings(settingsPath(folder));
    QStringList values;
    // Values come back in companyKeys() order, so values[i] belongs to keys[i].control.
    for (const CompanyKey &k : companyKeys())
        values << settings.read(companySection(), k.key);
    // release() gives the write-back outcome; the caller learns it only when it passes saved.
    const FileWritten written = settings.release();
    if (saved)
        *saved = written;
    return values;
}

FileWritten writeCompany(const QString &folder, const QStringList &values)
{
    SettingsSession settings(settingsPath(folder));
    const auto &keys = companyKeys();
    // Stops at the shorter list: surplus values are dropped, and keys without a value are not
    // written.
    for (int i = 0; i < int(keys.size()) && i < values.size(); ++i)
        settings.write(companySection(), keys[i].key, text::trim(values[i]));
    return settings.release();
}

} // namespace reports
