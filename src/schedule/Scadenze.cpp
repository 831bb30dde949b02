/*
 * Binds the generic browsing, scanning, export and finder helpers to the schedule's record table
 * TSchedaScadenza, so most calls here take an archive path and hand the file work to those
 * helpers. Field lookups are done once in fields() and shared by the due-list filter, the export
 * cells and the two line builders. A due-date list pairs a DueFilter, which decides the kept
 * records, with sortKey, which orders them; dueCells appends that same key as the last cell,
 * matching the extra column of dueColumns. Status lists, the finder and the pick all build their
 * lines with rigaAppuntamento or rigaRicontatto.
 */
#include "schedule/Scadenze.h"
#include "common/Archive.h"
#include "common/Text.h"
#include "schedule/SchedaScadenza.h"
#include <QFileInfo>

namespace schedule {

BrowseResult browse(const QString &path, Move move, const QString &position)
{
    return browsing::browse(path, TSchedaScadenza(), move, position);
}

bool touchArchive(const QString &path)
{
    return browsing::touchArchive(path, TSchedaScadenza());
}

ReminderScan scanReminder(const QString &path, const QDate &today, const std::function<void(int, int)> &progress)
{
    ReminderScan out;
    // count holds the total the second callback reports; it is what progress receives as its
    // second argument and what ends up in records.
    int count = 0;
    const auto outcome = scan::forEachRecord(
        path, TSchedaScadenza(),
        [&](int n, const Record &r) {
            // isImminent gives nullopt for a record whose date or warning days do not convert, and
            // that record is counted as skipped; a false adds to no counter, and only a true adds
            // to imminent.
            const auto imminent = isImminent(r, today);
            if (!imminent)
                ++out.skipped;
            else if (*imminent)
                ++out.imminent;
            // Progress fires only on indices that are multiples of 500, so on a 1200-record
            // archive it is called for n equal to 500 and 1000, plus 0 if the numbering starts
            // there.
            if (progress && n % 500 == 0)
                progress(n, count);
        },
        [&](int, int total) {
            count = total;
            return true;
        });
    out.records = count;
    // ok depends only on the scan reaching Done; skipped records never make it false.
    out.ok = outcome == scan::Outcome::Done;
    return out;
}

QString reminderSound(const QString &folder)
{
    // A user's kSuonoUtente in the folder takes precedence; the program's own sound path is
    // returned without checking that the file exists.
    const QString own = folder + QStringLiteral("/") + kSuonoUtente;
    return QFileInfo::exists(own) ? own : folder + QStringLiteral("/") + kSuonoProgramma;
}

const DueListKind &dueListKind(DueList list)
{
    // The rows must stay in the enum's order Imminent, Day, Month, because the lookup below
    // indexes the array by the enum's value.
    static const DueListKind kinds[] = {
        {DueList::Imminent, QStringLiteral("frmExpImminenti"), QStringLiteral(" Scadenze imminenti"),
         QStringLiteral("Scadenze_Imminenti.xls"), QStringLiteral("Scadenze imminenti")},
        {DueList::Day, QStringLiteral("frmExpGiornaliere"), QStringLiteral(" Scadenze del giorno"),
         QStringLiteral("Scadenze_Giornaliere.xls"), QStringLiteral("Scadenze del giorno")},
        {DueList::Month, QStringLiteral("frmExpMensili"), QStringLiteral(" Scadenze del mese"),
         QStringLiteral("Scadenze_Mensili.xls"), QStringLiteral("Scadenze del mese")},
    };
    return kinds[int(list)];
}

QString dueListPath(const QString &folder, DueList list, const QDate &today, const QDate &calendar)
{
    // Only the imminent list follows today; the day and month lists read the archive of the year
    // shown on the calendar.
    const QDate &day = list == DueList::Imminent ? today : calendar;
    // Characters 7 to 10 of the date text are the year, so a day of 05/03/2024 selects the archive
    // path built from 2024.
    return archivePath(folder, MidStr(DateText(day), 7, 4));
}

namespace {

// The fields the lists, lines and exports read, looked up once.
struct Fields {
    // These are references into the static record table, so they stay valid for the program's
    // life; fields() fills them once, on first use.
    const FieldInfo &data, &ora, &cliente, &ragione, &recapito, &impianto, &fabbricante, &matricola, &intervento,
        &indirizzo, &confermato, &giornoRicontatta, &fascia, &note, &mese, &anno, &ricontatta;
};
const Fields &fields()
{
    static const RecordTable &t = TSchedaScadenza();
    // Each lookup is by name, so every name below must match a field declared in TSchedaScadenza.
    static const auto at = [](const char *name) -> const FieldInfo & { return t.field(QString::fromLatin1(name)); };
    static const Fields all = {
        at("Data"),        at("Ora"),       at("Cliente"),    at("Ragione"),   at("Recapito"),   at("Impianto"),
        at("Fabbricante"), at("Matricola"), at("Intervento"), at("Indirizzo"), at("Confermato"), at("GiornoRicontatta"),
        at("Fascia"),      at("Note"),      at("Mese"),       at("Anno"),      at("Ricontatta")};
    return all;
}

// Which records a due-date list keeps, with the calendar's texts worked out once.
class DueFilter
{
public:
    // day_ is initialised before month_ and year_ because it is declared first, and both read it,
    // so the member order below must stay as it is. For a calendar on 05/03/2024, month_ becomes
    // marzo and year_ becomes 2024.
    DueFilter(DueList list, const QDate &today, const QDate &calendar)
        : list_(list), today_(today), day_(DateText(calendar)), month_(monthName(MidStr(day_, 4, 2).toInt())),
          year_(MidStr(day_, 7, 4))
    {
    }
    bool keeps(const Record &r) const
    {
        const Fields &f = fields();
        switch (list_) {
        case DueList::Imminent:
            // A record whose date or warning days do not convert is left out of the list.
            return isImminent(r, today_).value_or(false);
        case DueList::Day:
            // Compared as text with the stored Data field, in the same day/month/year form.
            return r.get(f.data) == day_;
        case DueList::Month:
            // Mese is lowercased to compare with the lowercase name from monthName, and Anno must
            // also equal the calendar's year text.
            return text::asciiLower(r.get(f.mese)) == month_ && r.get(f.anno) == year_;
        }
        // Reached only with a value outside the three enumerators.
        return false;
    }

private:
    DueList list_;
    QDate today_;
    QString day_, month_, year_;
};

} // namespace

bool keepsRecord(DueList list, const Record &r, const QDate &today, const QDate &calendar)
{
    // Builds a fresh filter on each call, recomputing the calendar texts; dueSelector builds one
    // filter and keeps it.
    return DueFilter(list, today, calendar).keeps(r);
}

exports::Selector dueSelector(DueList list, const QDate &today, const QDate &calendar)
{
    // The filter is captured by value, so the selector stays usable after this call returns;
    // sortKey gives the rows' order.
    return {[filter = DueFilter(list, today, calendar)](const Record &r) { return filter.keeps(r); }, sortKey};
}

const std::vector<exports::Column> &exportColumns()
{
    static const std::vector<exports::Column> columns = {
        {QStringLiteral("Data scadenza"), 150, QStringLiteral("Data scadenza"), 150},
        {QStringLiteral("Ora appuntamento"), 150, QStringLiteral("Ora appuntamento"), 150},
        {QStringLiteral("Cognome e nome Cliente"), 250, QStringLiteral("Cognome e nome Cliente"), 250},
        {QStringLiteral("Ragione Sociale"), 250, QStringLiteral("Ragione Sociale"), 250},
        {QStringLiteral("Recapito preferenziale"), 250, QStringLiteral("Recapito preferenziale"), 250},
        {QStringLiteral("Tipologia impianto"), 250, QStringLiteral("Tipologia impianto"), 250},
        {QStringLiteral("Fabbricante e modello"), 250, QStringLiteral("Fabbricante e modello"), 250},
        {QStringLiteral("Matricola"), 250, QStringLiteral("Matricola"), 250},
        {QStringLiteral("Intervento da effettuare"), 300, QStringLiteral("Intervento da effettuare"), 300},
        {QStringLiteral("Ubicazione impianto"), 300, QStringLiteral("Ubicazione impianto"), 300},
        {QStringLiteral("Appuntamento confermato"), 200, QStringLiteral("Appuntamento confermato"), 200},
        {QStringLiteral("Ricontattare in data"), 250, QStringLiteral("Ricontattare in data"), 250},
        {QStringLiteral("Fascia oraria"), 250, QStringLiteral("Fascia oraria"), 250},
        {QStringLiteral("Note"), 300, QStringLiteral("Note"), 300},
    };
    return columns;
}

const std::vector<exports::Column> &dueColumns()
{
    static const std::vector<exports::Column> columns = [] {
        // The list columns are the export's 14 with the key column added as the 15th.
        auto out = exportColumns();
        out.push_back({QStringLiteral("Codice univoco"), 150, QStringLiteral("Codice univoco"), 150});
        return out;
    }();
    return columns;
}

const exports::Cells &exportCells()
{
    static const exports::Cells cells = [] {
        const Fields &f = fields();
        exports::Cells out;
        // The field order follows exportColumns, one cell per column, Data first and Note last.
        for (const FieldInfo *field :
             {&f.data, &f.ora, &f.cliente, &f.ragione, &f.recapito, &f.impianto, &f.fabbricante, &f.matricola,
              &f.intervento, &f.indirizzo, &f.confermato, &f.giornoRicontatta, &f.fascia, &f.note})
            out.push_back({{field}, {}});
        return out;
    }();
    return cells;
}

const exports::Cells &dueCells()
{
    static const exports::Cells cells = [] {
        exports::Cells out = exportCells();
        // The key cell names no field and takes its text from sortKey, filling the Codice univoco
        // column of dueColumns.
        out.push_back({{}, sortKey});
        return out;
    }();
    return cells;
}

exports::Source dueSource(const QString &path, DueList list, const QDate &today, const QDate &calendar)
{
    return {path, &TSchedaScadenza(), dueCells(), dueSelector(list, today, calendar)};
}

exports::Source exportSource(const QString &path)
{
    // No selector is given, unlike dueSource, and the cells carry no key column.
    return {path, &TSchedaScadenza(), exportCells(), {}};
}

QString rigaAppuntamento(const Record &r)
{
    const Fields &f = fields();
    finder::LineWriter w(r);
    // The widths 35, 18, 10 and 5 fix where each part sits in the line; pick rebuilds each
    // record's line with the builder it is given and compares it with the chosen entry, so the
    // list and the pick must use the same builder.
    w.piece(f.cliente, 35)
        .text(QLatin1StringView("  "))
        .piece(f.recapito, 18)
        .text(QLatin1StringView(" Data: "))
        .piece(f.data, 10)
        .text(QLatin1StringView(" Ora: "))
        .piece(f.ora, 5)
        .text(QLatin1StringView("  "))
        .field(f.intervento);
    return w.take();
}

QString rigaRicontatto(const Record &r)
{
    const Fields &f = fields();
    finder::LineWriter w(r);
    // The call-back line leads with the time slot; lineOf gives it for Richiama only.
    w.text(QLatin1StringView("Orario: "))
        .piece(f.fascia, 22)
        .text(QLatin1StringView("  "))
        .piece(f.cliente, 30)
        .text(QLatin1StringView("  "))
        .piece(f.recapito, 18)
        .text(QLatin1StringView("  "))
        .field(f.intervento);
    return w.take();
}

bool keepsRecord(StatusList list, const Record &r)
{
    const Fields &f = fields();
    switch (list) {
    case StatusList::Confermati:
        // Confermato and Ricontatta are compared with the texts kSi and kNo, so a record holding
        // neither text appears in neither confirmation list.
        return r.get(f.confermato) == kSi;
    case StatusList::NonConfermati:
        return r.get(f.confermato) == kNo;
    case StatusList::Richiama:
        return r.get(f.ricontatta) == kSi;
    }
    return false;
}

LineBuilder lineOf(StatusList list)
{
    return list == StatusList::Richiama ? rigaRicontatto : rigaAppuntamento;
}

std::optional<QStringList> statusLines(const QString &path, StatusList list, const scan::Progress &progress)
{
    return finder::entries(
        path, TSchedaScadenza(), [list](const Record &r) { return keepsRecord(list, r); }, lineOf(list), progress);
}

const std::vector<finder::CriterionBox> &criterionBoxes()
{
    // Each row names the finder's box, its label and the record field that box searches.
    static const std::vector<finder::CriterionBox> boxes = {
        {QStringLiteral("txtData"), QStringLiteral("Data scadenza (GG/MM/AAAA):"), QStringLiteral("Data")},
        {QStringLiteral("txtOra"), QStringLiteral("Ora appuntamento (HH:MM):"), QStringLiteral("Ora")},
        {QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome Cliente:"), QStringLiteral("Cliente")},
        {QStringLiteral("txtRagione"), QStringLiteral("Ragione Sociale:"), QStringLiteral("Ragione")},
        {QStringLiteral("txtImpianto"), QStringLiteral("Tipologia impianto:"), QStringLiteral("Impianto")},
        {QStringLiteral("txtFabbricante"), QStringLiteral("Fabbricante e modello:"), QStringLiteral("Fabbricante")},
        {QStringLiteral("txtMatricola"), QStringLiteral("Matricola:"), QStringLiteral("Matricola")},
        {QStringLiteral("txtIntervento"), QStringLiteral("Intervento da effettuare:"), QStringLiteral("Intervento")},
        {QStringLiteral("txtIndirizzo"), QStringLiteral("Indirizzo e Comune ubicazione impianto:"),
         QStringLiteral("Indirizzo")},
        {QStringLiteral("txtNote"), QStringLiteral("Note:"), QStringLiteral("Note")},
    };
    return boxes;
}

std::optional<QStringList> search(const QString &path, const QStringList &typed, const scan::Progress &progress)
{
    // Search results are appointment lines, so a pick made from them must rebuild lines with
    // rigaAppuntamento.
    return finder::search(path, TSchedaScadenza(), criterionBoxes(), typed, rigaAppuntamento, progress);
}

std::optional<std::vector<finder::Picked>> pick(const QString &path, const QString &selected, LineBuilder line)
{
    return finder::pick(path, TSchedaScadenza(), selected, line);
}

Transfers finderTransfer(const QString &tag, const finder::Picked &picked)
{
    // The tag is trimmed before the comparison; any other caller gets an empty list, so nothing is
    // written into the editor.
    if (text::trim(tag) != kTagScadenzario)
        return {};
    return cardTransfer(picked.record, picked.position);
}

} // namespace schedule
