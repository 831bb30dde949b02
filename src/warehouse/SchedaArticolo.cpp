/*
 * Defines the fixed layout of an article card in the warehouse archive and the rules that operate
 * on a card held as field-name-to-text pairs. fromRecord and toRecord move a card between that
 * form and a Record of the layout, field by field in layout order. The calculations and
 * prepareSave take a copy of the card, fill blank numeric fields with zero texts and return the
 * changed copy with an ok flag, never touching their input. prepareSave chains defaults, rounding
 * of stock fields, the price and value calculations and the length check, and stops at the first
 * failure with a message and the control to focus.
 */
#include "warehouse/SchedaArticolo.h"
#include "common/Archive.h"
#include "common/Attachments.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include <QUrl>
#include <cmath>
#include <stdexcept>

namespace warehouse {

namespace {

// One stored field: text capacity in characters, the offset of its length byte, and whether it is
// hidden, which gives it an "lbl" control instead of an edit box.
struct FieldLayout {
    const char *name;
    int capacity;
    int offset; // of the length byte, as stored files have it
    bool hidden;
};

// Each offset is the previous offset plus the previous capacity plus one length byte: Codice at 0
// with 30 gives Tipologia at 31, Tipologia with 250 gives Marca at 282, and CartellaDesc at 4699
// with 250 ends at 4950, the record size used below.
const FieldLayout kLayout[] = {
    {"Codice", 30, 0, false},           {"Tipologia", 250, 31, false},
    {"Marca", 250, 282, false},         {"Modello", 250, 533, false},
    {"Accessori", 250, 784, false},     {"Descrizione", 250, 1035, false},
    {"Fornitore", 250, 1286, false},    {"Recapiti", 250, 1537, false},
    {"Data", 50, 1788, false},          {"Costo", 15, 1839, false},
    {"Valore", 15, 1855, false},        {"Documento", 250, 1871, false},
    {"Ordine", 250, 2122, false},       {"Prezzo", 15, 2373, false},
    {"PercIva", 2, 2389, false},        {"Prezzo_con_Iva", 15, 2392, false},
    {"Collocazione", 250, 2408, false}, {"Giacenza", 15, 2659, false},
    {"Sottoscorta", 15, 2675, false},   {"Note", 250, 2691, false},
    {"File01", 250, 2942, true},        {"File02", 250, 3193, true},
    {"File03", 250, 3444, true},        {"Desc01", 250, 3695, true},
    {"Desc02", 250, 3946, true},        {"Desc03", 250, 4197, true},
    {"Cartella", 250, 4448, true},      {"CartellaDesc", 250, 4699, true},
};

// Throws std::logic_error when any offset disagrees; it runs inside the static initialisation of
// TSchedaArticolo, so a wrong layout fails at the first use of the table.
RecordTable buildTable()
{
    std::vector<FieldDef> fields;
    for (const FieldLayout &f : kLayout)
        fields.push_back(Text(QString::fromLatin1(f.name), f.capacity));
    RecordTable table(fields, 4950);
    // A wrong capacity that the total hides would shift every stored card: each offset is checked too.
    for (const FieldLayout &f : kLayout) {
        if (table.field(QString::fromLatin1(f.name)).offset != f.offset)
            throw std::logic_error("TSchedaArticolo: wrong offset of " + std::string(f.name));
    }
    return table;
}

const QString kZeroImporto = QStringLiteral("0,00");
const QString kZero = QStringLiteral("0");

const QStringList kImporti = {QStringLiteral("Costo"), QStringLiteral("Valore"), QStringLiteral("Prezzo"),
                              QStringLiteral("Prezzo_con_Iva")};
const QStringList kInteri = {QStringLiteral("PercIva"), QStringLiteral("Giacenza"), QStringLiteral("Sottoscorta")};

// A value that trims to empty is replaced; any other value, even one that is not a number, is left
// for the caller's parse to reject.
void defaultIfBlank(Card &card, const QString &field, const QString &value)
{
    if (text::trim(card.value(field)).isEmpty())
        card[field] = value;
}

// x as its number text reads back: cut to 15 digits. nullopt for a result too large for a number (the
// product of two huge values of a damaged card), which the calculations treat as a text that is not one.
std::optional<double> throughText(double x)
{
    return std::isfinite(x) ? numbers::parse(numbers::text(x)) : std::nullopt;
}

// number text of Rounder(x, d), completed to an amount when asked
QString rounded(double x, int d, bool amount)
{
    const QString t = numbers::text(Rounder(x, d));
    return amount ? FixDecimals(t) : t;
}

} // namespace

// Built once on first call; if buildTable throws, the static stays uninitialised and the next call
// tries again, as the language requires for local statics.
const RecordTable &TSchedaArticolo()
{
    static const RecordTable table = buildTable();
    return table;
}

QString archivePath(const QString &folder)
{
    // The folder is joined with a single slash, so a folder already ending in a slash gives a
    // doubled separator.
    return folder + QLatin1Char('/') + kFileMagazzino;
}

// Unlike emptyCard, the record carries the empty-card code and note markers besides the zero
// amounts and whole numbers; other text fields keep the Record's initial content.
Record blankRecord()
{
    Record r(TSchedaArticolo());
    r.set(QStringLiteral("Codice"), kSchedaVuota);
    for (const QString &f : kImporti)
        r.set(f, kZeroImporto);
    for (const QString &f : kInteri)
        r.set(f, kZero);
    r.set(QStringLiteral("Note"), kNotaSchedaVuota);
    return r;
}

// One control per layout field in layout order, named "txt" or "lbl" plus the field name, for
// example "txtCodice" and "lblFile01".
const std::vector<CardControl> &cardControls()
{
    static const std::vector<CardControl> controls = [] {
        std::vector<CardControl> out;
        for (const FieldLayout &f : kLayout) {
            const QString field = QString::fromLatin1(f.name);
            out.push_back({(f.hidden ? QStringLiteral("lbl") : QStringLiteral("txt")) + field, field, f.hidden});
        }
        return out;
    }();
    return controls;
}

// On-screen order, which differs from the layout order (Descrizione before Accessori, Giacenza
// before Costo); firstNumberTooLong reports in this order. Hidden fields have no box.
const std::vector<EditBox> &editBoxes()
{
    static const std::vector<EditBox> boxes = {
        {"txtCodice", "Codice articolo:", 30},
        {"txtTipologia", "Tipologia:", 250},
        {"txtMarca", "Marca:", 250},
        {"txtModello", "Modello:", 250},
        {"txtDescrizione", "Descrizione:", 250},
        {"txtAccessori", "Accessori:", 250},
        {"txtFornitore", "Fornitore:", 250},
        {"txtRecapiti", "Recapiti:", 50},
        {"txtData", "Data di acquisto:", 50},
        {"txtDocumento", "Estremi documento di acquisto:", 250},
        {"txtOrdine", QStringLiteral("Modalit\u00E0 di ordine merce:"), 250},
        {"txtGiacenza", "Giacenza:", 15, BoxRule::Whole},
        {"txtSottoscorta", "Avviso sottoscorta n.", 15, BoxRule::Whole},
        {"txtCosto", "Costo:", 15, BoxRule::Amount},
        {"txtValore", "Valore (costo x giacenza):", 15, BoxRule::Amount},
        {"txtPrezzo", "Prezzo:", 15, BoxRule::Amount},
        {"txtPercIva", "Perc. IVA:", 2, BoxRule::Whole},
        {"txtPrezzo_con_Iva", "Prezzo con IVA:", 15, BoxRule::Amount},
        {"txtCollocazione", "Collocazione in magazzino:", 250},
        {"txtNote", "Note:", 250},
    };
    return boxes;
}

QString afterLeave(BoxRule rule, const QString &shown)
{
    switch (rule) {
    // A Text rule breaks out to the final return, so its text comes back unchanged.
    case BoxRule::Whole:
        return NormalizzaQuantita(shown);
    case BoxRule::Amount:
        return NormalizzaImportoMagazzino(shown);
    case BoxRule::Text:
        break;
    }
    return shown;
}

// Every layout field is present with empty text, amounts "0,00" and whole numbers "0"; code and
// note stay empty, unlike blankRecord.
Card emptyCard()
{
    Card card;
    for (const CardControl &c : cardControls())
        card.insert(c.field, QString());
    for (const QString &f : kImporti)
        card[f] = kZeroImporto;
    for (const QString &f : kInteri)
        card[f] = kZero;
    return card;
}

Record toRecord(const Card &card)
{
    Record r(TSchedaArticolo());
    // A field missing from the card is written as the empty string given by value(); card keys
    // outside the layout are ignored.
    for (const CardControl &c : cardControls())
        r.set(c.field, card.value(c.field));
    return r;
}

Card fromRecord(const Record &r)
{
    Card card;
    // Hidden attachment fields are read too, so the card carries every stored field.
    for (const CardControl &c : cardControls())
        card.insert(c.field, r.get(c.field));
    return card;
}

bool hasUnstorableText(const Card &card)
{
    // Only visible fields are tested here against Windows-1252; the hidden fields are left to
    // attachments::hasUnstorableText on the whole card.
    for (const CardControl &c : cardControls()) {
        if (!c.hidden && !text::fitsWin1252(card.value(c.field)))
            return true;
    }
    return attachments::hasUnstorableText(card);
}

// Prezzo_con_Iva becomes Prezzo plus Prezzo times PercIva over 100, rounded to two decimals: 10
// and 22 give 10 + 2.2 = 12.2. Prezzo_con_Iva must itself parse even though it is overwritten; any
// failure resets all three fields to zero texts with ok false.
Calculation calcolaPrezzo(const Card &in)
{
    Calculation out{false, in};
    Card &card = out.card;
    defaultIfBlank(card, QStringLiteral("Prezzo"), kZeroImporto);
    defaultIfBlank(card, QStringLiteral("PercIva"), kZero);
    defaultIfBlank(card, QStringLiteral("Prezzo_con_Iva"), kZeroImporto);
    const auto p = numbers::parse(card.value(QStringLiteral("Prezzo")));
    const auto r = numbers::parse(card.value(QStringLiteral("PercIva")));
    const auto check = numbers::parse(card.value(QStringLiteral("Prezzo_con_Iva")));
    // Rounded from its number text, as the box would show it before rounding.
    const auto withVat = p && r ? throughText(*p + *p * *r / 100) : std::nullopt;
    if (!withVat || !check) {
        card[QStringLiteral("Prezzo")] = kZeroImporto;
        card[QStringLiteral("PercIva")] = kZero;
        card[QStringLiteral("Prezzo_con_Iva")] = kZeroImporto;
        return out;
    }
    card[QStringLiteral("Prezzo_con_Iva")] = rounded(*withVat, 2, true);
    out.ok = true;
    return out;
}

// Prezzo becomes Prezzo_con_Iva times 100 over 100 plus PercIva, rounded to two decimals: 122 and
// 22 give 12200 / 122 = 100. A rate of -100 is refused because it would divide by zero; Prezzo's
// previous text is never read, and PercIva is rewritten as the text of its parsed number.
Calculation scorporaPrezzo(const Card &in)
{
    Calculation out{false, in};
    Card &card = out.card;
    defaultIfBlank(card, QStringLiteral("PercIva"), kZero);
    defaultIfBlank(card, QStringLiteral("Prezzo_con_Iva"), kZeroImporto);
    const auto r = numbers::parse(card.value(QStringLiteral("PercIva")));
    const auto pc = numbers::parse(card.value(QStringLiteral("Prezzo_con_Iva")));
    const auto net = r && pc && *r != -100 ? throughText(*pc * 100 / (100 + *r)) : std::nullopt;
    if (!net) {
        card[QStringLiteral("Prezzo")] = kZeroImporto;
        card[QStringLiteral("PercIva")] = kZero;
        card[QStringLiteral("Prezzo_con_Iva")] = kZeroImporto;
        return out;
    }
    card[QStringLiteral("PercIva")] = numbers::text(*r);
    card[QStringLiteral("Prezzo")] = rounded(*net, 2, true);
    out.ok = true;
    return out;
}

// Valore becomes Costo times Giacenza, rounded to two decimals: 2.5 and 4 give 10. Valore's
// previous text is never parsed; a failure resets all three fields to zero texts.
Calculation calcolaValore(const Card &in)
{
    Calculation out{false, in};
    Card &card = out.card;
    defaultIfBlank(card, QStringLiteral("Costo"), kZeroImporto);
    defaultIfBlank(card, QStringLiteral("Giacenza"), kZero);
    defaultIfBlank(card, QStringLiteral("Valore"), kZeroImporto);
    const auto cost = numbers::parse(card.value(QStringLiteral("Costo")));
    const auto stock = numbers::parse(card.value(QStringLiteral("Giacenza")));
    const auto value = cost && stock ? throughText(*cost * *stock) : std::nullopt;
    if (!value) {
        card[QStringLiteral("Costo")] = kZeroImporto;
        card[QStringLiteral("Giacenza")] = kZero;
        card[QStringLiteral("Valore")] = kZeroImporto;
        return out;
    }
    card[QStringLiteral("Valore")] = rounded(*value, 2, true);
    out.ok = true;
    return out;
}

SavePreparation prepareSave(const Card &in)
{
    SavePreparation out{false, in, {}, {}};
    Card &card = out.card;
    if (text::trim(card.value(QStringLiteral("Codice"))).isEmpty()) {
        out.message = kCodiceMancante;
        out.focus = QStringLiteral("txtCodice");
        return out;
    }
    for (const QString &f : kInteri)
        defaultIfBlank(card, f, kZero);
    for (const QString &f : kImporti)
        defaultIfBlank(card, f, kZeroImporto);
    // Stock and reorder level are rounded with Rounder to no decimals before any calculation uses
    // them.
    for (const QString &f : {QStringLiteral("Giacenza"), QStringLiteral("Sottoscorta")}) {
        const auto n = numbers::parse(card.value(f));
        if (!n) {
            out.message = msg::kAccessoArchivio;
            out.focus = QStringLiteral("txt") + f;
            return out;
        }
        card[f] = rounded(*n, 0, false);
    }
    // The value is computed from price.card, so a successful save carries the changes of both
    // calculations.
    const Calculation price = calcolaPrezzo(card);
    if (!price.ok) {
        out.message = kCalcolaNonValido;
        out.focus = QStringLiteral("txtPrezzo");
        return out;
    }
    const Calculation value = calcolaValore(price.card);
    if (!value.ok) {
        // Only the price results are kept, not calcolaValore's zero resets, so the card shown
        // keeps the cost and stock that failed.
        card = price.card;
        out.message = kValoreNonValido;
        out.focus = QStringLiteral("txtCosto");
        return out;
    }
    card = value.card;
    // Checked last, on the computed values, because a product can exceed its field's capacity even
    // when each factor fits.
    if (const auto tooLong = firstNumberTooLong(card)) {
        out.message = tooLong->message;
        out.focus = tooLong->control;
        return out;
    }
    out.ok = true;
    return out;
}

std::optional<FailedField> firstNumberTooLong(const Card &card)
{
    // In the order of the card, so a stock is named before the value computed from it.
    for (const EditBox &box : editBoxes()) {
        if (box.rule == BoxRule::Text)
            continue;
        // Dropping the three-letter prefix gives the field name, for example "txtPrezzo_con_Iva"
        // to "Prezzo_con_Iva"; the capacity comes from the table, so PercIva is held to 2
        // characters.
        const QString field = box.control.mid(3);
        const QString value = card.value(field);
        if (numbers::fitField(value, TSchedaArticolo().field(field).def.capacity))
            continue;
        return FailedField{tooLongMessage(field, value) +
                               QStringLiteral("\r\n\r\nCorreggere i dati per poter salvare la scheda."),
                           box.control};
    }
    return std::nullopt;
}

QString tooLongMessage(const QString &field, const QString &value)
{
    // The caption of the field's edit box with its trailing colon dropped, "Costo:" giving
    // "Costo"; a field without a box keeps its own name.
    QString caption = field;
    for (const EditBox &box : editBoxes())
        if (box.control == QStringLiteral("txt") + field)
            caption = box.caption;
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return numbers::tooLongMessage(value, caption, TSchedaArticolo().field(field).def.capacity);
}

// Blank inputs count as "0". A non-number stock or quantity sets all three to "0" with ok false.
// After trimming, the add mode gives stock plus quantity and the subtract mode stock minus it (10
// and 3 give 13 or 7); any other mode keeps the total as passed, still with ok true.
StockTotal stockTotal(const QString &mode, const QString &giacenza, const QString &aggiunta, const QString &totale)
{
    auto orZero = [](const QString &s) { return text::trim(s).isEmpty() ? kZero : s; };
    StockTotal out{false, orZero(giacenza), orZero(aggiunta), orZero(totale)};
    const auto g = numbers::parse(out.giacenza);
    const auto q = numbers::parse(out.aggiunta);
    if (!g || !q) {
        out.giacenza = out.aggiunta = out.totale = kZero;
        return out;
    }
    const QString m = text::trim(mode);
    if (m == kQuantitaAggiungere)
        out.totale = numbers::text(*g + *q);
    else if (m == kQuantitaSottrarre)
        out.totale = numbers::text(*g - *q);
    out.ok = true;
    return out;
}

// Printing rows: captions partly differ from the edit boxes, Sottoscorta and the hidden fields are
// left out, and every value is trimmed.
std::vector<CardRow> cardRows(const Card &card)
{
    static const std::pair<const char *, const char *> kRows[] = {
        {"Codice articolo:", "Codice"},
        {"Tipologia:", "Tipologia"},
        {"Marca:", "Marca"},
        {"Modello:", "Modello"},
        {"Descrizione:", "Descrizione"},
        {"Accessori:", "Accessori"},
        {"Fornitore:", "Fornitore"},
        {"Recapiti:", "Recapiti"},
        {"Data acquisto:", "Data"},
        {"Documento acquisto:", "Documento"},
        {"Modalit\u00E0 ordine merce:", "Ordine"},
        {"Giacenza:", "Giacenza"},
        {"Costo:", "Costo"},
        {"Valore (costo x giacenza):", "Valore"},
        {"Prezzo senza IVA:", "Prezzo"},
        {"Perc. IVA:", "PercIva"},
        {"Prezzo con IVA:", "Prezzo_con_Iva"},
        {"Collocazione in magazzino:", "Collocazione"},
        {"Note:", "Note"},
    };
    std::vector<CardRow> rows;
    for (const auto &[label, field] : kRows)
        rows.push_back({QString::fromUtf8(label), text::trim(card.value(QString::fromLatin1(field)))});
    return rows;
}

QString webSearchTarget(const QString &brand, const QString &model)
{
    // Every word percent-encoded, blanks and "&" or "#" included, so the words stay the query's words.
    const QString words = text::trim(brand) + QLatin1Char(' ') + text::trim(model);
    // Brand and model are trimmed and joined by one space, so two blanks give an encoded lone
    // space; brand "ab" and model "c&d" give q=ab%20c%26d.
    return QStringLiteral("https://www.google.com/search?q=") + QString::fromLatin1(QUrl::toPercentEncoding(words));
}

} // namespace warehouse
