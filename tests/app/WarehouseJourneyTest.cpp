// The warehouse end to end, through the real program: articles are entered and priced, the stock of one is
// taken down through the stock dialog, the low stock is listed, the inventory of one type is printed, the
// archive is exported, and an article goes into a line of the invoice editor with its stock unloaded.
#include "BuildSettings.h"
#include "access/Access.h"
#include "app/Journey.h"
#include "app/Startup.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "support/FakeServices.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include "warehouse/ControlTexts.h"
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace journey;

namespace {

// These texts are matched whole by the expectations below, so a change of wording or of the "\r\n"
// breaks fails the test.
const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kModificata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kDomandaEsporta =
    QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
                   "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kEsportate =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");

// This is the size in bytes of one article record in Magazzino.pro. Record n starts at (n - 1)
// times this, so the second article's data begin at byte 4950.
const int kRecord = 4950;

// Record n's text field at offset, as stored: length byte, then Windows-1252 bytes.
QString field(const QByteArray &archive, int n, int offset)
{
    // For example, n = 2 with offset 2659 gives byte 4950 + 2659 = 7609, the length byte of that
    // field in the second article.
    const int at = (n - 1) * kRecord + offset;
    const int length = quint8(archive[at]);
    // fromLatin1 takes each byte as one character, which reads the digits and commas checked here
    // unchanged.
    return QString::fromLatin1(archive.mid(at + 1, length));
}

class WarehouseJourney : public ProgramTest<>
{
protected:
    // A fixed clock keeps the run repeatable, and its year, 2031, is the year the invoice editor
    // is opened for below.
    void SetUp() override { startLoggedIn(QDateTime(QDate(2031, 3, 7), QTime(8, 5, 9))); }
    // Enters one new article: a blank card, the given boxes retyped in order, then a save. The
    // insertion notice is expected before the click that raises it, so that save must show exactly
    // that notice.
    void enterArticle(QWidget *editor, const std::vector<std::pair<const char *, const char *>> &boxes)
    {
        click(editor, QStringLiteral("cmdNuovo"));
        for (const auto &[box, typed] : boxes)
            retype(editor, QLatin1String(box), QString::fromUtf8(typed));
        svc.expectNotice(kInserita);
        click(editor, QStringLiteral("cmdSalva"));
    }
    // The file is read afresh at each call, so each check sees what the last save left on disk.
    QByteArray archive() const { return folder.read(QStringLiteral("Magazzino.pro")); }
};

TEST_F(WarehouseJourney, ArticlesStockListsInventoryExportAndAnInvoiceLine)
{
    // Opening the warehouse hides the start menu, and cmdEsci further on shows it again.
    click(form("frmAvvio"), QStringLiteral("imgMagazzino"));
    QWidget *editor = form("frmMagazzino");
    ASSERT_TRUE(editor->isVisible());
    EXPECT_FALSE(form("frmAvvio")->isVisible());

    enterArticle(editor, {{"txtCodice", "CALD-01"},
                          {"txtTipologia", "Ricambi caldaie"},
                          {"txtMarca", "Vaillant"},
                          {"txtModello", "ecoTEC"},
                          {"txtDescrizione", "Scambiatore primario"},
                          {"txtGiacenza", "4"},
                          {"txtSottoscorta", "2"},
                          {"txtCosto", "25,5"},
                          {"txtPrezzo", "40"},
                          {"txtPercIva", "22"}});
    // After the save the card shows its formatted and derived values: cost 25,5 as 25,50, the
    // price with 22% VAT as 40 × 1.22 = 48,80, and the stock value as 4 × 25,50 = 102,00.
    EXPECT_EQ(shown(editor, QStringLiteral("txtCosto")), QStringLiteral("25,50"));
    EXPECT_EQ(shown(editor, QStringLiteral("txtPrezzo_con_Iva")), QStringLiteral("48,80"));
    EXPECT_EQ(shown(editor, QStringLiteral("txtValore")), QStringLiteral("102,00"));
    enterArticle(editor, {{"txtCodice", "TUBO-16"},
                          {"txtTipologia", "Tubi rame"},
                          {"txtMarca", "KME"},
                          {"txtModello", "16x1"},
                          {"txtGiacenza", "100"},
                          {"txtSottoscorta", "10"},
                          {"txtCosto", "1,2"},
                          {"txtPrezzo", "2"},
                          {"txtPercIva", "22"}});
    // The second article is card 2 and the file holds exactly two records, so each insertion
    // appended one whole record.
    EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QStringLiteral("2"));
    ASSERT_EQ(archive().size(), 2 * kRecord);

    // Two boilers' exchangers go out: the stock dialog takes them away, the save stores stock and value.
    click(editor, QStringLiteral("cmdPrimo"));
    // withDialog runs the first lambda, handles each dialog it opens in the second, and returns
    // their class names. Here only the stock dialog opens: it takes 2 from 4 and hands the total
    // back to the editor.
    const auto opened = withDialog([&] { click(editor, QStringLiteral("btnSottrai")); },
                                   [&](QDialog &d) {
                                       EXPECT_EQ(shown(&d, QStringLiteral("txtGiacenza")), QStringLiteral("4"));
                                       retype(&d, QStringLiteral("txtAggiunta"), QStringLiteral("2"));
                                       click(&d, QStringLiteral("btnTotale"));
                                       EXPECT_EQ(shown(&d, QStringLiteral("txtTotale")), QStringLiteral("2"));
                                       click(&d, QStringLiteral("btnAggiorna"));
                                   });
    EXPECT_EQ(opened, QStringList{QStringLiteral("TfrmGiacenza")});
    // The editor shows the new stock at once, but the archive changes only with the cmdSalva
    // below, which is answered with the "changes saved" notice of an existing card.
    EXPECT_EQ(shown(editor, QStringLiteral("txtGiacenza")), QStringLiteral("2"));
    svc.expectNotice(kModificata);
    click(editor, QStringLiteral("cmdSalva"));
    // In record 1 the field at 2659 now holds the stock, 2, and the one at 1855 the value, 2 ×
    // 25,50 = 51,00.
    EXPECT_EQ(field(archive(), 1, 2659), QStringLiteral("2"));
    EXPECT_EQ(field(archive(), 1, 1855), QStringLiteral("51,00"));

    // At its threshold now: the only article in the low-stock list, and a double click brings it back.
    click(editor, QStringLiteral("cmdNuovo"));
    withDialog([&] { click(editor, QStringLiteral("cmdSottoscorta")); },
               [&](QDialog &d) {
                   // Stock 2 against threshold 2 is listed, while TUBO-16 at 100 against 10 is
                   // not. Each line pads the code to 30, brand and model to 40, and the cost to 15
                   // characters.
                   ASSERT_EQ(entries(&d),
                             QStringList{fit(QStringLiteral("CALD-01"), 30) + QStringLiteral("  ") +
                                         fit(QStringLiteral("Vaillant ecoTEC"), 40) + QStringLiteral("  Costo: ") +
                                         fit(QStringLiteral("25,50"), 15) + QStringLiteral("  Giacenza: 2")});
                   doubleClickEntry(&d, entries(&d).first());
               });
    // The double click loaded card 1 back into the editor.
    EXPECT_EQ(shown(editor, QStringLiteral("lblPosizione")), QStringLiteral("1"));

    // The export, opened at once.
    withDialog([&] { click(editor, QStringLiteral("cmdEsporta")); },
               [&](QDialog &d) {
                   // Both articles reach the export grid. Two questions are answered yes, one to
                   // start the export and one to open the file, which svc then records as opened.
                   EXPECT_EQ(gridRows(&d), 2);
                   svc.expectQuestion(kDomandaEsporta, true);
                   svc.expectQuestion(kEsportate, true);
                   click(&d, QStringLiteral("cmdEsporta"));
               });
    const QByteArray xls = folder.read(QStringLiteral("Magazzino.xls"));
    EXPECT_TRUE(xls.contains(">TUBO-16</td>"));
    EXPECT_TRUE(xls.contains(">51,00</td>"));
    EXPECT_EQ(svc.opened(), QStringList{folder.file(QStringLiteral("Magazzino.xls"))});
    click(editor, QStringLiteral("cmdEsci"));
    EXPECT_TRUE(form("frmAvvio")->isVisible());

    // The inventory of the boiler spares, printed.
    click(form("frmAvvio"), QStringLiteral("imgInventario"));
    QWidget *menu = form("frmMenuRiepilogo");
    ASSERT_TRUE(menu->isVisible());
    // A lowercase part of the type selects the "Ricambi caldaie" article, and the printed heading
    // repeats the text as typed.
    type(menu, QStringLiteral("txtTipologia"), QStringLiteral("ricambi"));
    test::RecordingPrinter printer;
    // The recording printer is installed before btnStampa, so the print job is recorded for the
    // checks after the dialog.
    svc.setDeviceFactory(printer.factory());
    withDialog([&] { click(menu, QStringLiteral("btnVisualizza")); },
               [&](QDialog &d) {
                   EXPECT_EQ(entries(&d).size(), 1);
                   // The inventory holds one article, valued at its stored 51,00.
                   EXPECT_EQ(shown(&d, QStringLiteral("lblTotale")), QStringLiteral("€ 51,00"));
                   EXPECT_EQ(shown(&d, QStringLiteral("panInfo")),
                             QStringLiteral("Il presente inventario contiene 1 articoli."));
                   // Printing asks three things in turn: whether to print, how many copies
                   // (answered 1), and the print dialog.
                   svc.expectQuestion(QStringLiteral("Si vuole stampare il presente inventario?"), true);
                   svc.expectInput(QStringLiteral("Numero copie da stampare"), QStringLiteral("1"));
                   svc.expectPrintDialog(1);
                   click(&d, QStringLiteral("btnStampa"));
                   click(&d, QStringLiteral("btnEsci"));
               });
    ASSERT_EQ(printer.jobs().size(), 1u);
    EXPECT_TRUE(printer.job(0).exact(QStringLiteral("Inventario merce - Tipologia: ricambi")));
    EXPECT_TRUE(printer.job(0).exact(QStringLiteral("VALORE TOTALE: € 51,00")));
    click(menu, QStringLiteral("imgEsci"));
    EXPECT_TRUE(form("frmAvvio")->isVisible());

    // An invoice of the year takes the exchanger into its first line and unloads the two pieces its line says.
    click(form("frmAvvio"), QStringLiteral("imgFatture"));
    QWidget *invoice = form("frmFatture");
    ASSERT_TRUE(invoice->isVisible());
    // Opening the year puts it in the window title, which the next assertion checks whole.
    retype(invoice, QStringLiteral("txtAnno"), QStringLiteral("2031"));
    click(invoice, QStringLiteral("btnApri"));
    ASSERT_EQ(invoice->windowTitle(), QStringLiteral(" Orvantis Pro - Emissione Fatture anno 2031"));
    // The quantity is typed first and confirmed with Return. The import dialog then shows it and
    // unloads that many pieces.
    type(invoice, QStringLiteral("txtQuant01"), QStringLiteral("2"));
    QTest::keyClick(control(invoice, QStringLiteral("txtQuant01")), Qt::Key_Return);
    // This snapshot of every control's text is compared after the import, to list exactly what the
    // import changed.
    const test::ControlTexts before = test::heldTexts(invoice);
    const auto imported =
        withDialog([&] { click(invoice, QStringLiteral("impMag01")); },
                   [&](QDialog &d) {
                       EXPECT_EQ(shown(&d, QStringLiteral("lblMemory")), QStringLiteral("fat_art_01"));
                       EXPECT_EQ(shown(&d, QStringLiteral("txtQuant")), QStringLiteral("2"));
                       // A lowercase part of the code finds CALD-01 alone, and clicking its row
                       // shows its stock, 2.
                       type(&d, QStringLiteral("txtCodice"), QStringLiteral("cald"));
                       click(&d, QStringLiteral("btnCerca"));
                       ASSERT_EQ(entries(&d).size(), 1);
                       QListView *l = list(&d);
                       QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, test::rowRect(l, 0).center());
                       EXPECT_EQ(shown(&d, QStringLiteral("lblGiacenza")), QStringLiteral("2"));
                       // Aggiorna fills the invoice line and closes the dialog.
                       click(&d, QStringLiteral("btnAggiorna"));
                       EXPECT_FALSE(d.isVisible());
                   });
    EXPECT_EQ(imported, QStringList{QStringLiteral("TfrmImportaMagazzino")});
    // The line's code, description and price without VAT, and nothing else of the invoice.
    EXPECT_EQ(test::changedControls(before, test::heldTexts(invoice)),
              QStringList({QStringLiteral("txtCodice01=CALD-01"), QStringLiteral("txtDesc01=Scambiatore primario"),
                           QStringLiteral("txtPrezzo01=40,00")}));
    // The quantity stays as typed, since it is not among the controls the import changed.
    EXPECT_EQ(shown(invoice, QStringLiteral("txtQuant01")), QStringLiteral("2"));
    // Unloading 2 of 2 leaves stock 0 and value 0 × 25,50 = 0,00 in record 1, while record 2 keeps
    // its stock of 100.
    EXPECT_EQ(field(archive(), 1, 2659), QStringLiteral("0"));
    EXPECT_EQ(field(archive(), 1, 1855), QStringLiteral("0,00"));
    EXPECT_EQ(field(archive(), 2, 2659), QStringLiteral("100"));
}

} // namespace
