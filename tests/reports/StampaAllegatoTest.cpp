// The print form: copies, print dialog, one job per copy, the card read from the editor's screen, and
// a whole report printed to PDF.
#include "reports/StampaAllegato.h"
#include "reports/SatelliteFixture.h"
#include "reports/Satellites.h"
#include "support/FakeServices.h"
#include "support/FormTesting.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace reports;

namespace {

class ReportsPrintForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        editor_ = std::make_unique<test::StandInEditor>(reportType(1), folder_.file(QStringLiteral("2015.al2")));
    }
    void open()
    {
        // Resetting deletes any previous form first, so a test that loops gets a fresh form, with
        // a default box, on each pass.
        form_.reset(newStampaAllegato(1, nullptr));
        form_->show();
    }
    QLineEdit *copies() const { return form_->findChild<QLineEdit *>(QStringLiteral("txtCopie")); }
    QPushButton *button(const char *name) const { return form_->findChild<QPushButton *>(QString::fromLatin1(name)); }
    void print(const QString &typed)
    {
        // The box is cleared before typing, so typed replaces what was there instead of being
        // added to it.
        copies()->clear();
        QTest::keyClicks(copies(), typed);
        QTest::mouseClick(button("btnStampa"), Qt::LeftButton);
    }
    // Fills a complete type-1 card. NumRapporto and Annotazioni are filled as well, so tests can
    // check that they never reach the print.
    void fillEditor()
    {
        const auto set = [this](const char *field, const QString &value) {
            editor_->setText(QStringLiteral("txt") + QLatin1String(field), value);
        };
        set("NumRapporto", "57");
        set("Data", "12/03/2015");
        set("Pagina", "1");
        set("PagTot", "1");
        set("Catasto", "CIT-4471-FC");
        set("PotenzaMax", "28,9");
        set("ComuneImp", QStringLiteral("Forl\u00EC"));
        set("ProvImp", "FC");
        set("IndirizzoImp", "Via dei Mille");
        set("NumImp", "14");
        set("PalImp", "B");
        set("ScaImp", "2");
        set("IntImp", "7");
        set("CognomeResp", "Rossi");
        set("NomeResp", "Anna Maria");
        set("CodFiscResp", "RSSNMR70A41D704K");
        set("RagioneResp", "Condominio Il Sole");
        set("IvaResp", "01234567890");
        set("IndirizzoResp", "Corso Garibaldi");
        set("NumResp", "101");
        set("ComuneResp", "Cesena");
        set("ProvResp", "FC");
        set("RagioneMan", "Termoidraulica Bianchi S.n.c.");
        set("IvaMan", "09876543210");
        set("IndirizzoMan", "Via Emilia");
        set("NumMan", "220");
        set("ComuneMan", "Forlimpopoli");
        set("ProvMan", "FC");
        set("Raccomanda", "30/09/2016");
        set("Arrivo", "08:30");
        set("Partenza", "09:45");
        set("Tecnico", "Luca Bianchi");
        set("Durezza", "18");
        set("Gruppo", "1");
        set("DataInst", "15/10/2008");
        set("Fabbricante", "Caldaie Italia");
        set("Modello", "Eco 28 C");
        set("Matricola", "CI-08-55231");
        set("Max", "28,9");
        set("Utile", "26,7");
        set("AltroComb", "");
        set("Canale", "4");
        set("Fumi", "118");
        set("O2", "5,2");
        set("CO2", "8,9");
        set("Corretto", "42");
        set("Comburente", "19");
        set("Bacharach", "0");
        set("Modulo", "1");
        set("RendComb", "93,4");
        set("RendMin", "89,5");
        set("Osservazioni", "Impianto in buono stato; pulito lo scambiatore lato fumi.");
        set("Raccomandazioni", "Verificare l'isolamento delle tubazioni in cantina.");
        set("Prescrizioni", "Nessuna.");
        set("Annotazioni", "NOTA PRIVATA");
        // Thirty boxes in all; PrintsTheCardAsTheEditorShowsIt expects one X for each of them.
        for (const char *box :
             {"Proprietario", "ConformeSi", "LibImpiantoSi", "LibUsoSi",  "LibCompilatoNo", "FunzionaSi",
              "RiscaldaFI",   "RiscaldaCC", "AcsNR",         "LocaleSi",  "GeneratoriNc",   "OstruzioniSi",
              "DimensioniSi", "FumoSi",     "TemperaturaSi", "PerditeNc", "TenutaSi",       "Singolo",
              "Invernale",    "Acs",        "Gas",           "Naturale",  "ComandoSi",      "SicurezzaSi",
              "ScaricoSi",    "PulitoSi",   "RiflussoNo",    "UniSi",     "Valvole",        "Sostituzione"})
            editor_->setChecked(QStringLiteral("chk") + QLatin1String(box), true);
    }

    // Members are destroyed in reverse order: the form goes first, then the editor, then the
    // folder and the services.
    test::FakeServices svc_;
    test::TempFolder folder_;
    std::unique_ptr<test::StandInEditor> editor_;
    std::unique_ptr<QDialog> form_;
};
} // namespace

TEST_F(ReportsPrintForm, ShowsItsTitleAndOneCopy)
{
    open();
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Stampa Allegato II"));
    EXPECT_EQ(form_->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(), QStringLiteral("Stampa Allegato II"));
    EXPECT_EQ(form_->findChild<QLabel *>(QStringLiteral("titCopie"))->text(), QStringLiteral("Copie da stampare:"));
    QStringList labels;
    for (const QLabel *label : form_->findChildren<QLabel *>())
        labels << label->text();
    EXPECT_TRUE(labels.join(u' ').contains(
        QStringLiteral("Indicare il numero di copie nel campo sottostante e premere il pulsante Stampa.")))
        << labels.join(u'|').toStdString();
    // The box starts at one copy and takes at most four characters.
    EXPECT_EQ(copies()->text(), QStringLiteral("1"));
    EXPECT_EQ(copies()->maxLength(), 4);
    EXPECT_EQ(button("btnStampa")->text(), QStringLiteral("Stampa"));
    EXPECT_EQ(button("btnAnnulla")->text(), QStringLiteral("Annulla"));
}

TEST_F(ReportsPrintForm, OneJobPerCopyOfTheFormsBox)
{
    struct Case {
        QString typed;
        int preset;        // the count handed to the print dialog; 0: no dialog opens
        int dialogAnswers; // what the user left in the dialog: overridden by the box
        int jobs;
    };
    // Examples: "3" with the dialog left at 5 still prints 3 jobs. "0" opens no dialog and prints
    // nothing. An empty box counts as one copy.
    const Case cases[] = {{"1", 1, 1, 1}, {"2", 2, 1, 2}, {"3", 3, 5, 3}, {"0", 0, 1, 0}, {"", 1, 1, 1}};
    for (const Case &c : cases) {
        test::RecordingPrinter printer;
        svc_.setDeviceFactory(printer.factory());
        svc_.clearCalls();
        open();
        if (c.preset > 0)
            svc_.expectPrintDialog(c.dialogAnswers);
        print(c.typed);
        // The dialog receives the box's count as text; when no dialog opens, nothing is recorded.
        EXPECT_EQ(svc_.texts(test::Kind::PrintDialog),
                  c.preset > 0 ? QStringList({QString::number(c.preset)}) : QStringList())
            << c.typed.toStdString();
        EXPECT_EQ(printer.jobs().size(), std::size_t(c.jobs)) << c.typed.toStdString();
        // Each copy is a separate job with a single portrait page.
        for (const auto &job : printer.jobs()) {
            EXPECT_EQ(job->pages, 1);
            EXPECT_FALSE(job->landscape);
        }
        // The form closes after printing, even when zero copies left nothing to print.
        EXPECT_FALSE(form_->isVisible()) << c.typed.toStdString();
    }
}

// The copies box of four figures takes a pasted whole number it can hold, and refuses one it cannot hold or
// one with a comma: the box keeps what it had, never a number cut from the paste or rounded from it.
TEST_F(ReportsPrintForm, ACopiesPasteThatDoesNotFitIsRefused)
{
    open();
    // Pasting and leaving the box rely on focus, which needs the window to be active.
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    const struct {
        const char *pasted, *shown, *left;
    } cases[] = {{"9999", "9999", "9999"}, {" 0042 ", "0042", "42"}, {"2,6", "1", "1"},
                 {"999,6", "1", "1"},      {"9999,6", "1", "1"},     {"12345", "1", "1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pasted);
        copies()->setText(QStringLiteral("1"));
        copies()->setFocus();
        test::pasteOver(copies(), QString::fromLatin1(c.pasted));
        EXPECT_EQ(copies()->text(), QString::fromLatin1(c.shown));
        QTest::keyClick(copies(), Qt::Key_Return); // on to "Stampa": the box is left
        // Leaving the box normalises it: leading zeros go, so "0042" becomes "42".
        EXPECT_EQ(copies()->text(), QString::fromLatin1(c.left));
        EXPECT_EQ(copies()->maxLength(), 4);
    }
}

// A paste that is anything but a whole number is refused whole, never made one by dropping what is not a digit:
// the box keeps its count and its selection, and "Stampa" prints the count the box shows.
TEST_F(ReportsPrintForm, ACopiesPasteThatIsNoWholeNumberIsRefused)
{
    test::RecordingPrinter printer;
    svc_.setDeviceFactory(printer.factory());
    open();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    copies()->setFocus();
    // Every paste in both lists must leave the box's text and selection as they were.
    test::expectPastesRefused(copies(), test::kNoNumberPastes + test::kCommaPastes);
    test::pasteOver(copies(), QStringLiteral("12"));
    EXPECT_EQ(copies()->text(), QStringLiteral("12"));
    svc_.expectPrintDialog(1); // what the dialog is left at: the box's count wins
    QTest::mouseClick(button("btnStampa"), Qt::LeftButton);
    EXPECT_EQ(svc_.texts(test::Kind::PrintDialog), QStringList{QStringLiteral("12")});
    // Twelve copies give twelve separate jobs.
    EXPECT_EQ(printer.jobs().size(), 12u);
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(ReportsPrintForm, CancelInThePrintDialogKeepsTheFormOpen)
{
    test::RecordingPrinter printer;
    svc_.setDeviceFactory(printer.factory());
    open();
    // An empty answer stands for cancelling the dialog: nothing is printed and the form stays
    // open.
    svc_.expectPrintDialog(std::nullopt);
    print(QStringLiteral("2"));
    EXPECT_TRUE(printer.jobs().empty());
    EXPECT_TRUE(form_->isVisible());
    // Annulla is the way out once the dialog has been cancelled.
    QTest::mouseClick(button("btnAnnulla"), Qt::LeftButton);
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(ReportsPrintForm, CopiesTakeDigitsOnlyAndAreNormalisedOnLeaving)
{
    open();
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    struct Case {
        QString typed;
        QString shown;
    };
    // Non-digits are dropped as they are typed, and leading zeros go on leaving, so "0a0b7"
    // becomes "7". An empty box or "x" becomes "1", and a single "0" stays "0".
    const Case cases[] = {{"0a0b7", "7"}, {"", "1"}, {"x", "1"}, {"0", "0"}, {"1234", "1234"}};
    for (const Case &c : cases) {
        copies()->setFocus();
        copies()->clear();
        QTest::keyClicks(copies(), c.typed);
        // Moving the focus away is what triggers the normalisation.
        button("btnAnnulla")->setFocus();
        EXPECT_EQ(copies()->text(), c.shown) << c.typed.toStdString();
    }
    // Return moves to the print button and prints nothing by itself.
    copies()->setFocus();
    QTest::keyClick(copies(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), button("btnStampa"));
    // No service call at all means no print dialog was opened by Return.
    EXPECT_TRUE(svc_.calls().empty());
}

TEST_F(ReportsPrintForm, PrintsTheCardAsTheEditorShowsIt)
{
    fillEditor();
    // The padded, unsaved value must print trimmed, which shows the card is read from the screen.
    editor_->setText(QStringLiteral("txtCatasto"), QStringLiteral("  non salvato  "));
    test::RecordingPrinter printer;
    svc_.setDeviceFactory(printer.factory());
    open();
    svc_.expectPrintDialog(1);
    print(QStringLiteral("1"));
    ASSERT_EQ(printer.jobs().size(), 1u);
    const test::Recording &job = printer.job(0);
    EXPECT_NE(job.exact(QStringLiteral("Codice catasto: non salvato")), nullptr);
    EXPECT_NE(job.exact(QStringLiteral("Rossi")), nullptr);
    // Thirty X marks, one for each box checked in fillEditor.
    EXPECT_EQ(std::count_if(job.texts.begin(), job.texts.end(),
                            [](const test::DrawnText &t) { return t.text == QStringLiteral("X"); }),
              30);
    for (const test::DrawnText &t : job.texts) {
        EXPECT_FALSE(t.text.contains(QStringLiteral("NOTA PRIVATA")));
        // "57" is the report number, and no other filled value contains it, so any match would
        // mean NumRapporto was printed.
        EXPECT_FALSE(t.text.contains(QStringLiteral("57")));
    }
}

TEST_F(ReportsPrintForm, WholeReportPrintsAsOnePdfPage)
{
    fillEditor();
    // With a print folder set, jobs are written there as PDF files.
    svc_.setPrintFolder(folder_.path());
    open();
    svc_.expectPrintDialog(1);
    print(QStringLiteral("1"));
    ASSERT_EQ(svc_.printedFiles().size(), 1);
    QFile pdf(svc_.printedFiles().at(0));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // [^s] keeps the page-tree node "/Pages" out of the count, so only real pages are counted.
    EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1);
    // For a look at the page: ORVANTIS_PRINT_OUT=<folder> keeps a copy of the PDF.
    const QString keep = qEnvironmentVariable("ORVANTIS_PRINT_OUT");
    if (!keep.isEmpty()) {
        // The old copy is removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(QDir(keep).filePath(QStringLiteral("AllegatoII.pdf")));
        QFile::copy(pdf.fileName(), QDir(keep).filePath(QStringLiteral("AllegatoII.pdf")));
    }
}

TEST_F(ReportsPrintForm, CopiesToAFileArePagesOfOnePdf)
{
    fillEditor();
    const QString path = folder_.file(QStringLiteral("Allegato.pdf"));
    // Printing to a file puts all the copies into one job, each copy as a page of the same PDF.
    svc_.setPrintToFile(path);
    for (int copies : {2, 3}) {
        QFile::remove(path);
        svc_.clearCalls();
        open();
        svc_.expectPrintDialog(1);
        print(QString::number(copies));
        EXPECT_EQ(svc_.texts(test::Kind::PrintJob).size(), 1) << copies;
        QFile pdf(path);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << copies;
        const QString bytes = QString::fromLatin1(pdf.readAll());
        EXPECT_EQ(bytes.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), copies);
        // Each page's MediaBox is read; a width smaller than its height counts as an upright page.
        auto boxes = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).globalMatch(bytes);
        int upright = 0;
        while (boxes.hasNext()) {
            const auto box = boxes.next();
            upright += box.captured(1).toDouble() < box.captured(2).toDouble() ? 1 : 0;
        }
        EXPECT_EQ(upright, copies); // each copy on an upright page
    }
}

TEST_F(ReportsPrintForm, PrintsPortraitWhateverTheDialogWasLeftAt)
{
    fillEditor();
    const QString path = folder_.file(QStringLiteral("landscape.pdf"));
    // The factory ignores its argument and always returns an A4 writer set to landscape, so the
    // test shows that the print turns it upright.
    svc_.setDeviceFactory([&path](bool) -> std::unique_ptr<QPagedPaintDevice> {
        auto writer = std::make_unique<QPdfWriter>(path);
        writer->setResolution(1200);
        writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
        return writer;
    });
    open();
    svc_.expectPrintDialog(1);
    print(QStringLiteral("1"));
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]")).match(QString::fromLatin1(bytes));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_LT(box.captured(1).toDouble(), box.captured(2).toDouble()); // A4 upright: 595 x 842 points
}

TEST_F(ReportsPrintForm, EachTypeHasItsOwnPrintForm)
{
    // The titles are indexed by type minus one, just as the sizes are in ReportRecordsTest.
    const char *titles[] = {"Stampa Allegato II", "Stampa Allegato III", "Stampa Allegato IV", "Stampa Allegato V"};
    for (int type = 1; type <= 4; ++type) {
        std::unique_ptr<QDialog> d(newStampaAllegato(type, nullptr));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->windowTitle(), QString::fromLatin1(titles[type - 1]));
        EXPECT_EQ(d->findChild<QLabel *>(QStringLiteral("lblTitolo"))->text(), QString::fromLatin1(titles[type - 1]));
    }
}
