// The plant booklet: a blank card per plant kind, box for box as the plant editor's card.
#include "reports/ReferenceDocs.h"
#include <stdexcept>

namespace referencedocs {

using namespace guidapdf;

namespace {
// Every literal in this file is given as UTF-8 (accented letters, the degree sign), so each passes
// through fromUtf8.
QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// cardTitle reads this by kind - 1, so the order must follow kinds 1 to 4.
const char *const kTitles[] = {"IMPIANTO TIPO 1 (GRUPPI TERMICI)", "IMPIANTO TIPO 2 (GRUPPI FRIGO)",
                               "IMPIANTO TIPO 3 (SCAMBIATORI)", "IMPIANTO TIPO 4 (COGENERATORI)"};

// The water-hardness box, measured in °fr, shared by all four plant cards.
Field hardness()
{
    return text(u("Durezza totale dell'acqua"), 1, u("(°fr)"));
}

// Identification and address of the plant; unit names the unit within the plant ("GRUPPO TERMICO GT").
Block identification(const QString &unit)
{
    // The unit argument becomes the label of the second row's first box, so each card names its
    // own unit there.
    return form(
        u("Identificazione dell'impianto"),
        {
            {text(u("Codice catasto"), 3), text(u("Impianto di potenza termica nominale totale max"), 2.2, u("(kW)"))},
            {text(unit, 2), text(u("Sito nel Comune"), 3), text(u("Prov."), 0.7)},
            {text(u("Indirizzo"), 4), text(u("N."), 0.8), text(u("Pal."), 0.8), text(u("Sc."), 0.8),
             text(u("Int."), 0.8)},
        });
}

// The same block on every card. The title of responsibility is a single group of four options
// rather than separate boxes.
Block responsible()
{
    return form(u("Responsabile dell'impianto"),
                {
                    {text(u("Cognome")), text(u("Nome")), text(u("Codice fiscale"))},
                    {text(u("Ragione Sociale"), 2), text(u("Partita IVA"))},
                    {text(u("Indirizzo"), 3), text(u("N."), 0.7), text(u("Comune"), 2.3), text(u("Prov."), 0.7)},
                    {choice(u("Titolo di responsabilità"), {u("Proprietario"), u("Occupante"),
                                                            u("Amministratore Condominio"), u("Terzo Responsabile")})},
                });
}

// Three rows, one per attachment. %1 becomes n, giving "Documento allegato 1" to "Documento
// allegato 3", each paired with where the file is kept.
Block attachments()
{
    std::vector<FormRow> rows;
    for (int n = 1; n <= 3; ++n)
        rows.push_back({text(u("Documento allegato %1: descrizione").arg(n), 3),
                        text(u("Dove si trova (cartella e nome del file)"), 2)});
    return form(u("Documenti allegati"), std::move(rows));
}

// The kind-1 block. "Altro combustibile" is the free-text box for the "Altro" fuel option.
Block heatGenerator()
{
    return form(u("Gruppo termico"),
                {
                    {text(u("Fabbricante")), text(u("Modello")), text(u("Matricola")), text(u("Data installazione"))},
                    {choice(u("Tipo di generatore"), {u("Gruppo termico singolo"), u("Gruppo termico modulare"),
                                                      u("Tubo / nastro radiante"), u("Generatore d'aria calda")})},
                    {text(u("Pot. term. nominale max al focolare"), 1, u("(kW)")),
                     text(u("Pot. term. nominale utile"), 1, u("(kW)")),
                     choice(u("Servizio"), {u("Climatizzazione invernale"), u("Produzione ACS")}, 1.3)},
                    {choice(u("Combustibile"), {u("GPL"), u("Gas naturale"), u("Gasolio"), u("Altro")}, 2),
                     text(u("Altro combustibile"), 1.3)},
                    {text(u("Depressione nel canale da fumo"), 1, u("(Pa)")),
                     choice(u("Modalità evacuazione fumi"), {u("Naturale"), u("Forzata")}), hardness()},
                });
}

// The kind-2 block; "Combustibile (fiamma diretta)" holds the fuel of a direct-flame machine.
Block refrigerationUnit()
{
    return form(
        u("Gruppo frigo"),
        {
            {text(u("Fabbricante")), text(u("Modello")), text(u("Matricola")), text(u("N° circuiti"))},
            {choice(u("Tipo di macchina"),
                    {u("Ad assorbimento per recupero del calore"), u("Ad assorbimento a fiamma diretta"),
                     u("A ciclo di compressione con motore elettrico o endotermico")},
                    2.6),
             text(u("Combustibile (fiamma diretta)"), 1.2)},
            {text(u("Potenza frigorifera nominale in raffrescamento"), 1, u("(kW)")),
             text(u("Potenza termica nominale in riscaldamento"), 1, u("(kW)"))},
            {choice(u("Prova eseguita in modalità"), {u("Raffrescamento"), u("Riscaldamento")}, 1.5), hardness()},
        });
}

// The kind-3 block. Each "Altro" option in the supply and output-fluid groups has a free-text box
// beside it.
Block heatExchanger()
{
    return form(
        u("Scambiatore"),
        {
            {text(u("Fabbricante")), text(u("Modello")), text(u("Matricola"))},
            {text(u("Potenza termica nominale"), 1, u("(kW)")),
             choice(u("Servizio"), {u("Climatizzazione invernale"), u("Produzione ACS")}, 1.4), hardness()},
            {choice(u("Alimentazione"), {u("Acqua calda"), u("Acqua surriscaldata"), u("Vapore"), u("Altro")}, 2),
             text(u("Altra alimentazione"), 1)},
            {choice(u("Fluido vettore termico in uscita"), {u("Acqua calda"), u("Vapore"), u("Altro")}, 2),
             text(u("Altro fluido"), 1)},
        });
}

// The kind-4 block, with "Altro" boxes for supply and output fluid as in the exchanger card.
Block cogenerator()
{
    return form(u("Cogeneratore"),
                {
                    {text(u("Fabbricante")), text(u("Modello")), text(u("Matricola")), text(u("Tipologia"))},
                    {choice(u("Alimentazione"), {u("Gas naturale"), u("Gasolio"), u("GPL"), u("Altro")}, 2),
                     text(u("Altra alimentazione"), 1)},
                    {choice(u("Fluido vettore termico in uscita"), {u("Acqua"), u("Vapore"), u("Altro")}, 1.5),
                     text(u("Altro fluido"), 1), hardness()},
                });
}

// Every card has the same order: identification, the kind's own block, responsible, attachments.
// Its title comes from cardTitle, so a kind outside 1 to 4 throws here. The final flag is true for
// cards and false for the introductory section.
Section card(int kind, const QString &unit, Block data)
{
    return {cardTitle(kind), {identification(unit), std::move(data), responsible(), attachments()}, true};
}
} // namespace

// Checks the range before indexing kTitles. cardTitle(2) returns kTitles[1]; cardTitle(0) or
// cardTitle(5) throws std::out_of_range rather than reading outside the array.
QString cardTitle(int kind)
{
    if (kind < 1 || kind > 4)
        throw std::out_of_range("plant kind");
    return u(kTitles[kind - 1]);
}

// Assembles the booklet: an introductory section with an empty title, then one card per kind in
// order 1 to 4.
Document libretto()
{
    Document doc;
    doc.title = u("Libretto impianto");
    doc.subtitle = u("Allegato I - Schede in bianco dei quattro tipi di impianto");
    doc.front << u("Modello da stampare e compilare a mano presso l'impianto.");
    doc.cover = true;
    doc.numbered = false;
    doc.footer = u("Orvantis Pro - Libretto impianto");
    doc.sections.push_back(
        {{},
         {
             paragraph(u("Le schede di questo libretto seguono casella per casella le schede dell'archivio impianti "
                         "di Orvantis Pro (menu Impianti). Si stampano in bianco, si compilano a mano durante il "
                         "sopralluogo e si ricopiano poi nel programma, da dove il pulsante Importa dei rapporti di "
                         "controllo riprende i dati senza doverli scrivere di nuovo.")),
             paragraph(u("Ogni tipo di impianto ha la sua scheda, su una pagina propria:")),
             bullet(u("Tipo 1, gruppi termici: generatori singoli o modulari, tubi e nastri radianti, generatori "
                      "d'aria calda. I suoi dati servono al rapporto Allegato II.")),
             bullet(u("Tipo 2, gruppi frigo: macchine ad assorbimento, a recupero di calore o a fiamma diretta, e "
                      "macchine a ciclo di compressione. I suoi dati servono al rapporto Allegato III.")),
             bullet(u("Tipo 3, scambiatori: scambiatori di calore alimentati ad acqua calda, acqua surriscaldata, "
                      "vapore o altro. I suoi dati servono al rapporto Allegato IV.")),
             bullet(u("Tipo 4, cogeneratori: unità che producono insieme energia elettrica e calore. I suoi dati "
                      "servono al rapporto Allegato V.")),
             paragraph(u("Come si compila: i dati si scrivono nello spazio bianco di ciascun riquadro; le potenze "
                         "vanno in kW e la durezza dell'acqua in gradi francesi (°fr). Nei gruppi di quadratini si "
                         "segnano con una X tutte le voci che valgono per l'impianto: nella scheda dell'impianto "
                         "nessun gruppo obbliga a una sola scelta.")),
             paragraph(u("Obbligatori: per salvare la scheda nel programma servono almeno il Fabbricante e il "
                         "Cognome del responsabile dell'impianto.")),
             paragraph(u("Documenti allegati: nel programma a ogni scheda si possono collegare fino a tre file, per "
                         "esempio disegni, certificati o fotografie, ciascuno con una descrizione. Sul foglio si "
                         "annotano la descrizione e dove si trova il file.")),
             paragraph(u("Stampa: foglio A4 verticale, alle dimensioni reali (senza adattare alla pagina).")),
         },
         false});
    // Each unit label ends up as a box label in that card's identification block, next to the
    // municipality.
    doc.sections.push_back(card(1, u("GRUPPO TERMICO GT"), heatGenerator()));
    doc.sections.push_back(card(2, u("GRUPPO FRIGO GF"), refrigerationUnit()));
    doc.sections.push_back(card(3, u("SCAMBIATORE SC"), heatExchanger()));
    doc.sections.push_back(card(4, u("COGENERATORE CG"), cogenerator()));
    return doc;
}

} // namespace referencedocs
