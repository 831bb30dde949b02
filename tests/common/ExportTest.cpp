// The export window every archive shares, driven on a small archive of its own: the grid as shown,
// the questions and the failure message, the file written from the grid, the hints, help and close.
#include "common/Export.h"
#include "common/ExportForm.h"
#include "common/Forms.h"
#include "common/ProgramFolder.h"
#include "support/FakeServices.h"
#include "support/TestSupport.h"
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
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

QStringList row(const Record &r)
{
    return {r.get("Nome"), r.get("Citta"), r.get("Importo")};
}

const QByteArray kHeading = "<tr><td style=\"text-align: left; font-weight: bold;\" width=120>Nome cliente</td>"
                            "<td style=\"text-align: left; font-weight: bold;\" width=90>Comune</td>"
                            "<td style=\"text-align: left; font-weight: bold;\" width=70>Importo</td></tr>";

QByteArray dataRow(const QByteArray &nome, const QByteArray &citta, const QByteArray &importo)
{
    return "<tr><td style=\"text-align: left;\">" + nome + "</td><td style=\"text-align: left;\">" + citta +
           "</td><td style=\"text-align: right;\">" + importo + "</td></tr>";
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
        d.readRows = [this] { return exports::readRows(folder.file("Prova.pro"), table(), row); };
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
    static QTableWidget *grid(QWidget *form) { return form->findChild<QTableWidget *>("grdRecords"); }
    static QString cell(QWidget *form, int r, int c)
    {
        const QTableWidgetItem *item = grid(form)->item(r, c);
        return item ? item->text() : QString();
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
    QTableWidget *g = grid(form.get());
    ASSERT_EQ(g->columnCount(), 4);
    EXPECT_EQ(g->horizontalHeaderItem(0)->text(), "N.");
    EXPECT_EQ(g->horizontalHeaderItem(2)->text(), QString::fromUtf8("Città"));
    EXPECT_EQ(g->columnWidth(0), 60);
    EXPECT_EQ(g->columnWidth(2), 80);
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(cell(form.get(), 0, 0), "1");
    EXPECT_EQ(cell(form.get(), 1, 0), "2");
    EXPECT_EQ(cell(form.get(), 0, 1), "Rossi");
    EXPECT_EQ(cell(form.get(), 1, 3), "0");
    EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(SharedExport, TheFileHoldsWhatTheGridShowsAndOpensOnRequest)
{
    folder.write("Prova.pro", record("Rossi & C.", "Roma", "12,50"));
    auto form = open();
    // After the window opened: the archive changes, a cell is changed on screen, an older and longer
    // export lies in the folder.
    folder.write("Prova.pro", record("Dopo", "", "") + record("Altro", "", ""));
    grid(form.get())->item(0, 2)->setText("Milano");
    folder.write("Prova.xls", QByteArray(100000, 'x'));
    svc.expectQuestion(kDomandaEsporta, true);
    svc.expectQuestion(kDomandaApri, true);
    click(form.get(), "cmdEsporta");
    const QByteArray bytes = folder.read("Prova.xls");
    EXPECT_TRUE(bytes.contains("<x:Name>Riepilogo prova</x:Name>"));
    const QByteArray table = "<table x:str>" + kHeading + dataRow("Rossi &amp; C.", "Milano", "12,50") + "</table>";
    EXPECT_EQ(bytes.mid(bytes.indexOf("<table")), table + "</body></html>");
    EXPECT_EQ(svc.opened(), QStringList({written()}));
}

TEST_F(SharedExport, AnEmptyArchiveWritesTheHeadingOnlyAndNoLeavesItUnopened)
{
    auto form = open();
    EXPECT_EQ(grid(form.get())->rowCount(), 0);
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

TEST_F(SharedExport, AFailedReadKeepsTheRowsReadSoFarWithTheirNumbers)
{
    ExportDescription d = description();
    d.readRows = [] {
        exports::Rows read;
        read.rows = {{"Verdi", "", ""}, {"Rossi", "", ""}};
        read.numbers = {3, 1}; // sorted after reading: each row keeps its number
        read.complete = false;
        return read;
    };
    auto form = open(std::move(d)); // silently
    ASSERT_EQ(grid(form.get())->rowCount(), 2);
    EXPECT_EQ(cell(form.get(), 0, 0), "3");
    EXPECT_EQ(cell(form.get(), 0, 1), "Verdi");
    EXPECT_EQ(cell(form.get(), 1, 0), "1");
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

TEST(SharedExportRows, AnArchiveThatCannotBeOpenedGivesNoRows)
{
    test::TempFolder folder;
    const auto read = exports::readRows(folder.path(), table(), row); // a folder, not a file
    EXPECT_TRUE(read.rows.empty());
    EXPECT_FALSE(read.complete);
}

TEST(SharedExportRows, APartialRecordAtTheEndIsNotARow)
{
    test::TempFolder folder;
    folder.write("Prova.pro", record("Rossi", "", "") + record("Verdi", "", "").left(20));
    const auto read = exports::readRows(folder.file("Prova.pro"), table(), row);
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.rows[0].value(0), "Rossi");
    EXPECT_TRUE(read.complete);
}

} // namespace
