// The monthly, quarterly and annual summaries over a fixture archive: which documents belong, the
// heading, and sums that agree with the totals function to the cent.
#include "Fixture.h"
#include "common/Numbers.h"
#include "document_services/DocumentLists.h"
#include "document_services/RiepilogoPrint.h"
#include "documents/DocumentTotals.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>

using namespace docservices;
using documents::TTipoDocumento;

namespace {

// An invoice whose totals are what the editor's computation gives for its lines.
// A stored document with its number, date and four totals as their texts, whatever they hold.
Record withTotals(const char *number, const char *date, const char *imponibile, const char *imposta, const char *esente,
                  const char *totale)
{
    return fixture::document({{"NumFatt", QString::fromLatin1(number)},
                              {"Data", QString::fromLatin1(date)},
                              {"TotImponibile", QString::fromLatin1(imponibile)},
                              {"TotImposta", QString::fromLatin1(imposta)},
                              {"TotEsente", QString::fromLatin1(esente)},
                              {"TotFattura", QString::fromLatin1(totale)}});
}

// Each pair is one line's price and discount, with quantity 1 and VAT at 22 percent; the stored
// totals are CalcolaTotali's own texts, so summary sums can be compared with what the editor would
// store.
Record invoice(const char *number, const char *date, std::vector<std::pair<const char *, const char *>> lines,
               bool exemptLast = false)
{
    documents::CardTexts card;
    // At least one line is needed, since the last line is indexed after the loop.
    for (size_t i = 0; i < lines.size(); ++i) {
        card.lines[i].quant = QStringLiteral("1");
        card.lines[i].prezzo = QString::fromLatin1(lines[i].first);
        card.lines[i].sconto = QString::fromLatin1(lines[i].second);
    }
    // Only the last line can be marked exempt, which is how invoice 2 gets a TotEsente amount.
    card.lines[lines.size() - 1].esente = exemptLast;
    card.percIva = QStringLiteral("22");
    const documents::Totals t = documents::CalcolaTotali(card);
    return fixture::document({{"NumFatt", QString::fromLatin1(number)},
                              {"Data", QString::fromLatin1(date)},
                              {"TotImponibile", t.imponibile},
                              {"TotImposta", t.imposta},
                              {"TotIva", t.iva},
                              {"TotEsente", t.esente},
                              {"TotFattura", t.totale}});
}

// The same totals added by the totals function itself: each stored total as a line amount.
QString summedByTheTotals(const std::vector<Record> &records, const char *field)
{
    // Each record's total becomes one line's importo, so the sum is made with CalcolaTotali's own
    // rounding; its imponibile text after the euro sign and a space is what a summary label must
    // show.
    documents::CardTexts card;
    for (size_t i = 0; i < records.size(); ++i)
        card.lines[i].importo = records[i].get(QString::fromLatin1(field));
    return QStringLiteral("\u20AC ") + documents::CalcolaTotali(card).imponibile;
}

} // namespace

class Summaries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Invoices 1 and 2 are the only March 2025 documents the month summary must pick out;
        // invoice 2 has its last line exempt.
        march = {invoice("1", "05/03/2025", {{"100", ""}, {"33,3333", "10"}}),
                 invoice("2", "31/03/2025", {{"19,99", ""}, {"7,5", ""}}, true)};
        // Invoice 3 is in February, invoice 4 writes its date without two-digit day and month,
        // invoice 5 is dated 2026 and invoice 6 is in November.
        others = {invoice("3", "01/02/2025", {{"40", ""}}), invoice("4", "5/3/2025", {{"1000", ""}}),
                  invoice("5", "02/01/2026", {{"2000", ""}}), invoice("6", "15/11/2025", {{"12,34", "50"}})};
        // The March invoices are interleaved with the others, so the summary must select by date
        // and not take a run of neighbouring records; lines follow archive order, invoice 1 before
        // invoice 2.
        fixture::writeArchive(archive(), {others[0], march[0], others[1], others[2], march[1], others[3]});
    }
    QString archive() const { return folder.file(QStringLiteral("2025.fat")); }
    Summary run(Period period, const QString &choice) const
    {
        // Every run uses the invoice kind and the year 2025; only the period and its choice vary.
        return summarise(archive(), serviceKind(TTipoDocumento::Fattura), period, choice, QStringLiteral("2025"));
    }
    test::TempFolder folder;
    std::vector<Record> march;
    std::vector<Record> others;
};

TEST_F(Summaries, AMonthListsItsDatedDocumentsWithSumsAsTheTotalsGiveThem)
{
    // The month is chosen by its upper-case Italian name and appears in lower case in the heading.
    const Summary s = run(Period::Month, QStringLiteral("MARZO"));
    ASSERT_TRUE(s.ok);
    EXPECT_EQ(s.heading, QStringLiteral("Fatture emesse nel mese di marzo 2025"));
    // Invoice 4's "5/3/2025" falls on the same day but is not counted, so only dates written in
    // full dd/MM/yyyy belong.
    ASSERT_EQ(s.lines.size(), 2);
    EXPECT_TRUE(s.lines[0].startsWith(QStringLiteral("Fatt. n. 1 del 05/03/2025")));
    EXPECT_TRUE(s.lines[1].startsWith(QStringLiteral("Fatt. n. 2 del 31/03/2025")));
    // labels() gives four sums in the order taxable, tax, exempt and grand total, each compared
    // with the totals function's own sum of the same field.
    const QStringList labels = s.labels();
    EXPECT_EQ(labels[0], summedByTheTotals(march, "TotImponibile"));
    EXPECT_EQ(labels[1], summedByTheTotals(march, "TotImposta"));
    EXPECT_EQ(labels[2], summedByTheTotals(march, "TotEsente"));
    EXPECT_EQ(labels[3], summedByTheTotals(march, "TotFattura"));
    // Invoice 1: 100 plus 33,3333 less 10% is roughly 130,00 taxable and 28,60 VAT, 158,60;
    // invoice 2: 19,99 taxable, 4,40 VAT and 7,50 exempt, 31,89.
    EXPECT_EQ(labels[3], QStringLiteral("\u20AC 190,49")); // 158,60 + 31,89
}

TEST_F(Summaries, QuarterAndYearCollectTheirMonths)
{
    // A quarter is passed as its three month names joined by a comma and a space, and the heading
    // repeats them in lower case.
    const Summary q = run(Period::Quarter, QStringLiteral("GENNAIO, FEBBRAIO, MARZO"));
    EXPECT_EQ(q.heading, QStringLiteral("Fatture emesse nel trimestre di gennaio, febbraio, marzo 2025"));
    EXPECT_EQ(q.lines.size(), 3); // February and March; not '5/3/2025' nor the 2026 invoice
    const Summary y = run(Period::Year, QString());
    // The year heading has two spaces before the year, exactly as the summary builds it.
    EXPECT_EQ(y.heading, QStringLiteral("Fatture emesse nell'anno  2025"));
    EXPECT_EQ(y.lines.size(), 4);
    // Invoices 3, 1, 2 and 6 in archive order; invoice 4's short date and invoice 5's 2026 date
    // are left out.
    std::vector<Record> year = {others[0], march[0], march[1], others[3]};
    EXPECT_EQ(y.labels()[3], summedByTheTotals(year, "TotFattura"));
    // A month with no documents still succeeds, and each of its four labels is a zero amount.
    const Summary empty = run(Period::Month, QStringLiteral("LUGLIO"));
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.lines.isEmpty());
    EXPECT_EQ(empty.labels(), QStringList(4, QStringLiteral("\u20AC 0,00")));
}

TEST(SummaryAmounts, KeepFourDecimalsAndStopOnATotalThatIsNotANumber)
{
    test::TempFolder folder;
    const QString archive = folder.file(QStringLiteral("2014.ric"));
    // Only the date and grand total vary; the other totals are zero and the number is empty, which
    // is why the failure below names no number.
    const auto doc = [](const char *date, const char *total) { return withTotals("", date, "0", "0", "0", total); };
    const ServiceKind &ric = serviceKind(TTipoDocumento::Ricevuta);
    fixture::writeArchive(archive,
                          {doc("01/05/2014", "100,00"), doc("02/05/2014", "50,5"), doc("01/06/2014", "10,12346"),
                           doc("01/07/2014", "12"), doc("02/07/2014", "dodici")});
    const auto month = [&](const char *name) {
        return summarise(archive, ric, Period::Month, QString::fromLatin1(name), QStringLiteral("2014"));
    };
    // 100,00 + 50,5 = 150,50, shown with two decimals.
    EXPECT_EQ(month("MAGGIO").labels()[3], QStringLiteral("\u20AC 150,50"));
    // 10,12346 is shown as 10,1235: the sum keeps four decimals instead of cutting to cents.
    EXPECT_EQ(month("GIUGNO").labels()[3], QStringLiteral("\u20AC 10,1235"));
    const Summary bad = month("LUGLIO");
    // July's valid 12 before the bad total gives no partial result: ok is false and every label is
    // empty.
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.labels(), QStringList(4, QString())); // a running sum is no total: none is shown
    // The record is named by its 1-based place in the whole archive, 5, not its place within July,
    // and with an empty number the "n." part is left out.
    EXPECT_EQ(summaryFailure(bad),
              QString::fromUtf8("Attenzione: non è possibile calcolare il riepilogo, perché nel documento del "
                                "02/07/2014 (scheda 5 dell'archivio) il totale \"dodici\" non è un importo.\n\r\n\r"
                                "Correggere il documento e ripetere il riepilogo."));
    EXPECT_EQ(summaryFailure(month("MAGGIO")), QString());
    // The count sentence uses the kind's own plural noun.
    EXPECT_EQ(summaryCount(ric, 2), QStringLiteral("Il presente riepilogo contiene 2 ricevute."));
}

TEST(SummaryAmounts, AnArchiveWithoutDatedRecordsKeepsTheDesignHeading)
{
    test::TempFolder folder;
    const QString archive = folder.file(QStringLiteral("2025.fat"));
    // The only record has no date, so nothing matches and no heading is built from the data;
    // summaryWords' fixed text is what remains.
    fixture::writeArchive(archive, {fixture::document({{"TotFattura", "5"}})});
    const Summary s =
        summarise(archive, serviceKind(TTipoDocumento::Fattura), Period::Month, QStringLiteral("MARZO"), "2025");
    EXPECT_EQ(s.heading, std::nullopt);
    EXPECT_EQ(summaryWords(serviceKind(TTipoDocumento::Fattura), Period::Month).before,
              QStringLiteral("Fatture emesse nel mese."));
}

// The first amount that is not a number names its document, its record and which total it is.
TEST(SummaryAmounts, TheFailureNamesTheDocumentItsRecordAndTheAmount)
{
    test::TempFolder folder;
    const QString archive = folder.file(QStringLiteral("2025.fat"));
    const auto doc = [](const char *number, const char *imposta) {
        return withTotals(number, "10/04/2025", "20", imposta, "0", "24,4");
    };
    // Record 1 is valid, record 2 uses a dot as decimal separator and record 3 has an empty tax;
    // the failure names record 2, so the scan stops at the first bad amount in archive order.
    fixture::writeArchive(archive, {doc("7", "4,4"), doc("8/2025", "4.4"), doc("9", "")});
    const ServiceKind &fat = serviceKind(TTipoDocumento::Fattura);
    const Summary s = summarise(archive, fat, Period::Year, {}, QStringLiteral("2025"));
    EXPECT_FALSE(s.ok);
    EXPECT_EQ(
        summaryFailure(s),
        QString::fromUtf8("Attenzione: non è possibile calcolare il riepilogo, perché nel documento n. 8/2025 del "
                          "10/04/2025 (scheda 2 dell'archivio) il totale imposta \"4.4\" non è un importo.\n\r"
                          "\n\rCorreggere il documento e ripetere il riepilogo."));
    // Spaces alone count as empty: the message says the total is empty instead of quoting it.
    fixture::writeArchive(archive, {doc("9", "  ")});
    EXPECT_TRUE(summaryFailure(summarise(archive, fat, Period::Year, {}, QStringLiteral("2025")))
                    .contains(QString::fromUtf8("nel documento n. 9 del 10/04/2025 (scheda 1 dell'archivio) il totale "
                                                "imposta è vuoto.")));
}

namespace {

// True for C0 controls below 32 and for DEL through the C1 range, 0x7F to 0x9F.
bool holdsControl(const QString &s)
{
    return std::any_of(s.begin(), s.end(),
                       [](QChar c) { return c.unicode() < 32 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); });
}

} // namespace

// A control character stored in a document's number or total (DEL, a line break, a byte the code page
// leaves unassigned) is a blank in the summary's list, on its paper and in the message that quotes it,
// which keeps its own lines; "€" (0x80) stays "€".
TEST(SummaryControls, StoredControlCharactersShowAsBlanksInTheListThePrintoutAndTheMessage)
{
    const struct {
        char16_t stored;
        QString shown;
    } cases[] = {{0x01, " "}, {0x09, " "}, {0x0A, " "}, {0x7F, " "}, {0x81, " "},
                 {0x8D, " "}, {0x8F, " "}, {0x90, " "}, {0x9D, " "}, {0x20AC, "\u20AC"}};
    test::TempFolder folder;
    const QString archive = folder.file(QStringLiteral("2025.fat"));
    const ServiceKind &fat = serviceKind(TTipoDocumento::Fattura);
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.stored));
        // The character sits between two digits, so a dropped character and a blank can be told
        // apart: "12" against "1 2".
        const QString number = QStringLiteral("1") + QChar(c.stored) + QStringLiteral("2");
        const QString shownNumber = QStringLiteral("1") + c.shown + QStringLiteral("2");
        Record good = withTotals("", "05/03/2025", "20", "4,4", "0", "24,4");
        good.set(QStringLiteral("NumFatt"), number);
        // The record keeps the control character, so any blanking has to happen in the summary,
        // not when storing.
        ASSERT_EQ(good.get(QStringLiteral("NumFatt")), number); // stored as it is

        fixture::writeArchive(archive, {good});
        const Summary s = summarise(archive, fat, Period::Year, {}, QStringLiteral("2025"));
        ASSERT_TRUE(s.ok);
        ASSERT_EQ(s.lines.size(), 1);
        EXPECT_TRUE(s.lines[0].startsWith(QStringLiteral("Fatt. n. ") + shownNumber + QStringLiteral(" del ")))
            << s.lines[0].toStdString();
        EXPECT_FALSE(holdsControl(s.lines[0]));

        // On paper, the summary's entry and an entry still holding the stored character alike.
        auto recording = std::make_shared<test::Recording>();
        {
            test::RecordingDevice device(recording);
            QPainter p(&device);
            // The heading ends with the stored character and the second entry still holds it, so
            // drawRiepilogo must blank controls in its own input as well as in the summary's
            // already cleaned line.
            drawRiepilogo(p, device, *s.heading + QChar(c.stored), {s.lines[0], QStringLiteral("n. ") + number},
                          s.labels(), QDateTime(QDate(2025, 6, 1), QTime(8, 0)));
        }
        EXPECT_NE(recording->find(QStringLiteral("Fatt. n. ") + shownNumber), nullptr);
        // exact() matches the whole drawn text, so the raw entry is drawn with its blank and
        // nothing more.
        EXPECT_NE(recording->exact(QStringLiteral("n. ") + shownNumber), nullptr);
        // Every drawn text is checked, labels and date included, not only the two entries.
        for (const QString &drawn : recording->textList())
            EXPECT_FALSE(holdsControl(drawn)) << drawn.toStdString();

        Record bad = good;
        // With the control character inside, "24?4" is not a number, and the message quotes it
        // with the same blank in its place.
        bad.set(QStringLiteral("TotFattura"), QStringLiteral("24") + QChar(c.stored) + QStringLiteral("4"));
        fixture::writeArchive(archive, {bad});
        const QString message = summaryFailure(summarise(archive, fat, Period::Year, {}, QStringLiteral("2025")));
        EXPECT_EQ(message, QStringLiteral("Attenzione: non \u00E8 possibile calcolare il riepilogo, perch\u00E9 nel "
                                          "documento n. ") +
                               shownNumber + QStringLiteral(" del 05/03/2025 (scheda 1 dell'archivio) il totale \"24") +
                               c.shown +
                               QStringLiteral("4\" non \u00E8 un importo.\n\r\n\rCorreggere il documento e ripetere il "
                                              "riepilogo."));
    }
}
