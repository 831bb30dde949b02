/*
 * Describes the export of a year of reports as 25 columns. Each column pairs the header and width
 * shown in the grid and in the file with the record fields its value comes from. Field and Joined
 * columns pass their looked-up fields to the exports layer. A Role column instead carries a
 * function that picks the label of the last ticked flag. exportRow and columnValue compute one
 * record's values for the grid. exportSource and writeExport hand the whole archive, with the
 * header list from the same columns, to exports::writeRows.
 */
#include "reports/ReportExport.h"
#include "common/Text.h"

namespace reports {

namespace {
// Repeats the header and width in both halves of the shown column, so the grid column and the file
// cell get the same title and width. For example, field("Modello", 250, "Modello") reads the
// single field Modello.
ReportColumn field(const char *header, int width, const char *name)
{
    const QString h = QString::fromUtf8(header);
    return {{h, width, h, width}, ReportColumn::Kind::Field, {QString::fromLatin1(name)}, {}};
}
} // namespace

// Built once, on the first call. The type argument is unused, so every type gets this same vector,
// which lives for the rest of the program.
const std::vector<ReportColumn> &exportColumns(const ReportType &)
{
    static const std::vector<ReportColumn> columns = {
        field("Data controllo", 150, "Data"),
        field("Orario arrivo", 120, "Arrivo"),
        field("Orario partenza", 120, "Partenza"),
        field("Tecnico manutentore", 250, "Tecnico"),
        field("Codice catasto", 200, "Catasto"),
        field("Potenza term. nominale tot. max", 250, "PotenzaMax"),
        field("Durezza tot. acqua", 200, "Durezza"),
        field("Comune sede impianto", 250, "ComuneImp"),
        field("Indirizzo impianto", 250, "IndirizzoImp"),
        field("Fabbricante", 250, "Fabbricante"),
        field("Modello", 250, "Modello"),
        field("Matricola", 250, "Matricola"),
        field("Impresa manutentrice", 250, "RagioneMan"),
        field("Partita IVA impresa", 150, "IvaMan"),
        {{QStringLiteral("Responsabile impianto"), 250, QStringLiteral("Responsabile impianto"), 250},
         ReportColumn::Kind::Joined,
         {QStringLiteral("CognomeResp"), QStringLiteral("NomeResp")},
         {}},
        {{QStringLiteral("Titolo responsabilit\u00E0"), 200, QStringLiteral("Titolo responsabilit\u00E0"), 200},
         ReportColumn::Kind::Role,
         {QStringLiteral("Proprietario"), QStringLiteral("Occupante"), QStringLiteral("Amministratore"),
          QStringLiteral("Terzo")},
         {QStringLiteral("Proprietario"), QStringLiteral("Occupante"), QStringLiteral("Amministratore Condominio"),
          QStringLiteral("Terzo Responsabile")}},
        field("Ragione Sociale", 250, "RagioneResp"),
        field("Codice fiscale", 150, "CodFiscResp"),
        field("Partita IVA", 150, "IvaResp"),
        field("Indirizzo", 250, "IndirizzoResp"),
        field("Comune", 250, "ComuneResp"),
        field("Osservazioni", 350, "Osservazioni"),
        field("Raccomandazioni", 350, "Raccomandazioni"),
        field("Prescrizioni", 350, "Prescrizioni"),
        field("Impianto funzionante", 200, "FunzionaSi"),
    };
    return columns;
}

// Copies only the display part of each column, keeping the column order.
std::vector<exports::Column> shownColumns(const std::vector<ReportColumn> &columns)
{
    std::vector<exports::Column> out;
    out.reserve(columns.size());
    for (const ReportColumn &c : columns)
        out.push_back(c.shown);
    return out;
}

// Looks up each named field in the given table.
exports::Cell exportCell(const ReportColumn &column, const RecordTable &table)
{
    std::vector<const FieldInfo *> fields;
    for (const QString &name : column.fields)
        fields.push_back(&table.field(name));
    // Field and Joined cells carry their fields and no function.
    if (column.kind != ReportColumn::Kind::Role)
        return {fields, {}};
    // A Role cell walks the flags in order, and each ticked flag overwrites the result. With
    // Occupante and Terzo both ticked, the value is "Terzo Responsabile". With none ticked, it
    // stays empty.
    return {{}, [fields, labels = column.labels](const Record &r) {
                QString role;
                for (std::size_t i = 0; i < fields.size(); ++i) {
                    if (FlagSiNo(r.get(*fields[i])) == FlagState::Ticked)
                        role = labels.value(qsizetype(i));
                }
                return role;
            }};
}

// Builds a one-cell row against the record's own table and takes its only value. The field lookups
// are repeated on every call.
QString columnValue(const ReportColumn &column, const Record &r)
{
    return exports::rowOf({exportCell(column, r.table())}, r).value(0);
}

// One value per column, in column order, so the columns of exportColumns give the 25 grid values.
QStringList exportRow(const std::vector<ReportColumn> &columns, const Record &r)
{
    QStringList row;
    for (const ReportColumn &c : columns)
        row << columnValue(c, r);
    return row;
}

exports::Cells exportCells(const ReportType &type)
{
    exports::Cells cells;
    for (const ReportColumn &c : exportColumns(type))
        cells.push_back(exportCell(c, *type.record));
    return cells;
}

exports::Source exportSource(const QString &archive, const ReportType &type)
{
    return {archive, type.record, exportCells(type)};
}

// The headers and the cells both come from exportColumns(type), so header i always describes cell
// i.
scan::Outcome writeExport(const QString &path, const QString &archive, const ReportType &type,
                          const scan::Progress &progress)
{
    return exports::writeRows(path, type.exportSheet, shownColumns(exportColumns(type)), exportSource(archive, type),
                              progress);
}

QString exportHelpText()
{
    return QStringLiteral(
        "Questo ambiente di lavoro consente di esportare in un foglio di lavoro di Microsoft Excel tutti i "
        "Rapporti di Controllo dell'anno aperto nella schermata di emissione. Ogni riga del foglio corrisponde a "
        "un rapporto in archivio, nell'ordine in cui i rapporti sono stati salvati.\r\n\r\n"
        "Per esportare i dati fare clic sul pulsante Esporta e confermare: il file di Excel viene creato nella "
        "cartella di installazione del programma e, al termine, \u00E8 possibile aprirlo immediatamente.\r\n\r\n"
        "Ogni nuova esportazione sostituisce il file precedente: per conservarne una copia, aprire il file in "
        "Microsoft Excel e salvarlo con un nome a piacere.");
}

} // namespace reports
