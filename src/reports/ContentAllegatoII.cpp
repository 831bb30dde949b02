// Report type 1 (Annex II, heat generators): the editor's sections B to F, groups and chains.
#include "reports/ReportTypeTables.h"

namespace reports {

namespace {
// Turns a UTF-8 literal into a QString, so captions with accented letters and symbols such as °
// keep their characters.
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Two treatment blocks, one for heating and one for hot water; the name part Riscalda reappears as
// chkRiscaldaNR in the treatment chain of build(), so the two must change together.
Section sectionC(const QString &annex)
{
    return shared::sectionC(annex,
                            {shared::treatment(s("Trattamento in riscaldamento"), s("Riscalda"), s("Condiz. chimico")),
                             shared::treatment(s("Trattamento in ACS"), s("Acs"), s("Condiz. chimico"))});
}

// Row names of the eight section-D questions, in the order of sectionD's captions; build() reuses
// them for the answer groups, so a new row needs its caption at the same place.
const QStringList &rowsD()
{
    static const QStringList rows = {s("Locale"), s("Generatori"),  s("Ostruzioni"), s("Dimensioni"),
                                     s("Fumo"),   s("Temperatura"), s("Perdite"),    s("Tenuta")};
    return rows;
}

// Row names of the six section-E questions; sectionE indexes its captions by these, so the
// captions list must be at least as long and in the same order.
const QStringList &rowsE()
{
    static const QStringList rows = {s("Comando"), s("Sicurezza"), s("Scarico"), s("Pulito"), s("Riflusso"), s("Uni")};
    return rows;
}

Section sectionD(const QString &annex)
{
    const QStringList captions = {
        s("Per installazione interna - In locale idoneo:"),
        s("Per installazione esterna - Generatori idonei:"),
        s("Aperture ventilazione/aerazione libere da ostruzioni:"),
        s("Adeguate dimensioni aperture di ventilazione/aerazione:"),
        s("Canale da fumo o condotti di scarico idonei (esame visivo):"),
        s("Sistema di regolazione temperatura ambiente funzionante:"),
        s("Assenza di perdite di combustibile liquido:"),
        s("Idonea tenuta dell'impianto interno e raccordi con il generatore:"),
    };
    return shared::sectionD(annex, s("D. CONTROLLO DELL'IMPIANTO"), captions, rowsD());
}

Section sectionE(const QString &annex)
{
    // The assignment to e.lines below replaces any lines sectionHead put in e and keeps the rest
    // of the head as built.
    Section e = sectionHead(s("E"), s("E. Verifica energetica GT"),
                            s("al controllo e alla verifica energetica del Gruppo Termico GT"), annex, s("txtGruppo"));
    const QStringList captions = {
        s("Dispositivi di comando e regolazione funzionanti correttamente:"),
        s("Dispositivi di sicurezza non manomessi e/o cortocircuitati:"),
        s("Valvola di sicurezza alla sovrappressione a scarico libero:"),
        s("Controllato e pulito lo scambiatore lato fumi:"),
        s("Presenza riflusso dei prodotti della combustione:"),
        s("Risultati controllo, secondo UNI 10389-1, conformi alla legge:"),
    };
    // Edit names become controls with a txt prefix (Gruppo is txtGruppo in the group's chain in
    // build()), so renaming an edit here means renaming it in that chain too.
    e.lines = {
        title(s("E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO TERMICO GT")),
        pieces({label(s("GRUPPO TERMICO GT:")), edit(s("Gruppo"), 24), label(s("Data installazione:")),
                edit(s("DataInst"), 12)}),
        pieces({label(s("Fabbricante:")), edit(s("Fabbricante"), 24), label(s("Modello:")), edit(s("Modello"), 22)}),
        pieces({label(s("Matricola:")), edit(s("Matricola"), 22)}),
        pieces({check(s("Singolo"), s("Gruppo termico singolo")), check(s("Modulare"), s("Gruppo termico modulare"))}),
        pieces({check(s("Tubo"), s("Tubo / nastro radiante")), check(s("Calda"), s("Generatore d'aria calda"))}),
        pieces({check(s("Invernale"), s("Climatizzazione invernale")), check(s("Acs"), s("Produzione ACS"))}),
        pieces({label(s("Pot. term. nominale max al focolare (kW):")), edit(s("Max"), 10),
                label(s("Pot. term. nominale utile (kW):")), edit(s("Utile"), 10)}),
        pieces({label(s("Combustibile:")), check(s("GPL"), s("GPL")), check(s("Gas"), s("Gas naturale")),
                check(s("Gasolio"), s("Gasolio")), check(s("Altro"), s("Altro:")), edit(s("AltroComb"), 24)}),
        pieces({label(s("Depress. canale da fumo (Pa):")), edit(s("Canale"), 10)}),
        pieces({label(s("Modalità evacuazione fumi:")), check(s("Naturale"), s("Naturale")),
                check(s("Forzata"), s("Forzata"))}),
    };
    // Appends one Si/No/Nc row per row name after the fixed lines; caption i pairs with row i,
    // e.g. the first caption goes with Comando.
    for (int i = 0; i < rowsE().size(); ++i)
        e.lines.push_back(siNoNc(captions[i], rowsE()[i]));
    // The measurement lines follow the questions; their edits, such as Fumi and O2, also sit in
    // the group's chain in build().
    e.lines.push_back(pieces({label(s("Temperatura Fumi:")), edit(s("Fumi"), 8), unit(s("°C")), label(s("O2:")),
                              edit(s("O2"), 8), unit(s("%")), label(s("CO2:")), edit(s("CO2"), 8), unit(s("%")),
                              label(s("CO corretto:")), edit(s("Corretto"), 8), unit(s("(ppm)"))}));
    e.lines.push_back(
        pieces({label(s("Temp. Aria comburente:")), edit(s("Comburente"), 8), unit(s("°C")), label(s("Bacharach:")),
                edit(s("Bacharach"), 10), label(s("Modulo termico:")), edit(s("Modulo"), 8)}));
    e.lines.push_back(pieces({label(s("Rendimento di combustione:")), edit(s("RendComb"), 8), unit(s("%")),
                              label(s("Rendimento minimo di legge:")), edit(s("RendMin"), 8), unit(s("%"))}));
    return e;
}

// Puts sections A to F together, then adds the answer groups, Return chains, key rules and hints.
EditorContent build()
{
    const QString annex = s("II");
    EditorContent c;
    c.sections = {
        sectionA(annex),
        shared::sectionB(annex),
        sectionC(annex),
        sectionD(annex),
        sectionE(annex),
        shared::sectionF(
            annex,
            {
                check(s("Valvole"), s("Adozione di valvole termostatiche sui corpi scaldanti")),
                check(s("Isolamento"), s("Isolamento della rete di distribuzione nei locali non riscaldati")),
                check(s("Trattamento"),
                      s("Introduzione di un sistema di trattamento dell'acqua sanitaria e per riscaldamento")),
                check(s("Sostituzione"),
                      s("Sostituzione di sistema regolazione on/off con sistema programmabile su più temperature")),
            }),
    };

    // Starts from the groups shared by every type, then adds a Si/No/Nc group for each of the 14
    // rows of D and E (8 plus 6).
    c.exclusive = commonExclusive();
    for (const QString &row : rowsD() + rowsE())
        c.exclusive.push_back(answerBoxes(row, {s("Si"), s("No"), s("Nc")}));
    // Natural and forced evacuation get a group of their own.
    c.exclusive.push_back({s("chkNaturale"), s("chkForzata")});

    // The two chains written out here each pair an ordered list of control names with a second
    // name: the group's first control, or empty for the treatment chain.
    c.chains = {
        chainA(),
        chainB(),
        {{s("txtDurezza"), s("chkRiscaldaNR")}, {}},
        {{s("txtGruppo"), s("txtDataInst"), s("txtFabbricante"), s("txtModello"), s("txtMatricola"), s("txtMax"),
          s("txtUtile"), s("txtAltroComb"), s("txtCanale"), s("txtFumi"), s("txtO2"), s("txtCO2"), s("txtCorretto"),
          s("txtComburente"), s("txtBacharach"), s("txtModulo"), s("txtRendComb"), s("txtRendMin")},
         s("txtGruppo")},
        shared::chainF(),
    };

    // Type 1 lists its key rules here instead of calling shared::keyRules: four fields are
    // upper-cased as typed, the two province fields of the responsible and the maintainer also on
    // leaving, and the two Iva fields take digits only.
    c.upperOnKey = {s("txtCodFiscResp"), s("txtProvImp"), s("txtProvResp"), s("txtProvMan")};
    c.upperOnLeave = {s("txtProvResp"), s("txtProvMan")};
    c.digitsOnly = {s("txtIvaResp"), s("txtIvaMan")};

    shared::hints(c, s("Compila il Rapporto di Controllo importando i dati dall'archivio Gruppi Termici."));
    return c;
}
} // namespace

const EditorContent &contentAllegatoII()
{
    // Built on the first call only; C++ runs this initialisation once even with concurrent
    // callers, and later calls return the same object.
    static const EditorContent content = build();
    return content;
}

} // namespace reports
