// The windows around a document editor, opened from the real editors and driven like a user: finder and
// pick, open-document list, summary, quote import, print form copies, logo and numbering dialogs.
#include "common/Forms.h"
#include "EditorWindows.h"
#include "Fixture.h"
#include "common/IniFile.h"
#include "common/ProgramFolder.h"
#include "document_services/DocumentSettings.h"
#include "document_services/ExpDocumenti.h"
#include "document_services/ImportaPreventivi.h"
#include "document_services/Riepiloghi.h"
#include "document_services/SettingsDialogs.h"
#include "document_services/StampaDocumento.h"
#include "document_services/TrovaDocumenti.h"
#include "documents/Editors.h"
#include "support/FakeServices.h"
#include "support/FormTesting.h"
#include "support/ListTesting.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <cerrno>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Looks the name up among all descendants of form and left-clicks the widget's centre. ASSERT_NE
// in a void helper returns from this helper only, so the calling test goes on with the failure
// recorded and the missing name in its message.
void click(QWidget *form, const char *name)
{
    QWidget *w = form->findChild<QWidget *>(QLatin1String(name));
    ASSERT_NE(w, nullptr) << name;
    QTest::mouseClick(w, Qt::LeftButton);
}

// Compares controls by their shown text through forms::controlText, so labels, line edits and memo
// controls can all be checked by object name alike.
QString text(QWidget *form, const char *name)
{
    return forms::controlText(form, QLatin1String(name));
}

// Clicks the row first and then double-clicks the same point, so the row is current when the list
// reacts to the double-click. A row at or past test::rowCount fails here and returns without
// clicking.
void doubleClick(QDialog &d, int row)
{
    auto *list = d.findChild<QListView *>(QStringLiteral("lstRecords"));
    ASSERT_NE(list, nullptr);
    ASSERT_LT(row, test::rowCount(list));
    // The point is the centre of the row's rectangle, and both clicks are sent to the list's
    // viewport at that point.
    const QPoint at = test::rowRect(list, row).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Collects the text of every row of the dialog's lstRecords list in the order shown; tests check
// its size and the start of single rows.
QStringList entries(QDialog &d)
{
    QStringList out;
    auto *list = d.findChild<QListView *>(QStringLiteral("lstRecords"));
    for (int i = 0; i < test::rowCount(list); ++i)
        out << test::rowText(list, i);
    return out;
}

// Test fixture that adds to EditorWindows the service dialogs the editors open, each registered
// under its class name as a string, plus helpers that open an editor on a year and drive the
// dialog one of its buttons shows.
class ServiceForms : public EditorWindows
{
protected:
    // The base setup runs first; the dialog registrations are added after it.
    void SetUp() override
    {
        EditorWindows::SetUp();
        registerDialog<TfrmTrovaFatture>("TfrmTrovaFatture");
        registerDialog<TfrmSospese>("TfrmSospese");
        registerDialog<TfrmSospeseRic>("TfrmSospeseRic");
        registerDialog<TfrmRiepMensile>("TfrmRiepMensile");
        registerDialog<TfrmRiepAnnuale>("TfrmRiepAnnuale");
        registerDialog<TfrmRiepAnnualeRic>("TfrmRiepAnnualeRic");
        registerDialog<TfrmStampaFat>("TfrmStampaFat");
        registerDialog<TfrmImportaPreventivi>("TfrmImportaPreventivi");
        registerDialog<TfrmLogo>("TfrmLogo");
        registerDialog<TfrmNumerazione>("TfrmNumerazione");
        registerDialog<TfrmDatiImpianto>("TfrmDatiImpianto");
    }
    // Makes the editor, registers it under its kind's editorName, shows it, types year into
    // txtAnno and clicks btnApri. The default year 2025 matches the 2025.fat, 2025.ric and
    // 2025.pre archives the tests write.
    template <typename Editor> void openEditor(const QString &year = QStringLiteral("2025"))
    {
        editor = std::make_unique<Editor>();
        forms::registerModule(editor->kind().editorName, editor.get());
        editor->show();
        auto *anno = editor->findChild<QLineEdit *>(QStringLiteral("txtAnno"));
        // Selecting everything first makes the typed year replace the one the box shows instead of
        // being added to it.
        anno->selectAll();
        QTest::keyClicks(anno, year);
        click(editor.get(), "btnApri");
    }
    // Clicks an editor button; runner drives the dialog it opens.
    void withDialog(const char *button, const std::function<void(QDialog &)> &runner)
    {
        // Set only if a dialog reaches the runner during the click, so a button that opens nothing
        // fails the check below instead of passing silently.
        bool ran = false;
        forms::setDialogRunner([&](QDialog &d) {
            ran = true;
            runner(d);
        });
        click(editor.get(), button);
        // The runner is cleared at once because its lambda holds references to ran and runner,
        // which live only during this call; a later click must not reach them.
        forms::setDialogRunner({});
        // The button name is streamed into the failure so the test output names the button that
        // opened no dialog.
        EXPECT_TRUE(ran) << button;
    }
};

// Builds an invoice with fixed date 07/03/2025, description "Pulizia caldaia" and total "122,00";
// only number, client, note and paid state change between calls.
Record invoice(const char *number, const char *cliente, const QString &saldata, const char *note = "")
{
    Record r = fixture::document({{"NumFatt", QString::fromLatin1(number)},
                                  {"Data", "07/03/2025"},
                                  {"Cliente", QString::fromUtf8(cliente)},
                                  {"Note", QString::fromUtf8(note)},
                                  {"Desc01", "Pulizia caldaia"},
                                  {"TotFattura", "122,00"}});
    // Saldata is set last, with the given text, over whatever fixture::document put in it.
    r.set(QStringLiteral("Saldata"), saldata);
    return r;
}

// The four totals of a document as their texts, whatever they hold.
void setTotals(Record &r, const char *imponibile, const char *imposta, const char *esente, const char *totale)
{
    // The four totals are stored as the given texts, not parsed, so tests can store amounts with
    // no decimals such as "20" or malformed ones such as "12,2,0".
    r.set(QStringLiteral("TotImponibile"), QString::fromLatin1(imponibile));
    r.set(QStringLiteral("TotImposta"), QString::fromLatin1(imposta));
    r.set(QStringLiteral("TotEsente"), QString::fromLatin1(esente));
    r.set(QStringLiteral("TotFattura"), QString::fromLatin1(totale));
}

} // namespace

// Four invoices: Bianchi, then three for Rossi Mario, of which the second and fourth both carry
// number 2 and the same date and differ only by their notes.
TEST_F(ServiceForms, FinderSearchesAndThePickLoadsTheDocumentWithItsPosition)
{
    fixture::writeArchive(folder.file(QStringLiteral("2025.fat")),
                          {invoice("1", "Bianchi", kSi), invoice("2", "Rossi Mario", kNo, "prima"),
                           invoice("3", "Rossi Mario", kSi, "seconda"), invoice("2", "Rossi Mario", kNo, "terza")});
    openEditor<TfrmFatture>();
    withDialog("cmdTrova", [&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Trova fatture in archivio"));
        EXPECT_EQ(text(&d, "lblMemory"), QStringLiteral("fatture"));
        // "ROSSI" typed in capitals still finds the three Rossi Mario records and not Bianchi, as
        // the count of 3 below shows.
        QTest::keyClicks(d.findChild<QLineEdit *>(QStringLiteral("txtCliente")), QStringLiteral("ROSSI"));
        click(&d, "btnCerca");
        EXPECT_EQ(text(&d, "lblTrovate"), QStringLiteral("Il presente elenco contiene 3 schede."));
        ASSERT_EQ(entries(d).size(), 3);
        EXPECT_TRUE(entries(d)[0].startsWith(QStringLiteral("Fatt. n. 2 del 07/03/2025")));
        // Row 0 is a "Fatt. n. 2" line; the pick must load the record stored later, shown by its
        // note and its position.
        doubleClick(d, 0);
    });
    // Two equal lines: the one stored later stays.
    EXPECT_EQ(text(editor.get(), "txtNote"), QStringLiteral("terza"));
    // Positions count archive records from 1: the fourth record written is position 4.
    EXPECT_EQ(text(editor.get(), "lblPosizione"), QStringLiteral("4"));
    EXPECT_EQ(text(editor.get(), "txtDesc01"), QStringLiteral("Pulizia caldaia"));
}

// The invoice editor tags its finder "fatture", as the first test reads from lblMemory; here the
// tag is changed to "Fatture", only its case differing, and the pick must then leave the editor
// untouched.
TEST_F(ServiceForms, AFinderOpenedWithAnotherTagLoadsNothing)
{
    fixture::writeArchive(folder.file(QStringLiteral("2025.fat")), {invoice("1", "Bianchi", kNo)});
    openEditor<TfrmFatture>();
    // Set directly rather than through withDialog, so nothing counts whether the dialog ran; the
    // empty client and position below are the checks.
    forms::setDialogRunner([&](QDialog &d) {
        forms::setControlText(&d, QStringLiteral("lblMemory"), QStringLiteral("Fatture"));
        click(&d, "btnCerca");
        doubleClick(d, 0);
    });
    click(editor.get(), "cmdTrova");
    EXPECT_EQ(text(editor.get(), "txtCliente"), QString());
    EXPECT_EQ(text(editor.get(), "lblPosizione"), QString());
}

// Receipts 9 and 5 are unpaid and 1 is paid. The list keeps archive order, 9 before 5, not number
// order, and picking row 1 loads Gialli, the third record stored.
TEST_F(ServiceForms, UnpaidReceiptsInArchiveOrderAndThePrintedList)
{
    fixture::writeArchive(folder.file(QStringLiteral("2025.ric")),
                          {invoice("9", "Verdi", kNo), invoice("1", "Neri", kSi), invoice("5", "Gialli", kNo)});
    openEditor<TfrmRicevute>();
    // The recording printer's factory is given to svc, so the jobs printed below are recorded and
    // can be inspected.
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    withDialog("cmdSospese", [&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Riepilogo ricevute non saldate"));
        ASSERT_EQ(entries(d).size(), 2);
        EXPECT_TRUE(entries(d)[0].startsWith(QStringLiteral("Ric. n. 9 ")));
        EXPECT_TRUE(entries(d)[1].startsWith(QStringLiteral("Ric. n. 5 ")));
        // Each expected answer is set before the click that raises it: a yes to printing, 2 copies
        // typed, and 2 from the print dialog.
        svc.expectQuestion(QStringLiteral("Si vuole stampare il presente elenco?"), true);
        svc.expectInput(QStringLiteral("Numero copie da stampare"), QStringLiteral("2"));
        svc.expectPrintDialog(2);
        click(&d, "btnStampa");
        doubleClick(d, 1);
    });
    // Two copies give two separate jobs, each printed landscape and each holding the list title.
    ASSERT_EQ(printer.jobs().size(), 2u);
    EXPECT_TRUE(printer.job(0).landscape);
    EXPECT_NE(printer.job(0).find(QStringLiteral("Riepilogo ricevute non saldate")), nullptr);
    EXPECT_EQ(text(editor.get(), "txtCliente"), QStringLiteral("Gialli"));
    EXPECT_EQ(text(editor.get(), "lblPosizione"), QStringLiteral("3"));
}

// No archive is written first, so both lists are empty and each button must answer with its
// message instead of acting.
TEST_F(ServiceForms, AnEmptyOpenListAnswersFindAndPrintWithTheirMessages)
{
    openEditor<TfrmFatture>();
    withDialog("cmdSospese", [&](QDialog &d) {
        svc.expectMessage(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        click(&d, "btnTrova");
        svc.expectMessage(QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce."));
        click(&d, "btnStampa");
    });
    // The year's archive file exists after the test although none was written before it.
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("2025.fat"))));
}

// Both invoices fall in March 2025: a with 100,00 taxable and 122,00 total, b a copy dated 20/03
// with total "50,5".
TEST_F(ServiceForms, MonthlySummaryGetsTheYearShowsTheSumsAndPrintsThem)
{
    Record a = invoice("1", "Bianchi", kNo);
    setTotals(a, "100,00", "22,00", "0,00", "122,00");
    Record b = a;
    b.set(QStringLiteral("Data"), QStringLiteral("20/03/2025"));
    b.set(QStringLiteral("TotFattura"), QStringLiteral("50,5"));
    fixture::writeArchive(folder.file(QStringLiteral("2025.fat")), {a, b});
    openEditor<TfrmFatture>();
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    withDialog("cmdRiepMensile", [&](QDialog &d) {
        EXPECT_EQ(text(&d, "lblAnno"), QStringLiteral("2025"));
        // Index 2 of the selection box is March, as the title checked below shows.
        d.findChild<QComboBox *>(QStringLiteral("cboSelezione"))->setCurrentIndex(2);
        click(&d, "btnVisualizza");
        // Showing the summary hides the selection panel.
        EXPECT_FALSE(d.findChild<QWidget *>(QStringLiteral("panSelezione"))->isVisible());
        EXPECT_EQ(text(&d, "titTipologia"), QStringLiteral("Fatture emesse nel mese di marzo 2025"));
        EXPECT_EQ(text(&d, "panInfo"), QStringLiteral("Il presente riepilogo contiene 2 fatture."));
        // 122,00 + 50,50 = 172,50; "50,5" is read as fifty and a half.
        EXPECT_EQ(text(&d, "lblTotale"), QStringLiteral("\u20AC 172,50"));
        // b kept a's taxable 100,00, so 100,00 + 100,00 = 200,00.
        EXPECT_EQ(text(&d, "lblTotImponibile"), QStringLiteral("\u20AC 200,00"));
        svc.expectQuestion(QStringLiteral("Si vuole stampare il presente riepilogo?"), true);
        svc.expectInput(QStringLiteral("Numero copie da stampare"), QStringLiteral("1"));
        svc.expectPrintDialog(1);
        click(&d, "btnStampa");
    });
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_NE(printer.job(0).exact(QStringLiteral("Tipologia riepilogo: Fatture emesse nel mese di marzo 2025")),
              nullptr);
    // The printed total line is matched whole, spaces included, so its layout is part of the
    // check.
    EXPECT_NE(printer.job(0).exact(QStringLiteral("TOTALE:       \u20AC 172,50")), nullptr);
}

// An empty receipt year still gives a summary of 0 receipts and € 0,00; here find and print answer
// with notices, not the plain messages the open list uses.
TEST_F(ServiceForms, AnnualReceiptSummaryOfAnEmptyYearSaysSoInTheNoticeDialog)
{
    openEditor<TfrmRicevute>();
    withDialog("cmdRiepAnnuale", [&](QDialog &d) {
        EXPECT_EQ(text(&d, "panInfo"), QStringLiteral("Il presente riepilogo contiene 0 ricevute."));
        EXPECT_EQ(text(&d, "lblTotale"), QStringLiteral("\u20AC 0,00"));
        EXPECT_EQ(text(&d, "titTipologia"), QStringLiteral("Ricevute emesse nell'anno solare."));
        svc.expectNotice(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
        click(&d, "btnTrova");
        svc.expectNotice(QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce."));
        click(&d, "btnStampa");
    });
}

// An amount that is not a number: the summary says which document holds it and shows no sum and no entry,
// in the annual form (computed on show) and in the monthly one (which stays on its choice).
TEST_F(ServiceForms, ASummaryThatMeetsABadAmountNamesItAndShowsNoSum)
{
    Record a = invoice("1", "Bianchi", kNo);
    a.set(QStringLiteral("Data"), QStringLiteral("05/03/2025"));
    // a's amounts have no decimals or one decimal and are accepted; only b's total below is
    // refused.
    setTotals(a, "20", "4,4", "0", "24,4");
    Record b = a;
    b.set(QStringLiteral("NumFatt"), QStringLiteral("2"));
    // Two commas make "12,2,0" no amount; b keeps a's date, so the message names document 2 of
    // 05/03/2025 and archive record 2.
    b.set(QStringLiteral("TotFattura"), QStringLiteral("12,2,0"));
    fixture::writeArchive(folder.file(QStringLiteral("2025.fat")), {a, b});
    // The archive bytes are kept to show at the end that a failed summary writes nothing back.
    const QByteArray before = folder.read(QStringLiteral("2025.fat"));
    const QString message = QString::fromUtf8(
        "Attenzione: non è possibile calcolare il riepilogo, perché nel documento n. 2 del 05/03/2025 (scheda 2 "
        "dell'archivio) il totale \"12,2,0\" non è un importo.\n\r\n\rCorreggere il documento e ripetere il "
        "riepilogo.");
    openEditor<TfrmFatture>();
    // Set before the dialog opens: the annual summary is computed as it is shown, so the warning
    // comes before the runner gets the dialog.
    svc.expectWarning(message);
    withDialog("cmdRiepAnnuale", [&](QDialog &d) {
        for (const char *sum : {"lblTotImponibile", "lblTotImposta", "lblTotEsente", "lblTotale"})
            EXPECT_EQ(text(&d, sum), QString()) << sum;
        // After the warning the list has no entry at all, not even the good record a.
        EXPECT_EQ(test::rowCount(d.findChild<QListView *>(QStringLiteral("lstRecords"))), 0);
        EXPECT_EQ(text(&d, "panInfo"), QString());
        svc.expectNotice(QStringLiteral("Operazione di stampa non applicabile: la lista non contiene nessuna voce."));
        click(&d, "btnStampa");
    });
    withDialog("cmdRiepMensile", [&](QDialog &d) {
        // March again: both records fall in it, so the bad amount is met again.
        d.findChild<QComboBox *>(QStringLiteral("cboSelezione"))->setCurrentIndex(2);
        svc.expectWarning(message);
        click(&d, "btnVisualizza");
        // The monthly form stays on its selection panel and never shows the summary container.
        EXPECT_TRUE(d.findChild<QWidget *>(QStringLiteral("panSelezione"))->isVisible());
        EXPECT_FALSE(d.findChild<QWidget *>(QStringLiteral("panContainer"))->isVisible());
        EXPECT_EQ(text(&d, "lblTotale"), QString());
    });
    // The archive file is byte for byte what was written before either summary.
    EXPECT_EQ(folder.read(QStringLiteral("2025.fat")), before);
}

// Quote P7 in 2025.pre and paid invoice 40 in 2025.fat; the import must copy the quote's contents
// into invoice 40 but keep its number, date, paid state and position.
TEST_F(ServiceForms, QuoteImportCopiesTheQuoteButKeepsNumberDateAndPosition)
{
    Record quote = fixture::document({{"NumFatt", "P7"},
                                      {"Data", "01/02/2025"},
                                      {"Cliente", "Rossi Mario"},
                                      {"Desc01", "Caldaia a condensazione"},
                                      {"Importo01", "1500,00"},
                                      {"TotFattura", "1830,00"},
                                      {"Impianto", "Gruppi termici o caldaie"}});
    fixture::writeArchive(folder.file(QStringLiteral("2025.pre")), {quote});
    fixture::writeArchive(folder.file(QStringLiteral("2025.fat")), {invoice("40", "Vecchio", kSi)});
    openEditor<TfrmFatture>();
    // Moves to the last record, the only one, so the editor shows invoice 40 before the import.
    click(editor.get(), "cmdUltimo");
    ASSERT_EQ(text(editor.get(), "lblPosizione"), QStringLiteral("1"));
    // A second description line the quote lacks; the import must clear it, not leave it.
    forms::setControlText(editor.get(), QStringLiteral("txtDesc02"), QStringLiteral("riga vecchia"));
    withDialog("cmdImporta", [&](QDialog &d) {
        EXPECT_EQ(text(&d, "txtAnno"), QStringLiteral("2025"));
        auto *anno = d.findChild<QLineEdit *>(QStringLiteral("txtAnno"));
        anno->selectAll();
        // Two digits replace the year, and Apri must then refuse the year with a warning and open
        // nothing.
        QTest::keyClicks(anno, QStringLiteral("25"));
        svc.expectWarning(QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        click(&d, "btnApri");
        anno->setText(QStringLiteral("2025"));
        click(&d, "btnApri");
        // lblFile shows the full path of the quote archive the year opened.
        EXPECT_EQ(text(&d, "lblFile"), folder.file(QStringLiteral("2025.pre")));
        click(&d, "btnCerca");
        doubleClick(d, 0);
    });
    EXPECT_EQ(text(editor.get(), "txtCliente"), QStringLiteral("Rossi Mario"));
    EXPECT_EQ(text(editor.get(), "txtDesc01"), QStringLiteral("Caldaia a condensazione"));
    EXPECT_EQ(text(editor.get(), "txtDesc02"), QString());
    EXPECT_EQ(text(editor.get(), "txtTotFattura"), QStringLiteral("1830,00"));
    EXPECT_EQ(text(editor.get(), "memImpianto"), QStringLiteral("Gruppi termici o caldaie"));
    // Number 40 and date 07/03/2025 are invoice 40's own, not the quote's P7 and 01/02/2025.
    EXPECT_EQ(text(editor.get(), "txtNumFatt"), QStringLiteral("40"));
    EXPECT_EQ(text(editor.get(), "txtData"), QStringLiteral("07/03/2025"));
    // Checked because invoice 40 was stored paid, while fixture::document left every flag of the
    // quote false.
    EXPECT_TRUE(forms::controlChecked(editor.get(), QStringLiteral("chkSaldata")));
    EXPECT_EQ(text(editor.get(), "lblPosizione"), QStringLiteral("1"));
}

// One form print per case: "3" gives 3 jobs, "0" none and no print dialog, and an empty box gives
// one job.
TEST_F(ServiceForms, PrintFormMakesOneJobPerCopyAndNoneForZero)
{
    openEditor<TfrmFatture>();
    forms::setControlText(editor.get(), QStringLiteral("txtNumFatt"), QStringLiteral("12"));
    forms::setControlText(editor.get(), QStringLiteral("txtCliente"), QStringLiteral("  Rossi Mario "));
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    const struct {
        const char *copies;
        int jobs;
    } cases[] = {{"3", 3}, {"0", 0}, {"", 1}};
    // Job count before each case, so each round counts only the jobs it added.
    size_t before = 0;
    for (const auto &c : cases) {
        withDialog("cmdStampa", [&](QDialog &d) {
            QStringList labels;
            for (const QLabel *label : d.findChildren<QLabel *>())
                labels << label->text();
            // The labels are joined because the instruction text may be spread over several
            // labels; on failure all of them are shown.
            EXPECT_TRUE(labels.join(u' ').contains(
                QStringLiteral("Indicare il numero di copie nel campo sottostante e premere il pulsante Stampa.")))
                << labels.join(u'|').toStdString();
            auto *copies = d.findChild<QLineEdit *>(QStringLiteral("txtCopie"));
            // The box is set directly, not typed, so any text, empty included, reaches the print.
            copies->setText(QString::fromLatin1(c.copies));
            // No copies: no print dialog either.
            if (c.jobs > 0)
                svc.expectPrintDialog(1);
            // Clears the recorded calls so the print dialog count below covers this round only.
            svc.clearCalls();
            click(&d, "btnStampa");
            // The form closes after Stampa even when 0 copies print nothing.
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(svc.texts(test::Kind::PrintDialog).size(), c.jobs > 0 ? 1 : 0) << c.copies;
        });
        ASSERT_EQ(printer.jobs().size() - before, size_t(c.jobs)) << c.copies;
        for (size_t j = before; j < printer.jobs().size(); ++j) {
            EXPECT_EQ(printer.job(j).pages, 1);
            EXPECT_FALSE(printer.job(j).landscape);
            EXPECT_NE(printer.job(j).exact(QStringLiteral("FATTURA N. 12")), nullptr);
            EXPECT_NE(printer.job(j).exact(QStringLiteral("Rossi Mario")), nullptr);
        }
        before = printer.jobs().size();
    }
    // Cancelling the print dialog prints nothing and keeps the window.
    withDialog("cmdStampa", [&](QDialog &d) {
        // No value answers the print dialog as cancelled.
        svc.expectPrintDialog(std::nullopt);
        click(&d, "btnStampa");
        EXPECT_TRUE(d.isVisible());
    });
    // The cancelled print added no job to those counted before it.
    EXPECT_EQ(printer.jobs().size(), before);
}

// The copies box takes a paste only when it is a whole number (blanks around it aside): the box keeps its count
// and its selection otherwise, and "Stampa" prints the count the box shows, one job a copy.
TEST_F(ServiceForms, PrintFormTakesOnlyAPastedWholeNumberOfCopies)
{
    // The form starts at 1 copy; refused pastes must leave 1, and a paste of 12 then prints twelve
    // jobs.
    openEditor<TfrmFatture>();
    forms::setControlText(editor.get(), QStringLiteral("txtNumFatt"), QStringLiteral("12"));
    test::RecordingPrinter printer;
    svc.setDeviceFactory(printer.factory());
    withDialog("cmdStampa", [&](QDialog &d) {
        // The dialog is made active and waited for, so focus and pastes reach its copies box.
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto *copies = d.findChild<QLineEdit *>(QStringLiteral("txtCopie"));
        copies->setFocus();
        EXPECT_EQ(copies->text(), QStringLiteral("1"));
        // Each refused paste is checked against the box's count and selection by the helper.
        test::expectPastesRefused(copies, test::kNoNumberPastes + test::kCommaPastes);
        test::pasteOver(copies, QStringLiteral("12"));
        EXPECT_EQ(copies->text(), QStringLiteral("12"));
        svc.expectPrintDialog(1); // what the dialog is left at: the box's count wins
        click(&d, "btnStampa");
        EXPECT_FALSE(d.isVisible());
    });
    // The print dialog was offered once, with the box's 12.
    EXPECT_EQ(svc.texts(test::Kind::PrintDialog), QStringList{QStringLiteral("12")});
    ASSERT_EQ(printer.jobs().size(), 12u);
    // Job 11 is the twelfth and last, and it still holds the invoice number.
    EXPECT_NE(printer.job(11).exact(QStringLiteral("FATTURA N. 12")), nullptr);
}

// The year box of the editor and that of the quote import take a paste only when it is a whole number (blanks
// around it aside); any other paste leaves the year the box had, selected. "Apri" then opens the year shown.
TEST_F(ServiceForms, YearBoxesTakeOnlyAPastedWholeNumber)
{
    // Made by hand instead of through openEditor, so no year is typed and Apri is not clicked
    // before the paste checks run.
    editor = std::make_unique<TfrmFatture>();
    forms::registerModule(editor->kind().editorName, editor.get());
    editor->show();
    QApplication::setActiveWindow(editor.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    {
        SCOPED_TRACE("frmFatture");
        // The trace names the form in any failure the shared helper reports.
        test::expectYearBoxTakesOnlyAPastedWholeNumber(editor->findChild<QLineEdit *>(QStringLiteral("txtAnno")));
    }
    click(editor.get(), "btnApri");
    // The helper leaves 2026 in the box, so Apri opens that year, as the window title shows.
    EXPECT_EQ(editor->windowTitle(), editor->kind().yearCaptionPrefix + QStringLiteral("2026"));

    withDialog("cmdImporta", [&](QDialog &d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        SCOPED_TRACE("frmImportaPreventivi");
        test::expectYearBoxTakesOnlyAPastedWholeNumber(d.findChild<QLineEdit *>(QStringLiteral("txtAnno")));
        click(&d, "btnApri");
        // The same helper on the import's year box also leaves 2026, so Apri points at 2026.pre.
        EXPECT_EQ(text(&d, "lblFile"), folder.file(QStringLiteral("2026.pre")));
        click(&d, "btnAnnulla");
    });
}

// A text file named like a JPEG must be refused with the default logo kept; a real 400×200 bitmap
// is taken and, once applied, becomes the printed logo.
TEST_F(ServiceForms, LogoDialogRefusesWhatIsNotAPictureAndStoresTheChosenOne)
{
    openEditor<TfrmPreventivi>();
    // A text file with a .jpg name, not a picture.
    folder.write(QStringLiteral("finto.jpg"), "niente");
    QImage picture(400, 200, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(folder.file(QStringLiteral("marchio.bmp"))));
    withDialog("btnLogo", [&](QDialog &d) {
        auto &logo = static_cast<TfrmLogo &>(d);
        // The dialog starts on the default logo, since no logo was stored before.
        EXPECT_EQ(logo.picture(), docservices::defaultLogo());
        svc.expectOpenFile(folder.file(QStringLiteral("finto.jpg")));
        svc.expectError(QStringLiteral("Attenzione: il file selezionato non contiene un'immagine leggibile in formato "
                                       "Jpeg o Bitmap.\r\n\r\nIl logo visualizzato non \u00E8 stato modificato."));
        click(&d, "btnSfoglia");
        EXPECT_EQ(logo.picture(), docservices::defaultLogo());
        svc.expectOpenFile(folder.file(QStringLiteral("marchio.bmp")));
        click(&d, "btnSfoglia");
        EXPECT_EQ(logo.picture().size(), QSize(400, 200));
        click(&d, "btnApplica");
    });
    // printedLogo reads the stored logo back at 400×200, so Applica wrote the chosen picture.
    EXPECT_EQ(docservices::printedLogo(folder.path()).size(), QSize(400, 200));
}

// A full disk is told; the dialog stays with the chosen picture and the old logo keeps every byte, so that
// once the user has freed space a second apply writes the choice.
TEST_F(ServiceForms, LogoDialogTellsAFullDiskAndStaysWithTheChosenPicture)
{
    // A default Logo.bmp is stored first so its bytes can be compared after the failed write.
    openEditor<TfrmRicevute>();
    ASSERT_TRUE(docservices::saveLogo(folder.path(), docservices::defaultLogo()));
    const QByteArray before = folder.read(QStringLiteral("Logo.bmp"));
    QImage chosen(400, 200, QImage::Format_RGB32);
    chosen.fill(Qt::darkGreen);
    ASSERT_TRUE(chosen.save(folder.file(QStringLiteral("marchio.bmp"))));
    // Held in an optional so the fault can be ended halfway through the dialog; while it lives,
    // writing Logo.bmp fails with ENOSPC.
    auto disk = std::make_optional<test::FailingWholeFile>(folder.file(QStringLiteral("Logo.bmp")),
                                                           test::FailingWholeFile::Write, ENOSPC);
    withDialog("btnLogo", [&](QDialog &d) {
        auto &logo = static_cast<TfrmLogo &>(d);
        svc.expectOpenFile(folder.file(QStringLiteral("marchio.bmp")));
        click(&d, "btnSfoglia");
        svc.expectWarning(QStringLiteral("Attenzione: il disco \u00E8 pieno, il file Logo.bmp non \u00E8 stato scritto."
                                         "\n\r\n\rLiberare spazio sul disco e ripetere l'operazione."));
        click(&d, "btnApplica");
        EXPECT_FALSE(svc.pending());
        // Exactly one write was attempted and failed.
        EXPECT_EQ(disk->faults(), 1);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(logo.picture().size(), QSize(400, 200));
        // The old logo keeps every byte after the failed write.
        EXPECT_EQ(folder.read(QStringLiteral("Logo.bmp")), before);
        // No other file with Logo in its name is left beside Logo.bmp after the failed write.
        EXPECT_EQ(test::filesIn(folder.path()).filter(QStringLiteral("Logo")), QStringList{"Logo.bmp"});
        disk.reset(); // the user frees space
        // With the fault gone, the same apply writes the choice and accepts the dialog.
        click(&d, "btnApplica");
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Accepted);
    });
    EXPECT_EQ(docservices::printedLogo(folder.path()).size(), QSize(400, 200));
}

// A picture the image reader will not load for its size is called too large, not unreadable; the preview
// keeps the logo it showed.
TEST_F(ServiceForms, LogoDialogTellsAPictureTooLargeToLoad)
{
    // A 1000×600 JPEG is refused while the reader's limit is too low, then loads once the limit is
    // restored.
    openEditor<TfrmFatture>();
    QImage picture(1000, 600, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    ASSERT_TRUE(picture.save(folder.file(QStringLiteral("grande.jpg")), "JPEG"));
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(2); // MB: 1000 x 600 x 4 bytes are more
    withDialog("btnLogo", [&](QDialog &d) {
        auto &logo = static_cast<TfrmLogo &>(d);
        svc.expectOpenFile(folder.file(QStringLiteral("grande.jpg")));
        svc.expectError(QStringLiteral(
            "Attenzione: l'immagine del file selezionato \u00E8 troppo grande per essere caricata (1000x600 pixel)."
            "\r\n\r\nScegliere un'immagine pi\u00F9 piccola: il logo della Ditta ha dimensioni di 297x184 pixel. "
            "Il logo visualizzato non \u00E8 stato modificato."));
        click(&d, "btnSfoglia");
        EXPECT_FALSE(svc.pending());
        EXPECT_EQ(logo.picture(), docservices::defaultLogo());
        // Restored inside the dialog so the second browse can load the picture.
        QImageReader::setAllocationLimit(limit);
        svc.expectOpenFile(folder.file(QStringLiteral("grande.jpg")));
        click(&d, "btnSfoglia");
        EXPECT_EQ(logo.picture().size(), QSize(1000, 600));
        click(&d, "btnAnnulla");
    });
    // Restored again after the dialog, so the limit is reset even if the runner stopped before its
    // own reset.
    QImageReader::setAllocationLimit(limit);
}

// Typing "0a07" keeps only the figures "007", leaving the box gives 7, a pasted "6,7" is refused,
// and Applica writes start and year flag under the receipts section only.
TEST_F(ServiceForms, NumberingDialogNormalisesTheStartAndWritesItsKindsKeys)
{
    openEditor<TfrmRicevute>();
    withDialog("cmdNumerazione", [&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Impostazione inizio numerazione ricevute"));
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto *inizio = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
        EXPECT_EQ(inizio->text(), QStringLiteral("1"));
        inizio->setFocus();
        inizio->selectAll();
        // The letter is refused key by key while the leading zeros stay until the box is left.
        QTest::keyClicks(inizio, QStringLiteral("0a07"));
        EXPECT_EQ(inizio->text(), QStringLiteral("007"));
        QTest::keyClick(inizio, Qt::Key_Return); // on to "Applica e chiudi": leaving the box normalises it
        EXPECT_EQ(inizio->text(), QStringLiteral("7"));
        // A pasted decimal is refused whole: never rounded, never read as its digits run together.
        inizio->setFocus();
        test::pasteOver(inizio, QStringLiteral("6,7"));
        EXPECT_EQ(inizio->text(), QStringLiteral("7"));
        QTest::keyClick(inizio, Qt::Key_Return);
        EXPECT_EQ(inizio->text(), QStringLiteral("7"));
        // Checking chkTipo is what makes the year flag be written as kSi below.
        d.findChild<QCheckBox *>(QStringLiteral("chkTipo"))->setChecked(true);
        click(&d, "btnApplica");
    });
    const IniFile ini(folder.file(QStringLiteral("Orvantis.ini")));
    // The receipts section of the settings file gets the start as "7", not "007".
    EXPECT_EQ(ini.read(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")), QStringLiteral("7"));
    EXPECT_EQ(ini.read(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Indicazione Anno Solare")), kSi);
    // The invoice section stays without a start: the dialog writes only its own kind's keys.
    EXPECT_EQ(ini.read(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")), QString());
}

// The start box keeps eight figures: a paste of nine is refused, and so is one with a comma whatever its rounding,
// the box keeping the start it had; eight figures go in.
TEST_F(ServiceForms, NumberingDialogRefusesAPastedStartThatDoesNotFit)
{
    // The box starts at 1. Comma pastes near the eight-figure limit and a nine-figure paste are
    // refused, and a blank-padded eight-figure paste goes in trimmed.
    openEditor<TfrmRicevute>();
    withDialog("cmdNumerazione", [&](QDialog &d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto *inizio = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
        const struct {
            const char *pasted, *shown;
        } cases[] = {{"99999999,5", "1"}, {"123456789", "1"}, {"9999999,5", "1"}, {" 12345678 ", "12345678"}};
        for (const auto &c : cases) {
            SCOPED_TRACE(c.pasted);
            inizio->setFocus();
            test::pasteOver(inizio, QString::fromLatin1(c.pasted));
            QTest::keyClick(inizio, Qt::Key_Return);
            EXPECT_EQ(inizio->text(), QString::fromLatin1(c.shown));
            // The box's length limit stays at 8 after every paste.
            EXPECT_EQ(inizio->maxLength(), 8);
        }
        click(&d, "btnApplica");
    });
    const IniFile ini(folder.file(QStringLiteral("Orvantis.ini")));
    // The last case's 12345678 is the start stored.
    EXPECT_EQ(ini.read(QStringLiteral("Numerazione Ricevute"), QStringLiteral("Inizio")), QStringLiteral("12345678"));
}

// A paste that is anything but a whole number is refused whole: no point, sign, exponent, letter or comma is
// dropped to make a start of the rest. The box keeps its start and its selection, and "Applica e chiudi" stores
// the start the box shows.
TEST_F(ServiceForms, NumberingDialogTakesOnlyAPastedWholeNumber)
{
    // The settings file is written first with an invoice start of 7, so the box starts at 7 and
    // refused pastes must leave it there.
    folder.write(QStringLiteral("Orvantis.ini"), "[Numerazione Fatture]\r\nInizio=7\r\n");
    openEditor<TfrmFatture>();
    withDialog("cmdNumerazione", [&](QDialog &d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto *inizio = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
        inizio->setFocus();
        // The pastes without a number and those with a comma must all leave the start and its
        // selection as they were.
        test::expectPastesRefused(inizio, test::kNoNumberPastes + test::kCommaPastes);
        test::pasteOver(inizio, QStringLiteral("12"));
        EXPECT_EQ(inizio->text(), QStringLiteral("12"));
        click(&d, "btnApplica");
        EXPECT_FALSE(d.isVisible());
    });
    const IniFile ini(folder.file(QStringLiteral("Orvantis.ini")));
    // The start written is the 12 the box shows.
    EXPECT_EQ(ini.read(QStringLiteral("Numerazione Fatture"), QStringLiteral("Inizio")), QStringLiteral("12"));
}

// A settings file that cannot be written is named as such; the dialog stays with what was typed. Escape,
// from the number box too, closes it without writing.
TEST_F(ServiceForms, NumberingDialogTellsASettingsFileItCannotWriteAndClosesOnEscape)
{
    // The settings file is replaced by a folder of the same name, so every write to it fails.
    openEditor<TfrmFatture>();
    QFile::remove(folder.file(QStringLiteral("Orvantis.ini")));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Orvantis.ini"))); // a folder takes the file's name
    // Reading the numbering writes the file back: that it cannot is told once the dialog shows.
    svc.expectError(::msg::kFileImpostazioni);
    withDialog("cmdNumerazione", [&](QDialog &d) {
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        // Lets the queued error about the settings file show before the pending check.
        QCoreApplication::processEvents();
        EXPECT_FALSE(svc.pending());
        auto *inizio = d.findChild<QLineEdit *>(QStringLiteral("txtInizio"));
        inizio->setFocus();
        inizio->selectAll();
        // The typed 40 must survive the failed save.
        QTest::keyClicks(inizio, QStringLiteral("40"));
        svc.expectError(QStringLiteral("Attenzione: il sistema non permette di salvare la numerazione nel file delle "
                                       "impostazioni Orvantis.ini.\n\r\n\rAccertarsi di possedere i privilegi di "
                                       "scrittura nella cartella di installazione del programma."));
        click(&d, "btnApplica");
        EXPECT_FALSE(svc.pending());
        EXPECT_TRUE(d.isVisible());
        // The box still shows what was typed.
        EXPECT_EQ(inizio->text(), QStringLiteral("40"));
        inizio->setFocus();
        // Escape from inside the number box closes the dialog as rejected, writing nothing.
        QTest::keyClick(inizio, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
    });
    // The folder standing in the settings file's place is still a folder.
    EXPECT_TRUE(QFileInfo(folder.file(QStringLiteral("Orvantis.ini"))).isDir());
}

// The plant data dialog reads the editor's fields trimmed and writes its own fields back into the
// editor trimmed.
TEST_F(ServiceForms, PlantDataDialogWritesBackIntoItsEditorOnly)
{
    openEditor<TfrmRicevute>();
    // Spaces around the serial number are trimmed in what the dialog shows.
    forms::setControlText(editor.get(), QStringLiteral("memMatricola"), QStringLiteral(" AB123 "));
    withDialog("cmdDatiImpianto", [&](QDialog &d) {
        EXPECT_EQ(text(&d, "txtMatricola"), QStringLiteral("AB123"));
        // The trailing spaces must not reach the editor.
        forms::setControlText(&d, QStringLiteral("txtImpianto"), QStringLiteral("Bruciatori  "));
        forms::setControlText(&d, QStringLiteral("txtPotenzaMax"), QStringLiteral("35"));
        click(&d, "btnApplica");
    });
    EXPECT_EQ(text(editor.get(), "memImpianto"), QStringLiteral("Bruciatori"));
    EXPECT_EQ(text(editor.get(), "memPotenzaMax"), QStringLiteral("35"));
    // The serial, untouched in the dialog, comes back to the editor without its spaces.
    EXPECT_EQ(text(editor.get(), "memMatricola"), QStringLiteral("AB123"));
}

// One quote with &, < and > in the client, total "1830,5" and Saldata "xx" is exported; both
// questions are answered yes, so the file is written and opened.
TEST_F(ServiceForms, ExportWritesTheYearWithItsMoneyColumnsAndOffersToOpenIt)
{
    // The export dialog is registered only in this test, not in SetUp.
    registerDialog<TfrmExpPreventivi>("TfrmExpPreventivi");
    Record quote = fixture::document({{"NumFatt", "P1"}, {"Cliente", "Rossi & <Figli>"}, {"TotFattura", "1830,5"}});
    quote.set(QStringLiteral("Saldata"), QStringLiteral("xx"));
    fixture::writeArchive(folder.file(QStringLiteral("2025.pre")), {quote});
    openEditor<TfrmPreventivi>();
    withDialog("cmdEsporta", [&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral(" Esporta archivio preventivi in Microsoft Excel"));
        svc.expectQuestion(
            QStringLiteral("L'esportazione dei dati in Excel pu\u00F2 richiedere diversi minuti a seconda "
                           "del numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati "
                           "adesso?"),
            true);
        svc.expectQuestion(QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole "
                                          "aprire il file di Excel?"),
                           true);
        // The dialog's own cmdEsporta starts the export inside the runner.
        click(&d, "cmdEsporta");
    });
    // Answering yes to the second question opens exactly the written Preventivi.xls.
    EXPECT_EQ(svc.opened(), QStringList{folder.file(QStringLiteral("Preventivi.xls"))});
    const QByteArray xls = folder.read(QStringLiteral("Preventivi.xls"));
    EXPECT_TRUE(xls.contains("<x:Name>Riepilogo annuale preventivi</x:Name>"));
    EXPECT_TRUE(xls.contains("width=180>TOTALE PREVENTIVO</td>"));
    // The amount is written as stored, "1830,5", right aligned.
    EXPECT_TRUE(xls.contains("text-align: right;\">1830,5</td>"));
    // The Saldata text "xx" is written as it stands.
    EXPECT_TRUE(xls.contains(">xx</td>"));
}
