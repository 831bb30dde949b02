#pragma once
// Operations on a yearly schedule archive: browsing, the reminder's scan, the due-date lists, the status
// lists, the finder, the pick and the export. Every call opens and closes the file (created when missing).
#include "common/Browse.h"
#include "common/Export.h"
#include "common/Finder.h"
#include "common/Record.h"
#include "common/Transfers.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace schedule {

inline const QString kSchedaSalvataNuova = QStringLiteral("La scheda corrente \u00E8 stata salvata in archivio.");

// Browsing from the shown position (the text of lblPosizione; blank for a card not yet stored).
using Move = browsing::Move;
using BrowseResult = browsing::BrowseResult;
BrowseResult browse(const QString &path, Move move, const QString &position);

// Opens the archive (creating it when missing) and closes it again; false when that fails.
bool touchArchive(const QString &path);

// The reminder's scan of one archive on day today, read a block at a time. A record whose date or warning
// days do not convert is skipped and the scan goes on. progress(read, count) is called every 500 records so
// a window can keep painting; ok is false when the archive cannot be opened or read (the scan then ends).
struct ReminderScan {
    bool ok = false;
    int records = 0;
    int imminent = 0;
    int skipped = 0;
};
ReminderScan scanReminder(const QString &path, const QDate &today,
                          const std::function<void(int read, int count)> &progress = {});

// The reminder sound in the program folder: "Avviso.mp3" when the user put one there, else the sound
// shipped with the program.
inline const QString kSuonoUtente = QStringLiteral("Avviso.mp3");
inline const QString kSuonoProgramma = QStringLiteral("Avviso.wav");
QString reminderSound(const QString &folder);

// The three due-date lists: which archive each reads and which records it keeps.
enum class DueList { Imminent, Day, Month };
struct DueListKind {
    DueList list;
    QString objectName; // "frmExpImminenti"
    QString caption;
    QString fileName; // the export file in the program folder
    QString sheetName;
};
const DueListKind &dueListKind(DueList list);
// The archive a list reads: the current year for the imminent list, the calendar's year for the others.
QString dueListPath(const QString &folder, DueList list, const QDate &today, const QDate &calendar);
// Whether a record is kept: imminent today, due on the calendar day, or in the calendar's month and year.
bool keepsRecord(DueList list, const Record &r, const QDate &today, const QDate &calendar);
// The rows a list shows: the kept records in chronological order (the sort key, stable), each numbered by
// its place among the kept records in archive order.
exports::Selector dueSelector(DueList list, const QDate &today, const QDate &calendar);

// The grid's columns 1..15 of the due-date lists, and 1..14 of the archive export (no key column).
const std::vector<exports::Column> &dueColumns();
const std::vector<exports::Column> &exportColumns();
// Their cells: the 14 fields, and for the lists the sort key last.
const exports::Cells &dueCells();
const exports::Cells &exportCells();
exports::Source dueSource(const QString &path, DueList list, const QDate &today, const QDate &calendar);
exports::Source exportSource(const QString &path);
inline const QString kFileExport = QStringLiteral("Scadenzario_Manutenzioni.xls");
inline const QString kFoglioExport = QStringLiteral("Scadenzario manutenzioni");

// The list lines: the appointment line (confirmed, unconfirmed, finder) and the call-back line.
QString rigaAppuntamento(const Record &r);
QString rigaRicontatto(const Record &r);
using LineBuilder = QString (*)(const Record &);

// The status lists: the confirmed, the unconfirmed and the customers to call back.
enum class StatusList { Confermati, NonConfermati, Richiama };
bool keepsRecord(StatusList list, const Record &r);
LineBuilder lineOf(StatusList list);
std::optional<QStringList> statusLines(const QString &path, StatusList list, const scan::Progress &progress = {});

// The finder's ten criterion boxes and the field each one searches, in the order of the Enter chain.
const std::vector<finder::CriterionBox> &criterionBoxes();
std::optional<QStringList> search(const QString &path, const QStringList &typed, const scan::Progress &progress = {});

// The pick: every record whose rebuilt line equals the selected entry, in file order; nullopt on a failure.
std::optional<std::vector<finder::Picked>> pick(const QString &path, const QString &selected, LineBuilder line);
// What a pick writes into the editor: the finder only for its own caller tag "Scadenzario".
inline const QString kTagScadenzario = QStringLiteral("Scadenzario");
Transfers finderTransfer(const QString &tag, const finder::Picked &picked);

} // namespace schedule
