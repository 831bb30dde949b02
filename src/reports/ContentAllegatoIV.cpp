// Report type 3 (Annex IV, heat exchangers): the editor's sections B to F, groups and chains. The
// section-D panel also carries the first part of section E, the seven measurements.
#include "reports/ReportTypeTables.h"

namespace reports {

namespace {
// Same UTF-8 conversion as in the other type files.
QString s(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Annex name passed to every section builder of this type.
const QString kAnnex = QStringLiteral("IV");

// Row names of the four D questions, in caption order; each also becomes an answer group in
// build().
const QStringList &rowsD()
{
    static const QStringList rows = {s("LuogoInst"), s("LineeElet"), s("StatoCoib"), s("AssenzePerd")};
    return rows;
}

// Row names of the four E questions; sectionE pairs caption i with row i, so both lists must keep
// the same length and order.
const QStringList &rowsE()
{
    static const QStringList rows = {s("Potenza"), s("Stato"), s("Dispositivi"), s("Assenza")};
    return rows;
}

// Heating and hot-water treatment blocks; Riscalda reappears as chkRiscaldaNR in the treatment
// chain.
Section sectionC()
{
    return shared::sectionC(kAnnex,
                            {shared::treatment(s("Trattamento in riscaldamento"), s("Riscalda"), s("Condiz. chimico")),
                             shared::treatment(s("Trattamento in ACS"), s("Acs"), s("Condiz. chimico"))});
}

Section sectionD()
{
    const QStringList captions = {
        s("Luogo di installazione idoneo:"),
        s("Linee elettriche idonee:"),
        s("Stato delle coibentazioni idoneo:"),
        s("Assenza perdite dal circuito idraulico:"),
    };
    // The shared section D is built first, then the first part of E is appended to its lines so it
    // shows on the same panel.
    Section d = shared::sectionD(kAnnex, s("D. CONTROLLO DELL'IMPIANTO (esami visivi)"), captions, rowsD());
    d.lines.push_back(title(s("E. CONTROLLO E VERIFICA ENERGETICA DELLO SCAMBIATORE SC (1^ parte)")));
    // Seven measurements over three lines; each triple is caption, edit name and unit, and the
    // edits appear as txtEsterna to txtRitornoSec in the measurement chain of build().
    d.lines.push_back(pieces(shared::measures({{"Temperatura esterna:", "Esterna", "°C"},
                                               {"Temperatura mandata Primario:", "MandataPri", "°C"},
                                               {"Temperatura ritorno Primario:", "RitornoPri", "°C"}})));
    d.lines.push_back(pieces(shared::measures(
        {{"Potenza termica:", "PotTermica", "(kW)"}, {"Portata fluido Primario:", "FluidoPri", "(m³ / h)"}})));
    d.lines.push_back(pieces(shared::measures({{"Portata mandata Secondario:", "MandataSec", "°C"},
                                               {"Temperatura ritorno Secondario:", "RitornoSec", "°C"}})));
    return d;
}

Section sectionE()
{
    // The head of E names txtScambiatore, the first control of the second part and of its chain.
    Section e =
        sectionHead(s("E"), s("E. Verifica energetica SC"),
                    s("al controllo e alla verifica energetica dello Scambiatore SC"), kAnnex, s("txtScambiatore"));
    const QStringList captions = {
        s("Potenza compatibile con i dati di progetto:"),
        s("Stato delle coibentazioni idoneo:"),
        s("Dispositivi di regolazione e controllo funzionanti:"),
        s("Assenza di trafilamenti sulla valvola di regolazione:"),
    };
    // The assignment to e.lines replaces whatever lines sectionHead set; the exchanger edits gain
    // a txt prefix as controls.
    e.lines = {
        title(s("E. CONTROLLO E VERIFICA ENERGETICA DELLO SCAMBIATORE SC (2^ parte)")),
        pieces({label(s("SCAMBIATORE SC:")), edit(s("Scambiatore"), 24)}),
        pieces({label(s("Fabbricante:")), edit(s("Fabbricante"), 24), label(s("Modello:")), edit(s("Modello"), 22)}),
        pieces({label(s("Matricola:")), edit(s("Matricola"), 22)}),
        pieces({check(s("Climatizzazione"), s("Climatizzazione invernale")), check(s("Acs"), s("Produzione ACS"))}),
        pieces({label(s("Potenza termica nominale:")), edit(s("PotTermicaNom"), 12), unit(s("(kW)"))}),
        pieces({label(s("Alimentazione:")), check(s("CaldaAli"), s("Acqua calda")),
                check(s("SurriscaldaAli"), s("Acqua surriscaldata")), check(s("VaporeAli"), s("Vapore")),
                check(s("AltroAli"), s("Altro:")), edit(s("AltroAlimentazione"), 24)}),
        pieces({label(s("Fluido vettore termico in uscita:")), check(s("CaldaFlu"), s("Acqua calda")),
                check(s("VaporeFlu"), s("Vapore")), check(s("AltroFlu"), s("Altro:")), edit(s("AltroFluido"), 24)}),
    };
    // One Si/No/Nc row per E question after the fixed lines; caption i pairs with row i.
    for (int i = 0; i < rowsE().size(); ++i)
        e.lines.push_back(siNoNc(captions[i], rowsE()[i]));
    return e;
}

EditorContent build()
{
    EditorContent c;
    // Sections A to F in screen order; section F reuses the check names of types 1 and 4 (Valvole,
    // Isolamento, Trattamento, Sostituzione) under its own captions, so a name alone does not tell
    // which measure it is.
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
                check(s("Isolamento"),
                      s("Verifica coerenza tra parametri della curva climatica e valori di temperatura ambiente")),
                check(s("Trattamento"), s("Verifica presenza perdite di acqua")),
                check(s("Sostituzione"),
                      s("Installazione di adeguato \"involucro\" di coibentazione per scambiatore se non presente")),
            }),
    };

    // Shared groups plus one Si/No/Nc group for each of the eight D and E rows.
    c.exclusive = commonExclusive();
    for (const QString &row : rowsD() + rowsE())
        c.exclusive.push_back(answerBoxes(row, {s("Si"), s("No"), s("Nc")}));

    // The D-panel measurements and the E exchanger fields get separate chains, each with its own
    // first control as second member.
    c.chains = {
        chainA(),
        chainB(),
        {{s("txtDurezza"), s("chkRiscaldaNR")}, {}},
        {{s("txtEsterna"), s("txtMandataPri"), s("txtRitornoPri"), s("txtPotTermica"), s("txtFluidoPri"),
          s("txtMandataSec"), s("txtRitornoSec")},
         s("txtEsterna")},
        {{s("txtScambiatore"), s("txtFabbricante"), s("txtModello"), s("txtMatricola"), s("txtPotTermicaNom"),
          s("txtAltroAlimentazione"), s("txtAltroFluido")},
         s("txtScambiatore")},
        shared::chainF(),
    };
    // Key rules and hints come from the shared helpers, as in types 2 and 4.
    shared::keyRules(c);
    shared::hints(c, s("Compila il Rapporto di Controllo importando i dati dall'archivio Scambiatori."));
    return c;
}
} // namespace

const EditorContent &contentAllegatoIV()
{
    // Built once on the first call; later calls return the same object.
    static const EditorContent content = build();
    return content;
}

} // namespace reports
