#pragma once
// The schedule card: the record TSchedaScadenza of the yearly archives <yyyy>.sca, the editor's controls
// bound to its fields by name, and the rules of the card that need no window (the save checks in their
// order, the composed date and time, the printed rows, imminence and the due-date sort key).
#include "common/Printing.h"
#include "common/Record.h"
#include "common/Transfers.h"
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace schedule {

// One record of 1263 bytes: 19 text fields and the two flags Confermato and Ricontatta.
const RecordTable &TSchedaScadenza();

// The yearly archive: folder + "/" + year + ".sca".
inline const QString kEstensione = QStringLiteral(".sca");
QString archivePath(const QString &folder, const QString &year);

// What the editor's controls are to the record: every field has exactly one control, named after it.
enum class ControlKind { Edit, List, Combo, Label, Check };
struct CardControl {
    QString control; // "txtGiorno", "lblAnno", "chkConfermato"
    QString field;   // "Giorno", "Anno", "Confermato"
    ControlKind kind;
    int maxLength = 0; // of the box (the field's capacity); 0 for labels and check boxes
};
const std::vector<CardControl> &cardControls(); // the 21 fields, in record order

// The Enter chain of the card, from txtGiorno to txtNote.
const QStringList &enterChain();

// The fixed lists of the four drop-downs that accept only their items.
const QStringList &giorni();                        // "01".."31"
const QStringList &mesi();                          // "Gennaio".."Dicembre"
const QStringList &ore();                           // "00".."23"
const QStringList &minuti();                        // "00".."59"
const QStringList &itemsOf(const QString &control); // the list of one of those four; empty for any other box
// Leaving a drop-down: the text stays only when, trimmed, it is exactly one of the items (letter case too).
QString afterLeave(const QString &control, const QString &shown);

// The card as the editor shows it: field name -> text of its control (flags as "Sì" / "No").
using Card = QHash<QString, QString>;
Record toRecord(const Card &card); // each value trimmed and cut to its field
// True when a typed box holds text Windows-1252 cannot store (msg::kCaratteriNonArchiviabili).
bool hasUnstorableText(const Card &card);

// The reader's fill: the record's values into the schedule window's controls, then its number.
// Flags that are neither "Sì" nor "No" leave their check box as it was.
Transfers cardTransfer(const Record &r, int position);

// The save checks and the composed date and time, in the order the editor runs them.
struct SaveProblem {
    QString message;
    QString control;    // where the focus goes
    bool plain = false; // a plain message box (the impossible date) rather than a warning
};
struct SavePrepared {
    std::optional<SaveProblem> problem; // the first check that failed
    QString ora;                        // hh:mm, composed once the required fields are there
    QString data;                       // dd/mm/yyyy, composed once the month is known
};
SavePrepared prepareSave(const Card &card);

// "01" for "gennaio" ... "12" for "dicembre" (lower-cased and trimmed first); nullopt for anything else.
std::optional<QString> monthNumber(const QString &mese);
// The lower-case month name of a month number 1..12.
QString monthName(int month);

// The printed card: title "SCHEDA SCADENZA" and its 14 rows from the texts on screen.
inline const QString kTitoloScheda = QStringLiteral("SCHEDA SCADENZA");
std::vector<CardRow> cardRows(const Card &card);

// Imminence on day today: the due date minus the warning days <= today <= the due date, in whole days.
// nullopt when Data is not a date or Avviso not a whole number of days.
std::optional<bool> isImminent(const Record &r, const QDate &today);

// The due-date lists' sort key MMDDHHMM: the month of Data, then Giorno, OreApp and MinutiApp.
QString sortKey(const Record &r);

} // namespace schedule
