// The notes on filling in the four control reports with the program, section by section.
#include "reports/ReferenceDocs.h"
#include "reports/ReportTypes.h"

namespace referencedocs {

using namespace guidapdf;

namespace {
// Turns a UTF-8 literal into a QString. Every text in this file goes through it, and many of them
// contain accented letters and symbols such as è, ° and ³ that must be read as UTF-8.
QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Builds the opening section on the four report types. Unlike the other sections, it is filled
// step by step: its bullets come from a loop over reports::reportType, so the annex names and file
// extensions come from that table rather than from this file.
Section reports()
{
    // The third member is false here and in every other general section; only the four per-model
    // sections further down pass true.
    Section s{u("I quattro rapporti di controllo"), {}, false};
    s.blocks.push_back(
        paragraph(u("Orvantis Pro compila i quattro modelli di rapporto di controllo di efficienza energetica, uno "
                    "per ciascun tipo di impianto. Ogni modello ha una finestra di compilazione propria e un "
                    "archivio per ogni anno solare, nella cartella del programma:")));
    // Index n - 1 gives the plant kind for report type n, so this order must match the type
    // numbering used by the per-model sections: 1 heating groups, 2 chillers, 3 exchangers, 4
    // cogenerators.
    const char *const plants[] = {"i gruppi termici", "i gruppi frigo", "gli scambiatori", "i cogeneratori"};
    // Runs over type numbers 1 to 4, the same numbers the per-model sections name as rapporto
    // tipo; each pass adds one bullet.
    for (int n = 1; n <= 4; ++n) {
        // Held by reference to the entry that reportType returns; only its annex and extension are
        // read here.
        const reports::ReportType &type = reports::reportType(n);
        // The first arg fills %1 with the annex and the second fills %2 with n. The two-argument
        // arg then fills %3 with the plant kind and both occurrences of %4 with the extension. For
        // n = 1 the bullet names type 1 and the heating groups, and its example file is 2015
        // followed by that type's extension.
        s.blocks.push_back(bullet(u("Allegato %1: rapporto tipo %2, per %3; l'archivio di un anno è il file con "
                                    "l'anno e l'estensione %4 (per esempio 2015%4).")
                                      .arg(type.annex)
                                      .arg(n)
                                      .arg(u(plants[n - 1]), type.extension)));
    }
    // States that sections D and E are described model by model in the last pages. That is true
    // only while note() keeps the four per-model sections at the end of its list.
    s.blocks.push_back(paragraph(
        u("Ogni finestra divide il rapporto nelle sezioni da A a F. Le sezioni A (dati identificativi) e B "
          "(documentazione tecnica) sono uguali nei quattro modelli; le sezioni C (trattamento dell'acqua) e F "
          "(check-list) cambiano di poco; le sezioni D (controllo dell'impianto) ed E (verifica energetica) sono "
          "proprie di ciascun tipo di impianto e sono descritte modello per modello nelle ultime pagine.")));
    return s;
}

// A text-only section on opening a year's archive. Like most sections, it is returned as one
// braced Section of title, blocks and flag, with no computed parts.
Section opening()
{
    // The example window title is written with escaped quote marks inside the literal, so the
    // document shows the quotes around it.
    return {u("Aprire l'archivio di un anno"),
            {
                paragraph(u("Dal menu principale si apre Schede di Lavoro. Per ogni modello c'è una casella Anno, "
                            "già compilata con l'anno in corso: si scrive l'anno solare dei controlli, con quattro "
                            "cifre, e si preme Apri archivio. Con la tastiera: Invio nella casella dell'anno porta "
                            "sul pulsante, un secondo Invio apre l'archivio.")),
                paragraph(u("La finestra del modello si apre con l'anno nel titolo, per esempio \"Emissione "
                            "Allegato II - Anno 2015\". Ogni modello ricorda il proprio anno: si può lavorare agli "
                            "Allegati II del 2015 e agli Allegati III del 2014. L'archivio di un anno nuovo viene "
                            "creato la prima volta che serve.")),
                paragraph(u("Chiudendo la finestra del modello (pulsante Esci) si torna al menu principale.")),
            },
            false};
}

// Describes the compiling window in one paragraph, then nine bullets on the toolbar buttons, then
// one paragraph on typing values. The button names here are plain literals, so a button renamed in
// the program keeps its old name in this text.
Section window()
{
    return {u("La finestra di compilazione"),
            {
                paragraph(u("A sinistra ci sono i pulsanti delle sezioni, da \"A. Dati identificativi\" a "
                            "\"F. Check-list\": un clic mostra la sezione, segnata da una freccia accanto al "
                            "pulsante, e porta il cursore sulla sua prima casella. In alto c'è la barra degli "
                            "strumenti; passando con il mouse su un pulsante, la riga in basso ne spiega l'uso.")),
                bullet(u("Nuovo: prepara un rapporto vuoto con il numero e la data di oggi (vedi Numerazione).")),
                bullet(u("Salva: inserisce il rapporto nell'archivio dell'anno, o aggiorna quello già salvato.")),
                bullet(u("Primo, Indietro, Avanti, Ultimo: scorrono i rapporti dell'archivio nell'ordine in cui "
                         "sono stati salvati la prima volta.")),
                bullet(u("Trova: cerca un rapporto nell'archivio dell'anno e lo riapre.")),
                bullet(u("Importa: riprende i dati dell'impianto dall'archivio impianti.")),
                bullet(u("Esporta: scrive l'archivio dell'anno in un file per Excel.")),
                bullet(u("Stampa: stampa il rapporto sul modello ufficiale, su una pagina.")),
                bullet(u("Numerazione: fissa il numero da cui parte la numerazione automatica.")),
                bullet(u("Guida: apre la guida in linea; Esci chiude la finestra.")),
                paragraph(u("Nelle caselle di testo il tasto Invio passa alla casella successiva della stessa "
                            "sezione. Le misure, le potenze, gli orari e le date si scrivono come si leggono, con "
                            "la virgola decimale: il programma li conserva e li stampa come sono stati scritti, "
                            "senza convertirli né arrotondarli.")),
            },
            false};
}

// Describes automatic numbering: the number offered by Nuovo is the starting number plus the count
// of reports already saved. With a start of 101 and three reports saved, the next report gets 104;
// with a start of 1, the reports get 1, 2, 3.
Section numbering()
{
    return {u("La numerazione dei rapporti"),
            {
                paragraph(u("Nuovo: svuota la scheda (tranne l'impresa manutentrice), scrive in \"Rapporto "
                            "Controllo n.\" il numero di partenza più il numero di rapporti già presenti "
                            "nell'archivio e mette in \"DATA CONTROLLO\" la data di oggi. Con il numero di partenza "
                            "1 i rapporti di un anno sono numerati 1, 2, 3 e così via.")),
                paragraph(u("Numerazione: nella finestra \"Impostazione inizio numerazione\" si scrive in \"Inizia "
                            "numerazione da:\" il primo numero desiderato, per esempio 101, e si preme \"Applica e "
                            "chiudi\". Ogni modello ha la sua numerazione. Per usarla, premere Nuovo prima di "
                            "compilare il rapporto.")),
                paragraph(u("Il numero e la data restano modificabili a mano. Il programma non controlla che il "
                            "numero non sia già stato usato: due rapporti nuovi preparati prima di salvare il primo "
                            "ricevono lo stesso numero, ed è bene correggere il secondo.")),
            },
            false};
}

// Separates exclusive choices, where ticking one box clears the rest of its row, from free choices
// that combine. The per-model sections use both terms, so the wording here and there must stay the
// same.
Section checks()
{
    return {u("Caselle di spunta: scelte esclusive e scelte libere"),
            {
                paragraph(u("Scelte esclusive: nelle righe di verifica con le risposte Sì, No e Nc (non "
                            "controllabile), nelle coppie Sì / No della sezione B e nel titolo di responsabilità "
                            "si può spuntare una sola casella; spuntarne una toglie le altre della stessa riga. Un "
                            "secondo clic sulla casella spuntata la toglie: la riga resta senza risposta e in "
                            "stampa mostra i quadratini vuoti.")),
                paragraph(u("Scelte libere: le voci del trattamento dell'acqua, i combustibili e le alimentazioni, "
                            "i fluidi in uscita, i servizi (climatizzazione invernale, produzione ACS) e gli "
                            "interventi della check-list si spuntano in qualunque combinazione. Dove c'è \"Altro:\" "
                            "il nome si scrive nella casella accanto, che si compila indipendentemente dalla "
                            "spunta.")),
                paragraph(u("Nessuna casella è spuntata su un rapporto nuovo e il programma non ne spunta nessuna "
                            "da solo al salvataggio.")),
            },
            false};
}

// Section A is the first one with a heading block, which repeats the form's capitalised title
// before the paragraphs. Section B and sections C to F in the per-model pages follow the same
// pattern.
Section sectionA()
{
    return {u("Sezione A: dati identificativi"),
            {
                heading(u("A. DATI IDENTIFICATIVI")),
                paragraph(u("Intestazione: \"Rapporto Controllo n.\" e \"DATA CONTROLLO:\" (gg/mm/aaaa) sono "
                            "obbligatori per salvare; \"Pagina:\" e \"di\" indicano il foglio del rapporto quando il "
                            "controllo ne richiede più d'uno.")),
                paragraph(u("Impianto: Codice catasto, potenza termica nominale totale massima in kW, Comune e "
                            "provincia, indirizzo con numero civico, palazzo, scala e interno. Le caselle Prov. "
                            "propongono l'elenco delle sigle e scrivono sempre in maiuscolo.")),
                paragraph(u("Responsabile dell'impianto: Cognome (obbligatorio), Nome, Codice fiscale, Ragione "
                            "Sociale, Partita IVA (solo cifre), indirizzo e Comune. I pulsanti Controlla verificano "
                            "il codice fiscale e la partita IVA; un codice fiscale di sole cifre viene controllato "
                            "come partita IVA. Il \"Titolo di responsabilità:\" è una scelta esclusiva tra "
                            "Proprietario, Occupante, Amministratore Condominio e Terzo Responsabile.")),
                paragraph(u("Impresa manutentrice: Ragione Sociale, Partita IVA, indirizzo e Comune dell'impresa "
                            "che esegue il controllo. Si scrivono una volta sola: il programma li ricorda quando si "
                            "chiude la finestra, li ripropone alla riapertura e li lascia al loro posto quando si "
                            "preme Nuovo. Il pulsante Cancella li svuota.")),
            },
            false};
}

// Describes importing plant data and pairs each annex with its plant archive. Annexes II to V go
// with heating groups, chillers, exchangers and cogenerators, the same order as the plants list in
// reports().
Section import()
{
    return {u("Importare i dati dall'archivio impianti"),
            {
                paragraph(u("Se l'impianto è già registrato nel menu Impianti, il pulsante Importa apre la "
                            "ricerca nell'archivio del tipo corrispondente: Gruppi Termici per l'Allegato II, "
                            "Gruppi Frigo per l'Allegato III, Scambiatori per l'Allegato IV, Cogeneratori per "
                            "l'Allegato V. Si cerca l'impianto e lo si sceglie con un doppio clic nell'elenco.")),
                paragraph(u("Il rapporto riceve l'identificazione e l'indirizzo dell'impianto, il responsabile con "
                            "il suo titolo di responsabilità, la durezza dell'acqua e i dati tecnici della sezione "
                            "E: sigla, fabbricante, modello e matricola, potenze, tipo di macchina, combustibili o "
                            "alimentazioni e fluidi, secondo il modello.")),
                paragraph(u("Restano come sono: numero, data e pagine del rapporto, l'impresa manutentrice, le "
                            "risposte Sì / No / Nc, le misure, le note e la check-list. Si può quindi importare "
                            "anche su un rapporto già iniziato.")),
            },
            false};
}

// Section B covers five yes/no pairs and the fields below them, under a heading that repeats the
// form title, as in section A.
Section sectionB()
{
    return {u("Sezione B: documentazione tecnica"),
            {
                heading(u("B. DOCUMENTAZIONE TECNICA A CORREDO")),
                paragraph(u("Cinque coppie Sì / No, ciascuna con una sola risposta: dichiarazione di conformità "
                            "presente, libretto impianto presente, libretti d'uso e manutenzione del generatore "
                            "presenti, libretto compilato in tutte le sue parti, impianto che può funzionare. La "
                            "risposta a \"L'impianto può funzionare:\" compare anche nell'elenco della ricerca e "
                            "nell'esportazione.")),
                paragraph(u("\"Si raccomanda un intervento manutentivo entro il:\" accoglie una data o un breve "
                            "testo. L'orario di arrivo e di partenza presso l'impianto si scrive come ore:minuti; i "
                            "pulsanti Ora accanto alle due caselle scrivono l'ora corrente. L'ultima riga riporta "
                            "nome e cognome del tecnico che ha eseguito il controllo.")),
            },
            false};
}

// Lists the checks made before saving, in their order: report number, control date, that the date
// is a real calendar date, and the surname of the person responsible. The example 31/02/2015 is
// rejected because February has no 31st day.
Section saving()
{
    return {u("Salvare e scorrere l'archivio"),
            {
                paragraph(u("Salva controlla, nell'ordine, che ci siano il numero del rapporto, la data del "
                            "controllo, che la data esista davvero (gg/mm/aaaa, per esempio 31/02/2015 non è "
                            "accettata) e il cognome del responsabile. Se qualcosa manca, un messaggio lo dice, "
                            "si apre la sezione A e il cursore va sulla casella da completare: nulla viene "
                            "salvato.")),
                paragraph(u("Un rapporto nuovo viene aggiunto in fondo all'archivio; un rapporto richiamato "
                            "dall'archivio viene aggiornato al suo posto. I rapporti salvati non si cancellano.")),
                paragraph(u("Attenzione: Nuovo, Primo, Indietro, Avanti e Ultimo sostituiscono la scheda sullo "
                            "schermo senza chiedere conferma. Salvare prima di lasciare un rapporto modificato.")),
            },
            false};
}

// Describes searching. Fields match one or more consecutive words without regard to case, and the
// date is matched as characters, so 03/2015 finds every control dated March 2015. With all fields
// empty, every report is listed.
Section finding()
{
    return {u("Trovare un rapporto"),
            {
                paragraph(u("Trova apre la ricerca nell'archivio dell'anno aperto. Si compilano uno o più campi "
                            "(nome e cognome del tecnico, data del controllo, cognome del responsabile, ragione "
                            "sociale, codice fiscale, partita IVA, codice catasto, matricola, osservazioni, "
                            "annotazioni personali) con una o più parole consecutive e si preme Cerca. Maiuscole e "
                            "minuscole non contano; la data si cerca per caratteri: 03/2015 trova i controlli di "
                            "marzo 2015. Con tutti i campi vuoti l'elenco contiene tutti i rapporti.")),
                paragraph(u("Ogni riga dell'elenco riporta numero e data, cliente, codice fiscale, matricola e se "
                            "l'impianto può funzionare. La casella sotto l'elenco, con il pulsante Trova, cerca una "
                            "parola nelle righe; Stampa stampa l'elenco. Un doppio clic su una riga riapre il "
                            "rapporto nella finestra di compilazione.")),
            },
            false};
}

// Describes printing the report shown on screen: the number of copies is asked first, then the
// printer. Unsaved edits are printed too, which is why the text advises saving first.
Section printing()
{
    return {u("Stampare il rapporto"),
            {
                paragraph(u("Stampa chiede il numero di copie (\"Copie da stampare:\"), poi la stampante, e stampa "
                            "il rapporto mostrato sullo schermo sul modello ufficiale, una pagina per copia. Si "
                            "stampa ciò che si vede, anche se non è ancora stato salvato: conviene salvare prima.")),
                paragraph(u("Le caselle spuntate escono come una X nel loro quadratino. Osservazioni, "
                            "raccomandazioni e prescrizioni vanno a capo dentro il loro riquadro; le annotazioni "
                            "personali non vengono mai stampate. Dalla finestra della stampante si può anche "
                            "stampare su un file PDF.")),
            },
            false};
}

// Collects the export file names of the four types and puts them into the text, so the names shown
// always come from reportType rather than being typed here.
Section exporting()
{
    QStringList files;
    // Exactly four names are appended, so files[0] to files[3] always exist below; files[0]
    // belongs to type 1, files[3] to type 4.
    for (int n = 1; n <= 4; ++n)
        files << reports::reportType(n).exportFile;
    // The four-argument arg fills %1 with the file of type 1 and %2 to %4 with those of types 2 to
    // 4. The text lists those three in parentheses as the other models.
    return {u("Esportare l'archivio in Excel"),
            {
                paragraph(u("Esporta mostra i rapporti dell'anno in una tabella, uno per riga: data e orari del "
                            "controllo, tecnico, dati dell'impianto, impresa manutentrice, responsabile e titolo di "
                            "responsabilità, osservazioni, raccomandazioni, prescrizioni e se l'impianto può "
                            "funzionare. Il pulsante Esporta scrive la tabella nella cartella del programma, nel "
                            "file %1 (%2, %3 e %4 per gli altri modelli), e propone di aprirlo.")
                              .arg(files[0], files[1], files[2], files[3])),
                paragraph(u("Ogni esportazione sostituisce il file precedente: per conservarlo, aprirlo con Excel "
                            "o LibreOffice e salvarlo con un altro nome.")),
            },
            false};
}

// Returns the first paragraph of section F that all four per-model sections share. Each caller
// wraps it in paragraph(), so editing this text changes the same passage in all four.
QString notesAndRemarks()
{
    // The 250-character limit is only stated in this text; nothing in this file checks it.
    return u("OSSERVAZIONI, RACCOMANDAZIONI e PRESCRIZIONI: fino a 250 caratteri ciascuna, stampate nei riquadri del "
             "modello. Le \"Annotazioni personali\" restano solo in archivio, per il tecnico: non vanno in stampa ma "
             "si possono cercare con Trova.");
}

// The section for type 1, annex II. Like the other three per-model sections, it passes true as its
// last member. It opens with a paragraph naming the type, then has headings C, D, E and F in the
// form's order, each followed by that part's fields.
Section allegatoII()
{
    // Section C here has two water-treatment groups, one for heating and one for domestic hot
    // water. The annex IV section refers back to this layout instead of repeating it, so the two
    // texts must change together. Section D lists eight check rows, the second highest count after
    // annex V.
    return {u("Allegato II: gruppi termici"),
            {
                paragraph(u("Il rapporto tipo 1 riguarda i generatori di calore: gruppi termici singoli o "
                            "modulari, tubi e nastri radianti, generatori d'aria calda. Importa riprende i dati "
                            "dall'archivio Gruppi Termici.")),
                heading(u("C. TRATTAMENTO DELL'ACQUA")),
                paragraph(u("Durezza totale dell'acqua in gradi francesi (°fr). Sotto, due gruppi di scelte "
                            "libere, \"Trattamento in riscaldamento\" e \"Trattamento in ACS\", ciascuno con Non "
                            "richiesto, Assente, Filtrazione, Addolcimento e Condiz. chimico.")),
                heading(u("D. CONTROLLO DELL'IMPIANTO")),
                paragraph(u("Otto righe Sì / No / Nc: locale idoneo per l'installazione interna, generatori "
                            "idonei per quella esterna, aperture di ventilazione libere e di dimensioni adeguate, "
                            "canale da fumo o condotti di scarico idonei, regolazione della temperatura ambiente "
                            "funzionante, assenza di perdite di combustibile liquido, tenuta dell'impianto interno "
                            "e dei raccordi con il generatore.")),
                heading(u("E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO TERMICO GT")),
                bullet(u("Generatore: GRUPPO TERMICO GT (la sigla del generatore nell'impianto), data di "
                         "installazione, fabbricante, modello e matricola.")),
                bullet(u("Tipo e servizi, scelte libere: Gruppo termico singolo, Gruppo termico modulare, Tubo / "
                         "nastro radiante, Generatore d'aria calda; Climatizzazione invernale, Produzione ACS.")),
                bullet(u("Potenze in kW: nominale massima al focolare e nominale utile.")),
                bullet(u("Combustibile, scelte libere: GPL, Gas naturale, Gasolio, Altro con il suo nome.")),
                bullet(u("Fumi: depressione nel canale da fumo in Pa; modalità di evacuazione Naturale o Forzata, "
                         "una sola delle due.")),
                bullet(u("Sei righe Sì / No / Nc: dispositivi di comando e regolazione, dispositivi di sicurezza, "
                         "valvola di sicurezza a scarico libero, scambiatore lato fumi controllato e pulito, "
                         "riflusso dei prodotti della combustione, risultati del controllo conformi alla UNI "
                         "10389-1.")),
                bullet(u("Misure della prova di combustione: temperatura dei fumi e dell'aria comburente (°C), O2 e "
                         "CO2 (%), CO corretto (ppm), indice di Bacharach, modulo termico, rendimento di "
                         "combustione e rendimento minimo di legge (%).")),
                heading(u("F. CHECK-LIST")),
                paragraph(notesAndRemarks()),
                paragraph(u("Possibili interventi per migliorare la prestazione energetica, scelte libere: valvole "
                            "termostatiche sui corpi scaldanti, isolamento della rete di distribuzione nei locali "
                            "non riscaldati, trattamento dell'acqua sanitaria e per riscaldamento, regolazione "
                            "programmabile su più temperature al posto di quella on/off.")),
            },
            true};
}

// The section for type 2, annex III, on chillers and heat pumps. It has the same C, D, E, F
// layout, but only one water-treatment group and five visual checks in D.
Section allegatoIII()
{
    // Its section E asks for a circuit number next to the measurements because the machine data
    // include a number of circuits. The measured values are temperatures in °C only.
    return {u("Allegato III: gruppi frigo"),
            {
                paragraph(u("Il rapporto tipo 2 riguarda le macchine frigorifere e le pompe di calore: ad "
                            "assorbimento, per recupero del calore o a fiamma diretta, e a ciclo di compressione. "
                            "Importa riprende i dati dall'archivio Gruppi Frigo.")),
                heading(u("C. TRATTAMENTO DELL'ACQUA")),
                paragraph(u("Durezza totale dell'acqua in °fr e un solo gruppo \"Trattamento\" di scelte libere: "
                            "Non richiesto, Assente, Filtrazione, Addolcimento, Condizionamento chimico.")),
                heading(u("D. CONTROLLO DELL'IMPIANTO (esami visivi)")),
                paragraph(u("Cinque righe Sì / No / Nc: locale di installazione idoneo, dimensioni delle aperture "
                            "di ventilazione adeguate, aperture libere da ostruzioni, linee elettriche idonee, "
                            "coibentazioni idonee.")),
                heading(u("E. CONTROLLO E VERIFICA ENERGETICA DEL GRUPPO FRIGO GF")),
                bullet(u("Macchina: GRUPPO FRIGO GF (la sigla nell'impianto), numero di circuiti, fabbricante, "
                         "modello e matricola.")),
                bullet(u("Tipo di macchina, scelte libere: ad assorbimento per recupero del calore, ad "
                         "assorbimento a fiamma diretta (con il combustibile nella casella accanto), a ciclo di "
                         "compressione con motore elettrico o endotermico.")),
                bullet(u("Potenze in kW: frigorifera nominale in raffrescamento e termica nominale in "
                         "riscaldamento. \"Prova eseguita in modalità:\" Raffrescamento, Riscaldamento o "
                         "entrambe.")),
                bullet(u("Quattro righe Sì / No / Nc: assenza di perdite di gas refrigerante, apparecchiatura di "
                         "rilevazione diretta delle fughe (leak detector), rilevazione indiretta tramite i "
                         "parametri termodinamici, scambiatori puliti e liberi da incrostazioni.")),
                bullet(u("Misure, in °C: surriscaldamento, sottoraffreddamento, temperature di condensazione e di "
                         "evaporazione, temperature di ingresso e uscita lato esterno e lato utenze; in \"N° "
                         "circuito:\" il circuito su cui sono state prese.")),
                heading(u("F. CHECK-LIST")),
                paragraph(notesAndRemarks()),
                paragraph(u("Possibili interventi, scelte libere: generatori a più gradini o a regolazione "
                            "continua al posto di quelli on/off, regolazione programmabile su più temperature, "
                            "isolamento della rete dell'acqua refrigerata o calda e dei canali dell'aria nei locali "
                            "non climatizzati.")),
            },
            true};
}

// The section for type 3, annex IV, on heat exchangers. It is the only section with two E
// headings: the first part holds seven measurements and the second the exchanger data, matching
// the two buttons its opening paragraph describes.
Section allegatoIV()
{
    // Its water-treatment paragraph points back to annex II rather than listing the choices. Its
    // section D has four rows, the fewest of the four models, and the insulation row in E is
    // stated to be separate from the one in D.
    return {u("Allegato IV: scambiatori"),
            {
                paragraph(u("Il rapporto tipo 3 riguarda gli scambiatori di calore, per esempio delle "
                            "sottostazioni di teleriscaldamento. Importa riprende i dati dall'archivio "
                            "Scambiatori. In questo modello la sezione E è divisa in due parti: la prima, con le "
                            "misure, sta sotto la sezione D e si apre con il suo pulsante; la seconda, con i dati "
                            "dello scambiatore, si apre con il pulsante della sezione E.")),
                heading(u("C. TRATTAMENTO DELL'ACQUA")),
                paragraph(u("Come nell'Allegato II: durezza totale dell'acqua in °fr e i due gruppi di scelte "
                            "libere \"Trattamento in riscaldamento\" e \"Trattamento in ACS\".")),
                heading(u("D. CONTROLLO DELL'IMPIANTO (esami visivi)")),
                paragraph(u("Quattro righe Sì / No / Nc: luogo di installazione idoneo, linee elettriche idonee, "
                            "stato delle coibentazioni idoneo, assenza di perdite dal circuito idraulico.")),
                heading(u("E. CONTROLLO E VERIFICA ENERGETICA DELLO SCAMBIATORE SC (1^ parte)")),
                paragraph(u("Sette misure: temperatura esterna, temperature di mandata e di ritorno del primario "
                            "(°C), potenza termica (kW), portata del fluido primario (m³/h), mandata e ritorno del "
                            "secondario (°C).")),
                heading(u("E. CONTROLLO E VERIFICA ENERGETICA DELLO SCAMBIATORE SC (2^ parte)")),
                bullet(u("Scambiatore: SCAMBIATORE SC (la sigla nell'impianto), fabbricante, modello, matricola e "
                         "potenza termica nominale in kW; Climatizzazione invernale e Produzione ACS, scelte "
                         "libere.")),
                bullet(u("Alimentazione, scelte libere: Acqua calda, Acqua surriscaldata, Vapore, Altro con il suo "
                         "nome. Fluido vettore termico in uscita: Acqua calda, Vapore, Altro con il suo nome.")),
                bullet(u("Quattro righe Sì / No / Nc: potenza compatibile con i dati di progetto, stato delle "
                         "coibentazioni idoneo, dispositivi di regolazione e controllo funzionanti, assenza di "
                         "trafilamenti sulla valvola di regolazione. La riga sulle coibentazioni è distinta da "
                         "quella della sezione D e va compilata a parte.")),
                heading(u("F. CHECK-LIST")),
                paragraph(notesAndRemarks()),
                paragraph(u("Possibili interventi, scelte libere: valvole termostatiche sui corpi scaldanti, "
                            "verifica della curva climatica rispetto alle temperature ambiente, verifica delle "
                            "perdite d'acqua, involucro coibente per lo scambiatore se manca.")),
            },
            true};
}

// The section for type 4, annex V, on cogeneration units. Section D has ten check rows, more than
// the other models (eight, five and four), and section E lists the powers in kW and the
// temperatures measured.
Section allegatoV()
{
    // Its check-list paragraph repeats most of annex II's possible interventions and adds "dove
    // manca" to water treatment. The two texts are separate literals, so a change to one must be
    // copied by hand to the other.
    return {u("Allegato V: cogeneratori"),
            {
                paragraph(u("Il rapporto tipo 4 riguarda le unità di cogenerazione, che producono insieme energia "
                            "elettrica e calore. Importa riprende i dati dall'archivio Cogeneratori.")),
                heading(u("C. TRATTAMENTO DELL'ACQUA")),
                paragraph(u("Durezza totale dell'acqua in °fr e un solo gruppo \"Trattamento:\" di scelte libere: "
                            "Non richiesto, Assente, Filtrazione, Addolcimento, Condizionamento chimico.")),
                heading(u("D. CONTROLLO DELL'IMPIANTO")),
                paragraph(u("Dieci righe Sì / No / Nc: luogo di installazione, dimensioni e ostruzioni delle "
                            "aperture di ventilazione, linee elettriche e cablaggi, camino e canali da fumo, capsula "
                            "insonorizzante, tenuta dei circuiti idraulico, dell'olio e di alimentazione del "
                            "combustibile, scambiatore di separazione tra unità cogenerativa e impianto "
                            "dell'edificio, se presente.")),
                heading(u("E. CONTROLLO E VERIFICA ENERGETICA DEL COGENERATORE CG")),
                bullet(u("Unità: COGENERATORE CG (la sigla nell'impianto), tipologia, fabbricante, modello e "
                         "matricola.")),
                bullet(u("Alimentazione, scelte libere: Gas naturale, Gasolio, GPL, Altro con il suo nome. Fluido "
                         "vettore termico in uscita: Acqua, Vapore, Altro con il suo nome.")),
                bullet(u("Potenze in kW: elettrica nominale ai morsetti, assorbita con il combustibile, termica "
                         "nominale al massimo recupero, termica con by-pass fumi aperto (se presente), ai morsetti "
                         "del generatore.")),
                bullet(u("Emissioni di monossido di carbonio (CO) e temperature in °C: aria comburente, acqua in "
                         "uscita e in ingresso, acqua del motore (solo motori a combustione interna), fumi a valle "
                         "e a monte dello scambiatore fumi.")),
                heading(u("F. CHECK-LIST")),
                paragraph(notesAndRemarks()),
                paragraph(u("Possibili interventi, scelte libere: valvole termostatiche sui corpi scaldanti, "
                            "isolamento della rete di distribuzione nei locali non riscaldati, trattamento "
                            "dell'acqua sanitaria e per riscaldamento dove manca, regolazione programmabile su più "
                            "temperature al posto di quella on/off.")),
            },
            true};
}
} // namespace

// Assembles the notes document: title, subtitle, one front line, footer and sixteen sections. The
// twelve general sections come first and the four per-model sections last, from annex II to annex
// V.
Document note()
{
    // The document is default-constructed and then filled field by field; any field not set here
    // keeps its default.
    Document doc;
    doc.title = u("Note per compilazione");
    doc.subtitle = u("Allegati II, III, IV e V - Rapporti di controllo di efficienza energetica");
    // front is a list, appended with <<; this call adds one line.
    doc.front << u("Come si compilano, si salvano, si cercano, si stampano e si esportano i rapporti di controllo "
                   "con Orvantis Pro.");
    // The footer repeats the subtitle's list of annexes, so both strings must change together if a
    // model is added or removed.
    doc.footer = u("Orvantis Pro - Note per compilazione Allegati II, III, IV e V");
    // This list sets the order of the sections in the document. Section A comes before the import
    // notes and section B after them, and the annex II to V sections must stay at the end, as the
    // text of reports() says.
    doc.sections = {reports(),    opening(),     window(),     numbering(), checks(),   sectionA(),
                    import(),     sectionB(),    saving(),     finding(),   printing(), exporting(),
                    allegatoII(), allegatoIII(), allegatoIV(), allegatoV()};
    return doc;
}

} // namespace referencedocs
