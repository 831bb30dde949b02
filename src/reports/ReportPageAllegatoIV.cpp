// The page of report type 3: the official Annex IV form (heat exchangers).
#include "reports/ReportTypeTables.h"

namespace reports {

namespace {
// The same UTF-8 conversion as on the Annex III page, needed here for the ° and ³ in the value
// texts.
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

PageSection sectionD()
{
    // Section D has two check rows, 89 and 93, in two columns. Captions at 12 pair with the
    // squares from 70, and those at 112 with the squares from 170.
    PageSection d{s("D"), {{12, 85, kFont9b, s("D. CONTROLLO DELL'IMPIANTO (esami visivi)")}}, {}};
    for (const PageText &t : shared::heads(85, 70, 3))
        d.texts.push_back(t);
    d.texts.push_back({12, 89, kFont9, s("Luogo di installazione idoneo:")});
    d.texts.push_back({12, 93, kFont9, s("Linee elettriche idonee:")});
    d.texts.push_back({112, 89, kFont9, s("Stato delle coibentazioni idoneo:")});
    d.texts.push_back({112, 93, kFont9, s("Assenza perdite dal circuito idraulico:")});
    // Heads for the right square column at 170. Unlike the left column's heads, they are appended
    // after the captions.
    for (const PageText &t : shared::heads(85, 170, 3))
        d.texts.push_back(t);
    d.squares = shared::joined({
        shared::squaresSiNoNc(89, 70, s("LuogoInst")),
        shared::squaresSiNoNc(93, 70, s("LineeElet")),
        shared::squaresSiNoNc(89, 170, s("StatoCoib")),
        shared::squaresSiNoNc(93, 170, s("AssenzePerd")),
    });
    return d;
}

PageSection sectionE()
{
    // After the identification fields come two groups of choices: Alimentazione on rows 118–122
    // and Fluido vettore on rows 126–130. Each choice caption sits at 52 or 72, with its square 4
    // units to the left at 48 or 68. "Potenza termica nominale" at 79.4, 109 is a field text with
    // no square.
    PageSection e{s("E"),
                  {
                      {12, 100, kFont9b, s("E. CONTROLLO E VERIFICA ENERGETICA DELLO SCAMBIATORE SC {Scambiatore}")},
                      {12, 104, kFont9, s("Fabbricante:  {Fabbricante}")},
                      {12, 108, kFont9, s("Modello:  {Modello}")},
                      {12, 112, kFont9, s("Matricola:  {Matricola}")},
                      {12, 118, kFont9, s("Alimentazione:")},
                      {12, 126, kFont9, s("Fluido vettore termico in uscita:")},
                      {52, 118, kFont9, s("Acqua calda")},
                      {52, 122, kFont9, s("Vapore")},
                      {52, 126, kFont9, s("Acqua calda")},
                      {52, 130, kFont9, s("Vapore")},
                      {72, 118, kFont9, s("Acqua surriscaldata")},
                      {72, 122, kFont9, s("Altro: {AltroAlimentazione}")},
                      {72, 130, kFont9, s("Altro: {AltroFluido}")},
                      {84, 104, kFont9, s("Climatizzazione invernale")},
                      {79.4, 109, kFont9, s("Potenza termica nominale: {PotTermicaNom} (kW)")},
                      {126, 104, kFont9, s("Produzione ACS")},
                  },
                  {}};
    // Heads of the Sì/No/Nc column at 170 on row 114. They stand over the four check rows 118 to
    // 130, whose captions start at 108.
    for (const PageText &t : shared::heads(114, 170, 3))
        e.texts.push_back(t);
    e.texts.push_back({108, 118, kFont9, s("Potenza compatibile con i dati di progetto:")});
    e.texts.push_back({108, 122, kFont9, s("Stato delle coibentazioni idoneo:")});
    e.texts.push_back({108, 126, kFont9, s("Dispositivi di regolazione e controllo funzionanti:")});
    e.texts.push_back({108, 130, kFont9, s("Assenza di trafilamenti sulla valvola di regolazione:")});

    // The measurement grid: headings at the top of their cells, values centred in their bands.
    const struct {
        double x;
        double y;
        const char *text;
        // A centreTo of 0 leaves a text left aligned, because PageText::centred checks for more
        // than 0. The headings use 0; each value uses the right end of its band. For example,
        // "{Esterna} °C" is centred between 13 and 48, on 30.5, inside the box 12–50.
        double centreTo;
    } grid[] = {
        {19, 138.5, "Temperatura esterna", 0},
        {57.6, 138.5, "Temperatura mandata Primario", 0},
        {108, 138.5, "Temperatura ritorno Primario", 0},
        {158.4, 138.5, "Potenza termica", 0},
        {18, 150.5, "Portata fluido Primario", 0},
        {56.4, 150.5, "Temperatura mandata Secondario", 0},
        {107, 150.5, "Temperatura ritorno Secondario", 0},
        {13, 144, "{Esterna} °C", 48},
        {51.5, 144, "{MandataPri} °C", 95},
        {96, 144, "{RitornoPri} °C", 150},
        {153.5, 144, "{PotTermica} (kW)", 180},
        {14, 157, "{FluidoPri} (m³ / h)", 48},
        {51.5, 157, "{MandataSec} °C", 95},
        {96, 157, "{RitornoSec} °C", 150},
    };
    // The headings at 138.5 and 150.5 sit just under the tops of the two box rows, 137 and 149.
    // The values at 144 and 157 lie lower in the same boxes. The bottom row has values in three
    // columns only, so its fourth box, 149–187, stays empty.
    for (const auto &t : grid)
        e.texts.push_back({t.x, t.y, kFont9, s(t.text), t.centreTo});

    // Square rows follow the caption rows. "CaldaFlu" stands alone on row 126 because no second
    // choice stands at 72 there, while the other rows of both groups have two. The card is asked
    // for each field as chk<field>, for example chkCaldaFlu.
    e.squares = shared::joined({
        {{80, 104, s("Climatizzazione")}, {122, 104, s("Acs")}},
        {{48, 118, s("CaldaAli")}, {68, 118, s("SurriscaldaAli")}},
        {{48, 122, s("VaporeAli")}, {68, 122, s("AltroAli")}},
        {{48, 126, s("CaldaFlu")}},
        {{48, 130, s("VaporeFlu")}, {68, 130, s("AltroFlu")}},
        shared::squaresSiNoNc(118, 170, s("Potenza")),
        shared::squaresSiNoNc(122, 170, s("Stato")),
        shared::squaresSiNoNc(126, 170, s("Dispositivi")),
        shared::squaresSiNoNc(130, 170, s("Assenza")),
    });
    return e;
}

PageTable build()
{
    PageTable page;
    const double columns[] = {12, 50, 99, 149, 187};
    // Two rows of four boxes, each 12 units high: 137–149 and 149–161, eight boxes in all. The
    // doubles in the braced list make the loop variable a double.
    for (const double top : {137.0, 149.0})
        for (int i = 0; i + 1 < int(std::size(columns)); ++i)
            page.boxes.push_back({columns[i], top, columns[i + 1], top + 12});
    shared::noteBoxesAndRules(page);

    // Sections are listed in drawing order, with the two-row section C as on the Annex II page.
    // Section F reuses the Annex II entry names Valvole, Isolamento, Trattamento and Sostituzione,
    // but with other captions.
    page.sections = {
        shared::heading(s("IV"), s("RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 3 (scambiatori)")),
        shared::sectionA(),
        shared::sectionB(),
        shared::sectionCTwoRows(),
        sectionD(),
        sectionE(),
        shared::sectionF(
            {
                {s("Valvole"), s("L'adozione di valvole termostatiche sui corpi scaldanti")},
                {s("Isolamento"), s("Verifica coerenza tra parametri della curva climatica impostati sulla "
                                    "centralina ed i valori di temperatura ambiente")},
                {s("Trattamento"), s("Verifica presenza perdite di acqua")},
                {s("Sostituzione"),
                 s("Installazione di adeguato \"involucro\" di coibentazione per lo scambiatore se non presente")},
            },
            s("OSSERVAZIONI:")),
        shared::closing(),
    };
    return page;
}
} // namespace

// Built once on first use and kept for the program's life, like the other report pages.
const PageTable &pageAllegatoIV()
{
    static const PageTable page = build();
    return page;
}

} // namespace reports
