#pragma once
// Operations on the article archive Magazzino.pro: browsing, blanking, the list lines, the finder's
// search and the low-stock list, the pick, the inventory, the export rows and the article import into a
// document line with its stock unload. Every call opens and closes the file.
#include "common/Browse.h"
#include "common/Export.h"
#include "common/Finder.h"
#include "common/Record.h"
#include "common/Transfers.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace warehouse {

// Browsing from the shown position (the text of lblPosizione; blank for a card not yet stored).
using Move = browsing::Move;
using BrowseResult = browsing::BrowseResult;
BrowseResult browse(const QString &folder, Move move, const QString &position);

SaveResult blankAt(const QString &folder, const QString &position); // browsing::blankAt
bool touchArchive(const QString &folder);                           // opens (creating) and closes

// List lines (FormatRigaElenco).
QString rigaArticolo(const Record &r);    // finder and import: code 30, brand and model 40, price with VAT 15, stock
QString rigaSottoscorta(const Record &r); // low-stock list: as above with the cost in place of the price
QString rigaInventario(const Record &r);  // inventory: code 20, brand and model 35, cost 12, stock 10, value
using LineBuilder = QString (*)(const Record &);

// The ten criteria of the finder and the import, in the order of the Return chain.
const std::vector<finder::CriterionBox> &criterionBoxes();
// The lines of every article that meets every criterion not blank, sorted; nullopt when the archive cannot
// be read or the progress asked to stop.
std::optional<QStringList> search(const QString &folder, const QStringList &typed, const scan::Progress &progress = {});

// Low stock: the stock is at or under its threshold.
bool isLowStock(const Record &r);
std::optional<QStringList> lowStockLines(const QString &folder, const scan::Progress &progress = {});

std::optional<std::vector<finder::Picked>> pick(const QString &folder, const QString &selected, LineBuilder line);

// The card written into the article editor frmMagazzino: 28 controls and lblPosizione.
Transfers editorTransfer(const Record &r, int position);
// The finder's transfer: only the tag "magazzino" loads the card.
inline const QString kTagMagazzino = QStringLiteral("magazzino");
Transfers finderTransfer(const QString &tag, const Record &r, int position);

// Inventory of all articles (blank filter) or of the types that contain the filter, read a block at a
// time: only the listed lines stay in memory, the total is summed as the records go by. A progress that asks
// to stop ends it with what was listed and summed so far. An archive that is there but cannot be read, and a
// listed article whose value is not a number, stop it with no lines, no total and no count: a part of the
// stock is no inventory. A missing archive that cannot be created is the empty archive it would have been.
inline const QString kTuttiGliArticoli = QStringLiteral("Tutti gli articoli in magazzino.");
struct BadValue {
    int position = 0; // 1-based, in the archive
    QString code;     // Codice
    QString text;     // Valore, as stored
};
struct Inventory {
    QStringList lines; // sorted
    double total = 0;  // sum of the stored values
    QString title;     // titTipologia
    QString totalText; // "€ " + amount
    QString countText; // "Il presente inventario contiene N articoli."
    bool complete = false;
    std::optional<BadValue> bad; // the value that stopped it
    QString unreadable;          // the archive that could not be read, or ""
};
Inventory inventory(const QString &folder, const QString &filter, const scan::Progress &progress = {});
QString inventoryCount(int n);
// What the screen tells of an inventory that could not be made: the archive that could not be read, or the
// article, its record and the value that is not a number; "" when it was made.
QString inventoryFailure(const Inventory &inv);

// The export.
inline const QString kFileExport = QStringLiteral("Magazzino.xls");
inline const QString kFoglioExport = QStringLiteral("Magazzino prodotti");
std::vector<exports::Column> exportColumns();
// The 19 cells of a row: one field each, written as stored (trimmed).
const exports::Cells &exportCells();
exports::Source exportSource(const QString &folder);

// The import into a document line. The caller tag names the editor and the line: "fat_art_01" ..
// "fat_art_30", "ric_art_NN", "pre_art_NN". The line's code, description and price without VAT receive
// the article's; an unknown tag writes nothing.
struct DocumentLine {
    QString form; // "frmFatture"
    int line = 0; // 1..30
};
std::optional<DocumentLine> documentLine(const QString &tag);
QString lineControl(const QString &prefix, int line); // ("txtCodice", 7) -> "txtCodice07"
Transfers articleTransfer(const QString &tag, const Record &r);

// The stock unload of the article at position, as the user chose it from the list line selected.
inline const QString kQuantitaEccessiva = QStringLiteral(
    "Attenzione: la quantit\u00E0 da scaricare non pu\u00F2 essere superiore alla giacenza in magazzino.\n\r\n\r"
    "Indicare una quantit\u00E0 inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare "
    "la giacenza.");
inline const QString kQuantitaNonValida = QStringLiteral(
    "Attenzione: indicare la quantit\u00E0 da scaricare con un numero.\n\r\n\rOppure utilizzare il pulsante per "
    "importare l'articolo senza aggiornare la giacenza.");
inline const QString kSelezionareArticolo =
    QStringLiteral("Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.");
struct Unload {
    enum class Outcome { Done, TooMuch, BadQuantity, TooLong, Failed };
    Outcome outcome = Outcome::Failed;
    Record record;   // as written (Done) or as read
    QString stock;   // new stock text
    QString value;   // new value text
    QString message; // TooLong: the field whose text does not fit; Failed: why; Done: a write left pending
};
// The record is read again at position and must still be the one listed as selected; nothing is written
// unless the whole unload can be done, and then one checked write of that record.
Unload unloadStock(const QString &folder, int position, const QString &selected, const QString &quantity);

// The article shown under the list after a click: the last record whose line equals the entry.
std::optional<finder::Picked> chosenArticle(const QString &folder, const QString &selected);

} // namespace warehouse
