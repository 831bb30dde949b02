// The list line of a document, the finders' search and pick, the open-document lists and what a pick and
// the quote import write into an editor.
#include "Fixture.h"
#include "document_services/DocumentLists.h"
#include "support/TestSupport.h"
#include <QDir>
#include <QVariant>
#include <gtest/gtest.h>

using namespace docservices;
using documents::TTipoDocumento;

namespace {

// The invoice kind, which most tests here search, list and load through.
const ServiceKind &fatture()
{
    return serviceKind(TTipoDocumento::Fattura);
}

QString valueOf(const Transfers &t, const QString &control)
{
    for (const Transfer &x : t)
        if (x.control == control)
            return x.value.toString();
    return QStringLiteral("<none>");
}

// Tells only whether some transfer is aimed at the control, whatever its value; used where a
// control must be left untouched.
bool has(const Transfers &t, const QString &control)
{
    for (const Transfer &x : t)
        if (x.control == control)
            return true;
    return false;
}

} // namespace

// Every case fixes the date and the VAT number, so only the number, customer, references and total
// vary. The expected lines show each kind's own short name (Fatt., Ric., Prev.), and each piece is
// padded with spaces so the next label keeps its column whatever the value's length. The total is
// appended as stored, even when empty or not a number.
TEST(RigaDocumento, PiecesArePaddedAndCutToTheirWidths)
{
    const struct {
        TTipoDocumento tipo;
        const char *numero;
        const char *cliente;
        const char *riferimenti;
        const char *totale;
        const char *expected;
    } cases[] = {
        {TTipoDocumento::Fattura, "12", "Rossi Mario", "Caldaia", "122,00",
         "Fatt. n. 12 del 07/03/2025          Cliente: Rossi Mario                          P.I. 01234567890  Rif. "
         "Caldaia                                   TOTALE: 122,00"},
        // A 40-character customer is cut to 35; the total is shown as stored.
        {TTipoDocumento::Ricevuta, "3/2025", "Condominio Via Garibaldi Quarantadue X", "", "x",
         "Ric. n. 3/2025 del 07/03/2025      Cliente: Condominio Via Garibaldi Quarantadu  P.I. 01234567890  Rif. "
         "                                          TOTALE: x"},
        {TTipoDocumento::Preventivo, "7", "", "", "",
         "Prev. n. 7 del 07/03/2025           Cliente: "
         "                                     P.I. 01234567890  Rif. "
         "                                          TOTALE: "},
    };
    for (const auto &c : cases) {
        const Record r = fixture::document({{"NumFatt", QString::fromUtf8(c.numero)},
                                            {"Data", QStringLiteral("07/03/2025")},
                                            {"Cliente", QString::fromUtf8(c.cliente)},
                                            {"IvaCliente", QStringLiteral("01234567890")},
                                            {"Riferimenti", QString::fromUtf8(c.riferimenti)},
                                            {"TotFattura", QString::fromUtf8(c.totale)}});
        // The number goes into the failure message so a mismatch names its case.
        EXPECT_EQ(RigaDocumento(serviceKind(c.tipo), r), QString::fromUtf8(c.expected)) << c.numero;
    }
}

// Gives each test a fresh temporary folder; the archive path names a year file inside it that a
// test creates, leaves missing or replaces with a folder.
class ArchiveLists : public ::testing::Test
{
protected:
    QString archive() const { return folder.file(QStringLiteral("2025.fat")); }
    test::TempFolder folder;
};

TEST_F(ArchiveLists, SearchJoinsCriteriaAndSortsAsText)
{
    // Five cards, one of them blank, with the customer written in different cases and one with a
    // non-ASCII letter, so the search shows both its matching and its order.
    fixture::writeArchive(archive(), {
                                         fixture::document({{"NumFatt", "2"}, {"Cliente", "Mario Rossi"}}),
                                         fixture::document({{"NumFatt", "10"}, {"Cliente", "rossi srl"}}),
                                         fixture::document({{"NumFatt", "3"}, {"Cliente", "Rossi Mario"}}),
                                         fixture::document({{"NumFatt", "4"}, {"Cliente", "CITT\u00E0"}}),
                                         fixture::document({}),
                                     });
    const auto numbers = [&](const QStringList &typed) {
        QStringList out;
        // Skips the first nine characters, the width of "Fatt. n. ", and keeps the text up to the
        // next space, which is the document number. A failed search yields "FAIL", so it cannot
        // pass for a match.
        for (const QString &line : search(archive(), fatture(), typed).value_or(QStringList{QStringLiteral("FAIL")}))
            out << line.mid(9).section(QLatin1Char(' '), 0, 0);
        return out;
    };
    // Ten criteria, all empty to begin with; index 0 is matched against the number and index 2
    // against the customer.
    QStringList criteria(10);
    // Lines sort as text, so "10" comes before "2".
    EXPECT_EQ(numbers(criteria), (QStringList{"", "10", "2", "3", "4"})); // every card, the blank one first
    criteria[2] = QStringLiteral("ROSSI");
    // Upper-case ROSSI matches all three Rossi customers, so ASCII letters compare without case.
    EXPECT_EQ(numbers(criteria), (QStringList{"10", "2", "3"}));
    criteria[2] = QStringLiteral(" rossi");
    // A leading space is kept in the criterion: only "Mario Rossi" has a space before "rossi".
    EXPECT_EQ(numbers(criteria), (QStringList{"2"}));
    criteria[2] = QStringLiteral("citt\u00E0");
    // The lower-case à criterion finds CITTà, but the upper-case À below finds nothing, so letters
    // outside ASCII compare with their case.
    EXPECT_EQ(numbers(criteria), (QStringList{"4"}));
    criteria[2] = QStringLiteral("CITT\u00C0");
    EXPECT_EQ(numbers(criteria), QStringList{});
    criteria[2] = QStringLiteral("rossi");
    // Both criteria must hold: "1" matches number 10 but not 2 or 3.
    criteria[0] = QStringLiteral("1");
    EXPECT_EQ(numbers(criteria), (QStringList{"10"}));
}

TEST_F(ArchiveLists, AMissingYearArchiveIsCreatedEmpty)
{
    // A missing year archive gives an empty list, not a failure, and leaves the file on disk.
    EXPECT_EQ(search(archive(), fatture(), QStringList(10)), QStringList{});
    EXPECT_TRUE(QFile::exists(archive()));
}

TEST_F(ArchiveLists, AnArchiveThatCannotBeOpenedIsAFailure)
{
    // The archive's folder does not exist, so the file cannot be created; both the search and the
    // open list report nullopt.
    const QString path = folder.file(QStringLiteral("missing/2025.fat"));
    EXPECT_EQ(search(path, fatture(), QStringList(10)), std::nullopt);
    EXPECT_EQ(openDocuments(path, fatture()), std::nullopt);
}

// A folder in the archive's place is told, naming the file; a missing archive that cannot be created (its
// folder is gone) sums as the empty archive it would have been.
TEST_F(ArchiveLists, ASummaryOfAnArchiveThatCannotBeReadNamesItAndHasNoSums)
{
    const QString path = folder.file(QStringLiteral("2025.fat"));
    // A directory made at the archive's path, so the path exists but cannot be read as an archive.
    ASSERT_TRUE(QDir().mkpath(path));
    const Summary unreadable = summarise(path, fatture(), Period::Year, {}, QStringLiteral("2025"));
    EXPECT_FALSE(unreadable.ok);
    EXPECT_TRUE(unreadable.archiveFailed);
    EXPECT_TRUE(unreadable.lines.isEmpty());
    // An unreadable archive yields four empty labels, where a readable one shows four sums.
    EXPECT_EQ(unreadable.labels(), QStringList(4));
    // The message names only the file, 2025.fat, not its folder.
    EXPECT_EQ(summaryFailure(unreadable),
              QString::fromUtf8("Attenzione: il sistema non permette di leggere l'archivio 2025.fat.\n\r\n\r"
                                "Accertarsi di possedere i privilegi di lettura nella cartella di installazione del "
                                "programma."));
    EXPECT_EQ(openDocuments(path, fatture()), std::nullopt);

    const Summary missing =
        summarise(folder.file(QStringLiteral("missing/2025.fat")), fatture(), Period::Year, {}, QStringLiteral("2025"));
    EXPECT_TRUE(missing.ok);
    EXPECT_FALSE(missing.archiveFailed);
    EXPECT_TRUE(missing.lines.isEmpty());
    // Four zero sums, each written with the euro sign.
    EXPECT_EQ(missing.labels(), QStringList(4, QStringLiteral("\u20AC 0,00")));
    EXPECT_EQ(summaryFailure(missing), "");
}

TEST_F(ArchiveLists, OpenListsKeepArchiveOrderAndTheirKindsValue)
{
    // A card with a given number and its Saldata field set to raw text, so values other than the
    // yes and no constants can be tried.
    const auto doc = [](const char *n, const QString &saldata) {
        Record r = fixture::document({{"NumFatt", QString::fromLatin1(n)}});
        r.set(QStringLiteral("Saldata"), saldata);
        return r;
    };
    fixture::writeArchive(
        archive(), {doc("9", kNo), doc("1", kSi), doc("5", kNo), doc("7", QStringLiteral("si")), doc("2", QString())});
    const auto numbers = [&](const ServiceKind &kind) {
        QStringList out;
        for (const QString &line : openDocuments(archive(), kind).value_or(QStringList{}))
            out << line.mid(kind.linePrefix.size(), 1);
        return out;
    };
    // Invoices and receipts list the kNo cards and quotes the kSi one, each in archive order.
    // Neither the lower-case "si" nor the empty value is listed for any kind.
    EXPECT_EQ(numbers(fatture()), (QStringList{"9", "5"}));
    EXPECT_EQ(numbers(serviceKind(TTipoDocumento::Ricevuta)), (QStringList{"9", "5"}));
    EXPECT_EQ(numbers(serviceKind(TTipoDocumento::Preventivo)), (QStringList{"1"}));
}

TEST_F(ArchiveLists, PickFindsEveryEqualLineAndTheLastOneStays)
{
    // The two number-4 cards differ only in their notes and paid flag. Notes are not part of the
    // list line, so both cards give the same text.
    Record paid = fixture::document({{"NumFatt", "4"}, {"Cliente", "Bianchi"}, {"Note", "prima"}});
    paid.setFlag(QStringLiteral("Saldata"), true);
    const Record unpaid = fixture::document({{"NumFatt", "4"}, {"Cliente", "Bianchi"}, {"Note", "seconda"}});
    fixture::writeArchive(archive(), {paid, fixture::document({{"NumFatt", "5"}}), unpaid});
    const QStringList listed = openDocuments(archive(), fatture()).value();
    ASSERT_EQ(listed.size(), 2);
    // Spaces around the picked line do not stop the match.
    const auto picked = pick(archive(), fatture(), QStringLiteral("  ") + listed.at(1) + QStringLiteral("  "));
    ASSERT_TRUE(picked);
    ASSERT_EQ(picked->size(), 2u);
    // Positions count from 1 in archive order. The paid card at position 1 is found too, because
    // its line is equal.
    EXPECT_EQ(picked->at(0).position, 1);
    EXPECT_EQ(picked->at(1).position, 3);
    // Loading the last match gives the card at position 3, whose notes read "seconda"; the
    // position reaches lblPosizione as text.
    const Transfers loaded = loadTransfers(fatture(), picked->back().record, picked->back().position);
    EXPECT_EQ(valueOf(loaded, QStringLiteral("txtNote")), QStringLiteral("seconda"));
    EXPECT_EQ(valueOf(loaded, QStringLiteral("lblPosizione")), QStringLiteral("3"));
    for (const Transfer &t : loaded)
        EXPECT_EQ(t.form, QStringLiteral("frmFatture"));
}

TEST(LoadTransfers, EveryFieldGoesToItsControlAndFlagsOnlyWhenTheyReadYesOrNo)
{
    // Es02 holds a value that is neither yes nor no, and Es03 is a true flag: the first gets no
    // transfer, the second a true one.
    Record r = fixture::document({{"Impianto", "Caldaia"}, {"Desc30", "ultima riga"}});
    r.set(QStringLiteral("Es02"), QStringLiteral("forse"));
    r.setFlag(QStringLiteral("Es03"), true);
    const Transfers t = loadTransfers(fatture(), r, 7);
    EXPECT_EQ(t.size(), 246u); // 245 fields (one flag left out) and the position
    EXPECT_EQ(valueOf(t, QStringLiteral("memImpianto")), QStringLiteral("Caldaia"));
    EXPECT_EQ(valueOf(t, QStringLiteral("txtDesc30")), QStringLiteral("ultima riga"));
    EXPECT_FALSE(has(t, QStringLiteral("chkEs02")));
    for (const Transfer &x : t)
        if (x.control == QLatin1String("chkEs03"))
            EXPECT_EQ(x.value, QVariant(true));
}

TEST(QuoteTransfers, CopiesEveryFieldButNumberDateAndPaidFlag)
{
    Record quote(documents::schedaDocumento());
    // Non-flag fields hold their own offset and flags hold kSi, so each value tells which field it
    // came from, and a value landing in the wrong control shows.
    for (const FieldInfo &f : quote.table().fields())
        quote.set(f, f.def.flag ? kSi : QString::number(f.offset));
    // The kind name has spaces around it and still maps to the invoice form.
    const Transfers t = quoteTransfers(QStringLiteral(" fatture "), quote);
    // Field -> control it lands in (a table of the kinds of field).
    const std::pair<const char *, const char *> copied[] = {
        {"Ditta", "txtDitta"},
        {"Libero02", "txtLibero02"},
        {"Cliente", "txtCliente"},
        {"Iban", "txtIban"},
        {"Note", "txtNote"},
        {"Riferimenti", "txtRiferimenti"},
        {"Impianto", "memImpianto"},
        {"PotenzaMax", "memPotenzaMax"},
        {"Quant01", "txtQuant01"},
        {"Codice15", "txtCodice15"},
        {"Desc30", "txtDesc30"},
        {"Prezzo07", "txtPrezzo07"},
        {"PercSconto09", "txtPercSconto09"},
        {"Importo30", "txtImporto30"},
        {"PercIva", "txtPercIva"},
        {"TotImponibile", "txtTotImponibile"},
        {"TotIva", "txtTotIva"},
        {"TotFattura", "txtTotFattura"},
    };
    for (const auto &[field, control] : copied)
        EXPECT_EQ(valueOf(t, QLatin1String(control)),
                  QString::number(documents::schedaDocumento().field(QLatin1String(field)).offset))
            << field;
    // The number, date and paid flag are not sent, nor the position, file and year controls.
    for (const char *kept : {"txtNumFatt", "txtData", "chkSaldata", "lblPosizione", "lblFile", "txtAnno"})
        EXPECT_FALSE(has(t, QLatin1String(kept))) << kept;
    for (const Transfer &x : t) {
        EXPECT_EQ(x.form, QStringLiteral("frmFatture"));
        // Every Es flag arrives as true, from the kSi written above.
        if (x.control.startsWith(QLatin1String("chkEs")))
            EXPECT_EQ(x.value, QVariant(true));
    }
    EXPECT_EQ(t.size(), 243u); // 246 fields less the three kept
    // Receipts get their own form; "Fatture" with a capital letter, and the quotes' own kind, give
    // no transfers at all.
    EXPECT_EQ(quoteTransfers(QStringLiteral("ricevute"), quote).front().form, QStringLiteral("frmRicevute"));
    EXPECT_TRUE(quoteTransfers(QStringLiteral("Fatture"), quote).empty());
    EXPECT_TRUE(quoteTransfers(QStringLiteral("preventivi"), quote).empty());
}
