/*
 * Builds the title and text of the help page for the monthly, quarterly and annual summaries.
 * Ricevuta gets the receipts' title and the invoice text with its words swapped. Every other kind,
 * Preventivo included, gets the invoice version.
 */
#include "document_services/SummaryHelp.h"

namespace docservices {

QString summaryHelpTitle(documents::TTipoDocumento tipo)
{
    // Any value other than Ricevuta falls to the invoice title.
    return tipo == documents::TTipoDocumento::Ricevuta ? QStringLiteral("Riepiloghi ricevute emesse.")
                                                       : QStringLiteral("Riepiloghi fatture emesse.");
}

QString summaryHelpText(documents::TTipoDocumento tipo)
{
    // The text is written for invoices and serves as the base for both kinds.
    QString text = QStringLiteral(
        "Orvantis Pro consente di ottenere i riepiloghi mensili, trimestrali e annuali delle fatture emesse "
        "utilizzando i pulsanti contraddistinti, rispettivamente, dalle lettere M, T e A.\r\n\r\n"
        "Dopo aver premuto il pulsante relativo alla tipologia di riepilogo prescelta, bisogna selezionare un mese o "
        "un trimestre all'interno dell'archivio annuale aperto dall'utente. Ovviamente, se si vuole ottenere il "
        "riepilogo di tutte le fatture emesse nell'anno solare non bisogner\u00E0 effettuare nessuna selezione. A "
        "questo punto, facendo clic sul pulsante Visualizza, si ottiene l'elenco completo di tutte le fatture emesse "
        "nell'intervallo di tempo selezionato con in calce il totale dell'imponibile, dell'imposta, delle operazioni "
        "esenti da IVA e della somma incassata al lordo dell'IVA.\r\n\r\n"
        "Per rintracciare una certa fattura nell'elenco del riepilogo si pu\u00F2 utilizzare la funzione di ricerca "
        "presente in cima alla schermata di lavoro. A tal fine, si pu\u00F2, ad esempio, indicare il nome del Cliente "
        "di interesse e premere il pulsante Trova. Cos\u00EC facendo, la prima fattura in elenco riferita al Cliente "
        "indicato apparir\u00E0 selezionata nella parte visibile dell'elenco. Per spostarsi sulla fattura successiva "
        "intestata allo stesso Cliente, baster\u00E0 fare nuovamente clic sul pulsante Trova.\r\n\r\n"
        "Il pulsante Stampa riepilogo permette di ottenere su carta il riepilogo visualizzato in quel momento.");
    // The replacement is a case-sensitive substring replace, plural first and then singular. The
    // two forms do not overlap. For example, "delle fatture emesse" becomes "delle ricevute
    // emesse" and "una certa fattura" becomes "una certa ricevuta".
    if (tipo == documents::TTipoDocumento::Ricevuta)
        text.replace(QStringLiteral("fatture"), QStringLiteral("ricevute"))
            .replace(QStringLiteral("fattura"), QStringLiteral("ricevuta"));
    return text;
}

} // namespace docservices
