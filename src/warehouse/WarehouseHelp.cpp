/*
 * Supplies the fixed Italian help pages of the article editor and of the goods inventory as title
 * and text pairs; no state is kept.
 */
#include "warehouse/WarehouseHelp.h"

namespace warehouse {

QString helpTitle()
{
    return QStringLiteral("Applicazione Magazzino Articoli.");
}

QString helpText()
{
    // The text restates rules kept in other code: the code as the only required field matches
    // kCodiceMancante, Elimina leaving SCHEDA VUOTA matches blankRecord, and a save recomputing
    // the price with VAT and the value matches prepareSave; a change to those rules leaves this
    // text out of step.
    return QStringLiteral(
        "La scheda raccoglie i dati di un articolo di magazzino: codice, tipologia, marca e modello, descrizione, "
        "fornitore, dati di acquisto, prezzi, giacenza e collocazione. Il codice articolo \u00E8 l'unico campo "
        "obbligatorio.\r\n\r\n"
        "Nuovo prepara una scheda vuota, Salva la aggiunge in coda all'archivio oppure aggiorna al suo posto la "
        "scheda richiamata; Duplica prepara una nuova scheda con i dati di quella corrente, senza i file allegati; "
        "Elimina cancella i dati della scheda, che resta in archivio come SCHEDA VUOTA.\r\n\r\n"
        "I pulsanti + e - accanto alla giacenza aggiungono o sottraggono una quantit\u00E0. Calcola ricava il prezzo "
        "con IVA dal prezzo e dall'aliquota, Scorpora fa il contrario, Calcola valore moltiplica il costo per la "
        "giacenza; il salvataggio ricalcola sempre il prezzo con IVA e il valore.\r\n\r\n"
        "Quando la giacenza scende fino all'avviso di sottoscorta, l'articolo compare nell'elenco dei materiali in "
        "esaurimento. La tipologia \u00E8 la chiave degli inventari parziali.\r\n\r\n"
        "Trova cerca gli articoli in archivio; Web cerca in Internet marca e modello; Allegati collega fino a tre "
        "file alla scheda; Esporta scrive l'archivio in un file di Microsoft Excel.");
}

QString inventoryHelpTitle()
{
    return QStringLiteral("Visualizzazione inventario merce.");
}

QString inventoryHelpText()
{
    // Describes the partial inventory as a match on part of the type word, and each value as the
    // stored one that a save recomputes from cost and stock; keep it in step with calcolaValore
    // and the inventory search.
    return QStringLiteral(
        "L'inventario elenca gli articoli registrati in magazzino con il costo, la giacenza e il valore di ciascuno, "
        "e in fondo il valore totale della merce elencata.\r\n\r\n"
        "Per un inventario parziale indicare una tipologia di articoli (anche solo una parte della parola) e premere "
        "Visualizza; per l'inventario completo premere Visualizza senza indicare alcuna tipologia.\r\n\r\n"
        "Il valore di ogni articolo \u00E8 quello registrato nella sua scheda, che il salvataggio ricalcola "
        "moltiplicando il costo per la giacenza. Nell'elenco \u00E8 possibile cercare una parola con Trova e "
        "stampare l'inventario.");
}

} // namespace warehouse
