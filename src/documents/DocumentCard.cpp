/*
 * Implements the rules of the document editor that need no widgets. Each save check returns a
 * FailedCheck: a warning plus the control that should take the focus, or an empty control to leave
 * the focus where it is. ProssimoNumeroDocumento reads the kind's settings section, counts the
 * year archive and builds the next number. The issuer block is read and written key by key in
 * issuerKeys order. Every settings access opens a SettingsSession and ends with release(), whose
 * FileWritten result the caller reports. On save, the editor shows firstFailedCheck before any
 * totals failure and checks firstNumberTooLong last.
 */
#include "documents/DocumentCard.h"
#include "common/Archive.h"
#include "common/IniFile.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include <QDir>

namespace documents {

std::optional<FailedCheck> firstFailedCheck(const DocumentKind &kind, const QString &cliente, const QString &numFatt,
                                            const QString &data)
{
    // Each presence test trims first, so a box holding only spaces counts as empty. For example, a
    // date of "  " gives the kind's dateWarning, not kDataInesistente.
    if (text::trim(cliente).isEmpty())
        return FailedCheck{msg::kClienteMancante, QStringLiteral("txtCliente")};
    if (text::trim(numFatt).isEmpty())
        return FailedCheck{kind.numberWarning, QStringLiteral("txtNumFatt")};
    if (text::trim(data).isEmpty())
        return FailedCheck{kind.dateWarning, QStringLiteral("txtData")};
    if (!IsDate(data))
        return FailedCheck{msg::kDataInesistente, QStringLiteral("txtData")};
    return std::nullopt;
}

FailedCheck totalsFailure(const Totals &totals)
{
    if (totals.failedLine <= 0)
        return {QStringLiteral("Attenzione: l'aliquota IVA indicata non \u00E8 un numero valido.\n\r\n\r"
                               "Correggere l'aliquota per poter calcolare i totali e salvare la scheda."),
                QStringLiteral("txtPercIva")};
    static const std::pair<const char *, const char *> names[] = {
        {"Quant", "la quantit\u00E0"}, {"Prezzo", "il prezzo"}, {"PercSconto", "lo sconto"}, {"Importo", "l'importo"}};
    QString what = QStringLiteral("un valore");
    // A field name missing from the table leaves the generic "un valore".
    for (const auto &[field, words] : names)
        if (totals.failedField == QLatin1String(field))
            what = QString::fromUtf8(words);
    const QString control =
        lineName(QStringLiteral("txt") +
                     (totals.failedField == QLatin1String("Importo") ? QStringLiteral("Prezzo") : totals.failedField),
                 totals.failedLine);
    return {QStringLiteral("Attenzione: nella riga %1 %2 non \u00E8 un numero valido.\n\r\n\r"
                           "Correggere il valore per poter calcolare i totali e salvare la scheda.")
                .arg(totals.failedLine)
                .arg(what),
            control};
}

bool isNumberField(const QString &f)
{
    static const QStringList prefixes = {"Quant", "Prezzo", "PercSconto", "Importo"};
    static const QStringList totals = {"TotImponibile", "PercIva", "TotImposta", "TotIva", "TotEsente", "TotFattura"};
    // Totals match by exact name. A line field is one of the prefixes followed by exactly two
    // characters, the first of them a digit. "Quant01" qualifies; "Quant1" and "QuantTot" do not.
    if (totals.contains(f))
        return true;
    for (const QString &p : prefixes)
        if (f.size() == p.size() + 2 && f.startsWith(p) && f.at(p.size()).isDigit())
            return true;
    return false;
}

namespace {

// The caption of a number field as the card shows it, without its colon; the line of a line field.
std::pair<QString, int> numberCaption(const DocumentKind &kind, const QString &field)
{
    static const std::pair<const char *, const char *> lineCaptions[] = {
        {"Quant", "Quant."}, {"Prezzo", "Prezzo"}, {"PercSconto", "% Sc."}, {"Importo", "Importo tot."}};
    for (const auto &[prefix, caption] : lineCaptions)
        if (field.size() == qsizetype(qstrlen(prefix)) + 2 && field.startsWith(QLatin1String(prefix)))
            return {QString::fromUtf8(caption), field.right(2).toInt()};
    static const std::pair<const char *, const char *> totals[] = {{"TotImponibile", "Tot. imponibile"},
                                                                   {"PercIva", "IVA"},
                                                                   {"TotImposta", "Tot. imposta"},
                                                                   {"TotIva", "Tot. IVA inclusa"},
                                                                   {"TotEsente", "Tot. esente"}};
    for (const auto &[name, caption] : totals)
        if (field == QLatin1String(name))
            return {QString::fromUtf8(caption), 0};
    // Any other name, which among the number fields is TotFattura, takes the kind's own total
    // caption with its trailing colon removed.
    QString total = text::trim(kind.totalCaption);
    if (total.endsWith(QLatin1Char(':')))
        total.chop(1);
    return {total, 0};
}

} // namespace

std::optional<FailedCheck> firstNumberTooLong(const DocumentKind &kind,
                                              const std::vector<std::pair<QString, QString>> &values)
{
    for (const auto &[field, value] : values) {
        // The capacity comes from the archive record's definition of the field. Only the first
        // value that does not fit is reported.
        const int capacity = schedaDocumento().field(field).def.capacity;
        if (numbers::fitField(value, capacity))
            continue;
        // An amount or total is a label: the focus goes to the price of its line, or stays where it is.
        QString control = QStringLiteral("txt") + field;
        // "Importo07" sends the focus to "txtPrezzo07". Names starting with "Tot" get an empty
        // control, which showFailure leaves alone. Any other field, PercIva included, focuses
        // "txt" plus its name.
        if (field.startsWith(QLatin1String("Importo")))
            control = QStringLiteral("txtPrezzo") + field.right(2);
        else if (field.startsWith(QLatin1String("Tot")))
            control.clear();
        const auto [caption, line] = numberCaption(kind, field);
        return FailedCheck{numbers::tooLongMessage(value, caption, capacity, line) +
                               QStringLiteral("\n\r\n\rCorreggere i dati per poter salvare la scheda."),
                           control};
    }
    return std::nullopt;
}

QString settingsPath(const QString &folder)
{
    return QDir(folder).filePath(settingsFileName());
}

NewNumber ProssimoNumeroDocumento(const QString &folder, const DocumentKind &kind, const QString &archive,
                                  const QDate &today)
{
    NewNumber out;
    {
        // The inner block ends the settings session before the archive is opened.
        SettingsSession settings(settingsPath(folder));
        if (!settings.ini().loaded()) {
            // If the file did not load, start and solare stay empty in the result.
            out.failure = NewNumber::Settings;
            return out;
        }
        out.start = settings.read(kind.settingsSection, QStringLiteral("Inizio"));
        out.solare = settings.read(kind.settingsSection, QStringLiteral("Indicazione Anno Solare"));
        out.settings = settings.release();
    }
    if (text::trim(out.start).isEmpty())
        out.start = QStringLiteral("1");
    int count = 0;
    {
        // The archive is opened only to count its records and is closed inside the block.
        Archive file(text::trim(archive), schedaDocumento());
        if (!file.ok()) {
            out.failure = NewNumber::Archive;
            return out;
        }
        count = file.count();
        file.close();
    }
    const QString start = text::trim(out.start);
    bool ok = !start.isEmpty();
    // Only ASCII digits are accepted, with an optional sign in first place. "12a" and full-width
    // digits fail here; a lone "+" passes here but fails in toLongLong. Either way the result is a
    // Start failure.
    for (qsizetype i = 0; ok && i < start.size(); ++i)
        ok = (start[i].isDigit() && start[i].unicode() < 128) || (i == 0 && (start[i] == '-' || start[i] == '+'));
    const qint64 value = ok ? start.toLongLong(&ok) : 0;
    if (!ok) {
        out.failure = NewNumber::Start;
        return out;
    }
    // For example, start "5" with 3 documents stored gives "8". When solare equals kSi, today's
    // four-digit year is appended after a slash.
    out.number = QString::number(value + count);
    if (text::trim(out.solare) == kSi)
        out.number += QLatin1Char('/') + today.toString(QStringLiteral("yyyy"));
    return out;
}

const std::vector<IssuerKey> &issuerKeys()
{
    // This order is the key order written to the file, the order readIssuer returns, and the order
    // writeIssuer expects its values in.
    static const std::vector<IssuerKey> keys = {
        {"Nome", "txtDitta"},
        {"Indirizzo", "txtViaDitta"},
        {"CAP", "txtCapDitta"},
        {"Comune", "txtCittaDitta"},
        {"Provincia", "txtProvDitta"},
        {"Partita IVA", "txtIvaDitta"},
        {"Codice Fiscale", "txtCodFiscDitta"},
        {"Campo Libero 1", "txtLibero01"},
        {"Campo Libero 2", "txtLibero02"},
        {"Pagamento", "txtPagamento"},
        {"Banca Appoggio", "txtBanca"},
        {"Iban", "txtIban"},
        {"Aliquota Iva", "txtPercIva"},
    };
    return keys;
}

namespace {
const QString kIssuerSection = QStringLiteral("Ditta Emittente");
}

QStringList readIssuer(const QString &folder, FileWritten *saved)
{
    SettingsSession settings(settingsPath(folder));
    QStringList out;
    for (const IssuerKey &k : issuerKeys())
        out << settings.read(kIssuerSection, k.key);
    // The session is released after every key is read, and its write-back result goes to saved
    // when the caller asked for it.
    const FileWritten written = settings.release();
    if (saved)
        *saved = written;
    return out;
}

FileWritten writeIssuer(const QString &folder, const QStringList &values)
{
    SettingsSession settings(settingsPath(folder));
    const auto &keys = issuerKeys();
    // Writing stops at the shorter of the two lists. Extra values are ignored, and keys with no
    // value are not touched.
    for (size_t i = 0; i < keys.size() && int(i) < values.size(); ++i)
        settings.write(kIssuerSection, keys[i].key, text::trim(values[int(i)]));
    return settings.release();
}

QString helpTitle()
{
    return QStringLiteral("Emissione preventivi, ricevute e fatture.");
}

QString helpText()
{
    const QStringList paragraphs = {
        QStringLiteral(
            "Le applicazioni per l'emissione di preventivi, ricevute e fatture permettono di compilare i documenti "
            "relativi ai prodotti e ai servizi forniti, archiviandoli in un nuovo archivio per ogni anno solare. In "
            "ogni documento \u00E8 possibile importare gli articoli dal magazzino, aggiornandone o meno la "
            "giacenza, e i dati del Cliente e del suo impianto dall'archivio anagrafico. I dati della Ditta "
            "emittente vengono salvati automaticamente alla chiusura della finestra. Ricevute e fatture possono "
            "inoltre prendere i loro dati da un preventivo emesso in precedenza."),
        QStringLiteral(
            "Per emettere un nuovo documento premere il pulsante Nuovo, compilare la scheda e premere Salva. Il "
            "numero viene proposto automaticamente contando i documenti gi\u00E0 presenti in archivio e parte da 1 "
            "in un archivio vuoto; con il pulsante contrassegnato dalla lettera N \u00E8 possibile impostare un "
            "numero di partenza pi\u00F9 alto. Un documento visualizzato pu\u00F2 essere modificato e salvato "
            "nuovamente con il pulsante Salva."),
        QStringLiteral(
            "Sul documento stampato pu\u00F2 comparire il logo della Ditta emittente. Il programma segue le regole "
            "di fatturazione vigenti: qualsiasi aliquota IVA, compresa quella del 22% in vigore da ottobre 2013, e "
            "una numerazione progressiva che identifica ogni fattura, annuale semplice oppure con l'indicazione "
            "dell'anno (1/2014, 2/2014 e cos\u00EC via), a scelta dell'utente."),
        QStringLiteral(
            "Del Cliente si possono indicare sia la partita IVA sia il codice fiscale. In calce a ogni documento "
            "viene stampata l'informativa sul trattamento dei dati personali (D.Lgs. 196/2003)."),
        QStringLiteral(
            "Il calcolo del totale e dell'IVA \u00E8 automatico: gli importi in euro sono calcolati con un massimo "
            "di quattro decimali e il totale \u00E8 arrotondato al centesimo. La casella Saldata contrassegna i "
            "documenti pagati, e l'elenco delle ricevute o fatture non saldate li riepiloga; per ogni articolo "
            "\u00E8 possibile indicare una percentuale di sconto."),
        QStringLiteral("La ricerca permette di trovare i documenti indicando pi\u00F9 criteri contemporaneamente; per "
                       "ricevute e fatture sono disponibili i riepiloghi mensile, trimestrale e annuale."),
    };
    // The paragraphs are joined with CR LF CR LF, the separator the help dialog receives.
    return paragraphs.join(QStringLiteral("\r\n\r\n"));
}

} // namespace documents
