/*
 * Supplies the fixed Italian title and body of the customer registry's help page.
 */
#include "customers/CustomerHelp.h"

namespace customers {

QString helpTitle()
{
    return QStringLiteral("Applicazione Anagrafica Clienti.");
}

QString helpText()
{
    return QStringLiteral(
        "La scheda raccoglie i dati di un Cliente: nominativo, indirizzo, recapiti telefonici, dati fiscali e di "
        "pagamento, i dati dell'impianto di cui \u00E8 responsabile, le questioni in sospeso e le note. Cognome e "
        "nome sono obbligatori; gli altri campi possono restare in bianco.\r\n\r\n"
        "Per registrare un nuovo Cliente premere Nuovo, compilare la scheda e premere Salva: la scheda viene "
        "aggiunta in coda all'archivio. Una scheda richiamata dall'archivio (con le frecce, con Trova o dagli "
        "elenchi) viene invece aggiornata al suo posto. Duplica prepara una nuova scheda con i dati di quella "
        "corrente, senza i file allegati.\r\n\r\n"
        "Elimina cancella i dati della scheda corrente, che resta in archivio come SCHEDA VUOTA e pu\u00F2 essere "
        "riutilizzata in seguito per un altro Cliente. I dati cancellati non possono essere recuperati.\r\n\r\n"
        "Le caselle S\u00EC pubblicit\u00E0 e Da ricontattare inseriscono il Cliente nei due elenchi dei Clienti che "
        "acconsentono a ricevere materiale pubblicitario e dei Clienti da ricontattare per questioni in sospeso; "
        "un doppio clic su una voce di ciascun elenco richiama la scheda nella schermata.");
}

} // namespace customers
