// The page of report type 2: the official Annex III form (refrigeration units).
#include "reports/ReportTypeTables.h"

namespace reports {

namespace {
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

PageSection sectionD()
{
    // Section D starts with its bold heading and an empty square list. One loop appends the heads
    // for both square columns, at x 70 and x 170 on row 85, from two shared::heads results.
    PageSection d{s("D"), {{12, 84, kFont9b, s("D. CONTROLLO DELL'IMPIANTO (esami visivi)")}}, {}};
    for (const auto &heads : {shared::heads(85, 70, 3), shared::heads(85, 170, 3)})
        d.texts.insert(d.texts.end(), heads.begin(), heads.end());
    // Captions at x 12 pair with the left square column on rows 89, 93 and 97. Those at x 113 pair
    // with the right column on rows 89 and 93 only.
    d.texts.push_back({12, 89, kFont9, s("Locale di installazione idoneo:")});
    d.texts.push_back({12, 93, kFont9, s("Dimensioni aperture di ventilazione adeguate:")});
    d.texts.push_back({12, 97, kFont9, s("Aperture di ventilazione libere da ostruzioni:")});
    d.texts.push_back({113, 89, kFont9, s("Linee elettriche idonee:")});
    d.texts.push_back({113, 93, kFont9, s("Coibentazioni idonee:")});
    // There are five square rows: three in the left column at 70 and two in the right at 170. The
    // right column has no caption or squares at y 97.
    d.squares = shared::joined({
        shared::squaresSiNoNc(89, 70, s("Locale")),
        shared::squaresSiNoNc(93, 70, s("Dimensioni")),
        shared::squaresSiNoNc(97, 70, s("Ostruzioni")),
        shared::squaresSiNoNc(89, 170, s("Linee")),
        shared::squaresSiNoNc(93, 170, s("Coibentazioni")),
    });
    return d;
}

PageSection sectionE()
{
    // The left column holds the unit's identification fields and the two test-mode captions. The
    // right column holds the three kinds of unit at x 86, each with its square at 82, which spans
    // 82–85.
    PageSection e{s("E"),
                  {
                      {12, 105, kFont9b, s("E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO FRIGO GF {Gruppo}")},
                      {12, 110, kFont9, s("Fabbricante:  {Fabbricante}")},
                      {12, 114, kFont9, s("Modello:  {Modello}")},
                      {12, 118, kFont9, s("Matricola:  {Matricola}")},
                      {12, 122, kFont9, s("N° circuiti:  {Circuiti}")},
                      {12, 126, kFont9, s("Potenza frigorifera nominale in raffrescamento:  {PotFrigorifera} (kW)")},
                      {12, 130, kFont9, s("Potenza termica nominale in riscaldamento:  {PotTermica} (kW)")},
                      {12, 134, kFont9, s("Prova eseguita in modalità:")},
                      {50, 134, kFont9, s("raffrescamento")},
                      {74, 134, kFont9, s("riscaldamento")},
                      {86, 110, kFont9, s("Ad assorbimento per recupero del calore")},
                      {86, 114, kFont9, s("Ad assorbimento a fiamma diretta con combustibile {FiammaComb}")},
                      {86, 118, kFont9, s("A ciclo di compressione con motore elettrico o endotermico")},
                  },
                  {}};
    for (const PageText &t : shared::heads(121, 170, 3))
        e.texts.push_back(t);
    // These are the caption rows of the right-hand checks, all at x 98. The captions at 129 and
    // 133 form one caption split over two rows, as do those at 137 and 141. Their squares sit on
    // the second row (133 and 141). The captions at 125 and 145 each take one row.
    const struct {
        double y;
        const char *text;
    } rows[] = {
        {125, "Assenza perdite di gas refrigerante:"},
        {129, "Presenza apparecchiatura automatica rilevazione diretta"},
        {133, "fughe refrigerante (leak detector):"},
        {137, "Presenza apparecchiatura automatica rilevazione indiretta"},
        {141, "fughe refrigerante (parametri termodinamici):"},
        {145, "Scambiatori di calore puliti e liberi da incrostazioni:"},
    };
    for (const auto &row : rows)
        e.texts.push_back({98, row.y, kFont9, s(row.text)});

    // The measurement table: each heading in its cell, each value centred in its band.
    const struct {
        double headingX;
        const char *heading;
        const char *value;
        // from and to give the band a value is centred in. For instance, "{Surriscalda} °C" is
        // centred between 14 and 28, inside the grid box 12–30 of build.
        double from;
        double to;
    } cells[] = {
        {15, "Surriscald.", "{Surriscalda} °C", 14, 28},      {31.6, "Sottoraffredd.", "{Raffredda} °C", 28, 48},
        {49.5, "T condens.", "{Condens} °C", 48, 64},         {66.4, "T evapor.", "{Evapor} °C", 56, 88},
        {84, "T ing. lato est.", "{IngEst} °C", 84, 100},     {105.4, "T usc. lato est.", "{UscEst} °C", 100, 127},
        {124, "T ing. lato utenze", "{IngUte} °C", 118, 148}, {145, "T usc. lato utenze", "{UscUte} °C", 131, 178},
        {170, "N° circuito", "{Circuito}", 154, 196},
    };
    // All nine headings are pushed first, then all nine values. In the section's text order, and
    // so in the output of textRooms, the headings come before the values.
    for (const auto &cell : cells)
        e.texts.push_back({cell.headingX, 150.5, kFont9, s(cell.heading)});
    // The fifth initialiser is centreTo, so each value is centred between from and to. For
    // "{Condens} °C" the centre is 56, between 48 and 64.
    for (const auto &cell : cells)
        e.texts.push_back({cell.from, 157, kFont9, s(cell.value), cell.to});

    // The mode squares sit 4 units left of their captions: 46 for "raffrescamento" at 50 and 70
    // for "riscaldamento" at 74. The unit-kind squares are at 82, and the Sì/No/Nc rows start at
    // 170.
    e.squares = shared::joined({
        {{46, 134, s("Raffrescamento")}, {70, 134, s("Riscaldamento")}},
        {{82, 110, s("Recupero")}, {82, 114, s("Fiamma")}, {82, 118, s("Compressione")}},
        shared::squaresSiNoNc(125, 170, s("GasRef")),
        shared::squaresSiNoNc(133, 170, s("Leak")),
        shared::squaresSiNoNc(141, 170, s("Parametri")),
        shared::squaresSiNoNc(145, 170, s("Incrostazioni")),
    });
    return e;
}

PageTable build()
{
    PageTable page;
    // From x 104 on, the grid edges differ from the Annex II page: 123, 144 and 165 instead of
    // 120, 140 and 160. The result is still nine boxes from y 149 to 161.
    const double cells[] = {12, 30, 48, 64, 80, 104, 123, 144, 165, 187};
    for (int i = 0; i + 1 < int(std::size(cells)); ++i)
        page.boxes.push_back({cells[i], 149, cells[i + 1], 161});
    shared::noteBoxesAndRules(page);

    // Sections are assigned in drawing order, and section C here is the one-row form.
    page.sections = {
        shared::heading(s("III"), s("RAPPORTO DI CONTROLLO DI EFFICIENZA ENERGETICA TIPO 2 (gruppi frigo)")),
        shared::sectionA(),
        shared::sectionB(),
        shared::sectionCOneRow(),
        sectionD(),
        sectionE(),
        shared::sectionF(
            {
                {s("Gradini"), s("La sostituzione di generatori a regolazione on/off, con altri di pari potenza a più "
                                 "gradini o a regolazione continua.")},
                {s("Temperature"), s("La sostituzione dei sistemi di regolazione on/off con sistemi programmabili su "
                                     "più livelli di temperatura.")},
                {s("Rete"), s("L'isolamento della rete di distribuzione acqua refrigerata/calda nei locali non "
                              "climatizzati.")},
                {s("Canali"),
                 s("L'isolamento dei canali di distribuzione aria fredda/calda nei locali non climatizzati.")},
            },
            s("OSSERVAZIONI:")),
        shared::closing(),
    };
    return page;
}
} // namespace

// Built once on first use and kept for the program's life, like the other report pages.
const PageTable &pageAllegatoIII()
{
    static const PageTable page = build();
    return page;
}

} // namespace reports
