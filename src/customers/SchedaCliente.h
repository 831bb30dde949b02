#pragma once
// The customer card: the record TSchedaCliente of Clienti.pro, the editor's controls bound to its
// fields by name, and the rules of the card that need no window (required fields, key rules, the
// printed rows, the check dialog a button opens).
#include "common/Printing.h"
#include "common/Record.h"
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace customers {

// One record of 2935 bytes: anagraphic data, TDatiImpianto (bytes 669-884), notes and list flags,
// TFileAllegati (bytes 1429-2934).
const RecordTable &TSchedaCliente();

inline const QString kFileClienti = QStringLiteral("Clienti.pro");
QString archivePath(const QString &folder); // folder + "/Clienti.pro"

// The record that a deletion writes in place: "SCHEDA VUOTA", a note that the card is free,
// the six flags "No", everything else empty.
Record blankRecord();
inline const QString kSchedaVuota = QStringLiteral("SCHEDA VUOTA");
inline const QString kNotaSchedaVuota = QStringLiteral("Scheda disponibile per registrare nuovi dati.");

// What the editor's controls are to the record: every field has exactly one control, named after it.
enum class ControlKind { Edit, Combo, Check, Hidden };
struct CardControl {
    QString control; // object name on the editor ("txtCognome", "chkTerzo", "lblFile01")
    QString field;   // field of TSchedaCliente ("Cognome", "Terzo", "File01")
    ControlKind kind;
};
const std::vector<CardControl> &cardControls(); // the 39 fields, in record order

// Rules of the edit boxes, applied on every key release (and, for the province, on leaving).
enum class KeyRule { None, Province, Trim, TrimUpper, Digits };
QString afterKeyRelease(KeyRule rule, const QString &shown);
QString afterLeave(KeyRule rule, const QString &shown);

struct EditBox {
    QString control;
    QString caption;
    KeyRule rule = KeyRule::None;
    bool combo = false;
    int maxLength = 0; // the capacity of the field the box shows
};
const std::vector<EditBox> &editBoxes(); // the 27 boxes in the order of the Enter chain

struct CheckBoxDef {
    QString control;
    QString caption;
};
const std::vector<CheckBoxDef> &checkBoxes(); // the four responsibility titles, then the two list flags

// The card as the editor shows it: field name -> text of its control (flags as "Sì" / "No").
using Card = QHash<QString, QString>;
Record toRecord(const Card &card); // each value trimmed and cut to its field

// The save checks, in their order: the surname first, the first name only after it.
struct MissingField {
    QString message;
    QString control; // where the focus goes
};
std::optional<MissingField> firstMissing(const Card &card);

// True when a typed box, or a path or description of the attachments, holds text Windows-1252 cannot store
// (msg::kCaratteriNonArchiviabili).
bool hasUnstorableText(const Card &card);

// The printed card: title "SCHEDA CLIENTE" and its 19 rows, from the texts on screen.
inline const QString kTitoloScheda = QStringLiteral("SCHEDA CLIENTE");
std::vector<CardRow> cardRows(const Card &card);

// The last ticked responsibility title, in the order owner, occupant, administrator, third party.
enum class TitleWording { Card, Export }; // the card says "Amministratore di Condominio"
QString responsibilityTitle(bool owner, bool occupant, bool administrator, bool thirdParty, TitleWording wording);

// The mail button's opener target: the address in double quotes after "mailto:".
QString mailTarget(const QString &address);

} // namespace customers
