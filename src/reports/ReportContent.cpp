/*
 * Builds the parts of a report editor's content that all types share: section A line by line, the
 * toolbar and button hints, the exclusive check groups, the two Return chains, the settings keys
 * of the maintenance company and the help text. Everything is plain data. Each edit, province or
 * check piece stands for a control named "txt" or "chk" plus its field, so the control names
 * written out in the hints, groups, chains and company keys have to match the fields given in
 * sectionA and in each type's own sections.
 */
#include "reports/ReportContent.h"

namespace reports {

// Prefixes each answer with chk and the row: row "LibUso" with {"Si", "No"} gives chkLibUsoSi and
// chkLibUsoNo; no answers give an empty list.
QStringList answerBoxes(const QString &row, const QStringList &answers)
{
    QStringList out;
    for (const QString &a : answers)
        out << QStringLiteral("chk") + row + a;
    return out;
}

// Fills only the head of a section and leaves its lines empty for the caller. With annex "II" and
// topic "ai dati identificativi" the hint reads "Visualizza la sezione dell'Allegato II relativa
// ai dati identificativi.".
Section sectionHead(const QString &letter, const QString &button, const QString &topic, const QString &annex,
                    const QString &firstFocus)
{
    Section s;
    s.letter = letter;
    s.button = button;
    // The two-argument arg fills %1 with annex and %2 with topic in one pass, so a % sign inside
    // the annex text is not taken as a marker.
    s.hint = QStringLiteral("Visualizza la sezione dell'Allegato %1 relativa %2.").arg(annex, topic);
    s.firstFocus = firstFocus;
    return s;
}

// Section A is the same for every annex apart from the annex named in its button hint. When shown,
// it focuses txtNumRapporto, the first box the save checks require.
Section sectionA(const QString &annex)
{
    Section s = sectionHead(QStringLiteral("A"), QStringLiteral("A. Dati identificativi"),
                            QStringLiteral("ai dati identificativi"), annex, QStringLiteral("txtNumRapporto"));
    // The numbers are edit widths in average characters. The check fields Proprietario, Occupante,
    // Amministratore and Terzo become the four boxes that commonExclusive groups, and the six
    // company edits become the controls listed by companyKeys, so renaming a field here means
    // renaming it there too.
    s.lines = {
        title(QStringLiteral("A. DATI IDENTIFICATIVI")),
        pieces({label(QStringLiteral("Rapporto Controllo n.")), edit(QStringLiteral("NumRapporto"), 14),
                label(QStringLiteral("DATA CONTROLLO:")), edit(QStringLiteral("Data"), 12),
                label(QStringLiteral("Pagina:")), edit(QStringLiteral("Pagina"), 6), label(QStringLiteral("di")),
                edit(QStringLiteral("PagTot"), 6)}),
        pieces({label(QStringLiteral("Codice catasto:")), edit(QStringLiteral("Catasto"), 26),
                label(QStringLiteral("Impianto di potenza termica nominale totale max:")),
                edit(QStringLiteral("PotenzaMax"), 10), unit(QStringLiteral("(kW)"))}),
        pieces({label(QStringLiteral("Sito nel Comune:")), edit(QStringLiteral("ComuneImp"), 36),
                label(QStringLiteral("Prov.")), province(QStringLiteral("ProvImp"))}),
        pieces({label(QStringLiteral("Indirizzo:")), edit(QStringLiteral("IndirizzoImp"), 36),
                label(QStringLiteral("N.")), edit(QStringLiteral("NumImp"), 6), label(QStringLiteral("Pal.")),
                edit(QStringLiteral("PalImp"), 6), label(QStringLiteral("Sc.")), edit(QStringLiteral("ScaImp"), 6),
                label(QStringLiteral("Int.")), edit(QStringLiteral("IntImp"), 6)}),
        subTitle(QStringLiteral("Responsabile dell'impianto")),
        pieces({label(QStringLiteral("Cognome:")), edit(QStringLiteral("CognomeResp"), 24),
                label(QStringLiteral("Nome:")), edit(QStringLiteral("NomeResp"), 22),
                label(QStringLiteral("Codice fiscale:")), edit(QStringLiteral("CodFiscResp"), 18),
                button(QStringLiteral("btnCodFiscResp"), QStringLiteral("Controlla"))}),
        pieces({label(QStringLiteral("Ragione Sociale:")), edit(QStringLiteral("RagioneResp"), 50),
                label(QStringLiteral("Partita IVA:")), edit(QStringLiteral("IvaResp"), 13),
                button(QStringLiteral("btnIvaResp"), QStringLiteral("Controlla"))}),
        pieces({label(QStringLiteral("Indirizzo:")), edit(QStringLiteral("IndirizzoResp"), 36),
                label(QStringLiteral("N.")), edit(QStringLiteral("NumResp"), 6), label(QStringLiteral("Comune:")),
                edit(QStringLiteral("ComuneResp"), 26), label(QStringLiteral("Prov.")),
                province(QStringLiteral("ProvResp"))}),
        pieces({label(QStringLiteral("Titolo di responsabilit\u00E0:")),
                check(QStringLiteral("Proprietario"), QStringLiteral("Proprietario")),
                check(QStringLiteral("Occupante"), QStringLiteral("Occupante")),
                check(QStringLiteral("Amministratore"), QStringLiteral("Amministratore Condominio")),
                check(QStringLiteral("Terzo"), QStringLiteral("Terzo Responsabile"))}),
        subTitle(QStringLiteral("Impresa manutentrice"),
                 {button(QStringLiteral("btnCancDitta"), QStringLiteral("Cancella"))}),
        pieces({label(QStringLiteral("Ragione Sociale:")), edit(QStringLiteral("RagioneMan"), 50),
                label(QStringLiteral("Partita IVA:")), edit(QStringLiteral("IvaMan"), 13),
                button(QStringLiteral("btnIvaMan"), QStringLiteral("Controlla"))}),
        pieces({label(QStringLiteral("Indirizzo:")), edit(QStringLiteral("IndirizzoMan"), 36),
                label(QStringLiteral("N.")), edit(QStringLiteral("NumMan"), 6), label(QStringLiteral("Comune:")),
                edit(QStringLiteral("ComuneMan"), 26), label(QStringLiteral("Prov.")),
                province(QStringLiteral("ProvMan"))}),
    };
    return s;
}

// Maps control names to the hints shown for them; only the Importa hint varies by type and is
// passed in. btnArrivo and btnPartenza are not placed by sectionA; their entries go with the
// txtArrivo and txtPartenza boxes of chainB.
QList<QPair<QString, QString>> commonHints(const QString &importHint)
{
    return {
        {QStringLiteral("cmdNuovo"),
         QStringLiteral("Predispone la schermata per l'emissione di un nuovo Rapporto di Controllo.")},
        {QStringLiteral("cmdSalva"), QStringLiteral("Salva o aggiorna il Rapporto di Controllo corrente.")},
        {QStringLiteral("cmdPrimo"), QStringLiteral("Visualizza il primo Rapporto di Controllo in archivio.")},
        {QStringLiteral("cmdIndietro"), QStringLiteral("Visualizza il Rapporto di Controllo precedente in archivio.")},
        {QStringLiteral("cmdAvanti"), QStringLiteral("Visualizza il Rapporto di Controllo successivo in archivio.")},
        {QStringLiteral("cmdUltimo"), QStringLiteral("Visualizza l'ultimo Rapporto di Controllo in archivio.")},
        {QStringLiteral("cmdTrova"), QStringLiteral("Trova un Rapporto di Controllo in archivio.")},
        {QStringLiteral("cmdImporta"), importHint},
        {QStringLiteral("cmdEsporta"),
         QStringLiteral("Esporta i Rapporti di Controllo in archivio in un file di Microsoft Excel.")},
        {QStringLiteral("cmdStampa"), QStringLiteral("Stampa il Rapporto di Controllo corrente.")},
        {QStringLiteral("cmdNumerazione"),
         QStringLiteral("Imposta il numero da cui si vuole far partire la numerazione dei Rapporti di Controllo.")},
        {QStringLiteral("cmdGuida"), QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci da questo ambiente di lavoro.")},
        {QStringLiteral("btnCodFiscResp"), QStringLiteral("Controlla il codice fiscale.")},
        {QStringLiteral("btnIvaResp"), QStringLiteral("Controlla il numero di partita IVA.")},
        {QStringLiteral("btnIvaMan"), QStringLiteral("Controlla il numero di partita IVA.")},
        {QStringLiteral("btnCancDitta"), QStringLiteral("Cancella i dati dell'impresa manutentrice.")},
        {QStringLiteral("btnArrivo"), QStringLiteral("Inserisci l'ora corrente.")},
        {QStringLiteral("btnPartenza"), QStringLiteral("Inserisci l'ora corrente.")},
    };
}

std::vector<QStringList> commonExclusive()
{
    // The four responsibility boxes form one group, so a click on one clears the other three.
    std::vector<QStringList> groups = {{QStringLiteral("chkProprietario"), QStringLiteral("chkOccupante"),
                                        QStringLiteral("chkAmministratore"), QStringLiteral("chkTerzo")}};
    // Each row adds its own Si/No pair, e.g. chkFunzionaSi and chkFunzionaNo. These rows are not
    // in section A, so the names have to match Answers rows in a type's other sections.
    for (const char *row : {"Conforme", "LibImpianto", "LibUso", "LibCompilato", "Funziona"})
        groups.push_back(answerBoxes(QLatin1String(row), {QStringLiteral("Si"), QStringLiteral("No")}));
    return groups;
}

ReturnChain chainA()
{
    // Lists section A's edits and province boxes in screen order, so Return walks the card row by
    // row; from the last box, txtProvMan, it goes back to txtPagina, skipping the number and date
    // at the top.
    return {{QStringLiteral("txtNumRapporto"),   QStringLiteral("txtData"),        QStringLiteral("txtPagina"),
             QStringLiteral("txtPagTot"),        QStringLiteral("txtCatasto"),     QStringLiteral("txtPotenzaMax"),
             QStringLiteral("txtComuneImp"),     QStringLiteral("txtProvImp"),     QStringLiteral("txtIndirizzoImp"),
             QStringLiteral("txtNumImp"),        QStringLiteral("txtPalImp"),      QStringLiteral("txtScaImp"),
             QStringLiteral("txtIntImp"),        QStringLiteral("txtCognomeResp"), QStringLiteral("txtNomeResp"),
             QStringLiteral("txtCodFiscResp"),   QStringLiteral("txtRagioneResp"), QStringLiteral("txtIvaResp"),
             QStringLiteral("txtIndirizzoResp"), QStringLiteral("txtNumResp"),     QStringLiteral("txtComuneResp"),
             QStringLiteral("txtProvResp"),      QStringLiteral("txtRagioneMan"),  QStringLiteral("txtIvaMan"),
             QStringLiteral("txtIndirizzoMan"),  QStringLiteral("txtNumMan"),      QStringLiteral("txtComuneMan"),
             QStringLiteral("txtProvMan")},
            QStringLiteral("txtPagina")};
}

ReturnChain chainB()
{
    // Four boxes outside section A; the last returns to the first, txtRaccomanda, so Return cycles
    // within them.
    return {{QStringLiteral("txtRaccomanda"), QStringLiteral("txtArrivo"), QStringLiteral("txtPartenza"),
             QStringLiteral("txtTecnico")},
            QStringLiteral("txtRaccomanda")};
}

const std::vector<CompanyKey> &companyKeys()
{
    // Built once on the first call and kept for the run, so the returned reference stays valid.
    // The order fixes the index shared by readCompany, writeCompany and the editor, and each
    // control names one of section A's six company edits.
    static const std::vector<CompanyKey> keys = {
        {QStringLiteral("txtRagioneMan"), QStringLiteral("Ragione Sociale")},
        {QStringLiteral("txtIvaMan"), QStringLiteral("Partita Iva")},
        {QStringLiteral("txtIndirizzoMan"), QStringLiteral("Indirizzo")},
        {QStringLiteral("txtNumMan"), QStringLiteral("Numero Civico")},
        {QStringLiteral("txtComuneMan"), QStringLiteral("Comune")},
        {QStringLiteral("txtProvMan"), QStringLiteral("Provincia")},
    };
    return keys;
}

QString helpTitle()
{
    // Passed with helpText to the guide dialog.
    return QStringLiteral("Schede di Lavoro.");
}

QString helpText(bool withDocuments)
{
    // Six paragraphs, the last about the documents this menu opens.
    QStringList p = {
        QStringLiteral(
            "Le Schede di Lavoro raccolgono i Rapporti di Controllo di Efficienza Energetica previsti dal D.P.R. "
            "74/2013 e dal decreto 10 febbraio 2014 (Allegati II, III, IV e V). La legge li richiede a ogni "
            "controllo di efficienza energetica degli impianti termici per la climatizzazione invernale di "
            "potenza termica utile nominale superiore a 10 kW e degli impianti per la climatizzazione estiva di "
            "potenza utile nominale superiore a 12 kW."),
        QStringLiteral(
            "Per aprire l'archivio di un anno, indicare l'anno solare con quattro cifre nel campo Anno del tipo di "
            "rapporto desiderato (Tipo 1 gruppi termici, Tipo 2 gruppi frigo, Tipo 3 scambiatori, Tipo 4 "
            "cogeneratori) e fare clic sul pulsante Apri archivio. Ogni anno e ogni tipo hanno un archivio "
            "proprio, creato alla prima registrazione."),
        QStringLiteral(
            "Per redigere un nuovo rapporto fare clic sul pulsante Nuovo: il programma propone il numero del "
            "rapporto e la data odierna. Con il pulsante Numerazione si imposta il numero da cui far partire la "
            "numerazione automatica dei rapporti dell'anno."),
        QStringLiteral(
            "Il rapporto è diviso nelle sezioni da A a F, che si visualizzano con i pulsanti a sinistra della "
            "scheda. Il pulsante Importa compila i dati dell'impianto e del responsabile prelevandoli "
            "dall'archivio impianti; al termine, il pulsante Salva registra il rapporto in archivio. I dati "
            "dell'impresa manutentrice vengono ricordati da un utilizzo all'altro."),
        QStringLiteral("Il pulsante Trova ricerca i rapporti in archivio combinando uno o più filtri (tecnico, data, "
                       "responsabile, codice fiscale, matricola e altri); il pulsante Esporta trasferisce i rapporti "
                       "dell'anno in un file di Microsoft Excel e il pulsante Stampa riproduce il modello ufficiale."),
        QStringLiteral(
            "Dal presente menu si possono consultare in formato PDF l'Allegato I (Libretto di impianto) e le Note "
            "per la compilazione degli Allegati II, III, IV e V."),
    };
    // The editor calls this with false, so its help shows only the first five paragraphs.
    if (!withDocuments)
        p.removeLast();
    // CR LF CR LF leaves a blank line between paragraphs.
    return p.join(QStringLiteral("\r\n\r\n"));
}

} // namespace reports
