// The plant finders driven like a user: criteria, the list, and the pick into the plant editor or, through
// the plant transfer, into the control-report editor of the matching type.
#include "plants/TrovaTipo.h"
#include "PlantFixtures.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "plants/Impianti.h"
#include "plants/Tipo.h"
#include "reports/ReportEditor.h"
#include "reports/ReportTypes.h"
#include "support/FakeServices.h"
#include "support/FormTesting.h"
#include "support/ListTesting.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using test::kYes;

namespace {

using test::child;
using test::click;
using test::entries;

// Maps the suite's parameter to a finder form: 1, 2 and 3 give TfrmTrovaTipo1 to TfrmTrovaTipo3,
// and any other value gives TfrmTrovaTipo4. The suite runs 1 to 4, so each finder is tested once.
std::unique_ptr<QDialog> makeFinder(int kind)
{
    switch (kind) {
    case 1:
        return std::make_unique<TfrmTrovaTipo1>();
    case 2:
        return std::make_unique<TfrmTrovaTipo2>();
    case 3:
        return std::make_unique<TfrmTrovaTipo3>();
    default:
        return std::make_unique<TfrmTrovaTipo4>();
    }
}

// A double click on an entry, or below the entries (row -1).
void doubleClick(QWidget *form, int row)
{
    auto *list = child<QListView>(form, "lstRecords");
    // A real row is hit at the centre of its rectangle. For row -1 the point is 10 px in from the
    // left and 5 px above the viewport's bottom edge, which lies below the few entries these tests
    // list.
    const QPoint at = row >= 0 ? test::rowRect(list, row).center() : QPoint(10, list->viewport()->height() - 5);
    // A single click comes first so the row is selected when the double click arrives. Row -1 gets
    // only the double click, so the finder sees it with nothing selected.
    if (row >= 0)
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Parameterised by plant kind 1 to 4. Each test gets a temporary program folder, fake services and
// a shown plant editor registered under the kind's editor name, which is how a pick in the finder
// reaches it.
class PlantFinder : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        // Points the program at the temporary folder before the editor is built. TearDown sets it
        // back to empty.
        setProgramFolder(folder.path());
        editor = std::make_unique<plants::PlantEditor>(kind());
        // The finder looks editors up by this name. TearDown clears the registrations so the next
        // parameter does not find the previous kind's editor.
        forms::registerModule(kind().editorName, editor.get());
        editor->show();
    }
    void TearDown() override
    {
        forms::clearModules();
        setProgramFolder({});
    }
    const plants::PlantKind &kind() const { return plants::plantKind(GetParam()); }
    // Writes the records, serialised by test::archiveBytes, as this kind's archive file in the
    // temporary folder.
    void put(const std::vector<Record> &records) { folder.write(kind().archiveFile, test::archiveBytes(records)); }
    // The tag put in lblMemory tells the finder who called it, and the tests show it decides the
    // target: this kind's callerTag fills the plant editor, the report type's callerTag fills the
    // report editor, and the other tags fill nothing. Waiting until the window is active makes the
    // focus checks meaningful.
    std::unique_ptr<QDialog> open(const QString &tag)
    {
        auto finder = makeFinder(GetParam());
        forms::setControlText(finder.get(), "lblMemory", tag);
        finder->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(finder.get()));
        return finder;
    }
    // Only surname, maker and serial vary. Name and tax code are fixed, so list lines differ only
    // where a test wants them to.
    Record person(const char *surname, const char *maker, const char *serial) const
    {
        return test::plant(GetParam(), {{"CognomeResp", surname},
                                        {"NomeResp", "Ada"},
                                        {"CodFiscResp", "CF1"},
                                        {"Fabbricante", maker},
                                        {"Modello", "M"},
                                        {"Matricola", serial}});
    }

    test::TempFolder folder;
    test::FakeServices svc;
    std::unique_ptr<plants::PlantEditor> editor;
};

TEST_P(PlantFinder, SearchesByCriteriaAndPicksIntoItsEditor)
{
    Record full = person("Rossi", "Baxi", "S-2");
    full.set("File02", "/dati/schema.pdf");
    full.set("Desc02", "Schema");
    full.set("Proprietario", kYes);
    put({person("Verdi", "Baxi", "S-1"), full, person("rossini", "Vaillant", "S-3")});
    auto finder = open(kind().callerTag);
    EXPECT_EQ(finder->windowTitle(), kind().finderCaption);
    EXPECT_EQ(QApplication::focusWidget(), child(finder.get(), "txtCatasto"));
    for (const auto &box : plants::criterionBoxes())
        EXPECT_NE(child(finder.get(), box.control), nullptr);

    // The upper-case "ROSS" also matches "rossini", so the surname criterion ignores case, while
    // "Verdi" is left out. That gives the count of 2.
    QTest::keyClicks(child(finder.get(), "txtCognomeResp"), "ROSS");
    click(finder.get(), "btnCerca");
    EXPECT_EQ(forms::controlText(finder.get(), "lblTrovate"), "Il presente elenco contiene 2 schede.");
    const QStringList lines = entries(finder.get());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], plants::rigaImpianto(full)); // sorted: "Rossi" before "rossini"
    EXPECT_TRUE(lines[1].startsWith("rossini Ada"));

    // A stale attachment path is put into the editor first. After the pick lblFile01 is empty,
    // showing that the pick clears attachment fields the record lacks instead of keeping old text.
    forms::setControlText(editor.get(), "lblFile01", "/vecchio.pdf");
    doubleClick(finder.get(), 0);
    EXPECT_FALSE(finder->isVisible());
    // "2" is the record's 1-based place in the archive, where full is the second record written,
    // and not its row in the list, which is row 0.
    EXPECT_EQ(forms::controlText(editor.get(), "lblPosizione"), "2");
    EXPECT_EQ(forms::controlText(editor.get(), "txtCognomeResp"), "Rossi");
    EXPECT_EQ(forms::controlText(editor.get(), "txtMatricola"), "S-2");
    EXPECT_EQ(forms::controlText(editor.get(), "lblFile01"), "");
    EXPECT_EQ(forms::controlText(editor.get(), "lblFile02"), "/dati/schema.pdf");
    EXPECT_EQ(forms::controlText(editor.get(), "lblDesc02"), "Schema");
    EXPECT_TRUE(forms::controlChecked(editor.get(), "chkProprietario"));
}

TEST_P(PlantFinder, EqualLinesLoadTheLaterRecord)
{
    // The two records differ only in Catasto, which is not part of the list line. The list shows
    // two equal lines, and picking the first one must load the second archive record.
    Record first = person("Rossi", "Baxi", "S-1");
    first.set("Catasto", "PRIMO");
    Record second = person("Rossi", "Baxi", "S-1");
    second.set("Catasto", "SECONDO");
    put({first, second});
    auto finder = open(kind().callerTag);
    click(finder.get(), "btnCerca");
    ASSERT_EQ(entries(finder.get()).size(), 2);
    doubleClick(finder.get(), 0);
    EXPECT_EQ(forms::controlText(editor.get(), "txtCatasto"), "SECONDO");
    EXPECT_EQ(forms::controlText(editor.get(), "lblPosizione"), "2");
}

TEST_P(PlantFinder, ATagOfAnotherKindOrNoSelectionWritesNothing)
{
    put({person("Rossi", "Baxi", "S-1")});
    // The three tags for, say, kind 2 are "AllegatoII", "tipo3" and "Tipo2". The modulo makes kind
    // 4 give "tipo1", so the lower-case tag always names another kind.
    const QString other = GetParam() == 1 ? "AllegatoIII" : "AllegatoII";
    for (const QString &tag : {other, QString("tipo%1").arg(GetParam() % 4 + 1), QString("Tipo%1").arg(GetParam())}) {
        auto finder = open(tag);
        click(finder.get(), "btnCerca");
        doubleClick(finder.get(), 0);
        // Even when nothing is written, the pick closes the finder.
        EXPECT_FALSE(finder->isVisible()) << tag.toStdString();
        EXPECT_EQ(forms::controlText(editor.get(), "txtCognomeResp"), "") << tag.toStdString();
    }
    auto finder = open(kind().callerTag);
    click(finder.get(), "btnCerca");
    // A double click below the entries with nothing selected also closes the finder and leaves the
    // editor empty.
    doubleClick(finder.get(), -1);
    EXPECT_FALSE(finder->isVisible());
    EXPECT_EQ(forms::controlText(editor.get(), "txtCognomeResp"), "");
}

TEST_P(PlantFinder, AnArchiveThatCannotBeReadIsReported)
{
    // A folder with the archive's name cannot be read as a file, so the search hits the read
    // failure.
    QDir(folder.path()).mkdir(kind().archiveFile);
    auto finder = open(kind().callerTag);
    // The expected warning is registered before the click that raises it. It names the archive
    // file.
    svc.expectWarning("Attenzione: il sistema non permette di leggere l'archivio " + kind().archiveFile +
                      ".\n\r\n\rAccertarsi di possedere i privilegi di lettura nella cartella di installazione del "
                      "programma.");
    click(finder.get(), "btnCerca");
    // After the failure the finder is back on its start panel.
    EXPECT_TRUE(child(finder.get(), "panAvvio")->isVisible());
}

// A search over an archive of several blocks keeps the window answering: the stop button ends it with the
// criteria still shown and nothing listed.
TEST_P(PlantFinder, ASearchCanBeStopped)
{
    // 1500 records are enough for the archive to span several blocks. Between blocks the search
    // lets events run.
    std::vector<Record> many(1500, person("Rossi", "Baxi", "S-1"));
    put(many);
    auto finder = open(kind().callerTag);
    QTest::keyClicks(child(finder.get(), "txtCognomeResp"), "Rossi");
    bool shown = false;
    // A zero-delay timer fires only when the event loop runs, which here is inside the search. It
    // records whether the progress bar was up and then presses stop.
    QTimer::singleShot(0, finder.get(), [&] {
        shown = child(finder.get(), "prgRicerca")->isVisible();
        click(finder.get(), "btnInterrompi");
    });
    click(finder.get(), "btnCerca"); // no message
    EXPECT_TRUE(shown);
    EXPECT_TRUE(child(finder.get(), "panAvvio")->isVisible());
    EXPECT_FALSE(child(finder.get(), "panContainer")->isVisible());
    // A stopped search lists nothing, although every record matched.
    EXPECT_EQ(test::rowCount(child<QListView>(finder.get(), "lstRecords")), 0);
    EXPECT_EQ(forms::controlText(finder.get(), "txtCognomeResp"), "Rossi");
    EXPECT_FALSE(child(finder.get(), "btnInterrompi")->isVisible());
}

// The report editor of the matching type receives the plant and its person and keeps its own number, date,
// position and everything else.
TEST_P(PlantFinder, PickIntoTheReportEditorOfTheMatchingType)
{
    // The report type with the same number as the plant kind is the one the finder should fill.
    const reports::ReportType &type = reports::reportType(GetParam());
    reports::ReportEditor report(type);
    forms::registerModule(type.editorName, &report);
    report.show();
    // These four values belong to the report itself and must survive the transfer.
    forms::setControlText(&report, "txtNumRapporto", "12");
    forms::setControlText(&report, "txtData", "01/02/2031");
    forms::setControlText(&report, "lblPosizione", "3");
    forms::setControlText(&report, "txtTecnico", "Luca");

    Record r(*kind().record);
    int i = 0;
    // Every field gets a value that identifies it. Flags alternate, with every third flag (0, 3,
    // 6, ...) set to "No" and the rest to yes. Text fields hold their own name cut to capacity, so
    // a field "Matricola" of capacity 5 holds "Matri".
    for (const FieldInfo &f : kind().record->fields())
        r.set(f, f.def.flag ? (i++ % 3 == 0 ? QStringLiteral("No") : kYes) : f.def.name.left(f.def.capacity));
    if (GetParam() == 1) {
        // For kind 1 both boxes of a pair that clicks keep exclusive are set, to show that a
        // transfer writes both.
        r.set("Naturale", kYes);
        r.set("Forzata", kYes);
    }
    put({r});
    auto finder = open(type.callerTag);
    click(finder.get(), "btnCerca");
    doubleClick(finder.get(), 0);
    EXPECT_FALSE(finder->isVisible());

    // The expected controls and values come from plants::reportTransfer for this record. Bool
    // values are compared as tick state and the rest as text.
    const Transfers expected = plants::reportTransfer(kind(), r);
    for (const Transfer &t : expected) {
        SCOPED_TRACE(t.control.toStdString());
        ASSERT_NE(forms::control(&report, t.control), nullptr);
        if (t.value.typeId() == QMetaType::Bool)
            EXPECT_EQ(forms::controlChecked(&report, t.control), t.value.toBool());
        else
            EXPECT_EQ(forms::controlText(&report, t.control), t.value.toString());
    }
    EXPECT_EQ(forms::controlText(&report, "txtNumRapporto"), "12");
    EXPECT_EQ(forms::controlText(&report, "txtData"), "01/02/2031");
    EXPECT_EQ(forms::controlText(&report, "lblPosizione"), "3");
    EXPECT_EQ(forms::controlText(&report, "txtTecnico"), "Luca");
    EXPECT_EQ(forms::controlText(editor.get(), "txtFabbricante"), ""); // the plant editor is left alone
    if (GetParam() == 1) {
        // Boxes a user's click makes exclusive keep both values a transfer writes.
        EXPECT_TRUE(forms::controlChecked(&report, "chkNaturale"));
        EXPECT_TRUE(forms::controlChecked(&report, "chkForzata"));
    }
    report.hide();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlantFinder, ::testing::Values(1, 2, 3, 4));

} // namespace
