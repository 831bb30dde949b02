/*
 * Tests how SommeMensili reads a year's archive of invoices (.fat) or receipts (.ric) into twelve
 * monthly sums, each kept three ways: the cents in amounts, the whole euros in texts, and their
 * value in sums. Each test writes records with stats_test::archive into a TempFolder, calls
 * SommeMensili with the path and year, and checks the outcome before anything else. Documents of
 * another year or with an unreadable date are listed for leftOutNotice. A bad total, an
 * out-of-range month or an unreadable file ends the reading with an outcome that failureMessage
 * turns into text. chartPoints, months and statsKind supply the labels, colours, paths and titles
 * the chart uses.
 */
#include "statistics/MonthlySums.h"
#include "common/Archive.h"
#include "statistics/StatsFixtures.h"
#include "statistics/StatsHelp.h"
#include "support/TestSupport.h"
#include <QFileInfo>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace statistics;
using stats_test::Doc;

namespace {

// A year of invoices, paid and unpaid, with the documents that must stay out of 2031.
std::vector<Doc> yearOfInvoices()
{
    // Rows with a null total carry an amount and a VAT rate instead, and the test checks first
    // what computedTotal makes of them. The last flag alternates, yet unpaid rows still count:
    // February's 0,49 shows in amounts. Rows 5 to 9 must stay out of 2031, and the stored order
    // fixes the positions the test expects.
    std::vector<Doc> docs = {
        {"1", "10/01/2031", nullptr, "0,41", "22", true},   // 0,5002 -> 0,50: one euro
        {"2", "11/02/2031", nullptr, "0,40", "22", false},  // 0,488 -> 0,49: nothing
        {"3", "02/03/2031", nullptr, "100,40", "0", true},  // March 100,40 + 200,30 = 300,70: 301
        {"4", "30/03/2031", nullptr, "200,30", "0", false}, //
        {"5", "15/03/2030", nullptr, "1000", "22", true},   // another year
        {"6", "15/3/2031", nullptr, "1000", "22", true},    // not dd/mm/yyyy
        {"7", "05/03/31", nullptr, "1000", "22", true},     // a two-digit year
        {"8", "", nullptr, "1000", "22", true},             // no date
        {"9", "01/06/2030", "non numerico"},                // another year: its total is never read
        {"10", "31/12/2031", nullptr, "1000", "22", false}, // 1220,00
    };
    // May: forty invoices of 12,34 (10,1148 + 22 %), more than one card of lines to add up.
    for (int i = 0; i < 40; ++i)
        docs.push_back({"M", "20/05/2031", nullptr, "10,1148", "22", i % 2 == 0});
    // May adds up to 40 × 12,34 = 493,60, shown as 494.
    return docs;
}

TEST(MonthlySums, AddsEveryDocumentOfTheYearByMonthThroughTheDocumentTotals)
{
    // These two checks pin the totals that rows 1 and 2 and the May rows add, so a change in
    // computedTotal fails here rather than in the monthly figures.
    ASSERT_EQ(stats_test::computedTotal("10,1148", "22"), "12,34");
    ASSERT_EQ(stats_test::computedTotal("0,41", "22"), "0,50");
    test::TempFolder folder;
    folder.write("2031.fat", stats_test::archive(yearOfInvoices()));

    // The year is passed as text, and only documents whose dd/mm/yyyy date ends in it are added.
    const MonthlySums sums = SommeMensili(folder.file("2031.fat"), "2031");
    ASSERT_EQ(sums.outcome, MonthlySums::Done);
    const std::array<QString, 12> amounts = {"0,50", "0,49", "300,70", "0,00", "493,60", "0,00",
                                             "0,00", "0,00", "0,00",   "0,00", "0,00",   "1220,00"};
    // Texts round the cents of amounts to whole euros, halves up: 0,50 gives 1, 300,70 gives 301
    // and 493,60 gives 494.
    const std::array<QString, 12> texts = {"1", "0", "301", "0", "494", "0", "0", "0", "0", "0", "0", "1220"};
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(sums.amounts[i], amounts[i]) << i + 1;
        EXPECT_EQ(sums.texts[i], texts[i]) << i + 1;
        // Sums carries the rounded euros, not the cents, so the chart draws the same figure that
        // texts shows.
        EXPECT_EQ(sums.sums[i], texts[i].toDouble()) << i + 1;
    }
    // Documents 5 and 9 fall in another year. Document 9's total is not a number, and the Done
    // outcome shows that a total outside the year is never parsed.
    ASSERT_EQ(sums.otherYears.size(), 2);
    // Positions count records from 1 in archive order, so record 5 is document "5".
    EXPECT_EQ(sums.otherYears[0].position, 5);
    EXPECT_EQ(sums.otherYears[1].number, "9");
    // Documents 6, 7 and 8 each fail the dd/mm/yyyy form: a one-digit month, a two-digit year and
    // an empty date.
    ASSERT_EQ(sums.unreadableDates.size(), 3);
    EXPECT_EQ(sums.unreadableDates[0].date, "15/3/2031");
    EXPECT_EQ(sums.unreadableDates[2].position, 8);

    // The count, 5, is the two other-year documents plus the three unreadable dates. Each list
    // ends on its own "\n\r" line, and an empty date reads as having no date.
    EXPECT_EQ(leftOutNotice(sums, "2031"),
              "Attenzione: 5 documenti dell'archivio dell'anno 2031 non sono compresi nel grafico.\n\r\n\r"
              "Documenti con la data di un altro anno: n. 5 del 15/03/2030, n. 9 del 01/06/2030;\n\r"
              "documenti con una data non scritta nel formato gg/mm/aaaa: n. 6 del 15/3/2031, n. 7 del 05/03/31, "
              "n. 8 senza data.");
}

// A damaged archive's control bytes (a line break in a number, a tab in a date) show as blanks in the notice,
// as in the lists, so each document named stays on its line.
TEST(MonthlySums, ControlCharactersOfADamagedArchiveShowAsBlanksInTheNotice)
{
    test::TempFolder folder;
    const std::vector<Doc> docs = {
        {"1", "10/01/2031", "10,00"}, {"7\r\n8", "31/12/2030", "20,00"}, {"9", "03/1\x02/2031", "5,00"}};
    folder.write("2031.fat", stats_test::archive(docs));
    const MonthlySums sums = SommeMensili(folder.file("2031.fat"), "2031");
    ASSERT_EQ(sums.outcome, MonthlySums::Done);
    EXPECT_EQ(leftOutNotice(sums, "2031"),
              "Attenzione: 2 documenti dell'archivio dell'anno 2031 non sono compresi nel grafico.\n\r\n\r"
              "Documenti con la data di un altro anno: n. 7  8 del 31/12/2030;\n\r"
              "documenti con una data non scritta nel formato gg/mm/aaaa: n. 9 del 03/1 /2031.");
}

TEST(MonthlySums, TheSameArchiveGivesNothingForAnotherYear)
{
    test::TempFolder folder;
    folder.write("2031.fat", stats_test::archive(yearOfInvoices()));
    // The same file read for 2030 takes in documents 5 and 9. Document 5's computed total is fine,
    // but document 9's text now has to be parsed, so the reading stops there.
    const MonthlySums sums = SommeMensili(folder.file("2031.fat"), "2030");
    ASSERT_EQ(sums.outcome, MonthlySums::BadTotal); // document 9 is of 2030 and has no number for a total
    EXPECT_EQ(sums.badTotal.position, 9);
}

// Whole euros, halves up, sign-symmetric; a single document is its own month.
struct RoundingCase {
    // The text stored as the only document's total, dated in April (index 3).
    const char *total;
    // April's expected whole-euro text, also compared as a number with the chart value.
    const char *shown;
};

class MonthRounding : public ::testing::TestWithParam<RoundingCase>
{
};

TEST_P(MonthRounding, MonthSumIsRoundedToWholeEuros)
{
    test::TempFolder folder;
    const std::vector<Doc> docs = {{"1", "04/04/2031", GetParam().total}};
    // A receipt archive is read the same way as an invoice archive.
    folder.write("2031.ric", stats_test::archive(docs));
    const MonthlySums sums = SommeMensili(folder.file("2031.ric"), "2031");
    ASSERT_EQ(sums.outcome, MonthlySums::Done);
    EXPECT_EQ(sums.texts[3], QLatin1String(GetParam().shown));
    EXPECT_EQ(chartPoints(sums)[3].value, QString::fromLatin1(GetParam().shown).toDouble());
}

// Halves round away from zero: 2,5 gives 3 and -0,50 gives -1. 1,005 gives 1 because only whole
// euros are kept. An exponent (1E3) and a trailing comma (12,) are still read as amounts.
INSTANTIATE_TEST_SUITE_P(Totals, MonthRounding,
                         ::testing::Values(RoundingCase{"0,50", "1"}, RoundingCase{"0,49", "0"},
                                           RoundingCase{"1,005", "1"}, RoundingCase{"2,5", "3"},
                                           RoundingCase{"-0,50", "-1"}, RoundingCase{"-3", "-3"},
                                           RoundingCase{"1E3", "1000"}, RoundingCase{"12,", "12"}));

TEST(MonthlySums, AMissingArchiveIsCreatedEmptyAndGivesTwelveZeros)
{
    test::TempFolder folder;
    const QString path = folder.file("2040.fat");
    // A missing archive is not an error: the file is created empty and every month is 0.
    const MonthlySums sums = SommeMensili(path, "2040");
    ASSERT_EQ(sums.outcome, MonthlySums::Done);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(QFileInfo(path).size(), 0);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(sums.texts[i], "0");
        EXPECT_EQ(sums.sums[i], 0.0);
    }
    // With nothing left out, the notice is empty, so no warning needs showing.
    EXPECT_TRUE(leftOutNotice(sums, "2040").isEmpty());
}

TEST(MonthlySums, ATornRecordAtTheEndIsNotRead)
{
    test::TempFolder folder;
    const std::vector<Doc> docs = {{"1", "01/07/2031", "10,00"}};
    // The first 4000 bytes of a second record are appended. That partial record must be ignored,
    // and July (index 6) keeps only the 10,00 of the whole one.
    folder.write("2031.fat", stats_test::archive(docs) + stats_test::record(docs[0]).bytes().left(4000));
    const MonthlySums sums = SommeMensili(folder.file("2031.fat"), "2031");
    ASSERT_EQ(sums.outcome, MonthlySums::Done);
    EXPECT_EQ(sums.texts[6], "10");
}

struct BadTotalCase {
    const char *total;
    // The words the message uses for this total, after the document's number, date and record are
    // named.
    const char *told;
};

class BadTotal : public ::testing::TestWithParam<BadTotalCase>
{
};

TEST_P(BadTotal, ADocumentOfTheYearWhoseTotalIsNoNumberStopsTheSumsAndIsNamed)
{
    test::TempFolder folder;
    // The second record is the bad one, so the message names record 2, with the number and date as
    // stored.
    const std::vector<Doc> docs = {{"1", "01/07/2031", "10,00"}, {"2/2031", "02/07/2031", GetParam().total}};
    folder.write("2031.fat", stats_test::archive(docs));
    const MonthlySums sums = SommeMensili(folder.file("2031.fat"), "2031");
    ASSERT_EQ(sums.outcome, MonthlySums::BadTotal);
    EXPECT_EQ(failureMessage(sums),
              QStringLiteral("Attenzione: non \u00E8 possibile calcolare le statistiche dell'anno, perch\u00E9 nel "
                             "documento n. 2/2031 del 02/07/2031 (scheda 2 dell'archivio) ") +
                  QString::fromUtf8(GetParam().told) +
                  QStringLiteral(".\n\r\n\rCorreggere il documento e premere di nuovo Apri."));
}

// Only a comma marks decimals, so "12.50" is rejected like "1,2,3". An empty total gets its own
// wording rather than a quoted empty string.
INSTANTIATE_TEST_SUITE_P(Texts, BadTotal,
                         ::testing::Values(BadTotalCase{"dieci", "il totale \"dieci\" non è un importo"},
                                           BadTotalCase{"12.50", "il totale \"12.50\" non è un importo"},
                                           BadTotalCase{"1,2,3", "il totale \"1,2,3\" non è un importo"},
                                           BadTotalCase{"", "il totale è vuoto"}));

// A month's sum that the chart cannot show right (beyond the cents of a 15-digit number, or no number at all)
// is never drawn as 0: the document that takes it there is named, as a total that is no number is.
struct TooLargeCase {
    // Used as the test name through the generator at the end of the suite, so it must be letters
    // and digits only. It is also what PrintTo prints.
    const char *name;
    std::vector<const char *> totals; // July's documents, in archive order
    int named;                        // the record named; 0: the chart is drawn
    const char *july;                 // the month shown, when drawn
};

// Lets gtest print a failing case by its name instead of the raw bytes of the struct.
void PrintTo(const TooLargeCase &c, std::ostream *os)
{
    *os << c.name;
}

class SumTooLarge : public ::testing::TestWithParam<TooLargeCase>
{
};

TEST_P(SumTooLarge, TheDocumentThatTakesItsMonthBeyondTheChartIsNamed)
{
    const TooLargeCase &c = GetParam();
    std::vector<Doc> docs = {{"1", "05/01/2031", "10,00"}};
    for (const char *total : c.totals)
        docs.push_back({"7/2031", "02/07/2031", total});
    // A September document with a total that is not a number follows the July ones. It is reached
    // only if July passes, so a SumTooLarge outcome proves that reading stops at the first
    // document that fails.
    docs.push_back({"9", "01/09/2031", "dieci"}); // past the one named: never reached
    if (c.named == 0)
        docs.pop_back();
    test::TempFolder folder;
    folder.write("2031.fat", stats_test::archive(docs));
    const MonthlySums sums = SommeMensili(folder.file("2031.fat"), "2031");
    if (c.named == 0) {
        ASSERT_EQ(sums.outcome, MonthlySums::Done);
        EXPECT_EQ(sums.texts[6], QLatin1String(c.july));
        EXPECT_EQ(sums.sums[6], QString::fromLatin1(c.july).toDouble());
        return;
    }
    // Record 1 is the January document, so the July documents sit at records 2 onward and
    // totals[named - 2] is the one the message quotes.
    ASSERT_EQ(sums.outcome, MonthlySums::SumTooLarge);
    EXPECT_EQ(sums.badTotal.position, c.named);
    // badMonth counts from 0, so 6 is July, which the message names.
    EXPECT_EQ(sums.badMonth, 6);
    EXPECT_EQ(failureMessage(sums),
              QStringLiteral("Attenzione: non \u00E8 possibile calcolare le statistiche dell'anno, perch\u00E9 nel "
                             "documento n. 7/2031 del 02/07/2031 (scheda %1 dell'archivio) il totale \"%2\" porta la "
                             "somma di luglio oltre il limite di 9999999999999,99 che il grafico pu\u00F2 mostrare.\n\r"
                             "\n\rCorreggere il documento e premere di nuovo Apri.")
                  .arg(c.named)
                  .arg(QLatin1String(c.totals[size_t(c.named - 2)])));
    // After a failure, texts holds nothing, not the months read before it.
    for (const QString &t : sums.texts)
        EXPECT_TRUE(t.isEmpty()); // nothing of a half-read year is left to show
}

// Two halves of 5E12 reach 1E13, the limit itself, so the second is named. 5E12 + 4,99999E12 =
// 9999990000000 stays under it. 1E12 + 0,5 is still exact in a double and rounds up to
// 1000000000001. -1e20 fails by size, as 1e20 does.
INSTANTIATE_TEST_SUITE_P(
    Totals, SumTooLarge,
    ::testing::Values(TooLargeCase{"OneE20", {"1e20"}, 2, nullptr}, TooLargeCase{"OneE308", {"1e308"}, 2, nullptr},
                      TooLargeCase{"MinusOneE20", {"-1e20"}, 2, nullptr},
                      TooLargeCase{"AfterOthers", {"100,00", "1E308"}, 3, nullptr},
                      TooLargeCase{"TwoHalvesReachTheLimit", {"5E12", "5E12"}, 3, nullptr},
                      TooLargeCase{"JustUnderTheLimit", {"5E12", "4,99999E12"}, 0, "9999990000000"},
                      TooLargeCase{"LargeButExact", {"1E12", "0,5"}, 0, "1000000000001"}),
    [](const auto &info) { return std::string(info.param.name); });

// A control character stored in the number or the total (DEL and the unassigned bytes included) is a blank
// in the message that quotes them, which keeps its own lines; "€" stays "€".
TEST(MonthlySums, TheBadTotalMessageShowsStoredControlCharactersAsBlanks)
{
    const struct {
        const char *stored; // UTF-8 of the character the archive's byte decodes to
        const char *shown;
    } cases[] = {
        {"\x01", " "},     {"\t", " "},       {"\n", " "},       {"\x7F", " "},     {"\xC2\x81", " "},
        {"\xC2\x8D", " "}, {"\xC2\x8F", " "}, {"\xC2\x90", " "}, {"\xC2\x9D", " "}, {"\xE2\x82\xAC", "\xE2\x82\xAC"}};
    // Each stored character goes into both the document number and the total, so one message shows
    // how both are quoted. Since "12" + character + "50" is never a number, every case ends in
    // BadTotal.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        // A fresh folder for each case keeps every archive to its single document.
        test::TempFolder folder;
        const std::string number = std::string("2") + c.stored + "9";
        const std::string total = std::string("12") + c.stored + "50";
        const std::vector<Doc> docs = {{number.c_str(), "02/07/2031", total.c_str()}};
        folder.write("2031.fat", stats_test::archive(docs));
        const MonthlySums sums = SommeMensili(folder.file("2031.fat"), "2031");
        ASSERT_EQ(sums.outcome, MonthlySums::BadTotal);
        EXPECT_EQ(failureMessage(sums),
                  QString::fromUtf8(std::string("Attenzione: non è possibile calcolare le statistiche dell'anno, "
                                                "perché nel documento n. 2") +
                                    c.shown + "9 del 02/07/2031 (scheda 1 dell'archivio) il totale \"12" + c.shown +
                                    "50\" non è un importo.\n\r\n\rCorreggere il documento e premere di nuovo Apri."));
    }
}

TEST(MonthlySums, AnArchiveThatCannotBeReadIsAnArchiveFailure)
{
    test::TempFolder folder;
    const QString path = folder.file("2031.fat");
    // A folder at the archive's path can be neither read nor replaced by a new file, which gives
    // ArchiveFailed.
    ASSERT_TRUE(QDir().mkpath(path)); // a folder where the file should be
    const MonthlySums sums = SommeMensili(path, "2031");
    EXPECT_EQ(sums.outcome, MonthlySums::ArchiveFailed);
    // A failed read leaves every text empty, even the "0" of an empty year.
    EXPECT_EQ(sums.texts, (std::array<QString, 12>{}));
    // The message names only the file name, not the full path.
    EXPECT_EQ(failureMessage(sums),
              QString::fromUtf8("Attenzione: il sistema non permette di leggere l'archivio 2031.fat.\n\r\n\r"
                                "Accertarsi di possedere i privilegi di lettura nella cartella di installazione del "
                                "programma."));
}

TEST(MonthlySums, AMissingArchiveThatCannotBeCreatedGivesTwelveZeros)
{
    test::TempFolder folder;
    // The folder "gone" does not exist, so the empty archive cannot be created. That is still Done
    // with twelve zeros and no message, unlike an archive that exists but cannot be read.
    const MonthlySums sums = SommeMensili(folder.file("gone/2031.fat"), "2031");
    ASSERT_EQ(sums.outcome, MonthlySums::Done);
    EXPECT_EQ(sums.texts, (std::array<QString, 12>{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(failureMessage(sums).isEmpty());
}

TEST(ChartPoints, TwelveMonthsInOrderWithTheirLabelsAndColours)
{
    const struct {
        const char *label;
        QRgb colour;
    } expected[12] = {
        {"Gennaio", 0xFFFF0000},   {"Febbraio", 0xFF0000FF}, {"Marzo", 0xFFFFFFFF},    {"Aprile", 0xFFFF00FF},
        {"Maggio", 0xFFC0DCC0},    {"Giugno", 0xFFFFFF00},   {"Luglio", 0xFF00FF00},   {"Agosto", 0xFFC0C0C0},
        {"Settembre", 0xFFF0FBFF}, {"Ottobre", 0xFF87CEEB},  {"Novembre", 0xFF800000}, {"Dicembre", 0xFF008000},
    };
    MonthlySums sums;
    for (size_t i = 0; i < 12; ++i)
        sums.sums[i] = double(i * 100);
    const ChartPoints points = chartPoints(sums);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(points[i].label, QLatin1String(expected[i].label));
        EXPECT_EQ(points[i].colour.rgba(), expected[i].colour) << expected[i].label;
        EXPECT_EQ(points[i].value, double(i * 100));
        // Each month's control name is "mem" followed by its chart label, so renaming a label
        // renames the control too.
        EXPECT_EQ(months()[i].control, "mem" + points[i].label);
    }
}

TEST(StatsKinds, InvoicesAndReceiptsReadTheirOwnArchivesAndSayWhatTheyShow)
{
    const StatsKind &invoices = statsKind(documents::TTipoDocumento::Fattura);
    const StatsKind &receipts = statsKind(documents::TTipoDocumento::Ricevuta);
    // The year is trimmed before it names the file: " 2031 " gives 2031.fat. Receipts use the .ric
    // extension.
    EXPECT_EQ(archivePath("/x", invoices, " 2031 "), "/x/2031.fat");
    EXPECT_EQ(archivePath("/x", receipts, "2031"), "/x/2031.ric");
    EXPECT_EQ(chartTitle(invoices, "2031"), "Rappresentazione grafica delle fatture emesse nell'anno 2031.");
    EXPECT_EQ(chartTitle(receipts, "2031"), "Rappresentazione grafica delle ricevute emesse nell'anno 2031.");
    EXPECT_EQ(receipts.firstLine,
              "Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a ciascun mese "
              "dell'anno in base alle ricevute emesse.");
    // Both captions begin with a blank, and the strings must match exactly.
    EXPECT_EQ(invoices.caption, " Orvantis Pro - Statistiche fatture emesse");
    EXPECT_EQ(receipts.caption, " Orvantis Pro - Statistiche ricevute emesse");
    EXPECT_EQ(helpTitle(), "Applicazione Statistiche Incassi.");
}

} // namespace
