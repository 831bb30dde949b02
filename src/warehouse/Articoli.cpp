/*
 * Serves the warehouse article archive to the forms: browsing and blank cards, searches and
 * low-stock lists, the inventory with its total value, export columns, and copying a chosen card
 * into the article editor or into a numbered line of frmFatture, frmRicevute or frmPreventivi.
 * Field descriptors are looked up once through fields() and shared by the line builders, which
 * turn one record into one list line. unloadStock subtracts a quantity from one card's stock and
 * recomputes its value. It writes only after checking that the card at that position still gives
 * the line the user picked.
 */
#include "warehouse/Articoli.h"
#include "common/Archive.h"
#include "common/Lists.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "warehouse/SchedaArticolo.h"

namespace warehouse {

namespace {

// A field that is empty or all blanks becomes d, so a blank number parses as the default instead
// of failing. A non-blank s comes back untrimmed.
QString orDefault(const QString &s, const QString &d)
{
    return text::trim(s).isEmpty() ? d : s;
}

} // namespace

// These three functions only pair the folder's archive path with the article table and hand the
// work to the shared browsing code.
BrowseResult browse(const QString &folder, Move move, const QString &position)
{
    return browsing::browse(archivePath(folder), TSchedaArticolo(), move, position);
}

SaveResult blankAt(const QString &folder, const QString &position)
{
    return browsing::blankAt(archivePath(folder), blankRecord(), position);
}

bool touchArchive(const QString &folder)
{
    return browsing::touchArchive(archivePath(folder), TSchedaArticolo());
}

namespace {

// The fields the lists, the inventory and the export read, looked up once: they run over every record.
struct Fields {
    // Each member is a reference into the table's field list, so a Fields can only be bound at
    // construction, inside fields().
    const FieldInfo &codice, &tipologia, &marca, &modello, &descrizione, &accessori, &fornitore, &recapiti, &data,
        &documento, &ordine, &giacenza, &sottoscorta, &costo, &valore, &prezzo, &percIva, &prezzoConIva, &collocazione,
        &note;
};
const Fields &fields()
{
    static const RecordTable &t = TSchedaArticolo();
    static const auto at = [](const char *name) -> const FieldInfo & { return t.field(QString::fromLatin1(name)); };
    // Because these are function statics, the twenty name lookups run on the first call only, and
    // every later call returns the same Fields.
    static const Fields all = {at("Codice"),      at("Tipologia"),      at("Marca"),        at("Modello"),
                               at("Descrizione"), at("Accessori"),      at("Fornitore"),    at("Recapiti"),
                               at("Data"),        at("Documento"),      at("Ordine"),       at("Giacenza"),
                               at("Sottoscorta"), at("Costo"),          at("Valore"),       at("Prezzo"),
                               at("PercIva"),     at("Prezzo_con_Iva"), at("Collocazione"), at("Note")};
    return all;
}

// The start of the finder's and the low-stock list's lines: code 30 and brand and model 40.
finder::LineWriter &codeAndModel(finder::LineWriter &w, const Fields &f)
{
    // The code goes in a piece of width 30, then two blanks, then brand and model joined in a
    // piece of width 40. Callers append their own tail after that.
    return w.piece(f.codice, 30).text(QLatin1StringView("  ")).piece(f.marca, f.modello, 40);
}

// Whether a text field holds anything once trimmed, read on its stored bytes.
bool hasText(const Record &r, const FieldInfo &field)
{
    // This reads the stored bytes instead of calling r.get: the first byte is the length, and the
    // loop starts at the byte after it.
    const unsigned char *p = reinterpret_cast<const unsigned char *>(r.bytes().constData()) + field.offset;
    // The length byte is capped at the field's capacity, so a damaged length never reads past the
    // field.
    const int length = std::min<int>(p[0], field.def.capacity);
    for (int i = 1; i <= length; ++i) {
        // Any byte above 32, the space, counts as text. A field holding only blanks or control
        // bytes counts as empty.
        if (p[i] > 32)
            return true;
    }
    return false;
}

} // namespace

QString rigaArticolo(const Record &r)
{
    const Fields &f = fields();
    finder::LineWriter w(r);
    // This same line is what unloadStock compares with the user's selection, so changing its
    // layout also changes what that check accepts.
    codeAndModel(w, f)
        .text(QLatin1StringView("  Prezzo: "))
        .piece(f.prezzoConIva, 15)
        .text(QLatin1StringView("  Giacenza: "))
        .field(f.giacenza);
    return w.take();
}

QString rigaSottoscorta(const Record &r)
{
    const Fields &f = fields();
    finder::LineWriter w(r);
    // The low-stock line has the same start as the finder line, with cost in place of the price
    // with VAT.
    codeAndModel(w, f)
        .text(QLatin1StringView("  Costo: "))
        .piece(f.costo, 15)
        .text(QLatin1StringView("  Giacenza: "))
        .field(f.giacenza);
    return w.take();
}

QString rigaInventario(const Record &r)
{
    const Fields &f = fields();
    finder::LineWriter w(r);
    // The inventory uses narrower pieces: code in 20, brand and model in 35, cost in 12 and stock
    // in 10, then the full value field.
    w.piece(f.codice, 20)
        .text(QLatin1StringView("  "))
        .piece(f.marca, f.modello, 35)
        .text(QLatin1StringView("  Costo: "))
        .piece(f.costo, 12)
        .text(QLatin1StringView("  Giac. "))
        .piece(f.giacenza, 10)
        .text(QLatin1StringView("  Valore: "))
        .field(f.valore);
    return w.take();
}

const std::vector<finder::CriterionBox> &criterionBoxes()
{
    // Each entry holds a control name, its caption and the name of the article field that the
    // box's text is matched against.
    static const std::vector<finder::CriterionBox> boxes = {
        {"txtCodice", "Codice articolo:", "Codice"},
        {"txtTipologia", "Tipologia:", "Tipologia"},
        {"txtMarca", "Marca:", "Marca"},
        {"txtModello", "Modello:", "Modello"},
        {"txtDescrizione", "Descrizione:", "Descrizione"},
        {"txtAccessori", "Accessori:", "Accessori"},
        {"txtFornitore", "Fornitore:", "Fornitore"},
        {"txtDocumento", "Estremi documento di acquisto:", "Documento"},
        {"txtCollocazione", "Collocazione in magazzino:", "Collocazione"},
        {"txtNote", "Note:", "Note"},
    };
    return boxes;
}

std::optional<QStringList> search(const QString &folder, const QStringList &typed, const scan::Progress &progress)
{
    // Hits are formatted by rigaArticolo, the same line that pick and unloadStock later match
    // against.
    return finder::search(archivePath(folder), TSchedaArticolo(), criterionBoxes(), typed, rigaArticolo, progress);
}

bool isLowStock(const Record &r)
{
    const Fields &f = fields();
    // A blank stock or threshold counts as 0, so a card with both blank is listed (0 <= 0). For
    // example, stock 3 with threshold 5 is listed, and stock 6 with threshold 5 is not.
    const auto stock = numbers::parse(orDefault(r.get(f.giacenza), QStringLiteral("0")));
    const auto threshold = numbers::parse(orDefault(r.get(f.sottoscorta), QStringLiteral("0")));
    // A stock or threshold that does not parse keeps the card off the list.
    return stock && threshold && *stock <= *threshold;
}

std::optional<QStringList> lowStockLines(const QString &folder, const scan::Progress &progress)
{
    return finder::entries(archivePath(folder), TSchedaArticolo(), isLowStock, rigaSottoscorta, progress);
}

std::optional<std::vector<finder::Picked>> pick(const QString &folder, const QString &selected, LineBuilder line)
{
    return finder::pick(archivePath(folder), TSchedaArticolo(), selected, line);
}

Transfers editorTransfer(const Record &r, int position)
{
    Transfers out;
    const QString form = QStringLiteral("frmMagazzino");
    // Every card control gets the field it shows, and all of them go to frmMagazzino.
    for (const CardControl &c : cardControls())
        out.push_back({form, c.control, r.get(c.field)});
    // The record's position is sent last, as text into lblPosizione.
    out.push_back({form, QStringLiteral("lblPosizione"), QString::number(position)});
    return out;
}

Transfers finderTransfer(const QString &tag, const Record &r, int position)
{
    // Only a trimmed tag equal to kTagMagazzino fills the editor. Any other tag gives no
    // transfers.
    if (text::trim(tag) != kTagMagazzino)
        return {};
    return editorTransfer(r, position);
}

QString inventoryCount(int n)
{
    return QStringLiteral("Il presente inventario contiene ") + QString::number(n) + QStringLiteral(" articoli.");
}

Inventory inventory(const QString &folder, const QString &filter, const scan::Progress &progress)
{
    const Fields &f = fields();
    Inventory out;
    out.title = kTuttiGliArticoli;
    // With a blank filter, typed is never set, so the title stays kTuttiGliArticoli.
    const bool all = text::trim(filter).isEmpty();
    // The filter as typed, blanks included, looked for in the trimmed type; a blank filter keeps every record.
    const finder::Criteria typeContains(TSchedaArticolo(), {{QString(), QString(), f.tipologia.def.name}}, {filter});
    bool typed = false; // some record has a type: the title then names the filter, matching or not
    const QString path = archivePath(folder);
    const auto outcome = scan::forEachRecord(
        path, TSchedaArticolo(),
        [&](int position, const Record &r) {
            // After the first bad value, the remaining records are skipped inside the callback.
            if (out.bad)
                return;
            // The check stops once one typed card is found. It is done before matching, so
            // non-matching cards count too.
            if (!all && !typed)
                typed = hasText(r, f.tipologia);
            if (!typeContains.met(r))
                return;
            // The stored value, as the card was last saved; a blank one is a card without value, as the
            // editor's "Calcola valore" reads it.
            const QString stored = r.get(f.valore);
            // A blank value counts as 0. Text that does not parse stops the count and records the
            // card's position, code and stored text.
            const auto value = numbers::parse(orDefault(stored, QStringLiteral("0")));
            if (!value) {
                out.bad = BadValue{position, r.get(f.codice), stored};
                return;
            }
            // The total sums the stored value fields; it does not compute cost times stock.
            out.total += *value;
            out.lines << rigaInventario(r);
        },
        progress);
    // The scan failed while the file exists, so the archive could not be read. The lines and total
    // gathered before the failure are discarded.
    if (outcome == scan::Outcome::Failed && archiveThere(path)) {
        // Nothing is known of the archive's types: the title names what was asked for.
        out.unreadable = path;
        out.title = all ? kTuttiGliArticoli : text::trim(filter);
        out.lines.clear();
        out.total = 0;
        return out;
    }
    // A missing archive that could not be created lists as the empty one it would have been.
    out.complete = !out.bad && outcome != scan::Outcome::Stopped;
    // For example, the filter "cavo" that matches no card, while other cards have a type, gives
    // the title "cavo" and no lines.
    if (typed)
        out.title = text::trim(filter);
    // On a bad value the lines are emptied and no total or count text is set; inventoryFailure
    // gives the explanation.
    if (out.bad) {
        out.lines.clear();
        return out;
    }
    lists::sortEntries(out.lines);
    out.totalText = QStringLiteral("\u20AC ") + FixDecimals(numbers::text(Rounder(out.total, 4)));
    // The count is the number of lines kept, which is one per matching card.
    out.countText = inventoryCount(int(out.lines.size()));
    return out;
}

QString inventoryFailure(const Inventory &inv)
{
    // An unreadable archive is reported before a bad value. With neither one, the message is
    // empty.
    if (!inv.unreadable.isEmpty())
        return msg::archiveUnreadable(inv.unreadable);
    if (!inv.bad)
        return {};
    const BadValue &bad = *inv.bad;
    const QString code = text::shown(text::trim(bad.code));
    // A code that is blank after trimming names "the article without code" instead.
    const QString article =
        code.isEmpty() ? QStringLiteral("nell'articolo senza codice") : QStringLiteral("nell'articolo ") + code;
    const QString value = text::trim(bad.text);
    return QStringLiteral("Attenzione: non \u00E8 possibile calcolare il valore totale dell'inventario, perch\u00E9 "
                          "%1 (scheda %2 dell'archivio) il valore \"%3\" non \u00E8 un importo.\n\r\n\rCorreggere "
                          "la scheda dell'articolo e ripetere l'inventario.")
        .arg(article, QString::number(bad.position), text::shown(value));
}

std::vector<exports::Column> exportColumns()
{
    // There are nineteen columns, in the same order as the fields in exportCells, so column i
    // exports cell i. Sottoscorta is in neither list.
    static const struct {
        const char *grid;
        const char *file;
        int width;
    } kColumns[] = {
        {"Codice articolo", "Codice articolo", 250},
        {"Tipologia", "Tipologia", 250},
        {"Marca", "Marca", 250},
        {"Modello", "Modello", 250},
        {"Descrizione", "Descrizione", 400},
        {"Accessori", "Accessori", 400},
        {"Fornitore", "Fornitore", 250},
        {"Recapiti", "Recapiti", 250},
        {"Data acquisto", "Data acquisto", 200},
        {"Estremi documento di acquisto", "Estremi documento acquisto", 350},
        {"Modalit\u00E0 ordine merce", "Modalit\u00E0 ordine merce", 350},
        {"Giacenza", "Giacenza", 200},
        {"Costo", "Costo", 200},
        {"Valore", "Valore", 200},
        {"Prezzo senza IVA", "Prezzo senza IVA", 200},
        {"Perc. IVA", "Perc. IVA", 150},
        {"Prezzo con IVA", "Prezzo con IVA", 200},
        {"Collocazione in magazzino", "Collocazione in magazzino", 350},
        {"Note", "Note", 400},
    };
    std::vector<exports::Column> out;
    for (const auto &c : kColumns)
        out.push_back({QString::fromUtf8(c.grid), 150, QString::fromUtf8(c.file), c.width, false});
    return out;
}

const exports::Cells &exportCells()
{
    // Built once on the first call, with one single-field cell per column.
    static const exports::Cells cells = [] {
        const Fields &f = fields();
        exports::Cells out;
        for (const FieldInfo *field :
             {&f.codice, &f.tipologia, &f.marca, &f.modello, &f.descrizione, &f.accessori, &f.fornitore, &f.recapiti,
              &f.data, &f.documento, &f.ordine, &f.giacenza, &f.costo, &f.valore, &f.prezzo, &f.percIva,
              &f.prezzoConIva, &f.collocazione, &f.note})
            out.push_back({{field}, {}});
        return out;
    }();
    return cells;
}

exports::Source exportSource(const QString &folder)
{
    return {archivePath(folder), &TSchedaArticolo(), exportCells(), {}};
}

std::optional<DocumentLine> documentLine(const QString &tag)
{
    static const std::pair<const char *, const char *> kEditors[] = {
        {"fat_art_", "frmFatture"}, {"ric_art_", "frmRicevute"}, {"pre_art_", "frmPreventivi"}};
    const QString t = text::trim(tag);
    for (const auto &[prefix, form] : kEditors) {
        const QString p = QString::fromLatin1(prefix);
        if (t.size() != p.size() + 2 || !t.startsWith(p))
            continue;
        const QString digits = t.mid(p.size());
        // isDigit also accepts non-ASCII digits; the code-point test rejects them, so only 0 to 9
        // reach toInt.
        if (!digits[0].isDigit() || !digits[1].isDigit() || digits[0].unicode() > 0x7F || digits[1].unicode() > 0x7F)
            return std::nullopt;
        const int line = digits.toInt();
        if (line < 1 || line > 30)
            return std::nullopt;
        return DocumentLine{QString::fromLatin1(form), line};
    }
    return std::nullopt;
}

QString lineControl(const QString &prefix, int line)
{
    // Pads the line to two digits: lineControl("txtCodice", 7) gives "txtCodice07".
    return prefix + QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
}

Transfers articleTransfer(const QString &tag, const Record &r)
{
    const auto target = documentLine(tag);
    if (!target)
        return {};
    const Fields &f = fields();
    // The code, the description and the Prezzo field go into the three controls of that line.
    return {{target->form, lineControl(QStringLiteral("txtCodice"), target->line), r.get(f.codice)},
            {target->form, lineControl(QStringLiteral("txtDesc"), target->line), r.get(f.descrizione)},
            {target->form, lineControl(QStringLiteral("txtPrezzo"), target->line), r.get(f.prezzo)}};
}

std::optional<finder::Picked> chosenArticle(const QString &folder, const QString &selected)
{
    const auto found = pick(folder, selected, rigaArticolo);
    // If pick returns several matches, the last one is taken.
    if (!found || found->empty())
        return std::nullopt;
    return found->back();
}

namespace {
// Appended to a too-long message, so the user knows that neither the stock nor the document line
// changed.
const QString kGiacenzaNonAggiornata = QStringLiteral(
    "\r\n\r\nLa giacenza dell'articolo non \u00E8 stata aggiornata e la riga non \u00E8 stata compilata.");
} // namespace

Unload unloadStock(const QString &folder, int position, const QString &selected, const QString &quantity)
{
    // The result starts as Failed with the archive-access message. Each early return keeps that
    // unless it sets another outcome first.
    Unload out{Unload::Outcome::Failed, Record(TSchedaArticolo()), {}, {}, msg::kAccessoArchivio};
    // The quantity first: a blank or a text that is not a number never opens the archive.
    const auto q = text::trim(quantity).isEmpty() ? std::nullopt : numbers::parse(quantity);
    // A negative quantity is rejected. Zero is accepted and rewrites the card with the stock
    // unchanged.
    if (!q || *q < 0) {
        out.outcome = Unload::Outcome::BadQuantity;
        return out;
    }
    Archive archive(archivePath(folder), TSchedaArticolo());
    if (!archive.ok())
        return out;
    const auto record = archive.read(position);
    // The card must still be the one the list showed: a changed or shortened file writes nothing.
    if (!record || text::trim(rigaArticolo(*record)) != text::trim(selected))
        return out;
    out.record = *record;
    // Fields are read by name here. A blank stock counts as 0 and a blank cost as 0,00; if either
    // fails to parse, the result stays Failed.
    const auto g = numbers::parse(orDefault(record->get(QStringLiteral("Giacenza")), QStringLiteral("0")));
    const auto cost = numbers::parse(orDefault(record->get(QStringLiteral("Costo")), QStringLiteral("0,00")));
    if (!g || !cost)
        return out;
    // For example, with stock 5, a quantity of 7 gives TooMuch and writes nothing, while a
    // quantity of 5 leaves a stock of 0 and a value of 0.
    if (*q > *g) {
        out.outcome = Unload::Outcome::TooMuch;
        return out;
    }
    // A stock or value that its field could keep only by losing a cent or more writes nothing.
    const auto fit = [&out](const QString &field, const QString &text) {
        const auto fitted = numbers::fitField(text, TSchedaArticolo().field(field).def.capacity);
        if (!fitted) {
            out.outcome = Unload::Outcome::TooLong;
            out.message = tooLongMessage(field, text) + kGiacenzaNonAggiornata;
        }
        return fitted;
    };
    const auto stock = fit(QStringLiteral("Giacenza"), numbers::text(*g - *q));
    if (!stock)
        return out;
    out.stock = *stock;
    // A damaged cost can make a product too large for a number: its text ("INF") is no value to store.
    const QString product = numbers::text(*cost * *numbers::parse(out.stock));
    const auto exact = numbers::parse(product);
    if (!exact) {
        out.outcome = Unload::Outcome::TooLong;
        out.message = tooLongMessage(QStringLiteral("Valore"), product) + kGiacenzaNonAggiornata;
        return out;
    }
    const auto value = fit(QStringLiteral("Valore"), FixDecimals(numbers::text(Rounder(*exact, 2))));
    if (!value)
        return out;
    out.value = *value;
    Record updated = *record;
    updated.set(QStringLiteral("Giacenza"), out.stock);
    updated.set(QStringLiteral("Valore"), out.value);
    if (!archive.write(position, updated)) {
        // A write neither finished nor undone is completed by the next opening: the unload counts as done,
        // and the user is told so, as for a card.
        if (archive.failure() != WriteFailure::Pending) {
            if (archive.failure() == WriteFailure::DiskFull)
                out.message = msg::kDiscoPieno;
            return out;
        }
        // The outcome still becomes Done, but the message tells the user the card is pending.
        out.message = msg::kSchedaInSospeso;
    } else if (!archive.close()) {
        // A failed close after a successful write keeps Failed with the access message.
        return out;
    } else {
        // A full success clears the message.
        out.message.clear();
    }
    // The updated card is returned only on Done. Failures after the read return the card as it was
    // read.
    out.record = updated;
    out.outcome = Unload::Outcome::Done;
    return out;
}

} // namespace warehouse
