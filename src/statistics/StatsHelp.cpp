/*
 * Builds the help page shared by the statistics menu and both chart forms. It returns a fixed
 * title and an Italian text that covers the document kind, the year to type, which dates count,
 * rounding to the euro, the two chart buttons, printing and leaving.
 */
#include "statistics/StatsHelp.h"
#include <QStringList>

namespace statistics {

QString helpTitle()
{
    return QStringLiteral("Applicazione Statistiche Incassi.");
}

QString helpText()
{
    // The paragraphs follow the order in which the user meets the form: the kind, the year and the
    // opening, the date rules, rounding, the two chart types, and printing with the exit.
    const QStringList paragraphs{
        QStringLiteral("Le statistiche mostrano, per un anno solare, gli incassi di ciascun mese al lordo "
                       "dell'IVA, ricavati dalle fatture o dalle ricevute emesse. Dal menu delle statistiche si "
                       "sceglie il tipo di documento: Statistiche fatture emesse oppure Statistiche ricevute "
                       "emesse."),
        QStringLiteral("Indicare l'anno solare con quattro cifre (ad esempio 2024) e premere Apri: il programma "
                       "legge l'archivio dei documenti di quell'anno e somma, mese per mese, il totale di ogni "
                       "documento, saldato o in sospeso. Ogni mese compare nel grafico con un proprio colore, "
                       "anche quando non ha documenti."),
        QStringLiteral("Un documento conta nel mese indicato dalla sua data, che deve essere scritta nel formato "
                       "gg/mm/aaaa e appartenere all'anno scelto. I documenti dell'archivio con la data di un altro "
                       "anno o con una data scritta diversamente non sono conteggiati: il programma li elenca "
                       "con il loro numero, così da poterli correggere dall'archivio dei documenti."),
        QStringLiteral("Gli importi del grafico sono arrotondati all'euro: i 50 centesimi si arrotondano "
                       "all'euro superiore."),
        QStringLiteral("Il pulsante Visualizza grafico a barre mostra un istogramma con l'importo di ogni mese "
                       "sopra la sua barra; il pulsante Visualizza grafico a torta mostra la parte di ogni mese "
                       "sugli incassi dell'anno, con il nome del mese e l'importo accanto alla sua fetta."),
        QStringLiteral("Stampa grafico stampa il grafico visualizzato, a barre o a torta, su un foglio orizzontale, "
                       "con il titolo e la legenda; il programma chiede prima il numero delle copie da stampare. "
                       "Esci riporta al menu principale."),
    };
    // The separator is CR LF CR LF, an empty line between paragraphs. The last paragraph gets no
    // trailing separator, so six paragraphs give five separators.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

} // namespace statistics
