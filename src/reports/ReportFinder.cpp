#include "reports/ReportFinder.h"
#include "common/Lists.h"
#include "common/Text.h"

namespace reports {

namespace {
FinderCriterion criterion(const char *field, const char *caption)
{
    const QString name = QString::fromLatin1(field);
    return {QStringLiteral("txt") + name, QString::fromUtf8(caption), name};
}

// Cut or padded with blanks to exactly width characters.
QString fixed(const QString &s, int width)
{
    return LeftStr(s + QString(width, QLatin1Char(' ')), width);
}
} // namespace

const std::vector<FinderCriterion> &finderCriteria(const ReportType &)
{
    static const std::vector<FinderCriterion> criteria = {
        criterion("Tecnico", "Nome e cognome tecnico:"),
        criterion("Data", "Data controllo (GG/MM/AAAA):"),
        criterion("CognomeResp", "Cognome responsabile impianto:"),
        criterion("RagioneResp", "Ragione Sociale:"),
        criterion("CodFiscResp", "Codice fiscale:"),
        criterion("IvaResp", "Partita IVA:"),
        criterion("Catasto", "Codice catasto:"),
        criterion("Matricola", "Matricola:"),
        criterion("Osservazioni", "Osservazioni:"),
        criterion("Annotazioni", "Annotazioni personali:"),
    };
    return criteria;
}

QString rigaAllegato(const Record &r)
{
    auto f = [&r](const char *name) { return text::trim(r.get(QString::fromLatin1(name))); };
    return QStringLiteral("Rapp. n. ") + fixed(f("NumRapporto") + QStringLiteral(" del ") + f("Data"), 25) +
           QStringLiteral("  Cliente: ") + lists::piece(f("CognomeResp"), f("NomeResp"), 35) +
           QStringLiteral("  C.F. ") + lists::piece(f("CodFiscResp"), 16) + QStringLiteral("  Matr. impianto: ") +
           lists::piece(f("Matricola"), 30) + QStringLiteral("  Funziona: ") + f("FunzionaSi");
}

FinderSearch searchReports(const QString &path, const ReportType &type, const QStringList &typed)
{
    FinderSearch result;
    result.criteria = lists::countCriteria(typed);
    if (auto lines = finder::search(path, *type.record, finderCriteria(type), typed, rigaAllegato)) {
        result.ok = true;
        result.lines = std::move(*lines);
    }
    return result;
}

std::optional<std::vector<PickedReport>> pickReports(const QString &path, const ReportType &type,
                                                     const QString &selected)
{
    return finder::pick(path, *type.record, selected, rigaAllegato);
}

Transfers loadTransfers(const ReportType &type, const Record &r, int position)
{
    Transfers transfers;
    for (const FieldInfo &field : r.table().fields()) {
        const QString value = r.get(field);
        if (!field.def.flag)
            transfers.push_back({type.editorName, controlName(field), value});
        else if (const FlagState state = FlagSiNo(value); state != FlagState::Unchanged)
            transfers.push_back({type.editorName, controlName(field), state == FlagState::Ticked});
    }
    transfers.push_back({type.editorName, QStringLiteral("lblPosizione"), QString::number(position)});
    return transfers;
}

} // namespace reports
