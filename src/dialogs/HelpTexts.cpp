/*
 * Holds the fixed help topics, each a one-line title and a text built from a list of paragraphs.
 * unisci joins the paragraphs with a CR LF CR LF separator and paragrafi splits on the same
 * separator, so the viewer and the manual writer get the paragraphs back in the order they were
 * written. manuale() fixes the order of the topics. The guidapdf topic list inserts each area's
 * help right after the first topic, so the overview must stay first.
 */
#include "dialogs/HelpTexts.h"
#include <QStringList>

namespace helptexts {

namespace {
// Paragraph separator shared by unisci and paragrafi; changing it on one side only would leave
// every stored text as one paragraph when it is split.
const QString kParagrafo = QStringLiteral("\r\n\r\n");

// Joining {"A", "B"} gives "A\r\n\r\nB", which paragrafi splits back into {"A", "B"}. A paragraph
// that itself contained CR LF CR LF would come back as two.
QString unisci(const QStringList &paragraphs)
{
    return paragraphs.join(kParagrafo);
}
} // namespace

// Each paragraph from the second on opens with a short lead before ": " ("Clienti: ..."). The
// manual prints that lead in bold, so a new paragraph should keep the same form. The title ends
// with a full stop, as every topic title does.
Topic panoramica()
{
    return {
        QStringLiteral("Uno sguardo a Orvantis Pro."),
        unisci({
            QStringLiteral(
                "Orvantis Pro \u00E8 il programma d'ufficio dei tecnici che curano la manutenzione delle "
                "caldaie e degli altri impianti di climatizzazione invernale ed estiva, e degli installatori "
                "che li realizzano. In un'unica finestra riunisce l'anagrafica dei clienti, il registro degli "
                "impianti, i rapporti di controllo di efficienza energetica, lo scadenzario delle "
                "manutenzioni, il magazzino e i documenti commerciali."),
            QStringLiteral(
                "Le regole: il programma segue il D.P.R. 16 aprile 2013, n. 74 e il decreto ministeriale del "
                "10 febbraio 2014, che ne ha pubblicato i modelli di rapporto di controllo di efficienza "
                "energetica: l'Allegato II per i gruppi termici, l'Allegato III per le macchine frigorifere e "
                "le pompe di calore, l'Allegato IV per gli scambiatori di calore e l'Allegato V per i "
                "cogeneratori."),
            QStringLiteral(
                "Clienti: l'anagrafica raccoglie i dati di ogni cliente, i recapiti, il codice fiscale e la "
                "partita IVA (verificabili con i pulsanti di controllo accanto ai campi), i dati di pagamento "
                "e fino a tre file allegati. Da qui si stampano le schede, si esporta l'archivio in un file "
                "leggibile da Excel e si consultano gli elenchi dei clienti che accettano la pubblicit\u00E0 e "
                "di quelli da ricontattare."),
            QStringLiteral(
                "Impianti: il registro degli impianti \u00E8 diviso in quattro archivi, uno per tipo (gruppi "
                "termici, gruppi frigo, scambiatori di calore, cogeneratori). Ogni scheda riporta "
                "l'identificazione dell'impianto, il responsabile, i dati tecnici e i file allegati; con la "
                "ricerca degli impianti i dati di una scheda passano con un doppio clic nel rapporto di "
                "controllo del tipo corrispondente."),
            QStringLiteral(
                "Fogli di lavoro: per ogni anno e per ciascuno dei quattro modelli si tiene un archivio dei "
                "rapporti di controllo. Il programma numera i rapporti, li compila con i dati dell'impianto e "
                "dell'impresa manutentrice e li stampa sul modulo ufficiale di una pagina."),
            QStringLiteral("Scadenzario: gli appuntamenti di manutenzione sono raccolti in un archivio per ogni anno. "
                           "All'apertura lo scadenzario avvisa, anche con un segnale sonoro, delle scadenze imminenti; "
                           "gli elenchi mostrano le scadenze del giorno e del mese, gli appuntamenti confermati e da "
                           "confermare e i clienti da richiamare."),
            QStringLiteral(
                "Magazzino e inventario: di ogni articolo si tengono il prezzo con e senza IVA, la giacenza, "
                "la soglia di sottoscorta e il valore di magazzino. L'elenco dei sottoscorta e l'inventario per "
                "tipo di articolo aiutano a tenere d'occhio le scorte; un articolo pu\u00F2 essere importato in "
                "una riga di preventivo, ricevuta o fattura, scaricandolo o no dal magazzino."),
            QStringLiteral(
                "Preventivi, ricevute e fatture: i documenti si scrivono su archivi annuali, con i dati "
                "dell'emittente, del cliente e dell'impianto, trenta righe e il calcolo dei totali e dell'IVA. "
                "Dall'editor di ogni documento si raggiungono la ricerca, gli elenchi dei documenti in sospeso "
                "o non pagati, l'esportazione, la stampa e i riepiloghi mensili, trimestrali e annuali; un "
                "preventivo pu\u00F2 essere importato in una ricevuta o in una fattura."),
            QStringLiteral("Statistiche: le fatture e le ricevute di un anno sono rappresentate mese per mese in "
                           "grafici a barre o a torta, che si possono anche stampare."),
            QStringLiteral(
                "Password di accesso: all'avvio il programma chiede la password di accesso, una sola per tutti "
                "gli utenti. Il pulsante Cambia Password della finestra di accesso permette di sostituirla in "
                "qualsiasi momento: \u00E8 consigliabile farlo al primo utilizzo."),
            QStringLiteral(
                "La cartella del programma: tutti gli archivi, il file delle impostazioni Orvantis.ini e i "
                "file esportati si trovano nella cartella in cui \u00E8 installato il programma. Copiando "
                "l'intera cartella su un'unit\u00E0 rimovibile (una chiavetta USB o un disco esterno) si porta "
                "con s\u00E9 il programma con tutti i suoi dati e lo si pu\u00F2 avviare direttamente da l\u00EC; "
                "la stessa copia \u00E8 anche la copia di sicurezza pi\u00F9 semplice. I file allegati alle schede "
                "non sono copiati nella cartella: il programma ne conserva soltanto il percorso."),
        })};
}

// The paragraphs describe how the check dialogs behave. For example, Return moves to the Controlla
// button, which shows the answer and may close the dialog, as the IBAN and VAT-number dialogs do.
// If that behaviour changes, this text has to change with it.
Topic controlli()
{
    return {QStringLiteral("I controlli di codice fiscale, partita IVA, carta di credito e IBAN."),
            unisci({
                QStringLiteral(
                    "Accanto ai campi del codice fiscale, della partita IVA, della carta di credito e dell'IBAN un "
                    "piccolo pulsante apre una finestra di controllo con il contenuto del campo. Il valore si pu\u00F2 "
                    "correggere nella finestra; il tasto Invio porta sul pulsante Controlla, che mostra l'esito e "
                    "chiude la finestra. Il controllo non modifica mai il campo della scheda."),
                QStringLiteral(
                    "Codice fiscale: sedici caratteri; le lettere minuscole diventano maiuscole durante la "
                    "digitazione. Il programma verifica il carattere di controllo finale. Se il campo contiene "
                    "solo cifre, il pulsante del codice fiscale apre direttamente il controllo della partita IVA, "
                    "come accade per le societ\u00E0."),
                QStringLiteral(
                    "Partita IVA: undici cifre. Oltre alla cifra di controllo il programma indica l'Ufficio IVA che "
                    "ha rilasciato il numero, ricavato dall'ottava, nona e decima cifra."),
                QStringLiteral(
                    "Carta di credito: il numero \u00E8 verificato con la cifra di controllo finale (algoritmo di "
                    "Luhn) e, se valido, il programma indica il tipo di carta (Visa, MasterCard, American Express, "
                    "Discover, Diner's Club, JCB)."),
                QStringLiteral("IBAN: ventisette caratteri, come ogni IBAN italiano. Il programma verifica le due "
                               "cifre di controllo secondo la regola internazionale (modulo 97)."),
            })};
}

// The text only describes the attach window and the card's Salva button; nothing in this file
// applies the three-file or path-length figures it states.
Topic allegati()
{
    return {QStringLiteral("I file allegati alle schede."),
            unisci({
                QStringLiteral(
                    "Alle schede dei clienti, degli impianti e degli articoli di magazzino si possono collegare fino "
                    "a tre file (disegni, fotografie, certificati, ...), ciascuno con una descrizione. Il pulsante "
                    "degli allegati della scheda apre la finestra Allega file."),
                QStringLiteral(
                    "Il pulsante Sfoglia... sceglie il file da allegare, il pulsante Apri lo apre con il programma "
                    "predefinito del sistema e l'icona di cancellazione svuota il percorso, lasciando la "
                    "descrizione. Applica e chiudi riporta i valori nella scheda, Annulla chiude senza modifiche."),
                QStringLiteral(
                    "I valori raggiungono l'archivio solo quando si salva la scheda con il pulsante Salva. I file "
                    "non vengono copiati: la scheda conserva il loro percorso, che pu\u00F2 contenere al massimo "
                    "250 caratteri. Se un file viene spostato o rinominato, basta allegarlo di nuovo."),
            })};
}

// The manual's order: overview, check dialogs, attached files. The guidapdf topic list depends on
// the overview being at index 0.
std::vector<Topic> manuale()
{
    return {panoramica(), controlli(), allegati()};
}

// Inverse of unisci, using QString::split's default of keeping empty parts: an empty text gives
// one empty paragraph, not an empty list, and a text with no separator comes back whole as one
// paragraph.
QStringList paragrafi(const QString &text)
{
    return text.split(kParagrafo);
}

} // namespace helptexts
