// The export window every archive shares, driven on a small archive of its own: the grid as shown,
// the questions and the failure message, the file written from the grid, the hints, help and close.
#include "common/Export.h"
#include "common/ExportForm.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "common/RecordModel.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The texts as the user reads them.
const QString kDomandaEsporta = QString::fromUtf8(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kDomandaApri =
    "Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?";
const QString kFallita = QString::fromUtf8("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi "
                                           "che il file di Excel non sia già aperto.");

// Nome 10, Citta 10, Importo 8: 11 + 11 + 9 = 31 bytes.
const RecordTable &table()
{
    static const RecordTable t({Text("Nome", 10), Text("Citta", 10), Text("Importo", 8)}, 31);
    return t;
}

QByteArray record(const QString &nome, const QString &citta, const QString &importo)
{
    Record r(table());
    r.set("Nome", nome);
    r.set("Citta", citta);
    r.set("Importo", importo);
    return r.bytes();
}

exports::Cells cells()
{
    return {{{&table().field("Nome")}, {}}, {{&table().field("Citta")}, {}}, {{&table().field("Importo")}, {}}};
}

const QByteArray kHeading = "<tr><td style=\"text-align: left; font-weight: bold;\" width=120>Nome cliente</td>"
                            "<td style=\"text-align: left; font-weight: bold;\" width=90>Comune</td>"
                            "<td style=\"text-align: left; font-weight: bold;\" width=70>Importo</td></tr>";

QByteArray dataRow(const QByteArray &nome, const QByteArray &citta, const QByteArray &importo)
{
    return "<tr><td sdnum=\"1040;0;@\" style=\"text-align: left;\">" + nome +
           "</td><td sdnum=\"1040;0;@\" style=\"text-align: left;\">" + citta +
           "</td><td sdnum=\"1040;0;@\" style=\"text-align: right;\">" + importo + "</td></tr>";
}

class SharedExport : public ::testing::Test
{
protected:
    void SetUp() override { setProgramFolder(folder.path()); }
    void TearDown() override
    {
        forms::setDialogRunner({});
        setProgramFolder({});
    }

    ExportDescription description() const
    {
        ExportDescription d;
        d.objectName = "frmExpProva";
        d.caption = " Esporta archivio Prova in Microsoft Excel";
        d.size = QSize(640, 420);
        d.columns = {{"Nome", 100, "Nome cliente", 120},
                     {QString::fromUtf8("Città"), 80, "Comune", 90},
                     {"Importo", 60, "Importo", 70, true}};
        d.fileName = "Prova.xls";
        d.sheetName = "Riepilogo prova";
        d.archivePath = [this] { return folder.file("Prova.pro"); };
        d.table = &table();
        d.cells = cells();
        d.helpTitle = "Esportazione archivio Prova in Microsoft Excel.";
        d.helpText = "Primo.\r\n\r\nSecondo.";
        return d;
    }
    std::unique_ptr<ExportForm> open(ExportDescription d)
    {
        auto form = std::make_unique<ExportForm>(std::move(d), nullptr);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return form;
    }
    std::unique_ptr<ExportForm> open() { return open(description()); }
    static QTableView *grid(QWidget *form) { return form->findChild<QTableView *>("grdRecords"); }
    static int rows(QWidget *form) { return grid(form)->model()->rowCount(); }
    static QString cell(QWidget *form, int r, int c)
    {
        const QAbstractItemModel *m = grid(form)->model();
        return m->data(m->index(r, c)).toString();
    }
    static QString header(QWidget *form, int c)
    {
        return grid(form)->model()->headerData(c, Qt::Horizontal).toString();
    }
    static void click(QWidget *form, const char *name)
    {
        QTest::mouseClick(form->findChild<QAbstractButton *>(name), Qt::LeftButton);
    }
    QString written() const { return folder.file("Prova.xls"); }

    test::TempFolder folder;
    test::FakeServices svc;
};

TEST_F(SharedExport, TheGridShowsTheArchiveNumberedInFileOrder)
{
    folder.write("Prova.pro", record("Rossi", "Roma", "12,50") + record("Bianchi", "", "0"));
    auto form = open();
    EXPECT_EQ(form->objectName(), "frmExpProva");
    EXPECT_EQ(form->windowTitle(), " Esporta archivio Prova in Microsoft Excel");
    EXPECT_EQ(forms::controlText(form.get(), "panInfo"), "Esportazione archivio in Microsoft Excel.");
    QTableView *g = grid(form.get());
    ASSERT_EQ(g->model()->columnCount(), 4);
    EXPECT_EQ(header(form.get(), 0), "N.");
    EXPECT_EQ(header(form.get(), 2), QString::fromUtf8("Città"));
    EXPECT_EQ(g->columnWidth(0), 60);
    EXPECT_EQ(g->columnWidth(2), 80);
    ASSERT_EQ(rows(form.get()), 2);
    EXPECT_EQ(cell(form.get(), 0, 0), "1");
    EXPECT_EQ(cell(form.get(), 1, 0), "2");
    EXPECT_EQ(cell(form.get(), 0, 1), "Rossi");
    EXPECT_EQ(cell(form.get(), 1, 3), "0");
    EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
}

// A note of several lines, or a damaged record's control bytes, show on one row of the grid as blanks, as
// the lists show them; the file keeps the record's text as it is.
TEST_F(SharedExport, AValueOfSeveralLinesShowsOnOneLineOfTheGrid)
{
    // DEL and the unassigned bytes 0x81, 0x8D, 0x8F, 0x90, 0x9D are control characters too; 0x80 is "€".
    const QString controls = QString("A") + QChar(0x7F) + QChar(0x81) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) +
                             QChar(0x9D) + QChar(0x20AC);
    folder.write("Prova.pro", record("Uno\r\nDue", "a\tb\001c", "1") + record(controls, "x", "2"));
    auto form = open();
    ASSERT_EQ(rows(form.get()), 2);
    EXPECT_EQ(cell(form.get(), 0, 1), "Uno  Due");
    EXPECT_EQ(cell(form.get(), 0, 2), "a b c");
    EXPECT_EQ(cell(form.get(), 1, 1), QString("A      ") + QChar(0x20AC));
    svc.expectQuestion(kDomandaEsporta, true);
    svc.expectQuestion(kDomandaApri, false);
    click(form.get(), "cmdEsporta");
    const QByteArray bytes = folder.read("Prova.xls");
    EXPECT_TRUE(bytes.contains(dataRow("Uno\r\nDue", "a\tb\001c", "1"))) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(dataRow("A\x7F\x81\x8D\x8F\x90\x9D\x80", "x", "2"))) << bytes.toStdString();
}

TEST_F(SharedExport, TheFileHoldsTheArchiveAndOpensOnRequest)
{
    folder.write("Prova.pro", record("Rossi", "Roma", "12,50"));
    auto form = open();
    // After the window opened: the archive changes and an older, longer export lies in the folder.
    folder.write("Prova.pro", record("Rossi & C.", "Milano", "12,50") + record("Altro", "", ""));
    folder.write("Prova.xls", QByteArray(100000, 'x'));
    svc.expectQuestion(kDomandaEsporta, true);
    svc.expectQuestion(kDomandaApri, true);
    click(form.get(), "cmdEsporta");
    const QByteArray bytes = folder.read("Prova.xls");
    EXPECT_TRUE(bytes.contains("<x:Name>Riepilogo prova</x:Name>"));
    const QByteArray table = "<table x:str>" + kHeading + dataRow("Rossi &amp; C.", "Milano", "12,50") +
                             dataRow("Altro", "", "") + "</table>";
    EXPECT_EQ(bytes.mid(bytes.indexOf("<table")), table + "</body></html>");
    EXPECT_EQ(svc.opened(), QStringList({written()}));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"Prova.pro", "Prova.xls"}));
}

// While the file is written the window answers: the progress shows, a second press starts nothing, the
// stop button ends the export with the older file as it was and no other file left behind.
TEST_F(SharedExport, StoppingAnExportKeepsTheOlderFile)
{
    QByteArray archive;
    for (int n = 0; n < 70000; ++n) // about 2 MB: several blocks of reading
        archive += record("Rossi", QString::number(n), "1");
    folder.write("Prova.pro", archive);
    folder.write("Prova.xls", "vecchio");
    auto form = open();
    auto *bar = form->findChild<QProgressBar *>("prgEsporta");
    bool shown = false;
    QTimer::singleShot(0, form.get(), [&] {
        shown = bar->isVisible() && form->findChild<QWidget *>("cmdInterrompi")->isVisible();
        form->cmdEsportaClick(); // pressed again meanwhile: no second question
        click(form.get(), "cmdInterrompi");
    });
    svc.expectQuestion(kDomandaEsporta, true);
    click(form.get(), "cmdEsporta");
    EXPECT_TRUE(shown);
    EXPECT_EQ(folder.read("Prova.xls"), "vecchio");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"Prova.pro", "Prova.xls"}));
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(form->findChild<QWidget *>("cmdEsporta")->isEnabled());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(SharedExport, ClosingDuringAnExportStopsItThenCloses)
{
    QByteArray archive;
    for (int n = 0; n < 70000; ++n)
        archive += record("Rossi", QString::number(n), "1");
    folder.write("Prova.pro", archive);
    auto form = open();
    bool stillOpen = false;
    QTimer::singleShot(0, form.get(), [&] {
        form->reject();
        stillOpen = form->isVisible();
    });
    svc.expectQuestion(kDomandaEsporta, true);
    click(form.get(), "cmdEsporta");
    EXPECT_TRUE(stillOpen);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(written()));
}

TEST_F(SharedExport, AnEmptyArchiveWritesTheHeadingOnlyAndNoLeavesItUnopened)
{
    auto form = open();
    EXPECT_EQ(rows(form.get()), 0);
    EXPECT_TRUE(QFile::exists(folder.file("Prova.pro"))); // the missing archive was created empty
    svc.expectQuestion(kDomandaEsporta, true);
    svc.expectQuestion(kDomandaApri, false);
    click(form.get(), "cmdEsporta");
    EXPECT_TRUE(folder.read("Prova.xls").endsWith("<table x:str>" + kHeading + "</table></body></html>"));
    EXPECT_TRUE(svc.opened().isEmpty());
}

TEST_F(SharedExport, NoToTheFirstQuestionWritesNothing)
{
    folder.write("Prova.pro", record("Rossi", "", ""));
    auto form = open();
    svc.expectQuestion(kDomandaEsporta, false);
    click(form.get(), "cmdEsporta");
    EXPECT_FALSE(QFile::exists(written()));
}

// A file that cannot be written: the failure message, no success question, nothing opened.
TEST_F(SharedExport, AReadOnlyFileIsReportedAndKeptAsItWas)
{
    folder.write("Prova.pro", record("Rossi", "", ""));
    auto form = open();
    folder.write("Prova.xls", "vecchio");
    {
        test::Unprivileged user({written()});
        if (!user.enforced())
            GTEST_SKIP() << test::Unprivileged::kNotEnforced;
        svc.expectQuestion(kDomandaEsporta, true);
        svc.expectMessage(kFallita);
        click(form.get(), "cmdEsporta");
    }
    EXPECT_EQ(folder.read("Prova.xls"), "vecchio");
    EXPECT_TRUE(svc.opened().isEmpty());
}

TEST_F(SharedExport, AFolderWithoutWriteRightsIsReported)
{
    auto form = open();
    {
        test::Unprivileged user({folder.path()});
        if (!user.enforced())
            GTEST_SKIP() << test::Unprivileged::kNotEnforced;
        svc.expectQuestion(kDomandaEsporta, true);
        svc.expectMessage(kFallita);
        click(form.get(), "cmdEsporta");
    }
    EXPECT_FALSE(QFile::exists(written()));
    EXPECT_TRUE(svc.opened().isEmpty());
}

TEST_F(SharedExport, AFolderInTheFilesPlaceIsReported)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("Prova.xls"));
    auto form = open();
    svc.expectQuestion(kDomandaEsporta, true);
    svc.expectMessage(kFallita);
    click(form.get(), "cmdEsporta");
    EXPECT_TRUE(svc.opened().isEmpty());
}

// The grid reads the rows it shows from the archive and keeps only a few blocks of them.
TEST(SharedExportGrid, RowsAreReadAsShownFromAnyPlaceInTheArchive)
{
    test::TempFolder folder;
    constexpr int kCount = 5000;
    QByteArray archive;
    for (int n = 1; n <= kCount; ++n)
        archive += record("Nome " + QString::number(n), "", "");
    folder.write("Prova.pro", archive);
    RecordModel model({"N.", "Nome", "Citta", "Importo"});
    ASSERT_TRUE(model.load({folder.file("Prova.pro"), &table(), cells()}));
    ASSERT_EQ(model.rowCount(), kCount);
    for (int r : {kCount - 1, 0, 63, 64, 2500, kCount - 1}) {
        EXPECT_EQ(model.data(model.index(r, 0)).toString(), QString::number(r + 1));
        EXPECT_EQ(model.data(model.index(r, 1)).toString(), "Nome " + QString::number(r + 1));
    }
    for (int r = 0; r < kCount; r += 7) // far more blocks than are kept
        EXPECT_EQ(model.data(model.index(r, 1)).toString(), "Nome " + QString::number(r + 1));
    // The archive shrank after the count: rows no longer kept and no longer there show empty cells.
    folder.write("Prova.pro", archive.left(31 * 10));
    EXPECT_EQ(model.data(model.index(100, 1)).toString(), "");
    EXPECT_FALSE(model.load({folder.path(), &table(), cells()})); // a folder, not an archive
    EXPECT_EQ(model.rowCount(), 0);
}

// A window that chooses its rows: those with an amount, ordered on the town as list entries are (letter case
// folded, equal towns in file order).
exports::Selector byTown()
{
    return {[](const Record &r) { return !r.get("Importo").isEmpty(); },
            [](const Record &r) { return r.get("Citta"); }};
}

TEST_F(SharedExport, AChoosingWindowShowsAndWritesItsRowsInTheirOrder)
{
    folder.write("Prova.pro", record("Uno", "roma", "1") + record("Due", "Bari", "") + record("Tre", "milano", "3") +
                                  record("Quattro", "Roma", "4") + record("Cinque", "bari", "5"));
    ExportDescription d = description();
    int made = 0;
    d.select = [&made] {
        ++made;
        return byTown();
    };
    auto form = open(std::move(d));
    EXPECT_EQ(made, 1);
    ASSERT_EQ(rows(form.get()), 4);
    // Column 0: each row's place among the chosen records in file order.
    const QStringList expected[] = {{"4", "Cinque", "bari", "5"},
                                    {"2", "Tre", "milano", "3"},
                                    {"1", "Uno", "roma", "1"},
                                    {"3", "Quattro", "Roma", "4"}};
    for (int r = 0; r < 4; ++r) {
        QStringList shown;
        for (int c = 0; c < 4; ++c)
            shown << cell(form.get(), r, c);
        EXPECT_EQ(shown, expected[r]) << r;
    }
    // The file holds the rows shown, in the grid's order, with the records' bytes as they are now.
    QByteArray changed = folder.read("Prova.pro");
    changed.replace(31 * 2, 31, record("Tre & C.", "milano", "3"));
    folder.write("Prova.pro", changed);
    svc.expectQuestion(kDomandaEsporta, true);
    svc.expectQuestion(kDomandaApri, false);
    click(form.get(), "cmdEsporta");
    const QByteArray bytes = folder.read("Prova.xls");
    EXPECT_EQ(bytes.mid(bytes.indexOf("<table")),
              "<table x:str>" + kHeading + dataRow("Cinque", "bari", "5") + dataRow("Tre &amp; C.", "milano", "3") +
                  dataRow("Uno", "roma", "1") + dataRow("Quattro", "Roma", "4") + "</table></body></html>");
    EXPECT_EQ(made, 1); // the export writes what the grid shows, without choosing again
    // Shown again, the window chooses anew from the archive as it is.
    folder.write("Prova.pro", record("Sei", "Aosta", "6"));
    form->hide();
    form->show();
    EXPECT_EQ(made, 2);
    ASSERT_EQ(rows(form.get()), 1);
    EXPECT_EQ(cell(form.get(), 0, 1), "Sei");
}

// A folder in place of the archive is told, naming it, when the window opens and again at the export, for a
// window that shows every record and for one that chooses them: the grid is not shown as an empty archive
// and no file is written as one. A missing archive that cannot be created shows as the empty archive it
// would have been.
TEST_F(SharedExport, AnArchiveThatCannotBeReadIsToldAndNotExported)
{
    const QString unreadable = "Attenzione: il sistema non permette di leggere l'archivio Prova.pro.\n\r\n\r"
                               "Accertarsi di possedere i privilegi di lettura nella cartella di installazione del "
                               "programma.";
    ASSERT_TRUE(QDir(folder.path()).mkdir("Prova.pro"));
    folder.write("Prova.xls", "vecchio");
    for (const bool chooses : {false, true}) {
        SCOPED_TRACE(chooses ? "choosing" : "every record");
        ExportDescription d = description();
        if (chooses)
            d.select = byTown;
        svc.expectWarning(unreadable);
        auto form = open(std::move(d));
        EXPECT_FALSE(svc.pending());
        EXPECT_EQ(rows(form.get()), 0);
        svc.expectQuestion(kDomandaEsporta, true);
        svc.expectWarning(unreadable);
        click(form.get(), "cmdEsporta");
        EXPECT_FALSE(svc.pending());
        EXPECT_EQ(folder.read("Prova.xls"), "vecchio");
    }

    ExportDescription missing = description();
    missing.archivePath = [this] { return folder.file("manca/Prova.pro"); };
    auto form = open(std::move(missing)); // silently
    EXPECT_EQ(rows(form.get()), 0);
}

// A chosen record no longer in the archive when the file is written: a failure, never a shorter file.
TEST_F(SharedExport, AChosenRecordGoneBeforeTheExportIsReported)
{
    folder.write("Prova.pro", record("Uno", "b", "1") + record("Due", "a", "2"));
    ExportDescription d = description();
    d.select = byTown;
    auto form = open(std::move(d));
    ASSERT_EQ(rows(form.get()), 2);
    folder.write("Prova.pro", record("Uno", "b", "1"));
    folder.write("Prova.xls", "vecchio");
    svc.expectQuestion(kDomandaEsporta, true);
    svc.expectMessage(kFallita);
    click(form.get(), "cmdEsporta");
    EXPECT_EQ(folder.read("Prova.xls"), "vecchio");
}

// Choosing reads the whole archive with the progress shown; stopping it leaves the grid empty and the
// window open, closing during it closes the window.
TEST_F(SharedExport, ChoosingCanBeStoppedOrClosed)
{
    QByteArray archive;
    for (int n = 0; n < 70000; ++n)
        archive += record("Rossi", QString::number(n), "1");
    folder.write("Prova.pro", archive);
    for (const bool close : {false, true}) {
        ExportDescription d = description();
        d.select = byTown;
        auto form = std::make_unique<ExportForm>(std::move(d), nullptr);
        bool shown = false;
        QTimer::singleShot(0, form.get(), [&] {
            shown = form->findChild<QProgressBar *>("prgEsporta")->isVisible();
            if (close)
                form->reject();
            else
                click(form.get(), "cmdInterrompi");
        });
        form->show();
        EXPECT_TRUE(shown) << close;
        EXPECT_EQ(rows(form.get()), 0) << close;
        EXPECT_FALSE(form->findChild<QProgressBar *>("prgEsporta")->isVisible()) << close;
        EXPECT_EQ(form->isVisible(), !close);
    }
}

// Over several blocks of reading: the chosen records in their order, each with its record and number, and
// the file written from a source that chooses holds the same rows.
TEST(SharedExportChoice, ChoosesSortsAndNumbersOverManyBlocks)
{
    test::TempFolder folder;
    constexpr int kCount = 70000; // about 2 MB: three blocks
    QByteArray archive;
    for (int n = 1; n <= kCount; ++n)
        archive += record("N" + QString::number(n), QString::number(n % 7), n % 3 == 0 ? "x" : "");
    folder.write("Prova.pro", archive);
    exports::Source source{folder.file("Prova.pro"), &table(), cells(), byTown()};
    int calls = 0;
    const auto chosen = exports::select(source, [&](int, int total) {
        ++calls;
        return total == kCount;
    });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(calls, 4); // before the first block and after each of three
    ASSERT_EQ(chosen->size(), std::size_t(kCount / 3));
    // Town 0 first (3, 21, 42 ...), equal towns in file order; then town 1 (15, 36 ...), and so on.
    EXPECT_EQ(chosen->front().position, 21);
    EXPECT_EQ(chosen->front().number, 7);
    int previousTown = 0, previousPosition = 0;
    for (const exports::Chosen &c : *chosen) {
        const int town = c.position % 7;
        ASSERT_EQ(c.position % 3, 0);
        ASSERT_EQ(c.number, c.position / 3);
        ASSERT_TRUE(town > previousTown || (town == previousTown && c.position > previousPosition)) << c.position;
        previousTown = town;
        previousPosition = c.position;
    }
    const auto someRows = exports::readRows(source, *chosen, chosen->size() - 2, 2);
    ASSERT_TRUE(someRows);
    EXPECT_EQ(someRows->at(1).at(0), "N" + QString::number(chosen->back().position));
    EXPECT_FALSE(exports::readRows(source, *chosen, chosen->size() - 1, 2)); // past the chosen rows

    // A source that chooses writes its chosen rows, as the grid reads them, in their order.
    const std::vector<exports::Column> columns = {{"A", 1, "A", 1}, {"B", 2, "B", 2}, {"C", 3, "C", 3, true}};
    ASSERT_EQ(exports::writeRows(folder.file("Prova.xls"), "S", columns, source), scan::Outcome::Done);
    const auto all = exports::readRows(source, *chosen, 0, chosen->size());
    ASSERT_TRUE(all);
    EXPECT_EQ(folder.read("Prova.xls"), ModelloExcelHtml("S", exports::excelColumns(columns), *all));
    // A stop while choosing or writing leaves no file.
    const auto stopAtOnce = [](int, int) { return false; };
    EXPECT_FALSE(exports::select(source, stopAtOnce));
    EXPECT_EQ(exports::writeRows(folder.file("Nuovo.xls"), "S", columns, source, *chosen, stopAtOnce),
              scan::Outcome::Stopped);
    EXPECT_FALSE(QFile::exists(folder.file("Nuovo.xls")));
}

// While a grid chooses its rows anew the window paints: it still shows the rows it had until the new ones
// are there.
TEST(SharedExportChoice, TheGridKeepsItsRowsWhileChoosingAnew)
{
    test::TempFolder folder;
    folder.write("Prova.pro", record("Uno", "b", "1") + record("Due", "a", "2"));
    RecordModel model({"N.", "Nome", "Citta", "Importo"});
    const exports::Source source{folder.file("Prova.pro"), &table(), cells(), byTown()};
    ASSERT_TRUE(model.load(source));
    ASSERT_EQ(model.data(model.index(0, 1)).toString(), "Due"); // shown once, so kept
    folder.write("Prova.pro", record("Tre", "c", "3"));
    QStringList seen;
    ASSERT_TRUE(model.load(source, [&](int, int) {
        for (int r = 0; r < model.rowCount(); ++r)
            seen << model.data(model.index(r, 0)).toString() + " " + model.data(model.index(r, 1)).toString();
        return true;
    }));
    EXPECT_EQ(seen.mid(0, 2), QStringList({"2 Due", "1 Uno"}));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "Tre");
}

TEST_F(SharedExport, HintsAndClose)
{
    auto form = open();
    const struct {
        const char *image;
        QString hint;
    } hints[] = {
        {"cmdEsporta", "Esporta l'archivio in formato Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questo ambiente di lavoro."},
    };
    for (const auto &h : hints) {
        QTest::mouseMove(form->findChild<QWidget *>(h.image), {5, 5});
        EXPECT_EQ(forms::controlText(form.get(), "panInfo"), h.hint);
    }
    QTest::mouseMove(form.get(), {2, 2}); // the window's own background
    EXPECT_EQ(forms::controlText(form.get(), "panInfo"), "");
    EXPECT_EQ(form->findChild<QWidget *>("cmdEsporta")->focusPolicy(), Qt::NoFocus);
    click(form.get(), "cmdEsci");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Rejected);
}

TEST_F(SharedExport, HelpShowsTheExportsTitleAndText)
{
    forms::registerDialog("TfrmGuida", [](QWidget *owner) {
        auto *d = new QDialog(owner);
        (new QLabel(d))->setObjectName("lblTitolo");
        (new QLabel(d))->setObjectName("txtGuida");
        return d;
    });
    QString title;
    QString text;
    forms::setDialogRunner([&](QDialog &d) {
        title = forms::controlText(&d, "lblTitolo");
        text = forms::controlText(&d, "txtGuida");
    });
    auto form = open();
    click(form.get(), "cmdGuida");
    EXPECT_EQ(title, "Esportazione archivio Prova in Microsoft Excel.");
    EXPECT_EQ(text, "Primo.\r\n\r\nSecondo.");
}

TEST(SharedExportColumns, TheFileTakesTheFileHeadersWidthsAndAlignment)
{
    const auto columns = exports::excelColumns({{"Grid", 10, "File", 20}, {"G", 1, "F", 2, true}});
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].heading, "File");
    EXPECT_EQ(columns[0].width, 20);
    EXPECT_FALSE(columns[0].rightAligned);
    EXPECT_TRUE(columns[1].rightAligned);
}

TEST(SharedExportRows, AnArchiveThatCannotBeOpenedGivesNoRowsAndNoFile)
{
    test::TempFolder folder;
    const exports::Source source{folder.path(), &table(), cells()}; // a folder, not a file
    EXPECT_FALSE(exports::countRows(source));
    EXPECT_FALSE(exports::readRows(source, 1, 1));
    folder.write("Prova.xls", "vecchio");
    exports::WriteTrouble trouble;
    EXPECT_EQ(exports::writeRows(folder.file("Prova.xls"), "S", {{"Nome", 1, "Nome", 1}}, source, {}, &trouble),
              scan::Outcome::Failed);
    EXPECT_TRUE(trouble.archive);
    EXPECT_FALSE(trouble.diskFull);
    EXPECT_EQ(folder.read("Prova.xls"), "vecchio");
    // The same from a source that chooses its rows, and from rows chosen before the archive became unreadable.
    exports::Source choosing = source;
    choosing.select = {[](const Record &) { return true; }, {}};
    trouble = {};
    EXPECT_EQ(exports::writeRows(folder.file("Prova.xls"), "S", {{"Nome", 1, "Nome", 1}}, choosing, {}, &trouble),
              scan::Outcome::Failed);
    EXPECT_TRUE(trouble.archive);
    trouble = {};
    EXPECT_EQ(
        exports::writeRows(folder.file("Prova.xls"), "S", {{"Nome", 1, "Nome", 1}}, source, {{1, 1}}, {}, &trouble),
        scan::Outcome::Failed);
    EXPECT_TRUE(trouble.archive);
    EXPECT_EQ(folder.read("Prova.xls"), "vecchio");
}

// The file takes the record's bytes straight, the grid reads the text: both must give the same cells,
// whatever the bytes hold.
TEST(SharedExportRows, TheFileHoldsTheCellsTheGridShows)
{
    test::TempFolder folder;
    QByteArray damaged = record("x", "y", "1");
    damaged[0] = char(250); // a length past the capacity: read as the capacity
    damaged.replace(1, 10, QByteArray(" A\x80&\x81<>\r\n", 10));
    const QByteArray archive = record("Città & C.", " a\tb ", "€ 1") + record("", "", "") + damaged;
    folder.write("Prova.pro", archive);
    const exports::Cells joined = {{{&table().field("Nome"), &table().field("Citta")}, {}},
                                   {{}, [](const Record &r) { return "<" + r.get("Importo") + "> Ω"; }},
                                   {{&table().field("Citta"), &table().field("Nome")}, {}}};
    for (const exports::Cells &c : {cells(), joined}) {
        const exports::Source source{folder.file("Prova.pro"), &table(), c};
        const auto rows = exports::readRows(source, 1, 3);
        ASSERT_TRUE(rows);
        const std::vector<ExcelColumn> columns = {{"A", 1, false}, {"B", 2, true}, {"C", 3, false}};
        ASSERT_EQ(exports::writeRows(folder.file("Prova.xls"), "S",
                                     {{"A", 1, "A", 1}, {"B", 2, "B", 2, true}, {"C", 3, "C", 3}}, source),
                  scan::Outcome::Done);
        EXPECT_EQ(folder.read("Prova.xls"), ModelloExcelHtml("S", columns, *rows));
    }
}

TEST(SharedExportRows, APartialRecordAtTheEndIsNotARow)
{
    test::TempFolder folder;
    folder.write("Prova.pro", record("Rossi", "", "") + record("Verdi", "", "").left(20));
    const exports::Source source{folder.file("Prova.pro"), &table(), cells()};
    EXPECT_EQ(exports::countRows(source), 1);
    const auto read = exports::readRows(source, 1, 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->at(0).value(0), "Rossi");
    EXPECT_FALSE(exports::readRows(source, 1, 2));
    ASSERT_EQ(exports::writeRows(folder.file("Prova.xls"), "S", {{"Nome", 1, "Nome", 1}}, source), scan::Outcome::Done);
    EXPECT_EQ(folder.read("Prova.xls").count("<tr>"), 2); // the heading and Rossi
}

} // namespace
