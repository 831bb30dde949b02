/*
 * Defines the field lists of the four report records. Small helpers turn names into fields:
 * texts() pairs each name with a text capacity, flags() makes one flag per name, and
 * righeVerifica() and trattamentoAcqua() add fixed suffixes to row names. Each schedaAllegato*
 * table chains the shared blocks and its own lists in one order and builds its RecordTable once,
 * as a function-local static, together with the record size. The field names are the ones the
 * editor panels look up by name and the printed pages use for squares and braces.
 */
#include "reports/ReportRecords.h"

namespace reports {

namespace {
// Names are read as Latin-1, which holds for the plain ASCII names given; the fields keep the
// order of the list.
std::vector<FieldDef> texts(std::initializer_list<std::pair<const char *, int>> list)
{
    std::vector<FieldDef> out;
    for (const auto &[name, capacity] : list)
        out.push_back(Text(QString::fromLatin1(name), capacity));
    return out;
}
} // namespace

std::vector<FieldDef> testataRapporto()
{
    // 22 text fields whose capacities sum to 621; with one extra byte each, that makes the 643
    // bytes of the header.
    return texts({{"NumRapporto", 30}, {"Data", 20},         {"Pagina", 20},  {"PagTot", 20},        {"Catasto", 50},
                  {"PotenzaMax", 20},  {"ComuneImp", 50},    {"ProvImp", 2},  {"IndirizzoImp", 50},  {"NumImp", 10},
                  {"PalImp", 10},      {"ScaImp", 10},       {"IntImp", 10},  {"CognomeResp", 30},   {"NomeResp", 30},
                  {"CodFiscResp", 16}, {"RagioneResp", 120}, {"IvaResp", 11}, {"IndirizzoResp", 50}, {"NumResp", 10},
                  {"ComuneResp", 50},  {"ProvResp", 2}});
}

std::vector<FieldDef> titoloResponsabilita()
{
    // Four flags, 12 bytes; the printed section A places one square for each.
    return flags({"Proprietario", "Occupante", "Amministratore", "Terzo"});
}

std::vector<FieldDef> impresaManutentrice()
{
    // 120 + 11 + 50 + 10 + 50 + 2 = 243 of capacity, plus one byte for each of the six fields,
    // gives 249.
    return texts(
        {{"RagioneMan", 120}, {"IvaMan", 11}, {"IndirizzoMan", 50}, {"NumMan", 10}, {"ComuneMan", 50}, {"ProvMan", 2}});
}

std::vector<FieldDef> documentazioneTecnica()
{
    // Each pair is a row name with Si and No, as section B of the editor and of the page use them;
    // FunzionaSi and FunzionaNo print in the closing part.
    return flags({"ConformeSi", "ConformeNo", "LibImpiantoSi", "LibImpiantoNo", "LibUsoSi", "LibUsoNo",
                  "LibCompilatoSi", "LibCompilatoNo", "FunzionaSi", "FunzionaNo"});
}

std::vector<FieldDef> datiIntervento()
{
    // Arrivo and Partenza hold 5 characters each; the capacities sum to 170, which gives 175
    // bytes.
    return texts({{"Raccomanda", 30}, {"Arrivo", 5}, {"Partenza", 5}, {"Tecnico", 120}, {"Durezza", 10}});
}

std::vector<FieldDef> noteRapporto()
{
    // Three notes of 250 characters, 3 × 251 = 753 bytes.
    return texts({{"Osservazioni", 250}, {"Raccomandazioni", 250}, {"Prescrizioni", 250}});
}

std::vector<FieldDef> checkList()
{
    // These differ from the TrattamentoNR to TrattamentoCC flags of
    // trattamentoAcqua("Trattamento") by their suffix, so both can sit in one record, as they do
    // in schedaAllegatoV.
    return flags({"Valvole", "Isolamento", "Trattamento", "Sostituzione"});
}

FieldDef annotazioni()
{
    // A single field; every table ends with it, wrapped in braces as a one-field block.
    return Text(QStringLiteral("Annotazioni"), 250);
}

std::vector<FieldDef> righeVerifica(const QStringList &names)
{
    // Three flags per name in the order Si, No, Nc: {"Camino"} gives CaminoSi, CaminoNo and
    // CaminoNc. An empty list adds no field.
    std::vector<FieldDef> out;
    for (const QString &name : names)
        for (const char *answer : {"Si", "No", "Nc"})
            out.push_back(Flag(name + QLatin1String(answer)));
    return out;
}

std::vector<FieldDef> trattamentoAcqua(const QString &prefix)
{
    // trattamentoAcqua("Riscalda") gives RiscaldaNR, RiscaldaAS, RiscaldaFI, RiscaldaAD and
    // RiscaldaCC, the square names that the two-row section C of the page prints.
    std::vector<FieldDef> out;
    for (const char *kind : {"NR", "AS", "FI", "AD", "CC"})
        out.push_back(Flag(prefix + QLatin1String(kind)));
    return out;
}

std::vector<FieldDef> flags(const QStringList &names)
{
    // One flag per name, in the same order; duplicate names are not filtered here.
    std::vector<FieldDef> out;
    for (const QString &name : names)
        out.push_back(Flag(name));
    return out;
}

const RecordTable &schedaAllegatoII()
{
    // By the header's widths the blocks add up exactly: 1109 bytes for the five common blocks from
    // the head to the intervention data, 30 for water treatment, and so on down to the 251 of the
    // annotation, 2627 in all. If a capacity or a field changes, the sum no longer matches this
    // number.
    static const RecordTable table(
        {
            testataRapporto(),
            titoloResponsabilita(),
            impresaManutentrice(),
            documentazioneTecnica(),
            datiIntervento(),
            trattamentoAcqua(QStringLiteral("Riscalda")),
            trattamentoAcqua(QStringLiteral("Acs")),
            righeVerifica(
                {"Locale", "Generatori", "Ostruzioni", "Dimensioni", "Fumo", "Temperatura", "Perdite", "Tenuta"}),
            texts({{"Gruppo", 30}, {"DataInst", 20}, {"Fabbricante", 30}, {"Modello", 30}, {"Matricola", 30}}),
            flags({"Singolo", "Modulare", "Tubo", "Calda", "Invernale", "Acs"}),
            texts({{"Max", 10}, {"Utile", 10}}),
            flags({"GPL", "Gas", "Gasolio", "Altro"}),
            texts({{"AltroComb", 30}, {"Canale", 10}}),
            flags({"Naturale", "Forzata"}),
            righeVerifica({"Comando", "Sicurezza", "Scarico", "Pulito", "Riflusso", "Uni"}),
            texts({{"Fumi", 10},
                   {"O2", 10},
                   {"CO2", 10},
                   {"Corretto", 10},
                   {"Comburente", 10},
                   {"Bacharach", 12},
                   {"Modulo", 10},
                   {"RendComb", 10},
                   {"RendMin", 10}}),
            noteRapporto(),
            checkList(),
            {annotazioni()},
        },
        2627);
    return table;
}

const RecordTable &schedaAllegatoIII()
{
    // The same rule holds here: 2543 is the sum of its blocks, where the five 30-character
    // identification fields, for example, weigh 155 bytes.
    static const RecordTable table(
        {
            testataRapporto(),
            titoloResponsabilita(),
            impresaManutentrice(),
            documentazioneTecnica(),
            datiIntervento(),
            righeVerifica({"Linee", "Coibentazioni"}),
            flags({"Recupero", "Fiamma", "Compressione", "Raffrescamento", "Riscaldamento"}),
            righeVerifica({"GasRef", "Leak", "Parametri", "Incrostazioni"}),
            flags({"Gradini", "Temperature", "Rete", "Canali"}),
            trattamentoAcqua(QStringLiteral("Trattamento")),
            texts({{"FiammaComb", 30},
                   {"PotFrigorifera", 10},
                   {"PotTermica", 10},
                   {"Surriscalda", 10},
                   {"Raffredda", 10},
                   {"Condens", 10},
                   {"Evapor", 10},
                   {"IngEst", 10},
                   {"UscEst", 10},
                   {"IngUte", 10},
                   {"UscUte", 10},
                   {"Circuito", 10}}),
            righeVerifica({"Locale", "Ostruzioni", "Dimensioni"}),
            texts({{"Gruppo", 30}, {"Circuiti", 30}, {"Fabbricante", 30}, {"Modello", 30}, {"Matricola", 30}}),
            noteRapporto(),
            {annotazioni()},
        },
        2543);
    return table;
}

const RecordTable &schedaAllegatoIV()
{
    // The blocks come in another order than in schedaAllegatoII: the maintenance company follows
    // the head directly, and the technical documentation and the responsibility flags come after
    // the plant data. The blocks sum to 2538.
    static const RecordTable table(
        {
            testataRapporto(),
            impresaManutentrice(),
            datiIntervento(),
            texts({{"Fabbricante", 30},
                   {"Modello", 30},
                   {"Matricola", 30},
                   {"Scambiatore", 30},
                   {"PotTermicaNom", 20},
                   {"AltroAlimentazione", 30},
                   {"AltroFluido", 30},
                   {"Esterna", 10},
                   {"MandataPri", 10},
                   {"RitornoPri", 10},
                   {"PotTermica", 10},
                   {"FluidoPri", 10},
                   {"MandataSec", 10},
                   {"RitornoSec", 10}}),
            documentazioneTecnica(),
            titoloResponsabilita(),
            trattamentoAcqua(QStringLiteral("Riscalda")),
            trattamentoAcqua(QStringLiteral("Acs")),
            flags({"Acs"}),
            checkList(),
            flags({"Climatizzazione", "CaldaAli", "SurriscaldaAli", "VaporeAli", "AltroAli", "CaldaFlu", "VaporeFlu",
                   "AltroFlu"}),
            righeVerifica({"Potenza", "Stato", "Dispositivi", "Assenza"}),
            righeVerifica({"LuogoInst", "LineeElet", "StatoCoib", "AssenzePerd"}),
            noteRapporto(),
            {annotazioni()},
        },
        2538);
    return table;
}

const RecordTable &schedaAllegatoV()
{
    // Same block order as schedaAllegatoIV; its 19 text fields weigh 369 bytes, and the whole
    // record sums to 2620.
    static const RecordTable table(
        {
            testataRapporto(),
            impresaManutentrice(),
            datiIntervento(),
            texts({{"Fabbricante", 30},
                   {"Modello", 30},
                   {"Matricola", 30},
                   {"Cogeneratore", 30},
                   {"Tipologia", 30},
                   {"AltroAlimentazione", 30},
                   {"AltroFluido", 30},
                   {"MorsElet", 10},
                   {"Assorbita", 10},
                   {"MaxRecupero", 10},
                   {"Bypass", 10},
                   {"Monossido", 30},
                   {"TempComb", 10},
                   {"AcquaUsc", 10},
                   {"AcquaIng", 10},
                   {"MorsGene", 10},
                   {"AcquaMotore", 10},
                   {"FumiValle", 10},
                   {"FumiMonte", 10}}),
            documentazioneTecnica(),
            titoloResponsabilita(),
            checkList(),
            righeVerifica({"LuogoInst", "DimensioniVent", "OstruzVent", "LineeElet", "Camino", "Capsula",
                           "CircuitoIdra", "CircuitoOlio", "AlimentaComb", "ScambioCal"}),
            flags({"Gas", "Gasolio", "GPL", "AltroAli", "AcquaFlu", "VaporeFlu", "AltroFlu"}),
            trattamentoAcqua(QStringLiteral("Trattamento")),
            noteRapporto(),
            {annotazioni()},
        },
        2620);
    return table;
}

} // namespace reports
