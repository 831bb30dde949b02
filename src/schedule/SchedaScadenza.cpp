/*
 * Defines the schedule card: its record layout, the editor controls bound to each field, and the
 * rules that turn typed values into a storable record. cardControls links each control to a field
 * and a kind; enterChain, itemsOf and afterLeave drive the editor's input, while prepareSave
 * checks a Card in a fixed order and builds the Data and Ora texts from their parts. cardTransfer
 * goes the other way, turning a stored record into values for each control plus the position.
 * isImminent and sortKey serve the reminder and the due lists, the former reading the stored bytes
 * of Data and Avviso directly.
 */
#include "schedule/SchedaScadenza.h"
#include "common/Text.h"
#include <algorithm>

namespace schedule {

const RecordTable &TSchedaScadenza()
{
    // storedText reads a text field as one length byte followed by capacity bytes; every lookup by
    // field name elsewhere relies on the names declared here.
    static const RecordTable table(
        std::vector<FieldDef>{
            Text("Giorno", 2),
            Text("Mese", 10),
            Text("Anno", 4),
            Text("Data", 10),
            Text("OreApp", 2),
            Text("MinutiApp", 2),
            Text("Ora", 5),
            Text("Avviso", 3),
            Text("Cliente", 50),
            Text("Ragione", 120),
            Text("Recapito", 50),
            Text("Impianto", 50),
            Text("Fabbricante", 50),
            Text("Matricola", 30),
            Text("Intervento", 250),
            Text("Indirizzo", 250),
            Text("GiornoRicontatta", 50),
            Text("Fascia", 50),
            Text("Note", 250),
            Flag("Confermato"),
            Flag("Ricontatta"),
        },
        1263);
    return table;
}

QString archivePath(const QString &folder, const QString &year)
{
    // The year is appended as given, so a folder and 2024 give the folder, a slash, 2024 and then
    // kEstensione.
    return folder + QStringLiteral("/") + year + kEstensione;
}

const std::vector<CardControl> &cardControls()
{
    using K = ControlKind;
    // Each row gives control, field, kind and, for typed and list kinds, a length equal to that
    // field's capacity in TSchedaScadenza; the three labels show values the user does not type.
    static const std::vector<CardControl> controls = {
        {QStringLiteral("txtGiorno"), QStringLiteral("Giorno"), K::List, 2},
        {QStringLiteral("txtMese"), QStringLiteral("Mese"), K::List, 10},
        {QStringLiteral("lblAnno"), QStringLiteral("Anno"), K::Label},
        {QStringLiteral("lblData"), QStringLiteral("Data"), K::Label},
        {QStringLiteral("txtOreApp"), QStringLiteral("OreApp"), K::List, 2},
        {QStringLiteral("txtMinutiApp"), QStringLiteral("MinutiApp"), K::List, 2},
        {QStringLiteral("lblOra"), QStringLiteral("Ora"), K::Label},
        {QStringLiteral("txtAvviso"), QStringLiteral("Avviso"), K::Edit, 3},
        {QStringLiteral("txtCliente"), QStringLiteral("Cliente"), K::Edit, 50},
        {QStringLiteral("txtRagione"), QStringLiteral("Ragione"), K::Edit, 120},
        {QStringLiteral("txtRecapito"), QStringLiteral("Recapito"), K::Edit, 50},
        {QStringLiteral("txtImpianto"), QStringLiteral("Impianto"), K::Combo, 50},
        {QStringLiteral("txtFabbricante"), QStringLiteral("Fabbricante"), K::Edit, 50},
        {QStringLiteral("txtMatricola"), QStringLiteral("Matricola"), K::Edit, 30},
        {QStringLiteral("txtIntervento"), QStringLiteral("Intervento"), K::Edit, 250},
        {QStringLiteral("txtIndirizzo"), QStringLiteral("Indirizzo"), K::Edit, 250},
        {QStringLiteral("txtGiornoRicontatta"), QStringLiteral("GiornoRicontatta"), K::Edit, 50},
        {QStringLiteral("txtFascia"), QStringLiteral("Fascia"), K::Edit, 50},
        {QStringLiteral("txtNote"), QStringLiteral("Note"), K::Edit, 250},
        {QStringLiteral("chkConfermato"), QStringLiteral("Confermato"), K::Check},
        {QStringLiteral("chkRicontatta"), QStringLiteral("Ricontatta"), K::Check},
    };
    return controls;
}

const QStringList &enterChain()
{
    // Labels and check boxes are not in the chain, only the controls the user types into or
    // chooses from.
    static const QStringList chain = {
        QStringLiteral("txtGiorno"),    QStringLiteral("txtMese"),
        QStringLiteral("txtOreApp"),    QStringLiteral("txtMinutiApp"),
        QStringLiteral("txtAvviso"),    QStringLiteral("txtCliente"),
        QStringLiteral("txtRagione"),   QStringLiteral("txtRecapito"),
        QStringLiteral("txtImpianto"),  QStringLiteral("txtFabbricante"),
        QStringLiteral("txtMatricola"), QStringLiteral("txtIntervento"),
        QStringLiteral("txtIndirizzo"), QStringLiteral("txtGiornoRicontatta"),
        QStringLiteral("txtFascia"),    QStringLiteral("txtNote"),
    };
    return chain;
}

namespace {

// Zero-pads to two digits, so twoDigits(1, 3) gives 01, 02 and 03.
QStringList twoDigits(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return out;
}

// Lowercase names: monthNumber and monthName compare against them, and mesi capitalises them for
// the menu.
const QStringList kMonthNames = {
    QStringLiteral("gennaio"),   QStringLiteral("febbraio"), QStringLiteral("marzo"),    QStringLiteral("aprile"),
    QStringLiteral("maggio"),    QStringLiteral("giugno"),   QStringLiteral("luglio"),   QStringLiteral("agosto"),
    QStringLiteral("settembre"), QStringLiteral("ottobre"),  QStringLiteral("novembre"), QStringLiteral("dicembre"),
};

const QString kGiornoMancante =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il giorno della scadenza.");
const QString kGiornoDueCifre = QStringLiteral(
    "Attenzione: per salvare la scheda \u00E8 necessario indicare il giorno della scadenza usando due cifre.");
const QString kMeseMancante =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il mese della scadenza.");
const QString kOraMancante =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare l'ora dell'appuntamento.");
const QString kMinutiMancanti =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare i minuti dell'ora dell'appuntamento.");
const QString kOraDueCifre = QStringLiteral(
    "Attenzione: per salvare la scheda \u00E8 necessario indicare l'ora dell'appuntamento usando due cifre.");
const QString kMinutiDueCifre =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare i minuti dell'ora "
                   "dell'appuntamento usando due cifre.");
const QString kAvvisoMancante =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare i giorni di preavviso.");
// The reminder counts whole days: any other text would never be announced.
const QString kAvvisoNonIntero =
    QStringLiteral("Attenzione: i giorni di preavviso devono essere indicati con un numero intero di giorni "
                   "(solo cifre da 0 a 9).");
const QString kClienteMancante =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il nome del Cliente.");
const QString kMeseDalMenu = QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter "
                                            "salvare la scheda \u00E8 necessario indicare una data valida.");

} // namespace

const QStringList &giorni()
{
    static const QStringList items = twoDigits(1, 31);
    return items;
}

const QStringList &mesi()
{
    static const QStringList items = [] {
        QStringList out;
        for (const QString &name : kMonthNames)
            out << name.left(1).toUpper() + name.mid(1);
        return out;
    }();
    return items;
}

const QStringList &ore()
{
    static const QStringList items = twoDigits(0, 23);
    return items;
}

const QStringList &minuti()
{
    static const QStringList items = twoDigits(0, 59);
    return items;
}

const QStringList &itemsOf(const QString &control)
{
    // Shared empty list returned for any control that is not one of the four list controls.
    static const QStringList none;
    if (control == QStringLiteral("txtGiorno"))
        return giorni();
    if (control == QStringLiteral("txtMese"))
        return mesi();
    if (control == QStringLiteral("txtOreApp"))
        return ore();
    if (control == QStringLiteral("txtMinutiApp"))
        return minuti();
    return none;
}

QString afterLeave(const QString &control, const QString &shown)
{
    const QStringList &items = itemsOf(control);
    if (items.isEmpty())
        return shown;
    // A list control keeps its text only when the trimmed text is exactly one of its items, case
    // included; typing 5 in txtGiorno or marzo in txtMese clears it, since the items are 05 and
    // Marzo. The text kept is the untrimmed one.
    return items.contains(text::trim(shown)) ? shown : QString();
}

Record toRecord(const Card &card)
{
    // Every field of the table is filled from the card value of the same name, including the
    // labels' Anno, Data and Ora.
    Record r(TSchedaScadenza());
    for (const FieldInfo &f : r.table().fields())
        r.set(f, card.value(f.def.name));
    return r;
}

bool hasUnstorableText(const Card &card)
{
    const auto &controls = cardControls();
    return std::any_of(controls.begin(), controls.end(), [&card](const CardControl &c) {
        // Only typed text is checked; list items, labels and flags are left out.
        const bool typed = c.kind == ControlKind::Edit || c.kind == ControlKind::Combo;
        return typed && !text::fitsWin1252(card.value(c.field));
    });
}

Transfers cardTransfer(const Record &r, int position)
{
    const QString form = QStringLiteral("frmScadenzario");
    Transfers out;
    for (const CardControl &c : cardControls()) {
        if (c.kind != ControlKind::Check) {
            out.push_back({form, c.control, r.get(c.field)});
            continue;
        }
        // Unchanged adds no entry, so that check box keeps whatever state it already had.
        switch (r.flag(c.field)) {
        case FlagState::Ticked:
            out.push_back({form, c.control, true});
            break;
        case FlagState::Cleared:
            out.push_back({form, c.control, false});
            break;
        case FlagState::Unchanged:
            break;
        }
    }
    // The position always comes last, as the text of lblPosizione that browsing later starts from.
    out.push_back({form, QStringLiteral("lblPosizione"), QString::number(position)});
    return out;
}

std::optional<QString> monthNumber(const QString &mese)
{
    // Matching ignores surrounding spaces and ASCII case: " Marzo " gives 03, and an unknown name
    // gives nullopt.
    const int i = kMonthNames.indexOf(text::asciiLower(text::trim(mese)));
    if (i < 0)
        return std::nullopt;
    return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

QString monthName(int month)
{
    // Months outside 1 to 12 give an empty string.
    return kMonthNames.value(month - 1);
}

SavePrepared prepareSave(const Card &card)
{
    // Every value is trimmed before checking, so a value of only spaces counts as empty.
    const auto t = [&card](const char *field) { return text::trim(card.value(QString::fromLatin1(field))); };
    SavePrepared out;
    // fail records the first problem found and the control to focus; plain is true only for the
    // nonexistent-date message.
    const auto fail = [&out](const QString &message, const char *control, bool plain = false) {
        out.problem = SaveProblem{message, QString::fromLatin1(control), plain};
        return out;
    };
    if (t("Giorno").isEmpty())
        return fail(kGiornoMancante, "txtGiorno");
    // Only the length is checked here; the day list's items are all two digits.
    if (t("Giorno").size() < 2)
        return fail(kGiornoDueCifre, "txtGiorno");
    if (t("Mese").isEmpty())
        return fail(kMeseMancante, "txtMese");
    // Both presence checks come before both length checks, so a missing minute is reported before
    // a one-digit hour.
    if (t("OreApp").isEmpty())
        return fail(kOraMancante, "txtOreApp");
    if (t("MinutiApp").isEmpty())
        return fail(kMinutiMancanti, "txtMinutiApp");
    if (t("OreApp").size() < 2)
        return fail(kOraDueCifre, "txtOreApp");
    if (t("MinutiApp").size() < 2)
        return fail(kMinutiDueCifre, "txtMinutiApp");
    if (t("Avviso").isEmpty())
        return fail(kAvvisoMancante, "txtAvviso");
    if (!IsStrANumber(t("Avviso")))
        return fail(kAvvisoNonIntero, "txtAvviso");
    if (t("Cliente").isEmpty())
        return fail(kClienteMancante, "txtCliente");
    // Ora is built only after every typed check passes, so 09 and 30 give 09:30.
    out.ora = t("OreApp") + QStringLiteral(":") + t("MinutiApp");
    const auto month = monthNumber(t("Mese"));
    // A month typed outside the menu's names fails here even though the field is not empty.
    if (!month)
        return fail(kMeseDalMenu, "txtMese");
    // Anno comes from the card, so 31, Aprile and 2024 give 31/04/2024, which IsDate rejects, and
    // the message then names that date.
    out.data = t("Giorno") + QStringLiteral("/") + *month + QStringLiteral("/") + t("Anno");
    if (!IsDate(out.data)) {
        return fail(QStringLiteral("Attenzione: la data ") + out.data + QStringLiteral(" non esiste.") +
                        QStringLiteral("\n\r\n\r") +
                        QStringLiteral("Per poter salvare la scheda \u00E8 necessario indicare una data valida."),
                    "txtGiorno", true);
    }
    return out;
}

std::vector<CardRow> cardRows(const Card &card)
{
    const auto t = [&card](const char *field) { return text::trim(card.value(QString::fromLatin1(field))); };
    // The date row shows the month name as typed, not its number, and the confirmed row shows kNo
    // for anything other than kSi.
    return {
        {QStringLiteral("Data scadenza:"),
         t("Giorno") + QStringLiteral(" ") + t("Mese") + QStringLiteral(" ") + t("Anno")},
        {QStringLiteral("Ora appuntamento:"), t("OreApp") + QStringLiteral(":") + t("MinutiApp")},
        {QStringLiteral("Cognome e nome Cliente:"), t("Cliente")},
        {QStringLiteral("Ragione Sociale:"), t("Ragione")},
        {QStringLiteral("Recapito preferenziale:"), t("Recapito")},
        {QStringLiteral("Tipologia impianto:"), t("Impianto")},
        {QStringLiteral("Fabbricante e modello:"), t("Fabbricante")},
        {QStringLiteral("Matricola:"), t("Matricola")},
        {QStringLiteral("Intervento da effettuare:"), t("Intervento")},
        {QStringLiteral("Ubicazione impianto:"), t("Indirizzo")},
        {QStringLiteral("Appuntamento confermato:"), t("Confermato") == kSi ? kSi : kNo},
        {QStringLiteral("Ricontattare in data:"), t("GiornoRicontatta")},
        {QStringLiteral("Fascia oraria:"), t("Fascia")},
        {QStringLiteral("Note:"), t("Note")},
    };
}

namespace {

// The stored text of a field, trimmed, without decoding it: dates and digits are ASCII in the code page.
QByteArrayView storedText(const Record &r, const FieldInfo &f)
{
    // p is the field's first byte in the raw record: a length byte, then up to capacity
    // characters.
    const auto *p = reinterpret_cast<const unsigned char *>(r.bytes().constData()) + f.offset;
    int begin = 1;
    // The length byte is clamped to the capacity so the span never passes the field's end; a
    // length of 10 gives the span 1 to 10.
    int end = 1 + std::min<int>(p[0], f.def.capacity);
    // Bytes of value 32 or below, which are space and control characters, are trimmed from both
    // ends.
    while (begin < end && p[begin] <= 32)
        ++begin;
    while (end > begin && p[end - 1] <= 32)
        --end;
    // The view points into the record's own bytes and is valid only while the record is.
    return QByteArrayView(reinterpret_cast<const char *>(p) + begin, end - begin);
}

bool digits(QByteArrayView b)
{
    // An empty view counts as all digits; isImminent tests Avviso for emptiness on its own.
    return std::all_of(b.begin(), b.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int number(QByteArrayView b)
{
    // No sign or overflow handling; the callers pass only fixed slices of two or four digits.
    int n = 0;
    for (char c : b)
        n = n * 10 + (c - '0');
    return n;
}

} // namespace

std::optional<bool> isImminent(const Record &r, const QDate &today)
{
    // The reminder asks this of every card of the year, so it reads the stored bytes.
    static const FieldInfo &dataField = TSchedaScadenza().field(QStringLiteral("Data"));
    static const FieldInfo &avvisoField = TSchedaScadenza().field(QStringLiteral("Avviso"));
    const QByteArrayView data = storedText(r, dataField);
    const QByteArrayView avviso = storedText(r, avvisoField);
    // The date must be exactly ten bytes with slashes at positions 2 and 5; a blank or non-numeric
    // Avviso also makes the record unconvertible.
    if (data.size() != 10 || data[2] != '/' || data[5] != '/' || avviso.isEmpty() || !digits(avviso))
        return std::nullopt;
    const QByteArrayView day = data.sliced(0, 2), month = data.sliced(3, 2), year = data.sliced(6, 4);
    if (!digits(day) || !digits(month) || !digits(year))
        return std::nullopt;
    // QDate rejects impossible dates such as 31/04, giving nullopt rather than false.
    const QDate due(number(year), number(month), number(day));
    if (!due.isValid())
        return std::nullopt;
    const qint64 days = avviso.toLongLong();
    // Imminent from Avviso days before the due date through the due date itself, both ends
    // included: due 10/03/2024 with Avviso 7 is imminent from 03/03 to 10/03, and not on 11/03.
    return due.addDays(-days) <= today && today <= due;
}

QString sortKey(const Record &r)
{
    // Month, day, hour and minute as MMDDhhmm, so Data 05/03/2024 at 09:30 gives 03050930; text
    // order equals time order when every part has two digits, and the year is not part of the key.
    return MidStr(r.get(QStringLiteral("Data")), 4, 2) + r.get(QStringLiteral("Giorno")) +
           r.get(QStringLiteral("OreApp")) + r.get(QStringLiteral("MinutiApp"));
}

} // namespace schedule
