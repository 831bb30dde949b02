/*
 * Maps a caller tag to the editor to write into, and turns the dialog's three slots into label
 * transfers for that editor. It also builds one warning text for paths the archive would alter.
 * applica and avvisoPercorsi both trim each path first, so the path that is checked is the same
 * one that is written.
 */
#include "dialogs/Allegati.h"
#include "common/Text.h"
#include <QStringList>

namespace allegati {

const std::vector<Caller> &callers()
{
    static const std::vector<Caller> table = {
        {QStringLiteral("anagrafica"), QStringLiteral("frmAnagrafica")},
        {QStringLiteral("magazzino"), QStringLiteral("frmMagazzino")},
        {QStringLiteral("tipo1"), QStringLiteral("frmTipo1")},
        {QStringLiteral("tipo2"), QStringLiteral("frmTipo2")},
        {QStringLiteral("tipo3"), QStringLiteral("frmTipo3")},
        {QStringLiteral("tipo4"), QStringLiteral("frmTipo4")},
    };
    return table;
}

std::optional<QString> formFor(const QString &tag)
{
    const QString t = text::trim(tag);
    // Linear search through the table; the first match wins, so a duplicated tag would always
    // resolve to its first entry.
    for (const auto &caller : callers())
        if (caller.tag == t)
            return caller.form;
    return std::nullopt;
}

std::optional<Transfers> applica(const QString &tag, const Slots &values)
{
    const auto form = formFor(tag);
    if (!form)
        return std::nullopt;
    Transfers out;
    for (int i = 0; i < 3; ++i) {
        // n runs "01", "02", "03", so each call yields six transfers, all to the same form.
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        out.push_back({*form, QStringLiteral("lblFile") + n, text::trim(values.file[i])});
        out.push_back({*form, QStringLiteral("lblDesc") + n, text::trim(values.desc[i])});
    }
    return out;
}

std::optional<QString> avvisoPercorsi(const Slots &values)
{
    QStringList lines;
    for (int i = 0; i < 3; ++i) {
        const QString path = text::trim(values.file[i]);
        const QString which = QStringLiteral("Il percorso del %1\u00B0 file allegato").arg(i + 1);
        // Both checks run on each path, so one path can add two lines. Length is measured in
        // Windows-1252 bytes: a 300-byte path adds the truncation line.
        if (!text::fitsWin1252(path))
            lines << which + QStringLiteral(" contiene caratteri che l'archivio non pu\u00F2 registrare: "
                                            "saranno salvati come \"?\".");
        if (text::toWin1252(path).size() > kCapacitaPercorso)
            lines << which +
                         QStringLiteral(" supera i %1 caratteri: sar\u00E0 salvato troncato.").arg(kCapacitaPercorso);
    }
    if (lines.isEmpty())
        return std::nullopt;
    // The problem lines are joined with CRLF, between a heading and a paragraph of advice.
    return QStringLiteral("Attenzione: alcuni percorsi non potranno essere salvati in archivio cos\u00EC come "
                          "sono.\r\n\r\n") +
           lines.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n\r\nDopo il salvataggio della scheda il pulsante Apri potrebbe non trovare pi\u00F9 "
                          "questi file: si consiglia di spostarli in una cartella con un percorso pi\u00F9 breve e "
                          "senza caratteri speciali e di allegarli di nuovo.");
}

QString apriTarget(const QString &path)
{
    return QLatin1Char('"') + text::trim(path) + QLatin1Char('"');
}

} // namespace allegati
