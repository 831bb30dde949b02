// Report type 4 (Annex V, cogenerators): the editor's sections B to F, groups and chains.
#include "reports/ReportTypeTables.h"

namespace reports {

namespace {
// Same UTF-8 conversion as in the other type files.
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Annex name passed to every section builder of this type.
const QString kAnnex = QStringLiteral("V");

// Row names of the ten D questions, matching the order of sectionD's captions; section E has no
// question rows here, so these are the only answer rows.
const QStringList &rowsD()
{
    static const QStringList rows = {s("LuogoInst"),    s("DimensioniVent"), s("OstruzVent"),   s("LineeElet"),
                                     s("Camino"),       s("Capsula"),        s("CircuitoIdra"), s("CircuitoOlio"),
                                     s("AlimentaComb"), s("ScambioCal")};
    return rows;
}

// One treatment block; its name Trattamento reappears as chkTrattamentoNR in the treatment chain.
Section sectionC()
{
    return shared::sectionC(kAnnex,
                            {shared::treatment(s("Trattamento:"), s("Trattamento"), s("Condizionamento chimico"))});
}

// The last caption carries a line break, so it shows on two lines.
Section sectionD()
{
    const QStringList captions = {
        s("Luogo di installazione idoneo (esame visivo):"),
        s("Adeguate dimensioni aperture di ventilazione (esame visivo):"),
        s("Aperture di ventilazione libere da ostruzioni (esame visivo):"),
        s("Linee elettriche e cablaggi idonei (esame visivo):"),
        s("Camino e canali da fumo idonei (esame visivo):"),
        s("Capsula insonorizzante idonea (esame visivo):"),
        s("Tenuta circuito idraulico idonea:"),
        s("Tenuta circuito olio idonea:"),
        s("Tenuta circuito alimentazione combustibile idonea:"),
        s("Funzionalità dello scambiatore di calore di separazione tra unità\ncogenerativa e impianto edificio (se "
          "presente) idonea:"),
    };
    // Captions and row names go in together, so the two lists must stay the same length and order.
    return shared::sectionD(kAnnex, s("D. CONTROLLO DELL'IMPIANTO"), captions, rowsD());
}

Section sectionE()
{
    // The head of E names txtCogeneratore, the first control of the chain built for this section.
    Section e =
        sectionHead(s("E"), s("E. Verifica energetica CG"),
                    s("al controllo e alla verifica energetica del Cogeneratore CG"), kAnnex, s("txtCogeneratore"));
    // Section E holds only edits, checks and measures and no Si/No/Nc rows, so its whole content
    // is this one list, which replaces any lines sectionHead set.
    e.lines = {
        title(s("E. CONTROLLO E VERIFICA ENERGETICA DEL COGENERATORE CG")),
        pieces({label(s("COGENERATORE CG:")), edit(s("Cogeneratore"), 24), label(s("Tipologia:")),
                edit(s("Tipologia"), 24)}),
        pieces({label(s("Fabbricante:")), edit(s("Fabbricante"), 24), label(s("Modello:")), edit(s("Modello"), 22)}),
        pieces({label(s("Matricola:")), edit(s("Matricola"), 22)}),
        pieces({label(s("Alimentazione:")), check(s("Gas"), s("Gas naturale")), check(s("Gasolio"), s("Gasolio")),
                check(s("GPL"), s("GPL")), check(s("AltroAli"), s("Altro:")), edit(s("AltroAlimentazione"), 24)}),
        pieces({label(s("Fluido vettore termico in uscita:")), check(s("AcquaFlu"), s("Acqua")),
                check(s("VaporeFlu"), s("Vapore")), check(s("AltroFlu"), s("Altro:")), edit(s("AltroFluido"), 24)}),
        pieces(shared::measures({{"Potenza elettrica nominale ai morsetti:", "MorsElet", "(kW)"},
                                 {"Potenza assorbita con il combustibile:", "Assorbita", "(kW)"}})),
        pieces(shared::measures({{"Potenza termica nominale (massimo recupero):", "MaxRecupero", "(kW)"}})),
        // The longest caption takes two lines, as on the printed form, so the captions' column stays narrow.
        pieces(shared::measures(
            {{"Potenza termica a piena potenza con by-pass\nfumi aperto (se presente):", "Bypass", "(kW)"}})),
        pieces({label(s("Emissioni di monossido di carbonio CO riportati al 5% di O:")), edit(s("Monossido"), 20)}),
        pieces(shared::measures(
            {{"Temperatura aria comburente:", "TempComb", "°C"}, {"Temperatura acqua in uscita:", "AcquaUsc", "°C"}})),
        pieces(shared::measures({{"Temperatura acqua in ingresso (°C):", "AcquaIng", "°C"},
                                 {"Potenza ai morsetti del generatore:", "MorsGene", "(kW)"}})),
        pieces(shared::measures({{"Temperatura acqua motore (solo m.c.i.):", "AcquaMotore", "°C"}})),
        pieces(shared::measures({{"Temperatura fumi a valle dello scambiatore fumi (°C):", "FumiValle", "°C"}})),
        pieces(shared::measures({{"Temperatura fumi a monte dello scambiatore fumi (°C):", "FumiMonte", "°C"}})),
    };
    return e;
}

// Assembles sections A to F, then answer groups, chains, key rules and hints.
EditorContent build()
{
    EditorContent c;
    c.sections = {
        sectionA(kAnnex),
        shared::sectionB(kAnnex),
        sectionC(),
        sectionD(),
        sectionE(),
        shared::sectionF(
            kAnnex,
            {
                check(s("Valvole"), s("Adozione di valvole termostatiche sui corpi scaldanti")),
                check(s("Isolamento"), s("Isolamento della rete di distribuzione nei locali non riscaldati")),
                check(s("Trattamento"),
                      s("Introduzione sistema di trattamento acqua sanitaria e per riscaldamento, ove assente")),
                check(s("Sostituzione"),
                      s("Sostituz. di sistema di regolaz. on/off con sistema programmabile su più temperature")),
            }),
    };

    // Shared groups plus one Si/No/Nc group for each of the ten D rows; E adds none.
    c.exclusive = commonExclusive();
    for (const QString &row : rowsD())
        c.exclusive.push_back(answerBoxes(row, {s("Si"), s("No"), s("Nc")}));

    // The E chain lists every txt edit of section E in screen order, the measure edits included,
    // from txtCogeneratore to txtFumiMonte.
    c.chains = {
        chainA(),
        chainB(),
        {{s("txtDurezza"), s("chkTrattamentoNR")}, {}},
        {{s("txtCogeneratore"), s("txtTipologia"), s("txtFabbricante"), s("txtModello"), s("txtMatricola"),
          s("txtAltroAlimentazione"), s("txtAltroFluido"), s("txtMorsElet"), s("txtAssorbita"), s("txtMaxRecupero"),
          s("txtBypass"), s("txtMonossido"), s("txtTempComb"), s("txtAcquaUsc"), s("txtAcquaIng"), s("txtMorsGene"),
          s("txtAcquaMotore"), s("txtFumiValle"), s("txtFumiMonte")},
         s("txtCogeneratore")},
        shared::chainF(),
    };
    // Key rules come from the shared set, as in types 2 and 3.
    shared::keyRules(c);
    shared::hints(c, s("Compila il Rapporto di Controllo importando i dati dall'archivio Cogeneratori."));
    return c;
}
} // namespace

const EditorContent &contentAllegatoV()
{
    // Built once on the first call; later calls return the same object.
    static const EditorContent content = build();
    return content;
}

} // namespace reports
