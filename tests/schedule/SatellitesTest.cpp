// The schedule's satellites opened from the real window: the due-date lists of the calendar's day and
// month and the imminent ones with their exports, the status lists, the finder and the archive export, and
// the picks that load an appointment back into the editor.
#include "ScheduleFixtures.h"
#include "ScheduleWindow.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "customers/Register.h"
#include "schedule/Register.h"
#include "schedule/Scadenzario.h"
#include "support/ExpectedExcel.h"
#include "support/FakeServices.h"
#include "support/FormTesting.h"
#include "support/ListTesting.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using test::due;

namespace {

using test::child;

// The export question, which must match word for word with its line breaks; the due-date lists and
// the archive export all ask it.
const QString kDomandaEsporta =
    QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede "
                   "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// The success question; exportAndKeep answers no, so no spreadsheet is opened.
const QString kEsportate =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");

// The file columns, written down from the export tables.
std::vector<test::SheetColumn> sheetColumns(bool withKey)
{
    // Fourteen columns with their widths. withKey adds "Codice univoco" as a fifteenth column,
    // which the due-date lists export and the archive export does not.
    std::vector<test::SheetColumn> c = {
        {"Data scadenza", 150},
        {"Ora appuntamento", 150},
        {"Cognome e nome Cliente", 250},
        {"Ragione Sociale", 250},
        {"Recapito preferenziale", 250},
        {"Tipologia impianto", 250},
        {"Fabbricante e modello", 250},
        {"Matricola", 250},
        {"Intervento da effettuare", 300},
        {"Ubicazione impianto", 300},
        {"Appuntamento confermato", 200},
        {"Ricontattare in data", 250},
        {"Fascia oraria", 250},
        {"Note", 300},
    };
    if (withKey)
        c.push_back({"Codice univoco", 150});
    return c;
}

// The file from its table on: what every export of these rows must hold.
QByteArray tableToEnd(const QByteArray &file)
{
    // Only the part from "<table" on is compared, so the page head that names the sheet is checked
    // separately with contains.
    return file.mid(file.indexOf("<table"));
}

// Clicks the named button of form with the left mouse button.
void clickIn(QWidget *form, const QString &name)
{
    QTest::mouseClick(child<QAbstractButton>(form, name), Qt::LeftButton);
}

// One grid row as text across all model columns. In the due-date lists, column 0 is a running
// number and column 15 the key, with the fourteen sheet columns between them.
QStringList gridRow(QWidget *dialog, int row)
{
    const QAbstractItemModel *model = child<QTableView>(dialog, "grdRecords")->model();
    QStringList out;
    for (int c = 0; c < model->columnCount(); ++c)
        out << model->data(model->index(row, c)).toString();
    return out;
}

// Counts the rows of the model behind grdRecords.
int gridRows(QWidget *dialog)
{
    return child<QTableView>(dialog, "grdRecords")->model()->rowCount();
}

// The text of every row of lstRecords, top to bottom.
QStringList entries(QWidget *dialog)
{
    auto *list = child<QListView>(dialog, "lstRecords");
    QStringList out;
    for (int i = 0; i < test::rowCount(list); ++i)
        out << test::rowText(list, i);
    return out;
}

// A single click selects the row first; the double click then acts on it as a pick.
void doubleClick(QWidget *dialog, int row)
{
    auto *list = child<QListView>(dialog, "lstRecords");
    const QPoint at = test::rowRect(list, row).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// What every list tells of a year archive that is there and cannot be read.
QString unreadable(const QString &file)
{
    // The warning names the archive by file name only; its breaks are "\n\r" twice, and it must
    // match as written.
    return "Attenzione: il sistema non permette di leggere l'archivio " + file +
           ".\n\r\n\rAccertarsi di possedere i privilegi di lettura nella cartella di installazione del programma.";
}

// Adds to the window fixture a way to drive the modal dialogs that the window's buttons open.
class ScheduleSatellites : public test::ScheduleWindowTest
{
protected:
    // Presses the button and hands the dialog it opens to inside, while it is on screen.
    QString run(const QString &button, const std::function<void(QDialog &)> &inside)
    {
        // Stays empty when the button opens no dialog, so a caller comparing the class name sees
        // that.
        QString opened;
        // The runner is called with each dialog as it runs, so inside acts on it while it is on
        // screen. It is reset after the click so that later dialogs are not handed to inside
        // again.
        forms::setDialogRunner([&](QDialog &d) {
            opened = QLatin1String(d.metaObject()->className());
            inside(d);
        });
        clickIn(form, button);
        forms::setDialogRunner({});
        return opened;
    }
    // Queues yes to exporting and no to opening the file, then exports; the queue has to be filled
    // before the click.
    void exportAndKeep(QDialog &d)
    {
        svc.expectQuestion(kDomandaEsporta, true);
        svc.expectQuestion(kEsportate, false);
        clickIn(&d, "cmdEsporta");
    }
};

TEST_F(ScheduleSatellites, DayListIsChronologicalAndExportsItsRows)
{
    // Three cards: two on 5 March, stored out of time order, and one on 4 March. The ampersand
    // checks the escaping in the file.
    folder.write("2026.sca", test::archiveBytes({due("05/03/2026", "14:00", "0", "Pomeriggio & C."),
                                                 due("04/03/2026", "08:00", "0", "Altro giorno"),
                                                 due("05/03/2026", "09:30", "0", "Mattina")}));
    show();
    // The day list reads the calendar's selected day.
    child<QCalendarWidget>(form, "calAppuntamenti")->setSelectedDate(QDate(2026, 3, 5));
    std::vector<QStringList> shown;
    const QString opened = run("btnGiorno", [&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), " Scadenze del giorno");
        for (int r = 0; r < gridRows(&d); ++r)
            shown.push_back(gridRow(&d, r));
        exportAndKeep(d);
    });
    EXPECT_EQ(opened, "TfrmExpGiornaliere");
    ASSERT_EQ(shown.size(), 2u);
    // Rows come in time order, while column 0 numbers the day's cards in archive order:
    // "Pomeriggio & C." is the first of the two in the archive (1) and "Mattina" the second (2).
    EXPECT_EQ(shown[0].mid(0, 4), QStringList({"2", "05/03/2026", "09:30", "Mattina"}));
    EXPECT_EQ(shown[1].mid(0, 4), QStringList({"1", "05/03/2026", "14:00", "Pomeriggio & C."}));
    // For 05/03/2026 at 09:30 the key reads "03050930".
    EXPECT_EQ(shown[0].at(15), "03050930");
    std::vector<QStringList> rows;
    // Column 0 is dropped, because the file holds only the fourteen columns and the key.
    for (const QStringList &r : shown)
        rows.push_back(r.mid(1));
    const QByteArray file = folder.read("Scadenze_Giornaliere.xls");
    EXPECT_TRUE(file.contains("<x:Name>Scadenze del giorno</x:Name>"));
    // The whole table must equal one built from the rows shown, so file and grid agree cell for
    // cell.
    EXPECT_EQ(tableToEnd(file), (test::excelTable(sheetColumns(true), rows) + "</body></html>").toLatin1());
    EXPECT_TRUE(file.contains("Pomeriggio &amp; C."));
}

TEST_F(ScheduleSatellites, MonthListOfAnotherYearReadsThatYearAndExportsOnlyTheHeader)
{
    show();
    // No archive exists for 2031; the month list reads that year, not the window's year.
    child<QCalendarWidget>(form, "calAppuntamenti")->setSelectedDate(QDate(2031, 7, 1));
    run("btnMese", [&](QDialog &d) {
        EXPECT_EQ(gridRows(&d), 0);
        exportAndKeep(d);
    });
    // Opening the list created the empty year archive.
    EXPECT_TRUE(QFile::exists(folder.file("2031.sca")));
    // An empty list still exports the header row of all fifteen columns.
    EXPECT_EQ(tableToEnd(folder.read("Scadenze_Mensili.xls")),
              (test::excelTable(sheetColumns(true), {}) + "</body></html>").toLatin1());
}

TEST_F(ScheduleSatellites, MonthListKeepsTheCalendarsMonthAndImminentListTodaysCards)
{
    // Today is 12/12/2026 in the fake.
    folder.write("2026.sca", test::archiveBytes({due("20/12/2026", "09:00", "10", "Dicembre vicino"),
                                                 due("30/12/2026", "09:00", "1", "Dicembre lontano"),
                                                 due("12/11/2026", "09:00", "0", "Novembre")}));
    show();
    // The month comes from the calendar's date, not from today.
    child<QCalendarWidget>(form, "calAppuntamenti")->setSelectedDate(QDate(2026, 12, 1));
    QStringList month, imminent;
    run("btnMese", [&](QDialog &d) {
        for (int r = 0; r < gridRows(&d); ++r)
            month << gridRow(&d, r).at(3);
    });
    EXPECT_EQ(month, QStringList({"Dicembre vicino", "Dicembre lontano"}));
    // btnOK opens the imminent list.
    const QString opened = run("btnOK", [&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), " Scadenze imminenti");
        for (int r = 0; r < gridRows(&d); ++r)
            imminent << gridRow(&d, r).at(3);
        exportAndKeep(d);
    });
    EXPECT_EQ(opened, "TfrmExpImminenti");
    EXPECT_EQ(imminent, QStringList({"Dicembre vicino"}));
    EXPECT_TRUE(folder.read("Scadenze_Imminenti.xls").contains("<x:Name>Scadenze imminenti</x:Name>"));
}

TEST_F(ScheduleSatellites, ConfirmingMovesACardBetweenTheStatusLists)
{
    // Rossi is confirmed; Bianchi is not, and is to be called back in the morning band.
    Record a = due("05/03/2026", "09:30", "0", "Rossi");
    a.set("Confermato", "Sì");
    Record b = due("06/03/2026", "10:00", "0", "Bianchi", {{"Ricontatta", "Sì"}, {"Fascia", "mattina"}});
    folder.write("2026.sca", test::archiveBytes({a, b}));
    openYear("2026");
    QStringList confermati, non, richiama;
    run("cmdConfermati", [&](QDialog &d) {
        confermati = entries(&d);
        doubleClick(&d, 0); // loads Rossi into the editor and closes
    });
    EXPECT_EQ(confermati.size(), 1);
    EXPECT_TRUE(confermati.first().startsWith("Rossi"));
    // The pick loaded Rossi at position 1 with its confirmed box checked.
    EXPECT_EQ(forms::controlText(form, "lblPosizione"), "1");
    EXPECT_TRUE(forms::controlChecked(form, "chkConfermato"));
    // Unchecking and saving rewrites that same record, as the modification notice shows.
    child<QAbstractButton>(form, "chkConfermato")->setChecked(false);
    svc.expectNotice("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    clickIn(form, "cmdSalva");
    // Each status list is read again from the archive after the save.
    run("cmdConfermati", [&](QDialog &d) { confermati = entries(&d); });
    run("cmdNonConfermati", [&](QDialog &d) { non = entries(&d); });
    run("cmdRicontatta", [&](QDialog &d) { richiama = entries(&d); });
    EXPECT_TRUE(confermati.isEmpty());
    // Rossi has moved to the unconfirmed list, which now holds both cards, Bianchi first.
    ASSERT_EQ(non.size(), 2);
    EXPECT_TRUE(non.at(0).startsWith("Bianchi"));
    EXPECT_TRUE(non.at(1).startsWith("Rossi"));
    ASSERT_EQ(richiama.size(), 1);
    // The call-back list holds only Bianchi, its line opening with the time band.
    EXPECT_TRUE(richiama.first().startsWith("Orario: mattina"));
}

TEST_F(ScheduleSatellites, FinderListsByCriteriaAndLoadsTheLaterOfEqualLines)
{
    // Same date, time and name as the first record, so their finder lines are identical; only
    // warning days and note tell them apart.
    Record later = due("05/03/2026", "09:30", "3", "Rossi Mario");
    later.set("Note", "la seconda");
    folder.write("2026.sca", test::archiveBytes({due("05/03/2026", "09:30", "0", "Rossi Mario"),
                                                 due("05/04/2026", "09:30", "0", "ROSSI Anna"),
                                                 due("06/03/2026", "09:30", "0", "Bianchi"), later}));
    openYear("2026");
    QString tag, count;
    QStringList found;
    run("cmdTrova", [&](QDialog &d) {
        tag = forms::controlText(&d, "lblMemory");
        // "03/2026" keeps March cards and "rOSSi" matches regardless of case. That leaves both
        // Rossi Mario cards and drops ROSSI Anna (April) and Bianchi.
        QTest::keyClicks(child(&d, "txtData"), "03/2026");
        QTest::keyClicks(child(&d, "txtCliente"), "rOSSi");
        clickIn(&d, "btnCerca");
        found = entries(&d);
        count = forms::controlText(&d, "lblTrovate");
        // Picking the first of the two equal lines loads the card at position 4, the later one, as
        // its note and warning days confirm.
        doubleClick(&d, 0);
    });
    // The finder is told it was opened from the schedule.
    EXPECT_EQ(tag, "Scadenzario");
    EXPECT_EQ(found.size(), 2);
    EXPECT_EQ(found.at(0), found.at(1));
    EXPECT_EQ(count, "Il presente elenco contiene 2 schede.");
    EXPECT_EQ(forms::controlText(form, "lblPosizione"), "4");
    EXPECT_EQ(forms::controlText(form, "txtNote"), "la seconda");
    EXPECT_EQ(forms::controlText(form, "txtAvviso"), "3");
}

TEST_F(ScheduleSatellites, ArchiveExportWritesEveryCardInArchiveOrder)
{
    // B comes first in the archive though it is dated after A; its note holds "<" to check the
    // escaping.
    folder.write("2026.sca", test::archiveBytes({due("05/03/2026", "09:30", "0", "B", {{"Note", "a<b"}}),
                                                 due("01/03/2026", "08:00", "0", "A")}));
    openYear("2026");
    QStringList first;
    run("cmdEsporta", [&](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), " Esporta archivio scadenzario manutenzioni");
        first = gridRow(&d, 0);
        exportAndKeep(d);
    });
    // The grid's first row is B, numbered 1: archive order, not date order.
    EXPECT_EQ(first.mid(0, 4), QStringList({"1", "05/03/2026", "09:30", "B"}));
    // Empty fields export as empty cells and the unset confirmation as "No"; there is no key
    // column.
    const std::vector<QStringList> rows = {
        {"05/03/2026", "09:30", "B", "", "", "", "", "", "", "", "No", "", "", "a<b"},
        {"01/03/2026", "08:00", "A", "", "", "", "", "", "", "", "No", "", "", ""},
    };
    const QByteArray file = folder.read("Scadenzario_Manutenzioni.xls");
    EXPECT_TRUE(file.contains("<x:Name>Scadenzario manutenzioni</x:Name>"));
    EXPECT_EQ(tableToEnd(file), (test::excelTable(sheetColumns(false), rows) + "</body></html>").toLatin1());
}

// A folder in place of the open year's archive: the status lists, the finder and the archive export tell
// it, naming it, and show nothing that could pass for an empty year; no export file is written.
TEST_F(ScheduleSatellites, TheEditorsListsTellAnArchiveThatCannotBeRead)
{
    openYear("2026");
    // After the year is opened, its archive is replaced by a folder of the same name, which exists
    // but cannot be read as a file.
    QFile::remove(folder.file("2026.sca"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("2026.sca"));
    for (const char *button : {"cmdConfermati", "cmdNonConfermati", "cmdRicontatta"}) {
        svc.expectWarning(unreadable("2026.sca"));
        // Seeded, so an empty result proves the list was actually read from the dialog.
        QStringList shown = {"not shown"};
        run(button, [&](QDialog &d) {
            shown = entries(&d);
            // The list is empty, so printing it is refused with this message.
            svc.expectMessage("Operazione di stampa non applicabile: la lista non contiene nessuna voce.");
            clickIn(&d, "btnStampa");
        });
        EXPECT_TRUE(shown.isEmpty()) << button;
        // No queued warning or message was left unused.
        EXPECT_FALSE(svc.pending()) << button;
    }
    // The finder warns when the search runs and stays on its start panel.
    run("cmdTrova", [&](QDialog &d) {
        svc.expectWarning(unreadable("2026.sca"));
        clickIn(&d, "btnCerca");
        EXPECT_TRUE(child(&d, "panAvvio")->isVisible());
    });
    // The archive export warns once as its window opens, and again when asked to export.
    svc.expectWarning(unreadable("2026.sca"));
    run("cmdEsporta", [&](QDialog &d) {
        EXPECT_EQ(gridRows(&d), 0);
        svc.expectQuestion(kDomandaEsporta, true);
        svc.expectWarning(unreadable("2026.sca"));
        clickIn(&d, "cmdEsporta");
    });
    EXPECT_FALSE(svc.pending());
    // No export file was written.
    EXPECT_FALSE(QFile::exists(folder.file("Scadenzario_Manutenzioni.xls")));
}

// The same for the three due-date lists of the start panel, which read the year of today or of the calendar.
TEST_F(ScheduleSatellites, TheDueDateListsTellAnArchiveThatCannotBeRead)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("2026.sca"));
    svc.expectWarning(unreadable("2026.sca")); // the reminder
    show();
    child<QCalendarWidget>(form, "calAppuntamenti")->setSelectedDate(QDate(2026, 12, 1));
    // Each due-date list, with the form class it must open and the file its export would write.
    const struct {
        const char *button;
        const char *form;
        const char *file;
    } lists[] = {
        {"btnGiorno", "TfrmExpGiornaliere", "Scadenze_Giornaliere.xls"},
        {"btnMese", "TfrmExpMensili", "Scadenze_Mensili.xls"},
        {"btnOK", "TfrmExpImminenti", "Scadenze_Imminenti.xls"},
    };
    for (const auto &list : lists) {
        // Queued before the button, because the list warns as it opens.
        svc.expectWarning(unreadable("2026.sca"));
        // Starts at -1, so a 0 proves the grid was counted.
        int rows = -1;
        const QString opened = run(list.button, [&](QDialog &d) {
            rows = gridRows(&d);
            // The export is asked for and confirmed; the archive is read again and warns again,
            // and no file appears.
            svc.expectQuestion(kDomandaEsporta, true);
            svc.expectWarning(unreadable("2026.sca"));
            clickIn(&d, "cmdEsporta");
        });
        EXPECT_EQ(opened, list.form);
        EXPECT_EQ(rows, 0) << list.button;
        EXPECT_FALSE(svc.pending()) << list.button;
        EXPECT_FALSE(QFile::exists(folder.file(list.file))) << list.button;
    }
}

} // namespace
