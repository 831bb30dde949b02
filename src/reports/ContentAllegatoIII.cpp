// Report type 2 (Annex III, refrigeration units): the editor's sections B to F, groups and chains.
#include "reports/ReportTypeTables.h"

namespace reports {

namespace {
// Same UTF-8 conversion as in the other type files, so ° and accented captions stay intact.
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Annex name passed to every section builder of this type.
const QString kAnnex = QStringLiteral("III");

// Row names of the five D questions, in the order of sectionD's captions; build() also makes one
// answer group per name.
const QStringList &rowsD()
{
    static const QStringList rows = {s("Locale"), s("Dimensioni"), s("Ostruzioni"), s("Linee"), s("Coibentazioni")};
    return rows;
}

// Row names of the four E questions; sectionE pairs caption i with row i, so both lists must keep
// the same length and order.
const QStringList &rowsE()
{
    static const QStringList rows = {s("GasRef"), s("Leak"), s("Parametri"), s("Incrostazioni")};
    return rows;
}

// A single treatment block; its name Trattamento reappears as chkTrattamentoNR in the treatment
// chain of build().
Section sectionC()
{
    return shared::sectionC(kAnnex,
                            {shared::treatment(s("Trattamento"), s("Trattamento"), s("Condizionamento chimico"))});
}

Section sectionD()
{
    const QStringList captions = {
        s("Locale di installazione idoneo:"),
        s("Dimensioni aperture di ventilazione adeguate:"),
        s("Aperture di ventilazione libere da ostruzioni:"),
        s("Linee elettriche idonee:"),
        s("Coibentazioni idonee:"),
    };
    return shared::sectionD(kAnnex, s("D. CONTROLLO DELL'IMPIANTO (esami visivi)"), captions, rowsD());
}

// The assignment to e.lines below replaces any lines sectionHead put in e.
Section sectionE()
{
    Section e = sectionHead(s("E"), s("E. Verifica energetica GF"),
                            s("al controllo e alla verifica energetica del Gruppo Frigo GF"), kAnnex, s("txtGruppo"));
    const QStringList captions = {
        s("Assenza perdite di gas refrigerante:"),
        s("Presenza apparecchiatura automatica rilevazione diretta\nfughe refrigerante (leak detector):"),
        s("Presenza apparecchiatura automatica rilevazione indiretta\nfughe refrigerante (parametri "
          "termodinamici):"),
        s("Scambiatori di calore puliti e liberi da incrostazioni:"),
    };
    // Edit names gain a txt prefix as controls (Gruppo is txtGruppo), which is how the group's
    // chain in build() refers to them.
    e.lines = {
        title(s("E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO FRIGO GF")),
        pieces(
            {label(s("GRUPPO FRIGO GF:")), edit(s("Gruppo"), 24), label(s("N° circuiti:")), edit(s("Circuiti"), 12)}),
        pieces({label(s("Fabbricante:")), edit(s("Fabbricante"), 24), label(s("Modello:")), edit(s("Modello"), 22)}),
        pieces({label(s("Matricola:")), edit(s("Matricola"), 22)}),
        pieces({check(s("Recupero"), s("Ad assorbimento per recupero del calore"))}),
        pieces(
            {check(s("Fiamma"), s("Ad assorbimento a fiamma diretta con combustibile:")), edit(s("FiammaComb"), 24)}),
        pieces({check(s("Compressione"), s("A ciclo di compressione con motore elettrico o endotermico"))}),
        pieces({label(s("Potenza frigorifera nominale in raffrescamento (kW):")), edit(s("PotFrigorifera"), 10)}),
        pieces({label(s("Potenza termica nominale in riscaldamento (kW):")), edit(s("PotTermica"), 10)}),
        pieces({label(s("Prova eseguita in modalità:")), check(s("Raffrescamento"), s("Raffrescamento")),
                check(s("Riscaldamento"), s("Riscaldamento"))}),
    };
    // Question rows come after the fixed lines, one Si/No/Nc row each, caption i with row i.
    for (int i = 0; i < rowsE().size(); ++i)
        e.lines.push_back(siNoNc(captions[i], rowsE()[i]));
    // Each triple gives caption, edit name and unit, nine measures over three lines; the Circuito
    // entry has an empty unit string.
    e.lines.push_back(pieces(shared::measures({{"Surriscaldamento:", "Surriscalda", "°C"},
                                               {"Sottoraffreddamento:", "Raffredda", "°C"},
                                               {"T condens.", "Condens", "°C"}})));
    e.lines.push_back(pieces(shared::measures({{"T evaporazione:", "Evapor", "°C"},
                                               {"T ing. lato est.", "IngEst", "°C"},
                                               {"T usc. lato est.", "UscEst", "°C"}})));
    e.lines.push_back(pieces(shared::measures({{"T ing. lato utenze:", "IngUte", "°C"},
                                               {"T usc. lato utenze:", "UscUte", "°C"},
                                               {"N° circuito:", "Circuito", ""}})));
    return e;
}

// Assembles sections A to F, then the answer groups, Return chains, key rules and hints, in that
// order.
EditorContent build()
{
    EditorContent c;
    c.sections = {
        sectionA(kAnnex),
        shared::sectionB(kAnnex),
        sectionC(),
        sectionD(),
        sectionE(),
        shared::sectionF(kAnnex,
                         {
                             check(s("Gradini"), s("Sostituzione generatori on/off con altri di pari potenza a più "
                                                   "gradini o a regolaz. continua")),
                             check(s("Temperature"), s("Sostituzione di sistemi regolazione on/off con sistemi "
                                                       "programmabili su più temperature")),
                             check(s("Rete"), s("Isolamento della rete di distribuzione acqua refrigerata/calda nei "
                                                "locali non climatizzati")),
                             check(s("Canali"), s("Isolamento dei canali di distribuzione aria fredda/calda nei "
                                                  "locali non climatizzati")),
                         }),
    };

    // Shared groups plus one Si/No/Nc group for each of the nine D and E rows (5 plus 4).
    c.exclusive = commonExclusive();
    for (const QString &row : rowsD() + rowsE())
        c.exclusive.push_back(answerBoxes(row, {s("Si"), s("No"), s("Nc")}));

    // The group chain runs through every txt edit of section E in screen order, from txtGruppo to
    // txtCircuito, and its second member names txtGruppo.
    c.chains = {
        chainA(),
        chainB(),
        {{s("txtDurezza"), s("chkTrattamentoNR")}, {}},
        {{s("txtGruppo"), s("txtCircuiti"), s("txtFabbricante"), s("txtModello"), s("txtMatricola"), s("txtFiammaComb"),
          s("txtPotFrigorifera"), s("txtPotTermica"), s("txtSurriscalda"), s("txtRaffredda"), s("txtCondens"),
          s("txtEvapor"), s("txtIngEst"), s("txtUscEst"), s("txtIngUte"), s("txtUscUte"), s("txtCircuito")},
         s("txtGruppo")},
        shared::chainF(),
    };
    // Key rules come from the shared set, unlike type 1, which lists its own.
    shared::keyRules(c);
    shared::hints(c, s("Compila il Rapporto di Controllo importando i dati dall'archivio Gruppi Frigo."));
    return c;
}
} // namespace

const EditorContent &contentAllegatoIII()
{
    // Built once on the first call; later calls return the same object.
    static const EditorContent content = build();
    return content;
}

} // namespace reports
