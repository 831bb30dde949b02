#pragma once
// The article card: the record TSchedaArticolo of Magazzino.pro, the editor's controls bound to its
// fields by name, the price, VAT and value calculations, the rules of the numeric boxes and the save's
// preparation. No widgets here.
#include "common/Printing.h"
#include "common/Record.h"
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace warehouse {

// 28 text fields, 4950 bytes; every offset is checked against the table when it is first built.
const RecordTable &TSchedaArticolo();

inline const QString kFileMagazzino = QStringLiteral("Magazzino.pro");
QString archivePath(const QString &folder); // folder + "/Magazzino.pro"

inline const QString kSchedaVuota = QStringLiteral("SCHEDA VUOTA");
inline const QString kNotaSchedaVuota = QStringLiteral("Scheda disponibile per registrare nuovi dati.");
// What a deletion writes in place: "SCHEDA VUOTA", zero amounts and counts, the free-card note.
Record blankRecord();

// Every field has exactly one control named after it: an edit "txt" + field, or a hidden label "lbl" + field.
struct CardControl {
    QString control;
    QString field;
    bool hidden = false;
};
const std::vector<CardControl> &cardControls(); // the 28 fields in record order

// What the numeric boxes take and how they are normalised when left.
enum class BoxRule { Text, Whole, Amount };
struct EditBox {
    QString control;
    QString caption;
    int maxLength = 0;
    BoxRule rule = BoxRule::Text;
};
const std::vector<EditBox> &editBoxes(); // the 20 edits in the order of the Return chain
QString afterLeave(BoxRule rule, const QString &shown);

// The card as the editor shows it: field name -> text of its control.
using Card = QHash<QString, QString>;
Card emptyCard();                  // what New shows: blank texts, amounts "0,00", counts "0"
Record toRecord(const Card &card); // each value trimmed and cut to its field
Card fromRecord(const Record &r);  // each field trimmed
// True when an edit box, or a path or description of the attachments, holds text Windows-1252 cannot store.
bool hasUnstorableText(const Card &card);

// Price with VAT ("Calcola"), price without VAT ("Scorpora") and stock value ("Calcola valore"):
// each returns the card with the fields it rewrites; ok is false when a text is not a number, and then
// the card holds the resets the button shows.
struct Calculation {
    bool ok = false;
    Card card;
};
Calculation calcolaPrezzo(const Card &card);
Calculation scorporaPrezzo(const Card &card);
Calculation calcolaValore(const Card &card);

inline const QString kCalcolaNonValido =
    QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA prima di "
                   "premere il pulsante Calcola.");
inline const QString kScorporaNonValido =
    QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e l'aliquota "
                   "IVA prima di premere il pulsante Scorpora.");
inline const QString kValoreNonValido =
    QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e la giacenza prima di "
                   "salvare la scheda.");
inline const QString kCodiceMancante =
    QStringLiteral("Attenzione: per salvare la scheda \u00E8 necessario indicare il codice articolo.");

// The save's steps before the archive: the code, the defaults, the whole stock and threshold, the price with
// VAT, the value, and every number fitting its field. A value that cannot be computed or stored stops the save
// with message; the card then holds the steps done so far, and nothing is reset.
struct SavePreparation {
    bool ok = false;
    Card card;
    QString message;
    QString focus; // the control to focus when stopped
};
SavePreparation prepareSave(const Card &card);

// A money or count field whose text is longer than its field and would lose a cent or more if cut
// (numbers::fitField): the refusal naming the field by its caption, and its box. The first in the order of the card.
struct FailedField {
    QString message;
    QString control;
};
std::optional<FailedField> firstNumberTooLong(const Card &card);
// The first sentence of that refusal, for any caller that stores the field.
QString tooLongMessage(const QString &field, const QString &value);

// The stock dialog's total: stock + quantity or stock - quantity by the mode text; other labels leave it.
inline const QString kQuantitaAggiungere = QStringLiteral("Quantit\u00E0 da aggiungere:");
inline const QString kQuantitaSottrarre = QStringLiteral("Quantit\u00E0 da sottrarre:");
struct StockTotal {
    bool ok = false;
    QString giacenza, aggiunta, totale; // the three boxes afterwards ("0" each on a failure)
};
StockTotal stockTotal(const QString &mode, const QString &giacenza, const QString &aggiunta, const QString &totale);
// The digits a stock box of the dialog takes: those of the stock field.
inline constexpr int kCifreGiacenza = 15;

// The printed card: "SCHEDA ARTICOLO" and its 19 rows from the texts on screen.
inline const QString kTitoloScheda = QStringLiteral("SCHEDA ARTICOLO");
std::vector<CardRow> cardRows(const Card &card);

// The web search for brand and model: an address whose query holds the words percent-encoded.
QString webSearchTarget(const QString &brand, const QString &model);

} // namespace warehouse
