// The finder, the low-stock list, the inventory and the export as a user meets them.
#include "WarehouseFixtures.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "support/FakeServices.h"
#include "support/ListTesting.h"
#include "support/RecordingDevice.h"
#include "support/TestSupport.h"
#include "warehouse/Articoli.h"
#include "warehouse/ExpMagazzino.h"
#include "warehouse/Magazzino.h"
#include "warehouse/MenuRiepilogo.h"
#include "warehouse/Riepilogo.h"
#include "warehouse/Sottoscorta.h"
#include "warehouse/StampaInventario.h"
#include "warehouse/TrovaMagazzino.h"
#include "warehouse/WarehouseHelp.h"
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using test::article;

namespace {

// Each test gets its own temporary program folder holding an archive of three cards in this order:
// VALV-3, TUBO-1 and a blank card. The editor is shown and the inventory menu is kept ready, and
// every module and dialog is registered under the name the forms lookup uses.
class WarehouseLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Reads and writes of the archive and of the export go to the temporary folder. TearDown
        // resets it, so no later test touches this folder.
        setProgramFolder(folder.path());
        editor = std::make_unique<TfrmMagazzino>();
        menu = std::make_unique<TfrmMenuRiepilogo>();
        forms::registerModule("frmMagazzino", editor.get());
        forms::registerModule("frmMenuRiepilogo", menu.get());
        forms::registerDialog("TfrmTrovaMagazzino", [](QWidget *o) { return new TfrmTrovaMagazzino(o); });
        forms::registerDialog("TfrmSottoscorta", [](QWidget *o) { return new TfrmSottoscorta(o); });
        forms::registerDialog("TfrmExpMagazzino", [](QWidget *o) { return new TfrmExpMagazzino(o); });
        forms::registerDialog("TfrmRiepilogo", [](QWidget *o) { return new TfrmRiepilogo(o); });
        // VALV-3's stock is expected to show as "Giacenza: 3" and to put the card in the low-stock
        // list, while TUBO-1, with a stock of 4, is expected to stay out of it.
        Record low = article("VALV-3", "3", "3", "4,00");
        low.set("Tipologia", "Ricambi caldaie");
        low.set("Valore", "12,00");
        Record plenty = article("TUBO-1", "4", "3", "1,50");
        plenty.set("Tipologia", "Tubi");
        plenty.set("Valore", "6,00");
        // Cards are numbered from 1 in archive order, so VALV-3 is position 1, TUBO-1 position 2
        // and the blank card position 3, which the tests later read from lblPosizione.
        folder.write("Magazzino.pro", test::archiveBytes({low, plenty, warehouse::blankRecord()}));
        editor->show();
    }
    void TearDown() override
    {
        // The runners installed by the tests capture their locals by reference, so clearing them
        // here keeps no dangling lambda for the next test.
        forms::setDialogRunner({});
        forms::clearModules();
        setProgramFolder({});
    }
    // ASSERT_TRUE inside a void helper returns only from the helper: the fatal failure is recorded
    // and names the missing button, but the calling test goes on.
    static void click(QWidget *form, const QString &name)
    {
        auto *b = form->findChild<QAbstractButton *>(name);
        ASSERT_TRUE(b) << name.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // This returns an empty list when the dialog has no lstRecords view, because the loop guard
    // checks the pointer before each row.
    static QStringList entries(QWidget *d)
    {
        QStringList out;
        auto *list = d->findChild<QListView *>("lstRecords");
        for (int i = 0; list && i < test::rowCount(list); ++i)
            out << test::rowText(list, i);
        return out;
    }
    // The single click at the row's centre selects the row before the double click. Both go to the
    // viewport, which is where a QListView takes its mouse input.
    static void doubleClick(QWidget *d, int row)
    {
        auto *list = d->findChild<QListView *>("lstRecords");
        const QPoint at = test::rowRect(list, row).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    QString shown(const QString &name) const { return forms::controlText(editor.get(), name); }

    // Members are destroyed in reverse order, so menu and editor go before svc and the temporary
    // folder.
    test::TempFolder folder;
    test::FakeServices svc;
    std::unique_ptr<TfrmMagazzino> editor;
    std::unique_ptr<TfrmMenuRiepilogo> menu;
};

TEST_F(WarehouseLists, LowStockListsAtOrUnderTheThresholdAndLoadsThePick)
{
    QStringList listed;
    // The runner receives the dialog the button opens and drives it. The test's checks run after
    // the runner returns.
    forms::setDialogRunner([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), " Materiali in Esaurimento");
        listed = entries(&d);
        // Row 0 is the blank card, so row 1 picks VALV-3.
        doubleClick(&d, 1);
    });
    click(editor.get(), "cmdSottoscorta");
    // Only the blank card and VALV-3 qualify. TUBO-1's stock of 4 keeps it out.
    ASSERT_EQ(listed.size(), 2);
    EXPECT_TRUE(listed[0].startsWith("SCHEDA VUOTA"));
    // Entries are laid out in fixed-width padded columns, so the expected string includes every
    // blank.
    EXPECT_EQ(listed[1], "VALV-3                          Vaillant VALV-3-M                         Costo: 4,00   "
                         "          Giacenza: 3");
    EXPECT_EQ(shown("txtCodice"), "VALV-3");
    // Position 1 shows that the pick loaded the first card of the archive into the editor.
    EXPECT_EQ(shown("lblPosizione"), "1");
}

TEST_F(WarehouseLists, FinderWithTheEditorsTagLoadsTheCard)
{
    forms::setDialogRunner([&](QDialog &d) {
        // A finder opened from the editor carries the tag "magazzino" in lblMemory.
        EXPECT_EQ(forms::controlText(&d, "lblMemory"), "magazzino");
        // The lowercase "tubi" must still find the card typed "Tubi", and lblTrovate then reports
        // exactly one match.
        test::typeText(d.findChild<QLineEdit *>("txtTipologia"), "tubi");
        click(&d, "btnCerca");
        EXPECT_EQ(forms::controlText(&d, "lblTrovate"), "Il presente elenco contiene 1 schede.");
        doubleClick(&d, 0);
    });
    click(editor.get(), "cmdTrova");
    EXPECT_EQ(shown("txtCodice"), "TUBO-1");
    // TUBO-1 is the second card of the archive.
    EXPECT_EQ(shown("lblPosizione"), "2");
}

TEST_F(WarehouseLists, InventoryOfOneTypeWithItsTotalAndPrintout)
{
    // The editor is hidden so that the inventory menu is the form the clicks reach.
    editor->hide();
    menu->show();
    // "ricambi" matches only VALV-3's type, "Ricambi caldaie", so the inventory holds one entry.
    test::typeText(menu->findChild<QLineEdit *>("txtTipologia"), "ricambi");
    QStringList listed;
    QString total, count, type;
    forms::setDialogRunner([&](QDialog &d) {
        listed = entries(&d);
        total = forms::controlText(&d, "lblTotale");
        count = forms::controlText(&d, "panInfo");
        type = forms::controlText(&d, "titTipologia");
        // The answers are queued before the print click: yes to printing, 2 copies, and a print
        // dialog for 2 copies.
        svc.expectQuestion("Si vuole stampare il presente inventario?", true);
        svc.expectInput("Numero copie da stampare", "2");
        svc.expectPrintDialog(2);
        click(&d, "btnStampa");
    });
    click(menu.get(), "btnVisualizza");
    EXPECT_EQ(listed.size(), 1);
    // The total is VALV-3's value of 12,00 alone, because TUBO-1's 6,00 is filtered out by the
    // type.
    EXPECT_EQ(total, QString::fromUtf8("€ 12,00"));
    EXPECT_EQ(count, "Il presente inventario contiene 1 articoli.");
    // The type heading shows the filter exactly as typed, not the card's full type.
    EXPECT_EQ(type, "ricambi");
    // Two copies give two print jobs.
    EXPECT_EQ(svc.jobCount(), 2);
    // The wait label shown while the inventory is built must be hidden again once the dialog has
    // closed.
    EXPECT_FALSE(menu->findChild<QWidget *>("lblAttendere")->isVisible());
}

// The editor shows the article help; the inventory menu and the inventory list show the inventory help.
TEST_F(WarehouseLists, EditorAndInventoryHelpWindowsShowTheWarehouseHelpPages)
{
    // The help window is replaced by a plain dialog that has the two controls the help writes
    // into, so the runner can read back the title and the text.
    forms::registerDialog("TfrmGuida", [](QWidget *o) {
        auto *d = new QDialog(o);
        d->setObjectName("TfrmGuida");
        (new QLabel(d))->setObjectName("lblTitolo");
        (new QLineEdit(d))->setObjectName("txtGuida");
        return d;
    });
    QStringList help;
    forms::setDialogRunner([&](QDialog &d) {
        // The inventory list is any dialog that is not the help window. Clicking its imgGuida
        // opens the help a third time, from inside the list.
        if (d.objectName() == "TfrmGuida")
            help << forms::controlText(&d, "lblTitolo") + "|" + forms::controlText(&d, "txtGuida");
        else
            click(&d, "imgGuida");
    });
    click(editor.get(), "cmdGuida");
    editor->hide();
    menu->show();
    click(menu.get(), "imgGuida");
    click(menu.get(), "btnVisualizza");
    const QString article = warehouse::helpTitle() + "|" + warehouse::helpText();
    const QString inventory = warehouse::inventoryHelpTitle() + "|" + warehouse::inventoryHelpText();
    // The expected order is the editor's help, then the menu's, then the list's.
    EXPECT_EQ(help, QStringList({article, inventory, inventory}));
}

TEST_F(WarehouseLists, AnEmptyInventoryAnswersInTheMessageDialog)
{
    // An empty archive file yields an inventory with no entries and a total of € 0,00.
    folder.write("Magazzino.pro", {});
    forms::setDialogRunner([&](QDialog &d) {
        EXPECT_EQ(forms::controlText(&d, "lblTotale"), QString::fromUtf8("€ 0,00"));
        svc.expectNotice("Ricerca non applicabile: la lista non contiene nessuna voce.");
        // With no entries, both the search and the print answer with a notice instead of opening
        // anything.
        click(&d, "btnTrova");
        svc.expectNotice("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");
        click(&d, "btnStampa");
    });
    menu->show();
    click(menu.get(), "btnVisualizza");
}

// A damaged card whose value is not a number: the inventory names it and shows neither entries nor total,
// so printing answers as for an empty list.
TEST_F(WarehouseLists, AValueThatIsNotANumberIsToldAndNothingIsShown)
{
    // GUASTA is the fourth card, after three copies of VALV-3, so the warning names scheda 4.
    Record damaged = article("GUASTA", "1", "0", "1,00");
    damaged.set("Valore", "abc");
    Record low = article("VALV-3", "3", "3", "4,00");
    low.set("Valore", "12,00");
    folder.write("Magazzino.pro", test::archiveBytes({low, low, low, damaged}));
    QStringList listed;
    QString total, count;
    forms::setDialogRunner([&](QDialog &d) {
        listed = entries(&d);
        total = forms::controlText(&d, "lblTotale");
        count = forms::controlText(&d, "panInfo");
        svc.expectNotice("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");
        click(&d, "btnStampa");
    });
    // The warning is expected before the list dialog runs, because it comes while the inventory is
    // built.
    svc.expectWarning(QString::fromUtf8(
        "Attenzione: non è possibile calcolare il valore totale dell'inventario, perché nell'articolo GUASTA "
        "(scheda 4 dell'archivio) il valore \"abc\" non è un importo.\n\r\n\rCorreggere la scheda dell'articolo e "
        "ripetere l'inventario."));
    menu->show();
    click(menu.get(), "btnVisualizza");
    // The three readable cards are not listed either: one bad value empties the whole list.
    EXPECT_TRUE(listed.isEmpty());
    EXPECT_EQ(total, "");
    EXPECT_EQ(count, "");
}

TEST(InventoryPrint, TitleEntriesTotalAndFooterOnThePages)
{
    test::FakeServices svc;
    test::RecordingPrinter printer;
    // Every print job goes to the recording printer, so its pages and drawn texts can be
    // inspected.
    svc.setDeviceFactory(printer.factory());
    QStringList entries;
    for (int i = 0; i < 120; ++i)
        entries << QStringLiteral("ART-%1  Valore: 1,00").arg(i, 3, 10, QLatin1Char('0'));
    svc.expectQuestion("Si vuole stampare il presente inventario?", true);
    svc.expectInput("Numero copie da stampare", "1");
    svc.expectPrintDialog(1);
    warehouse::StampaInventario("  Tubi ", entries, QString::fromUtf8("€ 120,00"));
    ASSERT_EQ(printer.jobs().size(), 1u);
    const test::Recording &job = printer.job(0);
    const test::DrawnText *title = job.exact("Inventario merce - Tipologia: Tubi");
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->bold() && title->underline());
    // 120 entries do not fit one page: the list goes on, and the total and the footer follow the last entry.
    EXPECT_GE(job.pages, 2);
    const test::DrawnText *last = job.exact(entries.last());
    const test::DrawnText *total = job.exact(QString::fromUtf8("VALORE TOTALE: € 120,00"));
    const test::DrawnText *footer = job.exact("Stampa eseguita in data 12/12/2026 alle ore 10:30:00");
    ASSERT_TRUE(last && total && footer);
    // The total must stay with the last entry on its page and be drawn below it, and the footer
    // below the total.
    EXPECT_EQ(total->page, last->page);
    EXPECT_GT(total->top(), last->top());
    EXPECT_GT(footer->top(), total->top());
    EXPECT_TRUE(total->bold());
    EXPECT_FALSE(total->underline());
}

// A type of 250 characters makes a title of several lines: each at the title's own size, every character
// printed, and the entries, the page breaks, the total and the footer following its last line within the page.
TEST(InventoryPrint, ALongTypeWrapsTheTitleAndEverythingFollowsIt)
{
    // Repeating the phrase five times and cutting at 250 gives a title with blanks to wrap at. The
    // second type, 250 X's, has none and must be broken inside the word.
    const QString words = QString("Ricambi e accessori per caldaie murali a condensazione ").repeated(5).left(250);
    ASSERT_FALSE(words.endsWith(' '));
    const QStringList types = {words, QString(250, 'X')};
    const QSize page = test::RecordingDevice::a4();
    const QDateTime when(QDate(2026, 12, 12), QTime(10, 30));
    for (const QString &type : types) {
        // The counts range from one entry to more than a page, so the page break falls at
        // different points after a wrapped title.
        for (int count : {1, 3, 55, 58, 59, 60, 61, 62, 63, 64, 65, 80}) {
            QStringList entries;
            for (int i = 0; i < count; ++i)
                entries << QStringLiteral("ART-%1  Valore: 1,00").arg(i, 3, 10, QLatin1Char('0'));
            auto rec = std::make_shared<test::Recording>();
            {
                test::RecordingDevice device(rec, page);
                QPainter p(&device);
                warehouse::drawInventario(p, device, type, entries, QString::fromUtf8("€ 1,00"), when);
            }
            const std::string name = type.left(8).toStdString() + " " + std::to_string(count);
            QStringList title;
            double h = 0;
            for (const test::DrawnText &t : rec->texts) {
                // Only texts drawn at the title's pixel size are taken as title lines.
                if (t.pixelSize() != 175)
                    continue;
                EXPECT_TRUE(t.bold() && t.underline()) << name;
                EXPECT_EQ(t.page, 1) << name;
                // The line height h is the distance from the first drawn text to the second title
                // line, which assumes the first title line is drawn first.
                if (title.size() == 1)
                    h = t.top() - rec->texts.front().top();
                title << t.text;
            }
            ASSERT_GE(title.size(), 3) << name;
            EXPECT_EQ(title.join(QString()).remove(' '), QString(warehouse::kTitoloInventario + type).remove(' '))
                << name;
            // The first entry one empty line below the title, as below a title of one line.
            const test::DrawnText *first = rec->exact(entries.first());
            ASSERT_TRUE(first) << name;
            // For example, with 3 title lines the first entry sits 4 heights below the top of the
            // title: 3 for the title and 1 for the empty line.
            EXPECT_NEAR(first->top(), rec->texts.front().top() + (title.size() + 1) * h, 1) << name;
            for (const test::DrawnText &t : rec->texts) {
                // Every text must keep a 200-unit margin on the left, right and bottom of the
                // page, with half a unit of tolerance.
                EXPECT_GE(t.rect.left(), 200 - 0.5) << name << ": " << t.text.toStdString();
                EXPECT_LE(t.rect.right(), page.width() - 200 + 0.5) << name << ": " << t.text.toStdString();
                EXPECT_LE(t.rect.bottom(), page.height() - 200 + 0.5) << name << ": " << t.text.toStdString();
            }
            EXPECT_EQ(rec->overlapping(), QStringList()) << name;
            // In drawing order the entries come right after the title lines, in list order, with
            // none missing.
            QStringList drawn = rec->textList().mid(title.size(), count);
            EXPECT_EQ(drawn, entries) << name;
            const test::DrawnText *total = rec->exact(QString::fromUtf8("VALORE TOTALE: € 1,00"));
            const test::DrawnText *footer = rec->exact("Stampa eseguita in data 12/12/2026 alle ore 10:30:00");
            ASSERT_TRUE(total && footer) << name;
            EXPECT_EQ(footer->page, total->page) << name;
            // The total and the footer close the job, both on its last page.
            EXPECT_EQ(rec->pages, total->page) << name;
        }
    }
}

// An entry longer than a line (a long description) goes on further lines at the entries' own size, like a
// list's, never drawn smaller than the rest; the entries after it move down.
TEST(InventoryPrint, ALongEntryWrapsAtItsOwnSize)
{
    const QString longEntry = QStringLiteral("ART-001  ") + QString("Guarnizione per scambiatore ").repeated(12);
    const QStringList entries = {longEntry, QStringLiteral("ART-002  Valore: 1,00")};
    auto rec = std::make_shared<test::Recording>();
    {
        test::RecordingDevice device(rec, test::RecordingDevice::a4());
        QPainter p(&device);
        warehouse::drawInventario(p, device, QStringLiteral("Tubi"), entries, QString::fromUtf8("€ 1,00"),
                                  QDateTime(QDate(2026, 12, 12), QTime(10, 30)));
    }
    const test::DrawnText *next = rec->exact(entries[1]);
    ASSERT_TRUE(next);
    QStringList lines;
    for (const test::DrawnText &t : rec->texts) {
        // Any text between the title and the second entry belongs to the long first entry.
        if (t.top() > rec->texts.front().top() && t.top() < next->top()) {
            // Each wrapped line must use the same pixel size as an ordinary entry, so it is never
            // shrunk to fit.
            EXPECT_EQ(t.pixelSize(), next->pixelSize()) << t.text.toStdString();
            lines << t.text;
        }
    }
    ASSERT_GE(lines.size(), 2);
    // Joined with blanks removed, the lines must rebuild the entry character for character.
    EXPECT_EQ(lines.join(QString()).remove(' '), QString(longEntry).remove(' '));
    EXPECT_EQ(rec->overlapping(), QStringList());
}

TEST_F(WarehouseLists, ExportWritesMagazzinoXls)
{
    forms::setDialogRunner([&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), " Esporta archivio magazzino in Microsoft Excel");
        // Two yes answers are queued: one to start the export and one to open the file afterwards.
        svc.expectQuestion(
            "L'esportazione dei dati in Excel pu\u00F2 richiedere diversi minuti a seconda del numero di "
            "schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?",
            true);
        svc.expectQuestion("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di "
                           "Excel?",
                           true);
        click(&d, "cmdEsporta");
    });
    click(editor.get(), "cmdEsporta");
    const QByteArray file = folder.read("Magazzino.xls");
    EXPECT_TRUE(file.contains("<x:Name>Magazzino prodotti</x:Name>"));
    EXPECT_TRUE(file.contains("width=250>Codice articolo</td>"));
    EXPECT_TRUE(file.contains("width=350>Estremi documento acquisto</td>"));
    EXPECT_TRUE(file.contains(">SCHEDA VUOTA</td>"));
    // Answering yes opens the written Magazzino.xls through the services, and nothing else is
    // opened.
    EXPECT_EQ(svc.opened(), QStringList{folder.file("Magazzino.xls")});
}

} // namespace
