/*
 * Describes the customer export. A table of 25 columns gives two captions, each with a width. The
 * parallel table kCells names the record fields behind each column, and exportCells turns them
 * into field pointers once. exportRow and exportSource hand those cells to the shared export code.
 * The two tables are matched by position, so a column added to one needs an entry at the same
 * place in the other.
 */
#include "customers/ClientiExcel.h"
#include "common/Text.h"
#include "customers/SchedaCliente.h"

namespace customers {

const std::vector<exports::Column> &exportColumns()
{
    // Each entry holds two captions, each followed by its width; for some columns they differ, as
    // with "Indirizzo" and "Indirizzo e numero civico".
    static const std::vector<exports::Column> columns = {
        {QStringLiteral("Cognome Cliente"), 200, QStringLiteral("Cognome Cliente"), 200},
        {QStringLiteral("Nome"), 200, QStringLiteral("Nome"), 200},
        {QStringLiteral("Ragione Sociale"), 250, QStringLiteral("Ragione Sociale"), 250},
        {QStringLiteral("Recapito preferenziale"), 180, QStringLiteral("Recapito preferenziale"), 200},
        {QStringLiteral("Indirizzo"), 250, QStringLiteral("Indirizzo e numero civico"), 250},
        {QStringLiteral("Citt\u00E0"), 250, QStringLiteral("Comune"), 250},
        {QStringLiteral("CAP"), 80, QStringLiteral("CAP"), 80},
        {QStringLiteral("Titolo di responsabilit\u00E0"), 250, QStringLiteral("Titolo di responsabilit\u00E0"), 250},
        {QStringLiteral("Tel. casa"), 150, QStringLiteral("Tel. casa"), 200},
        {QStringLiteral("Tel. ufficio"), 150, QStringLiteral("Tel. ufficio"), 200},
        {QStringLiteral("Tel. cellulare"), 150, QStringLiteral("Tel. cellulare"), 200},
        {QStringLiteral("Fax"), 150, QStringLiteral("Fax"), 200},
        {QStringLiteral("E-mail"), 250, QStringLiteral("E-mail"), 250},
        {QStringLiteral("Codice fiscale"), 200, QStringLiteral("Codice fiscale"), 250},
        {QStringLiteral("Carta di credito n."), 250, QStringLiteral("Carta di credito n."), 250},
        {QStringLiteral("Data scadenza"), 150, QStringLiteral("Data scadenza"), 250},
        {QStringLiteral("Partita IVA"), 150, QStringLiteral("Partita IVA"), 250},
        {QStringLiteral("IBAN"), 250, QStringLiteral("IBAN"), 300},
        {QStringLiteral("Tipologia impianto"), 250, QStringLiteral("Tipologia impianto"), 250},
        {QStringLiteral("Codice catasto"), 250, QStringLiteral("Codice catasto"), 250},
        {QStringLiteral("Matricola"), 180, QStringLiteral("Matricola"), 200},
        {QStringLiteral("Fabbricante e modello"), 250, QStringLiteral("Fabbricante e modello"), 250},
        {QStringLiteral("Potenza termica nominale totale max"), 250,
         QStringLiteral("Potenza termica nominale totale max"), 280},
        {QStringLiteral("Questioni in sospeso"), 350, QStringLiteral("Questioni in sospeso"), 350},
        {QStringLiteral("Note"), 350, QStringLiteral("Note"), 350},
    };
    return columns;
}

namespace {
// A column's fields: one, or two joined by a blank; none for the title, worked out from the flags.
struct CellFields {
    const char *first;
    const char *second = nullptr;
};
// The eighth entry has no field: it is the responsibility-title column, which is computed from
// four flags.
const CellFields kCells[] = {
    {"Cognome"},
    {"Nome"},
    {"Ragione"},
    {"Recapito"},
    {"Indirizzo", "Num"},
    {"Comune", "Prov"},
    {"Cap"},
    {nullptr},
    {"TelCasa"},
    {"TelUff"},
    {"TelCel"},
    {"Fax"},
    {"Email"},
    {"CodFisc"},
    {"Carta"},
    {"ScadeCarta"},
    {"PartitaIva"},
    {"Iban"},
    {"Impianto"},
    {"Catasto"},
    {"Matricola"},
    {"Fabbricante", "Modello"},
    {"PotenzaMax"},
    {"Questioni"},
    {"Note"},
};

} // namespace

const exports::Cells &exportCells()
{
    // The lambda runs once and resolves every field name to a FieldInfo pointer, so building a row
    // does no name lookups.
    static const exports::Cells cells = [] {
        const RecordTable &t = TSchedaCliente();
        const auto f = [&t](const char *name) { return &t.field(QString::fromLatin1(name)); };
        // A flag counts as set only when its value equals kSi.
        const auto yes = [](const Record &r, const FieldInfo *flag) { return r.get(*flag) == kSi; };
        exports::Cells out;
        for (const CellFields &c : kCells) {
            if (!c.first) {
                // The title cell has no fields; its function passes the four yes/no answers to
                // responsibilityTitle with the export wording.
                out.push_back({{},
                               [=, owner = f("Proprietario"), occupant = f("Occupante"),
                                administrator = f("Amministratore"), thirdParty = f("Terzo")](const Record &r) {
                                   return responsibilityTitle(yes(r, owner), yes(r, occupant), yes(r, administrator),
                                                              yes(r, thirdParty), TitleWording::Export);
                               }});
            } else if (!c.second) {
                out.push_back({{f(c.first)}, {}});
            } else {
                // Two fields joined with a blank; for example, Comune "Milano" and Prov "MI" give
                // "Milano MI".
                out.push_back({{f(c.first), f(c.second)}, {}});
            }
        }
        return out;
    }();
    return cells;
}

QStringList exportRow(const Record &r)
{
    return exports::rowOf(exportCells(), r);
}

exports::Source exportSource(const QString &folder)
{
    // The path, the table and the cells travel together, so the export reads the archive with the
    // same field pointers the cells use.
    return {archivePath(folder), &TSchedaCliente(), exportCells()};
}

} // namespace customers
