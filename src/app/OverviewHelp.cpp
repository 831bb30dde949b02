#include "app/OverviewHelp.h"
#include <QStringList>

namespace app {

QString overviewHelpTitle()
{
    return QStringLiteral("Uno sguardo a Orvantis Pro.");
}

QString overviewHelpText()
{
    const QStringList paragraphs{
        QStringLiteral("Orvantis Pro è il programma dei tecnici che curano la manutenzione di caldaie e impianti di "
                       "climatizzazione e degli installatori che li realizzano: riunisce in un'unica finestra "
                       "l'anagrafica dei clienti, l'archivio degli impianti, i Rapporti di Controllo di Efficienza "
                       "Energetica, lo scadenzario delle manutenzioni, il magazzino e i documenti commerciali."),
        QStringLiteral("I Rapporti di Controllo sono quelli richiesti a ogni controllo dal D.P.R. 16 aprile 2013, "
                       "n. 74 e dal Decreto Ministeriale 10 febbraio 2014, che ne approva i modelli negli Allegati "
                       "II, III, IV e V: tipo 1 per i gruppi termici, tipo 2 per i gruppi frigo, tipo 3 per gli "
                       "scambiatori di calore e tipo 4 per i cogeneratori."),
        QStringLiteral("Clienti: l'anagrafica raccoglie i dati di ogni cliente, del suo impianto e delle questioni "
                       "in sospeso; i clienti si ritrovano con più criteri di ricerca, si stampano, si esportano in "
                       "Microsoft Excel e si importano con un clic negli impianti, nello scadenzario, nei preventivi, "
                       "nelle ricevute e nelle fatture."),
        QStringLiteral("Impianti: quattro archivi, uno per tipo di impianto (gruppi termici, gruppi frigo, "
                       "scambiatori, cogeneratori), con i dati dell'impianto, del responsabile e dei file allegati; "
                       "ogni scheda si ritrova in un attimo per compilare il rapporto di controllo."),
        QStringLiteral("Schede di lavoro: per ogni anno e per ogni tipo di rapporto un archivio dei Rapporti di "
                       "Controllo, con la numerazione automatica, la compilazione dai dati dell'impianto e della "
                       "ditta di manutenzione, la ricerca, l'esportazione e la stampa del modulo ufficiale."),
        QStringLiteral("Scadenzario: gli appuntamenti di manutenzione di ogni anno, con l'avviso sonoro delle "
                       "scadenze imminenti all'apertura, gli elenchi delle scadenze del giorno e del mese, degli "
                       "appuntamenti confermati e non confermati e dei clienti da ricontattare."),
        QStringLiteral("Magazzino e inventario: gli articoli con prezzi, giacenze e valore, l'elenco dei materiali "
                       "in esaurimento, l'inventario per tipologia di articolo e l'importazione degli articoli nelle "
                       "righe dei documenti, con lo scarico della giacenza."),
        QStringLiteral("Preventivi, ricevute e fatture: documenti su archivi annuali con numerazione automatica, i "
                       "dati della ditta emittente e del cliente, trenta righe e il calcolo dell'IVA; per ciascun "
                       "tipo la ricerca, gli elenchi dei preventivi in sospeso e dei documenti non saldati, i "
                       "riepiloghi mensili, trimestrali e annuali, l'esportazione e la stampa con il logo della "
                       "ditta."),
        QStringLiteral("Statistiche: gli incassi di un anno, mese per mese, in base alle fatture o alle ricevute "
                       "emesse, in un grafico a barre o a torta che si può anche stampare."),
        QStringLiteral("Password di accesso: il programma si apre con una password comune a tutti gli utenti. Al "
                       "primo accesso dopo l'installazione si usa quella indicata nella finestra di accesso; il "
                       "pulsante Cambia Password permette di sceglierne una propria in qualsiasi momento."),
        QStringLiteral("Tutti i dati (archivi, impostazioni, esportazioni e password) si trovano nella cartella del "
                       "programma: copiando l'intera cartella su una chiavetta USB o su un disco esterno si può "
                       "lavorare con Orvantis Pro su un altro computer portando con sé tutti gli archivi, e se ne "
                       "ottiene al tempo stesso una copia di sicurezza."),
    };
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

} // namespace app
