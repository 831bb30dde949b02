/*
 * Holds the finder rules shared by the report types. Ten criteria link a txt<Field> box to the
 * field it searches. rigaAllegato builds one list line per report, reading seven fields that are
 * looked up once per record table and cached. searchReports and pickReports hand the criteria and
 * the line builder to the generic finder. loadTransfers turns a picked record into the transfers
 * that fill the editor's controls and its position label.
 */
#include "reports/ReportFinder.h"
#include "common/Lists.h"
#include "common/Text.h"
#include <map>

namespace reports {

namespace {
// The box name is "txt" followed by the field, so "Tecnico" gives txtTecnico.
FinderCriterion criterion(const char *field, const char *caption)
{
    const QString name = QString::fromLatin1(field);
    return {QStringLiteral("txt") + name, QString::fromUtf8(caption), name};
}

} // namespace

// Built once, and the type argument is unused.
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

namespace {
// The fields of the line in a record table, looked up once per table: a line is built for every
// report a finder lists or a pick reads.
struct LineFields {
    const FieldInfo &numero, &data, &cognome, &nome, &codFisc, &matricola, &funziona;
};
// Keyed by the table's address. The first call for a table looks up its seven fields, and later
// calls reuse the stored references. A std::map keeps its entries in place when others are added,
// so a returned reference stays valid.
const LineFields &lineFields(const RecordTable &t)
{
    static std::map<const RecordTable *, LineFields> known;
    auto found = known.find(&t);
    if (found == known.end()) {
        const auto f = [&t](const char *name) -> const FieldInfo & { return t.field(QString::fromLatin1(name)); };
        found = known
                    .emplace(&t, LineFields{f("NumRapporto"), f("Data"), f("CognomeResp"), f("NomeResp"),
                                            f("CodFiscResp"), f("Matricola"), f("FunzionaSi")})
                    .first;
    }
    return found->second;
}
} // namespace

// Search lists these lines, and pick matches the selected text against the same line built again.
// Any change to the format changes both sides together.
QString rigaAllegato(const Record &r)
{
    const LineFields &f = lineFields(r.table());
    finder::LineWriter w(r);
    w.text(QLatin1StringView("Rapp. n. "))
        .open()
        .field(f.numero)
        .text(QLatin1StringView(" del "))
        .field(f.data)
        .close(25)
        .text(QLatin1StringView("  Cliente: "))
        .piece(f.cognome, f.nome, 35)
        .text(QLatin1StringView("  C.F. "))
        .piece(f.codFisc, 16)
        .text(QLatin1StringView("  Matr. impianto: "))
        .piece(f.matricola, 30)
        .text(QLatin1StringView("  Funziona: "))
        .field(f.funziona);
    return w.take();
}

FinderSearch searchReports(const QString &path, const ReportType &type, const QStringList &typed,
                           const scan::Progress &progress)
{
    FinderSearch result;
    // The count of non-blank criteria is filled in even when the search fails.
    result.criteria = lists::countCriteria(typed);
    // ok is set, and the lines are moved in, only when the archive could be read.
    if (auto lines = finder::search(path, *type.record, finderCriteria(type), typed, rigaAllegato, progress)) {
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
        // Text fields are always transferred, empty or not. Flags are transferred only when their
        // state is not Unchanged, as a tick or an untick.
        if (!field.def.flag)
            transfers.push_back({type.editorName, controlName(field), value});
        else if (const FlagState state = FlagSiNo(value); state != FlagState::Unchanged)
            transfers.push_back({type.editorName, controlName(field), state == FlagState::Ticked});
    }
    // Appended last, with the position in decimal.
    transfers.push_back({type.editorName, QStringLiteral("lblPosizione"), QString::number(position)});
    return transfers;
}

} // namespace reports
