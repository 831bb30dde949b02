// The article card without windows: the record's bytes, the price, VAT and value arithmetic, the box
// rules, the save's preparation and the stock dialog's total.
#include "warehouse/SchedaArticolo.h"
#include "WarehouseFixtures.h"
#include "common/Text.h"
#include "support/TestSupport.h"
#include <gtest/gtest.h>

using namespace warehouse;

namespace {

// Builds a card from emptyCard() and overwrites only the given fields, so every field a case
// leaves out keeps the empty card's default; the keys are distinct, so the hash's iteration order
// does not matter.
Card card(const QHash<QString, QString> &values)
{
    Card c = emptyCard();
    for (auto it = values.begin(); it != values.end(); ++it)
        c[it.key()] = it.value();
    return c;
}

TEST(ArticleRecord, EveryFieldLiesAtItsOffsetWithItsCapacity)
{
    // Each field is one length byte followed by its capacity in bytes, so the next offset is
    // offset + 1 + capacity: Codice at 0 holds 30 bytes and ends at 30, so Tipologia starts at 31,
    // and 31 + 1 + 250 gives Marca at 282.
    const struct {
        const char *field;
        int offset;
        int capacity;
    } layout[] = {{"Codice", 0, 30},           {"Tipologia", 31, 250},
                  {"Marca", 282, 250},         {"Modello", 533, 250},
                  {"Accessori", 784, 250},     {"Descrizione", 1035, 250},
                  {"Fornitore", 1286, 250},    {"Recapiti", 1537, 250},
                  {"Data", 1788, 50},          {"Costo", 1839, 15},
                  {"Valore", 1855, 15},        {"Documento", 1871, 250},
                  {"Ordine", 2122, 250},       {"Prezzo", 2373, 15},
                  {"PercIva", 2389, 2},        {"Prezzo_con_Iva", 2392, 15},
                  {"Collocazione", 2408, 250}, {"Giacenza", 2659, 15},
                  {"Sottoscorta", 2675, 15},   {"Note", 2691, 250},
                  {"File01", 2942, 250},       {"File02", 3193, 250},
                  {"File03", 3444, 250},       {"Desc01", 3695, 250},
                  {"Desc02", 3946, 250},       {"Desc03", 4197, 250},
                  {"Cartella", 4448, 250},     {"CartellaDesc", 4699, 250}};
    // The last field, CartellaDesc, starts at 4699 and takes 1 + 250 bytes, so the record is 4950
    // bytes long.
    EXPECT_EQ(TSchedaArticolo().size(), 4950);
    // The table must cover every card control, otherwise a field could go unchecked.
    ASSERT_EQ(cardControls().size(), std::size(layout));
    // Each field filled to more than its capacity through the card: its bytes are exactly where stored files
    // have them, cut to the capacity, and nothing spills into the next field.
    Card c;
    for (const auto &f : layout)
        c[f.field] = QString(f.capacity + 5, QChar(QLatin1Char('a' + (f.offset % 26))));
    const QByteArray bytes = toRecord(c).bytes();
    for (const auto &f : layout) {
        SCOPED_TRACE(f.field);
        // The length byte is read as unsigned because capacities such as 250 exceed the signed
        // char range; it equals the capacity because the text is cut to fit.
        EXPECT_EQ(quint8(bytes[f.offset]), f.capacity);
        EXPECT_EQ(bytes.mid(f.offset + 1, f.capacity), QByteArray(f.capacity, char('a' + (f.offset % 26))));
    }
    // Controls: edits named txt + field, the eight folder and attachment fields hidden labels.
    for (const CardControl &cc : cardControls())
        EXPECT_EQ(cc.control, (cc.hidden ? "lbl" : "txt") + cc.field);
}

TEST(ArticleRecord, BlankCardIsTheFreeCard)
{
    // A blank record is the reusable free slot: amounts read "0,00", counts read "0" and text
    // fields are empty.
    const Record r = blankRecord();
    EXPECT_EQ(r.get("Codice"), "SCHEDA VUOTA");
    EXPECT_EQ(r.get("Note"), "Scheda disponibile per registrare nuovi dati.");
    for (const char *f : {"Costo", "Valore", "Prezzo", "Prezzo_con_Iva"})
        EXPECT_EQ(r.get(f), "0,00") << f;
    for (const char *f : {"PercIva", "Giacenza", "Sottoscorta"})
        EXPECT_EQ(r.get(f), "0") << f;
    for (const char *f : {"Marca", "File01", "Desc03", "Cartella", "CartellaDesc"})
        EXPECT_EQ(r.get(f), "") << f;
}

struct PriceCase {
    const char *prezzo;
    const char *percIva;
    const char *conIva;
};

// The expected values follow price × (1 + rate/100) rounded to two decimals with ties going up,
// for example 12,5 × 1,22 = 15,25. An empty price and rate give "0,00".
TEST(ArticlePrices, PriceWithVatFromPriceAndRate)
{
    const PriceCase cases[] = {
        {"10", "22", "12,20"},   {"0,333", "22", "0,41"},     {"10", "0", "10,00"},
        {"", "", "0,00"},        {"1,25", "10", "1,38"}, // 1,375: a tie rounds up
        {"0,05", "10", "0,06"},                          // 0,055 computed with binary drift: still a tie
        {"12,5", "22", "15,25"}, {"1234,56", "4", "1283,94"}, {"0,07", "22", "0,09"},
    };
    for (const PriceCase &c : cases) {
        SCOPED_TRACE(std::string(c.prezzo) + " at " + c.percIva);
        const Calculation r =
            calcolaPrezzo(card({{"Prezzo", c.prezzo}, {"PercIva", c.percIva}, {"Prezzo_con_Iva", ""}}));
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.card["Prezzo_con_Iva"], c.conIva);
    }
}

// The card starts with Prezzo "99" so that each case proves the value is overwritten. The price
// with VAT is divided by 1 + rate/100: 10 / 1,22 = 8,196, shown as 8,20.
TEST(ArticlePrices, PriceWithoutVatFromPriceWithVat)
{
    const PriceCase cases[] = {
        {"10,00", "22", "12,20"}, {"0,07", "22", "0,08"}, {"12,20", "0", "12,20"},
        {"0,00", "", ""},         {"8,20", "22", "10"}, // 8,196...: rounded up to two decimals
    };
    for (const PriceCase &c : cases) {
        SCOPED_TRACE(std::string(c.conIva) + " at " + c.percIva);
        const Calculation r =
            scorporaPrezzo(card({{"Prezzo", "99"}, {"PercIva", c.percIva}, {"Prezzo_con_Iva", c.conIva}}));
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.card["Prezzo"], c.prezzo);
    }
}

// Cost × stock rounded to two decimals: 0,125 × 3 = 0,375 becomes 0,38, and a negative stock gives
// a negative value.
TEST(ArticlePrices, StockValueIsCostTimesStock)
{
    const struct {
        const char *cost;
        const char *stock;
        const char *value;
    } cases[] = {
        {"2,50", "4", "10,00"}, {"0,125", "3", "0,38"}, // 0,375 ties up
        {"2", "-3", "-6,00"},   {"2,5", "0", "0,00"},   {"", "", "0,00"}, {"0,005", "1", "0,01"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.cost) + " x " + c.stock);
        const Calculation r = calcolaValore(card({{"Costo", c.cost}, {"Giacenza", c.stock}, {"Valore", ""}}));
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.card["Valore"], c.value);
    }
}

TEST(ArticlePrices, TextsThatAreNotNumbersResetTheFields)
{
    // An invalid text in any one of the three price fields resets all three. "12.5" counts as
    // invalid because only the comma is accepted as the decimal mark here.
    for (const auto &[field, bad] :
         {std::pair{"Prezzo", "1,2,3"}, std::pair{"PercIva", "x"}, std::pair{"Prezzo_con_Iva", "12.5"}}) {
        SCOPED_TRACE(field);
        Card c = card({{"Prezzo", "10"}, {"PercIva", "22"}, {"Prezzo_con_Iva", "12,20"}});
        c[field] = bad;
        const Calculation r = calcolaPrezzo(c);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.card["Prezzo"], "0,00");
        EXPECT_EQ(r.card["PercIva"], "0");
        EXPECT_EQ(r.card["Prezzo_con_Iva"], "0,00");
    }
    const Calculation scorporo = scorporaPrezzo(card({{"PercIva", "22"}, {"Prezzo_con_Iva", "12a"}}));
    EXPECT_FALSE(scorporo.ok);
    EXPECT_EQ(scorporo.card["Prezzo_con_Iva"], "0,00");
    // "2,,5" fails as text, while "1E300" parses but its product with the stock overflows; both
    // cases reset cost, stock and value alike.
    for (const char *cost : {"2,,5", "1E300"}) { // 1E300 x 1E300 is too large for a number
        SCOPED_TRACE(cost);
        const Calculation value = calcolaValore(card({{"Costo", cost}, {"Giacenza", "1E300"}, {"Valore", "9,00"}}));
        EXPECT_FALSE(value.ok);
        EXPECT_EQ(value.card["Costo"], "0,00");
        EXPECT_EQ(value.card["Giacenza"], "0");
        EXPECT_EQ(value.card["Valore"], "0,00");
    }
    // A product and a quotient that leave the number range are reported as failures rather than
    // stored.
    EXPECT_FALSE(calcolaPrezzo(card({{"Prezzo", "1E300"}, {"PercIva", "1E300"}, {"Prezzo_con_Iva", "0"}})).ok);
    EXPECT_FALSE(scorporaPrezzo(card({{"PercIva", "-99,9999999"}, {"Prezzo_con_Iva", "1E308"}})).ok);
}

// Amount boxes keep up to four decimals and at least two, so 12,34567 becomes 12,3457. Whole boxes
// round ties up, so 2,5 becomes 3. Any invalid text becomes zero, and Text boxes are returned
// untouched, blanks included.
TEST(ArticleBoxes, LeavingANumericBoxNormalisesIt)
{
    const struct {
        BoxRule rule;
        const char *typed;
        const char *shown;
    } cases[] = {
        {BoxRule::Amount, "12", "12,00"},
        {BoxRule::Amount, "12,5", "12,50"},
        {BoxRule::Amount, "12,3456", "12,3456"},
        {BoxRule::Amount, "12,34567", "12,3457"},
        {BoxRule::Amount, "", "0,00"},
        {BoxRule::Amount, "1,2,3", "0,00"},
        {BoxRule::Amount, ",5", "0,50"},
        {BoxRule::Whole, "7,6", "8"},
        {BoxRule::Whole, "", "0"},
        {BoxRule::Whole, "abc", "0"},
        {BoxRule::Whole, "2,5", "3"},
        {BoxRule::Text, " any ", " any "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(afterLeave(c.rule, c.typed), c.shown) << c.typed;
}

TEST(ArticleSave, PreparationDefaultsRoundsAndComputes)
{
    // Stock 7,6 is rounded to 8 before the value is computed, so the value is 2,5 × 8 = 20,00
    // rather than 19,00. The price with VAT is 0,07 × 1,22 = 0,0854, shown as 0,09.
    const SavePreparation p = prepareSave(card({{"Codice", "A1"},
                                                {"Giacenza", "7,6"},
                                                {"Sottoscorta", ""},
                                                {"Costo", "2,5"},
                                                {"Prezzo", "0,07"},
                                                {"PercIva", "22"},
                                                {"Prezzo_con_Iva", ""},
                                                {"Valore", ""}}));
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.card["Giacenza"], "8");
    EXPECT_EQ(p.card["Sottoscorta"], "0");
    EXPECT_EQ(p.card["Prezzo_con_Iva"], "0,09");
    EXPECT_EQ(p.card["Valore"], "20,00");
}

TEST(ArticleSave, NegativeAndZeroStockAreStoredAsWholeNumbers)
{
    const struct {
        const char *stock;
        const char *stored;
        const char *value;
    } cases[] = {
        {"-3", "-3", "-7,50"}, {"-2,5", "-3", "-7,50"}, {"0", "0", "0,00"}, {"", "0", "0,00"}, {"2,5", "3", "7,50"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stock);
        const SavePreparation p = prepareSave(card({{"Codice", "A1"}, {"Giacenza", c.stock}, {"Costo", "2,50"}}));
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.card["Giacenza"], c.stored);
        EXPECT_EQ(p.card["Valore"], c.value);
    }
}

TEST(ArticleSave, AValueThatCannotBeComputedStopsTheSaveWithoutZeros)
{
    // A code made only of blanks counts as missing, and the focus points at the control that needs
    // the fix.
    const SavePreparation noCode = prepareSave(card({{"Codice", "   "}}));
    EXPECT_FALSE(noCode.ok);
    EXPECT_EQ(noCode.message, kCodiceMancante);
    EXPECT_EQ(noCode.focus, "txtCodice");

    // Unlike calcolaPrezzo on its own, a failed save preparation keeps the bad text and the other
    // fields instead of zeroing them.
    const SavePreparation price = prepareSave(card({{"Codice", "A1"}, {"Prezzo", "1,2,3"}, {"PercIva", "22"}}));
    EXPECT_FALSE(price.ok);
    EXPECT_EQ(price.message, kCalcolaNonValido);
    EXPECT_EQ(price.card["Prezzo"], "1,2,3"); // left for the user to mend, not zeroed

    // The previous value 17,50 survives a cost that cannot be read.
    const SavePreparation cost = prepareSave(card({{"Codice", "A1"}, {"Costo", "3,,5"}, {"Valore", "17,50"}}));
    EXPECT_FALSE(cost.ok);
    EXPECT_EQ(cost.message, kValoreNonValido);
    EXPECT_EQ(cost.focus, "txtCosto");
    EXPECT_EQ(cost.card["Valore"], "17,50");

    const SavePreparation stock = prepareSave(card({{"Codice", "A1"}, {"Giacenza", "tre"}}));
    EXPECT_FALSE(stock.ok);
    EXPECT_EQ(stock.focus, "txtGiacenza");
}

TEST(StockDialog, TotalByMode)
{
    const struct {
        QString mode;
        const char *stock;
        const char *quantity;
        const char *total;
    } cases[] = {
        {kQuantitaAggiungere, "5", "3", "8"}, {kQuantitaSottrarre, "5", "3", "2"},
        {kQuantitaSottrarre, "2", "5", "-3"}, // taking more than the stock is accepted
        {kQuantitaAggiungere, "", "", "0"},   {QStringLiteral("altro"), "5", "3", "9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode.toStdString() + c.stock + "/" + c.quantity);
        // The fourth argument is what an unknown mode returns, as the "altro" case shows with 9.
        // Subtraction may go below zero.
        const StockTotal t = stockTotal(c.mode, c.stock, c.quantity, "9");
        EXPECT_TRUE(t.ok);
        EXPECT_EQ(t.totale, c.total);
    }
    const StockTotal bad = stockTotal(kQuantitaAggiungere, "5", "1,2,3", "5");
    EXPECT_FALSE(bad.ok);
    // Concatenating the three fields to "000" checks that each of them was reset to "0".
    EXPECT_EQ(bad.giacenza + bad.aggiunta + bad.totale, "000");
}

TEST(ArticleCard, PrintedRowsAndWebSearch)
{
    // The code is trimmed before printing. The row order is fixed: the label at index 11 is stock
    // and the one at index 10 is the ordering mode.
    const auto rows = cardRows(card({{"Codice", " A1 "}, {"Giacenza", "4"}, {"Sottoscorta", "2"}}));
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_EQ(rows[0].label, "Codice articolo:");
    EXPECT_EQ(rows[0].value, "A1");
    EXPECT_EQ(rows[11].label, "Giacenza:");
    EXPECT_EQ(rows[11].value, "4");
    EXPECT_EQ(rows[10].label, QString::fromUtf8("Modalità ordine merce:"));

    // The words are the query's words: blanks, "&" and "#" cannot end or split it.
    EXPECT_EQ(webSearchTarget(" Vaillant & Co ", "eco#TEC plus"),
              "https://www.google.com/search?q=Vaillant%20%26%20Co%20eco%23TEC%20plus");
    // A quote becomes %22 and non-ASCII letters are encoded as their UTF-8 bytes. An empty second
    // part still leaves the joining blank, which appears as a trailing %20.
    EXPECT_EQ(webSearchTarget(QString::fromUtf8("Caldaia \"città\""), ""),
              "https://www.google.com/search?q=Caldaia%20%22citt%C3%A0%22%20");
}

} // namespace
