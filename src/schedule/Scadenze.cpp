#include "schedule/Scadenze.h"
#include "common/Archive.h"
#include "common/Lists.h"
#include "common/Text.h"
#include "schedule/SchedaScadenza.h"
#include <QFileInfo>

namespace schedule {

namespace {

// The shown position as a number: blank is 0, anything that is not a whole number is nullopt.
std::optional<int> positionNumber(const QString &position)
{
    const QString t = text::trim(position);
    if (t.isEmpty())
        return 0;
    if (!IsStrANumber(t) || t.size() > 9)
        return std::nullopt;
    return t.toInt();
}

BrowseResult failed()
{
    return {BrowseResult::Outcome::Failed, std::nullopt, 0, false};
}

BrowseResult shown(Archive &archive, int n)
{
    auto record = archive.read(n);
    if (!archive.close() || !record)
        return failed();
    return {BrowseResult::Outcome::Show, std::move(record), n, false};
}

BrowseResult ended(Archive &archive, BrowseResult::Outcome outcome, bool clearPosition = false)
{
    if (!archive.close())
        return failed();
    return {outcome, std::nullopt, 0, clearPosition};
}

QString f(const Record &r, const char *field)
{
    return r.get(QString::fromLatin1(field));
}

} // namespace

BrowseResult browse(const QString &path, Move move, const QString &position)
{
    const auto n = positionNumber(position);
    if (!n)
        return failed();
    // Previous on the first card does nothing, before the archive is even opened.
    if (move == Move::Previous && *n == 1)
        return {BrowseResult::Outcome::Nothing, std::nullopt, 0, false};
    Archive archive(path, TSchedaScadenza());
    if (!archive.ok())
        return failed();
    const int count = archive.count();
    using O = BrowseResult::Outcome;
    switch (move) {
    case Move::First:
        return count == 0 ? ended(archive, O::Empty) : shown(archive, 1);
    case Move::Last:
        return count == 0 ? ended(archive, O::Empty) : shown(archive, count);
    case Move::Next:
        if (count == 0)
            return ended(archive, O::Empty, true);
        if (*n >= count)
            return ended(archive, O::Nothing);
        return shown(archive, *n + 1);
    case Move::Previous:
        if (count == 0)
            return ended(archive, O::Empty);
        return shown(archive, *n == 0 ? 1 : *n - 1);
    }
    return failed();
}

bool touchArchive(const QString &path)
{
    Archive archive(path, TSchedaScadenza());
    return archive.ok() && archive.close();
}

ReminderScan scanReminder(const QString &path, const QDate &today, const std::function<void(int, int)> &progress)
{
    ReminderScan scan;
    Archive archive(path, TSchedaScadenza());
    if (!archive.ok())
        return scan;
    const int count = archive.count();
    scan.records = count;
    for (int n = 1; n <= count; ++n) {
        const auto r = archive.read(n);
        if (!r) {
            archive.close();
            return scan;
        }
        const auto imminent = isImminent(*r, today);
        if (!imminent)
            ++scan.skipped;
        else if (*imminent)
            ++scan.imminent;
        if (progress && n % 500 == 0)
            progress(n, count);
    }
    scan.ok = archive.close();
    return scan;
}

QString reminderSound(const QString &folder)
{
    const QString own = folder + QStringLiteral("/") + kSuonoUtente;
    return QFileInfo::exists(own) ? own : folder + QStringLiteral("/") + kSuonoProgramma;
}

const DueListKind &dueListKind(DueList list)
{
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
    const QDate &day = list == DueList::Imminent ? today : calendar;
    return archivePath(folder, MidStr(DateText(day), 7, 4));
}

bool keepsRecord(DueList list, const Record &r, const QDate &today, const QDate &calendar)
{
    switch (list) {
    case DueList::Imminent:
        return isImminent(r, today).value_or(false);
    case DueList::Day:
        return f(r, "Data") == DateText(calendar);
    case DueList::Month: {
        const QString written = DateText(calendar);
        return text::asciiLower(f(r, "Mese")) == monthName(MidStr(written, 4, 2).toInt()) &&
               f(r, "Anno") == MidStr(written, 7, 4);
    }
    }
    return false;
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
        auto out = exportColumns();
        out.push_back({QStringLiteral("Codice univoco"), 150, QStringLiteral("Codice univoco"), 150});
        return out;
    }();
    return columns;
}

QStringList exportRow(const Record &r)
{
    QStringList row;
    for (const char *field : {"Data", "Ora", "Cliente", "Ragione", "Recapito", "Impianto", "Fabbricante", "Matricola",
                              "Intervento", "Indirizzo", "Confermato", "GiornoRicontatta", "Fascia", "Note"})
        row << f(r, field);
    return row;
}

QStringList dueRow(const Record &r)
{
    return exportRow(r) << sortKey(r);
}

exports::Rows dueRows(const QString &path, const std::function<bool(const Record &)> &keep)
{
    exports::Rows out;
    Archive archive(path, TSchedaScadenza());
    if (!archive.ok())
        return out;
    const int count = archive.count();
    bool readAll = true;
    for (int n = 1; n <= count; ++n) {
        const auto r = archive.read(n);
        if (!r) {
            readAll = false;
            break;
        }
        if (!keep(*r))
            continue;
        QStringList row = dueRow(*r);
        // The running number travels with its row through the sort, as one more cell.
        row.prepend(QString::number(out.rows.size() + 1));
        out.rows.push_back(row);
    }
    out.complete = archive.close() && readAll;
    if (out.complete)
        lists::StringGridSort(out.rows, 15);
    for (QStringList &row : out.rows)
        out.numbers.push_back(row.takeFirst().toInt());
    return out;
}

exports::Rows exportRows(const QString &path)
{
    return exports::readRows(path, TSchedaScadenza(), exportRow);
}

QString rigaAppuntamento(const Record &r)
{
    return lists::piece(f(r, "Cliente"), 35) + QStringLiteral("  ") + lists::piece(f(r, "Recapito"), 18) +
           QStringLiteral(" Data: ") + lists::piece(f(r, "Data"), 10) + QStringLiteral(" Ora: ") +
           lists::piece(f(r, "Ora"), 5) + QStringLiteral("  ") + f(r, "Intervento");
}

QString rigaRicontatto(const Record &r)
{
    return QStringLiteral("Orario: ") + lists::piece(f(r, "Fascia"), 22) + QStringLiteral("  ") +
           lists::piece(f(r, "Cliente"), 30) + QStringLiteral("  ") + lists::piece(f(r, "Recapito"), 18) +
           QStringLiteral("  ") + f(r, "Intervento");
}

bool keepsRecord(StatusList list, const Record &r)
{
    switch (list) {
    case StatusList::Confermati:
        return f(r, "Confermato") == kSi;
    case StatusList::NonConfermati:
        return f(r, "Confermato") == kNo;
    case StatusList::Richiama:
        return f(r, "Ricontatta") == kSi;
    }
    return false;
}

LineBuilder lineOf(StatusList list)
{
    return list == StatusList::Richiama ? rigaRicontatto : rigaAppuntamento;
}

std::optional<QStringList> statusLines(const QString &path, StatusList list)
{
    return finder::entries(
        path, TSchedaScadenza(), [list](const Record &r) { return keepsRecord(list, r); }, lineOf(list));
}

const std::vector<finder::CriterionBox> &criterionBoxes()
{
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

std::optional<QStringList> search(const QString &path, const QStringList &typed)
{
    return finder::search(path, TSchedaScadenza(), criterionBoxes(), typed, rigaAppuntamento);
}

std::optional<std::vector<finder::Picked>> pick(const QString &path, const QString &selected, LineBuilder line)
{
    return finder::pick(path, TSchedaScadenza(), selected, line);
}

Transfers finderTransfer(const QString &tag, const finder::Picked &picked)
{
    if (text::trim(tag) != kTagScadenzario)
        return {};
    return cardTransfer(picked.record, picked.position);
}

} // namespace schedule
