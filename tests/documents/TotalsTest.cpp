// The totals of a card: worked cases, the defaults written back, failures and the time a full card takes.
#include "common/Numbers.h"
#include "documents/DocumentTotals.h"
#include "support/TestSupport.h"
#include <chrono>
#include <gtest/gtest.h>

using namespace documents;

namespace {

// One card line as typed: texts that are parsed by CalcolaTotali, and a flag marking the line
// exempt from VAT.
struct Line {
    const char *quant, *prezzo, *sconto;
    bool esente;
};

// The expected results are formatted texts with a decimal comma. Here iva is the taxable amount
// plus its tax, not the tax alone.
struct Case {
    const char *name;
    std::vector<Line> lines;
    const char *percIva;
    std::vector<const char *> amounts; // of the lines given
    const char *imponibile, *imposta, *iva, *esente, *totale;
};

// Fills the card's first lines in order and leaves each importo empty. The rest keep their
// defaults, so lines must not outnumber the card's lines.
CardTexts cardOf(const std::vector<Line> &lines, const char *percIva)
{
    CardTexts c;
    for (size_t i = 0; i < lines.size(); ++i)
        c.lines[i] = {QString::fromUtf8(lines[i].quant), QString::fromUtf8(lines[i].prezzo),
                      QString::fromUtf8(lines[i].sconto), QString(), lines[i].esente};
    c.percIva = QString::fromUtf8(percIva);
    return c;
}

// WorkedExample: 2 × 100 = 200 taxable and 22% gives 44, so 244 with VAT. The exempt line is 15
// less 10%, which is 13,50. The total is 257,50. TotalsFromUnroundedSums adds 0,004 + 0,004 =
// 0,008 before rounding to 0,01, whereas rounding each line first would give 0,00.
const Case kCases[] = {
    {"WorkedExample",
     {{"2", "100,00", "", false}, {"1", "15", "10", true}},
     "22",
     {"200,00", "13,50"},
     "200,00",
     "44,00",
     "244,00",
     "13,50",
     "257,50"},
    {"EmptyCard", {}, "", {}, "0,00", "0,00", "0,00", "0,00", "0,00"},
    {"AllExempt",
     {{"1", "10", "", true}, {"2", "2,5", "", true}},
     "22",
     {"10,00", "5,00"},
     "0,00",
     "0,00",
     "0,00",
     "15,00",
     "15,00"},
    {"DiscountOf100", {{"3", "9,99", "100", false}}, "22", {"0,00"}, "0,00", "0,00", "0,00", "0,00", "0,00"},
    {"DiscountOf120GivesANegativeAmount",
     {{"1", "50", "120", false}},
     "10",
     {"-10,00"},
     "-10,00",
     "-1,00",
     "-11,00",
     "0,00",
     "-11,00"},
    {"DiscountOf150RoundsSignSymmetrically",
     {{"1", "10", "150", false}},
     "0",
     {"-5,00"},
     "-5,00",
     "0,00",
     "-5,00",
     "0,00",
     "-5,00"},
    {"TieRoundsUpAtTheCent", {{"1", "1,005", "", false}}, "0", {"1,005"}, "1,01", "0,00", "1,01", "0,00", "1,01"},
    {"TieOfTheTax", {{"1", "4,5", "", false}}, "11", {"4,50"}, "4,50", "0,50", "5,00", "0,00", "5,00"},
    {"FourDecimalsKeptOnTheLine",
     {{"3", "0,3333", "", false}},
     "0",
     {"0,9999"},
     "1,00",
     "0,00",
     "1,00",
     "0,00",
     "1,00"},
    {"LineAmountRoundedToFourDecimals",
     {{"1", "0,12345", "", false}},
     "0",
     {"0,1235"},
     "0,12",
     "0,00",
     "0,12",
     "0,00",
     "0,12"},
    {"TotalsFromUnroundedSums",
     {{"1", "0,004", "", false}, {"1", "0,004", "", false}},
     "0",
     {"0,004", "0,004"},
     "0,01",
     "0,00",
     "0,01",
     "0,00",
     "0,01"},
    {"VatIncludedFromUnroundedTaxable",
     {{"1", "10,005", "", false}},
     "22",
     {"10,005"},
     "10,01",
     "2,20",
     "12,21",
     "0,00",
     "12,21"},
    {"PriceWithoutQuantityCountsOne", {{"", "7", "", false}}, "0", {"7,00"}, "7,00", "0,00", "7,00", "0,00", "7,00"},
    {"QuantityWithoutPriceCountsZero", {{"4", "", "", false}}, "22", {"0,00"}, "0,00", "0,00", "0,00", "0,00", "0,00"},
    {"OnlyADiscountSkipsTheLine", {{"", "", "10", false}}, "22", {""}, "0,00", "0,00", "0,00", "0,00", "0,00"},
    {"BlanksAroundNumbers",
     {{" 2 ", " 3,5 ", " 10 ", false}},
     " 22 ",
     {"6,30"},
     "6,30",
     "1,39",
     "7,69",
     "0,00",
     "7,69"},
};

// Parameterised fixture that runs each entry of kCases as its own test.
class TotalsCases : public ::testing::TestWithParam<Case>
{
};

} // namespace

TEST_P(TotalsCases, LineAmountsAndTheFiveTotals)
{
    const Case &c = GetParam();
    const Totals t = CalcolaTotali(cardOf(c.lines, c.percIva));
    // If the run failed, the amounts and totals below would be meaningless, so the test stops
    // here.
    ASSERT_TRUE(t.ok);
    for (size_t i = 0; i < c.amounts.size(); ++i)
        EXPECT_EQ(t.card.lines[i].importo, QString::fromUtf8(c.amounts[i])) << "line " << i + 1;
    EXPECT_EQ(t.imponibile, c.imponibile);
    EXPECT_EQ(t.imposta, c.imposta);
    EXPECT_EQ(t.iva, c.iva);
    EXPECT_EQ(t.esente, c.esente);
    EXPECT_EQ(t.totale, c.totale);
}

// Each case's name becomes the test name, so names must be valid identifiers without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, TotalsCases, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Blank inputs are replaced on the returned card: quantity 1, price 0,00, VAT rate 0. Feeding that
// card back in must give the same amounts and totals.
TEST(Totals, DefaultsAreWrittenBackSoASecondRunReadsTheSame)
{
    CardTexts c = cardOf({{"", "7", "", false}, {"4", "", "", false}}, "");
    const Totals first = CalcolaTotali(c);
    EXPECT_EQ(first.card.lines[0].quant, "1");
    EXPECT_EQ(first.card.lines[1].prezzo, "0,00");
    EXPECT_EQ(first.card.percIva, "0");
    const Totals second = CalcolaTotali(first.card);
    EXPECT_EQ(second.card.lines[0].importo, first.card.lines[0].importo);
    EXPECT_EQ(second.totale, first.totale);
}

// A line with no quantity, price or discount is not recalculated, but its shown 12,50 still
// counts: 12,50 plus 10% is 13,75.
TEST(Totals, ASkippedLineKeepsItsShownAmountAndItCounts)
{
    CardTexts c;
    c.lines[4].importo = "12,50";
    c.percIva = "10";
    const Totals t = CalcolaTotali(c);
    EXPECT_EQ(t.card.lines[4].importo, "12,50");
    EXPECT_EQ(t.imponibile, "12,50");
    EXPECT_EQ(t.totale, "13,75");
}

// The first bad value ends the run. failedLine is 1-based, or 0 for the VAT rate, and all five
// totals read 0,00.
TEST(Totals, AValueThatIsNotANumberStopsAtItsLine)
{
    const struct {
        const char *name;
        std::vector<Line> lines;
        const char *percIva;
        int failedLine;
        const char *field;
    } cases[] = {
        {"letters in a price",
         {{"1", "10", "", false}, {"1", "1O,5", "", false}, {"1", "3", "", false}},
         "22",
         2,
         "Prezzo"},
        {"letters in a quantity", {{"2a", "10", "", false}}, "22", 1, "Quant"},
        {"two commas in a discount", {{"1", "10", "1,2,3", false}}, "22", 1, "PercSconto"},
        {"vat rate abc", {{"1", "10", "", false}}, "abc", 0, "PercIva"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CardTexts card = cardOf(c.lines, c.percIva);
        card.lines[2].importo = "99,00"; // what line 3 showed before
        const Totals t = CalcolaTotali(card);
        EXPECT_FALSE(t.ok);
        EXPECT_EQ(t.failedLine, c.failedLine);
        EXPECT_EQ(t.failedField, c.field);
        for (const QString &total : {t.imponibile, t.imposta, t.iva, t.esente, t.totale})
            EXPECT_EQ(total, "0,00");
        if (c.failedLine == 2) {
            EXPECT_EQ(t.card.lines[0].importo, "10,00"); // lines before it are updated
            EXPECT_EQ(t.card.lines[2].importo, "99,00"); // lines after it keep their amount
        }
    }
}

// 999999 × 9999999999 = 9999989999000001, which is beyond a double's exact integer range, hence
// the tolerance of 2. The amount text is not cut to a short width.
TEST(Totals, SixteenDigitsGiveALongAmountNotAWrongOne)
{
    const Totals t = CalcolaTotali(cardOf({{"999999", "9999999999", "", false}}, "22"));
    ASSERT_TRUE(t.ok);
    EXPECT_GT(t.card.lines[0].importo.size(), 10);
    const auto back = numbers::parse(t.card.lines[0].importo);
    ASSERT_TRUE(back);
    EXPECT_NEAR(*back, 9999989999000001.0, 2.0);
}

// A card with every line filled, every third line exempt, is timed over 200 runs and the average
// is checked.
TEST(Totals, AFullCardTakesWellUnderAMillisecond)
{
    CardTexts c;
    for (int i = 0; i < kLines; ++i)
        c.lines[size_t(i)] = {QString::number(i + 1), QStringLiteral("12,3456"), QStringLiteral("5"), {}, i % 3 == 0};
    c.percIva = "22";
    const int runs = 200;
    const auto start = std::chrono::steady_clock::now();
    for (int r = 0; r < runs; ++r)
        ASSERT_TRUE(CalcolaTotali(c).ok);
    const auto each = (std::chrono::steady_clock::now() - start) / runs;
    // Loose on purpose: a loaded machine may be slow, but not by orders of magnitude.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::microseconds>(each).count(), 1000);
}
