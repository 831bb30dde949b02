// The customer archive's operations on real files: browsing, blanking, the finder's search and
// lines, the flag lists, the pick and what the transfer writes for each caller.
#include "customers/Clienti.h"
#include "CustomerFixtures.h"
#include "common/Archive.h"
#include "customers/SchedaCliente.h"
#include "support/TestSupport.h"
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace customers;
using test::customer;
using Outcome = BrowseResult::Outcome;

namespace {

// Each test gets a fresh temporary folder, and dir() is the folder that browse, search, pick and
// the other calls read; put replaces the whole Clienti.pro there with the given records, written
// by test::archiveBytes.
class CustomersArchive : public ::testing::Test
{
protected:
    void put(const std::vector<Record> &records) { folder.write("Clienti.pro", test::archiveBytes(records)); }
    QString dir() const { return folder.path(); }
    test::TempFolder folder;
};

// The surnames follow file order, so a shown position n maps to names[n - 1]; for example,
// position 2 is "Due".
std::vector<Record> three()
{
    return {customer({{"Cognome", "Uno"}}), customer({{"Cognome", "Due"}}), customer({{"Cognome", "Tre"}})};
}

// Each case deletes the archive first, so every call meets a missing file, and browse must leave
// an empty one behind. Only Next asks to clear the position. Previous from "1" answers Nothing,
// where other moves answer Empty.
TEST_F(CustomersArchive, BrowsingAnEmptyOrMissingArchive)
{
    struct Case {
        Move move;
        QString position;
        Outcome outcome;
        bool clearPosition;
    };
    const Case cases[] = {
        {Move::First, "", Outcome::Empty, false},       {Move::Last, "", Outcome::Empty, false},
        {Move::Next, "", Outcome::Empty, true},         {Move::Next, "4", Outcome::Empty, true},
        {Move::Previous, "", Outcome::Empty, false},    {Move::Previous, "3", Outcome::Empty, false},
        {Move::Previous, "1", Outcome::Nothing, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.move));
        // Removing the file here keeps each case from seeing the empty file that the previous call
        // created.
        QFile::remove(folder.file("Clienti.pro"));
        const BrowseResult r = browse(dir(), c.move, c.position);
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.clearPosition, c.clearPosition);
        // The archive is created empty when it is missing.
        EXPECT_TRUE(QFileInfo::exists(folder.file("Clienti.pro")));
        EXPECT_EQ(QFileInfo(folder.file("Clienti.pro")).size(), 0);
    }
}

// From no position, both Next and Previous show record 1. Next from the last record, or from past
// the end ("7"), answers Nothing rather than Failed. Previous from "1" answers Nothing as well.
TEST_F(CustomersArchive, BrowsingStopsAtBothEnds)
{
    put(three());
    struct Case {
        Move move;
        QString position;
        Outcome outcome;
        int shown;
    };
    const Case cases[] = {
        {Move::First, "", Outcome::Show, 1},        {Move::First, "3", Outcome::Show, 1},
        {Move::Last, "", Outcome::Show, 3},         {Move::Last, "1", Outcome::Show, 3},
        {Move::Next, "", Outcome::Show, 1},         {Move::Next, "1", Outcome::Show, 2},
        {Move::Next, "2", Outcome::Show, 3},        {Move::Next, "3", Outcome::Nothing, 0},
        {Move::Next, "7", Outcome::Nothing, 0},     {Move::Previous, "", Outcome::Show, 1},
        {Move::Previous, "3", Outcome::Show, 2},    {Move::Previous, "2", Outcome::Show, 1},
        {Move::Previous, "1", Outcome::Nothing, 0},
    };
    const QStringList names = {"Uno", "Due", "Tre"};
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 from '%2'").arg(int(c.move)).arg(c.position).toStdString());
        const BrowseResult r = browse(dir(), c.move, c.position);
        // This is an ASSERT because the lines below dereference r.record, which is only meaningful
        // when the outcome is Show.
        ASSERT_EQ(r.outcome, c.outcome);
        if (c.outcome == Outcome::Show) {
            EXPECT_EQ(r.position, c.shown);
            EXPECT_EQ(r.record->get("Cognome"), names[c.shown - 1]);
        }
    }
}

// Next from "7" answers Nothing, but Previous from "9" reaches for record 8 of a three-record file
// and fails. So does a position that is not a number.
TEST_F(CustomersArchive, APositionThatIsNotARecordIsAnArchiveError)
{
    put(three());
    EXPECT_EQ(browse(dir(), Move::Next, "x").outcome, Outcome::Failed);
    EXPECT_EQ(browse(dir(), Move::Previous, "9").outcome, Outcome::Failed); // record 8 is not there
}

TEST_F(CustomersArchive, AnArchiveThatCannotBeOpenedFails)
{
    // A directory with the archive's name cannot be opened as a file. In that case browse answers
    // Failed, touchArchive returns false and search returns an empty result, where other tests get
    // a list.
    QDir(dir()).mkdir("Clienti.pro"); // a folder where the file should be
    EXPECT_EQ(browse(dir(), Move::First, "").outcome, Outcome::Failed);
    EXPECT_FALSE(touchArchive(dir()));
    EXPECT_FALSE(search(dir(), {}));
}

// Records are 2935 bytes long, so record 3 starts at 2 * 2935. Blanking overwrites those bytes
// with blankRecord() and leaves record 2 and the file length untouched.
TEST_F(CustomersArchive, BlankingWritesTheBlankRecordInPlace)
{
    put(three());
    ASSERT_TRUE(blankAt(dir(), "3").ok);
    const QByteArray bytes = folder.read("Clienti.pro");
    EXPECT_EQ(bytes.size(), 3 * 2935); // the file never shrinks
    EXPECT_EQ(test::recordAt(bytes, 3), blankRecord().bytes());
    EXPECT_EQ(test::recordOf(bytes, 2).get("Cognome"), "Due");
    // The arrow to the last card then shows the blank record.
    const BrowseResult last = browse(dir(), Move::Last, "1");
    EXPECT_EQ(last.record->get("Cognome"), "SCHEDA VUOTA");
    EXPECT_EQ(last.record->get("Note"), "Scheda disponibile per registrare nuovi dati.");

    EXPECT_FALSE(blankAt(dir(), "").ok);
    EXPECT_FALSE(blankAt(dir(), "9").ok);
    // The bytes were captured after the valid blanking. Comparing them again proves that the empty
    // position and the out-of-range one both failed without writing.
    EXPECT_EQ(folder.read("Clienti.pro"), bytes);
}

TEST(CustomersLines, FinderLine)
{
    const Record r = customer({{"Cognome", "Rossi"},
                               {"Nome", "Mario"},
                               {"Recapito", "Ufficio"},
                               {"Fabbricante", "Baxi"},
                               {"Modello", "Luna 3"},
                               {"Matricola", "AB123"}});
    // The line is built from fixed columns: "Cognome Nome" padded to 30 plus two blanks, Recapito
    // padded to 20 plus two blanks, "Impianto: ", then maker + blank + model padded to 32, two
    // blanks, and "Matr. " with the serial. Here "Baxi Luna 3" is 11 characters, so 21 fill blanks
    // and the 2 separators put 23 blanks before "Matr.".
    EXPECT_EQ(rigaCliente(r), "Rossi Mario                     Ufficio               Impianto: Baxi Luna 3      "
                              "                 Matr. AB123");
    // The list variant keeps the first two padded columns but joins the plant and the serial with
    // a single blank and no padding.
    EXPECT_EQ(rigaLista(r), "Rossi Mario                     Ufficio               Impianto: Baxi Luna 3 Matr. AB123");

    // Long pieces are cut to their widths; an empty maker leaves the blank that joins it to the model.
    const Record longer = customer({{"Cognome", "De Rossi Giovanni"},
                                    {"Nome", "Battista Maria"},
                                    {"Recapito", "Cellulare della moglie"},
                                    {"Fabbricante", "Vaillant"},
                                    {"Modello", "ecoTEC plus VMW 246/5-5 IT"}});
    // The cuts work out as follows: "De Rossi Giovanni Battista Maria" stops at character 30
    // ("...Mar"), "Cellulare della moglie" stops at 20, and maker + model stops at 32, ending on
    // "246/5-5". Because there is no Matricola, the line ends with "Matr. ".
    EXPECT_EQ(rigaCliente(longer), "De Rossi Giovanni Battista Mar  Cellulare della mogl  Impianto: Vaillant "
                                   "ecoTEC plus VMW 246/5-5  Matr. ");
    const Record modelOnly = customer({{"Cognome", "Bianchi"}, {"Modello", "Luna 3"}, {"Matricola", "7"}});
    EXPECT_EQ(rigaCliente(modelOnly), "Bianchi                                               Impianto:  Luna 3      "
                                      "                     Matr. 7");
}

// The first 30 characters are the name column, so trimming them gives "Cognome Nome" for each line
// found.
QStringList surnames(const QStringList &lines)
{
    QStringList out;
    for (const QString &line : lines)
        out << line.left(30).trimmed();
    return out;
}

// As the data show, box 0 matches the surname, box 2 the town, box 5 the VAT number, box 6 the
// serial and box 9 the note. Matching ignores case and finds the text anywhere in the field:
// "ROSSI" finds "De Rossi" and "Rossini", but not the note of "Verdi". Filled boxes must all
// match. Ten empty boxes list every card, sorted.
TEST_F(CustomersArchive, SearchCriteria)
{
    put({customer({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Comune", "Roma"}}),
         customer({{"Cognome", "Rossini"}, {"Nome", "Anna"}, {"Comune", "Milano"}}),
         customer({{"Cognome", "De Rossi"}, {"Nome", "Luca"}, {"Comune", "Roma"}}),
         customer({{"Cognome", "Verdi"}, {"Nome", "Ugo"}, {"Note", "parlare con rossi mario"}}),
         customer({{"Cognome", "Bianchi"}, {"Matricola", "XZ-99"}, {"PartitaIva", "01234567890"}})});
    struct Case {
        std::vector<std::pair<int, QString>> typed; // box index in criterionBoxes() order, text
        QStringList found;
    };
    const Case cases[] = {
        {{}, {"Bianchi", "De Rossi Luca", "Rossi Mario", "Rossini Anna", "Verdi Ugo"}},
        {{{0, "ROSSI"}}, {"De Rossi Luca", "Rossi Mario", "Rossini Anna"}},
        {{{0, "rossi "}}, {}},            // typed as is: the trailing blank takes part
        {{{9, "rossi "}}, {"Verdi Ugo"}}, // found in the note
        {{{0, "rossi"}, {2, "roma"}}, {"De Rossi Luca", "Rossi Mario"}},
        {{{0, "   "}, {2, "milano"}}, {"Rossini Anna"}}, // a blank box takes no part
        {{{6, "xz-9"}}, {"Bianchi"}},
        {{{5, "4567"}}, {"Bianchi"}},
        {{{1, "zzz"}}, {}},
    };
    for (const Case &c : cases) {
        // Ten empty boxes, one for each criterion. Boxes a case does not set stay empty and so
        // take no part.
        QStringList typed(10);
        for (const auto &[box, text] : c.typed)
            typed[box] = text;
        SCOPED_TRACE(typed.join('|').toStdString());
        const auto lines = search(dir(), typed);
        ASSERT_TRUE(lines);
        EXPECT_EQ(surnames(*lines), c.found);
    }
}

// Ignoring case applies only to A–Z, so "beta" and "bianchi" sit among capitalised names. "È"
// keeps its own code and sorts after "ZETA". The blank card sorts under its surname, "SCHEDA
// VUOTA".
TEST_F(CustomersArchive, SearchSortsIgnoringTheCaseOfAToZ)
{
    put({customer({{"Cognome", "bianchi"}}), customer({{"Cognome", QString::fromUtf8("Èrcoli")}}),
         customer({{"Cognome", "ZETA"}}), customer({{"Cognome", "Alfa"}}), customer({{"Cognome", "beta"}}),
         blankRecord()});
    const auto lines = search(dir(), QStringList(10));
    ASSERT_TRUE(lines);
    // Accented letters keep their code and come after Z; a blanked card is listed too.
    EXPECT_EQ(surnames(*lines),
              QStringList({"Alfa", "beta", "bianchi", "SCHEDA VUOTA", "ZETA", QString::fromUtf8("Èrcoli")}));
}

// The two twins differ only in Note, which is not part of the finder line, so both produce the
// same line. Surrounding blanks on the selected line still match. pick returns every match with
// its 1-based position in file order, and text that matches nothing gives an empty list rather
// than a failure.
TEST_F(CustomersArchive, PickFindsEveryEqualLineInFileOrder)
{
    const auto twin = [](const QString &note) {
        return customer({{"Cognome", "Rossi"}, {"Nome", "Mario"}, {"Matricola", "M1"}, {"Note", note}});
    };
    put({twin("primo"), customer({{"Cognome", "Verdi"}}), twin("secondo")});
    const QString selected = "  " + rigaCliente(twin("")) + "  ";
    const auto found = pick(dir(), selected, rigaCliente);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 2u);
    EXPECT_EQ((*found)[0].position, 1);
    EXPECT_EQ((*found)[1].position, 3);
    EXPECT_EQ((*found)[1].record.get("Note"), "secondo");
    EXPECT_TRUE(pick(dir(), "nessuna", rigaCliente)->empty());
}

// Only the exact "Sì" counts, so "Si" (no accent) and "SÌ" (capital) leave out Senza and
// Maiuscolo.
TEST_F(CustomersArchive, FlagListsTakeOnlyTheAccentedYes)
{
    QByteArray bytes = test::archiveBytes(
        {customer({{"Cognome", "Accento"}, {"Pubblicita", QString::fromUtf8("Sì")}}),
         customer({{"Cognome", "Senza"}, {"Pubblicita", "Si"}}),
         customer({{"Cognome", "Maiuscolo"}, {"Pubblicita", QString::fromUtf8("SÌ")}}),
         customer({{"Cognome", "Blanks"}}), customer({{"Cognome", "Altro"}, {"Ricontatta", QString::fromUtf8("Sì")}})});
    // "Sì" followed by blanks, as another writer may have left it.
    bytes.replace(3 * 2935 + 1408, 6, QByteArray("\x05S\xEC   "));
    folder.write("Clienti.pro", bytes);
    EXPECT_EQ(surnames(*flaggedLines(dir(), "Pubblicita")), QStringList({"Accento", "Blanks"}));
    EXPECT_EQ(surnames(*flaggedLines(dir(), "Ricontatta")), QStringList({"Altro"}));
}

// The transfer of each caller, control by control.
using Expected = std::vector<std::pair<QString, QVariant>>;

// The check flattens the transfers into (control, value) pairs in their original order and checks
// that each one targets the expected form. The result is compared as a vector, so the order of
// controls matters as well as their values.
Expected controlsOf(const Transfers &t, const QString &form)
{
    Expected out;
    for (const Transfer &x : t) {
        EXPECT_EQ(x.form, form) << x.control.toStdString();
        out.emplace_back(x.control, x.value);
    }
    return out;
}

// The yes/no fields use three spellings, "Sì", "No" and "Si", while Amministratore is left empty.
// This shows which spellings make a transfer set a checkbox.
Record fullCustomer()
{
    return customer({{"Cognome", "Rossi"},
                     {"Nome", "Mario"},
                     {"Ragione", "Alfa Srl"},
                     {"Indirizzo", "Via Roma"},
                     {"Num", "12/b"},
                     {"Comune", "Roma"},
                     {"Prov", "RM"},
                     {"Cap", "00100"},
                     {"Proprietario", QString::fromUtf8("Sì")},
                     {"Occupante", "No"},
                     {"Terzo", "Si"},
                     {"CodFisc", "RSSMRA80A01H501U"},
                     {"PartitaIva", "01234567890"},
                     {"Recapito", "Ufficio"},
                     {"Impianto", "Bruciatori"},
                     {"Catasto", "CAT-9"},
                     {"Matricola", "M-1"},
                     {"Fabbricante", "Baxi"},
                     {"Modello", "Luna 3"},
                     {"PotenzaMax", "24,5"}});
}

// All three document forms receive the same 13 controls. The customer is Ragione + " di " +
// Cognome + " " + Nome, and the street is Indirizzo + " " + Num.
TEST(CustomersTransfer, Documents)
{
    for (const auto &[tag, form] : {std::pair{"fatture", "frmFatture"}, std::pair{"ricevute", "frmRicevute"},
                                    std::pair{"preventivi", "frmPreventivi"}}) {
        SCOPED_TRACE(tag);
        const Expected expected = {
            {"txtCliente", "Alfa Srl di Rossi Mario"},
            {"txtViaCliente", "Via Roma 12/b"},
            {"txtCapCliente", "00100"},
            {"txtCittaCliente", "Roma"},
            {"txtProvCliente", "RM"},
            {"txtCodFiscCliente", "RSSMRA80A01H501U"},
            {"txtIvaCliente", "01234567890"},
            {"memImpianto", "Bruciatori"},
            {"memCatasto", "CAT-9"},
            {"memMatricola", "M-1"},
            {"memFabbricante", "Baxi"},
            {"memModello", "Luna 3"},
            {"memPotenzaMax", "24,5"},
        };
        EXPECT_EQ(controlsOf(customerTransfer(tag, fullCustomer(), 4), form), expected);
    }
    // Without a company name the customer is the person; blank values are written too.
    const auto person =
        controlsOf(customerTransfer("fatture", customer({{"Cognome", "Rossi"}, {"Nome", "Mario"}}), 1), "frmFatture");
    EXPECT_EQ(person[0].second, "Rossi Mario");
    EXPECT_EQ(person[1].second, " "); // Indirizzo + " " + Num, not trimmed as a whole
    EXPECT_EQ(person[4].second, "");
}

// In the schedule, the person and the company go to separate controls. The maker and model are
// joined with a blank ("Baxi Luna 3"), and the street, number and town are joined with blanks into
// one address.
TEST(CustomersTransfer, Schedule)
{
    const Expected expected = {
        {"txtCliente", "Rossi Mario"},          {"txtRagione", "Alfa Srl"},        {"txtRecapito", "Ufficio"},
        {"txtImpianto", "Bruciatori"},          {"txtFabbricante", "Baxi Luna 3"}, {"txtMatricola", "M-1"},
        {"txtIndirizzo", "Via Roma 12/b Roma"},
    };
    EXPECT_EQ(controlsOf(customerTransfer("scadenzario", fullCustomer(), 4), "frmScadenzario"), expected);
}

// Tags tipo1 to tipo4 each write the same 14 controls to frmTipo1 to frmTipo4. A checkbox is
// written only for "Sì" (true) or "No" (false).
TEST(CustomersTransfer, PlantResponsiblePerson)
{
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        const Expected expected = {
            {"txtCognomeResp", "Rossi"},    {"txtNomeResp", "Mario"},      {"txtCodFiscResp", "RSSMRA80A01H501U"},
            {"txtRagioneResp", "Alfa Srl"}, {"txtIvaResp", "01234567890"}, {"txtIndirizzoResp", "Via Roma"},
            {"txtNumResp", "12/b"},         {"txtComuneResp", "Roma"},     {"txtProvResp", "RM"},
            {"txtFabbricante", "Baxi"},     {"txtModello", "Luna 3"},      {"txtMatricola", "M-1"},
            {"chkProprietario", true},      {"chkOccupante", false},
            // Amministratore empty and Terzo "Si": both boxes stay as they are.
        };
        EXPECT_EQ(controlsOf(customerTransfer(QString("tipo%1").arg(kind), fullCustomer(), 4),
                             QString("frmTipo%1").arg(kind)),
                  expected);
    }
}

// The tag " anagrafica " with outer blanks still reaches frmAnagrafica, and the position 7 arrives
// as the text "7" in lblPosizione. lblFile01 shows that empty attachment labels are written too.
TEST(CustomersTransfer, Editor)
{
    Record r = fullCustomer();
    r.set("File02", "/home/c/foto.jpg");
    r.set("Desc02", "Foto caldaia");
    r.set("Pubblicita", QString::fromUtf8("Sì"));
    r.set("Ricontatta", "No");
    const Expected got = controlsOf(customerTransfer(" anagrafica ", r, 7), "frmAnagrafica");
    QHash<QString, QVariant> byControl;
    for (const auto &[control, value] : got)
        byControl.insert(control, value);
    EXPECT_EQ(byControl.value("txtCognome"), "Rossi");
    EXPECT_EQ(byControl.value("txtProv"), "RM");
    EXPECT_EQ(byControl.value("txtPotenzaMax"), "24,5");
    EXPECT_EQ(byControl.value("lblFile02"), "/home/c/foto.jpg");
    EXPECT_EQ(byControl.value("lblDesc02"), "Foto caldaia");
    EXPECT_EQ(byControl.value("lblFile01"), "");
    EXPECT_EQ(byControl.value("chkProprietario"), true);
    EXPECT_EQ(byControl.value("chkOccupante"), false);
    EXPECT_EQ(byControl.value("chkPubblicita"), true);
    EXPECT_EQ(byControl.value("chkRicontatta"), false);
    EXPECT_FALSE(byControl.contains("chkTerzo"));          // "Si": unchanged
    EXPECT_FALSE(byControl.contains("chkAmministratore")); // empty: unchanged
    EXPECT_EQ(byControl.value("lblPosizione"), "7");
    EXPECT_EQ(got.back().first, "lblPosizione");
    // 33 texts and labels, 4 flags that answer, the position.
    EXPECT_EQ(got.size(), 33u + 4u + 1u);
}

// Compared with the Editor test, outer blanks are tolerated but case and the exact word are not.
// So "Anagrafica", "FATTURE", "Tipo1", "tipo5" and "fatture x" all write nothing.
TEST(CustomersTransfer, UnknownTagWritesNothing)
{
    for (const QString tag : {"", "Anagrafica", "FATTURE", "tipo5", "Tipo1", "magazzino", "AllegatoII", "fatture x"})
        EXPECT_TRUE(customerTransfer(tag, fullCustomer(), 1).empty()) << tag.toStdString();
}

} // namespace
