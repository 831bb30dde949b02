/*
 * Supplies the help page that the plants menu's guide button shows: a fixed title and nine
 * paragraphs, in reading order. They cover what the archives are for, the editor's buttons (new,
 * save, browse, find, import, attachments, export) and the four plant kinds. The page is plain
 * text with no markup, built again on every call.
 */
#include "plants/PlantHelp.h"
#include <QStringList>

namespace plants {

QString helpTitle()
{
    // The plants menu writes this title into the help dialog's lblTitolo.
    return QStringLiteral("Archivio Impianti Termici.");
}

QString helpText()
{
    // The paragraphs tell users that a save needs at least the maker and the responsible person's
    // surname, and that saving a shown card replaces it. They also say a card keeps up to three
    // attachments as path and description without copying the files. The text only describes these
    // rules and keeps none of them.
    const QStringList paragraphs{
        QStringLiteral("Gli archivi degli impianti raccolgono i dati degli impianti termici seguiti dalla ditta, "
                       "così da velocizzare la compilazione dei Rapporti di Controllo di Efficienza Energetica: i "
                       "dati di una scheda passano nel rapporto con un solo clic."),
        QStringLiteral("Per archiviare un nuovo impianto premere il pulsante Nuovo, compilare i campi della scheda "
                       "e premere Salva. Per salvare una scheda è necessario indicare almeno il fabbricante "
                       "dell'impianto e il cognome del responsabile."),
        QStringLiteral("I pulsanti con le frecce mostrano la prima, la precedente, la successiva e l'ultima scheda "
                       "dell'archivio; il numero al centro indica la posizione della scheda visualizzata."),
        QStringLiteral("Per modificare una scheda già archiviata, visualizzarla, cambiare i dati desiderati e "
                       "premere Salva: le modifiche sostituiscono i dati precedenti della stessa scheda."),
        QStringLiteral("Il pulsante Trova apre la ricerca delle schede: si indicano una o più parole presenti nei "
                       "campi prescelti (codice catasto, comune, indirizzo, fabbricante, modello, matricola, "
                       "responsabile...) e si richiama la scheda desiderata con un doppio clic sull'elenco."),
        QStringLiteral("Gli archivi sono quattro, uno per ogni tipo di impianto dei modelli di rapporto: Gruppi "
                       "Termici (tipo 1), Gruppi Frigo (tipo 2), Scambiatori di calore (tipo 3) e Cogeneratori "
                       "(tipo 4); ciascuno registra i dati di identificazione dell'impianto e le caratteristiche "
                       "proprie del suo tipo."),
        QStringLiteral("I dati del responsabile dell'impianto si importano dall'anagrafica clienti con l'apposito "
                       "pulsante: insieme al nominativo vengono riportati fabbricante, modello e matricola "
                       "dell'impianto e il titolo di responsabilità."),
        QStringLiteral(
            "A ogni scheda si possono allegare fino a tre file (disegni, fotografie, certificati...) con "
            "il pulsante Allegati, che apre la finestra Allega file: i file non vengono copiati, la scheda ne "
            "conserva il percorso e la descrizione."),
        QStringLiteral("Il pulsante Esporta crea un file di Microsoft Excel con tutte le schede dell'archivio, "
                       "salvato nella cartella del programma."),
    };
    // Two line breaks separate the paragraphs with one empty line, and the last paragraph has no
    // trailing break.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

} // namespace plants
