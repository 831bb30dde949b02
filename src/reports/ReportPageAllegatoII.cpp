// The page of report type 1: the official Annex II form (heat generators).
#include "reports/ReportPage.h"

namespace reports {

namespace {

// A row of Sì / No / Nc squares for the check row <name> at the given x positions.
std::vector<PageSquare> checkRow(double y, std::initializer_list<double> xs, const QString &name,
                                 std::initializer_list<const char *> answers)
{
    std::vector<PageSquare> squares;
    auto answer = answers.begin();
    for (double x : xs)
        squares.push_back({x, y, name + QLatin1String(*answer++)});
    return squares;
}

std::vector<PageSquare> siNo(double y, double x, const QString &name)
{
    return checkRow(y, {x, x + 6}, name, {"Si", "No"});
}

std::vector<PageSquare> siNoNc(double y, double x, const QString &name)
{
    return checkRow(y, {x, x + 6, x + 12}, name, {"Si", "No", "Nc"});
}

std::vector<PageSquare> joined(std::initializer_list<std::vector<PageSquare>> rows)
{
    std::vector<PageSquare> all;
    for (const auto &row : rows)
        all.insert(all.end(), row.begin(), row.end());
    return all;
}

PageTable build()
{
    PageTable page;

    // The measurement table of section E and the three note boxes of section F.
    const double cells[] = {12, 30, 48, 64, 80, 104, 120, 140, 160, 187};
    for (int i = 0; i + 1 < int(std::size(cells)); ++i)
        page.boxes.push_back({cells[i], 149, cells[i + 1], 161});
    page.boxes.push_back({12, 191, 187, 200});
    page.boxes.push_back({12, 200, 187, 209});
    page.boxes.push_back({12, 209, 187, 218});

    page.sections.push_back(
        {QStringLiteral("Intestazione"),
         {
             {142, 12, kFont11b, QStringLiteral("ALLEGATO II (Art. 2)")},
             {12, 16, kFont11b,
              QStringLiteral("RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 1 (gruppi termici)")},
             {142, 16.2, kFont10, QStringLiteral("Pagina (1) :  {Pagina}  di  {PagTot}")},
         },
         {}});

    page.sections.push_back(
        {QStringLiteral("A"),
         {
             {12, 22, kFont9b, QStringLiteral("A. DATI IDENTIFICATIVI")},
             {45, 22, kFont9, QStringLiteral("Codice catasto: {Catasto}")},
             {12, 26, kFont9b, QStringLiteral("Impianto:")},
             {27, 26, kFont9,
              QStringLiteral("di Potenza termica nominale totale max {PotenzaMax} (kW)     sito nel Comune: {ComuneImp}"
                             "  Prov. {ProvImp}")},
             {12, 30, kFont9,
              QStringLiteral("Indirizzo: {IndirizzoImp} N. {NumImp}  Palazzo: {PalImp}  Scala: {ScaImp}"
                             "  Interno: {IntImp}")},
             {12, 34, kFont9b, QStringLiteral("Responsabile dell'impianto:")},
             {50, 34, kFont9, QStringLiteral("Cognome:")},
             {63, 34, kFont9b, QStringLiteral("{CognomeResp}")},
             {105, 34, kFont9, QStringLiteral("Nome:")},
             {115, 34, kFont9b, QStringLiteral("{NomeResp}")},
             {153, 34, kFont9b, QStringLiteral("C.F.  {CodFiscResp}")},
             {12, 38, kFont9, QStringLiteral("Ragione Sociale:  {RagioneResp}")},
             {153, 38, kFont9b, QStringLiteral("P.IVA:  {IvaResp}")},
             {12, 42, kFont9,
              QStringLiteral("Indirizzo:  {IndirizzoResp}  N. {NumResp}   Comune: {ComuneResp}   Prov. {ProvResp}")},
             {12, 46, kFont9, QStringLiteral("Titolo di responsabilit\u00E0:")},
             {44, 46, kFont9, QStringLiteral("Proprietario")},
             {64, 46, kFont9, QStringLiteral("Occupante")},
             {84, 46, kFont9, QStringLiteral("Amministratore Condominio")},
             {124, 46, kFont9, QStringLiteral("Terzo Responsabile")},
             {12, 50, kFont9b, QStringLiteral("Impresa manutentrice:")},
             {44, 50, kFont9, QStringLiteral("Ragione Sociale:  {RagioneMan}")},
             {153, 50, kFont9, QStringLiteral("P.IVA:  {IvaMan}")},
             {12, 54, kFont9,
              QStringLiteral("Indirizzo:  {IndirizzoMan}  N. {NumMan}   Comune: {ComuneMan}   Prov. {ProvMan}")},
         },
         {
             {40, 46, QStringLiteral("Proprietario")},
             {60, 46, QStringLiteral("Occupante")},
             {80, 46, QStringLiteral("Amministratore")},
             {120, 46, QStringLiteral("Terzo")},
         }});

    page.sections.push_back({QStringLiteral("B"),
                             {
                                 {12, 59, kFont9b, QStringLiteral("B. DOCUMENTAZIONE TECNICA A CORREDO")},
                                 {70, 59, kFont9, QStringLiteral("S\u00EC")},
                                 {76, 59, kFont9, QStringLiteral("No")},
                                 {170, 59, kFont9, QStringLiteral("S\u00EC")},
                                 {176, 59, kFont9, QStringLiteral("No")},
                                 {12, 63, kFont9, QStringLiteral("Dichiarazione di conformit\u00E0 presente:")},
                                 {110, 63, kFont9, QStringLiteral("Libretti uso/manutenzione generatore presenti:")},
                                 {12, 67, kFont9, QStringLiteral("Libretto impianto presente:")},
                                 {110, 67, kFont9, QStringLiteral("Libretto compilato in tutte le sue parti:")},
                             },
                             joined({
                                 siNo(63, 70, QStringLiteral("Conforme")),
                                 siNo(63, 170, QStringLiteral("LibUso")),
                                 siNo(67, 70, QStringLiteral("LibImpianto")),
                                 siNo(67, 170, QStringLiteral("LibCompilato")),
                             })});

    std::vector<PageText> treatment;
    std::vector<PageSquare> treatmentSquares;
    treatment.push_back({12, 72, kFont9b, QStringLiteral("C. TRATTAMENTO DELL'ACQUA")});
    treatment.push_back({12, 76, kFont9, QStringLiteral("Durezza totale dell'acqua:  {Durezza} (\u00B0fr)")});
    const struct {
        double y;
        const char *caption;
        const char *prefix;
    } treatments[] = {{76, "Trattamento in riscaldamento:", "Riscalda"}, {80, "Trattamento in ACS:", "Acs"}};
    const struct {
        double x;
        const char *caption;
        const char *suffix;
    } kinds[] = {{92, "Non richiesto", "NR"},
                 {112, "Assente", "AS"},
                 {126, "Filtrazione", "FI"},
                 {143, "Addolcimento", "AD"},
                 {163, "Condiz. chimico", "CC"}};
    for (const auto &row : treatments) {
        treatment.push_back({58, row.y, kFont9, QString::fromUtf8(row.caption)});
        for (const auto &kind : kinds) {
            treatment.push_back({kind.x + 4, row.y, kFont9, QString::fromUtf8(kind.caption)});
            treatmentSquares.push_back({kind.x, row.y, QLatin1String(row.prefix) + QLatin1String(kind.suffix)});
        }
    }
    page.sections.push_back({QStringLiteral("C"), treatment, treatmentSquares});

    page.sections.push_back(
        {QStringLiteral("D"),
         {
             {12, 85, kFont9b, QStringLiteral("D. CONTROLLO DELL'IMPIANTO")},
             {70, 85, kFont9, QStringLiteral("S\u00EC")},
             {76, 85, kFont9, QStringLiteral("No")},
             {82, 85, kFont9, QStringLiteral("Nc")},
             {170, 85, kFont9, QStringLiteral("S\u00EC")},
             {176, 85, kFont9, QStringLiteral("No")},
             {182, 85, kFont9, QStringLiteral("Nc")},
             {12, 89, kFont9, QStringLiteral("Per installazione interna - in locale idoneo:")},
             {96, 89, kFont9, QStringLiteral("Canale da fumo o condotti di scarico idonei (esame visivo):")},
             {12, 93, kFont9, QStringLiteral("Per installazione esterna - generatori idonei:")},
             {96, 93, kFont9, QStringLiteral("Sistema di regolazione temperatura ambiente funzionante:")},
             {12, 97, kFont9, QStringLiteral("Aperture ventilaz./aerazione libere da ostruzioni:")},
             {96, 97, kFont9, QStringLiteral("Assenza di perdite di combustibile liquido:")},
             {12, 101, kFont9, QStringLiteral("Adeguate dimensioni aperture ventilaz./aerazione:")},
             {96, 101, kFont9, QStringLiteral("Idonea tenuta dell'impianto interno e raccordi con il generatore:")},
         },
         joined({
             siNoNc(89, 70, QStringLiteral("Locale")),
             siNoNc(89, 170, QStringLiteral("Fumo")),
             siNoNc(93, 70, QStringLiteral("Generatori")),
             siNoNc(93, 170, QStringLiteral("Temperatura")),
             siNoNc(97, 70, QStringLiteral("Ostruzioni")),
             siNoNc(97, 170, QStringLiteral("Perdite")),
             siNoNc(101, 70, QStringLiteral("Dimensioni")),
             siNoNc(101, 170, QStringLiteral("Tenuta")),
         })});

    page.sections.push_back(
        {QStringLiteral("E"),
         {
             {12, 106, kFont9b, QStringLiteral("E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO TERMICO GT {Gruppo}")},
             {122, 106, kFont9, QStringLiteral("Data installazione: {DataInst}")},
             {12, 110, kFont9, QStringLiteral("Fabbricante:  {Fabbricante}")},
             {84, 110, kFont9, QStringLiteral("Gruppo termico singolo")},
             {126, 110, kFont9, QStringLiteral("Gruppo termico modulare")},
             {12, 114, kFont9, QStringLiteral("Modello:  {Modello}")},
             {84, 114, kFont9, QStringLiteral("Tubo / Nastro radiante")},
             {126, 114, kFont9, QStringLiteral("Generatore d'aria calda")},
             {12, 118, kFont9, QStringLiteral("Matricola:  {Matricola}")},
             {80, 118, kFont9,
              QStringLiteral(
                  "Pot. term. nominale max al focolare {Max} (kW)   Pot. term. nominale utile {Utile} (kW)")},
             {170, 121, kFont9, QStringLiteral("S\u00EC")},
             {176, 121, kFont9, QStringLiteral("No")},
             {182, 121, kFont9, QStringLiteral("Nc")},
             {16, 125, kFont9, QStringLiteral("Climatizzazione invernale")},
             {59, 125, kFont9, QStringLiteral("Produzione ACS")},
             {98, 125, kFont9, QStringLiteral("Dispositivi di comando e regolazione funzionanti correttamente:")},
             {98, 129, kFont9, QStringLiteral("Dispositivi di sicurezza non manomessi e/o cortocircuitati:")},
             {12, 130, kFont9, QStringLiteral("Combustibile:")},
             {38, 130, kFont9, QStringLiteral("GPL")},
             {59, 130, kFont9, QStringLiteral("Gas naturale")},
             {98, 133, kFont9, QStringLiteral("Valvola di sicurezza alla sovrapressione a scarico libero:")},
             {38, 134, kFont9, QStringLiteral("Gasolio")},
             {59, 134, kFont9, QStringLiteral("Altro: {AltroComb}")},
             {98, 137, kFont9, QStringLiteral("Controllato e pulito lo scambiatore lato fumi:")},
             {12, 141, kFont9, QStringLiteral("Modalit\u00E0 di evacuazione fumi:")},
             {59, 141, kFont9, QStringLiteral("Naturale")},
             {76, 141, kFont9, QStringLiteral("Forzata")},
             {98, 141, kFont9, QStringLiteral("Presenza riflusso dei prodotti della combustione:")},
             {12, 145, kFont9, QStringLiteral("Depressione nel canale da fumo: {Canale} (Pa)")},
             {98, 145, kFont9, QStringLiteral("Risultati controllo, secondo UNI 10389-1, conformi alla legge:")},
             {14, 149.5, kFont9, QStringLiteral("Temperatura")},
             {33, 149.5, kFont9, QStringLiteral("Temp. Aria")},
             {124, 149.5, kFont9, QStringLiteral("Rendimento")},
             {143.5, 149.5, kFont9, QStringLiteral("Rendimento")},
             {169, 149.5, kFont9, QStringLiteral("Modulo")},
             {53.5, 150.5, kFont9, QStringLiteral("O2")},
             {69, 150.5, kFont9, QStringLiteral("CO2")},
             {86.2, 150.5, kFont9, QStringLiteral("Bacharach")},
             {105.5, 150.5, kFont9, QStringLiteral("CO corretto")},
             {18, 152.5, kFont9, QStringLiteral("Fumi")},
             {32, 152.5, kFont9, QStringLiteral("comburente")},
             {122, 152.5, kFont9, QStringLiteral("di combustione")},
             {141, 152.8, kFont9, QStringLiteral("minimo di legge")},
             {169, 152.8, kFont9, QStringLiteral("termico")},
             {14, 157, kFont9, QStringLiteral("{Fumi} \u00B0C"), 28},
             {28, 157, kFont9, QStringLiteral("{Comburente} \u00B0C"), 48},
             {48, 157, kFont9, QStringLiteral("{O2}%"), 64},
             {56, 157, kFont9, QStringLiteral("{CO2}%"), 88},
             {84, 157, kFont9, QStringLiteral("{Bacharach}"), 100},
             {99, 157, kFont9, QStringLiteral("{Corretto} (ppm)"), 125},
             {116, 157, kFont9, QStringLiteral("{RendComb}%"), 143},
             {126, 157, kFont9, QStringLiteral("{RendMin}%"), 173},
             {153.4, 157, kFont9, QStringLiteral("{Modulo}"), 193},
         },
         joined({
             {{80, 110, QStringLiteral("Singolo")}, {122, 110, QStringLiteral("Modulare")}},
             {{80, 114, QStringLiteral("Tubo")}, {122, 114, QStringLiteral("Calda")}},
             {{12, 125, QStringLiteral("Invernale")}, {55, 125, QStringLiteral("Acs")}},
             siNoNc(125, 170, QStringLiteral("Comando")),
             siNoNc(129, 170, QStringLiteral("Sicurezza")),
             {{34, 130, QStringLiteral("GPL")}, {55, 130, QStringLiteral("Gas")}},
             siNoNc(133, 170, QStringLiteral("Scarico")),
             {{34, 134, QStringLiteral("Gasolio")}, {55, 134, QStringLiteral("Altro")}},
             siNoNc(137, 170, QStringLiteral("Pulito")),
             {{55, 141, QStringLiteral("Naturale")}, {72, 141, QStringLiteral("Forzata")}},
             siNoNc(141, 170, QStringLiteral("Riflusso")),
             siNoNc(145, 170, QStringLiteral("Uni")),
         })});

    page.sections.push_back(
        {QStringLiteral("F"),
         {
             {12, 164, kFont9b, QStringLiteral("F. CHECK-LIST")},
             {12, 168, kFont9,
              QStringLiteral("Elenco di possibili interventi, dei quali va valutata la convenienza economica, che "
                             "qualora applicabili all'impianto, potrebbero comportare un miglioramento")},
             {12, 172, kFont9, QStringLiteral("della prestazione energetica:")},
             {51, 174, kFont9, QStringLiteral("L'adozione di valvole termostatiche sui corpi scaldanti")},
             {51, 178, kFont9, QStringLiteral("L'isolamento della rete di distribuzione nei locali non riscaldati")},
             {51, 182, kFont9,
              QStringLiteral("L'introduzione di un sistema di trattamento dell'acqua sanitaria e per riscaldamento, "
                             "ove assente")},
             {51, 186, kFont9,
              QStringLiteral("La sostituzione di un sistema di regolazione on/off con un sistema programmabile su "
                             "pi\u00F9 livelli di temperatura")},
             {13, 192, kFont9b, QStringLiteral("OSSERVAZIONI:")},
             {13, 196, kFont9, QStringLiteral("{Osservazioni}"), 0, true},
             {13, 201, kFont9b, QStringLiteral("RACCOMANDAZIONI (11):")},
             {13, 205, kFont9, QStringLiteral("{Raccomandazioni}"), 0, true},
             {13, 210, kFont9b, QStringLiteral("PRESCRIZIONI (12):")},
             {13, 214, kFont9, QStringLiteral("{Prescrizioni}"), 0, true},
         },
         {
             {47, 174, QStringLiteral("Valvole")},
             {47, 178, QStringLiteral("Isolamento")},
             {47, 182, QStringLiteral("Trattamento")},
             {47, 186, QStringLiteral("Sostituzione")},
         }});

    page.sections.push_back(
        {QStringLiteral("Dichiarazione"),
         {
             {12, 220, kFont9b,
              QStringLiteral("Il tecnico dichiara, in riferimento ai punti A, B, C, D, E (sopra menzionati), che "
                             "l'apparecchio pu\u00F2 essere messo in servizio ed usato")},
             {12, 224, kFont9b,
              QStringLiteral("normalmente ai fini dell'efficienza energetica senza compromettere la sicurezza delle "
                             "persone, degli animali e dei beni.")},
             {12, 228, kFont9b, QStringLiteral("L'impianto pu\u00F2 funzionare:")},
             {52, 228, kFont9b, QStringLiteral("S\u00EC")},
             {62, 228, kFont9b, QStringLiteral("No")},
             {12, 232, kFont9,
              QStringLiteral("Il tecnico declina altres\u00EC ogni responsabilit\u00E0 per sinistri a persone, "
                             "animali o cose derivanti da manomissioni dell'impianto o dell'apparecchio da parte "
                             "di terzi,")},
             {12, 236, kFont9,
              QStringLiteral("ovvero da carenza di manutenzione successiva. In presenza di carenze riscontrate e non "
                             "eliminate, il responsabile dell'impianto si impegna, entro breve")},
             {12, 240, kFont9,
              QStringLiteral("tempo, a provvedere alla loro risoluzione dandone notizia all'operatore incaricato. Si "
                             "raccomanda un intervento manutentivo entro il {Raccomanda}")},
             {12, 246, kFont9,
              QStringLiteral("Data del presente controllo:  {Data}                         Orario di arrivo/partenza "
                             "presso l'impianto:  {Arrivo} / {Partenza}")},
             {12, 251, kFont9,
              QStringLiteral("Tecnico che ha effettuato il controllo:          Nome e Cognome:  {Tecnico}")},
             {12, 258, kFont9, QStringLiteral("Firma leggibile del tecnico:")},
             {100, 258, kFont9, QStringLiteral("Firma leggibile, per presa visione, del responsabile dell'impianto:")},
         },
         {
             {48, 228, QStringLiteral("FunzionaSi")},
             {58, 228, QStringLiteral("FunzionaNo")},
         }});

    page.rules.push_back({12, 82, 270});
    page.rules.push_back({100, 170, 270});
    return page;
}

} // namespace

const PageTable &pageAllegatoII()
{
    static const PageTable page = build();
    return page;
}

} // namespace reports
