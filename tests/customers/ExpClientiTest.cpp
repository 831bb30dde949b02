// The customer export: the grid on screen and the bytes of Clienti.xls.
#include "customers/ExpClienti.h"
#include "CustomerFixtures.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "support/ExpectedExcel.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <gtest/gtest.h>

using test::customer;

namespace {

// The document up to the heading row and from the end of the table, as Excel reads it.
const QByteArray kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Anagrafica Clienti</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head>"
    "<body><table x:str>";
// This closes the table, body and document. It follows the last data row directly, with no line
// break.
const QByteArray kTail = "</table></body></html>";

// Renders the sheet's columns with no data rows, drops the leading "<table x:str>" (13 characters)
// and the trailing "</table>" (8), and keeps only the heading row's markup. Each character becomes
// one byte in Latin-1.
QByteArray headingRow()
{
    // "Titolo di responsabilità" becomes one byte E0, as Windows-1252 (and Latin-1) write it.
    const QString table = test::excelTable(test::customerSheetColumns(), {});
    const QString open = QStringLiteral("<table x:str>");
    return table.mid(open.size(), table.size() - open.size() - QStringLiteral("</table>").size()).toLatin1();
}

// Every cell gets the same sdnum and left-alignment attributes. The cells are passed as finished
// bytes, so each test spells out its own escaping and single-byte accents.
QByteArray dataRow(const std::vector<QByteArray> &cells)
{
    QByteArray row = "<tr>";
    for (const QByteArray &cell : cells)
        row += "<td sdnum=\"1040;0;@\" style=\"text-align: left;\">" + cell + "</td>";
    return row + "</tr>";
}

// SetUp points the program folder at the temporary folder, so the form reads Clienti.pro and
// writes Clienti.xls there; TearDown clears it again. Each svc.expect call scripts the next
// dialog, so it must come before the action that raises it, and svc.pending() turns false once
// every scripted dialog has been shown.
class CustomersExport : public ::testing::Test
{
protected:
    void SetUp() override { setProgramFolder(folder.path()); }
    void TearDown() override { setProgramFolder({}); }
    void put(const std::vector<Record> &records) { folder.write("Clienti.pro", test::archiveBytes(records)); }
    // Returning the form as an owning pointer means each test's window is destroyed when the test
    // ends.
    std::unique_ptr<TfrmExpClienti> open()
    {
        auto form = std::make_unique<TfrmExpClienti>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }
    static QTableView *grid(QWidget *form) { return form->findChild<QTableView *>("grdRecords"); }
    static QString cell(QWidget *form, int r, int c)
    {
        const QAbstractItemModel *m = grid(form)->model();
        return m->data(m->index(r, c)).toString();
    }
    static QString header(QWidget *form, int c)
    {
        return grid(form)->model()->headerData(c, Qt::Horizontal).toString();
    }
    // Clicking cmdEsporta raises the export question at once, so the caller must script it first.
    static void esporta(QWidget *form)
    {
        QTest::mouseClick(form->findChild<QAbstractButton *>("cmdEsporta"), Qt::LeftButton);
    }

    test::TempFolder folder;
    test::FakeServices svc;
};

// This customer fills every exported field. "&", "<", ">" and "à" test the escaping and the
// single-byte encoding of the written file.
Record rossi()
{
    return customer({{"Cognome", "Rossi"},
                     {"Nome", "Mario"},
                     {"Ragione", "Alfa & Beta Srl"},
                     {"Recapito", "Ufficio"},
                     {"Indirizzo", "Via Roma"},
                     {"Num", "12"},
                     {"Comune", QString::fromUtf8("Città")},
                     {"Prov", "RM"},
                     {"Cap", "00100"},
                     {"Proprietario", QString::fromUtf8("Sì")},
                     {"Amministratore", QString::fromUtf8("Sì")},
                     {"Terzo", "No"},
                     {"TelCasa", "06 1"},
                     {"TelUff", "06 2"},
                     {"TelCel", "333"},
                     {"Fax", "06 3"},
                     {"Email", "m@r.it"},
                     {"CodFisc", "RSSMRA80A01H501U"},
                     {"Carta", "4111"},
                     {"ScadeCarta", "12/30"},
                     {"PartitaIva", "01234567890"},
                     {"Iban", "IT60X"},
                     {"Impianto", "Bruciatori"},
                     {"Catasto", "CAT-9"},
                     {"Matricola", "M-1"},
                     {"Fabbricante", "Baxi"},
                     {"Modello", "Luna 3"},
                     {"PotenzaMax", "24,5"},
                     {"Questioni", "Fuga > 2 bar"},
                     {"Note", "<b>Cane</b> in giardino"}});
}

// The grid has one row per record and 26 columns, with column 0 being the record number. The
// street joins Indirizzo and Num, the town column joins Comune and Prov, and with Proprietario and
// Amministratore both "Sì", column 8 shows the administrator wording.
TEST_F(CustomersExport, GridShowsEveryRecord)
{
    put({rossi(), customer({{"Cognome", "Verdi"}})});
    auto form = open();
    EXPECT_EQ(form->windowTitle(), " Esporta archivio Clienti in Microsoft Excel");
    EXPECT_EQ(forms::controlText(form.get(), "panInfo"), "Esportazione archivio in Microsoft Excel.");
    QTableView *g = grid(form.get());
    QWidget *f = form.get();
    ASSERT_EQ(g->model()->rowCount(), 2);
    ASSERT_EQ(g->model()->columnCount(), 26);
    EXPECT_EQ(header(f, 0), "N.");
    EXPECT_EQ(header(f, 6), QString::fromUtf8("Città"));
    EXPECT_EQ(header(f, 23), "Potenza termica nominale totale max");
    EXPECT_EQ(g->columnWidth(0), 60);
    EXPECT_EQ(g->columnWidth(4), 180);
    EXPECT_EQ(cell(f, 1, 0), "2");
    EXPECT_EQ(cell(f, 0, 5), "Via Roma 12");
    EXPECT_EQ(cell(f, 0, 6), QString::fromUtf8("Città RM"));
    EXPECT_EQ(cell(f, 0, 8), "Amministratore Condominio");
    EXPECT_EQ(cell(f, 1, 5), ""); // an empty address and number leave no blank
    EXPECT_EQ(cell(f, 1, 22), "");
}

// Answering yes to the export question writes only the heading row. Answering no to the success
// question leaves the file unopened, as svc.opened() shows.
TEST_F(CustomersExport, AnEmptyArchiveWritesTheHeadingRowOnly)
{
    auto form = open();
    EXPECT_EQ(grid(form.get())->model()->rowCount(), 0);
    svc.expectQuestion(exports::kDomandaEsporta, true);
    svc.expectQuestion(exports::kEsportazioneRiuscita, false);
    esporta(form.get());
    EXPECT_EQ(folder.read("Clienti.xls"), kHead + headingRow() + kTail);
    EXPECT_TRUE(svc.opened().isEmpty());
}

// A folder in place of Clienti.pro is told, naming it, when the window opens and again at the export: the
// grid is not shown as an empty archive and no file is written as one; an earlier export stays.
TEST_F(CustomersExport, AnArchiveThatCannotBeReadIsToldAndNotExported)
{
    const QString unreadable =
        "Attenzione: il sistema non permette di leggere l'archivio Clienti.pro.\n\r\n\rAccertarsi di possedere i "
        "privilegi di lettura nella cartella di installazione del programma.";
    QDir(folder.path()).mkdir("Clienti.pro");
    folder.write("Clienti.xls", "esportazione precedente");
    svc.expectWarning(unreadable);
    auto form = open();
    // The warning is shown while the window opens, before any export is asked for.
    EXPECT_FALSE(svc.pending());
    EXPECT_EQ(grid(form.get())->model()->rowCount(), 0);
    svc.expectQuestion(exports::kDomandaEsporta, true);
    svc.expectWarning(unreadable);
    esporta(form.get());
    EXPECT_EQ(folder.read("Clienti.xls"), "esportazione precedente");
}

// A small export on a full disk (its one write, or the sync) is not told as done: the message speaks of the
// full disk, not of an open Excel file, and the earlier export keeps every byte. Another error of the disk
// keeps the usual words.
TEST_F(CustomersExport, AFullDiskKeepsTheEarlierExportAndSaysTheDiskIsFull)
{
    // The same form is reused for all three cases. ENOSPC on write and EDQUOT on sync both give
    // the full-disk warning, while EIO on sync gives the usual failure message. After each case,
    // no file whose name contains "Clienti.xls." is left in the folder.
    put({rossi()});
    folder.write("Clienti.xls", "esportazione precedente");
    auto form = open();
    const struct {
        test::FailingWholeFile::Step step;
        int error;
        QString message;
    } cases[] = {
        {test::FailingWholeFile::Write, ENOSPC,
         QStringLiteral("Attenzione: il disco \u00E8 pieno, il file Clienti.xls non \u00E8 stato scritto.\n\r\n\r"
                        "Liberare spazio sul disco e ripetere l'operazione.")},
        {test::FailingWholeFile::Sync, EDQUOT,
         QStringLiteral("Attenzione: il disco \u00E8 pieno, il file Clienti.xls non \u00E8 stato scritto.\n\r\n\r"
                        "Liberare spazio sul disco e ripetere l'operazione.")},
        {test::FailingWholeFile::Sync, EIO, exports::kEsportazioneFallita},
    };
    for (const auto &c : cases) {
        // The failing file lives for one iteration only, and faults() == 1 confirms that the
        // scripted fault fired exactly once.
        test::FailingWholeFile disk(folder.file("Clienti.xls"), c.step, c.error);
        svc.expectQuestion(exports::kDomandaEsporta, true);
        if (c.error == EIO)
            svc.expectMessage(c.message);
        else
            svc.expectWarning(c.message); // a full disk looks the same in every area
        esporta(form.get());
        EXPECT_FALSE(svc.pending());
        EXPECT_EQ(disk.faults(), 1);
        EXPECT_EQ(folder.read("Clienti.xls"), "esportazione precedente");
        EXPECT_FALSE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).join(' ').contains("Clienti.xls."));
        EXPECT_TRUE(svc.opened().isEmpty());
    }
}

// The file has 25 cells because the grid's "N." column is not written, so the row starts at the
// surname. The whole document is a single line with no CR or LF, and answering yes to the success
// question opens the file by its full path.
TEST_F(CustomersExport, OneCustomerIsWrittenAsTheSpreadsheetShouldShowIt)
{
    put({rossi()});
    auto form = open();
    svc.expectQuestion(exports::kDomandaEsporta, true);
    svc.expectQuestion(exports::kEsportazioneRiuscita, true);
    esporta(form.get());
    const QByteArray row = dataRow({"Rossi",
                                    "Mario",
                                    "Alfa &amp; Beta Srl",
                                    "Ufficio",
                                    "Via Roma 12",
                                    "Citt\xE0 RM",
                                    "00100",
                                    "Amministratore Condominio",
                                    "06 1",
                                    "06 2",
                                    "333",
                                    "06 3",
                                    "m@r.it",
                                    "RSSMRA80A01H501U",
                                    "4111",
                                    "12/30",
                                    "01234567890",
                                    "IT60X",
                                    "Bruciatori",
                                    "CAT-9",
                                    "M-1",
                                    "Baxi Luna 3",
                                    "24,5",
                                    "Fuga &gt; 2 bar",
                                    "&lt;b&gt;Cane&lt;/b&gt; in giardino"});
    const QByteArray written = folder.read("Clienti.xls");
    EXPECT_EQ(written, kHead + headingRow() + row + kTail);
    EXPECT_FALSE(written.contains('\n'));
    EXPECT_FALSE(written.contains('\r'));
    EXPECT_EQ(svc.opened(), QStringList({QDir(folder.path()).filePath("Clienti.xls")}));
}

// LibreOffice, the spreadsheet of Linux desktops, must open the codes as the text written: a CAP, a tax
// code or a VAT number keeps its leading zeros.
TEST_F(CustomersExport, LibreOfficeKeepsTheLeadingZerosOfCodes)
{
    // This test is skipped when soffice is not on the PATH.
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed here";
    put({customer({{"Cognome", "Rossi"}, {"Cap", "00184"}, {"PartitaIva", "00743110157"}, {"TelCasa", "0612"}})});
    auto form = open();
    svc.expectQuestion(exports::kDomandaEsporta, true);
    svc.expectQuestion(exports::kEsportazioneRiuscita, false);
    esporta(form.get());

    // A throwaway profile in a temporary directory is passed as UserInstallation for the headless
    // conversion.
    QTemporaryDir profile;
    QProcess convert;
    convert.setProgram(soffice);
    convert.setArguments({"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(), "--headless",
                          "--convert-to", "csv", "--outdir", folder.path(), folder.file("Clienti.xls")});
    convert.start();
    // The conversion is given up to 180000 ms, that is, three minutes.
    ASSERT_TRUE(convert.waitForFinished(180000)) << "LibreOffice did not finish";
    ASSERT_EQ(convert.exitCode(), 0) << convert.readAllStandardError().toStdString();
    const QByteArray csv = folder.read("Clienti.csv");
    // The CSV holds the heading line and Rossi's line. Splitting on commas works because none of
    // these cells contains one. Indexes 6, 8 and 16 are the Cap, TelCasa and PartitaIva columns in
    // the file's order.
    const QList<QByteArray> lines = csv.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2) << csv.toStdString();
    const QList<QByteArray> cells = lines.at(1).trimmed().split(',');
    ASSERT_GE(cells.size(), 17) << csv.toStdString();
    EXPECT_EQ(cells.at(0), "Rossi");
    EXPECT_EQ(cells.at(6), "00184");
    EXPECT_EQ(cells.at(8), "0612");
    EXPECT_EQ(cells.at(16), "00743110157");
}

} // namespace
