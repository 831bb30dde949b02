// The report finder driven like a user: criteria typed, Cerca clicked, the list searched, printed and
// double-clicked to load a report into the editor.
#include "common/Archive.h"
#include "common/Lists.h"
#include "common/Printing.h"
#include "reports/ReportFinder.h"
#include "reports/SatelliteFixture.h"
#include "reports/Satellites.h"
#include "support/FakeServices.h"
#include "support/ListTesting.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace reports;

namespace {

class ReportsFinderForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture only names the archive and never writes it, so a test that calls no
        // writeArchive searches a missing file, as
        // EmptyYearGivesAnEmptyListAndLeavesTheArchiveBehind does.
        path_ = folder_.file(QStringLiteral("2015.al2"));
        // The editor exists before any finder is opened, so a double-clicked report has a type-1
        // editor with the same archive path to be loaded into.
        editor_ = std::make_unique<test::StandInEditor>(reportType(1), path_);
    }
    // The tag goes into lblMemory after the dialog is built and before it is shown; tests pass
    // another type's tag or a padded one to check how the double-click compares it with the
    // finder's own type.
    void open(const QString &tag = QStringLiteral("AllegatoII"))
    {
        // reset destroys any dialog from an earlier open() before keeping the new one.
        finder_.reset(newTrovaAllegato(1, nullptr));
        ASSERT_TRUE(finder_);
        label(QStringLiteral("lblMemory"))->setText(tag);
        finder_->show();
    }
    // Looks a control up by object name; a missing one records a non-fatal failure naming it and
    // the null pointer is returned to the caller.
    template <typename T = QWidget> T *find(const QString &name) const
    {
        T *w = finder_->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    QLabel *label(const QString &name) const { return find<QLabel>(name); }
    QLineEdit *edit(const QString &name) const { return find<QLineEdit>(name); }
    QListView *list() const { return find<QListView>(QStringLiteral("lstRecords")); }
    // QTest clicks the button at its centre with the left button, which emits clicked as a real
    // user click would.
    void click(const QString &button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    // The box is typed into only when a name is given; with both defaults the helper just clicks
    // Cerca, searching with every criterion empty.
    void search(const QString &box = {}, const QString &typed = {})
    {
        if (!box.isEmpty())
            QTest::keyClicks(edit(box), typed);
        click(QStringLiteral("btnCerca"));
    }
    // Reads every row of lstRecords in display order, so comparisons against it check order as
    // well as content.
    QStringList entries() const
    {
        QStringList all;
        for (int i = 0; i < test::rowCount(list()); ++i)
            all << test::rowText(list(), i);
        return all;
    }
    // The single click first makes the row current, then the double click at the same centre point
    // opens it; DoubleClickWithNoEntrySelectedJustCloses instead double-clicks below the rows with
    // no click before.
    void doubleClick(int row)
    {
        QListView *l = list();
        const QRect r = test::rowRect(l, row);
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, r.center());
    }

    // Members are destroyed in reverse order, so the dialog goes first, then the editor, the
    // temporary folder and last the fake services.
    test::FakeServices svc_;
    test::TempFolder folder_;
    QString path_;
    std::unique_ptr<test::StandInEditor> editor_;
    std::unique_ptr<QDialog> finder_;
};

// Expected list rows are built by passing the same record to rigaAllegato, so the tests do not
// depend on the row format; only number, surname and technician vary, the date and FunzionaSi
// being fixed.
Record reportOf(const char *number, const char *surname, const char *tecnico = "")
{
    return test::report(reportType(1), {{"NumRapporto", number},
                                        {"Data", "10/05/2015"},
                                        {"CognomeResp", surname},
                                        {"Tecnico", tecnico},
                                        {"FunzionaSi", kSi}});
}
} // namespace

// A fresh finder shows only the criteria panel: the list panel and the waiting label are hidden,
// though the label already holds its text.
TEST_F(ReportsFinderForm, OpensOnTheCriteriaWithTheTypesTexts)
{
    open();
    EXPECT_EQ(finder_->windowTitle(), QStringLiteral(" Trova Allegati II in archivio"));
    EXPECT_TRUE(find(QStringLiteral("panAvvio"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("panContainer"))->isVisible());
    EXPECT_FALSE(label(QStringLiteral("lblAttendere"))->isVisible());
    EXPECT_EQ(label(QStringLiteral("lblAttendere"))->text(), QStringLiteral("Ricerca schede in corso. Attendere..."));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("btnCerca"))->text(), QStringLiteral("Cerca"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("btnAnnulla"))->text(), QStringLiteral("Chiudi"));
    // Every criterion box listed for report type 1 must start empty.
    for (const FinderCriterion &c : finderCriteria(reportType(1)))
        EXPECT_TRUE(edit(c.control)->text().isEmpty());
    // Captions are gathered from every label of the dialog and checked by membership only, so
    // neither their order nor extra labels matter.
    QStringList captions;
    for (const QLabel *l : finder_->findChildren<QLabel *>())
        captions << l->text();
    for (const char *caption :
         {"Nome e cognome tecnico:", "Data controllo (GG/MM/AAAA):", "Cognome responsabile impianto:",
          "Ragione Sociale:", "Codice fiscale:", "Partita IVA:", "Codice catasto:", "Matricola:", "Osservazioni:",
          "Annotazioni personali:", "Lasciare in bianco tutti gli altri campi."})
        EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
}

// Archive order is 2, 10, 3; "rossi" typed in lower case matches "De Rossi" and "Rossi" but not
// "Verdi", and the expected list puts report 10 before report 2.
TEST_F(ReportsFinderForm, SearchShowsTheSortedListAndItsCount)
{
    test::writeArchive(path_, {reportOf("2", "De Rossi"), reportOf("10", "Rossi"), reportOf("3", "Verdi")});
    open();
    search(QStringLiteral("txtCognomeResp"), QStringLiteral("rossi"));

    EXPECT_FALSE(find(QStringLiteral("panAvvio"))->isVisible());
    EXPECT_TRUE(find(QStringLiteral("panContainer"))->isVisible());
    EXPECT_EQ(entries(), QStringList({rigaAllegato(reportOf("10", "Rossi")), rigaAllegato(reportOf("2", "De Rossi"))}));
    EXPECT_EQ(label(QStringLiteral("lblTrovate"))->text(), QStringLiteral("Il presente elenco contiene 2 schede."));
    EXPECT_EQ(label(QStringLiteral("lblConta"))->text(), QStringLiteral("1"));
    // No message or dialog went through the services during the search.
    EXPECT_TRUE(svc_.calls().empty());
}

// With no archive written, the search gives zero rows and "0 schede", and the archive file exists
// after it.
TEST_F(ReportsFinderForm, EmptyYearGivesAnEmptyListAndLeavesTheArchiveBehind)
{
    open();
    search();
    EXPECT_EQ(test::rowCount(list()), 0);
    EXPECT_EQ(label(QStringLiteral("lblTrovate"))->text(), QStringLiteral("Il presente elenco contiene 0 schede."));
    EXPECT_TRUE(QFile::exists(path_));

    // Each expectation is registered before its click: find-next on the empty list gives the list
    // module's empty-search message, printing gives the finder's own empty-print message.
    svc_.expectMessage(lists::kListaVuotaRicerca);
    click(QStringLiteral("btnTrova"));
    svc_.expectMessage(kListaVuotaStampa);
    click(QStringLiteral("btnStampa"));
}

// A directory at the archive's path cannot be read as a file, which drives the read-failure
// branch.
TEST_F(ReportsFinderForm, ArchiveThatCannotBeReadIsToldAndKeepsTheCriteria)
{
    QDir().mkdir(path_); // a folder in place of the year's archive
    open();
    // The warning names the archive file and is expected before Cerca is clicked; afterwards the
    // criteria panel is still shown and the list panel still hidden.
    svc_.expectWarning(QStringLiteral("Attenzione: il sistema non permette di leggere l'archivio 2015.al2.\n\r\n\r"
                                      "Accertarsi di possedere i privilegi di lettura nella cartella di installazione "
                                      "del programma."));
    search();
    EXPECT_TRUE(find(QStringLiteral("panAvvio"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("panContainer"))->isVisible());
}

// Return in a criterion box does not start the search: the criteria panel stays and the list has
// no rows, although one record would match.
TEST_F(ReportsFinderForm, ReturnInACriterionDoesNotSearch)
{
    test::writeArchive(path_, {reportOf("1", "Rossi")});
    open();
    QTest::keyClicks(edit(QStringLiteral("txtTecnico")), QStringLiteral("x"));
    QTest::keyClick(edit(QStringLiteral("txtTecnico")), Qt::Key_Return);
    EXPECT_TRUE(find(QStringLiteral("panAvvio"))->isVisible());
    EXPECT_EQ(test::rowCount(list()), 0);
}

// The window is made active and waited on so that focusWidget reports the dialog's focus, with
// txtTecnico holding it at start.
TEST_F(ReportsFinderForm, ReturnWalksTheCriteriaAndTheFindBoxPassesToTrova)
{
    test::writeArchive(path_, {reportOf("1", "Rossi")});
    open();
    QApplication::setActiveWindow(finder_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(finder_.get()));
    ASSERT_EQ(QApplication::focusWidget(), edit(QStringLiteral("txtTecnico")));
    QStringList walked;
    // Eleven presses visit the ten criteria and come back to txtTecnico; the eleventh press, from
    // txtTecnico, leaves focus on txtData as checked below.
    for (int i = 0; i < 11; ++i) {
        QWidget *focused = QApplication::focusWidget();
        walked << focused->objectName();
        QTest::keyClick(focused, Qt::Key_Return);
    }
    EXPECT_EQ(walked,
              QStringList({"txtTecnico", "txtData", "txtCognomeResp", "txtRagioneResp", "txtCodFiscResp", "txtIvaResp",
                           "txtCatasto", "txtMatricola", "txtOsservazioni", "txtAnnotazioni", "txtTecnico"}));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtData"));

    // The mouse going down on Cerca shows the waiting line; the search then shows the list, focus on the find box.
    QPushButton *cerca = find<QPushButton>(QStringLiteral("btnCerca"));
    // A press without release shows the waiting label; isVisibleTo the dialog checks it relative
    // to the dialog itself.
    QTest::mousePress(cerca, Qt::LeftButton);
    EXPECT_TRUE(label(QStringLiteral("lblAttendere"))->isVisibleTo(finder_.get()));
    // The button's click comes on release, and that runs the search.
    QTest::mouseRelease(cerca, Qt::LeftButton);
    ASSERT_TRUE(find(QStringLiteral("panContainer"))->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), edit(QStringLiteral("txtTrova")));
    QTest::keyClick(edit(QStringLiteral("txtTrova")), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), find<QPushButton>(QStringLiteral("btnTrova")));
    EXPECT_TRUE(svc_.calls().empty()); // Return moved the focus only: no find-next ran

    // Closing hides both the dialog and the waiting label and empties the list.
    click(QStringLiteral("btnChiudi"));
    EXPECT_FALSE(finder_->isVisible());
    EXPECT_FALSE(label(QStringLiteral("lblAttendere"))->isVisibleTo(finder_.get()));
    EXPECT_EQ(test::rowCount(list()), 0);
}

// Rows in archive order: 0 Bianchi, 1 Rossi, 2 Rossini; upper-case "ROSSI" matches rows 1 and 2,
// so three presses give 1, 2 and then 1 again after passing row 0 from the start.
TEST_F(ReportsFinderForm, FindNextWrapsAndResumesAfterTheSelection)
{
    test::writeArchive(path_, {reportOf("1", "Bianchi"), reportOf("2", "Rossi"), reportOf("3", "Rossini")});
    open();
    search();
    ASSERT_EQ(test::rowCount(list()), 3);
    QTest::keyClicks(edit(QStringLiteral("txtTrova")), QStringLiteral("ROSSI"));
    const auto selected = [this] { return test::currentRow(list()); };
    click(QStringLiteral("btnTrova"));
    EXPECT_EQ(selected(), 1);
    click(QStringLiteral("btnTrova"));
    EXPECT_EQ(selected(), 2);
    click(QStringLiteral("btnTrova"));
    EXPECT_EQ(selected(), 1); // wrapped past "Bianchi"
    edit(QStringLiteral("txtTrova"))->clear();
    QTest::keyClicks(edit(QStringLiteral("txtTrova")), QStringLiteral("nessuno"));
    click(QStringLiteral("btnTrova"));
    EXPECT_EQ(selected(), 1); // no match changes nothing
}

TEST_F(ReportsFinderForm, DoubleClickLoadsTheLastEqualReportIntoTheEditor)
{
    // Two reports share number 7 and surname Neri and differ in technician and check values;
    // "Bianchi" between them puts the second at archive position 3.
    Record first = reportOf("7", "Neri", "primo");
    first.set(QStringLiteral("LocaleSi"), kSi);
    first.set(QStringLiteral("Osservazioni"), QStringLiteral("prima visita"));
    Record second = reportOf("7", "Neri", "secondo");
    second.set(QStringLiteral("LocaleSi"), QStringLiteral("xx")); // damaged: leaves the box as it is
    second.set(QStringLiteral("GPL"), QStringLiteral("No"));
    test::writeArchive(path_, {first, reportOf("8", "Bianchi"), second});
    // Ticked beforehand so that the later report's "No" has to clear it.
    editor_->setChecked(QStringLiteral("chkGPL"), true);

    open();
    search(QStringLiteral("txtCognomeResp"), QStringLiteral("neri"));
    ASSERT_EQ(entries(), QStringList({rigaAllegato(first), rigaAllegato(second)}));
    // Row 0 is the first Neri report, yet the editor ends with the technician "secondo" and
    // position 3 of the later one; LocaleSi stays ticked as the earlier report set it, because the
    // later value "xx" is neither answer and leaves the box alone.
    doubleClick(0);

    EXPECT_FALSE(finder_->isVisible());
    EXPECT_EQ(finder_->result(), QDialog::Accepted);
    EXPECT_EQ(editor_->text(QStringLiteral("txtTecnico")), QStringLiteral("secondo"));
    EXPECT_EQ(editor_->text(QStringLiteral("lblPosizione")), QStringLiteral("3"));
    EXPECT_EQ(editor_->text(QStringLiteral("txtOsservazioni")), QString()); // the later report's empty text
    EXPECT_TRUE(editor_->checked(QStringLiteral("chkLocaleSi")));           // from the earlier report
    EXPECT_FALSE(editor_->checked(QStringLiteral("chkGPL")));
    EXPECT_TRUE(editor_->checked(QStringLiteral("chkFunzionaSi")));
    EXPECT_EQ(test::rowCount(list()), 0); // closing empties the list
}

// The finder is of type 1 but its tag says AllegatoIII, so the double-click closes the dialog
// without touching the editor's text or position.
TEST_F(ReportsFinderForm, AnotherTypesTagLoadsNothing)
{
    test::writeArchive(path_, {reportOf("7", "Neri", "primo")});
    editor_->setText(QStringLiteral("txtTecnico"), QStringLiteral("sullo schermo"));
    open(QStringLiteral("AllegatoIII"));
    search();
    doubleClick(0);
    EXPECT_FALSE(finder_->isVisible());
    EXPECT_EQ(editor_->text(QStringLiteral("txtTecnico")), QStringLiteral("sullo schermo"));
    EXPECT_EQ(editor_->text(QStringLiteral("lblPosizione")), QString());
}

// The point lies 40 pixels below the bottom edge of the only row and 10 to the right of its left
// edge, where no row is hit, so no entry is current when the double-click arrives.
TEST_F(ReportsFinderForm, DoubleClickWithNoEntrySelectedJustCloses)
{
    test::writeArchive(path_, {reportOf("7", "Neri", "primo")});
    open();
    search();
    ASSERT_EQ(test::rowCount(list()), 1);
    const QPoint below = test::rowRect(list(), 0).bottomLeft() + QPoint(10, 40);
    QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, below);
    EXPECT_FALSE(finder_->isVisible());
    EXPECT_EQ(editor_->text(QStringLiteral("txtTecnico")), QString());
    EXPECT_EQ(editor_->text(QStringLiteral("lblPosizione")), QString());
}

// "  AllegatoII " matches after trimming, so the only report loads at position 1.
TEST_F(ReportsFinderForm, TagIsComparedAfterTrimming)
{
    test::writeArchive(path_, {reportOf("7", "Neri", "primo")});
    open(QStringLiteral("  AllegatoII "));
    search();
    doubleClick(0);
    EXPECT_EQ(editor_->text(QStringLiteral("txtTecnico")), QStringLiteral("primo"));
    EXPECT_EQ(editor_->text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
}

// The recording printer's factory is installed before the dialog opens; the services answer yes to
// printing, one copy and the print dialog, in that order.
TEST_F(ReportsFinderForm, PrintsTheSummaryInLandscape)
{
    test::writeArchive(path_, {reportOf("1", "Rossi"), reportOf("2", "Verdi")});
    test::RecordingPrinter printer;
    svc_.setDeviceFactory(printer.factory());
    open();
    search();
    svc_.expectQuestion(QStringLiteral("Si vuole stampare il presente riepilogo?"), true)
        .expectInput(QStringLiteral("Numero copie da stampare"), QStringLiteral("1"))
        .expectPrintDialog(1);
    click(QStringLiteral("btnStampa"));

    // One job in landscape whose first texts are the title and then one line per row, in list
    // order.
    ASSERT_EQ(printer.jobs().size(), 1u);
    const test::Recording &job = printer.job(0);
    EXPECT_TRUE(job.landscape);
    const QStringList texts = job.textList();
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.at(0), QStringLiteral("Riepilogo Allegati II"));
    EXPECT_EQ(texts.at(1), rigaAllegato(reportOf("1", "Rossi")));
    EXPECT_EQ(texts.at(2), rigaAllegato(reportOf("2", "Verdi")));
}

// Types 1 to 4 index both tables at type - 1; each dialog is built with no parent and freed at the
// end of its turn.
TEST_F(ReportsFinderForm, EachTypeHasItsOwnFinder)
{
    const char *captions[] = {" Trova Allegati II in archivio", " Trova Allegati III in archivio",
                              " Trova Allegati IV in archivio", " Trova Allegati V in archivio"};
    const char *classes[] = {"TfrmTrovaAllegatoII", "TfrmTrovaAllegatoIII", "TfrmTrovaAllegatoIV",
                             "TfrmTrovaAllegatoV"};
    for (int type = 1; type <= 4; ++type) {
        std::unique_ptr<QDialog> d(newTrovaAllegato(type, nullptr));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QString::fromUtf8(captions[type - 1]));
        EXPECT_STREQ(d->metaObject()->className(), classes[type - 1]);
    }
}
