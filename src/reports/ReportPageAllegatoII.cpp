// The page of report type 1: the official Annex II form (heat generators).
#include "reports/ReportTypeTables.h"

namespace reports {

namespace {

using shared::joined;
using shared::squaresSiNoNc;

// Builds the type 1 table as data only. It adds the nine boxes of the measurement grid, then
// whatever shared::noteBoxesAndRules adds, then the sections in drawing order, each section's
// texts before its X marks. All values are page units from the top-left corner, so x 187 lies two
// units inside the frame's right edge at 189.
PageTable build()
{
    PageTable page;

    // The measurement table of section E and the three note boxes of section F.
    const double cells[] = {12, 30, 48, 64, 80, 104, 120, 140, 160, 187};
    // Each pair of neighbouring edges makes one box from y 149 to 161, so ten edges give nine
    // boxes: 12–30, 30–48 and so on up to 160–187. Each box is 12 units high. textRooms keeps a
    // centred text inside the box edges on either side of its centre, so these edges bound the
    // value texts of row 157 in section E.
    for (int i = 0; i + 1 < int(std::size(cells)); ++i)
        page.boxes.push_back({cells[i], 149, cells[i + 1], 161});
    shared::noteBoxesAndRules(page);

    // The heading section gets the annex number and the form title. Sections are pushed in page
    // order, and textRooms returns the rooms section by section in this same order.
    page.sections.push_back(
        shared::heading(QStringLiteral("II"),
                        QStringLiteral("RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 1 (gruppi termici)")));
    // Sections A and B are the shared ones. Type 1 takes the two-row form of section C, as type 3
    // does, while type 2 takes the one-row form.
    page.sections.push_back(shared::sectionA());
    page.sections.push_back(shared::sectionB());
    page.sections.push_back(shared::sectionCTwoRows());

    // Section D has two columns of checks, with captions at x 12 and x 96 on rows 89 to 101. The
    // Sì, No and Nc heads stand on row 85 at x 70, 76, 82 and 170, 176, 182. Each squaresSiNoNc
    // call takes the row's y first, then the x of its column, then the field name, which the card
    // is asked for as chk<field>. By the rule of textRooms, a right-column caption at 96 has room
    // until 169.5, half a unit before the squares at 170, and fitText draws a longer caption
    // smaller.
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
             squaresSiNoNc(89, 70, QStringLiteral("Locale")),
             squaresSiNoNc(89, 170, QStringLiteral("Fumo")),
             squaresSiNoNc(93, 70, QStringLiteral("Generatori")),
             squaresSiNoNc(93, 170, QStringLiteral("Temperatura")),
             squaresSiNoNc(97, 70, QStringLiteral("Ostruzioni")),
             squaresSiNoNc(97, 170, QStringLiteral("Perdite")),
             squaresSiNoNc(101, 70, QStringLiteral("Dimensioni")),
             squaresSiNoNc(101, 170, QStringLiteral("Tenuta")),
         })});

    // fillText replaces each "{Field}" here with the card's trimmed box text, so "{Gruppo}" reads
    // the box txtGruppo. A check square is 3 units wide and sits 4 units left of its caption: the
    // square at 80 spans 80–83 and "Gruppo termico singolo" starts at 84. Likewise the square at
    // 55 serves "Produzione ACS" at 59. The grid headings at y 149.5–152.8 sit just under the box
    // tops at 149. Each value at 157 has a fifth member, centreTo: "{Fumi} °C" is centred on 21,
    // between 14 and 28, inside the box 12–30.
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
             squaresSiNoNc(125, 170, QStringLiteral("Comando")),
             squaresSiNoNc(129, 170, QStringLiteral("Sicurezza")),
             {{34, 130, QStringLiteral("GPL")}, {55, 130, QStringLiteral("Gas")}},
             squaresSiNoNc(133, 170, QStringLiteral("Scarico")),
             {{34, 134, QStringLiteral("Gasolio")}, {55, 134, QStringLiteral("Altro")}},
             squaresSiNoNc(137, 170, QStringLiteral("Pulito")),
             {{55, 141, QStringLiteral("Naturale")}, {72, 141, QStringLiteral("Forzata")}},
             squaresSiNoNc(141, 170, QStringLiteral("Riflusso")),
             squaresSiNoNc(145, 170, QStringLiteral("Uni")),
         })});

    // Section F gets four entries and the caption of the observations box. Each entry pairs a
    // short name, of the kind the squares use as field names, with its long text. The long texts
    // are adjacent string literals, which the compiler joins into one string.
    page.sections.push_back(shared::sectionF(
        {
            {QStringLiteral("Valvole"), QStringLiteral("L'adozione di valvole termostatiche sui corpi scaldanti")},
            {QStringLiteral("Isolamento"),
             QStringLiteral("L'isolamento della rete di distribuzione nei locali non riscaldati")},
            {QStringLiteral("Trattamento"),
             QStringLiteral("L'introduzione di un sistema di trattamento dell'acqua sanitaria e per riscaldamento, "
                            "ove assente")},
            {QStringLiteral("Sostituzione"),
             QStringLiteral("La sostituzione di un sistema di regolazione on/off con un sistema programmabile su "
                            "pi\u00F9 livelli di temperatura")},
        },
        QStringLiteral("OSSERVAZIONI:")));
    // The shared closing section comes last, as it does on the other report pages.
    page.sections.push_back(shared::closing());
    return page;
}

} // namespace

// Returns the single type 1 table. The function-local static is built on the first call; the
// language guards its initialisation against concurrent first calls. It lives until the program
// ends, so callers may keep the reference, and every later call returns the same object without
// rebuilding it.
const PageTable &pageAllegatoII()
{
    static const PageTable page = build();
    return page;
}

} // namespace reports
