// The three satellites opened from the real type-1 editor: the finder loads a report into it, the print
// form prints what it shows, the export reads the archive its lblFile names.
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "reports/AllegatoII.h"
#include "reports/ReportExport.h"
#include "reports/ReportFinder.h"
#include "reports/ReportTypes.h"
#include "reports/SatelliteFixture.h"
#include "reports/Satellites.h"
#include "support/FakeServices.h"
#include "support/ListTesting.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QCheckBox>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace reports;

namespace {
// Runs the real type-1 editor over a temporary program folder, with its lblFile pointing at
// 2015.al2 and the type-1 finder, export and print forms registered.
class ReportsSatellitesWithEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program folder is set before the editor is built, so the editor is created with the
        // temporary folder in place.
        setProgramFolder(folder_.path());
        // Clearing first stops registrations left by earlier tests from being found.
        forms::clearModules();
        editor_ = std::make_unique<TfrmAllegatoII>();
        // Registered under frmAllegatoII, the editor name of type 1, which is where the satellites
        // look for it.
        forms::registerModule(QStringLiteral("frmAllegatoII"), editor_.get());
        // The satellites take the archive from this label, so it must name the file that the tests
        // write.
        forms::setControlText(editor_.get(), QStringLiteral("lblFile"), archive());
        test::registerSatellites(1);
        svc_.setLenient(true); // the editor's own start-up prompts are not under test here
        editor_->show();
        // Once start-up is over, leniency is switched off, so any prompt a satellite raises must
        // be expected by the test.
        svc_.setLenient(false);
    }
    void TearDown() override
    {
        // The runner and the registrations are cleared before the editor is destroyed, so nothing
        // is left pointing at a deleted form; the program folder is reset last.
        forms::setDialogRunner({});
        forms::clearModules();
        editor_.reset();
        setProgramFolder({});
    }
    // The file exists only after a test writes it with writeArchive.
    QString archive() const { return folder_.file(QStringLiteral("2015.al2")); }
    void click(QWidget *form, const QString &name) { test::press(form, name); }
    void openFromEditor(const QString &button, const std::function<void(QDialog &)> &drive)
    {
        test::openFromEditor(editor_.get(), button, drive);
    }

    test::TempFolder folder_;
    test::FakeServices svc_;
    std::unique_ptr<TfrmAllegatoII> editor_;
};
} // namespace

TEST_F(ReportsSatellitesWithEditor, FinderPickFillsTheEditorsBoxes)
{
    // Flags are stored as kSi. GPL and FunzionaNo are set, while FunzionaSi is left unset so that
    // a clear box can be checked.
    const Record stored = test::report(reportType(1), {{"NumRapporto", "4"},
                                                       {"Data", "10/05/2015"},
                                                       {"CognomeResp", "Neri"},
                                                       {"ProvImp", "FC"},
                                                       {"Tecnico", "Ugo"},
                                                       {"GPL", kSi},
                                                       {"FunzionaNo", kSi}});
    test::writeArchive(archive(), {stored});
    // The finder searches, must show exactly one row, and then picks it; the single click selects
    // the row and the double click loads it.
    openFromEditor(QStringLiteral("cmdTrova"), [&](QDialog &finder) {
        click(&finder, QStringLiteral("btnCerca"));
        auto *list = finder.findChild<QListView *>(QStringLiteral("lstRecords"));
        ASSERT_EQ(test::rowCount(list), 1);
        const QRect r = test::rowRect(list, 0);
        // Both clicks land at the centre of row 0's rectangle, in viewport coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    });
    EXPECT_EQ(forms::controlText(editor_.get(), QStringLiteral("txtTecnico")), QStringLiteral("Ugo"));
    EXPECT_EQ(forms::controlText(editor_.get(), QStringLiteral("txtProvImp")), QStringLiteral("FC"));
    // lblPosizione shows the picked record's place in the archive, here 1 for the only record.
    EXPECT_EQ(forms::controlText(editor_.get(), QStringLiteral("lblPosizione")), QStringLiteral("1"));
    EXPECT_TRUE(forms::controlChecked(editor_.get(), QStringLiteral("chkGPL")));
    EXPECT_TRUE(forms::controlChecked(editor_.get(), QStringLiteral("chkFunzionaNo")));
    EXPECT_FALSE(forms::controlChecked(editor_.get(), QStringLiteral("chkFunzionaSi")));
}

TEST_F(ReportsSatellitesWithEditor, PrintFormPrintsTheUnsavedCard)
{
    // These values are put on screen only and never saved, so anything printed must have been read
    // from the form.
    forms::setControlText(editor_.get(), QStringLiteral("txtCatasto"), QStringLiteral("DA-STAMPARE"));
    forms::setControlText(editor_.get(), QStringLiteral("txtProvResp"), QStringLiteral("RA"));
    forms::setControlChecked(editor_.get(), QStringLiteral("chkTerzo"), true);
    test::RecordingPrinter printer;
    svc_.setDeviceFactory(printer.factory());
    // Exactly one print dialog is expected, answered with one copy.
    svc_.expectPrintDialog(1);
    openFromEditor(QStringLiteral("cmdStampa"), [&](QDialog &form) { click(&form, QStringLiteral("btnStampa")); });
    ASSERT_EQ(printer.jobs().size(), 1u);
    const test::Recording &job = printer.job(0);
    EXPECT_NE(job.exact(QStringLiteral("Codice catasto: DA-STAMPARE")), nullptr);
    EXPECT_NE(job.find(QStringLiteral("   Prov. RA")), nullptr);
    const test::DrawnText *x = job.exact(QStringLiteral("X"));
    ASSERT_NE(x, nullptr);
    // The expected x is 120.5 * 9921 / 200.5, which is about 5962.5, and a difference of up to 1.5
    // is allowed.
    EXPECT_NEAR(x->x(), 120.5 * 9921 / 200.5, 1.5); // the square of "Terzo Responsabile"
    EXPECT_FALSE(QFile::exists(archive()));         // printing never touches the archive
}

TEST_F(ReportsSatellitesWithEditor, ExportReadsTheArchiveOfTheEditor)
{
    test::writeArchive(archive(), {test::report(reportType(1), {{"Data", "01/02/2015"}, {"FunzionaSi", kSi}})});
    // The questions must come in this order: export is confirmed with yes, and then the success
    // question is answered with false.
    svc_.expectQuestion(exports::kDomandaEsporta, true).expectQuestion(exports::kEsportazioneRiuscita, false);
    openFromEditor(QStringLiteral("cmdEsporta"),
                   [&](QDialog &window) { click(&window, QStringLiteral("cmdEsporta")); });
    // The date is written as a text cell aligned left, in Allegati_II.xls inside the temporary
    // folder.
    EXPECT_TRUE(folder_.read(QStringLiteral("Allegati_II.xls"))
                    .contains("<td sdnum=\"1040;0;@\" style=\"text-align: left;\">01/02/2015</td>"));
}
