// Save checks, browse targets, numbering and the issuer block: the rules of the card without a screen.
#include "common/Record.h"
#include "documents/DocumentCard.h"
#include "support/TestSupport.h"
#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

using namespace documents;

namespace {
// Shorthands for the two kinds whose own warnings the checks below are compared with.
const DocumentKind &fatture()
{
    return documentKind(TTipoDocumento::Fattura);
}
const DocumentKind &preventivi()
{
    return documentKind(TTipoDocumento::Preventivo);
}
} // namespace

TEST(SaveChecks, TheFirstFailingCheckSpeaksInItsOrder)
{
    // Each case gives customer, number and date as typed, and the object name of the control the
    // first failed check points to.
    const struct {
        const char *cliente, *numero, *data;
        const char *control; // "" when the card may be saved
    } cases[] = {
        {"", "", "", "txtCliente"},
        {"  ", "1", "01/02/2025", "txtCliente"},
        {"Rossi", "", "", "txtNumFatt"},
        {"Rossi", "1", " ", "txtData"},
        {"Rossi", "1", "31/02/2025", "txtData"},
        {"Rossi", "1", "1/2/2025", "txtData"},
        {"Rossi", "1", " 01/02/2025", "txtData"}, // the date is checked as typed, not trimmed
        {"Rossi", "1", "01/02/2025", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.cliente) + "|" + c.numero + "|" + c.data);
        const auto failed = firstFailedCheck(fatture(), c.cliente, c.numero, c.data);
        // A card that passes yields no check, compared here as an empty control name.
        EXPECT_EQ(failed ? failed->control : QString(), c.control);
    }
    EXPECT_EQ(firstFailedCheck(fatture(), "", "", "")->message, msg::kClienteMancante);
    // For quotes the number and date warnings come from the kind, while the missing customer and
    // the impossible date use shared messages.
    EXPECT_EQ(firstFailedCheck(preventivi(), "R", "", "")->message, preventivi().numberWarning);
    EXPECT_EQ(firstFailedCheck(preventivi(), "R", "1", "")->message, preventivi().dateWarning);
    EXPECT_EQ(firstFailedCheck(fatture(), "R", "1", "31/02/2025")->message, msg::kDataInesistente);
}

TEST(SaveChecks, ANumberLongerThanItsFieldIsCutOnlyBelowACent)
{
    // Decimals after the second may go; the cut is Record::set's own.
    EXPECT_FALSE(firstNumberTooLong(fatture(), {{"Importo01", "123456,7891"}, {"TotFattura", "1234567,89"}}));
    // 99899990,01 has 11 characters and its overflow is not below a cent, so it is refused; the
    // quantity before it passes, and an Importo field points to its line's txtPrezzo box.
    const auto amount = firstNumberTooLong(fatture(), {{"Quant01", "2"}, {"Importo07", "99899990,01"}});
    ASSERT_TRUE(amount);
    EXPECT_EQ(amount->control, "txtPrezzo07");
    EXPECT_EQ(amount->message, "Attenzione: nella riga 7 il valore 99899990,01 del campo \"Importo tot.\" \u00E8 "
                               "troppo lungo per essere archiviato (al massimo 10 caratteri).\n\r\n\rCorreggere i "
                               "dati per poter salvare la scheda.");
    const auto total = firstNumberTooLong(preventivi(), {{"TotFattura", "12345678,90"}});
    ASSERT_TRUE(total);
    // A total has no line box, so the control is empty and the message names the kind's own total
    // label.
    EXPECT_EQ(total->control, "");
    EXPECT_TRUE(total->message.startsWith("Attenzione: il valore 12345678,90 del campo \"TOTALE PREVENTIVO\" "));
    const auto price = firstNumberTooLong(fatture(), {{"Prezzo03", "1234567890,00"}});
    EXPECT_EQ(price->control, "txtPrezzo03");
    EXPECT_TRUE(price->message.contains("nella riga 3 il valore 1234567890,00 del campo \"Prezzo\""));
    // Discount fields are named by their label "% Sc." in the message.
    EXPECT_TRUE(firstNumberTooLong(fatture(), {{"PercSconto12", "1234567"}})->message.contains("\"% Sc.\""));
    // A line field numbered as high as 30 and PercIva count as number fields; a Desc field and a
    // bare "Quantita" do not.
    EXPECT_TRUE(isNumberField("PercSconto30"));
    EXPECT_TRUE(isNumberField("PercIva"));
    EXPECT_FALSE(isNumberField("Desc01"));
    EXPECT_FALSE(isNumberField("Quantita"));
}

TEST(SaveChecks, ATotalsFailureNamesTheLineAndTheBox)
{
    Totals t;
    t.ok = false;
    t.failedLine = 12;
    t.failedField = "Prezzo";
    // The control name is built from the failed field and the two-digit line.
    const FailedCheck f = totalsFailure(t);
    EXPECT_EQ(f.control, "txtPrezzo12");
    EXPECT_TRUE(f.message.contains("riga 12")) << f.message.toStdString();
    t.failedLine = 0;
    t.failedField = "PercIva";
    EXPECT_EQ(totalsFailure(t).control, "txtPercIva");
}

class Numbering : public ::testing::Test
{
protected:
    // The text is stored as UTF-8, which is how the accented yes in the cases below reaches the
    // reader.
    void settings(const QString &text) const { folder.write("Orvantis.ini", text.toUtf8()); }
    void documents(int n) const
    {
        // The archive is n copies of one blank record, so only the count of stored records can
        // affect the number.
        Record r(schedaDocumento());
        folder.write("2025.fat", r.bytes().repeated(n));
    }
    NewNumber next(const QDate &today = QDate(2026, 1, 2)) const
    {
        // Today is fixed at 2 January 2026, and that year is what gets appended when the year flag
        // is on, although the archive file is named for 2025.
        return ProssimoNumeroDocumento(folder.path(), fatture(), folder.file("2025.fat"), today);
    }
    test::TempFolder folder;
};

TEST_F(Numbering, StartPlusStoredDocumentsWithOrWithoutTheYear)
{
    const struct {
        const char *ini;
        int stored;
        const char *number;
    } cases[] = {
        {"", 0, "1"},
        {"[Numerazione Fatture]\r\nInizio=100\r\n", 5, "105"},
        {"[Numerazione Fatture]\r\nInizio=1\r\nIndicazione Anno Solare=S\u00EC\r\n", 0, "1/2026"},
        {"[Numerazione Fatture]\r\nInizio=1\r\nIndicazione Anno Solare=S\u00EC\r\n", 3, "4/2026"},
        {"[Numerazione Fatture]\r\nIndicazione Anno Solare=si\r\n", 0, "1"},
        {"[Numerazione Fatture]\r\nIndicazione Anno Solare=SI\r\n", 0, "1"},
        {"[Numerazione Fatture]\r\nIndicazione Anno Solare=No\r\n", 2, "3"},
        {"[Numerazione Ricevute]\r\nInizio=50\r\n", 0, "1"}, // another kind's section
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ini);
        settings(QString::fromUtf8(c.ini));
        documents(c.stored);
        const NewNumber n = next();
        EXPECT_EQ(n.failure, NewNumber::None);
        EXPECT_EQ(n.number, c.number);
    }
}

TEST_F(Numbering, AStartThatIsNotANumberFails)
{
    settings("[Numerazione Fatture]\r\nInizio=abc\r\n");
    // The offending text is carried back in start so it can be quoted.
    EXPECT_EQ(next().failure, NewNumber::Start);
    EXPECT_EQ(next().start, "abc");
}

TEST_F(Numbering, AMissingArchiveIsCreatedEmpty)
{
    // With no archive yet the number is 1, and an empty archive file is left behind.
    EXPECT_EQ(next().number, "1");
    EXPECT_TRUE(QFile::exists(folder.file("2025.fat")));
    EXPECT_EQ(folder.read("2025.fat").size(), 0);
}

TEST_F(Numbering, AnArchiveThatCannotBeOpenedFails)
{
    // The archive's folder does not exist, so the archive cannot be created and the failure is
    // Archive.
    const NewNumber n =
        ProssimoNumeroDocumento(folder.path(), fatture(), folder.file("missing/2025.fat"), QDate(2026, 1, 2));
    EXPECT_EQ(n.failure, NewNumber::Archive);
}

TEST(Issuer, ThirteenKeysWrittenTrimmedOtherLinesKept)
{
    test::TempFolder folder;
    folder.write("Orvantis.ini", "[Altro]\r\nChiave=valore\r\n");
    QStringList values;
    // Thirteen values, each padded with spaces; value 4 is emptied to show that an empty key is
    // still written.
    for (int i = 0; i < 13; ++i)
        values << QStringLiteral(" v%1 ").arg(i);
    values[4] = "";
    ASSERT_TRUE(writeIssuer(folder.path(), values));
    const QString ini = QString::fromUtf8(folder.read("Orvantis.ini"));
    // The unrelated section survives intact with its CRLF line endings.
    EXPECT_TRUE(ini.contains("[Altro]\r\nChiave=valore\r\n"));
    EXPECT_TRUE(ini.contains("[Ditta Emittente]"));
    // Value 5 is written as the VAT number and value 12 as the rate; the empty value 4 is
    // Provincia.
    EXPECT_TRUE(ini.contains("Partita IVA=v5"));
    EXPECT_TRUE(ini.contains("Aliquota Iva=v12"));
    EXPECT_TRUE(ini.contains("Provincia=\r\n"));
    // The thirteen values come back trimmed and in the order they were written.
    const QStringList back = readIssuer(folder.path());
    ASSERT_EQ(back.size(), 13);
    EXPECT_EQ(back[0], "v0");
    EXPECT_EQ(back[12], "v12");
}
