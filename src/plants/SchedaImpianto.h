#pragma once
// The plant cards of the four kinds: their records (three common blocks plus the fields of the kind), the
// table of what each kind changes, the editor's controls bound to the fields by name, and the rules of a
// card that need no window (save checks, key rules, the printed rows and the value rules they share with
// the exports).
#include "common/Export.h"
#include "common/Printing.h"
#include "common/Record.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace plants {

// The common blocks: identification (345 bytes, unit field named per kind), person responsible (340 bytes)
// and attached files (1506 bytes, always last).
std::vector<FieldDef> identificazioneImpianto(const QString &unitField);
std::vector<FieldDef> responsabileImpianto();
std::vector<FieldDef> fileAllegati();

const RecordTable &TSchedaGruppoTermico(); // kind 1, 2323 bytes
const RecordTable &TSchedaGruppoFrigo();   // kind 2, 2301 bytes
const RecordTable &TSchedaScambiatore();   // kind 3, 2312 bytes
const RecordTable &TSchedaCogeneratore();  // kind 4, 2316 bytes

// A value built from a card for a printed row or an exported column. The card maps field names to the
// texts on screen (flags "Sì"/"No") or in a record.
enum class ValueRule {
    Text,   // the trimmed field
    Joined, // the trimmed fields with fixed separators; an empty field leaves its separators
    Suffix, // the trimmed field followed by a fixed text, also when the field is empty
    YesNo,  // one text when the flag is "Sì" and another otherwise, then the joined fields
    Choice  // the last option, in the listed order, whose flag is "Sì"; blank when none is
};
struct Option {
    QString flag;
    QString text;  // fixed text
    QString other; // a field whose trimmed text follows the fixed text ("Altro" boxes)
};
struct Value {
    ValueRule rule = ValueRule::Text;
    QStringList fields;          // Text, Suffix: one field; Joined: the fields; YesNo: the flag, then the joined fields
    QStringList separators;      // Joined: between the fields; YesNo: before each joined field
    QString suffix;              // Suffix
    QString yes, no;             // YesNo
    std::vector<Option> options; // Choice
};
using Card = QHash<QString, QString>;
QString valueOf(const Value &value, const Card &card);

struct PrintRow {
    QString label;
    Value value;
};

struct ExportColumn {
    exports::Column column;
    Value value;
};

// One control of a kind's own content: its object name and the caption shown beside or above it.
struct OwnControl {
    QString control;
    QString caption;
};

// One row of the kind's content on screen: controls side by side (an entry that is no control is a caption),
// or, in place of them, columns side by side, each a stack of such lines from top to bottom.
struct OwnRow {
    QStringList controls;
    bool captionsAbove = false; // each edit box's caption stands above the box instead of before it
    QList<QList<QStringList>> columns;
};

struct PlantKind {
    int number = 0;
    QString recordName; // "TSchedaGruppoTermico"
    const RecordTable *record = nullptr;
    QString archiveFile;                                    // "Gruppi_Termici.pro"
    QString editorClass;                                    // "TfrmTipo1"
    QString editorName;                                     // "frmTipo1"
    QString callerTag;                                      // "tipo1"
    QString reportTag;                                      // "AllegatoII"
    QString reportEditor;                                   // "frmAllegatoII"
    QString caption;                                        // window caption
    QString sectionTitle;                                   // lblTitoloA1
    QString picture;                                        // the section's picture, "imgAllegatoII"
    QString unitField;                                      // "Gruppo", "Scambiatore", "Cogeneratore"
    QString unitCaption;                                    // "GRUPPO TERMICO GT:"
    std::vector<OwnControl> ownControls;                    // the kind's controls in tab order
    QList<OwnRow> ownRows;                                  // how they stand on screen, from the maker's row down
    QStringList boldCaptions;                               // controls whose caption (a check box's own text) is bold
    QStringList ownChain;                                   // the kind's edit boxes in the Return chain
    std::vector<std::pair<QString, QString>> reportRenames; // field -> report control other than its own name
    std::vector<PrintRow> printRows;

    QString finderClass;   // "TfrmTrovaTipo1"
    QString finderCaption; // " Trova Gruppi Termici in archivio"
    QString finderTitle;   // printed title of the finder's list
    QString exportClass;   // "TfrmExpTipo1"
    QString exportCaption;
    QString exportFile;
    QString exportSheet;
    std::vector<ExportColumn> exportColumns;
};

const PlantKind &plantKind(int number);                       // 1..4; throws std::out_of_range otherwise
const PlantKind *plantKindByEditor(const QString &className); // "TfrmTipo1"; nullptr when unknown
QString archivePath(const QString &folder, const PlantKind &kind);

// The editor's controls bound to the record: every field has one control named after it ("txt", "chk",
// or "lbl" for the attachments); the two province boxes are combo edits.
enum class ControlKind { Edit, Combo, Check, Hidden };
struct CardControl {
    QString control;
    QString field;
    ControlKind kind;
};
std::vector<CardControl> cardControls(const PlantKind &kind); // in record order
QString controlOf(const PlantKind &kind, const QString &field);

// The captions of the common boxes and of the kind's own controls ("" for none).
QString captionOf(const PlantKind &kind, const QString &control);

// The Return chain: the head boxes, the kind's own boxes, the person responsible; wraps to the first.
QStringList returnChain(const PlantKind &kind);
// Tab order: the chain's head, the kind's own controls with their check boxes, the person and the titles.
QStringList tabOrder(const PlantKind &kind);

// Rules of the edit boxes, on key release and on leaving.
enum class KeyRule { None, TrimUpper, Digits };
KeyRule keyRule(const QString &control);
QString afterKeyRelease(KeyRule rule, const QString &shown);

// Records and cards.
Record toRecord(const PlantKind &kind, const Card &card); // every value trimmed and cut to its field
Card cardOf(const Record &record);                        // field -> trimmed text, flags as stored

// The save checks, in their order: the maker, then the surname of the person responsible.
struct MissingField {
    QString message;
    QString control;
};
std::optional<MissingField> firstMissing(const Card &card);
// True when a typed box, or a path or description of the attachments, holds text Windows-1252 cannot store.
bool hasUnstorableText(const PlantKind &kind, const Card &card);

inline const QString kTitoloScheda = QStringLiteral("SCHEDA TECNICA IMPIANTO");
std::vector<CardRow> cardRows(const PlantKind &kind, const Card &card);

// The export: the columns the grid and the file show, the cell of each column read from a record, and the
// grid's values of one record in column order.
std::vector<exports::Column> exportHeaders(const PlantKind &kind);
const exports::Cells &exportCells(const PlantKind &kind);
QStringList exportRow(const PlantKind &kind, const Record &record);

} // namespace plants
