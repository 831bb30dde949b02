/*
 * Services for the invoice, receipt and quote editors. They cover the one-line text of each
 * document, the search criteria, the list of open documents and the picking of a listed line. They
 * also build the transfers that load a record, or a quote's fields, into an editor. The second
 * half sums an archive's documents by month, quarter or year and words the failure message.
 * RigaDocumento formats every line shown by search, the open list and the summaries, and it is
 * also what pick uses to find the chosen record. The ServiceKind passed in chooses the prefixes,
 * labels and plural words.
 */
#include "document_services/DocumentLists.h"
#include "common/Archive.h"
#include "common/Lists.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "documents/DocumentTotals.h"

namespace docservices {

using documents::schedaDocumento;

namespace {

// References into the document table for the columns of a document line; they stay valid only as
// long as the table returned by schedaDocumento() does.
struct LineFields {
    const FieldInfo &numFatt;
    const FieldInfo &data;
    const FieldInfo &cliente;
    const FieldInfo &iva;
    const FieldInfo &riferimenti;
    const FieldInfo &totale;
};

const LineFields &lineFields()
{
    // Looked up once on first use through a static initialised by a lambda; every later call
    // reuses the same references.
    static const LineFields f = [] {
        const RecordTable &t = schedaDocumento();
        return LineFields{t.field(QStringLiteral("NumFatt")),     t.field(QStringLiteral("Data")),
                          t.field(QStringLiteral("Cliente")),     t.field(QStringLiteral("IvaCliente")),
                          t.field(QStringLiteral("Riferimenti")), t.field(QStringLiteral("TotFattura"))};
    }();
    return f;
}

const FieldInfo &saldata()
{
    static const FieldInfo &f = schedaDocumento().field(QStringLiteral("Saldata"));
    return f;
}

// Fields copied into the editors as a flag (three-way) or as text.
void addField(Transfers &out, const QString &form, const FieldInfo &field, const Record &r)
{
    // Non-flag fields go as text. A flag becomes a tick state through FlagSiNo, and an Unchanged
    // result adds no transfer, so the editor keeps whatever that control already shows.
    const QString value = r.get(field);
    const QString control = documents::controlName(field);
    if (!field.def.flag) {
        out.push_back({form, control, value});
        return;
    }
    if (const FlagState state = FlagSiNo(value); state != FlagState::Unchanged)
        out.push_back({form, control, state == FlagState::Ticked});
}

} // namespace

// Each line starts with the kind's prefix, then the number and date passed with 25 to close(),
// then client, VAT number and references passed with widths 35, 11 and 40, then the total. pick
// matches the selection against lines built here, so a change to the format changes what pick
// finds.
QString RigaDocumento(const ServiceKind &kind, const Record &r)
{
    const LineFields &f = lineFields();
    finder::LineWriter w(r);
    // toLatin1 turns any character outside Latin-1 into '?'. The byte array lives to the end of
    // the function, so the view over it stays valid through the chain.
    const QByteArray prefix = kind.linePrefix.toLatin1();
    w.text(QLatin1StringView(prefix))
        .open()
        .field(f.numFatt)
        .text(QLatin1StringView(" del "))
        .field(f.data)
        .close(25)
        .text(QLatin1StringView("  Cliente: "))
        .piece(f.cliente, 35)
        .text(QLatin1StringView("  P.I. "))
        .piece(f.iva, 11)
        .text(QLatin1StringView("  Rif. "))
        .piece(f.riferimenti, 40)
        .text(QLatin1StringView("  TOTALE: "))
        .field(f.totale);
    return w.take();
}

// Each box gives the editor control name, its label and the record field it searches; only the
// number label comes from the kind.
std::vector<finder::CriterionBox> criterionBoxes(const ServiceKind &kind)
{
    return {
        {QStringLiteral("txtNumFatt"), kind.numberCriterion, QStringLiteral("NumFatt")},
        {QStringLiteral("txtData"), QStringLiteral("Data emissione (GG/MM/AAAA):"), QStringLiteral("Data")},
        {QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome o ragione sociale Cliente:"),
         QStringLiteral("Cliente")},
        {QStringLiteral("txtViaCliente"), QStringLiteral("Via e numero civico:"), QStringLiteral("ViaCliente")},
        {QStringLiteral("txtCittaCliente"), QStringLiteral("Citt\u00E0:"), QStringLiteral("CittaCliente")},
        {QStringLiteral("txtPagamento"), QStringLiteral("Pagamento:"), QStringLiteral("Pagamento")},
        {QStringLiteral("txtIvaCliente"), QStringLiteral("Partita IVA:"), QStringLiteral("IvaCliente")},
        {QStringLiteral("txtCodFiscCliente"), QStringLiteral("Codice fiscale:"), QStringLiteral("CodFiscCliente")},
        {QStringLiteral("txtRiferimenti"), QStringLiteral("Riferimenti:"), QStringLiteral("Riferimenti")},
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), QStringLiteral("Note")},
    };
}

std::optional<QStringList> search(const QString &archive, const ServiceKind &kind, const QStringList &typed,
                                  const scan::Progress &progress)
{
    return finder::search(
        archive, schedaDocumento(), criterionBoxes(kind), typed,
        [&kind](const Record &r) { return RigaDocumento(kind, r); }, progress);
}

// A document is listed when its Saldata field equals kind.openListValue exactly. Any scan outcome
// other than Done, whether failed or stopped, gives no list at all instead of a partial one.
std::optional<QStringList> openDocuments(const QString &archive, const ServiceKind &kind)
{
    QStringList lines;
    const FieldInfo &flag = saldata();
    const auto outcome = scan::forEachRecord(archive, schedaDocumento(), [&](int, const Record &r) {
        if (r.get(flag) == kind.openListValue)
            lines << text::shown(RigaDocumento(kind, r));
    });
    if (outcome != scan::Outcome::Done)
        return std::nullopt;
    return lines;
}

std::optional<std::vector<finder::Picked>> pick(const QString &archive, const ServiceKind &kind,
                                                const QString &selected)
{
    return finder::pick(archive, schedaDocumento(), selected,
                        [&kind](const Record &r) { return RigaDocumento(kind, r); });
}

// Copies every field of the record, then the record's position, so the editor knows which card it
// loaded.
Transfers loadTransfers(const ServiceKind &kind, const Record &r, int position)
{
    const QString form = documentKindOf(kind).editorName;
    Transfers out;
    for (const FieldInfo &field : r.table().fields())
        addField(out, form, field, r);
    out.push_back({form, QStringLiteral("lblPosizione"), QString::number(position)});
    return out;
}

// The tag is trimmed and compared case-sensitively: "fatture" targets the invoice editor,
// "ricevute" the receipt editor, and anything else gives no transfers. Number, date and Saldata
// are left out, so the new document keeps its own.
Transfers quoteTransfers(const QString &tag, const Record &quote)
{
    const QString t = text::trim(tag);
    QString form;
    if (t == QLatin1String("fatture"))
        form = documents::documentKind(documents::TTipoDocumento::Fattura).editorName;
    else if (t == QLatin1String("ricevute"))
        form = documents::documentKind(documents::TTipoDocumento::Ricevuta).editorName;
    else
        return {};
    static const QStringList kept = {QStringLiteral("NumFatt"), QStringLiteral("Data"), QStringLiteral("Saldata")};
    Transfers out;
    for (const FieldInfo &field : quote.table().fields())
        if (!kept.contains(field.def.name))
            addField(out, form, field, quote);
    return out;
}

QString quoteArchive(const QString &folder, const QString &year)
{
    return documents::archivePath(folder, documents::documentKind(documents::TTipoDocumento::Preventivo), year);
}

// ---------------------------------------------------------------------------------------------------
// Summaries

namespace {
// Index 0 is January; periodName indexes this table with the month number minus one.
const char *const kMonths[] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                               "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
} // namespace

// Months give their twelve names in upper case. Quarters use the first month of each: for q = 1,
// "04" gives index 3 and "APRILE, MAGGIO, GIUGNO". Year gives an empty list.
QStringList periodChoices(Period period)
{
    QStringList out;
    if (period == Period::Month) {
        for (const char *m : kMonths)
            out << text::asciiUpper(QLatin1String(m));
    } else if (period == Period::Quarter) {
        for (int q = 0; q < 4; ++q)
            out << text::asciiUpper(
                periodName(Period::Quarter, QStringLiteral("%1").arg(q * 3 + 1, 2, 10, QChar('0'))));
    }
    return out;
}

// monthChars must be exactly two digits from "01" to "12"; anything else, and Year always, gives
// an empty string. For a quarter, first = (m / 3) * 3: "11" gives m = 10 and first = 9, so
// "ottobre, novembre, dicembre".
QString periodName(Period period, const QString &monthChars)
{
    static const QStringList numbers = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
    const int m = int(numbers.indexOf(monthChars));
    if (m < 0 || period == Period::Year)
        return {};
    if (period == Period::Month)
        return QLatin1String(kMonths[m]);
    const int first = (m / 3) * 3;
    return QStringLiteral("%1, %2, %3")
        .arg(QLatin1String(kMonths[first]), QLatin1String(kMonths[first + 1]), QLatin1String(kMonths[first + 2]));
}

// Year reaches the return after the switch, so a period value not matched by the switch also gets
// the yearly words.
SummaryWords summaryWords(const ServiceKind &kind, Period period)
{
    const QString p = kind.pluralUpper;
    switch (period) {
    case Period::Month:
        return {p + QStringLiteral(" emesse nel mese."), p + QStringLiteral(" emesse nel mese di "),
                QStringLiteral(" Orvantis Pro - Riepilogo mensile ") + kind.plural + QStringLiteral(" emesse")};
    case Period::Quarter:
        return {p + QStringLiteral(" emesse nel trimestre."), p + QStringLiteral(" emesse nel trimestre di "),
                QStringLiteral(" Orvantis Pro - Riepilogo trimestrale ") + kind.plural + QStringLiteral(" emesse")};
    case Period::Year:
        break;
    }
    return {p + QStringLiteral(" emesse nell'anno solare."), p + QStringLiteral(" emesse nell'anno "),
            QStringLiteral(" Orvantis Pro - Riepilogo annuale ") + kind.plural + QStringLiteral(" emesse")};
}

// For 3 documents: "Il presente riepilogo contiene 3 " followed by kind.plural and a full stop.
QString summaryCount(const ServiceKind &kind, int n)
{
    return QStringLiteral("Il presente riepilogo contiene %1 %2.").arg(n).arg(kind.plural);
}

// One label per sum, rounded by Rounder(sum, 4) and formatted by FixDecimals. A failed summary
// gives empty labels, so no partial totals are shown.
QStringList Summary::labels() const
{
    QStringList out;
    for (double sum : sums) {
        out << (ok ? QStringLiteral("\u20AC ") + FixDecimals(numbers::text(Rounder(sum, 4))) : QString());
    }
    return out;
}

// A record counts when its date has the wanted year and, except for Year, its month maps through
// periodName to the lower-cased choice. The choice comes upper case from periodChoices: "APRILE,
// MAGGIO, GIUGNO" becomes "aprile, maggio, giugno", which matches months "04" to "06".
Summary summarise(const QString &archive, const ServiceKind &kind, Period period, const QString &choice,
                  const QString &year, const scan::Progress &progress)
{
    const RecordTable &t = schedaDocumento();
    const FieldInfo &data = t.field(QStringLiteral("Data"));
    const FieldInfo *amounts[] = {&t.field(QStringLiteral("TotImponibile")), &t.field(QStringLiteral("TotImposta")),
                                  &t.field(QStringLiteral("TotEsente")), &t.field(QStringLiteral("TotFattura"))};
    const QString chosen = text::asciiLower(text::trim(choice));
    const QString wanted = text::trim(year);
    const QString heading =
        summaryWords(kind, period).prefix + (period == Period::Year ? QString() : chosen) + QLatin1Char(' ') + wanted;

    Summary s;
    bool stopped = false;
    const auto outcome = scan::forEachRecord(
        archive, t,
        [&](int position, const Record &r) {
            // After the first bad amount the scan still runs to the end, but every later record is
            // ignored.
            if (stopped)
                return;
            const QString date = r.get(data);
            // Undated records are skipped before the heading is set, so an archive with no dated
            // record leaves the heading empty.
            if (date.isEmpty())
                return;
            s.heading = heading;
            // With 10 spaces appended, the 1-based MidStr reads positions 7 to 10 (year) and 4 to
            // 5 (month) of a GG/MM/AAAA date even when the stored date is short.
            const QString d = date + QString(10, QLatin1Char(' '));
            if (text::trim(MidStr(d, 7, 4)) != wanted)
                return;
            if (period != Period::Year && periodName(period, MidStr(d, 4, 2)) != chosen)
                return;
            s.lines << text::shown(RigaDocumento(kind, r));
            // Amounts of a record are added one at a time. A bad one stops the summary after the
            // earlier amounts of that record are already in the sums; ok then turns false and
            // labels() hides the sums.
            for (int i = 0; i < 4; ++i) {
                const QString stored = r.get(*amounts[i]);
                const auto x = numbers::parse(text::trim(stored));
                if (!x) {
                    stopped = true;
                    s.bad = BadAmount{position, r.get(QStringLiteral("NumFatt")), date, amounts[i]->def.name, stored};
                    return;
                }
                s.sums[size_t(i)] = documents::addAmount(s.sums[size_t(i)], *x);
            }
        },
        progress);
    // A missing archive that could not be created sums as the empty archive it would have been.
    const bool unreadable = outcome == scan::Outcome::Failed && archiveThere(archive);
    // ok is true only if no amount failed to parse, no existing archive failed to read and the
    // user did not stop the scan.
    s.ok = !stopped && !unreadable && outcome != scan::Outcome::Stopped;
    if (unreadable) {
        s.archiveFailed = true;
        s.archive = archive;
    }
    return s;
}

// The unreadable archive message takes precedence; with no bad amount either, the result is empty.
QString summaryFailure(const Summary &s)
{
    if (s.archiveFailed)
        return ::msg::archiveUnreadable(s.archive);
    if (!s.bad)
        return {};
    static const std::pair<const char *, const char *> names[] = {{"TotImponibile", "il totale imponibile"},
                                                                  {"TotImposta", "il totale imposta"},
                                                                  {"TotEsente", "il totale esente"},
                                                                  {"TotFattura", "il totale"}};
    // The field name is turned into words; a name not in the table keeps the plain "il totale".
    QString what = QStringLiteral("il totale");
    for (const auto &[field, words] : names)
        if (s.bad->field == QLatin1String(field))
            what = QString::fromLatin1(words);
    // The stored texts it quotes show their control characters as blanks, so the message keeps its lines.
    const QString number = text::trim(text::shown(s.bad->number));
    // With no number the message says only "documento"; the date follows either way.
    const QString document =
        (number.isEmpty() ? QStringLiteral("documento") : QStringLiteral("documento n. ") + number) +
        QStringLiteral(" del ") + text::shown(s.bad->date);
    // A blank stored amount reads "è vuoto". Otherwise the stored text is quoted, with control
    // characters shown as blanks.
    const QString amount = text::trim(s.bad->text).isEmpty()
                               ? what + QStringLiteral(" \u00E8 vuoto")
                               : what + QStringLiteral(" \"%1\" non \u00E8 un importo").arg(text::shown(s.bad->text));
    return QStringLiteral("Attenzione: non \u00E8 possibile calcolare il riepilogo, perch\u00E9 nel %1 (scheda %2 "
                          "dell'archivio) %3.\n\r\n\rCorreggere il documento e ripetere il riepilogo.")
        .arg(document, QString::number(s.bad->position), amount);
}

} // namespace docservices
