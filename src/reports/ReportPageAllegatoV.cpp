// The page of report type 4: the official Annex V form (cogenerators).
#include "reports/ReportTypeTables.h"

namespace reports {

namespace {
// Reads a UTF-8 literal, so captions with accented letters such as "Funzionalità" or "°C" come out
// as written.
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Builds section D of the printed page: its title on y 81, Si/No/Nc heads over two square columns
// (x 82 and 170), twelve caption lines and ten rows of three squares named after the ten
// righeVerifica rows of schedaAllegatoV.
PageSection sectionD()
{
    // The official form heads its left column "Si" without the accent.
    PageSection d{s("D"), {{12, 81, kFont9b, s("D. CONTROLLO DELL'IMPIANTO")}}, {}};
    // Each call yields three heads 6 units apart on y 81: x 82, 88 and 94 on the left, 170, 176
    // and 182 on the right, straight above the squares below.
    for (const auto &heads : {shared::heads(81, 82, 3, s("Si")), shared::heads(81, 170, 3)})
        d.texts.insert(d.texts.end(), heads.begin(), heads.end());
    // Captions at x 12 belong to the left square column and those at x 112 to the right one. The
    // heat-exchanger caption runs over three lines (98, 101.5, 105), and only its last line gets
    // squares (ScambioCal), so the right column has squares on y 85, 89, 93 and 105 only.
    const struct {
        double x;
        double y;
        const char *text;
    } rows[] = {
        {12, 85, "Luogo di installazione idoneo (esame visivo):"},
        {112, 85, "Tenuta circuito idraulico idonea:"},
        {12, 89, "Adeguate dimensioni aperture di ventilazione (esame visivo):"},
        {112, 89, "Tenuta circuito olio idonea:"},
        {12, 93, "Aperture di ventilazione libere da ostruzioni (esame visivo):"},
        {112, 93, "Tenuta circuito alimentazione combustibile idonea:"},
        {12, 97, "Linee elettriche e cablaggi idonei (esame visivo):"},
        {112, 98, "Funzionalità dello scambiatore di calore di"},
        {12, 101, "Camino e canale da fumo idonei (esame visivo):"},
        {112, 101.5, "separazione tra unità cogenerativa e impianto"},
        {12, 105, "Capsula insonorizzante idonea (esame visivo):"},
        {112, 105, "edificio (se presente) idonea:"},
    };
    for (const auto &row : rows)
        d.texts.push_back({row.x, row.y, kFont9, s(row.text)});
    // squaresSiNoNc takes y before x: (85, 82, "LuogoInst") gives LuogoInstSi, LuogoInstNo and
    // LuogoInstNc at x 82, 88 and 94 on y 85; joined keeps the rows in this order.
    d.squares = shared::joined({
        shared::squaresSiNoNc(85, 82, s("LuogoInst")),
        shared::squaresSiNoNc(85, 170, s("CircuitoIdra")),
        shared::squaresSiNoNc(89, 82, s("DimensioniVent")),
        shared::squaresSiNoNc(89, 170, s("CircuitoOlio")),
        shared::squaresSiNoNc(93, 82, s("OstruzVent")),
        shared::squaresSiNoNc(93, 170, s("AlimentaComb")),
        shared::squaresSiNoNc(97, 82, s("LineeElet")),
        shared::squaresSiNoNc(101, 82, s("Camino")),
        shared::squaresSiNoNc(105, 82, s("Capsula")),
        shared::squaresSiNoNc(105, 170, s("ScambioCal")),
    });
    return d;
}

// Builds section E with the machine data and the measured values; each name in braces is a text
// field of schedaAllegatoV, from Cogeneratore in the title to FumiMonte in the grid.
PageSection sectionE()
{
    PageSection e{
        s("E"), {{12, 109, kFont9b, s("E. CONTROLLO E VERIFICA ENERGETICA DEL COGENERATORE CG {Cogeneratore}")}}, {}};
    const struct {
        double x;
        double y;
        const char *text;
        // 0 places the text at x; otherwise it is the right bound of the centring. {TempComb} is
        // centred between 16 and 51, inside the first grid cell, which build() spans from 12 to
        // 53.
        double centreTo;
        double right = 0; // a second line starting left of its first: its room is its cell
    } texts[] = {
        {12, 112.7, "Fabbricante:  {Fabbricante}    Modello:  {Modello}    Matricola:  {Matricola}", 0},
        {12, 116.2, "Tipologia:  {Tipologia}", 0},
        {108, 116.6, "Potenza elettrica nominale ai morsetti: {MorsElet} (kW)", 0},
        {12, 120, "Alimentazione:", 0},
        {52, 120, "Gas naturale", 0},
        {72, 120, "Gasolio", 0},
        {108, 120.3, "Potenza assorbita con il combustibile: {Assorbita} (kW)", 0},
        {108, 123.9, "Potenza termica nominale (massimo recupero): {MaxRecupero} (kW)", 0},
        {52, 124, "GPL", 0},
        {72, 124, "Altro: {AltroAlimentazione}", 0},
        {108, 127.5, "Potenza termica a piena potenza con by-pass", 0},
        {12, 128, "Fluido vettore termico in uscita:", 0},
        {52, 128, "Acqua", 0},
        {108, 130.8, "fumi aperto (se presente): {Bypass} (kW)", 0},
        {52, 132, "Vapore", 0},
        {72, 132, "Altro: {AltroFluido}", 0},
        {108, 134.4, "Emissioni monossido di carbonio CO riportati al 5% di O: {Monossido}", 0},
        // The value grid: headings at their places, values centred between two x positions.
        {16.5, 139.5, "Temperatura aria comburente", 0},
        {58.6, 139.5, "Temperatura acqua in uscita", 0},
        {103, 139.5, "Temp. acqua in ingresso (°C)", 0},
        {146, 139.5, "Potenza ai morsetti del generatore", 0},
        {16, 144.3, "{TempComb} °C", 51},
        {51.5, 144.3, "{AcquaUsc} °C", 95},
        {91, 144.3, "{AcquaIng} °C", 145},
        {150.6, 144.3, "{MorsGene} (kW)", 177.6},
        {14, 151, "Temperatura acqua motore (m.c.i.)", 0},
        {60.4, 150.3, "Temperatura fumi a valle", 0},
        {59.8, 152.8, "dello scambiatore fumi (°C)", 0, 95 - kEdgeGap},
        {104, 150.3, "Temperatura fumi a monte", 0},
        {103.9, 152.8, "dello scambiatore fumi (°C)", 0, 142 - kEdgeGap},
        {15.6, 157, "{AcquaMotore} °C", 49.6},
        {52, 157, "{FumiValle} °C", 95.5},
        {91.3, 157, "{FumiMonte} °C", 145.3},
    };
    // right stays 0 except for the two second heading lines, whose limit is the right edge of
    // their cell (95 and 142 are column lines of build()) less kEdgeGap.
    for (const auto &t : texts)
        e.texts.push_back({t.x, t.y, kFont9, s(t.text), t.centreTo, false, t.right});
    // Each square stands 4 units left of its caption (48 before "Gas naturale" at 52, 68 before
    // "Gasolio" at 72) and bears the name of one of the seven supply and fluid flags of
    // schedaAllegatoV.
    e.squares = {
        {48, 120, s("Gas")},      {68, 120, s("Gasolio")},   {48, 124, s("GPL")},      {68, 124, s("AltroAli")},
        {48, 128, s("AcquaFlu")}, {48, 132, s("VaporeFlu")}, {68, 132, s("AltroFlu")},
    };
    return e;
}

// Lays out the grid of section E under the sections: eight value cells, then the shared note boxes
// and rules, then the sections in print order from the heading to the closing declaration.
PageTable build()
{
    PageTable page;
    const double columns[] = {12, 53, 95, 142, 187};
    const double rows[] = {139, 150, 162};
    // Three row bounds give two bands and five column bounds give four cells a band: r=0, i=0
    // makes the box (12, 139, 53, 150); r=1, i=3 makes (142, 150, 187, 162).
    for (int r = 0; r < 2; ++r)
        for (int i = 0; i + 1 < int(std::size(columns)); ++i)
            page.boxes.push_back({columns[i], rows[r], columns[i + 1], rows[r + 1]});
    shared::noteBoxesAndRules(page);

    // Section F's four check items use the check-list flag names of schedaAllegatoV, and the
    // heading of the observations is passed in as text.
    page.sections = {
        shared::heading(s("V"), s("RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 4 (cogeneratori)")),
        shared::sectionA(),
        shared::sectionB(),
        shared::sectionCOneRow(),
        sectionD(),
        sectionE(),
        shared::sectionF(
            {
                {s("Valvole"), s("L'adozione di valvole termostatiche sui corpi scaldanti")},
                {s("Isolamento"), s("L'isolamento della rete di distribuzione nei locali non riscaldati")},
                {s("Trattamento"), s("L'introduzione di un sistema di trattamento dell'acqua sanitaria e per "
                                     "riscaldamento, ove assente")},
                {s("Sostituzione"), s("La sostituzione di un sistema di regolazione on/off con un sistema "
                                      "programmabile su più livelli di temperatura.")},
            },
            s("OSSERVAZIONI (10):")),
        shared::closing(),
    };
    return page;
}
} // namespace

const PageTable &pageAllegatoV()
{
    // Built on the first call only; the function-local static is initialised once even with
    // concurrent callers, and every caller gets the same table by reference.
    static const PageTable page = build();
    return page;
}

} // namespace reports
