#include "customers/ClientiExcel.h"
#include "common/Text.h"
#include "customers/SchedaCliente.h"

namespace customers {

const std::vector<exports::Column> &exportColumns()
{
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
// A column's value: one field, or two joined by a blank; the title column is worked out from the flags.
struct CellFields {
    const char *first;
    const char *second = nullptr;
};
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

// The fields looked up once: a row is built for every record exported or shown.
struct ResolvedCell {
    const FieldInfo *first = nullptr; // nullptr: the title of responsibility
    const FieldInfo *second = nullptr;
};
struct ResolvedRow {
    std::vector<ResolvedCell> cells;
    const FieldInfo *owner, *occupant, *administrator, *thirdParty;
};
const ResolvedRow &resolvedRow()
{
    static const ResolvedRow row = [] {
        const RecordTable &t = TSchedaCliente();
        const auto f = [&t](const char *name) { return name ? &t.field(QString::fromLatin1(name)) : nullptr; };
        ResolvedRow r{{}, f("Proprietario"), f("Occupante"), f("Amministratore"), f("Terzo")};
        for (const CellFields &c : kCells)
            r.cells.push_back({f(c.first), f(c.second)});
        return r;
    }();
    return row;
}
} // namespace

QStringList exportRow(const Record &r)
{
    const ResolvedRow &resolved = resolvedRow();
    const auto yes = [&r](const FieldInfo *flag) { return r.get(*flag) == kSi; };
    QStringList row;
    row.reserve(qsizetype(resolved.cells.size()));
    for (const ResolvedCell &c : resolved.cells) {
        if (!c.first)
            row << responsibilityTitle(yes(resolved.owner), yes(resolved.occupant), yes(resolved.administrator),
                                       yes(resolved.thirdParty), TitleWording::Export);
        else if (!c.second)
            row << r.get(*c.first); // read trimmed
        else
            row << text::trim(r.get(*c.first) + QLatin1Char(' ') + r.get(*c.second));
    }
    return row;
}

exports::Source exportSource(const QString &folder)
{
    return {archivePath(folder), &TSchedaCliente(), exportRow};
}

} // namespace customers
