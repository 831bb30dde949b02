/*
 * Supplies the title and the Italian text of the maintenance schedule's help page as fixed
 * strings, with no state and no input. The text walks the user through the yearly archive, saving
 * a card, duplicating and importing appointments, the warning days, confirmations, search and
 * export to Excel.
 */
#include "schedule/ScheduleHelp.h"

namespace schedule {

QString helpTitle()
{
    return QStringLiteral("Applicazione Scadenzario Manutenzioni.");
}

// The paragraphs are joined by CR LF CR LF, so whatever shows the text gets a blank line between
// them. The save paragraph only describes the required fields; the text checks nothing, and the
// save checks are run elsewhere.
QString helpText()
{
    return QStringLiteral(
        "Lo scadenzario raccoglie gli appuntamenti e le scadenze del lavoro: controlli periodici, manutenzioni, "
        "visite concordate con i Clienti. Quando una data si avvicina il programma la segnala.\r\n\r\n"
        "Per registrare un appuntamento indicare l'anno e premere Apri, poi Nuovo. Per salvare la scheda servono "
        "almeno il giorno e il mese della scadenza, l'ora e i minuti, i giorni di preavviso e il nome del "
        "Cliente.\r\n\r\n"
        "Il pulsante Duplica prepara una nuova scheda con i dati di quella corrente: basta indicare la nuova data "
        "e la nuova ora per registrare un appuntamento che si ripete.\r\n\r\n"
        "Il pulsante Importa richiama i dati del Cliente e del suo impianto dall'archivio anagrafico.\r\n\r\n"
        "Per ogni giorno si possono registrare tutti gli appuntamenti che servono: negli elenchi compaiono in "
        "ordine cronologico.\r\n\r\n"
        "I giorni di preavviso dicono con quanto anticipo segnalare la scadenza: all'apertura dello scadenzario un "
        "avviso visivo e sonoro indica le scadenze imminenti. Selezionando una data dal calendario si ottengono "
        "le scadenze di quel giorno o di quel mese.\r\n\r\n"
        "La casella Appuntamento confermato registra la conferma del Cliente; gli elenchi degli appuntamenti "
        "confermati, non confermati e dei Clienti da ricontattare si aprono dalla barra dei pulsanti.\r\n\r\n"
        "Il pulsante Trova cerca le schede dell'anno secondo uno o pi\u00F9 criteri.\r\n\r\n"
        "Il pulsante Esporta scrive tutte le schede dell'anno in un file di Microsoft Excel.");
}

} // namespace schedule
